// The day and night shading of the working palette.
#include <algorithm>
#include <cstring>

#include "core/world/calendar.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/res.h"
#include "platform/vid.h"
#include "stations/ins.h"

// Rebuilds the sky and bridge ranges of the working palette for the time of day. Full-strength
// colours are copied in first, then parts of them are overwritten with dimmed values before first
// light, through dawn and dusk, and after last light. Dimming reads from the source palettes and
// not from gPalette, so repeated calls do not darken the result further.
uint8_t gSkyPalette[768];

namespace {

constexpr int32_t kNightOutside = 30;  // percent
constexpr int32_t kNightMap = 50;

// Minutes of the day, compared as signed 16-bit values.
int16_t Minutes(int32_t hour, int32_t minute) { return static_cast<int16_t>(hour * 60 + minute); }
int16_t LightTime(int32_t which) { return Minutes(gDaylight[which][0], gDaylight[which][1]); }

// Both colour indexes are inclusive, at three bytes a colour; a component of 200 at 30 percent
// becomes 60.
void Scale(int32_t first, int32_t last, const uint8_t* source, int32_t percent) {
  for (int32_t i = first * 3; i < (last + 1) * 3; ++i)
    gPalette[i] = static_cast<uint8_t>(source[i] * percent / 100);
}

void Dim(int32_t outside, int32_t map) {
  Scale(16, 31, gSkyPalette, outside);
  Scale(48, 95, gSkyPalette, outside);
  Scale(224, 249, gBridgePalette, map);
}

}  // namespace

void LookSetDaylightPalette(int32_t apply) {
  gPalette[253 * 3 + 0] = 255;
  gPalette[253 * 3 + 1] = 0;
  gPalette[253 * 3 + 2] = 0;
  std::memcpy(gPalette + 16 * 3, gSkyPalette + 16 * 3, (127 - 16 + 1) * 3);
  std::memcpy(gPalette + 224 * 3, gBridgePalette + 224 * 3, (249 - 224 + 1) * 3);
  const int16_t now = Minutes(gClock.hour, gClock.minute);
  const int16_t first = LightTime(DAYLIGHT_FIRST_LIGHT), rise = LightTime(DAYLIGHT_SUNRISE);
  const int16_t set = LightTime(DAYLIGHT_SUNSET), last = LightTime(DAYLIGHT_LAST_LIGHT);
  if (now < first || now >= last) {
    Dim(kNightOutside, kNightMap);
  } else if (now < rise) {
    // Rises from 0 at first light towards 100 at sunrise: with 5:00 and 6:00, 5:30 gives 100 - 30
    // * 100 / 60 = 50. The branch conditions guarantee rise > first, so the divisor is not zero.
    const int32_t p = 100 - (rise - now) * 100 / (rise - first);
    Dim(std::max(p, kNightOutside), std::max(p, kNightMap));
  } else if (now >= set) {
    const int32_t p = (last - now) * 100 / (last - set);
    // The night levels act as floors, so dusk joins night without a jump: at p = 40 the outside
    // gets 40 and the map 50.
    Dim(std::max(p, kNightOutside), std::max(p, kNightMap));
  }
  // gPalette is already updated here; only sending it to the display is skipped.
  if (apply == 0 || gStationRequested == STATION_DAMAGE || gVidTable.setColour == nullptr) return;
  for (int32_t i = 0; i < 256; ++i) gVidTable.setColour(i, gPalette + 3 * i);
}
