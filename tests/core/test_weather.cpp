// Weather, daylight and the visual ranges, against their tables.
#include <gtest/gtest.h>

#include "core/world/calendar.h"
#include "core/world/rand.h"
#include "core/world/smoke.h"
#include "core/world/weather.h"

namespace {

class WeatherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes the weather rolls the same on each run.
    RandSeed(99);
    gWeather = Weather{0, 0, 0.0f, 0};
  }
  // EnvSetDaylight refreshes the visual ranges as well as the light times, so a test must set
  // gWeather before it calls this. Months count from 0.
  static void At(int16_t month, int16_t day, int16_t hour, int16_t minute) {
    gClock = GameClock{0, minute, hour, day, month, 2};
    EnvSetDaylight();
  }
};

TEST_F(WeatherTest, DaylightRowFollowsTheThirdOfTheMonth) {
  struct Case {
    int16_t month, day;
    // Times are {hour, minute}. The rows change between days 10 and 11 and between days 21 and 22,
    // so the cases sit on both sides of each change.
    int16_t first[2], rise[2], set[2], last[2];
  } cases[] = {
      {0, 1, {5, 16}, {6, 35}, {17, 32}, {18, 51}},
      {0, 10, {5, 16}, {6, 35}, {17, 32}, {18, 51}},
      {0, 11, {5, 19}, {6, 37}, {17, 38}, {18, 56}},
      {0, 21, {5, 19}, {6, 37}, {17, 38}, {18, 56}},
      {0, 22, {5, 21}, {6, 38}, {17, 45}, {19, 2}},
      {5, 15, {3, 56}, {5, 20}, {18, 39}, {20, 3}},
      {11, 31, {5, 11}, {6, 31}, {17, 26}, {18, 46}},
  };
  for (const Case& c : cases) {
    At(c.month, c.day, 12, 0);
    EXPECT_EQ(gDaylight[DAYLIGHT_FIRST_LIGHT][0], +c.first[0]) << c.month << "/" << c.day;
    EXPECT_EQ(gDaylight[DAYLIGHT_FIRST_LIGHT][1], +c.first[1]);
    EXPECT_EQ(gDaylight[DAYLIGHT_SUNRISE][0], +c.rise[0]);
    EXPECT_EQ(gDaylight[DAYLIGHT_SUNRISE][1], +c.rise[1]);
    EXPECT_EQ(gDaylight[DAYLIGHT_SUNSET][0], +c.set[0]);
    EXPECT_EQ(gDaylight[DAYLIGHT_SUNSET][1], +c.set[1]);
    EXPECT_EQ(gDaylight[DAYLIGHT_LAST_LIGHT][0], +c.last[0]);
    EXPECT_EQ(gDaylight[DAYLIGHT_LAST_LIGHT][1], +c.last[1]);
  }
}

TEST_F(WeatherTest, VisualRangesByWeatherAndLight) {
  // 1 January: first light 05:16, sunrise 06:35, sunset 17:32, last light 18:51.
  struct Case {
    uint8_t force;
    int16_t cloud, hour, minute;
    int32_t percentOfBase[3];  // the light's share, after weather and cloud
    // Percentage left by the time of day. Dawn and dusk both last 79 minutes here. At 06:00, 35
    // minutes before sunrise, 3500 / 79 = 44 is lost and 56 stays; at 05:16 the result would be 0
    // and is raised to 45.
    int32_t light;
  } cases[] = {
      {0, 0, 7, 0, {100, 100, 100}, 100},
      {0, 0, 6, 0, {100, 100, 100}, 56},  // dawn: 100 - 35 x 100 / 79
      {0, 0, 5, 16, {100, 100, 100}, 45},  // first light itself: at least 45
      {0, 0, 4, 0, {100, 100, 100}, 45},
      {0, 0, 18, 51, {100, 100, 100}, 45},
      {0, 0, 18, 0, {100, 100, 100}, 64},  // dusk: 51 x 100 / 79
      {0, 0, 17, 31, {100, 100, 100}, 100},
      {4, 3, 12, 0, {80, 80, 80}, 100},
      {10, 0, 12, 0, {50, 50, 50}, 100},
  };
  for (const Case& c : cases) {
    gWeather.windForce = c.force;
    gWeather.cloudCover = c.cloud;
    At(0, 1, c.hour, c.minute);
    for (int32_t a = 0; a < 3; ++a) {
      for (int32_t b = 0; b < 3; ++b) {
        // The three reductions run in this order and each division truncates, so merging them
        // could shift a result by one. For a base of 10000 at force 4 and cloud 3: 8000, less 240
        // is 7760, and full light keeps it.
        int32_t r = gVisualRangeBase[a][b] * c.percentOfBase[0] / 100;
        r -= r * c.cloud / 100;
        r = r * c.light / 100;
        EXPECT_EQ(gVisualRange[a][b], r) << int(c.force) << " " << c.hour << ":" << c.minute;
      }
    }
  }
  EXPECT_EQ(gVisualRange[0][2], gVisualRange[2][0]);
  // Daylight includes the minute of sunrise but not that of sunset.
  At(0, 1, 6, 35);
  EXPECT_EQ(EnvIsDaylight(), 255);
  At(0, 1, 17, 32);
  EXPECT_EQ(EnvIsDaylight(), 0);
}

