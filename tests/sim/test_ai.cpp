// The computer's decisions for ships and task forces, and a task force's
// fuel, unloading and bombardment, on the small all-sea world.
#include <gtest/gtest.h>

#include "core/world/cust.h"
#include "core/world/geo_route.h"
#include "core/world/scen.h"
#include "sim/ai.h"
#include "sim/tf.h"
#include "tests/sim/combat_fixture.h"

namespace simtest {
namespace {

class AiTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    CustSetDefaults();
    for (Torpedo& t : gTorpedoes) t.state = kTorpedoFree;
    gTorpedoesRunning = 0;
    gClock.second = 20;
    gBaseCount = 2;
    for (int16_t b = 0; b < 2; ++b) {
      gBases[b].state = 0;
      gBases[b].nation = b == 0 ? NATION_GERMAN : NATION_BRITISH;
      gBases[b].approachX = kCentreX - 5000000 + b * 10000000;
      gBases[b].approachY = kCentreY;
    }
  }

  // A spotted torpedo `off` degrees off the line to ship 0, 50,000 away.
  void TorpedoAt(float off) {
    const float h = 90.0f + off;
    gTorpedoes[0] = {};
    gTorpedoes[0].state = kTorpedoRunning;
    gTorpedoes[0].spotted = 1;
    gTorpedoes[0].x = kCentreX - 50000;
    gTorpedoes[0].y = kCentreY;
    gTorpedoes[0].heading = h;
    gTorpedoesRunning = 1;
  }
};

TEST_F(AiTest, AMovingShipTurnsOntoATorpedoRunningAtIt) {
  struct Case {
    float off;
    int32_t speed;
    bool evades;
  } cases[] = {{9.0f, 10, true}, {10.0f, 10, false}, {9.0f, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.off);
    SetSides(1, 1);
    SetSpeed(MakeShip(0), c.speed);
    MakeShip(1, kCentreX + 9000000, kCentreY);
    TorpedoAt(c.off);
    AiEvadeTorpedoes(0);
    EXPECT_EQ(+gShips[0].order, +c.evades ? ORDER_TORP_EVADE : ORDER_NONE);
    if (c.evades) {
      EXPECT_EQ(+gShips[0].orderedHeading, GeoAngleSub(90.0f + c.off, 180.0f));
    }
  }
  // The flagship of an unloading task force ends the unloading; with no
  // torpedo left in the water the evasion ends.
  MsgQueueReset();
  SetSides(1, 1);
  SetSpeed(MakeShip(0), 10);
  TaskForce& t = MakeTf(0, 0, {0}, FORMATION_LINE_AHEAD);
  t.order = ORDER_UNLOADING;
  TorpedoAt(0.0f);
  AiEvadeTorpedoes(0);
  EXPECT_EQ(+gShips[0].order, ORDER_TORP_EVADE);
  EXPECT_EQ(+t.order, ORDER_NONE);
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_EVADING_TORPEDOES});
  gTorpedoesRunning = 0;
  AiEvadeTorpedoes(0);
  EXPECT_EQ(+gShips[0].order, ORDER_FORMATION);
}

