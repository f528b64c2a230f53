// The dialog manager: modal runs, presses and releases, focus order, screen
// capture and restore, embedded dialogs; the layout of the dialog with one
// control of every kind, and a picture of it.
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <cstring>
#include <set>
#include <vector>

#include "tests/support/dlg_fixture.h"
#include "gfx_canvas.h"
#include "platform/ui_gui.h"

namespace {

using dlgtest::Chain;
using dlgtest::DlgFixture;
using dlgtest::kActive;
using dlgtest::kNormal;

// Shift+Tab has the scan code of Tab with a zero character byte, so only the low byte tells the
// two apart.
constexpr int32_t kEnter = 0x1C0D, kTab = 0x0F09, kShiftTab = 0x0F00, kEsc = 0x011B;

int32_t gPressCount = 0;
// Answers 0, which keeps the dialog going, so a test can count several presses in one opening.
int32_t CountPress(Control*) {
  ++gPressCount;
  return 0;
}
// A non-zero answer ends the dialog and becomes its result, so 42 proves that this very action
// ran.
int32_t Answer42(Control*) { return 42; }

std::vector<int32_t> gSounds;
// Keeps the order of the sound numbers and checks the other two arguments at each call, whichever
// test caused it.
void RecordSound(int32_t id, int32_t pan, int32_t unused) {
  gSounds.push_back(id);
  EXPECT_EQ(pan, 64);
  EXPECT_EQ(unused, 64);
}

int32_t gCheckValue = 0;
// A non-zero set flips the value, and any call returns the value to show. It is a global that
// survives the test, so whoever changes it has to put it back.
int32_t CheckValue(int32_t set, Control*) {
  if (set != 0) gCheckValue ^= 1;
  return gCheckValue;
}
int32_t gRadioValue = 0;
int32_t RadioValue(int32_t set, Control*, int32_t item) {
  if (set != 0) gRadioValue = item;
  return gRadioValue;
}

// ---- The dialog with one control of every kind --------------------------

char gName[13] = "CORVANE";
// The name has room for twelve characters and the heading for three digits, each with a closing
// zero; the field definitions below repeat these sizes as 13 and 4.
char gHeading[4] = "90";
// The rows lie one after another at a fixed distance of 16 bytes, which the list box is given to
// step from row to row.
char gItems[12][16] = {"ALPHA", "BRAVO", "CHARLIE", "DELTA",  "ECHO", "FOXTROT",
                       "GOLF",  "HOTEL", "INDIA",   "JULIET", "KILO", "LIMA"};
const char* Speed(Control*) { return "SPEED 25 KN"; }
void Swatch(View* view, Control*) {
  // Draws one box for each of the six colours, 6 pixels wide and without gaps: 470..475, then
  // 476..481, up to 505, which stays inside the dialog's width of 520.
  for (int32_t k = 0; k < 6; ++k) UiGuiFill(view, 470 + 6 * k, 208, 475 + 6 * k, 218, kNormal[k]);
}
void ClampHeading(Control* c, int32_t delta) {
  auto* f = static_cast<CtlField*>(c);
  int32_t v = std::atoi(f->buffer) + delta;
  // Despite its name this wraps instead of stopping at the ends: 359 + 1 gives 0. Adding 360
  // before the second remainder is needed because C++ keeps the sign, so 0 - 1 gives -1 % 360 =
  // -1, then 359.
  v = (v % 360 + 360) % 360;
  std::snprintf(f->buffer, static_cast<size_t>(f->size), "%d", v);
}
int32_t AreaHandler(View* view, Dialog*, Control* control, int32_t message, int32_t, int32_t,
                    InputEvent*) {
  const auto* a = static_cast<CtlArea*>(control);
  // The area is repainted whatever the message is; the message only chooses between the pressed
  // and the resting colour. The text must follow the fill, which would otherwise cover it.
  UiGuiFill(view, a->x0, a->y0, a->x1, a->y1, message == DLG_MSG_PRESSED ? kActive[1] : kNormal[0]);
  UiDrawMarkedText(view, a->x0 + 4, a->y0 + 4, gFontS, "AREA", gGuiRemap);
  return -1;
}
int32_t AreaAction(View*, Dialog*, Control*, int32_t, InputEvent*) { return 0; }
int32_t GroupPick(Control*, int32_t) { return 0; }
int32_t ListPick(Control*, int32_t row) { return 100 + row; }

// Written as a list of bytes, so the closing zero has to be given explicitly.
const char kOk[] = {11, 'O', 'K', 0};
RadioItem gRadioItems[3] = {
    {16, 170, "DAY", 0xFF44, 0}, {16, 188, "NIGHT", 0xFF4E, 0}, {16, 206, "DUSK", 0, -1}};
// The four items form a row, linked by index through left and right only. The ends have -1, so the
// links do not run round from W to N.
GroupItem gGroupItems[4] = {{16, 250, 40, "N", -1, -1, -1, 1, 0, 0},
                            {60, 250, 40, "E", -1, -1, 0, 2, 0, 0},
                            {104, 250, 40, "S", -1, -1, 1, 3, 0, -1},
                            {148, 250, 40, "W", -1, -1, 2, -1, 0, 0}};

// Control positions are relative to the dialog's corner, not the screen. The controls refer to one
// another, as the list does to the name field and the dial to the heading field, so the fields are
// defined first.
CtlTitleBar gTitle{{nullptr, CTL_TITLE_BAR}, "ALL CONTROLS", CmdCancel};
CtlFrame gFrame{{nullptr, CTL_FRAME}, 10, 44, 250, 150, "FIELDS"};
CtlLabel gNameLabel{{nullptr, CTL_LABEL}, 18, 62, "NAME", 0, 0};
CtlLabel gHeadingLabel{{nullptr, CTL_LABEL}, 18, 90, "HEADING", 0, 0};
CtlField gNameField{{nullptr, CTL_TEXT_FIELD}, 80, 58, 140, 13, gName, nullptr, 0, 0};
CtlField gHeadingField{{nullptr, CTL_NUMBER_FIELD}, 80, 86, 40, 4, gHeading, ClampHeading, 0, 0};
CtlCheckBox gCheck{{nullptr, CTL_CHECK_BOX}, 18, 120, "FLAG SHIP", CheckValue, 0xFF46, 0};
CtlRadioGroup gRadio{{nullptr, CTL_RADIO_GROUP}, 3, gRadioItems, RadioValue};
CtlDynamicText gSpeed{{nullptr, CTL_DYNAMIC_TEXT}, 270, 44, 500, 56, Speed, 0, 0, CTL_ALIGN_RIGHT};
// The name field given here receives the text of a chosen row, which is how a click on row 2 turns
// CORVANE into CHARLIE in the picture test.
CtlListBox gList{{nullptr, CTL_LIST_BOX}, 270, 62, 150, gItems[0], 16, 12, ListPick, &gNameField,
                 0, 0};
CtlHeadingDial gDial{{nullptr, CTL_HEADING_DIAL}, 350, 260, &gHeadingField, 45, 0};
CtlButtonGroup gGroup{{nullptr, CTL_BUTTON_GROUP}, 4, gGroupItems, GroupPick, 0};
CtlArea gArea{{nullptr, CTL_AREA}, 200, 300, 260, 330, AreaHandler, AreaAction, 0, 0};
CtlCustomDraw gCustom{{nullptr, CTL_CUSTOM_DRAW}, Swatch};
CtlLine gLine{{nullptr, CTL_LINE}, 10, 340, 510, 340, 2};
CtlButton gOk{{nullptr, CTL_BUTTON}, 300, 352, 80, kOk, CmdOk, 0xFF4F, 0, 0};
CtlButton gCancel{{nullptr, CTL_BUTTON}, 400, 352, 90, "CANCEL", CmdCancel, kEsc, 0, 0};
CtlButton gHelp{{nullptr, CTL_BUTTON}, 20, 352, 80, "HELP", nullptr, 0, -1, -1};

// Covers columns 60..579 and rows 40..423 of the 640 by 480 screen. The control list is null until
// LinkAllKinds fills it, so call that before opening the dialog.
Dialog gAllKinds{60, 40, 520, 384, nullptr, nullptr, nullptr};

void LinkAllKinds() {
  // The order matters beyond drawing, since Tab visits the areas in the order of the chain. A
  // control of any new kind must be added here too, or the count of kinds in the test below fails.
  gAllKinds.controls =
      Chain({&gTitle, &gFrame, &gNameLabel, &gHeadingLabel, &gNameField, &gHeadingField, &gCheck,
             &gRadio, &gSpeed, &gList, &gDial, &gGroup, &gArea, &gCustom, &gLine, &gOk, &gCancel,
             &gHelp});
}

// A dial face: a disc of radius 28 in the face colour with a rim.
fixture::Bytes DialBank() {
  // Builds the row codes the shape uses: 1 and a count skips pixels, twice a count and a colour
  // draws a run, and 0 ends a row. Skips and runs cannot be confused, as the doubled count is
  // even.
  fixture::Bytes rows;
  for (int32_t y = -28; y <= 28; ++y) {
    int32_t half = 0;
    while ((half + 1) * (half + 1) + y * y <= 28 * 28) ++half;
    // The loop leaves the widest half with half * half + y * y <= 784. At y = 27 that is 7, as 49
    // + 729 fits and 64 + 729 does not, giving a skip of 21 and a run of 15.
    const int32_t skip = 28 - half;
    if (skip > 0) rows.insert(rows.end(), {1, static_cast<uint8_t>(skip)});
    const int32_t run = 2 * half + 1;
    const bool rim = y == -28 || y == 28;
    // The top and bottom rows are a single pixel and wholly rim. The check for runs under 3 also
    // keeps run - 2 below from reaching zero or less.
    if (rim || run < 3) {
      rows.insert(rows.end(), {static_cast<uint8_t>(2 * run), static_cast<uint8_t>(kNormal[3])});
    } else {
      rows.insert(rows.end(), {2, static_cast<uint8_t>(kNormal[3])});
      // The longest inner run is at y = 0, where 57 - 2 = 55 pixels are coded as 110, well within
      // a byte.
      rows.insert(rows.end(), {static_cast<uint8_t>(2 * (run - 2)), static_cast<uint8_t>(kNormal[2])});
      rows.insert(rows.end(), {2, static_cast<uint8_t>(kNormal[3])});
    }
    rows.push_back(0);
  }
  return fixture::Bank({fixture::Shape(-28, -28, 28, 28, rows)});
}

bool Inside(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t w, int32_t h) {
  // The corners are inclusive, so x1 may be at most w - 1; a rectangle with its corners swapped is
  // refused.
  return x0 >= 0 && y0 >= 0 && x1 < w && y1 < h && x0 <= x1 && y0 <= y1;
}

class DlgTest : public DlgFixture {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    gPressCount = 0;
    gSounds.clear();
    DlgSetSoundRoutine(&RecordSound);
    // The bytes live in the fixture because gGuiSprites points into them; a local bank would be
    // gone before the test body draws the dial. The check comes first, so a malformed bank stops
    // the test before any drawing.
    bank_ = DialBank();
    ASSERT_TRUE(GfxBankCheck(bank_.data(), static_cast<int32_t>(bank_.size())));
    gGuiSprites = reinterpret_cast<const ShapeBank*>(bank_.data());
    // Something recognisable on the screen under the dialogs.
    for (size_t i = 0; i < host_.screen.size(); ++i)
      host_.screen[i] = static_cast<uint8_t>((i % 640 / 8 + i / 640 / 8) % 7 + 1);
  }
  void TearDown() override {
    // Takes the recorder off before the base fixture is torn down, so nothing after this test
    // reports sounds to it.
    DlgSetSoundRoutine(nullptr);
    DlgFixture::TearDown();
  }
  fixture::Bytes bank_;
};

