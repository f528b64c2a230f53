// The movement pass: speed changes, turns, steps along the heading, strategic
// movement, the edge of the area, land, collisions and sinking.
#include <cmath>

#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/shiparrays.h"
#include "sim/nav.h"
#include "sim/ship.h"
#include "sim/tf.h"
#include "tests/sim/sim_fixture.h"

namespace {

using simtest::kCentreX;
using simtest::kCentreY;
using simtest::LandWorld;

class ShipMoveTest : public simtest::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    SetSides(1, 1);
    MakeShip(0);
    MakeShip(1, kCentreX + 50000000, kCentreY);
  }

  // One pass with the given phase; the game second stays.
  void Pass(int32_t phase = 1) {
    gPassPhase = phase;
    ShipMoveAll();
  }

  // Whole game seconds of passes while the ship stays on AVOID OBSTACLE, at
  // most `limit`; how many it took.
  int32_t SecondsAvoiding(const Ship& s, int32_t limit) {
    int32_t seconds = 0;
    for (; seconds < limit && s.order == ORDER_AVOID_OBSTACLE; ++seconds) {
      gClock.second = static_cast<int16_t>((gClock.second + 1) % 60);
      for (int32_t phase : {0, 2, 4}) Pass(phase);
    }
    return seconds;
  }
};

// The single-precision step the game takes: a moved coordinate is a
// multiple of 64.
int32_t Stepped(int32_t v, float component, int32_t c) {
  return static_cast<int32_t>(static_cast<float>(static_cast<float>(v) + component * static_cast<float>(c)));
}

TEST_F(ShipMoveTest, AcceleratesToTheOrderedSpeedWithoutPassingIt) {
  Ship& s = gShips[0];
  s.acceleration = 1600;  // 106 thousandths of a knot a pass
  s.orderedSpeed = 20;
  for (int n = 1; n <= 250; ++n) {
    Pass();
    const int32_t accum = 106 * std::min(n, 189);
    ASSERT_EQ(+s.speedAccum, accum) << "pass " << n;
    ASSERT_EQ(+s.speed, std::min(accum / 1000, 20)) << "pass " << n;
  }
  // The accumulator is not clamped back to the ordered speed.
  EXPECT_EQ(+s.speedAccum, 20034);
}

TEST_F(ShipMoveTest, SlowsAtItsDecelerationAndStopsAtTheOrderedSpeed) {
  Ship& s = gShips[0];
  SetSpeed(s, 20);
  s.orderedSpeed = 5;
  s.deceleration = 3000;  // 200 a pass
  int32_t lowest = 20;
  for (int n = 1; n <= 100; ++n) {
    Pass();
    lowest = std::min(lowest, +s.speed);
  }
  EXPECT_EQ(lowest, 5);
  EXPECT_EQ(+s.speed, 5);
  // 5,800 reads 5 knots, the ordered speed: no change from there on.
  EXPECT_EQ(+s.speedAccum, 20000 - 71 * 200);
}

TEST_F(ShipMoveTest, OperationalShipsChangeSpeedThirtyPassesAtOnce) {
  Ship& s = gShips[0];
  s.status = SHIPSTATUS_OPERATIONAL;
  s.orderedSpeed = 20;
  s.speedAccum = 0;
  gClock.second = 10;
  Pass(0);
  EXPECT_EQ(+s.speedAccum, 3000);
  EXPECT_EQ(+s.speed, 3);
  s.orderedSpeed = 0;
  s.speedAccum = 500;
  gClock.second = 20;
  Pass(0);
  EXPECT_EQ(+s.speedAccum, 0);
  EXPECT_EQ(+s.speed, 0);
}

TEST_F(ShipMoveTest, TurnsAtTheDesignRateThenHardOver) {
  Ship& s = gShips[0];
  SetSpeed(s, 10);
  s.orderedHeading = 90.0f;
  s.rudder = 2;
  Pass();
  const float rate2 = 2.0f * (150.0f / 182.0f * 0.5f) / 3.0f;
  EXPECT_FLOAT_EQ(+s.heading, rate2);
  EXPECT_NEAR(+s.heading, 0.2747f, 0.0001f);
  // More than 10 degrees off: the order step puts the rudder hard over.
  EXPECT_EQ(+s.rudder, 3);
  Pass();
  const float rate3 = 3.0f * (150.0f / 182.0f * 0.5f) / 3.0f;
  EXPECT_NEAR(rate3, 0.4121f, 0.0001f);
  EXPECT_FLOAT_EQ(+s.heading, rate2 + rate3);
}

