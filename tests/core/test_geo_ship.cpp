#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/world.h"

namespace {

class GeoShipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WorldClear();
    gShipCount = 10;
    gSideShipRange[0] = 0;
    gSideShipRange[1] = 4;
    gSideShipRange[2] = 5;
    gSideShipRange[3] = 9;
    std::memset(&torpedo_, 0, sizeof torpedo_);
    torpedo_.speed[0] = 30;  // 555 units a pass, 13,320 a search step
    torpedo_.runTime[0] = 24 * 8;
  }

  static void Place(int16_t s, int32_t x, int32_t y, float heading, int32_t knots) {
    gShips[s].x = x;
    gShips[s].y = y;
    gShips[s].heading = heading;
    gShips[s].speed = knots;
  }

  TorpedoType torpedo_;
};

TEST_F(GeoShipTest, SideFollowsSideZerosLastIndex) {
  EXPECT_EQ(ShipSide(0), 0);
  EXPECT_EQ(ShipSide(4), 0);
  EXPECT_EQ(ShipSide(5), 1);
  EXPECT_EQ(ShipSide(9), 1);
  // Side 0 without ships: every ship is side 1's.
  gSideShipRange[0] = gSideShipRange[1] = -1;
  EXPECT_EQ(ShipSide(0), 1);
}

TEST_F(GeoShipTest, DistanceAndBearingOfAFromB) {
  Place(1, 600000000, 600000000, 0.0f, 0);
  Place(2, 600000300, 600000400, 0.0f, 0);
  EXPECT_EQ(GeoShipDist(1, 2), 550);
  EXPECT_EQ(GeoShipDist(2, 1), 550);
  // Ship 1 lies north-west of ship 2.
  EXPECT_NEAR(GeoShipBearing(1, 2), GeoBearing(-300, -400), 1e-6);
  EXPECT_GT(GeoShipBearing(1, 2), 270.0f);
  EXPECT_NEAR(GeoShipBearing(2, 1), GeoBearing(300, 400), 1e-6);
  // An index outside the ship table reads nothing.
  EXPECT_EQ(GeoShipDist(-1, 2), 0);
  EXPECT_EQ(GeoShipBearing(2, 300), 0.0f);
}

// A stationary target 100,000 units north is reached in the eighth search
// step (8 x 13,320 > 100,000), which a running time of 168 does not allow.
TEST_F(GeoShipTest, LeadNeedsTheRunningTime) {
  Place(6, 0, -100000, 90.0f, 0);
  EXPECT_EQ(GeoLeadBearing(0, 0, 6, &torpedo_, 0), 0.0f);
  torpedo_.runTime[0] = 24 * 7;
  EXPECT_EQ(GeoLeadBearing(0, 0, 6, &torpedo_, 0), -1.0f);
  torpedo_.runTime[0] = 0;
  EXPECT_EQ(GeoLeadBearing(0, 0, 6, &torpedo_, 0), -1.0f);
}

TEST_F(GeoShipTest, LeadAimsAheadOfAMovingTarget) {
  Place(6, 0, -100000, 90.0f, 20);  // north of the launch point, steaming east
  torpedo_.runTime[0] = 2400;
  const float lead = GeoLeadBearing(0, 0, 6, &torpedo_, 0);
  // About asin(20 / 30) = 41.8 degrees ahead, less what the steps cost.
  EXPECT_GT(lead, 30.0f);
  EXPECT_LT(lead, 60.0f);
  // The mirror case: south-east of the launch point, steaming west.
  Place(7, 0, 100000, 270.0f, 20);
  const float mirror = GeoLeadBearing(0, 0, 7, &torpedo_, 0);
  EXPECT_NEAR(std::fabs(GeoAngleDiff(lead, mirror)), 180.0f, 0.01f);
}

TEST_F(GeoShipTest, LeadNorthWestMatchesSouthEast) {
  torpedo_.runTime[0] = 2400;
  Place(6, -70000, -70000, 45.0f, 25);
  Place(7, 70000, 70000, 225.0f, 25);
  const float nw = GeoLeadBearing(0, 0, 6, &torpedo_, 0);
  const float se = GeoLeadBearing(0, 0, 7, &torpedo_, 0);
  ASSERT_NE(nw, -1.0f);
  EXPECT_NEAR(std::fabs(GeoAngleDiff(se, nw)), 180.0f, 0.01f);
}

TEST_F(GeoShipTest, LeadRefusesWhatIsOutsideItsTables) {
  Place(6, 0, -100000, 0.0f, 0);
  EXPECT_EQ(GeoLeadBearing(0, 0, 6, nullptr, 0), -1.0f);
  EXPECT_EQ(GeoLeadBearing(0, 0, 6, &torpedo_, 3), -1.0f);
  EXPECT_EQ(GeoLeadBearing(0, 0, 6, &torpedo_, -1), -1.0f);
  EXPECT_EQ(GeoLeadBearing(0, 0, -1, &torpedo_, 0), -1.0f);
}

// The 35-knot search reaches 15,552 units a step for 167 steps.
TEST_F(GeoShipTest, Lead35HasAFixedSpeedAndRunningTime) {
  Place(6, 0, 2500000, 0.0f, 0);
  EXPECT_EQ(GeoLeadBearing35(0, 0, 6), 180.0f);
  Place(6, 0, 2597184, 0.0f, 0);
  EXPECT_EQ(GeoLeadBearing35(0, 0, 6), -1.0f);
  Place(6, 0, 2597183, 0.0f, 0);
  EXPECT_EQ(GeoLeadBearing35(0, 0, 6), 180.0f);
  EXPECT_EQ(GeoLeadBearing35(0, 0, 201), -1.0f);
}

}  // namespace
