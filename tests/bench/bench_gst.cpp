// The gun stations' per-pass redraw over MATAPAN's WARSPITE: the director
// screen and the turret station, once with nothing changed and once with
// every value they show changed since the last pass (each director's
// settings and target, every mount's state, the magazines' rounds), the
// turret with its outside view drawn on every unheld pass.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <vector>

#include "core/session.h"
#include "core/startup.h"
#include "core/world/shiparrays.h"
#include "platform/kit.h"
#include "platform/res.h"
#include "platform/vid.h"
#include "stations/gst.h"
#include "stations/ins.h"
#include "stations/look.h"
#include "tests/bench/bench_matapan.h"

namespace {

// Holds the loaded scenario and the fonts and shapes both gun stations draw with, built once by
// World(). The benchmarks set up their station, then draw it in the loop, calling ChangeEverything
// before each draw when their argument is 1. The changed values live in the game's globals, so
// they carry over into later runs.
struct GunWorld {
  std::vector<uint8_t> screen = std::vector<uint8_t>(640 * 480, 0);
  bool ready = false;
  int16_t target = -1;

  GunWorld() {
    ready = BenchLoadMatapan(screen);
    if (!ready) return;
    char start[PATH_MAX];
    if (getcwd(start, sizeof start) == nullptr || chdir(CORVANE_GAME_DIR) != 0) {
      ready = false;
      return;
    }
    // The driver entries from here on return at once, so neither a frame wait nor a copy to the
    // screen enters the timings.
    gVidTable.waitFrame = [] { return int32_t{0}; };
    gVidTable.getColour = [](int32_t, uint8_t* rgb) {
      // Fills in black, so a caller that reads the colour back finds defined values.
      rgb[0] = rgb[1] = rgb[2] = 0;
      return int32_t{0};
    };
    gVidTable.setColour = [](int32_t, const uint8_t*) { return int32_t{0}; };
    gVidTable.putBitmap = [](const Bitmap*, int32_t, int32_t, int32_t, int32_t) { return int32_t{0}; };
    // The paths are relative, so these loads depend on the change to the game folder above.
    gFontDigits = ResLoadFont(".\\DATA\\DIGITS.FNT");
    gFontHeading = ResLoadFont(".\\DATA\\HEADING.FNT");
    gSprites = ResLoadShapeBank(".\\DATA\\SPRITES.SHP");
    gGunSprShapes = ResLoadShapeBank(".\\DATA\\GUNSPR.SHP");
    gIconsFont = ResLoadFont(".\\DATA\\ICONS.FNT");
    // The first ship of the own side is the one drawn, and the first enemy ship serves as its
    // target.
    gCurrentShip = gOwnShipRange[0];
    target = gEnemyShipRange[0];
    // The band's pictures, where the data set has them.
    char profile[24];
    // The number is padded to three digits, so profile 7 becomes 007.shp.
    std::snprintf(profile, sizeof profile, ".\\DATA\\%03d.shp", static_cast<int>(gShipProfileNo[gCurrentShip]));
    // The profile is prepared only when both files have content. Without them the benchmark still
    // runs, and its label says that the band is missing.
    if (KitFileSize(".\\ART\\2DWATER2.PCX") > 0 && KitFileSize(profile) > 0) InsPrepareShipProfile(gCurrentShip);
    // At least one gun mount is required because the turret benchmark opens mount 0.
    ready = chdir(start) == 0 && gShipGunMountCount[gCurrentShip] > 0;
  }

