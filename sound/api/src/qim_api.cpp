// Start-up, shut-down, the gate and the effect and music operations.
//
// No audio device can be opened by this library yet: start-up switches off
// every enabled device and leaves the library uninitialised, so every gated
// operation refuses and a program runs silently, as it does on a machine
// without sound hardware.
#include "sound/api/src/qim_internal.h"

bool QimInit() {
  QimClearError();
  if (gSoundSettings.initialised) {
    QimSetError(QIM_MODULE_API, __LINE__, QIM_ERR_ALREADY_INITIALISED, QIM_SEVERITY_FAILURE);
    return true;
  }
  // Each device that fails to start loses its bit; a failed device records
  // no error, the false result tells.
  gSoundSettings.devices = 0;
  return false;
}

bool QimShutdown() {
  QimClearError();
  if (!gSoundSettings.initialised) {
    QimSetError(QIM_MODULE_API, __LINE__, QIM_ERR_NOT_INITIALISED, QIM_SEVERITY_FAILURE);
    return false;
  }
  gSoundSettings.initialised = 0;
  return true;
}

// A bank is read into the sample heap, which is reset first; there is no
// heap to reset.
bool QimLoadBank(int32_t bank) {
  (void)bank;
  QimClearError();
  QimSetError(QIM_MODULE_HEAP, __LINE__, QIM_ERR_NO_HEAP, QIM_SEVERITY_FAILURE);
  return false;
}

bool QimIsAvailable(uint8_t kind) {
  const SoundSettings& s = gSoundSettings;
  if (!s.initialised) return false;
  switch (kind) {
    case QIM_SERVICE_INITIALISED:
      return true;
    case QIM_SERVICE_XMIDI:
      return (s.devices & QIM_DEVICE_XMIDI) && !(s.muteMask & QIM_MUTE_MUSIC);
    case QIM_SERVICE_CD:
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
// was. Even past the gate nothing could play without an opened device, so
// both answers are false.
bool QimPlaySound(int32_t id, int32_t volume, int32_t pan) {
  (void)id;
  (void)volume;
  (void)pan;
  return false;
}

bool QimIsSoundPlaying(int32_t id) {
  (void)id;
  return false;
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

}  // namespace

// Without an opened device no track or piece is available and nothing
// plays, whatever the gate answers.
bool QimPlayMusic(int32_t number, uint8_t type) {
  (void)number;
  MusicGate(type);
  return false;
}

bool QimStopMusic(uint8_t type) {
  MusicGate(type);
  return false;
}

bool QimIsMusicPlaying(uint8_t type) {
  MusicGate(type);
  return false;
}
