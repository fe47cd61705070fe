/*
 * Writes event lines to one open log file at a time. Each line is stamped with the tick and scene
 * that the EventLogStamp hook returns. A failed write or flush is remembered until CloseEventLog
 * reports it.
 */
#include "platform/event_log.h"

#include <cstdio>

EventStamp (*EventLogStamp)() = nullptr;

namespace {
std::FILE* Log = nullptr;
bool LogWriteFailed = false;
}  // namespace

bool OpenEventLog(const std::string& path) {
  CloseEventLog();
  Log = std::fopen(path.c_str(), "w");
  return Log != nullptr;
}

bool CloseEventLog() {
  if (!Log) return true;
  bool ok = !LogWriteFailed && !std::ferror(Log);
  if (std::fclose(Log) != 0) ok = false;
  Log = nullptr;
  LogWriteFailed = false;
  return ok;
}

void LogEvent(const char* name, const std::string& details) {
  if (!Log) return;
  // With no hook installed, every line carries tick 0 and scene 0.
  const EventStamp stamp = EventLogStamp ? EventLogStamp() : EventStamp{0, 0};
  if (std::fprintf(Log, "tick=%ld scene=%d event=%s%s%s\n", stamp.Tick, stamp.Scene, name, details.empty() ? "" : " ",
                   details.c_str()) < 0 ||
      std::fflush(Log) != 0)
    LogWriteFailed = true;
}
