// Settings files: the 208 bytes written and read back, names kept in their
// folder, and hostile files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "core/settings.h"
#include "core/world/cust.h"
#include "platform/file.h"
#include "save_dir_fixture.h"

namespace {

// gCustomizer is one global table, so the defaults are put back both before and after each test.
// Without the second reset, values set here would leak into whatever test runs next in the same
// program.
class SettingsTest : public SaveDirTest {
 protected:
  void SetUp() override {
    SaveDirTest::SetUp();
    CustSetDefaults();
  }
  void TearDown() override {
    CustSetDefaults();
    SaveDirTest::TearDown();
  }
  // Builds the expected file image, four bytes a value with the lowest byte first. The cast to
  // unsigned comes before the shift so that negative values give their two's complement bytes: -7
  // becomes F9 FF FF FF.
  static std::vector<uint8_t> Pairs(std::initializer_list<int32_t> values) {
    std::vector<uint8_t> out;
    for (int32_t v : values)
      for (int32_t b = 0; b < 4; ++b) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * b)));
    return out;
  }
};

TEST_F(SettingsTest, WrittenFileHoldsThePairsInOrder) {
  gCustomizer[CUST_GUN_ACCURACY][0] = 0;
  gCustomizer[CUST_GUN_ACCURACY][1] = 4;
  gCustomizer[CUST_SUB_OPS][1] = 3;
  ASSERT_EQ(CustWriteFile("DESERT"), 1);
  const std::vector<uint8_t> bytes = Bytes("SAVE/DESERT.CST");
  ASSERT_EQ(bytes.size(), static_cast<size_t>(kCustFileBytes));
  // Each setting takes eight bytes, the side 0 value and then the side 1 value. Gun accuracy opens
  // the file with 0, 4 and sub ops closes it with 2, 3, where the 2 is the default that the test
  // left alone.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8), Pairs({0, 4}));
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 8, bytes.end()), Pairs({2, 3}));
}

TEST_F(SettingsTest, RoundTripRestoresEveryValue) {
  for (int32_t n = 0; n < CUST_COUNT; ++n) {
    gCustomizer[n][0] = n % 5;
    // The two sides get values that mostly differ, such as 0 and 4 for n = 0 or 1 and 3 for n = 1,
    // so swapped sides would show up in the comparison.
    gCustomizer[n][1] = 4 - n % 5;
  }
  int32_t saved[CUST_COUNT][CUST_SIDES];
  std::memcpy(saved, gCustomizer, sizeof saved);
  ASSERT_EQ(CustWriteFile("ROUND"), 1);
  CustSetDefaults();
  ASSERT_EQ(CustReadFile("ROUND"), 0);
  EXPECT_EQ(std::memcmp(saved, gCustomizer, sizeof saved), 0);
}

TEST_F(SettingsTest, OverwriteReplacesTheFileWhole) {
  // The old file is longer than 208 bytes, so a write that only overlaid its start would leave a
  // tail and fail the size check.
  Touch("SAVE/OLD.CST", std::vector<uint8_t>(500, 0xAA));
  ASSERT_EQ(CustWriteFile("OLD"), 1);
  EXPECT_EQ(Bytes("SAVE/OLD.CST").size(), static_cast<size_t>(kCustFileBytes));
  EXPECT_EQ(CustFileExists("OLD"), 1);
  EXPECT_EQ(CustFileExists("NEW"), 0);
}

TEST_F(SettingsTest, LongNameIsCutToEightCharacters) {
  ASSERT_EQ(CustWriteFile("LONGERNAME"), 1);
  EXPECT_EQ(Bytes("SAVE/LONGERNA.CST").size(), static_cast<size_t>(kCustFileBytes));
}

TEST_F(SettingsTest, NamesThatWouldLeaveTheFolderAreRefused) {
  for (const char* name : {"", "..\\ESCAPE", "../ESCAPE", "C:X", "\\ROOT"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(CustWriteFile(name), 0);
    EXPECT_EQ(CustReadFile(name), -3);
    EXPECT_EQ(CustFileExists(name), 0);
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "ESCAPE.CST"));
}

// The folder is made read-only so that the write must fail. Root can write regardless, and then
// the call is skipped. The old eight bytes have to survive either way.
TEST_F(SettingsTest, FailedCreateKeepsTheOldFile) {
  Touch("SAVE/KEEP.CST", Pairs({1, 1}));
  ::chmod((dir_ / "SAVE").c_str(), 0500);  // no temporary file can be made
  const bool writable = ::access((dir_ / "SAVE").c_str(), W_OK) == 0;  // root writes anyway
  if (!writable) {
    EXPECT_EQ(CustWriteFile("KEEP"), 0);
  }
  ::chmod((dir_ / "SAVE").c_str(), 0700);
  EXPECT_EQ(Bytes("SAVE/KEEP.CST"), Pairs({1, 1}));
}

TEST_F(SettingsTest, HostileFilesReplaceOnlyWholePairs) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int32_t firstAxis, firstAllied, secondAxis;
  };
  std::vector<uint8_t> partial = Pairs({4, 0, 3});  // one pair and half of the next
  std::vector<uint8_t> huge = Pairs({-7, 1000});    // values outside 0..4 stand
  // The resize fills everything after the first pair with FF bytes, so the second pair reads as
  // -1, -1 and the file runs far past 208 bytes.
  huge.resize(4096, 0xFF);
  const Case cases[] = {
      {"empty", {}, 2, 2, 2},
      {"one pair and a half", partial, 4, 0, 2},
      {"three bytes", {1, 2, 3}, 2, 2, 2},
      {"longer than 208 bytes", huge, -7, 1000, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CustSetDefaults();
    Touch("SAVE/HOSTILE.CST", c.bytes);
    EXPECT_EQ(CustReadFile("HOSTILE"), 0);
    EXPECT_EQ(gCustomizer[0][0], c.firstAxis);
    EXPECT_EQ(gCustomizer[0][1], c.firstAllied);
    EXPECT_EQ(gCustomizer[1][0], c.secondAxis);
    // The raw value stays in the table while CustGet caps what it hands out: a stored 1000 comes
    // back as 4.
    EXPECT_EQ(CustGet(0, 1), std::min(c.firstAllied, 4));
  }
}

TEST_F(SettingsTest, MissingFileOrFolderNameGivesMinusThree) {
  EXPECT_EQ(CustReadFile("NOFILE"), -3);
  // A folder with a settings file's name exists on disk but cannot be read as one, and gives the
  // same result as a missing file.
  std::filesystem::create_directory(dir_ / "SAVE" / "DIR.CST");
  EXPECT_EQ(CustReadFile("DIR"), -3);
}

}  // namespace
