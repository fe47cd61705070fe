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
// Full path a saved file is written to: the data folder when it is writable, else
// $XDG_DATA_HOME/veltra (default ~/.local/share/veltra), created when needed.
std::string SaveFile(const std::string& name);
// Full path a saved file is read from: the place saves go to when it holds the file, else the
// data folder (a read-only data folder may ship the files). Creates nothing.
std::string SavedFileToLoad(const std::string& name);
// Removes "<name>.tmp<pid>" files that a killed game left in the save folders; a temporary whose
// writer is still running is left alone.
void RemoveStaleTemporaries(const std::vector<std::string>& names);
// True for a regular file only.
bool FileExists(const std::string& path);
// True when anything at all is at `path` (a folder, a pipe, a device, a dangling link).
bool PathExists(const std::string& path);

// The whole file, at most `limit` bytes; false when it cannot be read.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, size_t limit);
// A content file (picture, sound) read as the saves are: regular files only, never blocking on a
// pipe or device in its place. "" when read, else what is wrong: "missing", "not a regular file",
// "unreadable".
std::string ReadContentFile(const std::string& path, std::vector<uint8_t>& bytes, size_t limit);
// Writes a temporary file beside `path` and renames it over `path`, so the old file stays whole
// when the write fails. A symbolic link is saved through: the file it points at is replaced. False
// on failure, with the reason in `error` when given.
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error = nullptr);

// Shift-JIS (code page 932) <-> UTF-8. False when the input is not valid in its encoding.
bool ShiftJisToUtf8(const std::string& sjis, std::string& utf8);
bool Utf8ToShiftJis(const std::string& utf8, std::string& sjis);
