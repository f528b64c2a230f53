// Saved games: the layout's sizes, a save and load round trip byte for byte,
// the older versions, and hostile files refused leaving a clean world and
// the arena as it was.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/save.h"
#include "core/save_parts.h"
#include "core/scen_load.h"
#include "core/world/cust.h"
#include "core/world/db.h"
#include "core/world/scen.h"
#include "core/world/scenfile_write.h"
#include "core/world/shipinit.h"
#include "core/world/theatre.h"
#include "core/world/theatre_write.h"
#include "core/world/world.h"
#include "platform/file.h"
#include "platform/mem.h"
#include "sim/gun.h"
#include "sim/shell.h"
#include "tests/support/db_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scen_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Starts each test with the fixture scenario already loaded, so there are five ships to save: 0 to
// 2 on side 0, and 3 and 4 on side 1.
class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dbfix::ArmExitGuard();
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    dir_.WriteAll(dbfix::EncodeDataSet(dbfix::SampleDataSet()));
    const std::vector<uint8_t> sea(size_t(kLandMapColumns) * kLandMapRows, 0);
    const std::vector<int16_t> grid(size_t(kPathGridColumns) * kPathGridRows, 0);
    dir_.Write("MPBRITFR.MPP", TheatreEncodeLandMap(sea));
    dir_.Write("PLBRITFR.MPL", TheatreEncodePathGrid(grid));
    std::filesystem::create_directory("SCENARIO");
    std::filesystem::create_directory("SAVE");
    DbLoadAll();
    for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
    // This global outlives a test while the arena is set up anew, so the pointer left by the
    // previous test is dropped here.
    gLandMapRuns = nullptr;
    WorldClear();
    ScenClearTables();
    CustSetDefaults();
    gPlayerSide = 0;
    gUseScenarioSettings = 1;
    Put("SCENARIO/TEST.SCN", ScenFileEncode(scenfix::FixtureImage()));
    // ScenLoad takes its file name from gScratchText. The backslash path names the same file that
    // Put has just written with a slash.
    std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\TEST.SCN");
    // A fatal failure here makes the test framework skip the test body, so no test saves a
    // half-built world.
    ASSERT_EQ(ScenLoad(), 0);
  }
  void TearDown() override { dbfix::DisarmExitGuard(); }

  // Opening for output empties an existing file first, so a short test file leaves no tail of a
  // longer one written before it.
  static void Put(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A file that cannot be opened gives an empty vector, so tests assert that the save succeeded
  // before they compare contents.
  static Bytes Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // As the main menu loads: the last session's arrays already released.
  static int32_t Load(const char* name) {
    // Returns what SaveLoadGame returns: 0 for a loaded game and -3 for a refused file. The name
    // is handed over in gScratchText.
    ShipFreeAllArrays();
    WorldClear();
    std::snprintf(gScratchText, sizeof gScratchText, "%s", name);
    return SaveLoadGame();
  }

  dbfix::GameDir dir_;
};

