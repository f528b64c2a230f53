// The sighting pass, the fast-mode and end tests and the submarine patrols,
// on the small all-sea world: ships of both sides placed at chosen ranges,
// with the visual ranges and the light set by each test.
#include <gtest/gtest.h>

#include "core/cmd.h"
#include "core/game.h"
#include "core/sighting.h"
#include "core/world/activity.h"
#include "core/world/cust.h"
#include "core/world/smoke.h"
#include "sim/air.h"
#include "tests/sim/combat_fixture.h"
#include "tests/support/no_stations.h"

namespace simtest {
namespace {

class SightingTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    AirClearTables();
    CustSetDefaults();
    gDaylight[DAYLIGHT_SUNRISE][0] = 6;
    gDaylight[DAYLIGHT_SUNRISE][1] = 0;
    gDaylight[DAYLIGHT_SUNSET][0] = 18;
    gDaylight[DAYLIGHT_SUNSET][1] = 0;
    gDifficulty = 1;
    gSurpriseCount = 0;
    gQuietPasses[0] = gQuietPasses[1] = 0;
    std::memset(gActivityFlags, 0, sizeof gActivityFlags);
    for (SmokeCloud& c : gSmokeClouds) c = {0, 0, -1};
    for (Effect& e : gEffects) e.age = -1;
    for (Torpedo& t : gTorpedoes) t.state = kTorpedoFree;
  }

  // A lone battleship of each side without radar, `range` apart east-west.
  void Pair(int32_t range) {
    SetSides(1, 1);
    MakeShip(0, kCentreX, kCentreY).surfaceRadar = -1;
    MakeShip(1, kCentreX + range, kCentreY).surfaceRadar = -1;
    gShips[0].type = gShips[1].type = SHIPTYPE_BB;
    gShips[0].airRadar = gShips[1].airRadar = -1;
  }

  static bool Sees(int16_t a, int16_t b) { return gSightMatrix[a * kMaxShips + b] != 0; }

  static void Night() { gClock.hour = 23; }

  // The alarm redraws the station; there is no screen here.
  support::NoStationScreens noScreens_;
};

