/*
 * Checks the 16.16 fixed-point helpers, where 65536 stands for 1.0 and angles are in tenths of a
 * degree. The cosine table covers one quarter turn; sine and cosine are checked over the full
 * circle, and point rotation combines them with scaling about a centre.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gfx.h"

namespace {

TEST(GfxFixed, CosTable) {
  EXPECT_EQ(gGfxCosTable[0], 65536);
  EXPECT_EQ(gGfxCosTable[900], 0);
  // Both ends count: 0 to 90 degrees takes 901 entries. A tolerance of 0.5 demands the nearest
  // integer.
  for (int i = 0; i <= 900; ++i)
    ASSERT_NEAR(gGfxCosTable[i], 65536.0 * std::cos(i * M_PI / 1800.0), 0.5) << i;
}

TEST(GfxFixed, SinCosQuadrantsAndWrap) {
  struct Case {
    int32_t angle, cosine, sine;
  };
  const Case cases[] = {{0, 65536, 0},          {3600, 65536, 0},    {900, 0, 65536},
                        {450, 46341, 46341},     {1800, -65536, 0},   {2700, 0, -65536},
                        {1350, -46341, 46341},   {2250, -46341, -46341},
                        {3150, 46341, -46341},   {-900, 0, -65536},   {7200, 65536, 0},
                        {-3600, 65536, 0}};
  for (const Case& k : cases) {
    // No case expects 1, so an output left unwritten fails.
    int32_t c = 1, s = 1;
    GfxSinCos(k.angle, &c, &s);
    EXPECT_EQ(c, k.cosine) << k.angle;
    EXPECT_EQ(s, k.sine) << k.angle;
  }
  int32_t c1, s1, c2, s2;
  GfxSinCos(-10, &c1, &s1);
  GfxSinCos(3590, &c2, &s2);
  EXPECT_EQ(c1, c2);
  EXPECT_EQ(s1, s2);
  for (int32_t a = 0; a <= 3600; ++a) {
    GfxSinCos(a, &c1, &s1);
    ASSERT_NEAR(c1, 65536.0 * std::cos(a * M_PI / 1800.0), 0.5) << a;
    ASSERT_NEAR(s1, 65536.0 * std::sin(a * M_PI / 1800.0), 0.5) << a;
  }
}

TEST(GfxFixed, MulRounds) {
  int32_t r = 0;
  GfxMulFixed(3 << 16, 1 << 15, &r);
  EXPECT_EQ(r, 3 << 15);
  GfxMulFixed(1, 1 << 15, &r);  // 0.5 of the smallest step rounds up
  EXPECT_EQ(r, 1);
  GfxMulFixed(-1, 1 << 15, &r);  // -0.5 rounds up too
  EXPECT_EQ(r, 0);
  // The minus sign stays outside the shift, since left-shifting a negative value is undefined
  // before C++20.
  GfxMulFixed(-(2 << 16), 3 << 16, &r);
  EXPECT_EQ(r, -(6 << 16));
}

// Screen y grows downwards, so 900 takes the offset (10, 0) to (0, 10). At 450 the offset 10
// becomes 7.07 on both axes, giving (107, 57).
TEST(GfxFixed, RotatePoint) {
  const GfxPoint centre = {100, 50};
  struct Case {
    GfxPoint point;
    int32_t angle, xs, ys;
    GfxPoint expect;
  };
  const Case cases[] = {
      {{110, 50}, 900, 65536, 65536, {100, 60}},  // clockwise on the screen
      {{110, 50}, 0, 65536, 65536, {110, 50}},
      {{97, 50}, 0, 32768, 65536, {98, 50}},      // -1.5 floors to -2
      {{110, 50}, 1800, 65536, 65536, {90, 50}},
      {{100, 40}, 900, 65536, 65536, {110, 50}},
      {{110, 50}, 450, 65536, 65536, {107, 57}},
      {{100, 54}, 0, 65536, 131072, {100, 58}},
  };
  for (const Case& k : cases) {
    GfxPoint r = {0, 0};
    GfxRotatePoint(&k.point, &r, &centre, k.angle, k.xs, k.ys);
    EXPECT_EQ(r.x, k.expect.x) << k.angle;
    EXPECT_EQ(r.y, k.expect.y) << k.angle;
  }
}

}  // namespace
