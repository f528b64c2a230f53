// The order step: stations on a target or in formation, plotted routes,
// patrols, intercepts, torpedo attacks, station keeping and the rudder.
#include <algorithm>
#include <cmath>

#include "core/world/geo_land.h"
#include "sim/ship.h"
#include "sim/tf.h"
#include "tests/sim/sim_fixture.h"

namespace {

using simtest::kCentreX;
using simtest::kCentreY;
using simtest::LandWorld;

class ShipOrdersTest : public simtest::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    SetSides(3, 1);
    for (int16_t k = 0; k < 4; ++k) MakeShip(k);
    gBaseCount = 1;
    gBases[0].approachX = kCentreX - 40000000;
    gBases[0].approachY = kCentreY;
  }

  float BearingTo(const Ship& s, int32_t x, int32_t y) { return GeoBearing(x - s.x, y - s.y); }
};

TEST_F(ShipOrdersTest, FollowAndShadowKeepStationOnASeenTarget) {
  struct Case {
    int8_t order;
    int32_t ox, oy;  // station offsets from the target
    int32_t ax, ay;  // the station with the target heading north
  } cases[] = {
      {ORDER_FOLLOW, 0, 200000, 0, 200000},
      {ORDER_SHADOW, 0, -300000, 0, -300000},
      {ORDER_FOLLOW, -100000, 0, -100000, 0},
      {ORDER_SHADOW, 100000, 100000, 100000, 100000},
  };
  for (const Case& c : cases) {
    Ship& s = MakeShip(0, kCentreX, kCentreY + 1000000);
    Ship& target = MakeShip(3);
    target.orderedSpeed = 12;
    s.order = c.order;
    s.orderTarget = 3;
    s.orderX = c.ox;
    s.orderY = c.oy;
    gSightMatrix[0 * kMaxShips + 3] = 1;
    ShipExecuteOrders(0);
    EXPECT_EQ(+s.orderedHeading, BearingTo(s, kCentreX + c.ax, kCentreY + c.ay)) << c.ox << " " << c.oy;
    EXPECT_EQ(+s.orderedSpeed, 30);  // far from the station: full speed
    EXPECT_EQ(+s.order, +c.order);
    gSightMatrix[0 * kMaxShips + 3] = 0;
    ShipExecuteOrders(0);
    EXPECT_EQ(+s.order, ORDER_NONE);
  }
  // No target at all ends the order without reading a ship.
  Ship& s = MakeShip(0);
  s.order = ORDER_FOLLOW;
  s.orderTarget = -1;
  ShipExecuteOrders(0);
  EXPECT_EQ(+s.order, ORDER_NONE);
}

TEST_F(ShipOrdersTest, AShipOnStationBesideItsTargetTakesItsCourseAndSpeed) {
  Ship& s = MakeShip(0, kCentreX, kCentreY + 210000);
  Ship& target = MakeShip(3);
  target.heading = 30.0f;
  target.orderedSpeed = 12;
  s.orderTarget = 3;
  ShipKeepStation(0, 10000);
  EXPECT_EQ(+s.orderedHeading, 30.0f);
  EXPECT_EQ(+s.orderedSpeed, 12);
  // Station behind: a third of the target's speed on its course.
  s.orderedHeading = 180.0f;
  ShipKeepStation(0, 100000);
  EXPECT_EQ(+s.orderedHeading, 30.0f);
  EXPECT_EQ(+s.orderedSpeed, 4);
}

TEST_F(ShipOrdersTest, PlottedRouteRunsPointByPointToItsEnd) {
  Ship& s = gShips[0];
  s.order = ORDER_FOLLOW_PLOT;
  SetSpeed(s, 10);
  gShipPlots[0][0] = {kCentreX + 10000, kCentreY};
  gShipPlots[0][1] = {kCentreX, kCentreY - 2000000};
  ShipExecuteOrders(0);
  EXPECT_EQ(+gShipPlots[0][0].x, kCentreX);
  EXPECT_EQ(+gShipPlots[0][0].y, kCentreY - 2000000);
  EXPECT_EQ(+gShipPlots[0][1].x, -1);
  EXPECT_EQ(+s.orderedHeading, 0.0f);
  EXPECT_EQ(+s.orderedSpeed, 30);
  EXPECT_TRUE(Posted().empty());

  s.y = kCentreY - 2000000 + 14000;
  ShipExecuteOrders(0);
  EXPECT_EQ(+s.order, ORDER_NONE);
  EXPECT_EQ(+s.orderedSpeed, 0);
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_SHIP_ORDERS_DONE});
}