TEST_F(ShipMoveTest, DamagedSteeringTurnsSlowerAndDamageCutsSpeed) {
  Ship& s = gShips[0];
  SetSpeed(s, 10);
  s.designTurnRate = 400;
  s.displacement = 4000;
  s.damage = 500;  // damage ratio 50: turn loss 50 %, speed loss 25 %
  uint8_t steering[2] = {0, 1};
  gShipSteering[0] = steering;
  gShipSystemListLength[0][SYSLIST_STEERING] = 2;
  ShipSystemsChanged(0);
  s.orderedHeading = 180.0f;
  s.rudder = -2;  // the long way, as ordered: port
  Pass();
  gShipSteering[0] = nullptr;
  gShipSystemListLength[0][SYSLIST_STEERING] = 0;
  ShipSystemsChanged(0);
  // (100 + 50) / 2 x 400 / 100 = 300, less trunc(300 / 100 x 50) = 150.
  EXPECT_EQ(+s.turnRate, 150);
  EXPECT_EQ(+s.maxSpeed, 30 - 7);
  float step = 2.0f * (150.0f / 182.0f * 0.5f) / 3.0f;
  step = 100.0f * step / 100.0f;
  step = 50.0f * step / 100.0f;
  EXPECT_FLOAT_EQ(+s.heading, 360.0f - step);
}

TEST_F(ShipMoveTest, SnapsOntoTheOrderedHeadingFromEitherSide) {
  for (const float start : {89.9f, 90.1f}) {
    Ship& s = gShips[0];
    SetSpeed(s, 10);
    s.heading = start;
    s.orderedHeading = 90.0f;
    s.rudder = start < 90.0f ? 2 : -2;
    Pass();
    EXPECT_EQ(+s.heading, 90.0f) << start;
    EXPECT_EQ(+s.rudder, 0) << start;
  }
}

TEST_F(ShipMoveTest, AShipAtRestNeitherTurnsNorMoves) {
  Ship& s = gShips[0];
  s.orderedHeading = 90.0f;
  s.rudder = 2;
  Pass();
  EXPECT_EQ(+s.heading, 0.0f);
  EXPECT_EQ(+s.x, kCentreX);
  EXPECT_EQ(+s.y, kCentreY);
}

TEST_F(ShipMoveTest, StepsAlongTheHeadingInSinglePrecision) {
  struct Case {
    int32_t knots;
    float heading;
  } cases[] = {{1, 0.0f}, {2, 45.0f}, {10, 0.0f}, {20, 90.0f}, {30, 135.0f}};
  for (const Case& c : cases) {
    Ship& s = MakeShip(0);
    SetSpeed(s, c.knots);
    s.heading = s.orderedHeading = c.heading;
    Pass();
    const int32_t step = c.knots * 200000 / 10800;
    EXPECT_EQ(+s.x, Stepped(kCentreX, GeoSinDeg(c.heading), step)) << c.knots;
    EXPECT_EQ(+s.y, Stepped(kCentreY, GeoCosDeg(c.heading), step)) << c.knots;
  }
  // 1 knot (18 units) and 2 knots at 45 degrees (26 a side) do not move.
  Ship& slow = MakeShip(0);
  SetSpeed(slow, 2);
  slow.heading = slow.orderedHeading = 45.0f;
  Pass();
  EXPECT_EQ(+slow.x, kCentreX);
  EXPECT_EQ(+slow.y, kCentreY);
}

TEST_F(ShipMoveTest, OperationalShipsMoveEveryTenthSecondOnly) {
  Ship& s = gShips[0];
  s.status = SHIPSTATUS_OPERATIONAL;
  SetSpeed(s, 20);
  s.heading = s.orderedHeading = 90.0f;
  gClock.second = 11;
  Pass(0);
  gClock.second = 10;
  Pass(2);
  EXPECT_EQ(+s.x, kCentreX);
  gClock.second = 10;
  Pass(0);
  // 370 x 30 = 11,100 units, rounded to the float grid.
  EXPECT_EQ(+s.x, 760011072);
  EXPECT_EQ(+s.y, kCentreY);
}

