// Airfields' own air operations: the readying countdown, CAP over the base,
// search fans and the computer's strikes.
#include <string>
#include <tuple>
#include <vector>

#include "air_fixture.h"
#include "core/game.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/world/rand.h"

namespace simtest {
namespace {

// Types of every nation: 0 fighter, 1 torpedo bomber, 2 recce, 3 dive bomber.
constexpr uint8_t kFighter = 0, kTorpedo = 1, kRecce = 2, kDive = 3;
// Base 0 is the player's (German), base 1 the computer's (British).
constexpr int16_t kOwn = 0, kEnemy = 1;

// One airfield stands on each side, 3000000 apart, with the same four aircraft types for every
// nation. Tests fill stocks with Put, let AirBaseOperations or AirBaseStrikeContact ready
// aircraft, and use ToDeck in place of the countdown so that the next operations call can launch
// them. The countdown itself is tested through AirBaseReadiness.
class BaseAirTest : public AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    for (int32_t n = 0; n < kNationCount; ++n) {
      types_[n] = {TestAircraft("FIGHTER"), TestAircraft("TORPEDO"), TestAircraft("RECCE"), TestAircraft("DIVE")};
      types_[n][kTorpedo].role = 1;
      types_[n][kRecce].role = 4;
      types_[n][kDive].role = 2;
      gAircraftTypes[n] = types_[n].data();
      gAircraftTypeCount[n] = 4;
    }
    for (int16_t b : {kOwn, kEnemy}) {
      Base& base = MakeBase(b, b == kOwn ? NATION_GERMAN : NATION_BRITISH, kCentreX + b * 3000000, kCentreY);
      base.airOpsValues[1] = 100;
      // The arc is 90 degrees wide around 45; the number of searchers and the fan below are worked
      // out from it.
      base.searchArcStart = 0;
      base.searchArcEnd = 90;
      base.searchBearing = 45.0f;
    }
    gGameOptions = {0, 1, 0, 0};
    gFastMode = 0;
    // At 10:05:00 both the five-minute tick and the daylight condition hold, so a test has to
    // change the clock to block operations.
    gClock.hour = 10;
    gClock.minute = 5;
    gClock.second = 0;
  }
  static AircraftSlot Stock(int16_t b, int32_t i) { return gBases[b].aircraft[i]; }
  static void Put(int16_t b, int32_t i, uint8_t type, int16_t hangar) {
    gBases[b].aircraft[i] = {type, hangar, 0, 0, hangar, 255};
  }
  static void ToDeck(int16_t b, int32_t i, uint8_t mission) {
    AircraftSlot a = gBases[b].aircraft[i];
    // The readying aircraft must be added before the field is zeroed, or they would vanish from
    // the stock.
    a.onDeck = static_cast<int16_t>(a.onDeck + a.readying);
    a.readying = 0;
    a.mission = mission;
    gBases[b].aircraft[i] = a;
    // Mode and countdown are cleared too, because a base still marked as readying would not be
    // ready for its next decision.
    gBases[b].readyMode = 0;
    gBases[b].readyCountdown = 0;
  }
  // The group count is returned, and the aircraft are added to whatever the pointer already holds,
  // so callers start it at 0. A null pointer skips the sum.
  static int32_t GroupsOf(int16_t side, uint8_t mission, int32_t* aircraft = nullptr) {
    int32_t n = 0;
    for (const AirGroup& g : gAirGroups[side]) {
      if (g.state == kAirSlotFree || g.mission != mission) continue;
      ++n;
      if (aircraft != nullptr) *aircraft += g.count;
    }
    return n;
  }
};

TEST_F(BaseAirTest, AFortyMinuteReadyingEndsAfter240FastPasses) {
  gCustomizer[CUST_READY_TIME][1] = 0;  // 40 minutes
  Put(kEnemy, 0, kTorpedo, 10);
  gBases[kEnemy].aircraft[0].readying = 4;
  gBases[kEnemy].readyMode = 1;
  gBases[kEnemy].readyCountdown = 2400;
  gFastMode = 1;
  // In fast mode each call takes off ten seconds, so 2400 needs 240 calls. After 239 there are 10
  // left and the mode must still be 1.
  for (int32_t pass = 0; pass < 239; ++pass) AirBaseReadiness(kEnemy);
  EXPECT_EQ(+gBases[kEnemy].readyMode, 1);
  AirBaseReadiness(kEnemy);
  EXPECT_EQ(+gBases[kEnemy].readyMode, 0);
  EXPECT_EQ(+Stock(kEnemy, 0).onDeck, 4);
  EXPECT_EQ(+Stock(kEnemy, 0).readying, 0);

  // In normal play the countdown steps once every ten game seconds.
  gFastMode = 0;
  gBases[kEnemy].readyMode = 1;
  gBases[kEnemy].readyCountdown = 20;
  // Second 0 does not step a base although it steps a carrier; of the seconds tried here only 11
  // does.
  for (int16_t second : {0, 2, 5, 9}) {
    gClock.second = second;
    AirBaseReadiness(kEnemy);
  }
  EXPECT_EQ(+gBases[kEnemy].readyCountdown, 20);
  gClock.second = 11;
  AirBaseReadiness(kEnemy);
  EXPECT_EQ(+gBases[kEnemy].readyCountdown, 10);
}

