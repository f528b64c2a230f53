/*
 * Checks how views map onto bitmaps: coordinates count from the view's corner, and drawing is
 * limited to the part of the view that lies on its bitmap. Single pixels, whole-view fills and
 * checker fills are compared with expected canvases. A shared table of calls then confirms that
 * the primitives report the same errors for an unusable bitmap and for a view that misses its
 * bitmap.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "tests/platform/gfx_canvas.h"

namespace {

using Rows = std::vector<std::string>;

TEST(GfxView, ViewCornerLeftOfTheBitmap) {
  Canvas c(640, 1);
  View v = c.ViewOf(-10, 0, 629, 0);
  EXPECT_EQ(GfxSetPixel(&v, 10, 0, 5), 0);
  EXPECT_EQ(c.At(0, 0), 5);
  // View x 9 is bitmap column -1: inside the view but off the bitmap, so it is refused.
  EXPECT_EQ(GfxSetPixel(&v, 9, 0, 5), GFX_ERR_OUTSIDE);
  EXPECT_EQ(GfxSetPixel(&v, 10, 0, 7), 5);  // the old value comes back
  EXPECT_EQ(GfxGetPixel(&v, 10, 0), 7);
  EXPECT_EQ(GfxGetPixel(&v, 10, 1), GFX_ERR_OUTSIDE);
  // Only the low byte of the colour counts.
  EXPECT_EQ(GfxSetPixel(&v, 11, 0, 0x1203), 0);
  EXPECT_EQ(c.At(1, 0), 3);
}

// Every primitive runs the same view check first.
TEST(GfxView, EveryPrimitiveRefusesBadBitmapsAndMissedViews) {
  Canvas c(8, 8);
  Bitmap empty = {c.bitmap()->pixels, -1, 7, 0, 0};
  View bad = {&empty, 0, 0, 7, 7};
  View right = c.ViewOf(8, 0, 20, 7);  // wholly right of the bitmap
  View good = c.ViewOf(0, 0, 7, 7);
  const PolygonVertex tri[3] = {{0, 0, 1 << 16, 0, 0, 0}, {7, 0, 1 << 16, 0, 0, 0},
                                {0, 7, 1 << 16, 0, 0, 0}};
  // Copy appears twice, with the tested view once as source and once as destination, because
  // either side can be at fault. The lambdas share one signature so that a single loop can check
  // them all.
  const std::vector<std::function<int32_t(View*)>> prims = {
      [](View* v) { return GfxSetPixel(v, 1, 1, 1); },
      [](View* v) { return GfxGetPixel(v, 1, 1); },
      [](View* v) { return GfxDrawLine(v, 0, 0, 5, 3, LINE_MODE_PLOT, 1); },
      [](View* v) { return GfxFillView(v, 1); },
      [](View* v) { return GfxCheckerFill(v, 0, 0, 3, 3, 1); },
      [&](View* v) { return GfxCopyView(v, 0, 0, &good, 0, 0, -1); },
      [&](View* v) { return GfxCopyView(&good, 0, 0, v, 0, 0, -1); },
      [](View* v) { return GfxDrawEllipse(v, 3, 3, 2, 2, 1); },
      [](View* v) { return GfxFillEllipse(v, 3, 3, 2, 2, 1); },
      [](View* v) { return GfxDissolve(v, v); },
  };
  for (size_t i = 0; i < prims.size(); ++i) {
    EXPECT_EQ(prims[i](&bad), GFX_ERR_BAD_BITMAP) << "primitive " << i;
    EXPECT_EQ(prims[i](&right), GFX_ERR_EMPTY_CLIP) << "primitive " << i;
  }
  // The polygon calls' results aren't compared here; the blank canvas at the end shows that they
  // drew nothing.
  GfxFillPolygon(&bad, 3, tri);
  GfxFillPolygon(&right, 3, tri);
  View nobitmap = {nullptr, 0, 0, 7, 7};
  EXPECT_EQ(GfxFillView(&nobitmap, 1), GFX_ERR_BAD_BITMAP);
  EXPECT_EQ(c.Rows(), Rows(8, "........"));
}

TEST(GfxView, FillViewCoversTheClipRectangleOnly) {
  Canvas c(6, 4);
  // The view spans columns -2..3 and rows 1..9, of which the 6 x 4 bitmap holds columns 0..3 and
  // rows 1..3.
  View v = c.ViewOf(-2, 1, 3, 9);
  EXPECT_EQ(GfxFillView(&v, 4), 0);
  EXPECT_EQ(c.Rows(), (Rows{"......", "4444..", "4444..", "4444.."}));
}

// A pixel is painted when its distance from the left edge plus its distance from the bottom edge
// is even. Pixel (1, 0) is 0 + 3 from the edges in the first case and stays blank; with the bottom
// cut to row 2 it is 0 + 2 and gets painted. A rectangle wholly beside the view gives
// GFX_ERR_EMPTY.
TEST(GfxView, CheckerPhaseFollowsTheClippedLeftAndBottomEdges) {
  struct Case {
    int32_t x0, y0, x1, y1;
    int32_t result;
    Rows rows;
  };
  const Case cases[] = {
      {1, 0, 5, 3, 0, {"..1.1.", ".1.1.1", "..1.1.", ".1.1.1"}},
      // Cut on the bottom (rows 0..2 remain): the phase moves with it.
      {1, 0, 5, 9, 0, {".1.1.1", "..1.1.", ".1.1.1", "......"}},
      {0, 0, 0, 0, 0, {"1.....", "......", "......", "......"}},
      {7, 0, 9, 3, GFX_ERR_EMPTY, Rows(4, "......")},
  };
  for (const Case& k : cases) {
    Canvas c(6, 4);
    // A y1 of 9 doubles as the marker for the case that needs the shorter view, rows 0..2; a new
    // case using 9 would get that view too.
    View v = k.y1 == 9 ? c.ViewOf(0, 0, 5, 2) : c.ViewOf(0, 0, 5, 3);
    EXPECT_EQ(GfxCheckerFill(&v, k.x0, k.y0, k.x1, k.y1, 1), k.result);
    EXPECT_EQ(c.Rows(), k.rows);
  }
}

}  // namespace
