// The task-force pass: health and common limits, speed, routes and their
// ends, patrols, intercepts, timing of the approach, engagement, docking,
// and whole voyages of task forces in formation.
#include <cmath>

#include "sim/ship.h"
#include "sim/tf.h"
#include "sim/ai.h"
#include "tests/sim/sim_fixture.h"

namespace {

using simtest::kCentreX;
using simtest::kCentreY;

// Shared scene for the task-force tests. Ships 0 to 3 belong to side 0 and ships 4 to 7 to side 1.
// Each side stands in a column 100000 apart in y, so ships 0 and 4 share a position, as do 1 and
// 5. The two base approaches lie 2000000 to either side of the centre in x. Tests call single
// passes directly, or GameSecond to run the whole sequence.
class TfTest : public simtest::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    SetSides(4, 4);
    for (int16_t k = 0; k < 8; ++k) MakeShip(k, kCentreX, kCentreY + 100000 * (k % 4));
    gBaseCount = 2;
    gBases[0].approachX = kCentreX - 2000000;
    gBases[0].approachY = kCentreY;
    gBases[1].approachX = kCentreX + 2000000;
    gBases[1].approachY = kCentreY;
    gClock.second = 1;
  }

  // One game second of the session: the task-force pass in phase 0 and the
  // three movement passes.
  void GameSecond() {
    // The order matters: the task-force pass gives its orders in phase 0 before the ships move, so
    // the movement of that second already follows them. Movement runs in phases 0, 2 and 4; the
    // odd phases only set gPassPhase. The clock advances last, so every pass of a second sees the
    // same time.
    for (int32_t phase = 0; phase < 6; ++phase) {
      gPassPhase = phase;
      if (phase == 0) TfUpdateAll();
      if (phase % 2 == 0) ShipMoveAll();
    }
    if (++gClock.second == 60) {
      gClock.second = 0;
      if (++gClock.minute == 60) {
        gClock.minute = 0;
        gClock.hour = int16_t((gClock.hour + 1) % 24);
      }
    }
  }
};

// Each limit is set by a different ship: ship 1 gives speed and acceleration, ship 2 deceleration,
// ship 0 the turn rate. The ordered speed of 25 must come down with the limit, or the force would
// be ordered faster than its slowest member can go.
TEST_F(TfTest, CommonLimitsComeFromTheSlowestMember) {
  TaskForce& t = MakeTf(0, 0, {0, 1, 2}, FORMATION_LINE_AHEAD);
  t.orderedSpeed = 25;
  gShips[0].maxSpeed = 30;
  gShips[1].maxSpeed = 12;
  gShips[2].maxSpeed = 20;
  gShips[1].acceleration = 900;
  gShips[2].deceleration = 800;
  gShips[0].turnRate = 120;
  EXPECT_EQ(TfCheckShipHealth(0, 0), -1);
  EXPECT_EQ(+t.maxSpeed, 11);  // 12 less 12 / 10
  EXPECT_EQ(+t.orderedSpeed, 11);
  EXPECT_EQ(+t.acceleration, 900);
  EXPECT_EQ(+t.deceleration, 800);
  EXPECT_EQ(+t.turnRate, 120);
}

TEST_F(TfTest, ComputerSideSpeedRulesByType) {
  TaskForce& t = MakeTf(1, 0, {4, 5, 6}, FORMATION_LINE_AHEAD);
  gShips[4].type = SHIPTYPE_BB;
  gShips[4].maxSpeed = 12;
  gShips[5].type = SHIPTYPE_TR;
  gShips[5].maxSpeed = 9;   // a transport at 9 stays
  gShips[6].type = SHIPTYPE_CA;
  gShips[6].maxSpeed = 9;   // a cruiser at 9 is detached: it sets no limit
  EXPECT_EQ(TfCheckShipHealth(1, 0), -1);
  // The tenth is taken in integers, so 9 / 10 is 0 and the limit stays at the full 9.
  EXPECT_EQ(+t.maxSpeed, 9 - 0);
  gShips[5].maxSpeed = 20;
  TfCheckShipHealth(1, 0);
  // With the transport at 20, the battleship's 12 is the lowest speed that counts: 12 less 12 / 10
  // is 11. This is the step that shows the cruiser is left out, since its 9 would otherwise still
  // hold the force to 9.
  EXPECT_EQ(+t.maxSpeed, 11);
  // A battleship at 9 stays and holds the force to 9.
  gShips[4].maxSpeed = 9;
  TfCheckShipHealth(1, 0);
  EXPECT_EQ(+t.maxSpeed, 9);
}

