// The settings block and its setters. None of these passes the gate; the
// sizes are fixed once the library is initialised because the heap and the
// buffers have been taken by then.
#include "sound/api/src/qim_internal.h"

SoundSettings gSoundSettings;

namespace {

bool SetSizeBeforeInit(int32_t* field, int32_t bytes, int32_t line) {
  QimClearError();
  if (gSoundSettings.initialised) {
    QimSetError(QIM_MODULE_API, line, QIM_ERR_AFTER_INIT, QIM_SEVERITY_FAILURE);
    return false;
  }
  *field = bytes;
  return true;
}

// A longer prefix is cut so that the field keeps its terminator.
bool SetDir(char* field, const char* dir) {
  int n = 0;
  if (dir != nullptr) {
    while (n < QIM_DIR_FIELD - 1 && dir[n] != '\0') {
      field[n] = dir[n];
      ++n;
    }
  }
  field[n] = '\0';
  return true;
}

}  // namespace

bool QimSetDevices(uint8_t bits) {
  gSoundSettings.devices = bits;
  return true;
}

bool QimHasDevice(uint8_t bit) { return (gSoundSettings.devices & bit) != 0; }

bool QimSetFormatFlags(uint8_t flags) {
  gSoundSettings.formatFlags = flags;
  return true;
}

bool QimHasFormatFlag(uint8_t mask) { return (gSoundSettings.formatFlags & mask) != 0; }

bool QimSetOutputRate(int32_t hz) {
  gSoundSettings.outputRate = hz;
  return true;
}

int32_t QimGetOutputRate() { return gSoundSettings.outputRate; }

bool QimSetStreamRate(int32_t hz) {
  gSoundSettings.streamRate = hz;
  return true;
}

int32_t QimGetStreamRate() { return gSoundSettings.streamRate; }

bool QimSetHeapSize(int32_t bytes) {
  return SetSizeBeforeInit(&gSoundSettings.heapSize, bytes, __LINE__);
}

int32_t QimGetHeapSize() { return gSoundSettings.heapSize; }

bool QimSetMusicBufferSize(int32_t bytes) {
  return SetSizeBeforeInit(&gSoundSettings.musicBufferSize, bytes, __LINE__);
}

int32_t QimGetMusicBufferSize() { return gSoundSettings.musicBufferSize; }

bool QimSetStreamBufferSize(int32_t bytes) {
  return SetSizeBeforeInit(&gSoundSettings.streamBufferSize, bytes, __LINE__);
}

int32_t QimGetStreamBufferSize() { return gSoundSettings.streamBufferSize; }

bool QimSetSoundDir(const char* dir) { return SetDir(gSoundSettings.soundDir, dir); }
const char* QimGetSoundDir() { return gSoundSettings.soundDir; }
bool QimSetMusicDir(const char* dir) { return SetDir(gSoundSettings.musicDir, dir); }
const char* QimGetMusicDir() { return gSoundSettings.musicDir; }
bool QimSetStreamDir(const char* dir) { return SetDir(gSoundSettings.streamDir, dir); }
const char* QimGetStreamDir() { return gSoundSettings.streamDir; }

int32_t QimSetSoundVolume(int32_t volume) {
  gSoundSettings.effectVolume = QimClamp(volume, 0, 100);
  return gSoundSettings.effectVolume;
}

int32_t QimGetSoundVolume() { return gSoundSettings.effectVolume; }

// The stream handle would take the new volume at once; while there is
// none, storing it is all.
int32_t QimSetStreamVolume(int32_t volume) {
  gSoundSettings.streamVolume = QimClamp(volume, 0, 100);
  return gSoundSettings.streamVolume;
}

int32_t QimGetStreamVolume() { return gSoundSettings.streamVolume; }

bool QimSetFileCallbacks(QimReadFileFn read, QimFileSizeFn size) {
  QimClearError();
  if (read == nullptr || size == nullptr) {
    QimSetError(QIM_MODULE_FILE, __LINE__, QIM_ERR_NO_FILE_CALLBACK, QIM_SEVERITY_SETUP);
    return false;
  }
  gSoundSettings.readFile = read;
  gSoundSettings.fileSize = size;
  return true;
}

bool QimSetMemoryCallbacks(QimAllocFn alloc, QimFreeFn release) {
  QimClearError();
  if (alloc == nullptr || release == nullptr) {
    QimSetError(QIM_MODULE_MEMORY, __LINE__, QIM_ERR_NULL_CALLBACK, QIM_SEVERITY_FAILURE);
    return false;
  }
  gSoundSettings.alloc = alloc;
  gSoundSettings.release = release;
  return true;
}
