// Torpedoes: the fan's headings, a full table, the track's run and hit
// radius, unarmed and armed meetings, the automatic fire and reloading.
#include <gtest/gtest.h>

#include <vector>

#include "tests/sim/combat_fixture.h"

namespace simtest {
namespace {

class TorpTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    SetSides(1, 1);
    MakeShip(0, kCentreX, kCentreY);
    MakeShip(1, kCentreX + 2000000, kCentreY);
  }

  static int32_t Running() {
    int32_t n = 0;
    for (const Torpedo& t : gTorpedoes) n += t.state == kTorpedoRunning ? 1 : 0;
    return n;
  }

  // One running torpedo of ship 0 at (x, y).
  Torpedo& Place(int32_t x, int32_t y, float heading, int32_t speed, int32_t arming, int32_t run = 1000) {
    Torpedo& t = gTorpedoes[0];
    t = Torpedo{kTorpedoRunning, {0, 0}, 1, x, y, speed, heading, arming, run, 0, 1};
    gTorpedoesRunning = 1;
    return t;
  }

  static void Step(int32_t phase) {
    gPassPhase = phase;
    TorpRunAll();
  }
};

TEST_F(TorpTest, FanHeadingsBySpread) {
  struct Case {
    int32_t spread, count;
    std::vector<float> headings;
  };
  const Case cases[] = {{0, 4, {86, 89, 92, 95}}, {1, 3, {89, 90, 91}}, {2, 2, {87, 93}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spread);
    TorpClearAll();
    torpMounts_[0].clear();
    TorpMount& m = TorpMounts(0, static_cast<int8_t>(c.count));
    m.target = 1;
    TorpLaunchSpread(0, c.count, c.spread, 0, 90.0f, &m, &torps_[kTorpedo], 0);
    for (size_t k = 0; k < c.headings.size(); ++k) {
      const Torpedo t = gTorpedoes[k];
      EXPECT_EQ(+t.state, kTorpedoRunning);
      EXPECT_FLOAT_EQ(t.heading, c.headings[k]);
      EXPECT_EQ(+t.arming, 180);
      EXPECT_EQ(+t.run, 3000);
      EXPECT_EQ(+t.speed, 30);
      EXPECT_EQ(+t.aim, 1);
      EXPECT_EQ(+t.spotted, 1);
    }
    EXPECT_EQ(+m.loaded, 0);
    EXPECT_EQ(+m.launchFlash, 20);
  }
  EXPECT_EQ(+gShipWeaponStats[0][kWeaponGroupTorpedoes].fired, 9);
}

TEST_F(TorpTest, FullTableLeavesTheRestOfTheFanLoaded) {
  for (int32_t k = 0; k < kTorpedoSlots - 2; ++k) gTorpedoes[k].state = kTorpedoRunning;
  TorpMount& m = TorpMounts(0, 4);
  m.reloadCountdown = 77;
  TorpLaunchSpread(0, 4, 0, 0, 90.0f, &m, &torps_[kTorpedo], 0);
  EXPECT_EQ(Running(), kTorpedoSlots);
  EXPECT_EQ(+m.loaded, 2);
  EXPECT_EQ(+m.reloadCountdown, 77);
  EXPECT_EQ(+m.launchFlash, -1);
}

// The hit radius of a 240-long ship is 1000 end-on, growing to 90 / 22 of
// that at right angles. An unarmed torpedo that meets the ship is a dud.
TEST_F(TorpTest, HitRadiusGrowsWithTheCrossingAngle) {
  struct Case {
    float heading;
    int32_t offset;  // south of the ship
    bool meets;
  };
  const Case cases[] = {{90.0f, 3000, true}, {90.0f, 4200, false}, {0.0f, 3000, false},
                        {0.0f, 900, true},   {45.0f, 2000, true},  {45.0f, 2100, false}};
  gShips[1].length = 240;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heading << " " << c.offset);
    MsgQueueReset();
    Place(gShips[1].x, gShips[1].y + c.offset, c.heading, 0, 5);
    Step(0);
    EXPECT_EQ(Posted(), c.meets ? std::vector<int16_t>{MSG_TORP_DUD} : std::vector<int16_t>{});
    EXPECT_EQ(+gTorpedoes[0].state, c.meets ? kTorpedoFree : kTorpedoRunning);
  }
}