TEST_F(TfTest, APlayersShipWithoutSteeringHoldsTheTurnRateToZero) {
  TaskForce& t = MakeTf(0, 0, {0, 1}, FORMATION_LINE_AHEAD);
  gShips[1].turnRate = 0;
  // The mark is set before the check, so the ship is met as one already marked. It stays in the
  // force, and its turn rate of 0 becomes the common minimum.
  gShips[1].statusCountdown = kTfAskedMark;
  TfCheckShipHealth(0, 0);
  EXPECT_EQ(+t.turnRate, 0);
}

// The check returns -1 while the force still has a ship to lead it and 0 once none is left. With
// ship 0 sunk, ship 1 takes over; with both sunk, the flagship becomes -1, which the docking tests
// also expect of a dissolved force.
TEST_F(TfTest, AFlagshipLostIsReplacedBeforeTheCheck) {
  TaskForce& t = MakeTf(0, 0, {0, 1}, FORMATION_LINE_AHEAD);
  gShips[0].status = SHIPSTATUS_SUNK;
  EXPECT_EQ(TfCheckShipHealth(0, 0), -1);
  EXPECT_EQ(+t.flagship, 1);
  gShips[1].status = SHIPSTATUS_SUNK;
  EXPECT_EQ(TfCheckShipHealth(0, 0), 0);
  EXPECT_EQ(+t.flagship, -1);
}

TEST_F(TfTest, StopHaltsAnOperationalForceAtOnce) {
  TaskForce& t = MakeTf(0, 0, {0, 1}, FORMATION_LINE_AHEAD);
  t.orderedSpeed = 20;
  for (int16_t k : {0, 1}) SetSpeed(gShips[k], 20);
  TfStop(0, 0);
  EXPECT_EQ(+t.orderedSpeed, 0);
  EXPECT_EQ(+gShips[1].orderedSpeed, 0);
  EXPECT_EQ(+gShips[1].speed, 20);  // an ACTIVE force slows down
  // Only ship 0, the flagship, changes status, yet ship 1 loses its speed at once too. The
  // accumulated fraction must be cleared along with the speed.
  gShips[0].status = SHIPSTATUS_OPERATIONAL;
  TfStop(0, 0);
  EXPECT_EQ(+gShips[1].speed, 0);
  EXPECT_EQ(+gShips[1].speedAccum, 0);
  // Ship 0 is counted although its status is now OPERATIONAL rather than ACTIVE.
  EXPECT_EQ(TfCountActiveShips(0, 0), 2);
}

TEST_F(TfTest, ThePlayersRouteEndsWithOneReport) {
  TaskForce& t = MakeTf(0, 0, {0, 1}, FORMATION_LINE_AHEAD);
  t.order = ORDER_FOLLOW_PLOT;
  t.mission = TFMISSION_SURFACE_ATTACK;
  t.orderedSpeed = 15;
  // This point is only 10000 away, near enough to count as reached on the first call. The second
  // point then moves to the front, -1 marks the new end of the list, and the same call already
  // steers at it: due +x, heading 90.
  t.route[0] = {kCentreX + 10000, kCentreY};
  t.route[1] = {kCentreX + 3000000, kCentreY};
  TfExecuteMission(0, 0);
  EXPECT_EQ(+t.route[0].x, kCentreX + 3000000);
  EXPECT_EQ(+t.route[1].x, -1);
  EXPECT_EQ(+gShips[0].orderedHeading, 90.0f);
  EXPECT_EQ(+gShips[0].orderedSpeed, 15);
  EXPECT_EQ(+gShips[0].rudder, 2);
  // 14000 short of the last point also counts as arrival. The call is made twice because the first
  // one clears the order, and the second must not post the report again.
  gShips[0].x = kCentreX + 3000000 - 14000;
  TfExecuteMission(0, 0);
  TfExecuteMission(0, 0);
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_TF_ORDERS_DONE});
  EXPECT_EQ(+t.order, ORDER_NONE);
  EXPECT_EQ(+t.orderedSpeed, 0);
  EXPECT_EQ(+gShips[1].orderedSpeed, 0);
}

