// The route plot of the editor's task forces on a small synthetic theatre:
// round a peninsula with every leg at sea, the targets it cannot reach,
// and the random turn of the other side's plots. On the real theatre maps
// the plot between bases is the game's own route, and a port ashore is
// reached over sea.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/world/geo_land.h"
#include "core/world/geo_route.h"
#include "core/world/rand.h"
#include "core/world/theatre.h"
#include "core/world/theatre_write.h"
#include "data/theatres/theatre_tables.h"
#include "editor/ed_route.h"
#include "editor/ed_scen.h"
#include "platform/mem.h"
#include "tests/support/game_folder.h"

namespace {

constexpr int32_t kCell = 1600000;
// The world coordinate of the middle of a path-grid cell, on either axis. Cell 90 lies 90 *
// 1600000 + 800000 = 144800000 units from the map origin.
int32_t Centre(int32_t cell) { return kLandMapOrigin + cell * kCell + kCell / 2; }

// Builds a theatre in memory, all sea at first. The land is held twice, as the fine land map and
// as the coarse path grid, and Block changes both together.
class EdRouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MemArenaInit(MEM_EDITOR_BLOCKS, MEM_EDITOR_REQUIRED_TEXT);
    // The grid comes out of the arena, so it has to be allocated again after each MemArenaInit. It
    // is then cleared, 0 being an open cell and 1 a blocked one.
    gPathGridBlock = static_cast<int16_t*>(MemAlloc(kPathGridBytes));
    std::memset(gPathGridBlock, 0, kPathGridBytes);
    land_.assign(size_t(kLandMapColumns) * kLandMapRows, 0);
    Apply();
    gEdSide = 0;
    for (int32_t s = 0; s < kSideCount; ++s) {
      EdTfSlotReset(s, 0);
      EdShipSlotReset(s, 0);
      // The slots are reset first because Place rewrites only the position and keeps the rest of
      // the record.
      Place(s, 90, 40);
    }
  }

  void Place(int32_t side, int32_t column, int32_t row) {
    ScenarioShip s = gEdShips[side][0];
    s.x = Centre(column);
    s.y = Centre(row);
    gEdShips[side][0] = s;
  }
  // Land filling path-grid cells c0..c1, r0..r1, blocked in the grid too.
  void Block(int32_t c0, int32_t r0, int32_t c1, int32_t r1) {
    // A path-grid cell is 16 by 16 land-map cells. Block(100, 0, 101, 80) therefore fills land
    // columns 1600 to 1631 and rows 0 to 1295.
    for (int32_t r = r0 * 16; r <= r1 * 16 + 15; ++r) {
      for (int32_t c = c0 * 16; c <= c1 * 16 + 15; ++c) land_[size_t(r) * kLandMapColumns + c] = 1;
    }
    for (int32_t r = r0; r <= r1; ++r) {
      // Without this the grid would still show open sea where the land map has land, and the two
      // would contradict each other.
      for (int32_t c = c0; c <= c1; ++c) gPathGridBlock[r * kPathGridColumns + c] = 1;
    }
    Apply();
  }
  // Encodes land_ in the theatre file's format and takes the result apart again into the game's
  // globals: a four-byte length of the runs, the row index, and the runs after the header.
  void Apply() {
    const std::vector<uint8_t> file = TheatreEncodeLandMap(land_);
    ASSERT_FALSE(file.empty());
    int32_t length = 0;
    std::memcpy(&length, file.data(), 4);
    std::memcpy(gLandMapRows, file.data() + 4, kLandMapIndexBytes);
    // The length is in bytes and the runs are 16-bit. The extra element leaves room for an odd
    // byte and keeps the buffer from being empty.
    runs_.assign(size_t(length) / 2 + 1, 0);
    std::memcpy(runs_.data(), file.data() + kLandMapHeaderBytes, size_t(length));
    // The global points into this fixture's vector, and assign may have moved the storage, so it
    // is set again after each change of the land.
    gLandMapRuns = runs_.data();
  }
  // Collects the stored points up to the first with x at -1, which ends a route. The ship's own
  // position is not among them.
  std::vector<TfRoutePoint> Route(int32_t side) const {
    std::vector<TfRoutePoint> points;
    for (const TfRoutePoint& p : gEdTail.taskForces[side][0].route) {
      if (p.x == -1) break;
      points.push_back(p);
    }
    return points;
  }

  std::vector<uint8_t> land_;
  std::vector<int16_t> runs_;
};

