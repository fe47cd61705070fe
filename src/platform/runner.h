// Support for runs driven by the command line: the tick count, the event log, scripted input and
// the pictures taken at given ticks.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/numeric.h"

// Main-loop passes (and passes of inner frame loops) finished so far.
extern long Tick;

bool OpenEventLog(const std::string& path);
// False when a line of the log could not be written.
bool CloseEventLog();
// Writes "tick=N scene=S event=NAME <details>" when a log is open.
void LogEvent(const char* name, const std::string& details = "");

// Scripted input: from a tick on, exactly the listed keys are held.
struct ScriptStep {
  long AtTick;
  std::vector<Long> Keys;
};
// Parses a script; false with a message naming the line on a bad line (a NUL byte included). A
// UTF-8 byte-order mark at the start is skipped.
bool ParseInputScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);
void SetInputScript(std::vector<ScriptStep> steps);
// Applies the script step of the current tick: updates the held keys and queues key events.
void ApplyInputScript();
// From now on exactly these keys are held; the changes are queued as key events, as a script step's.
void HoldKeys(const std::vector<Long>& keys);
bool ScriptKeyHeld(Long key);
// Key events the script produced since the last pump: (key, down).
std::vector<std::pair<Long, bool>> TakeScriptKeyEvents();

// The joystick of a headless run (tests): absent unless a test plugs one in.
struct ScriptedJoystick {
  bool Present = false;
  Long X = 32768, Y = 32768;
  Long Buttons = 0;
};
extern ScriptedJoystick TestJoystick;