TEST_F(TfTest, RouteEndsByMission) {
  struct Case {
    int16_t side;
    int8_t mission;
    int8_t flagshipStatus;
    int32_t missionBaseDistance;
    int8_t order;  // after the end of the route
  } cases[] = {
      {1, TFMISSION_BOMBARD, SHIPSTATUS_ACTIVE, 500000, ORDER_NONE},
      {1, TFMISSION_TRANSPORT, SHIPSTATUS_ACTIVE, 500000, ORDER_NONE},
      {1, TFMISSION_SURFACE_ATTACK, SHIPSTATUS_ACTIVE, 0, ORDER_TACTICAL},
      {1, TFMISSION_SURFACE_ATTACK, SHIPSTATUS_OPERATIONAL, 0, ORDER_RETURN_TO_BASE},
      {0, TFMISSION_DEFEND_BASE, SHIPSTATUS_ACTIVE, 0, ORDER_PATROL_BOX},
  };
  for (const Case& c : cases) {
    // Picks two ships of the side under test: 0 and 1, or 4 and 5.
    const int16_t f = c.side == 0 ? 0 : 4;
    TaskForce& t = MakeTf(c.side, 0, {f, int16_t(f + 1)}, FORMATION_LINE_AHEAD);
    gShips[f].status = c.flagshipStatus;
    gShips[f].homeBase = 0;
    t.computer = 1;
    t.order = ORDER_GO_TO_POSITION;
    t.mission = c.mission;
    t.missionBase = 1;
    // The mission base is moved relative to the flagship, so the ship stays put and the distance
    // alone varies between cases. Home is base 0 and the mission base is 1, so a return that
    // picked the wrong base would show in the route.
    gBases[1].approachX = gShips[f].x + c.missionBaseDistance;
    gBases[1].approachY = gShips[f].y;
    // A point at the flagship's own position makes the route end within this one call.
    t.route[0] = {gShips[f].x, gShips[f].y};
    TfFollowRoute(c.side, 0);
    EXPECT_EQ(+t.order, +c.order) << int(c.mission);
    if (c.order == ORDER_RETURN_TO_BASE) {
      EXPECT_EQ(+t.mission, TFMISSION_COMPLETED);
      EXPECT_EQ(+t.route[0].x, +gBases[0].approachX);
      EXPECT_EQ(+t.destX, +gBases[0].approachX);
    }
  }
}