using dlgtest::Drag;
using dlgtest::Key;
using dlgtest::Press;
using dlgtest::Release;

TEST_F(DlgTest, EveryControlOfTheAllKindsDialogLiesInsideAndResolves) {
  LinkAllKinds();
  Dialog& d = gAllKinds;
  ASSERT_TRUE(Inside(d.x, d.y, d.x + d.width - 1, d.y + d.height - 1, 640, 480));
  std::set<int32_t> kinds;
  for (Control* c = d.controls; c != nullptr; c = c->next) {
    kinds.insert(c->kind);
    ASSERT_GE(c->kind, 0);
    ASSERT_LT(c->kind, CTL_KIND_COUNT);
    const int32_t w = d.width, h = d.height;
    switch (c->kind) {
      case CTL_LINE: {
        auto* l = static_cast<CtlLine*>(c);
        // A line may run in either direction, so its ends are put in order before the check.
        EXPECT_TRUE(Inside(std::min(l->x0, l->x1), std::min(l->y0, l->y1), std::max(l->x0, l->x1),
                           std::max(l->y0, l->y1), w, h));
        EXPECT_LT(l->colour, GUI_SET_COLOURS);
        break;
      }
      case CTL_FRAME: {
        auto* f = static_cast<CtlFrame*>(c);
        EXPECT_TRUE(Inside(f->x0, f->y0, f->x1, f->y1, w, h));
        break;
      }
      case CTL_DYNAMIC_TEXT: {
        auto* t = static_cast<CtlDynamicText*>(c);
        EXPECT_TRUE(Inside(t->x0, t->y0, t->x1, t->y1, w, h));
        break;
      }
      case CTL_LABEL: {
        auto* l = static_cast<CtlLabel*>(c);
        // A label holds only its starting point, so the right edge comes from measuring the text
        // in the label's own font.
        EXPECT_TRUE(Inside(l->x, l->y, l->x + UiTextWidth(GuiFont(l->font), l->text) - 1,
                           l->y + dlgtest::kFontHeight - 1, w, h));
        break;
      }
      case CTL_LIST_BOX: {
        auto* l = static_cast<CtlListBox*>(c);
        // The box reaches beyond its stated position and width: a one pixel border on the left and
        // top, and 16 columns on the right for the arrows.
        EXPECT_TRUE(Inside(l->x - 1, l->y - 1, l->x + l->width + 16, l->y + 129, w, h));
        // The linked field is optional, but when present it must be a kind that has a text buffer.
        if (l->field != nullptr) {
          EXPECT_TRUE(l->field->kind == CTL_TEXT_FIELD || l->field->kind == CTL_NUMBER_FIELD);
        }
        break;
      }
      case CTL_HEADING_DIAL: {
        auto* dial = static_cast<CtlHeadingDial*>(c);
        ASSERT_NE(dial->field, nullptr);
        EXPECT_EQ(dial->field->kind, CTL_NUMBER_FIELD);
        break;
      }
      case CTL_BUTTON_GROUP: {
        auto* g = static_cast<CtlButtonGroup*>(c);
        for (int32_t i = 0; i < g->count; ++i)
          for (int32_t link : {g->items[i].up, g->items[i].down, g->items[i].left, g->items[i].right})
            EXPECT_TRUE(link == -1 || (link >= 0 && link < g->count)) << "item " << i;
        break;
      }
      default:
        break;
    }
  }
  // Each kind was checked to lie in 0..CTL_KIND_COUNT - 1, so a set of this size can only mean
  // that every kind occurs.
  EXPECT_EQ(kinds.size(), static_cast<size_t>(CTL_KIND_COUNT)) << "one control of every kind";

  DlgOpen(&d);
  ASSERT_GT(d.areaCount, 0);
  std::set<int32_t> keys;
  for (int32_t i = 0; i < d.areaCount; ++i) {
    const HotArea& a = gHotAreas.areas[d.firstArea + i];
    EXPECT_EQ(a.owner, &d);
    // An area whose four corners are all -1 has no place on the screen, so only the others are
    // checked. These rectangles are in screen coordinates, unlike the controls'.
    if (a.x0 != -1 || a.y0 != -1 || a.x1 != -1 || a.y1 != -1) {
      EXPECT_TRUE(a.x0 >= d.x && a.y0 >= d.y && a.x1 < d.x + d.width && a.y1 < d.y + d.height &&
                  a.x0 <= a.x1 && a.y0 <= a.y1)
          << "area " << i << " of kind " << a.control->kind;
    }
    // A link is one of two special values or an index counted from the dialog's first area, not
    // from the start of the shared table.
    EXPECT_TRUE(a.focusLink == HOT_LINK_SELF || a.focusLink == HOT_LINK_NEVER ||
                (a.focusLink >= 0 && a.focusLink < d.areaCount))
        << "area " << i;
    if (a.hotKey != 0 && (a.flags & HOT_ENABLED) != 0) {
      // The insertion fails when the key is already in the set, so two enabled areas with one hot
      // key are caught. Disabled areas are skipped and may repeat a key.
      EXPECT_TRUE(keys.insert(a.hotKey).second) << "hot key " << std::hex << a.hotKey;
    }
  }
  DlgClose(&d);
}

