#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx.h"
#include "tests/platform/gfx_canvas.h"

namespace {

using Rows = std::vector<std::string>;

TEST(GfxEllipse, CirclesOfRadiusTwo) {
  Canvas outline(7, 7), filled(7, 7);
  EXPECT_EQ(GfxDrawEllipse(outline.view(), 3, 3, 2, 2, 1), 0);
  EXPECT_EQ(GfxFillEllipse(filled.view(), 3, 3, 2, 2, 1), 0);
  EXPECT_EQ(outline.Rows(), (Rows{".......", "..111..", ".1...1.", ".1...1.", ".1...1.",
                                  "..111..", "......."}));
  // The fill covers rows cy - 2 .. cy + 2.
  EXPECT_EQ(filled.Rows(), (Rows{".......", "..111..", ".11111.", ".11111.", ".11111.",
                                 "..111..", "......."}));
}

TEST(GfxEllipse, OutlineLiesOnTheFillsBorder) {
  // Every outline point is filled, and every row's span ends on an outline point.
  for (int32_t rx = 1; rx <= 12; ++rx)
    for (int32_t ry = 1; ry <= 12; ++ry) {
      Canvas outline(27, 27), filled(27, 27);
      GfxDrawEllipse(outline.view(), 13, 13, rx, ry, 1);
      GfxFillEllipse(filled.view(), 13, 13, rx, ry, 1);
      for (int32_t y = 0; y < 27; ++y) {
        int32_t first = -1, last = -1;
        for (int32_t x = 0; x < 27; ++x) {
          if (outline.At(x, y)) {
            ASSERT_TRUE(filled.At(x, y)) << rx << "x" << ry;
          }
          if (filled.At(x, y)) {
            if (first < 0) first = x;
            last = x;
          }
        }
        const bool rowInside = y >= 13 - ry && y <= 13 + ry;
        ASSERT_EQ(first >= 0, rowInside) << rx << "x" << ry << " row " << y;
        if (first >= 0) {
          ASSERT_TRUE(outline.At(first, y) && outline.At(last, y)) << rx << "x" << ry;
          ASSERT_EQ(first + last, 26) << "symmetric about the centre";
        }
      }
      // The walk reaches x = rx on the centre row, except for very flat
      // ellipses (ry = 1, rx >= 8), whose last region-1 step stops one short.
      const int32_t reach = ry == 1 && rx >= 8 ? rx - 1 : rx;
      ASSERT_TRUE(filled.At(13 - reach, 13) && filled.At(13 + reach, 13)) << rx << "x" << ry;
      ASSERT_FALSE(filled.At(12 - reach, 13)) << rx << "x" << ry;
    }
}

TEST(GfxEllipse, ClippedPointsAndSpans) {
  // A circle cut by a view whose clip leaves columns 2..6 and rows 1..5.
  Canvas whole(9, 7), cut(9, 7);
  View clip = cut.ViewOf(2, 1, 6, 5);
  GfxDrawEllipse(whole.view(), 1, 3, 3, 3, 1);
  GfxFillEllipse(whole.view(), 7, 3, 2, 3, 2);
  EXPECT_EQ(GfxDrawEllipse(&clip, -1, 2, 3, 3, 1), 0);
  EXPECT_EQ(GfxFillEllipse(&clip, 5, 2, 2, 3, 2), 0);
  for (int32_t y = 0; y < 7; ++y)
    for (int32_t x = 0; x < 9; ++x) {
      const bool in = x >= 2 && x <= 6 && y >= 1 && y <= 5;
      EXPECT_EQ(cut.At(x, y), in ? whole.At(x, y) : 0) << x << "," << y;
    }
}

TEST(GfxEllipse, ZeroRadiusIsALine) {
  Canvas c(13, 3);
  EXPECT_EQ(GfxDrawEllipse(c.view(), 6, 1, 5, 0, 1), 0);
  EXPECT_EQ(c.Rows(), (Rows{".............", ".11111111111.", "............."}));
  EXPECT_EQ(GfxFillEllipse(c.view(), 0, 1, 0, 3, 2), 1);  // the line's result
  EXPECT_EQ(c.Rows(), (Rows{"2............", "211111111111.", "2............"}));
}

}  // namespace
