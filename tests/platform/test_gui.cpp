// The GUI resources of the built game folder, and the menu bar run over the
// fake host: opened by Alt, by a title's letter and by the mouse, commands
// chosen by their keys, Esc and the right button backing out, the screen put
// back afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "core/cmd.h"
#include "tests/support/gui_fixture.h"
#include "platform/res.h"
#include "platform/ui_gui.h"

namespace {

using dlgtest::Script;
using guitest::GuiFixture;

// The game's menu bar as laid out for the players, with handlers that
// record which command ran.
std::vector<std::string>& Ran() {
  static std::vector<std::string> ran;
  return ran;
}
std::vector<uint8_t>& ShotDuringCommand() {
  static std::vector<uint8_t> shot;
  return shot;
}
template <const char* Name>
void Record() {
  Ran().push_back(Name);
}
char kCredits[] = "CREDITS", kSave[] = "SAVE GAME", kQuit[] = "QUIT", kExit[] = "EXIT TO DOS";
char kSound[] = "SOUND", kOther[] = "OTHER", kFlag[] = "FLAG BRIDGE";

// SOUND also photographs the screen: its pull-down is still up.
void SoundCommand() {
  Ran().push_back(kSound);
  FakeHost& host = FakeHost::F();
  if (host.cursorHook != nullptr) host.cursorHook(nullptr, 0);
  ShotDuringCommand().assign(host.screen.begin(), host.screen.end());
  if (host.cursorHook != nullptr) host.cursorHook(nullptr, 1);
}

MenuItem Cmd(const char* label, const char* shortcut, uint16_t key, MenuCommandFn fn) {
  return MenuItem{label, shortcut, MENUITEM_COMMAND, fn, nullptr, nullptr, key, 0};
}

MenuItem gFiles[] = {Cmd("CREDITS", "Alt-C", 0x2E00, Record<kCredits>),
                     Cmd("SAVE GAME", "Alt-S", 0x1F00, Record<kSave>),
                     Cmd("QUIT", "Alt-Q", 0x1000, Record<kQuit>),
                     Cmd("EXIT TO DOS", "Alt-X", 0x2D00, Record<kExit>)};
MenuItem gControls[] = {Cmd("SOUND", "Alt-V", 0x2F00, SoundCommand),
                        Cmd("MESSAGES", "Alt-M", 0x3200, Record<kOther>),
                        Cmd("TIME", "Alt-T", 0x1400, Record<kOther>),
                        Cmd("PAUSE GAME", "Alt-P", 0x1900, Record<kOther>),
                        Cmd("MEMORY USE", "Alt-Z", 0x2C00, Record<kOther>),
                        Cmd("OPTIONS", "Alt-O", 0x1800, Record<kOther>),
                        Cmd("CUSTOMIZER", "Alt-U", 0x1600, Record<kOther>),
                        Cmd("VIEW CNTRL", "Alt-I", 0x1700, Record<kOther>)};
MenuItem gStations[] = {Cmd("FLAG BRIDGE", "F1", 0x13B, Record<kFlag>),
                        Cmd("SHIP BRIDGE", "F2", 0x13C, Record<kOther>),
                        Cmd("MAIN GUN CTRL", "F3", 0x13D, Record<kOther>),
                        Cmd("SEC. GUN CTRL", "F4", 0x13E, Record<kOther>),
                        Cmd("TORPEDO", "F5", 0x13F, Record<kOther>),
                        Cmd("AIR OPS", "F6", 0x140, Record<kOther>),
                        Cmd("DAMAGE", "F7", 0x141, Record<kOther>),
                        Cmd("LOOKOUT", "F8", 0x142, Record<kOther>),
                        Cmd("SUB OPS", "F9", 0x143, Record<kOther>)};
MenuItem gReports[] = {Cmd("STATISTICS", "Alt-F1", 0x6800, Record<kOther>),
                       Cmd("VICTORY", "Alt-F2", 0x6900, Record<kOther>),
                       Cmd("VISIBILITY", "Alt-F3", 0x6A00, Record<kOther>),
                       Cmd("REINFORCEMENTS", "Alt-F4", 0x6B00, Record<kOther>)};
MenuItem gBriefings[] = {Cmd("SHIPS", "Ctrl-F1", 0x5E00, Record<kOther>),
                         Cmd("AIRCRAFT", "Ctrl-F2", 0x5F00, Record<kOther>),
                         Cmd("GUNS", "Ctrl-F3", 0x6000, Record<kOther>),
                         Cmd("TORPS", "Ctrl-F4", 0x6100, Record<kOther>)};
Menu gMenus[] = {{4, gFiles}, {8, gControls}, {9, gStations}, {4, gReports}, {4, gBriefings}};
MenuTitle gTitles[] = {{0, "\x0b" "FILES", &gMenus[0], 0xFF00 | 'F'},
                       {98, "\x0b" "CONTROLS", &gMenus[1], 0xFF00 | 'C'},
                       {226, "ST\x0b" "ATIONS", &gMenus[2], 0xFF00 | 'A'},
                       {354, "\x0b" "REPORTS", &gMenus[3], 0xFF00 | 'R'},
                       {482, "\x0b" "BRIEFINGS", &gMenus[4], 0xFF00 | 'B'}};
MenuBar gBar = {5, gTitles};

// Screen points of the layout.
int32_t TitleX(int32_t t) { return gTitles[t].x + 12; }
constexpr int32_t kTitleY = 9;
int32_t ItemY(int32_t i) { return MENU_BAR_HEIGHT + MENU_ITEM_PITCH * i + 15; }

constexpr int32_t kKeyEsc = 0x011B, kKeyEnter = 0x1C0D, kKeyDown = 0x5000;

class MenuTest : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    Ran().clear();
    PaintScreen(7);
  }
  // Runs the bar over the painted screen; the screen afterwards must be the
  // one before, whatever was chosen.
  void Run() {
    const std::vector<uint8_t> before = Screen();
    MenuBarRun(&gBar);
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(gHotAreas.count, 0);
    EXPECT_EQ(gPulldownOpen, 0);
  }
};

