// The gun director screens: the clicks on a director panel and the settings
// they make, the rules that refuse them, the turret icons that assign and
// release mounts, the measures the gauges show, the screen's layout of a
// battery, and a director that fires the salvoes the gunnery then flies.
#include "tests/stations/gst_fixture.h"

#include "core/world/geo.h"
#include "sim/gun.h"
#include "sim/shell.h"
#include "stations/ins.h"

namespace gsttest {
namespace {

using GstDirectorTest = GstTest;

// The icon font's own colours, 255 left transparent.
const uint8_t* Identity() {
  static uint8_t table[256];
  for (int32_t i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(i);
  return table;
}

TEST_F(GstDirectorTest, ClicksOnADirectorPanelMakeTheirSettings) {
  // Every row starts from a manual director on AP, ranging in pattern 1.
  const struct {
    const char* what;
    int32_t x, y;
    int8_t acquisition, ammo, pattern, fire, ranging;
  } cases[] = {
      {"automatic", 186, 80, 1, 1, 1, GUNFC_RANGING, 1},   {"star shell", 260, 90, 0, 2, 1, GUNFC_RANGING, 1},
      {"high explosive", 289, 40, 0, 0, 1, GUNFC_RANGING, 1}, {"armour piercing", 317, 63, 0, 1, 1, GUNFC_RANGING, 1},
      {"normal fire", 350, 40, 0, 1, 0, GUNFC_EFFECT, 0},  {"wide fire", 382, 47, 0, 1, 2, GUNFC_EFFECT, 0},
      {"tight fire", 386, 63, 0, 1, 1, GUNFC_EFFECT, 0},   {"ranging", 383, 79, 0, 1, 3, GUNFC_RANGING, 1},
      {"hold", 351, 90, 0, 1, 0, GUNFC_HOLD, 0},
  };
  for (const int32_t panel : {0, 1}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (panel == 0 ? " on the first panel" : " on the second"));
      GunDirector d = gShipDirectors[kOwn][panel];
      d.acquisition = 0;
      d.ammo = 1;
      d.salvoPattern = 1;
      d.fireControl = GUNFC_RANGING;
      d.ranging = 1;
      gShipDirectors[kOwn][panel] = d;
      OpenDirector(STATION_MAIN_GUNS);
      Click(c.x, c.y + kPanel1 * panel);
      const GunDirector after = DirectorOf(panel);
      EXPECT_EQ(+after.acquisition, c.acquisition);
      EXPECT_EQ(+after.ammo, c.ammo);
      EXPECT_EQ(+after.salvoPattern, c.pattern);
      EXPECT_EQ(+after.fireControl, c.fire);
      EXPECT_EQ(+after.ranging, c.ranging);
      EXPECT_EQ(+DirectorOf(1 - panel).acquisition, 0) << "the other panel's director is left alone";
    }
  }
}

TEST_F(GstDirectorTest, SettingsTheRulesForbidDoNothingAndKeepTheArrow) {
  const struct {
    const char* what;
    int32_t x, y;
    int32_t autoCombat;
    int8_t acquisition;
    uint8_t gunneryAuto;
  } cases[] = {
      {"manual under AUTO COMBAT", 186, 45, 1, 1, 1},
      {"ammunition of an automatic director", 289, 40, 0, 1, 0},
      {"fire mode of an automatic director", 350, 40, 0, 1, 0},
      {"ammunition under automatic gunnery", 289, 40, 0, 0, 1},
      {"target under automatic gunnery", 130, 85, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GunDirector d = gShipDirectors[kOwn][0];
    d.acquisition = c.acquisition;
    d.ammo = 1;
    d.fireControl = GUNFC_HOLD;
    gShipDirectors[kOwn][0] = d;
    gGameOptions.autoCombat = c.autoCombat;
    gShipAutoFlags[kOwn][kShipAutoGunnery] = c.gunneryAuto;
    OpenDirector(STATION_MAIN_GUNS);
    Click(c.x, c.y);
    EXPECT_EQ(0, std::memcmp(&d, &gShipDirectors[kOwn][0], sizeof d));
    EXPECT_EQ(CursorShape(), CURSOR_ARROW);
  }
}

TEST_F(GstDirectorTest, TheGunneryAutomationByteIsOneOnlyWhileNoDirectorIsManual) {
  OpenDirector(STATION_MAIN_GUNS);
  gShipDirectors[kOwn][2].acquisition = 1;  // the secondary directors
  gShipDirectors[kOwn][3].acquisition = 1;
  Click(186, 80);
  EXPECT_EQ(+gShipAutoFlags[kOwn][kShipAutoGunnery], 0) << "the second main director is still manual";
  Click(186, 80 + kPanel1);
  EXPECT_EQ(+gShipAutoFlags[kOwn][kShipAutoGunnery], 1);
  Click(186, 45);
  EXPECT_EQ(+gShipAutoFlags[kOwn][kShipAutoGunnery], 0);
  Click(186, 80);
  EXPECT_EQ(+gShipAutoFlags[kOwn][kShipAutoGunnery], 1);
  // Now the setting areas show the arrow.
  gMouse.x = 289;
  gMouse.y = 40;
  const InputEvent move = Mouse(INP_EV_MOVE, 289, 40);
  GstMouse(&move);
  EXPECT_EQ(CursorShape(), CURSOR_ARROW);
}

// The icons of station 2 start at x 179, one icon font glyph each.
int32_t IconX(int32_t j) { return 179 + 16 * j + 8; }

TEST_F(GstDirectorTest, AnIconReleasesAnAssignedMountAndAssignsAFreeOne) {
  GunMount m = gShipGunMounts[kOwn][1];
  m.director = 1;  // the other director's
  gShipGunMounts[kOwn][1] = m;
  m = gShipGunMounts[kOwn][2];
  m.director = kNoDirector;
  m.control = 0;
  gShipGunMounts[kOwn][2] = m;
  GunDirector d = gShipDirectors[kOwn][0];
  d.secondsOnTarget = 33;
  d.salvosLanded = 4;
  d.ammo = 2;
  gShipDirectors[kOwn][0] = d;
  OpenDirector(STATION_MAIN_GUNS);
  Click(IconX(1), 10);
  EXPECT_EQ(+MountOf(1).director, kNoDirector) << "released although the other panel's";
  Click(IconX(2), 10);
  EXPECT_EQ(+MountOf(2).director, 0);
  EXPECT_EQ(+MountOf(2).control, 1);
  EXPECT_EQ(+MountOf(2).secondsOnTarget, 33);
  EXPECT_EQ(+MountOf(2).salvosLanded, 4);
  EXPECT_EQ(+MountOf(2).ammo, 2);
  // A mount out of action is neither released nor assigned.
  m = gShipGunMounts[kOwn][0];
  m.damage = 1;
  gShipGunMounts[kOwn][0] = m;
  Click(IconX(0), 10);
  EXPECT_EQ(+MountOf(0).director, 0);
  // The icon shows the assignment on the next redraw: 3's glyph lit on the
  // second panel's row once mount 2 (icon '3') is given to director 1.
  Click(IconX(2), 10 + kPanel1);
  EXPECT_EQ(+MountOf(2).director, kNoDirector);
  Click(IconX(2), 10 + kPanel1);
  EXPECT_EQ(+MountOf(2).director, 1);
  GstDrawDirectorScreen();
  EXPECT_TRUE(ShowsDrawing(179 + 32, kPanel1 + 4, 179 + 47, kPanel1 + 29,
                           [] { GfxDrawGlyph(&gScreenView, 179 + 32, kPanel1 + 4, gIconsFont, '3' + 8, Identity()); }));
}

TEST_F(GstDirectorTest, ATurretPanelOpensTheTurretStationOnItsMount) {
  OpenDirector(STATION_MAIN_GUNS);
  // The third main turret stands in column 5 of the centre row.
  const int32_t x = 3 + 79 * 5 + 12, y = 98 + 39 + 10;
  const InputEvent over = Mouse(INP_EV_MOVE, x, y);
  GstMouse(&over);
  EXPECT_EQ(gGstTurretPanels[2].highlight, -1);
  EXPECT_EQ(CursorShape(), 9);
  Click(x, y);
  EXPECT_EQ(gStationRequested, STATION_TURRET);
  EXPECT_EQ(gGstTurretMount, 2);
}

TEST_F(GstDirectorTest, SolutionLevelsGrowWithNearnessAndSalvoes) {
  const struct {
    int32_t distance;
    int16_t salvos;
    int32_t director, turret;
  } cases[] = {{100000, 0, 5, 5}, {2000000, 0, 0, 0}, {2000000, 10, 7, 5}, {10000, 0, 9, 9}, {2000000, 1, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    gShips[kEnemy].x = simtest::kCentreX + c.distance;
    GunDirector d = gShipDirectors[kOwn][0];
    d.target = kEnemy;
    d.salvosLanded = c.salvos;
    gShipDirectors[kOwn][0] = d;
    GunMount m = gShipGunMounts[kOwn][0];
    m.target = kEnemy;
    m.salvosLanded = c.salvos;
    gShipGunMounts[kOwn][0] = m;
    EXPECT_EQ(GunDirectorSolutionLevel(kOwn, 0), c.director);
    EXPECT_EQ(GunTurretSolutionLevel(kOwn, 0), c.turret);
  }
  GunDirector d = gShipDirectors[kOwn][0];
  d.target = -1;
  gShipDirectors[kOwn][0] = d;
  EXPECT_EQ(GunDirectorSolutionLevel(kOwn, 0), 0);
}

TEST_F(GstDirectorTest, TheCounterShowsReloadOrTrainingLeft) {
  const struct {
    const char* what;
    int8_t damage, readiness;
    int16_t target, reload;
    float train, rate;
    int32_t counter;
  } cases[] = {
      {"out of action", 1, GUNREADY_LOADING, kEnemy, 12, 0.0f, 2.0f, 0},
      {"without a target", 0, GUNREADY_LOADING, -1, 12, 0.0f, 2.0f, 0},
      {"loading", 0, GUNREADY_LOADING, kEnemy, 12, 0.0f, 2.0f, 12},
      {"on target", 0, GUNREADY_READY, kEnemy, 7, 90.0f, 2.0f, 7},
      {"training 30 degrees at 2", 0, GUNREADY_TRAINING, kEnemy, 7, 60.0f, 2.0f, 15},
      {"training the short way round", 0, GUNREADY_TRAINING, kEnemy, 7, 120.0f, 4.0f, 7},
      {"within one step", 0, GUNREADY_TRAINING, kEnemy, 7, 88.5f, 2.0f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GunMount m = gShipGunMounts[kOwn][0];
    m.damage = c.damage;
    m.readiness = c.readiness;
    m.target = c.target;
    m.reloadCountdown = c.reload;
    m.train = c.train;
    m.trainRate = c.rate;
    gShipGunMounts[kOwn][0] = m;
    EXPECT_EQ(GstTurretCounter(kOwn, 0), c.counter);
  }
}

TEST_F(GstDirectorTest, AMagazinesLampsComeFromTheLastCellHoldingIt) {
  Grid(kOwn, 1, 1, 4);
  Contents(kOwn, 0, 1) = CODE_MAGAZINE + 1;
  Contents(kOwn, 0, 3) = CODE_MAGAZINE + 1;
  Cell(kOwn, 0, 1).fire = 3;
  Cell(kOwn, 0, 3).fire = 1;
  Cell(kOwn, 0, 3).flooding = 5;
  int32_t fire = -1, flooding = -1;
  GstFindMagazineCell(1, &fire, &flooding);
  EXPECT_EQ(fire, 1);
  EXPECT_EQ(flooding, 5);
  GstFindMagazineCell(0, &fire, &flooding);
  EXPECT_EQ(fire, 0);
  EXPECT_EQ(flooding, 0);
}

TEST_F(GstDirectorTest, TheDialAndDigitsShowTheTargetsBearingRangeAndTime) {
  const struct {
    int32_t dx, dy;
    int32_t position;
  } cases[] = {{100000, 0, 4}, {-19081, -98163, 0}, {0, 100000, 8}, {-70711, -70711, 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    gShips[kEnemy].x = simtest::kCentreX + c.dx;
    gShips[kEnemy].y = simtest::kCentreY + c.dy;
    GunDirector d = gShipDirectors[kOwn][0];
    d.target = kEnemy;
    d.secondsOnTarget = 125;
    gShipDirectors[kOwn][0] = d;
    OpenDirector(STATION_MAIN_GUNS);
    EXPECT_TRUE(ShowsDrawing(103, 16, 163, 76, [&] { GstDrawBearingDial(133, 46, c.position); }));
    const int32_t range = GeoDistApprox(std::abs(c.dx), std::abs(c.dy)) / 100;
    EXPECT_TRUE(ShowsDrawing(210, 47, 250, 64, [&] { InsDrawDigits(&gScreenView, 210, 47, range, 5, 0); }));
    EXPECT_TRUE(ShowsDrawing(210, 79, 252, 96, [] {
      InsDrawDigits(&gScreenView, 210, 79, 2, 2, 0);
      InsDrawDigits(&gScreenView, 237, 79, 5, 2, 0);
    }));
  }
}

TEST_F(GstDirectorTest, TheSecondaryScreenSplitsItsMountsBetweenThePanels) {
  OpenDirector(STATION_SEC_GUNS);
  // Five mounts: half = 2, so A and B on the first panel, lit as its
  // director (the ship's third) holds them, C and D on the second; E has
  // no icon.
  auto glyphAt = [&](int32_t x, int32_t y, int32_t glyph) {
    return ShowsDrawing(x, y, x + 15, y + 25, [&] { GfxDrawGlyph(&gScreenView, x, y, gIconsFont, glyph, Identity()); });
  };
  EXPECT_TRUE(glyphAt(179, 4, 'A' + 16));
  EXPECT_TRUE(glyphAt(195, 4, 'B' + 16));
  EXPECT_TRUE(glyphAt(179, 4 + kPanel1, 'C'));
  EXPECT_TRUE(glyphAt(195, 4 + kPanel1, 'D'));
  EXPECT_FALSE(glyphAt(211, 4 + kPanel1, 'E'));
  EXPECT_FALSE(glyphAt(211, 4 + kPanel1, 'E' + 16));
  // With one director of the battery the second panel is covered.
  GunDirector d = gShipDirectors[kOwn][3];
  d.gunType = simtest::kHeavyGun;
  gShipDirectors[kOwn][3] = d;
  OpenDirector(STATION_SEC_GUNS);
  EXPECT_TRUE(ShowsDrawing(1, 254, 484, 350, [] { GfxDrawShape(&gScreenView, gGunSprShapes, 0, 1, 254); }));
  EXPECT_FALSE(glyphAt(179, 4 + kPanel1, 'C'));
}

int32_t gEntered = -1;
void BridgeEnter() { gEntered = gStationRequested; }

TEST_F(GstDirectorTest, AShipWithoutTheBatteryGoesOnToTheShipBridge) {
  StnTable table = gStnGameTable;
  table.stations[STATION_SHIP_BRIDGE].enter = BridgeEnter;
  gStnTable = &table;
  gShips[kOwn].secondaryGunType = -1;
  gEntered = -1;
  gStationRequested = STATION_SEC_GUNS;
  GstEnter();
  EXPECT_EQ(gStationRequested, STATION_SHIP_BRIDGE);
  EXPECT_EQ(gEntered, STATION_SHIP_BRIDGE);
  EXPECT_EQ(gGunSprShapes != nullptr, true) << "nothing of the gun screen was loaded or released";
}

// The director is given the enemy and ordered to fire; the gunnery of the
// next seconds fires its salvoes, which fly and fall as splashes.
TEST_F(GstDirectorTest, ADirectorGivenATargetFiresSalvoesThatFlyAndFall) {
  GunDirector d = gShipDirectors[kOwn][0];
  d.target = kEnemy;  // as the SELECT SHIP list gives it
  gShipDirectors[kOwn][0] = d;
  OpenDirector(STATION_MAIN_GUNS);
  Click(350, 40);  // NORM: fire for effect
  Click(317, 63);  // AP
  ASSERT_EQ(+DirectorOf(0).fireControl, GUNFC_EFFECT);
  const int16_t before = gShipMagazines[kOwn][0].rounds[AMMO_AP];
  RunSeconds(2);
  EXPECT_GT(ShellsInFlight(), 0);
  EXPECT_GT(+gShipWeaponStats[kOwn][0].fired, 0);
  EXPECT_LT(gShipMagazines[kOwn][0].rounds[AMMO_AP], before);
  EXPECT_EQ(gShipMagazines[kOwn][0].rounds[AMMO_HE], 400) << "the kind the knob chose";
  GstDrawDirectorScreen();
  EXPECT_TRUE(ShowsDrawing(595, 49, 630, 66, [] {
    InsDrawDigits(&gScreenView, 595, 49, gShipMagazines[kOwn][0].rounds[AMMO_AP], 4, 0);
  })) << "the magazine panel counts the rounds down";
  RunSeconds(30);
  EXPECT_GT(+DirectorOf(0).salvosLanded, 0) << "the salvoes came down";
}

// Places of the plan that name no mount of the battery get no panel: a
// code past the ship's list, a mount of the other battery, codes below the
// mounts' (0 and 1 are cell codes, never mounts).
TEST_F(GstDirectorTest, PlacesOfThePlanNamingNoMountOfTheBatteryGetNoPanel) {
  const uint8_t codes[] = {CODE_TURRET + kMainMounts + kSecondaryMounts, CODE_TURRET + kMainMounts, 0, 1, 255};
  for (const uint8_t code : codes) {
    SCOPED_TRACE(+code);
    gShipBlock96[kOwn][0] = code;
    OpenDirector(STATION_MAIN_GUNS);
    int32_t used = 0;
    for (const GstTurretPanel& p : gGstTurretPanels) used += p.used != 0 ? 1 : 0;
    EXPECT_EQ(used, kMainMounts);
  }
}

// A panel's icon is glyph 32 + the mount's style (its guns, at most 3) +
// 4 x the facing of its place in the plan: the forward turrets face the
// bow, the after ones aft.
TEST_F(GstDirectorTest, ATurretPanelsIconShowsItsStyleAndFacing) {
  GunMount m = gShipGunMounts[kOwn][3];
  m.guns = 4;
  gShipGunMounts[kOwn][3] = m;
  OpenDirector(STATION_MAIN_GUNS);
  const struct {
    int32_t column, glyph;
  } cases[] = {{1, 32 + 2}, {2, 32 + 2}, {5, 32 + 2 + 4}, {6, 32 + 3 + 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    const int32_t x = 3 + 79 * c.column + 7, y = 98 + 39 + 6;
    EXPECT_TRUE(ShowsDrawing(x, y, x + 29, y + 25, [&] { GfxDrawGlyph(&gScreenView, x, y, gIconsFont, c.glyph, Identity()); }));
  }
}

}  // namespace
}  // namespace gsttest
