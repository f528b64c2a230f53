// The file-name table of the pickers: listing, 8.3 names, sorting, cutting.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/files.h"
#include "save_dir_fixture.h"

namespace {

class FilesTest : public SaveDirTest {
 protected:
  static std::vector<std::string> Names(int32_t count) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < count; ++i) out.emplace_back(gFileNames[i]);
    return out;
  }
  static void Fill(const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i) {
      std::memset(gFileNames[i], 0, kFileNameBytes);
      std::strcpy(gFileNames[i], names[i].c_str());
    }
  }
};

TEST_F(FilesTest, ListsMatchingDosNamesInUpperCase) {
  Touch("SAVE/DESERT.CST");
  Touch("SAVE/night.cst");
  Touch("SAVE/BATTLE1.SAV");
  Touch("SAVE/TOOLONGNAME.CST");  // not an 8.3 name: no picker could show it
  Touch("SAVE/.DESERT.CST.x1y2z3");  // a safe save's temporary file
  Touch("SAVE/A.B.CST");
  const int32_t count = GameListFiles("SAVE\\*.CST");
  ASSERT_EQ(count, 2);
  EXPECT_EQ(Names(count), (std::vector<std::string>{"DESERT.CST", "NIGHT.CST"}));
}

TEST_F(FilesTest, FolderFoundWhateverItsCase) {
  Touch("scenario/CHANNEL.SCN");
  ASSERT_EQ(GameListFiles("SCENARIO\\*.SCN"), 1);
  EXPECT_STREQ(gFileNames[0], "CHANNEL.SCN");
}

TEST_F(FilesTest, NothingToListGivesMinusThree) {
  EXPECT_EQ(GameListFiles("SAVE\\*.CST"), -3);        // empty folder
  EXPECT_EQ(GameListFiles("MISSING\\*.CST"), -3);     // no folder
  EXPECT_EQ(GameListFiles("..\\SAVE\\*.CST"), -3);    // climbing out is refused
  EXPECT_EQ(GameListFiles(nullptr), -3);
}

TEST_F(FilesTest, ListingStopsAtTheTable) {
  for (int32_t i = 0; i < 300; ++i) Touch("SAVE/F" + std::to_string(i) + ".CST");
  EXPECT_EQ(GameListFiles("SAVE\\*.CST"), kFileNameSlots);
}

TEST_F(FilesTest, SortIgnoresCaseAndPutsUnderscoreBeforeLetters) {
  Fill({"SHIPA", "SHIP_B", "SHIP1", "ship", "Alpha", "SHIPa"});
  GameSortFileNames(6);
  // '1' (0x31) < '_' (0x5F) < 'a' (0x61); a name that ends first sorts
  // first; of the equal SHIPA and SHIPa the first listed stays first.
  EXPECT_EQ(Names(6), (std::vector<std::string>{"Alpha", "ship", "SHIP1", "SHIP_B", "SHIPA", "SHIPa"}));
}

TEST_F(FilesTest, SortTouchesOnlyTheCountedEntries) {
  Fill({"B", "A", "0"});
  GameSortFileNames(2);
  EXPECT_EQ(Names(3), (std::vector<std::string>{"A", "B", "0"}));
  GameSortFileNames(-5);  // no harm from a bad count
  GameSortFileNames(100000);
}

TEST_F(FilesTest, CutRemovesTheExtensionFromItsFirstPlace) {
  Fill({"DESERT.CST", "NOEXT", "X.CSTY"});
  GameCutFileNames(3, ".CST");
  EXPECT_EQ(Names(3), (std::vector<std::string>{"DESERT", "NOEXT", "X"}));
}

}  // namespace
