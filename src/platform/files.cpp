#include "platform/files.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

std::string Folder;

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates `path` and its missing parents.
bool MakeFolders(const std::string& path) {
  if (path.empty() || IsFolder(path)) return true;
  const size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolders(path.substr(0, slash))) return false;
  return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

std::string UserSaveFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/veltra";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.local/share/veltra";
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Converts between encodings with SDL_iconv; false on any sequence the input encoding does not
// allow, including one cut off at the end.
bool Convert(const char* to, const char* from, const std::string& in, std::string& out) {
  SDL_iconv_t cd = SDL_iconv_open(to, from);
  if (cd == reinterpret_cast<SDL_iconv_t>(-1)) return false;
  std::string result;
  const char* src = in.data();
  size_t srcLeft = in.size();
  bool ok = true;
  char buffer[256];
  while (srcLeft > 0) {
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    const size_t rc = SDL_iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    result.append(buffer, sizeof buffer - dstLeft);
    if (rc == SDL_ICONV_E2BIG) continue;
    if (rc == SDL_ICONV_ERROR || rc == SDL_ICONV_EILSEQ || rc == SDL_ICONV_EINVAL) ok = false;
    break;
  }
  SDL_iconv_close(cd);
  if (ok) out = std::move(result);
  return ok;
}

// The Windows form of Shift-JIS, which has the full-width minus, tilde and yen of the names.
constexpr const char* ShiftJis = "CP932";

}  // namespace

void SetDataFolder(const std::string& folder) {
  Folder = folder;
  while (Folder.size() > 1 && Folder.back() == '/') Folder.pop_back();
}

// The data folder is "d" beside the program; an installed game keeps it in share/veltra beside
// the folder the program is installed in.
const std::string& DataFolder() {
  if (Folder.empty()) {
    char* found = SDL_GetBasePath();  // ends with a slash
    const std::string base = found ? found : "./";
    SDL_free(found);
    const std::string installed = base + "../share/veltra";
    Folder = !IsFolder(base + "d") && IsFolder(installed) ? installed : base + "d";
  }
  return Folder;
}

std::string DataFile(const std::string& name) { return DataFolder() + "/" + name; }

namespace {

bool Writable(const std::string& folder) { return IsFolder(folder) && access(folder.c_str(), W_OK) == 0; }

// Where saves are written: the data folder when it is writable, else the user's folder.
std::string SaveFolder() { return Writable(DataFolder()) ? DataFolder() : UserSaveFolder(); }

// The file a save really replaces: the target of a symbolic link (followed to its end), so that a
// save through a link keeps the link and updates what it points at.
std::string ResolveLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::vector<char> target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1);
    const ssize_t n = readlink(path.c_str(), target.data(), target.size() - 1);
    if (n <= 0) return path;
    const std::string to(target.data(), static_cast<size_t>(n));
    const size_t slash = path.find_last_of('/');
    path = to[0] == '/' || slash == std::string::npos ? to : path.substr(0, slash + 1) + to;
  }
  return path;
}

}  // namespace

std::string SaveFile(const std::string& name) {
  const std::string folder = SaveFolder();
  MakeFolders(folder);
  return folder + "/" + name;
}

std::string SavedFileToLoad(const std::string& name) {
  const std::string saved = SaveFolder() + "/" + name;
  return PathExists(saved) ? saved : DataFile(name);
}

void RemoveStaleTemporaries(const std::vector<std::string>& names) {
  for (const std::string& folder : {DataFolder(), UserSaveFolder()}) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) continue;
    while (const dirent* entry = readdir(dir)) {
      const std::string file = entry->d_name;
      for (const std::string& name : names) {
        const std::string prefix = name + ".tmp";
        if (file.size() <= prefix.size() || file.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = file.substr(prefix.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        // A temporary of a game still running is that game's; only a dead writer's is stale.
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid > 0 && (kill(pid, 0) == 0 || errno == EPERM)) continue;
        unlinkat(dirfd(dir), file.c_str(), 0);
      }
    }
    closedir(dir);
  }
}

bool FileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PathExists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, size_t limit) {
  // Non-blocking, so that a pipe or device in the file's place cannot hang the game; only a
  // regular file is read.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return false;
  }
  // Sized from the file, not the limit: zeroing a limit-sized buffer for every small picture
  // cost a visible stall. One byte more than the size shows a file that grew meanwhile.
  const size_t size = st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
  bytes.resize(std::min(limit, size + 1));
  size_t got = 0;
  bool ok = true;
  while (got < limit) {
    if (got == bytes.size()) bytes.resize(std::min(limit, 2 * bytes.size() + 4096));
    const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  bytes.resize(got);
  return ok;
}

std::string ReadContentFile(const std::string& path, std::vector<uint8_t>& bytes, size_t limit) {
  if (!PathExists(path)) return "missing";
  if (!FileExists(path)) return "not a regular file";
  if (!ReadFileBytes(path, bytes, limit)) return "unreadable";
  return "";
}

bool WriteFileAtomically(const std::string& destination, const std::vector<uint8_t>& bytes, std::string* error) {
  const std::string path = ResolveLinks(destination);
  const std::string temp = path + ".tmp" + std::to_string(getpid());
  auto fail = [&](int code) {
    if (error) *error = std::strerror(code);
    return false;
  };
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return fail(EISDIR);
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return fail(errno);
  const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
  const int writeError = errno;
  if (close(fd) != 0 || !written || rename(temp.c_str(), path.c_str()) != 0) {
    const int code = written ? errno : writeError;
    unlink(temp.c_str());
    return fail(code ? code : EIO);
  }
  // Makes the rename itself survive a power cut.
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

bool ShiftJisToUtf8(const std::string& sjis, std::string& utf8) { return Convert("UTF-8", ShiftJis, sjis, utf8); }

bool Utf8ToShiftJis(const std::string& utf8, std::string& sjis) { return Convert(ShiftJis, "UTF-8", utf8, sjis); }