TEST_F(ShipOrdersTest, RouteEndsDockedHomeOrUnderAutomaticNavigation) {
  Ship& s = gShips[0];
  s.order = ORDER_RETURN_TO_BASE;
  SetSpeed(s, 10);
  gShipPlots[0][0] = {kCentreX, kCentreY + 5000};
  ShipExecuteOrders(0);
  EXPECT_EQ(+s.status, SHIPSTATUS_DOCKED);
  EXPECT_EQ(+s.order, ORDER_RETURN_TO_BASE);
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_SHIP_ORDERS_DONE});

  // An automatic ship keeps its course and speed.
  MsgQueueReset();
  Ship& a = MakeShip(1);
  gShipAutoFlags[1][kShipAutoNavigation] = 1;
  a.order = ORDER_FOLLOW_PLOT;
  gShipPlots[1][0] = {kCentreX, kCentreY - 5000};
  ShipExecuteOrders(1);
  EXPECT_EQ(+a.order, ORDER_FOLLOW_PLOT);
  EXPECT_EQ(+a.status, SHIPSTATUS_ACTIVE);
  EXPECT_TRUE(Posted().empty());

  // No plotted point at all: nothing is read or changed.
  Ship& b = MakeShip(2);
  b.order = ORDER_GO_TO_POSITION;
  b.orderedHeading = 77.0f;
  ShipExecuteOrders(2);
  EXPECT_EQ(+b.order, ORDER_GO_TO_POSITION);
  EXPECT_EQ(+b.orderedHeading, 77.0f);
}

TEST_F(ShipOrdersTest, PatrolsShuttleAndCircle) {
  const PlotPoint p[4] = {{kCentreX, kCentreY}, {kCentreX + 3000000, kCentreY},
                          {kCentreX + 3000000, kCentreY + 3000000}, {kCentreX, kCentreY + 3000000}};
  Ship& s = gShips[0];
  s.order = ORDER_PATROL_LINE;
  gShipPlots[0][0] = p[0];
  gShipPlots[0][1] = p[1];
  ShipExecuteOrders(0);  // at point 1: the points change places, no steering
  EXPECT_EQ(+gShipPlots[0][0].x, +p[1].x);
  EXPECT_EQ(+gShipPlots[0][1].x, +p[0].x);
  EXPECT_EQ(+s.orderedHeading, 0.0f);
  ShipExecuteOrders(0);  // starts back in the next pass
  EXPECT_EQ(+s.orderedHeading, 90.0f);

  s.order = ORDER_PATROL_BOX;
  for (int32_t k = 0; k < 4; ++k) gShipPlots[0][k] = p[k];
  for (int32_t visit = 1; visit <= 4; ++visit) {
    const PlotPoint at = gShipPlots[0][0];
    s.x = at.x;
    s.y = at.y;
    ShipExecuteOrders(0);
    EXPECT_EQ(+gShipPlots[0][0].x, +p[visit % 4].x);
    EXPECT_EQ(+gShipPlots[0][0].y, +p[visit % 4].y);
    EXPECT_EQ(+gShipPlots[0][3].x, +at.x);
  }
}

TEST_F(ShipOrdersTest, InterceptHeadsForTheTargetUntilSeen) {
  Ship& s = gShips[0];
  Ship& target = MakeShip(3, kCentreX + 5000000, kCentreY);
  s.order = ORDER_INTERCEPT;
  s.orderTarget = 3;
  gShipContactFlag[3] = 1;
  ShipExecuteOrders(0);
  EXPECT_EQ(+s.orderX, +target.x);
  EXPECT_EQ(+s.orderY, +target.y);
  EXPECT_EQ(+s.orderedHeading, 90.0f);
  EXPECT_EQ(+s.order, ORDER_INTERCEPT);
  // No longer reported: the last known position holds.
  gShipContactFlag[3] = 0;
  target.x += 1000000;
  ShipExecuteOrders(0);
  EXPECT_EQ(+s.orderX, kCentreX + 5000000);
  gSightMatrix[0 * kMaxShips + 3] = 1;
  gShipAutoFlags[0][kShipAutoNavigation] = 1;
  ShipExecuteOrders(0);
  EXPECT_EQ(+s.order, ORDER_TACTICAL);
}

