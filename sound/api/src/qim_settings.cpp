// The settings block and its setters. None of these passes the gate; the
// sizes are fixed once the library is initialised because the heap, its
// slot table and the buffers have been taken by then.
#include "sound/api/src/qim_internal.h"
#include "sound/ail/src/qim_ail.h"

SoundSettings gSoundSettings;

namespace {

// Shared by the size setters, which pass their own line for the error record. The value is stored
// without a range check: a slot count of 0 is accepted here and refused only when QimHeapCreate
// runs. A refused call leaves the field as it was.
bool SetBeforeInit(int32_t* field, int32_t value, int32_t line) {
  QimClearError();
  if (gSoundSettings.initialised) {
    QimSetError(QIM_MODULE_API, line, QIM_ERR_AFTER_INIT, QIM_SEVERITY_FAILURE);
    return false;
  }
  *field = value;
  return true;
}

// A longer prefix is cut so that the field keeps its terminator.
bool SetDir(char* field, const char* dir) {
  int n = 0;
  if (dir != nullptr) {
    // Copies at most 79 characters, indexes 0 to 78, which leaves index 79 for the terminator. A
    // null directory gives an empty prefix.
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

// Given several bits at once, this is true when at least one of them is set, not only when all
// are.
bool QimHasDevice(uint8_t bit) { return (gSoundSettings.devices & bit) != 0; }

// Flips each bit given, so a second call with the same bits restores the earlier state.
bool QimToggleDevice(uint8_t bit) {
  gSoundSettings.devices ^= bit;
  return true;
}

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

// Unlike the sizes below, the count can be changed after initialisation, and it is stored as
// given.
bool QimSetSoundHandleCount(int32_t count) {
  gSoundSettings.effectHandleCount = count;
  return true;
}

int32_t QimGetSoundHandleCount() { return gSoundSettings.effectHandleCount; }

bool QimSetHeapSize(int32_t bytes) { return SetBeforeInit(&gSoundSettings.heapSize, bytes, __LINE__); }
int32_t QimGetHeapSize() { return gSoundSettings.heapSize; }

bool QimSetHeapSlotCount(int32_t count) { return SetBeforeInit(&gSoundSettings.heapSlotCount, count, __LINE__); }
int32_t QimGetHeapSlotCount() { return gSoundSettings.heapSlotCount; }

bool QimSetSpareBankEntries(int32_t count) {
  return SetBeforeInit(&gSoundSettings.spareBankEntries, count, __LINE__);
}
int32_t QimGetSpareBankEntries() { return gSoundSettings.spareBankEntries; }

bool QimSetMusicBufferSize(int32_t bytes) {
  return SetBeforeInit(&gSoundSettings.musicBufferSize, bytes, __LINE__);
}
int32_t QimGetMusicBufferSize() { return gSoundSettings.musicBufferSize; }

bool QimSetStreamBufferSize(int32_t bytes) {
  return SetBeforeInit(&gSoundSettings.streamBufferSize, bytes, __LINE__);
}
int32_t QimGetStreamBufferSize() { return gSoundSettings.streamBufferSize; }

// QimFileMakePath writes the number straight after this text, so a directory must bring its own
// separator: "snd/" and sample 5 give "snd/5.qim". Bank files use this prefix too.
bool QimSetSoundDir(const char* dir) { return SetDir(gSoundSettings.soundDir, dir); }
const char* QimGetSoundDir() { return gSoundSettings.soundDir; }
bool QimSetMusicDir(const char* dir) { return SetDir(gSoundSettings.musicDir, dir); }
const char* QimGetMusicDir() { return gSoundSettings.musicDir; }
bool QimSetStreamDir(const char* dir) { return SetDir(gSoundSettings.streamDir, dir); }
const char* QimGetStreamDir() { return gSoundSettings.streamDir; }
bool QimSetExtraDir1(const char* dir) { return SetDir(gSoundSettings.extraDir1, dir); }
const char* QimGetExtraDir1() { return gSoundSettings.extraDir1; }
bool QimSetExtraDir2(const char* dir) { return SetDir(gSoundSettings.extraDir2, dir); }
const char* QimGetExtraDir2() { return gSoundSettings.extraDir2; }

// Returns the volume actually stored, so the caller sees the limit applied: 130 gives 100 and -5
// gives 0. Only the setting changes here; no driver call is made, unlike for the stream volume.
int32_t QimSetSoundVolume(int32_t volume) {
  gSoundSettings.effectVolume = QimClamp(volume, 0, 100);
  return gSoundSettings.effectVolume;
}

int32_t QimGetSoundVolume() { return gSoundSettings.effectVolume; }

// The stream handle takes the new volume at once (nothing happens while
// there is none).
int32_t QimSetStreamVolume(int32_t volume) {
  gSoundSettings.streamVolume = QimClamp(volume, 0, 100);
  // The driver gets the limited value, so the setting and the request to the handle agree.
  QimAilSetStreamVolume(gSoundSettings.streamVolume);
  return gSoundSettings.streamVolume;
}

int32_t QimGetStreamVolume() { return gSoundSettings.streamVolume; }

// Music runs from 0 to 127, not to 100 like the other volumes. The setting takes what the driver
// call returns, which need not be the request. Without the XMIDI service the request is dropped
// and the old setting comes back.
int32_t QimSetMusicVolume(int32_t volume) {
  if (QimIsAvailable(QIM_SERVICE_XMIDI))
    gSoundSettings.musicVolume = QimAilSetMusicVolume(QimClamp(volume, 0, 127));
  return gSoundSettings.musicVolume;
}

// Reading also refreshes the setting from the driver; without the service the last stored value is
// returned.
int32_t QimGetMusicVolume() {
  if (QimIsAvailable(QIM_SERVICE_XMIDI)) gSoundSettings.musicVolume = QimAilGetMusicVolume();
  return gSoundSettings.musicVolume;
}

bool QimSetMuteMask(int32_t mask) {
  // The mask is limited as a number, not cut to its low bits: 8 becomes 7 and sets all three bits,
  // while -1 becomes 0 and clears them.
  gSoundSettings.muteMask = static_cast<uint8_t>(QimClamp(mask, 0, 7));
  return true;
}

bool QimSetFileCallbacks(QimReadFileFn read, QimFileSizeFn size) {
  QimClearError();
  // Both callbacks are required, and a refused call keeps the pair installed before.
  if (read == nullptr || size == nullptr) {
    QimSetError(QIM_MODULE_FILE, __LINE__, QIM_ERR_NO_FILE_CALLBACK, QIM_SEVERITY_SETUP);
    return false;
  }
  gSoundSettings.readFile = read;
  gSoundSettings.fileSize = size;
  return true;
}

void QimSetRandomSource(QimRandomFn below) { gSoundSettings.random = below; }