// The end of a route means docking only near the home approach. The first call comes 2000000 away
// and lays a new leg to base 1; the second comes 5000 away and dissolves the force.
TEST_F(TfTest, ACompletedComputerForceSailsHomeThenDocks) {
  TaskForce& t = MakeTf(1, 2, {4, 5}, FORMATION_LINE_AHEAD);
  t.computer = 1;
  t.order = ORDER_RETURN_TO_BASE;
  t.mission = TFMISSION_COMPLETED;
  gShips[4].homeBase = 1;
  gShips[5].aircraft[0] = {3, 6, 2, 1, 3, 255};
  gShips[5].readyMode = 1;
  gShips[5].readyCountdown = 40;
  t.route[0] = {gShips[4].x, gShips[4].y};
  TfFollowRoute(1, 2);
  // Far from home: on to the approach point.
  EXPECT_EQ(+t.flagship, 4);
  EXPECT_EQ(+t.route[0].x, +gBases[1].approachX);
  EXPECT_EQ(+t.destX, +gBases[1].approachX);

  gShips[4].x = gBases[1].approachX + 5000;
  gShips[4].y = gBases[1].approachY;
  TfFollowRoute(1, 2);
  EXPECT_EQ(+t.flagship, -1);
  // Ship 5 has not moved and is still far from the base, but docks with the flagship: the
  // flagship's arrival decides for the whole force. Ship 5 also ends with home base 1, which the
  // test set only for ship 4.
  for (int16_t k : {4, 5}) {
    EXPECT_EQ(+gShips[k].status, SHIPSTATUS_DOCKED);
    EXPECT_EQ(+gShips[k].taskForce, -1);
    EXPECT_EQ(+gShips[k].homeBase, 1);
  }
  // Docking ends any readying of aircraft: mode and countdown are cleared, and the group ends with
  // six in the hangar and none on deck or readying.
  EXPECT_EQ(+gShips[5].readyMode, 0);
  EXPECT_EQ(+gShips[5].readyCountdown, 0);
  EXPECT_EQ(+gShips[5].aircraft[0].inHangar, 6);
  EXPECT_EQ(+gShips[5].aircraft[0].onDeck, 0);
  EXPECT_EQ(+gShips[5].aircraft[0].readying, 0);
}

TEST_F(TfTest, ThePlayersSelectedForceDocksIntoTheFlagBridge) {
  TaskForce& t = MakeTf(0, 3, {0, 1}, FORMATION_LINE_AHEAD);
  t.order = ORDER_NONE;
  t.mission = TFMISSION_COMPLETED;
  gCurrentUnit = 3;
  gCurrentShip = 0;
  gStationRequested = STATION_MAIN_GUNS;
  TfFollowRoute(0, 3);
  EXPECT_EQ(+t.flagship, -1);
  // Task forces and bases share one range of unit numbers, so 3 selects the force and
  // kUnitBaseFirst + 0 the first base. The selection has to leave the force as it dissolves, and
  // the request for the guns gives way because no ship is selected any more.
  EXPECT_EQ(gCurrentUnit, kUnitBaseFirst + 0);
  EXPECT_EQ(gCurrentShip, -1);
  EXPECT_EQ(gStationRequested, STATION_FLAG_BRIDGE);
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_TF_ORDERS_DONE});
}

TEST_F(TfTest, PatrolsOfATaskForce) {
  TaskForce& t = MakeTf(0, 0, {0}, FORMATION_LINE_AHEAD);
  const TfRoutePoint p[4] = {{kCentreX, kCentreY}, {kCentreX + 3000000, kCentreY},
                             {kCentreX + 3000000, kCentreY + 3000000}, {kCentreX, kCentreY + 3000000}};
  t.order = ORDER_PATROL_BOX;
  for (int32_t k = 0; k < 4; ++k) t.route[k] = p[k];
  // A box patrol rotates its route instead of using it up: visit 1 brings p[1] to the front, and
  // visit 4 brings back p[0]. The second call, with the ship still on the old corner, must steer
  // at the new front point.
  for (int32_t visit = 1; visit <= 4; ++visit) {
    gShips[0].x = t.route[0].x;
    gShips[0].y = t.route[0].y;
    TfExecuteMission(0, 0);
    EXPECT_EQ(+t.route[0].x, +p[visit % 4].x);
    EXPECT_EQ(+t.route[0].y, +p[visit % 4].y);
    TfExecuteMission(0, 0);
    EXPECT_EQ(+gShips[0].orderedHeading, GeoBearing(t.route[0].x - gShips[0].x, t.route[0].y - gShips[0].y));
  }
  t.order = ORDER_PATROL_LINE;
  gShips[0].x = t.route[0].x;
  gShips[0].y = t.route[0].y;
  const TfRoutePoint second = t.route[1];
  TfExecuteMission(0, 0);
  EXPECT_EQ(+t.route[0].x, +second.x);
}

