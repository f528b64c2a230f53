// Land tests on the theatre's land map: one cell, a sea line between two
// world points, and a ship's line of sight, which smoke clouds also block.
#pragma once

#include <cstdint>

#include "core/world/weather.h"  // gVisualRange: its entry [0][0] bounds the smoke scan

// 255 when cell (column, row) is land; 0 for sea and for cells off the map.
uint8_t GeoIsLand(int32_t column, int32_t row);

// Whether every cell from (column0, row0) to (column1, row1), corners
// included, is sea (cells off the map are): one walk along each row's runs,
// where testing the cells one by one walks each row once a cell.
bool GeoSeaRect(int32_t column0, int32_t row0, int32_t column1, int32_t row1);

// Whether every land cell within a cell of the world rectangle with corners
// (x0, y0) and (x1, y1), either corner first, is sea: the quick answer for
// lines, tracks and turns out at sea, whose cell tests look no farther.
bool GeoSeaNear(int64_t x0, int64_t y0, int64_t x1, int64_t y1);

// 255 when no land cell lies on the line of cells between the two world
// points, both ends included; 0 otherwise.
uint8_t GeoSeaLineClear(int32_t x0, int32_t y0, int32_t x1, int32_t y1);

// 255 when ship a (the observer) has a clear line of sight to ship b; 0 when
// land or a smoke cloud blocks it.
uint8_t GeoShipLineOfSight(int16_t a, int16_t b);

void GeoSwapInt(int32_t* a, int32_t* b);

// Smoke-cloud sizes by distance step (here) and by zoom level (the map views).
constexpr int32_t kMapSmokeSizeCount = 16;
extern const int32_t gMapSmokeSizeTable[kMapSmokeSizeCount];
