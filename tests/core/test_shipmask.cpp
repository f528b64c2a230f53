/*
 * Checks which ships each filter mode leaves as candidates. The fixture lays out two sides of
 * three ships that all see one another, and a test then changes a status, a sighting, a position
 * or a task force and compares the resulting mask. In the mask 0 keeps a ship and -1 drops it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/shipmask.h"
#include "core/world/sight.h"
#include "core/world/world.h"

namespace {

constexpr int32_t kMile = 200000;

// Side 0: ships 0..2, side 1: ships 3..5; everybody sees everybody.
class ShipMaskTest : public ::testing::Test {
 protected:
  // Ships of one side stand 50 miles apart in a north-south column, with the two columns 150 miles
  // apart. North is towards smaller y.
  void SetUp() override {
    WorldClear();
    gShipCount = 6;
    gSideShipRange[0] = 0;
    gSideShipRange[1] = 2;
    gSideShipRange[2] = 3;
    gSideShipRange[3] = 5;
    for (int16_t i = 0; i < 6; ++i) {
      gShips[i].status = SHIPSTATUS_ACTIVE;
      // Side 0 in a column northward, side 1 in a column to the east.
      gShips[i].x = 600000000 + (i >= 3 ? 150 * kMile : 0);
      gShips[i].y = 600000000 - (i % 3) * 50 * kMile - (i >= 3 ? 1 : 0);
    }
    for (int o = 0; o < 6; ++o)
      for (int t = 0; t < 6; ++t) gSightMatrix[o * kMaxShips + t] = 1;
  }
  std::vector<int16_t> Filter(int8_t mode, int16_t side, int16_t observer) {
    // The mask is prefilled with 7, which is neither of the two valid results, so an entry that
    // the filter never wrote would show. Only the entries of existing ships are returned.
    std::vector<int16_t> mask(kMaxShips, 7);
    ShipFilterTargets(mode, side, observer, -1, mask.data());
    return {mask.begin(), mask.begin() + gShipCount};
  }
};

TEST_F(ShipMaskTest, ModesCombineTheirSteps) {
  gShips[1].status = SHIPSTATUS_SUNK;
  gShips[4].status = SHIPSTATUS_DOCKED;
  // Now ship 1 is sunk, ship 4 docked and ship 5 out of observer 0's sight. Mode 4 thus keeps the
  // enemies 3 and 5, while mode 8 also asks for sight and keeps 3 alone. Mode 11 keeps even the
  // sunk and docked ships.
  gSightMatrix[0 * kMaxShips + 5] = 0;
  using V = std::vector<int16_t>;
  EXPECT_EQ(Filter(1, 0, 0), (V{0, -1, 0, 0, -1, 0}));
  EXPECT_EQ(Filter(2, 0, 0), (V{0, -1, 0, -1, -1, -1}));
  EXPECT_EQ(Filter(3, 1, 0), (V{-1, -1, -1, 0, 0, 0}));
  EXPECT_EQ(Filter(4, 0, 0), (V{-1, -1, -1, 0, -1, 0}));
  EXPECT_EQ(Filter(5, 1, 0), (V{0, 0, 0, -1, -1, -1}));
  EXPECT_EQ(Filter(8, 0, 0), (V{-1, -1, -1, 0, -1, -1}));
  EXPECT_EQ(Filter(11, 0, 0), (V{0, 0, 0, 0, 0, 0}));
}

TEST_F(ShipMaskTest, EmptySideMasksNothing) {
  // A range of -1 marks a side without ships, and it must not be taken for real ship numbers when
  // that side is masked out.
  gSideShipRange[2] = gSideShipRange[3] = -1;
  gShipCount = 3;
  using V = std::vector<int16_t>;
  EXPECT_EQ(Filter(5, 1, 0), (V{0, 0, 0}));
}

TEST_F(ShipMaskTest, NearerFriendOnTheLineScreensTheTarget) {
  // Observer 0, target 3 due east at 150 miles; friend 2 placed 100 miles
  // out at a bearing a few degrees off the line.
  struct Case {
    float offDegrees;
    int16_t expected;
  };
  for (const Case& c : {Case{3.0f, -1}, Case{4.5f, 0}}) {
    // The angle is turned into a bearing from north, so sine gives the way east and cosine the way
    // north. At 3 degrees off the friend is about 5 miles north of the line and screens the
    // target; at 4.5 degrees, nearly 8 miles, it does not.
    const double rad = (90.0 - c.offDegrees) * M_PI / 180.0;
    gShips[2].x = gShips[0].x + static_cast<int32_t>(100 * kMile * std::sin(rad));
    gShips[2].y = gShips[0].y - static_cast<int32_t>(100 * kMile * std::cos(rad));
    gShips[3].x = gShips[0].x + 150 * kMile;
    gShips[3].y = gShips[0].y;
    EXPECT_EQ(Filter(6, 0, 0)[3], c.expected) << c.offDegrees;
  }
}

TEST_F(ShipMaskTest, NotInTfKeepsOnlyTheCurrentTaskForce) {
  gCurrentUnit = 2;
  gShips[1].taskForce = 2;
  gShips[4].taskForce = 2;
  using V = std::vector<int16_t>;
  // Ship 4 carries the same task force number but belongs to side 1. Numbers are counted per side,
  // so the side has to match as well.
  EXPECT_EQ(Filter(13, 0, 0), (V{-1, 0, -1, -1, -1, -1}));
  gCurrentUnit = -1;
  EXPECT_EQ(Filter(13, 0, 0), (V{-1, -1, -1, -1, -1, -1}));
}

}  // namespace
