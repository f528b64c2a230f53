/*
 * Works out how far ships can see from the clock and the weather, and lets the weather wander from
 * hour to hour. EnvSetDaylight must run first for a date: it fills gDaylight, which the visibility
 * and daylight tests read, then calls EnvUpdateVisibility to rebuild gVisualRange.
 * EnvWeatherHourly changes only gWeather, so the ranges follow at the next EnvUpdateVisibility.
 */
#include "core/world/weather.h"

#include "core/world/calendar.h"
#include "core/world/geo.h"
#include "core/world/rand.h"

Weather gWeather;
int16_t gDaylight[4][2];
int32_t gVisualRange[kSizeClassCount][kSizeClassCount];

// The bands meet without gaps or overlap, so each whole speed from 0 to 55 knots belongs to
// exactly one force.
const int32_t gBeaufortBands[kWindForceCount][2] = {
    {0, 1}, {2, 3}, {4, 6}, {7, 10}, {11, 16}, {17, 21}, {22, 27}, {28, 33}, {34, 40}, {41, 47}, {48, 55},
};

// Times rise within each row and stay before midnight, so the light tests need no wrap-around.
const int32_t gDaylightTable[36][4] = {
    {516, 635, 1732, 1851}, {519, 637, 1738, 1856}, {521, 638, 1745, 1902},  // January
    {521, 636, 1751, 1906}, {518, 632, 1757, 1911}, {513, 626, 1802, 1915},  // February
    {508, 620, 1805, 1917}, {500, 612, 1808, 1920}, {452, 603, 1811, 1922},  // March
    {442, 554, 1814, 1926}, {432, 545, 1817, 1930}, {423, 537, 1820, 1934},  // April
    {414, 531, 1824, 1941}, {408, 526, 1827, 1945}, {402, 522, 1831, 1951},  // May
    {358, 520, 1836, 1958}, {356, 520, 1839, 2003}, {357, 522, 1842, 2007},  // June
    {359, 524, 1843, 2008}, {403, 531, 1841, 2009}, {408, 542, 1824, 1958},  // July
    {415, 535, 1837, 1957}, {420, 539, 1831, 1950}, {424, 542, 1824, 1942},  // August
    {429, 544, 1815, 1930}, {432, 547, 1806, 1921}, {435, 549, 1757, 1911},  // September
    {436, 551, 1748, 1903}, {440, 554, 1739, 1853}, {443, 557, 1732, 1846},  // October
    {446, 602, 1725, 1841}, {450, 607, 1721, 1838}, {455, 613, 1719, 1837},  // November
    {500, 619, 1719, 1838}, {506, 625, 1722, 1841}, {511, 631, 1726, 1846},  // December
};

const int32_t gVisualRangeBase[kSizeClassCount][kSizeClassCount] = {
    {4000000, 3500000, 3200000},
    {3500000, 3200000, 2800000},
    {3200000, 2800000, 2400000},
};

const int32_t gWeatherVisFactor[13] = {100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40};

namespace {

int32_t Minutes(int32_t which) { return gDaylight[which][0] * 60 + gDaylight[which][1]; }

// Percent of the daylight range left at minute t of the day.
int32_t LightPercent(int32_t t) {
  // Twilight is a straight ramp with a floor of 45. With light at 5:16 and sunrise at 6:35, 5:55
  // gives 100 - 40 x 100 / 79 = 50.
  const int32_t first = Minutes(DAYLIGHT_FIRST_LIGHT);
  const int32_t rise = Minutes(DAYLIGHT_SUNRISE);
  const int32_t set = Minutes(DAYLIGHT_SUNSET);
  const int32_t last = Minutes(DAYLIGHT_LAST_LIGHT);
  if (t < first || t >= last) return 45;
  if (t >= rise && t < set) return 100;
  int32_t f = 45;
  if (t < rise) {
    f = rise > first ? 100 - (rise - t) * 100 / (rise - first) : 100;
  } else {
    f = last > set ? (last - t) * 100 / (last - set) : 45;
  }
  return f < 45 ? 45 : f;
}

int32_t Clamp(int32_t v, int32_t low, int32_t high) { return v < low ? low : v > high ? high : v; }

}  // namespace