TEST_F(ShipMoveTest, NoFuelHoldsTheStepToFourKnots) {
  Ship& s = gShips[0];
  SetSpeed(s, 20);
  s.fuel = 0.0f;
  Pass();
  EXPECT_EQ(+s.y, Stepped(kCentreY, -1.0f, 74));
  EXPECT_EQ(+s.maxSpeed, 5);
  EXPECT_EQ(+s.speed, 20);
}

TEST_F(ShipMoveTest, RunsAgroundOnlyWithTheSwitchOn) {
  PaintLand(1600, 1200, 1601, 1201);
  ApplyLand();
  for (const int32_t aground : {1, 0}) {
    MsgQueueReset();
    gGameOptions.aground = aground;
    Ship& s = MakeShip(0, LandWorld(1600) + 50000, LandWorld(1200) + 50000);
    SetSpeed(s, 10);
    gClock.second = 1;
    Pass(0);
    if (aground != 0) {
      EXPECT_EQ(+s.speed, 0);
      EXPECT_EQ(+s.speedAccum, 0);
      EXPECT_EQ(+s.order, ORDER_AVOID_OBSTACLE);
      EXPECT_EQ(+s.heading, 180.0f);
      EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_RAN_AGROUND});
    } else {
      EXPECT_EQ(+s.speed, 10);
      EXPECT_EQ(+s.heading, 0.0f);
      EXPECT_TRUE(Posted().empty());
    }
  }
}

// A grounded ship faces the other way and stops; then it leaves under its
// own orders, slowly on the course it turned to, and is not grounded again
// on its way off; once it has more than a turning circle of sea between
// itself and the land, its order is its own again (turning back at once
// carried ships along a coast straight back onto it).
TEST_F(ShipMoveTest, AGroundedShipLeavesTheLandItStruck) {
  PaintLand(1600, 1150, 1601, 1201);
  ApplyLand();
  Ship& s = MakeShip(0, LandWorld(1600) + 50000, LandWorld(1201) + 50000);
  SetSpeed(s, 10);
  gClock.second = 1;
  Pass(0);
  ASSERT_EQ(+s.order, ORDER_AVOID_OBSTACLE);
  EXPECT_EQ(+s.orderedHeading, 180.0f);
  const int32_t seconds = SecondsAvoiding(s, 1800);
  EXPECT_LT(seconds, 1800) << "still aground";
  EXPECT_EQ(+s.order, ORDER_NONE);
  EXPECT_EQ(+s.heading, 180.0f);
  EXPECT_GT(+s.y, LandWorld(1202) + 200000);
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_RAN_AGROUND});
}

// A ship aground at the head of a short inlet, whose reversed course runs
// onto its other shore within a turning circle, turns out through the open
// side instead of shuttling between the two shores.
TEST_F(ShipMoveTest, AShipAgroundInANarrowInletTurnsOutThroughItsOpenSide) {
  PaintLand(1599, 1199, 1600, 1199);  // the north shore
  PaintLand(1599, 1201, 1600, 1201);  // the south shore
  PaintLand(1599, 1200, 1599, 1200);  // the inlet's head to the west; east is open
  ApplyLand();
  // Just onto the south shore, sailing south.
  Ship& s = MakeShip(0, LandWorld(1600) + 50000, LandWorld(1201) + 5000);
  SetSpeed(s, 10);
  s.heading = s.orderedHeading = 180.0f;
  gClock.second = 1;
  Pass(0);
  ASSERT_EQ(+s.order, ORDER_AVOID_OBSTACLE);
  const int32_t seconds = SecondsAvoiding(s, 3600);
  EXPECT_LT(seconds, 3600) << "still in the inlet";
  EXPECT_GT(+s.x, LandWorld(1601));
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_RAN_AGROUND});
}

// A ship that struck a coast with its side, sailing along it, lies just
// over the land cell's edge: its reversed course runs along the edge and
// would never take it off. It steers off the land the nearest way.
TEST_F(ShipMoveTest, AShipAgroundAlongACoastSteersOffItsEdge) {
  PaintLand(1500, 1190, 1700, 1199);  // the coast to the north
  ApplyLand();
  // 64 units over the edge, sailing east along it.
  Ship& s = MakeShip(0, LandWorld(1600), LandWorld(1200) - 64);
  SetSpeed(s, 10);
  s.heading = s.orderedHeading = 90.0f;
  gClock.second = 1;
  Pass(0);
  ASSERT_EQ(+s.order, ORDER_AVOID_OBSTACLE);
  const int32_t seconds = SecondsAvoiding(s, 1800);
  EXPECT_LT(seconds, 1800) << "still aground";
  EXPECT_GE(+s.y, LandWorld(1200));
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_RAN_AGROUND});
}

