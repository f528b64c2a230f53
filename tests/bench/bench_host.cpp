// The session on the real hosts: the largest shipped battle, loaded as the
// main menu loads it, on the headless host and on the SDL host (SDL's dummy
// video and audio drivers), each loaded from the game folder's DRV/ and
// started as the program starts. At the top time level the passes a second
// of both hosts stand side by side; on the SDL host the paced levels are
// timed against their centiseconds a pass, and the processor share of a
// paused game and of an open dialog is measured.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "core/cmd.h"
#include "core/msgbar.h"
#include "core/msgbar_parts.h"
#include "core/notice.h"
#include "core/scen_load.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/startup.h"
#include "core/ui_helpers.h"
#include "core/world/cust.h"
#include "core/world/rand.h"
#include "core/world/scen.h"
#include "core/world/shipinit.h"
#include "core/world/world.h"
#include "platform/dlg.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/mem.h"
#include "tests/bench/bench_reset.h"

namespace {

enum HostKind { HOST_HEADLESS, HOST_SDL };

constexpr const char* kBattle = "SCENARIO\\CALABRIA.SCN";
constexpr uint32_t kSeed = 20261;
// The same passes on both hosts: a fixed count, from the battle's start.
constexpr int64_t kNormalPasses = 200000;
constexpr int64_t kFastPasses = 20000;
constexpr int64_t kPacedPasses = 100;
constexpr int64_t kPausedPasses = 30;
constexpr Uint32 kDialogOpenMs = 3000;

// The headless host's script: past the start-up's missing sample bank, then
// nothing but virtual time for longer than any run.
constexpr const char* kScript = "wait 50\nkey Enter\nwait 2000000000\n";

std::string GameFile(const char* name) { return std::string(CORVANE_GAME_DIR) + "/" + name; }

// The player's key at the start-up notice, pressed every fifth of a second
// until the start-up is over; keys left over are drained afterwards.
std::atomic<bool> gStartupDone = false;
Uint32 PressEnter(Uint32 interval, void*) {
  if (gStartupDone) return 0;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_RETURN;
  e.key.keysym.sym = SDLK_RETURN;
  SDL_PushEvent(&e);
  return interval;
}

// The player's click on the GAME SPEED dialog's OK button.
constexpr int32_t kOkX = 255, kOkY = 208;
Uint32 ClickOk(Uint32, void*) {
  for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = kOkX;
      e.motion.y = kOkY;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = kOkX;
      e.button.y = kOkY;
    }
    SDL_PushEvent(&e);
  }
  return 0;
}

// The headless host starts afresh with its script each time; the SDL host,
// which owns the window, is loaded once.
const HostInterface* OpenHost(HostKind kind) {
  if (kind == HOST_HEADLESS) {
    const std::string script = (std::filesystem::temp_directory_path() / "corvane_bench_host.txt").string();
    if (std::FILE* f = std::fopen(script.c_str(), "w")) {
      std::fputs(kScript, f);
      std::fclose(f);
    }
    ::setenv("PLEXA_SCRIPT", script.c_str(), 1);
    ::unsetenv("PLEXA_LOG");
    return HostLoadModule(GameFile("DRV/HEADLESS.DLL").c_str());
  }
  static const HostInterface* sdl = nullptr;
  if (sdl == nullptr) {
    // SDL's dummy drivers, unless the environment names others (a display
    // to measure a real window's waits on).
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    sdl = HostLoadModule(GameFile("DRV/VESA480.DLL").c_str());
  }
  return sdl;
}

}  // namespace

// The player answers every notice at once: the box, which would wait for a
// key, is not shown, only counted. (The benchmark's own definition stands in
// for the game's.)
int64_t gNotices = 0;
void UiNoticeBox(const char*, const char*, const char*) { ++gNotices; }

