// Aircraft in flight: leaving the group, picking a ship, the attack runs
// and the return to the group.
#include "air_fixture.h"
#include "sim/shell.h"
#include "sim/torp.h"

namespace simtest {
namespace {

// Flies single aircraft from the moment a group releases them until they rejoin it. Strike
// launches a group and sends its aircraft out into gFlights; Second then moves them by a game
// second, or a test rewrites a flight's slot to start it in the middle of its attack run. Weapons
// go into the shared torpedo and shell tables, which the fixture empties first so that a test can
// count the drops.
constexpr int16_t kCarrier = 0;
constexpr int16_t kTarget = 1;

class AirFlightTest : public AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    SetSides(1, 2);
    MakeCarrier(kCarrier, NATION_GERMAN);
    Ship& t = MakeShip(kTarget, kCentreX + 1000000, kCentreY);
    t.nation = NATION_BRITISH;
    t.type = SHIPTYPE_CL;
    // Reported like the target but 40,000,000 away, so a flight that ignored its reach could pick
    // it.
    MakeShip(2, kCentreX + 40000000, kCentreY).nation = NATION_BRITISH;
    gShipContactFlag[kTarget] = 1;
    gShipContactFlag[2] = 1;
    TorpClearAll();
    for (Shell& s : gShells) s.countdown = 0;
    // The first bomb then takes gShells[0], where the dive bombing test looks for it.
    gShellNext = 0;
    gPassPhase = 0;
  }

  // A strike of `count` over the carrier whose aircraft are launched at the
  // target ship.
  int16_t Strike(uint8_t mission, int16_t count) {
    // Mode -2 sends the group to a point, here the carrier's own position, so its aircraft can be
    // released at once.
    const int32_t g = AirLaunchGroup(kCarrier, count, mission, 0, -2, kCentreX, kCentreY, 0);
    EXPECT_EQ(AirLaunchAttackOnShip(0, static_cast<int16_t>(g), kTarget), 1);
    return static_cast<int16_t>(g);
  }
  int32_t Flying() const {
    int32_t n = 0;
    for (const Flight& f : gFlights) n += f.state == 0;
    return n;
  }
  // A game second of flight: the deciding move and the two others.
  void Second() {
    for (int32_t phase : {0, 2, 4}) {
      gPassPhase = phase;
      AirFlyAircraft();
    }
    gPassPhase = 0;
  }
};

TEST_F(AirFlightTest, GroupAircraftLeaveInFormationAndTheRestWaitWithoutSlots) {
  // Only three slots stay free for five aircraft; the two that find none must remain counted in
  // the group.
  for (int32_t i = 0; i < kFlightSlots - 3; ++i) gFlights[i].state = 0;
  const int16_t g = Strike(AIRMISSION_TORPEDO_BOMB, 5);
  EXPECT_EQ(+gAirGroups[0][g].flightState, AIRSTATE_TACTICAL);
  EXPECT_EQ(+gAirGroups[0][g].count, 2) << "three slots, three aircraft out";
  EXPECT_EQ(gGroupAttackPoints[0][g][0], kCentreX);
  // Bearing 090 to the target: lateral places go along x, depth along y
  // with the negative cosine of 090, which is 0.
  const int32_t expectedX[3] = {kCentreX, kCentreX - 10000, kCentreX + 10000};
  for (int32_t k = 0; k < 3; ++k) {
    const Flight f = gFlights[kFlightSlots - 3 + k];
    SCOPED_TRACE(k);
    EXPECT_EQ(+f.x, expectedX[k]);
    EXPECT_EQ(+f.mode, FLIGHTMODE_PICK_TARGET);
    EXPECT_EQ(+f.weaponsLeft, 1);
    EXPECT_EQ(+f.group, g);
  }
}

TEST_F(AirFlightTest, TorpedoBomberDropsOneASecondWithinReachThenTurnsBack) {
  // Set before the launch because an aircraft gets its weaponsLeft as it leaves the group.
  types_[0][0].missions[AIRMISSION_TORPEDO_BOMB].weaponCount = 2;
  Strike(AIRMISSION_TORPEDO_BOMB, 1);
  Flight f = gFlights[0];
  f.mode = FLIGHTMODE_ATTACK_RUN;
  f.target = kTarget;
  f.x = gShips[kTarget].x - 50000;
  f.speed = 0;  // holds its place so that both drops fall within reach
  gFlights[0] = f;
  // With the top speeds at 0 too, the flight cannot pick up speed between the two drops.
  types_[0][0].maxSpeedClean = 0;
  types_[0][0].maxSpeedLoaded = 0;
  auto running = [] {
    int32_t n = 0;
    for (const Torpedo& t : gTorpedoes) n += t.state == kTorpedoRunning;
    return n;
  };
  Second();
  EXPECT_EQ(running(), 1);
  EXPECT_EQ(+gFlights[0].weaponsLeft, 1);
  EXPECT_EQ(+gFlights[0].mode, FLIGHTMODE_ATTACK_RUN);
  Second();
  EXPECT_EQ(running(), 2);
  EXPECT_EQ(+gFlights[0].mode, FLIGHTMODE_RETURN);
}

