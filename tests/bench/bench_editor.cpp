// The editor's screens redrawn whole, as after every edit that re-enters a
// screen: the right panel, the lower panel and the map pane over a new
// scenario of the first theatre with its bases (and 20 ships at sea on the
// SHIP and TASK FORCE screens), the land from the cache.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <vector>

#include "core/world/cust.h"
#include "core/world/db.h"
#include "editor/ed_base.h"
#include "editor/ed_class.h"
#include "editor/ed_main.h"
#include "editor/ed_map.h"
#include "editor/ed_roster.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "editor/ed_ship.h"
#include "editor/ed_sub.h"
#include "editor/ed_tf.h"
#include "platform/dlg.h"
#include "platform/gfx.h"
#include "platform/gui.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "platform/vid.h"

namespace {

// Loads the editor's data once and leaves a fresh scenario in the game's globals, which the
// benchmarks then enter, redraw and leave in turn. Ships and task forces added by one benchmark
// stay there for the next.
struct EditorWorld {
  std::vector<uint8_t> screen = std::vector<uint8_t>(640 * 480, 0);
  bool ready = false;

  EditorWorld() {
    char start[PATH_MAX];
    if (getcwd(start, sizeof start) == nullptr || chdir(CORVANE_GAME_DIR) != 0) return;
    // The arena is set up ahead of the loading, since the land cache below comes from MemAlloc.
    MemArenaInit(MEM_EDITOR_BLOCKS, MEM_EDITOR_REQUIRED_TEXT);
    // The bounds are the last column and row, not the size: 639 and 479 for 640 by 480 pixels of
    // one byte. The bitmap borrows the vector's storage, so the vector must not be resized.
    gBackBuffer = {screen.data(), 639, 479, 0, 0};
    gScreenView = {&gBackBuffer, 0, 0, 639, 479};
    gCurView = &gScreenView;
    // These driver entries do nothing and return 0, which leaves the copy to the screen out of the
    // timings.
    gVidTable.putViewRect = [](const View*, int32_t, int32_t, int32_t, int32_t) -> int32_t { return 0; };
    gVidTable.putBitmap = [](const Bitmap*, int32_t, int32_t, int32_t, int32_t) -> int32_t { return 0; };
    gVidTable.getScreen = [](Bitmap*, int32_t, int32_t, int32_t, int32_t) -> int32_t { return 0; };
    gVidTable.setColour = [](int32_t, const uint8_t*) -> int32_t { return 0; };
    gEdFontTiny = ResLoadFont(".\\DATA\\TINY.FNT");
    gEdMapIcons = ResLoadShapeBank(".\\DATA\\MAPICON.SHP");
    gEdFlags = ResLoadShapeBank(".\\DATA\\FLAGS.SHP");
    // The result is kept until the end instead of returning here, so a failed load still goes back
    // to the starting folder.
    const bool gui = UiLoadGuiResources() != 0;
    DbLoadShips();
    DbLoadAircraft();
    DbLoadWeapons();
    gMapLandCache = static_cast<uint8_t*>(MemAlloc(kMapLandCacheBytes));
    EdRosterBuild();
    CustSetDefaults();
    gEdMapId = 0;
    EdScenarioReset();
    for (int32_t b = 0; b < EdBaseCount(); ++b) gEdTail.bases[b].state = 0;
    ready = gui && chdir(start) == 0;
  }
};

EditorWorld& World() {
  static EditorWorld world;
  return world;
}

// Enters the screen once, then redraws its three panes on every round.
void Redraw(benchmark::State& state, int32_t screen, void (*enter)(), void (*update)(), Dialog* right,
            Dialog* lower) {
  // This first call may build the whole world, which happens ahead of the timed loop.
  if (!World().ready) {
    state.SkipWithError("the game folder's data did not load");
    return;
  }
  // Request and current screen are set alike, so they agree before enter and update run.
  gEdScreenRequest = gEdScreen = screen;
  enter();
  for (auto _ : state) {
    // Marks all three panes again on every round, as the previous update has already dealt with
    // the earlier marks.
    right->redraw = lower->redraw = gEdMapPane.redraw = -1;
    update();
    benchmark::ClobberMemory();
  }
}

// The benchmark's argument is the zoom, so the two registered values, 15 and 8, give two separate
// figures.
void BM_EdBaseScreenRedraw(benchmark::State& state) {
  EdMapSetZoom(static_cast<int32_t>(state.range(0)));
  Redraw(state, EDSCREEN_BASE, EdBaseEnter, EdBaseUpdate, &gEdBaseRight, &gEdBaseLower);
  EdBaseLeave(0);
}
BENCHMARK(BM_EdBaseScreenRedraw)->Arg(15)->Arg(8)->ArgNames({"zoom"})->Unit(benchmark::kMicrosecond);

void BM_EdSubOpsScreenRedraw(benchmark::State& state) {
  Redraw(state, EDSCREEN_SUB, EdSubEnter, EdSubUpdate, &gEdSubRight, &gEdSubLower);
  EdSubLeave(0);
}
BENCHMARK(BM_EdSubOpsScreenRedraw)->Unit(benchmark::kMicrosecond);

void BM_EdShipScreenRedraw(benchmark::State& state) {
  // A negative last index means side 0 has no ships yet. The function runs more than once, for
  // each zoom and while the library settles its iteration count, and this test keeps it from
  // adding another 20.
  if (World().ready && gEdSideRange[0][1] < 0) {
    gEdSide = 0;
    for (int32_t k = 0; k < 20; ++k) EdShipAddFromRoster(0, -1, -1);
    for (int32_t k = 0; k < 20; ++k) {
      // Spreads the ships along one line: x runs from 60000000 to 136000000 beyond the map offset,
      // with y the same for all.
      gEdShips[0][k].x = kMapWorldOffset + 60000000 + k * 4000000;
      gEdShips[0][k].y = kMapWorldOffset + 80000000;
    }
    gEdShip = 0;
  }
  EdMapSetZoom(static_cast<int32_t>(state.range(0)));
  Redraw(state, EDSCREEN_SHIP, EdShipEnter, EdShipUpdate, &gEdShipRight, &gEdShipLower);
  EdShipLeave(0);
}
BENCHMARK(BM_EdShipScreenRedraw)->Arg(15)->Arg(8)->ArgNames({"zoom"})->Unit(benchmark::kMicrosecond);

// The 20 ships of the SHIP screen's figures in one task force with a route.
void BM_EdTfScreenRedraw(benchmark::State& state) {
  // Uses the ships added by the SHIP benchmark, which is registered earlier and so runs earlier.
  // Once flagship is 0 the block is not entered again.
  if (World().ready && gEdTail.taskForces[0][0].flagship == -1 && gEdSideRange[0][1] >= 0) {
    gEdSide = 0;
    // The range's second value is the last index itself, hence the inclusive test.
    for (int32_t k = 0; k <= gEdSideRange[0][1]; ++k) {
      gEdShips[0][k].taskForce = 0;
      gEdShips[0][k].order = ORDER_FORMATION;
    }
    TaskForce tf = gEdTail.taskForces[0][0];
    tf.flagship = 0;
    tf.order = ORDER_FOLLOW_PLOT;
    // Five points in a straight line, with x from 60000000 to 100000000 beyond the map offset.
    for (int32_t k = 0; k < 5; ++k) tf.route[k] = TfRoutePoint{kMapWorldOffset + 60000000 + k * 10000000, kMapWorldOffset + 90000000};
    gEdTail.taskForces[0][0] = tf;
    gEdTf = 0;
    // Called after the ships have joined and the flagship is set.
    EdTfLayoutFormation();
  }
  EdMapSetZoom(static_cast<int32_t>(state.range(0)));
  Redraw(state, EDSCREEN_TF, EdTfEnter, EdTfUpdate, &gEdTfRight, &gEdTfLower);
  EdTfLeave(0);
}
BENCHMARK(BM_EdTfScreenRedraw)->Arg(15)->Arg(8)->ArgNames({"zoom"})->Unit(benchmark::kMicrosecond);

}  // namespace