// Copies the bytes instead of casting the pointer, since a file offset need not be aligned for an
// int32_t. The caller must ensure that four bytes exist at the offset.
int32_t Read32(const Bytes& b, size_t at) {
  int32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

TEST_F(SaveTest, LayoutHasItsSizesAndARoundTripGivesTheSameFile) {
  SaveBlocks a;
  SavePartABlocks(a);
  // The extra 4 bytes are the version number at the start of the file, which is not among the
  // listed blocks.
  EXPECT_EQ(4 + SaveBlocksBytes(a), kSavePartABytes);
  SaveBlocks b;
  SavePartBBlocks(kSaveVersion, b);
  EXPECT_EQ(SaveBlocksBytes(b), kSavePartBBytes);
  SaveBlocks b100;
  SavePartBBlocks(100, b100);
  EXPECT_EQ(SaveBlocksBytes(b100), kSavePartBBytes - 20736);
  SaveBlocks b99;
  SavePartBBlocks(99, b99);
  // Version 99 lacks the 20736 bytes of routes, as version 100 does, and also 144 bytes of watch
  // points: one side's half of the 288.
  EXPECT_EQ(SaveBlocksBytes(b99), kSavePartBBytes - 20736 - 144);

  gShips[1].damage = -40;
  gShells[3].countdown = 5;
  gShells[3].side = 0;
  // Firer and target must be ships the file holds: 0 is on side 0 and 4 is the last ship of side
  // 1. The mount and director are left at -1.
  gShells[3].firer = 0;
  gShells[3].target = 4;
  gShells[3].mount = gShells[3].director = -1;
  ASSERT_EQ(SaveWriteFile("SAVE\\ONE.SAV"), 1);
  const Bytes first = Get("SAVE/ONE.SAV");
  // The ship groups lie between the two fixed parts, so a save with ships is longer than both
  // parts together.
  ASSERT_GT(first.size(), size_t(kSavePartABytes + kSavePartBBytes));
  EXPECT_EQ(Read32(first, 0), 101);
  EXPECT_EQ(std::memcmp(first.data() + 60102 + 0, &gShipCount, 2), 0);
  // Copied now because Load clears the world before reading. Ship 4 serves for the whole-record
  // comparison, as ship 1's damage is changed by loading.
  const Ship before = gShips[4];

  ASSERT_EQ(Load("SAVE\\ONE.SAV"), 0);
  EXPECT_STREQ(gSaveFileName, "SAVE\\ONE.SAV");
  EXPECT_EQ(gShipCount, 5);
  EXPECT_EQ(std::memcmp(&gShips[4], &before, sizeof before), 0);
  EXPECT_EQ(+gShips[1].damage, 0);  // negative damage points load as 0
  EXPECT_EQ(+gShells[3].target, 4);
  ASSERT_NE(gShipCells[4], nullptr);

  // What the file leaves out comes from the classes or starts at nothing.
  gShipWeaponStats[150][1].fired = 7;
  const int32_t scale = gShip3dScale[4];
  // 999 is planted so that a load which left the scale untouched would fail the check below.
  gShip3dScale[4] = 999;
  ASSERT_EQ(Load("SAVE\\ONE.SAV"), 0);
  EXPECT_EQ(+gShipWeaponStats[150][1].fired, 0);
  EXPECT_EQ(gShip3dScale[4], scale);

  gShips[1].damage = -40;  // as the first file holds it
  ASSERT_EQ(SaveWriteFile("SAVE\\TWO.SAV"), 1);
  // Loading turned the damage of -40 into 0, so it had to be put back. With that done, equal files
  // show that saved data the checks above do not name also survives the trip.
  EXPECT_EQ(Get("SAVE/TWO.SAV"), first);
}

TEST_F(SaveTest, AShipWithoutTorpedoMountsHoldsCountZeroAndGetsNoBlock) {
  int16_t slot = -1;
  for (int16_t s = 0; s < gShipCount; ++s) {
    if (gShipTorpMountCount[s] == 0) slot = s;
  }
  ASSERT_NE(slot, -1) << "the fixture needs a ship without torpedo mounts";
  ASSERT_EQ(SaveWriteFile("SAVE\\ONE.SAV"), 1);
  ASSERT_EQ(Load("SAVE\\ONE.SAV"), 0);
  EXPECT_EQ(gShipTorpMountCount[slot], 0);
  // Count and pointer must agree: a ship with count 0 has a null mount pointer, so code must look
  // at the count before it follows the pointer.
  EXPECT_EQ(gShipTorpMounts[slot], nullptr);
}

TEST_F(SaveTest, AFailedSecondSaveLeavesTheFirstFileAsItWas) {
  ASSERT_EQ(SaveWriteFile("SAVE\\ONE.SAV"), 1);
  const Bytes first = Get("SAVE/ONE.SAV");
  // Moves a ship so that the second save would differ from the first. Without this, an overwritten
  // file could pass the comparison.
  gShips[0].x = gShips[0].x + 5000;
  {
    // Part A runs past byte 60102 and part B holds more than 76946 bytes, so the full file cannot
    // fit in 100000. The limit lives only for this block.
    support::FileSizeLimit limit(100000);  // the disk fills half-way
    EXPECT_EQ(SaveWriteFile("SAVE\\ONE.SAV"), -1);
  }
  EXPECT_EQ(gFileWriteError, 1);
  EXPECT_EQ(Get("SAVE/ONE.SAV"), first);
  int32_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("SAVE")) ++files;
  EXPECT_EQ(files, 1);  // no temporary file is left behind
}