// Writes the screen rectangle as a PNG in the test palette.
void SavePng(const std::vector<uint8_t>& screen, int32_t x0, int32_t y0, int32_t w, int32_t h,
             const char* path) {
  uint8_t palette[256][3];
  // Every colour starts as the grey of its own number, and the twelve interface colours then
  // replace theirs. That makes the screen pattern around the dialog a dark grey.
  for (int32_t i = 0; i < 256; ++i)
    for (int32_t k = 0; k < 3; ++k) palette[i][k] = static_cast<uint8_t>(i);
  const uint8_t normal[6][3] = {{16, 16, 24},    {120, 128, 140}, {56, 60, 70},
                                {184, 190, 200}, {240, 240, 236}, {200, 40, 40}};
  const uint8_t active[6][3] = {{16, 16, 24},   {40, 80, 150},   {20, 40, 90},
                                {90, 130, 200}, {255, 230, 120}, {255, 90, 40}};
  for (int32_t k = 0; k < 6; ++k) {
    std::memcpy(palette[kNormal[k]], normal[k], 3);
    std::memcpy(palette[kActive[k]], active[k], 3);
  }
  std::vector<uint8_t> rgb;
  // No clipping is done, so the rectangle must lie within the 640 by 480 screen.
  for (int32_t y = y0; y < y0 + h; ++y)
    for (int32_t x = x0; x < x0 + w; ++x)
      rgb.insert(rgb.end(), palette[screen[y * 640 + x]], palette[screen[y * 640 + x]] + 3);
  ASSERT_NE(stbi_write_png(path, w, h, 3, rgb.data(), w * 3), 0);
}

