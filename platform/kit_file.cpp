#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "platform/file.h"
#include "platform/kit.h"

namespace {

void* HeapAlloc(uint32_t bytes) { return std::malloc(bytes != 0 ? bytes : 1); }
void HeapFree(void* block) { std::free(block); }

KitAllocHook gAllocHook = HeapAlloc;
KitFreeHook gFreeHook = HeapFree;
// Blocks handed out through installed hooks, with the free hook that was
// installed beside them: KitFree gives each back the way it came, whatever
// hooks are installed by then.
std::unordered_map<void*, KitFreeHook> gHookedBlocks;

// Opens a regular file whose size fits an int32; -1 otherwise.
int OpenSized(const char* path, int32_t& size) {
  std::string resolved;
  if (!FileResolveName(path, 0, resolved)) return -1;
  const int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > INT32_MAX) {
    ::close(fd);
    return -1;
  }
  size = static_cast<int32_t>(st.st_size);
  return fd;
}

bool ReadExactly(int fd, uint8_t* p, int32_t count) {
  int32_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(fd, p + done, static_cast<size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<int32_t>(n);
  }
  return true;
}

}  // namespace

void KitSetAllocHook(KitAllocHook hook) { gAllocHook = hook != nullptr ? hook : HeapAlloc; }

void KitSetFreeHook(KitFreeHook hook) { gFreeHook = hook != nullptr ? hook : HeapFree; }

void KitFree(void* block) {
  if (block == nullptr) return;
  const auto hooked = gHookedBlocks.find(block);
  if (hooked == gHookedBlocks.end()) return HeapFree(block);
  const KitFreeHook release = hooked->second;
  gHookedBlocks.erase(hooked);
  release(block);
}

int32_t KitFileSize(const char* path) {
  int32_t size = 0;
  const int fd = OpenSized(path, size);
  if (fd < 0) return -1;
  ::close(fd);
  return size;
}

void* KitReadFile(const char* path, void* buffer, int32_t capacity) {
  int32_t size = 0;
  const int fd = OpenSized(path, size);
  if (fd < 0) return nullptr;
  if (buffer != nullptr && size > capacity) {
    ::close(fd);
    return nullptr;
  }
  void* block = buffer != nullptr ? buffer : gAllocHook(static_cast<uint32_t>(size));
  const bool ok = block != nullptr && ReadExactly(fd, static_cast<uint8_t*>(block), size);
  ::close(fd);
  if (buffer == nullptr && block != nullptr) {
    // A heap block may reuse the address of a hooked block that its owner
    // gave back without KitFree.
    if (gAllocHook == HeapAlloc) gHookedBlocks.erase(block);
    else if (ok) gHookedBlocks[block] = gFreeHook;
  }
  if (ok) return block;
  if (buffer == nullptr && block != nullptr) gFreeHook(block);
  return nullptr;
}
