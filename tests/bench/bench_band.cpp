// The ship band of a gun station over the data set's own art: Bismarck's
// profile with every mount trained off the centreline, two firing, a hit
// and a fire, drawn into the back buffer as the director screen does on a
// redraw.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <vector>

#include "core/startup.h"
#include "core/world/db.h"
#include "core/world/shiparrays.h"
#include "core/world/shipinit.h"
#include "core/world/world.h"
#include "platform/gfx.h"
#include "platform/mem.h"
#include "sim/dmg.h"
#include "sim/shell.h"
#include "stations/ins.h"

namespace {

struct BandWorld {
  std::vector<uint8_t> screen = std::vector<uint8_t>(640 * 480, 0);
  bool ready = false;

  BandWorld() {
    char start[PATH_MAX];
    if (getcwd(start, sizeof start) == nullptr || chdir(CORVANE_GAME_DIR) != 0) return;
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    gBackBuffer = {screen.data(), 639, 479, 0, 0};
    gScreenView = {&gBackBuffer, 0, 0, 639, 479};
    GameBuildColourTables(255);
    DbLoadAll();
    for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
    if (!ShipInitFromClass(0, 0)) return;
    for (int32_t m = 0; m < gShipGunMountCount[0]; ++m) {
      gShipGunMounts[0][m].train = static_cast<float>(20 + 33 * m);
      gShipGunMounts[0][m].firingFlash = m < 2 ? 19 : 0;
    }
    gShipHitFlash[0][0] = 15;
    gShipFireCount[0] = 1;
    gShips[0].orderedSpeed = 20;
    InsPrepareShipProfile(0);
    ready = chdir(start) == 0;
  }
};

void BM_ShipBand(benchmark::State& state) {
  static BandWorld world;
  if (!world.ready) {
    state.SkipWithError("the game folder cannot be read");
    return;
  }
  for (auto _ : state) {
    InsDrawShipProfile(0, 0);
    benchmark::DoNotOptimize(world.screen.data());
  }
  state.SetLabel(std::to_string(gShipGunMountCount[0]) + " mounts");
}
BENCHMARK(BM_ShipBand)->Unit(benchmark::kMicrosecond);

}  // namespace
