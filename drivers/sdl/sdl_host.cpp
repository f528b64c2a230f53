// VESA480.DLL: the host interface over SDL2.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

#include "drivers/sdl/sdl_state.h"

SdlState gSdl;

namespace {

constexpr int64_t kUsPerDay = int64_t{86400} * 1000000;
constexpr int64_t kPumpUs = 1000;
// The monotonic clock the host's time comes from. A pass of the top time
// level reads the time about ten times, and the kernel's coarse clock costs a
// fifth of the fine one to read; its steps (the kernel's tick, 1 to 4 ms) are
// finer than the centisecond the programs count in. A kernel whose coarse
// clock steps more than a centisecond gets the fine clock.
clockid_t gClockId = CLOCK_MONOTONIC;
int64_t gStartUs = 0;

int64_t ClockUs() {
  timespec t{};
  ::clock_gettime(gClockId, &t);
  return int64_t{t.tv_sec} * 1000000 + t.tv_nsec / 1000;
}

clockid_t ChooseClock() {
  timespec step{};
  const bool fine = ::clock_getres(CLOCK_MONOTONIC_COARSE, &step) == 0 && step.tv_sec == 0 && step.tv_nsec <= 10000000;
  return fine ? CLOCK_MONOTONIC_COARSE : CLOCK_MONOTONIC;
}

int64_t TicksAt(int64_t us) { return us * 1193180 / (int64_t{65536} * 1000000); }

// The clock as the programs read it, worked out again only when the clock
// has stepped: most reads fall within one step of the coarse clock.
struct ClockFigures {
  int64_t at = kNeverUs;
  uint32_t timeOfDayCs = 0;
  uint32_t ticks = 0;
};
ClockFigures gFigures;

const ClockFigures& FiguresNow() {
  const int64_t now = SdlNowUs();
  if (now != gFigures.at) {
    const int64_t timeOfDay = (gSdl.dayStartUs + now) % kUsPerDay;
    gFigures = {now, static_cast<uint32_t>(timeOfDay / 10000),
                static_cast<uint32_t>(TicksAt(timeOfDay) % HOST_TICKS_PER_DAY)};
  }
  return gFigures;
}

void ConsoleWrite(const char* text, int32_t length) {
  if (text != nullptr && length > 0) std::fwrite(text, 1, static_cast<size_t>(length), stdout);
  std::fflush(stdout);
}
void ExitProcess(int32_t status) { SdlExit(status); }
void LogEvent(const char*, const char*) {}
void SetQuitHandler(HostQuitHandler handler, void* user) {
  gSdl.quitHandler = handler;
  gSdl.quitUser = user;
}
void SetCursorHook(HostCursorHook, void*) {}

void RunTicks(int64_t now) {
  if (now == gSdl.ticksCheckedUs) return;
  gSdl.ticksCheckedUs = now;
  const int64_t due = TicksAt(gSdl.dayStartUs + now) - TicksAt(gSdl.dayStartUs);
  while (gSdl.ticksRun < due) {
    ++gSdl.ticksRun;
    if (gSdl.tickHook != nullptr) gSdl.tickHook(gSdl.tickUser);
  }
}

void Quit() {
  if (gSdl.quitting) return;
  gSdl.quitting = true;
  if (gSdl.quitHandler != nullptr) gSdl.quitHandler(gSdl.quitUser);
  SdlExit(0);
}

int32_t MouseReset() {
  gSdl.mouseHandler = nullptr;
  gSdl.mouseMask = 0;
  gSdl.motionX = gSdl.motionY = 0;
  gSdl.pending.clear();
  return -1;
}
void MouseEnable() {}
void MouseSetHandler(int32_t mask, HostMouseHandler handler, void* user) {
  gSdl.mouseMask = mask;
  gSdl.mouseHandler = handler;
  gSdl.mouseUser = user;
}
int32_t MouseButtons() { return gSdl.buttons; }
void MouseReadMotion(int32_t* dx, int32_t* dy) {
  if (dx != nullptr) *dx = gSdl.motionX;
  if (dy != nullptr) *dy = gSdl.motionY;
  gSdl.motionX = gSdl.motionY = 0;
}
void MouseSetPosition(int32_t x, int32_t y) { SdlWarpMouse(x, y); }

int32_t KeyRead() {
  if (gSdl.keyHead == gSdl.keyTail) return -1;
  const uint16_t word = gSdl.keys[gSdl.keyHead];
  gSdl.keyHead = (gSdl.keyHead + 1) % SDL_HOST_KEY_SLOTS;
  return word;
}
uint8_t KeyShift() { return gSdl.shift; }

void SetTickHook(HostTickHook hook, void* user) {
  gSdl.tickHook = hook;
  gSdl.tickUser = user;
}
uint32_t Ticks() { return FiguresNow().ticks; }
uint32_t TimeOfDayCs() { return FiguresNow().timeOfDayCs; }
int64_t CalendarSeconds() { return static_cast<int64_t>(std::time(nullptr)); }

// What the machine has available, capped to what 32 bits can say.
uint32_t FreeMemory() {
  uint64_t bytes = 0;
  if (std::FILE* f = std::fopen("/proc/meminfo", "r")) {
    char line[128];
    unsigned long long kb = 0;
    while (std::fgets(line, sizeof line, f) != nullptr) {
      if (std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1) {
        bytes = uint64_t{kb} * 1024;
        break;
      }
    }
    std::fclose(f);
  }
  if (bytes == 0) {
    bytes = static_cast<uint64_t>(::sysconf(_SC_AVPHYS_PAGES)) * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
  }
  return bytes > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(bytes);
}

void CdInstallCheck(int32_t* count, int32_t* first) {
  if (count != nullptr) *count = 1;
  if (first != nullptr) *first = HOST_CD_DRIVE;
}
int32_t CdRequest(int32_t drive, uint8_t* request, uint8_t* control) {
  return HostCdRequest(gSdl.cd, drive, request, control, SdlNowUs() / 10000);
}

// The programs count time in centiseconds: a waiting loop sleeps to the
// clock's next one. Input that comes meanwhile waits at most that long, less
// than a frame of the display, and a wait wakes the machine a hundred times
// a second.
void Idle() { SdlIdleFor(10000 - (gSdl.dayStartUs + SdlNowUs()) % 10000); }

constexpr HostInterface kHost = {
    HOST_INTERFACE_VERSION, sizeof(HostInterface), &kSdlVideo, ConsoleWrite, ExitProcess, LogEvent, SetQuitHandler,
    SetCursorHook, SdlPoll, MouseReset, MouseEnable, MouseSetHandler, MouseButtons, MouseReadMotion,
    MouseSetPosition, KeyRead, KeyShift, SetTickHook, Ticks, TimeOfDayCs, CalendarSeconds, FreeMemory,
    SdlAudioOpen, SdlAudioClose, CdInstallCheck, CdRequest, Idle,
};

int64_t LocalTimeOfDayUs() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  const std::time_t seconds = now.tv_sec;
  ::localtime_r(&seconds, &local);
  return ((int64_t{local.tm_hour} * 60 + local.tm_min) * 60 + local.tm_sec) * 1000000 + now.tv_nsec / 1000;
}

}  // namespace

