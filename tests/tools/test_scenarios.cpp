// The shipped scenarios as the builder wrote them into the game folder: every
// airfield in play has the room and the runway to ready the aircraft
// stationed there, or its air operations refuse every readying.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/world/scenfile.h"
#include "tests/support/game_folder.h"

namespace {

// Decodes every .SCN file in the game's SCENARIO folder and checks each base in play: without a
// runway it may hold no aircraft, and with one its hangar must take all those assigned and its
// runway capacity must lie between 1 and the hangar's. A running total over all files makes the
// test fail if no base has aircraft at all.
std::vector<std::filesystem::path> ShippedScenarios() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(support::GameFile("SCENARIO"))) {
    if (entry.path().extension() == ".SCN") files.push_back(entry.path());
  }
  return files;
}

TEST(ShippedScenarios, EveryAirfieldInPlayCanReadyItsAircraft) {
  const std::vector<std::filesystem::path> files = ShippedScenarios();
  ASSERT_FALSE(files.empty());
  int32_t stationedAnywhere = 0;
  for (const std::filesystem::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ScenarioImage image;
    ASSERT_EQ(ScenFileDecode(bytes.data(), bytes.size(), image), SCENFAULT_NONE);
    // The count comes from the file, so kMaxBases also bounds the index.
    for (int32_t k = 0; k < image.tail.baseCount && k < kMaxBases; ++k) {
      // A copy, because the tail is packed and references are bound into the base below.
      const Base b = image.tail.bases[k];
      if (b.state == -1) continue;
      SCOPED_TRACE(b.name);
      int32_t stationed = 0;
      for (const AircraftSlot& slot : b.aircraft) {
        if (slot.type != kAircraftSlotFree) stationed += slot.assigned;
      }
      stationedAnywhere += stationed;
      if (b.runway < 0) {
        EXPECT_EQ(stationed, 0) << "aircraft at a base without a runway";
        continue;
      }
      // With 30 aircraft assigned, a hangar of 40 and a runway of 12 pass; a hangar of 29 or a
      // runway of 0 does not.
      const int32_t hangar = b.airOpsValues[0], runway = b.airOpsValues[1];
      EXPECT_GE(hangar, stationed) << "hangar";
      EXPECT_GT(runway, 0) << "runway capacity";
      EXPECT_LE(runway, hangar) << "runway capacity above the hangar";
    }
  }
  EXPECT_GT(stationedAnywhere, 0) << "no shipped base has aircraft: the test checks nothing";
}

}  // namespace
