#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "tests/platform/gfx_canvas.h"

namespace {

using Rows = std::vector<std::string>;

std::vector<PolygonVertex> Poly(std::initializer_list<std::pair<int32_t, int32_t>> pts,
                                int32_t colour = 1) {
  std::vector<PolygonVertex> v;
  for (auto [x, y] : pts) v.push_back({x, y, colour << 16, 0, 0, 0});
  return v;
}

void Fill(View* view, const std::vector<PolygonVertex>& v) {
  GfxFillPolygon(view, static_cast<int32_t>(v.size()), v.data());
}

TEST(GfxPolygon, EdgesAreInclusive) {
  struct Case {
    std::vector<PolygonVertex> v;
    Rows rows;
  };
  const Case cases[] = {
      {Poly({{2, 1}, {6, 1}, {6, 4}, {2, 4}}),
       {".........", "..11111..", "..11111..", "..11111..", "..11111..", ".........",
        ".........", ".........", "........."}},
      {Poly({{4, 0}, {8, 8}, {0, 8}}),
       {"....1....", "....11...", "...111...", "...1111..", "..11111..", "..111111.",
        ".1111111.", ".11111111", "111111111"}},
      {Poly({{0, 0}, {9, 0}, {0, 3}}),
       {"111111111", "1111111..", "1111.....", "1........", ".........", ".........",
        ".........", ".........", "........."}},
      // All vertices on one row, or all left of column 0: nothing.
      {Poly({{1, 3}, {5, 3}, {7, 3}}), Rows(9, ".........")},
      {Poly({{-5, 0}, {-1, 2}, {-3, 8}}), Rows(9, ".........")},
  };
  for (const Case& k : cases) {
    Canvas c(9, 9);
    Fill(c.view(), k.v);
    EXPECT_EQ(c.Rows(), k.rows);
  }
}

TEST(GfxPolygon, ColourIsTheFirstVertexsRounded) {
  Canvas c(4, 2);
  std::vector<PolygonVertex> v = Poly({{0, 0}, {3, 0}, {3, 1}, {0, 1}});
  v[0].colour = (7 << 16) + 0x8000;  // 7.5 rounds to 8
  v[1].colour = 3 << 16;
  Fill(c.view(), v);
  EXPECT_EQ(c.Rows(), (Rows{"8888", "8888"}));
  GfxFillPolygon(c.view(), 0, v.data());  // an empty array draws nothing
}

TEST(GfxPolygon, CoordinatesAreRelativeToTheClipCorner) {
  // A view whose corner lies left of and above the bitmap: the polygon's
  // origin is the bitmap's corner, not the view's.
  Canvas c(6, 4);
  View v = c.ViewOf(-3, -2, 3, 2);
  Fill(&v, Poly({{1, 1}, {9, 1}, {9, 9}, {1, 9}}));
  EXPECT_EQ(c.Rows(), (Rows{"......", ".111..", ".111..", "......"}));
}

// Strictly convex polygons from the hull of random points.
std::vector<PolygonVertex> RandomConvex(std::mt19937& rng, int32_t lo, int32_t hi) {
  std::uniform_int_distribution<int32_t> d(lo, hi);
  std::vector<std::pair<int64_t, int64_t>> pts(8);
  for (auto& p : pts) p = {d(rng), d(rng)};
  std::sort(pts.begin(), pts.end());
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  auto cross = [](auto o, auto a, auto b) {
    return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
  };
  std::vector<std::pair<int64_t, int64_t>> hull(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  hull.resize(k - 1);
  std::vector<PolygonVertex> v;
  for (auto [x, y] : hull)
    v.push_back({static_cast<int32_t>(x), static_cast<int32_t>(y), 1 << 16, 0, 0, 0});
  return v;
}

TEST(GfxPolygon, ReversedOrderGivesTheSamePixels) {
  std::mt19937 rng(7);
  for (int i = 0; i < 2000; ++i) {
    std::vector<PolygonVertex> v = RandomConvex(rng, 0, 39);
    if (v.size() < 3) continue;
    Canvas a(40, 40), b(40, 40);
    Fill(a.view(), v);
    std::reverse(v.begin(), v.end());
    Fill(b.view(), v);
    ASSERT_EQ(a.Rows(), b.Rows()) << "polygon " << i;
  }
}

// Cut at the top, the left and the right, a convex polygon keeps exactly the
// pixels of the unclipped one inside the clip rectangle.
TEST(GfxPolygon, ClippedAboveAndBesideMatchesUnclipped) {
  constexpr int32_t kShift = 20;
  std::mt19937 rng(99);
  std::uniform_int_distribution<int32_t> edge(20, 40);
  for (int i = 0; i < 2000; ++i) {
    std::vector<PolygonVertex> v = RandomConvex(rng, 0, 59);
    if (v.size() < 3) continue;
    int32_t l = edge(rng), r = edge(rng);
    if (l > r) std::swap(l, r);
    const int32_t t = edge(rng);
    Canvas whole(100, 100), cut(100, 100);
    std::vector<PolygonVertex> shifted = v;
    for (auto& p : shifted) { p.x += kShift; p.y += kShift; }
    Fill(whole.view(), shifted);
    View clip = cut.ViewOf(l + kShift, t + kShift, r + kShift, 99);
    std::vector<PolygonVertex> rel = v;
    for (auto& p : rel) { p.x -= l; p.y -= t; }
    Fill(&clip, rel);
    for (int32_t y = 0; y < 100; ++y)
      for (int32_t x = 0; x < 100; ++x) {
        const bool in = x >= l + kShift && x <= r + kShift && y >= t + kShift;
        ASSERT_EQ(cut.At(x, y), in ? whole.At(x, y) : 0)
            << "polygon " << i << " at " << x << "," << y;
      }
  }
}

TEST(GfxPolygon, HorizontalEdgeInsideAChainTakesOneRow) {
  // Left chain: (0,0) -> (0,2) -> (2,2) -> (2,4); the horizontal edge on row 2
  // holds the left end at column 0 for that row, the next edge starts below.
  Canvas c(7, 5);
  Fill(c.view(), Poly({{0, 0}, {6, 0}, {6, 4}, {2, 4}, {2, 2}, {0, 2}}));
  EXPECT_EQ(c.Rows(), (Rows{"1111111", "1111111", "1111111", "..11111", "..11111"}));
}

TEST(GfxPolygon, Variants) {
  // Shading: colour 0 at the left, 4 at the right of a 5-wide strip.
  Canvas c(5, 2);
  std::vector<PolygonVertex> v = {{0, 0, 0, 0, 0, 0},
                                  {4, 0, 4 << 16, 0, 0, 0},
                                  {4, 1, 4 << 16, 0, 0, 0},
                                  {0, 1, 0, 0, 0, 0}};
  GfxShadePolygon(c.view(), 4, v.data());
  EXPECT_EQ(c.Rows(), (Rows{".1234", ".1234"}));
  // Dither: every second pixel gets the amount, shifted a pixel each row.
  GfxDitherShadePolygon(c.view(), 1 << 16, 4, v.data());
  EXPECT_EQ(c.Rows(), (Rows{".2244", "11335"}));
  GfxDitherShadeAddPolygon(c.view(), 0, 4, v.data());
  EXPECT_EQ(c.Rows(), (Rows{".3478", "12569"}));
  uint8_t table[256];
  for (int i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(i == 0 ? 9 : 0);
  GfxTranslatePolygon(c.view(), 4, v.data(), table);
  EXPECT_EQ(c.Rows(), (Rows{"9....", "....."}));

  // Texture mapping: u runs over the texture's four columns; 255 is
  // see-through in modes 2 and 3.
  Canvas tex({"12.4"});
  tex.At(2, 0) = 255;
  for (auto& p : v) p.u = p.x == 0 ? 0 : (4 << 16) - 1;
  GfxTextureMapPolygon(c.view(), 4, v.data(), tex.bitmap(), 2);
  EXPECT_EQ(c.Rows(), (Rows{"112.4", "112.4"}));
  uint8_t shade[256];
  for (int i = 0; i < 256; ++i) shade[i] = static_cast<uint8_t>(i + 1);
  shade[255] = 7;
  shade[4] = 255;
  GfxSetShadeTable(shade);
  GfxTextureMapPolygon(c.view(), 4, v.data(), tex.bitmap(), 3);
  EXPECT_EQ(c.Rows(), (Rows{"22374", "22374"}));
  GfxTextureMapPolygon(c.view(), 4, v.data(), tex.bitmap(), 1);
  EXPECT_EQ(c.Rows()[0][4], Canvas::ToChar(255));
  GfxTextureMapPolygon(c.view(), 4, v.data(), tex.bitmap(), 0);
  EXPECT_EQ(c.Rows()[0][3], Canvas::ToChar(255));
  for (int i = 0; i < 256; ++i) shade[i] = static_cast<uint8_t>(i);
  GfxSetShadeTable(shade);
}

}  // namespace