TEST_F(DlgTest, AllKindsDialogPicture) {
  LinkAllKinds();
  gCheckValue = 1;
  gRadioValue = 1;
  Dialog& d = gAllKinds;
  DlgOpen(&d);
  int32_t drew = 0;
  DlgUpdate(&d, &drew);
  EXPECT_NE(drew, 0);
  // Pick a list row, focus the button group and move it right.
  Feed(&d, Press(d.x + gList.x + 20, d.y + gList.y + 1 + 14 * 2 + 5));
  // Aims 5 pixels into row 2: one pixel of border, then two rows of 14. A single click is enough
  // to copy the row's text into the name field.
  Feed(&d, Release(d.x + gList.x + 20, d.y + gList.y + 1 + 14 * 2 + 5));
  EXPECT_STREQ(gName, "CHARLIE");
  // This lands on item E, which starts at (60, 250), so the click itself makes it current; no
  // arrow key is involved.
  Feed(&d, Press(d.x + 70, d.y + 255));
  Feed(&d, Release(d.x + 70, d.y + 255));
  EXPECT_EQ(gGroup.current, 1);
  DlgUpdate(&d, &drew);
  // The margin of 10 on each side shows some of the screen pattern and still fits the screen.
  SavePng(Screen(), d.x - 10, d.y - 10, d.width + 20, d.height + 20, "/tmp/h14_all_kinds.png");
  DlgClose(&d);
  // These globals are shared with the other tests, so their starting values are put back.
  std::strcpy(gName, "CORVANE");
  gCheckValue = 0;
  gRadioValue = 0;
}