// A computer ship that can no longer fight sails home; the player's only
// with AUTO COMBAT on.
TEST_F(AiTest, AnUnfitShipGoesHome) {
  struct Case {
    const char* what;
    int16_t side;
    int32_t moment;
    int8_t type;
    bool home;
  } cases[] = {
      {"listing at the bound", 1, 5 * 2 * 4, SHIPTYPE_DD, false},
      {"one unit more", 1, 5 * 2 * 4 + 1, SHIPTYPE_DD, true},
      {"the other sign", 1, -100, SHIPTYPE_DD, false},
      {"a carrier alone", 1, 0, SHIPTYPE_CV, true},
      {"the player's, AUTO COMBAT off", 0, 1000, SHIPTYPE_DD, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetSides(1, 1);
    MakeShip(0);
    MakeShip(1, kCentreX + 9000000, kCentreY);
    const int16_t k = c.side;
    Grid(k, 2, 2, 4);
    Mount(k, kLightGun);
    Magazines(k, 100, 100, 0);
    Ship& s = gShips[k];
    s.type = c.type;
    s.mainGunType = kLightGun;
    s.homeBase = 0;
    s.floodMomentColumns = c.moment;
    AiShipDecide(k);
    EXPECT_EQ(s.order == ORDER_RETURN_TO_BASE, +c.home);
  }
}

TEST_F(AiTest, AShipWithATargetAttacksWithTorpedoesOrTakesAGunneryPosition) {
  for (const int8_t type : {SHIPTYPE_DD, SHIPTYPE_BB}) {
    SCOPED_TRACE(int(type));
    int32_t attacks = 0;
    for (int32_t i = 0; i < 200; ++i) {
      SetSides(1, 1);
      MakeShip(0);
      MakeShip(1, kCentreX + 3000000, kCentreY);
      Grid(1, 2, 2, 4);
      Mount(1, kLightGun);
      Magazines(1, 100, 100, 0);
      TorpMounts(1, 4);
      gShips[1].type = type;
      gShips[1].mainGunType = kLightGun;
      gShips[1].mainTarget = 0;
      AiShipDecide(1);
      attacks += gShips[1].order == ORDER_TORP_ATTACK ? 1 : 0;
      if (gShips[1].order != ORDER_TORP_ATTACK) {
        EXPECT_EQ(+gShips[1].order, ORDER_TACTICAL);
      }
    }
    if (type == SHIPTYPE_DD) {
      EXPECT_GT(attacks, 70);
      EXPECT_LT(attacks, 130);
    } else {
      EXPECT_EQ(attacks, 0);
    }
  }
}

// The position lies abeam of the target at 90 % of the shorter of the gun's
// range and the visual range: 1,800,000 for a visual range of 2,000,000.
TEST_F(AiTest, TheGunneryPositionIsAbeamOfTheTarget) {
  SetSides(1, 1);
  MakeShip(0).heading = 0.0f;  // the target, heading north
  MakeShip(1, kCentreX + 3000000, kCentreY - 1800000);
  guns_[kLightGun].maxRange = 3000000;
  for (auto& row : gVisualRange)
    for (int32_t& v : row) v = 2000000;
  Grid(1, 2, 2, 4);
  Mount(1, kLightGun);
  Magazines(1, 100, 100, 0);
  gShips[1].type = SHIPTYPE_BB;
  gShips[1].mainGunType = kLightGun;
  gShips[1].mainTarget = 0;
  AiShipDecide(1);
  EXPECT_EQ(+gShips[1].order, ORDER_TACTICAL);
  // East of the target (heading + 90), straight south-west... of the ship:
  // the point (centre + 1,800,000, centre), bearing 180 from the ship.
  EXPECT_NEAR(+gShips[1].orderedHeading, GeoBearing(1800000 - 3000000, 1800000), 0.01f);
  EXPECT_EQ(+gShips[1].orderedSpeed, ShipMaxSpeed(1));
}

TEST_F(AiTest, AShipWithoutATargetHuntsTheNearestReportedEnemy) {
  SetSides(1, 3);
  MakeShip(0);
  MakeShip(1, kCentreX + 3000000, kCentreY);
  MakeShip(2, kCentreX + 2000000, kCentreY);
  MakeShip(3, kCentreX + 1000000, kCentreY);
  gShips[0].mainGunType = kLightGun;
  gShipContactFlag[1] = gShipContactFlag[2] = 1;  // ship 3 is not reported
  AiShipDecide(0);
  EXPECT_EQ(+gShips[0].order, ORDER_INTERCEPT);
  EXPECT_EQ(+gShips[0].orderTarget, 2);
  // Nothing reported within 8,000,000: home to the base's approach point.
  gShipContactFlag[1] = gShipContactFlag[2] = 0;
  gShips[0].order = ORDER_NONE;
  AiShipDecide(0);
  EXPECT_EQ(+gShips[0].order, ORDER_FOLLOW_PLOT);
  EXPECT_EQ(+gShips[0].orderX, +gBases[0].approachX);
}

// A ship turning away from land ahead is left on that turn until its order
// step finds the sea clear: put back in formation, or on an intercept or a
// gunnery position, it would steer straight back onto the coast.
TEST_F(AiTest, AShipTurningAwayFromLandKeepsToItsTurn) {
  struct Case {
    int8_t taskForce;
    int16_t mainTarget;
  };
  const Case cases[] = {
      {0, -1},   // a member, which the decisions put back in formation
      {-1, -1},  // alone, with a reported enemy to hunt
      {-1, 1},   // alone, with a target for its main battery
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "task force " << int32_t{c.taskForce} << ", target " << c.mainTarget);
    SetSides(1, 2);
    MakeShip(0);
    MakeShip(1, kCentreX + 1000000, kCentreY);
    gShips[0].mainGunType = kLightGun;
    gShipContactFlag[1] = 1;
    gShips[0].taskForce = c.taskForce;
    gShips[0].mainTarget = c.mainTarget;
    gShips[0].order = ORDER_AVOID_OBSTACLE;
    gShips[0].orderedHeading = 270.0f;
    AiShipDecide(0);
    EXPECT_EQ(+gShips[0].order, ORDER_AVOID_OBSTACLE);
    EXPECT_EQ(+gShips[0].orderedHeading, 270.0f);
  }
}