TEST_F(GuiFixture, ResourcesLoadWithTheColourSetsTablesAndCursor) {
  const int32_t normal[6] = {151, 154, 155, 153, 152, 222};
  const int32_t active[6] = {151, 158, 159, 157, 156, 221};
  for (int32_t k = 0; k < 6; ++k) {
    EXPECT_EQ(gGuiColours.normal[k], normal[k]);
    EXPECT_EQ(gGuiColours.active[k], active[k]);
  }
  for (int32_t i = 0; i < 256; ++i) {
    EXPECT_EQ(gGuiRemap[i], i);
    int32_t expected = i;
    for (int32_t k = 1; k < 6; ++k)
      if (i == normal[k]) expected = active[k];
    EXPECT_EQ(gGuiRemapAlt[i], expected) << i;
  }
  EXPECT_EQ(gGuiCursor.shape, 0);
  EXPECT_EQ(gGuiCursor.colour, 255);
  ASSERT_NE(gGuiSprites, nullptr);
  EXPECT_EQ(GfxBankCount(gGuiSprites), 1);
}

TEST_F(GuiFixture, AMissingFontLoadsNothingFurther) {
  for (const Font* f : {gFontS, gFontL, gFontM, gFont1}) KitFree(const_cast<Font*>(f));
  gFontS = gFontL = gFontM = gFont1 = nullptr;
  KitFree(const_cast<ShapeBank*>(gGuiSprites));
  gGuiSprites = nullptr;
  ASSERT_EQ(chdir("/"), 0);
  EXPECT_EQ(UiLoadGuiResources(), 0);
  EXPECT_EQ(gFontS, nullptr);
}

