// The air ops station of the carrier Formidable redrawn whole (map pane,
// SUMMARY with its aircraft picture, CAPACITY, buttons), and the first pass
// of a running game second, which follows the deck and redraws the map.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <vector>

#include "core/session.h"
#include "map/map.h"
#include "platform/dlg.h"
#include "platform/res.h"
#include "stations/aop.h"
#include "stations/aop_parts.h"
#include "tests/bench/bench_matapan.h"

namespace {

// Both benchmarks share one AopWorld, built on the first World() call, so loading stays outside
// the timed loops and a failed load makes each of them skip. The world owns the 640 by 480 byte
// buffer handed to BenchLoadMatapan, and its constructor ends with the station's panels opened and
// the redraw requests in gAop cleared. The whole redraw then marks three panes before each
// AopUpdate, while the running pass marks none and clears gHoldFlags.
struct AopWorld {
  std::vector<uint8_t> screen = std::vector<uint8_t>(640 * 480, 0);
  bool ready = false;

  AopWorld() {
    ready = BenchLoadMatapan(screen);
    if (!ready) return;
    for (int16_t i = 0; i < gShipCount; ++i) {
      if (std::strcmp(gShips[i].name, "FORMIDABLE") != 0) continue;
      gCurrentShip = i;
      gCurrentUnit = gShips[i].taskForce;
    }
    char start[PATH_MAX];
    if (gCurrentShip < 0 || getcwd(start, sizeof start) == nullptr || chdir(CORVANE_GAME_DIR) != 0) {
      ready = false;
      return;
    }
    // The path is relative, so this must run between the two chdir calls; ready turns false if the
    // return to the starting folder fails.
    gAopSprites = ResLoadShapeBank(".\\DATA\\AIRSPR.SHP");
    ready = chdir(start) == 0;
    gAopPanelMode = 1;
    AopOpenLowerPanel();
    DlgOpen(&gMapPane);
    AopPushWindow(kAopWindowMap);
    AopOpenRightPanel();
    gAop.drawn = -1;
    gAop.redrawMap = gAop.redrawLower = gAop.redrawRight = 0;
  }
};

AopWorld& World() {
  static AopWorld world;
  return world;
}

void BM_AirOpsWholeRedraw(benchmark::State& state) {
  AopWorld& w = World();
  if (!w.ready) {
    state.SkipWithError("no game folder");
    return;
  }
  gPassPhase = 0;
  gHoldFlags = 1;
  for (auto _ : state) {
    gMapPane.redraw = gAopSummary.redraw = AopLowerPanel()->redraw = -1;
    AopUpdate();
    benchmark::DoNotOptimize(w.screen.data());
  }
}
BENCHMARK(BM_AirOpsWholeRedraw)->Unit(benchmark::kMicrosecond);

void BM_AirOpsRunningPass(benchmark::State& state) {
  AopWorld& w = World();
  if (!w.ready) {
    state.SkipWithError("no game folder");
    return;
  }
  gPassPhase = 0;
  // Globals outlive a benchmark, so this undoes the 1 that the whole redraw leaves behind.
  gHoldFlags = 0;
  for (auto _ : state) {
    AopUpdate();
    benchmark::DoNotOptimize(w.screen.data());
  }
}
BENCHMARK(BM_AirOpsRunningPass)->Unit(benchmark::kMicrosecond);

}  // namespace