TEST_F(SightingTest, ShipsSeeEachOtherByRangeRadarLightAndSmoke) {
  struct Case {
    const char* what;
    int32_t range;
    int8_t radar0;      // ship 0's surface radar grade
    bool night;
    bool lit1;          // a star shell burns over ship 1
    bool smoke;         // a cloud halfway between them
    bool sees01, sees10;
  } cases[] = {
      {"inside the visual range", 3900000, -1, false, false, false, true, true},
      {"outside it", 4100000, -1, false, false, false, false, false},
      {"close by, even through smoke", 350000, -1, false, false, true, true, true},
      {"smoke cuts the line", 2000000, -1, false, false, true, false, false},
      {"a poor radar reaches three quarters of the table", 4400000, 0, false, false, false, true, false},
      {"and not beyond", 4600000, 0, false, false, false, false, false},
      {"a good radar the whole table", 5900000, 1, false, false, false, true, false},
      {"nothing beyond the outer cut", 6000001, 1, false, false, false, false, false},
      {"a lit ship is seen from twice the range, one way", 6000000, -1, true, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pair(c.range);
    for (auto& row : gVisualRange)
      for (int32_t& v : row) v = c.lit1 ? 3500000 : 4000000;
    gShips[0].surfaceRadar = c.radar0;
    gClock.hour = c.night ? 23 : 10;
    gEffects[0].age = c.lit1 ? 5 : -1;
    gEffects[0].x = gShips[1].x;
    gEffects[0].y = gShips[1].y;
    gSmokeClouds[0] = {kCentreX + c.range / 2, kCentreY, c.smoke ? 100 : -1};
    gSmokeActive = c.smoke ? 1 : 0;
    EnvSightingPass();
    EXPECT_EQ(Sees(0, 1), +c.sees01);
    EXPECT_EQ(Sees(1, 0), +c.sees10);
    EXPECT_EQ(gShipContactFlag[1], +c.sees01 ? 1 : 0);
  }
}

// By day the light's visual range is the longer; a ship between the two
// ranges is seen by day and not at night.
TEST_F(SightingTest, DaylightAndWeatherSetTheRange) {
  gWeather = {2, 0, 90.0f, 6};
  gClock.hour = 12;
  EnvUpdateVisibility();
  const int32_t day = gVisualRange[0][0];
  Night();
  EnvUpdateVisibility();
  const int32_t night = gVisualRange[0][0];
  ASSERT_LT(night, day);
  ASSERT_GT(night, 400000);
  Pair((day + night) / 2);
  gClock.hour = 12;
  EnvUpdateVisibility();
  EnvSightingPass();
  EXPECT_TRUE(Sees(0, 1));
  Night();
  EnvUpdateVisibility();
  EnvSightingPass();
  EXPECT_FALSE(Sees(0, 1));
}

TEST_F(SightingTest, SurpriseHoldsBackTheComputersSightingsAtNight) {
  Pair(1000000);
  Night();
  gSurpriseCount = 5;
  EnvSightingPass();
  EXPECT_TRUE(Sees(1, 0));
  EXPECT_EQ(gShipContactFlag[0], 0);  // side 1's sighting is held back
  EXPECT_EQ(gShipContactFlag[1], 1);  // the player's is not
  EXPECT_EQ(gSurpriseCount, 4);
  gPlayerSide = 1;
  EnvSightingPass();
  EXPECT_EQ(gShipContactFlag[0], 1);
  EXPECT_EQ(gSurpriseCount, 4);
  gClock.hour = 10;
  EnvSightingPass();
  EXPECT_EQ(gSurpriseCount, 0);
}

// A seen ship gets its contact number and an identification age that grows
// while it is seen and falls once it is not.
TEST_F(SightingTest, IdentificationAgesWithSight) {
  Pair(1000000);
  gContactCounter[1] = 99;
  EnvSightingPass();
  EXPECT_EQ(gShipIdentAge[1], 5);
  EXPECT_EQ(gShipContactNo[1], 99);
  EXPECT_EQ(gContactCounter[1], 0);
  for (int32_t i = 0; i < 60; ++i) EnvSightingPass();
  EXPECT_EQ(gShipIdentAge[1], 200);
  EXPECT_EQ(gShipContactNo[1], 99);
  gShips[1].x = kCentreX + 5000000;
  EnvSightingPass();
  EXPECT_EQ(gShipIdentAge[1], 190);
}

// The contact report on a task force: new (the computer's side pauses the
// game with the alarm), refreshed while seen, then aged and freed: after 601
// passes, in fast mode after 101.
TEST_F(SightingTest, ContactReportsAgeFromSeenToForgotten) {
  for (const bool fast : {false, true}) {
    SCOPED_TRACE(fast);
    Pair(1000000);
    MakeTf(1, 0, {1}, FORMATION_LINE_AHEAD);
    gShips[1].type = SHIPTYPE_CA;
    gContacts[1][0].state = kContactFree;
    gHoldFlags = 0;
    EnvSightingPass();
    const Contact& c = gContacts[1][0];
    EXPECT_EQ(+c.state, 0);
    EXPECT_EQ(+c.age, 0);
    EXPECT_EQ(+c.reported[2], 1);  // one cruiser
    EXPECT_EQ(+c.x, +gShips[1].x);
    EXPECT_EQ(gHoldFlags, 1);
    gShips[1].x = kCentreX + 5000000;
    gFastMode = fast ? 1 : 0;
    const int32_t keep = fast ? 100 : 600;
    for (int32_t i = 0; i < keep; ++i) EnvSightingPass();
    EXPECT_EQ(+gContacts[1][0].state, 0);
    EXPECT_EQ(+gContacts[1][0].x, kCentreX + 1000000);  // where it was last seen
    EnvSightingPass();
    EXPECT_EQ(+gContacts[1][0].state, kContactFree);
    gFastMode = 0;
  }
}

TEST_F(SightingTest, TorpedoWakesAreSpottedWithOneMessageInTwentyFourPasses) {
  SetSides(1, 1);
  MakeShip(0, kCentreX, kCentreY);
  MakeShip(1, kCentreX + 5000000, kCentreY);
  gDifficulty = 0;  // 45 in 100 for the player's lookouts
  gActivityFlags[ACTIVITY_TORPEDOES] = 1;
  for (int32_t t = 0; t < 2; ++t) {
    gTorpedoes[t] = {};
    gTorpedoes[t].state = kTorpedoRunning;
    gTorpedoes[t].x = kCentreX + 100000;
    gTorpedoes[t].y = kCentreY;
    gTorpedoes[t].firer = 1;
  }
  for (int32_t i = 0; i < 20 && (gTorpedoes[0].spotted == 0 || gTorpedoes[1].spotted == 0); ++i) {
    EnvSightingPass();
  }
  EXPECT_EQ(+gTorpedoes[0].spotted, 1);
  EXPECT_EQ(+gTorpedoes[1].spotted, 1);
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_TORP_SPOTTED});
  // The computer's lookouts spot without a message.
  gTorpedoes[2] = gTorpedoes[0];
  gTorpedoes[2].spotted = 0;
  gTorpedoes[2].firer = 0;
  gTorpedoes[2].x = gShips[1].x;
  for (int32_t i = 0; i < 400 && gTorpedoes[2].spotted == 0; ++i) EnvSightingPass();
  EXPECT_EQ(+gTorpedoes[2].spotted, 1);
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_TORP_SPOTTED});
}

