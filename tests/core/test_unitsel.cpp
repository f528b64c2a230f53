// Unit selection: the unit and air-ops lists, stepping through task forces,
// bases and ships with wrapping, and the station repair after a step.
#include <gtest/gtest.h>

#include <vector>

#include "core/session.h"
#include "core/unitsel.h"
#include "core/world/world.h"

namespace {

// Side 0 (the player): TF 0 of ships 0 and 1, TF 2 of ships 2 and 3, ship 4
// of no task force, ship 5 of none but sunk; side 1: ships 6 and 7. Bases:
// 0 German, 1 British, 2 inactive, 3 Italian.
class UnitSelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WorldClear();
    gPlayerSide = 0;
    gShipCount = 8;
    gSideShipRange[0] = 0;
    gSideShipRange[1] = 5;
    gSideShipRange[2] = 6;
    gSideShipRange[3] = 7;
    const int16_t tfOf[8] = {0, 0, 2, 2, -1, -1, 0, -1};
    for (int16_t i = 0; i < 8; ++i) {
      Ship& s = gShips[i];
      s.status = SHIPSTATUS_ACTIVE;
      s.taskForce = tfOf[i];
      s.mainGunType = 1;
      s.secondaryGunType = 2;
      s.torpedoType = 0;
      for (AircraftSlot& slot : s.aircraft) slot.type = kAircraftSlotFree;
    }
    gShips[3].mainGunType = -1;
    gShips[5].status = SHIPSTATUS_SUNK;
    gTaskForces[0][0].flagship = 0;
    gTaskForces[0][2].flagship = 2;
    gTaskForces[1][0].flagship = 6;
    gBaseCount = 4;
    const int8_t nations[4] = {NATION_GERMAN, NATION_BRITISH, NATION_GERMAN, NATION_ITALIAN};
    for (int32_t b = 0; b < 4; ++b) {
      gBases[b].state = 0;
      gBases[b].nation = nations[b];
      for (AircraftSlot& slot : gBases[b].aircraft) slot.type = kAircraftSlotFree;
    }
    gBases[2].state = -1;
    gCurrentUnit = 0;
    gCurrentShip = 0;
    gStationRequested = STATION_FLAG_BRIDGE;
    gStationCurrent = STATION_FLAG_BRIDGE;
    gSessionState = SESSION_PLAYING;
  }
  void TearDown() override {
    WorldClear();
    gStationRequested = gStationCurrent = STATION_FLAG_BRIDGE;
    gSessionState = SESSION_PLAYING;
  }

  static std::vector<int16_t> Used(const int16_t* list, int32_t size) {
    std::vector<int16_t> out;
    for (int32_t i = 0; i < size; ++i)
      if (list[i] != -1) out.push_back(list[i]);
    return out;
  }
  void Select(int32_t unit, int16_t ship) {
    gCurrentUnit = unit;
    gCurrentShip = ship;
  }
};

TEST_F(UnitSelTest, UnitListHoldsEachUnitAtItsOwnNumber) {
  EXPECT_EQ(TfBuildUnitList(0, gUnitScratch), 5);
  EXPECT_EQ(Used(gUnitScratch, kUnitListEntries), (std::vector<int16_t>{0, 2, 10, 13, 32}));
  EXPECT_EQ(gUnitScratch[32], 32);
  EXPECT_EQ(TfBuildUnitList(1, gUnitScratch), 3);  // TF 0, base 1, ship 7
  EXPECT_EQ(Used(gUnitScratch, kUnitListEntries), (std::vector<int16_t>{0, 11, 35}));
  gSideShipRange[2] = gSideShipRange[3] = -1;  // a side without ships lists none
  EXPECT_EQ(TfBuildUnitList(1, gUnitScratch), 2);
  EXPECT_EQ(Used(gUnitScratch, kUnitListEntries), (std::vector<int16_t>{0, 11}));
}

TEST_F(UnitSelTest, SteppingForwardsVisitsEveryUnitAndWraps) {
  struct Step {
    int32_t unit;
    int16_t ship;
    int8_t station;
  };
  const Step expected[] = {
      {2, 2, STATION_FLAG_BRIDGE},  {10, -1, STATION_FLAG_BRIDGE}, {13, -1, STATION_FLAG_BRIDGE},
      {-1, 4, STATION_SHIP_BRIDGE},  // a ship unit: the ship on its bridge, no unit
      {0, 0, STATION_SHIP_BRIDGE},   // held as -1, so the station stays
  };
  for (const Step& step : expected) {
    TfSelectNextUnit(1);
    EXPECT_EQ(gCurrentUnit, step.unit);
    EXPECT_EQ(gCurrentShip, step.ship);
    EXPECT_EQ(gStationRequested, step.station);
  }
}

TEST_F(UnitSelTest, SteppingBackwardsFromTheFirstWrapsToTheLast) {
  TfSelectNextUnit(-1);
  EXPECT_EQ(gCurrentUnit, -1);
  EXPECT_EQ(gCurrentShip, 4);
  TfSelectNextUnit(-1);
  EXPECT_EQ(gCurrentUnit, 13);
}

TEST_F(UnitSelTest, FromAShipUnitToATaskForceRequestsTheFlagBridge) {
  Select(kUnitShipFirst + 4, 4);  // as ShipSelectNextOwn holds it
  gStationRequested = STATION_SHIP_BRIDGE;
  TfSelectNextUnit(1);
  EXPECT_EQ(gCurrentUnit, 0);
  EXPECT_EQ(gStationRequested, STATION_FLAG_BRIDGE);
}

