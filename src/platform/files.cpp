#include "platform/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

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

std::string SaveFile(const std::string& name) {
  if (access(DataFolder().c_str(), W_OK) == 0 && IsFolder(DataFolder())) return DataFile(name);
  const std::string folder = UserSaveFolder();
  MakeFolders(folder);
  return folder + "/" + name;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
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
  bytes.assign(limit, 0);
  size_t got = 0;
  bool ok = true;
  while (got < limit) {
    const ssize_t n = read(fd, bytes.data() + got, limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  bytes.resize(got);
  return ok;
}

bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string temp = path + ".tmp" + std::to_string(getpid());
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
  if (close(fd) != 0 || !written || rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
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
