// Task-force air operations: combat air patrol, computer strikes and
// search fans.
#include "air_fixture.h"
#include "sim/ai.h"

namespace simtest {
namespace {

// Types of every nation: 0 fighter, 1 torpedo bomber, 2 recce.
constexpr uint8_t kFighter = 0, kTorpedo = 1, kRecce = 2;

// Ships 0 to 2 are the player's carriers and 3 to 5 the computer's, each with 20 fighters in the
// hangar, but only ships 0 and 3 start in a task force. Tests alternate AiTfAirOperations, which
// readies and launches, with FinishReadying, which brings readied aircraft to the deck without
// playing out the countdown.
class AirTfTest : public AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    for (int32_t n = 0; n < kNationCount; ++n) {
      types_[n] = {TestAircraft("FIGHTER"), TestAircraft("TORPEDO"), TestAircraft("RECCE")};
      types_[n][kTorpedo].role = 1;
      types_[n][kRecce].role = 4;
      gAircraftTypes[n] = types_[n].data();
      gAircraftTypeCount[n] = 3;
    }
    SetSides(3, 3);
    for (int16_t i = 0; i < 6; ++i) {
      Ship& s = MakeCarrier(i, i < 3 ? NATION_GERMAN : NATION_BRITISH, kCentreX + (i < 3 ? 0 : 5000000),
                            kCentreY);
      s.aircraft[0] = {kFighter, 20, 0, 0, 20, 255};
      // The search fan is centred on this heading.
      s.orderedHeading = 40.0f;
    }
    MakeTf(0, 0, {0}, FORMATION_LINE_AHEAD);
    MakeTf(1, 0, {3}, FORMATION_LINE_AHEAD);
    // Air operations decide only at second 0 of a five-minute mark, so any other time here would
    // make each call do nothing.
    gClock.minute = 5;
    gClock.second = 0;
  }
  static AircraftSlot Stock(int16_t ship, int32_t i) { return gShips[ship].aircraft[i]; }
  // The readying ends and the aircraft reach the deck.
  static void FinishReadying(int16_t ship) {
    // A countdown of 0 is not enough by itself: the phase and second must also be ones on which
    // the carrier steps.
    gShips[ship].readyCountdown = 0;
    gPassPhase = 0;
    gClock.second = 0;
    const int16_t hour = gClock.hour;
    AirCarrierReadiness(ship);
    gClock.hour = hour;
  }
};

TEST_F(AirTfTest, PlayerTaskForceKeepsItsCapPercentageAloftAndNothingElse) {
  gShips[0].aircraft[1] = {kTorpedo, 10, 0, 0, 10, 255};
  // A contact 5000000 away gives the torpedo bombers a target, so their staying in the hangar is
  // down to the side being the player's.
  gContacts[1][0].state = 0;
  gContacts[1][0].x = kCentreX + 5000000;
  gContacts[1][0].y = kCentreY;
  gContacts[1][0].reported[0] = 1;
  AiTfAirOperations(0, 0);
  EXPECT_EQ(+Stock(0, 0).readying, 0) << "CAP 0 flies nothing";
  gTaskForces[0][0].capPercent = 50;
  AiTfAirOperations(0, 0);
  // 50 percent of 20 fighters is 10.
  EXPECT_EQ(+Stock(0, 0).readying, 10);
  EXPECT_EQ(+Stock(0, 1).readying, 0) << "no strikes for the player's side";
  // The inner bracket is 5 x 2 - 10 = 0, so the countdown is 30 x 60 = 1800 seconds.
  EXPECT_EQ(+gShips[0].readyCountdown, (30 - (5 * 2 - 10)) * 60);
  testing::internal::CaptureStderr();
  FinishReadying(0);
  testing::internal::GetCapturedStderr();
  // The next decision launches the ten that have reached the deck as one group.
  AiTfAirOperations(0, 0);
  const AirGroup g = gAirGroups[0][0];
  EXPECT_EQ(+g.state, 0);
  EXPECT_EQ(+g.count, 10);
  EXPECT_EQ(+g.mission, AIRMISSION_FIGHTER);
  EXPECT_EQ(+Stock(0, 0).onDeck, 0);
  AiTfAirOperations(0, 0);
  EXPECT_EQ(+Stock(0, 0).readying, 0) << "ten fresh fighters aloft are enough";
}

TEST_F(AirTfTest, ComputerCarrierKeepsAQuarterOfItsFightersOnPatrol) {
  gShips[3].aircraft[0] = {kFighter, 20, 0, 0, 16, 255};
  // The four go up as a separate group, which makes the total of 20 with the 16 left in the
  // hangar.
  AirLaunchGroup(3, 4, AIRMISSION_FIGHTER, kFighter, -1, 0, 0, 0);
  gAirGroups[1][0].endurance = 10;  // tired: below half of 120
  AiTfAirOperations(1, 0);
  EXPECT_EQ(+Stock(3, 0).readying, 5) << "(16 + 4 tired) / 4";
}

