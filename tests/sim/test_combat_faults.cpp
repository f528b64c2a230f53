// Bad class data and degenerate ships: what lies outside the tables counts
// as destroyed and nothing is read or written outside them.
#include <gtest/gtest.h>

#include "tests/sim/combat_fixture.h"

namespace simtest {
namespace {

// One battleship a side, in sight of each other and with ship 0 on automatic gunnery and
// torpedoes, so a weapon that stays silent does so for its bad data and not for want of a target.
class CombatFaultTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    SetSides(1, 1);
    Battleship(0, kCentreX, kCentreY);
    Battleship(1, kCentreX + 1000000, kCentreY);
    SeeEachOther();
    gShipAutoFlags[0][kShipAutoGunnery] = 1;
    gShipAutoFlags[0][kShipAutoTorpedoes] = 1;
  }
};

TEST_F(CombatFaultTest, MountsOutsideTheTablesCountAsDestroyed) {
  struct Case {
    const char* what;
    int8_t gunType, magazine;
  };
  const Case cases[] = {{"gun type", 99, 0}, {"negative gun type", -3, 0}, {"magazine", kLightGun, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptying both lists leaves the new mount as the ship's only one, so no sound mount from an
    // earlier case can put a shell in the air.
    mounts_[0].clear();
    magazines_[0].clear();
    Magazines(0, 50, 50, 0);
    GunMount& m = Mount(0, c.gunType);
    m.magazine = c.magazine;
    m.control = 0;
    m.target = 1;
    RunSeconds(30);
    EXPECT_EQ(+m.damage, CELLSTATE_DESTROYED);
    EXPECT_EQ(ShellsInFlight(), 0);
  }
  mounts_[0].clear();
  gShipGunMountCount[0] = 0;
  GunDirector& d = Director(0, 42);
  RunSeconds(2);
  EXPECT_EQ(+d.damage, CELLSTATE_DESTROYED);
  EXPECT_EQ(+d.target, -1);
}

TEST_F(CombatFaultTest, TorpedoTypeOutsideTheTableCountsAsDestroyed) {
  TorpMount& m = TorpMounts(0, 4);
  m.torpedoType = 17;
  // Nothing in this loop moves torpedoes on, so one launched in an early call would still hold its
  // slot at the check below.
  for (int32_t second = 0; second < 60; ++second) AiTorpedoFire();
  EXPECT_EQ(+m.damage, CELLSTATE_DESTROYED);
  for (const Torpedo& t : gTorpedoes) EXPECT_EQ(+t.state, kTorpedoFree);
}

TEST_F(CombatFaultTest, CellCodeOutsideTheTableIsDestroyedAndNothingElse) {
  Grid(1, 2, 1, 1, 200);
  Systems(1);
  DmgSetCellState(1, 0, 0);
  EXPECT_EQ(+Cell(1, 0, 0).state, CELLSTATE_DESTROYED);
  DmgSystemRecord(1, 200);
  DmgSystemRecord(1, -5);
  // Codes within the table whose entry is beyond the ship's lists.
  for (int16_t code : {CELL_TURRET + 29, CELL_MAGAZINE + 9, CELL_DIRECTOR + 9, CELL_BOILER + 19, CELL_HANGAR + 3}) {
    SCOPED_TRACE(code);
    Grid(1, 2, 1, 1, code);
    // A blow reaches the system behind a cell only by chance, hence the repeats; code 200 above
    // must give way at the first blow.
    for (int32_t k = 0; k < 50; ++k) DmgSetCellState(1, 0, 0);
    DmgSystemRecord(1, code);
  }
}

// Every blow on ships without a grid, with a one-cell grid, of
// displacement 0 and at range 0 stays inside the tables.
TEST_F(CombatFaultTest, DegenerateShipsAndRanges) {
  const Shell shell{90, 0, 0, 0, 1, 0, 0, 1, 0, -1, AMMO_AP, 0, 90.0f, 0};
  EXPECT_EQ(DmgShellHit(1, shell, NATION_GERMAN, kHeavyGun), -1);
  EXPECT_EQ(DmgBombHit(1, 4), -1);
  EXPECT_EQ(DmgTorpedoHit(1, 90.0f, 0), -1);
  EXPECT_EQ(DmgCollision(1, 90.0f), -1);
  // With no cells the share is defined as 0 instead of dividing by a cell count of 0.
  EXPECT_EQ(DmgPercentDestroyed(1), 0.0f);

  gShips[1].displacement = 0;
  // Setting 0 would suppress damage points by itself; with 4, the zero total expected below has to
  // come from the displacement of 0.
  gCustomizer[CUST_STRUCTURAL_DMG][1] = 4;
  for (int16_t decks : {1, 2, 3}) {
    SCOPED_TRACE(decks);
    Grid(1, decks, 1, 1, CELL_SUPERSTRUCTURE, 0);
    for (int32_t range : {0, 2000000, 3000000}) {
      Shell s = shell;
      s.range = range;
      for (int32_t k = 0; k < 20; ++k) DmgShellHit(1, s, NATION_GERMAN, kHeavyGun);
    }
    for (int32_t k = 0; k < 20; ++k) {
      DmgBombHit(1, 2 + k % 4);
      DmgTorpedoHit(1, static_cast<float>(k * 37), -1);
      DmgCollision(1, static_cast<float>(k * 53));
    }
    gShipBurning[1] = 1;
    for (int32_t second = 0; second < 100; ++second) {
      // The periodic steps act only in phase 0, so 100 seconds give 20 five-second marks.
      gPassPhase = 0;
      gClock.second = static_cast<int16_t>(second % 60);
      DmgFloodingStep(1);
      DmgFireStep(1);
      DmgStepFireFlooding(1);
    }
    EXPECT_EQ(+gShips[1].damage, 0);
    // A single burning cell already equals a one-cell deck and sinks the ship, so she is made
    // active again for the next deck count.
    gShips[1].status = SHIPSTATUS_ACTIVE;
  }
  EXPECT_EQ(ShipSpeedLossPct(1), 0);

  // Both ships on one spot make the range 0, for which the flight time must be entry 1 of the
  // table.
  gShips[1].x = gShips[0].x;
  gShips[1].y = gShips[0].y;
  GunAimError(0, 0, -1, 1, 0, 0, 2);
  EXPECT_EQ(gAimSolution.range >= 0, true);
  EXPECT_EQ(ShellLaunch(0, 0, -1, 1, AMMO_AP, 0, 2), gShellFlightTimes[1]);
}

}  // namespace
}  // namespace simtest
