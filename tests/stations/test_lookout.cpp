// The lookout station on a real scenario: the arrows' sweep that speeds up
// while held and resets on release, the keys, the zoom and its label, the
// picture doubled onto the screen, and the ships it reports: every contact
// of the player's side and every own ship, seen by this ship or not.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/world/sight.h"
#include "platform/font.h"
#include "stations/ins.h"
#include "stations/look.h"
#include "tests/stations/station_world.h"

namespace {

class LookoutTest : public StationWorld {
 protected:
  void SetUp() override {
    StationWorld::SetUp();
    if (HasFatalFailure()) return;
    viewer_ = gOwnShipRange[0];
    gCurrentShip = viewer_;
    gStationRequested = STATION_LOOKOUT;
    gViewBearing = 100.0f;
    gViewZoom = 0;
    LookEnter();
    ASSERT_NE(gOutsprShapes, nullptr);
    ASSERT_NE(gLookoutBitmap.pixels, nullptr);
  }
  void TearDown() override {
    if (gOutsprShapes != nullptr) LookLeave();
    StationWorld::TearDown();
  }

  // Runs one update a repeat interval later and hands the event it posts to
  // the station, as the input pump does on the next pass.
  void RepeatPass() {
    session_.host.cs += 3;
    LookUpdate();
    InputEvent e{};
    while (InpReadEvent(&e) != 0) LookMouse(&e);
  }

  // Any pixel of the picture in the ships' colours (16..47).
  static bool ShipDrawn() {
    const int32_t n = (gLookoutBitmap.widthMinus1 + 1) * (gLookoutBitmap.heightMinus1 + 1);
    for (int32_t i = 0; i < n; ++i) {
      const uint8_t c = gLookoutBitmap.pixels[i];
      if (c >= 16 && c <= 47) return true;
    }
    return false;
  }

