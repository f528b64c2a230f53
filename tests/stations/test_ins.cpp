// The day and night shading against its formula, and the instruments:
// digit counters, the heading tape's marks and letters, the ship band's
// mounts by state and firing frame.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/session.h"
#include "core/startup.h"
#include "core/world/calendar.h"
#include "core/world/db.h"
#include "core/world/shiparrays.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/gui_style.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "platform/shape.h"
#include "platform/vid.h"
#include "sim/dmg.h"
#include "sim/shell.h"
#include "stations/ins.h"

namespace {

// Counts calls of the setColour hook. SetUp clears it, so a test can tell a palette only built in
// memory from one also sent to the driver.
int32_t gColoursSet = 0;

// Copies byte by byte because the offsets need not be multiples of 4: the font's glyph records are
// 5 bytes apart.
void Put32(std::vector<uint8_t>& out, size_t at, int32_t v) { std::memcpy(out.data() + at, &v, 4); }

// A font of height 1 whose glyph for byte c is one pixel of colour c.
std::vector<uint8_t> OnePixelFont() {
  // Each glyph record is a 4-byte width followed by its single pixel. The table at byte 16 holds
  // each record's offset from the start of the font, so 'N' (78) lies 390 bytes past the header.
  // Drawn text can then be read back from the screen as character codes.
  std::vector<uint8_t> f(FONT_HEADER_BYTES + 256 * 5, 0);
  Put32(f, 8, 1);
  for (int32_t c = 0; c < 256; ++c) {
    const size_t at = FONT_HEADER_BYTES + static_cast<size_t>(c) * 5;
    Put32(f, 16 + 4 * static_cast<size_t>(c), static_cast<int32_t>(at));
    Put32(f, at, 1);
    f[at + 4] = static_cast<uint8_t>(c);
  }
  return f;
}

// A bank of n one-pixel shapes, shape k in colour k + 1.
std::vector<uint8_t> OnePixelBank(int32_t n) {
  // The directory starts at byte 8 with 8 bytes per shape, the first four holding the shape's
  // offset from the start of the bank. The shapes follow it, each a header and three data bytes,
  // the last left 0 by the fill.
  const size_t dir = 8 + 8 * static_cast<size_t>(n), shape = SHAPE_HEADER_BYTES + 3;
  std::vector<uint8_t> b(dir + shape * static_cast<size_t>(n), 0);
  Put32(b, 4, n);
  for (int32_t k = 0; k < n; ++k) {
    const size_t at = dir + shape * static_cast<size_t>(k);
    Put32(b, 8 + 8 * static_cast<size_t>(k), static_cast<int32_t>(at));
    b[at + SHAPE_HEADER_BYTES] = 2;
    // Counting colours from 1 keeps shape 0 distinct from the zeroed screen.
    b[at + SHAPE_HEADER_BYTES + 1] = static_cast<uint8_t>(k + 1);
  }
  return b;
}

class InsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    screen_.assign(640 * 480, 0);
    // Bitmaps and views take the last column and row, not the width and height. The buffer is
    // borrowed from screen_, so a test may refill that vector but must not resize it.
    gBackBuffer = {screen_.data(), 639, 479, 0, 0};
    gScreenView = {&gBackBuffer, 0, 0, 639, 479};
    gVidTable = VideoDriverTable{};
    // The hooks are lambdas without captures so that they convert to plain function pointers,
    // which is why the counter is a global.
    gVidTable.setColour = [](int32_t, const uint8_t*) -> int32_t {
      ++gColoursSet;
      return 0;
    };
    gVidTable.putViewRect = [](const View*, int32_t, int32_t, int32_t, int32_t) -> int32_t { return 0; };
    gColoursSet = 0;
    // An identity remap lets the colours asserted below equal the ones in the test fonts and
    // shapes.
    for (int32_t i = 0; i < 256; ++i) gGuiRemap[i] = static_cast<uint8_t>(i);
    gGuiRemap[255] = 255;
    font_ = OnePixelFont();
  }
  void TearDown() override {
    gVidTable = VideoDriverTable{};
    // The fonts point into font_, which is destroyed with the fixture.
    gFontDigits = gFontHeading = nullptr;
  }
  uint8_t& At(int32_t x, int32_t y) { return screen_[static_cast<size_t>(y) * 640 + x]; }
  std::vector<uint8_t> screen_, font_;
};

