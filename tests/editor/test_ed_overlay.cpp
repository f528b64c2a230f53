// The map pane's diagnostic overlay over the current base: its patrol
// quadrilaterals and its routes to the other bases, drawn into a view of
// the test's own at the whole-theatre scale.
#include <cstring>

#include "editor/ed_main.h"
#include "editor/ed_map.h"
#include "editor/ed_scen.h"
#include "platform/gfx.h"
#include "platform/ui_draw.h"
#include "tests/editor/ed_fixture.h"

namespace {

constexpr int32_t kLink = 15;

class EdOverlayTest : public edtest::EdTest {
 protected:
  void SetUp() override {
    EdTest::SetUp();
    EdMapSetZoom(kMapZoomMax);
    gEdMapView.originX = gEdMapView.originY = 0;
    gEdTail.baseCount = 2;
    for (int32_t b = 0; b < 2; ++b) {
      Base base = gEdTail.bases[b];
      base.approachX = World(40 + 300 * b);
      base.approachY = World(100);
      gEdTail.bases[b] = base;
      for (MapPoint& p : gEdTail.patrolPoints[b]) p = MapPoint{-1, -1};
    }
    for (MapPoint& p : gEdTail.routes[0 * kMaxBases + 1]) p = MapPoint{-1, -1};
    for (MapPoint& p : gEdTail.routes[1 * kMaxBases + 0]) p = MapPoint{-1, -1};
  }
  // The world coordinate of a view pixel at this scale.
  static int32_t World(int32_t pixel) { return kMapWorldOffset + pixel * gEdMapView.scale; }
  uint8_t Draw(int32_t from, int32_t x, int32_t y) {
    std::memset(pixels_, 0, sizeof pixels_);
    View* previous = gCurView;
    gCurView = &view_;
    EdOverlayBaseLinks(from);
    gCurView = previous;
    return pixels_[y * kMapViewWidth + x];
  }
  uint8_t pixels_[kMapViewWidth * kMapViewHeight] = {};
  Bitmap bitmap_{pixels_, kMapViewWidth - 1, kMapViewHeight - 1, 0, 0};
  View view_{&bitmap_, 0, 0, kMapViewWidth - 1, kMapViewHeight - 1};
};

TEST_F(EdOverlayTest, RoutesRunFromTheApproachThroughTheirPointsToTheOtherBase) {
  EXPECT_EQ(Draw(0, 190, 100), kLink) << "no route stored: a straight line";
  EXPECT_EQ(Draw(1, 190, 100), kLink) << "and from the other base to this one";
  // One point far below the straight line: the line bends through it.
  gEdTail.routes[0 * kMaxBases + 1][0] = MapPoint{World(190), World(250)};
  EXPECT_EQ(Draw(0, 190, 250), kLink);
  EXPECT_EQ(Draw(0, 190, 100), 0);
  EXPECT_EQ(Draw(0, 115, 175), kLink) << "the leg from the approach point";
  EXPECT_EQ(Draw(0, 265, 175), kLink) << "the leg on to the other base";
  // The route ends at its first unused point; what follows is not drawn.
  gEdTail.routes[0 * kMaxBases + 1][2] = MapPoint{World(190), World(20)};
  EXPECT_EQ(Draw(0, 190, 20), 0);
  EXPECT_EQ(Draw(0, 190, 250), kLink);
}

TEST_F(EdOverlayTest, PatrolPointsCloseIntoQuadrilateralsOnlyFromAUsedFirstCorner) {
  const int32_t square[4][2] = {{100, 200}, {160, 200}, {160, 260}, {100, 260}};
  for (int32_t k = 0; k < 4; ++k) {
    gEdTail.patrolPoints[0][k] = MapPoint{World(square[k][0]), World(square[k][1])};
    gEdTail.patrolPoints[0][4 + k] = MapPoint{World(square[k][0] + 150), World(square[k][1])};
  }
  EXPECT_EQ(Draw(0, 130, 200), kLink);
  EXPECT_EQ(Draw(0, 100, 230), kLink) << "the last corner joins the first";
  EXPECT_EQ(Draw(0, 280, 260), kLink) << "the second quadrilateral";
  gEdTail.patrolPoints[0][4] = MapPoint{-1, -1};
  EXPECT_EQ(Draw(0, 280, 260), 0) << "its first corner unused: not drawn";
  EXPECT_EQ(Draw(1, 130, 200), 0) << "only the current base's patrol";
}

}  // namespace