// Automatic navigation keeps a ship off a shore whatever its orders steer
// it at; without it the ship holds the course it was given, onto the land.
TEST_F(ShipMoveTest, AutomaticNavigationKeepsAShipOrderedOntoANearShoreOffIt) {
  PaintLand(1500, 1190, 1700, 1199);  // a coast 100,000 units to the north
  ApplyLand();
  for (const uint8_t automatic : {1, 0}) {
    SCOPED_TRACE(automatic != 0 ? "automatic" : "manual");
    Ship& s = MakeShip(0, LandWorld(1600), LandWorld(1201));
    gShipAutoFlags[0][kShipAutoNavigation] = automatic;
    SetSpeed(s, 15);
    s.heading = 90.0f;
    s.orderedHeading = 20.0f;  // ordered round toward the shore
    int32_t ashore = 0;
    for (int32_t second = 1; second <= 600; ++second) {
      gClock.second = static_cast<int16_t>(second % 60);
      for (const int32_t phase : {0, 2, 4}) {
        Pass(phase);
        ashore += GeoIsLand((s.x - kLandMapOrigin) / kLandCellSize, (s.y - kLandMapOrigin) / kLandCellSize);
      }
    }
    if (automatic != 0) {
      EXPECT_EQ(ashore, 0);
    } else {
      EXPECT_GT(ashore, 0);
    }
  }
}

// A move keeps what the float grid of the position drops: a ship at one
// knot (18 units a pass) stands still for a pass, and has gone the 64 of
// the next grid point once its 36 units are past half of them.
TEST_F(ShipMoveTest, ASlowShipGainsWhatTheFloatGridDrops) {
  Ship& s = MakeShip(0);
  SetSpeed(s, 1);
  s.heading = s.orderedHeading = 90.0f;
  Pass();
  EXPECT_EQ(+s.x, kCentreX);
  Pass();
  EXPECT_EQ(+s.x, kCentreX + 64);
  EXPECT_EQ(+s.y, kCentreY);
  // Over many passes it makes its full speed good.
  for (int32_t pass = 2; pass < 3000; ++pass) Pass();
  EXPECT_NEAR(s.x - kCentreX, 3000 * 18, 64);
}

TEST_F(ShipMoveTest, LookAheadTurnsAnAutomaticShipAwayFromLand) {
  // A coast 500,000 units north of the ship.
  PaintLand(1500, 1190, 1700, 1194);
  ApplyLand();
  gShipAutoFlags[0][kShipAutoNavigation] = 1;
  Ship& s = MakeShip(0, LandWorld(1600), LandWorld(1200));
  SetSpeed(s, 10);
  gClock.second = 2;  // no check on this second
  Pass(0);
  EXPECT_EQ(+s.order, ORDER_NONE);
  gClock.second = 1;
  Pass(0);
  EXPECT_EQ(+s.order, ORDER_AVOID_OBSTACLE);
  EXPECT_EQ(+s.orderedHeading, 180.0f);
  EXPECT_EQ(+s.rudder, 3);
  for (int n = 0; n < 600 && s.order == ORDER_AVOID_OBSTACLE; ++n) Pass();
  EXPECT_EQ(+s.heading, 180.0f);
  EXPECT_EQ(+s.order, ORDER_NONE);

  // A manual ship keeps its course.
  Ship& manual = MakeShip(0, LandWorld(1600), LandWorld(1200));
  gShipAutoFlags[0][kShipAutoNavigation] = 0;
  SetSpeed(manual, 10);
  gClock.second = 1;
  Pass(0);
  EXPECT_EQ(+manual.order, ORDER_NONE);
  EXPECT_EQ(+manual.orderedHeading, 0.0f);

  // A ship at anchor off the coast is in no danger: turned about, it could
  // never come round to the course without way on.
  Ship& anchored = MakeShip(0, LandWorld(1600), LandWorld(1200));
  gShipAutoFlags[0][kShipAutoNavigation] = 1;
  gClock.second = 1;
  Pass(0);
  EXPECT_EQ(+anchored.order, ORDER_NONE);
  EXPECT_EQ(+anchored.orderedHeading, 0.0f);
}