TEST_F(BaseAirTest, TheEndOfAReadyingIsToldToThePlayerUnlessItsFightersGoToCap) {
  struct Case {
    const char* name;
    uint8_t type;
    int32_t capPercent;
    bool told;
  };
  const Case cases[] = {
      {"bombers", kTorpedo, 50, true},
      {"fighters with no CAP kept", kFighter, 0, true},
      {"fighters for the CAP", kFighter, 50, false},
  };
  gFastMode = 1;
  // One call in fast mode uses up the countdown of 10, so each case finishes its readying inside
  // the loop body.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(kOwn, 0, c.type, 10);
    gBases[kOwn].aircraft[0].readying = 3;
    gBases[kOwn].aircraft[0].mission = c.type == kFighter ? AIRMISSION_FIGHTER : AIRMISSION_TORPEDO_BOMB;
    gBases[kOwn].capPercent = c.capPercent;
    gBases[kOwn].readyMode = 1;
    gBases[kOwn].readyCountdown = 10;
    // The flag stays set after a case that tells the player, so it is cleared for the next one.
    gHoldFlags = 0;
    testing::internal::CaptureStderr();
    AirBaseReadiness(kOwn);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(+Stock(kOwn, 0).onDeck, 3);
    // Being told means two things together: the game is held and text is written. Fighters meant
    // for the CAP cause neither.
    EXPECT_EQ(gHoldFlags != 0, c.told);
    EXPECT_EQ(!told.empty(), c.told);
  }
}

TEST_F(BaseAirTest, StowingAndTheComputersEveningStow) {
  gFastMode = 1;
  Put(kOwn, 0, kTorpedo, 6);
  gBases[kOwn].aircraft[0].readying = 4;
  gBases[kOwn].readyMode = 2;
  gBases[kOwn].readyCountdown = 10;
  // An empty queue makes slot 0 the message of this stow.
  MsgQueueReset();
  AirBaseReadiness(kOwn);
  // 6 in the hangar and 4 readying make 10.
  EXPECT_EQ(+Stock(kOwn, 0).inHangar, 10);
  EXPECT_EQ(+gMsgRing[0].code, MSG_AIRCRAFT_IN_HANGAR);
  // The message names the base by its unit number, 200 plus the base index.
  EXPECT_EQ(+gMsgRing[0].args[0], 200 + kOwn);

  Put(kEnemy, 0, kTorpedo, 2);
  gBases[kEnemy].aircraft[0].onDeck = 5;
  gBases[kEnemy].aircraft[0].readying = 3;
  gBases[kEnemy].readyMode = 1;
  // The 900 seconds left are dropped at 20:00: one call puts 2 + 5 + 3 = 10 in the hangar and
  // leaves the base idle.
  gBases[kEnemy].readyCountdown = 900;
  gClock.hour = 20;
  AirBaseReadiness(kEnemy);
  EXPECT_EQ(+Stock(kEnemy, 0).inHangar, 10);
  EXPECT_EQ(+Stock(kEnemy, 0).onDeck + Stock(kEnemy, 0).readying, 0);
  EXPECT_EQ(+gBases[kEnemy].readyMode, 0);
  EXPECT_EQ(+gBases[kEnemy].readyCountdown, 0);
}

TEST_F(BaseAirTest, OperationsNeedTheFiveMinuteTickDaylightAndAnAirfield) {
  Put(kEnemy, 0, kFighter, 20);
  // Each row spoils a single condition: minute 4 is off the tick, second 10 is past it, 22:00 is
  // night, and damage of 1 closes the airfield.
  for (auto [hour, minute, second, damage] : {std::tuple{10, 4, 0, 0}, {10, 5, 10, 0}, {22, 5, 0, 0},
                                              {10, 5, 0, 1}}) {
    gClock.hour = static_cast<int8_t>(hour);
    gClock.minute = static_cast<int8_t>(minute);
    gClock.second = static_cast<int8_t>(second);
    gBases[kEnemy].airfieldDamage = static_cast<int8_t>(damage);
    AirBaseOperations(kEnemy);
    EXPECT_EQ(+Stock(kEnemy, 0).readying, 0) << hour << ":" << minute << ":" << second << " damage " << damage;
  }
  gClock.hour = 10;
  gClock.minute = 5;
  gClock.second = 0;
  gBases[kEnemy].airfieldDamage = 0;
  // The same stock with all conditions restored does ready its CAP, which proves that the zeros
  // above came from the conditions and not from a lack of fighters.
  AirBaseOperations(kEnemy);
  EXPECT_EQ(+Stock(kEnemy, 0).readying, 5) << "a quarter of 20 fighters";
}

