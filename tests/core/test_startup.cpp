// Start-up's colour tables, and the start-up files of the built game folder:
// every bank holds the entries the screens index and passes the loaders'
// checks, and every picture is a full screen whose palette carries the GUI
// colours and the map's land classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/fatal.h"
#include "core/startup.h"
#include "core/world/db.h"
#include "core/world/db_check.h"
#include "platform/res.h"
#include "platform/shape.h"
#include "platform/ui_draw.h"
#include "tests/support/game_folder.h"
#include "tools/guiart/gui_colours.h"

namespace {

TEST(StartupColourTables, RemapEntries) {
  GameBuildColourTables(0);
  struct Case {
    const uint8_t* table;
    const char* name;
    int32_t entry, value;
  } cases[] = {
      {gShapeRemap, "shape", 0, 255},  {gShapeRemap, "shape", 1, 1},    {gShapeRemap, "shape", 255, 255},
      {gViewRemap, "view", 15, 15},    {gViewRemap, "view", 16, 32},    {gViewRemap, "view", 31, 47},
      {gViewRemap, "view", 32, 32},    {gViewRemap, "view", 47, 47},    {gDimRemap, "dim", 15, 15},
      {gDimRemap, "dim", 16, 237},     {gDimRemap, "dim", 19, 237},     {gDimRemap, "dim", 20, 236},
      {gDimRemap, "dim", 46, 230},     {gDimRemap, "dim", 47, 230},     {gDimRemap, "dim", 48, 48},
      {gMapSilhouette4, "4", 0, 255},  {gMapSilhouette4, "4", 1, 4},    {gMapSilhouette4, "4", 255, 4},
      {gMapSilhouette7, "7", 0, 255},  {gMapSilhouette7, "7", 200, 7},  {gMapSide1Ink, "1", 0, 1},
      {gMapSide1Ink, "1", 254, 1},     {gMapSide1Ink, "1", 255, 255},   {gMapGreyInk, "grey", 0, 7},
      {gMapGreyInk, "grey", 254, 7},   {gMapGreyInk, "grey", 255, 255},
  };
  for (const Case& c : cases) EXPECT_EQ(c.table[c.entry], c.value) << c.name << " entry " << c.entry;
}

TEST(StartupColourTables, OnlyTheFontBackgroundTurnsTransparent) {
  GameBuildColourTables(7);
  for (int32_t i = 0; i < 256; ++i) EXPECT_EQ(gShapeRemap[i], i == 7 || i == 255 ? 255 : i) << i;
  // Rebuilt for another font, the old background is a colour again.
  GameBuildColourTables(3);
  EXPECT_EQ(gShapeRemap[7], 7);
  EXPECT_EQ(gShapeRemap[3], 255);
}

// The exit routine runs its shut-down steps even with no host bound and no
// driver (a failure before the driver is up) and still ends with status 0.
TEST(StartupFatalExitDeathTest, EndsWithStatusZeroWithoutAHost) {
  EXPECT_EXIT(GameFatalExit(FATAL_FILE), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(GameExitCommand(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(GameAnswerOne(), 1);
  EXPECT_EQ(GameAnswerTwo(), 2);
}

std::vector<uint8_t> ReadGameFile(const std::string& name) {
  std::ifstream in(support::GameFile(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(StartupFiles, BanksHoldEveryIndexTheScreensUse) {
  const struct {
    const char* file;
    int32_t entries;  // one more than the highest index used
  } banks[] = {
      {"DATA/SPRITES.SHP", 8},    // lamps 0..7
      {"DATA/MAPICON.SHP", 25},   // markers up to the sunk ship, 24
      {"DATA/FLAGS.SHP", 7},      // five nations and the two sides
      {"DATA/3dsprite.shp", 119}, // up to smoke, 118
      {"DATA/2dsprite.shp", 61},  // up to the last bow wave, 60
      {"DATA/2dguns.shp", 70},    // 14 gun groups of five
      {"DATA/3dair_4.shp", 190},  // aircraft models 0..37, five frames
      {"DATA/3dships.shp", 256 * 7},
  };
  for (const auto& b : banks) {
    const std::vector<uint8_t> image = ReadGameFile(b.file);
    ASSERT_FALSE(image.empty()) << b.file;
    const auto size = static_cast<int32_t>(image.size());
    EXPECT_TRUE(GfxBankCheck(image.data(), size)) << b.file;
    EXPECT_TRUE(DbShapeBankIntact(image.data(), size)) << b.file;
    EXPECT_GE(GfxBankCount(reinterpret_cast<const ShapeBank*>(image.data())), b.entries) << b.file;
  }
  EXPECT_EQ(ReadGameFile("DATA/3dships.dat").size(), size_t{256} * kShipFrameModelBytes);
  EXPECT_GE(ReadGameFile("DATA/2dships.dat").size(), size_t{kProfileFileBytes});
}

TEST(StartupFiles, PicturesAreFullScreensInTheSharedPalette) {
  for (const char* name : {"QORLOGO1", "TITLE", "WRAPPER1", "WRAPPER2", "WRAPPER3", "WRAPPER4", "CREDITS2",
                           "BRDG0", "AIROPS1"}) {
    const std::vector<uint8_t> image = ReadGameFile(std::string("ART/") + name + ".PCX");
    ASSERT_GT(image.size(), size_t{PCX_HEADER_BYTES + PCX_PALETTE_BYTES}) << name;
    const auto size = static_cast<int32_t>(image.size());
    EXPECT_EQ(GfxPcxSize(image.data(), size), (640 << 16) | 480) << name;
    uint8_t palette[768];
    GfxPcxPalette(image.data(), size, palette);
    for (const GuiColourEntry& e : kGuiColourEntries) {
      EXPECT_EQ(palette[e.index * 3], e.red) << name << " GUI colour " << int{e.index};
      EXPECT_EQ(palette[e.index * 3 + 1], e.green) << name << " GUI colour " << int{e.index};
      EXPECT_EQ(palette[e.index * 3 + 2], e.blue) << name << " GUI colour " << int{e.index};
    }
    // The land classes of the map: sea, land, coast and inland water differ.
    const int32_t classes[] = {247, 249, 248, 246};
    for (int32_t a = 0; a < 4; ++a)
      for (int32_t b = a + 1; b < 4; ++b)
        EXPECT_FALSE(std::equal(palette + classes[a] * 3, palette + classes[a] * 3 + 3, palette + classes[b] * 3))
            << name << " map colours " << classes[a] << " and " << classes[b];
  }
}

}  // namespace
