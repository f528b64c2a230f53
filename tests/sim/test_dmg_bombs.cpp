// Bombs from the shell ring on ships and bases, the flight deck and
// catapults that decide whether a ship can fly aircraft, and the task-force
// starters of unloading and bombardment.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sim/air.h"
#include "sim/tf.h"
#include "tests/sim/combat_fixture.h"

namespace simtest {
namespace {

class BombTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    SetSides(1, 1);
    MakeShip(0, kCentreX, kCentreY);
    MakeShip(1, kCentreX + 2000000, kCentreY);
  }

  // A load of bombs of an air group of side 0, about to fall.
  static void Drop(int32_t bombs, int16_t target, int32_t errorUnit, int8_t kind = 3) {
    gShells[0] = Shell{0, 1, kCentreX, kCentreY + 1000000, bombs, 0, 0, target, -1, -1, kind, 0, -1.0f, errorUnit};
    gShellsInFlight = 1;
  }
};

TEST_F(BombTest, BombsWithoutAimingErrorStillScatterFiveThousandUnits) {
  Drop(6, 1, 0);
  ShellUpdateAll();
  int32_t splashes = 0;
  for (const Splash& s : gSplashes) {
    if (s.age == -1) continue;
    ++splashes;
    EXPECT_EQ(+s.size, 9);
    const double d = std::hypot(double(s.x - kCentreX), double(s.y - (kCentreY + 1000000)));
    EXPECT_NEAR(d, 5000.0, 10.0);
  }
  EXPECT_EQ(splashes, 6);
}

TEST_F(BombTest, BombsOnABaseNeverDriveItsStocksBelowZero) {
  gBaseCount = 1;
  Base& b = gBases[0];
  b = Base{};
  b.nation = NATION_BRITISH;
  b.portKind = 1;
  b.fuel = 30;
  b.troops = 3;
  b.supplies = 10;
  b.aaGuns[0] = 1;
  for (AircraftSlot& a : b.aircraft) a = AircraftSlot{kAircraftSlotFree, 0, 0, 0, 0, 255};
  b.aircraft[0] = AircraftSlot{0, 2, 1, 0, 1, 255};
  // A ship of the base's side lying in its port.
  Ship& docked = gShips[1];
  docked.status = SHIPSTATUS_DOCKED;
  docked.homeBase = 0;
  Grid(1, 2, 2, 3);
  gCustomizer[CUST_STRUCTURAL_DMG][1] = 2;
  Drop(400, static_cast<int16_t>(kShellBaseTarget), 1000);
  ShellUpdateAll();
  EXPECT_EQ(+b.fuel, 0);
  EXPECT_EQ(+b.troops, 0);
  EXPECT_EQ(+b.supplies, 0);
  const AircraftSlot a = b.aircraft[0];
  EXPECT_EQ(a.onDeck + a.inHangar, 0);
  EXPECT_EQ(gAircraftLost[1], 2);
  EXPECT_GT(+docked.damage, 0);
  gAircraftLost[1] = 0;
}

TEST_F(BombTest, WhetherAShipCanFlyAircraft) {
  // A carrier whose flight deck burns in one cell cannot.
  gShips[0].type = SHIPTYPE_CV;
  Grid(0, 2, 1, 3, CELL_EMPTY);
  EXPECT_EQ(AirShipCanOperate(0), -1);
  Cell(0, 0, 1).fire = FIRE_MINOR;
  EXPECT_EQ(AirShipCanOperate(0), 0);
  // Another ship needs a catapult in action.
  gShips[1].type = SHIPTYPE_CA;
  EXPECT_EQ(AirShipCanOperate(1), 0);
  uint8_t catapults[2] = {1, 0};
  gShipCatapults[1] = catapults;
  gShipCatapultCount[1] = 2;
  EXPECT_EQ(AirShipCanOperate(1), -1);
  catapults[1] = 2;
  EXPECT_EQ(AirShipCanOperate(1), 0);
}

TEST_F(BombTest, TaskForceStartsUnloadingOrBombarding) {
  struct Case {
    int16_t side;
    bool bombard;
    int8_t order;
    int16_t message;
  };
  const Case cases[] = {{0, false, ORDER_UNLOADING, MSG_TF_UNLOADING_AT},
                        {1, false, ORDER_UNLOADING, MSG_ENEMY_UNLOADING_AT},
                        {0, true, ORDER_BOMBARDING, MSG_TF_BOMBARDING},
                        {1, true, ORDER_BOMBARDING, MSG_BASE_BOMBARDED}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.side << " " << c.bombard);
    MsgQueueReset();
    const int16_t ship = c.side;
    SetSpeed(gShips[ship], 12);
    TaskForce& tf = MakeTf(c.side, 2, {ship}, FORMATION_LINE_AHEAD);
    tf.orderedSpeed = 12;
    tf.missionBase = 4;
    if (c.bombard) {
      TfStartBombarding(c.side, 2);
    } else {
      TfStartUnloading(c.side, 2);
    }
    EXPECT_EQ(+tf.order, c.order);
    EXPECT_EQ(+tf.orderedSpeed, c.bombard ? 12 : 0);
    EXPECT_EQ(+gShips[ship].speed, 0);
    EXPECT_EQ(+gShips[ship].orderedSpeed, 0);
    EXPECT_EQ(+gShips[ship].speedAccum, 12000);
    EXPECT_EQ(Posted(), std::vector<int16_t>{c.message});
  }
}

}  // namespace
}  // namespace simtest
