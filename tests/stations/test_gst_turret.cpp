// The single turret station: the clicks and the settings they make, the
// controls a director or a destroyed mount refuses, the view turned by a
// held button and following the mount's line, the title, the rebuild when
// the mount is destroyed, and a turret fired by hand at a target in its arc
// and stopped when the target leaves it.
#include "tests/stations/gst_fixture.h"

#include "core/world/geo.h"
#include "sim/gun.h"
#include "sim/shell.h"

namespace gsttest {
namespace {

using GstTurretTest = GstTest;

// The mount's local state before each row: local control on the enemy,
// holding, AP, free view off.
void MakeLocal(int32_t mount) {
  GunMount m = gShipGunMounts[kOwn][mount];
  m.control = 0;
  m.director = kNoDirector;
  m.fireControl = GUNFC_HOLD;
  m.ammo = AMMO_AP;
  m.target = kEnemy;
  gShipGunMounts[kOwn][mount] = m;
}

TEST_F(GstTurretTest, ClicksOnTheTurretMakeTheirSettings) {
  const struct {
    const char* what;
    int32_t x, y;
    int8_t control, fire, ammo;
    uint8_t director;
    int32_t freeView, zoom, requested;
  } cases[] = {
      {"director control", 479, 372, 1, GUNFC_HOLD, AMMO_AP, kNoDirector, 0, 0, STATION_TURRET},
      {"fire", 421, 332, 0, GUNFC_EFFECT, AMMO_AP, kNoDirector, 0, 0, STATION_TURRET},
      {"high explosive", 369, 404, 0, GUNFC_HOLD, AMMO_HE, kNoDirector, 0, 0, STATION_TURRET},
      {"star shell", 369, 444, 0, GUNFC_HOLD, AMMO_STAR, kNoDirector, 0, 0, STATION_TURRET},
      {"free view", 362, 332, 0, GUNFC_HOLD, AMMO_AP, kNoDirector, 1, 0, STATION_TURRET},
      {"zoom in", 528, 245, 0, GUNFC_HOLD, AMMO_AP, kNoDirector, 0, 1, STATION_TURRET},
      {"back from the top left", 40, 100, 0, GUNFC_HOLD, AMMO_AP, kNoDirector, 0, 0, STATION_MAIN_GUNS},
      {"back from the bottom right", 610, 400, 0, GUNFC_HOLD, AMMO_AP, kNoDirector, 0, 0, STATION_MAIN_GUNS},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MakeLocal(1);
    gTurretFreeView = 0;
    gViewZoom = 0;
    OpenTurret(1);
    Click(c.x, c.y);
    const GunMount m = MountOf(1);
    EXPECT_EQ(+m.control, c.control);
    EXPECT_EQ(+m.fireControl, c.fire);
    EXPECT_EQ(+m.ammo, c.ammo);
    EXPECT_EQ(+m.director, c.director);
    EXPECT_EQ(gTurretFreeView, c.freeView);
    EXPECT_EQ(+gViewZoom, c.zoom);
    EXPECT_EQ(+gStationRequested, c.requested);
    GstLeave();
  }
  // Hold, local control and the other settings from the opposite state.
  MakeLocal(1);
  GunMount m = gShipGunMounts[kOwn][1];
  m.fireControl = GUNFC_EFFECT;
  gShipGunMounts[kOwn][1] = m;
  gTurretFreeView = 1;
  gViewZoom = 3;
  OpenTurret(1);
  Click(421, 372);
  EXPECT_EQ(+MountOf(1).fireControl, GUNFC_HOLD);
  Click(363, 372);
  EXPECT_EQ(gTurretFreeView, 0);
  Click(528, 245);
  EXPECT_EQ(+gViewZoom, 3) << "zoom in stops at 3";
  Click(528, 268);
  EXPECT_EQ(+gViewZoom, 2);
  Click(479, 372);
  Click(479, 332);
  EXPECT_EQ(+MountOf(1).control, 0);
  EXPECT_EQ(+MountOf(1).director, kNoDirector);
  // A secondary mount goes back to its own director screen.
  GstLeave();
  OpenTurret(kMainMounts + 1);
  Click(40, 100);
  EXPECT_EQ(+gStationRequested, STATION_SEC_GUNS);
}

TEST_F(GstTurretTest, ControlsAMountRefusesDoNothingAndKeepTheArrow) {
  const struct {
    const char* what;
    int32_t x, y;
    int8_t control, damage;
    int32_t autoCombat;
  } cases[] = {
      {"fire under director control", 421, 332, 1, 0, 0},
      {"ammunition under director control", 369, 404, 1, 0, 0},
      {"target under director control", 470, 447, 1, 0, 0},
      {"local control under AUTO COMBAT", 479, 332, 1, 0, 1},
      {"local control of a destroyed mount", 479, 332, 1, 2, 0},
      {"director control of a destroyed mount", 479, 372, 0, 2, 0},
      {"free view of a destroyed mount", 362, 332, 0, 2, 0},
      {"fire of a destroyed mount", 421, 332, 0, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MakeLocal(0);
    GunMount m = gShipGunMounts[kOwn][0];
    m.control = c.control;
    m.damage = c.damage;
    gShipGunMounts[kOwn][0] = m;
    gGameOptions.autoCombat = c.autoCombat;
    gTurretFreeView = 0;
    OpenTurret(0);
    Click(c.x, c.y);
    EXPECT_EQ(0, std::memcmp(&m, &gShipGunMounts[kOwn][0], sizeof m));
    EXPECT_EQ(gTurretFreeView, 0);
    EXPECT_EQ(CursorShape(), CURSOR_ARROW);
    GstLeave();
  }
}

// Holding the right turn area: a degree at once, then 3 and 5 degrees on
// each repeat the update posts, at most one every 2 centiseconds.
TEST_F(GstTurretTest, AHeldTurnAreaRepeatsWithGrowingSteps) {
  MakeLocal(0);
  gTurretFreeView = 1;
  gTurretViewBearing = 100.0f;
  OpenTurret(0);
  gMouse.x = 560;
  gMouse.y = 300;
  const InputEvent down = Mouse(INP_EV_LEFT_DOWN, 560, 300);
  GstMouse(&down);
  EXPECT_FLOAT_EQ(gTurretViewBearing, 101.0f);
  const float expected[] = {104.0f, 109.0f, 114.0f};
  for (const float want : expected) {
    InputEvent posted{};
    for (int32_t tries = 0; tries < 10 && InpReadEvent(&posted) == 0; ++tries) GstDrawTurretView();
    ASSERT_NE(posted.kind & INP_EV_LEFT_DOWN, 0);
    GstMouse(&posted);
    EXPECT_FLOAT_EQ(gTurretViewBearing, want);
  }
  // Off the turn area onto another area the repeat stays but does nothing.
  const InputEvent elsewhere = Mouse(INP_EV_LEFT_DOWN, 421, 332);
  GstMouse(&elsewhere);
  EXPECT_EQ(gTurretRepeat, -1);
  EXPECT_EQ(+MountOf(0).fireControl, GUNFC_HOLD);
  const InputEvent up = Mouse(INP_EV_LEFT_UP, 560, 300);
  GstMouse(&up);
  EXPECT_EQ(gTurretRepeat, 0);
  EXPECT_EQ(gTurretRepeatStep, 1);
  // The left turn goes the other way, through north.
  gTurretViewBearing = 0.5f;
  const InputEvent left = Mouse(INP_EV_LEFT_DOWN, 80, 300);
  GstMouse(&left);
  EXPECT_FLOAT_EQ(gTurretViewBearing, 359.5f);
}

TEST_F(GstTurretTest, TheViewFollowsTheMountsLineUnlessTurnedFreely) {
  MakeLocal(0);
  GunMount m = gShipGunMounts[kOwn][0];
  m.train = 80.0f;
  gShipGunMounts[kOwn][0] = m;
  gShips[kOwn].heading = 300.0f;
  gTurretViewBearing = 5.0f;
  OpenTurret(0);
  EXPECT_FLOAT_EQ(gTurretViewBearing, 20.0f) << "training 80 on a heading of 300";
  gTurretFreeView = 1;
  m.train = 90.0f;
  gShipGunMounts[kOwn][0] = m;
  GstDrawTurretView();
  EXPECT_FLOAT_EQ(gTurretViewBearing, 20.0f);
  gTurretFreeView = 0;
  m.target = -1;
  gShipGunMounts[kOwn][0] = m;
  GstDrawTurretView();
  EXPECT_FLOAT_EQ(gTurretViewBearing, 20.0f) << "without a target the view stays";
  m.target = kEnemy;
  gShipGunMounts[kOwn][0] = m;
  GstDrawTurretView();
  EXPECT_FLOAT_EQ(gTurretViewBearing, 30.0f);
}

TEST_F(GstTurretTest, TheTitleNumbersTheMountInItsBattery) {
  EXPECT_STREQ(GstTurretTitle(kOwn, 2), "TURRET     3");
  EXPECT_STREQ(GstTurretTitle(kOwn, kMainMounts + 1), "TURRET     B");
  EXPECT_STREQ(GstTurretTitle(kOwn, 0), "TURRET     1");
}

TEST_F(GstTurretTest, AMountDestroyedWhileShownIsRebuiltOnceWithItsPicture) {
  MakeLocal(0);
  OpenTurret(0);
  GunMount m = gShipGunMounts[kOwn][0];
  m.damage = 2;
  gShipGunMounts[kOwn][0] = m;
  GstDrawTurretView();
  EXPECT_EQ(gStationCurrent, -1);
  GstLeave();
  gStationRequested = STATION_TURRET;
  GstEnter();
  gStationCurrent = STATION_TURRET;
  GstDrawTurretView();
  GstDrawTurretView();
  EXPECT_EQ(gStationCurrent, STATION_TURRET) << "the rebuilt screen is not rebuilt again";
}

TEST_F(GstTurretTest, AMountTheShipDoesNotHaveCancelsTheChange) {
  int32_t entered = 0;
  static int32_t* enteredOf = nullptr;
  enteredOf = &entered;
  StnTable table = gStnGameTable;
  table.stations[STATION_MAIN_GUNS].enter = [] { *enteredOf = gStationRequested; };
  table.stations[STATION_FLAG_BRIDGE].enter = [] { *enteredOf = 100 + gStationRequested; };
  gStnTable = &table;
  gGstTurretMount = kMainMounts + kSecondaryMounts;
  gStationCurrent = STATION_MAIN_GUNS;
  gStationRequested = STATION_TURRET;
  GstEnter();
  EXPECT_EQ(+gStationRequested, STATION_MAIN_GUNS);
  EXPECT_EQ(entered, STATION_MAIN_GUNS);
  gStationCurrent = -1;
  gStationRequested = STATION_TURRET;
  GstEnter();
  EXPECT_EQ(entered, 100 + STATION_FLAG_BRIDGE);
}

// Local control, a target in the mount's arc, FIRE: the turret trains,
// fires and its shells fly; when the target crosses out of the arc the
// mount stops, released, and fires no more.
TEST_F(GstTurretTest, ATurretFiredByHandFiresInItsArcAndStopsAtItsLimit) {
  // An arc kind that covers the starboard side but not the port side.
  int8_t starboard = -1;
  for (int8_t k = 0; k < GEO_ARC_KIND_COUNT && starboard < 0; ++k)
    if (GeoBearingInArc(k, 90.0f) != 0 && GeoBearingInArc(k, 270.0f) == 0) starboard = k;
  ASSERT_GE(starboard, 0);
  MakeLocal(0);
  GunMount m = gShipGunMounts[kOwn][0];
  m.arcKind = starboard;
  m.trainRate = 10.0f;
  m.target = -1;
  gShipGunMounts[kOwn][0] = m;
  OpenTurret(0);
  m.target = kEnemy;  // as the SELECT SHIP list gives it
  gShipGunMounts[kOwn][0] = m;
  Click(421, 332);  // FIRE
  Click(369, 424);  // AP
  ASSERT_EQ(+MountOf(0).fireControl, GUNFC_EFFECT);
  int32_t seconds = 0;
  while (gShipWeaponStats[kOwn][0].fired == 0 && seconds < 20) {
    RunSeconds(1);
    ++seconds;
  }
  EXPECT_GE(seconds, 8) << "90 degrees to train at 10 a second";
  EXPECT_NEAR(MountOf(0).train, 90.0f, 0.01f);
  EXPECT_GT(ShellsInFlight(), 0);
  EXPECT_EQ(gShipMagazines[kOwn][0].rounds[AMMO_AP], 400 - MountOf(0).guns);
  // The target goes round to port, out of the arc.
  gShips[kEnemy].x = simtest::kCentreX - 100000;
  RunSeconds(40);
  const GunMount after = MountOf(0);
  EXPECT_EQ(after.target, -1);
  EXPECT_EQ(+after.fireControl, GUNFC_HOLD);
  const int16_t fired = gShipWeaponStats[kOwn][0].fired;
  RunSeconds(40);
  EXPECT_EQ(gShipWeaponStats[kOwn][0].fired, fired);
  // The station shows it at its next phase-0 drawing: NO TARGET.
  gPassPhase = 0;
  GstDrawTurretView();
  EXPECT_TRUE(ShowsDrawing(447, 442, 501, 453, [] { GstDrawTargetBox(447, 442, 501, 453, 55, -1, 1); }));
}

TEST_F(GstTurretTest, TheNeedlePointsAtTheTargetsTrueBearing) {
  const struct {
    int32_t dx, dy;
    int32_t tipX, tipY;
  } cases[] = {{100000, 0, 310, 361}, {0, 100000, 280, 391}, {-100000, 0, 250, 361}, {0, -100000, 280, 331}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy);
    gShips[kEnemy].x = simtest::kCentreX + c.dx;
    gShips[kEnemy].y = simtest::kCentreY + c.dy;
    MakeLocal(0);
    OpenTurret(0);
    EXPECT_EQ(screen_[static_cast<size_t>(c.tipY) * 640 + c.tipX], 222);
    GstLeave();
  }
}

// FIRE on a mount whose magazine is empty only sets the mount firing; the
// gunnery then fires nothing and releases the mount.
TEST_F(GstTurretTest, FireWithAnEmptyMagazineFiresNothing) {
  Magazine empty = gShipMagazines[kOwn][0];
  empty.rounds[AMMO_HE] = empty.rounds[AMMO_AP] = 0;
  gShipMagazines[kOwn][0] = empty;
  MakeLocal(0);
  OpenTurret(0);
  Click(421, 332);
  EXPECT_EQ(+MountOf(0).fireControl, GUNFC_EFFECT);
  RunSeconds(20);
  EXPECT_EQ(+gShipWeaponStats[kOwn][0].fired, 0);
  EXPECT_EQ(ShellsInFlight(), 0);
  EXPECT_EQ(MountOf(0).target, -1);
  EXPECT_EQ(gShipMagazines[kOwn][0].rounds[AMMO_STAR], 40) << "no star shell in its place";
}

}  // namespace
}  // namespace gsttest