TEST_F(TfTest, FollowAndInterceptOfATaskForce) {
  TaskForce& t = MakeTf(0, 0, {0, 1}, FORMATION_LINE_AHEAD);
  Ship& target = MakeShip(4, kCentreX + 3000000, kCentreY);
  target.heading = 90.0f;
  target.orderedSpeed = 17;
  t.computer = 1;
  t.order = ORDER_FOLLOW;
  t.orderTarget = 4;
  // Under ORDER_FOLLOW the offset is relative to the target and its heading. With the target
  // heading 90, a y offset of 100000 lies astern, so the point steered for is 3000000 - 100000 =
  // 2900000 away in x.
  t.orderOffsetY = 100000;
  gSightMatrix[0 * kMaxShips + 4] = 1;
  TfExecuteMission(0, 0);
  EXPECT_EQ(+gShips[0].orderedHeading, GeoBearing(3000000 - 100000, 0));
  EXPECT_EQ(+gShips[0].orderedSpeed, 17);

  t.order = ORDER_INTERCEPT;
  TfExecuteMission(0, 0);
  EXPECT_EQ(+t.order, ORDER_TACTICAL);

  // Out of sight but still reported, the target is chased at full speed. Under ORDER_INTERCEPT the
  // offset fields hold an absolute position, the target's own, not a distance from it as under
  // ORDER_FOLLOW.
  gSightMatrix[0 * kMaxShips + 4] = 0;
  gShipContactFlag[4] = 1;
  t.order = ORDER_INTERCEPT;
  TfExecuteMission(0, 0);
  EXPECT_EQ(+t.orderOffsetX, +target.x);
  EXPECT_EQ(+gShips[0].orderedHeading, 90.0f);
  EXPECT_EQ(+gShips[0].orderedSpeed, +t.maxSpeed);

  // Within 10000 of the reported position and with the target still not in sight, the intercept is
  // given up.
  gShips[0].x = target.x - 10000;
  TfExecuteMission(0, 0);
  EXPECT_EQ(+t.order, ORDER_NONE);
}

// The voyage takes about 22 hours at the maximum speed of 25, so a start at 10 arrives at 10 + 22
// - 24 = 8. A bombardment or surface attack stops to wait when it would arrive at 03:00 or 08:00,
// but a bombardment arriving at 21:00 sails on; a transport is treated the other way round at
// 08:00 and 21:00.
TEST_F(TfTest, TheApproachIsTimedForTheMissionsHours) {
  TaskForce& t = MakeTf(0, 0, {0}, FORMATION_LINE_AHEAD);
  t.mission = TFMISSION_BOMBARD;
  t.maxSpeed = 25;
  t.route[0] = {kCentreX + 100000000, kCentreY};
  EXPECT_EQ(TfRouteLength(0, 0), 100000000);
  struct Case {
    int16_t side;
    int8_t mission;
    int16_t hour;
    bool stops;
  } cases[] = {
      {0, TFMISSION_BOMBARD, 10, true},          // arrives 08:00
      {0, TFMISSION_BOMBARD, 23, false},         // arrives 21:00
      {0, TFMISSION_SURFACE_ATTACK, 5, true},    // arrives 03:00
      {1, TFMISSION_TRANSPORT, 10, false},       // arrives 08:00
      {1, TFMISSION_TRANSPORT, 23, true},        // arrives 21:00
      {0, TFMISSION_DEFEND_BASE, 10, false},     // not timed
  };
  for (const Case& c : cases) {
    TaskForce& u = gTaskForces[c.side][0];
    u = t;
    u.mission = c.mission;
    u.orderedSpeed = 20;
    if (c.side == 1) {
      MakeShip(4, gShips[0].x, gShips[0].y);
      // The copied force still names ship 0 as its flagship. Side 1 needs a ship of its own,
      // placed at the same spot so that the route length and arrival hours hold.
      u.flagship = u.guide = 4;
    }
    gClock.hour = c.hour;
    AiTimeApproach(c.side, 0);
    EXPECT_EQ(u.orderedSpeed == 0, +c.stops) << c.hour << " " << int(c.mission);
  }
}

