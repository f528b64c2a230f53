// A saved game continues its battle: a shipped scenario run for a while and
// saved, then run on with one seed, reaches the same world as the same run
// made from the saved file loaded back; and the file the load is saved to
// again is the file it came from.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/save.h"
#include "core/scen_load.h"
#include "core/session.h"
#include "core/world/db.h"
#include "core/world/rand.h"
#include "core/world/scen.h"
#include "core/world/shipinit.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "sim/ship.h"
#include "tests/support/db_fixture.h"
#include "tests/support/game_folder.h"
#include "tests/support/headless_session.h"
#include "tests/support/no_stations.h"

namespace {

constexpr const char* kSave = "SAVE\\ZZRUN.SAV";
constexpr const char* kSavePath = "SAVE/ZZRUN.SAV";
constexpr const char* kAgain = "SAVE\\ZZAGAIN.SAV";
constexpr const char* kAgainPath = "SAVE/ZZAGAIN.SAV";
constexpr uint32_t kSeed = 4242;

std::vector<uint8_t> FileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveRunTest : public ::testing::Test {
 protected:
  void SetUp() override { dbfix::ArmExitGuard(); }
  void TearDown() override {
    std::filesystem::remove(kSavePath);
    std::filesystem::remove(kAgainPath);
    ShipFreeAllArrays();
    dbfix::DisarmExitGuard();
  }

  static void RunSeconds(int32_t seconds) {
    const int32_t end = gPassCount + seconds * kPassPhases;
    while (gSessionState == SESSION_PLAYING && gPassCount < end) {
      gHoldFlags = 0;
      SessionPass();
    }
  }

  // The world as the file of a save would hold it.
  static std::vector<uint8_t> World() {
    EXPECT_EQ(SaveWriteFile(kAgain), 1);
    return FileBytes(kAgainPath);
  }

  support::InGameFolder inGameFolder_;
  support::HeadlessSession session_;
  support::NoStationScreens noScreens_;
};

TEST_F(SaveRunTest, ARunContinuedFromTheLoadEqualsTheUninterruptedOne) {
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
  DbLoadAll();
  gPlayerSide = 0;
  gDifficulty = 1;
  gUseScenarioSettings = 1;
  gGameOptions = {0, 1, 0, 0};
  std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\CALABRIA.SCN");
  ASSERT_EQ(ScenLoad(), 0);
  RandSeed(kSeed);
  gSessionState = SESSION_PLAYING;
  SessionBeginNew();
  gTimeLevel = kTimeLevelMax;
  RunSeconds(600);
  ASSERT_EQ(SaveWriteFile(kSave), 1);
  const std::vector<uint8_t> saved = FileBytes(kSavePath);

  // What the file does not hold starts afresh after a load: the sub-step
  // remainders of the movement and the steering off land.
  for (int16_t slot = 0; slot < kMaxShips; ++slot) ShipPlaced(slot);
  // Nor is the host's clock, which the message bar times its messages by:
  // the continued run goes on from the same time of day as the uninterrupted one.
  const uint32_t savedAt = session_.host.cs;
  RandSeed(kSeed + 1);
  RunSeconds(1800);
  const std::vector<uint8_t> uninterrupted = World();
  ASSERT_NE(uninterrupted, saved) << "the run changed nothing";

  ShipFreeAllArrays();
  WorldClear();
  std::snprintf(gScratchText, sizeof gScratchText, "%s", kSave);
  ASSERT_EQ(SaveLoadGame(), 0);
  EXPECT_EQ(World(), saved);
  session_.host.cs = savedAt;
  RandSeed(kSeed + 1);
  RunSeconds(1800);
  const std::vector<uint8_t> continued = World();
  ASSERT_EQ(continued.size(), uninterrupted.size());
  size_t first = 0;
  while (first < continued.size() && continued[first] == uninterrupted[first]) ++first;
  EXPECT_EQ(first, continued.size()) << "the runs part at byte " << first;
}

}  // namespace
