// Shells in flight: rounds that miss leave splashes, a star shell an effect,
// a sure hit is counted and flashes on the hull, the ring overwrites its
// oldest slot, and the effect tick frees what has aged out.
#include <gtest/gtest.h>

#include "tests/sim/combat_fixture.h"

namespace simtest {
namespace {

class ShellTest : public CombatTest {
 protected:
  // A director salvo of ship 0 about to land at (x, y).
  Shell& Landing(int32_t x, int32_t y, int8_t kind, int32_t rounds, int32_t range) {
    Shell& s = gShells[0];
    s = Shell{90, 1, x, y, rounds, 0, 0, 1, 0, -1, kind, 1, 90.0f, range};
    gShellsInFlight = 1;
    return s;
  }

  static int32_t LiveSplashes() {
    int32_t n = 0;
    for (const Splash& s : gSplashes) n += s.age != -1 ? 1 : 0;
    return n;
  }
  static int32_t LiveEffects() {
    int32_t n = 0;
    for (const Effect& e : gEffects) n += e.age != -1 ? 1 : 0;
    return n;
  }

  void SetUp() override {
    CombatTest::SetUp();
    SetSides(1, 1);
    Battleship(0, kCentreX, kCentreY);
    Battleship(1, kCentreX + 1700000, kCentreY);
    Director(0, kLightGun);
  }
};

TEST_F(ShellTest, RoundsThatMissLeaveOneSplashEachAndStarShellOneEffect) {
  struct Case {
    int8_t kind;
    int32_t splashes, effects;
  };
  const Case cases[] = {{AMMO_AP, 4, 0}, {AMMO_HE, 4, 0}, {AMMO_STAR, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(+c.kind);
    CombatClearTables();
    // Far out to sea, away from both ships.
    Landing(kCentreX, kCentreY + 3000000, c.kind, 4, 1700000);
    ShellUpdateAll();
    EXPECT_EQ(LiveSplashes(), c.splashes);
    EXPECT_EQ(LiveEffects(), c.effects);
    EXPECT_EQ(+gShellsInFlight, 0);
    EXPECT_EQ(+gShipDirectors[0][0].salvosLanded, 1);
    gShipDirectors[0][0].salvosLanded = 0;
  }
}

// Accuracy 4 in daylight passes both rolls for a round that falls within a
// quarter of the ship's length of its centre; the light shell is stopped by
// the belt at 1,700,000 and the struck cell is returned.
TEST_F(ShellTest, SureHitIsCountedAndFlashesOnTheHull) {
  gCustomizer[CUST_GUN_ACCURACY][0] = 4;
  gShips[1].length = 3000;
  Grid(1, 2, 1, 1, CELL_SUPERSTRUCTURE, 1300);
  Landing(gShips[1].x, gShips[1].y, AMMO_HE, 1, 1700000);
  ShellUpdateAll();
  EXPECT_EQ(+gShipWeaponStats[0][1].hits, 1);
  EXPECT_EQ(+gShipDirectors[0][0].hits, 1);
  EXPECT_EQ(LiveSplashes(), 0);
  EXPECT_GE(+gShipHitFlash[1][0], 17);
  EXPECT_LE(+gShipHitFlash[1][0], 19);
  EXPECT_EQ(+gShipHitFlashPos[1][0], 0);
  EXPECT_EQ(+gEffectsActive, 1);
}

TEST_F(ShellTest, FullRingOverwritesItsOldestSlot) {
  for (int32_t k = 0; k < kShellSlots + 1; ++k) {
    gAimSolution = {90.0f, 100000 * (1 + k % 20), 0.0f, 0};
    ShellLaunch(0, 0, -1, 1, AMMO_AP, 0, k + 1);
  }
  EXPECT_EQ(+gShells[0].rounds, kShellSlots + 1);
  EXPECT_EQ(+gShells[1].rounds, 2);
  EXPECT_EQ(gShellNext, 1);
}

TEST_F(ShellTest, EffectTickFreesSplashesAndEffectsAtTheirAges) {
  gSplashes[0] = {0, 0, 0, 5};
  gEffects[0] = {0, 0, 0};
  gShipHitFlash[0][0] = 2;
  gEffectsActive = 1;
  for (int32_t pass = 0; pass < 30; ++pass) EnvTickEffects();
  EXPECT_EQ(+gSplashes[0].age, 30);
  EXPECT_EQ(+gShipHitFlash[0][0], 0);
  EnvTickEffects();
  EXPECT_EQ(+gSplashes[0].age, -1);
  for (int32_t pass = 31; pass < 539; ++pass) EnvTickEffects();
  EXPECT_EQ(+gEffects[0].age, 539);
  EnvTickEffects();
  EXPECT_EQ(+gEffects[0].age, -1);
  EnvTickEffects();
  EXPECT_EQ(+gEffectsActive, 0);
}

}  // namespace
}  // namespace simtest