TEST_F(DlgTest, ModalRunRestoresTheScreenAndPlaysTheButtonsSound) {
  CtlButton cancel{{nullptr, CTL_BUTTON}, 20, 40, 80, "CANCEL", CmdCancel, kEsc, 0, 0};
  CtlButton ok{{nullptr, CTL_BUTTON}, 120, 40, 80, "OK", CmdOk, 0, 0, 0};
  Dialog d{200, 150, 240, 80, Chain({&cancel, &ok}), nullptr, nullptr};
  // A cursor lying over the dialog makes the comparison stricter: it must not be saved with the
  // screen or left behind in it.
  InpSetMousePos(250, 180);  // the cursor over the dialog
  const std::vector<uint8_t> before = Screen();
  script().Key(kEsc);
  EXPECT_EQ(DlgRunModal(&d), DLG_RESULT_CANCEL);
  EXPECT_EQ(gSounds, std::vector<int32_t>{7});
  EXPECT_EQ(Screen(), before) << "the screen after closing equals the screen before opening";

  script().Click(200 + 130, 150 + 45);
  EXPECT_EQ(DlgRunModal(&d), DLG_RESULT_OK);
  EXPECT_EQ(gSounds, (std::vector<int32_t>{7, 6}));
  EXPECT_EQ(Screen(), before);
  // Each run must take its hot areas out again, or they would pile up under the next dialog.
  EXPECT_EQ(gHotAreas.count, 0);
}

