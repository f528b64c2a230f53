// Gunnery: the aim error that closes over successive salvoes, the flight of
// a salvo, the automatic choice of targets, masking, reloading, and the
// ranging and star-shell rules of the directors.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/sim/combat_fixture.h"

namespace simtest {
namespace {

class GunTest : public CombatTest {};

// D = 1,000,000 in daylight, calm, quality 2, class value 5, 30 seconds on
// target: E = 10,000, C = 800, P = 900, W = 10,000; the salvo term takes the
// rest away as the landed salvoes mount up.
TEST_F(GunTest, SolutionClosesOverSuccessiveSalvoes) {
  struct Case {
    int32_t salvos;
    int32_t halfError;
  };
  const Case cases[] = {{0, 9149}, {1, 9149}, {2, 4150}, {3, 0}, {7, 0}};
  SetSides(1, 1);
  Battleship(0, kCentreX, kCentreY);
  Battleship(1, kCentreX + 1000000, kCentreY);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.salvos);
    GunAimError(0, 0, -1, 1, 30, c.salvos, 2);
    EXPECT_EQ(std::abs(gAimSolution.range - 1000000), c.halfError);
    EXPECT_NEAR(gAimSolution.bearing, 90.0f, 0.5f);
  }
}

TEST_F(GunTest, SalvoFlightTimeAndAimPointAtTwoRanges) {
  struct Case {
    int32_t range;
    int32_t speed;
    float course;
    int32_t seconds;
    int32_t dx, dy;
  };
  // 2,550,000: 45 s in the table; the lead flies 46 s at 12 knots southward.
  const Case cases[] = {{1000000, 0, 0.0f, 15, 1000000, 0}, {2550000, 12, 180.0f, 45, 2550000, 30666}};
  SetSides(1, 1);
  Battleship(0, kCentreX, kCentreY);
  Battleship(1, kCentreX + 1000000, kCentreY);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    gAimSolution = {90.0f, c.range, c.course, c.speed};
    const int16_t slot = gShellNext;
    EXPECT_EQ(ShellLaunch(0, 0, -1, 1, AMMO_AP, 0, 2), c.seconds);
    const Shell s = gShells[slot];
    EXPECT_EQ(+s.countdown, c.seconds * 6);
    EXPECT_EQ(+s.aimX, kCentreX + c.dx);
    EXPECT_EQ(+s.aimY, kCentreY + c.dy);
    EXPECT_EQ(+s.rounds, 2);
  }
}

TEST_F(GunTest, AutomaticTargetValueFallsWithTheOrderedSpeed) {
  struct Case {
    int32_t battleshipSpeed;
    int16_t main;
  };
  // The battleship at 2,000,000 is worth 250, the destroyer at 1,000,000 150.
  const Case cases[] = {{25, 1}, {15, 1}, {8, 2}, {0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.battleshipSpeed);
    SetSides(1, 2);
    Battleship(0, kCentreX, kCentreY);
    Battleship(1, kCentreX + 2000000, kCentreY).orderedSpeed = c.battleshipSpeed;
    MakeShip(2, kCentreX, kCentreY + 1000000).orderedSpeed = 25;
    SeeEachOther();
    GunAutoTarget(0);
    EXPECT_EQ(+gShips[0].mainTarget, c.main);
    EXPECT_EQ(+gShips[0].secondaryTarget, c.main == 1 ? 2 : 1);
  }
}

TEST_F(GunTest, DistantDestroyerIsNeverChosenAutomatically) {
  for (int32_t distance : {2100000, 1900000}) {
    SCOPED_TRACE(distance);
    SetSides(1, 1);
    Battleship(0, kCentreX, kCentreY);
    MakeShip(1, kCentreX + distance, kCentreY).orderedSpeed = 30;
    SeeEachOther();
    GunAutoTarget(0);
    EXPECT_EQ(+gShips[0].mainTarget, distance > 2000000 ? -1 : 1);
  }
}

TEST_F(GunTest, MaskedFirstTargetLeavesTheDirectorWithoutTarget) {
  for (bool friendInTheWay : {true, false}) {
    SCOPED_TRACE(friendInTheWay);
    SetSides(2, 2);
    Battleship(0, kCentreX, kCentreY);
    MakeShip(1, friendInTheWay ? kCentreX + 500000 : kCentreX - 500000, kCentreY);
    Battleship(2, kCentreX + 1000000, kCentreY);
    Battleship(3, kCentreX, kCentreY - 1000000);
    SeeEachOther();
    gShips[0].mainTarget = 2;
    gShips[0].secondaryTarget = 3;
    GunDirector& d = Director(0, kHeavyGun);
    d.target = -1;
    GunUpdateDirectors();
    EXPECT_EQ(+d.target, friendInTheWay ? -1 : 2);
    directors_[0].clear();
    gShipDirectorCount[0] = 0;
  }
}