TEST_F(WeatherTest, HourlyWalkKeepsForceCloudAndSpeedInTheirBands) {
  // From a scenario's force 10, any change brings the force into 0..8, and
  // the speed follows into the force's band.
  gWeather = Weather{10, 2, 180.0f, 50};
  gClock.hour = 1;
  bool changed = false;
  // One call may leave the force as it is, so the walk repeats until it moves; 200 calls without a
  // change fail the test.
  for (int32_t day = 0; day < 200 && !changed; ++day) {
    EnvWeatherHourly();
    changed = gWeather.windForce != 10;
  }
  ASSERT_TRUE(changed);
  EXPECT_LE(+gWeather.windForce, 8);
  // The hour runs through 0 to 23 again and again, so each hour of the day is met many times.
  // ASSERT stops at the first bad step, before a force above 8 can index the band table.
  for (int32_t i = 0; i < 2000; ++i) {
    gClock.hour = static_cast<int16_t>(i % 24);
    EnvWeatherHourly();
    ASSERT_LE(+gWeather.windForce, 8);
    ASSERT_GE(+gWeather.cloudCover, 0);
    ASSERT_LE(+gWeather.cloudCover, 3);
    ASSERT_GE(+gWeather.windSpeed, gBeaufortBands[gWeather.windForce][0]);
    ASSERT_LE(+gWeather.windSpeed, gBeaufortBands[gWeather.windForce][1]);
    ASSERT_GE(+gWeather.windDirection, 0.0f);
    ASSERT_LT(+gWeather.windDirection, 360.0f);
  }
}

TEST_F(WeatherTest, AtForceZeroAFallBecomesARise) {
  // Find a seed whose first roll asks for a fall of 2 (below 10).
  uint32_t seed = 0;
  for (;; ++seed) {
    RandSeed(seed);
    if (RandBelow(100) < 10) break;
  }
  // The search has used up the roll it was looking for. Seeding again makes that same roll the
  // first one EnvWeatherHourly draws.
  RandSeed(seed);
  gWeather = Weather{0, 0, 0.0f, 0};
  gClock.hour = 7;
  EnvWeatherHourly();
  EXPECT_EQ(+gWeather.windForce, 2);
  EXPECT_GE(+gWeather.windSpeed, 4);
}

TEST_F(WeatherTest, SmokeDriftsDownwindAndAges) {
  // With the other slots free, the cloud in slot 3 alone decides when gSmokeActive drops.
  for (SmokeCloud& c : gSmokeClouds) c.countdown = -1;
  gSmokeClouds[3] = SmokeCloud{700000000, 700000000, 2};
  gSmokeActive = 1;
  gWeather.windSpeed = 10;
  gWeather.windDirection = 90.0f;
  EnvDriftSmoke();
  // A wind direction of 90 moves the cloud along +x only: x may vary within a small band for
  // rounding, while y must not change at all.
  const int32_t dx = gSmokeClouds[3].x - 700000000;
  EXPECT_GE(dx, 185);
  EXPECT_LE(dx, 188);
  EXPECT_EQ(+gSmokeClouds[3].y, 700000000);

  // A countdown of 0 still belongs to a live cloud. From 2, two ticks reach 0, the third frees the
  // slot with -1, and the fourth finds no cloud and clears gSmokeActive.
  EnvTickSmoke();
  EnvTickSmoke();
  EXPECT_EQ(+gSmokeClouds[3].countdown, 0);
  EXPECT_EQ(gSmokeActive, 1);
  EnvTickSmoke();
  EXPECT_EQ(+gSmokeClouds[3].countdown, -1);
  EXPECT_EQ(gSmokeActive, 1);  // a cloud was still counted this pass
  EnvTickSmoke();
  EXPECT_EQ(gSmokeActive, 0);
}

}  // namespace
