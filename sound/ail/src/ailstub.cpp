// The binding's start and stop, its effects, and the kit's memory hooks.
#include <cstdlib>
#include <string>

#include "platform/host/host.h"
#include "platform/kit.h"
#include "sound/ail/src/ailstub_state.h"
#include "sound/ail/src/qim_ail.h"
#include "sound/cd/cda.h"

// Starts and stops the sound devices and plays effects on a fixed set of mixer voices.
// QimAilStartup must run first: it resets the shared state, installs the memory hooks and starts
// the devices whose bits are set. A device that fails has its bit cleared, and QimAilShutdown goes
// by the same bits. An effect takes a finished voice and records its id there, which the later
// stop, query and volume calls search for.
QimAilState gQimAilState;

namespace {

QimAilState& A() { return gQimAilState; }

void SwitchOff(uint8_t bit) { gSoundSettings.devices &= static_cast<uint8_t>(~bit); }
bool Enabled(uint8_t bit) { return (gSoundSettings.devices & bit) != 0; }

void StartDigital() {
  const SoundSettings& s = gSoundSettings;
  A().digitalDriver = MixOpenOutput(s.outputRate);
  if (!A().digitalDriver) return SwitchOff(QIM_DEVICE_DIGITAL);
  const int32_t wanted = QimClamp(s.effectHandleCount, 0, QIM_MAX_EFFECT_HANDLES);
  A().effectHandleCount = 0;
  for (int32_t i = 0; i < wanted; ++i) {
    MixVoice* v = MixVoiceClaim();
    if (v == nullptr) return SwitchOff(QIM_DEVICE_DIGITAL);
    A().effectHandles[i] = v;
    A().effectIds[i] = -1;
    // Counted up claim by claim, so after a failure the count still covers just the voices
    // obtained.
    A().effectHandleCount = i + 1;
  }
  // Kept with the state so that the later unlock uses the size that was locked.
  A().streamBufferSize = s.streamBufferSize;
  for (uint8_t*& buffer : A().streamBuffers) buffer = static_cast<uint8_t*>(QimAlloc(s.streamBufferSize));
  if (A().streamBuffers[0] == nullptr || A().streamBuffers[1] == nullptr) return SwitchOff(QIM_DEVICE_DIGITAL);
  for (uint8_t* buffer : A().streamBuffers) QimLock(buffer, s.streamBufferSize);
  A().streamHandle = MixVoiceClaim();
  if (A().streamHandle == nullptr) return SwitchOff(QIM_DEVICE_DIGITAL);
  MixVoiceReset(A().streamHandle);
  if (QimAilStreamFormat() >= 0) MixVoiceSetFormat(A().streamHandle, QimAilStreamFormat());
  MixVoiceSetRate(A().streamHandle, s.outputRate);
}

void StartMusic() {
  A().musicDriver = MixMusicOpen();
  if (!A().musicDriver) return SwitchOff(QIM_DEVICE_XMIDI);
  A().musicBuffer = static_cast<uint8_t*>(QimAlloc(gSoundSettings.musicBufferSize));
  if (A().musicBuffer == nullptr) {
    SwitchOff(QIM_DEVICE_XMIDI);
    // Without a load buffer no piece can play, so the driver is closed again.
    MixMusicClose();
    A().musicDriver = false;
    return;
  }
  QimLock(A().musicBuffer, gSoundSettings.musicBufferSize);
}

// The handle that last started the id, -1 when none.
int32_t FindHandle(int32_t id) {
  // A finished effect keeps its id until a later play clears it, so a match doesn't mean it still
  // sounds; callers check the voice state too. Of two voices with the same id the lower index
  // wins.
  for (int32_t i = 0; i < A().effectHandleCount; ++i)
    if (A().effectIds[i] == id) return i;
  return -1;
}

}  // namespace

// A file's adjustment may be anything: the sum is taken wide and kept
// within what the kit can play.
int32_t QimAilKitVolume(int32_t volume, int32_t adjustment) {
  // Volume 80 with the effect volume at 70 and an adjustment of 5 gives 80 - 30 + 5 = 55. Because
  // of the floor, even volume 0 comes out as 10 or more.
  const int64_t v = int64_t{volume > 100 ? 100 : volume} - (100 - gSoundSettings.effectVolume) + adjustment;
  return static_cast<int32_t>(v < 10 ? 10 : v > MIX_VOLUME_FULL ? MIX_VOLUME_FULL : v);
}

bool QimAilStartup() {
  const uint8_t before = gSoundSettings.devices;
  A() = QimAilState{};
  KitSetFreeHook(QimAilFreeHook);
  KitSetAllocHook(QimAilAllocHook);
  MixStartup();
  if (Enabled(QIM_DEVICE_DIGITAL)) StartDigital();
  if (Enabled(QIM_DEVICE_XMIDI)) StartMusic();
  if (Enabled(QIM_DEVICE_CD) && CdaInit() == 0) SwitchOff(QIM_DEVICE_CD);
  // True when no device had to be switched off.
  return gSoundSettings.devices == before;
}

bool QimAilShutdown() {
  if (Enabled(QIM_DEVICE_CD)) CdaShutdown();
  if (Enabled(QIM_DEVICE_DIGITAL)) {
    for (int32_t i = 0; i < A().effectHandleCount; ++i) MixVoiceStop(A().effectHandles[i]);
    QimAilStreamShutdown();
  }
  if (Enabled(QIM_DEVICE_XMIDI)) QimAilMusicShutdown();
  MixShutdown();
  // Blocks the kit reads from now on come from its own allocator again.
  KitSetAllocHook(nullptr);
  KitSetFreeHook(nullptr);
  A() = QimAilState{};
  return true;
}

