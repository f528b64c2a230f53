// The resource loaders: fonts, shape banks, palettes and pictures read from
// files, and the fatal exits of missing or damaged ones.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/fatal.h"
#include "platform/gfx.h"
#include "platform/kit.h"
#include "platform/res.h"
#include "tests/platform/gfx_canvas.h"
#include "tests/support/res_fixtures.h"

namespace fs = std::filesystem;

namespace {

using fixture::Bytes;

// Ends a death test with 100 + the reason, so the reason can be checked.
[[noreturn]] void ExitWithReason(int32_t code) { std::_Exit(100 + code); }

// Each test runs in its own new temporary directory as the current one, since the loaders are
// given relative paths. The old directory is kept so that TearDown can return to it.
class Res : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so the template must be a writable array.
    char tmpl[] = "/tmp/corvane-res-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    old_ = fs::current_path();
    fs::current_path(dir_);
    fs::create_directory("DATA");
    fs::create_directory("ART");
  }
  void TearDown() override {
    // Step out first, so that the process is not left in a deleted directory.
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  static void Write(const char* path, const Bytes& b) {
    // The stream is a temporary that closes at the end of the statement, so the whole file is
    // written before a loader opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                static_cast<std::streamsize>(b.size()));
  }
  fs::path dir_, old_;
};

TEST_F(Res, FontAndBankLoadWholeAndDraw) {
  Write("DATA/TINY.FNT", fixture::Font(1, 0, {{'x', 2, {5, 6}}}));
  Write("DATA/Sprites.shp", fixture::Bank({fixture::Shape(0, 0, 1, 0, {5, 8, 9, 0})}));
  Font* font = ResLoadFont(".\\DATA\\TINY.FNT");
  ShapeBank* bank = ResLoadShapeBank(".\\DATA\\SPRITES.SHP");  // names match case-blind
  Canvas canvas(4, 1);
  EXPECT_EQ(GfxDrawGlyph(canvas.view(), 0, 0, font, 'x', nullptr), 2);
  EXPECT_EQ(GfxDrawShape(canvas.view(), bank, 0, 2, 0), 0);
  EXPECT_EQ(canvas.pixels(), (Bytes{5, 6, 8, 9}));
  // The caller owns what the font and bank loaders return and gives it back through KitFree.
  KitFree(font);
  KitFree(bank);
}

TEST_F(Res, MissingOrDamagedFontsBanksAndPalettesEndTheProgram) {
  Bytes bank = fixture::Bank({fixture::Shape(0, 0, 1, 0, {5, 8, 9, 0})});
  Write("DATA/CUT.SHP", Bytes(bank.begin(), bank.end() - 2));
  Bytes pastEnd = bank;
  fixture::PutI32(pastEnd, 8, 4000);
  Write("DATA/FAR.SHP", pastEnd);
  Bytes font = fixture::Font(3, 0, {{'x', 2, {5, 6, 7, 8, 9, 10}}});
  Write("DATA/CUT.FNT", Bytes(font.begin(), font.end() - 1));
  Write("ART/SHORT.PAL", Bytes(767, 1));
  struct Case {
    const char* what;
    void (*load)();
    int32_t reason;
  };
  const Case cases[] = {
      {"missing font", [] { ResLoadFont(".\\DATA\\NONE.FNT"); }, 2},
      {"truncated font", [] { ResLoadFont(".\\DATA\\CUT.FNT"); }, 2},
      {"missing bank", [] { ResLoadShapeBank(".\\DATA\\NONE.SHP"); }, 3},
      {"truncated bank", [] { ResLoadShapeBank(".\\DATA\\CUT.SHP"); }, 3},
      {"offset past the end", [] { ResLoadShapeBank(".\\DATA\\FAR.SHP"); }, 3},
      {"a folder as bank", [] { ResLoadShapeBank(".\\DATA"); }, 3},
      {"missing palette", [] { ResLoadPalette(".\\ART\\NONE.PAL"); }, 5},
      {"short palette", [] { ResLoadPalette(".\\ART\\SHORT.PAL"); }, 5},
  };
  for (const Case& c : cases) {
    // EXPECT_EXIT runs the block in a child process, so the exit routine set there does not reach
    // this one. A loader that returns ends with code 1, which matches none of the expected 102,
    // 103 and 105.
    EXPECT_EXIT(
        {
          FatalSetExitRoutine(ExitWithReason);
          c.load();
          std::_Exit(1);
        },
        ::testing::ExitedWithCode(100 + c.reason), "")
        << c.what;
  }
}

TEST_F(Res, PaletteTakesSixBitEntriesFromTheLastBytes) {
  Bytes pal(1000, 0);
  // The last 768 of 1000 bytes start at 232, and each is divided by 4: 255 gives 63, 128 gives 32
  // and 200 gives 50.
  pal[1000 - 768] = 255;
  pal[1000 - 767] = 128;
  pal[1000 - 766] = 4;
  pal[999] = 200;
  Write("ART/DIR0.PAL", pal);
  std::memset(gPalette, 0x3F, sizeof gPalette);
  ResLoadPalette(".\\ART\\DIR0.PAL");
  EXPECT_EQ(gPalette[0], 63);
  EXPECT_EQ(gPalette[1], 32);
  EXPECT_EQ(gPalette[2], 1);
  EXPECT_EQ(gPalette[3], 0);
  EXPECT_EQ(gPalette[767], 50);
}

TEST_F(Res, PictureDecodesIntoTheCurrentViewAndMissingOnesChangeNothing) {
  Bytes palette(768, 8);
  // The byte 196 is 0xC0 + 4, a run of four 4s, enough for the second row's three pixels.
  Write("ART/TITLE.PCX", fixture::Pcx(2, 1, 3, {1, 2, 3, 196, 4}, palette));
  // One byte less than 128 + 768 = 896.
  Write("ART/STUB.PCX", Bytes(895, 0));  // shorter than a header and a palette
  Canvas canvas(4, 3, 9);
  // Inclusive corners (1, 1) and (3, 2) make 3 x 2 pixels, the picture's size, so the 9s around
  // them show that drawing stays inside the view.
  const View inner = canvas.ViewOf(1, 1, 3, 2);
  // gCurView is global and would outlive inner, so it is restored once the last load returns.
  View* const saved = gCurView;
  gCurView = const_cast<View*>(&inner);
  std::memset(gPalette, 0x11, sizeof gPalette);
  EXPECT_EQ(ResLoadPicture(".\\ART\\NONE.PCX"), 0);
  EXPECT_EQ(ResLoadPicture(".\\ART\\STUB.PCX"), 0);
  EXPECT_EQ(canvas.pixels(), Bytes(12, 9));
  EXPECT_EQ(gPalette[0], 0x11);
  EXPECT_EQ(ResLoadPicture(".\\ART\\title.pcx"), -1);
  gCurView = saved;
  EXPECT_EQ(gPalette[0], 2);
  EXPECT_EQ(gPalette[767], 2);
  EXPECT_EQ(canvas.pixels(), (Bytes{9, 9, 9, 9, 9, 1, 2, 3, 9, 4, 4, 4}));
}

}  // namespace