// Every built font: the glyphs the screens draw, the fillers and arrows, an
// invisible hot-key mark, and the heights the layouts rely on.
TEST_F(GuiFixture, BuiltFontsHoldEveryGlyphTheScreensUse) {
  struct Case {
    const char* path;
    int32_t minHeight, maxHeight, background;
  } cases[] = {
      // A menu title's label at row 5 stays inside the bar's rows 3..15.
      {".\\DATA\\GUI_S.FNT", 8, 11, 255},
      {".\\DATA\\GUI_L.FNT", 10, 14, 255},
      {".\\DATA\\GUI_M.FNT", 10, 14, 255},
      // The caret at row 4 + height, 2 rows, inside the field's 16 rows.
      {".\\DATA\\GUI_1.FNT", 7, 9, 255},
      {".\\DATA\\font1.dat", 8, 16, 0},
      {".\\DATA\\DIGITS.FNT", 7, 16, 0},
      // Target names 2 rows down inside a 12-row box.
      {".\\DATA\\TINY.FNT", 5, 10, 255},
      {".\\DATA\\HEADING.FNT", 7, 9, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Font* font = ResLoadFont(c.path);
    EXPECT_GE(GfxFontHeight(font), c.minHeight);
    EXPECT_LE(GfxFontHeight(font), c.maxHeight);
    EXPECT_EQ(GfxFontBackground(font), c.background);
    for (int32_t ch = 32; ch < 127; ++ch) EXPECT_GT(GfxGlyphWidth(font, ch), 0) << ch;
    EXPECT_EQ(GfxGlyphWidth(font, 1), 1);
    EXPECT_EQ(GfxGlyphWidth(font, 27), GfxGlyphWidth(font, ' '));
    EXPECT_GT(GfxGlyphWidth(font, 30), 0);
    EXPECT_GT(GfxGlyphWidth(font, 31), 0);
    EXPECT_EQ(GfxGlyphWidth(font, 11), 0);
    EXPECT_EQ(GfxGlyphWidth(font, 0), 0);
    KitFree(font);
  }
}

// Drawn into a view, a letter of a GUI font shows ink pixels, and only the
// ink colour: the colour tables then recolour it whole.
TEST_F(GuiFixture, GuiGlyphsAreInkOverTransparency) {
  for (const Font* font : {gFontS, gFontL, gFontM, gFont1}) {
    std::vector<uint8_t> pixels(32 * 32, 7);
    Bitmap b{pixels.data(), 31, 31, 0, 0};
    View v{&b, 0, 0, 31, 31};
    GfxDrawGlyph(&v, 0, 0, font, 'W', gGuiRemap);
    int32_t ink = 0;
    for (uint8_t p : pixels) {
      EXPECT_TRUE(p == 7 || p == 152) << int(p);
      ink += p == 152;
    }
    EXPECT_GT(ink, 8);
  }
}

TEST_F(GuiFixture, DialFaceCoversTheNeedlesAboutItsCentre) {
  EXPECT_EQ(GfxShapeSize(gGuiSprites, 0), (57 << 16) | 57);
  std::vector<uint8_t> pixels(80 * 80, 7);
  Bitmap b{pixels.data(), 79, 79, 0, 0};
  View v{&b, 0, 0, 79, 79};
  ASSERT_EQ(GfxDrawShape(&v, gGuiSprites, 0, 40, 40), 0);
  // Every point a needle of 21 pixels can reach is painted by the face.
  for (int32_t y = -22; y <= 22; ++y)
    for (int32_t x = -22; x <= 22; ++x)
      if (x * x + y * y <= 22 * 22) {
        EXPECT_NE(pixels[(40 + y) * 80 + 40 + x], 7) << x << "," << y;
      }
  EXPECT_EQ(pixels[0], 7);
}

// The game's menu bar: its titles lie on the bar in order without
// overlapping; each pull-down lies on the screen, its labels clear of its
// shortcuts; the titles' letters and the items' keys are unique, and every
// item has its handler.
TEST_F(GuiFixture, MenuBarLayoutFitsTheScreenWithUniqueKeys) {
  std::set<int32_t> titleKeys, itemKeys;
  int32_t previousRight = -1;
  ASSERT_EQ(gMenuBar.count, 5);
  for (int32_t t = 0; t < gMenuBar.count; ++t) {
    const MenuTitle& title = gMenuBar.titles[t];
    SCOPED_TRACE(title.label);
    const int32_t right = title.x + 14 + UiTextWidth(gFontS, title.label);
    EXPECT_GT(title.x + 5, previousRight);
    EXPECT_LT(right, 640);
    previousRight = right;
    EXPECT_TRUE(titleKeys.insert(title.hotKey & 0xDF).second);
    // The marked letter is the title's letter.
    const char* mark = std::strchr(title.label, 11);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark[1], title.hotKey & 0xFF);
    const Menu& menu = *title.menu;
    EXPECT_LE(title.x + MENU_PULLDOWN_WIDTH, 640);
    EXPECT_LE(MENU_BAR_HEIGHT + MenuPulldownHeight(menu.count), 480);
    for (int32_t i = 0; i < menu.count; ++i) {
      const MenuItem& item = menu.items[i];
      EXPECT_LT(11 + UiTextWidth(gFontS, item.label),
                145 - UiTextWidth(gFontS, item.shortcut) - 4) << item.label;
      EXPECT_TRUE(itemKeys.insert(item.key).second) << item.label;
      EXPECT_EQ(item.kind, MENUITEM_COMMAND) << item.label;
      EXPECT_NE(item.command, nullptr) << item.label;
    }
  }
}

