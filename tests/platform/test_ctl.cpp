// The control kinds driven by event sequences: text and number fields with
// their edit loops, radio groups, check boxes, list boxes, button groups, the
// heading dial and dynamic text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/dlg_fixture.h"
#include "gfx_canvas.h"
#include "platform/ui_gui.h"

namespace {

using dlgtest::Chain;
using dlgtest::DlgFixture;
using dlgtest::Key;
using dlgtest::kNormal;
using dlgtest::Press;
using dlgtest::Release;

// Codes follow the PC BIOS layout: scan code in the high byte, character in the low byte, zero
// there for keys that type nothing, such as Home.
constexpr int32_t kEnter = 0x1C0D, kTab = 0x0F09, kEsc = 0x011B, kBackspace = 0x0E08,
                  kHome = 0x4700, kEnd = 0x4F00, kLeft = 0x4B00, kDelete = 0x5300, kUp = 0x4800,
                  kDown = 0x5000;

// ---- Text and number fields ---------------------------------------------

TEST_F(DlgFixture, TextFieldTakesSizeLessOneCharactersAndEnterEndsTheDialog) {
  // Nine bytes hold eight characters and the closing zero; the field gets the same 9 as its size,
  // because it edits this buffer in place.
  char buffer[9] = "";
  CtlField field{{nullptr, CTL_TEXT_FIELD}, 20, 40, 120, 9, buffer};
  CtlButton ok{{nullptr, CTL_BUTTON}, 20, 70, 60, "OK", CmdOk};
  Dialog d{100, 100, 200, 100, Chain({&field, &ok})};
  script()
      .Type("ABCDEFGHIJ")  // the ninth and tenth are ignored
      .Key(kBackspace)
      .Key(kHome)
      .Key(kBackspace)  // at the start: nothing
      .Key(kEnd)
      .Key(kDelete)  // at the end: nothing
      .Key(kLeft)
      .Type("Z")
      .Key(kEnter);
  // Typing stops at ABCDEFGH and the first Backspace leaves ABCDEFG. Left puts the caret before G,
  // so Z gives ABCDEFZG and fills the field again.
  EXPECT_EQ(DlgRunModal(&d), DLG_RESULT_NO_AREAS) << "Enter in a text field ends with -1";
  EXPECT_STREQ(buffer, "ABCDEFZG");
  EXPECT_EQ(field.length, 8);
}

TEST_F(DlgFixture, EscAndTabLeaveTheTextFieldForTheDialog) {
  char buffer[13] = "HMS";
  CtlField field{{nullptr, CTL_TEXT_FIELD}, 20, 40, 120, 13, buffer};
  CtlButton ok{{nullptr, CTL_BUTTON}, 20, 70, 60, "OK", CmdOk};
  CtlButton cancel{{nullptr, CTL_BUTTON}, 100, 70, 80, "CANCEL", CmdCancel, kEsc};
  Dialog d{100, 100, 200, 100, Chain({&field, &ok, &cancel})};
  script().Type(" HOOD").Key(kEsc);
  EXPECT_EQ(DlgRunModal(&d), DLG_RESULT_CANCEL);
  EXPECT_STREQ(buffer, "HMS HOOD");
  // The second run goes on from the text that the cancelled one left. Tab moves the focus to OK,
  // so Enter presses that button instead of ending the edit.
  script().Key(kHome).Type("X").Key(kTab).Key(kEnter);
  EXPECT_EQ(DlgRunModal(&d), DLG_RESULT_OK);
  EXPECT_STREQ(buffer, "XHMS HOOD");
}

TEST_F(DlgFixture, ClickInTheTextFieldPlacesTheCaret) {
  char buffer[13] = "ABCD";
  CtlField field{{nullptr, CTL_TEXT_FIELD}, 20, 40, 120, 13, buffer};
  CtlButton cancel{{nullptr, CTL_BUTTON}, 100, 70, 80, "CANCEL", CmdCancel, kEsc};
  Dialog d{100, 100, 200, 100, Chain({&field, &cancel})};
  const int32_t w = GfxGlyphWidth(gFont1, 'A');
  // Just inside the second glyph: the caret stops before it.
  script().Click(100 + 20 + 4 + w + 1, 145).Type("-").Key(kEsc);
  EXPECT_EQ(DlgRunModal(&d), DLG_RESULT_CANCEL);
  EXPECT_STREQ(buffer, "A-BCD");
}

// While the player does nothing, a dialog and a text field's edit loop give
// the processor back after every poll that found the queue empty.
TEST_F(DlgFixture, WaitingForThePlayerGivesTheProcessorBack) {
  char buffer[9] = "";
  CtlField field{{nullptr, CTL_TEXT_FIELD}, 20, 40, 120, 9, buffer};
  CtlButton cancel{{nullptr, CTL_BUTTON}, 100, 70, 80, "CANCEL", CmdCancel, kEsc};
  // The cancel button comes last in both chains, so linking the second does not disturb the first.
  const struct {
    const char* what;
    Control* controls;
  } cases[] = {{"a dialog of buttons", Chain({&cancel})}, {"a text field", Chain({&field, &cancel})}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Dialog d{100, 100, 200, 100, c.controls};
    script().Wait(50).Key(kEsc);
    host_.idles = 0;
    EXPECT_EQ(DlgRunModal(&d), DLG_RESULT_CANCEL);
    // A pass of either loop polls once or twice, a centisecond each.
    EXPECT_GE(host_.idles, 25);
  }
}

// Clock readings of the steps made with a non-zero delta. The vector outlives a test, so each test
// that uses it clears it first.
std::vector<uint32_t> gSteps;
// Keeps the number within 0..99; records when the arrows step it.
void Limit99(Control* c, int32_t delta) {
  // A delta of 0 only brings typed text into range: 127 becomes 99 and no step is recorded.
  // Otherwise the step is added before limiting, so 99 + 1 stays 99.
  auto* f = static_cast<CtlField*>(c);
  if (delta != 0) gSteps.push_back(InpClockCs());
  int32_t v = std::atoi(f->buffer) + delta;
  v = v < 0 ? 0 : v > 99 ? 99 : v;
  std::snprintf(f->buffer, static_cast<size_t>(f->size), "%d", v);
}

TEST_F(DlgFixture, NumberFieldTakesDigitsAndIsBroughtIntoRangeAtTheEnd) {
  gSteps.clear();
  char buffer[4] = "12";
  CtlField field{{nullptr, CTL_NUMBER_FIELD}, 20, 40, 40, 4, buffer, Limit99};
  CtlButton ok{{nullptr, CTL_BUTTON}, 20, 70, 60, "OK", CmdOk};
  Dialog d{100, 100, 200, 100, Chain({&field, &ok})};
  // The x is refused and the 7 makes 127, which fills the three places. Leaving with Tab then
  // calls Limit99 with delta 0, and that writes 99.
  script().Type("x7-5").Key(kTab).Key(kEnter);
  EXPECT_EQ(DlgRunModal(&d), DLG_RESULT_OK);
  EXPECT_STREQ(buffer, "99") << "127 typed (the 5 did not fit), then limited";
  // Enter leaves the number field without ending the dialog.
  std::strcpy(buffer, "5");
  // Esc ends nothing here because no control has it as its hot key; Tab then reaches OK and the
  // second Enter presses it.
  script().Type("0").Key(kEnter).Key(kEsc).Key(kTab).Key(kEnter);
  EXPECT_EQ(DlgRunModal(&d), DLG_RESULT_OK);
  EXPECT_STREQ(buffer, "50");
  EXPECT_TRUE(gSteps.empty());
}

TEST_F(DlgFixture, HeldNumberArrowStepsEvery16CentisecondsUntilReleased) {
  gSteps.clear();
  char buffer[4] = "10";
  CtlField field{{nullptr, CTL_NUMBER_FIELD}, 20, 40, 40, 4, buffer, Limit99};
  CtlButton ok{{nullptr, CTL_BUTTON}, 20, 70, 60, "OK", CmdOk};
  Dialog d{100, 100, 200, 100, Chain({&field, &ok})};
  // The arrows lie 4 pixels past the field's right end, one above the other.
  const int32_t ax = 100 + 20 + 40 + 4, upY = 100 + 40 + 3, downY = 100 + 40 + 10;
  script().Press(ax, upY).Wait(70).Release(ax, upY).Wait(40).Click(ax, downY).Key(kTab).Key(kEnter);
  EXPECT_EQ(DlgRunModal(&d), DLG_RESULT_OK);
  ASSERT_GE(gSteps.size(), 5u);
  // The last gap is left out, as it spans the pause before the click on the down arrow.
  for (size_t i = 1; i + 1 < gSteps.size(); ++i) {
    const uint32_t gap = gSteps[i] - gSteps[i - 1];
    EXPECT_GE(gap, 16u) << "step " << i;
    EXPECT_LE(gap, 20u) << "step " << i;
  }
  // The steps up: the press and one per 16 cs of the 70 held; the last is
  // the single click on the down arrow.
  const int32_t ups = static_cast<int32_t>(gSteps.size()) - 1;
  // Over 70 cs the steps fall at about 0, 16, 32, 48 and 64, so five are expected, give or take
  // one. Five take the number from 10 to 15, and the down click leaves 14.
  EXPECT_GE(ups, 4);
  EXPECT_LE(ups, 6);
  EXPECT_EQ(std::atoi(buffer), 10 + ups - 1);
}

// ---- Radio groups and check boxes ----------------------------------------

int32_t gRadio = 0;
// The group both asks and changes through this: with set zero it only reports the selection,
// otherwise it stores item first.
int32_t Radio(int32_t set, Control*, int32_t item) {
  if (set != 0) gRadio = item;
  return gRadio;
}
int32_t gChecked = 0;
// A set carries no value but flips the state, so calling it twice for one click would undo the
// click.
int32_t Check(int32_t set, Control*) {
  if (set != 0) gChecked ^= 1;
  return gChecked;
}

TEST_F(DlgFixture, RadioItemsSelectByClickAndHotKeyButNotWhenDisabled) {
  gRadio = 0;
  // The last two values are the hot key and the disabled flag, -1 for disabled. A key such as
  // 0xFF44 matches its letter in either case, as the small d below shows.
  RadioItem items[3] = {{10, 20, "DAY", 0xFF44}, {10, 40, "NIGHT", 0xFF4E}, {10, 60, "DUSK", 0, -1}};
  CtlRadioGroup radio{{nullptr, CTL_RADIO_GROUP}, 3, items, Radio};
  Dialog d{100, 100, 200, 100, &radio};
  DlgOpen(&d);
  Feed(&d, Press(115, 145));
  EXPECT_EQ(gRadio, 0) << "selected only when released";
  Feed(&d, Release(115, 145));
  EXPECT_EQ(gRadio, 1);
  Feed(&d, Press(115, 165));
  Feed(&d, Release(115, 165));
  EXPECT_EQ(gRadio, 1) << "a disabled item takes no press";
  Feed(&d, Key(0x2064));  // d
  Drain(&d);
  EXPECT_EQ(gRadio, 0);
  EXPECT_EQ(d.focus, 0);
  DlgClose(&d);
}

TEST_F(DlgFixture, CheckBoxTogglesOnlyWhenReleasedOnIt) {
  gChecked = 0;
  CtlCheckBox box{{nullptr, CTL_CHECK_BOX}, 10, 20, "FLAG", Check, 0xFF46};
  Dialog d{100, 100, 200, 100, &box};
  DlgOpen(&d);
  Feed(&d, Press(115, 125));
  // This point is still inside the dialog but off the box.
  Feed(&d, dlgtest::Drag(250, 190));
  Feed(&d, Release(250, 190));
  EXPECT_EQ(gChecked, 0);
  Feed(&d, Press(115, 125));
  Feed(&d, Release(115, 125));
  EXPECT_EQ(gChecked, 1);
  Feed(&d, Key(0x2146));  // F
  Drain(&d);
  EXPECT_EQ(gChecked, 0);
  DlgClose(&d);
}

// ---- List boxes ------------------------------------------------------------

char gRows[30][32];
// Adding 100 gives row 0 a non-zero result too, so picking it also ends a modal run.
int32_t Pick(Control*, int32_t row) { return 100 + row; }

class ListTest : public DlgFixture {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    for (int32_t i = 0; i < 30; ++i) std::snprintf(gRows[i], sizeof gRows[i], "ROW %d", i);
  }
  // The centre of row j (0..8) on the screen.
  int32_t RowY(int32_t j) const { return d_.y + list_.y + 1 + 14 * j + 7; }
  int32_t RowX() const { return d_.x + list_.x + 20; }
  int32_t ArrowX() const { return d_.x + list_.x + list_.width + 8; }
  // Sub-area 1 is the up arrow and 2 the down arrow.
  bool ArrowEnabled(int32_t sub) const { return DlgAreaFind(&list_, sub, 1) != -1; }