TEST_F(InsTest, ThePaletteIsShadedByTheTimeOfDay) {
  // With 60 in every component a shade of p percent gives 60 * p / 100: the floors of 30 and 50
  // percent read 18 and 30, and 99 percent reads 59 after truncation.
  std::memset(gSkyPalette, 60, sizeof gSkyPalette);
  std::memset(gBridgePalette, 60, sizeof gBridgePalette);
  // Hour and minute of first light, sunrise, sunset and last light, in that order.
  const int16_t light[4][2] = {{5, 0}, {6, 0}, {18, 0}, {19, 0}};
  std::memcpy(gDaylight, light, sizeof light);
  gStationRequested = STATION_FLAG_BRIDGE;
  struct Case {
    int16_t hour, minute;
    uint8_t outside, map;  // entries 16 and 48, entry 224
  };
  const Case cases[] = {
      {12, 0, 60, 60},  // day
      {5, 0, 18, 30},   // first light: the floors
      {5, 59, 59, 59},  // p = 100 - 100 / 60 = 99
      {6, 0, 60, 60},   // sunrise
      {18, 0, 60, 60},  // sunset: p = 100
      {18, 30, 30, 30}, // p = 50: 50 % outside, the map's floor
      {18, 48, 18, 30}, // p = 20: the floors
      {19, 0, 18, 30},  // last light: night
      {2, 0, 18, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
    gClock.hour = c.hour;
    gClock.minute = c.minute;
    LookSetDaylightPalette(0);
    EXPECT_EQ(gPalette[16 * 3], c.outside);
    EXPECT_EQ(gPalette[95 * 3 + 2], c.outside);
    EXPECT_EQ(gPalette[224 * 3 + 1], c.map);
    EXPECT_EQ(gPalette[249 * 3], c.map);
    EXPECT_EQ(gPalette[32 * 3], 60) << "lit ships are never dimmed";
    EXPECT_EQ(gPalette[127 * 3], 60) << "fire is never dimmed";
    // Both source palettes hold 60 here, so 255 and 0 show that this entry is set apart from them.
    EXPECT_EQ(gPalette[253 * 3], 255);
    EXPECT_EQ(gPalette[253 * 3 + 1], 0);
  }
  // With argument 0 the palette is built but no colour is sent; with 1 all 256 go to the driver.
  EXPECT_EQ(gColoursSet, 0);
  LookSetDaylightPalette(1);
  EXPECT_EQ(gColoursSet, 256);
  gStationRequested = STATION_DAMAGE;
  gClock.hour = 12;
  LookSetDaylightPalette(1);
  EXPECT_EQ(gColoursSet, 256) << "the damage control station keeps its own palette";
  // The last build was for 2:00 and left 18 here, so 60 proves that the palette in memory is still
  // rebuilt for noon although nothing is sent.
  EXPECT_EQ(gPalette[16 * 3], 60);
}

TEST_F(InsTest, DigitsShowExactlyTheirWidth) {
  gFontDigits = reinterpret_cast<const Font*>(font_.data());
  struct Case {
    int32_t value, digits;
    const char* shown;
  };
  // The cases cover a value too wide, which keeps its low digits, a negative one shown as zeros,
  // padding, and a width of 12 cut to 10 digits.
  for (const Case& c : {Case{12345, 3, "345"}, Case{-7, 3, "000"}, Case{42, 5, "00042"},
                        Case{1234567, 12, "0001234567"}}) {
    SCOPED_TRACE(c.shown);
    // The read-back below stops at the first zero pixel, so digits left from the previous case
    // would lengthen the row.
    std::fill(screen_.begin(), screen_.end(), 0);
    InsDrawDigits(&gScreenView, 10, 20, c.value, c.digits, 1);
    std::string row;
    for (int32_t x = 10; At(x, 22) != 0; ++x) row += static_cast<char>(At(x, 22));
    EXPECT_EQ(row, c.shown);
  }
}

TEST_F(InsTest, TheHeadingTapePutsTheHeadingInTheMiddle) {
  gFontHeading = reinterpret_cast<const Font*>(font_.data());
  // A tape of 200 by 30 at (100, 50): a heading of 359.9 reads as 359, so
  // the 0 mark lies one degree (2 pixels) right of the middle, as the one
  // ten-degree mark that carries a letter.
  InsDrawHeadingTape(&gScreenView, 359.9f, 100, 50, 299, 79, 0);
  const int32_t h = 30, zero = 100 + 103;
  EXPECT_EQ(At(zero, 50 + h - 23), 'N');
  // A ten-degree mark fills four rows above the base line. The 5-degree mark reaches one row
  // higher, and the 2.5-degree mark only up to h - 3.
  for (int32_t y = h - 5; y <= h - 2; ++y) EXPECT_EQ(At(zero, 50 + y), 146) << y;
  EXPECT_NE(At(zero, 50 + h - 6), 146);
  EXPECT_EQ(At(zero + 1, 50 + h - 14), '0') << "the label, centred";
  EXPECT_EQ(At(zero + 12, 50 + h - 6), 146) << "the 5-degree mark";
  EXPECT_EQ(At(zero + 6, 50 + h - 3), 146) << "a 2.5-degree mark";
  EXPECT_NE(At(zero + 6, 50 + h - 4), 146);
  // The 310 label sits 40 degrees left of 350's mark; letters only at 0, 90,
  // 180, 270.
  EXPECT_EQ(At(100 + 7, 50 + h - 23), 0);
  // Offset 7 is 96 pixels left of the zero mark, four ten-degree steps of 24 pixels.
  EXPECT_EQ(At(100 + 7, 50 + h - 5), 146);
  for (int32_t x = 100; x < 300; ++x) EXPECT_EQ(At(x, 50 + h - 1), 146) << "the base line";
  EXPECT_EQ(At(99, 50 + h - 1), 0) << "nothing outside the tape";
}

TEST_F(InsTest, TheShipBandDrawsEachMountByItsStateAndFiringFrame) {
  std::vector<uint8_t> profiles(kProfileFileBytes, 0);
  for (int32_t s = 0; s < 24; ++s) {
    const int16_t none = -1;
    // An x of -1 marks a position without a gun; zero would be a valid place.
    std::memcpy(profiles.data() + 4 * s, &none, 2);
  }
  const int16_t a[2] = {10, 5}, b[2] = {20, 5};
  std::memcpy(profiles.data(), a, 4);          // position 0
  std::memcpy(profiles.data() + 4 * 8, b, 4);  // position 8
  profiles[9504 + 0] = 1;                       // gun kind 1: group 11
  profiles[9504 + 8] = 3;                       // gun kind 3: group 1
  std::vector<uint8_t> guns = OnePixelBank(70);
  gShipProfiles = profiles.data();
  g2dGunShapes = guns.data();
  std::vector<uint8_t> band(640 * 108, 0);
  Bitmap bandBitmap{band.data(), 639, 107, 0, 0};
  gProfileView = {&bandBitmap, 0, 0, 639, 107};
  gProfileWidth = 100;
  // Left is (640 - 100) / 2 and top (107 - 20) / 2, rounded down. The band starts at screen row
  // 352, so the gun at (10, 5) appears at x 280, y 352 + 48.
  gProfileHeight = 20;  // left 270, top 43
  GunMount mounts[2] = {};
  const int16_t ship = 3;
  gShipGunMounts[ship] = mounts;
  gShipGunMountCount[ship] = 2;
  gShipProfileNo[ship] = 0;
  gShipMountOrder[ship] = -2;
  struct Case {
    int8_t damage, flash;
    uint8_t colour;  // shape + 1
  };
  // A group has five shapes, so group 11 starts at shape 55: destroyed is 55, at rest 56, firing
  // 57 and 58. Each reads one higher as a colour. Only flash counts 19 and 18 show a firing frame.
  const Case cases[] = {{0, 0, 57}, {0, 20, 57}, {0, 19, 58}, {0, 18, 59}, {0, 17, 57}, {2, 0, 56}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "damage " << int(c.damage) << " flash " << int(c.flash));
    mounts[0].damage = c.damage;
    mounts[0].firingFlash = c.flash;
    InsDrawShipProfile(ship, 0);
    EXPECT_EQ(At(280, 352 + 48), c.colour);
    EXPECT_EQ(At(290, 352 + 48), 7) << "the next position's mount is mount 1, group 1 at rest";
  }
  EXPECT_EQ(gShipMountOrder[ship], 0) << "a negative row is set to 0";

  // A hit a fifth along the hull, just made, and the fire amidships.
  std::vector<uint8_t> sprites = OnePixelBank(61);
  g2dSpriteShapes = sprites.data();
  gShipHitFlash[ship][1] = 19;
  gShipHitFlashPos[ship][1] = 20;
  gShipFireCount[ship] = 1;
  gPassCount = 11;
  InsDrawShipProfile(ship, 0);
  // Position 20 lands at 270 + 25 = 295, and row 53 is the top, 43, plus half the height of 20.
  EXPECT_EQ(At(270 + 100 * 30 / 120, 352 + 53), 1) << "hit flash frame 0";
  // The pass counter cycles eight frames from shape 13: 11 % 8 is 3, so shape 16 is drawn and
  // reads as colour 17.
  EXPECT_EQ(At(320, 352 + 53), 13 + 11 % 8 + 1) << "fire frame by the pass counter";
  gShipHitFlash[ship][1] = 1;
  InsDrawShipProfile(ship, 0);
  EXPECT_EQ(At(270 + 100 * 30 / 120, 352 + 53), 10) << "hit flash frame 9, the last";
  gShipHitFlash[ship][1] = 0;
  gShipFireCount[ship] = 0;
  // These globals point at this test's local vectors and mounts, so they are cleared before those
  // go out of scope.
  g2dSpriteShapes = nullptr;
  gShipGunMounts[ship] = nullptr;
  gShipGunMountCount[ship] = 0;
  gShipProfiles = g2dGunShapes = nullptr;
  gProfileView.bitmap = nullptr;
}

TEST_F(InsTest, TheTransparentCopyLeavesTheDestinationWhereTheSourceIsZero) {
  // The rectangle's corners are inclusive, columns 0 to 2 and rows 0 to 1. The 9s lie outside it
  // and would show up in dest if the copy ran too far or used a wrong stride.
  const uint8_t source[3 * 4] = {1, 0, 2, 9,  //
                                 0, 3, 0, 9,  //
                                 9, 9, 9, 9};
  uint8_t dest[4 * 3];
  // A non-zero background tells a skipped pixel from a copied zero.
  std::memset(dest, 7, sizeof dest);
  LookBlitTransparent(source, 0, 0, 2, 1, 4, dest, 1, 1, 4);
  const uint8_t want[4 * 3] = {7, 7, 7, 7,  //
                               7, 1, 7, 2,  //
                               7, 7, 3, 7};
  EXPECT_EQ(std::memcmp(dest, want, sizeof want), 0);
}

}  // namespace