TEST_F(MenuTest, AltHighlightsTheFirstTitleAndEnterRunsItsFirstCommand) {
  host_.shift = HOST_SHIFT_ALT;
  script().Key(kKeyDown).Key(kKeyEnter);
  Run();
  EXPECT_EQ(Ran(), std::vector<std::string>{"CREDITS"});
  EXPECT_EQ(guitest::Sounds(), (std::vector<int32_t>{3, 4}));
}

TEST_F(MenuTest, NothingIsHighlightedUntilATitleIsChosen) {
  // Arrows and Enter do nothing on a fresh bar; a title's letter (either
  // case) opens it, and an item's key runs that item.
  script().Key(kKeyDown).Key(kKeyEnter).Key(0x4D00).Key(0x2E63).Key(0x2F00);
  Run();
  EXPECT_EQ(Ran(), std::vector<std::string>{"SOUND"});
  // The pulled-down CONTROLS menu, as the command saw it.
  ASSERT_EQ(ShotDuringCommand().size(), 640u * 480u);
  guitest::WritePng("/tmp/h15_menu_controls.png", ShotDuringCommand());
  // Its highlighted item is drawn in the active face; the screen below the
  // pull-down is untouched.
  EXPECT_EQ(ShotDuringCommand()[ItemY(0) * 640 + gTitles[1].x + 100], 158);
  EXPECT_EQ(ShotDuringCommand()[300 * 640 + 400], 7);
}

TEST_F(MenuTest, EscClosesThePulldownThenTheBar) {
  script().Key(0x2E43).Key(kKeyEsc).Key(kKeyEsc);
  Run();
  EXPECT_TRUE(Ran().empty());
}

TEST_F(MenuTest, StationKeysDoNothingInsideTheStationsMenu) {
  script().Key(0x1E61).Key(0x3B00).Key(kKeyEsc).Key(kKeyEsc);
  Run();
  EXPECT_TRUE(Ran().empty());
}

TEST_F(MenuTest, ArrowsMoveBetweenOpenPulldowns) {
  // FILES open, Right opens CONTROLS at once, Left wraps back past FILES to
  // BRIEFINGS... then Down twice in it and Enter runs its third item.
  script().Key(0x2166).Key(0x4D00).Key(0x4B00).Key(0x4B00);
  script().Key(kKeyDown).Key(kKeyDown).Key(kKeyEnter);
  Run();
  EXPECT_EQ(Ran(), std::vector<std::string>{"OTHER"});
}

TEST_F(MenuTest, DraggingFromATitleToAnItemRunsItOnRelease) {
  script().Press(TitleX(0), kTitleY).Drag(TitleX(2), kTitleY);
  script().Drag(gTitles[2].x + 40, ItemY(0)).Release(gTitles[2].x + 40, ItemY(0));
  Run();
  EXPECT_EQ(Ran(), std::vector<std::string>{"FLAG BRIDGE"});
}

TEST_F(MenuTest, ClickOpensAndAClickOnAnItemRunsIt) {
  script().Click(TitleX(1), kTitleY).Click(gTitles[1].x + 40, ItemY(0));
  Run();
  EXPECT_EQ(Ran(), std::vector<std::string>{"SOUND"});
}

TEST_F(MenuTest, ARightReleaseClosesEverything) {
  const InputEvent right = dlgtest::Event(INP_EV_RIGHT_UP, 0, 0, 300, 300);
  script().Key(0x3062);
  script().steps.push_back({right, 0});
  Run();
  // A click outside the bar and its pull-down before closing changes nothing.
  script().Click(TitleX(0), kTitleY).Click(600, 400);
  script().steps.push_back({right, 0});
  Run();
  EXPECT_TRUE(Ran().empty());
}

}  // namespace
