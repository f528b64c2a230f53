// The mixer: one second of output at 22,050 Hz with 16 effect voices at
// their own rates and the stream playing. Budget: under 2 % of one core,
// that is under 20 ms for each second of sound.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "sound/ail/src/mix.h"

namespace {

constexpr int32_t kRate = 22050;
constexpr int32_t kChunk = 441;  // what a host pulls at a time, 20 ms

void BM_MixSixteenVoicesAndTheStream(benchmark::State& state) {
  MixStartup();
  MixOpenOutput(kRate);
  std::vector<uint8_t> pcm(kRate);
  uint32_t seed = 1;
  for (uint8_t& s : pcm) {
    seed = seed * 1103515245u + 12345u;
    s = static_cast<uint8_t>(seed >> 24);
  }
  for (int32_t i = 0; i < 16; ++i) {
    MixVoice* v = MixVoiceClaim();
    MixVoiceSetData(v, pcm.data(), static_cast<int32_t>(pcm.size()));
    MixVoiceSetRate(v, 8000 + 700 * i);
    MixVoiceSetVolume(v, 40 + 5 * i);
    MixVoiceSetPlays(v, 0);
    MixVoiceStart(v);
  }
  MixVoice* stream = MixVoiceClaim();
  std::vector<uint8_t> out(kChunk);
  for (auto _ : state) {
    for (int32_t done = 0; done < kRate; done += kChunk) {
      const int32_t index = MixVoiceFreeBuffer(stream);
      if (index >= 0) MixVoiceQueueBuffer(stream, index, pcm.data(), 10000);
      MixRender(out.data(), kChunk);
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel("one second of sound");
  MixShutdown();
}
BENCHMARK(BM_MixSixteenVoicesAndTheStream)->Unit(benchmark::kMillisecond);

}  // namespace