TEST_F(EdRouteTest, RoutesRoundAPeninsulaOnClearSeaLines) {
  // The land reaches from the top edge down to row 80, between the ship in column 90 and the
  // target in column 110, both in row 40; the only way round is below it.
  Block(100, 0, 101, 80);
  const int32_t tx = Centre(110), ty = Centre(40);
  // Makes sure the straight line is blocked, or the test would prove nothing about going round.
  ASSERT_EQ(GeoSeaLineClear(gEdShips[0][0].x, gEdShips[0][0].y, tx, ty), 0);
  ASSERT_EQ(EdRoutePlot(0, 0, 0, tx, ty), 0);
  const std::vector<TfRoutePoint> route = Route(0);
  ASSERT_GE(route.size(), 2u);
  EXPECT_EQ(+route.back().x, tx);
  EXPECT_EQ(+route.back().y, ty);
  // Each leg is tested from the point before it, beginning at the ship, since the first leg is not
  // between two stored points.
  int32_t x = gEdShips[0][0].x, y = gEdShips[0][0].y;
  for (const TfRoutePoint& p : route) {
    EXPECT_NE(GeoSeaLineClear(x, y, p.x, p.y), 0) << +p.x << " " << +p.y;
    x = p.x;
    y = p.y;
  }
  // The slots after the target must be marked unused, so that no leg of an older route follows.
  for (size_t i = route.size(); i < kTfRoutePoints; ++i) EXPECT_EQ(+gEdTail.taskForces[0][0].route[i].x, -1);
}

TEST_F(EdRouteTest, TargetsThePlotCannotReachLeaveTheRoute) {
  const struct {
    const char* name;
    int32_t shipColumn, targetColumn, targetRow;
  } cases[] = {
      {"target in the next cell", 90, 91, 40},
      {"target in the ship's own cell", 90, 90, 40},
      {"ship in column 0", 0, 20, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Place(0, c.shipColumn, 40);
    TaskForce tf = gEdTail.taskForces[0][0];
    // A recognisable point is planted, to show that a failed plot leaves the old route in place.
    tf.route[0] = TfRoutePoint{123, 456};
    gEdTail.taskForces[0][0] = tf;
    EXPECT_EQ(EdRoutePlot(0, 0, 0, Centre(c.targetColumn), Centre(c.targetRow)), -1);
    EXPECT_EQ(+gEdTail.taskForces[0][0].route[0].x, 123);
  }
}

TEST_F(EdRouteTest, ATargetOnLandIsStillReached) {
  Block(120, 40, 120, 40);
  EXPECT_EQ(EdRoutePlot(0, 0, 0, Centre(120), Centre(40)), 0);
  EXPECT_EQ(+Route(0).back().x, Centre(120));
}

TEST_F(EdRouteTest, OnlyTheOtherSidesPlotsDrawARandomTurn) {
  const int32_t tx = Centre(110), ty = Centre(60);
  for (int32_t side = 0; side < kSideCount; ++side) {
    SCOPED_TRACE(side);
    RandSeed(77);
    // The first number after seeding is kept as a probe. If the plot draws nothing, the next draw
    // after the same seed gives it again; if the plot draws, the sequence has moved on and the
    // number differs.
    const int32_t untouched = RandBelow(1000);
    RandSeed(77);
    ASSERT_EQ(EdRoutePlot(0, side, 0, tx, ty), 0);
    EXPECT_EQ(RandBelow(1000) == untouched, side == gEdSide);
  }
}

// The real theatres: the editor's ship sits on one base's approach point,
// the target is another's (or the port itself, where it lies ashore).
class EdRealRouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MemArenaInit(MEM_EDITOR_BLOCKS, MEM_EDITOR_REQUIRED_TEXT);
    // An earlier test may have left these pointing into its own vector or into the arena that was
    // just set up anew, so they are cleared before the maps are loaded.
    gLandMapRuns = nullptr;
    gPathGridBlock = nullptr;
    gEdSide = 0;
    EdTfSlotReset(0, 0);
    EdShipSlotReset(0, 0);
  }
  void Place(const TheatrePoint& p) {
    ScenarioShip s = gEdShips[0][0];
    s.x = p.x;
    s.y = p.y;
    gEdShips[0][0] = s;
  }
  // The theatre tables count from the corner of the land map, while ships and routes use world
  // coordinates.
  static TheatrePoint World(const TheatrePoint& p) { return {p.x + kLandMapOrigin, p.y + kLandMapOrigin}; }
  static bool Clear(const TheatrePoint& a, const TfRoutePoint& b) { return GeoSeaLineClear(a.x, a.y, b.x, b.y) != 0; }
  // True when the two lie in the same path-grid cell or in neighbouring ones, diagonals included.
  // The plot refuses such short distances, as the synthetic theatre shows, so these pairs are left
  // out.
  static bool Near(const TheatrePoint& a, const TheatrePoint& b) {
    auto cell = [](int32_t v) { return (v - kLandMapOrigin) / kGeoPathCellUnits; };
    return std::abs(cell(a.x) - cell(b.x)) <= 1 && std::abs(cell(a.y) - cell(b.y)) <= 1;
  }

  // As a member it is set up before SetUp runs and lasts for the whole test, theatre loading
  // included.
  support::InGameFolder inGameFolder_;
};