void EnvSetDaylight() {
  const int32_t month = Clamp(gClock.month, 0, 11);
  // Days up to 10 give 0, 11 to 21 give 1, later ones 2; the clamp keeps day 33 and above inside
  // the month.
  const int32_t third = Clamp(gClock.day / 11, 0, 2);
  const int32_t* row = gDaylightTable[month * 3 + third];
  for (int32_t i = 0; i < 4; ++i) {
    gDaylight[i][0] = static_cast<int16_t>(row[i] / 100);
    gDaylight[i][1] = static_cast<int16_t>(row[i] % 100);
  }
  EnvUpdateVisibility();
}

void EnvUpdateVisibility() {
  const int32_t force = Clamp(gWeather.windForce, 0, 12);
  const int32_t cloud = gWeather.cloudCover;
  const int32_t light = LightPercent(gClock.hour * 60 + gClock.minute);
  for (int32_t a = 0; a < kSizeClassCount; ++a) {
    for (int32_t b = a; b < kSizeClassCount; ++b) {
      // Force 4, cloud 2 and light 50 take 4,000,000 to 3,200,000, then 3,136,000, then 1,568,000.
      int32_t r = gVisualRangeBase[a][b] * gWeatherVisFactor[force] / 100;
      r -= r * cloud / 100;
      if (light != 100) r = r * light / 100;
      gVisualRange[a][b] = r;
      gVisualRange[b][a] = r;
    }
  }
}

void EnvWeatherHourly() {
  const int32_t hour = gClock.hour;
  Weather w = gWeather;
  int32_t change = 0;
  // Force can change only at hours 1, 7, 13 and 19.
  if (hour % 6 == 1) {
    const int32_t r = RandBelow(100);
    change = r < 10 ? -2 : r < 25 ? -1 : r > 90 ? 2 : r > 75 ? 1 : 0;
    if (change != 0) {
      if (w.windForce == 0 && change < 0) change = -change;
      // A scenario force above 8 can only fall: from 10, any step ends at 8 or below.
      if (w.windForce > kWindForcePlayMax && change > 0) change = -change;
      w.windForce = static_cast<uint8_t>(Clamp(w.windForce + change, 0, kWindForcePlayMax));
    }
  }
  // These hours include the four above, where a wind step still in change also moves the cloud
  // unless this draw replaces it.
  if (hour % 2 == 1) {
    const int32_t r = RandBelow(100);
    if (r < 10) change = -1;
    if (r > 90) change = 1;
    if (change != 0) w.cloudCover = static_cast<int16_t>(Clamp(w.cloudCover + change, 0, kCloudCoverMax));
  }
  if (RandBelow(100) < 20) {
    const bool clockwise = RandBelow(100) < 50;
    const float turn = static_cast<float>(RandBelow(20));
    w.windDirection = clockwise ? GeoAngleAdd(w.windDirection, turn) : GeoAngleSub(w.windDirection, turn);
  }
  if (RandBelow(100) < 20) {
    if (RandBelow(100) < 50) {
      // A rise stops at 20 knots but never lowers a stronger wind.
      const int32_t raised = w.windSpeed + RandBelow(6);
      if (w.windSpeed < 20) w.windSpeed = raised > 20 ? 20 : raised;
    } else {
      const int32_t lowered = w.windSpeed - RandBelow(6);
      w.windSpeed = lowered < 0 ? 0 : lowered;
    }
  }
  const int32_t* band = gBeaufortBands[Clamp(w.windForce, 0, kWindForceCount - 1)];
  // The band has the last word: force 4 holds a speed raised to 20 down to 16.
  w.windSpeed = Clamp(w.windSpeed, band[0], band[1]);
  gWeather = w;
}

// Twilight counts as not daylight here, although LightPercent may still give more than 45.
uint8_t EnvIsDaylight() {
  const int32_t t = gClock.hour * 60 + gClock.minute;
  return t >= Minutes(DAYLIGHT_SUNRISE) && t < Minutes(DAYLIGHT_SUNSET) ? 255 : 0;
}
