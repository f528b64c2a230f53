// The map pane on its own, over a shipped scenario, run on the host module
// that the game folder's DRV/ holds. A script drives it: each Enter moves to
// the next of four views (strategic by day, strategic by night, tactical by
// day, tactical by night) and Esc ends the run; the mouse goes to the map's
// handler, whose hover box shows what lies under the pointer.
//
//   mapdemo GAME_FOLDER SCENARIO_FILE [DRIVER_FILE]
//
// The program prints each view's zoom level and clock to the console,
// where the headless host's log records it.
#include <unistd.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/fatal.h"
#include "core/scen_load.h"
#include "core/startup.h"
#include "core/world/calendar.h"
#include "core/world/db.h"
#include "core/world/scen.h"
#include "core/world/theatre.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "map/map.h"
#include "platform/cursor.h"
#include "platform/dlg.h"
#include "platform/fatal.h"
#include "platform/gfx.h"
#include "platform/gui.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "platform/vid.h"
#include "stations/ins.h"
#include "tests/e2e/demo_start.h"

namespace {

constexpr int32_t kKeyEnter = 0x1C0D;
constexpr int32_t kKeyEsc = 0x011B;
constexpr int32_t kBackdrop = 176;  // a light steel grey of the bridge palette

struct Phase {
  int16_t zoom;
  int16_t hour;
};
constexpr Phase kPhases[4] = {{13, 12}, {13, 23}, {3, 12}, {3, 23}};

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
  Printf("mapdemo: %s\n", why);
  HostExitProcess(1);
}
void QuitEarly(void*) { Fail("the run ended before the program was done"); }
[[noreturn]] void FatalRoutine(int32_t code) {
  Printf("mapdemo: fatal exit %d\n", static_cast<int>(code));
  HostExitProcess(1);
}

void Present() { gVidTable.putBitmap(&gBackBuffer, 0, 0, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1); }

void ShowPhase(const Phase& phase) {
  MapSetZoom(&gMapView, phase.zoom);
  MapCentreOnSelection();
  gClock.hour = phase.hour;
  gClock.minute = 0;
  LookSetDaylightPalette(1);
  gMapPane.redraw = -1;
  int32_t drew = 0;
  DlgUpdate(&gMapPane, &drew);
  Present();
  Printf("view zoom %d scale %d clock %02d:00 origin %d %d\n", static_cast<int>(gMapZoomLevel),
         static_cast<int>(gMapScale), static_cast<int>(gClock.hour), static_cast<int>(gMapOriginX),
         static_cast<int>(gMapOriginY));
  if (gCurrentShip >= 0) {
    Printf("current ship %d at pixel %d %d\n", static_cast<int>(gCurrentShip),
           static_cast<int>(MapWorldToScreenX(gShips[gCurrentShip].x)),
           static_cast<int>(MapWorldToScreenY(gShips[gCurrentShip].y)));
  }
}

// Until Enter: the pane's input and passes, the mouse to the map.
void RunUntilEnter() {
  for (;;) {
    InputEvent e;
    if (InpReadEvent(&e) == 0) continue;
    if ((e.kind & INP_EV_KEY) != 0) {
      if (static_cast<uint16_t>(e.key) == kKeyEnter) return;
      if (static_cast<uint16_t>(e.key) == kKeyEsc) {
        gVidTable.leaveMode();
        HostExitProcess(0);
      }
      continue;
    }
    if (MapHandleMouse(&e) != 0) {
      Present();
      if (gMapHoverIndex != -1) Printf("hover %d \"%s\"\n", static_cast<int>(gMapHoverIndex), gMapHoverText);
    }
  }
}

[[noreturn]] void Run(const char* gameDir, const char* scenario, const char* driverFile) {
  char startDir[PATH_MAX];
  if (const char* why = DemoStartWithScenario(gameDir, scenario, driverFile, QuitEarly, FatalRoutine, startDir)) {
    Fail(why);
  }
  ScenLoadDisplayMap();
  if (chdir(startDir) != 0) Fail("the start folder is gone");
  Printf("scenario %s theatre %d ships %d bases %d\n", scenario, static_cast<int>(gTheatre),
         static_cast<int>(gShipCount), static_cast<int>(gBaseCount));

  // The outside world's colours come with the sky pictures; the bridge's
  // stand in for them here.
  std::memcpy(gSkyPalette, gBridgePalette, sizeof gSkyPalette);
  std::memcpy(gPalette, gBridgePalette, sizeof gPalette);
  // The labels on, so that the pictures show them too.
  for (int32_t slot : {MAPFILTER_TF_NAMES, MAPFILTER_BASE_NAMES}) MapFilterPut(&gMapFilters, slot, 1);
  InpSetCursor(CURSOR_ARROW, 255);
  DlgAreaClear();
  GfxFillView(&gScreenView, kBackdrop);
  DlgOpen(&gMapPane);
  for (const Phase& phase : kPhases) {
    ShowPhase(phase);
    RunUntilEnter();
  }
  gVidTable.leaveMode();
  HostExitProcess(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: mapdemo GAME_FOLDER SCENARIO_FILE [DRIVER_FILE]\n");
    return 2;
  }
  Run(argv[1], argv[2], argc > 3 ? argv[3] : "HEADLESS.DLL");
}
