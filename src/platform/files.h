// Files: the data folder with the content, the folder the saves go to, atomic saves and the
// Shift-JIS text of the ranking file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// An empty folder means the default: "d" beside the program, or share/veltra of an installed game.
void SetDataFolder(const std::string& folder);
const std::string& DataFolder();
// Full path of a content file in the data folder.
std::string DataFile(const std::string& name);
// Full path of a saved file: the data folder when it is writable, else $XDG_DATA_HOME/veltra
// (default ~/.local/share/veltra), created when needed.
std::string SaveFile(const std::string& name);
bool FileExists(const std::string& path);

// The whole file, at most `limit` bytes; false when it cannot be read.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, size_t limit);
// Writes a temporary file beside `path` and renames it over `path`, so the old file stays whole
// when the write fails. False on failure.
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

// Shift-JIS (code page 932) <-> UTF-8. False when the input is not valid in its encoding.
bool ShiftJisToUtf8(const std::string& sjis, std::string& utf8);
bool Utf8ToShiftJis(const std::string& utf8, std::string& sjis);