TEST_F(BaseAirTest, CapIsSharedAmongTheFighterStocksAndLaunchedFromTheDeck) {
  Put(kOwn, 0, kFighter, 30);
  Put(kOwn, 1, kFighter, 10);
  gBases[kOwn].capPercent = 25;
  AirBaseOperations(kOwn);
  // 10 wanted: 30 x (10 x 100 / 40) / 100 and 10 x 25 / 100.
  EXPECT_EQ(+Stock(kOwn, 0).readying, 7);
  // Each share is rounded down, 30 x 25 / 100 to 7 and 10 x 25 / 100 to 2, so nine are readied
  // although ten are wanted.
  EXPECT_EQ(+Stock(kOwn, 1).readying, 2);
  EXPECT_EQ(+Stock(kOwn, 0).mission, AIRMISSION_FIGHTER);
  EXPECT_EQ(+gBases[kOwn].readyMode, 1);
  ToDeck(kOwn, 0, AIRMISSION_FIGHTER);
  ToDeck(kOwn, 1, AIRMISSION_FIGHTER);
  // One call does both jobs: it launches the nine from the deck and then readies for the
  // shortfall.
  AirBaseOperations(kOwn);
  int32_t aloft = 0;
  EXPECT_EQ(GroupsOf(0, AIRMISSION_FIGHTER, &aloft), 2) << "one group a stock";
  EXPECT_EQ(aloft, 9);
  EXPECT_EQ(+Stock(kOwn, 0).onDeck + Stock(kOwn, 1).onDeck, 0);
  // Nine aloft of ten wanted: one more from each stock, at least one.
  EXPECT_EQ(+Stock(kOwn, 0).readying, 1);
  EXPECT_EQ(+Stock(kOwn, 1).readying, 1);

  // Bombers on deck keep the fighters down.
  for (int32_t i : {0, 1}) {
    // The single fighter readied from each stock goes back to the hangar, so the check at the end
    // starts from zero.
    gBases[kOwn].aircraft[i].inHangar = static_cast<int16_t>(gBases[kOwn].aircraft[i].inHangar + 1);
    gBases[kOwn].aircraft[i].readying = 0;
  }
  // The base must be idle here; otherwise a readying still in progress could explain the zero
  // instead of the bombers on deck.
  gBases[kOwn].readyMode = 0;
  Put(kOwn, 2, kTorpedo, 4);
  gBases[kOwn].aircraft[2].onDeck = 4;
  // At 100 percent more fighters are certainly wanted, so nothing but the bombers holds them down.
  gBases[kOwn].capPercent = 100;
  AirBaseOperations(kOwn);
  EXPECT_EQ(+Stock(kOwn, 0).readying + Stock(kOwn, 1).readying, 0);
}

TEST_F(BaseAirTest, SearchesReadyTheRecceTheArcWantsAndFanThemOut) {
  // Ten recce over a 90-degree arc: all ten wanted, readying while fewer
  // than 8 are aloft, on deck or readying.
  Put(kEnemy, 0, kRecce, 10);
  gBases[kEnemy].aircraft[0].onDeck = 0;
  AirBaseOperations(kEnemy);
  // The readying goal is the wanted number divided by 1.25: 10 / 1.25 = 8.
  EXPECT_EQ(+Stock(kEnemy, 0).readying, 8);
  EXPECT_EQ(+Stock(kEnemy, 0).mission, AIRMISSION_SEARCH);
  ToDeck(kEnemy, 0, AIRMISSION_SEARCH);
  AirBaseOperations(kEnemy);
  // Eight aircraft give eight groups, as each searcher flies alone.
  EXPECT_EQ(GroupsOf(1, AIRMISSION_SEARCH), 8);
  // The fan: 45 + 0, then 45 - 15, 45 + 15, 45 - 30 ...
  std::vector<float> bearings;
  // Bearings are gathered in slot order, which has to match the order of the fan for the
  // comparisons below.
  for (const AirGroup& g : gAirGroups[1])
    if (g.state != kAirSlotFree && g.mission == AIRMISSION_SEARCH) bearings.push_back(+g.orderedHeading);
  ASSERT_EQ(bearings.size(), 8u);
  EXPECT_EQ(std::vector<float>(bearings.begin(), bearings.begin() + 4), (std::vector<float>{45, 30, 60, 15}));
  // The eighth searcher is four steps to the left: 45 - 60 = -15, which wraps to 345.
  EXPECT_EQ(bearings[7], 345.0f);
  EXPECT_EQ(+Stock(kEnemy, 0).onDeck, 0);

  // The player's bases search only with BASE SEARCH on; a wide arc wants at
  // most a quarter of its degrees.
  Put(kOwn, 0, kRecce, 40);
  AirBaseOperations(kOwn);
  EXPECT_EQ(+Stock(kOwn, 0).readying, 0);
  gGameOptions.baseSearch = 1;
  AirBaseOperations(kOwn);
  // With 40 recce in stock the arc sets the limit: 90 / 4 rounds down to 22, and 22 / 1.25 = 17.6
  // rounds down to 17.
  EXPECT_EQ(+Stock(kOwn, 0).readying, 17) << "22 wanted for 90 degrees, readying to 22 / 1.25";
}

