// The torpedo station on a real scenario: the clicks and the settings they
// make, what a destroyed or automatic mount refuses, the fan it fires and
// the simulation then runs, the fire orders that must do nothing, the lead,
// the tubes filled as torpedoes are loaded, and stepping between mounts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/game.h"
#include "core/stn.h"
#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/weather.h"
#include "sim/torp.h"
#include "stations/look.h"
#include "stations/tst.h"
#include "stations/tst_parts.h"
#include "tests/stations/station_world.h"

namespace {

// Drives the torpedo station through its own entry points, TstEnter, TstMouse, TstUpdate and
// TstLeave, and judges it by the globals it leaves behind. A test sets the mount record and the
// aim, spread, speed and tube arrays first, then enters, sends clicks at fixed screen positions
// and reads the same globals back. The order matters, because entering already works on the tubes
// from the mount's state. Tests that run a table of cases leave the station after every case, so
// that the next one enters afresh.
constexpr int32_t kLeftDown = INP_EV_LEFT_DOWN, kLeftUp = INP_EV_LEFT_UP;

// Puts one own ship with torpedo mounts at the station, with mount 0 manual, undamaged and without
// a target. The settings are indexed by mount and then ship, the tubes by tube, mount and ship.
class TstTest : public StationWorld {
 protected:
  void SetUp() override {
    StationWorld::SetUp();
    // A fatal assertion returns just from the function it stands in, so a failed base set-up has
    // to be noticed here before its world is used.
    if (HasFatalFailure()) return;
    ship_ = ShipWithMounts(1);
    ASSERT_GE(ship_, 0) << "MATAPAN has no own ship with torpedo mounts";
    gCurrentShip = ship_;
    gStationRequested = STATION_TORPEDO;
    gTorpStationMount[ship_] = 0;
    std::memset(gTorpAim, 0, sizeof gTorpAim);
    std::memset(gTorpSpread, 0, sizeof gTorpSpread);
    std::memset(gTorpSpeedSetting, 0, sizeof gTorpSpeedSetting);
    std::memset(gTorpTubes, 0, sizeof gTorpTubes);
    TorpClearAll();
    // Wind force 3 lets the mount fire; the refusal test uses 9 to forbid it.
    gWeather.windForce = 3;
    gGameOptions.autoCombat = 0;
    Mount().control = 0;
    Mount().damage = 0;
    Mount().target = -1;
  }
  void TearDown() override {
    // Loaded shapes are the sign that the station is still entered. A test that has already left,
    // or never got in, must not leave again.
    if (gTorpsprShapes != nullptr) TstLeave();
    StationWorld::TearDown();
  }

  TorpMount& Mount(int32_t k = 0) { return gShipTorpMounts[ship_][k]; }
  // Bit 1 of a tube means loaded and bit 2 selected, so 3 is a tube ready to fire and 2 one that
  // is selected but empty.
  int32_t& Tube(int32_t i) { return gTorpTubes[i][0][ship_]; }

  void Enter() {
    TstEnter();
    ASSERT_NE(gTorpsprShapes, nullptr);
  }
  // The release matters as much as the press: a knob left held would go on stepping at later
  // updates.
  void Click(int32_t x, int32_t y) {
    InputEvent down = Mouse(kLeftDown, x, y), up = Mouse(kLeftUp, x, y);
    TstMouse(&down);
    TstUpdate();
    TstMouse(&up);
    TstUpdate();
  }
  // A relative aim inside the mount's training arcs, or -1.
  int32_t AimInArcs() const {
    for (int32_t a = 0; a < 360; ++a)
      if (GeoBearingInArc(gShipTorpMounts[ship_][0].arcKind, static_cast<float>(a)) != 0) return a;
    return -1;
  }
  // Counts the torpedoes under way for any firer, so a test clears the torpedoes first if it
  // expects none.
  int32_t Running() const {
    int32_t n = 0;
    for (const Torpedo& t : gTorpedoes) n += t.state == kTorpedoRunning ? 1 : 0;
    return n;
  }

