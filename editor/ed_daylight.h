// The light of the scenario's first day: dawn, sunrise, sunset and night
// from the start date, the visual ranges that follow from them, the start
// time and the weather, and the day-and-night shading of the map colours.
#pragma once

#include <cstdint>

#include "core/world/weather.h"

struct EdDaylight {
  int32_t dawnHour, dawnMinute;
  int32_t sunriseHour, sunriseMinute;
  int32_t sunsetHour, sunsetMinute;
  int32_t nightHour, nightMinute;
};
extern EdDaylight gEdDaylight;
// By the size class of the sighting ship and of the target; symmetric.
extern int32_t gEdVisualRange[kSizeClassCount][kSizeClassCount];

// The palette the shading starts from (".\ART\BRDG0.PCX", read at start-up).
extern uint8_t gEdBasePalette[768];

// The light times for the start date, then the visual ranges.
void EdSetDaylight();
// The visual ranges for the start time and the weather, with the light
// times as they stand.
void EdUpdateVisibility();
// The percentage of daylight at the start time: 100 in full day, `floor`
// at night, and in between across dawn and dusk.
int32_t EdLightPercent(int32_t floor);
// Map colours 224..249 of the working palette from the base palette,
// shaded by the start time; then all 256 entries to the display.
void EdPaletteShade();
