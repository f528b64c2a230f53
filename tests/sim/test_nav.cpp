// The path search on a small synthetic theatre: a route round a peninsula,
// no route into a land-locked cell, bad input, and the computer side's draw.
#include "core/world/geo_land.h"
#include "sim/nav.h"
#include "sim/ship.h"
#include "tests/sim/sim_fixture.h"

namespace {

int32_t CellCentre(int32_t cell) { return kLandMapOrigin + cell * kGeoPathCellUnits + kGeoPathCellUnits / 2; }

class NavTest : public simtest::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    SetSides(1, 1);
    MakeShip(0, CellCentre(90), CellCentre(40));
    MakeShip(1, CellCentre(90), CellCentre(40));
  }

  // The used points of the ship's plot.
  std::vector<PlotPoint> Plot(int16_t ship) {
    std::vector<PlotPoint> points;
    for (const PlotPoint& p : gShipPlots[ship]) {
      if (p.x == -1) break;
      points.push_back(p);
    }
    return points;
  }

  // A peninsula from the top of the map down to path-grid row 80.
  void Peninsula() {
    PaintBlock(100, 0, 101, 80);
    ApplyLand();
  }
};

TEST_F(NavTest, OpenSeaNeedsOneTurnPointBesideTheTarget) {
  ASSERT_EQ(NavFindPath(-1, 0, 0, CellCentre(110), CellCentre(40)), 0);
  const std::vector<PlotPoint> plot = Plot(0);
  ASSERT_EQ(plot.size(), 2u);
  EXPECT_EQ(+plot[1].x, CellCentre(110));
  EXPECT_EQ(+plot[1].y, CellCentre(40));
  EXPECT_EQ(+plot[0].y, CellCentre(40));
  EXPECT_EQ(+plot[0].x, CellCentre(109));
}

TEST_F(NavTest, RoutesRoundAPeninsula) {
  Peninsula();
  const int32_t tx = CellCentre(110);
  const int32_t ty = CellCentre(40);
  ASSERT_EQ(GeoSeaLineClear(gShips[0].x, gShips[0].y, tx, ty), 0);
  ASSERT_EQ(NavFindPath(-1, 0, 0, tx, ty), 0);
  const std::vector<PlotPoint> plot = Plot(0);
  ASSERT_GE(plot.size(), 2u);
  ASSERT_LE(plot.size(), 10u);
  EXPECT_EQ(plot.back().x, tx);
  EXPECT_EQ(plot.back().y, ty);
  // Every leg is open sea, from the ship on; the route passes the tip.
  int32_t x = gShips[0].x;
  int32_t y = gShips[0].y;
  bool pastTip = false;
  for (const PlotPoint& p : plot) {
    EXPECT_NE(GeoSeaLineClear(x, y, p.x, p.y), 0) << p.x << " " << p.y;
    pastTip = pastTip || p.y > kLandMapOrigin + 81 * kGeoPathCellUnits;
    x = p.x;
    y = p.y;
  }
  EXPECT_TRUE(pastTip);
  for (size_t k = plot.size(); k < kShipPlotPoints; ++k) {
    EXPECT_EQ(+gShipPlots[0][k].x, -1);
    EXPECT_EQ(+gShipPlots[0][k].y, -1);
  }
}

TEST_F(NavTest, ATaskForceRouteLeavesTheDestinationAlone) {
  Peninsula();
  TaskForce& t = MakeTf(0, 0, {0}, FORMATION_LINE_AHEAD);
  t.destX = 5;
  t.destY = 6;
  ASSERT_EQ(NavFindPath(0, 0, 0, CellCentre(110), CellCentre(40)), 0);
  EXPECT_EQ(+t.destX, 5);
  EXPECT_EQ(+t.destY, 6);
  int32_t n = 0;
  while (n < kTfRoutePoints && t.route[n].x != -1) ++n;
  ASSERT_GE(n, 2);
  EXPECT_EQ(+t.route[n - 1].x, CellCentre(110));
  EXPECT_EQ(+gShipPlots[0][0].x, -1);  // the ship's own plot is untouched
}

TEST_F(NavTest, NoRouteIntoALandLockedCellOrToBadTargets) {
  PaintBlock(129, 99, 131, 101);
  gPathGridBlock[100 * kPathGridColumns + 130] = 0;
  ApplyLand();
  gShipPlots[0][0] = {11, 12};
  const MemStats before = MemGetStats();
  struct Case {
    int32_t x, y;
  } cases[] = {
      {CellCentre(130), CellCentre(100)},  // the lake
      {gShips[0].x + 1000, gShips[0].y},   // the ship's own cell
      {-1, -1},                            // no point
      {kLandMapOrigin + 200 * kGeoPathCellUnits, CellCentre(40)},  // east of the grid
      {CellCentre(40), kLandMapOrigin + 150 * kGeoPathCellUnits},  // south of it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NavFindPath(-1, 0, 0, c.x, c.y), -1) << c.x << " " << c.y;
    EXPECT_EQ(+gShipPlots[0][0].x, 11);
    EXPECT_EQ(+gShipPlots[0][0].y, 12);
    EXPECT_EQ(MemGetStats().bytesInUse, +before.bytesInUse);  // the copy is released
  }
  EXPECT_EQ(NavFindPath(-1, 0, 200, CellCentre(110), CellCentre(40)), -1);
  EXPECT_EQ(NavFindPath(10, 0, 0, CellCentre(110), CellCentre(40)), -1);
  EXPECT_EQ(NavFindPath(-1, 2, 0, CellCentre(110), CellCentre(40)), -1);
}

TEST_F(NavTest, TheComputerSideDrawsOneOctantShift) {
  Peninsula();
  RandSeed(77);
  RandBelow(2);
  const int32_t after = RandBelow(1000);
  RandSeed(77);
  ASSERT_EQ(NavFindPath(-1, 1, 1, CellCentre(110), CellCentre(40)), 0);
  EXPECT_EQ(RandBelow(1000), after);
  // The player's search draws nothing.
  RandSeed(77);
  const int32_t first = RandBelow(1000);
  RandSeed(77);
  ASSERT_EQ(NavFindPath(-1, 0, 0, CellCentre(110), CellCentre(40)), 0);
  EXPECT_EQ(RandBelow(1000), first);
  EXPECT_EQ(Plot(1).back().x, CellCentre(110));
}

}  // namespace