TEST_F(SightingTest, AnAirGroupSeesATaskForceAndStrikes) {
  Pair(8000000);
  MakeTf(1, 0, {1}, FORMATION_LINE_AHEAD);
  for (auto& row : gVisualRange)
    for (int32_t& v : row) v = 4000000;
  AirGroup& g = gAirGroups[0][0];
  g.state = 0;
  g.count = 6;
  g.mission = AIRMISSION_TORPEDO_BOMB;
  g.flightState = AIRSTATE_ATTACK;
  g.x = gShips[1].x - 1000000;
  g.y = gShips[1].y;
  for (int32_t i = 0; i < 50 && g.flightState == AIRSTATE_ATTACK; ++i) EnvSightingPass();
  // The strike is flown: every aircraft of the group is airborne towards the ship,
  // and the ship's lookouts see them coming in the same pass.
  EXPECT_EQ(+g.flightState, AIRSTATE_TACTICAL);
  EXPECT_EQ(gShipContactFlag[1], 1);
  EXPECT_EQ(gTfSighted[1][0], 1);
  EXPECT_EQ(gFastMode, 0);
  EXPECT_EQ(+g.count, 0);
  int32_t airborne = 0;
  for (Flight& f : gFlights) {
    if (f.state != 0) continue;
    EXPECT_EQ(+f.side, 0);
    EXPECT_EQ(+f.mission, AIRMISSION_TORPEDO_BOMB);
    ++airborne;
    f.state = kAirSlotFree;  // the ship's lookouts would see these and mark it in contact
  }
  EXPECT_EQ(airborne, 6);
  // A fighter group sees nothing.
  g.count = 6;
  g.mission = AIRMISSION_FIGHTER;
  for (int32_t i = 0; i < 20; ++i) {
    EnvSightingPass();
    EXPECT_EQ(gShipContactFlag[1], 0);
  }
  // A searcher turns shadower of the ship it finds.
  g.mission = AIRMISSION_SEARCH;
  g.flightState = AIRSTATE_SEARCHLEG1;
  for (int32_t i = 0; i < 200 && g.mission == AIRMISSION_SEARCH; ++i) EnvSightingPass();
  EXPECT_EQ(+g.mission, AIRMISSION_SHADOW);
  EXPECT_EQ(+g.target, 1);
  EXPECT_EQ(+g.flightState, AIRSTATE_NONE);
}

class FastModeTest : public SightingTest {
 protected:
  // Two task forces of one ship each, the computer's under a plotted course.
  void TwoForces(int32_t range) {
    Pair(range);
    MakeTf(0, 0, {0}, FORMATION_LINE_AHEAD);
    TaskForce& enemy = MakeTf(1, 0, {1}, FORMATION_LINE_AHEAD);
    enemy.order = ORDER_FOLLOW_PLOT;
    gShipAutoFlags[1][kShipAutoNavigation] = 1;
  }
};

TEST_F(FastModeTest, StartsWithNothingInSightAndEndsAtTheFirstContact) {
  TwoForces(9000000);
  gQuietPasses[0] = gQuietPasses[1] = 20;
  testing::internal::CaptureStderr();
  EnvSightingPass();
  GameFastModeTest();
  EXPECT_EQ(gFastMode, 1);
  EXPECT_EQ(+gShips[0].status, SHIPSTATUS_OPERATIONAL);
  EXPECT_EQ(+gShips[1].status, SHIPSTATUS_OPERATIONAL);
  EXPECT_EQ(gSurpriseCount, 60);
  EnvSightingPass();
  GameFastModeTest();  // no second notice while it runs
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "notice:  | No enemy ships or aircaft in sight. | Starting fast mode.\n");

  gShips[1].x = kCentreX + 1000000;
  gHoldFlags = 0;
  testing::internal::CaptureStderr();
  EnvSightingPass();
  GameFastModeTest();
  EXPECT_EQ(gFastMode, 0);
  EXPECT_EQ(+gShips[0].status, SHIPSTATUS_ACTIVE);
  EXPECT_EQ(+gShips[1].status, SHIPSTATUS_ACTIVE);
  EXPECT_EQ(+gTaskForces[1][0].order, ORDER_TACTICAL);
  EXPECT_EQ(gHoldFlags, 1);
  EXPECT_EQ(gContactPause, 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("ENEMY SPOTTED."), std::string::npos);
}