// With land between, the ship sails the route round it: the route is
// planned once and followed, and planned again when the target has moved.
TEST_F(ShipOrdersTest, InterceptSailsTheRouteRoundLandBetween) {
  // An island in path-grid cells 100..101 by 30..50, its shore a few land
  // cells inside them.
  PaintBlock(100, 30, 101, 50);
  std::fill(land_.begin(), land_.end(), 0);
  PaintLand(100 * 16 + 4, 30 * 16 + 4, 101 * 16 + 11, 50 * 16 + 11);
  ApplyLand();
  Ship& s = MakeShip(0, kLandMapOrigin + 90 * 1600000, kLandMapOrigin + 40 * 1600000);
  Ship& target = MakeShip(3, kLandMapOrigin + 110 * 1600000, kLandMapOrigin + 40 * 1600000);
  // The interceptor takes its target's ordered speed; the target lies still.
  target.orderedSpeed = 30;
  target.status = SHIPSTATUS_DOCKED;
  SetSpeed(s, 30);
  s.order = ORDER_INTERCEPT;
  s.orderTarget = 3;
  gShipContactFlag[3] = 1;
  ShipExecuteOrders(0);
  ASSERT_NE(+gShipPlots[0][0].x, -1);
  EXPECT_EQ(+s.orderedHeading, GeoBearing(gShipPlots[0][0].x - s.x, gShipPlots[0][0].y - s.y));
  // Followed, not planned again while the target stays.
  gShipPlots[0][0] = {s.x, s.y + 3000000};
  ShipExecuteOrders(0);
  EXPECT_EQ(+s.orderedHeading, 180.0f);
  EXPECT_EQ(+gShipPlots[0][0].y, s.y + 3000000);
  target.y += 1600000;
  ShipExecuteOrders(0);
  EXPECT_NE(+gShipPlots[0][0].y, s.y + 3000000);

  // Sailed out, it rounds the land on the sea and comes in sight of the
  // target's position.
  int32_t passes = 0;
  for (; passes < 100000 && GeoSeaLineClear(s.x, s.y, s.orderX, s.orderY) == 0; ++passes) {
    ShipMoveAll();
    ASSERT_EQ(GeoIsLand((s.x - kLandMapOrigin) / kLandCellSize, (s.y - kLandMapOrigin) / kLandCellSize), 0);
  }
  EXPECT_LT(passes, 100000);
  EXPECT_EQ(+s.order, ORDER_INTERCEPT);
}

TEST_F(ShipOrdersTest, AnUnreachableInterceptSendsTheShipHome) {
  // The target lies in a lake: land all round its path-grid cell.
  PaintBlock(109, 44, 111, 46);
  PaintLand(110 * 16, 45 * 16, 110 * 16 + 15, 45 * 16 + 15);
  for (int32_t r = 45 * 16 + 2; r < 45 * 16 + 14; ++r) {
    for (int32_t c = 110 * 16 + 2; c < 110 * 16 + 14; ++c) land_[size_t(r) * kLandMapColumns + c] = 0;
  }
  ApplyLand();
  Ship& s = MakeShip(0, kLandMapOrigin + 90 * 1600000, kLandMapOrigin + 45 * 1600000);
  s.order = ORDER_INTERCEPT;
  s.orderTarget = 3;
  s.orderedHeading = 12.0f;
  MakeShip(3, kLandMapOrigin + 110 * 1600000 + 800000, kLandMapOrigin + 45 * 1600000 + 800000);
  gShipContactFlag[3] = 1;
  ShipExecuteOrders(0);
  EXPECT_EQ(+s.order, ORDER_RETURN_TO_BASE);
  EXPECT_EQ(+s.orderedHeading, 12.0f);
  int32_t last = 0;
  while (last + 1 < kShipPlotPoints && gShipPlots[0][last + 1].x != -1) ++last;
  EXPECT_EQ(+gShipPlots[0][last].x, +gBases[0].approachX);
  EXPECT_EQ(+gShipPlots[0][last].y, +gBases[0].approachY);
}

