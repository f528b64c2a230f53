// The flag bridge redrawn whole (map, a right panel, CARGO, buttons) and
// one panel refreshed and redrawn, over a shipped scenario, with the SHIPS,
// AIR OPS (the carrier's aircraft) and NAVIGATION panels on the right.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <vector>

#include "core/scen_load.h"
#include "tests/bench/bench_matapan.h"
#include "core/startup.h"
#include "core/world/db.h"
#include "core/world/scen.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "map/map.h"
#include "platform/dlg.h"
#include "platform/gfx.h"
#include "platform/gui.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "platform/vid.h"

namespace {

struct FbWorld {
  std::vector<uint8_t> screen = std::vector<uint8_t>(640 * 480, 0);
  bool ready = false;

  FbWorld() {
    ready = BenchLoadMatapan(screen);
    if (!ready) return;
    gCurrentUnit = 0;
    gFbRightMode = FBRIGHT_SHIPS;
    gFbBottomMode = FBBOTTOM_CARGO;
    gFbPanelLive = 0;
    FbOpenRightPanel();
    FbOpenMapPane();
    FbOpenBottomPanel();
    gFbPanelLive = -1;
  }
};

FbWorld& World() {
  static FbWorld world;
  return world;
}

// The right panel of the benchmark's argument, opened as a button would.
void OpenRight(int32_t mode) {
  if (gFbRightMode == mode) return;
  FbSetRightPanel(mode);
}

void BM_FlagBridgeWholeRedraw(benchmark::State& state) {
  FbWorld& w = World();
  if (!w.ready) {
    state.SkipWithError("no game folder");
    return;
  }
  OpenRight(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    gMapPane.redraw = gFbRightPanel->redraw = gFbBottomPanel->redraw = -1;
    FbRedrawAll();
    benchmark::DoNotOptimize(w.screen.data());
  }
}
BENCHMARK(BM_FlagBridgeWholeRedraw)
    ->Arg(FBRIGHT_SHIPS)
    ->Arg(FBRIGHT_AIR_OPS)
    ->Arg(FBRIGHT_NAVIGATION)
    ->Unit(benchmark::kMicrosecond);

void BM_FlagBridgePanelRefresh(benchmark::State& state) {
  FbWorld& w = World();
  if (!w.ready) {
    state.SkipWithError("no game folder");
    return;
  }
  OpenRight(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    gFbRightPanel->redraw = -1;
    FbRightPanelUpdate(-1);
    benchmark::DoNotOptimize(w.screen.data());
  }
}
BENCHMARK(BM_FlagBridgePanelRefresh)
    ->Arg(FBRIGHT_SHIPS)
    ->Arg(FBRIGHT_AIR_OPS)
    ->Arg(FBRIGHT_NAVIGATION)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
