// The customizer pages: their layout from the settings' table, and the
// pages used as a player would: a rule of each side changed on two pages
// and kept by OK, or dropped by CANCEL.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/cust_pages.h"
#include "core/session.h"
#include "core/stn.h"
#include "core/world/cust.h"
#include "core/world/world.h"
#include "tests/support/dialog_layout.h"
#include "tests/support/gui_fixture.h"

namespace {

class CustPagesTest : public guitest::GuiFixture {
 protected:
  // Blocks of colour 7 fill the screen before each test, so a pixel that still reads 7 afterwards
  // was not painted by the page. Side 0 is the Axis, and the defaults put value 2 in every setting
  // of both sides.
  void SetUp() override {
    GuiFixture::SetUp();
    CustSetDefaults();
    gPlayerSide = 0;
    PaintScreen(7);
  }
  // gCustomizer is global, so values kept by OK would leak into later tests if the defaults were
  // not put back.
  void TearDown() override {
    CustSetDefaults();
    GuiFixture::TearDown();
  }
  // A click on value v of a setting's frame, on any page.
  void ClickValue(int32_t setting, int32_t value) {
    // The first value sits one 15-pixel row under the frame's top and the items start 21 pixels
    // in. The extra 5 and 7 aim inside the item: value 4 is clicked 82 pixels down, within the 95
    // of the frame.
    const CustFramePlace at = kCustFramePlaces[setting];
    script().Click(at.x + 21 + 5, at.y + 15 * (value + 1) + 7);
  }
  void ClickButton(int32_t x, int32_t y, int32_t width) { script().Click(x + width / 2, y + 7); }
  void ClickSide(int32_t side) { script().Click(21 + 5, (side == 0 ? 60 : 75) + 7); }
  // The MODES button in row `row` (0..2).
  void ClickMode(int32_t row) { ClickButton(20, 150 + 20 * row, 68); }
  void ClickOk() { ClickButton(570, 450, 58); }
  void ClickCancel() { ClickButton(500, 450, 58); }
};

TEST_F(CustPagesTest, PagesLayOutEverySettingOnceInsideTheScreen) {
  // Pages are numbered from 1 to 4, hence the page - 1 wherever these two tables are indexed.
  const char* titles[] = {"WEAPONS CUSTOMIZER", "TACTICAL CUSTOMIZER", "CAMPAIGN CUSTOMIZER",
                          "AIR OPS CUSTOMIZER"};
  // A page's MODES buttons name the other three pages, so the row to click depends on the page
  // showing: row 2 is TACTICAL on WEAPONS but WEAPONS on the others.
  const std::vector<std::string> modes[] = {{"AIR OPS", "CAMPAIGN", "TACTICAL"},
                                            {"AIR OPS", "CAMPAIGN", "WEAPONS"},
                                            {"AIR OPS", "TACTICAL", "WEAPONS"},
                                            {"CAMPAIGN", "TACTICAL", "WEAPONS"}};
  // Holds the callbacks seen so far on all pages. A second insert of the same one returns false,
  // which catches two radio groups wired to one setting.
  std::set<CtlRadioFn> callbacks;
  int32_t settings = 0;
  for (int32_t page = CUST_PAGE_WEAPONS; page <= CUST_PAGE_AIR_OPS; ++page) {
    Dialog* d = CustPageDialog(page);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->target, &gScreenView);
    EXPECT_EQ(d->hook, CustRedraw);
    layouttest::CheckDialogLayout(d, titles[page - 1]);
    ASSERT_EQ(d->controls->kind, CTL_TITLE_BAR);
    EXPECT_STREQ(static_cast<CtlTitleBar*>(d->controls)->title, titles[page - 1]);
    std::vector<std::string> buttons;
    for (Control* c = d->controls; c != nullptr; c = c->next) {
      if (c->kind == CTL_BUTTON) buttons.push_back(static_cast<CtlButton*>(c)->label);
      if (c->kind != CTL_FRAME) continue;
      auto* frame = static_cast<CtlFrame*>(c);
      if (frame->x0 < 150) continue;  // CHOOSE SIDE and MODES
      // A setting's frame: 110 x 95, its label, then its five values.
      EXPECT_EQ(frame->x1 - frame->x0, 110);
      EXPECT_EQ(frame->y1 - frame->y0, 95);
      // The radio group must directly follow its frame in the control list, since that is how the
      // two are paired here.
      ASSERT_NE(c->next, nullptr);
      ASSERT_EQ(c->next->kind, CTL_RADIO_GROUP);
      auto* group = static_cast<CtlRadioGroup*>(c->next);
      // The frame is matched to its setting by label; s reaches CUST_COUNT when no label fits, and
      // the assertion stops before the table is read there.
      int32_t s = 0;
      while (s < CUST_COUNT && std::string(kCustSettings[s].label) != frame->title) ++s;
      ASSERT_LT(s, CUST_COUNT) << frame->title;
      SCOPED_TRACE(frame->title);
      EXPECT_EQ(kCustSettings[s].page, page);
      EXPECT_EQ(frame->x0, kCustFramePlaces[s].x);
      EXPECT_EQ(frame->y0, kCustFramePlaces[s].y);
      ASSERT_EQ(group->count, 5);
      for (int32_t v = 0; v < 5; ++v) {
        EXPECT_STREQ(group->items[v].label, kCustSettings[s].valueLabels[v]);
        EXPECT_EQ(group->items[v].x, frame->x0 + 21);
        EXPECT_EQ(group->items[v].y, frame->y0 + 15 * (v + 1));
      }
      EXPECT_TRUE(callbacks.insert(group->value).second);
      ++settings;
    }
    std::vector<std::string> expected = modes[page - 1];
    for (const char* b : {"LOAD", "SAVE", "CANCEL", "OK"}) expected.push_back(b);
    EXPECT_EQ(buttons, expected);
  }
  // A setting that appears on no page leaves this total short.
  EXPECT_EQ(settings, CUST_COUNT);
  EXPECT_EQ(CustPageDialog(0), nullptr);
  EXPECT_EQ(CustPageDialog(5), nullptr);
}