// The masking of one pass is not carried into the next once ships move.
TEST_F(GunTest, FriendThatSteamsClearUnmasksTheTarget) {
  SetSides(2, 1);
  Battleship(0, kCentreX, kCentreY);
  MakeShip(1, kCentreX + 500000, kCentreY);
  Battleship(2, kCentreX + 1000000, kCentreY);
  SeeEachOther();
  gShips[0].mainTarget = 2;
  GunDirector& d = Director(0, kHeavyGun);
  GunUpdateDirectors();
  GunUpdateTurrets();
  EXPECT_EQ(+d.target, -1);
  gShips[1].y = kCentreY + 200000;
  GunUpdateDirectors();
  EXPECT_EQ(+d.target, 2);
  EXPECT_FALSE(GunTargetMasked(0, 2));
}

TEST_F(GunTest, ReloadCountdownBySettingWindAndDamage) {
  struct Case {
    int16_t reload;
    int32_t setting, wind, damagePercent;
    int16_t expected;
  };
  const Case cases[] = {
      {30, 2, 30, 0, 36},   // wind 20 knots above calm: 20 % longer
      {30, 0, 0, 0, 45},    // 150 %
      {30, 4, 0, 0, 15},    // 50 %
      {60, 0, 30, 0, 99},   // 90, then 108: held to 99
      {30, 2, 0, 50, 60},   // damage ratio 50: reloads 100 % longer
      {30, 2, 0, 100, 90},  // damage ratio 100: 200 % longer
      {1, 4, 0, 0, 1},      // never below one second
  };
  SetSides(1, 1);
  Ship& s = Battleship(0, kCentreX, kCentreY);
  s.displacement = 4000;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.reload << " " << c.setting << " " << c.wind << " " << c.damagePercent);
    guns_[kHeavyGun].reload = c.reload;
    gCustomizer[CUST_RELOAD_TIME][0] = c.setting;
    gWeather.windSpeed = c.wind;
    s.damage = c.damagePercent * 10;
    EXPECT_EQ(GunReloadCountdown(0, kHeavyGun), c.expected);
  }
}

// A ranging director fires one salvo, waits for it to land, then fires the
// next; the light gun reloads in 5 seconds, long before the 15-second flight.
TEST_F(GunTest, RangingWaitsForTheFallOfShot) {
  SetSides(1, 1);
  Battleship(0, kCentreX, kCentreY);
  Battleship(1, kCentreX + 1000000, kCentreY);
  SeeEachOther();
  gShipAutoFlags[0][kShipAutoGunnery] = 1;
  Director(0, kLightGun);
  Mount(0, kLightGun, 2);
  Magazines(0, 0, 100, 0);
  RunSeconds(20);
  EXPECT_EQ(ShellsInFlight(), 0);
  EXPECT_EQ(+gShipDirectors[0][0].fireControl, GUNFC_HOLD);
  RunSeconds(2);
  EXPECT_EQ(+gShipDirectors[0][0].fireControl, GUNFC_RANGING);
  EXPECT_EQ(ShellsInFlight(), 1);
  EXPECT_EQ(+gShipWeaponStats[0][1].fired, 2);
  int32_t waited = 0;
  while (gShipDirectors[0][0].salvosLanded == 0 && waited < 30) {
    EXPECT_EQ(+gShipWeaponStats[0][1].fired, 2);
    RunSeconds(1);
    ++waited;
  }
  EXPECT_GE(waited, 12);  // the 15-second flight, less the passes of the firing second
  RunSeconds(2);
  EXPECT_EQ(+gShipWeaponStats[0][1].fired, 4);
  EXPECT_EQ(+gShipMagazines[0][0].rounds[AMMO_AP], 96);
}

TEST_F(GunTest, StarShellUsesRoundsButIsNotCountedAsFired) {
  SetSides(1, 1);
  Battleship(0, kCentreX, kCentreY);
  Battleship(1, kCentreX + 1000000, kCentreY);
  SeeEachOther();
  GunDirector& d = Director(0, kHeavyGun);
  d.acquisition = 0;
  d.target = 1;
  d.fireControl = GUNFC_EFFECT;
  d.ammo = AMMO_STAR;
  GunMount& m = Mount(0, kHeavyGun, 2);
  m.director = 0;
  m.fireControl = GUNFC_EFFECT;
  Magazines(0, 10, 10, 10);
  // Trained onto the bearing and fired in the same second.
  GunDirectorFire(0, 0, &d);
  EXPECT_EQ(+m.readiness, GUNREADY_LOADING);
  EXPECT_EQ(+gShipMagazines[0][0].rounds[AMMO_STAR], 8);
  EXPECT_EQ(+gShipWeaponStats[0][0].fired, 0);
  ASSERT_EQ(ShellsInFlight(), 1);
  EXPECT_EQ(+gShells[0].kind, AMMO_STAR);
  for (int32_t pass = 0; pass < 90; ++pass) ShellUpdateAll();
  int32_t effects = 0, splashes = 0;
  for (const Effect& e : gEffects) effects += e.age != -1 ? 1 : 0;
  for (const Splash& s : gSplashes) splashes += s.age != -1 ? 1 : 0;
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(splashes, 0);
}

}  // namespace
}  // namespace simtest