namespace {

// The program's start on the host, as its entry point runs it up to the
// main menu (the title left out), then the battle as a new game of the
// main menu starts it: side 0, intermediate, unpaused at the top level.
bool StartBattle(HostKind kind, uint8_t fast) {
  if (::chdir(CORVANE_GAME_DIR) != 0) return false;
  BenchResetWorld();
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  // Without sound and music (the words NOSOUND NOMUSIC): with them the
  // headless host mixes the effects and music of its virtual time, four
  // centiseconds a pass, which costs many times what the pass does. It still
  // fills its silent output for that time.
  gSoundOn = 0;
  gMusicOn = 0;
  const HostInterface* host = OpenHost(kind);
  if (host == nullptr) return false;
  HostBind(host);
  MemSetFreeQuery(host->freeMemory);
  gStartupDone = false;
  SDL_TimerID presser = kind == HOST_SDL ? SDL_AddTimer(200, PressEnter, nullptr) : 0;
  GameStartup();
  gStartupDone = true;
  if (presser != 0) SDL_RemoveTimer(presser);
  while (host->keyRead() >= 0) {
  }
  InpFlushEvents();
  MsgBarInit();
  InpSetMousePos(600, 360);
  InpEnableCursor(-1);
  InpShowCursor(-1);
  GameCursorNormal();
  CustSetDefaults();
  gUseScenarioSettings = 1;

  MsgBarClear();
  gSessionState = 0;
  gPlayerSide = 0;
  gDifficulty = 1;
  std::snprintf(gScratchText, sizeof gScratchText, "%s", kBattle);
  if (ScenLoad() != 0) return false;
  RandSeed(kSeed);
  gSessionState = SESSION_PLAYING;
  SessionBeginNew();
  gMsgBarCache.unit = -2;
  SessionBattleMusic();
  gHoldFlags = 0;
  gFastMode = fast;
  gTimeLevel = kTimeLevelMax;
  return true;
}

double CpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void TopLevel(benchmark::State& state, HostKind kind, uint8_t fast) {
  if (!StartBattle(kind, fast)) {
    state.SkipWithError("the battle did not start");
    return;
  }
  state.SetLabel(std::to_string(gShipCount) + " ships");
  const int64_t notices = gNotices;
  int64_t battles = 1;
  for (auto _ : state) {
    // A notice or a message pause would hold the game until the player
    // goes on; the player goes on at once.
    gHoldFlags = 0;
    SessionPass();
    if (gSessionState != SESSION_PLAYING) {
      state.PauseTiming();
      StartBattle(kind, fast);
      ++battles;
      state.ResumeTiming();
    }
  }
  state.counters["passes/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["notices"] = double(gNotices - notices);
  state.counters["battles"] = double(battles);
  BenchResetWorld();
}

void BM_TopLevelHeadlessNormal(benchmark::State& state) { TopLevel(state, HOST_HEADLESS, 0); }
void BM_TopLevelSdlNormal(benchmark::State& state) { TopLevel(state, HOST_SDL, 0); }
void BM_TopLevelHeadlessFast(benchmark::State& state) { TopLevel(state, HOST_HEADLESS, 1); }
void BM_TopLevelSdlFast(benchmark::State& state) { TopLevel(state, HOST_SDL, 1); }
BENCHMARK(BM_TopLevelHeadlessNormal)->Iterations(kNormalPasses)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TopLevelSdlNormal)->Iterations(kNormalPasses)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TopLevelHeadlessFast)->Iterations(kFastPasses)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TopLevelSdlFast)->Iterations(kFastPasses)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The share of one core the process used over the measured stretch.
void CountProcessor(benchmark::State& state, double cpu, double wall) {
  state.counters["cpu %"] = 100.0 * cpu / wall;
}

// A hundred passes of a paced level on the SDL host, against the
// centiseconds a pass the level asks for.
void BM_PacedSdl(benchmark::State& state) {
  const int16_t level = static_cast<int16_t>(state.range(0));
  if (!StartBattle(HOST_SDL, 0)) {
    state.SkipWithError("the battle did not start");
    return;
  }
  gTimeLevel = level;
  const double cpu0 = CpuSeconds();
  const double wall0 = WallSeconds();
  for (auto _ : state) {
    gHoldFlags = 0;
    SessionPass();
  }
  const double wall = WallSeconds() - wall0;
  const double asked = double(state.iterations()) * SessionPassWaitCs(level) / 100.0;
  state.counters["s"] = wall;
  state.counters["pace error %"] = 100.0 * (wall - asked) / asked;
  CountProcessor(state, CpuSeconds() - cpu0, wall);
  BenchResetWorld();
}
BENCHMARK(BM_PacedSdl)->DenseRange(0, 2)->Iterations(kPacedPasses)->UseRealTime()->Unit(benchmark::kMillisecond);

// The game paused at level 0: held passes, each waiting its 16 cs.
void BM_PausedSdl(benchmark::State& state) {
  if (!StartBattle(HOST_SDL, 0)) {
    state.SkipWithError("the battle did not start");
    return;
  }
  gTimeLevel = 0;
  gHoldFlags = 1;
  const double cpu0 = CpuSeconds();
  const double wall0 = WallSeconds();
  for (auto _ : state) SessionPass();
  CountProcessor(state, CpuSeconds() - cpu0, WallSeconds() - wall0);
  BenchResetWorld();
}
BENCHMARK(BM_PausedSdl)->Iterations(kPausedPasses)->UseRealTime()->Unit(benchmark::kMillisecond);

// The GAME SPEED dialog open over the paused battle until the player
// clicks its OK button a few seconds later.
void BM_DialogOpenSdl(benchmark::State& state) {
  if (!StartBattle(HOST_SDL, 0)) {
    state.SkipWithError("the battle did not start");
    return;
  }
  gTimeLevel = 0;
  gHoldFlags = 1;
  SessionPass();
  const double cpu0 = CpuSeconds();
  const double wall0 = WallSeconds();
  for (auto _ : state) {
    SDL_AddTimer(kDialogOpenMs, ClickOk, nullptr);
    CmdTime();
  }
  CountProcessor(state, CpuSeconds() - cpu0, WallSeconds() - wall0);
  BenchResetWorld();
}
BENCHMARK(BM_DialogOpenSdl)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
