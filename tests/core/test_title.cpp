// The title sequence and the main menu: the slideshow's timing, the menu
// entries enabled by the files that exist, the LOAD GAME picker, EXIT TO DOS,
// and the layout of both dialogs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/menu_main.h"
#include "core/title.h"
#include "core/world/scen.h"
#include "tests/core/menu_fixture.h"
#include "tests/core/menu_layout.h"

namespace {

using menutest::MenuTest;

constexpr int32_t kEsc = 0x011B;
constexpr int32_t kKeyS = 0x1F73, kKeyU = 0x1675, kKeyG = 0x2267, kKeyX = 0x2D78;

TEST(TitleLayout, MenuDialogsFitTheScreenAndResolve) {
  for (const Dialog* d : {&gMainMenuDialog, &gLoadGameDialog}) {
    SCOPED_TRACE(d == &gMainMenuDialog ? "GAME OPTIONS" : "LOAD GAME");
    menutest::ExpectLayout(*d);
  }
}

class TitleTest : public MenuTest {
 protected:
  // Each picture of the sequence is one pixel of its own colour.
  void MakePictures() {
    Picture("QORLOGO1.PCX", 10);
    Picture("TITLE.PCX", 11);
    uint8_t colour = 12;
    for (const char* name : {"WRAPPER1.PCX", "WRAPPER2.PCX", "WRAPPER3.PCX", "WRAPPER4.PCX", "CREDITS2.PCX"})
      Picture(name, colour++);
  }
  uint32_t Now() { return host_.cs; }
};

TEST_F(TitleTest, KeyDuringTheLogoEndsTheSequenceOnTheTitle) {
  MakePictures();
  InpSetFlags(0x8017);
  script().Key(kKeyX);
  const uint32_t start = Now();
  GameTitle();
  EXPECT_EQ(ScreenAt(0, 0), 11);
  EXPECT_GT(Now() - start, 200u);
  EXPECT_LT(Now() - start, 400u);
  int32_t flags = 0;
  InpGetFlags(&flags);
  EXPECT_EQ(flags, 0x8017);
}

// The title stays 10 seconds, then each wrapper 10: a key 23 seconds after
// the title finds the second wrapper.
TEST_F(TitleTest, SlideshowAdvancesByTheTable) {
  MakePictures();
  script().Wait(2500).Key(kKeyX);
  GameTitle();
  EXPECT_EQ(ScreenAt(0, 0), 13);
}

TEST_F(TitleTest, SlideshowComesRoundToTheFirstWrapper) {
  // Title 10, four wrappers 40, credits 20, title 20: back at the first
  // wrapper 90 seconds after the title.
  MakePictures();
  script().Wait(200 + 9300).Key(kKeyX);
  GameTitle();
  EXPECT_EQ(ScreenAt(0, 0), 12);
}

struct MenuCase {
  const char* what;
  std::vector<std::string> files;
  bool scenario, user, saved;
  int32_t chosen;  // the first enabled of S, U, G, else EXIT
};

class MainMenuTest : public MenuTest, public ::testing::WithParamInterface<MenuCase> {};

const CtlButtonGroup* MenuGroup() {
  for (const Control* c = gMainMenuDialog.controls; c != nullptr; c = c->next)
    if (c->kind == CTL_BUTTON_GROUP) return static_cast<const CtlButtonGroup*>(c);
  return nullptr;
}

TEST_P(MainMenuTest, EntriesNeedTheirFiles) {
  const MenuCase& c = GetParam();
  for (const std::string& f : c.files) Touch(f);
  // Esc does nothing; a disabled entry's hot key does nothing.
  script().Key(kEsc).Key(kKeyS).Key(kKeyU).Key(kKeyG).Key(kKeyX);
  EXPECT_EQ(GameMainMenu(), c.chosen);
  const CtlButtonGroup* g = MenuGroup();
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->count, 5);
  EXPECT_EQ(g->items[0].disabled == 0, c.scenario);
  EXPECT_EQ(g->items[1].disabled == 0, c.user);
  EXPECT_EQ(g->items[2].disabled, 0);
  EXPECT_EQ(g->items[3].disabled == 0, c.saved);
  EXPECT_EQ(g->items[4].disabled, 0);
}

const MenuCase kMenuCases[] = {
    {"None", {}, false, false, false, MENU_EXIT},
    {"OtherFilesOnly", {"SCENARIO/A.RSS", "SAVE/A.CST"}, false, false, false, MENU_EXIT},
    {"Shipped", {"SCENARIO/A.SCN"}, true, false, false, MENU_SCENARIO},
    {"User", {"SCENARIO/MINE.SCU"}, false, true, false, MENU_USER_SCENARIO},
    {"Saved", {"SAVE/BATTLE1.SAV"}, false, false, true, MENU_SAVED_GAME},
    {"All", {"SCENARIO/A.SCN", "SCENARIO/B.SCU", "SAVE/C.SAV"}, true, true, true, MENU_SCENARIO},
};
INSTANTIATE_TEST_SUITE_P(Files, MainMenuTest, ::testing::ValuesIn(kMenuCases),
                         [](const ::testing::TestParamInfo<MenuCase>& i) { return i.param.what; });

TEST_F(MenuTest, RandomScenarioIsChosenByClick) {
  const CtlButtonGroup* g = MenuGroup();
  ASSERT_NE(g, nullptr);
  const GroupItem& random = g->items[MENU_RANDOM_SCENARIO - 1];
  ClickAt(gMainMenuDialog, random.x, random.y, random.width);
  EXPECT_EQ(GameMainMenu(), MENU_RANDOM_SCENARIO);
}

TEST_F(MenuTest, LoadGameListsSavesWithoutTheirExtensionAndLoadsThatFile) {
  Touch("SAVE/BATTLE2.SAV");
  Touch("SAVE/BATTLE1.SAV");
  Touch("SAVE/DESERT.CST");
  // LOAD takes the first name, which is selected when the dialog opens.
  ClickAt(gLoadGameDialog, 120, 185, 58);
  // The empty file is no saved game: its notice is answered, the reader's
  // refusal comes back.
  script().Key(0x1C0D);  // Enter
  EXPECT_EQ(GameLoadDialog(), -3);
  EXPECT_STREQ(gFileNames[0], "BATTLE1");
  EXPECT_STREQ(gFileNames[1], "BATTLE2");
  EXPECT_STREQ(gScratchText, "SAVE\\BATTLE1.SAV");
}

TEST_F(MenuTest, LoadGameCancelledOrWithoutSavesLoadsNothing) {
  std::strcpy(gScratchText, "UNCHANGED");
  // No saved game: no dialog at all (a dialog would wait beyond the script).
  EXPECT_EQ(GameLoadDialog(), -3);
  Touch("SAVE/BATTLE1.SAV");
  ClickAt(gLoadGameDialog, 30, 185, 58);
  EXPECT_EQ(GameLoadDialog(), -3);
  EXPECT_STREQ(gScratchText, "UNCHANGED");
}

using MenuDeathTest = MenuTest;

TEST_F(MenuDeathTest, ExitToDosEndsTheProgramWithReasonZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Touch("SCENARIO/A.SCN");
  EXPECT_EXIT(
      {
        dbfix::ExpectFatalExit();
        script().Key(kKeyX);
        GameChooseBattle();
      },
      ::testing::ExitedWithCode(0), "GAME OVER");
}

}  // namespace