TEST_F(AirTfTest, ComputerStrikeIsReadiedAtASightedCarrierForceAndLaunchedWithEscort) {
  gShips[3].aircraft[1] = {kTorpedo, 10, 0, 0, 10, 255};
  gShips[3].aircraft[0] = {kFighter, 20, 0, 0, 20, 255};
  gAirGroups[1][0].state = kAirSlotFree;
  Contact& c = gContacts[0][0];
  c.state = 0;
  c.x = kCentreX;
  c.y = kCentreY;
  c.reported[0] = 1;
  // The patrol fighters first.
  AiTfAirOperations(1, 0);
  EXPECT_EQ(+Stock(3, 0).readying, 5);
  EXPECT_EQ(+Stock(3, 1).readying, 0) << "the carrier was readying: no planning";
  FinishReadying(3);
  AiTfAirOperations(1, 0);  // the fighters go up, then the strike is planned
  // Half of the ten torpedo bombers are readied.
  EXPECT_EQ(+Stock(3, 1).readying, 5);
  EXPECT_EQ(+Stock(3, 1).mission, AIRMISSION_TORPEDO_BOMB);
  EXPECT_EQ(gShipStrikeTarget[3], 0);
  // Five of the 20 fighters are already up, leaving 15 in the hangar; 15 / 2 rounds down to 7.
  EXPECT_EQ(+Stock(3, 0).readying, 7) << "escort: half the fighters left in the hangar";
  FinishReadying(3);
  AiTfAirOperations(1, 0);
  bool strike = false, escort = false;
  // The patrol launched earlier is in the same table, so the strike and its escort are found by
  // mission and flight state, not by slot.
  for (const AirGroup& g : gAirGroups[1]) {
    if (g.state == kAirSlotFree) continue;
    if (g.mission == AIRMISSION_TORPEDO_BOMB) {
      strike = true;
      EXPECT_EQ(+g.count, 5);
      EXPECT_EQ(+g.flightState, AIRSTATE_ATTACK);
      EXPECT_EQ(+g.target, 0);
    }
    if (g.flightState == AIRSTATE_ESCORT) escort = true;
  }
  EXPECT_TRUE(strike);
  EXPECT_TRUE(escort);
  const TaskForce tf = gTaskForces[1][0];
  EXPECT_EQ(+tf.order, ORDER_PATROL_LINE);
  // Launching the strike also gives the task force a patrol line, whose points are set 400000 from
  // the carrier's own position.
  EXPECT_EQ(+tf.route[0].x, gShips[3].x + 400000);
  EXPECT_EQ(+tf.route[1].y, gShips[3].y - 400000);
}

TEST_F(AirTfTest, SearchersFanOutAcrossAllCarriersOneAircraftAGroup) {
  for (int16_t i = 3; i < 6; ++i) {
    gShips[i].aircraft[0] = {kRecce, 3, 3, 0, 0, AIRMISSION_SEARCH};
    // Setting the field directly adds ships 4 and 5 to the task force that was made with ship 3
    // alone.
    gShips[i].taskForce = 0;
  }
  gPlayerSide = 0;
  AiTfAirOperations(1, 0);
  // Steps of 15 degrees alternate left and right of 40: 40 - 15 = 25, 40 + 15 = 55, 40 - 30 = 10.
  // Below zero the bearing wraps, so 40 - 45 = -5 becomes 355.
  const float expected[9] = {40, 25, 55, 10, 70, 355, 85, 340, 100};
  for (int32_t k = 0; k < 9; ++k) {
    SCOPED_TRACE(k);
    const AirGroup g = gAirGroups[1][k];
    ASSERT_EQ(+g.state, 0);
    EXPECT_EQ(+g.count, 1);
    // Groups 0 to 2 come from ship 3, 3 to 5 from ship 4 and 6 to 8 from ship 5. The fan carries
    // on from one carrier to the next and does not start again at 40.
    EXPECT_EQ(+g.homeUnit, 3 + k / 3);
    EXPECT_NEAR(GeoBearing(g.destX - g.x, g.destY - g.y), expected[k], 1.0);
  }
  EXPECT_EQ(+gAirGroups[1][9].state, kAirSlotFree);
}

TEST_F(AirTfTest, NothingIsDecidedOffTheFiveMinuteMarkOrAtNight) {
  // Full CAP guarantees that fighters are wanted, so only the clock can hold them back. Each row
  // breaks one condition: the minute, the second or the hour.
  gTaskForces[0][0].capPercent = 100;
  struct Row {
    int16_t hour, minute, second;
  } rows[] = {{10, 6, 0}, {10, 5, 10}, {22, 5, 0}};
  for (const Row& r : rows) {
    gClock.hour = r.hour;
    gClock.minute = r.minute;
    gClock.second = r.second;
    AiTfAirOperations(0, 0);
    EXPECT_EQ(+Stock(0, 0).readying, 0) << r.hour << ":" << r.minute << ":" << r.second;
  }
}

}  // namespace
}  // namespace simtest
