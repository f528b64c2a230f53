// The ship bridge on the screen: entering it, the keys and buttons that
// switch its panels and sub-panels, the focus stack, windows opened and
// closed leaving the screen as it was, the picks that hold the game and
// rebuild the station, and the automation switches.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/session.h"
#include "core/startup.h"
#include "core/world/db.h"
#include "core/world/shiparrays.h"
#include "core/world/sight.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "map/map.h"
#include "platform/kit.h"
#include "platform/res.h"
#include "sim/ship.h"
#include "stations/brg.h"
#include "stations/brg_parts.h"
#include "stations/look.h"
#include "tests/support/gui_fixture.h"

namespace {

constexpr int32_t kButtonY = 449;
// The middle of a bridge button's place.
constexpr int32_t ButtonX(int32_t action) {
  constexpr int32_t kX0[9] = {12, 177, 222, 402, 447, 492, 537, 582, 12};
  return kX0[action] + 21;
}

class BrgStationTest : public guitest::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    gScreenView = {&gBackBuffer, 0, 0, 639, 479};
    gCurView = &gScreenView;
    gMapIcons = ResLoadShapeBank(".\\DATA\\MAPICON.SHP");
    gFlagShapes = ResLoadShapeBank(".\\DATA\\FLAGS.SHP");
    gFontTiny = ResLoadFont(".\\DATA\\TINY.FNT");
    GameBuildColourTables(255);
    cache_.assign(kMapLandCacheBytes, 0);
    gMapLandCache = cache_.data();
    // All sea: one run of the whole row in every row of both maps.
    displayRuns_ = {static_cast<uint16_t>(kLandMapColumns)};
    landRuns_ = {static_cast<int16_t>(kLandMapColumns)};
    for (int32_t r = 0; r < kLandMapRows; ++r) gDisplayMapRows[r] = gLandMapRows[r] = 0;
    gDisplayMapRuns = displayRuns_.data();
    gLandMapRuns = landRuns_.data();
    MapInvalidateLandCache();

    WorldClear();
    gPlayerSide = 0;
    MapFiltersSetDefaults(&gMapFilters);
    MapResetView();
    gMapClickMode = MAPMODE_SELECT;
    gPlotCount = 1;
    own_ = AddShip(0, 300);
    enemy_ = AddShip(1, 310);
    gShipGunMounts[own_] = mounts_, gShipGunMountCount[own_] = 2;
    gShipDirectors[own_] = directors_, gShipDirectorCount[own_] = 1;
    gShipTorpMounts[own_] = tubes_, gShipTorpMountCount[own_] = 2;
    gCurrentShip = own_;
    gStationRequested = STATION_SHIP_BRIDGE;
    gStationCurrent = -1;  // a rebuild: no fades
    gHoldFlags = 1;        // paused: the sea and the clock stand still
    gBrgPanelNo = BRGPANEL_NONE;
    gBrgPanel = nullptr;
    gBrgSubPanelNo = BRGSUB_VIEW;
    BrgEnter();
    gStationCurrent = STATION_SHIP_BRIDGE;
  }
  void TearDown() override {
    BrgLeave();
    for (int16_t i : {own_, enemy_}) {
      gShipGunMounts[i] = nullptr, gShipGunMountCount[i] = 0;
      gShipDirectors[i] = nullptr, gShipDirectorCount[i] = 0;
      gShipTorpMounts[i] = nullptr, gShipTorpMountCount[i] = 0;
      std::memset(gShipAutoFlags[i], 0, sizeof gShipAutoFlags[i]);
    }
    for (const void* bank : {static_cast<const void*>(gMapIcons), static_cast<const void*>(gFlagShapes),
                             static_cast<const void*>(gFontTiny)})
      KitFree(const_cast<void*>(bank));
    gMapIcons = gFlagShapes = nullptr;
    gFontTiny = nullptr;
    gMapLandCache = nullptr;
    gDisplayMapRuns = nullptr;
    gLandMapRuns = nullptr;
    gHoldFlags = 0;
    gCurrentShip = -1;
    gStationRequested = gStationCurrent = 0;
    GuiFixture::TearDown();
  }

  int16_t AddShip(int32_t side, int32_t column) {
    const int16_t i = gShipCount++;
    Ship& s = gShips[i];
    s = Ship{};
    std::snprintf(s.name, sizeof s.name, "SHIP %d", static_cast<int>(i));
    s.nation = side == 0 ? NATION_GERMAN : NATION_BRITISH;
    s.type = SHIPTYPE_CL;
    s.taskForce = -1;
    s.status = SHIPSTATUS_ACTIVE;
    s.x = kMapWorldOffset + column * kLandCellSize;
    s.y = kMapWorldOffset + 1000 * kLandCellSize;
    s.maxSpeed = 30;
    s.mainTarget = s.secondaryTarget = s.orderTarget = -1;
    s.mainGunType = s.secondaryGunType = s.torpedoType = -1;
    for (AircraftSlot& a : s.aircraft) a.type = kAircraftSlotFree;
    gSideShipRange[2 * side] = gSideShipRange[2 * side] < 0 ? i : gSideShipRange[2 * side];
    gSideShipRange[2 * side + 1] = i;
    gShipContactFlag[i] = 1;
    return i;
  }

  // One session pass as the station switch runs it: a station that asked
  // to be rebuilt is left and entered again first.
  void Pass() {
    if (gStationCurrent == -1) {
      BrgLeave();
      BrgEnter();
      gStationCurrent = gStationRequested;
    }
    BrgUpdate();
  }
  void Key(uint16_t key) {
    InputEvent e = dlgtest::Key(key);
    BrgKey(key, &e);
    Pass();
  }
  void Click(int32_t x, int32_t y) {
    InpSetMousePos(x, y);
    InputEvent press = dlgtest::Press(x, y), release = dlgtest::Release(x, y);
    BrgMouse(&press);
    Pass();
    BrgMouse(&release);
    Pass();
  }
  int32_t Shown() const { return BrgPanelNumber(gBrgPanel); }
  std::vector<uint8_t> Back() const { return {gBackBuffer.pixels, gBackBuffer.pixels + 640 * 480}; }

  int16_t own_ = -1, enemy_ = -1;
  GunMount mounts_[2] = {};
  GunDirector directors_[1] = {};
  TorpMount tubes_[2] = {};
  std::vector<uint8_t> cache_;
  std::vector<uint16_t> displayRuns_;
  std::vector<int16_t> landRuns_;
};

