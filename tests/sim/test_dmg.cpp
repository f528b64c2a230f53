// The compartment damage model: shells against belt and deck, hits in the
// cells that hold a ship's systems, fires and floods over time and the
// damage-control teams and pumps that fight them, and the sinking.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/sim/combat_fixture.h"

namespace simtest {
namespace {

class DmgTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    SetSides(1, 1);
    Battleship(0, kCentreX - 1000000, kCentreY);
    Battleship(1, kCentreX, kCentreY);
  }

  // Phase 0 of game second `second`: when the 5- and 10-second steps act.
  static void At(int32_t second) {
    gPassPhase = 0;
    gClock.second = static_cast<int16_t>(second % 60);
  }

  bool Holed(int16_t ship, int32_t layer, int32_t cell) {
    const CompartmentCell c = Cell(ship, layer, cell);
    return c.holes[0] != 0 || c.holes[1] != 0 || c.holes[2] != 0 || c.holes[3] != 0;
  }

  int32_t BurningCells(int16_t ship) {
    int32_t n = 0;
    const int32_t all = gShipGridDims[ship][0] * gShipGridDims[ship][1] * gShipGridDims[ship][2];
    for (int32_t i = 0; i < all; ++i) n += gShipCellStates[ship][i].fire > 0 ? 1 : 0;
    return n;
  }
};

