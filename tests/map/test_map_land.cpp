// The land picture at each of its three scales (sampled, a cell a pixel,
// cells as boxes), the one-image cache and its keys, and the grid.
#include <gtest/gtest.h>

#include "tests/map/map_fixture.h"

namespace {

using mapfix::kCoast;
using mapfix::kLand;
using mapfix::kSea;

class MapLandTest : public mapfix::MapTest {
 protected:
  void DrawBackground() {
    View clip = {&gBackBuffer, ScreenX(0), ScreenY(0), ScreenX(kMapViewWidth - 1), ScreenY(kMapViewHeight - 1)};
    gCurView = &clip;
    MapDrawBackground();
    gCurView = &gScreenView;
  }
  void Show(int32_t zoom, int32_t centreX, int32_t centreY) {
    MapSetZoom(&gMapView, zoom);
    gMapCentreX = centreX;
    gMapCentreY = centreY;
    DrawBackground();
  }
};

TEST_F(MapLandTest, EachScaleDrawsTheDisplayMapsClassesWhereTheCellsLie) {
  MapFilterPut(&gMapFilters, MAPFILTER_GRID, 0);
  struct Case {
    const char* what;
    int32_t zoom, centreX;
    struct {
      int32_t px;
      uint8_t colour;
    } pixels[4];
  };
  const Case cases[] = {
      // Eight cells a pixel from the theatre's corner: pixel 199 samples
      // cell 1592, pixel 200 cell 1600; the coast cell is never sampled.
      {"sampled", 15, 0, {{0, kSea}, {199, kSea}, {200, kLand}, {399, kLand}}},
      {"a cell a pixel", 12, 159800000 + 20000000, {{0, kSea}, {1, kCoast}, {2, kLand}, {399, kLand}}},
      {"ten-pixel boxes", 8, 159800000 + 2000000, {{9, kSea}, {10, kCoast}, {19, kCoast}, {20, kLand}}},
      {"thirty-pixel boxes", 5, 160452500, {{29, kSea}, {30, kCoast}, {59, kCoast}, {60, kLand}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MapInvalidateLandCache();
    Show(c.zoom, c.centreX, 100000000);
    for (const auto& p : c.pixels) {
      EXPECT_EQ(Pixel(p.px, 0), p.colour) << "pixel " << p.px;
      EXPECT_EQ(Pixel(p.px, kMapViewHeight - 1), p.colour) << "pixel " << p.px << " bottom row";
    }
  }
}

TEST_F(MapLandTest, TheCacheServesTheSameCentreAndZoomUntilItIsCleared) {
  MapFilterPut(&gMapFilters, MAPFILTER_GRID, 0);
  Show(8, 161800000, 100000000);
  ASSERT_EQ(gMapLandKeys.valid, -1);
  // The theatre changes under the cache: every cell land.
  displayRuns_ = {static_cast<uint16_t>(kDisplayRunClassStep + kLandMapColumns)};
  gDisplayMapRuns = displayRuns_.data();
  Show(8, 161800000, 100000000);
  EXPECT_EQ(Pixel(0, 0), kSea) << "an unchanged view is drawn from the cache";
  // Less than one scale step: the snap keeps the keys.
  Show(8, 161800000 + 5000, 100000000);
  EXPECT_EQ(Pixel(0, 0), kSea);
  Show(8, 161800000 + 10000, 100000000);
  EXPECT_EQ(Pixel(0, 0), kLand) << "a new centre is drawn afresh";
  Show(8, 161800000, 100000000);
  EXPECT_EQ(Pixel(0, 0), kLand);
  MapInvalidateLandCache();
  Show(8, 161800000, 100000000);
  EXPECT_EQ(Pixel(0, 0), kLand);
}

TEST_F(MapLandTest, APictureTooLargeForTheCacheIsDrawnButNotKept) {
  displayRuns_.clear();
  for (int32_t c = 0; c < kLandMapColumns; ++c)
    displayRuns_.push_back(static_cast<uint16_t>((c % 2) * kDisplayRunClassStep + 1));
  gDisplayMapRuns = displayRuns_.data();
  MapFilterPut(&gMapFilters, MAPFILTER_GRID, 0);
  Show(12, 20000000, 100000000);
  EXPECT_EQ(gMapLandKeys.valid, 0);
  EXPECT_EQ(Pixel(0, 5), kSea);
  EXPECT_EQ(Pixel(1, 5), kLand);
}

TEST_F(MapLandTest, TheGridMarksEveryMillionUnitsBelowOneCellAPixel) {
  Show(8, 161800000, 101500000);  // origin 159,800,000 by 100,000,000
  for (int32_t x : {20, 120, 220, 320}) EXPECT_EQ(Pixel(x, 50), 7) << "column " << x;
  EXPECT_NE(Pixel(21, 50), 7);
  // The origin's row lies on a multiple: the first line is 1,000,000 in.
  EXPECT_NE(Pixel(50, 0), 7);
  for (int32_t y : {100, 200}) EXPECT_EQ(Pixel(50, y), 7) << "row " << y;

  MapInvalidateLandCache();
  Show(12, 179800000, 101500000);
  for (int32_t x = 0; x < kMapViewWidth; ++x) ASSERT_NE(Pixel(x, 50), 7) << "no grid at 100,000 a pixel";
  MapFilterPut(&gMapFilters, MAPFILTER_GRID, 0);
  MapInvalidateLandCache();
  Show(8, 161800000, 101500000);
  EXPECT_NE(Pixel(20, 50), 7);
}

TEST_F(MapLandTest, AtTheWidestZoomTheOriginIsTheTheatresCorner) {
  Show(15, 250000000, 200000000);
  EXPECT_EQ(gMapOriginX, 0);
  EXPECT_EQ(gMapOriginY, 0);
}

}  // namespace