TEST_F(ShipOrdersTest, TorpedoAttackRunsOnItsPassesAndPicksTheNearerBeam) {
  Ship& s = MakeShip(0, kCentreX + 100000, kCentreY + 1000000);
  MakeShip(3);
  s.order = ORDER_TORP_ATTACK;
  s.orderTarget = 3;
  s.rudder = 3;
  s.heading = 200.0f;
  gShipContactFlag[3] = 1;
  gPassPhase = 1;
  ShipExecuteOrders(0);
  EXPECT_EQ(+s.rudder, 3);  // not this phase: nothing at all, rudder included

  // A seed whose first draw lets the step run, and one that holds it.
  uint32_t go = 1;
  uint32_t hold = 1;
  for (uint32_t seed = 1; seed < 100; ++seed) {
    RandSeed(seed);
    (RandBelow(10) >= 4 ? go : hold) = seed;
  }
  gPassPhase = 2;
  RandSeed(hold);
  ShipExecuteOrders(0);
  EXPECT_EQ(+s.rudder, 3);
  RandSeed(go);
  ShipExecuteOrders(0);
  // No torpedoes known: the least firing distance, 600,000, abeam to starboard.
  EXPECT_EQ(+s.orderX, kCentreX + 600000 - s.x);
  EXPECT_EQ(+s.orderY, kCentreY - s.y);
  EXPECT_EQ(+s.orderedHeading, BearingTo(s, kCentreX + 600000, kCentreY));
  EXPECT_EQ(+s.order, ORDER_TORP_ATTACK);

  // Starboard behind land: the port position.
  PaintLand(1604, 1190, 1608, 1210);
  ApplyLand();
  RandSeed(go);
  ShipExecuteOrders(0);
  EXPECT_EQ(+s.orderX, kCentreX - 600000 - s.x);

  // Both behind land: the attack ends along the starboard offset.
  PaintLand(1592, 1190, 1596, 1210);
  ApplyLand();
  RandSeed(go);
  ShipExecuteOrders(0);
  EXPECT_EQ(+s.order, ORDER_NONE);
  EXPECT_EQ(+s.orderTarget, -1);
  EXPECT_EQ(+s.orderedHeading, 90.0f);
}

class StationTest : public ShipOrdersTest {
 protected:
  void SetUp() override {
    ShipOrdersTest::SetUp();
    TaskForce& t = MakeTf(0, 0, {0, 1, 2}, FORMATION_LINE_AHEAD);
    t.orderedSpeed = 10;
    gShips[0].orderedSpeed = 10;
    gShips[0].heading = 45.0f;
  }
};

TEST_F(StationTest, SpeedAndCourseByTheDistanceToTheStation) {
  struct Case {
    int32_t d;
    float ordered;     // ordered heading toward the station
    bool trackPoint;
    int32_t maxSpeed;
    int32_t speed;     // expected ordered speed
    float heading;     // expected ordered heading
  } cases[] = {
      {1200000, 0.0f, false, 30, 30, 0.0f},
      {600000, 0.0f, false, 30, 12, 0.0f},
      {600000, 0.0f, true, 30, 10, 0.0f},
      {100000, 0.0f, false, 30, 12, 0.0f},
      {100000, 0.0f, false, 11, 11, 0.0f},
      {100000, 260.0f, false, 30, 2, 45.0f},  // station 100 degrees to port
      {100000, 100.0f, false, 30, 2, 45.0f},  // and 100 degrees to starboard
      {10000, 0.0f, false, 30, 12, 45.0f},
      {10000, 0.0f, true, 30, 12, 0.0f},
      {3000, 0.0f, false, 30, 10, 45.0f},
  };
  for (const Case& c : cases) {
    Ship& s = gShips[1];
    s.heading = 0.0f;
    s.orderedHeading = c.ordered;
    s.maxSpeed = c.maxSpeed;
    s.turnRate = 150;
    gTrackHistory[1][0].state = c.trackPoint ? kTrackPointSet : kTrackPointFree;
    ShipKeepStation(1, c.d);
    EXPECT_EQ(+s.orderedSpeed, +c.speed) << c.d << " " << c.ordered;
    EXPECT_EQ(+s.orderedHeading, +c.heading) << c.d << " " << c.ordered;
  }
  // The guide and a ship without steering are left alone.
  gShips[0].orderedSpeed = 7;
  ShipKeepStation(0, 1200000);
  EXPECT_EQ(+gShips[0].orderedSpeed, 7);
  gShips[1].turnRate = 0;
  gShips[1].orderedSpeed = 3;
  ShipKeepStation(1, 1200000);
  EXPECT_EQ(+gShips[1].orderedSpeed, 3);
}

TEST_F(StationTest, LineAheadPassesThroughTheGuidesTurningPoints) {
  Ship& s = gShips[1];
  s.x = kCentreX;
  s.y = kCentreY + 100000;
  s.turnRate = 150;
  s.stationY = 100000;
  gTrackHistory[1][0] = {kCentreX, kCentreY + 95000, kTrackPointSet};  // within R
  gTrackHistory[1][1] = {kCentreX + 50000, kCentreY, kTrackPointSet};
  ShipExecuteOrders(1);
  EXPECT_EQ(+gTrackHistory[1][0].x, kCentreX + 50000);
  EXPECT_EQ(+gTrackHistory[1][1].state, kTrackPointFree);
  EXPECT_EQ(+s.orderedHeading, BearingTo(s, kCentreX + 50000, kCentreY));
  // Off by more than 10 degrees, but in a task force: rudder 2.
  EXPECT_EQ(+s.rudder, 2);
  // No turning point left: the station astern of the guide.
  gTrackHistory[1][0].state = kTrackPointFree;
  ShipExecuteOrders(1);
  int32_t dx = 0;
  int32_t dy = 0;
  ShipPlaceOffset(45.0f, 0, 100000, &dx, &dy);
  EXPECT_EQ(+s.orderedHeading, BearingTo(s, kCentreX + dx, kCentreY + dy));
}