TEST_F(BrgStationTest, FirstEntryShowsNavigationAndTheViewWithTheFocusOnTheView) {
  EXPECT_EQ(gBrgPanelNo, BRGPANEL_NAVIGATION);
  EXPECT_EQ(gBrgPanel, &gBrgNavPanel);
  EXPECT_EQ(gBrgSubPanel, &gViewPanel);
  const int32_t ids[5] = {BRGWIN_RIGHT, BRGWIN_MAP, BRGWIN_BOTTOM, 0, 0};
  for (int32_t s = 0; s < 5; ++s) EXPECT_EQ(gBrgWindows.ids[s], ids[s]) << s;
  EXPECT_EQ(gBrgWindows.focused, 2);
  // The buttons by the ship's equipment: no aircraft, so no AIR.
  EXPECT_EQ(gBrgButtonState[BRGBUTTON_AIR], kStnButtonDisabled);
  EXPECT_EQ(gBrgButtonState[BRGBUTTON_NAV], kStnButtonPressed);
  EXPECT_EQ(gBrgButtonState[BRGBUTTON_VIEW], kStnButtonPressed);
  EXPECT_EQ(gBrgButtonState[BRGBUTTON_TORP], kStnButtonUp);
  // Alt+Tab from the sub-panel wraps to the right panel.
  Key(kStnKeyAltTab);
  EXPECT_EQ(gBrgWindows.focused, 0);
}

TEST_F(BrgStationTest, KeysAndButtonsSwitchThePanelsTheShipSupports) {
  struct Case {
    const char* name;
    uint16_t key;     // 0: a click on the button instead
    int32_t button;
    int32_t panel, sub;
  };
  const Case cases[] = {
      {"D", 'd', 0, BRGPANEL_DAMAGE, BRGSUB_VIEW},
      {"GUN button", 0, BRGBUTTON_GUN, BRGPANEL_GUNNERY, BRGSUB_VIEW},
      {"T", 'T', 0, BRGPANEL_TORPEDO, BRGSUB_VIEW},
      {"A without aircraft", 'a', 0, BRGPANEL_TORPEDO, BRGSUB_VIEW},
      {"AIR button without aircraft", 0, BRGBUTTON_AIR, BRGPANEL_TORPEDO, BRGSUB_VIEW},
      {"C", 'c', 0, BRGPANEL_TORPEDO, BRGSUB_CARGO},
      {"FUEL button", 0, BRGBUTTON_FUEL, BRGPANEL_TORPEDO, BRGSUB_FUEL},
      {"NAV button", 0, BRGBUTTON_NAV, BRGPANEL_NAVIGATION, BRGSUB_FUEL},
      {"V", 'v', 0, BRGPANEL_NAVIGATION, BRGSUB_VIEW},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.key != 0) {
      Key(c.key);
    } else {
      Click(ButtonX(c.button), kButtonY);
    }
    EXPECT_EQ(Shown(), c.panel);
    EXPECT_EQ(gBrgPanelNo, c.panel);
    EXPECT_EQ(gBrgSubPanelNo, c.sub);
    EXPECT_EQ(gBrgButtonState[c.panel + 2], kStnButtonPressed);
    EXPECT_EQ(gStationCurrent, STATION_SHIP_BRIDGE);  // switching panels keeps the station
  }
}