// The clicks are only queued here and are played once CustRunDialog runs, each against whatever
// page and side the earlier ones left selected. Reordering them changes which value is edited.
TEST_F(CustPagesTest, EditsOfBothSidesOnTwoPagesAreKeptByOk) {
  ClickValue(CUST_GUN_ACCURACY, 4);  // WEAPONS, the player's side (Axis)
  ClickSide(1);
  ClickValue(CUST_GUN_ACCURACY, 0);  // ... and the Allies'
  ClickMode(2);                      // TACTICAL
  ClickValue(CUST_RADAR, 1);         // still the Allies
  ClickSide(0);
  ClickValue(CUST_RELOAD_TIME, 3);
  ClickOk();
  CustRunDialog();
  // An unplayed step would mean that the dialog closed before the last click.
  EXPECT_TRUE(script().steps.empty());
  for (int32_t s = 0; s < CUST_COUNT; ++s)
    for (int32_t side = 0; side < 2; ++side) {
      // Everything not clicked must still hold the default 2, so an edit that lands on the wrong
      // side or setting is caught too.
      int32_t expected = 2;
      if (s == CUST_GUN_ACCURACY) expected = side == 0 ? 4 : 0;
      if (s == CUST_RADAR && side == 1) expected = 1;
      if (s == CUST_RELOAD_TIME && side == 0) expected = 3;
      EXPECT_EQ(gCustomizer[s][side], expected) << s << " side " << side;
    }
  EXPECT_EQ(gCustPage, CUST_PAGE_TACTICAL);
}

