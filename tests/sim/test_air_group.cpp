// Air groups: launch, missions, landing, endurance and fighter fights.
#include <string>

#include "air_fixture.h"
#include "core/txt.h"

namespace simtest {
namespace {

// Follows whole air groups through gAirGroups: AirLaunchGroup fills a slot, Updates flies it on,
// and flightState carries it from its mission to AIRSTATE_RTB, until landing or loss frees the
// slot. Many tests skip the slow parts by writing a state, position or endurance straight into the
// slot after the launch. The two carriers lie 50,000,000 apart, so a test that wants their groups
// to fight moves one of them. Where chance decides, a test replays the draws from a known seed or
// checks the losses against gAircraftLost.
constexpr int16_t kCarrier = 0;
constexpr int16_t kEnemyCarrier = 1;

class AirGroupTest : public AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    SetSides(1, 1);
    MakeCarrier(kCarrier, NATION_GERMAN);
    MakeCarrier(kEnemyCarrier, NATION_BRITISH, kCentreX + 50000000, kCentreY);
  }
  AirGroup& G(int16_t side, int32_t i) { return gAirGroups[side][i]; }
};

// Target 202 is base 2, counted from 200, and a transfer takes it as its new home too. The mode
// separates uses of one mission: a fighter with -1 stays over its own carrier, with 0 it escorts
// target 5; a strike with 0 flies to contact 3, with -2 to the point passed in, and then its
// target is -1. The offsets 1 and 2 tell that point from the carrier's position.
TEST_F(AirGroupTest, LaunchGivesEachMissionItsStateTargetAndAltitude) {
  gContacts[1][3].state = 0;
  gContacts[1][3].x = kCentreX + 7000000;
  gContacts[1][3].y = kCentreY - 2000000;
  MakeBase(2, NATION_GERMAN, kCentreX - 9000000, kCentreY);
  struct Row {
    uint8_t mission;
    int16_t mode, target;
    uint8_t state;
    int16_t home, groupTarget;
    int32_t altitude, destX, destY;
  } rows[] = {
      {AIRMISSION_TRANSFER, 0, 202, AIRSTATE_RTB, 202, 202, 10000, kCentreX - 9000000, kCentreY},
      {AIRMISSION_FIGHTER, -1, 0, AIRSTATE_NONE, kCarrier, kCarrier, 20000, kCentreX, kCentreY},
      {AIRMISSION_FIGHTER, 0, 5, AIRSTATE_ESCORT, kCarrier, 5, 20000, kCentreX, kCentreY},
      {AIRMISSION_TORPEDO_BOMB, 0, 3, AIRSTATE_ATTACK, kCarrier, 3, 15000, kCentreX + 7000000,
       kCentreY - 2000000},
      {AIRMISSION_DIVE_BOMB_SHIP, -2, 0, AIRSTATE_POINTSTRIKE, kCarrier, -1, 15000, kCentreX + 1,
       kCentreY + 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(int(r.mission));
    AirClearTables();
    ASSERT_EQ(AirLaunchGroup(kCarrier, 4, r.mission, 0, r.mode, kCentreX + 1, kCentreY + 2, r.target),
              0);
    const AirGroup g = G(0, 0);
    EXPECT_EQ(+g.state, 0);
    EXPECT_EQ(+g.count, 4);
    EXPECT_EQ(+g.launched, 4);
    EXPECT_EQ(+g.flightState, r.state);
    EXPECT_EQ(+g.homeUnit, r.home);
    EXPECT_EQ(+g.target, r.groupTarget);
    EXPECT_EQ(+g.orderedAltitude, r.altitude);
    EXPECT_EQ(+g.altitude, 100);
    EXPECT_EQ(+g.destX, r.destX);
    EXPECT_EQ(+g.destY, r.destY);
    EXPECT_EQ(+g.endurance, +types_[0][0].missions[r.mission].endurance);
    EXPECT_EQ(+g.weaponKind, +types_[0][0].missions[r.mission].weapon);
  }
}

// A refused launch returns -1 and leaves the first slot free. A search is the exception: three
// aircraft need three groups, and with one slot left the group already made stays in the table
// although the call returns -1. A caller must not take -1 to mean that nothing flies.
TEST_F(AirGroupTest, LaunchRefusesWhatCannotFly) {
  struct Row {
    const char* what;
    int16_t unit, count;
    uint8_t mission;
    int16_t type;
  } rows[] = {
      {"ASW", kCarrier, 2, AIRMISSION_ASW, 0},
      {"SHADOW", kCarrier, 2, AIRMISSION_SHADOW, 0},
      {"type not in the table", kCarrier, 2, AIRMISSION_FIGHTER, 9},
      {"no aircraft", kCarrier, 0, AIRMISSION_FIGHTER, 0},
      {"unit outside the tables", 250, 2, AIRMISSION_FIGHTER, 0},
      {"transfer to nowhere", kCarrier, 2, AIRMISSION_TRANSFER, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(AirLaunchGroup(r.unit, r.count, r.mission, r.type, 0, 0, 0, 240), -1);
    EXPECT_EQ(+G(0, 0).state, kAirSlotFree);
  }
  for (int32_t i = 0; i < kAirGroupsPerSide - 1; ++i) G(0, i).state = 0;
  EXPECT_EQ(AirLaunchGroup(kCarrier, 3, AIRMISSION_SEARCH, 0, 90, 0, 0, 0), -1)
      << "a search that runs out of slots part-way";
  EXPECT_EQ(+G(0, kAirGroupsPerSide - 1).mission, AIRMISSION_SEARCH) << "keeps what it made";
}

// Each aircraft becomes a group of its own, and the call returns the last slot, 2. The middle
// bearing, 300, goes first, then 20 degrees less and 20 more. The leg is half of 30,000,000 and
// then seven tenths of that: 10,500,000.
TEST_F(AirGroupTest, ComputerCarrierFansItsSearchesEitherSideOfItsSector) {
  gPlayerSide = 0;
  ASSERT_EQ(AirLaunchGroup(kEnemyCarrier, 3, AIRMISSION_SEARCH, 0, -1, 0, 0, 0), 2);
  const int32_t leg = (30000000 / 2) / 10 * 7;
  const float bearings[3] = {300.0f, 280.0f, 320.0f};
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const AirGroup g = G(1, i);
    EXPECT_EQ(+g.count, 1);
    EXPECT_EQ(+g.searchLeg, leg);
    EXPECT_EQ(+g.flightState, AIRSTATE_SEARCHLEG1);
    EXPECT_EQ(+g.destX, g.x + static_cast<int32_t>(leg * GeoSinDeg(bearings[i])));
    EXPECT_EQ(+g.destY, g.y + static_cast<int32_t>(leg * GeoCosDeg(bearings[i])));
  }
}

TEST_F(AirGroupTest, SearchFliesBothLegsAndLandsInTheHangar) {
  gFastMode = 1;
  AircraftSlot stock = gShips[kCarrier].aircraft[0];
  // The 11 set before the launch must become 12 once the aircraft lands: landing adds to the
  // stock, and the launch itself takes nothing from it.
  stock.inHangar = 11;
  gShips[kCarrier].aircraft[0] = stock;
  ASSERT_EQ(AirLaunchGroup(kCarrier, 1, AIRMISSION_SEARCH, 0, 90, 0, 0, 0), 0);
  const int32_t leg = G(0, 0).searchLeg;
  const int32_t firstX = G(0, 0).destX;
  int32_t passes = 0;
  while (G(0, 0).flightState == AIRSTATE_SEARCHLEG1 && passes++ < 500) Updates(1);
  ASSERT_EQ(+G(0, 0).flightState, AIRSTATE_SEARCHLEG2);
  EXPECT_EQ(+G(0, 0).destX, firstX);
  EXPECT_NEAR(G(0, 0).destY, kCentreY + leg, 2) << "the second leg turns 90 degrees to the south";
  while (G(0, 0).flightState == AIRSTATE_SEARCHLEG2 && passes++ < 500) Updates(1);
  ASSERT_EQ(+G(0, 0).flightState, AIRSTATE_RTB);
  while (G(0, 0).state != kAirSlotFree && passes++ < 1000) Updates(1);
  EXPECT_EQ(+G(0, 0).state, kAirSlotFree);
  EXPECT_EQ(+gShips[kCarrier].aircraft[0].inHangar, 12);
}

// The bound is 120 / 5 = 24: with exactly 24 left the fighters stay over the carrier, with 23 they
// turn home.
TEST_F(AirGroupTest, FighterShortOfEnduranceGoesHomeInDaylightAndReach) {
  ASSERT_EQ(AirLaunchGroup(kCarrier, 2, AIRMISSION_FIGHTER, 0, -1, 0, 0, 0), 0);
  G(0, 0).endurance = 120 / 5;
  Updates(1);
  EXPECT_EQ(+G(0, 0).flightState, AIRSTATE_NONE);
  G(0, 0).endurance = 120 / 5 - 1;
  Updates(1);
  EXPECT_EQ(+G(0, 0).flightState, AIRSTATE_RTB);
}

// While readyMode is set, twenty updates leave the group in its slot; once it is cleared, the
// three aircraft land and bring the hangar stock to 15.
TEST_F(AirGroupTest, ReturningGroupCirclesAReadyingCarrierUntilItsDeckIsFree) {
  ASSERT_EQ(AirLaunchGroup(kCarrier, 3, AIRMISSION_FIGHTER, 0, -1, 0, 0, 0), 0);
  G(0, 0).flightState = AIRSTATE_RTB;
  gShips[kCarrier].readyMode = 1;
  Updates(20);
  EXPECT_EQ(+G(0, 0).state, 0);
  gShips[kCarrier].readyMode = 0;
  int32_t passes = 0;
  while (G(0, 0).state != kAirSlotFree && passes++ < 200) Updates(1);
  EXPECT_EQ(+G(0, 0).state, kAirSlotFree);
  EXPECT_EQ(+gShips[kCarrier].aircraft[0].inHangar, 15);
}

// A sunk home ship costs the whole group even with a base in reach. A home slot that is merely
// empty lets it divert: the 3 aircraft go to the base 3,000,000 away, which had no stock of them
// and gets one with inHangar and assigned both 3. Without a base they are lost.
TEST_F(AirGroupTest, LandingAndLossesWhereHomeIsGone) {
  struct Row {
    const char* what;
    int8_t homeStatus;
    bool base;
    int32_t lost;
    int16_t baseHangar;
  } rows[] = {
      {"home ship sunk", SHIPSTATUS_SUNK, true, 3, 0},
      {"home slot gone, a base in reach", SHIPSTATUS_NONE, true, 0, 3},
      {"home slot gone, nowhere to land", SHIPSTATUS_NONE, false, 3, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    AirClearTables();
    gAircraftLost[0] = 0;
    gBaseCount = 0;
    // Takes away the base of the row before, which would give the last row somewhere to land.
    gBases[0].state = -1;
    MakeCarrier(kCarrier, NATION_GERMAN);
    if (r.base) MakeBase(0, NATION_GERMAN, kCentreX, kCentreY + 3000000);
    ASSERT_EQ(AirLaunchGroup(kCarrier, 3, AIRMISSION_FIGHTER, 0, -1, 0, 0, 0), 0);
    G(0, 0).flightState = AIRSTATE_RTB;
    gShips[kCarrier].status = r.homeStatus;
    gFastMode = 1;
    for (int32_t k = 0; k < 300 && G(0, 0).state != kAirSlotFree; ++k) Updates(1);
    gFastMode = 0;
    EXPECT_EQ(+G(0, 0).state, kAirSlotFree);
    EXPECT_EQ(gAircraftLost[0], r.lost);
    if (r.base) {
      const AircraftSlot a = gBases[0].aircraft[0];
      EXPECT_EQ(+a.inHangar, r.baseHangar);
      if (r.baseHangar > 0) {
        EXPECT_EQ(+a.assigned, r.baseHangar) << "a founded stock";
      }
    }
  }
}

TEST_F(AirGroupTest, EnduranceRunsOutOnStrikesAndStretchesForOthers) {
  ASSERT_EQ(AirLaunchGroup(kCarrier, 5, AIRMISSION_FIGHTER, 0, -1, 0, 0, 0), 0);
  ASSERT_EQ(AirLaunchGroup(kCarrier, 4, AIRMISSION_DIVE_BOMB_SHIP, 0, -2, 0, 0, 0), 1);
  G(0, 0).endurance = 0;
  G(0, 1).endurance = 0;
  AirTickEndurance();
  EXPECT_EQ(+G(0, 0).endurance, 1) << "fighters are given two more minutes";
  EXPECT_EQ(+G(0, 1).state, kAirSlotFree);
  EXPECT_EQ(gAircraftLost[0], 4);
  ASSERT_EQ(Posted().size(), 1u);
  EXPECT_EQ(+gMsgRing[0].code, MSG_GROUP_OUT_OF_FUEL);
  EXPECT_EQ(+gMsgRing[0].args[1], 1);
}

TEST_F(AirGroupTest, FightersOverTheirCarrierFightAStrikeThatComesWithinReach) {
  ASSERT_EQ(AirLaunchGroup(kCarrier, 10, AIRMISSION_FIGHTER, 0, -1, 0, 0, 0), 0);
  ASSERT_EQ(AirLaunchGroup(kEnemyCarrier, 12, AIRMISSION_TORPEDO_BOMB, 0, -2, kCentreX, kCentreY, 0),
            0);
  G(1, 0).x = kCentreX + 3000000;
  testing::internal::CaptureStderr();
  Updates(1);
  const std::string popup = testing::internal::GetCapturedStderr();
  // No seed is set, so the number of kills is open; the test ties each side's missing aircraft to
  // gAircraftLost instead.
  const AirGroup fighters = G(0, 0), strike = G(1, 0);
  EXPECT_GT(12 - strike.count, 0) << "strength 10 x 2 x 5 makes kills";
  EXPECT_EQ(gAircraftLost[1], 12 - strike.count);
  EXPECT_EQ(gAircraftLost[0], 10 - fighters.count);
  EXPECT_EQ(+strike.sighted, 1);
  EXPECT_FALSE(popup.empty()) << "the player's CAP reports its defence";

  // Fighters without an air-combat value kill nothing.
  AirClearTables();
  gAircraftLost[0] = gAircraftLost[1] = 0;
  types_[0][0].airCombat = 0;
  ASSERT_EQ(AirLaunchGroup(kCarrier, 10, AIRMISSION_FIGHTER, 0, -1, 0, 0, 0), 0);
  ASSERT_EQ(AirLaunchGroup(kEnemyCarrier, 12, AIRMISSION_TORPEDO_BOMB, 0, -2, kCentreX, kCentreY, 0),
            0);
  G(1, 0).x = kCentreX + 3000000;
  testing::internal::CaptureStderr();
  Updates(1);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(+G(1, 0).count, 12);
}

// A loss needs both draws, 40 in 500 and then 2 in 200, together 1 in 1250, so about three are to
// be expected in 4000 seeds. The loop ends as soon as it has met both a loss and a survival.
TEST_F(AirGroupTest, ShadowerIsLostWithTheDrawsOfItsSideAndDifficulty) {
  gDifficulty = 3;  // the player's shadower: c = 40
  int32_t lost = 0, kept = 0;
  for (uint32_t seed = 1; seed <= 4000 && (lost == 0 || kept == 0); ++seed) {
    RandSeed(seed);
    const bool expectLost = RandBelow(500) < 40 && RandBelow(200) < 2;
    AirClearTables();
    MsgQueueReset();
    ASSERT_EQ(AirLaunchGroup(kCarrier, 1, AIRMISSION_SEARCH, 0, 90, 0, 0, 0), 0);
    // AirLaunchGroup refuses AIRMISSION_SHADOW, so a search is launched and turned into a shadower
    // by hand.
    G(0, 0).mission = AIRMISSION_SHADOW;
    G(0, 0).flightState = AIRSTATE_NONE;
    G(0, 0).target = kEnemyCarrier;
    // Seeded again so that draws made by the launch cannot shift the two that decide.
    RandSeed(seed);
    Updates(1);
    if (expectLost) {
      ++lost;
      EXPECT_EQ(+G(0, 0).flightState, AIRSTATE_RTB) << seed;
      ASSERT_EQ(Posted().size(), 1u);
      EXPECT_EQ(+gMsgRing[0].code, MSG_CONTACT_LOST);
    } else {
      ++kept;
      EXPECT_EQ(+G(0, 0).flightState, AIRSTATE_NONE) << seed;
      EXPECT_EQ(+G(0, 0).destX, +gShips[kEnemyCarrier].x);
    }
  }
  EXPECT_GT(lost, 0);
  EXPECT_GT(kept, 0);
}

TEST_F(AirGroupTest, TacticalGroupWaitsForItsFlightsThenReportsAndTurnsHome) {
  ASSERT_EQ(AirLaunchGroup(kCarrier, 6, AIRMISSION_TORPEDO_BOMB, 0, -2, kCentreX, kCentreY, 0), 0);
  G(0, 0).flightState = AIRSTATE_TACTICAL;
  G(0, 0).count = 4;
  G(0, 0).hits = 2;
  const int32_t x = G(0, 0).x + 123456;
  G(0, 0).x = x;
  // One flight of the group still out holds it in AIRSTATE_TACTICAL; freeing this slot lets the
  // next update report and turn home.
  gFlights[7].state = 0;
  gFlights[7].side = 0;
  gFlights[7].group = 0;
  Updates(3);
  EXPECT_EQ(+G(0, 0).flightState, AIRSTATE_TACTICAL);
  EXPECT_EQ(+G(0, 0).x, x) << "never moves";
  gFlights[7].state = kAirSlotFree;
  testing::internal::CaptureStderr();
  Updates(1);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(+G(0, 0).flightState, AIRSTATE_RTB);
}

// A group turns 5 degrees an update and closes a smaller difference in one step: 0 to 357 is 3
// degrees and snaps, 0 to 270 goes left to 355, and 350 to 10 is 20 degrees through north, so the
// first step reaches 355.
TEST_F(AirGroupTest, TurnsTheShortWayAndSnapsOnEitherSide) {
  struct Row {
    float heading, ordered, expected;
  } rows[] = {{0, 3, 3}, {0, 357, 357}, {0, 90, 5}, {0, 270, 355}, {350, 10, 355}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.ordered);
    AirClearTables();
    ASSERT_EQ(AirLaunchGroup(kCarrier, 1, AIRMISSION_TRANSFER, 0, 0, 0, 0, kCarrier), 0);
    // Destination far along the ordered bearing, so that it holds.
    G(0, 0).x = kCentreX - static_cast<int32_t>(40000000 * GeoSinDeg(r.ordered));
    G(0, 0).y = kCentreY - static_cast<int32_t>(40000000 * GeoCosDeg(r.ordered));
    G(0, 0).destX = kCentreX;
    G(0, 0).destY = kCentreY;
    G(0, 0).heading = r.heading;
    Updates(1);
    EXPECT_NEAR(G(0, 0).heading, r.expected, 0.5);
  }
}

// What the target number means depends on the mission: 4 is a base for a land strike, 7 a contact
// for a torpedo strike. A search shows NONE whatever its target, an escort just the word, and base
// 40 or contact -1 falls back to NONE.
TEST_F(AirGroupTest, PlayerGroupTargetTextsByMission) {
  std::snprintf(gShips[kCarrier].name, sizeof gShips[kCarrier].name, "GRAF ZEPPELIN");
  std::snprintf(MakeBase(4, NATION_GERMAN, 0, 0).name, sizeof gBases[4].name, "BREST");
  struct Row {
    uint8_t mission, state;
    int16_t target;
    const char* text;
  } rows[] = {
      {AIRMISSION_TRANSFER, AIRSTATE_RTB, 0, "GRAF ZEPPELIN"},
      {AIRMISSION_FIGHTER, AIRSTATE_NONE, 0, "GRAF ZEPPELIN"},
      {AIRMISSION_FIGHTER, AIRSTATE_ESCORT, 3, "ESCORT"},
      {AIRMISSION_SEARCH, AIRSTATE_SEARCHLEG1, 2, "NONE"},
      {AIRMISSION_DIVE_BOMB_LAND, AIRSTATE_ATTACK, 4, "BREST"},
      {AIRMISSION_DIVE_BOMB_LAND, AIRSTATE_ATTACK, 40, "NONE"},
      {AIRMISSION_TORPEDO_BOMB, AIRSTATE_ATTACK, 7, "CONTACT7"},
      {AIRMISSION_TORPEDO_BOMB, AIRSTATE_ATTACK, -1, "NONE"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    AirGroup g{};
    g.mission = r.mission;
    g.flightState = r.state;
    g.target = r.target;
    g.homeUnit = kCarrier;
    gAirGroups[0][5] = g;
    EXPECT_STREQ(TxtAirGroupTarget(5), r.text);
  }
}

// Each run clears the groups and loss counts and seeds anew before launching in the same order.
// The tables are compared byte by byte, so even a stale field left in a slot by the first run
// would show up as a difference.
TEST_F(AirGroupTest, OneSeedFliesTheSameBattleTwice) {
  auto run = [&] {
    AirClearTables();
    gAircraftLost[0] = gAircraftLost[1] = 0;
    RandSeed(777);
    AirLaunchGroup(kCarrier, 10, AIRMISSION_FIGHTER, 0, -1, 0, 0, 0);
    AirLaunchGroup(kEnemyCarrier, 12, AIRMISSION_DIVE_BOMB_SHIP, 0, -2, kCentreX, kCentreY, 0);
    AirLaunchGroup(kEnemyCarrier, 4, AIRMISSION_SEARCH, 0, -1, 0, 0, 0);
    testing::internal::CaptureStderr();
    Updates(400);
    testing::internal::GetCapturedStderr();
    std::vector<uint8_t> bytes(sizeof gAirGroups);
    std::memcpy(bytes.data(), gAirGroups, sizeof gAirGroups);
    return bytes;
  };
  const std::vector<uint8_t> first = run();
  EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace simtest