TEST_F(UnitSelTest, WithOneUnitSteppingSelectsItAgain) {
  gTaskForces[0][2].flagship = -1;
  gBaseCount = 0;
  gShips[4].status = SHIPSTATUS_SUNK;
  TfSelectNextUnit(1);
  EXPECT_EQ(gCurrentUnit, 0);
  TfSelectNextUnit(-1);
  EXPECT_EQ(gCurrentUnit, 0);
  EXPECT_EQ(gCurrentShip, 0);
}

TEST_F(UnitSelTest, ShipsOfATaskForceWrapBothWays) {
  Select(0, 0);
  TfSelectNextShip(1);
  EXPECT_EQ(gCurrentShip, 1);
  TfSelectNextShip(1);
  EXPECT_EQ(gCurrentShip, 0);
  TfSelectNextShip(-1);
  EXPECT_EQ(gCurrentShip, 1);
}

TEST_F(UnitSelTest, TaskForceWithoutActiveShipsStepsToTheNextUnit) {
  gShips[2].status = SHIPSTATUS_SUNK;
  gShips[3].status = SHIPSTATUS_DOCKED;
  Select(2, 2);
  TfSelectNextShip(1);
  EXPECT_EQ(gCurrentUnit, 10);
  EXPECT_EQ(gCurrentShip, -1);
}

TEST_F(UnitSelTest, NextUnitOnTheGunStationFallsBackToTheBridgeWithoutGuns) {
  Select(2, 2);
  gStationRequested = gStationCurrent = STATION_MAIN_GUNS;
  KeyNextUnit(1);
  EXPECT_EQ(gCurrentShip, 3);
  EXPECT_EQ(gStationRequested, STATION_SHIP_BRIDGE);
  EXPECT_EQ(gStationCurrent, STATION_MAIN_GUNS);  // the switch does the entering
  KeyNextUnit(1);  // ship 2 has guns, but the bridge is now asked for
  EXPECT_EQ(gCurrentShip, 2);
  EXPECT_EQ(gStationCurrent, -1);  // same station: entered afresh for the new ship
}

TEST_F(UnitSelTest, NextUnitRepairsTheStationForTheNewUnit) {
  // From the flag bridge onto a base: no ship, so the flag bridge.
  Select(2, 2);
  KeyNextUnit(1);
  EXPECT_EQ(gCurrentUnit, 10);
  EXPECT_EQ(gStationRequested, STATION_FLAG_BRIDGE);
  EXPECT_EQ(gStationCurrent, -1);
  // On the torpedo station, onto the ship of no task force: its bridge.
  Select(13, -1);
  gStationRequested = gStationCurrent = STATION_TORPEDO;
  KeyNextUnit(1);
  EXPECT_EQ(gCurrentShip, 4);
  EXPECT_EQ(gCurrentUnit, -1);
  EXPECT_EQ(gStationRequested, STATION_SHIP_BRIDGE);
}

TEST_F(UnitSelTest, AirOpsListPacksShipsByTaskForceAndPlacesBases) {
  gShips[4].aircraft[0].type = 0;
  gShips[1].aircraft[0].type = 0;
  gShips[3].aircraft[0].type = 0;
  gShips[5].aircraft[0].type = 0;  // sunk
  gBases[3].aircraft[0].type = 1;
  gBases[1].aircraft[0].type = 1;  // the other side's
  EXPECT_EQ(KeyAirOpsUnitList(0, gUnitScratch), 4);
  EXPECT_EQ(Used(gUnitScratch, kAirOpsListEntries), (std::vector<int16_t>{1, 3, 4, 203}));
  EXPECT_EQ(gUnitScratch[203], 203);
}

TEST_F(UnitSelTest, AirOpsStepsBetweenShipsAndBasesAndNeedsTwo) {
  gStationRequested = gStationCurrent = STATION_AIR_OPS;
  gShips[1].aircraft[0].type = 0;
  Select(0, 1);
  KeyNextUnit(1);  // one unit with aircraft: nothing
  EXPECT_EQ(gCurrentShip, 1);
  EXPECT_EQ(gStationCurrent, STATION_AIR_OPS);

  gBases[0].aircraft[0].type = 0;
  KeyNextUnit(1);
  EXPECT_EQ(gCurrentUnit, 10);
  EXPECT_EQ(gCurrentShip, -1);
  EXPECT_EQ(gStationCurrent, -1);
  KeyNextUnit(1);
  EXPECT_EQ(gCurrentShip, 1);
  EXPECT_EQ(gCurrentUnit, 0);  // the ship's task force
  KeyNextUnit(-1);
  EXPECT_EQ(gCurrentUnit, 10);
}

TEST_F(UnitSelTest, NextOwnShipKeepsATaskForcelessShipAsAUnit) {
  Select(0, 3);
  ShipSelectNextOwn(1);
  EXPECT_EQ(gCurrentShip, 4);
  EXPECT_EQ(gCurrentUnit, kUnitShipFirst + 4);
  ShipSelectNextOwn(1);
  EXPECT_EQ(gCurrentShip, 0);
  EXPECT_EQ(gCurrentUnit, 0);
  EXPECT_EQ(gSessionState, SESSION_PLAYING);
}

TEST_F(UnitSelTest, NoOwnShipInPlayEndsTheGame) {
  for (int16_t i = 0; i < 6; ++i) gShips[i].status = SHIPSTATUS_SUNK;
  ShipSelectNextOwn(1);
  EXPECT_EQ(gCurrentShip, -1);
  EXPECT_EQ(gSessionState, SESSION_GAME_OVER);
}

}  // namespace
