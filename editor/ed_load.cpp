// The scenario pickers and the load of a scenario file into the editor.
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/files.h"
#include "core/newgame.h"
#include "core/notice.h"
#include "core/ui_helpers.h"
#include "core/world/cust.h"
#include "core/world/geo_land.h"
#include "core/world/scen.h"
#include "editor/ed_class.h"
#include "editor/ed_daylight.h"
#include "editor/ed_file.h"
#include "editor/ed_roster.h"
#include "editor/ed_route.h"
#include "editor/ed_scen.h"
#include "platform/dlg.h"

namespace {

// Replaces the scenario being edited with one read from a file. Both pick functions end in
// EdScenarioLoad, which reads into a temporary image, so a failed read leaves the edited records
// as they were. TakeRecords then copies the image into the editor's globals, and the theatre's
// tables and maps, the base flags, the ships and the routes are brought into line with it. The
// records must come first, since each later pass works on those globals.
constexpr int8_t kTransport = SHIPTYPE_TR;

// Returns 0 once a scenario is loaded and -3 for an empty list, a cancelled dialog or a failed
// load, so callers can't tell these apart.
int32_t Pick(const char* pattern) {
  if (!ScenPickList(pattern)) return -3;
  // The game's picker, drawn over the editor's screen; its previews go into
  // the game's header globals, never into the scenario being edited.
  gPickDialog = &gScenPickDialog;
  if (DlgRunModal(&gScenPickDialog) != DLG_RESULT_OK) return -3;
  char path[kScratchTextBytes];
  std::snprintf(path, sizeof path, "SCENARIO\\%s", gFileNames[gPickIndex]);
  return EdScenarioLoad(path) == 0 ? 0 : -3;
}

void TakeRecords(const ScenarioImage& image) {
  const ScenarioHeader& h = image.header;
  gEdVersion = h.version;
  gEdMapId = h.theatre;
  std::memcpy(gEdDescription, h.description, sizeof gEdDescription);
  gEdShipCount = h.shipCount;
  for (int32_t i = 0; i < 4; ++i) gEdFileRange[i] = h.sideRange[i];
  gEdStart = h.start;
  gEdEnd = h.end;
  for (int32_t s = 0; s < kSideCount; ++s) {
    for (int32_t k = 0; k < kEdShipSlots; ++k) EdShipSlotReset(s, k);
    const int16_t first = h.sideRange[2 * s];
    const int16_t last = h.sideRange[2 * s + 1];
    // The file numbers ships across both sides, the editor from 0 within each side. A side stored
    // as 12..19 becomes 0..7 and takes images 12 to 19. An empty side keeps -1 as its end, so
    // loops up to that end don't run.
    gEdSideRange[s][0] = static_cast<int16_t>(first != -1 ? 0 : -1);
    gEdSideRange[s][1] = static_cast<int16_t>(last != -1 ? last - first : -1);
    for (int32_t k = 0; first != -1 && k <= last - first; ++k) gEdShips[s][k] = image.ships[first + k];
  }
  gEdTail = image.tail;
  std::memcpy(gCustomizer, image.tail.customizer, sizeof gCustomizer);
}

// The ship's cargo and fuel as the editor shows them after a load.
void FixShip(int32_t side, int32_t slot) {
  ScenarioShip s = gEdShips[side][slot];
  if (s.aircraftFlag == kScenarioNoAircraft) {
    for (ScenarioAircraft& a : s.aircraft) a = ScenarioAircraft{kAircraftSlotFree, 0, {}};
  }
  EdClassLoad(s.shipClass);
  s.fuel = static_cast<int32_t>(gEdClass.tmpl.fuelCapacity);
  const int32_t halfCargo = gEdClass.tmpl.cargoCapacity / 2;
  if (s.base != -1 || gEdClass.tmpl.type != kTransport) {
    s.troops = 0;
    s.supplies = 0;
  } else {
    // Only a transport at sea keeps cargo, and -1 asks for a default: with a capacity of 1000,
    // half is 500 and each field gets 50.
    if (s.troops == -1) s.troops = halfCargo / 10;
    if (s.supplies == -1) s.supplies = halfCargo / 10;
  }
  // The changes were made on a copy, so it is stored before the claim, which is given only side
  // and slot.
  gEdShips[side][slot] = s;
  EdRosterClaim(side, slot);
}

// A task force that follows a plot whose first leg runs over land gets a
// new route from its guide to its destination.
void ReplanRoutes(int32_t side) {
  for (int32_t t = 0; t < kTaskForcesPerSide; ++t) {
    const TaskForce& tf = gEdTail.taskForces[side][t];
    const int16_t guide = tf.guide;
    if (tf.flagship == -1 || tf.order != ORDER_FOLLOW_PLOT || guide < 0 || guide >= kEdShipSlots) continue;
    const ScenarioShip& g = gEdShips[side][guide];
    if (GeoSeaLineClear(g.x, g.y, tf.route[0].x, tf.route[0].y) == 0) {
      EdRoutePlot(t, side, guide, tf.destX, tf.destY);
    }
  }
}

}  // namespace

int32_t EdPickOriginalScenario() { return Pick("SCENARIO\\*.SCN"); }
int32_t EdPickUserScenario() { return Pick("SCENARIO\\*.SCU"); }
int32_t EdScenarioListDraw() { return ScenPreviewNext() ? -1 : 0; }

int32_t EdScenarioLoad(const char* path) {
  auto image = std::make_unique<ScenarioImage>();
  ScenFault fault = SCENFAULT_NONE;
  // ScenReadFile is passed no path, so the name is put in gScratchText before the call.
  std::snprintf(gScratchText, sizeof gScratchText, "%s", path);
  const int32_t read = ScenReadFile(*image, fault);
  if (read == -1) return -3;
  if (read != 0) {
    UiNoticeBox("ERROR READING SCENARIO", path, ScenFaultText(fault));
    return -3;
  }
  GameCursorBusy();
  TakeRecords(*image);
  EdTheatreTablesReload();
  GameCursorNormal();
  EdLoadTheatreMaps();
  EdSetDaylight();
  EdTfIndicesFromFile();
  for (int32_t b = 0; b < kMaxBases; ++b) {
    Base& base = gEdTail.bases[b];
    if (base.state != -1) base.bombardTarget = base.keyBase = base.groundCombat = 1;
  }
  // Claims from the previous scenario are dropped before FixShip makes new ones.
  EdRosterFreeAll();
  for (int32_t s = 0; s < kSideCount; ++s) {
    for (int32_t k = 0; k < EdSideShipCount(s); ++k) FixShip(s, k);
  }
  for (int32_t s = 0; s < kSideCount; ++s) ReplanRoutes(s);
  return 0;
}
