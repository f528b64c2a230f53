// The SDL2 host's sound output: the program's samples, pulled inside the
// poll, with the CD track mixed in, queued on the audio device so that
// about a tenth of a second waits.

#include "drivers/sdl/sdl_state.h"

int32_t SdlAudioOpen(int32_t rate, HostAudioPull pull, void* user) {
  SdlAudioClose();
  if (rate <= 0 || pull == nullptr) return 0;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec want{};
  want.freq = rate;
  want.format = AUDIO_U8;
  want.channels = 1;
  want.samples = 512;
  SDL_AudioSpec have{};
  gSdl.audioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (gSdl.audioDevice == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  gSdl.audioRate = rate;
  gSdl.audioPull = pull;
  gSdl.audioUser = user;
  SDL_PauseAudioDevice(gSdl.audioDevice, 0);
  return rate;
}

void SdlAudioClose() {
  if (gSdl.audioDevice == 0) return;
  SDL_CloseAudioDevice(gSdl.audioDevice);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gSdl.audioDevice = 0;
  gSdl.audioPull = nullptr;
  gSdl.audioRate = 0;
}

void SdlAudioFeed() {
  if (gSdl.audioDevice == 0 || gSdl.audioPull == nullptr) return;
  const uint32_t target = static_cast<uint32_t>(gSdl.audioRate / 10);
  const uint32_t queued = SDL_GetQueuedAudioSize(gSdl.audioDevice);
  if (queued >= target) return;
  uint8_t chunk[4096];
  uint32_t ahead = queued;
  for (uint32_t left = target - queued; left > 0;) {
    const uint32_t n = left < sizeof chunk ? left : static_cast<uint32_t>(sizeof chunk);
    gSdl.audioPull(gSdl.audioUser, chunk, static_cast<int32_t>(n));
    // These samples sound once what is queued has played.
    ahead += n;
    const int64_t endCs = SdlNowUs() / 10000 + int64_t{ahead} * 100 / gSdl.audioRate;
    HostCdMixInto(gSdl.cd, gSdl.cdPlayer, chunk, static_cast<int32_t>(n), gSdl.audioRate, endCs);
    SDL_QueueAudio(gSdl.audioDevice, chunk, n);
    left -= n;
  }
}
