// The sound library's settings and start, shared by both programs.
#include <cstdint>

#include "core/startup.h"
#include "core/world/rand.h"
#include "platform/host/host.h"
#include "platform/kit.h"
#include "platform/mem.h"
#include "sound/qim.h"

namespace {

constexpr int32_t kAudioRate = 22050;
constexpr int32_t kSampleHeapBytes = 1000000;
constexpr int32_t kStreamBufferBytes = 10000;
constexpr int32_t kMasterVolume = 100;

// The library reads its numbered files whole through the kit's helpers.
bool QimKitReadFile(const char* path, void* buffer, int32_t length) {
  return KitReadFile(path, buffer, length) != nullptr;
}

int32_t QimKitFileSize(const char* path) {
  const int32_t size = KitFileSize(path);
  return size < 0 ? 0 : size;
}

int32_t ArenaFree(void* block) {
  MemFree(block);
  return -1;
}

// The library refused its callbacks: the program cannot go on.
[[noreturn]] void Toast() {
  GameShowStartupText("TOAST!!!");
  HostExitProcess(1);
}

}  // namespace

void SndInitAudio() {
  QimSetDevices(QIM_DEVICE_CD | QIM_DEVICE_DIGITAL);
  QimSetFormatFlags(QIM_FORMAT_BITS8 | QIM_FORMAT_MONO);
  QimSetStreamRate(kAudioRate);
  QimSetOutputRate(kAudioRate);
  QimSetHeapSize(kSampleHeapBytes);
  QimSetMusicBufferSize(0);
  QimSetStreamBufferSize(kStreamBufferBytes);
  QimSetSoundDir("Audio\\");
  QimSetMusicDir(" ");
  QimSetStreamDir(" ");
  QimSetSoundVolume(kMasterVolume);
  QimSetStreamVolume(kMasterVolume);
  if (!QimSetFileCallbacks(QimKitReadFile, QimKitFileSize)) Toast();
  if (!QimSetMemoryCallbacks(MemAlloc, ArenaFree)) Toast();
  // Random playback rates are draws of the game's one generator.
  QimSetRandomSource(RandBelow);
  // A library that did not start refuses every later call: the game goes
  // on silently.
  QimInit();
}