TEST_F(CustPagesTest, CancelOnAnyPageDropsEveryEdit) {
  // The dialog opens on the player's side, so the first click edits the Allies without a
  // ClickSide.
  gPlayerSide = 1;
  ClickValue(CUST_TORP_DAMAGE, 0);  // the Allies' first, as the player's side
  ClickMode(0);                     // AIR OPS
  ClickValue(CUST_CAP_RANGE, 4);
  ClickCancel();
  CustRunDialog();
  EXPECT_TRUE(script().steps.empty());
  for (int32_t s = 0; s < CUST_COUNT; ++s) {
    EXPECT_EQ(gCustomizer[s][0], 2) << s;
    EXPECT_EQ(gCustomizer[s][1], 2) << s;
  }
  EXPECT_EQ(gCustSide, 1);
}

// Station 15 runs the customizer modally and asks for the station shown
// before it again, to be entered afresh.
TEST_F(CustPagesTest, TheCustomizerStationReturnsToTheStationShown) {
  WorldClear();
  gCurrentShip = 0;
  gStationCurrent = STATION_SHIP_BRIDGE;
  // The menu item merely requests the station; the dialog runs, and the queued clicks are played,
  // inside StnEnter.
  CustMenuItem();
  EXPECT_EQ(gStationRequested, STATION_CUSTOMIZER);
  ClickValue(CUST_BOMB_DAMAGE, 1);
  ClickOk();
  StnEnter();
  EXPECT_TRUE(script().steps.empty());
  EXPECT_EQ(gCustomizer[CUST_BOMB_DAMAGE][0], 1);
  EXPECT_EQ(gStationRequested, STATION_SHIP_BRIDGE);
  WorldClear();
}

TEST_F(CustPagesTest, ChoosingASideShowsItsValuesAtOnce) {
  gCustWork[CUST_GUN_DAMAGE][0] = 0;
  gCustWork[CUST_GUN_DAMAGE][1] = 4;
  gCustSide = 0;
  gCustPage = CUST_PAGE_WEAPONS;
  Dialog* page = CustPageDialog(CUST_PAGE_WEAPONS);
  // Cleared first, so the -1 found later can only come from the side change.
  page->redraw = 0;
  // A first argument of 0 reads the value of the side in gCustSide, while -1 stores the third
  // argument there and returns it. After the switch to side 1, storing 3 must leave side 0 at 0.
  EXPECT_EQ(CustValue<CUST_GUN_DAMAGE>(0, nullptr, 0), 0);
  EXPECT_EQ(CustSelectSide(-1, nullptr, 1), 1);
  EXPECT_EQ(page->redraw, -1);
  EXPECT_EQ(CustValue<CUST_GUN_DAMAGE>(0, nullptr, 0), 4);
  EXPECT_EQ(CustValue<CUST_GUN_DAMAGE>(-1, nullptr, 3), 3);
  EXPECT_EQ(gCustWork[CUST_GUN_DAMAGE][0], 0);
  EXPECT_EQ(gCustWork[CUST_GUN_DAMAGE][1], 3);
}

TEST_F(CustPagesTest, FirstPageAsThePlayerSeesIt) {
  // Fills the working copy from the live settings before one value is changed, since the pages
  // draw from the working copy.
  CustLiveToWork();
  gCustSide = 0;
  gCustWork[CUST_GUN_ACCURACY][0] = 4;
  Dialog* page = CustPageDialog(CUST_PAGE_WEAPONS);
  DlgAreaClear();
  DlgOpen(page);
  int32_t drew = 0;
  DlgUpdate(page, &drew);
  EXPECT_NE(drew, 0);
  // Taken while the page is still open, so the picture and the pixel checks show the page itself.
  const std::vector<uint8_t> shot = Screen();
  DlgClose(page);
  guitest::WritePng("/tmp/h21_cust_weapons.png", shot);
  // The page covers the whole screen.
  EXPECT_NE(shot[5 * 640 + 5], 7);
  // One byte per pixel in rows of 640: this is column 635 of row 475, near the bottom right
  // corner.
  EXPECT_NE(shot[475 * 640 + 635], 7);
}

}  // namespace