bool QimAilPlaySound(int32_t id, int32_t volume, int32_t pan) {
  const BankEntry* entry = QimBankFind(id);
  if (entry == nullptr) return false;
  const SampleHeader header = entry->header;
  // The mixer keeps this pointer instead of copying, so the bank data must stay in place while the
  // effect plays.
  const uint8_t* pcm = QimBankSampleData(entry) + sizeof(SampleHeader);
  const int32_t bytes = entry->size - static_cast<int32_t>(sizeof(SampleHeader));
  const bool randomRate = header.rate == -1;
  const int32_t rate = randomRate ? QimRandomRange(header.rateHigh, header.rateLow) : header.rate;
  if (pan == -1) pan = MIX_PAN_CENTRE;
  if (volume == -1) volume = 100;
  const int32_t kitVolume = QimAilKitVolume(volume, header.volumeAdjust);

  int32_t slot = -1;
  for (int32_t i = 0; i < A().effectHandleCount && slot < 0; ++i)
    if (MixVoiceState(A().effectHandles[i]) == MIX_STATE_DONE) slot = i;
  // With no finished voice the effect is dropped; playing ones are not cut off.
  if (slot < 0) return false;
  for (int32_t i = 0; i < A().effectHandleCount; ++i)
    if (MixVoiceState(A().effectHandles[i]) == MIX_STATE_DONE) A().effectIds[i] = -1;

  MixVoice* v = A().effectHandles[slot];
  MixVoiceReset(v);
  MixVoiceSetFormat(v, MIX_FORMAT_U8_MONO);
  MixVoiceSetData(v, pcm, bytes);
  MixVoiceSetRate(v, header.rate);
  MixVoiceSetVolume(v, kitVolume);
  MixVoiceSetPan(v, pan);
  // A count of 0 repeats until the effect is stopped.
  MixVoiceSetPlays(v, header.loopCount);
  A().effectIds[slot] = id;
  MixVoiceStart(v);
  // A header rate of -1 was clamped to 1000 Hz by the earlier call; the drawn rate replaces it.
  if (randomRate) MixVoiceSetRate(v, rate);
  HostLogEvent("sound", std::to_string(id).c_str());
  return true;
}

bool QimAilStopSound(int32_t id) {
  const int32_t slot = FindHandle(id);
  if (slot < 0 || MixVoiceState(A().effectHandles[slot]) == MIX_STATE_DONE) return false;
  MixVoiceStop(A().effectHandles[slot]);
  return true;
}

bool QimAilIsSoundPlaying(int32_t id) {
  const int32_t slot = FindHandle(id);
  return slot >= 0 && MixVoiceState(A().effectHandles[slot]) != MIX_STATE_DONE;
}

bool QimAilSetSoundVolumePan(int32_t id, int32_t volume, int32_t pan) {
  int32_t slot = A().lastEffectSlot;
  // The last slot serves as a cache for repeated changes to one effect, valid as long as it still
  // holds the id.
  if (slot < 0 || A().effectIds[slot] != id) {
    slot = FindHandle(id);
    A().lastEffectSlot = slot;
  }
  if (slot < 0) return false;
  MixVoice* v = A().effectHandles[slot];
  if (MixVoiceState(v) == MIX_STATE_DONE) return false;
  if (pan != -1) MixVoiceSetPan(v, pan);
  if (volume != -1) MixVoiceSetVolume(v, QimAilKitVolume(volume, 0));
  return true;
}

int32_t QimRandomRange(int32_t high, int32_t low) {
  const int64_t span = int64_t{high} - low;
  // The high end is left out: with std::rand, 12000 and 10000 give a span of 2000, draws of 0 to
  // 1999 and results of 10000 to 11999. A high at or below low gives a span of 1, so the result is
  // low.
  const int32_t n = span > 1 ? static_cast<int32_t>(span > INT32_MAX ? INT32_MAX : span) : 1;
  const int32_t draw = gSoundSettings.random != nullptr ? gSoundSettings.random(n) : std::rand() % n;
  return static_cast<int32_t>(int64_t{low} + draw);
}

void* QimAilAllocHook(uint32_t bytes) {
  if (gSoundSettings.alloc == nullptr) {
    QimSetError(QIM_MODULE_AIL, __LINE__, QIM_ERR_NO_MEMORY_CALLBACK, QIM_SEVERITY_SETUP);
    return nullptr;
  }
  // The callback takes a signed 32-bit size, so a larger request fails without reaching it.
  void* block = bytes <= INT32_MAX ? gSoundSettings.alloc(static_cast<int32_t>(bytes)) : nullptr;
  if (block == nullptr) QimSetError(QIM_MODULE_AIL, __LINE__, QIM_ERR_ALLOC, QIM_SEVERITY_FAILURE);
  return block;
}

void QimAilFreeHook(void* block) {
  if (gSoundSettings.release == nullptr) {
    QimSetError(QIM_MODULE_AIL, __LINE__, QIM_ERR_NO_MEMORY_CALLBACK, QIM_SEVERITY_SETUP);
    return;
  }
  gSoundSettings.release(block);
}

// These four do nothing and report success.
bool QimAilReserved0(int32_t) { return true; }
bool QimAilReserved1() { return true; }
bool QimAilReserved2() { return true; }
bool QimAilReserved3(int32_t) { return true; }
