// The gun stations' world: the fighting ships of the combat tests, a
// battleship (ship 0, the current ship, heading north) with two main
// directors over four twin turrets, five secondary mounts on two directors of
// their own (the first holding them all) and two magazines per battery, and an enemy cruiser 100,000
// units due east; a back buffer and the real fonts and banks of the built
// game folder, and a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "core/game.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/stn.h"
#include "platform/cursor.h"
#include "platform/font.h"
#include "platform/gui_style.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "platform/kit.h"
#include "platform/res.h"
#include "platform/vid.h"
#include "stations/gst.h"
#include "stations/look.h"
#include "tests/sim/combat_fixture.h"
#include "tests/support/clock_host.h"
#include "tests/support/game_folder.h"

namespace gsttest {

inline constexpr int16_t kOwn = 0, kEnemy = 1;
inline constexpr int32_t kMainMounts = 4, kSecondaryMounts = 5;
inline constexpr int32_t kPanel1 = 253;  // rows between the two director panels

class GstTest : public simtest::CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    folder_.emplace();
    savedHost_ = gHost;
    gHost = &clock_.table;
    screen_.assign(640 * 480, 0);
    gBackBuffer = {screen_.data(), 639, 479, 0, 0};
    gScreenView = {&gBackBuffer, 0, 0, 639, 479};
    gCurView = &gScreenView;
    gVidTable = VideoDriverTable{};
    gVidTable.waitFrame = [] { return int32_t{0}; };
    gVidTable.getColour = [](int32_t, uint8_t* rgb) {
      rgb[0] = rgb[1] = rgb[2] = 0;
      return int32_t{0};
    };
    gVidTable.setColour = [](int32_t, const uint8_t*) { return int32_t{0}; };
    gVidTable.putViewRect = [](const View*, int32_t, int32_t, int32_t, int32_t) { return int32_t{0}; };
    gVidTable.putBitmap = [](const Bitmap*, int32_t, int32_t, int32_t, int32_t) { return int32_t{0}; };
    for (int32_t i = 0; i < 256; ++i) gGuiRemap[i] = static_cast<uint8_t>(i);
    fonts_ = {ResLoadFont(".\\DATA\\TINY.FNT"), ResLoadFont(".\\DATA\\GUI_M.FNT"), ResLoadFont(".\\DATA\\GUI_S.FNT"),
              ResLoadFont(".\\DATA\\DIGITS.FNT"), ResLoadFont(".\\DATA\\HEADING.FNT")};
    gFontTiny = fonts_[0];
    gFontM = fonts_[1];
    gFontS = fonts_[2];
    gFontDigits = fonts_[3];
    gFontHeading = fonts_[4];
    sprites_ = ResLoadShapeBank(".\\DATA\\SPRITES.SHP");
    gSprites = sprites_;
    gGunSprShapes = ResLoadShapeBank(".\\DATA\\GUNSPR.SHP");
    gIconsFont = ResLoadFont(".\\DATA\\ICONS.FNT");
    InpFlushEvents();
    gMouse.x = gMouse.y = 0;
    InpSetCursor(CURSOR_ARROW, 15);