  int16_t ship_ = -1;
};

// Every row compares all four settings, so a click that also disturbs a neighbouring setting
// fails.
TEST_F(TstTest, ClicksMakeTheSettings) {
  struct Settings {
    int32_t aim, spread, speed, control;
  };
  struct Case {
    const char* what;
    int32_t x, y;
    Settings before, after;
  };
  // The spread setting is an index and not a number of degrees: 0 stands for 3 degrees, 1 for 1
  // degree and 2 for 6 degrees. The rows start from a value other than the expected one, except
  // the zoom row, which must change nothing.
  const Case cases[] = {
      {"aim -1 from 0 wraps", 135, 394, {0, 0, 0, 0}, {359, 0, 0, 0}},
      {"aim +1 from 359 wraps", 230, 394, {359, 0, 0, 0}, {0, 0, 0, 0}},
      {"spread 6 degrees", 460, 375, {0, 0, 0, 0}, {0, 2, 0, 0}},
      {"spread 1 degree", 460, 389, {0, 0, 0, 0}, {0, 1, 0, 0}},
      {"spread 3 degrees", 460, 361, {0, 2, 0, 0}, {0, 0, 0, 0}},
      {"speed setting 0", 314, 360, {0, 0, 2, 0}, {0, 0, 0, 0}},
      {"automatic", 420, 210, {0, 0, 0, 0}, {0, 0, 0, 1}},
      {"manual", 480, 210, {0, 0, 0, 1}, {0, 0, 0, 0}},
      {"zoom leaves the settings", 549, 80, {5, 1, 1, 0}, {5, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gTorpAim[0][ship_] = c.before.aim;
    gTorpSpread[0][ship_] = c.before.spread;
    gTorpSpeedSetting[0][ship_] = c.before.speed;
    Mount().control = static_cast<int8_t>(c.before.control);
    Enter();
    Click(c.x, c.y);
    EXPECT_EQ(gTorpAim[0][ship_], c.after.aim);
    EXPECT_EQ(gTorpSpread[0][ship_], c.after.spread);
    EXPECT_EQ(gTorpSpeedSetting[0][ship_], c.after.speed);
    EXPECT_EQ(Mount().control, c.after.control);
    TstLeave();
  }
}

TEST_F(TstTest, ManualControlClearsTheShipsTorpedoAutomation) {
  Mount().control = 1;
  // This flag belongs to the whole ship, while the click switches one mount; the switch to manual
  // must clear both.
  gShipAutoFlags[ship_][kShipAutoTorpedoes] = 1;
  Enter();
  Click(480, 210);
  EXPECT_EQ(gShipAutoFlags[ship_][kShipAutoTorpedoes], 0);
}

TEST_F(TstTest, ZoomStaysInItsRange) {
  gViewZoom = 3;
  Enter();
  Click(549, 80);
  EXPECT_EQ(gViewZoom, 3);
  // Five clicks are more than the distance from 3 to 0, so the value has to stop at 0 and not turn
  // negative.
  for (int32_t k = 0; k < 5; ++k) Click(549, 110);
  EXPECT_EQ(gViewZoom, 0);
}

// Held, an aim knob steps on at every repeat until the button comes up.
TEST_F(TstTest, HeldAimKnobRepeatsUntilReleased) {
  gTorpAim[0][ship_] = 10;
  Enter();
  PointerAt(230, 394);
  InputEvent press = Mouse(kLeftDown, 230, 394);
  TstMouse(&press);
  // The press itself steps the aim from 10 to 11, before any update has run.
  EXPECT_EQ(gTorpAim[0][ship_], 11);
  // Three centiseconds are enough for one repeat. Draining the input queue into TstMouse lets a
  // repeat queued by the update take effect before the check, giving 12, 13 and 14.
  for (int32_t expected = 12; expected <= 14; ++expected) {
    session_.host.cs += 3;
    TstUpdate();
    InputEvent e{};
    while (InpReadEvent(&e) != 0) TstMouse(&e);
    EXPECT_EQ(gTorpAim[0][ship_], expected);
  }
  InputEvent release = Mouse(kLeftUp, 230, 394);
  TstMouse(&release);
  session_.host.cs += 3;
  TstUpdate();
  InputEvent e{};
  // The same three centiseconds that brought a repeat before now leave the queue empty.
  EXPECT_EQ(InpReadEvent(&e), 0);
  EXPECT_EQ(gTorpAim[0][ship_], 14);
}

// The dial's ship turns in sixteen frames; a heading just short of north
// shows the bow-up frame again.
TEST_F(TstTest, TheDialShowsTheShipsFrameOfItsHeading) {
  struct Case {
    float heading;
    int32_t frame;
  };
  // Sixteen frames lie 22.5 degrees apart, so 180 gives frame 8. Headings 10 and 11 stand on
  // either side of the change from frame 0 to 1, and 350 is nearer to 360 than to frame 15, so the
  // count must wrap to 0 and not reach 16.
  for (const Case& c : {Case{350.0f, 0}, Case{10.0f, 0}, Case{11.0f, 1}, Case{180.0f, 8}, Case{337.0f, 15}}) {
    SCOPED_TRACE(c.heading);
    gShips[ship_].heading = c.heading;
    Enter();
    // The expected frame is drawn alone on a ground of colour 255. Pixels still 255 afterwards are
    // taken as not covered by the shape and are skipped, so the dial around the ship does not
    // matter.
    std::vector<uint8_t> alone(640 * 480, 255);
    Bitmap bitmap{alone.data(), 639, 479, 0, 0};
    const View view{&bitmap, 0, 0, 639, 479};
    GfxDrawShape(&view, gTorpsprShapes, 44 + c.frame, 182, 306);
    int32_t compared = 0;
    for (int32_t i = 0; i < 640 * 480; ++i) {
      if (alone[i] == 255) continue;
      ASSERT_EQ(screen_[i], alone[i]) << "pixel " << i % 640 << "," << i / 640;
      ++compared;
    }
    // Without this a shape that draws nothing would pass, having compared no pixel.
    EXPECT_GT(compared, 0);
    TstLeave();
  }
}

TEST_F(TstTest, TubeButtonsSelectAndDeselect) {
  ASSERT_GE(Mount().tubes, 2);
  Enter();
  // Tube buttons are 46 pixels apart from x 255, so tube 1 is hit at 255 + 46 + 15 = 316; y 250
  // switches it on and y 270 off.
  Click(255 + 46 + 15, 250);  // tube 1 on
  EXPECT_EQ(Tube(1) & 2, 2);
  EXPECT_EQ(Tube(0) & 2, 0);
  Click(255 + 46 + 15, 270);  // tube 1 off
  EXPECT_EQ(Tube(1) & 2, 0);
}

// A destroyed or automatic mount keeps its settings; AUTO COMBAT keeps the
// mount automatic.
TEST_F(TstTest, RefusedClicksChangeNothing) {
  struct Case {
    const char* what;
    int32_t damage, control, autoCombat;
    int32_t x, y;
  };
  const Case cases[] = {
      {"spread on an automatic mount", 0, 1, 0, 460, 375}, {"speed on a destroyed mount", 2, 0, 0, 314, 360},
      {"aim on an automatic mount", 0, 1, 0, 230, 394},    {"tube on a destroyed mount", 2, 0, 0, 270, 250},
      {"manual under AUTO COMBAT", 0, 1, 1, 480, 210},     {"automatic on a destroyed mount", 2, 0, 0, 420, 210},
      {"dial on an automatic mount", 0, 1, 0, 200, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mount().damage = static_cast<int8_t>(c.damage);
    Mount().control = static_cast<int8_t>(c.control);
    gGameOptions.autoCombat = c.autoCombat;
    // The starting values differ from what the clicks ask for: aim 10 would become 11, spread 0
    // would become 2 and speed 1 would become 0.
    gTorpAim[0][ship_] = 10;
    gTorpSpread[0][ship_] = 0;
    gTorpSpeedSetting[0][ship_] = 1;
    Tube(0) = 0;
    Enter();
    // Read after entering, because entry may change the tube itself, as when it selects the tubes
    // of an automatic mount.
    const int32_t tube = Tube(0);
    Click(c.x, c.y);
    EXPECT_EQ(gTorpAim[0][ship_], 10);
    EXPECT_EQ(gTorpSpread[0][ship_], 0);
    EXPECT_EQ(gTorpSpeedSetting[0][ship_], 1);
    EXPECT_EQ(Mount().control, c.control);
    EXPECT_EQ(Tube(0), tube);
    TstLeave();
  }
}

TEST_F(TstTest, ATypeWithOneSpeedOffersNoOtherSetting) {
  // The record is the shared one in the weapon database, so the change reaches everything that
  // looks the type up, and the saved copy has to go back at the end.
  auto* type = const_cast<TorpedoType*>(DbTorpedoType(gShips[ship_].nation, Mount().torpedoType));
  ASSERT_NE(type, nullptr);
  const TorpedoType saved = *type;
  // A range of -1 marks a speed setting that the type does not have.
  type->range[1] = type->range[2] = -1;
  Enter();
  Click(310, 376);
  EXPECT_EQ(gTorpSpeedSetting[0][ship_], 0);
  Click(310, 391);
  EXPECT_EQ(gTorpSpeedSetting[0][ship_], 0);
  TstLeave();
  *type = saved;
}

// Three tubes loaded and two of them selected: the fan is two torpedoes at
// the type's speed of the setting, 6 degrees apart about the firing
// bearing, and the simulation then runs them along their tracks.
TEST_F(TstTest, FireLaunchesTheSelectedTubesAtTheSetSpreadAndSpeed) {
  ASSERT_GE(Mount().tubes, 3);
  const int32_t aim = AimInArcs();
  ASSERT_GE(aim, 0);
  // The tubes were cleared in the set-up, so entering marks tubes 0 to 2 as loaded from this
  // count.
  Mount().loaded = 3;
  gTorpAim[0][ship_] = aim;
  gTorpSpread[0][ship_] = 2;
  gTorpSpeedSetting[0][ship_] = 0;
  Enter();
  Click(255 + 15, 250);
  Click(255 + 46 * 2 + 15, 250);
  ASSERT_EQ(Tube(0), 3);
  ASSERT_EQ(Tube(1), 1);
  ASSERT_EQ(Tube(2), 3);
  Click(510, 356);

  const TorpedoType* type = DbTorpedoType(gShips[ship_].nation, Mount().torpedoType);
  // The aim is relative to the bow, so the heading is added and the sum rounded to a whole degree:
  // aim 30 on heading 45.4 fires along 75.
  const float bearing = std::round(GeoAngleAdd(static_cast<float>(aim), gShips[ship_].heading));
  std::vector<const Torpedo*> fan;
  for (const Torpedo& t : gTorpedoes)
    if (t.state == kTorpedoRunning) fan.push_back(&t);
  ASSERT_EQ(fan.size(), 2u);
  EXPECT_EQ(Mount().loaded, 1);
  EXPECT_EQ(Tube(1), 1);  // the unselected tube keeps its torpedo
  EXPECT_EQ(Tube(0) & 1, 0);
  EXPECT_EQ(Tube(2) & 1, 0);
  float headings[2];
  for (int32_t k = 0; k < 2; ++k) {
    EXPECT_EQ(fan[k]->speed, type->speed[0]);
    EXPECT_EQ(fan[k]->firer, ship_);
    headings[k] = fan[k]->heading;
  }
  EXPECT_NEAR(std::fabs(GeoAngleDiff(headings[0], headings[1])), 6.0f, 0.01f);
  // Two torpedoes 6 degrees apart lie 3 degrees to each side of the firing bearing, the first on
  // the lower side: for bearing 75 they run at 72 and 78.
  EXPECT_NEAR(GeoAngleDiff(bearing, GeoAngleAdd(headings[0], 3.0f)), 0.0f, 0.01f);

  // The fan holds pointers into gTorpedoes, whose positions change as the simulation runs, so the
  // start point is copied first.
  const int32_t x0 = fan[0]->x, y0 = fan[0]->y;
  for (int32_t step = 0; step < 30; ++step) TorpRunAll();
  ASSERT_EQ(fan[0]->state, kTorpedoRunning);
  const float track = GeoBearing(fan[0]->x - x0, fan[0]->y - y0);
  EXPECT_NEAR(GeoAngleDiff(track, fan[0]->heading), 0.0f, 3.0f);  // whole-degree tables
}

TEST_F(TstTest, FireOrdersThatMayNotFireLaunchNothing) {
  const int32_t inArc = AimInArcs();
  ASSERT_GE(inArc, 0);
  // Stays -1 when the mount can train all round; the case of an aim outside the arcs is then left
  // out.
  int32_t outside = -1;
  for (int32_t a = 0; a < 360 && outside < 0; ++a)
    if (GeoBearingInArc(Mount().arcKind, static_cast<float>(a)) == 0) outside = a;
  struct Case {
    const char* what;
    int32_t aim, weather, selected, control, damage;  // selected 2: selected but empty
  };
  std::vector<Case> cases = {
      {"weather above 8", inArc, 9, 1, 0, 0},
      {"no tube selected", inArc, 3, 0, 0, 0},
      {"no tube loaded", inArc, 3, 2, 0, 0},
      {"automatic mount", inArc, 3, 1, 1, 0},
      {"destroyed mount", inArc, 3, 1, 0, 2},
  };
  if (outside >= 0) cases.push_back({"aim outside the arcs", outside, 3, 1, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TorpClearAll();
    Mount().loaded = static_cast<int8_t>(c.selected == 2 ? 0 : 1);
    Mount().control = static_cast<int8_t>(c.control);
    Mount().damage = static_cast<int8_t>(c.damage);
    gWeather.windForce = static_cast<uint8_t>(c.weather);
    gTorpAim[0][ship_] = c.aim;
    // Selected 1 gives 1 | 2 = 3, loaded and selected; 0 gives 1, loaded but not selected; 2 gives
    // 2, selected with nothing in the tube.
    Tube(0) = c.selected == 2 ? 2 : 1 | (c.selected != 0 ? 2 : 0);
    Enter();
    if (c.control != 0) Tube(0) = 1;  // the station selects every tube of an automatic mount
    Click(510, 356);
    EXPECT_EQ(Running(), 0);
    // A refused order must not use up a torpedo either.
    EXPECT_EQ(Mount().loaded, c.selected == 2 ? 0 : 1);
    TstLeave();
  }
}

// With a target the lead button turns the aim onto the intercept; without a
// solution the aim goes dead ahead.
TEST_F(TstTest, LeadAimsAtTheInterceptOrDeadAhead) {
  const int16_t enemy = gEnemyShipRange[0];
  ASSERT_GE(enemy, 0);
  const TorpedoType* type = DbTorpedoType(gShips[ship_].nation, Mount().torpedoType);
  const Ship& own = gShips[ship_];
  struct Case {
    const char* what;
    int32_t dx;  // the enemy's distance east of the ship
  };
  for (const Case& c : {Case{"in reach", 20000}, Case{"beyond reach", 100000000}}) {
    SCOPED_TRACE(c.what);
    gShips[enemy].x = own.x + c.dx;
    gShips[enemy].y = own.y;
    Mount().target = enemy;
    // An aim of 77 shows whether the button did anything, since dead ahead would be 0.
    gTorpAim[0][ship_] = 77;
    Enter();
    Click(180, 209);
    const float lead = std::trunc(GeoLeadBearing(own.x, own.y, enemy, type, 0));
    // A negative lead means no solution. Otherwise the true bearing, cut to whole degrees, is made
    // relative to the bow: lead 100.7 on heading 30 gives aim 70.
    const int32_t expected = lead < 0.0f ? 0 : static_cast<int32_t>(GeoAngleSub(lead, own.heading));
    EXPECT_EQ(gTorpAim[0][ship_], expected);
    // The expected value comes from the same lead routine, so the far case is also checked against
    // a plain 0.
    if (c.dx > 1000000) {
      EXPECT_EQ(gTorpAim[0][ship_], 0);
    }
    TstLeave();
  }
}

TEST_F(TstTest, TorpedoesLoadedByTheSimulationFillTheTubesInOrder) {
  ASSERT_GE(Mount().tubes, 3);
  Mount().loaded = 0;
  Enter();
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Tube(i) & 1, 0);
  // The count is changed behind the station's back, as a reload would do; the next update must
  // bring the tubes into line, lowest number first.
  Mount().loaded = 2;
  TstUpdate();
  EXPECT_EQ(Tube(0) & 1, 1);
  EXPECT_EQ(Tube(1) & 1, 1);
  EXPECT_EQ(Tube(2) & 1, 0);
}

TEST_F(TstTest, MountStepsWrapAndAskForReentry) {
  const int16_t twoMounts = ShipWithMounts(2);
  if (twoMounts < 0) GTEST_SKIP() << "no own ship with two torpedo mounts";
  // Mount() and Tube() read ship_, so it has to move together with the current ship.
  ship_ = twoMounts;
  gCurrentShip = ship_;
  gTorpStationMount[ship_] = 0;
  Enter();
  InputEvent previous = Mouse(kLeftDown, 40, 300);
  TstMouse(&previous);
  EXPECT_EQ(gTorpStationMount[ship_], gShipTorpMountCount[ship_] - 1);
  // A current station of -1 is the request for re-entry, which loads the station again for the new
  // mount.
  EXPECT_EQ(gStationCurrent, -1);
  InputEvent next = Mouse(kLeftDown, 600, 300);
  TstMouse(&next);
  EXPECT_EQ(gTorpStationMount[ship_], 0);
}

// It stands outside the test because the station table takes plain function pointers, and a lambda
// that captures a local cannot become one.
int32_t gEnters = 0;

// The station shown before is entered again in its place; from the torpedo
// station itself (a step onto such a ship) the flag bridge is.
TEST_F(TstTest, AShipWithoutMountsEntersTheStationBeforeInstead) {
  int16_t none = -1;
  for (int16_t i = gOwnShipRange[0]; i <= gOwnShipRange[1] && none < 0; ++i)
    if (gShipTorpMountCount[i] <= 0) none = i;
  if (none < 0) GTEST_SKIP() << "every own ship carries torpedoes";
  gCurrentShip = none;
  StnTable counting = *gStnTable;
  // Every station's enter routine is replaced by the counter, so the fallback can be observed
  // without a real station being entered.
  for (StnRoutines& r : counting.stations) r = {[] { ++gEnters; }, nullptr, nullptr, nullptr, nullptr, nullptr};
  const StnTable* saved = gStnTable;
  gStnTable = &counting;
  struct Case {
    int8_t before, after;
  };
  for (const Case& c : {Case{STATION_DAMAGE, STATION_DAMAGE}, Case{STATION_TORPEDO, STATION_FLAG_BRIDGE}}) {
    SCOPED_TRACE(c.before);
    gStationCurrent = c.before;
    gStationRequested = STATION_TORPEDO;
    gEnters = 0;
    TstEnter();
    EXPECT_EQ(gStationRequested, c.after);
    EXPECT_EQ(gEnters, 1);
    EXPECT_EQ(gTorpsprShapes, nullptr);
  }
  // The table is a local of this test, so the global pointer must not keep pointing at it.
  gStnTable = saved;
}

TEST_F(TstTest, AMountDestroyedWhileShownReentersTheStation) {
  Enter();
  // Set by hand so that the -1 below can come from nothing but the update that finds the mount
  // destroyed.
  gStationCurrent = STATION_TORPEDO;
  Mount().damage = 2;
  TstUpdate();
  EXPECT_EQ(gStationCurrent, -1);
}

}  // namespace