TEST_F(AirFlightTest, DiveBomberDivesUntilBelowItsReleaseHeightThenReleases) {
  types_[0][0].flightModel[4] = 2000;  // clean descent
  types_[0][0].flightModel[5] = 2000;  // loaded descent
  Strike(AIRMISSION_DIVE_BOMB_SHIP, 1);
  Flight f = gFlights[0];
  f.mode = FLIGHTMODE_ATTACK_RUN;
  f.target = kTarget;
  f.x = gShips[kTarget].x;
  f.y = gShips[kTarget].y;
  f.altitude = 5000;
  f.speed = 0;
  gFlights[0] = f;
  gPassPhase = 0;
  AirFlyAircraft();
  EXPECT_EQ(+gFlights[0].climbOrder, -4) << "dives";
  // The phase stays 0, so each call is a deciding move and the release height is tested on every
  // one; the count ends the loop if the release never comes.
  int32_t moves = 0;
  while (gFlights[0].mode != FLIGHTMODE_RETURN && moves++ < 20) AirFlyAircraft();
  EXPECT_LT(+gFlights[0].altitude, 600);
  EXPECT_EQ(+gFlights[0].weaponsLeft, 0);
  const Shell bomb = gShells[0];
  EXPECT_GT(+bomb.countdown, 0);
  EXPECT_EQ(+bomb.target, kTarget);
  EXPECT_EQ(+bomb.mount, -1);
  EXPECT_EQ(+bomb.kind, 3);
  EXPECT_FLOAT_EQ(bomb.bearing, -1.0f);
  EXPECT_EQ(gShellsInFlight, 1);
}

TEST_F(AirFlightTest, FirstLevelBomberDecidesForItsGroupAndAllReleaseTogether) {
  Strike(AIRMISSION_LEVEL_BOMB_SHIP, 3);
  for (int32_t k = 0; k < 3; ++k) {
    Flight f = gFlights[k];
    f.mode = FLIGHTMODE_ATTACK_RUN;
    f.target = kTarget;
    f.x = gShips[kTarget].x;
    f.y = gShips[kTarget].y;
    f.speed = 0;
    // Two weapons each, yet one call must fill three shell slots, not six: an aircraft's whole
    // load falls as one entry.
    f.weaponsLeft = 2;
    gFlights[k] = f;
  }
  AirFlyAircraft();
  int32_t loads = 0;
  for (const Shell& s : gShells) loads += s.countdown > 0;
  EXPECT_EQ(loads, 3);
  for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(+gFlights[k].mode, FLIGHTMODE_RETURN) << k;
}

TEST_F(AirFlightTest, ShotDownFlightFallsForExactlyFifteenMoves) {
  Strike(AIRMISSION_TORPEDO_BOMB, 2);
  gFlights[0].state = 1;
  gFlights[0].orderedHeading = 20.0f;
  // The state is read before each move, so it must still be 1 after 14 moves and the slot free
  // after the 15th.
  for (int32_t move = 1; move <= 15; ++move) {
    SCOPED_TRACE(move);
    EXPECT_EQ(+gFlights[0].state, 1);
    AirFlyAircraft();
  }
  EXPECT_EQ(+gFlights[0].state, kAirSlotFree);
}

TEST_F(AirFlightTest, StrikeFindsItsShipAttacksAndRejoinsItsGroup) {
  gShips[kTarget].x = kCentreX + 3000000;
  const int16_t g = Strike(AIRMISSION_TORPEDO_BOMB, 2);
  Second();
  EXPECT_EQ(+gFlights[0].mode, FLIGHTMODE_APPROACH);
  EXPECT_EQ(+gFlights[0].target, kTarget) << "the ship out of reach is no candidate";
  int32_t seconds = 0;
  while (Flying() > 0 && seconds++ < 2000) Second();
  EXPECT_EQ(Flying(), 0);
  // Second moves aircraft only, so both torpedoes still count as running however long the flight
  // home took.
  int32_t dropped = 0;
  for (const Torpedo& t : gTorpedoes) dropped += t.state == kTorpedoRunning;
  EXPECT_EQ(dropped, 2);
  EXPECT_EQ(+gAirGroups[0][g].count, 2) << "both back in the group";
  // The update that finds the last aircraft back also writes the strike's report to stderr.
  testing::internal::CaptureStderr();
  AirUpdateGroups();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(+gAirGroups[0][g].flightState, AIRSTATE_RTB);
}

TEST_F(AirFlightTest, FlightWithoutReportedShipsInReachHeadsBack) {
  // Ship 2 stays reported but lies out of reach, so no candidate remains.
  gShipContactFlag[kTarget] = 0;
  Strike(AIRMISSION_DIVE_BOMB_SHIP, 1);
  Second();
  EXPECT_EQ(+gFlights[0].mode, FLIGHTMODE_RETURN);
}

}  // namespace
}  // namespace simtest