TEST_F(ShipMoveTest, CollisionsByTheAngleBetweenTheShips) {
  struct Case {
    float headingJ;
    int32_t percent;  // of the speed kept; -1 stopped
  } cases[] = {{170.0f, 75}, {10.0f, 75}, {20.0f, 50}, {160.0f, 50}, {45.0f, 25}, {135.0f, 25}, {90.0f, -1}};
  for (const Case& c : cases) {
    MsgQueueReset();
    Ship& a = MakeShip(0);
    Ship& b = MakeShip(1);
    SetSpeed(a, 10);
    SetSpeed(b, 12);
    b.heading = c.headingJ;
    ShipCollideBeginPass();
    ShipCollide(0, 0);
    const int32_t ka = c.percent < 0 ? 0 : 10 * c.percent / 100;
    const int32_t kb = c.percent < 0 ? 0 : 12 * c.percent / 100;
    EXPECT_EQ(+a.speed, ka) << c.headingJ;
    EXPECT_EQ(+b.speed, kb) << c.headingJ;
    EXPECT_EQ(+a.speedAccum, ka * 1000) << c.headingJ;
    EXPECT_EQ(+a.orderedSpeed, c.percent < 0 ? 0 : 10) << c.headingJ;
    EXPECT_EQ(+b.heading, 340.0f) << c.headingJ;
    EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_COLLIDED}) << c.headingJ;
  }
  // Apart by more than their mean length: nothing.
  MsgQueueReset();
  Ship& a = MakeShip(0);
  Ship& b = MakeShip(1, kCentreX + 20000, kCentreY);
  SetSpeed(a, 10);
  ShipCollideBeginPass();
  ShipCollide(0, 0);
  EXPECT_EQ(+a.speed, 10);
  EXPECT_EQ(+b.heading, 0.0f);
  EXPECT_TRUE(Posted().empty());
}

// Two ships meeting bow to bow collide once in a pass: the second ship's
// own test does not meet the first again.
TEST_F(ShipMoveTest, CollisionsNeedTheSwitchAndComeOncePerPass) {
  MakeShip(1);
  SetSpeed(gShips[0], 10);
  SetSpeed(gShips[1], 10);
  gShips[1].heading = gShips[1].orderedHeading = 180.0f;
  Pass();
  EXPECT_TRUE(Posted().empty());
  gGameOptions.collision = 1;
  Pass();
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_COLLIDED});
  EXPECT_EQ(+gShips[0].speed, 7);
  EXPECT_EQ(+gShips[1].speed, 7);
}

// A player's task force in strategic movement whose guide has land 200,000
// units ahead: with AUTO COMBAT off it waits for orders; with it on nobody
// would answer, so the guide turns away and nothing holds the game.
TEST_F(ShipMoveTest, AStrategicGuideWithLandAheadWaitsOrTurnsAwayUnderAutoCombat) {
  struct Case {
    int32_t autoCombat;
    int32_t order;
    float orderedHeading;
    int32_t hold;
  };
  for (const Case c : {Case{0, ORDER_FORMATION, 0.0f, 1}, Case{1, ORDER_AVOID_OBSTACLE, 180.0f, 0}}) {
    SCOPED_TRACE(c.autoCombat);
    PaintLand(1500, 1198, 1700, 1198);
    ApplyLand();
    gGameOptions.autoCombat = c.autoCombat;
    gHoldFlags = 0;
    Ship& s = MakeShip(0, LandWorld(1600), LandWorld(1200));
    s.status = SHIPSTATUS_OPERATIONAL;
    SetSpeed(s, 20);
    MakeTf(0, 0, {0}, FORMATION_LINE_AHEAD);
    gClock.second = 10;
    Pass(0);
    EXPECT_EQ(+s.order, c.order);
    EXPECT_EQ(+s.orderedHeading, c.orderedHeading);
    EXPECT_EQ(gHoldFlags, c.hold);
  }
  // Turned away, the guide sails clear of the land move after move.
  Ship& s = gShips[0];
  for (int n = 0; n < 200 && s.order == ORDER_AVOID_OBSTACLE; ++n) {
    Pass(0);
    ASSERT_GT(+s.y, LandWorld(1199));
    ASSERT_EQ(gHoldFlags, 0);
  }
  EXPECT_EQ(+s.heading, 180.0f);
  EXPECT_EQ(+s.order, ORDER_FORMATION);
}

