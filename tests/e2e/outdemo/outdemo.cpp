// The outside view on its own, over a shipped scenario, run on the host
// module that the game folder's DRV/ holds: the first ship of the player's
// side in a gun duel with the first enemy ship, 5,000 yards ahead and
// broadside on. The VIEW panel shows the strip and the turret's window below
// it shows the same bearing at twice the magnification. A script drives it:
// each Enter moves to the next hour (noon, dusk, night), then to a line-up
// of the scenario's first battleship, heavy cruiser, destroyer and carrier
// abreast at 5,000 yards by day, and Esc ends the run.
//
//   outdemo GAME_FOLDER SCENARIO_FILE [DRIVER_FILE]
//
// The program prints each phase's clock and where the enemy stands.
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/fatal.h"
#include "core/scen_load.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/world/calendar.h"
#include "core/world/db.h"
#include "core/world/scen.h"
#include "core/world/shiparrays.h"
#include "core/world/sight.h"
#include "core/world/smoke.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/dlg.h"
#include "platform/fatal.h"
#include "platform/gfx.h"
#include "platform/gui.h"
#include "platform/host/host.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "platform/vid.h"
#include "sim/air.h"
#include "sim/dmg.h"
#include "sim/shell.h"
#include "stations/ins.h"
#include "stations/look.h"
#include "tests/e2e/demo_start.h"