TEST_F(DlgTest, ModalRunWithoutAreasEndsAtOnceAndNestsOverOuterAreas) {
  CtlLabel label{{nullptr, CTL_LABEL}, 10, 10, "NOTHING TO PRESS", 0, 0};
  Dialog bare{100, 100, 200, 60, &label, nullptr, nullptr};
  // Stands for an area of whoever opened the dialog and covers the whole screen. A label adds no
  // area, so the run ends without any scripted input, yet the outer area must come back enabled.
  const HotArea station = {0, 0, 639, 479, HOT_ENABLED, nullptr, 7, 0, 0, nullptr};
  DlgAreaAdd(&station);
  EXPECT_EQ(DlgRunModal(&bare), DLG_RESULT_NO_AREAS);
  EXPECT_EQ(gHotAreas.count, 1);
  EXPECT_EQ(gHotAreas.areas[0].flags, HOT_ENABLED) << "the outer area is enabled again";
}

TEST_F(DlgTest, PressMovedOffAndReleasedOutsideRunsNoAction) {
  CtlButton b{{nullptr, CTL_BUTTON}, 20, 20, 80, "PRESS", CountPress, 0, 0, 0};
  Dialog d{100, 100, 200, 100, &b, nullptr, nullptr};
  DlgOpen(&d);
  int32_t drew = 0;
  DlgUpdate(&d, &drew);
  // One probe point on the button's top edge tells its state: the button starts at (120, 120), and
  // this is (130, 121).
  const int32_t bevelTop = 100 + 20 + 1, bevelX = 100 + 20 + 10;
  EXPECT_EQ(ScreenAt(bevelX, bevelTop), kNormal[4]) << "raised: the top edge is light";
  Feed(&d, Press(140, 125));
  EXPECT_EQ(ScreenAt(bevelX, bevelTop), kNormal[2]) << "pressed: the top edge is dark";
  Feed(&d, Drag(250, 180));
  EXPECT_EQ(ScreenAt(bevelX, bevelTop), kNormal[4]);
  Feed(&d, Release(250, 180));
  EXPECT_EQ(gPressCount, 0);

  // Off and back on, then released on it: the action runs once.
  Feed(&d, Press(140, 125));
  Feed(&d, Drag(250, 180));
  // Coming back onto the button draws it pressed again, because the press still belongs to it
  // until the release.
  Feed(&d, Drag(141, 126));
  EXPECT_EQ(ScreenAt(bevelX, bevelTop), kNormal[2]);
  Feed(&d, Drag(142, 126));
  Feed(&d, Release(142, 126));
  EXPECT_EQ(gPressCount, 1);
  EXPECT_EQ(ScreenAt(bevelX, bevelTop), kNormal[4]);
  // A press on no area presses nothing.
  Feed(&d, Press(280, 180));
  EXPECT_EQ(d.pressed, -1);
  Feed(&d, Release(280, 180));
  DlgClose(&d);
}