TEST_F(TorpTest, ArmedTorpedoHitsAndIsCounted) {
  Grid(1, 2, 2, 4, CELL_SUPERSTRUCTURE, 100);
  gCustomizer[CUST_TORP_DUD_RATE][0] = 0;
  Place(gShips[1].x - 500, gShips[1].y, 90.0f, 0, 0);
  Step(0);
  EXPECT_EQ(+gTorpedoes[0].state, kTorpedoFree);
  // Side 1 ships take every hit that is not a dud (5 % at setting 0).
  ASSERT_EQ(Posted(), std::vector<int16_t>{MSG_TORP_EXPLODING_HIT});
  EXPECT_EQ(+gShipWeaponStats[0][kWeaponGroupTorpedoes].hits, 1);
  EXPECT_EQ(+gShipTorpHitAge[1][0], 0);
  EXPECT_GT(+gShips[1].damage, 0);
}

// A torpedo that passes abeam of a ship runs out its steps and sinks.
TEST_F(TorpTest, TorpedoThatMissesRunsOutAndIsFreed) {
  Place(gShips[1].x - 200000, gShips[1].y + 60000, 90.0f, 30, 0, 30);
  for (int32_t step = 0; step < 29; ++step) Step(step % 3 * 2);
  ASSERT_EQ(+gTorpedoes[0].state, kTorpedoRunning);
  // 555 units a step, each sum rounded in single precision.
  EXPECT_NEAR(gTorpedoes[0].x, gShips[1].x - 200000 + 29 * 555, 29 * 64);
  Step(0);
  EXPECT_EQ(+gTorpedoes[0].state, kTorpedoFree);
  EXPECT_TRUE(Posted().empty());
  Step(2);
  EXPECT_EQ(+gTorpedoesRunning, 0);
}

TEST_F(TorpTest, AutomaticFireAimsForFiftySecondsThenLaunchesTheFan) {
  struct Case {
    int32_t distance;
    bool fires;
  };
  // Beyond 40,000 and short of three quarters of the 1,600,000 range.
  const Case cases[] = {{500000, true}, {30000, false}, {1250000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    TorpClearAll();
    torpMounts_[0].clear();
    gShips[1].x = kCentreX + c.distance;
    SeeEachOther();
    gShipAutoFlags[0][kShipAutoTorpedoes] = 1;
    TorpMount& m = TorpMounts(0, 4);
    AiTorpedoFire();
    EXPECT_EQ(+m.target, c.fires ? 1 : -1);
    for (int32_t second = 0; second < 50; ++second) AiTorpedoFire();
    EXPECT_EQ(Running(), 0);
    AiTorpedoFire();
    EXPECT_EQ(Running(), c.fires ? 4 : 0);
    EXPECT_EQ(+m.target, -1);
  }
}

TEST_F(TorpTest, TubeReloadsAfterNinetyMinutes) {
  TorpMount& m = TorpMounts(0, 2, 1);
  m.loaded = 0;
  AiTorpedoFire();
  EXPECT_EQ(+m.reloadCountdown, 5400);
  for (int32_t second = 0; second < 5399; ++second) AiTorpedoFire();
  EXPECT_EQ(+m.loaded, 0);
  AiTorpedoFire();
  EXPECT_EQ(+m.loaded, 1);
  EXPECT_EQ(+m.reloads, 0);
  EXPECT_EQ(+m.reloadCountdown, -1);
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_TUBE_LOADED});
}

}  // namespace
}  // namespace simtest
