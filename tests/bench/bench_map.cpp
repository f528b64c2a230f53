// The map pane redrawn whole over a shipped scenario's coastline with 200
// ships, their task forces, bases and labels: at the widest zoom (the
// strategic view, land from the cache and, as a second figure, decoded
// afresh) and at tactical zooms with every ship a turned marker.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/scen_load.h"
#include "tests/bench/bench_matapan.h"
#include "core/startup.h"
#include "core/world/db.h"
#include "core/world/scen.h"
#include "core/world/sight.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "map/map.h"
#include "platform/gfx.h"
#include "platform/gui.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "platform/vid.h"

namespace {

struct MapWorld {
  std::vector<uint8_t> screen = std::vector<uint8_t>(640 * 480, 0);
  bool ready = false;

  MapWorld() {
    ready = BenchLoadMatapan(screen);
    if (!ready) return;
    FillTo200Ships();
    gDifficulty = 0;
    gQuietPasses[0] = gQuietPasses[1] = 0;
    std::memset(gShipContactFlag, 1, sizeof gShipContactFlag);
    for (int32_t slot : {MAPFILTER_SHIP_NAMES, MAPFILTER_TF_NAMES, MAPFILTER_BASE_NAMES})
      MapFilterPut(&gMapFilters, slot, 1);
  }

  // The scenario's ships repeated across the theatre, each side's block
  // kept whole, until the table is full.
  static void FillTo200Ships() {
    const int16_t loaded = gShipCount;
    for (int16_t i = loaded; i < kMaxShips; ++i) {
      const int16_t from = static_cast<int16_t>(i % loaded);
      gShips[i] = gShips[from];
      gShips[i].taskForce = -1;
      gShips[i].status = SHIPSTATUS_ACTIVE;
      gShips[i].x = kMapWorldOffset + 20000000 + (i % 20) * 14000000;
      gShips[i].y = kMapWorldOffset + 20000000 + (i / 20) * 20000000;
      gShips[i].heading = static_cast<float>((i * 37) % 360);
    }
    gShipCount = kMaxShips;
    gSideShipRange[3] = kMaxShips - 1;
  }
};

MapWorld& World() {
  static MapWorld world;
  return world;
}

void DrawAt(benchmark::State& state, int32_t zoom, bool freshLand) {
  MapWorld& w = World();
  if (!w.ready) {
    state.SkipWithError("the game folder's data could not be loaded");
    return;
  }
  MapSetZoom(&gMapView, zoom);
  MapCentreOnSelection();
  MapInvalidateLandCache();
  MapDraw(nullptr);
  for (auto _ : state) {
    if (freshLand) MapInvalidateLandCache();
    MapDraw(nullptr);
    benchmark::ClobberMemory();
  }
}

void BM_MapPaneWidestZoom(benchmark::State& state) { DrawAt(state, kMapZoomMax, false); }
BENCHMARK(BM_MapPaneWidestZoom)->Unit(benchmark::kMicrosecond);

void BM_MapPaneWidestZoomLandDecoded(benchmark::State& state) { DrawAt(state, kMapZoomMax, true); }
BENCHMARK(BM_MapPaneWidestZoomLandDecoded)->Unit(benchmark::kMicrosecond);

void BM_MapPaneTacticalZoom(benchmark::State& state) { DrawAt(state, 10, false); }
BENCHMARK(BM_MapPaneTacticalZoom)->Unit(benchmark::kMicrosecond);

// A zoom or scroll step: the land decoded afresh, cells as boxes.
void BM_MapPaneTacticalZoomLandDecoded(benchmark::State& state) { DrawAt(state, 8, true); }
BENCHMARK(BM_MapPaneTacticalZoomLandDecoded)->Unit(benchmark::kMicrosecond);

}  // namespace