  // The controls must be declared before d_, whose initialiser links them. In the other order
  // their own initialisers would run later and reset the links to null.
  CtlButton cancel_{{nullptr, CTL_BUTTON}, 20, 150, 80, "CANCEL", CmdCancel, kEsc};
  CtlListBox list_{{nullptr, CTL_LIST_BOX}, 20, 10, 120, gRows[0], 32, 30, Pick};
  Dialog d_{100, 60, 220, 180, Chain({&list_, &cancel_})};
};

TEST_F(ListTest, ShortListsHaveNoScrollingAndTenItemsScrollToTopOne) {
  list_.count = 9;
  DlgOpen(&d_);
  int32_t drew = 0;
  DlgUpdate(&d_, &drew);
  EXPECT_FALSE(ArrowEnabled(1));
  EXPECT_FALSE(ArrowEnabled(2));
  DlgClose(&d_);

  // Nine rows show at once, so ten items allow only top 0 and top 1 (10 - 9 = 1), and the second
  // press below changes nothing.
  list_.count = 10;
  DlgOpen(&d_);
  DlgUpdate(&d_, &drew);
  EXPECT_FALSE(ArrowEnabled(1));
  EXPECT_TRUE(ArrowEnabled(2));
  const int32_t downY = d_.y + list_.y + 110;
  Feed(&d_, Press(ArrowX(), downY));
  Feed(&d_, Release(ArrowX(), downY));
  Drain(&d_);
  EXPECT_EQ(list_.top, 1);
  EXPECT_TRUE(ArrowEnabled(1));
  EXPECT_FALSE(ArrowEnabled(2));
  Feed(&d_, Press(ArrowX(), downY));
  Feed(&d_, Release(ArrowX(), downY));
  Drain(&d_);
  EXPECT_EQ(list_.top, 1);
  DlgClose(&d_);
}

