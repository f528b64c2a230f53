// Air tests: the simulation fixture with one aircraft type per nation, both
// air tables free, daylight from 06:00 to 20:00 and the clock at 10:00.
#pragma once

#include <cstring>
#include <vector>

#include "core/world/activity.h"
#include "core/world/cust.h"
#include "sim/air.h"
#include "sim/air_pass.h"
#include "sim_fixture.h"

namespace simtest {

// Range, endurance, weapon and count by mission: TRANSFER, FIGHTER, SEARCH,
// ASW, the four bombings, TORPEDO BOMB.
inline AircraftType TestAircraft(const char* name) {
  AircraftType t{};
  std::snprintf(t.name, sizeof t.name, "%s", name);
  for (int32_t m = 0; m < kAirMissionCount; ++m) t.missions[m] = {20000000, 120, 0, 0};
  t.missions[AIRMISSION_SEARCH] = {30000000, 240, 0, 0};
  t.missions[AIRMISSION_DIVE_BOMB_SHIP] = {20000000, 120, 3, 1};
  t.missions[AIRMISSION_TORPEDO_BOMB] = {20000000, 120, 1, 1};
  t.airCombat = 5;
  t.cruiseSpeed = 180;
  t.maxSpeedClean = 250;
  t.maxSpeedLoaded = 200;
  t.ceiling = 25000;
  // Turn, climb and descent, clean then loaded.
  t.flightModel[0] = 500;  // 5 degrees a group's turn step
  t.flightModel[1] = 400;
  t.flightModel[2] = 300;
  t.flightModel[3] = 250;
  t.flightModel[4] = 600;
  t.flightModel[5] = 500;
  return t;
}

class AirTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    for (int32_t n = 0; n < kNationCount; ++n) {
      types_[n] = {TestAircraft("FLYER"), TestAircraft("SPOTTER")};
      gAircraftTypes[n] = types_[n].data();
      gAircraftTypeCount[n] = static_cast<int16_t>(types_[n].size());
    }
    AirClearTables();
    gAircraftLost[0] = gAircraftLost[1] = 0;
    std::memset(gActivityFlags, 0, sizeof gActivityFlags);
    gDaylight[DAYLIGHT_FIRST_LIGHT][0] = 5;
    gDaylight[DAYLIGHT_SUNRISE][0] = 6;
    gDaylight[DAYLIGHT_SUNSET][0] = 20;
    gDaylight[DAYLIGHT_LAST_LIGHT][0] = 21;
    for (auto& row : gCustomizer) row[0] = row[1] = CUST_DEFAULT_VALUE;
    gDifficulty = 1;
    gBaseCount = 0;
    for (Base& b : gBases) b.state = -1;
    for (auto& side : gContacts)
      for (Contact& c : side) c.state = kContactFree;
  }

  // A carrier of `nation` with one stock of type 0 holding `hangar` aircraft.
  Ship& MakeCarrier(int16_t i, int8_t nation, int32_t x = kCentreX, int32_t y = kCentreY,
                    int16_t hangar = 12) {
    Ship& s = MakeShip(i, x, y);
    s.type = SHIPTYPE_CV;
    s.nation = nation;
    s.hangarCapacity = 40;
    for (AircraftSlot& a : s.aircraft) a = {kAircraftSlotFree, 0, 0, 0, 0, 255};
    s.aircraft[0] = {0, hangar, 0, 0, hangar, AIRMISSION_FIGHTER};
    return s;
  }

  Base& MakeBase(int16_t b, int8_t nation, int32_t x, int32_t y) {
    Base& base = gBases[b];
    std::memset(&base, 0, sizeof base);
    base.state = 0;
    base.nation = nation;
    base.x = x;
    base.y = y;
    for (AircraftSlot& a : base.aircraft) a = {kAircraftSlotFree, 0, 0, 0, 0, 255};
    if (gBaseCount <= b) gBaseCount = b + 1;
    return base;
  }

  void Updates(int32_t n) {
    for (int32_t k = 0; k < n; ++k) AirUpdateGroups();
  }

  std::vector<AircraftType> types_[kNationCount];
};

}  // namespace simtest
