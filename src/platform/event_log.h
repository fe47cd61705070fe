// The runner's event log: one line per event, "tick=N scene=S event=NAME <details>".
#pragma once
#include <string>

bool OpenEventLog(const std::string& path);
// False when a line of the log could not be written.
bool CloseEventLog();
// Writes a line when a log is open.
void LogEvent(const char* name, const std::string& details = "");

// Where a line's tick and scene come from: the shell's counters.
struct EventStamp {
  long Tick;
  int Scene;
};
extern EventStamp (*EventLogStamp)();