TEST_F(ListTest, DoubleClickOnARowPicksIt) {
  script().Click(RowX(), RowY(3)).Wait(10).Click(RowX(), RowY(3));
  EXPECT_EQ(DlgRunModal(&d_), 103);
  EXPECT_EQ(list_.selected, 3);
}

TEST_F(ListTest, ClicksOnTwoRowsOrTooFarApartPickNothing) {
  // The first two clicks are close in time but on different rows; the last two share row 2 but are
  // 60 cs apart. Each click still selects its row.
  script()
      .Click(RowX(), RowY(1))
      .Wait(5)
      .Click(RowX(), RowY(2))
      .Wait(60)
      .Click(RowX(), RowY(2))
      .Key(kEsc);
  EXPECT_EQ(DlgRunModal(&d_), DLG_RESULT_CANCEL);
  EXPECT_EQ(list_.selected, 2);
}

TEST_F(ListTest, ScrolledByTheHeldArrowThenPickedByDoubleClick) {
  const int32_t downY = d_.y + list_.y + 110;
  script()
      .Press(ArrowX(), downY)
      .Wait(40)
      .Release(ArrowX(), downY)
      .Click(RowX(), RowY(0))
      .Click(RowX(), RowY(0));
  const int32_t result = DlgRunModal(&d_);
  // The release steps once more than the repeats of the 40 cs held.
  EXPECT_GE(list_.top, 2);
  EXPECT_LE(list_.top, 4);
  // Both clicks hit the first visible row, so the action must get the row's number in the list,
  // not on the screen: with top 3 the result is 103.
  EXPECT_EQ(result, 100 + list_.top);
}