TEST_F(DlgTest, EnterDrawsThePressFirstAndActsWhenTheActivationIsRead) {
  CtlButton b{{nullptr, CTL_BUTTON}, 20, 20, 80, "GO", Answer42, 0, 0, 0};
  Dialog d{100, 100, 200, 100, &b, nullptr, nullptr};
  DlgOpen(&d);
  EXPECT_EQ(d.focus, 0);
  int32_t drew = 0;
  DlgUpdate(&d, &drew);
  EXPECT_EQ(Feed(&d, Key(kEnter)), 0);
  EXPECT_EQ(ScreenAt(130, 121), kNormal[2]) << "drawn pressed in this pass";
  InputEvent activation{};
  // Looking at the event leaves it in the queue, so Drain can still read it and run the action.
  // Only the low 16 bits of the key are compared.
  ASSERT_NE(InpPeekEvent(&activation, 0), 0);
  EXPECT_EQ(static_cast<uint16_t>(activation.key), 0xFFFF);
  EXPECT_EQ(Drain(&d), 42);
  EXPECT_EQ(ScreenAt(130, 121), kNormal[4]);
  DlgClose(&d);
}

TEST_F(DlgTest, TabAndShiftTabVisitFocusableEnabledAreasInOrder) {
  CtlButton a{{nullptr, CTL_BUTTON}, 10, 40, 60, "A", nullptr, 0, 0, 0};
  CtlButton disabled{{nullptr, CTL_BUTTON}, 80, 40, 60, "B", nullptr, 0, 0, -1};
  CtlCheckBox check{{nullptr, CTL_CHECK_BOX}, 10, 70, "C", CheckValue, 0, 0};
  RadioItem items[3] = {{10, 100, "R0", 0, 0}, {60, 100, "R1", 0, -1}, {110, 100, "R2", 0, 0}};
  CtlRadioGroup radio{{nullptr, CTL_RADIO_GROUP}, 3, items, RadioValue};
  CtlTitleBar title{{nullptr, CTL_TITLE_BAR}, "ORDER", CmdCancel};
  CtlButton d2{{nullptr, CTL_BUTTON}, 150, 40, 60, "D", nullptr, 0, 0, 0};
  Dialog d{100, 100, 240, 140, Chain({&title, &a, &disabled, &check, &radio, &d2}), nullptr,
           nullptr};
  DlgOpen(&d);
  // Areas: 0 close box (never focused), 1 A, 2 B, 3 C, 4..6 radio, 7 D.
  EXPECT_EQ(d.focus, 1);
  // From 1, Tab passes the disabled 2 and 5, and after 7 it wraps past the close box at 0 back to
  // 1.
  const std::vector<int32_t> forward = {3, 4, 6, 7, 1, 3};
  for (int32_t expected : forward) {
    Feed(&d, Key(kTab));
    EXPECT_EQ(d.focus, expected);
  }
  const std::vector<int32_t> backward = {1, 7, 6, 4, 3};
  for (int32_t expected : backward) {
    Feed(&d, Key(kShiftTab));
    EXPECT_EQ(d.focus, expected);
  }
  // A control disabled while focused loses the focus at the next pass.
  check.disabled = -1;
  int32_t drew = 0;
  DlgUpdate(&d, &drew);
  // The focus goes to the first area that can take it, not to the next one after the check box,
  // which would be 4.
  EXPECT_EQ(d.focus, 1);
  DlgClose(&d);
}

