// Start-up, shut-down, the gate and the effect, music and stream operations.
#include "sound/ail/src/qim_ail.h"
#include "sound/api/src/qim_internal.h"

// Brings the library up in order: callbacks, binding, heap. The callbacks come first because the
// later steps may need files and memory.
bool QimInit() {
  SoundSettings& s = gSoundSettings;
  QimClearError();
  if (s.initialised) {
    QimSetError(QIM_MODULE_API, __LINE__, QIM_ERR_ALREADY_INITIALISED, QIM_SEVERITY_FAILURE);
    // A second call counts as success and changes no set-up, but it leaves the already-initialised
    // error in the record.
    return true;
  }
  // The file callbacks go in as a pair: if either is missing, both are replaced by the defaults.
  // The memory callbacks below follow the same rule.
  if ((s.readFile == nullptr || s.fileSize == nullptr) && !QimSetFileCallbacks(QimDefaultReadFile, QimDefaultFileSize)) {
    QimSetError(QIM_MODULE_API, __LINE__, QIM_ERR_DEFAULT_FILE_CALLBACKS, QIM_SEVERITY_SETUP);
    return false;
  }
  if ((s.alloc == nullptr || s.release == nullptr) && !QimSetMemoryCallbacks(QimDefaultAlloc, QimDefaultFree)) {
    QimSetError(QIM_MODULE_API, __LINE__, QIM_ERR_DEFAULT_MEMORY_CALLBACKS, QIM_SEVERITY_SETUP);
    return false;
  }
  if (QimAilStartup()) {
    if (!QimHeapCreate(s.heapSize)) {
      s.devices &= static_cast<uint8_t>(~QIM_DEVICE_DIGITAL);
      return false;
    }
    s.initialised = 1;
    return true;
  }
  // Without effects the heap is still made, so that a bank can be loaded.
  if ((s.devices & QIM_DEVICE_DIGITAL) == 0) QimHeapCreate(s.heapSize);
  return false;
}

// Stops the binding before releasing the heap, because voices play their samples in place and must
// not outlive them. The bank table lies in that heap too, so its pointer and count are cleared
// with it.
bool QimShutdown() {
  QimClearError();
  if (!gSoundSettings.initialised) {
    QimSetError(QIM_MODULE_API, __LINE__, QIM_ERR_NOT_INITIALISED, QIM_SEVERITY_FAILURE);
    return false;
  }
  QimAilShutdown();
  QimHeapRelease();
  gSoundSettings.bank = nullptr;
  gSoundSettings.bankEntryCount = 0;
  gSoundSettings.initialised = 0;
  return true;
}

// The gate in front of the public operations: a service is open when its device is present and its
// mute bit is clear. Effects also need a loaded bank. It only reads settings and never touches the
// error record.
bool QimIsAvailable(uint8_t kind) {
  const SoundSettings& s = gSoundSettings;
  if (!s.initialised) return false;
  switch (kind) {
    case QIM_SERVICE_INITIALISED:
      return true;
    case QIM_SERVICE_XMIDI:
      return (s.devices & QIM_DEVICE_XMIDI) && !(s.muteMask & QIM_MUTE_MUSIC);
    case QIM_SERVICE_CD:
      // CD and XMIDI music share one mute bit, so muting music closes both.
      return (s.devices & QIM_DEVICE_CD) && !(s.muteMask & QIM_MUTE_MUSIC);
    case QIM_SERVICE_EFFECTS:
      return (s.devices & QIM_DEVICE_DIGITAL) && s.bankLoaded && !(s.muteMask & QIM_MUTE_EFFECTS);
    case QIM_SERVICE_STREAM:
      return (s.devices & QIM_DEVICE_DIGITAL) && !(s.muteMask & QIM_MUTE_STREAM);
    default:
      return false;
  }
}

