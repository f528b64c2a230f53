// A small scenario for the tests and the fuzz seeds: three Axis ships (a
// task force of two and one docked) and two Allied (a transport task force
// of two) against the classes of dbfix::SampleDataSet().
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/world/calendar.h"
#include "core/world/cust.h"
#include "core/world/scenfile.h"
#include "core/world/scenfile_write.h"
#include "core/world/theatre.h"
#include "core/world/world.h"

namespace scenfix {

// Builds a small scenario in memory for a test to write out or alter. FixtureImage makes the ships
// with Entry and changes the few that must differ, then has FreeSlots mark the tail's slots as
// unused before it fills some of them, the bases through MakeBase. Ships, task forces and bases
// refer to one another by index, so reordering one list means renumbering the others.
inline ScenarioShip Entry(int16_t cls, const char* name, int16_t tf, int16_t guide) {
  ScenarioShip e{};
  e.shipClass = cls;
  std::snprintf(e.name, sizeof e.name, "%s", name);
  e.x = 700000000;
  e.y = 710000000;
  e.heading = 45.0f;
  e.speed = 12;
  e.taskForce = tf;
  // The task force alone decides: a leader, whose guide is -1, gets ORDER_FORMATION too.
  e.order = tf == -1 ? ORDER_NONE : ORDER_FORMATION;
  e.guide = guide;
  e.stationX = 1000;
  e.stationY = -2000;
  e.aircraftFlag = 0;
  for (ScenarioAircraft& a : e.aircraft) a.type = kScenarioNoAircraft;
  e.base = -1;
  e.arrivalDelay = -1;
  e.fuel = 300;
  e.troops = -1;
  e.supplies = -1;
  return e;
}

// Zeroed slots would not read as unused, so the -1 marks are written out; 0 is the state MakeBase
// gives a base in play. Must run before the slots are filled, as it overwrites them.
inline void FreeSlots(ScenarioTail& t) {
  for (auto& side : t.taskForces) {
    for (TaskForce& tf : side) {
      tf = TaskForce{};
      tf.flagship = tf.guide = -1;
    }
  }
  for (Base& b : t.bases) {
    b = Base{};
    b.state = -1;
  }
  for (auto& side : t.subPatrols) {
    for (SubPatrol& p : side) p.state = -1;
  }
  std::memset(t.radar, -1, sizeof t.radar);
}

inline Base MakeBase(const char* name, int8_t nation) {
  Base b{};
  std::snprintf(b.name, sizeof b.name, "%s", name);
  b.state = 0;
  b.nation = nation;
  b.portKind = 1;
  b.runway = b.airfieldDamage = b.airfieldFacilities = -1;
  for (AircraftSlot& a : b.aircraft) a.type = kAircraftSlotFree;
  return b;
}

inline ScenarioImage FixtureImage() {
  ScenarioImage img;
  img.header.version = kScenarioVersion;
  img.header.theatre = THEATRE_BRITAIN_FRANCE;
  std::snprintf(img.header.description[0], kScenarioLineChars, "OPERATION TEST");
  img.header.start = CalendarDate{2, 4, 24, 5, 0, 0};
  img.header.end = CalendarDate{2, 4, 27, 12, 0, 0};
  // Order matters: entries 0 to 2 are the Axis ships, 3 and 4 the Allied, matching the counts 3
  // and 2 given to ScenFileSetSides.
  img.ships = {Entry(1, "ALPHA ONE", 0, -1), Entry(0, "ALPHA TWO", 0, 0), Entry(0, "ALPHA THREE", -1, -1),
               Entry(2, "TRANSPORT A", 0, -1), Entry(2, "TRANSPORT B", 0, 0)};
  img.ships[0].fuel = -1;
  img.ships[0].aircraft[0] = ScenarioAircraft{0, 3, {}};
  img.ships[1].troops = 50;
  // Base 0 is BREST in the tail, where this ship lies docked outside any task force.
  img.ships[2].base = 0;
  img.ships[2].arrivalDelay = -5;
  img.ships[2].troops = 80;
  img.ships[4].aircraftFlag = kScenarioNoAircraft;
  img.ships[4].aircraft[0] = ScenarioAircraft{0, 9, {}};
  ScenFileSetSides(img.header, 3, 2);

  ScenarioTail& t = img.tail;
  FreeSlots(t);
  t.weather = Weather{4, 1, 270.0f, 12};
  std::snprintf(t.taskForces[0][0].name, 22, "KAMPFGRUPPE");
  t.taskForces[0][0].flagship = 0;
  t.taskForces[0][0].guide = 0;
  t.taskForces[0][0].formation = FORMATION_LINE_AHEAD;
  std::snprintf(t.taskForces[1][0].name, 22, "CONVOY");
  // Counted over the whole ship list, so 3 is TRANSPORT A; TRANSPORT B's own record gives its
  // guide as 0 instead.
  t.taskForces[1][0].flagship = 3;
  t.taskForces[1][0].guide = 3;
  t.baseCount = 2;
  t.bases[0] = MakeBase("BREST", NATION_GERMAN);
  t.bases[1] = MakeBase("PLYMOUTH", NATION_BRITISH);
  t.subPatrols[1][0].state = 0;
  t.subPatrols[1][0].area = 11;
  // Filled aside and copied in whole: the tail is packed, so no reference
  // may bind to its int32 rows.
  int32_t customizer[CUST_COUNT][CUST_SIDES];
  for (auto& pair : customizer) pair[0] = pair[1] = 3;
  std::memcpy(t.customizer, customizer, sizeof customizer);
  std::snprintf(t.sideTexts[1][0], kScenarioLineChars, "ESCORT THE CONVOY");
  t.radar[0][1] = 1;
  t.radar[1][kRadarBytesPerSide] = 0;
  t.radar[2][kRadarBytesPerSide + 1] = 1;
  for (auto& route : t.routes) {
    for (MapPoint& p : route) p = MapPoint{-1, -1};
  }
  return img;
}

}  // namespace scenfix
