// The library's memory: every block comes through the program's callbacks.
// Memory is never paged here, so locking a range has nothing to do.
#include <cstdlib>

#include "sound/api/src/qim_internal.h"

bool QimSetMemoryCallbacks(QimAllocFn alloc, QimFreeFn release) {
  QimClearError();
  if (alloc == nullptr || release == nullptr) {
    QimSetError(QIM_MODULE_MEMORY, __LINE__, QIM_ERR_NULL_CALLBACK, QIM_SEVERITY_FAILURE);
    return false;
  }
  // Both pointers are replaced together or not at all, so a block is not released by a function
  // from another pair.
  gSoundSettings.alloc = alloc;
  gSoundSettings.release = release;
  return true;
}

void* QimAlloc(int32_t bytes) {
  if (gSoundSettings.alloc == nullptr) {
    QimSetError(QIM_MODULE_MEMORY, __LINE__, QIM_ERR_NO_MEMORY_CALLBACK, QIM_SEVERITY_SETUP);
    return nullptr;
  }
  // A negative size never reaches the callback, but zero does, and a null answer to it counts as a
  // failed allocation.
  void* block = bytes >= 0 ? gSoundSettings.alloc(bytes) : nullptr;
  if (block == nullptr) QimSetError(QIM_MODULE_MEMORY, __LINE__, QIM_ERR_ALLOC, QIM_SEVERITY_FAILURE);
  return block;
}

int32_t QimFree(void* block) {
  if (gSoundSettings.release == nullptr) {
    QimSetError(QIM_MODULE_MEMORY, __LINE__, QIM_ERR_NO_MEMORY_CALLBACK, QIM_SEVERITY_SETUP);
    return 0;
  }
  // The callback's own result is passed on. QimDefaultFree returns 0 as well, so only the error
  // record tells a missing callback from a normal release.
  return gSoundSettings.release(block);
}

int32_t QimLock(void*, int32_t) { return 0; }
int32_t QimUnlock(void*, int32_t) { return 0; }

// Asks for at least one byte because malloc(0) may return null, which QimAlloc would report as an
// error.
void* QimDefaultAlloc(int32_t bytes) { return std::malloc(bytes > 0 ? static_cast<size_t>(bytes) : 1); }

int32_t QimDefaultFree(void* block) {
  std::free(block);
  return 0;
}
