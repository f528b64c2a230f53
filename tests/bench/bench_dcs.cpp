// The damage-control station redrawn whole (grid, turrets, parties, pumps
// and its windows) for the largest ship of a shipped scenario, with fires,
// floods and parties at work in it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <initializer_list>
#include <vector>

#include "core/session.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "platform/dlg.h"
#include "platform/vid.h"
#include "sim/dmg.h"
#include "stations/dcs.h"
#include "tests/bench/bench_matapan.h"

namespace {

// Builds the damaged ship once, on the first call of World(), and both benchmarks share it. The
// constructor picks the ship, sets its grid alight, enters the station from the game folder and
// returns to the starting folder. Only then does ready become true, and the benchmarks skip
// themselves without it.
struct DcsWorld {
  std::vector<uint8_t> screen = std::vector<uint8_t>(640 * 480, 0);
  bool ready = false;

  DcsWorld() {
    if (!BenchLoadMatapan(screen)) return;
    // Does nothing and returns 0, so the timings cover the drawing without a copy to the screen.
    gVidTable.putBitmap = [](const Bitmap*, int32_t, int32_t, int32_t, int32_t) -> int32_t { return 0; };
    int16_t ship = -1;
    int32_t most = 0;
    for (int16_t i = 0; i < gShipCount; ++i) {
      DmgGrid g;
      // The strict comparison keeps the first of several equally large ships, and a grid without
      // cells never beats the initial 0.
      if (DmgGetGrid(i, g) && g.decks * g.perDeck > most) most = g.decks * g.perDeck, ship = i;
    }
    if (ship < 0) return;
    DmgGrid g;
    DmgGetGrid(ship, g);
    // In a grid of 16 cells, 0, 7 and 14 burn while 3 and 10 flood; 14 + 3 would run past the end,
    // so cell 14 floods as well as burns.
    for (int32_t cell = 0; cell < g.decks * g.perDeck; cell += 7) {
      g.cells[cell].fire = FIRE_SERIOUS;
      g.cells[cell + 3 < g.decks * g.perDeck ? cell + 3 : cell].flooding = 30;
    }
    for (int32_t k = 0; k < kDcTeamsPerShip; ++k)
      gShips[ship].dcTeams[k] = {kDcTeamWorking, static_cast<int16_t>(k * 7), 300};
    gCurrentShip = ship;
    gStationCurrent = -1;
    gDcsFloodingOpen = 1;
    gDcsSelectedCell[ship] = 8;
    char start[PATH_MAX];
    if (getcwd(start, sizeof start) == nullptr || chdir(CORVANE_GAME_DIR) != 0) return;
    DcsEnter();
    ready = chdir(start) == 0;
  }
};

DcsWorld& World() {
  static DcsWorld world;
  return world;
}

void BM_DamageControlRedraw(benchmark::State& state) {
  DcsWorld& w = World();
  if (!w.ready) {
    state.SkipWithError("no game folder or no ship with a grid");
    return;
  }
  for (auto _ : state) {
    DcsRefresh();
    benchmark::DoNotOptimize(w.screen.data());
  }
}
BENCHMARK(BM_DamageControlRedraw)->Unit(benchmark::kMicrosecond);

// The same with FLOODING and DAMAGE REPORT drawn afresh too.
void BM_DamageControlRedrawWithWindows(benchmark::State& state) {
  DcsWorld& w = World();
  if (!w.ready) {
    state.SkipWithError("no game folder or no ship with a grid");
    return;
  }
  for (auto _ : state) {
    // Marks the windows again on each round; one without a dialog is passed over.
    for (int32_t id : {DCSWIN_FLOODING, DCSWIN_REPORT})
      if (Dialog* d = DcsWindowDialog(id)) d->redraw = -1;
    DcsRefresh();
    benchmark::DoNotOptimize(w.screen.data());
  }
}
BENCHMARK(BM_DamageControlRedrawWithWindows)->Unit(benchmark::kMicrosecond);

}  // namespace
