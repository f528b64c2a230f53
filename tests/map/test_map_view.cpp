// The view: transform, clamps, zoom and scroll limits, centring, the land
// test at a pixel.
#include <gtest/gtest.h>

#include "tests/map/map_fixture.h"

namespace {

using mapfix::MapTest;

TEST_F(MapTest, ClampsNormaliseTheCentreAndKeepTheViewInsideTheTheatre) {
  struct Case {
    int32_t zoom, centreX, centreY;
    int32_t wantCentreX, wantOriginX, wantCentreY, wantOriginY;
  };
  const Case cases[] = {
      {8, -5, -5, 0, 0, 0, 0},                              // negative centres become 0
      {8, 12345, 30000000, 10000, 0, 30000000, 28500000},   // snapped down to the scale
      {8, 100000000, 100000000, 100000000, 98000000, 100000000, 98500000},
      // Toward the east and south edges the origin stops where the view ends
      // at the theatre's edge; the stored centre keeps its value.
      {8, 319990000, 239990000, 319990000, 316000000, 239990000, 237000000},
      {14, 300000000, 200000000, 300000000, 160000000, 200000000, 120000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " centre " << c.centreX);
    MapSetZoom(&gMapView, c.zoom);
    gMapCentreX = c.centreX;
    gMapCentreY = c.centreY;
    MapClampOriginX();
    MapClampOriginY();
    EXPECT_EQ(gMapCentreX, c.wantCentreX);
    EXPECT_EQ(gMapOriginX, c.wantOriginX);
    EXPECT_EQ(gMapCentreY, c.wantCentreY);
    EXPECT_EQ(gMapOriginY, c.wantOriginY);
  }
}

TEST_F(MapTest, ZoomStaysWithinThreeToFifteenAndScrollMovesTenPixels) {
  MapSetZoom(&gMapView, 4);
  MapZoomIn();
  EXPECT_EQ(gMapZoomLevel, 3);
  MapZoomIn();
  EXPECT_EQ(gMapZoomLevel, 3);
  EXPECT_EQ(gMapScale, 1000);
  MapSetZoom(&gMapView, 14);
  MapZoomOut();
  MapZoomOut();
  EXPECT_EQ(gMapZoomLevel, 15);
  EXPECT_EQ(gMapScale, 800000);

  MapSetZoom(&gMapView, 8);
  gMapCentreX = gMapCentreY = 100000000;
  MapScrollBy(&gMapView, 1, 0);
  EXPECT_EQ(gMapCentreX, 100100000);
  MapScrollBy(&gMapView, 0, -1);
  EXPECT_EQ(gMapCentreY, 99900000);
  // At the east edge the centre keeps rising while the origin stays.
  gMapCentreX = 318000000;
  MapClampOriginX();
  const int32_t origin = gMapOriginX;
  MapScrollBy(&gMapView, 1, 0);
  EXPECT_EQ(gMapOriginX, origin);
  EXPECT_EQ(gMapCentreX, 318100000);
}

TEST_F(MapTest, TransformTruncatesTowardZeroFromTheOrigin) {
  MapSetZoom(&gMapView, 8);  // 10,000 units a pixel
  gMapOriginX = 1000000;
  gMapOriginY = 2000000;
  EXPECT_EQ(MapWorldToScreenX(kMapWorldOffset + 1000000 + 25999), 2);
  EXPECT_EQ(MapWorldToScreenX(kMapWorldOffset + 1000000 - 5000), 0);
  EXPECT_EQ(MapWorldToScreenX(kMapWorldOffset + 1000000 - 15000), -1);
  EXPECT_EQ(MapWorldToScreenY(kMapWorldOffset + 2000000 + 3000000), 300);
}

TEST_F(MapTest, CentringOnTheSelectionTakesTheShipOrTheBaseAndKeepsTheViewWithNeither) {
  const int16_t ship = AddShip(0, SHIPTYPE_DD, kMapWorldOffset + 50000000, kMapWorldOffset + 60000000);
  const int16_t base = AddBase(NATION_GERMAN, kMapWorldOffset + 70000000, kMapWorldOffset + 80000000);
  MapSetZoom(&gMapView, 8);
  gCurrentShip = ship;
  gCurrentUnit = -1;
  MapCentreOnSelection();
  EXPECT_EQ(gMapCentreX, 50000000);
  EXPECT_EQ(gMapCentreY, 60000000);
  gCurrentUnit = kUnitBaseFirst + base;
  MapCentreOnSelection();
  EXPECT_EQ(gMapCentreX, 70000000);
  EXPECT_EQ(gMapCentreY, 80000000);
  // A ship unit (28 + k) is no base: the current ship decides.
  gCurrentUnit = kUnitShipFirst + ship;
  gCurrentShip = -1;
  MapCentreOnSelection();
  EXPECT_EQ(gMapCentreX, 70000000);
  // A base number beyond the bases in play is not read.
  gCurrentUnit = kUnitBaseFirst + 5;
  MapCentreOnSelection();
  EXPECT_EQ(gMapCentreX, 70000000);
}

TEST_F(MapTest, CentringOnAGunneryTargetLooksHalfwayAndAReturnHomeLooksAtTheShip) {
  const int32_t x = kMapWorldOffset + 50000000, y = kMapWorldOffset + 60000000;
  const int16_t ship = AddShip(0, SHIPTYPE_DD, x, y);
  const int16_t target = AddShip(1, SHIPTYPE_DD, x + 4000000, y);  // due east
  gCurrentShip = ship;
  gCurrentUnit = -1;
  MapSetZoom(&gMapView, 3);
  gShips[ship].mainTarget = target;
  MapCentreOnShipTarget();
  EXPECT_NEAR(gMapCentreX, 52000000, 1000);
  EXPECT_NEAR(gMapCentreY, 60000000, 1000);
  gShips[ship].orderTarget = target;
  gShips[ship].order = ORDER_RETURN_TO_BASE;
  MapCentreOnOrderTarget();
  EXPECT_EQ(gMapCentreX, 50000000);
}

TEST_F(MapTest, LandTestAtAPixelReadsTheCellFromTheOriginsCell) {
  struct Case {
    int32_t zoom, originX, px;
    bool land;
  };
  const Case cases[] = {
      {12, 159800000, 0, false},  // cell 1598
      {12, 159800000, 1, true},   // cell 1599, the coast
      {13, 159600000, 1, false},  // two cells a pixel: cell 1598
      {13, 159600000, 2, true},   // cell 1600
      {8, 159800000, 9, false},   // ten pixels a cell
      {8, 159800000, 10, true},
      // The offset inside the origin's cell is ignored: pixel 5 shows cell
      // 1599 but tests cell 1598.
      {8, 159850000, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " px " << c.px);
    MapSetZoom(&gMapView, c.zoom);
    gMapOriginX = c.originX;
    gMapOriginY = 0;
    EXPECT_EQ(MapIsLandAtPixel(c.px, 10) != 0, c.land);
  }
}

}  // namespace