TEST_F(ListTest, UpAndDownKeysMoveTheSelectionAndKeepItVisible) {
  DlgOpen(&d_);
  int32_t drew = 0;
  DlgUpdate(&d_, &drew);
  ASSERT_EQ(d_.focus, 0);
  for (int32_t i = 0; i < 10; ++i) {
    Feed(&d_, Key(kDown));
    Drain(&d_);
  }
  // Rows 0..8 fit at top 0, so reaching row 9 needs top 1, which shows 1..9.
  EXPECT_EQ(list_.selected, 9);
  EXPECT_EQ(list_.top, 1);
  Feed(&d_, Key(kUp));
  Drain(&d_);
  EXPECT_EQ(list_.selected, 8);
  EXPECT_EQ(Feed(&d_, Key(kEnter)), 0);
  EXPECT_EQ(Drain(&d_), 108) << "Enter picks the selection";
  DlgClose(&d_);
}

// ---- Button groups, the heading dial, dynamic text ----------------------------

int32_t Chosen(Control*, int32_t current) { return 10 + current; }

TEST_F(DlgFixture, ButtonGroupUpSkipsADisabledNeighbour) {
  // After the text come the up, down, left and right neighbours as item indices, -1 for none. MID
  // stays linked although disabled, so Up from LOW goes 2, 1, 0.
  GroupItem items[3] = {{10, 10, 50, "TOP", -1, 1, -1, -1},
                        {10, 30, 50, "MID", 0, 2, -1, -1, 0, -1},
                        {10, 50, 50, "LOW", 1, -1, -1, -1, 0xFF4C}};
  CtlButtonGroup group{{nullptr, CTL_BUTTON_GROUP}, 3, items, Chosen};
  Dialog d{100, 100, 200, 100, &group};
  DlgOpen(&d);
  EXPECT_EQ(Feed(&d, Key(0x266C)), 0);  // l: LOW by its hot key
  EXPECT_EQ(group.current, 2);
  EXPECT_EQ(Drain(&d), 12);
  // The hot key's action left 12 here; clearing it lets the later check show that Up alone sets no
  // result.
  d.result = 0;
  Feed(&d, Key(kUp));
  Drain(&d);
  EXPECT_EQ(group.current, 0) << "MID is disabled: Up goes on to its own up neighbour";
  EXPECT_EQ(d.result, 0) << "arrow keys choose without acting";
  Feed(&d, Press(120, 135));
  EXPECT_EQ(group.current, 0) << "a press on a disabled item chooses nothing";
  Feed(&d, Release(120, 135));
  DlgClose(&d);
}

