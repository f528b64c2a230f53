// The hot-area table, hot keys, marked text and the GUI drawing routines.
#include <gtest/gtest.h>

#include "tests/support/dlg_fixture.h"
#include "gfx_canvas.h"
#include "platform/hot.h"
#include "platform/ui_gui.h"

namespace {

// Builds an enabled area for the tests. The default hot key 0 matches no key, so such an area
// answers only to the mouse.
HotArea Area(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t hotKey = 0,
             Dialog* owner = nullptr, int32_t sub = 0) {
  return HotArea{x0, y0, x1, y1, HOT_ENABLED, nullptr, sub, hotKey, HOT_LINK_SELF, owner};
}

// The area table is global, so it is emptied on both sides of each test; a leftover area would
// shift the indexes that the tests expect.
class HotTest : public ::testing::Test {
 protected:
  void SetUp() override { DlgAreaClear(); }
  void TearDown() override { DlgAreaClear(); }
};

TEST_F(HotTest, DisablingNestsAndEnablingUnwinds) {
  const HotArea a = Area(10, 10, 20, 20);
  DlgAreaAdd(&a);
  EXPECT_EQ(DlgAreaHitTest(15, 15), 0);
  DlgAreaDisable(0);
  // The area is now disabled twice, once by index and once with all the others. Each enable takes
  // back one level, so it can be hit again only after the second.
  DlgAreaDisableAll();
  EXPECT_EQ(DlgAreaHitTest(15, 15), -1);
  DlgAreaEnable(0);
  EXPECT_EQ(DlgAreaHitTest(15, 15), -1) << "one enable of two disables leaves it disabled";
  DlgAreaEnableAll();
  EXPECT_EQ(DlgAreaHitTest(15, 15), 0);
  // An extra enable is not saved up: the single disable that follows still takes effect.
  DlgAreaEnable(0);  // an enabled area is left alone
  DlgAreaDisable(0);
  EXPECT_EQ(DlgAreaHitTest(15, 15), -1);
  DlgAreaDisable(5);  // outside the table: nothing
  DlgAreaEnable(-1);
  EXPECT_EQ(gHotAreas.count, 1);
}

TEST_F(HotTest, LaterAreaWinsAndRemovedAreasAreNeverHit) {
  Dialog lower{}, upper{};
  const HotArea a = Area(0, 0, 100, 100, 0, &lower);
  const HotArea b = Area(50, 50, 150, 150, 0, &upper);
  DlgAreaAdd(&a);
  // This hit matters for the next step. If the remembered area were tried first after an add, the
  // lower one would still answer for a point that the new area covers.
  EXPECT_EQ(DlgAreaHitTest(60, 60), 0);  // remembered as the last hit
  DlgAreaAdd(&b);
  EXPECT_EQ(DlgAreaHitTest(60, 60), 1) << "the area added later lies on top";
  EXPECT_EQ(DlgAreaHitTest(10, 10), 0);
  DlgRemoveAreas(&upper);
  EXPECT_EQ(DlgAreaHitTest(60, 60), 0);
  EXPECT_EQ(DlgAreaHitTest(140, 140), -1);
  DlgAreaPop();
  EXPECT_EQ(gHotAreas.count, 0);
  EXPECT_EQ(DlgAreaHitTest(10, 10), -1);
  DlgAreaPop();  // empty: nothing
  EXPECT_EQ(gHotAreas.count, 0);
}

TEST_F(HotTest, KeyOnlyAreasAreNeverHitAndFullTableDropsAreas) {
  // A key-only area has -1 for all its corners. The point -1, -1 would fall inside by plain
  // comparison, so the hit test has to leave such areas out.
  const HotArea keyOnly = Area(-1, -1, -1, -1, 0x4800);
  DlgAreaAdd(&keyOnly);
  EXPECT_EQ(DlgAreaHitTest(-1, -1), -1);
  for (int32_t i = 1; i < HOT_AREA_SLOTS + 5; ++i) {
    // Area i is the single pixel at column i and lands in slot i, so the column that hits also
    // names the slot. Column 99 hits and column 100 does not, as the table is full by then.
    const HotArea a = Area(i, 0, i, 0);
    DlgAreaAdd(&a);
  }
  EXPECT_EQ(gHotAreas.count, HOT_AREA_SLOTS);
  EXPECT_EQ(DlgAreaHitTest(99, 0), 99);
  EXPECT_EQ(DlgAreaHitTest(100, 0), -1);
}

TEST_F(HotTest, HotKeyForms) {
  struct Case {
    int32_t hotKey, key;
    bool match;
  } cases[] = {
      {0xFF41, 0x1E61, true},  {0xFF41, 0x1E41, true},  {0xFF41, 0x0041, true},
      {0xFF41, 0x1E42, false}, {0xFE41, 0x1E41, true},  {0xFE41, 0x1E61, false},
      {0x011B, 0x011B, true},  {0x011B, 0x001B, false}, {0x1F00, 0x1F00, true},
      {0, 0, false},
  };
  for (const Case& c : cases) {
    DlgAreaClear();
    const HotArea a = Area(-1, -1, -1, -1, c.hotKey);
    DlgAreaAdd(&a);
    EXPECT_EQ(DlgHotKeyFind(c.key, HOT_ENABLED), c.match ? 0 : -1)
        << std::hex << c.hotKey << " against " << c.key;
  }
}

TEST_F(HotTest, LookupKeepsToTheDialogAndItsEnabledAreas) {
  Dialog mine{}, other{};
  const HotArea theirs = Area(-1, -1, -1, -1, 0xFF58, &other);
  const HotArea disabled = Area(-1, -1, -1, -1, 0xFF58, &mine, 1);
  const HotArea enabled = Area(-1, -1, -1, -1, 0xFF58, &mine, 2);
  DlgAreaAdd(&theirs);
  DlgAreaAdd(&disabled);
  DlgAreaAdd(&enabled);
  DlgAreaDisable(1);
  // All three areas use the same key. The lookup skips index 0 because of its owner and index 1
  // because it is disabled, while the plain find below ignores owners and stops at index 0.
  EXPECT_EQ(DlgHotKeyLookup(0x2D78, HOT_ENABLED, &mine), 2);
  EXPECT_EQ(DlgHotKeyFind(0x2D78, HOT_ENABLED), 0);
  EXPECT_EQ(DlgHotKeyLookup(0x2D78, HOT_ENABLED, &other), 0);
  EXPECT_EQ(DlgAreaFind(nullptr, 1, 0), 1);
  EXPECT_EQ(DlgAreaFind(nullptr, 1, 1), -1);
  EXPECT_EQ(DlgAreaFind(nullptr, 2, 1), 2);
}

TEST(UiBearing, QuadrantsAndNorth) {
  struct Case {
    // Bearings run clockwise from north, with v pointing north and u east, so 5, 0 is 90 degrees.
    // No movement at all counts as 0.
    int32_t u, v, degrees;
  } cases[] = {{0, 0, 0},     {0, 5, 0},      {5, 0, 90},  {0, -5, 180}, {-5, 0, 270},
               {-5, -5, 225}, {5, 5, 45},     {5, -5, 135}, {-5, 5, 315},
               // Just left of north truncates to 360, which is north.
               {-1, 100, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(UiBearingFromDelta(c.u, c.v), c.degrees) << c.u << "," << c.v;
}

class GuiDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { dlgtest::SetGuiLook(font_); }
  // The global font pointers are cleared before the fixture's font bytes are destroyed, so no
  // later test can draw with a dead font.
  void TearDown() override { gFontS = gFontL = gFontM = gFont1 = nullptr; }
  fixture::Bytes font_ = dlgtest::TestFont();
};

TEST_F(GuiDrawTest, MarkedLabelUnderlinesItsLetterAndTakesNoRoom) {
  // Byte 11 marks the letter after it for underlining and has no width of its own.
  const char marked[] = {11, 'O', 'K', 0};
  EXPECT_EQ(UiTextWidth(gFontS, marked), UiTextWidth(gFontS, "OK"));
  EXPECT_GT(UiTextWidth(gFontS, "OK"), 0);
  Canvas plain(40, 16, 7), withMark(40, 16, 7);
  UiDrawMarkedText(plain.view(), 2, 1, gFontS, "OK", gGuiRemap);
  UiDrawMarkedText(withMark.view(), 2, 1, gFontS, marked, gGuiRemap);
  // The text starts at row 1 and the underline lies in the third row from the bottom of the font
  // cell. Every pixel that differs between the two canvases must be in that row.
  const int32_t row = 1 + dlgtest::kFontHeight - 3;
  const int32_t oWidth = GfxGlyphWidth(gFontS, 'O');
  int32_t differing = 0;
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 40; ++x)
      if (plain.At(x, y) != withMark.At(x, y)) {
        ++differing;
        EXPECT_EQ(y, row);
        EXPECT_LE(x, 2 + oWidth - 2);
        EXPECT_EQ(withMark.At(x, y), dlgtest::kNormal[4]);
      }
  EXPECT_GT(differing, 0);
  // Bytes of 128 or more are not drawn, and count as a blank.
  const char high[] = {'A', static_cast<char>(0xC1), 0};
  EXPECT_EQ(UiTextWidth(gFontS, high), UiTextWidth(gFontS, "A "));
}

TEST_F(GuiDrawTest, DottedFocusFramePlotsEveryOtherPointAroundTheOutline) {
  Canvas c(8, 6);
  // With -1 as the last argument every other point is plotted: the 5 by 4 outline has 14 points
  // and 7 are drawn. With 0, as below, the line is solid.
  CtlDrawFocusRect(c.view(), 1, 1, 5, 4, 3, -1);
  EXPECT_EQ(c.Rows(), (std::vector<std::string>{
                          "........",
                          ".3.3.3..",
                          "........",
                          ".3...3..",
                          "..3.3...",
                          "........",
                      }));
  Canvas solid(4, 4);
  CtlDrawFocusRect(solid.view(), 0, 0, 4, 4, 2, 0);
  EXPECT_EQ(solid.Rows(), (std::vector<std::string>{"2222", "2..2", "2..2", "2222"}));
}

TEST_F(GuiDrawTest, ListScrollBarThumb) {
  struct Case {
    // The lengths fit nine visible items on a 90-row track: 10 items give 90 * 9 / 10 = 81. For
    // 1000 items that would be under one row, so the thumb is held at 3. At the last top position,
    // 91 of 100 items, offset 82 and length 8 end exactly at 90.
    int32_t count, top, length, offset;
  } cases[] = {{100, 0, 8, 0}, {100, 91, 8, 82}, {1000, 0, 3, 0},
               {5, 0, 90, 0},  {0, 0, 90, 0},   {10, 1, 81, 9}};
  for (const Case& k : cases) {
    Canvas c(60, 140);
    CtlListBox list{};
    list.x = 0;
    list.y = 0;
    list.width = 30;
    list.count = k.count;
    list.top = k.top;
    CtlDrawListScrollBar(c.view(), &list);
    // The thumb's top edge and face differ from the track down column
    // x + width + 4 from row 19 + offset; its bottom edge has the track's
    // colour.
    int32_t first = -1, last = -1;
    for (int32_t y = 19; y < 110; ++y)
      if (c.At(34, y) != dlgtest::kNormal[2]) {
        if (first == -1) first = y;
        last = y;
      }
    EXPECT_EQ(first, 19 + k.offset) << k.count << " items, top " << k.top;
    // One row is added because both ends count, and one more for the bottom edge, which the scan
    // cannot tell from the track.
    EXPECT_EQ(last - first + 2, k.length) << k.count << " items, top " << k.top;
  }
}

}  // namespace