TEST_F(AiTest, TaskForcesGetRoutesForTheirMissions) {
  SetSides(1, 1);
  MakeShip(0);
  MakeShip(1, kCentreX + 40000000, kCentreY);
  TaskForce& t = MakeTf(1, 0, {1}, FORMATION_LINE_AHEAD);
  t.computer = 1;
  // An operation area 50,000 wide gives its x0 every time.
  gOpAreas[1][3] = {kCentreX, kCentreY, kCentreX + 50000, kCentreY + 5000000};
  for (int32_t i = 0; i < 5; ++i) {
    AiPickOperationArea(1, 0, 3);
    EXPECT_EQ(+t.destX, kCentreX);
    EXPECT_EQ(+t.order, ORDER_FOLLOW_PLOT);
  }
  // An undefined area keeps the task force where its guide is.
  gOpAreas[1][4] = {-1, 0, 0, 0};
  t.order = ORDER_NONE;
  AiPickOperationArea(1, 0, 4);
  EXPECT_EQ(+t.destX, +gShips[1].x);
  EXPECT_EQ(+t.order, ORDER_NONE);
  // A carrier force 20,000,000 from an enemy contact stands off 10,000,000
  // beyond itself.
  t.mission = TFMISSION_CARRIER_OPS;
  gContacts[0][0].state = 0;
  gContacts[0][0].x = gShips[1].x - 20000000;
  gContacts[0][0].y = kCentreY;
  gContacts[0][0].reported[0] = 1;
  AiTfReact(1, 0);
  EXPECT_EQ(+t.order, ORDER_FOLLOW_PLOT);
  EXPECT_NEAR(+t.destX, +gShips[1].x + 10000000, 1000);
  EXPECT_NEAR(+t.destY, kCentreY, 1000);
  // A defender patrols the box of its base.
  t.mission = TFMISSION_DEFEND_BASE;
  t.missionBase = 1;
  t.order = ORDER_NONE;
  for (int32_t p = 0; p < 4; ++p) gBasePatrolPoints[1][p] = {gShips[1].x + p * 100000, kCentreY};
  AiTfReact(1, 0);
  EXPECT_EQ(+t.order, ORDER_PATROL_BOX);
  EXPECT_EQ(+t.route[3].x, +gShips[1].x + 300000);
}

