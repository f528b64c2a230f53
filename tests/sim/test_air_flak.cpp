// Anti-aircraft fire at aircraft on their attack.
#include "air_fixture.h"

namespace simtest {
namespace {

// Checks flak by prediction. Two tests seed the generator, make by hand the draws the fire should
// cost and note the number that follows; then they seed alike, call AirFlakFire and compare the
// outcome and the next number. The fixture arms a ship of side 0, or a base in its place, and
// Enemy sets side 1 aircraft before it. Generator, guns and settings are shared globals, so
// seeding comes last before the call.
constexpr int16_t kShip = 0;  // side 0, the player's
constexpr int16_t kBase = 0;

class AirFlakTest : public AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    SetSides(1, 0);
    MakeShip(kShip).nation = NATION_GERMAN;
    gClock.second = 12;  // every class may fire
    gActivityFlags[ACTIVITY_AIRCRAFT] = 1;
  }
  static void Enemy(int16_t i, int32_t altitude, int32_t x = kCentreX + 100000) {
    Flight f{};
    f.state = 0;
    f.side = 1;
    f.nation = NATION_BRITISH;
    f.x = x;
    f.y = kCentreY;
    f.altitude = altitude;
    f.target = -1;
    gFlights[i] = f;
  }
};

// The rows fit together: 400 heavy guns at setting 2 give v = 1500, so 4000 give 15000 and an
// eighth of that is 1875; at setting 4 the 400 give 3000. The odds rise by 200 a difficulty step
// from 11000 for the player's units and fall by 200 from 17000 for the computer's.
TEST_F(AirFlakTest, ChanceAndOddsFollowClassAltitudeDifficultyAndSetting) {
  struct Row {
    const char* what;
    bool base;
    int32_t cls, guns, altitude, difficulty, effectiveness;
    int8_t playerSide;
    int32_t v, odds;  // 0: the class cannot fire and draws nothing
  } rows[] = {
      {"base, one light gun, setting 0", true, 3, 1, 1000, 1, 0, 0, 1, 11200},
      {"ship heavy guns above 15,000: an eighth", false, 0, 4000, 20000, 1, 2, 0, 1875, 11200},
      {"ship medium guns above 15,000 cannot reach", false, 2, 4000, 20000, 1, 2, 0, 0, 0},
      {"light guns above 5,000 cannot reach", false, 3, 4000, 6000, 1, 2, 0, 0, 0},
      {"class 1 between 10,000 and 15,000: a quarter", false, 1, 400, 12000, 1, 2, 0, 300, 11200},
      {"player's unit at difficulty 3", false, 0, 400, 0, 3, 2, 0, 1500, 11600},
      {"computer's base at difficulty 3, setting 4", true, 0, 400, 0, 3, 4, 1, 3000, 16400},
      {"computer's base, setting 3", true, 1, 8, 0, 0, 3, 1, 36, 17000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    gPlayerSide = r.playerSide;
    gDifficulty = r.difficulty;
    gCustomizer[CUST_AAA_EFFECTIVENESS][0] = r.effectiveness;
    Ship& s = gShips[kShip];
    for (int32_t c = 0; c < 4; ++c) s.aaGuns[c] = 0;
    // A base left by an earlier row would add its own draws.
    gBases[kBase].state = -1;
    if (r.base) {
      s.status = SHIPSTATUS_DOCKED;
      Base& b = MakeBase(kBase, NATION_GERMAN, kCentreX, kCentreY);
      b.aaGuns[r.cls] = static_cast<int16_t>(r.guns);
    } else {
      s.status = SHIPSTATUS_ACTIVE;
      s.aaGuns[r.cls] = r.guns;
    }
    int32_t hits = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      RandSeed(seed);
      bool expected = false;
      if (r.v > 0) {
        expected = RandBelow(r.odds) < r.v;
        // A ship's hit must pass a second draw, made only when the first succeeds; a base needs
        // just the one.
        if (expected && !r.base) expected = RandBelow(100) < 60;
      }
      const int32_t after = RandBelow(1000000);
      Enemy(0, r.altitude);
      RandSeed(seed);
      AirFlakFire();
      EXPECT_EQ(gFlights[0].state == 1, expected) << seed;
      EXPECT_EQ(RandBelow(1000000), after) << "the draws of the Part, no more: " << seed;
      hits += expected;
    }
    // A chance of 1 in 11200 may give no hit in 300 seeds, so only the large ones must show one.
    if (r.v >= 1000) {
      EXPECT_GT(hits, 0);
    }
  }
}

TEST_F(AirFlakTest, EngagedLightGunsCannotFireAgainInTheSameSecond) {
  gShips[kShip].aaGuns[3] = 1;
  Enemy(0, 1000);
  Enemy(1, 1000);
  RandSeed(99);
  // One chance (v = 2 x 1 x 3) at the first flight, none at the second.
  if (RandBelow(11200) < 6) RandBelow(100);
  const int32_t after = RandBelow(1000000);
  RandSeed(99);
  AirFlakFire();
  EXPECT_EQ(RandBelow(1000000), after);
  EXPECT_EQ(+gFlights[1].state, 0);
}

TEST_F(AirFlakTest, FlightShotDownFallsAndCountsAsLost) {
  gShips[kShip].status = SHIPSTATUS_DOCKED;
  // By the table above 400 heavy guns at setting 4 give v = 3000, so 8000 give 60000, more than
  // the odds in any row: the hit is certain without a seed.
  MakeBase(kBase, NATION_GERMAN, kCentreX, kCentreY).aaGuns[0] = 8000;
  gCustomizer[CUST_AAA_EFFECTIVENESS][0] = 4;
  Enemy(3, 0);
  Enemy(4, 0, kCentreX + 1600000);  // out of reach
  AirFlakFire();
  EXPECT_EQ(+gFlights[3].state, 1);
  EXPECT_FLOAT_EQ(gFlights[3].orderedHeading, 20.0f);
  EXPECT_EQ(+gFlights[4].state, 0);
  // The loss is booked to the aircraft's side at the hit, not at the end of the fall.
  EXPECT_EQ(gAircraftLost[1], 1);
  ASSERT_EQ(Posted().size(), 1u);
  EXPECT_EQ(+gMsgRing[0].code, MSG_SHOT_DOWN_BY_FLAK);
  EXPECT_EQ(+gMsgRing[0].args[0], 3);
  AirFlakFire();
  EXPECT_EQ(gAircraftLost[1], 1) << "a falling aircraft is not fired at again";
}

}  // namespace
}  // namespace simtest