TEST_F(DlgFixture, HeadingDialTakesTheBearingFromOnePixelRightOfAndBelowTheCentre) {
  const fixture::Bytes bank =
      fixture::Bank({fixture::Shape(0, 0, 0, 0, {2, static_cast<uint8_t>(kNormal[3]), 0})});
  // The picture is a single pixel: 2 codes a run of one, its colour follows, and 0 ends the row.
  // The pointer refers into bank, which must outlive its use by the dialog.
  gGuiSprites = reinterpret_cast<const ShapeBank*>(bank.data());
  char heading[4] = "0";
  CtlField field{{nullptr, CTL_NUMBER_FIELD}, 10, 10, 40, 4, heading};
  CtlHeadingDial dial{{nullptr, CTL_HEADING_DIAL}, 100, 60, &field, -1};
  Dialog d{100, 100, 200, 130, Chain({&dial, &field})};
  DlgOpen(&d);
  EXPECT_EQ(field.dial, &dial);
  // Bearings are measured around this point. Screen y grows downwards, so (0, -20) is straight up
  // and reads 0, while (15, -15) reads 45.
  const int32_t cx = 100 + 100 + 1, cy = 100 + 60 + 1;
  struct Case {
    int32_t dx, dy;
    const char* text;
  } cases[] = {{0, -20, "0"}, {20, 0, "90"}, {0, 20, "180"}, {-20, 0, "270"}, {15, -15, "45"}};
  for (const Case& c : cases) {
    Feed(&d, Press(cx + c.dx, cy + c.dy));
    Feed(&d, Release(cx + c.dx, cy + c.dy));
    EXPECT_STREQ(heading, c.text) << c.dx << "," << c.dy;
  }
  DlgClose(&d);
}