TEST_F(BrgStationTest, ViewKeysTurnAndZoomOnlyWhileTheViewIsOpen) {
  gViewBearing = 100.0f;
  gViewZoom = 0;
  const struct {
    uint16_t key;
    float bearing;
    int16_t zoom;
  } cases[] = {{',', 99.0f, 0}, {'<', 89.0f, 0}, {'.', 90.0f, 0}, {'>', 100.0f, 0}, {'?', 100.0f, 0},
               {'/', 100.0f, 1}, {'/', 100.0f, 2}, {'/', 100.0f, 3}, {'/', 100.0f, 3}, {'?', 100.0f, 2}};
  for (const auto& c : cases) {
    Key(c.key);
    EXPECT_EQ(gViewBearing, c.bearing) << c.key;
    EXPECT_EQ(gViewZoom, c.zoom) << c.key;
  }
  Key('c');
  Key('.');
  EXPECT_EQ(gViewBearing, 100.0f);
}

TEST_F(BrgStationTest, ThreeWindowsOpenedAndClosedLeaveTheScreenAsItWas) {
  // SET SPEED opened and cancelled: its own window over the screen.
  auto setSpeedCancelled = [this] {
    script().Click(400 + 28 + 20, 85 + 88 + 5);  // CANCEL
    Click(429 + 62 + 30, 19 + 101 + 5);          // SET SPEED
    EXPECT_TRUE(script().steps.empty());
  };
  // The focus on the right panel, where SET SPEED's click puts it too.
  setSpeedCancelled();
  const std::vector<uint8_t> before = Back(), shown = Screen();
  // Two other status panels in the right area, the two other sub-panels in
  // the bottom area, and the dialog over both, each closed again.
  Key('d');
  Key('g');
  Key('n');
  Key('c');
  Key('f');
  Key('v');
  setSpeedCancelled();
  EXPECT_EQ(gBrgPanelNo, BRGPANEL_NAVIGATION);
  EXPECT_EQ(gBrgSubPanelNo, BRGSUB_VIEW);
  EXPECT_EQ(gBrgWindows.focused >= 0 ? gBrgWindows.ids[gBrgWindows.focused] : 0, BRGWIN_RIGHT);
  const std::vector<uint8_t> after = Back(), now = Screen();
  int32_t differ = 0, differShown = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    differ += before[i] != after[i] ? 1 : 0;
    differShown += shown[i] != now[i] ? 1 : 0;
  }
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(differShown, 0);
}

