// The new-battle chain: the layouts of its dialogs, a scripted pick from a
// fixture list (skipping a file that cannot be opened, wrapping both ways),
// cancels that load nothing, the preview's date line, and the random
// battle's halves drawn from one family.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/files.h"
#include "core/newgame.h"
#include "core/save.h"
#include "core/world/calendar.h"
#include "core/world/cust.h"
#include "core/world/rand.h"
#include "core/world/scen.h"
#include "core/world/scenfile.h"
#include "tests/core/menu_fixture.h"
#include "tests/core/menu_layout.h"
#include "tests/support/game_folder.h"

namespace {

using menutest::MenuTest;
using Names = std::vector<std::string>;

constexpr int32_t kEnter = 0x1C0D;

TEST(NewGameLayout, DialogsFitTheScreenAndResolve) {
  const std::pair<const char*, const Dialog*> dialogs[] = {
      {"DIFFICULTY", &gDifficultyDialog},   {"SELECT SIDE", &gSideDialog},
      {"SELECT SCENARIO", &gScenPickDialog}, {"RANDOM type", &gRandomTypeDialog},
      {"RANDOM size", &gRandomSizeDialog},
  };
  for (const auto& [name, d] : dialogs) {
    SCOPED_TRACE(name);
    menutest::ExpectLayout(*d);
  }
}

TEST(NewGameDates, DateLineJoinsStartAndEnd) {
  gClock = GameClock{};
  gClock.month = 0;
  gClock.day = 5;
  gClock.year = 1;
  gClock.hour = 6;
  gClock.minute = 5;
  gEndDate = CalendarDate{6, 11, 31, 23, 59, 0};
  EXPECT_STREQ(ScenPickDrawDates(nullptr), "JANUARY 5, 1940 06:05 - DECEMBER 31, 1945 23:59");
  // A month read unchecked from a damaged file shows no name.
  gClock.month = 40;
  EXPECT_STREQ(ScenPickDrawDates(nullptr), " 5, 1940 06:05 - DECEMBER 31, 1945 23:59");
}

class NewGameTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    LinkGameData();
    gUseScenarioSettings = 1;
  }

  static ScenarioImage Image(const std::string& name) {
    std::ifstream f(support::GameFile("SCENARIO/" + name), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    ScenarioImage image;
    EXPECT_EQ(ScenFileDecode(bytes.data(), bytes.size(), image), SCENFAULT_NONE) << name;
    return image;
  }
  static Names FileSide(const ScenarioImage& image, int32_t side) {
    Names names;
    const int16_t first = image.header.sideRange[2 * side], last = image.header.sideRange[2 * side + 1];
    for (int32_t i = first; first != -1 && i <= last; ++i) names.emplace_back(image.ships[i].name);
    return names;
  }
  static Names WorldSide(int32_t side) {
    Names names;
    const int16_t first = gSideShipRange[2 * side], last = gSideShipRange[2 * side + 1];
    for (int32_t i = first; first != -1 && i <= last; ++i) names.emplace_back(gShips[i].name);
    return names;
  }

  // Scripted choices of the dialogs.
  void ChooseDifficulty(int32_t item) {
    ClickAt(gDifficultyDialog, 26, 50 + 18 * item, 130);
  }
  void ChooseAxis() { ClickAt(gSideDialog, 205, 146, 130); }
  void PickNext() { ClickAt(gScenPickDialog, 325, 141, 70); }
  void PickPrevious() { ClickAt(gScenPickDialog, 401, 141, 70); }
  void PickLoad() { ClickAt(gScenPickDialog, 13, 141, 58); }
  void RandomChoice(const Dialog& d, int32_t item) {
    script().Click(d.x + 76, d.y + (item == 0 ? 50 : 65) + 7);
    ClickAt(d, 71, 105, 58);
  }
};

TEST_F(NewGameTest, ScriptedPickSkipsUnreadableFilesWrapsAndLoads) {
  CopyShipped("BISMARCK.SCN");
  CopyShipped("CALABRIA.SCN");
  // Listed, but no file that can be opened.
  std::filesystem::create_directory(dir_ / "SCENARIO" / "BROKEN.SCN");
  for (auto& pair : gCustomizer) pair[0] = pair[1] = 4;

  ChooseDifficulty(3);
  ChooseAxis();
  PickNext();      // BROKEN skipped: CALABRIA
  PickNext();      // past the last: BISMARCK
  PickPrevious();  // before the first: CALABRIA
  script().Click(gScenPickDialog.x + 175, gScenPickDialog.y + 123 + 7);  // CURRENT settings
  PickLoad();
  ASSERT_EQ(GameNewDialog(1), 0);

  EXPECT_EQ(gDifficulty, 3);
  EXPECT_EQ(gPlayerSide, 0);
  const ScenarioImage calabria = Image("CALABRIA.SCN");
  EXPECT_EQ(gShipCount, static_cast<int16_t>(calabria.ships.size()));
  EXPECT_EQ(WorldSide(0), FileSide(calabria, 0));
  EXPECT_EQ(WorldSide(1), FileSide(calabria, 1));
  EXPECT_STREQ(gSaveFileName, "SAVE\\UNTITLED.SAV");
  // CURRENT keeps the settings in force.
  EXPECT_EQ(gUseScenarioSettings, 0);
  for (const auto& pair : gCustomizer) EXPECT_TRUE(pair[0] == 4 && pair[1] == 4);
}

