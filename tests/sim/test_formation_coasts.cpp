// Task forces by the real coasts of the North Cape theatre: a member whose
// way to its station passes a coast by the corner of a land cell, and a
// guide turned about with the coast on the side it turns to, in battle or
// back on its way after it, keep off the land. Positions, courses and
// speeds are those the shipped battles brought the ships to.
#include <cstring>
#include <vector>

#include "core/world/geo_land.h"
#include "core/world/theatre.h"
#include "sim/ship.h"
#include "sim/tf.h"
#include "tests/sim/sim_fixture.h"
#include "tests/support/game_folder.h"

namespace {

int32_t Cell(int32_t v) { return (v - kLandMapOrigin) / kLandCellSize; }

bool OnLand(const Ship& s) { return GeoIsLand(Cell(s.x), Cell(s.y)) != 0; }

// One ship as a battle left it.
struct Placed {
  int32_t x, y;
  float heading, orderedHeading;
  int32_t speed, maxSpeed, turnRate;
};

struct CoastCase {
  const char* what;
  Placed guide;
  bool engaged;  // the guide steers on the computer's battle decisions
  bool member;   // ship 1 keeps station (stationX, stationY) on the guide
  Placed wing;
  int32_t stationX, stationY;
  int32_t seconds;
  int32_t forceSpeed = 0;  // the task force's speed, where not the guide's
};

class FormationCoastTest : public simtest::SimTest {
 protected:
  Ship& Place(int16_t i, const Placed& p) {
    Ship& s = MakeShip(i, p.x, p.y);
    SetSpeed(s, p.speed);
    s.heading = p.heading;
    s.orderedHeading = p.orderedHeading;
    s.maxSpeed = s.designMaxSpeed = p.maxSpeed;
    s.turnRate = s.designTurnRate = p.turnRate;
    return s;
  }

  // The battle switch is the world's, not the fixture's: later tests start
  // with no task force engaged.
  void TearDown() override {
    std::memset(gTfEngaged, 0, sizeof gTfEngaged);
    SimTest::TearDown();
  }