TEST_F(FastModeTest, ASinkingShipOrTorpedoesKeepFastModeOff) {
  TwoForces(9000000);
  MakeShip(2, kCentreX, kCentreY + 3000000).status = SHIPSTATUS_SINKING;
  gSideShipRange[3] = 2;
  gShipCount = 3;
  gShips[2].taskForce = 0;
  GameFastModeTest();
  EXPECT_EQ(gFastMode, 0);
  EXPECT_EQ(+gShips[0].status, SHIPSTATUS_OPERATIONAL);  // side 0 has nothing sinking
  EXPECT_EQ(+gShips[1].status, SHIPSTATUS_ACTIVE);
  gShips[2].status = SHIPSTATUS_SUNK;
  gActivityFlags[ACTIVITY_TORPEDOES] = 1;
  GameFastModeTest();
  EXPECT_EQ(gFastMode, 0);
}

TEST_F(FastModeTest, TheBattleEndsWhenASideHasNoShipAfloat) {
  struct Case {
    int8_t side0, side1;
    bool over;
  } cases[] = {
      {SHIPSTATUS_ACTIVE, SHIPSTATUS_SUNK, true},
      {SHIPSTATUS_SUNK, SHIPSTATUS_DOCKED, true},
      {SHIPSTATUS_SINKING, SHIPSTATUS_ACTIVE, false},
      {SHIPSTATUS_NONE, SHIPSTATUS_ACTIVE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.side0));
    Pair(9000000);
    gShips[0].status = c.side0;
    gShips[1].status = c.side1;
    gSessionState = SESSION_PLAYING;
    testing::internal::CaptureStderr();
    GameEndTestSunk();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(gSessionState, +c.over ? SESSION_GAME_OVER : SESSION_PLAYING);
    EXPECT_EQ(told.find("ONLY ONE SIDE HAS ACTIVE SHIPS.") != std::string::npos, +c.over);
  }
  // A side without ships never ends it.
  SetSides(1, 0);
  MakeShip(0);
  gSessionState = SESSION_PLAYING;
  GameEndTestSunk();
  EXPECT_EQ(gSessionState, SESSION_PLAYING);
}

TEST_F(SightingTest, ASubmarinePatrolAttacksAConvoyInItsArea) {
  SetSides(1, 2);
  MakeShip(0, kCentreX, kCentreY);
  // Area of the convoy: columns of 80,000,000 from 600,000,000.
  MakeShip(1, 690000000, 700000000).type = SHIPTYPE_TR;
  MakeShip(2, 690000000, 700100000).type = SHIPTYPE_TR;
  gShips[1].status = gShips[2].status = SHIPSTATUS_OPERATIONAL;
  MakeTf(1, 0, {1, 2}, FORMATION_LINE_AHEAD);
  gCustomizer[CUST_SUB_OPS][0] = 4;
  SubPatrol& patrol = gSubPatrols[0][0];
  patrol.state = 0;
  patrol.area = 1 + 4 * 1;
  // Patrols in transit, not in play or with an area off the grid never attack.
  gSubPatrols[0][1] = {1, "", 5};
  gSubPatrols[0][2] = {-1, "", 5};
  gSubPatrols[0][3] = {0, "", -7};
  int32_t hours = 0;
  testing::internal::CaptureStderr();
  while (Posted().empty() && hours < 5000) {
    GameSubPatrolAttacks();
    ++hours;
    if (gSubPatrols[0][1].state == 0) gSubPatrols[0][1].state = 1;
  }
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(Posted(), std::vector<int16_t>{MSG_SUB_ATTACK});
  const int16_t target = static_cast<int16_t>(gMsgRing[0].args[0]);
  EXPECT_TRUE(target == 1 || target == 2);
  EXPECT_EQ(gTfSighted[1][0], 1);
  EXPECT_EQ(+gContacts[1][0].state, 0);
  EXPECT_EQ(+gContacts[1][0].reported[4], 2);
  // SUB OPS 4: once in about 250 hours.
  EXPECT_LT(hours, 5000);
}

}  // namespace
}  // namespace simtest
