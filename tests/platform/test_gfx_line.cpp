#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "platform/gfx.h"
#include "tests/platform/gfx_canvas.h"

namespace {

std::vector<std::pair<int32_t, int32_t>> gPoints;
void Record(int32_t x, int32_t y) { gPoints.emplace_back(x, y); }

// The points a line passes to its point function, in drawing order.
std::vector<std::pair<int32_t, int32_t>> Trace(const View* v, int32_t x1, int32_t y1,
                                               int32_t x2, int32_t y2,
                                               int32_t* result = nullptr) {
  gPoints.clear();
  const int32_t r = GfxDrawLine(v, x1, y1, x2, y2, LINE_MODE_CALLBACK,
                                reinterpret_cast<intptr_t>(&Record));
  if (result) *result = r;
  return gPoints;
}

using Pts = std::vector<std::pair<int32_t, int32_t>>;

TEST(GfxLine, StepsRoundHalfAwayFromTheFirstEnd) {
  Canvas c(16, 16);
  EXPECT_EQ(Trace(c.view(), 0, 0, 4, 1), (Pts{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}));
  EXPECT_EQ(Trace(c.view(), 4, 1, 0, 0), (Pts{{4, 1}, {3, 1}, {2, 0}, {1, 0}, {0, 0}}));
  EXPECT_EQ(Trace(c.view(), 0, 0, 10, 5)[1], (std::pair<int32_t, int32_t>{1, 1}));
  EXPECT_EQ(Trace(c.view(), 3, 3, 0, 0), (Pts{{3, 3}, {2, 2}, {1, 1}, {0, 0}}));
  // y-major: one column step every second row.
  EXPECT_EQ(Trace(c.view(), 0, 0, 1, 3), (Pts{{0, 0}, {0, 1}, {1, 2}, {1, 3}}));
  int32_t r = -9;
  EXPECT_EQ(Trace(c.view(), 5, 6, 5, 6, &r), (Pts{{5, 6}}));
  EXPECT_EQ(r, 0);
}

TEST(GfxLine, PlotsAndTranslates) {
  Canvas c({"......",
            "..12..",
            "......"});
  EXPECT_EQ(GfxDrawLine(c.view(), 0, 1, 5, 1, LINE_MODE_PLOT, 7), 0);
  EXPECT_EQ(c.Rows(), (std::vector<std::string>{"......", "777777", "......"}));
  uint8_t table[256];
  for (int i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(i + 1);
  EXPECT_EQ(GfxDrawLine(c.view(), 5, 2, 0, 0, LINE_MODE_TRANSLATE,
                        reinterpret_cast<intptr_t>(table)), 0);
  EXPECT_EQ(c.Rows(), (std::vector<std::string>{"11....", "778877", "....11"}));
  // Negative modes plot too; a missing table draws nothing.
  EXPECT_EQ(GfxDrawLine(c.view(), 0, 0, 0, 2, -5, 3), 0);
  EXPECT_EQ(GfxDrawLine(c.view(), 0, 0, 5, 2, LINE_MODE_TRANSLATE, 0), 2);
  EXPECT_EQ(c.Rows(), (std::vector<std::string>{"31....", "378877", "3...11"}));
}

TEST(GfxLine, ClipsAgainstEachEdgeAndCorner) {
  // Clip rectangle: bitmap columns 2..6, rows 1..4 of a 9 x 6 canvas.
  struct Case {
    int32_t x1, y1, x2, y2;
    int32_t result;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {0, 2, 8, 2, 1, {".........", ".........", "..XXXXX..", ".........", ".........", "........."}},
      {4, 0, 4, 5, 1, {".........", "....X....", "....X....", "....X....", "....X....", "........."}},
      {3, 2, 5, 3, 0, {".........", ".........", "...X.....", "....XX...", ".........", "........."}},
      // Crossing the left edge: starts left of column 2.
      {0, 1, 6, 4, 1, {".........", ".........", "..X......", "...XX....", ".....XX..", "........."}},
      // Crossing the right and bottom edges from inside.
      {3, 1, 8, 5, 1, {".........", "...X.....", "....X....", ".....XX..", ".........", "........."}},
      // Both ends outside, crossing the top-left corner region.
      {1, 0, 8, 5, 1, {".........", "..XX.....", "....X....", ".....X...", "......X..", "........."}},
      // Passing beside the top-right corner: nothing drawn.
      {6, 0, 8, 2, 2, {".........", ".........", ".........", ".........", ".........", "........."}},
      // Wholly below.
      {0, 5, 8, 5, 2, {".........", ".........", ".........", ".........", ".........", "........."}},
      // Ends outside on opposite sides, steep, crossing top and bottom.
      {3, 0, 5, 5, 1, {".........", "...X.....", "....X....", "....X....", ".....X...", "........."}},
  };
  for (const Case& k : cases) {
    Canvas c(9, 6);
    View v = c.ViewOf(2, 1, 6, 4);
    // View coordinates are relative to (2, 1); the cases are in bitmap pixels.
    EXPECT_EQ(GfxDrawLine(&v, k.x1 - 2, k.y1 - 1, k.x2 - 2, k.y2 - 1, LINE_MODE_PLOT,
                          Canvas::FromChar('X')),
              k.result)
        << k.x1 << "," << k.y1 << " -> " << k.x2 << "," << k.y2;
    EXPECT_EQ(c.Rows(), k.rows) << k.x1 << "," << k.y1 << " -> " << k.x2 << "," << k.y2;
  }
}

// The clipped line must light exactly the unclipped line's points inside the
// clip rectangle, in the same order, with result 0, 1 or 2 as they fall.
TEST(GfxLine, ClippedLineMatchesUnclippedLineInsideTheRectangle) {
  // Lines run over -20..83 around a clip rectangle within 10..50; the
  // reference is drawn unclipped on a canvas shifted by 30 pixels.
  constexpr int32_t kShift = 30;
  Canvas big(128, 128);
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int32_t> coord(-20, 83);
  std::uniform_int_distribution<int32_t> edge(10, 50);
  for (int i = 0; i < 20000; ++i) {
    const int32_t x1 = coord(rng), y1 = coord(rng), x2 = coord(rng), y2 = coord(rng);
    int32_t l = edge(rng), t = edge(rng), r = edge(rng), b = edge(rng);
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    int32_t whole_result = -9;
    const Pts whole =
        Trace(big.view(), x1 + kShift, y1 + kShift, x2 + kShift, y2 + kShift, &whole_result);
    ASSERT_EQ(whole_result, 0);
    Pts inside;
    for (auto [x, y] : whole) {
      const int32_t bx = x - kShift, by = y - kShift;
      if (bx >= l && bx <= r && by >= t && by <= b) inside.emplace_back(bx - l, by - t);
    }
    View clip = big.ViewOf(l, t, r, b);
    int32_t result = -9;
    const Pts got = Trace(&clip, x1 - l, y1 - t, x2 - l, y2 - t, &result);
    ASSERT_EQ(got, inside) << x1 << "," << y1 << " -> " << x2 << "," << y2 << " in " << l
                           << "," << t << ".." << r << "," << b;
    const bool endsInside = inside.size() == whole.size();
    ASSERT_EQ(result, inside.empty() ? 2 : endsInside ? 0 : 1)
        << x1 << "," << y1 << " -> " << x2 << "," << y2;
  }
}

TEST(GfxLine, ViewCornerOutsideTheBitmap) {
  Canvas c(8, 3);
  View v = c.ViewOf(-10, 0, 20, 2);
  // View x 10 is bitmap column 0; the callback gets view coordinates.
  int32_t r = -9;
  EXPECT_EQ(Trace(&v, 8, 1, 12, 1, &r), (Pts{{10, 1}, {11, 1}, {12, 1}}));
  EXPECT_EQ(r, 1);
  EXPECT_EQ(GfxDrawLine(&v, 0, 0, 9, 2, LINE_MODE_PLOT, 1), 2);
}

}  // namespace