  support::InGameFolder inGameFolder_;
};

TEST_F(FormationCoastTest, ShipsOfATaskForceKeepOffARealCoast) {
  gTheatre = THEATRE_NORTH_CAPE;
  ScenLoadTheatreMaps();
  gGameOptions.aground = 1;
  const CoastCase kCases[] = {
      // A convoy's escort far out on the wing: its station lies over land
      // and it closes on the guide's course along the edge of a land cell;
      // the line to the point it steers at clips the corner of that cell.
      {"an escort closing on the guide's course past a land corner",
       {665421504, 798003520, 223.9947f, 223.9947f, 8, 8, 150},
       false,
       true,
       {665002688, 797363840, 187.32f, 187.32f, 11, 11, 415},
       1020000,
       200000,
       900},
      // A destroyer in battle off a fjord's shore, ordered round from
      // south-east to west, the shore close on its starboard side: its turn
      // at 16 knots sweeps over the land, a tight one keeps to the sea.
      {"a guide in battle turning toward its shore",
       {768424704, 710294272, 128.3917f, 279.9645f, 16, 17, 58},
       true,
       false,
       {},
       0,
       0,
       600},
      // A destroyer back on its way east when the battle is over, heading
      // west-south-west along the fjord's southern shore and gathering
      // speed: the shorter way round, to port, sweeps over that shore; a
      // tight turn keeps to the sea.
      {"a guide back on its way turning toward its shore",
       {767486080, 709952896, 253.0f, 87.95f, 9, 36, 508},
       false,
       false,
       {},
       0,
       0,
       600,
       24},
      // A destroyer heading west along the fjord's northern shore, closer
      // to it than even a tight circle is wide, sent to intercept an enemy
      // astern: the shorter way round, to starboard, runs onto that shore;
      // it turns to port, away from it.
      {"a guide turned about along a shore closer than its tightest circle",
       {767024384, 709737344, 274.08f, 90.49f, 17, 36, 508},
       false,
       false,
       {},
       0,
       0,
       600},
  };
  for (const CoastCase& c : kCases) {
    SCOPED_TRACE(c.what);
    SetSides(c.member ? 2 : 1, 0);
    Ship& guide = Place(0, c.guide);
    std::vector<int16_t> ships = {0};
    if (c.member) {
      Ship& wing = Place(1, c.wing);
      wing.stationX = c.stationX;
      wing.stationY = c.stationY;
      ships.push_back(1);
    }
    TaskForce& tf = MakeTf(0, 0, ships, FORMATION_LINE_ABREAST, 120000);
    tf.orderedSpeed = static_cast<int16_t>(c.forceSpeed != 0 ? c.forceSpeed : c.guide.speed);
    tf.order = c.engaged ? ORDER_TACTICAL : ORDER_NONE;
    gTfEngaged[0][0] = c.engaged ? 1 : 0;
    const Ship& watched = gShips[c.member ? 1 : 0];
    ASSERT_FALSE(OnLand(watched));
    int32_t ashore = 0;
    for (int32_t second = 1; second <= c.seconds; ++second) {
      gClock.second = static_cast<int16_t>(second % 60);
      for (const int32_t phase : {0, 2, 4}) {
        gPassPhase = phase;
        ShipMoveAll();
        ashore += OnLand(watched) ? 1 : 0;
      }
    }
    EXPECT_EQ(ashore, 0);
    EXPECT_EQ(+watched.order, ORDER_FORMATION);
    if (!c.member) {
      EXPECT_FLOAT_EQ(guide.heading, c.guide.orderedHeading) << "the turn is made";
    }
  }
}

// A destroyer whose land look-ahead has turned it about in the fjord, at
// the speed it had, stays on that turn until the sea ahead is clear (the
// computer's decisions leave it to it), takes the way round and the course
// that keep it off the shores, and then goes back to its force's orders.
TEST_F(FormationCoastTest, AShipTurnedAboutFromLandAtSpeedKeepsOffTheFjordsShores) {
  gTheatre = THEATRE_NORTH_CAPE;
  ScenLoadTheatreMaps();
  gGameOptions.aground = 1;
  const struct {
    const char* what;
    Placed ship;
  } kCases[] = {
      // Heading south-east in a channel two cells wide, the shore close on
      // its starboard side: the shorter way round sweeps over it before the
      // ship has lost its way.
      {"in a narrow channel", {767200320, 711210176, 127.57f, 274.04f, 21, 35, 576}},
      // Heading east at full speed, an islet inside the circle of the
      // shorter way round.
      {"with an islet inside its circle", {765341248, 711170880, 97.8f, 276.0f, 24, 36, 508}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    SetSides(1, 0);
    Ship& s = Place(0, c.ship);
    gShipAutoFlags[0][kShipAutoNavigation] = 1;
    TaskForce& tf = MakeTf(0, 0, {0}, FORMATION_LINE_AHEAD);
    tf.orderedSpeed = static_cast<int16_t>(c.ship.speed);
    s.order = ORDER_AVOID_OBSTACLE;
    ASSERT_FALSE(OnLand(s));
    int32_t ashore = 0;
    int32_t avoiding = 0;
    for (int32_t second = 1; second <= 900; ++second) {
      gClock.second = static_cast<int16_t>(second % 60);
      for (const int32_t phase : {0, 2, 4}) {
        gPassPhase = phase;
        ShipMoveAll();
        ashore += OnLand(s) ? 1 : 0;
      }
      avoiding += s.order == ORDER_AVOID_OBSTACLE ? 1 : 0;
    }
    EXPECT_EQ(ashore, 0);
    EXPECT_EQ(+s.order, ORDER_FORMATION);
    EXPECT_GT(avoiding, 20) << "held on its turn past the computer's decisions";
  }
}

}  // namespace