// One cell a deck, two decks: the shell's way through is the whole story.
// The heavy gun's AP shell never bursts early (its shell class 15 and the
// AP bonus of 5 leave the effect roll no chance).
TEST_F(DmgTest, BeltAndDeckPenetrationAtShortAndLongRange) {
  struct Case {
    const char* what;
    int8_t gun, kind;
    int32_t range;
    int16_t armour;  // every layer and the bottom plating
    int32_t cell;    // returned
    bool bottomHoled;
  };
  const Case cases[] = {
      // P = 1100 - 200 = 900 against 50: through the side and out again.
      {"heavy AP through a destroyer's side at short range", kHeavyGun, AMMO_AP, 300000, 50, -1, false},
      // P = 400 - 1133 below 1: stopped by the belt.
      {"light HE stopped by a battleship's belt at long range", kLightGun, AMMO_HE, 1700000, 1300, 0, false},
      // Deck P = 20 x 100,000 / 30^2 = 2222: 444 against 500, then 222.
      {"heavy AP through a battleship's decks at long range", kHeavyGun, AMMO_AP, 3000000, 500, 0, true},
      {"heavy AP plunging through a destroyer's deck", kHeavyGun, AMMO_AP, 3000000, 0, 0, true},
      // The light gun has no deck penetration: stopped on the top deck.
      {"light gun stopped on a battleship's deck at long range", kLightGun, AMMO_HE, 3000000, 500, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Grid(1, 2, 1, 1, CELL_SUPERSTRUCTURE, c.armour);
    const Shell shell{90, 0, 0, 0, 1, 0, 0, 1, 0, -1, c.kind, 0, 90.0f, c.range};
    EXPECT_EQ(DmgShellHit(1, shell, NATION_GERMAN, c.gun), c.cell);
    if (c.bottomHoled) {
      EXPECT_TRUE(Holed(1, 1, 0));
    } else if (c.range >= 2750000) {
      EXPECT_FALSE(Holed(1, 1, 0));
      EXPECT_EQ(+Cell(1, 1, 0).state, CELLSTATE_NORMAL);
    }
  }
}

// Hits on one cell until nothing more can happen to it.
TEST_F(DmgTest, HitsInSystemCellsReachTheirSystems) {
  struct Case {
    const char* what;
    int16_t code;
    uint8_t cellState;  // the worst the cell reaches
  };
  const Case cases[] = {
      {"third boiler room", CELL_BOILER + 2, CELLSTATE_DESTROYED},
      {"first boiler room", CELL_BOILER, CELLSTATE_DAMAGED},
      {"first rudder", CELL_RUDDER, CELLSTATE_DAMAGED},
      {"bridge", CELL_BRIDGE, CELLSTATE_DAMAGED},
      {"second turret", CELL_TURRET + 1, CELLSTATE_DESTROYED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Grid(1, 2, 1, 1, c.code);
    Systems(1, 3);
    mounts_[1].clear();
    Mount(1, kHeavyGun);
    Mount(1, kHeavyGun);
    for (int32_t k = 0; k < 500; ++k) DmgSetCellState(1, 0, 0);
    EXPECT_EQ(+Cell(1, 0, 0).state, c.cellState);
  }
  // What each left behind in the last ship built: the turret.
  EXPECT_EQ(+gShipGunMounts[1][1].damage, CELLSTATE_DESTROYED);
  EXPECT_EQ(+gShipGunMounts[1][0].damage, 0);

  Grid(1, 2, 1, 1, CELL_BOILER + 2);
  Systems(1, 3);
  for (int32_t k = 0; k < 500; ++k) DmgSetCellState(1, 0, 0);
  EXPECT_EQ(+gShipBoilers[1][2], CELLSTATE_DESTROYED);
  EXPECT_EQ(ShipEngineSpeedLimit(1), 66 * 30 / 100);  // a third of the boilers out

  Grid(1, 2, 1, 1, CELL_RUDDER);
  Systems(1, 1);
  for (int32_t k = 0; k < 500; ++k) DmgSetCellState(1, 0, 0);
  EXPECT_EQ(+gShipRudders[1][0], CELLSTATE_DAMAGED);
  EXPECT_EQ(ShipPercentIntact(gShipRudders[1], 1), 0);
}

TEST_F(DmgTest, MagazineHitEmptiesOrExplodesAndStarShellsNeverExplode) {
  Grid(1, 2, 1, 1, CELL_MAGAZINE);
  Systems(1);
  Magazines(1, 0, 0, 40);
  for (int32_t k = 0; k < 1000; ++k) {
    Cell(1, 0, 0).state = CELLSTATE_NORMAL;
    DmgSetCellState(1, 0, 0);
  }
  EXPECT_EQ(+gShips[1].status, SHIPSTATUS_ACTIVE);
  EXPECT_EQ(+gShipMagazines[1][0].rounds[AMMO_STAR], 40);

  int32_t exploded = 0, emptied = 0;
  for (int32_t k = 0; k < 200; ++k) {
    gShips[1].status = SHIPSTATUS_ACTIVE;
    magazines_[1].clear();
    Magazines(1, 50, 50, 10);
    Cell(1, 0, 0).state = CELLSTATE_NORMAL;
    while (Cell(1, 0, 0).state == CELLSTATE_NORMAL) DmgSetCellState(1, 0, 0);
    const Magazine m = gShipMagazines[1][0];
    if (gShips[1].status == SHIPSTATUS_SINKING) {
      ++exploded;
      EXPECT_EQ(+m.rounds[AMMO_HE], 50);
    } else {
      ++emptied;
      EXPECT_EQ(+m.rounds[AMMO_HE], 0);
      EXPECT_EQ(+m.rounds[AMMO_AP], 0);
      EXPECT_EQ(+m.rounds[AMMO_STAR], 10);
      EXPECT_EQ(+m.state, CELLSTATE_DAMAGED);
    }
  }
  // One hit in ten that reaches the magazine blows it up.
  EXPECT_GT(exploded, 5);
  EXPECT_GT(emptied, 150);
}

TEST_F(DmgTest, NoDamagePointsWithoutStructuralDamage) {
  for (int32_t setting : {0, 2}) {
    SCOPED_TRACE(setting);
    gCustomizer[CUST_STRUCTURAL_DMG][1] = setting;
    gShips[1].damage = 0;
    Grid(1, 2, 3, 4, CELL_SUPERSTRUCTURE, 0);
    for (int32_t k = 0; k < 20; ++k) DmgBombHit(1, 3);
    if (setting == 0) {
      EXPECT_EQ(+gShips[1].damage, 0);
    } else {
      EXPECT_GT(+gShips[1].damage, 0);
    }
  }
}

TEST_F(DmgTest, FloodRisesThroughAHoleBySpeedAndRudder) {
  struct Case {
    int32_t speed, rudder, least, most;
  };
  const Case cases[] = {{0, 0, 1, 2}, {15, 3, 5, 6}, {30, -2, 5, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " " << c.rudder);
    Grid(1, 2, 2, 2);
    Cell(1, 1, 0).holes[0] = 1;
    gShips[1].speed = c.speed;
    gShips[1].rudder = c.rudder;
    At(5);
    DmgFloodingStep(1);
    EXPECT_GE(+Cell(1, 1, 0).flooding, c.least);
    EXPECT_LE(+Cell(1, 1, 0).flooding, c.most);
    EXPECT_EQ(+Cell(1, 1, 1).flooding, 0);  // water enters through its own holes only
    At(6);
    DmgFloodingStep(1);  // not a 5-second mark
    EXPECT_LE(+Cell(1, 1, 0).flooding, c.most);
  }
}

// Rows and columns on the two sides of the middle weigh the same, so an
// evenly flooded bottom has no list and no trim.
TEST_F(DmgTest, EvenFloodingGivesNoMoments) {
  for (int16_t columns : {4, 5}) {
    SCOPED_TRACE(columns);
    Grid(1, 2, 2, columns);
    for (int32_t i = 0; i < 2 * columns; ++i) Cell(1, 1, i).flooding = 10;
    At(0);
    DmgFloodingStep(1);
    EXPECT_EQ(+gShips[1].floodMomentRows, 0);
    EXPECT_EQ(+gShips[1].floodMomentColumns, 0);
    EXPECT_EQ(+gShips[1].totalFlooding, 20 * columns);
  }
  // The bow cell of an even grid weighs 100 %.
  Grid(1, 2, 2, 4);
  Cell(1, 1, 0).flooding = 40;
  At(0);
  DmgFloodingStep(1);
  EXPECT_EQ(+gShips[1].floodMomentColumns, 40);
  EXPECT_EQ(+gShips[1].floodMomentRows, -40);
}

TEST_F(DmgTest, TeamPatchesTheHoleThenAPumpEmptiesTheCell) {
  Grid(1, 2, 1, 3);
  Cell(1, 1, 1).holes[1] = 1;
  Cell(1, 1, 1).flooding = 30;
  for (int32_t k = 0; k < kDcTeamsPerShip; ++k) gShips[1].dcTeams[k] = DamageControlTeam{kDcTeamReady, 0, 0};
  for (int32_t k = 0; k < kPumpsPerShip; ++k) gShips[1].pumps[k] = PumpAssignment{PUMP_READY, -1};
  gShipAutoFlags[1][kShipAutoDamageControl] = 1;
  const int32_t cell = 3 + 1;  // bottom deck, middle cell
  At(0);
  DmgStepFireFlooding(1);
  // A holed cell gets no pump, but a team.
  EXPECT_EQ(DmgFindPump(1, cell), -1);
  const int32_t team = DmgFindRepairTeam(1, cell);
  ASSERT_NE(team, -1);
  const int16_t work = gShips[1].dcTeams[team].workCountdown;
  EXPECT_GE(work, 600);
  EXPECT_LT(work, 850);

  int32_t second = 1;
  for (; second < 3000 && Cell(1, 1, 1).flooding > 0; ++second) {
    At(second);
    DmgFloodingStep(1);
    DmgStepFireFlooding(1);
  }
  EXPECT_FALSE(Holed(1, 1, 1));
  EXPECT_EQ(+Cell(1, 1, 1).flooding, 0);
  EXPECT_GT(second, work);
  EXPECT_EQ(DmgFindPump(1, cell), -1);
}

TEST_F(DmgTest, RepairTakesLongerOrShorterByTheDamageControlSetting) {
  for (int32_t setting : {0, 4}) {
    SCOPED_TRACE(setting);
    gCustomizer[CUST_DAMAGE_CONTROL][1] = setting;
    Grid(1, 2, 1, 1);
    Cell(1, 0, 0).state = CELLSTATE_DAMAGED;
    gShips[1].dcTeams[0] = DamageControlTeam{kDcTeamReady, 0, 0};
    gShipAutoFlags[1][kShipAutoDamageControl] = 1;
    At(0);
    DmgStepFireFlooding(1);
    const int16_t work = gShips[1].dcTeams[0].workCountdown;
    // 600..849 seconds, 60 % longer or shorter.
    if (setting == 0) {
      EXPECT_GE(work, 960);
      EXPECT_LE(work, 1358);
    } else {
      EXPECT_GE(work, 240);
      EXPECT_LE(work, 340);
    }
  }
}

TEST_F(DmgTest, FireSpreadsAndATeamPutsItOut) {
  Grid(1, 2, 3, 3);
  Cell(1, 0, 4).fire = FIRE_MAJOR;
  gShipBurning[1] = 1;
  int32_t most = 1;
  for (int32_t step = 0; step < 200; ++step) {
    At(step * 5);
    DmgFireStep(1);
    most = std::max(most, BurningCells(1));
  }
  EXPECT_GT(most, 1);

  Grid(1, 2, 1, 1);
  Cell(1, 0, 0).fire = FIRE_SERIOUS;
  gShipBurning[1] = 1;
  gShips[1].dcTeams[0] = DamageControlTeam{kDcTeamReady, 0, 0};
  gShipAutoFlags[1][kShipAutoDamageControl] = 1;
  At(0);
  DmgStepFireFlooding(1);
  const int16_t work = gShips[1].dcTeams[0].workCountdown;
  EXPECT_GE(work, 500);
  EXPECT_LT(work, 750);
  for (int32_t second = 1; second <= work; ++second) {
    At(second);
    DmgStepFireFlooding(1);
  }
  EXPECT_EQ(+Cell(1, 0, 0).fire, FIRE_NONE);
  EXPECT_EQ(+gShips[1].dcTeams[0].state, kDcTeamReady);
}

TEST_F(DmgTest, BurningCellsAsManyAsADeckHoldsSinkTheShip) {
  Grid(1, 2, 2, 2);
  for (int32_t i = 0; i < 4; ++i) Cell(1, 0, i).fire = FIRE_MINOR;
  gShipBurning[1] = 1;
  At(0);
  DmgFireStep(1);
  EXPECT_EQ(+gShips[1].status, SHIPSTATUS_SINKING);
}

// An engine room flooded to the deckhead sooner or later wrecks the engine.
TEST_F(DmgTest, FloodingLimitsTheSpeed) {
  Grid(1, 2, 4, 10);
  Systems(1, 2);
  Contents(1, 1, 0) = CELL_ENGINE;
  Cell(1, 1, 0).flooding = 100;
  Cell(1, 1, 0).holes[0] = 1;
  gShips[1].designMaxSpeed = 30;
  ASSERT_EQ(ShipEngineSpeedLimit(1), 30);
  for (int32_t step = 0; step < 2000 && gShipEngines[1][0] == 0; ++step) {
    At(step * 5);
    DmgFloodingStep(1);
  }
  EXPECT_EQ(+gShipEngines[1][0], CELLSTATE_DAMAGED);
  EXPECT_EQ(ShipEngineSpeedLimit(1), 15);
  EXPECT_EQ(+gShips[1].status, SHIPSTATUS_ACTIVE);
}

TEST_F(DmgTest, ShipSinksThroughSinkingToSunk) {
  SetSides(2, 1);
  Battleship(0, kCentreX - 1000000, kCentreY);
  Battleship(1, kCentreX - 1000000, kCentreY + 100000);
  Battleship(2, kCentreX, kCentreY).mainTarget = 0;
  MakeTf(0, 0, {0, 1}, FORMATION_LINE_AHEAD);
  Grid(0, 2, 1, 2);
  Cell(0, 1, 0).flooding = 40;
  Cell(0, 1, 1).flooding = 40;
  At(0);
  DmgFloodingStep(0);  // 80 is above 1 x 2 x 35
  EXPECT_EQ(+gShips[0].status, SHIPSTATUS_SINKING);
  EXPECT_EQ(+gShips[0].statusCountdown, 300);
  EXPECT_EQ(+gShips[2].mainTarget, -1);
  EXPECT_EQ(+gTaskForces[0][0].flagship, -1);  // one ship left afloat: dissolved
  EXPECT_EQ(+gShips[0].taskForce, -1);
  EXPECT_EQ(+gShips[0].sinkX, kCentreX - 1000000);
  EXPECT_EQ(+gShips[0].sinkHour, 10);
  ShipStartSinking(0);  // a second call changes nothing
  EXPECT_EQ(+gShips[0].statusCountdown, 300);

  for (int32_t pass = 0; pass < 299; ++pass) ShipMoveAll();
  EXPECT_EQ(+gShips[0].status, SHIPSTATUS_SINKING);
  ShipMoveAll();
  EXPECT_EQ(+gShips[0].status, SHIPSTATUS_SUNK);
  ASSERT_EQ(Posted().back(), MSG_SUNK);
  char text[kMsgLineBytes];
  bool sound = false;
  ASSERT_TRUE(MsgComposeText(gMsgRing[gMsgWritePos - 1], text, sound));
  EXPECT_EQ(std::string(text), "BB  SHIP 0  HAS SUNK.");
}

TEST_F(DmgTest, PortRepairHoursBySettingAndNothingForAnUndamagedShip) {
  struct Case {
    int32_t setting, destroyedCells, damagePercent, hours;
  };
  // 10 % of the cells destroyed and R = 20: 100 + 20 hours, +40 % at 0.
  const Case cases[] = {{2, 10, 20, 120}, {0, 10, 20, 168}, {4, 10, 20, 72}, {2, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    gCustomizer[CUST_REPAIR][1] = c.setting;
    Grid(1, 1, 10, 10);
    for (int32_t i = 0; i < c.destroyedCells; ++i) Cell(1, 0, i).state = CELLSTATE_DESTROYED;
    Ship& s = gShips[1];
    s.status = SHIPSTATUS_DOCKED;
    s.statusCountdown = 0;
    s.displacement = 4000;
    s.damage = c.damagePercent * 10;
    PortStartRepair(1);
    EXPECT_EQ(+s.statusCountdown, c.hours);
    EXPECT_EQ(+s.status, c.hours > 0 ? SHIPSTATUS_REPAIRING : SHIPSTATUS_DOCKED);
  }
}

}  // namespace
}  // namespace simtest
