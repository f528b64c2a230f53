// The stations' art from the data set's own files: every class's ship band
// fits, shows in the band's shades and carries each of its mounts on its
// hull; sheets of bands and of the aircraft models (build/ship_band.png,
// build/aircraft.png) are written to look at.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/startup.h"
#include "core/world/air_models.h"
#include "core/world/db.h"
#include "core/world/shiparrays.h"
#include "core/world/shipinit.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "platform/ui_draw.h"
#include "platform/vid.h"
#include "sim/dmg.h"
#include "sim/shell.h"
#include "stations/ins.h"
#include "tests/support/db_fixture.h"
#include "tests/support/game_folder.h"

namespace {

constexpr int16_t kSlot = 0;
constexpr int32_t kBandTop = 352, kMiddle = 53;

bool Silhouette(uint8_t c) { return c >= 230 && c <= 237; }

// Indexed pixels `width` wide as a PNG in the palette of a picture of the
// game folder (its last 768 bytes, 6-bit).
void WriteSheet(const std::string& name, const std::vector<uint8_t>& pixels, int32_t width, const char* palettePicture) {
  std::ifstream in(palettePicture, std::ios::binary);
  const std::vector<uint8_t> pcx((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(pcx.size(), 768u);
  std::vector<uint8_t> rgb;
  for (uint8_t c : pixels)
    for (int32_t k = 0; k < 3; ++k) rgb.push_back(pcx[pcx.size() - 768 + 3 * c + k]);
  const std::string path = std::string(CORVANE_GAME_DIR) + "/../" + name;
  const int32_t rows = static_cast<int32_t>(pixels.size() / static_cast<size_t>(width));
  EXPECT_NE(stbi_write_png(path.c_str(), width, rows, 3, rgb.data(), width * 3), 0);
}

class ShipBandArt : public ::testing::Test {
 protected:
  void SetUp() override {
    dbfix::ArmExitGuard();
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
    DbLoadAll();
    GameBuildColourTables(0);
    screen_.assign(640 * 480, 0);
    gBackBuffer = {screen_.data(), 639, 479, 0, 0};
    gScreenView = {&gBackBuffer, 0, 0, 639, 479};
  }
  void TearDown() override {
    InsReleaseShipProfile();
    ShipFreeArrays(kSlot);
    dbfix::DisarmExitGuard();
  }

  // The profile picture of the slot's ship before any mount is drawn.
  std::vector<uint8_t> Prepared() {
    InsPrepareShipProfile(kSlot);
    const Bitmap& b = *gProfileView.bitmap;
    return std::vector<uint8_t>(b.pixels, b.pixels + kProfileBandWidth * kProfileBandHeight);
  }
  int16_t Position(int32_t profile, int32_t q, int32_t half) const {
    int16_t v;
    std::memcpy(&v, gShipProfiles + profile * 96 + 4 * q + 2 * half, 2);
    return v;
  }

  support::InGameFolder folder_;
  std::vector<uint8_t> screen_;
};

TEST_F(ShipBandArt, EveryClassFitsTheBandWithItsMountsOnItsHull) {
  ASSERT_GT(gShipClassCount, 0);
  for (int32_t cls = 0; cls < gShipClassCount; ++cls) {
    SCOPED_TRACE(testing::Message() << "class " << cls);
    ShipFreeArrays(kSlot);
    ASSERT_TRUE(ShipInitFromClass(kSlot, cls));
    gShips[kSlot].orderedSpeed = 0;
    const std::vector<uint8_t> picture = Prepared();
    const int32_t profile = gShipProfileNo[kSlot];
    const int32_t left = (kProfileBandWidth - gProfileWidth) / 2, top = kMiddle - gProfileHeight / 2;
    EXPECT_LE(gProfileWidth, 600) << "room for the bow wave";
    EXPECT_LE(gProfileHeight, 70) << "water on both sides";
    // Inside the silhouette's corners only the band's shades and the water.
    int32_t hull = 0;
    for (int32_t y = top; y < top + gProfileHeight; ++y)
      for (int32_t x = left; x < left + gProfileWidth; ++x) {
        const uint8_t c = picture[static_cast<size_t>(y) * kProfileBandWidth + x];
        ASSERT_TRUE(Silhouette(c) || (c >= 238 && c <= 247)) << "colour " << int(c) << " at " << x << ", " << y;
        hull += Silhouette(c) ? 1 : 0;
      }
    EXPECT_GT(hull, gProfileWidth * gProfileHeight / 2) << "a hull, not a speck";
    int32_t positions = 0;
    for (int32_t q = 0; q < 24; ++q) {
      const int16_t x = Position(profile, q, 0), y = Position(profile, q, 1);
      if (x == -1) continue;
      ++positions;
      ASSERT_TRUE(x >= 0 && x < gProfileWidth && y >= 0 && y < gProfileHeight) << "position " << q;
      EXPECT_TRUE(Silhouette(picture[static_cast<size_t>(top + y) * kProfileBandWidth + left + x]))
          << "position " << q << " off the hull";
    }
    // Every mount at a place of its own, sisters sharing a picture too.
    EXPECT_EQ(positions, std::min<int32_t>(gShipGunMountCount[kSlot], 24));
    InsDrawShipProfile(kSlot, 0);
    for (int32_t m = 0; m < gShipGunMountCount[kSlot] && m < positions; ++m) {
      const int16_t x = Position(profile, m, 0), y = Position(profile, m, 1);
      EXPECT_TRUE(Silhouette(screen_[static_cast<size_t>(kBandTop + top + y) * 640 + left + x]))
          << "mount " << m << " is drawn in the band's shades";
    }
  }
}

// Bands of a few classes with mounts trained about, one firing and one
// knocked out, a hit and a fire, under way: written as a PNG sheet in the
// picture's own palette.
TEST_F(ShipBandArt, ASheetOfBandsIsWrittenToLookAt) {
  const char* const names[] = {"Bismarck", "Scharnhorst", "County", "Tribal", "Ark Royal", "Dunkerque",
                               "Gangut", "Queen Elizabeth", "Ocean Freighter", "Dale Oiler"};
  std::vector<uint8_t> sheet;
  for (const char* name : names) {
    int32_t cls = -1;
    for (int32_t k = 0; k < gShipClassCount && cls < 0; ++k) {
      ShipFreeArrays(kSlot);
      ASSERT_TRUE(ShipInitFromClass(kSlot, k));
      // The class name as the template holds it, with its one blank.
      if (std::string(gShips[kSlot].name) == std::string(name) + " ") cls = k;
    }
    ASSERT_GE(cls, 0) << name;
    gShips[kSlot].orderedSpeed = 20;
    for (int32_t m = 0; m < gShipGunMountCount[kSlot]; ++m) {
      GunMount& g = gShipGunMounts[kSlot][m];
      g.train = m % 3 == 0 ? g.train : static_cast<float>(30 + 25 * m);
      g.firingFlash = m == 1 ? 20 : m == 2 ? 19 : 0;
      g.damage = m == 3 ? 2 : 0;
    }
    gShipHitFlash[kSlot][0] = 18;
    gShipHitFlashPos[kSlot][0] = 70;
    gShipFireCount[kSlot] = 1;
    Prepared();
    InsDrawShipProfile(kSlot, 0);
    sheet.insert(sheet.end(), screen_.begin() + kBandTop * 640, screen_.begin() + (kBandTop + kProfileBandHeight) * 640);
    gShipHitFlash[kSlot][0] = 0;
    gShipFireCount[kSlot] = 0;
  }
  WriteSheet("ship_band.png", sheet, 640, "ART/2DWATER2.PCX");
}

// Every aircraft model in its five views, one model a row, on the sky's
// horizon colour; the side view again mirrored, as a plane crossing to the
// right shows.
TEST_F(ShipBandArt, ASheetOfAircraftIsWrittenToLookAt) {
  const auto* bank = reinterpret_cast<const ShapeBank*>(g3dAirShapes);
  ASSERT_NE(bank, nullptr);
  ASSERT_GE(GfxBankCount(bank), kAirFramesPerModel * kAirModelCount);
  constexpr int32_t kCell = 110, kWidth = 6 * kCell, kModelsPerSheet = 27;
  for (int32_t half = 0; half < 2; ++half) {
    std::vector<uint8_t> sheet(static_cast<size_t>(kWidth) * kCell * kModelsPerSheet, 60);
    Bitmap bitmap{sheet.data(), kWidth - 1, kCell * kModelsPerSheet - 1, 0, 0};
    const View view{&bitmap, 0, 0, kWidth - 1, kCell * kModelsPerSheet - 1};
    std::vector<uint8_t> work(300 * 300);
    for (int32_t row = 0; row < kModelsPerSheet; ++row) {
      const int32_t m = half * kModelsPerSheet + row;
      for (int32_t f = 0; f <= kAirFramesPerModel; ++f) {
        const int32_t shape = m * kAirFramesPerModel + (f == kAirFramesPerModel ? 2 : f);
        // At half size, so that the largest fit their cells.
        GfxDrawShapeXform(&view, bank, shape, f * kCell + kCell / 2, row * kCell + kCell / 2, work.data(), 0,
                          f == kAirFramesPerModel ? -32768 : 32768, 32768, 0);
      }
    }
    WriteSheet(half == 0 ? "aircraft_1.png" : "aircraft_2.png", sheet, kWidth, "ART/SKY-1.PCX");
  }
}

// The outside view's effects 20..118 at twice their size, ten a row, each
// standing on its cell's bottom.
TEST_F(ShipBandArt, ASheetOfTheOutsideEffectsIsWrittenToLookAt) {
  const auto* bank = reinterpret_cast<const ShapeBank*>(g3dSpriteShapes);
  ASSERT_NE(bank, nullptr);
  ASSERT_GE(GfxBankCount(bank), 119);
  constexpr int32_t kCellW = 64, kCellH = 84, kWidth = 10 * kCellW, kRows = 11;
  std::vector<uint8_t> sheet(static_cast<size_t>(kWidth) * kCellH * kRows, 60);
  Bitmap bitmap{sheet.data(), kWidth - 1, kCellH * kRows - 1, 0, 0};
  const View view{&bitmap, 0, 0, kWidth - 1, kCellH * kRows - 1};
  std::vector<uint8_t> work(240 * 240);
  for (int32_t k = 20; k < 119; ++k) {
    const int32_t cell = k - 20, h = GfxShapeSize(bank, k) & 0xFFFF;
    const int32_t scale = k == 111 || k == 118 ? 36000 : 2 * 65536;
    GfxDrawShapeXform(&view, bank, k, cell % 10 * kCellW + 2, cell / 10 * kCellH + kCellH - 2 - h * scale / 65536, work.data(),
                      0, scale, scale, 0);
  }
  WriteSheet("effects.png", sheet, kWidth, "ART/SKY-1.PCX");
}

}  // namespace
