/*
 * Keeps settings.ini in memory as key and value pairs, in the file's order. LoadSettings empties
 * the list and parses the file, SettingInt and SetSettingInt read and change entries, and
 * SaveSettings writes every pair back as key=value lines through an atomic write. A file that
 * exists but cannot be read sets KeepUnreadable, which stops every later save from replacing it
 * until the next load or reset.
 */
#include "persist/settings.h"

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/event_log.h"

namespace {

const char* const SettingsFileName = "settings.ini";
// A handful of short lines; anything past this is not a file the game wrote.
constexpr size_t SettingsFileLimit = 64 * 1024;

// The keys and values in the order the file had them; new keys go last.
std::vector<std::pair<std::string, std::string>> Settings;
// The file was there but could not be read: it is never saved over during this run.
bool KeepUnreadable = false;
bool SaveFaultReported = false;

std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  // Strips spaces, tabs and carriage returns at both ends, so CRLF lines parse; a blank string
  // gives empty.
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Keys are limited to letters, digits, underscore, hyphen and dot, so a saved key never holds an
// equals sign or newline that would split differently on the next read.
bool ValidKey(const std::string& key) {
  if (key.empty()) return false;
  for (char c : key) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || c == '.';
    if (!plain) return false;
  }
  return true;
}

std::string* Find(const std::string& key) {
  for (auto& [k, v] : Settings)
    if (k == key) return &v;
  return nullptr;
}

void ReadSettings(const std::string& text) {
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    // Only the first equals sign splits the line: " speed = 3=4 " gives key "speed" and value
    // "3=4". A line without one is skipped.
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = Trimmed(line.substr(0, equals));
    if (!ValidKey(key)) continue;
    const std::string value = Trimmed(line.substr(equals + 1));
    if (std::string* old = Find(key))
      *old = value;  // the last line of a key holds
    else
      Settings.emplace_back(key, value);
  }
}

}  // namespace

void LoadSettings() {
  Settings.clear();
  KeepUnreadable = false;
  RemoveStaleTemporaries({SettingsFileName});
  const std::string path = SavedFileToLoad(SettingsFileName);
  if (!PathExists(path)) return;
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(path, bytes, SettingsFileLimit)) {
    KeepUnreadable = true;
    std::fprintf(stderr, "veltra: cannot read %s; it is left as it is and not saved over\n", path.c_str());
    LogEvent("load", std::string("file=") + SettingsFileName + " error=unreadable");
    return;
  }
  ReadSettings(std::string(bytes.begin(), bytes.end()));
}

void SaveSettings() {
  std::string text;
  for (const auto& [key, value] : Settings) text += key + "=" + value + "\n";
  std::string error = "not saved over a file that could not be read";
  if (!KeepUnreadable && WriteFileAtomically(SaveFile(SettingsFileName), {text.begin(), text.end()}, &error)) {
    LogEvent("save", std::string("file=") + SettingsFileName);
    return;
  }
  // The fault reaches stderr once until ResetSettingsState, but the log records every failure.
  // Spaces in the error become underscores so it stays one token.
  if (!SaveFaultReported) std::fprintf(stderr, "veltra: cannot save %s: %s\n", SettingsFileName, error.c_str());
  SaveFaultReported = true;
  for (char& c : error)
    if (c == ' ') c = '_';
  LogEvent("save", std::string("file=") + SettingsFileName + " error=" + error);
}

Long SettingInt(const std::string& key, Long fallback) {
  const std::string* value = Find(key);
  if (!value || value->empty()) return fallback;
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(value->c_str(), &end, 10);
  // end must reach the terminator: "12x" stops at x and "-" converts nothing, so both give
  // fallback, as do values beyond 32 bits.
  if (*end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return fallback;
  return static_cast<Long>(v);
}

void SetSettingInt(const std::string& key, Long value) {
  if (std::string* old = Find(key))
    *old = std::to_string(value);
  else
    Settings.emplace_back(key, std::to_string(value));
}

void ResetSettingsState() {
  Settings.clear();
  KeepUnreadable = false;
  SaveFaultReported = false;
}