int64_t SdlNowUs() { return ClockUs() - gStartUs; }

void SdlPoll() {
  const int64_t now = SdlNowUs();
  // A pass of the top time level polls several times within microseconds;
  // asking the OS for input and topping up the sound queue each time would
  // cost more than the pass. Once a millisecond is far quicker than any
  // hand, and the sound queue holds a tenth of a second. After an idle call
  // the next poll serves them at once.
  if (now - gSdl.lastPumpUs >= kPumpUs) {
    gSdl.lastPumpUs = now;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      if (event.type == SDL_QUIT) Quit();
      SdlTakeEvent(event);
    }
    SdlReadShift();
    SdlAudioFeed();
  }
  RunTicks(now);
  SdlDeliverMouse();
  SdlPresent(false, now);
}

void SdlIdleFor(int64_t us) {
  SDL_Delay(static_cast<Uint32>(std::clamp<int64_t>((us + 999) / 1000, 1, 1000)));
  gSdl.lastPumpUs = kNeverUs;
}

void SdlExit(int32_t status) {
  SdlAudioClose();
  SdlCloseWindow();
  SDL_Quit();
  std::fflush(stdout);
  std::exit(status);
}

extern "C" __attribute__((visibility("default"))) const HostInterface* HostOpen(uint32_t version) {
  if (version != HOST_INTERFACE_VERSION) return nullptr;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return nullptr;
  gClockId = ChooseClock();
  gStartUs = ClockUs();
  gFigures = {};
  gSdl.~SdlState();
  new (&gSdl) SdlState();
  HostScreenInit(gSdl.screen, 640, 480);
  gSdl.dayStartUs = LocalTimeOfDayUs();
  HostCdLoadDisc(gSdl.cd);
  return &kHost;
}