// Cuts the file to an older layout: without the routes (100), and with side
// 0's watch points only (below 100).
Bytes OlderFile(const Bytes& file, int32_t version) {
  // The routes are the last block of the file, so cutting 20736 bytes off the end removes them and
  // nothing else.
  Bytes old(file.begin(), file.end() - 20736);
  if (version < 100) {
    // The watch points are 288 bytes: 1 + 4 + 8 + 80 + 800 + 8000 + 48000 +
    // 8000 + 8000 + 201 + 4 + 8 + 1200 + 4 + 4 + 24 + 4 + 40 + 2560 + 4
    // bytes before the routes.
    const size_t watchEnd = old.size() - (1 + 4 + 8 + 80 + 800 + 8000 + 48000 + 8000 + 8000 + 201 + 4 + 8 + 1200 +
                                          4 + 4 + 24 + 4 + 40 + 2560 + 4);
    // Side 1's watch points are the second half of the 288 bytes, so the 144 bytes that end at
    // watchEnd go and side 0's stay.
    old.erase(old.begin() + static_cast<std::ptrdiff_t>(watchEnd - 144), old.begin() + static_cast<std::ptrdiff_t>(watchEnd));
  }
  // The loader picks its list of blocks by this number, so it must match the length the file has
  // been cut to.
  std::memcpy(old.data(), &version, 4);
  return old;
}

TEST_F(SaveTest, OlderVersionsLoadWithoutTheBlocksTheyLack) {
  gWatchPoints[0][2] = WatchPoint{1, 111, 222};
  gWatchPoints[1][3] = WatchPoint{1, 333, 444};
  ASSERT_EQ(SaveWriteFile("SAVE\\NEW.SAV"), 1);
  const Bytes file = Get("SAVE/NEW.SAV");
  const MapPoint marker{123, 456};

  Put("SAVE/V100.SAV", OlderFile(file, 100));
  // Set after the save, so the marker can only survive if neither the clearing nor the load
  // touches the routes.
  gBaseRoutes[5][0] = marker;
  ASSERT_EQ(Load("SAVE\\V100.SAV"), 0);
  EXPECT_EQ(+gBaseRoutes[5][0].x, 123);  // the routes keep what they held
  EXPECT_EQ(+gWatchPoints[1][3].x, 333);

  Put("SAVE/V99.SAV", OlderFile(file, 99));
  // The newer file held 333 here. Planting 777 shows whether the load of version 99 writes to side
  // 1 at all.
  gWatchPoints[1][3] = WatchPoint{1, 777, 888};
  ASSERT_EQ(Load("SAVE\\V99.SAV"), 0);
  EXPECT_EQ(+gWatchPoints[0][2].x, 111);
  EXPECT_EQ(+gWatchPoints[1][3].x, 777);  // side 1's are not in the file
  EXPECT_EQ(gShipCount, 5);
}

