// Carriers readying and stowing their aircraft.
#include <string>

#include "air_fixture.h"

namespace simtest {
namespace {

// Each side gets one carrier with twelve torpedo bombers: 2 on deck, 6 readying and 4 in the
// hangar. Tests set a mode and a countdown, step AirCarrierReadiness and see where the six end up:
// mode 1 takes them to the deck, mode 2 back to the hangar.
class AirReadyTest : public AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    SetSides(1, 1);
    for (int16_t i = 0; i < 2; ++i) {
      Ship& s = MakeCarrier(i, i == 0 ? NATION_GERMAN : NATION_BRITISH);
      s.aircraft[0] = {0, 12, 2, 6, 4, AIRMISSION_TORPEDO_BOMB};
    }
    // Outside fast mode the countdown moves only in phase 0 on a tenth second, so with these
    // values every call in Steps counts.
    gPassPhase = 0;
    gClock.second = 0;
  }
  static AircraftSlot Stock(int16_t ship) { return gShips[ship].aircraft[0]; }
  // One readying step of every ship, ten game seconds apart.
  void Steps(int32_t n) {
    for (int32_t k = 0; k < n; ++k) {
      AirCarrierReadiness(0);
      AirCarrierReadiness(1);
    }
  }
};

TEST_F(AirReadyTest, ReadiedAircraftReachTheDeckWhenTheCountdownRunsOut) {
  gShips[0].readyMode = 1;
  gShips[0].readyCountdown = 30;
  testing::internal::CaptureStderr();
  // Two steps bring 30 down to 10, so the six are still readying; the third reaches 0 and makes
  // the deck 2 + 6 = 8.
  Steps(2);
  EXPECT_EQ(+Stock(0).readying, 6);
  EXPECT_EQ(gHoldFlags, 0);
  Steps(1);
  const std::string popup = testing::internal::GetCapturedStderr();
  EXPECT_EQ(+Stock(0).readying, 0);
  EXPECT_EQ(+Stock(0).onDeck, 8);
  EXPECT_EQ(+gShips[0].readyMode, 0);
  EXPECT_EQ(gHoldFlags, 1) << "the player is told and the game pauses";
  EXPECT_FALSE(popup.empty());
}

TEST_F(AirReadyTest, StowingPutsTheReadyingAircraftBackInTheHangar) {
  gShips[0].readyMode = 2;
  gShips[0].readyCountdown = 10;
  Steps(1);
  // The hangar gets 4 + 6 = 10, while the two already on deck stay there.
  EXPECT_EQ(+Stock(0).inHangar, 10);
  EXPECT_EQ(+Stock(0).onDeck, 2);
  ASSERT_EQ(Posted().size(), 1u);
  EXPECT_EQ(+gMsgRing[0].code, MSG_AIRCRAFT_IN_HANGAR);
}

TEST_F(AirReadyTest, CountsOnlyEveryTenthSecondOutsideFastMode) {
  gShips[0].readyMode = 1;
  gShips[0].readyCountdown = 30;
  // The rows share one running countdown, so their order matters: 30 holds in phase 1 and at
  // second 5, drops to 20 at second 10, and fast mode takes it to 10 despite phase 3 and second 7.
  struct Row {
    uint8_t fast;
    int32_t phase;
    int16_t second, countdown;
  } rows[] = {{0, 1, 0, 30}, {0, 0, 5, 30}, {0, 0, 10, 20}, {1, 3, 7, 10}};
  for (const Row& r : rows) {
    gFastMode = r.fast;
    gPassPhase = r.phase;
    gClock.second = r.second;
    AirCarrierReadiness(0);
    EXPECT_EQ(+gShips[0].readyCountdown, r.countdown) << r.second;
  }
}

TEST_F(AirReadyTest, ComputerCarriersStowEverythingAtTwentyHours) {
  gClock.hour = 20;
  gShips[1].readyMode = 1;
  // A long countdown shows that the evening stow does not wait for it: one step returns 4 + 6 + 2
  // = 12 to the hangar.
  gShips[1].readyCountdown = 200;
  Steps(1);
  EXPECT_EQ(+Stock(1).inHangar, 12);
  EXPECT_EQ(+Stock(1).onDeck, 0);
  EXPECT_EQ(+gShips[1].readyMode, 0);
  EXPECT_EQ(+Stock(0).onDeck, 2) << "the player's carrier is untouched";
}

TEST_F(AirReadyTest, FightersForATaskForceOnCapGoUpWithoutAWord) {
  MakeTf(0, 0, {0}, FORMATION_LINE_AHEAD).capPercent = 50;
  AircraftSlot a = Stock(0);
  // With the fighter mission and a CAP percentage set, the same arrival on deck that paused the
  // game for torpedo bombers raises no hold flag.
  a.mission = AIRMISSION_FIGHTER;
  gShips[0].aircraft[0] = a;
  gShips[0].readyMode = 1;
  gShips[0].readyCountdown = 10;
  Steps(1);
  EXPECT_EQ(+Stock(0).onDeck, 8);
  EXPECT_EQ(gHoldFlags, 0);
}

}  // namespace
}  // namespace simtest
