/*
 * Gives callers small integer handles over POSIX descriptors. Opening or creating a file enters
 * its descriptor in a fixed table, reads and writes look the handle up there, and Release closes
 * it and frees the slot. A safe save goes through the same calls but writes to a temporary file
 * until FileCommit renames it. The table, the last handle and the write-error flag are plain
 * globals shared by all callers, so calls belong on one thread.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

int32_t gFileWriteError = 0;

namespace {

// Open files, by the 16-bit handle the programs see. Handles are handed out
// in rising order (wrapping below 0x7FFF), so that a stale handle kept by a
// caller after a close does not at once name the next file opened.
constexpr int kMaxOpenFiles = 64;
constexpr int16_t kMaxHandle = 0x7FFF;

struct OpenFile {
  int16_t handle = 0;  // 0: slot unused
  int fd = -1;
  bool safe = false;     // a temporary file of FileCreateSafe
  std::string tempPath;  // safe saves: the temporary file
  std::string finalPath; // safe saves: the file it replaces
};

OpenFile gFiles[kMaxOpenFiles];
int16_t gLastHandle = 0;

// Free slots hold handle 0, so 0 must be refused before the scan or it would match an unused slot.
OpenFile* Find(int16_t handle) {
  if (handle <= 0) return nullptr;
  for (OpenFile& f : gFiles) {
    if (f.handle == handle) return &f;
  }
  return nullptr;
}

// After 0x7FFF comes 1, and handles still open are skipped.
int16_t NextHandle() {
  int16_t h = gLastHandle;
  for (int tries = 0; tries < kMaxHandle; ++tries) {
    h = (h >= kMaxHandle) ? 1 : static_cast<int16_t>(h + 1);
    if (Find(h) == nullptr) return gLastHandle = h;
  }
  return 0;
}

// Enters an open descriptor in the table; closes it and gives 0 when full.
int16_t Register(int fd) {
  for (OpenFile& f : gFiles) {
    if (f.handle != 0) continue;
    const int16_t h = NextHandle();
    if (h == 0) break;
    f = OpenFile{};
    f.handle = h;
    f.fd = fd;
    return h;
  }
  ::close(fd);
  return 0;
}

bool IsRegularFile(int fd) {
  struct stat st;
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Closes the descriptor; a safe save's temporary file goes with it.
void Release(OpenFile& f) {
  // FileCommit closes the descriptor itself and leaves -1, so that it is not closed twice.
  if (f.fd >= 0) ::close(f.fd);
  if (f.safe) ::unlink(f.tempPath.c_str());
  f = OpenFile{};
}

// Goes on after a short write and retries an interrupted one. A result of 0 counts as failure,
// since retrying it could loop for ever.
bool WriteAll(int fd, const uint8_t* p, size_t count) {
  while (count > 0) {
    const ssize_t n = ::write(fd, p, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    count -= static_cast<size_t>(n);
  }
  return true;
}

// The mask can only be read by setting it, so it is set to 0 and put straight back. FileCreateSafe
// needs this because mkstemp creates files as 0600; a mask of 022 gives 0644.
mode_t CreationMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

int16_t FileOpen(const char* name, uint32_t flags) {
  std::string path;
  if (!FileResolveName(name, flags, path)) return 0;
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  // Tests the open descriptor rather than the path, so the answer is about the very file that will
  // be read.
  if (!IsRegularFile(fd)) {
    ::close(fd);
    return 0;
  }
  return Register(fd);
}

int16_t FileCreate(const char* name, uint32_t flags) {
  std::string path;
  if (!FileResolveName(name, flags, path)) return 0;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return 0;
  return Register(fd);
}

int32_t FileRead(int16_t handle, void* buffer, int32_t count) {
  OpenFile* f = Find(handle);
  if (f == nullptr || buffer == nullptr || count <= 0) return 0;
  uint8_t* p = static_cast<uint8_t*>(buffer);
  int32_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(f->fd, p + done, static_cast<size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    // End of file and a read error both stop here, and the bytes read so far are returned.
    if (n <= 0) break;
    done += static_cast<int32_t>(n);
  }
  return done;
}

void FileWrite(int16_t handle, const void* buffer, int32_t count) {
  if (gFileWriteError != 0) return;
  OpenFile* f = Find(handle);
  const bool ok = f != nullptr && count >= 0 && (count == 0 || buffer != nullptr) &&
                  WriteAll(f->fd, static_cast<const uint8_t*>(buffer), static_cast<size_t>(count));
  if (ok) return;
  gFileWriteError = 1;
  // For a safe save this also deletes the temporary file.
  if (f != nullptr) Release(*f);
}

void FileClose(int16_t handle) {
  OpenFile* f = Find(handle);
  if (f != nullptr) Release(*f);
}

int16_t FileCreateSafe(const char* name, uint32_t flags) {
  std::string path;
  if (!FileResolveName(name, flags, path)) return 0;
  // The temporary file shares the target's folder because rename cannot cross file systems. For
  // "SAVE/A.SAV" the template is "SAVE/.A.SAV.XXXXXX".
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string temp = dir + "." + file + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return 0;
  ::fchmod(fd, CreationMode());
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  const int16_t h = Register(fd);
  OpenFile* f = Find(h);
  // Register has already closed the descriptor when the table is full, so only the file is left to
  // remove.
  if (f == nullptr) {
    ::unlink(temp.c_str());
    return 0;
  }
  f->safe = true;
  f->tempPath = temp;
  f->finalPath = path;
  return h;
}

int32_t FileCommit(int16_t handle) {
  OpenFile* f = Find(handle);
  if (f == nullptr || !f->safe || gFileWriteError != 0) {
    // A failed write has already closed the handle and removed its file.
    if (f != nullptr) Release(*f);
    gFileWriteError = 1;
    return 0;
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the target's
  // name on incomplete contents.
  const bool synced = ::fsync(f->fd) == 0;
  const bool closed = ::close(f->fd) == 0;
  f->fd = -1;
  if (!synced || !closed || ::rename(f->tempPath.c_str(), f->finalPath.c_str()) != 0) {
    Release(*f);
    gFileWriteError = 1;
    return 0;
  }
  *f = OpenFile{};
  return 1;
}

char* VidDriverPath(const char* programPath, const char* fileName, char* out, size_t outSize) {
  if (out == nullptr || outSize == 0) return out;
  std::string path = programPath != nullptr ? programPath : "";
  for (char& c : path) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const size_t cut = path.find_last_of("\\/");
  // For "/games/run" this leaves "/GAMES", and the result starts with "/GAMES\DRV\".
  if (cut != std::string::npos) path.erase(cut);
  path += "\\DRV\\";
  if (fileName != nullptr) path += fileName;
  std::snprintf(out, outSize, "%s", path.c_str());
  return out;
}