TEST_F(DlgTest, TabWithOnlyADisabledControlChangesNothing) {
  CtlButton disabled{{nullptr, CTL_BUTTON}, 10, 40, 60, "B", nullptr, 0, 0, -1};
  Dialog d{100, 100, 200, 100, &disabled, nullptr, nullptr};
  DlgOpen(&d);
  EXPECT_EQ(d.focus, -1);
  Feed(&d, Key(kTab));
  EXPECT_EQ(d.focus, -1);
  EXPECT_EQ(d.result, 0);
  // A press on the disabled button is ignored.
  Feed(&d, Press(120, 145));
  EXPECT_EQ(d.pressed, -1);
  DlgClose(&d);
}

TEST_F(DlgTest, HotKeysActivateTheirArea) {
  // The focus starts on the other button, the first in the chain, so a count of 0 shows that the
  // hot key did not act through the focus.
  CtlButton b{{nullptr, CTL_BUTTON}, 20, 20, 80, "GO", Answer42, 0xFF47, 0, 0};
  CtlButton other{{nullptr, CTL_BUTTON}, 110, 20, 80, "NO", CountPress, 0, 0, 0};
  Dialog d{100, 100, 200, 100, Chain({&other, &b}), nullptr, nullptr};
  script().Key(0x2267);  // g
  EXPECT_EQ(DlgRunModal(&d), 42);
  EXPECT_EQ(gPressCount, 0);
}

TEST_F(DlgTest, DialogWithATargetDrawsThereAndNeverCopiesToTheScreen) {
  Canvas station(640, 480, 1);
  CtlButton b{{nullptr, CTL_BUTTON}, 20, 20, 80, "GO", Answer42, 0, 0, 0};
  Dialog d{300, 200, 200, 100, &b, station.view(), nullptr};
  const std::vector<uint8_t> before = Screen();
  DlgOpen(&d);
  int32_t drew = 0;
  DlgUpdate(&d, &drew);
  EXPECT_NE(drew, 0);
  EXPECT_EQ(Feed(&d, Press(340, 230)), 0);
  // A release with the mouse runs the action within the same call, where Enter needs a queued
  // activation first.
  EXPECT_EQ(Feed(&d, Release(340, 230)), 42);
  DlgClose(&d);
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(station.At(300, 200), kNormal[3]) << "the frame's outer edge, at (x, y) of the target";
  EXPECT_EQ(station.At(299, 200), 1);
}

TEST_F(DlgTest, KeepScreenLeavesTheImageUntilTheOwnerRedraws) {
  CtlButton b{{nullptr, CTL_BUTTON}, 20, 20, 80, "CONTINUE", Answer42, kEnter, 0, 0};
  Dialog d{100, 100, 200, 60, &b, nullptr, nullptr};
  const std::vector<uint8_t> before = Screen();
  gDlgKeepScreen = 255;
  script().Key(kEnter);
  EXPECT_EQ(DlgRunModal(&d), 42);
  // The flag is global and outlasts the run; left set, it would stop later dialogs from putting
  // the screen back.
  gDlgKeepScreen = 0;
  EXPECT_NE(Screen(), before);
  EXPECT_EQ(ScreenAt(100, 100), kNormal[3]);
}

TEST_F(DlgTest, NullDialogPassAnswersZero) {
  int32_t drew = 5;
  // Only the answer is checked here; nothing is said about what becomes of drew.
  EXPECT_EQ(DlgUpdate(nullptr, &drew), 0);
}

}  // namespace