// The random point of an operation area is sailed to only where the sea
// leads there: aimed at a point on land, or at a lake no route reaches, the
// guide would steer along the coast toward it and at last over the land.
// The task force is left without an order instead, and draws again.
TEST_F(AiTest, AnOperationAreaPointTheSeaDoesNotLeadToIsGivenUp) {
  // A lake of one path-grid cell east of the guide, ringed by land.
  constexpr int32_t kLakeColumn = 140;
  constexpr int32_t kLakeRow = 75;
  PaintBlock(kLakeColumn - 1, kLakeRow - 1, kLakeColumn + 1, kLakeRow + 1);
  gPathGridBlock[kLakeRow * kPathGridColumns + kLakeColumn] = 0;
  for (int32_t r = kLakeRow * 16; r < kLakeRow * 16 + 16; ++r) {
    for (int32_t c = kLakeColumn * 16; c < kLakeColumn * 16 + 16; ++c) land_[size_t(r) * kLandMapColumns + c] = 0;
  }
  ApplyLand();
  const int32_t lakeX = kLandMapOrigin + kLakeColumn * kGeoPathCellUnits + kGeoPathCellUnits / 2;
  const int32_t lakeY = kLandMapOrigin + kLakeRow * kGeoPathCellUnits + kGeoPathCellUnits / 2;
  const int32_t shoreX = kLandMapOrigin + (kLakeColumn - 1) * kGeoPathCellUnits + kGeoPathCellUnits / 2;
  struct Case {
    const char* what;
    int32_t x, y;
    bool sails;
  } cases[] = {
      {"on the land round the lake", shoreX, lakeY, false},
      {"on the lake", lakeX, lakeY, false},
      {"at sea beyond the lake", lakeX + 2 * kGeoPathCellUnits, lakeY, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetSides(1, 1);
    MakeShip(0);
    MakeShip(1, kCentreX + 40000000, kCentreY);
    TaskForce& t = MakeTf(1, 0, {1}, FORMATION_LINE_AHEAD);
    t.computer = 1;
    t.mission = TFMISSION_CARRIER_OPS;
    t.order = ORDER_FOLLOW_PLOT;
    t.route[0] = {gShips[1].x, gShips[1].y};
    // 50,000 units wide and high, the area gives its corner every time.
    gOpAreas[1][2] = {c.x, c.y, c.x + 50000, c.y + 50000};
    AiPickOperationArea(1, 0, 2);
    if (!c.sails) {
      EXPECT_EQ(+t.order, ORDER_NONE);
      EXPECT_EQ(+t.route[0].x, -1);
      EXPECT_EQ(+t.destX, -1);
      continue;
    }
    EXPECT_EQ(+t.order, ORDER_FOLLOW_PLOT);
    EXPECT_EQ(+t.destX, c.x);
    int32_t last = 0;
    while (last + 1 < kTfRoutePoints && t.route[last + 1].x != -1) ++last;
    EXPECT_GT(last, 0);  // round the lake's land
    EXPECT_EQ(+t.route[last].x, c.x);
    EXPECT_EQ(+t.route[last].y, c.y);
  }
}

class SupplyTest : public AiTest {};

TEST_F(SupplyTest, LowFuelSendsATaskForceHome) {
  struct Case {
    int16_t side;
    int8_t computer;
    float fuel;  // of a capacity of 300
    int16_t code;
    int8_t order;
  } cases[] = {
      {1, 1, 100.0f, -1, ORDER_NONE},  // exactly a third is not low
      {1, 1, 99.0f, -1, ORDER_RETURN_TO_BASE},
      {0, 1, 99.0f, MSG_TF_FUEL_RETURNING, ORDER_RETURN_TO_BASE},
      {0, 0, 99.0f, MSG_TF_FUEL_LOW, ORDER_NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side * 10 + c.computer);
    MsgQueueReset();
    SetSides(2, 2);
    for (int16_t k = 0; k < 4; ++k) {
      MakeShip(k);
      gShips[k].fuelCapacity = 300.0f;
      gShips[k].fuel = c.fuel;
    }
    const int16_t first = c.side == 0 ? 0 : 2;
    TaskForce& t = MakeTf(c.side, 0, {first, int16_t(first + 1)}, FORMATION_LINE_AHEAD);
    t.computer = c.computer;
    gTfFuelNoticeDelay[c.side][0] = 0;
    TfCheckFuel(c.side, 0);
    EXPECT_EQ(+t.order, +c.order);
    // Two low members, two notices; the player's own force hears it once an hour.
    const std::vector<int16_t> two = c.code == -1 ? std::vector<int16_t>{}
                                     : c.code == MSG_TF_FUEL_LOW ? std::vector<int16_t>{c.code}
                                                                 : std::vector<int16_t>{c.code, c.code};
    EXPECT_EQ(Posted(), two);
    if (c.code == MSG_TF_FUEL_LOW) {
      EXPECT_EQ(gTfFuelNoticeDelay[0][0], 3600);
      TfCheckFuel(0, 0);
      EXPECT_EQ(Posted().size(), 1u);
    }
  }
}

TEST_F(SupplyTest, ATransportUnloadsItsTroopsAndSuppliesByTheHour) {
  SetSides(1, 1);
  MakeShip(0);
  MakeShip(1, kCentreX + 9000000, kCentreY);
  gShips[0].type = SHIPTYPE_TR;
  gShips[0].troops = 250;
  gShips[0].supplies = 1500;
  TaskForce& t = MakeTf(0, 0, {0}, FORMATION_LINE_AHEAD);
  t.computer = 1;
  t.order = ORDER_UNLOADING;
  t.missionBase = 1;  // the enemy's base: the troops go to its landed force
  gClock.minute = 0;
  gClock.second = 0;
  const int32_t troops[3] = {100, 200, 250};
  const int32_t supplies[3] = {1000, 1500, 1500};
  for (int32_t hour = 0; hour < 3; ++hour) {
    TfUnloadStep(0, 0);
    EXPECT_EQ(+gBases[1].landedTroops, troops[hour]);
    EXPECT_EQ(+gBases[1].landedSupplies, supplies[hour]);
    EXPECT_EQ(+gBases[1].troops, 0);
    EXPECT_EQ(+t.order, ORDER_UNLOADING);
  }
  gClock.minute = 30;
  TfUnloadStep(0, 0);  // only at the top of the hour
  EXPECT_EQ(+t.order, ORDER_UNLOADING);
  gClock.minute = 0;
  TfUnloadStep(0, 0);
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_UNLOADING_COMPLETED});
  EXPECT_EQ(+t.order, ORDER_RETURN_TO_BASE);
  EXPECT_EQ(+t.mission, TFMISSION_COMPLETED);
}