TEST_F(TfTest, EngagementPicksTheNearestReportedEnemy) {
  TaskForce& t = MakeTf(1, 0, {4, 5}, FORMATION_LINE_AHEAD);
  gShips[4].mainGunType = 0;
  MakeShip(0, gShips[4].x + 7000000, gShips[4].y);
  MakeShip(1, gShips[4].x + 5000000, gShips[4].y);
  MakeShip(2, gShips[4].x + 9000000, gShips[4].y);
  MakeShip(3, gShips[4].x + 1000000, gShips[4].y);
  // Ship 3 is the nearest at 1000000 but is left unreported, so the choice must fall on ship 1 at
  // 5000000, ahead of 7000000 and 9000000.
  gShipContactFlag[0] = gShipContactFlag[1] = gShipContactFlag[2] = 1;
  gClock.second = 20;
  AiCheckMissionComplete(1, 0);
  EXPECT_EQ(+t.order, ORDER_INTERCEPT);
  EXPECT_EQ(+t.orderTarget, 1);
  EXPECT_EQ(+t.orderOffsetX, +gShips[1].x);

  // With a main-battery target: a firing position, at full speed.
  gShips[4].mainTarget = 3;
  gShips[4].turnRate = 150;
  t.maxSpeed = 26;
  AiCheckMissionComplete(1, 0);
  EXPECT_EQ(+t.order, ORDER_TACTICAL);
  EXPECT_EQ(+gShips[4].orderedSpeed, 26);
  // A turning point still pending in the formation holds a far target back.
  gShips[4].orderedHeading = 0.0f;
  gShips[4].orderedSpeed = 3;
  gShips[5].order = ORDER_FORMATION;
  gTrackHistory[5][0].state = kTrackPointSet;
  t.order = ORDER_NONE;
  AiCheckMissionComplete(1, 0);
  EXPECT_EQ(+gShips[4].orderedSpeed, 3);
}

// The speed the engagement gives the guide holds in the guide's own
// formation step until the engagement ends.
TEST_F(TfTest, TheEngagementSpeedHoldsForTheGuide) {
  TaskForce& t = MakeTf(1, 0, {4, 5}, FORMATION_LINE_AHEAD);
  MakeShip(3, gShips[4].x + 1000000, gShips[4].y);
  gShips[4].mainGunType = 0;
  gShips[4].mainTarget = 3;
  t.maxSpeed = 26;
  t.orderedSpeed = 12;
  gClock.second = 20;
  AiCheckMissionComplete(1, 0);
  ASSERT_EQ(+t.order, ORDER_TACTICAL);
  // 26 is the force's maximum, while its ordered speed is 12. The two differ so that the guide's
  // own step below would show at once if it fell back to the force's speed.
  ASSERT_EQ(+gShips[4].orderedSpeed, 26);
  ShipExecuteOrders(4);
  EXPECT_EQ(+gShips[4].orderedSpeed, 26);
  // Without a target the engagement is over: the task force's speed again.
  gShips[4].mainTarget = -1;
  AiCheckMissionComplete(1, 0);
  EXPECT_EQ(+t.order, ORDER_NONE);
  ShipExecuteOrders(4);
  EXPECT_EQ(+gShips[4].orderedSpeed, 12);
}