TEST_F(EdRealRouteTest, PlotsBetweenBasesAreTheGamesSeaRoutes) {
  int32_t plots = 0;
  for (int32_t t = 0; t < kTheatreCount; ++t) {
    gTheatre = t;
    ScenLoadTheatreMaps();
    const TheatreDefault& d = kTheatreDefaults[t];
    for (int32_t i = 0; i < d.baseCount; ++i) {
      for (int32_t j = 0; j < d.baseCount; ++j) {
        const TheatrePoint from = World(d.bases[i].approach), to = World(d.bases[j].approach);
        // What remains are pairs far enough apart for a plot and with land on the straight line
        // between them.
        if (i == j || Near(from, to) || GeoSeaLineClear(from.x, from.y, to.x, to.y) != 0) continue;
        SCOPED_TRACE("theatre " + std::to_string(t) + ": " + d.bases[i].name + " to " + d.bases[j].name);
        Place(from);
        TfRoutePoint game[kTfRoutePoints];
        // The game's own planner gives the expected route. The ship is on side 0, the side being
        // edited, so the editor's plot takes no random turn and the two can be compared point by
        // point.
        const bool found = GeoPlanRoute(from.x, from.y, to.x, to.y, 0, game) == 0;
        // The two must also agree where no route exists.
        ASSERT_EQ(EdRoutePlot(0, 0, 0, to.x, to.y), found ? 0 : -1);
        if (!found) continue;
        ++plots;
        const TfRoutePoint* route = gEdTail.taskForces[0][0].route;
        TheatrePoint at = from;
        // Runs over every slot, so that the unused ones after the route are compared too.
        for (int32_t k = 0; k < kTfRoutePoints; ++k) {
          EXPECT_EQ(+route[k].x, +game[k].x);
          EXPECT_EQ(+route[k].y, +game[k].y);
          if (route[k].x == -1) continue;
          EXPECT_TRUE(Clear(at, route[k])) << "leg " << k << " crosses land";
          at = {route[k].x, route[k].y};
        }
      }
    }
  }
  std::printf("%d plots between bases with land between\n", plots);
  // Guards against a pass with nothing tested, should the filter above skip every pair.
  EXPECT_GT(plots, 0);
}

TEST_F(EdRealRouteTest, APortAshoreIsReachedOverSea) {
  int32_t ashore = 0, reached = 0;
  for (int32_t t = 0; t < kTheatreCount; ++t) {
    gTheatre = t;
    ScenLoadTheatreMaps();
    const TheatreDefault& d = kTheatreDefaults[t];
    for (int32_t j = 0; j < d.baseCount; ++j) {
      const TheatrePoint port = World(d.bases[j].position);
      // A line from the port to itself tests that single spot: clear means it lies in the sea, and
      // the port is skipped.
      if (GeoSeaLineClear(port.x, port.y, port.x, port.y) != 0) continue;
      ++ashore;
      for (int32_t i = 0; i < d.baseCount; ++i) {
        const TheatrePoint from = World(d.bases[i].approach);
        if (i == j || Near(from, port)) continue;
        SCOPED_TRACE("theatre " + std::to_string(t) + ": " + d.bases[i].name + " to the port of " + d.bases[j].name);
        Place(from);
        // Not every start has a way to the port; such plots are passed over, and the count at the
        // end makes sure that some succeed.
        if (EdRoutePlot(0, 0, 0, port.x, port.y) != 0) continue;
        ++reached;
        const TfRoutePoint* route = gEdTail.taskForces[0][0].route;
        int32_t n = 0;
        while (n < kTfRoutePoints && route[n].x != -1) ++n;
        // At least one point at sea must come before the port itself.
        ASSERT_GE(n, 2);
        EXPECT_EQ(+route[n - 1].x, port.x);
        EXPECT_EQ(+route[n - 1].y, port.y);
        TheatrePoint at = from;
        // The last leg is left out because it ends on land and cannot be clear.
        for (int32_t k = 0; k + 1 < n; ++k) {
          EXPECT_TRUE(Clear(at, route[k])) << "leg " << k << " crosses land";
          at = {route[k].x, route[k].y};
        }
      }
    }
  }
  std::printf("%d ports ashore, %d plots reach them\n", ashore, reached);
  EXPECT_GT(ashore, 0);
  EXPECT_GT(reached, 0);
}

}  // namespace
