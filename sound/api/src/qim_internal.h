// State shared by the library's own modules; not for callers.
#pragma once

#include <cstdint>

#include "sound/qim.h"

// Bytes of a directory field, terminator included.
constexpr int QIM_DIR_FIELD = 80;
// The effect handle table's room.
constexpr int32_t QIM_MAX_EFFECT_HANDLES = 16;

// The one settings block, changed only through the setters.
struct SoundSettings {
  uint8_t initialised = 0;
  uint8_t bankLoaded = 0;
  int32_t musicVolume = 127;
  int32_t effectVolume = 100;
  int32_t streamVolume = 100;
  int32_t heapSize = 64000;
  int32_t musicBufferSize = 24000;
  int32_t streamBufferSize = 10000;
  uint8_t muteMask = 0;
  int32_t heapSlotCount = 100;
  int32_t outputRate = 22050;
  int32_t streamRate = 22050;
  uint8_t formatFlags = QIM_FORMAT_BITS8 | QIM_FORMAT_MONO;
  uint8_t devices = QIM_DEVICE_XMIDI | QIM_DEVICE_CD | QIM_DEVICE_DIGITAL;
  int32_t spareBankEntries = 30;
  int32_t bankEntryCount = 0;
  BankEntry* bank = nullptr;
  int32_t effectHandleCount = 4;
  QimAllocFn alloc = nullptr;
  QimFreeFn release = nullptr;
  QimReadFileFn readFile = nullptr;
  QimFileSizeFn fileSize = nullptr;
  QimRandomFn random = nullptr;
  char musicDir[QIM_DIR_FIELD] = {};
  char soundDir[QIM_DIR_FIELD] = {};
  char extraDir2[QIM_DIR_FIELD] = {};
  char streamDir[QIM_DIR_FIELD] = {};
  char extraDir1[QIM_DIR_FIELD] = {};
};

extern SoundSettings gSoundSettings;

// Module names that the error record carries.
constexpr const char* QIM_MODULE_API = "api/src/api";
constexpr const char* QIM_MODULE_FILE = "api/src/file";
constexpr const char* QIM_MODULE_MEMORY = "api/src/memory";
constexpr const char* QIM_MODULE_HEAP = "api/src/heap";
constexpr const char* QIM_MODULE_BANK = "api/src/bank";
constexpr const char* QIM_MODULE_AIL = "ail/src/AILSTUB";

int32_t QimClamp(int32_t value, int32_t low, int32_t high);

// The default file callbacks of the binding, installed by QimInit when the
// program gave none.
bool QimDefaultReadFile(const char* path, void* buffer, int32_t length);
int32_t QimDefaultFileSize(const char* path);

// A failed lower step that recorded an error has it replaced by the
// caller's own number; one that recorded nothing leaves the record empty.
void QimChainError(const char* module, int32_t line, uint8_t number);