namespace {

constexpr int32_t kKeyEnter = 0x1C0D;
constexpr int32_t kKeyEsc = 0x011B;
constexpr int32_t kBackdrop = 176;
constexpr int32_t kRange = 500000;  // 5,000 yards
constexpr int32_t kTurretStation = 4;

struct Phase {
  int16_t hour, minute;
};
constexpr Phase kPhases[3] = {{12, 0}, {18, 40}, {23, 0}};

void Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Printf(const char* format, ...) {
  char line[200];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  HostConsoleWrite(line);
}

[[noreturn]] void Fail(const char* why) {
  Printf("outdemo: %s\n", why);
  HostExitProcess(1);
}
void QuitEarly(void*) { Fail("the run ended before the program was done"); }
[[noreturn]] void FatalRoutine(int32_t code) {
  Printf("outdemo: fatal exit %d\n", static_cast<int>(code));
  HostExitProcess(1);
}

void Present() { gVidTable.putBitmap(&gBackBuffer, 0, 0, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1); }

// Both ships in the open sea, the enemy ahead crossing from left to right,
// both firing: shells in flight each way, splashes round both, the enemy hit
// and burning.
void StageDuel(int16_t own, int16_t enemy) {
  for (int16_t i = 0; i < gShipCount; ++i) {
    if (i != own && i != enemy) gShips[i].status = SHIPSTATUS_SUNK;
  }
  Ship& a = gShips[own];
  Ship& b = gShips[enemy];
  a.status = b.status = SHIPSTATUS_ACTIVE;
  a.x = b.x = 700000000;
  a.y = 700000000;
  b.y = a.y - kRange;
  a.heading = 0.0f;
  b.heading = 90.0f;
  a.orderedSpeed = b.orderedSpeed = 20;
  a.mainTarget = enemy;
  b.mainTarget = own;
  gSightMatrix[own * kMaxShips + enemy] = 1;
  gSightMatrix[enemy * kMaxShips + own] = 1;
  for (int32_t m = 0; m < gShipGunMountCount[enemy]; ++m) {
    GunMount& g = gShipGunMounts[enemy][m];
    g.damage = 0;
    g.firingFlash = static_cast<int8_t>(18 - m % 4);
    g.train = 90.0f;  // trained to starboard, on the viewer
  }
  gShipBurning[enemy] = 1;
  gShipHitFlash[enemy][0] = 12;
  gShipHitFlashPos[enemy][0] = 60;
  for (Splash& s : gSplashes) s.age = -1;
  const int32_t splashes[5][3] = {{-30000, -20000, 6}, {25000, 15000, 9}, {-8000, 30000, 12}, {40000, -10000, 4},
                                  {5000, 420000, 8}};
  for (int32_t i = 0; i < 5; ++i) {
    const int32_t along = i < 4 ? b.y : a.y - kRange + splashes[i][1];
    gSplashes[i] = {b.x + splashes[i][0], i < 4 ? along + splashes[i][1] : along, splashes[i][2], 3};
  }
  for (Shell& s : gShells) s.countdown = 0;
  for (int32_t i = 0; i < 3; ++i) {
    Shell& s = gShells[i];
    s = Shell{};
    s.flightPasses = 40;
    s.countdown = 10 + 10 * i;
    s.aimX = b.x - 10000 + 10000 * i;
    s.aimY = b.y;
    s.bearing = 0.0f;
    s.range = kRange;
    s.side = static_cast<int16_t>(own >= gSideShipRange[2] ? 1 : 0);
    s.director = 0;
    s.mount = -1;
    s.firer = own;
  }
  for (SmokeCloud& c : gSmokeClouds) c.countdown = -1;
  gSmokeClouds[0] = {b.x + 60000, b.y - 40000, 200};
  // Aircraft of the enemy's navy overhead: one crossing to the right 400
  // yards out at 900 feet, one coming on lower, banking as it climbs.
  for (Flight& f : gFlights) f.state = kAirSlotFree;
  const int32_t air[2][5] = {{-6000, 40000, 90, 900, 0}, {9000, 60000, 180, 400, 3}};
  for (int32_t i = 0; i < 2; ++i) {
    Flight& f = gFlights[i];
    f = Flight{};
    f.state = 0;
    f.nation = b.nation;
    f.type = static_cast<int8_t>(std::max(0, std::min<int32_t>(3 * i, gAircraftTypeCount[b.nation] - 1)));
    f.x = a.x + air[i][0];
    f.y = a.y - air[i][1];
    f.heading = static_cast<float>(air[i][2]);
    f.altitude = air[i][3];
    f.climbOrder = static_cast<int16_t>(air[i][4]);
  }
}

// The first ship of each type abreast, 450 yards apart, 5,000 yards ahead,
// broadside on; no firing.
void StageLineup(int16_t own) {
  const int8_t types[4] = {SHIPTYPE_BB, SHIPTYPE_CA, SHIPTYPE_DD, SHIPTYPE_CV};
  int32_t placed = 0;
  for (int8_t type : types) {
    for (int16_t i = 0; i < gShipCount; ++i) {
      if (i == own || gShips[i].type != type) continue;
      Ship& s = gShips[i];
      s.status = SHIPSTATUS_ACTIVE;
      s.x = gShips[own].x - 67500 + 45000 * placed++;
      s.y = gShips[own].y - kRange;
      s.heading = 90.0f;
      s.orderedSpeed = 0;
      gSightMatrix[own * kMaxShips + i] = 1;
      gShipBurning[i] = 0;
      for (int32_t m = 0; m < gShipGunMountCount[i]; ++m) gShipGunMounts[i][m].firingFlash = 0;
      Printf("line-up type %d ship %d class %d model %d scale %d\n", static_cast<int>(type), static_cast<int>(i),
             static_cast<int>(gShipClassId[i]), static_cast<int>(gShip3dModel[i]), static_cast<int>(gShip3dScale[i]));
      break;
    }
  }
  std::memset(gShipHitFlash, 0, sizeof gShipHitFlash);
  for (Splash& s : gSplashes) s.age = -1;
  for (Shell& s : gShells) s.countdown = 0;
  for (SmokeCloud& c : gSmokeClouds) c.countdown = -1;
}

void ShowPhase(const Phase& phase, int16_t enemy) {
  gClock.hour = phase.hour;
  gClock.minute = phase.minute;
  LookSetDaylightPalette(1);
  gViewPanel.redraw = -1;
  int32_t drew = 0;
  gStationRequested = 0;
  DlgUpdate(&gViewPanel, &drew);
  gStationRequested = kTurretStation;
  const int16_t zoom = gViewZoom;
  gViewZoom = 1;
  LookDrawOutsideView(gViewBearing);
  gViewZoom = zoom;
  gStationRequested = 0;
  Present();
  Printf("clock %02d:%02d daylight %d enemy %d class %d model %d scale %d\n", static_cast<int>(gClock.hour),
         static_cast<int>(gClock.minute), EnvIsDaylight() != 0 ? 1 : 0, static_cast<int>(enemy),
         static_cast<int>(gShipClassId[enemy]), static_cast<int>(gShip3dModel[enemy]),
         static_cast<int>(gShip3dScale[enemy]));
}

void WaitForEnter() {
  for (;;) {
    InputEvent e;
    if (InpReadEvent(&e) == 0) continue;
    if ((e.kind & INP_EV_KEY) == 0) continue;
    if (static_cast<uint16_t>(e.key) == kKeyEnter) return;
    if (static_cast<uint16_t>(e.key) == kKeyEsc) {
      gVidTable.leaveMode();
      HostExitProcess(0);
    }
  }
}

[[noreturn]] void Run(const char* gameDir, const char* scenario, const char* driverFile) {
  char startDir[PATH_MAX];
  if (const char* why = DemoStartWithScenario(gameDir, scenario, driverFile, QuitEarly, FatalRoutine, startDir)) {
    Fail(why);
  }
  const int16_t own = gOwnShipRange[0], enemy = gEnemyShipRange[0];
  if (own < 0 || enemy < 0) Fail("the scenario lacks a ship on each side");
  gCurrentShip = own;
  gWeather.windForce = 5;
  gWeather.windDirection = 90.0f;
  gWeather.windSpeed = 18;
  for (auto& row : gVisualRange)
    for (int32_t& r : row) r = 4000000;
  LookLoadSkyPicture();
  if (chdir(startDir) != 0) Fail("the start folder is gone");
  if (gSkyPicture == nullptr) Fail("no sky picture");
  Printf("scenario %s own %d enemy %d\n", scenario, static_cast<int>(own), static_cast<int>(enemy));
  StageDuel(own, enemy);
  std::memcpy(gPalette, gBridgePalette, sizeof gPalette);
  gViewBearing = 0.0f;
  gViewZoom = 0;
  gHoldFlags = 1;  // the sea and bow waves hold still for the pictures
  LookAllocWaves();
  DlgAreaClear();
  GfxFillView(&gScreenView, kBackdrop);
  DlgOpen(&gViewPanel);
  for (const Phase& phase : kPhases) {
    ShowPhase(phase, enemy);
    WaitForEnter();
  }
  for (int16_t i = 0; i < gShipCount; ++i) gShips[i].status = SHIPSTATUS_SUNK;
  StageLineup(own);
  ShowPhase(kPhases[0], enemy);
  WaitForEnter();
  gVidTable.leaveMode();
  HostExitProcess(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: outdemo GAME_FOLDER SCENARIO_FILE [DRIVER_FILE]\n");
    return 2;
  }
  Run(argv[1], argv[2], argc > 3 ? argv[3] : "HEADLESS.DLL");
}