// Effects pass the gate first, and a refusal leaves the error record as it
// was.
bool QimPlaySound(int32_t id, int32_t volume, int32_t pan) {
  if (!QimIsAvailable(QIM_SERVICE_EFFECTS)) return false;
  // The value -1 is passed through as it is, while other values are clamped: -5 becomes 0 and 150
  // becomes 100.
  if (volume != -1) volume = QimClamp(volume, 0, 100);
  if (pan != -1) pan = QimClamp(pan, 0, 127);
  QimClearError();
  return QimAilPlaySound(id, volume, pan);
}

bool QimStopSound(int32_t id) {
  if (!QimIsAvailable(QIM_SERVICE_EFFECTS)) return false;
  // Unlike its neighbours, stopping keeps an earlier error in the record even when the gate is
  // open.
  return QimAilStopSound(id);
}

bool QimSetSoundVolumePan(int32_t id, int32_t volume, int32_t pan) {
  if (!QimIsAvailable(QIM_SERVICE_EFFECTS)) return false;
  // Here the lower bound is -1 itself, so -5 becomes -1 and not 0 as in QimPlaySound.
  volume = QimClamp(volume, -1, 100);
  pan = QimClamp(pan, -1, 127);
  QimClearError();
  return QimAilSetSoundVolumePan(id, volume, pan);
}

bool QimIsSoundPlaying(int32_t id) {
  if (!QimIsAvailable(QIM_SERVICE_EFFECTS)) return false;
  QimClearError();
  return QimAilIsSoundPlaying(id);
}

namespace {

// Every music operation clears the error record first; the music type
// selects the gate and an unknown type is refused.
bool MusicGate(uint8_t type) {
  QimClearError();
  if (type == QIM_MUSIC_XMIDI) return QimIsAvailable(QIM_SERVICE_XMIDI);
  if (type == QIM_MUSIC_CD) return QimIsAvailable(QIM_SERVICE_CD);
  return false;
}

// Clears the error record only once the gate has let the call through, whereas MusicGate clears it
// before asking.
bool XmidiGate() {
  if (!QimIsAvailable(QIM_SERVICE_XMIDI)) return false;
  QimClearError();
  return true;
}

// Leaves the error record alone; the stream operations that want it cleared do so themselves after
// passing.
bool StreamGate() { return QimIsAvailable(QIM_SERVICE_STREAM); }

}  // namespace

// The && keeps the binding from being called when the gate refuses, and the caller sees the same
// false as for a failed start.
bool QimPlayMusic(int32_t number, uint8_t type) { return MusicGate(type) && QimAilPlayMusic(number, type); }
bool QimStopMusic(uint8_t type) { return MusicGate(type) && QimAilStopMusic(type); }
bool QimIsMusicPlaying(uint8_t type) { return MusicGate(type) && QimAilIsMusicPlaying(type); }
// The reserved operations do no work beyond the gate: true means that XMIDI music is available.
bool QimMusicReserved1() { return XmidiGate(); }
bool QimMusicReserved2() { return XmidiGate(); }
bool QimMusicReserved3(int32_t) { return XmidiGate(); }

bool QimStreamOpen(const char* name) {
  if (!StreamGate()) return false;
  QimClearError();
  return QimAilStreamOpen(name);
}

// Servicing does not clear the error record, so repeated calls do not wipe out an earlier error by
// themselves.
bool QimStreamService() { return StreamGate() && QimAilStreamService(); }
bool QimStreamClose() { return StreamGate() && QimAilStreamClose(); }

bool QimStreamSetVolumePan(int32_t volume, int32_t pan) {
  if (!StreamGate()) return false;
  QimClearError();
  // Both values keep -1 as their lowest, so it reaches the binding unchanged; a volume of 130
  // arrives as 100.
  return QimAilSetStreamVolumePan(QimClamp(volume, -1, 100), QimClamp(pan, -1, 127));
}

bool QimIsStreamPlaying() { return StreamGate() && QimAilIsStreamPlaying(); }
