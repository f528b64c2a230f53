// The ship bridge redrawn whole (map, NAVIGATION, the outside strip,
// buttons) and one panel's change detection and redraw, over a shipped
// scenario, on the bridge of a ship in its first task force.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <vector>

#include "core/session.h"
#include "core/world/world.h"
#include "map/map.h"
#include "platform/dlg.h"
#include "platform/vid.h"
#include "stations/brg.h"
#include "stations/brg_parts.h"
#include "tests/bench/bench_matapan.h"

namespace {

// Both benchmarks draw through one BridgeWorld, built on the first World() call, so loading the
// scenario and entering the bridge stay outside the timed loops. The constructor must finish with
// ready true, or each benchmark skips with an error. One then marks three panes and runs the phase
// zero update, while the other marks gBrgPanel alone and refreshes it.
struct BridgeWorld {
  std::vector<uint8_t> screen = std::vector<uint8_t>(640 * 480, 0);
  bool ready = false;

  BridgeWorld() {
    if (!BenchLoadMatapan(screen)) return;
    gVidTable.putBitmap = [](const Bitmap*, int32_t, int32_t, int32_t, int32_t) -> int32_t { return 0; };
    gVidTable.setColour = [](int32_t, const uint8_t*) -> int32_t { return 0; };
    char start[PATH_MAX];
    if (getcwd(start, sizeof start) == nullptr || chdir(CORVANE_GAME_DIR) != 0) return;
    gCurrentShip = gTaskForces[gPlayerSide][0].flagship;
    gStationRequested = STATION_SHIP_BRIDGE;
    gStationCurrent = -1;
    gHoldFlags = 0;
    BrgEnter();
    gStationCurrent = STATION_SHIP_BRIDGE;
    // The chdir is tested first, so the starting folder is restored even when the flagship is
    // negative or another sub panel came up.
    ready = chdir(start) == 0 && gCurrentShip >= 0 && gBrgSubPanelNo == BRGSUB_VIEW;
  }
};

BridgeWorld& World() {
  static BridgeWorld world;
  return world;
}

void BM_ShipBridgeWholeRedraw(benchmark::State& state) {
  BridgeWorld& w = World();
  if (!w.ready) {
    state.SkipWithError("no game folder");
    return;
  }
  for (auto _ : state) {
    gMapPane.redraw = gBrgPanel->redraw = gBrgSubPanel->redraw = -1;
    BrgUpdatePhaseZero();
    benchmark::DoNotOptimize(w.screen.data());
  }
}
BENCHMARK(BM_ShipBridgeWholeRedraw)->Unit(benchmark::kMicrosecond);

void BM_ShipBridgePanelRefresh(benchmark::State& state) {
  BridgeWorld& w = World();
  if (!w.ready) {
    state.SkipWithError("no game folder");
    return;
  }
  for (auto _ : state) {
    gBrgPanel->redraw = -1;
    BrgRefreshPanel(-1);
    benchmark::DoNotOptimize(w.screen.data());
  }
}
BENCHMARK(BM_ShipBridgePanelRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
