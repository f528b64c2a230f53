// The torpedo station's and the lookout's redraws over MATAPAN: a whole
// screen of the station (every item forgotten, so each is drawn again) with
// ten ships in the outside view, and the ordinary pass of the running game,
// which redraws the view and what changed.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/session.h"
#include "core/startup.h"
#include "core/world/shiparrays.h"
#include "core/world/sight.h"
#include "core/world/world.h"
#include "platform/res.h"
#include "platform/vid.h"
#include "stations/look.h"
#include "stations/tst.h"
#include "stations/tst_parts.h"
#include "tests/bench/bench_matapan.h"

namespace {

// Sets up the shared scene in its constructor and reports through ready. An early return on a
// failed load, or when no own ship carries torpedo mounts, leaves ready false, and each benchmark
// then skips with an error instead of timing a half-built world.
struct StationWorld {
  std::vector<uint8_t> screen = std::vector<uint8_t>(640 * 480, 0);
  bool ready = false;

  StationWorld() {
    // The font and sprite paths below are relative, so the working directory has to move to the
    // game folder before they are loaded.
    if (!BenchLoadMatapan(screen) || chdir(CORVANE_GAME_DIR) != 0) return;
    // Both calls become stubs that return 0, so the timings hold no output to a real screen or
    // palette.
    gVidTable.putBitmap = [](const Bitmap*, int32_t, int32_t, int32_t, int32_t) { return int32_t{0}; };
    gVidTable.setColour = [](int32_t, const uint8_t*) { return int32_t{0}; };
    gFontDigits = ResLoadFont(".\\DATA\\DIGITS.FNT");
    gFontHeading = ResLoadFont(".\\DATA\\HEADING.FNT");
    gSprites = ResLoadShapeBank(".\\DATA\\SPRITES.SHP");
    // A negative first index ends the search at once, before it can be used as an array index.
    for (int16_t i = gOwnShipRange[0]; i >= 0 && i <= gOwnShipRange[1]; ++i) {
      if (gShipTorpMounts[i] != nullptr && gShipTorpMountCount[i] > 0) {
        gCurrentShip = i;
        break;
      }
    }
    if (gCurrentShip < 0 || gShipTorpMounts[gCurrentShip] == nullptr) return;
    // Ten ships ahead of the torpedo view's bearing, all seen.
    const Ship& own = gShips[gCurrentShip];
    // Each ship lies 12000 further along x and 20000 further off than the one before: x offsets
    // run from -60000 to 48000, y offsets from -150000 to -330000.
    int32_t placed = 0;
    for (int16_t i = 0; i < gShipCount && placed < 10; ++i) {
      if (i == gCurrentShip) continue;
      Ship& s = gShips[i];
      s.status = SHIPSTATUS_ACTIVE;
      s.x = own.x - 60000 + placed * 12000;
      s.y = own.y - 150000 - placed * 20000;
      // The matrix holds one row of kMaxShips entries for each observer, so this marks ship i in
      // the own ship's row.
      gSightMatrix[gCurrentShip * kMaxShips + i] = 1;
      gShipContactFlag[i] = 1;
      ++placed;
    }
    gShips[gCurrentShip].heading = 0.0f;
    gTorpAim[0][gCurrentShip] = 0;
    gViewBearing = 0.0f;
    gStationCurrent = -1;
    gHoldFlags = 0;
    gPassPhase = 0;
    ready = true;
  }
};

// The static local is built on the first call and then shared, so the scenario is loaded once for
// all the benchmarks.
StationWorld& World() {
  static StationWorld world;
  return world;
}

void BM_TorpedoStationWholeRedraw(benchmark::State& state) {
  if (!World().ready) {
    state.SkipWithError("MATAPAN or its art could not be loaded");
    return;
  }
  gStationRequested = STATION_TORPEDO;
  // Entering and leaving the station stay outside the timed loop, so only the redraws are
  // measured.
  TstEnter();
  for (auto _ : state) {
    TstForgetShown();
    TstUpdate();
  }
  TstLeave();
}
BENCHMARK(BM_TorpedoStationWholeRedraw)->Unit(benchmark::kMicrosecond);

void BM_TorpedoStationPass(benchmark::State& state) {
  if (!World().ready) {
    state.SkipWithError("MATAPAN or its art could not be loaded");
    return;
  }
  gStationRequested = STATION_TORPEDO;
  TstEnter();
  for (auto _ : state) TstUpdate();
  TstLeave();
}
BENCHMARK(BM_TorpedoStationPass)->Unit(benchmark::kMicrosecond);

void BM_LookoutWholeRedraw(benchmark::State& state) {
  if (!World().ready) {
    state.SkipWithError("MATAPAN or its art could not be loaded");
    return;
  }
  gStationRequested = STATION_LOOKOUT;
  LookEnter();
  for (auto _ : state) {
    // Resetting the shown zoom before each pass is what sets this apart from timing ordinary
    // passes.
    gLookShownZoom = -1;
    LookUpdate();
  }
  LookLeave();
}
BENCHMARK(BM_LookoutWholeRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
