// A full outside view of the turret's window and of the bridges' strip over
// a shipped scenario's models: the sky picture, the sea's marks, 20 ships
// (10 burning, every gun firing), all 100 shells in flight, 50 splashes,
// smoke and 20 aircraft, by day.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

#include "core/scen_load.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/world/calendar.h"
#include "core/world/db.h"
#include "core/world/scen.h"
#include "core/world/shiparrays.h"
#include "core/world/sight.h"
#include "core/world/smoke.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/gfx.h"
#include "platform/mem.h"
#include "sim/air.h"
#include "sim/dmg.h"
#include "sim/shell.h"
#include "stations/look.h"

namespace {

// Sets up one battle scene in the game's global state and times how long drawing the outside view
// takes. The constructor enters the game folder, points the graphics globals at its own pixel
// buffer and loads the data and scenario, and Stage then overwrites ships, shells, splashes, smoke
// and flights with fixed values. World builds this once, so the benchmark's argument sets share
// the scene, and ready stays false if loading stops early.
struct ViewWorld {
  std::vector<uint8_t> screen = std::vector<uint8_t>(640 * 480, 0);
  bool ready = false;
  int32_t ships = 0;

  ViewWorld() {
    char start[PATH_MAX];
    if (getcwd(start, sizeof start) == nullptr || chdir(CORVANE_GAME_DIR) != 0) return;
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    // Bounds are inclusive, so 639 and 479 describe the 640 x 480 buffer. The bitmap keeps a raw
    // pointer into screen, so that vector must not be resized or freed while drawing goes on.
    gBackBuffer = {screen.data(), 639, 479, 0, 0};
    gScreenView = {&gBackBuffer, 0, 0, 639, 479};
    gCurView = &gScreenView;
    GameBuildColourTables(255);
    DbLoadAll();
    // ScenLoad takes no argument: the path reaches it through gScratchText, so nothing may
    // overwrite that text in between.
    std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\BISMARCK.SCN");
    gPlayerSide = 0;
    if (ScenLoad() != 0) return;
    gWeather.windForce = 5;
    LookLoadSkyPicture();
    ready = gSkyPicture != nullptr && chdir(start) == 0;
    if (!ready) return;
    Stage();
  }

  void Stage() {
    gCurrentShip = 0;
    gClock.hour = 12;
    gHoldFlags = 0;
    for (auto& row : gVisualRange)
      for (int32_t& r : row) r = 4000000;
    const Ship& own = gShips[0];
    // Slot 0 is the player's own ship and is left out of the count. A scenario of 13 ships gives
    // 12 here, and BM_OutsideView's label reports the real figure.
    ships = std::min<int32_t>(gShipCount - 1, 20);
    for (int16_t i = 1; i < gShipCount; ++i) {
      Ship& s = gShips[i];
      s.status = i <= ships ? SHIPSTATUS_ACTIVE : SHIPSTATUS_SUNK;
      // Five columns 50,000 apart, each ship 30,000 further off in y: ship 7 lies at own.x and
      // own.y - 410,000.
      s.x = own.x - 100000 + (i % 5) * 50000;
      s.y = own.y - 200000 - i * 30000;
      s.heading = static_cast<float>(i * 37 % 360);
      s.orderedSpeed = 20;
      gSightMatrix[i] = 1;
      gShipBurning[i] = i <= 10 ? 1 : 0;
      gShipHitFlash[i][0] = 10;
      for (int32_t m = 0; m < gShipGunMountCount[i]; ++m) gShipGunMounts[i][m].firingFlash = 10;
    }
    for (int32_t i = 0; i < kShellSlots; ++i) {
      Shell& s = gShells[i];
      s = Shell{};
      s.flightPasses = 40;
      // Countdowns run from 1 to 39 against 40 flight passes, so the shells are spread along their
      // flight and none is at either end.
      s.countdown = 1 + i % 39;
      s.aimX = own.x - 50000 + i * 1000;
      s.aimY = own.y - 400000;
      s.range = 400000;
      s.director = 0;
      s.mount = -1;
    }
    for (int32_t i = 0; i < kSplashSlots; ++i)
      gSplashes[i] = {own.x - 60000 + i * 2500, own.y - 300000 - i * 1000, i < 50 ? 1 + i % 19 : -1, 3};
    for (int32_t i = 0; i < kSmokeCloudCount; ++i) gSmokeClouds[i] = {own.x + i * 3000, own.y - 350000, i < 10 ? 100 : -1};
    for (int32_t i = 0; i < kFlightSlots; ++i) {
      Flight& f = gFlights[i];
      f = Flight{};
      f.state = i < 20 ? 0 : kAirSlotFree;
      f.nation = static_cast<int8_t>(i % 5);
      f.type = static_cast<int8_t>(i % 7);
      f.x = own.x - 80000 + i * 8000;
      f.y = own.y - 30000 - i * 15000;
      f.altitude = 500 + i * 150;
      f.heading = static_cast<float>(i * 45 % 360);
      f.climbOrder = static_cast<int16_t>(i % 3 - 1);
    }
    LookAllocWaves();
  }
};

ViewWorld& World() {
  static ViewWorld world;
  return world;
}

void BM_OutsideView(benchmark::State& state) {
  ViewWorld& w = World();
  if (!w.ready) {
    state.SkipWithError("the game folder or its scenario cannot be read");
    return;
  }
  // Each Args pair arrives here: {4, 1} requests station 4 with zoom setting 1.
  gStationRequested = static_cast<int8_t>(state.range(0));
  gViewZoom = static_cast<int16_t>(state.range(1));
  for (auto _ : state) {
    // The loop itself advances neither clock nor scene, so each iteration asks for the same view.
    LookDrawOutsideView(0.0f);
    benchmark::DoNotOptimize(w.screen.data());
  }
  state.SetLabel(std::to_string(w.ships) + " ships");
}
// The bridges' strip and the turret's window, at zoom 1x and 2x.
BENCHMARK(BM_OutsideView)->Args({0, 0})->Args({4, 0})->Args({4, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
