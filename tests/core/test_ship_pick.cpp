/*
 * Drives the target picker with scripted mouse clicks and checks both the rows it shows and the
 * ship number it returns; a second fixture checks text padding against real glyph widths. The
 * picker takes a mask with one entry per ship, where 0 offers the ship and -1 hides it, and
 * answers with a ship number or -1 for no target. Clicks have to be scripted before the dialog is
 * opened, because the call returns only once the dialog has closed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/shipmask.h"
#include "core/txt.h"
#include "core/world/sight.h"
#include "core/world/world.h"
#include "platform/kit.h"
#include "tests/support/dlg_fixture.h"

namespace {

// The dialog stands at (200, 200); its list at (20, 43), CANCEL at (77, 197).
constexpr int32_t kRowX = 200 + 20 + 20;
// The middle of a 14-pixel row: row 0 is at 251 and row 1 at 265.
int32_t RowY(int32_t row) { return 200 + 43 + 1 + 14 * row + 7; }

class ShipPickTest : public dlgtest::DlgFixture {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    WorldClear();
    gShipCount = 4;
    gSideShipRange[0] = 0;
    gSideShipRange[1] = 1;
    gSideShipRange[2] = 2;
    gSideShipRange[3] = 3;
    gPlayerSide = 0;
    gDifficulty = 0;
    for (int16_t i = 0; i < 4; ++i) {
      std::snprintf(gShips[i].name, sizeof gShips[i].name, "SHIP%d", i);
      gShips[i].type = SHIPTYPE_DD;
    }
  }
  // Each ship starts hidden, and a test sets the entries of its candidates to 0.
  std::vector<int16_t> mask_ = std::vector<int16_t>(kMaxShips, -1);
};

TEST_F(ShipPickTest, RowsListTheCandidatesThenNoTarget) {
  mask_[1] = mask_[3] = 0;
  script().Click(200 + 77 + 10, 200 + 197 + 5);
  EXPECT_EQ(ShipPickTargetDialog(mask_.data()), -1);
  EXPECT_STREQ(gPickerRows[0], "DD  SHIP1 ");
  EXPECT_STREQ(gPickerRows[1], "DD  SHIP3 ");
  EXPECT_STREQ(gPickerRows[2], "NO TARGET");
}

TEST_F(ShipPickTest, PickedRowCountsDownTheCandidates) {
  mask_[1] = mask_[3] = 0;
  // Row 1 is the second candidate, which is ship 3 and not ship 1, so the row has to be mapped
  // back through the mask.
  script().Click(kRowX, RowY(1)).Wait(10).Click(kRowX, RowY(1));
  EXPECT_EQ(ShipPickTargetDialog(mask_.data()), 3);
}

TEST_F(ShipPickTest, NoCandidateLeavesOnlyNoTarget) {
  script().Click(kRowX, RowY(0)).Wait(10).Click(kRowX, RowY(0));
  EXPECT_EQ(ShipPickTargetDialog(mask_.data()), -1);
  EXPECT_STREQ(gPickerRows[0], "NO TARGET");
}

}  // namespace

namespace {

int32_t TextWidth(const char* text) {
  int32_t w = 0;
  // The cast keeps characters above 127 from turning into negative glyph numbers where char is
  // signed.
  for (; *text != '\0'; ++text) w += GfxGlyphWidth(gFontS, static_cast<uint8_t>(*text));
  return w;
}

// On the game's own small GUI font, whose fillers have widths.
class TxtPadTest : public dlgtest::DlgFixture {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    font_ = static_cast<uint8_t*>(KitReadFile(CORVANE_GAME_DIR "/DATA/GUI_S.FNT", nullptr));
    ASSERT_NE(font_, nullptr);
    // gFontS points straight into the loaded block, so font_ must stay allocated for as long as
    // text is measured or drawn. It is freed last, after the dialog fixture has been torn down.
    gFontS = reinterpret_cast<const Font*>(font_);
  }
  void TearDown() override {
    DlgFixture::TearDown();
    KitFree(font_);
  }
  uint8_t* font_ = nullptr;
};

TEST_F(TxtPadTest, FillsToTheWidthWithTheLastFillerNeeded) {
  for (int32_t width : {0, 1, 7, 30, 61}) {
    char text[64] = "AB";
    char* end = TxtPadToWidth(text, width, sizeof text);
    EXPECT_EQ(*end, '\0');
    const int32_t w = TextWidth(text);
    EXPECT_GE(w, width) << width;
    // When filler was added, taking the last one away must leave the text too narrow, which proves
    // that no more was added than needed. Width 0 is already met by the two letters, so there is
    // no filler to test.
    if (end - text > 2) {
      const int32_t last = GfxGlyphWidth(gFontS, static_cast<uint8_t>(end[-1]));
      EXPECT_LT(w - last, width) << width;
    }
    EXPECT_EQ(std::strncmp(text, "AB", 2), 0);
  }
}

TEST_F(TxtPadTest, NeverWritesPastTheBuffer) {
  struct {
    char text[8] = "AB";
    char guard = 'Z';
  } buffer;
  // No eight-byte text can reach this width, so the buffer size has to stop the fill: two letters,
  // five fillers and the terminator at index 7. The guard byte right behind would show an overrun.
  char* end = TxtPadToWidth(buffer.text, 10000, sizeof buffer.text);
  EXPECT_EQ(end, buffer.text + 7);
  EXPECT_EQ(buffer.guard, 'Z');
}

}  // namespace
