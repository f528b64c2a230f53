// State shared by the library's own modules; not for callers.
#pragma once

#include <cstdint>

#include "sound/qim.h"

// Bytes of a directory field, terminator included.
constexpr int QIM_DIR_FIELD = 80;

// The one settings block, changed only through the setters.
struct SoundSettings {
  uint8_t initialised = 0;
  uint8_t bankLoaded = 0;
  int32_t effectVolume = 100;
  int32_t streamVolume = 100;
  int32_t heapSize = 64000;
  int32_t musicBufferSize = 24000;
  int32_t streamBufferSize = 10000;
  uint8_t muteMask = 0;
  int32_t outputRate = 22050;
  int32_t streamRate = 22050;
  uint8_t formatFlags = QIM_FORMAT_BITS8 | QIM_FORMAT_MONO;
  uint8_t devices = QIM_DEVICE_XMIDI | QIM_DEVICE_CD | QIM_DEVICE_DIGITAL;
  QimAllocFn alloc = nullptr;
  QimFreeFn release = nullptr;
  QimReadFileFn readFile = nullptr;
  QimFileSizeFn fileSize = nullptr;
  char musicDir[QIM_DIR_FIELD] = {};
  char soundDir[QIM_DIR_FIELD] = {};
  char streamDir[QIM_DIR_FIELD] = {};
};

extern SoundSettings gSoundSettings;

// Module names that the error record carries.
constexpr const char* QIM_MODULE_API = "api/src/api";
constexpr const char* QIM_MODULE_FILE = "api/src/file";
constexpr const char* QIM_MODULE_MEMORY = "api/src/memory";
constexpr const char* QIM_MODULE_HEAP = "api/src/heap";

// Fills the error record; the latest error wins.
void QimSetError(const char* module, int32_t line, uint8_t number, uint8_t severity);

int32_t QimClamp(int32_t value, int32_t low, int32_t high);