  int16_t viewer_ = -1;
};

TEST_F(LookoutTest, HeldArrowTurnsFasterUpToTenAndReleaseResets) {
  InputEvent press = Mouse(INP_EV_LEFT_DOWN, 20, 300);
  PointerAt(20, 300);
  LeftHeld() = true;
  LookMouse(&press);
  EXPECT_FLOAT_EQ(gViewBearing, 99.0f);
  const float after[] = {97, 94, 90, 85, 79, 72, 64, 55, 45, 35, 25};
  for (float bearing : after) {
    RepeatPass();
    EXPECT_FLOAT_EQ(gViewBearing, bearing);
  }
  EXPECT_EQ(gLookRepeatStep, 10);
  LeftHeld() = false;
  LookUpdate();
  EXPECT_EQ(gLookRepeat, 0);
  EXPECT_EQ(gLookRepeatStep, 1);

  // A release event resets as well; the right arrow turns the other way.
  InputEvent right = Mouse(INP_EV_LEFT_DOWN, 620, 300);
  PointerAt(620, 300);
  LeftHeld() = true;
  LookMouse(&right);
  RepeatPass();
  EXPECT_FLOAT_EQ(gViewBearing, 28.0f);
  InputEvent release = Mouse(INP_EV_LEFT_UP, 620, 300);
  LookMouse(&release);
  EXPECT_EQ(gLookRepeat, 0);
  EXPECT_EQ(gLookRepeatStep, 1);
}

TEST_F(LookoutTest, KeysTurnAndZoom) {
  struct Case {
    uint16_t key;
    float bearing;
    int16_t zoom;
    float bearingAfter;
    int16_t zoomAfter;
  };
  const Case cases[] = {
      {',', 10, 0, 9, 0},  {'.', 359, 0, 0, 0}, {'<', 5, 0, 355, 0}, {'>', 355, 0, 5, 0},
      {'/', 0, 1, 0, 2},   {'/', 0, 3, 0, 3},   {'?', 0, 1, 0, 0},   {'?', 0, 0, 0, 0},
      {'x', 40, 2, 40, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<char>(c.key));
    gViewBearing = c.bearing;
    gViewZoom = c.zoom;
    LookKey(c.key, nullptr);
    EXPECT_FLOAT_EQ(gViewBearing, c.bearingAfter);
    EXPECT_EQ(gViewZoom, c.zoomAfter);
  }
}

TEST_F(LookoutTest, ZoomButtonsStayInRangeAndTheLabelReadsTheMagnification) {
  for (int32_t k = 0; k < 5; ++k) {
    InputEvent in = Mouse(INP_EV_LEFT_DOWN, 556, 300);
    LookMouse(&in);
  }
  EXPECT_EQ(gViewZoom, 3);
  LookUpdate();
  // The label as the digit counter draws an 8 on a clean screen.
  std::vector<uint8_t> reference(640 * 480, 0);
  Bitmap bitmap{reference.data(), 639, 479, 0, 0};
  const View view{&bitmap, 0, 0, 639, 479};
  InsDrawDigits(&view, 535, 321, 8, 1, 0);
  const int32_t w = GfxGlyphWidth(gFontDigits, '8'), h = GfxFontHeight(gFontDigits);
  for (int32_t y = 323; y < 323 + h; ++y)
    for (int32_t x = 535; x < 535 + w; ++x) ASSERT_EQ(screen_[y * 640 + x], reference[y * 640 + x]) << x << "," << y;
  InputEvent out = Mouse(INP_EV_LEFT_DOWN, 556, 330);
  LookMouse(&out);
  EXPECT_EQ(gViewZoom, 2);
}

TEST_F(LookoutTest, ThePictureIsShownDoubledAcrossTheTopRows) {
  LookUpdate();
  for (int32_t y = 0; y < 100; y += 7)
    for (int32_t x = 0; x < 320; x += 13) {
      const uint8_t p = gLookoutBitmap.pixels[y * 320 + x];
      ASSERT_EQ(screen_[(2 * y) * 640 + 2 * x], p);
      ASSERT_EQ(screen_[(2 * y + 1) * 640 + 2 * x + 1], p);
    }
}

// An enemy dead ahead that this ship does not see: the lookout shows it once
// the side has it as a contact; an own ship it shows always.
TEST_F(LookoutTest, ReportsContactsAndOwnShipsWhetherOrNotThisShipSeesThem) {
  const int16_t enemy = gEnemyShipRange[0];
  int16_t friendShip = -1;
  for (int16_t i = gOwnShipRange[0]; i <= gOwnShipRange[1] && friendShip < 0; ++i)
    if (i != viewer_) friendShip = i;
  ASSERT_GE(enemy, 0);
  ASSERT_GE(friendShip, 0);
  const Ship& own = gShips[viewer_];
  for (int16_t i = 0; i < gShipCount; ++i) {
    if (i == viewer_) continue;
    gShips[i].x = own.x;
    gShips[i].y = own.y + 20000000;  // far astern of a view to the north
    if (gShips[i].status != SHIPSTATUS_NONE) gShips[i].status = SHIPSTATUS_ACTIVE;
  }
  std::memset(gSightMatrix, 0, sizeof gSightMatrix);
  std::memset(gShipContactFlag, 0, sizeof gShipContactFlag);
  gViewBearing = 0.0f;
  struct Case {
    const char* what;
    int16_t ship;
    uint8_t contact;
    bool shown;
  };
  const Case cases[] = {
      {"an enemy not reported", enemy, 0, false},
      {"an enemy reported", enemy, 1, true},
      {"an own ship", friendShip, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gShips[c.ship].x = own.x;
    gShips[c.ship].y = own.y - 30000;
    gShipContactFlag[c.ship] = c.contact;
    LookUpdate();
    EXPECT_EQ(ShipDrawn(), c.shown);
    gShips[c.ship].y = own.y + 20000000;
  }
}

}  // namespace
