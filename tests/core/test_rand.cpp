/*
 * Pins the random generator's exact sequence for a seed and the limits of its bounded draw. The
 * generator's state is shared by the whole program, so each test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/world/rand.h"

namespace {

TEST(Rand, FirstValuesOfSeedOne) {
  RandSeed(1);
  const int32_t expected[] = {16838, 5758, 10113, 17515, 31051};
  for (int32_t v : expected) EXPECT_EQ(RandBelow(32768), v);
}

TEST(Rand, SeedReplaysTheSameSequence) {
  RandSeed(12345);
  int32_t first[20];
  for (int32_t& v : first) v = RandBelow(1000);
  RandSeed(12345);
  for (int32_t v : first) EXPECT_EQ(RandBelow(1000), v);
}

TEST(Rand, BelowOneReturnsZeroWithoutAdvancing) {
  RandSeed(1);
  EXPECT_EQ(RandBelow(0), 0);
  EXPECT_EQ(RandBelow(-5), 0);
  EXPECT_EQ(RandBelow(INT32_MIN), 0);
  EXPECT_EQ(RandBelow(32768), 16838);
}

TEST(Rand, BelowOneAdvances) {
  RandSeed(1);
  EXPECT_EQ(RandBelow(1), 0);
  // A limit of 1 can only give 0 but still uses up 16838, so seed 1's second value, 5758, comes
  // next.
  EXPECT_EQ(RandBelow(32768), 5758);
}

TEST(Rand, ValuesCoverTheRange) {
  RandSeed(7);
  bool seen[6] = {};
  for (int i = 0; i < 600; ++i) {
    const int32_t v = RandBelow(6);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 6);
    seen[v] = true;
  }
  for (bool s : seen) EXPECT_TRUE(s);
  // Draws are 15 bits wide, so a large n never gives more than 32,767.
  for (int i = 0; i < 200; ++i) EXPECT_LE(RandBelow(INT32_MAX), 32767);
}

}  // namespace
