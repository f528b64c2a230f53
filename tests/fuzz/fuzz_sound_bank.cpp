// Sample banks and sample files through the sound library: the bank is
// loaded into a small heap, every id it lists and a few more are played
// (loading and giving back samples on demand), and the mixer renders what
// the files' headers ask for. The same bytes go through the XMIDI reader.
//
// Input: uint16 little-endian bank length, the bank file, then sample files
// for ids 1, 2, 3 ... each as a uint16 length and its bytes.
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/host/host.h"
#include "platform/kit.h"
#include "sound/ail/src/ailstub_state.h"
#include "sound/ail/src/mix.h"
#include "sound/ail/src/xmidi.h"
#include "sound/api/src/qim_internal.h"
#include "sound/cd/cda.h"
#include "tests/fuzz/fuzz_harness.h"

namespace {

constexpr int32_t kHeapBytes = 6000;
constexpr int32_t kMaxSamples = 8;

// The host's table with an output that takes any rate (the mix is pulled
// here, not by the host).
HostInterface gHostWithOutput{};

// The programs' own file callbacks: the kit's whole-file helpers.
bool Read(const char* path, void* buffer, int32_t length) { return KitReadFile(path, buffer, length) != nullptr; }

int32_t Size(const char* path) {
  const int32_t n = KitFileSize(path);
  return n < 0 ? 0 : n;
}

uint32_t Take16(const uint8_t*& p, size_t& left) {
  if (left < 2) return 0;
  const uint32_t n = p[0] | p[1] << 8;
  p += 2;
  left -= 2;
  return n;
}

std::vector<uint8_t> TakeBytes(const uint8_t*& p, size_t& left, uint32_t n) {
  const size_t take = n < left ? n : left;
  std::vector<uint8_t> out(p, p + take);
  p += take;
  left -= take;
  return out;
}

void Restart() {
  if (gSoundSettings.initialised) QimShutdown();
  QimHeapRelease();
  gSoundSettings = SoundSettings{};
  gQimAilState = QimAilState{};
  QimSetDevices(QIM_DEVICE_DIGITAL);
  QimSetHeapSize(kHeapBytes);
  QimSetSpareBankEntries(4);
  QimSetSoundDir("Audio\\");
  QimSetFileCallbacks(Read, Size);
  QimSetMemoryCallbacks(QimDefaultAlloc, QimDefaultFree);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    FuzzSetUp();
    std::filesystem::create_directories("Audio");
    gHostWithOutput = *gHost;
    gHostWithOutput.audioOpen = [](int32_t rate, HostAudioPull, void*) { return rate; };
    HostBind(&gHostWithOutput);
    return true;
  }();
  (void)ready;

  std::vector<XmiEvent> events;
  XmiReadSequence(data, static_cast<int32_t>(size > 0x7FFFFFFF ? 0 : size), 0, events);

  const uint8_t* p = data;
  size_t left = size;
  const std::vector<uint8_t> bank = TakeBytes(p, left, Take16(p, left));
  FuzzWriteFile("Audio/100.bnk", bank);
  for (int32_t id = 1; id <= kMaxSamples; ++id) {
    const std::string name = "Audio/" + std::to_string(id) + ".qim";
    std::filesystem::remove(name);
    if (left > 0) FuzzWriteFile(name, TakeBytes(p, left, Take16(p, left)));
  }

  Restart();
  if (!QimInit()) FuzzFail("the library did not start on a host with an output");
  if (QimLoadBank(100)) {
    for (int32_t i = 0; i < QimBankEntryCount(); ++i) {
      const int32_t id = QimBankEntries()[i].id;
      if (id != -1) QimPlaySound(id, 100, 64);
    }
  }
  uint8_t out[512];
  for (int32_t round = 0; round < 3; ++round) {
    for (int32_t id = 1; id <= kMaxSamples; ++id) {
      QimPlaySound(id, -1, -1);
      QimSetSoundVolumePan(id, 50, 10);
      MixRender(out, sizeof out);
      QimStopSound(id);
    }
  }
  if (gSampleHeap.base != nullptr && (gSampleHeap.used < 0 || gSampleHeap.used > gSampleHeap.size))
    FuzzFail("the heap's bytes in use left its size");
  return 0;
}
