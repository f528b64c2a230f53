/*
 * Checks the label built for a ship as one side sees it. The fixture sets up four ships, two a
 * side, and each test varies difficulty, identification age or the name field, then compares the
 * whole string, trailing space included.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/txt.h"
#include "core/world/sight.h"
#include "core/world/world.h"

namespace {

class TxtShipLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WorldClear();
    gShipCount = 4;
    // Each pair holds the first and last ship, both included: side 0 has ships 0 and 1.
    gSideShipRange[0] = 0;
    gSideShipRange[1] = 1;
    gSideShipRange[2] = 2;
    gSideShipRange[3] = 3;
    gDifficulty = 2;
    Name(0, "GRAF ZEPPELIN", SHIPTYPE_CV);
    Name(2, "JERVIS", SHIPTYPE_DD);
    gShipContactNo[2] = 4;
  }
  static void Name(int16_t s, const char* name, int8_t type) {
    std::strncpy(gShips[s].name, name, sizeof gShips[s].name);
    gShips[s].type = type;
  }
};

TEST_F(TxtShipLabelTest, OwnShipShowsTypeAndName) {
  EXPECT_STREQ(TxtShipLabel(0, 0), "CV  GRAF ZEPPELIN ");
  EXPECT_STREQ(TxtShipLabel(1, 2), "DD  JERVIS ");
}

TEST_F(TxtShipLabelTest, EnemyDetailGrowsWithIdentificationAge) {
  struct Case {
    int32_t age;
    const char* label;
  };
  // The ages straddle both thresholds: 60 adds the type, 120 swaps the contact number for the
  // name.
  const Case cases[] = {
      {0, "SHIP 4"}, {59, "SHIP 4"}, {60, "SHIP 4 DD "}, {119, "SHIP 4 DD "},
      {120, "DD  JERVIS "}, {200, "DD  JERVIS "},
  };
  for (const Case& c : cases) {
    gShipIdentAge[2] = c.age;
    EXPECT_STREQ(TxtShipLabel(0, 2), c.label) << c.age;
  }
}

TEST_F(TxtShipLabelTest, DifficultyZeroShowsEveryName) {
  gDifficulty = 0;
  gShipIdentAge[2] = 0;
  EXPECT_STREQ(TxtShipLabel(0, 2), "DD  JERVIS ");
}

TEST_F(TxtShipLabelTest, CutAfter21Characters) {
  // A name that fills its whole field, without a terminator.
  std::memset(gShips[0].name, 'X', sizeof gShips[0].name);
  // "CV " and a space use 4 of the 21 characters, leaving 17 for the name; with no type text only
  // the space counts, leaving 20.
  EXPECT_STREQ(TxtShipLabel(0, 0), "CV  XXXXXXXXXXXXXXXXX");
  EXPECT_EQ(std::strlen(gLabelText), 21u);
  // A type outside the word group and a ship outside the table read nothing.
  gShips[0].type = 40;
  EXPECT_STREQ(TxtShipLabel(0, 0), " XXXXXXXXXXXXXXXXXXXX");
  EXPECT_STREQ(TxtShipLabel(0, -1), "");
  EXPECT_STREQ(TxtShipLabel(0, 200), "");
}

}  // namespace