TEST_F(BrgStationTest, APickHoldsTheGameRebuildsTheBridgeAndAPanelKeyAbandonsIt) {
  gHoldFlags = 0;
  Key('g');
  Click(429 + 53 + 30, 19 + 268 + 5);  // SET TARGET 1....
  EXPECT_EQ(gStationCurrent, STATION_SHIP_BRIDGE);  // rebuilt by the pass
  EXPECT_EQ(Shown(), BRGPANEL_SELECT_SHIP);
  EXPECT_EQ(gHoldFlags & 4, 4);
  EXPECT_EQ(gMapPickPending, 1);
  EXPECT_EQ(gMapClickMode, MAPMODE_PICK_SHIP);
  EXPECT_EQ(gBrgPanelNo, BRGPANEL_GUNNERY);

  Key('n');
  EXPECT_EQ(Shown(), BRGPANEL_NAVIGATION);
  EXPECT_EQ(gHoldFlags & 4, 0);
  EXPECT_EQ(gMapPickPending, 0);
  EXPECT_EQ(gMapClickMode, MAPMODE_SELECT);
  EXPECT_EQ(+gShips[own_].mainTarget, -1);

  // Picked on the map, the enemy becomes target 1 and GUNNERY comes back.
  Key('g');
  Click(429 + 53 + 30, 19 + 268 + 5);
  ASSERT_EQ(Shown(), BRGPANEL_SELECT_SHIP);
  gMapPickIndex = enemy_;
  Pass();
  Pass();
  EXPECT_EQ(+gShips[own_].mainTarget, enemy_);
  EXPECT_EQ(Shown(), BRGPANEL_GUNNERY);
  EXPECT_EQ(gHoldFlags & 4, 0);

  // Leaving for another station while a pick waits drops the pick; the
  // next visit shows the status panel.
  Click(429 + 53 + 30, 19 + 367 + 5);  // SET TARGET 2....
  ASSERT_EQ(Shown(), BRGPANEL_SELECT_SHIP);
  gStationRequested = STATION_FLAG_BRIDGE;
  BrgLeave();
  EXPECT_EQ(gHoldFlags & 4, 0);
  EXPECT_EQ(gMapPickPending, 0);
  EXPECT_EQ(gMapClickMode, MAPMODE_SELECT);
  gStationRequested = STATION_SHIP_BRIDGE;
  gStationCurrent = -1;
  BrgEnter();
  EXPECT_EQ(Shown(), BRGPANEL_GUNNERY);
  EXPECT_EQ(+gShips[own_].secondaryTarget, -1);
}

TEST_F(BrgStationTest, AutomaticGunneryTakesEveryMountAndLocksTheTargets) {
  Key('g');
  mounts_[1].control = 0;
  directors_[0].acquisition = 0;
  EXPECT_EQ(BrgToggleAutoGunnery(1, nullptr, 0), 0);
  EXPECT_EQ(+gShipAutoFlags[own_][kShipAutoGunnery], 1);
  EXPECT_EQ(+mounts_[0].control, 1);
  EXPECT_EQ(+mounts_[1].control, 1);
  EXPECT_EQ(+directors_[0].acquisition, 1);
  Pass();
  Click(429 + 53 + 30, 19 + 268 + 5);  // SET TARGET 1.... is greyed
  EXPECT_EQ(Shown(), BRGPANEL_GUNNERY);
  EXPECT_EQ(BrgToggleAutoGunnery(1, nullptr, 1), 1);
  Click(429 + 53 + 30, 19 + 268 + 5);
  EXPECT_EQ(Shown(), BRGPANEL_SELECT_SHIP);
}

TEST_F(BrgStationTest, ARememberedPanelTheNextShipLacksBecomesNavigation) {
  Key('t');
  ASSERT_EQ(gBrgPanelNo, BRGPANEL_TORPEDO);
  BrgLeave();
  gCurrentShip = enemy_;  // no torpedo mounts
  gStationCurrent = -1;
  BrgEnter();
  EXPECT_EQ(gBrgPanelNo, BRGPANEL_NAVIGATION);
  EXPECT_EQ(Shown(), BRGPANEL_NAVIGATION);
  BrgLeave();
  gCurrentShip = own_;
  gStationCurrent = -1;
  BrgEnter();
  EXPECT_EQ(gBrgPanelNo, BRGPANEL_NAVIGATION);
}

TEST_F(BrgStationTest, NavigationLocksItsCommandsUnderAutomationAndAnOrder) {
  gShipAutoFlags[own_][kShipAutoNavigation] = 1;
  Key('d');
  Key('n');
  // SET SPEED is greyed: no dialog runs (one would wait beyond the script).
  Click(429 + 62 + 30, 19 + 101 + 5);
  EXPECT_EQ(+gShips[own_].orderedSpeed, 0);
  EXPECT_EQ(BrgToggleAutoNavigation(1, nullptr, 1), 1);
  EXPECT_EQ(+gShipAutoFlags[own_][kShipAutoNavigation], 0);
  // By hand, SET SPEED runs its dialog; OK writes the typed speed.
  script().Key(0x0E08).Key(0x0E08).Type("17").Key(0x1C0D).Click(400 + 130 + 20, 85 + 88 + 5);
  Click(429 + 62 + 30, 19 + 101 + 5);
  EXPECT_EQ(+gShips[own_].orderedSpeed, 17);
  // Under an order SET COURSE is greyed; MANUAL gives it back.
  gShips[own_].orderedHeading = 45.0f;
  BrgChooseOrder(FbOrderMenuRow(ORDER_TACTICAL), 0);
  Pass();
  Click(429 + 62 + 30, 19 + 162 + 5);
  EXPECT_EQ(+gShips[own_].orderedHeading, 45.0f);
}

}  // namespace