TEST_F(TfTest, AComputerConvoyBreaksOffAndGoesHome) {
  TaskForce& t = MakeTf(1, 0, {4, 5}, FORMATION_LINE_AHEAD);
  gShips[4].type = SHIPTYPE_TR;
  gShips[4].homeBase = 0;
  t.mission = TFMISSION_TRANSPORT;
  t.order = ORDER_FOLLOW_PLOT;
  // The decision is not taken every second: at 21 the call leaves the order alone, at 40 the same
  // call with nothing else changed sends the convoy home. The old route is replaced by a single
  // leg to the approach of base 0.
  gClock.second = 21;
  AiCheckMissionComplete(1, 0);
  EXPECT_EQ(+t.order, ORDER_FOLLOW_PLOT);
  gClock.second = 40;
  AiCheckMissionComplete(1, 0);
  EXPECT_EQ(+t.order, ORDER_RETURN_TO_BASE);
  EXPECT_EQ(+t.mission, TFMISSION_COMPLETED);
  EXPECT_EQ(+t.route[0].x, +gBases[0].approachX);
  EXPECT_EQ(+t.route[1].x, -1);
  EXPECT_EQ(TfIsMissionDone(1, 0), 1);
}

// A whole voyage: a computer task force in line ahead sails its route home
// in formation and docks there, the same way on every run.
TEST_F(TfTest, AVoyageHomeInFormation) {
  auto voyage = [&](std::vector<int32_t>* trace) {
    // Resets the scene so that the second voyage starts from the same state as the first; anything
    // carried over could make the traces differ.
    SetUp();
    TaskForce& t = MakeTf(1, 0, {4, 5, 6}, FORMATION_LINE_AHEAD, 60000);
    t.computer = 1;
    t.order = ORDER_RETURN_TO_BASE;
    t.mission = TFMISSION_COMPLETED;
    for (int16_t k : {4, 5, 6}) {
      gShips[k].homeBase = 1;
      gShips[k].heading = gShips[k].orderedHeading = 90.0f;
    }
    TfSetupFormation(1, 0);
    for (int16_t k : {4, 5, 6}) {
      gShips[k].x = kCentreX - 60000 * (k - 4);
      gShips[k].y = kCentreY;
    }
    t.route[0] = {kCentreX + 600000, kCentreY + 600000};
    t.route[1] = {gBases[1].approachX, gBases[1].approachY};
    int32_t seconds = 0;
    int32_t worstStation = 0;
    // The limit of 4000 seconds turns a force that never docks into a failed check below instead
    // of an endless loop.
    while (t.flagship != -1 && seconds < 4000) {
      GameSecond();
      ++seconds;
      // The flagship is tested again because GameSecond may just have docked the force, leaving no
      // guide to measure from.
      if (seconds % 60 == 0 && t.flagship != -1) {
        const Ship& g = gShips[t.guide];
        for (int16_t k : {5, 6}) {
          int32_t dx = 0;
          int32_t dy = 0;
          ShipPlaceOffset(g.heading, gShips[k].stationX, gShips[k].stationY, &dx, &dy);
          const int32_t off = GeoDistApprox(gShips[k].x - (g.x + dx), gShips[k].y - (g.y + dy));
          // The first 300 seconds are not judged, since the ships start closer together than their
          // stations and need time to fall back. Sampling once a minute, the first distance that
          // counts is at 360.
          if (seconds > 300) worstStation = std::max(worstStation, off);
        }
      }
      if (trace != nullptr && seconds % 100 == 0) {
        for (int16_t k : {4, 5, 6}) {
          trace->push_back(+gShips[k].x);
          trace->push_back(+gShips[k].y);
        }
      }
    }
    EXPECT_EQ(+t.flagship, -1) << "still at sea after " << seconds << " s";
    for (int16_t k : {4, 5, 6}) EXPECT_EQ(+gShips[k].status, SHIPSTATUS_DOCKED);
    EXPECT_LT(worstStation, 200000);
    // Three ships, flagship first: h = 1, so v = -2 and -3.
    EXPECT_EQ(+gShips[5].stationY, 120000);
    EXPECT_EQ(+gShips[6].stationY, 180000);
  };
  std::vector<int32_t> first;
  std::vector<int32_t> second;
  voyage(&first);
  voyage(&second);
  // Two empty traces would also compare equal, so the first must hold positions before the
  // comparison means anything.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

}  // namespace