  // Every value the screens show, different from the pass before.
  void ChangeEverything(int32_t pass) {
    const int16_t ship = gCurrentShip;
    for (int32_t i = 0; i < gShipDirectorCount[ship]; ++i) {
      // Works on a copy and stores it back whole, so fields not set here keep their values.
      GunDirector d = gShipDirectors[ship][i];
      // Values with two states follow the pass's lowest bit and those with three its remainder, so
      // neighbouring passes differ in each. Pass 4 gives 0, 1, 1 for these three fields and pass 5
      // gives 1, 2, 2.
      d.acquisition = static_cast<int8_t>(pass & 1);
      d.ammo = static_cast<int8_t>(pass % 3);
      d.fireControl = static_cast<int8_t>(pass % 3);
      // Odd passes aim at the enemy ship, even passes store -1.
      d.target = (pass & 1) != 0 ? target : -1;
      d.secondsOnTarget = static_cast<int16_t>(pass % 600);
      d.salvosLanded = static_cast<int16_t>(pass % 7);
      gShipDirectors[ship][i] = d;
    }
    for (int32_t i = 0; i < gShipGunMountCount[ship]; ++i) {
      GunMount m = gShipGunMounts[ship][i];
      m.control = static_cast<int8_t>(pass & 1);
      m.fireControl = static_cast<int8_t>(pass % 3);
      m.readiness = static_cast<int8_t>(pass % 3);
      m.target = (pass & 1) != 0 ? target : -1;
      // Changes in step with the target: 0 on odd passes, 255 on even ones.
      m.director = (pass & 1) != 0 ? uint8_t{0} : uint8_t{255};
      // Runs from 0 to 98 and then starts again at 0, which still differs from the value before.
      m.reloadCountdown = static_cast<int16_t>(pass % 99);
      m.ammo = static_cast<int8_t>(pass % 3);
      m.train = static_cast<float>(pass % 360);
      m.splashTimers[0] = static_cast<int16_t>(pass % 30);
      gShipGunMounts[ship][i] = m;
    }
    for (int32_t i = 0; i < gShipMagazineCount[ship]; ++i) {
      Magazine g = gShipMagazines[ship][i];
      // Only the first rounds entry changes, cycling through 0 to 999.
      g.rounds[0] = static_cast<int16_t>(pass % 1000);
      gShipMagazines[ship][i] = g;
    }
  }
};

GunWorld& World() {
  static GunWorld world;
  return world;
}

void BM_DirectorScreen(benchmark::State& state) {
  GunWorld& w = World();
  if (!w.ready) {
    state.SkipWithError("the game folder or its scenario cannot be read");
    return;
  }
  gStationRequested = STATION_MAIN_GUNS;
  gGstBatteryStation = STATION_MAIN_GUNS;
  // The set-up runs with -1 as the current station, and the real one is stored after it, so the
  // timed passes find the station already current.
  gStationCurrent = -1;
  GstSetupDirectorScreen();
  gStationCurrent = STATION_MAIN_GUNS;
  const bool changing = state.range(0) != 0;
  int32_t pass = 0;
  for (auto _ : state) {
    // Counts from 1. The change is made inside the timed loop, so its own cost is part of the
    // figure for argument 1.
    if (changing) w.ChangeEverything(++pass);
    GstDrawDirectorScreen();
    benchmark::DoNotOptimize(w.screen.data());
  }
  state.SetLabel(std::string(changing ? "every value changed" : "nothing changed") +
                 (gProfileView.bitmap != nullptr ? ", band drawn" : ", no band pictures"));
}
BENCHMARK(BM_DirectorScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TurretStation(benchmark::State& state) {
  GunWorld& w = World();
  if (!w.ready) {
    state.SkipWithError("the game folder or its scenario cannot be read");
    return;
  }
  char start[PATH_MAX];
  // GstEnter runs from the game folder, and the starting folder is restored before the timing
  // begins.
  if (getcwd(start, sizeof start) == nullptr || chdir(CORVANE_GAME_DIR) != 0) return;
  gGstTurretMount = 0;
  gStationRequested = STATION_TURRET;
  gStationCurrent = -1;
  GstEnter();
  gStationCurrent = STATION_TURRET;
  if (chdir(start) != 0) return;
  // Clears the holds, since the outside view is drawn on unheld passes.
  gHoldFlags = 0;
  const bool changing = state.range(0) != 0;
  int32_t pass = 0;
  for (auto _ : state) {
    // Put back to 0 on every round, so each draw starts from the same phase.
    gPassPhase = 0;
    if (changing) w.ChangeEverything(++pass);
    GstDrawTurretView();
    benchmark::DoNotOptimize(w.screen.data());
  }
  // Releases the waves and the sky picture once the loop is over; the next run calls GstEnter
  // again before it draws.
  LookFreeWaves();
  LookFreeSkyPicture();
  state.SetLabel(changing ? "every value changed, view drawn" : "view drawn, nothing else changed");
}
BENCHMARK(BM_TurretStation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
