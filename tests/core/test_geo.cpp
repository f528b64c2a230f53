/*
 * Checks the geometry used on the map: sine and cosine tables by whole degree, bearings, angle
 * sums and differences, distances, and arcs of bearings. Bearings grow clockwise from 0, which
 * points toward negative y, so the cosine table holds negated values and a bearing's sine and
 * table cosine give its x and y directions directly. Values that must match exactly are compared
 * for equality, while computed bearings get a tolerance. No state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/world/geo.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(GeoTables, KnownEntries) {
  struct Case {
    int degree;
    float sine;
    // Negated because y grows downward: bearing 0 has -1 here, a step toward smaller y.
    float negCosine;
  };
  const Case cases[] = {
      {0, 0.0f, -1.0f},     {1, 0.017f, -0.999f},  {30, 0.5f, -0.866f},
      {45, 0.707f, -0.707f}, {60, 0.866f, -0.5f},   {89, 0.999f, -0.017f},
      {90, 1.0f, 0.0f},      {120, 0.866f, 0.5f},   {150, 0.5f, 0.866f},
      {180, 0.0f, 1.0f},     {210, -0.5f, 0.866f},  {270, -1.0f, 0.0f},
      {300, -0.866f, -0.5f}, {330, -0.5f, -0.866f}, {359, -0.017f, -0.999f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gSinTable[c.degree], c.sine) << c.degree;
    EXPECT_EQ(gCosTable[c.degree], c.negCosine) << c.degree;
  }
}

// Every entry is the exact value cut toward zero to whole thousandths.
TEST(GeoTables, EveryEntryIsTruncatedToThreeDecimals) {
  for (int i = 0; i < 360; ++i) {
    const double r = i * kPi / 180.0;
    const double exact[2] = {std::sin(r), -std::cos(r)};
    const float table[2] = {gSinTable[i], gCosTable[i]};
    for (int k = 0; k < 2; ++k) {
      const double thousandths = table[k] * 1000.0;
      EXPECT_NEAR(thousandths, std::round(thousandths), 1e-3) << i;
      // Cutting toward zero never enlarges a value: the sine of 89 degrees, 0.99985, is stored as
      // 0.999, where rounding would give 1. The small allowance covers 30 degrees, whose computed
      // sine falls just under the stored 0.5.
      EXPECT_LE(std::fabs(table[k]), std::fabs(exact[k]) + 1e-9) << i << " " << k;
      EXPECT_LT(std::fabs(exact[k] - table[k]), 0.001 + 1e-9) << i << " " << k;
    }
  }
}

TEST(GeoSinCos, IndexIsTheTruncatedAbsoluteAngle) {
  // The fraction is dropped, so 30.9 reads entry 30. The sign is dropped as well, so -30.5 gives
  // plus 0.5, not the true negative sine.
  EXPECT_EQ(GeoSinDeg(30.9f), 0.5f);
  EXPECT_EQ(GeoSinDeg(-30.5f), 0.5f);
  EXPECT_EQ(GeoCosDeg(180.7f), 1.0f);
  EXPECT_EQ(GeoCosDeg(0.0f), -1.0f);
  EXPECT_EQ(GeoSinDeg(359.99f), gSinTable[359]);
  // Beyond the tables the angle is taken round the circle.
  EXPECT_EQ(GeoSinDeg(390.0f), 0.5f);
  EXPECT_EQ(GeoCosDeg(360.0f), -1.0f);
  // NaN has no valid integer value to index with, so it needs an answer of its own.
  EXPECT_EQ(GeoSinDeg(NAN), 0.0f);
}

TEST(GeoBearing, AxesQuadrantsAndOctants) {
  struct Case {
    int32_t dx, dy;
    float bearing;
  };
  // The diagonals miss 45 degrees by about 0.42 because the arctangent is approximate; these are
  // the function's own results, not the true bearings.
  const Case cases[] = {
      {0, 0, 0.0f},           {0, -5, 0.0f},          {7, 0, 90.0f},
      {0, 5, 180.0f},         {-7, 0, 270.0f},        {100, -100, 45.42296f},
      {100, 100, 134.57698f}, {-100, 100, 225.42290f}, {-100, -100, 314.57693f},
      {3, -4, 36.96349f},     {4, -3, 53.03648f},     {4, 3, 126.96346f},
      {3, 4, 143.03646f},     {-3, 4, 216.96343f},    {-4, 3, 233.03643f},
      {-4, -3, 306.96341f},   {-3, -4, 323.03640f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(GeoBearing(c.dx, c.dy), c.bearing, 2e-4) << c.dx << "," << c.dy;
  }
}

TEST(GeoBearing, LongVectorsAreHalvedToTheSameAngle) {
  // Both vectors have components of equal size, so scaling keeps the ratio at 1 and the results
  // must be identical.
  EXPECT_EQ(GeoBearing(50000, -50000), GeoBearing(100, -100));
  EXPECT_EQ(GeoBearing(0, -1000000), 0.0f);
  // The extremes of int32 have no magnitude of their own in 32 bits.
  EXPECT_NEAR(GeoBearing(INT32_MIN, INT32_MIN), 314.577f, 0.01f);
  EXPECT_NEAR(GeoBearing(INT32_MAX, INT32_MIN), 45.423f, 0.01f);
}

// The two-constant arctangent stays within half a degree of the true
// bearing all round, and never reaches 360.
TEST(GeoBearing, CloseToTheTrueBearingAllRound) {
  for (int k = 0; k < 3600; ++k) {
    const double a = k / 10.0 * kPi / 180.0;
    // At 20000 units, rounding to whole numbers turns the bearing by about 0.002 degrees at most,
    // far below the limit tested.
    const int32_t dx = static_cast<int32_t>(std::lround(20000 * std::sin(a)));
    const int32_t dy = static_cast<int32_t>(std::lround(-20000 * std::cos(a)));
    const float b = GeoBearing(dx, dy);
    ASSERT_GE(b, 0.0f);
    ASSERT_LT(b, 360.0f);
    // atan2 answers between -180 and 180; adding 360 and taking the remainder brings that into the
    // bearing range.
    const double truth = std::fmod(std::atan2(dx, -dy) * 180.0 / kPi + 360.0, 360.0);
    // Measures the short way round, so 359.9 against 0.1 counts as 0.2 off, not 359.8.
    const double off = std::fabs(std::remainder(b - truth, 360.0));
    EXPECT_LT(off, 0.5) << k;
  }
}

TEST(GeoAngles, AddWrapsIntoTheCircle) {
  EXPECT_EQ(GeoAngleAdd(350.0f, 10.0f), 0.0f);
  EXPECT_EQ(GeoAngleAdd(300.0f, 59.0f), 359.0f);
  // A sum between 359 and 360 stays a bearing instead of going negative.
  EXPECT_EQ(GeoAngleAdd(300.0f, 59.5f), 359.5f);
  EXPECT_EQ(GeoAngleAdd(90.0f, 45.0f), 135.0f);
  EXPECT_EQ(GeoAngleAdd(10.0f, -90.0f), 280.0f);
  // The sum is 1080, three full turns, so taking off a single 360 would not be enough.
  EXPECT_EQ(GeoAngleAdd(359.0f, 721.0f), 0.0f);
}

TEST(GeoAngles, SubStaysBelow360) {
  EXPECT_EQ(GeoAngleSub(10.0f, 20.0f), 350.0f);
  EXPECT_EQ(GeoAngleSub(20.0f, 20.0f), 0.0f);
  EXPECT_EQ(GeoAngleSub(350.0f, 10.0f), 340.0f);
  // -1e-6 + 360 rounds to 360.0 in single precision.
  const float r = GeoAngleSub(0.0f, 1e-6f);
  EXPECT_GE(r, 0.0f);
  EXPECT_LT(r, 360.0f);
}

TEST(GeoAngles, DiffIsSignedAndFolded) {
  struct Case {
    float a, b, diff;
  };
  // The difference is b - a, folded to the short way round: 10 - 350 is -340 and becomes 20.
  // Opposite bearings give plus 180 in either order, never -180.
  const Case cases[] = {
      {350.0f, 10.0f, 20.0f}, {10.0f, 350.0f, -20.0f}, {0.0f, 180.0f, 180.0f},
      {180.0f, 0.0f, 180.0f}, {90.0f, 0.0f, -90.0f},   {0.0f, 0.0f, 0.0f},
      {359.0f, 1.0f, 2.0f},   {-10.0f, 10.0f, 20.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(GeoAngleDiff(c.a, c.b), c.diff) << c.a << " " << c.b;
}

TEST(GeoDistances, OctagonalAndExact) {
  // These results fit the longer side plus half the shorter in whole numbers: 4 + 3 / 2 is 5, and
  // 4 + 2 is 6.
  EXPECT_EQ(GeoDistApprox(3, -4), 5);
  EXPECT_EQ(GeoDistApprox(4, 4), 6);
  EXPECT_EQ(GeoDistApprox(-7, 0), 7);
  EXPECT_EQ(GeoDistApprox(0, 0), 0);
  // The magnitude of INT32_MIN does not fit in int32, so the result stops at the largest value.
  EXPECT_EQ(GeoDistApprox(INT32_MIN, INT32_MIN), INT32_MAX);
  EXPECT_EQ(GeoDistExact(3, -4), 5);
  // The root, 1.41, is cut to a whole number.
  EXPECT_EQ(GeoDistExact(1, 1), 1);
  EXPECT_EQ(GeoDistExact(-6, 8), 10);
  EXPECT_EQ(GeoDistExact(INT32_MIN, 0), INT32_MAX);
}

TEST(GeoArcs, RangesAreInclusiveAndSecondRangeOptional) {
  struct Case {
    int8_t kind;
    float bearing;
    uint8_t in;
  };
  // Inside is 255 and outside 0. Kind 0 takes in 135 and 225 but not 136, so both limits belong to
  // its ranges. Kinds -1 and 14 lie just outside the table and contain no bearing.
  const Case cases[] = {
      {0, 0.0f, 255},   {0, 135.0f, 255}, {0, 136.0f, 0},    {0, 225.0f, 255},
      {0, 359.9f, 255}, {1, 0.0f, 0},     {1, 45.0f, 255},   {1, 315.5f, 0},
      {3, 90.0f, 0},    {3, 270.0f, 255}, {4, 360.0f, 255},  {10, 10.0f, 255},
      {10, 90.0f, 0},   {11, 180.0f, 0},  {13, 359.5f, 0},   {13, 0.0f, 255},
      {13, 0.5f, 0},    {13, 180.0f, 255}, {-1, 90.0f, 0},   {14, 90.0f, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GeoBearingInArc(c.kind, c.bearing), c.in) << int(c.kind) << " " << c.bearing;
  }
  // Kind 1 has no second range: its -1.0 start must not let -1.0 in.
  EXPECT_EQ(GeoBearingInArc(1, -1.0f), 0);
}

}  // namespace
