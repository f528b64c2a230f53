// The editor's briefing screens redrawn on a change of page (the NEXT key):
// the ship class page with its picture, side profile, figures, band, sky and
// silhouette; the aircraft page; and the gun and torpedo pages on entry;
// over the built game folder's data.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <vector>

#include "core/world/db.h"
#include "editor/ed_brief.h"
#include "editor/ed_main.h"
#include "editor/ed_scen.h"
#include "platform/gfx.h"
#include "platform/gui.h"
#include "platform/mem.h"
#include "platform/vid.h"

namespace {

struct BriefWorld {
  std::vector<uint8_t> screen = std::vector<uint8_t>(640 * 480, 0);
  char start[PATH_MAX] = {};
  bool ready = false;

  BriefWorld() {
    if (getcwd(start, sizeof start) == nullptr || chdir(CORVANE_GAME_DIR) != 0) return;
    MemArenaInit(MEM_EDITOR_BLOCKS, MEM_EDITOR_REQUIRED_TEXT);
    gBackBuffer = {screen.data(), 639, 479, 0, 0};
    gScreenView = {&gBackBuffer, 0, 0, 639, 479};
    gCurView = &gScreenView;
    gVidTable.putViewRect = [](const View*, int32_t, int32_t, int32_t, int32_t) -> int32_t { return 0; };
    gVidTable.putBitmap = [](const Bitmap*, int32_t, int32_t, int32_t, int32_t) -> int32_t { return 0; };
    gVidTable.setColour = [](int32_t, const uint8_t*) -> int32_t { return 0; };
    gVidTable.getColour = [](int32_t, uint8_t* rgb) -> int32_t {
      rgb[0] = rgb[1] = rgb[2] = 0;
      return 0;
    };
    gVidTable.waitFrame = []() -> int32_t { return 0; };
    gEdSoundOn = 0;
    ready = UiLoadGuiResources() != 0;
    DbLoadShips();
    DbLoadAircraft();
    DbLoadWeapons();
    gEdBriefingBuffer = static_cast<uint8_t*>(MemAlloc(kEdBriefingBytes));
  }
};

BriefWorld& World() {
  static BriefWorld world;
  return world;
}

// Enters the screen in the game folder, then turns a page on every round.
void PageChange(benchmark::State& state, void (*enter)(), void (*update)(), void (*key)(int32_t, const InputEvent*),
                void (*leave)(int32_t)) {
  if (!World().ready) {
    state.SkipWithError("the game folder's data did not load");
    return;
  }
  if (chdir(CORVANE_GAME_DIR) != 0) return;
  enter();
  for (auto _ : state) {
    key('n', nullptr);
    update();
  }
  leave(0);
  if (chdir(World().start) != 0) state.SkipWithError("could not go back");
}

void BM_EdBriefShipPage(benchmark::State& state) {
  PageChange(state, EdBriefShipsEnter, EdBriefShipsUpdate, EdBriefShipsKey, EdBriefShipsLeave);
}
BENCHMARK(BM_EdBriefShipPage)->Unit(benchmark::kMillisecond);

void BM_EdBriefAircraftPage(benchmark::State& state) {
  PageChange(state, EdBriefAircraftEnter, EdBriefAircraftUpdate, EdBriefAircraftKey, EdBriefAircraftLeave);
}
BENCHMARK(BM_EdBriefAircraftPage)->Unit(benchmark::kMillisecond);

void BM_EdBriefWeaponPages(benchmark::State& state) {
  if (!World().ready || chdir(CORVANE_GAME_DIR) != 0) {
    state.SkipWithError("the game folder's data did not load");
    return;
  }
  for (auto _ : state) {
    EdBriefGunsEnter();
    EdBriefTorpedoesEnter();
  }
  if (chdir(World().start) != 0) state.SkipWithError("could not go back");
}
BENCHMARK(BM_EdBriefWeaponPages)->Unit(benchmark::kMillisecond);

}  // namespace
