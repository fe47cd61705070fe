// Where the game's input comes from: the devices, a script (a test's or a recorded game's), with a
// recorder around either. The shell takes one sample from the source at the start of every pass.
//
// A script has one line per change, "<tick> <key> <key> ...": from that tick on exactly the listed
// keys are held. Keys: left right up down z shift p w s h f1 f2 esc. A pad's state is one more
// word, "pad:X,Y,BUTTONS" (axes 0..65535, buttons as a bit mask), and "padlost" marks the pass whose
// pad went away. A line may instead carry a menu-bar command: "<tick> menu difficulty 3", "menu wait
// 40", "menu option music off" (demo, quips, area, music, sound), "menu fullscreen", "menu reset",
// "menu quit". Blank lines and lines starting with "#" are ignored, except the header of a replay:
// a first line "# veltra replay" makes the "#" lines after it carry what decides the run (the
// version, the seed, the saves as they were loaded, the ticks played).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/numeric.h"
#include "game/controls.h"
#include "persist/files.h"

struct ScriptStep {
  long AtTick = 0;
  InputSample Sample;  // from this tick on
  std::string Menu;    // instead, a menu-bar command ("difficulty 3"); the sample does not change
};

struct ReplayHeader {
  std::string Version;
  uint32_t Seed = 0;
  SavedState Saved;
  long Ticks = -1;  // passes the recorded run lasted
  // How the run began when the menus were skipped: "start-area A PILOT DIFFICULTY AREAFRAME" or
  // "scene N PILOT ROUTE DIFFICULTY", and the enemies put into play ("spawn TICK KIND MEMBER").
  std::vector<long> StartArea, Scene;
  // "run UNHURT SLOT DIFFICULTY-GIVEN DIFFICULTY": the run's --unhurt, --slot and --difficulty.
  std::vector<long> Run;
  std::vector<std::vector<long>> Spawns;
};

struct InputScript {
  std::vector<ScriptStep> Steps;
  std::optional<ReplayHeader> Replay;
};

// Parses a script or a replay; false with a message naming the line on a bad line (a NUL byte, an
// unknown key or command, a damaged header, a replay of another version). A UTF-8 byte-order mark
// at the start is skipped.
bool ParseInputScript(const std::string& text, InputScript& script, std::string& error);
// The script text of a run: the header lines, then the steps.
std::string InputScriptText(const InputScript& script);

// Sources. The devices are read only in a window; a headless run without a script holds nothing.
void UseDeviceInput();
// Plays `script` back; in a window the player's own keys are ignored except Esc and F2, and once
// the script has ended the devices take over.
void UseScriptInput(InputScript script);
// The test pilot plays; in a window the player may still quit or switch the screen mode.
void UseAutopilotInput();
// Records every sample and menu command from now on (the header is filled at start-up).
void StartRecording();
bool Recording();

// At start-up, before the saves are loaded: a replay's seed, saves and length take effect.
void PrepareReplayStart();
// Once the saves are loaded: the recording's header notes them.
void NoteRecordingStart(uint32_t seed);
// The start of each pass: one sample from the source, given to the controls.
void TakeInputSample();
// A menu command that ran, for the recording ("difficulty 3", "wait 40" ...).
void RecordMenuCommand(const std::string& command);
// The recording as a replay's text.
std::string RecordingText();
// Writes the recording to `path` atomically; false with a reason.
bool WriteRecording(const std::string& path, std::string& error);
// A window's own recording: replays/last.txt in the save folder, the one before kept as
// replays/previous.txt. Written when a game ends and when the program quits.
void SaveWindowRecording();
// Called once a pass: a game that has ended (back at the title) saves the window's recording.
void NoteSceneForRecording(Integer scene);

void ResetInputSource();
