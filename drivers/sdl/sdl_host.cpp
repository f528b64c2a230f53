// VESA480.DLL: the host interface over SDL2.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

#include "drivers/sdl/sdl_state.h"

SdlState gSdl;

namespace {

constexpr int64_t kUsPerDay = int64_t{86400} * 1000000;
std::chrono::steady_clock::time_point gStart;

int64_t TicksAt(int64_t us) { return us * 1193180 / (int64_t{65536} * 1000000); }

int64_t TimeOfDayUs() { return (gSdl.dayStartUs + SdlNowUs()) % kUsPerDay; }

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

void RunTicks() {
  const int64_t due = TicksAt(gSdl.dayStartUs + SdlNowUs()) - TicksAt(gSdl.dayStartUs);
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
uint32_t Ticks() { return static_cast<uint32_t>(TicksAt(TimeOfDayUs()) % HOST_TICKS_PER_DAY); }
uint32_t TimeOfDayCs() { return static_cast<uint32_t>(TimeOfDayUs() / 10000); }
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

constexpr HostInterface kHost = {
    HOST_INTERFACE_VERSION, sizeof(HostInterface), &kSdlVideo, ConsoleWrite, ExitProcess, LogEvent, SetQuitHandler,
    SetCursorHook, SdlPoll, MouseReset, MouseEnable, MouseSetHandler, MouseButtons, MouseReadMotion,
    MouseSetPosition, KeyRead, KeyShift, SetTickHook, Ticks, TimeOfDayCs, CalendarSeconds, FreeMemory,
    SdlAudioOpen, SdlAudioClose, CdInstallCheck, CdRequest,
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

int64_t SdlNowUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - gStart).count();
}

void SdlPoll() {
  bool input = false;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) Quit();
    if (SdlTakeEvent(event)) input = true;
  }
  SdlReadShift();
  RunTicks();
  SdlDeliverMouse();
  SdlAudioFeed();
  SdlPresent(false);
  // A poll that finds nothing soon after another is a busy wait: let the
  // machine rest a millisecond.
  const int64_t now = SdlNowUs();
  if (!input && now - gSdl.lastIdlePollUs < 2000) SDL_Delay(1);
  gSdl.lastIdlePollUs = input ? -1000000 : SdlNowUs();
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
  gStart = std::chrono::steady_clock::now();
  gSdl.~SdlState();
  new (&gSdl) SdlState();
  HostScreenInit(gSdl.screen, 640, 480);
  gSdl.dayStartUs = LocalTimeOfDayUs();
  HostCdLoadDisc(gSdl.cd);
  return &kHost;
}