TEST_F(NewGameTest, CancellingTheSideAfterExpertLoadsNothing) {
  CopyShipped("BISMARCK.SCN");
  ChooseDifficulty(3);
  ClickAt(gSideDialog, 155, 171, 58);
  EXPECT_EQ(GameNewDialog(1), -3);
  EXPECT_EQ(gDifficulty, 3);
  EXPECT_EQ(gShipCount, 0);
}

TEST_F(NewGameTest, DifficultyOffersThePreviousChoice) {
  ChooseDifficulty(2);
  ASSERT_EQ(GameDifficultyDialog(), 0);
  EXPECT_EQ(gDifficulty, 2);
  script().Key(kEnter);
  ASSERT_EQ(GameDifficultyDialog(), 0);
  EXPECT_EQ(gDifficulty, 2);
  // Cancel: difficulty stays 0.
  ClickAt(gDifficultyDialog, 63, 137, 58);
  EXPECT_EQ(GameDifficultyDialog(), -3);
  EXPECT_EQ(gDifficulty, 0);
}

// The shadow lies under the dialog while it runs; the screen it leaves
// behind, over which the random battle's dialogs run, shows the picture.
TEST_F(NewGameTest, ClosedDialogLeavesThePictureWithoutItsShadow) {
  std::fill(gBackBuffer.pixels, gBackBuffer.pixels + 640 * 480, uint8_t{50});
  const Dialog& d = gDifficultyDialog;
  ClickAt(d, 63, 137, 58);
  EXPECT_EQ(GameDifficultyDialog(), -3);
  EXPECT_EQ(ScreenAt(d.x + d.width + 2, d.y + d.height + 2), 50);
  EXPECT_EQ(ScreenAt(d.x + 10, d.y + 10), 50);
}

// No listed file can be opened: the picker gives up after one pass over the
// list instead of searching for ever, and opens no dialog.
TEST_F(NewGameTest, PickerWithNoReadableFileReturnsAtOnce) {
  std::filesystem::create_directory(dir_ / "SCENARIO" / "A.SCU");
  std::filesystem::create_directory(dir_ / "SCENARIO" / "B.SCU");
  EXPECT_EQ(ScenPickUserDialog(), -3);
  EXPECT_EQ(ScenPickDialog(), -3);
}

TEST_F(NewGameTest, RandomCampaignTakesBothHalvesFromItsFamily) {
  const Names families[] = {Names{"NSEA1.RCA", "NSEA2.RCA"}};
  for (const std::string& f : families[0]) CopyShipped(f);
  CopyShipped("IONIAN1.RSS");
  std::vector<std::pair<Names, Names>> halves;
  for (const std::string& f : families[0]) {
    const ScenarioImage image = Image(f);
    halves.emplace_back(FileSide(image, 0), FileSide(image, 1));
  }

  std::set<std::pair<int32_t, int32_t>> seen;
  gRandomType = 1;
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    RandSeed(seed);
    script().Key(kEnter).Key(kEnter);
    RandomChoice(gRandomTypeDialog, 0);
    ASSERT_EQ(ScenRandomBattle(), 0);
    EXPECT_EQ(gRandomType, 0);
    int32_t first = -1, second = -1;
    for (int32_t f = 0; f < 2; ++f) {
      if (WorldSide(0) == halves[f].first) first = f;
      if (WorldSide(1) == halves[f].second) second = f;
    }
    ASSERT_NE(first, -1);
    ASSERT_NE(second, -1);
    seen.insert({first, second});
    ShipFreeAllArrays();
  }
  // Two independent draws: halves of one file and of the two files both occur.
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](auto p) { return p.first == p.second; }));
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](auto p) { return p.first != p.second; }));
}

TEST_F(NewGameTest, RandomBattleOfASingleFileUsesItTwice) {
  CopyShipped("IONIAN1.RSS");
  CopyShipped("NSEA1.RCA");
  script().Key(kEnter).Key(kEnter);
  RandomChoice(gRandomTypeDialog, 1);
  RandomChoice(gRandomSizeDialog, 0);
  ASSERT_EQ(ScenRandomBattle(), 0);
  EXPECT_EQ(gRandomType, 1);
  EXPECT_EQ(gRandomSize, 0);
  const ScenarioImage image = Image("IONIAN1.RSS");
  EXPECT_EQ(WorldSide(0), FileSide(image, 0));
  EXPECT_EQ(WorldSide(1), FileSide(image, 1));
}

TEST_F(NewGameTest, RandomBattleWithoutFilesOfTheFamilyLoadsNothing) {
  CopyShipped("IONIAN1.RSS");
  script().Key(kEnter).Key(kEnter);
  RandomChoice(gRandomTypeDialog, 1);
  RandomChoice(gRandomSizeDialog, 1);
  EXPECT_EQ(ScenRandomBattle(), -3);
  EXPECT_EQ(gShipCount, 0);
}

}  // namespace
