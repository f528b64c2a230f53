#include "core/world.h"

#include <gtest/gtest.h>

namespace {

TEST(World, RecordSizes) {
  EXPECT_EQ(sizeof(Ship), 367u);
  EXPECT_EQ(sizeof(TaskForce), 156u);
  EXPECT_EQ(sizeof(Base), 213u);
  EXPECT_EQ(sizeof(Contact), 26u);
  EXPECT_EQ(sizeof(SubPatrol), 30u);
  EXPECT_EQ(sizeof(gShips) / sizeof(gShips[0]), 201u);
}

}  // namespace