    SetSides(1, 1);
    Ship& own = Battleship(kOwn, simtest::kCentreX, simtest::kCentreY);
    own.fireControlRadar = 0;
    Ship& enemy = MakeShip(kEnemy, simtest::kCentreX + 100000, simtest::kCentreY);
    enemy.type = SHIPTYPE_CA;
    enemy.orderedSpeed = 20;
    SeeEachOther();
    Director(kOwn, simtest::kHeavyGun).acquisition = 0;
    Director(kOwn, simtest::kHeavyGun).acquisition = 0;
    Director(kOwn, simtest::kLightGun).acquisition = 0;
    Director(kOwn, simtest::kLightGun).acquisition = 0;
    Magazines(kOwn, 400, 400, 40);
    Magazines(kOwn, 300, 300, 30).gunType = simtest::kHeavyGun;
    Magazines(kOwn, 900, 0, 90).gunType = simtest::kLightGun;
    for (int32_t i = 0; i < kMainMounts; ++i) Mount(kOwn, simtest::kHeavyGun).director = 0;
    for (int32_t i = 0; i < kSecondaryMounts; ++i) {
      GunMount& m = Mount(kOwn, simtest::kLightGun, 1);
      m.magazine = 2;
      m.director = 2;
    }
    // The plan: the main turrets on the centre line, two forward facing the
    // bow and two aft; the secondaries on the beams.
    std::memset(gShipBlock96[kOwn], 2, 24);
    std::memset(gShipBlock96[kOwn] + 48, 2, 24);
    const int32_t mainColumns[kMainMounts] = {1, 2, 5, 6};
    for (int32_t i = 0; i < kMainMounts; ++i) {
      gShipBlock96[kOwn][8 + mainColumns[i]] = static_cast<uint8_t>(CODE_TURRET + i);
      gShipBlock96[kOwn][24 + 8 + mainColumns[i]] = i < 2 ? 0 : 1;
    }
    for (int32_t i = 0; i < kSecondaryMounts; ++i) {
      const int32_t row = i % 2 == 0 ? 0 : 2;
      gShipBlock96[kOwn][48 + row * 8 + 2 + i] = static_cast<uint8_t>(CODE_TURRET + kMainMounts + i);
      gShipBlock96[kOwn][72 + row * 8 + 2 + i] = row == 0 ? 2 : 3;
    }
    gCurrentShip = kOwn;
    gStationCurrent = STATION_FLAG_BRIDGE;
    gGameOptions.autoCombat = 0;
    gTurretFreeView = 0;
    gTurretViewBearing = 0.0f;
    gViewZoom = 0;
  }

  void TearDown() override {
    GstLeave();
    for (const Font* f : fonts_) KitFree(const_cast<Font*>(f));
    KitFree(const_cast<ShapeBank*>(sprites_));
    gFontTiny = gFontM = gFontS = gFontDigits = gFontHeading = nullptr;
    gSprites = nullptr;
    gVidTable = VideoDriverTable{};
    gHost = savedHost_;
    gStnTable = &gStnGameTable;
    folder_.reset();
    CombatTest::TearDown();
  }

  // Opens the director screen of station 2 or 3 without the ship band's
  // pictures (the band draws nothing without them).
  void OpenDirector(int32_t station) {
    gStationRequested = static_cast<int8_t>(station);
    gGstBatteryStation = station;
    GstSetupDirectorScreen();
    gStationCurrent = static_cast<int8_t>(station);
    InpFlushEvents();
  }

  void OpenTurret(int32_t mount) {
    gGstTurretMount = mount;
    gStationRequested = STATION_TURRET;
    GstEnter();
    gStationCurrent = STATION_TURRET;
    InpFlushEvents();
  }

  static InputEvent Mouse(int32_t kind, int32_t x, int32_t y) {
    InputEvent e{};
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.buttons = kind == INP_EV_LEFT_DOWN ? 1 : 0;
    return e;
  }
  // A left press and release at a point, through the station's handler.
  void Click(int32_t x, int32_t y) {
    gMouse.x = static_cast<int16_t>(x);
    gMouse.y = static_cast<int16_t>(y);
    const InputEvent down = Mouse(INP_EV_LEFT_DOWN, x, y), up = Mouse(INP_EV_LEFT_UP, x, y);
    GstMouse(&down);
    GstMouse(&up);
  }
  int32_t CursorShape() {
    int32_t shape = 0, colour = 0;
    InpGetCursor(&shape, &colour);
    return shape;
  }

  // The screen rectangle x0..x1 by y0..y1 against the same drawing made
  // on a blank copy: true when every pixel the drawing sets is on screen.
  template <typename Draw>
  bool ShowsDrawing(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Draw draw) {
    std::vector<uint8_t> blank(640 * 480, 0);
    const std::vector<uint8_t> saved = screen_;
    screen_ = blank;
    gBackBuffer.pixels = screen_.data();
    draw();
    const std::vector<uint8_t> expected = screen_;
    screen_ = saved;
    gBackBuffer.pixels = screen_.data();
    for (int32_t y = y0; y <= y1; ++y)
      for (int32_t x = x0; x <= x1; ++x) {
        const uint8_t want = expected[static_cast<size_t>(y) * 640 + x];
        if (want != 0 && screen_[static_cast<size_t>(y) * 640 + x] != want) return false;
      }
    return true;
  }

  GunMount MountOf(int32_t i) const { return gShipGunMounts[kOwn][i]; }
  GunDirector DirectorOf(int32_t i) const { return gShipDirectors[kOwn][i]; }

  std::optional<support::InGameFolder> folder_;
  ClockHost clock_;
  const HostInterface* savedHost_ = nullptr;
  std::vector<uint8_t> screen_;
  std::vector<const Font*> fonts_;
  const ShapeBank* sprites_ = nullptr;
};

}  // namespace gsttest