TEST_F(SupplyTest, ABattleshipBombardsAPortUntilItsMagazinesAreHalfEmpty) {
  SetSides(1, 1);
  Battleship(0, kCentreX, kCentreY);
  MakeShip(1, kCentreX + 9000000, kCentreY);
  Grid(0, 2, 2, 4);
  for (int32_t m = 0; m < 3; ++m) {
    Magazine& mag = Magazines(0, 100, 10, 0);
    mag.capacity[0] = 100;
    mag.capacity[1] = 100;
    Mount(0, kHeavyGun, 3).magazine = static_cast<int8_t>(m);
  }
  TaskForce& t = MakeTf(0, 0, {0}, FORMATION_LINE_AHEAD);
  t.order = ORDER_BOMBARDING;
  t.missionBase = 1;
  gBases[1].fuel = gBases[1].troops = gBases[1].supplies = 1000000;
  gClock.minute = 20;
  gClock.second = 0;
  TfBombardStep(0, 0);
  for (int32_t m = 0; m < 3; ++m) EXPECT_EQ(+gShipMagazines[0][m].rounds[0], 70);
  EXPECT_LT(+gBases[1].fuel + gBases[1].troops + gBases[1].supplies, 3000000);
  TfBombardStep(0, 0);  // 70 is above half: one more volley, to 40
  EXPECT_EQ(+gShipMagazines[0][0].rounds[0], 40);
  TfBombardStep(0, 0);  // nothing fires: the player's own force only hears of it
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_BOMBARDMENT_COMPLETED});
  EXPECT_EQ(+t.order, ORDER_BOMBARDING);
}

// With the shelled side's BOMBARDMENT at 0 only the port and flak effects
// can happen; at 4 the fuel, troops and supplies suffer too.
TEST_F(SupplyTest, TheBombardmentSettingDecidesTheEffects) {
  for (const int32_t v : {0, 4}) {
    SCOPED_TRACE(v);
    gCustomizer[CUST_BOMBARDMENT][1] = v;
    gBases[1].fuel = gBases[1].troops = gBases[1].supplies = 1000000;
    gBases[1].portKind = 2;  // an airfield: no ship in port is hit
    DmgBombardBase(1, 2000);
    const bool touched = gBases[1].fuel < 1000000 || gBases[1].troops < 1000000 || gBases[1].supplies < 1000000;
    EXPECT_EQ(touched, v == 4);
  }
}

}  // namespace
}  // namespace simtest