const char* OneBar(Control*) { return "|"; }

TEST_F(DlgFixture, DynamicTextAlignments) {
  Canvas probe(20, 20);
  // Finds the bar's first lit column within its cell, since blank columns may come before it; that
  // offset is added to every expected start.
  UiDrawMarkedText(probe.view(), 0, 0, gFontS, "|", gGuiRemap);
  int32_t inkOffset = -1;
  for (int32_t x = 0; x < 20 && inkOffset == -1; ++x)
    for (int32_t y = 0; y < 20; ++y)
      if (probe.At(x, y) == kNormal[4]) inkOffset = x;
  ASSERT_GE(inkOffset, 0);
  const int32_t w = UiTextWidth(gFontS, "|");
  // The box spans columns 40..60, 21 in all. With a text width of 5 the starts would be 56, 40 and
  // 48; the extra one in the centre formula leaves an odd spare pixel on the left.
  struct Case {
    int32_t alignment, start;
  } cases[] = {{CTL_ALIGN_RIGHT, 40 + (60 - 40 + 1 - w)},
               {CTL_ALIGN_LEFT, 40},
               {CTL_ALIGN_CENTRE, 40 + (60 - 40 + 2 - w) / 2}};
  for (const Case& c : cases) {
    Canvas canvas(100, 30);
    CtlDynamicText text{{nullptr, CTL_DYNAMIC_TEXT}, 40, 5, 60, 18, OneBar, 0, 0, c.alignment};
    Dialog d{};
    // The zeroed dialog sits at the origin, so the control's coordinates are canvas coordinates.
    CtlDynTextProc(canvas.view(), &d, &text, DLG_MSG_REDRAW, 0, -1, nullptr);
    int32_t first = -1;
    for (int32_t x = 0; x < 100 && first == -1; ++x)
      for (int32_t y = 0; y < 30; ++y)
        if (canvas.At(x, y) == kNormal[4]) first = x;
    EXPECT_EQ(first, c.start + inkOffset) << "alignment " << c.alignment;
    EXPECT_EQ(canvas.At(40, 5), kNormal[1]) << "the box is filled with the face";
  }
}

TEST_F(DlgFixture, CloseBoxActsAsItsCallback) {
  CtlTitleBar title{{nullptr, CTL_TITLE_BAR}, "TITLE", CmdCancel};
  Dialog d{100, 100, 200, 100, &title};
  // The click lands 10 pixels in from the dialog's corner, on the close box.
  script().Click(100 + 10, 100 + 10);
  EXPECT_EQ(DlgRunModal(&d), DLG_RESULT_CANCEL);
}

}  // namespace
