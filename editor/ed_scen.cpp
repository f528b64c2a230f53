/*
 * Keeps the scenario under edit in globals, gives its parts their start values, loads its theatre
 * data and answers questions about bases and ships. EdScenarioReset ties this together: it empties
 * texts, ships and task forces through the slot resets, then loads the tables and maps of
 * gEdMapId, and only afterwards picks the current base. The theatre loads test gEdMapId first and
 * do nothing when it is out of range. A side without ships has the range -1, -1.
 */
#include "editor/ed_scen.h"

#include <cstring>

#include "core/world/cust.h"
#include "core/world/scen_defaults.h"
#include "core/world/theatre.h"
#include "editor/ed_class.h"
#include "editor/ed_daylight.h"
#include "editor/ed_map.h"
#include "editor/ed_roster.h"
#include "platform/mem.h"

int32_t gEdMapId = THEATRE_BRITAIN_FRANCE;
char gEdDescription[kScenarioDescriptionLines][kScenarioLineChars];
CalendarDate gEdStart;
CalendarDate gEdEnd;
int32_t gEdVersion = kScenarioVersion;
int16_t gEdFileRange[4] = {-1, -1, -1, -1};
int16_t gEdShipCount = 0;
ScenarioShip gEdShips[kSideCount][kEdShipSlots];
int16_t gEdSideRange[kSideCount][2] = {{-1, -1}, {-1, -1}};
ScenarioTail gEdTail;
uint8_t gEdSide = 0;
int32_t gEdBase = 0;
int32_t gEdTf = -1;
int16_t gEdShip = -1;
int32_t gEdSub = -1;
int32_t gEdMapStale = 1;

namespace {

constexpr int32_t kNewScenarioZoom = 15;

bool MapIdValid() { return gEdMapId >= 0 && gEdMapId < kTheatreCount; }

// Shifts by the side's first file index, times 1 or -1. With first 40, flagship 3 becomes 43 for
// the file and 43 becomes 3 again. gEdFileRange must already hold the ranges of that file, and
// each conversion may run only once, since a second one would shift again.
void ConvertTaskForces(int32_t direction) {
  for (int32_t s = 0; s < kSideCount; ++s) {
    const int16_t first = gEdFileRange[2 * s];
    for (TaskForce& tf : gEdTail.taskForces[s]) {
      const int16_t flagship = tf.flagship;
      const int16_t guide = tf.guide;
      if (flagship != -1) tf.flagship = static_cast<int16_t>(flagship + direction * first);
      if (guide != -1) tf.guide = static_cast<int16_t>(guide + direction * first);
    }
  }
}

}  // namespace

void EdShipSlotReset(int32_t side, int32_t slot) {
  if (side < 0 || side >= kSideCount || slot < 0 || slot >= kEdShipSlots) return;
  ScenarioShip s{};
  s.shipClass = -1;
  s.speed = 10;
  s.taskForce = -1;
  s.guide = -1;
  s.spare43 = kEdNewShipSpare;
  s.stationX = -1;
  s.stationY = -1;
  s.base = -1;
  s.arrivalDelay = -1;
  gEdShips[side][slot] = s;
  for (auto& kind : gEdTail.radar) kind[side * kRadarBytesPerSide + slot] = kRadarNone;
}

void EdTfSlotReset(int32_t side, int32_t slot) {
  if (side < 0 || side >= kSideCount || slot < 0 || slot >= kTaskForcesPerSide) return;
  gEdTail.taskForces[side][slot] = ScenNewTaskForce();
}

void EdTheatreDefaultsLoad() {
  if (MapIdValid()) ScenTheatreTables(gEdMapId, gEdTail, true);
}

void EdTheatreTablesReload() {
  if (MapIdValid()) ScenTheatreTables(gEdMapId, gEdTail, false);
}

void EdLoadTheatreMaps() {
  if (!MapIdValid()) return;
  // The blocks taken since the last load go first, newest first, so that
  // each is at the top of the arena when it is freed.
  EdClassRelease();
  // The pointer is cleared after the free so that a second call cannot free the same block again.
  if (gDisplayMapRuns != nullptr) {
    MemFree(gDisplayMapRuns);
    gDisplayMapRuns = nullptr;
  }
  // The two loads below take no argument, so the theatre has to be set before them.
  gTheatre = gEdMapId;
  ScenLoadTheatreMaps();
  ScenLoadDisplayMap();
  gEdMapStale = 1;
}

void EdScenarioReset() {
  std::memset(gEdDescription, 0, sizeof gEdDescription);
  std::memset(gEdTail.sideTexts, 0, sizeof gEdTail.sideTexts);
  gEdShipCount = 0;
  for (int16_t& r : gEdFileRange) r = -1;
  for (auto& range : gEdSideRange) range[0] = range[1] = -1;
  gEdStart = CalendarDate{0, 0, 1, 0, 0, 0};
  gEdEnd = CalendarDate{0, 0, 1, 0, 0, 0};
  std::memset(&gEdTail.weather, 0, sizeof gEdTail.weather);
  EdUpdateVisibility();
  for (int32_t s = 0; s < kSideCount; ++s) {
    for (int32_t k = 0; k < kEdShipSlots; ++k) EdShipSlotReset(s, k);
  }
  EdClassRelease();
  for (int32_t s = 0; s < kSideCount; ++s) {
    for (int32_t k = 0; k < kTaskForcesPerSide; ++k) EdTfSlotReset(s, k);
  }
  gEdTail.spare[0] = gEdTail.spare[1] = 0;
  for (auto& side : gEdTail.subPatrols) {
    for (SubPatrol& p : side) {
      p = SubPatrol{};
      p.state = -1;
    }
  }
  EdRosterFreeAll();
  EdMapSetZoom(kNewScenarioZoom);
  gEdMapView.centreX = gEdMapView.centreY = 0;
  EdTheatreDefaultsLoad();
  EdLoadTheatreMaps();
  gEdTf = -1;
  gEdShip = -1;
  // Needs the theatre's bases, so it comes after EdTheatreDefaultsLoad.
  gEdBase = EdBaseFirstOfSide(gEdSide);
  gEdMapStale = 1;
  EdSetDaylight();
}

int32_t EdBaseCount() {
  // Copied out first: no reference may bind to the packed field.
  const int32_t count = gEdTail.baseCount;
  return count < 0 ? 0 : (count > kMaxBases ? kMaxBases : count);
}

int32_t EdBaseFirstOfSide(int32_t side) {
  const int32_t count = EdBaseCount();
  for (int32_t b = 0; b < count; ++b) {
    const int32_t nation = gEdTail.bases[b].nation;
    // The nation is range-checked because it indexes gNationSide; a base with another value is
    // passed over.
    if (nation >= 0 && nation < kNationCount && gNationSide[nation] == side) return b;
  }
  // Base 0 is also a real answer, so a caller cannot tell from the result that the side has no
  // base.
  return 0;
}

void EdTfIndicesToFile() { ConvertTaskForces(1); }
void EdTfIndicesFromFile() { ConvertTaskForces(-1); }

int32_t EdSideShipCount(int32_t side) {
  // Without the -1 test an empty side would count as -1 - -1 + 1 = 1 ship.
  if (side < 0 || side >= kSideCount || gEdSideRange[side][0] == -1) return 0;
  return gEdSideRange[side][1] - gEdSideRange[side][0] + 1;
}