TEST_F(StationTest, OtherFormationsTurnAtTheGuidesPointsShiftedByTheStation) {
  gTaskForces[0][0].formation = FORMATION_LINE_ABREAST;
  Ship& s = gShips[1];
  s.x = kCentreX + 400000;
  s.y = kCentreY + 400000;
  s.stationX = 100000;
  s.stationY = 40000;
  s.orderedHeading = 5.0f;
  // The guide is past the point by more than 1.5 x 40,000: dropped, no steering.
  gTrackHistory[1][0] = {kCentreX, kCentreY + 70000, kTrackPointSet};
  ShipExecuteOrders(1);
  EXPECT_EQ(+gTrackHistory[1][0].state, kTrackPointFree);
  EXPECT_EQ(+s.orderedHeading, 5.0f);
  // Within reach: steer at the point plus the station on the guide's heading.
  gTrackHistory[1][0] = {kCentreX, kCentreY + 50000, kTrackPointSet};
  ShipExecuteOrders(1);
  int32_t dx = 0;
  int32_t dy = 0;
  ShipPlaceOffset(45.0f, 100000, 40000, &dx, &dy);
  EXPECT_EQ(+gTrackHistory[1][0].state, kTrackPointSet);
  EXPECT_EQ(+s.orderedHeading, BearingTo(s, kCentreX + dx, kCentreY + 50000 + dy));
}

TEST_F(StationTest, TheGuideOnlyTakesTheTaskForceSpeed) {
  Ship& g = gShips[0];
  g.orderedHeading = 45.0f;
  gTaskForces[0][0].orderedSpeed = 14;
  ShipExecuteOrders(0);
  EXPECT_EQ(+g.orderedSpeed, 14);
  EXPECT_EQ(+g.orderedHeading, 45.0f);
  // A ship without a task force drops the formation order.
  gShips[2].taskForce = -1;
  ShipExecuteOrders(2);
  EXPECT_EQ(+gShips[2].order, ORDER_NONE);
}

TEST_F(ShipOrdersTest, RudderOrders) {
  struct Case {
    float heading, ordered;
    int8_t order;
    int16_t tf;
    int32_t rudder;
  } cases[] = {
      {0.0f, 0.0f, ORDER_NONE, -1, 0},      {0.0f, 5.0f, ORDER_NONE, -1, 2},
      {0.0f, 355.0f, ORDER_NONE, -1, -2},   {10.0f, 300.0f, ORDER_NONE, -1, -3},
      {300.0f, 10.0f, ORDER_NONE, -1, 3},   {0.0f, 5.0f, ORDER_TORP_EVADE, -1, 3},
      {0.0f, 5.0f, ORDER_TORP_EVADE, 0, 2}, {0.0f, 200.0f, ORDER_NONE, 0, -2},
  };
  MakeTf(0, 0, {1}, FORMATION_LINE_AHEAD);
  for (const Case& c : cases) {
    Ship& s = MakeShip(0);
    s.heading = c.heading;
    s.orderedHeading = c.ordered;
    s.order = c.order;
    s.taskForce = c.tf;
    ShipExecuteOrders(0);
    EXPECT_EQ(+s.rudder, +c.rudder) << c.heading << " " << c.ordered;
  }
}

TEST_F(ShipOrdersTest, AvoidObstacleEndsOnTheNewCourse) {
  Ship& s = gShips[0];
  s.order = ORDER_AVOID_OBSTACLE;
  s.heading = 10.0f;
  s.orderedHeading = 190.0f;
  ShipExecuteOrders(0);
  EXPECT_EQ(+s.order, ORDER_AVOID_OBSTACLE);
  s.heading = 190.0f;
  ShipExecuteOrders(0);
  EXPECT_EQ(+s.order, ORDER_NONE);
  MakeTf(0, 0, {1, 0}, FORMATION_LINE_AHEAD);
  s.order = ORDER_AVOID_OBSTACLE;
  ShipExecuteOrders(0);
  EXPECT_EQ(+s.order, ORDER_FORMATION);
}

}  // namespace