TEST_F(SaveTest, HostileFilesAreRefusedLeavingACleanWorld) {
  ASSERT_EQ(SaveWriteFile("SAVE\\GOOD.SAV"), 1);
  const Bytes good = Get("SAVE/GOOD.SAV");
  const size_t group0 = kSavePartABytes;
  const auto put16 = [](size_t at, int16_t v) { return [at, v](Bytes& b) { std::memcpy(b.data() + at, &v, 2); }; };
  const auto put32 = [](size_t at, int32_t v) { return [at, v](Bytes& b) { std::memcpy(b.data() + at, &v, 4); }; };
  // Counted back from the end, because the ship groups before part B vary in length with the
  // ships.
  const size_t partB = good.size() - kSavePartBBytes;
  SaveBlocks b;
  // The block list lets SaveBlockOffset find a global's place within part B, so those cases need
  // no fixed offsets.
  SavePartBBlocks(kSaveVersion, b);
  struct Hostile {
    const char* what;
    std::function<void(Bytes&)> change;
    const char* reason;
  };
  // Each case damages one thing in a good file, so the reason shows which check refused it. With a
  // ship count of 4, for example, the side ranges still name five ships. Flagship 4 is a real ship
  // but belongs to side 1, while the patched task force is side 0's. Months count from 0, so 12 is
  // one too many.
  const Hostile cases[] = {
      {"empty", [](Bytes& b) { b.clear(); }, "THE FILE IS CUT SHORT"},
      {"cut in part A", [](Bytes& b) { b.resize(30000); }, "THE FILE IS CUT SHORT"},
      {"cut in a ship group", [&](Bytes& b) { b.resize(group0 + 400); }, "SHIP RECORDS CUT SHORT OR OUT OF RANGE"},
      {"cut in part B", [](Bytes& b) { b.pop_back(); }, "THE FILE IS CUT SHORT"},
      {"a byte too many", [](Bytes& b) { b.push_back(0); }, "THE FILE IS TOO LONG"},
      {"a text file", [](Bytes& b) { b.assign(70000, 'x'); }, "UNKNOWN VERSION"},
      {"version 102", put32(0, 102), "UNKNOWN VERSION"},
      {"201 ships", put16(60102, 201), "BAD SHIP COUNT"},
      {"count beyond the side blocks", put16(60102, 4), "BAD SIDE BLOCKS"},
      {"current ship past the count", put16(60104, 5), "BAD SIDE BLOCKS"},
      {"phase 6", put32(4, 6), "BAD SESSION STATE"},
      {"station 17", [](Bytes& b) { b[15] = 17; }, "BAD SESSION STATE"},
      {"month 12", put16(28, 12), "BAD CLOCK"},
      {"wind force 11", [](Bytes& b) { b[54] = 11; }, "BAD WEATHER"},
      {"grid of no decks", put16(60122, 0), "SHIP RECORDS CUT SHORT OR OUT OF RANGE"},
      {"grid too large for the file", put16(60122, 30000), "SHIP RECORDS CUT SHORT OR OUT OF RANGE"},
      {"task force 10", put16(group0 + 24, 10), "BAD SHIP RECORD"},
      {"target past the ships", put16(group0 + 186, 7), "BAD SHIP RECORD"},
      {"nation of the other side", [&](Bytes& b) { b[group0 + 22] = NATION_BRITISH; }, "BAD SHIP RECORD"},
      {"cell code past the lists", put16(group0 + kSaveShipBytes, 500), "BAD SHIP RECORD"},
      {"base count 19", put32(partB + SaveBlockOffset(b, &gBaseCount), 19), "BAD BASE"},
      {"task force flagship past the side",
       put16(partB + SaveBlockOffset(b, gTaskForces) + offsetof(TaskForce, flagship), 4), "BAD TASK FORCE"},
      {"shell ring index 100", put16(partB + SaveBlockOffset(b, &gShellNext), 100), "BAD SHELL OR TORPEDO"},
      {"theatre 5", put32(partB + SaveBlockOffset(b, &gTheatre), 5), "BAD SELECTION"},
      {"customizer value 5", put32(partB + SaveBlockOffset(b, gCustomizer[CUST_SUB_OPS]), 5), "BAD SETTINGS"},
  };
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes bytes = good;
    c.change(bytes);
    Put("SAVE/BAD.SAV", bytes);
    // The ships of the previous state are released before memory is measured. Otherwise Load would
    // free them itself and the figure after the refusal would be lower than the one before.
    ShipFreeAllArrays();
    WorldClear();
    const uint32_t before = MemGetStats().bytesInUse;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Load("SAVE\\BAD.SAV"), -3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("notice: ERROR READING SAVE GAME | SAVE\\BAD.SAV | ") + c.reason + "\n");
    EXPECT_EQ(gShipCount, 0);
    // The assertion stops at the first slot that still has cells, instead of reporting every slot.
    for (int32_t i = 0; i < kMaxShips; ++i) ASSERT_EQ(gShipCells[i], nullptr) << i;
    for (const Base& base : gBases) EXPECT_EQ(int8_t{base.state}, -1);
    // Equal figures mean that whatever the load took from the arena before it met the damage was
    // given back.
    EXPECT_EQ(MemGetStats().bytesInUse, before);
  }
  EXPECT_EQ(Load("SAVE\\MISSING.SAV"), -3);
  // The good file still loads after all of them.
  EXPECT_EQ(Load("SAVE\\GOOD.SAV"), 0);
}

}  // namespace