// The warning of land ahead holds the game once an approach, not again at
// every step while the land stays ahead, and comes again only after the way
// ahead has been clear; a guide whose route turns before the land (a course
// along a coast) is not warned at all.
TEST_F(ShipMoveTest, AStrategicGuideIsWarnedOfLandOnceAnApproachUnlessItsRouteTurnsFirst) {
  // A coast 100,000 to 200,000 units north of where each guide starts.
  PaintLand(1500, 1198, 1700, 1198);
  ApplyLand();
  gGameOptions.autoCombat = 0;
  struct Case {
    const char* what;
    int32_t turnNorth;  // the route's first point, so far north; 0 none
    int32_t hold;
  } cases[] = {
      {"no route", 0, 1},
      {"route turning east before the coast", 50000, 0},
      {"route's first point beyond the coast", 300000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ship& s = MakeShip(0, LandWorld(1600), LandWorld(1200));
    s.status = SHIPSTATUS_OPERATIONAL;
    SetSpeed(s, 20);
    TaskForce& tf = MakeTf(0, 0, {0}, FORMATION_LINE_AHEAD);
    if (c.turnNorth != 0) {
      tf.route[0] = {s.x, s.y - c.turnNorth};
      tf.route[1] = {s.x + 5000000, s.y - c.turnNorth};
    }
    gHoldFlags = 0;
    gClock.second = 10;
    Pass(0);
    EXPECT_EQ(gHoldFlags, c.hold);
  }
  // The guide without a route, still closing on the coast: no more warnings.
  Ship& s = MakeShip(0, LandWorld(1600), LandWorld(1200));
  s.status = SHIPSTATUS_OPERATIONAL;
  SetSpeed(s, 20);
  MakeTf(0, 0, {0}, FORMATION_LINE_AHEAD).orderedSpeed = 20;
  for (int32_t step = 0; step < 4; ++step) {
    gHoldFlags = 0;
    Pass(0);
    EXPECT_EQ(gHoldFlags, step == 0 ? 1 : 0) << "step " << step;
  }
  // Headed away from the coast and back toward it: a new approach.
  for (const float heading : {180.0f, 0.0f}) {
    s.heading = s.orderedHeading = heading;
    gHoldFlags = 0;
    Pass(0);
    EXPECT_EQ(gHoldFlags, heading == 0.0f ? 1 : 0) << heading;
  }
}

TEST_F(ShipMoveTest, ThePlayersShipIsHeldAtTheEdge) {
  Ship& s = MakeShip(0, kAreaMaxX - 100, kCentreY);
  SetSpeed(s, 20);
  s.heading = s.orderedHeading = 90.0f;
  Pass();
  EXPECT_LT(+s.x, kAreaMaxX);
  EXPECT_EQ(+s.speed, 0);
  EXPECT_EQ(+s.orderedSpeed, 0);
  EXPECT_EQ(gHoldFlags, 1);
}

TEST_F(ShipMoveTest, AComputerShipAtTheEdgeTurnsForHome) {
  gBaseCount = 1;
  gBases[0].approachX = kCentreX;
  gBases[0].approachY = kCentreY;
  Ship& s = MakeShip(1, kAreaMaxX - 100, kCentreY);
  SetSpeed(s, 20);
  s.heading = s.orderedHeading = 90.0f;
  Pass();
  EXPECT_EQ(+s.order, ORDER_RETURN_TO_BASE);
  // The route is planned to the approach point: it ends there.
  int32_t last = 0;
  while (last + 1 < kShipPlotPoints && gShipPlots[1][last + 1].x != -1) ++last;
  EXPECT_EQ(+gShipPlots[1][last].x, kCentreX);
  EXPECT_EQ(+gShipPlots[1][last].y, kCentreY);
  EXPECT_EQ(gHoldFlags, 0);
}

TEST_F(ShipMoveTest, AComputerTaskForceAtTheEdgeGoesHome) {
  gBaseCount = 1;
  gBases[0].approachX = kCentreX;
  gBases[0].approachY = kCentreY;
  Ship& s = MakeShip(1, kAreaMaxX - 100, kCentreY);
  SetSpeed(s, 20);
  s.heading = s.orderedHeading = 90.0f;
  TaskForce& t = MakeTf(1, 0, {1}, FORMATION_LINE_AHEAD);
  t.route[3] = {5, 5};
  Pass();
  EXPECT_EQ(+t.order, ORDER_RETURN_TO_BASE);
  EXPECT_EQ(+t.mission, TFMISSION_COMPLETED);
  EXPECT_EQ(+t.destX, kCentreX);
  EXPECT_EQ(+t.route[0].x, kCentreX);
  EXPECT_EQ(+t.route[3].x, -1);
}

TEST_F(ShipMoveTest, ASinkingShipCountsDownToSunk) {
  Ship& s = gShips[0];
  SetSpeed(s, 10);
  s.status = SHIPSTATUS_SINKING;
  s.statusCountdown = 2;
  Pass();
  EXPECT_EQ(+s.status, SHIPSTATUS_SINKING);
  EXPECT_EQ(+s.y, kCentreY);
  Pass();
  EXPECT_EQ(+s.status, SHIPSTATUS_SUNK);
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_SUNK});
}

