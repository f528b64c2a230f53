// The rules of the CONTROLS dialogs' step buttons, the light of the first
// day with its visual ranges and map shading, and the status bar that
// follows the start date and the weather.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/world/weather.h"
#include "editor/ed_controls.h"
#include "editor/ed_daylight.h"
#include "editor/ed_report.h"
#include "editor/ed_scen.h"
#include "platform/gfx.h"
#include "platform/res.h"
#include "platform/vid.h"

namespace {

TEST(EdStepRules, EachFieldWrapsOrStopsAsItsRuleSays) {
  const struct {
    const char* name;
    int32_t got, want;
  } cases[] = {
      {"day below 1 in February 1940", EdStepDay(1, 2, 40, -1), 29},
      {"day below 1 in February 1941", EdStepDay(1, 2, 41, -1), 28},
      {"day past the month", EdStepDay(30, 4, 41, 1), 1},
      {"31 January to February 1941", EdDayInMonth(31, EdStepMonth(1, 1), 41), 28},
      {"December up", EdStepMonth(12, 1), 1},
      {"January down", EdStepMonth(1, -1), 12},
      {"year 45 up", EdStepYear(45, 1), 45},
      {"year 39 down", EdStepYear(39, -1), 39},
      {"hour 23 up", EdStepHour(23, 1), 0},
      {"minute 0 down", EdStepMinute(0, -1), 59},
      {"force 10 up", EdStepForce(10, 1), 0},
      {"speed 50 into calm", EdSpeedIntoBand(50, EdStepForce(10, 1)), 1},
      {"speed 2 into a whole gale", EdSpeedIntoBand(2, 10), 48},
      {"speed up at the top of its band", EdStepSpeed(3, 1, 1), 3},
      {"visibility below clear", EdStepVisibility(0, -1), 3},
      {"direction 359 up", EdStepDirection(359, 1), 0},
      {"direction 0 down", EdStepDirection(0, -1), 359},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

class EdDaylightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gEdTail.weather = Weather{0, 0, 0.0f, 0};
    // With each source entry at 60, a half-lit map entry has to come out as 30, and the zeroed
    // output shows which entries the shading left alone.
    for (int32_t i = 0; i < 768; ++i) gEdBasePalette[i] = 60;
    std::memset(gPalette, 0, sizeof gPalette);
  }
  void Start(int32_t month, int32_t day, int32_t hour, int32_t minute) {
    gEdStart = CalendarDate{2, static_cast<int16_t>(month), static_cast<int16_t>(day), static_cast<int16_t>(hour),
                            static_cast<int16_t>(minute), 0};
    // Works out dawn, nightfall and the visual ranges again from the date just stored; without it
    // the tests would read values of an earlier start.
    EdSetDaylight();
  }
};

TEST_F(EdDaylightTest, NightDimsTheMapByHalfAndTheRangesToFortyFivePercent) {
  Start(0, 1, 4, 0);
  EXPECT_EQ(gEdDaylight.dawnHour, 5);
  EXPECT_EQ(gEdDaylight.dawnMinute, 16);
  EXPECT_EQ(gEdDaylight.nightHour, 18);
  EXPECT_EQ(gEdDaylight.nightMinute, 51);
  for (int32_t i = 0; i < kSizeClassCount; ++i) {
    // Multiplying before dividing matters in whole numbers: 45 / 100 taken first would be 0.
    for (int32_t j = 0; j < kSizeClassCount; ++j) EXPECT_EQ(gEdVisualRange[i][j], gVisualRangeBase[i][j] * 45 / 100);
  }
  EdPaletteShade();
  for (int32_t entry = 0; entry < 256; ++entry) {
    const bool map = entry >= 224 && entry <= 249;
    EXPECT_EQ(gPalette[3 * entry], map ? 30 : 0) << entry;
  }
}

TEST_F(EdDaylightTest, DawnBrightensInStepsAndNoonIsFullDay) {
  Start(0, 1, 6, 0);  // dawn 05:16, sunrise 06:35: 100 - 35 x 100 / 79
  // 06:00 is 35 minutes short of sunrise and 3500 / 79 truncates to 44, which leaves 56.
  EXPECT_EQ(EdLightPercent(45), 56);
  Start(0, 1, 12, 0);
  EXPECT_EQ(EdLightPercent(45), 100);
  EXPECT_EQ(gEdVisualRange[0][2], gVisualRangeBase[0][2]);
  gEdTail.weather = Weather{4, 2, 0.0f, 12};
  // Only the weather changed, so the ranges are refreshed without a new Start.
  EdUpdateVisibility();
  const int32_t windy = gVisualRangeBase[0][2] * gWeatherVisFactor[4] / 100;
  EXPECT_EQ(gEdVisualRange[2][0], windy - windy * 2 / 100);
  // Early July picks the table's nineteenth row.
  Start(6, 5, 12, 0);
  EXPECT_EQ(gEdDaylight.sunriseHour, 5);
  EXPECT_EQ(gEdDaylight.sunriseMinute, 24);
}

// Kept at namespace scope because the drawing hook is a lambda without captures and can't reach a
// fixture member.
int32_t gCopies = 0;

class EdStatusTest : public EdDaylightTest {
 protected:
  void SetUp() override {
    EdDaylightTest::SetUp();
    pixels_.assign(GFX_SCREEN_WIDTH * GFX_SCREEN_HEIGHT, 0);
    gBackBuffer.pixels = pixels_.data();
    gBackBuffer.widthMinus1 = GFX_SCREEN_WIDTH - 1;
    gBackBuffer.heightMinus1 = GFX_SCREEN_HEIGHT - 1;
    gScreenView = {&gBackBuffer, 0, 0, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1};
    gVidTable.putViewRect = [](const View*, int32_t, int32_t, int32_t, int32_t) {
      ++gCopies;
      return int32_t{0};
    };
    Start(4, 10, 8, 30);
    // Forces one full draw, so each test starts from a bar that matches the current values and
    // later draws come from the test's own changes.
    EdStatusInvalidate();
    EdMessageShow();
  }
  // The table is global, so the counting hook is taken out before other tests run.
  void TearDown() override { gVidTable.putViewRect = nullptr; }
  std::vector<uint8_t> pixels_;
};

TEST_F(EdStatusTest, RedrawsOnlyWhenAValueItShowsChanged) {
  EXPECT_TRUE(EdStatusDrewLast());
  const struct {
    const char* name;
    void (*change)();
    bool drawn;
  } cases[] = {
      {"nothing", [] {}, false},
      {"the end date", [] { gEdEnd.day = static_cast<int16_t>(gEdEnd.day + 3); }, false},
      {"the start minute", [] { gEdStart.minute = static_cast<int16_t>(gEdStart.minute + 1); }, true},
      {"the visibility", [] { gEdTail.weather.cloudCover = 3; }, true},
      {"an invalidation", EdStatusInvalidate, true},
  };
  // The changes add up from case to case, and the count starts again at 0 each time because SetUp
  // has already drawn once.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gCopies = 0;
    c.change();
    EdMessageShow();
    EXPECT_EQ(EdStatusDrewLast(), c.drawn);
    EXPECT_EQ(gCopies, c.drawn ? 1 : 0);
  }
}

TEST(EdTwoDigits, DropsTheFirstDigitOfValuePlusHundred) {
  const struct {
    int32_t value;
    const char* text;
  } cases[] = {{0, "00"}, {7, "07"}, {59, "59"}, {123, "23"}};
  for (const auto& c : cases) {
    char out[3];
    EdTwoDigits(c.value, out);
    EXPECT_STREQ(out, c.text) << c.value;
  }
}

}  // namespace