TEST_F(BaseAirTest, TheComputerStrikesAReportedCarrierWithAnEscort) {
  Put(kEnemy, 0, kTorpedo, 10);
  Put(kEnemy, 1, kFighter, 8);
  // Contact 2 is used rather than 0, so the stored strike target cannot be right just by being
  // zero.
  Contact& c = gContacts[0][2];
  c.state = 0;
  c.x = kCentreX;
  c.y = kCentreY;
  c.reported[0] = 1;
  // The plan draws 3 in 50 a contact: enough ticks find a draw that plans.
  RandSeed(7);
  // At 3 in 50 a try, 200 misses in a row have a chance of about 4 in a million. The loop ends at
  // the first plan, before another call can change it.
  for (int32_t tick = 0; tick < 200 && gBases[kEnemy].readyMode == 0; ++tick) {
    // Fighters readied by an earlier try are cleared, so the four counted below belong to the plan
    // that went through.
    gBases[kEnemy].aircraft[1].readying = 0;
    AirBaseStrikeContact(kEnemy, 0, 2);
  }
  ASSERT_EQ(+gBases[kEnemy].readyMode, 1);
  // Half of the ten torpedo bombers go, as in the carriers' strikes.
  EXPECT_EQ(+Stock(kEnemy, 0).readying, 5);
  EXPECT_EQ(+Stock(kEnemy, 0).mission, AIRMISSION_TORPEDO_BOMB);
  EXPECT_EQ(+Stock(kEnemy, 1).readying, 4) << "half the fighters as escort";
  EXPECT_EQ(gBaseStrikeTarget[kEnemy], 2);

  ToDeck(kEnemy, 0, AIRMISSION_TORPEDO_BOMB);
  ToDeck(kEnemy, 1, AIRMISSION_FIGHTER);
  // With no fighters left in the hangar, the four on deck are the only ones the base can send.
  gBases[kEnemy].aircraft[1].inHangar = 0;
  AirBaseOperations(kEnemy);
  int32_t strike = 0;
  EXPECT_EQ(GroupsOf(1, AIRMISSION_TORPEDO_BOMB, &strike), 1);
  EXPECT_EQ(strike, 5);
  bool escorted = false;
  // The escort may be in any slot, so the whole side is searched for its flight state.
  for (const AirGroup& g : gAirGroups[1]) escorted |= g.state != kAirSlotFree && g.flightState == AIRSTATE_ESCORT;
  EXPECT_TRUE(escorted);
  EXPECT_EQ(+Stock(kEnemy, 0).onDeck, 0);
}

TEST_F(BaseAirTest, StrikesOutOfRangeOrAtNightReadyNothing) {
  Put(kEnemy, 0, kDive, 10);
  Contact& c = gContacts[0][0];
  c.state = 0;
  c.x = kCentreX + 3000000 + 20000000;  // beyond half the dive bombers' reach
  c.y = kCentreY;
  RandSeed(7);
  // Because a plan depends on a draw, one quiet call would prove nothing; 200 tries with the seed
  // of the strike test make a missing plan meaningful.
  for (int32_t tick = 0; tick < 200; ++tick) AirBaseStrikeContact(kEnemy, 0, 0);
  EXPECT_EQ(+gBases[kEnemy].readyMode, 0);
  // The contact is now 3000000 from the base, the distance at which the strike test does plan, so
  // only the hour can stop it.
  c.x = kCentreX;
  gClock.hour = 23;
  for (int32_t tick = 0; tick < 200; ++tick) AirBaseStrikeContact(kEnemy, 0, 0);
  EXPECT_EQ(+gBases[kEnemy].readyMode, 0);
  // Both calls pass an index one past the end, first for the contact and then for the base. No
  // check follows: the calls simply have to return.
  AirBaseStrikeContact(kEnemy, 0, kContactsPerSide);
  AirBaseStrikeContact(kMaxBases, 0, 0);
}

}  // namespace
}  // namespace simtest