TEST_F(ShipMoveTest, ADissolvedTaskForceLeavesItsShips) {
  gShips[0].taskForce = 3;
  gTaskForces[0][3].flagship = -1;
  Pass();
  EXPECT_EQ(+gShips[0].taskForce, -1);
  gShips[0].taskForce = 77;  // not a task force
  Pass();
  EXPECT_EQ(+gShips[0].taskForce, -1);
}

TEST_F(ShipMoveTest, TheGuidesTurnsAreRecordedForItsTaskForce) {
  SetSides(5, 0);
  for (int16_t k = 0; k < 5; ++k) MakeShip(k);
  MakeTf(0, 0, {0, 1, 2, 3}, FORMATION_LINE_AHEAD);
  Ship& g = gShips[0];
  g.rudder = 2;
  for (int32_t turn = 0; turn < 4; ++turn) {
    g.x = kCentreX + turn * 1000;
    ShipPushTrackHistory(0);
    ShipPushTrackHistory(0);  // the same turn is recorded once
    g.rudder = 0;
    ShipPushTrackHistory(0);  // the latch is released
    EXPECT_EQ(+gTrackHistory[0][0].state, kTrackPointFree);
    g.rudder = 2;
  }
  // Three points kept, the oldest dropped.
  for (int16_t k = 1; k <= 3; ++k) {
    for (int32_t p = 0; p < 3; ++p) {
      EXPECT_EQ(+gTrackHistory[k][p].state, kTrackPointSet);
      EXPECT_EQ(+gTrackHistory[k][p].x, kCentreX + (p + 1) * 1000);
    }
  }
  EXPECT_EQ(+gTrackHistory[4][0].state, kTrackPointFree);
}

TEST_F(ShipMoveTest, SpeedLimitsFromTheMachineryAndTheSea) {
  Ship& s = gShips[0];
  uint8_t funnels[2] = {0, 1};
  gShipFunnels[0] = funnels;
  gShipSystemListLength[0][SYSLIST_FUNNELS] = 2;
  ShipSystemsChanged(0);
  EXPECT_EQ(ShipEngineSpeedLimit(0), 75 * 30 / 100);
  funnels[1] = 0;
  ShipSystemsChanged(0);
  EXPECT_EQ(ShipEngineSpeedLimit(0), 30);
  uint8_t screws[1] = {2};
  gShipScrews[0] = screws;
  gShipSystemListLength[0][SYSLIST_SCREWS] = 1;
  ShipSystemsChanged(0);
  EXPECT_EQ(ShipEngineSpeedLimit(0), 0);
  gShipScrews[0] = nullptr;
  gShipFunnels[0] = nullptr;
  gShipSystemListLength[0][SYSLIST_SCREWS] = 0;
  gShipSystemListLength[0][SYSLIST_FUNNELS] = 0;
  ShipSystemsChanged(0);

  gWeather.windSpeed = 40;
  gWeather.windDirection = 90.0f;
  s.maxSpeed = 30;
  EXPECT_EQ(ShipSeaStateSpeedLoss(0), 22);
  s.maxSpeed = 9;
  EXPECT_EQ(ShipSeaStateSpeedLoss(0), 6);
  // Heading 350 and wind from 10 lie 20 degrees apart: no loss.
  s.heading = 350.0f;
  gWeather.windDirection = 10.0f;
  s.maxSpeed = 30;
  EXPECT_EQ(ShipSeaStateSpeedLoss(0), 30);

  s.damage = s.displacement / 4;
  EXPECT_EQ(ShipSpeedLossPct(0), 50);
  EXPECT_EQ(ShipTurnLossPct(0), 90);
  EXPECT_EQ(ShipReloadLossPct(0), 200);
}

}  // namespace
