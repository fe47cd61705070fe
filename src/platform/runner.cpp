/*
 * Keeps the run's tick counter, an optional event log file and scripted keyboard input. A script's
 * text is parsed into steps, each a tick and the keys held from then on. SetInputScript installs
 * the steps and resets the input state. On each tick ApplyInputScript applies every step that has
 * come due, and HoldKeys turns the change in held keys into queued press and release events. The
 * queue is drained by TakeScriptKeyEvents, and ScriptKeyHeld answers polling against the same held
 * set. A failed log write is remembered until CloseEventLog reports it.
 */
#include "platform/runner.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "game/state.h"
#include "platform/input.h"

long Tick = 0;
ScriptedJoystick TestJoystick;

namespace {
std::FILE* Log = nullptr;
bool LogWriteFailed = false;
std::vector<ScriptStep> Script;
size_t NextStep = 0;
std::set<Long> HeldKeys;
std::vector<std::pair<Long, bool>> PendingEvents;

const std::map<std::string, Long> ScriptKeys = {
    {"left", VK_LEFT}, {"right", VK_RIGHT}, {"up", VK_UP}, {"down", VK_DOWN}, {"z", VK_Z},
    {"shift", VK_SHIFT}, {"p", VK_P}, {"w", VK_W}, {"s", VK_S}, {"h", VK_H},
    {"f1", VK_F1}, {"f2", VK_F2}, {"esc", VK_ESCAPE},
};
}  // namespace

bool OpenEventLog(const std::string& path) {
  CloseEventLog();
  Log = std::fopen(path.c_str(), "w");
  return Log != nullptr;
}

bool CloseEventLog() {
  if (!Log) return true;
  // An earlier failed write or a stream error makes the close report false even when fclose
  // succeeds; the flag is cleared so the next log starts fresh.
  bool ok = !LogWriteFailed && !std::ferror(Log);
  if (std::fclose(Log) != 0) ok = false;
  Log = nullptr;
  LogWriteFailed = false;
  return ok;
}

void LogEvent(const char* name, const std::string& details) {
  if (!Log) return;
  // Each line is flushed so the log is complete up to the last event; a failed fprintf or fflush
  // latches LogWriteFailed.
  if (std::fprintf(Log, "tick=%ld scene=%d event=%s%s%s\n", Tick, SceneNo, name, details.empty() ? "" : " ",
                   details.c_str()) < 0 ||
      std::fflush(Log) != 0)
    LogWriteFailed = true;
}

bool ParseInputScript(const std::string& script, std::vector<ScriptStep>& steps, std::string& error) {
  steps.clear();
  // A byte-order mark, as some editors write, is not part of the first line.
  const std::string text = script.compare(0, 3, "\xEF\xBB\xBF") == 0 ? script.substr(3) : script;
  if (const size_t nul = text.find('\0'); nul != std::string::npos) {
    error = "line " + std::to_string(1 + std::count(text.begin(), text.begin() + nul, '\n')) +
            ": a NUL byte; an input script is text";
    return false;
  }
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  long lastTick = -1;
  while (std::getline(lines, line)) {
    ++number;
    std::istringstream words(line);
    std::string word;
    // Blank lines and lines whose first word starts with # are skipped but still counted for error
    // messages.
    if (!(words >> word) || word[0] == '#') continue;
    ScriptStep step{};
    char* end = nullptr;
    errno = 0;
    step.AtTick = std::strtol(word.c_str(), &end, 10);
    // The digit test rejects "-5" and "+5", which strtol would take; *end rejects "5x"; ERANGE
    // rejects overflow. Equal ticks pass, so "10 z" then "10" both apply on tick 10: a press and
    // then a release are queued.
    if (*end != '\0' || !std::isdigit(static_cast<unsigned char>(word[0])) || errno == ERANGE ||
        step.AtTick < lastTick) {
      error = "line " + std::to_string(number) + ": expected a tick not before the previous one, got '" + word + "'";
      return false;
    }
    lastTick = step.AtTick;
    // A line holding only a tick releases every key; a repeated key name collapses in HoldKeys'
    // set.
    while (words >> word) {
      auto key = ScriptKeys.find(word);
      if (key == ScriptKeys.end()) {
        error = "line " + std::to_string(number) + ": unknown key '" + word + "'";
        return false;
      }
      step.Keys.push_back(key->second);
    }
    steps.push_back(step);
  }
  return true;
}

// Keys held under the previous script are dropped without queuing their releases.
void SetInputScript(std::vector<ScriptStep> steps) {
  Script = std::move(steps);
  NextStep = 0;
  HeldKeys.clear();
  PendingEvents.clear();
}

// Releases are queued before presses, each group in key-value order. For example, with {left, z}
// held and {z, up} now, this queues (left, false) and then (up, true).
void HoldKeys(const std::vector<Long>& keys) {
  std::set<Long> now(keys.begin(), keys.end());
  for (Long key : HeldKeys)
    if (!now.count(key)) PendingEvents.emplace_back(key, false);
  for (Long key : now)
    if (!HeldKeys.count(key)) PendingEvents.emplace_back(key, true);
  HeldKeys = std::move(now);
}

// Every step whose tick has passed is applied in turn, so a late start catches up, and each step
// queues its own changes.
void ApplyInputScript() {
  while (NextStep < Script.size() && Script[NextStep].AtTick <= Tick) HoldKeys(Script[NextStep++].Keys);
}

bool ScriptKeyHeld(Long key) { return HeldKeys.count(key) != 0; }

// The queue is handed over and left empty.
std::vector<std::pair<Long, bool>> TakeScriptKeyEvents() { return std::exchange(PendingEvents, {}); }
