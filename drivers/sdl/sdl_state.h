// The SDL2 host's state, shared by its files.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/host_cd.h"
#include "platform/host/host_screen.h"

// A time long before the host started: the next poll serves the OS.
inline constexpr int64_t kNeverUs = -1000000;

struct SdlMouseCallback {
  int32_t conditions;
  int32_t buttons;
  int32_t dx, dy;
};

inline constexpr int32_t SDL_HOST_KEY_SLOTS = 16;  // one slot stays empty: 15 keys

struct SdlState {
  HostScreen screen;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::vector<uint32_t> argb;
  int64_t lastPresentUs = -1000000;

  // Time: microseconds of the monotonic clock since the host started; the
  // time of day is that plus the local time of day at the start.
  int64_t dayStartUs = 0;
  int64_t ticksRun = 0;
  int64_t ticksCheckedUs = kNeverUs;  // when the poll last counted the ticks due
  int64_t lastPumpUs = kNeverUs;  // when the poll last asked the OS for input
  HostTickHook tickHook = nullptr;
  void* tickUser = nullptr;

  uint16_t keys[SDL_HOST_KEY_SLOTS]{};
  int32_t keyHead = 0, keyTail = 0;
  uint8_t shift = 0;
  int32_t textScan = -1;  // scan code of a key whose character comes as text

  int32_t mouseMask = 0;
  HostMouseHandler mouseHandler = nullptr;
  void* mouseUser = nullptr;
  int32_t mouseX = 320, mouseY = 240;
  int32_t buttons = 0;
  int32_t motionX = 0, motionY = 0;
  std::deque<SdlMouseCallback> pending;

  HostQuitHandler quitHandler = nullptr;
  void* quitUser = nullptr;
  bool quitting = false;

  SDL_AudioDeviceID audioDevice = 0;
  int32_t audioRate = 0;
  HostAudioPull audioPull = nullptr;
  void* audioUser = nullptr;

  HostCdDevice cd;
  HostCdPlayer cdPlayer;
};

extern SdlState gSdl;

int64_t SdlNowUs();
void SdlPoll();
// Gives the processor back for `us` microseconds, at least a millisecond;
// the next poll asks the OS for input.
void SdlIdleFor(int64_t us);
[[noreturn]] void SdlExit(int32_t status);

// Video (sdl_video.cpp).
extern const VideoDriverTable kSdlVideo;
// Shows the screen when it changed; unless forced, at most once a frame.
// `now` is the host's time (SdlNowUs), which the poll has read already.
void SdlPresent(bool force, int64_t now);
void SdlCloseWindow();
void SdlWarpMouse(int32_t x, int32_t y);

// Input (sdl_input.cpp): one event into the keyboard buffer or the mouse
// callbacks; events the input does not take are left.
void SdlTakeEvent(const SDL_Event& event);
void SdlReadShift();
void SdlDeliverMouse();

// Sound output (sdl_audio.cpp).
int32_t SdlAudioOpen(int32_t rate, HostAudioPull pull, void* user);
void SdlAudioClose();
void SdlAudioFeed();
