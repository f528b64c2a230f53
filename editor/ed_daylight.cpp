/*
 * Looks up dawn, sunrise, sunset and night for the start date and turns them, with the start time,
 * into a light percentage that scales both the sighting ranges and the map colours. EdSetDaylight
 * fills gEdDaylight and then refreshes the ranges, while EdPaletteShade reads the same times.
 * After a change of date EdSetDaylight must therefore run before EdPaletteShade.
 */
#include "editor/ed_daylight.h"

#include <algorithm>
#include <cstring>

#include "editor/ed_scen.h"
#include "platform/res.h"
#include "platform/vid.h"

EdDaylight gEdDaylight;
int32_t gEdVisualRange[kSizeClassCount][kSizeClassCount];
uint8_t gEdBasePalette[768];

namespace {

constexpr int32_t kNightRange = 45;  // percent of the daylight range
constexpr int32_t kNightMap = 50;    // percent of the map colours' brightness
constexpr int32_t kMapFirst = 224;
constexpr int32_t kMapLast = 249;
constexpr int32_t kNoNight = 99;     // a dawn hour of 99: no night that day
constexpr int32_t kNoDay = -1;

int32_t Minutes(int32_t hour, int32_t minute) { return hour * 60 + minute; }

}  // namespace

int32_t EdLightPercent(int32_t floor) {
  const EdDaylight& d = gEdDaylight;
  if (d.dawnHour == kNoNight) return 100;
  if (d.dawnHour == kNoDay) return floor;
  const int32_t now = Minutes(gEdStart.hour, gEdStart.minute);
  const int32_t dawn = Minutes(d.dawnHour, d.dawnMinute);
  const int32_t sunrise = Minutes(d.sunriseHour, d.sunriseMinute);
  const int32_t sunset = Minutes(d.sunsetHour, d.sunsetMinute);
  const int32_t night = Minutes(d.nightHour, d.nightMinute);
  if (now < dawn || now >= night) return floor;
  // A table row whose twilight takes no time gives no division.
  if (now < sunrise) return sunrise > dawn ? std::max(floor, 100 - (sunrise - now) * 100 / (sunrise - dawn)) : floor;
  // With sunset 18:00 and night 18:40, 18:10 gives 30 * 100 / 40 = 75 percent; 18:30 gives 25,
  // which the floor lifts.
  if (now >= sunset) return night > sunset ? std::max(floor, (night - now) * 100 / (night - sunset)) : floor;
  return 100;
}

void EdUpdateVisibility() {
  const Weather w = gEdTail.weather;
  const int32_t force = std::clamp<int32_t>(w.windForce, 0, 12);
  const int32_t cloud = w.cloudCover;
  const int32_t light = EdLightPercent(kNightRange);
  for (int32_t i = 0; i < kSizeClassCount; ++i) {
    // Only pairs with j >= i are worked out; the result is mirrored to keep the table symmetric.
    for (int32_t j = i; j < kSizeClassCount; ++j) {
      int32_t range = gVisualRangeBase[i][j] * gWeatherVisFactor[force] / 100;
      range -= range * cloud / 100;
      range = light == 100 ? range : range * light / 100;
      gEdVisualRange[i][j] = range;
      gEdVisualRange[j][i] = range;
    }
  }
}

void EdSetDaylight() {
  const int32_t month = std::clamp<int32_t>(gEdStart.month, 0, 11);
  // Days 1 to 10, 11 to 21 and 22 to 31 give thirds 0, 1 and 2, so 15 March reads row 2 * 3 + 1 =
  // 7.
  const int32_t third = std::clamp<int32_t>(gEdStart.day / 11, 0, 2);
  const int32_t* row = gDaylightTable[month * 3 + third];
  // Row entries are hours times 100 plus minutes: 530 is 5:30.
  gEdDaylight = EdDaylight{row[0] / 100, row[0] % 100, row[1] / 100, row[1] % 100,
                           row[2] / 100, row[2] % 100, row[3] / 100, row[3] % 100};
  EdUpdateVisibility();
}

void EdPaletteShade() {
  const int32_t p = EdLightPercent(kNightMap);
  for (int32_t i = kMapFirst * 3; i < (kMapLast + 1) * 3; ++i) {
    // Shading from the base palette keeps repeated calls from darkening the colours further.
    gPalette[i] = static_cast<uint8_t>(gEdBasePalette[i] * p / 100);
  }
  if (gVidTable.setColour == nullptr) return;
  for (int32_t i = 0; i < 256; ++i) gVidTable.setColour(i, gPalette + 3 * i);
}
