#include "core/world/geo_land.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/world/geo.h"
#include "core/world/smoke.h"
#include "core/world/theatre.h"
#include "core/world/world.h"

const int32_t gMapSmokeSizeTable[kMapSmokeSizeCount] = {100, 50, 20, 10, 4, 4, 4, 4,
                                                         4,   4,  4,  4,  4, 4, 4, 4};

uint8_t GeoIsLand(int32_t column, int32_t row) {
  if (column < 0 || column >= kLandMapColumns || row < 0 || row >= kLandMapRows) return 0;
  const int16_t first = gLandMapRows[row];
  if (first == kLandRowAllSea || gLandMapRuns == nullptr) return 0;
  // The loader checked that every row's runs cover exactly its columns.
  const int16_t* run = gLandMapRuns + first;
  int32_t sum = 0;
  bool land = false;
  while (sum <= column) {
    const int32_t n = *run++;
    land = n < 0;
    sum += land ? -n : n;
  }
  return land ? 255 : 0;
}

bool GeoSeaRect(int32_t column0, int32_t row0, int32_t column1, int32_t row1) {
  if (gLandMapRuns == nullptr) return true;
  const int32_t first = std::max(row0, 0);
  const int32_t last = std::min(row1, kLandMapRows - 1);
  for (int32_t row = first; row <= last; ++row) {
    const int16_t start = gLandMapRows[row];
    if (start == kLandRowAllSea) continue;
    const int16_t* run = gLandMapRuns + start;
    // Run by run until the rectangle's last column: each run covers the
    // columns [sum, sum + n).
    for (int32_t sum = 0; sum <= column1 && sum < kLandMapColumns;) {
      const int32_t n = *run++;
      const int32_t width = n < 0 ? -n : n;
      if (n < 0 && sum + width > column0) return false;
      sum += width;
    }
  }
  return true;
}

bool GeoSeaNear(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  const auto cell = [](int64_t v) { return int32_t(std::floor((double(v) - kLandMapOrigin) / kLandCellSize)); };
  return GeoSeaRect(cell(std::min(x0, x1)) - 1, cell(std::min(y0, y1)) - 1, cell(std::max(x0, x1)) + 1,
                    cell(std::max(y0, y1)) + 1);
}

void GeoSwapInt(int32_t* a, int32_t* b) {
  const int32_t t = *a;
  *a = *b;
  *b = t;
}

namespace {

// Positions right of or below the origin round to the nearest cell, those
// left of or above it truncate toward zero. Wide arithmetic: a position far
// off the map must not overflow on its way to a cell number.
int32_t LineCell(int32_t v) {
  const int64_t d = int64_t(v) - kLandMapOrigin;
  int64_t cell = d / kLandCellSize;
  if (d % kLandCellSize >= kLandCellSize / 2) ++cell;
  return int32_t(cell);
}

// Bearing of a vector too long for int32: halving both components keeps the
// bearing, as the bearing routine itself halves long vectors.
float WideBearing(int64_t dx, int64_t dy) {
  while (dx > INT32_MAX || dx < -INT32_MAX || dy > INT32_MAX || dy < -INT32_MAX) {
    dx /= 2;
    dy /= 2;
  }
  return GeoBearing(int32_t(dx), int32_t(dy));
}

// Smoke half-width in whole degrees at octagonal distance d. Clouds farther
// than the size table reaches keep its last (smallest) size, so a distant
// cloud still hides what lies right behind it.
int32_t SmokeHalfWidth(int64_t d) {
  const int64_t step = std::min<int64_t>(d / kLandCellSize, kMapSmokeSizeCount - 1);
  return gMapSmokeSizeTable[step] / 2;
}

}  // namespace

uint8_t GeoSeaLineClear(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  x0 = LineCell(x0);
  y0 = LineCell(y0);
  x1 = LineCell(x1);
  y1 = LineCell(y1);
  const int32_t ex = std::abs(x1 - x0);
  const int32_t ey = std::abs(y1 - y0);
  // The walk always runs toward the larger coordinate of the longer axis, so
  // A to B and B to A visit the same cells.
  if (ey > ex) {
    if (y0 > y1) {
      GeoSwapInt(&x0, &x1);
      GeoSwapInt(&y0, &y1);
    }
    const int32_t step = x1 > x0 ? 1 : -1;
    const int32_t dy = y1 - y0;
    const int32_t dx = ex;
    int32_t e = 2 * dx - dy;
    int32_t x = x0;
    if (GeoIsLand(x, y0)) return 0;
    for (int32_t y = y0 + 1; y <= y1; ++y) {
      if (e >= 0) {
        x += step;
        e += 2 * dx - 2 * dy;
      } else {
        e += 2 * dx;
      }
      if (GeoIsLand(x, y)) return 0;
    }
  } else {
    if (x0 > x1) {
      GeoSwapInt(&x0, &x1);
      GeoSwapInt(&y0, &y1);
    }
    const int32_t step = y1 > y0 ? 1 : -1;
    const int32_t dx = x1 - x0;
    const int32_t dy = ey;
    int32_t e = 2 * dy - dx;
    int32_t y = y0;
    if (GeoIsLand(x0, y)) return 0;
    for (int32_t x = x0 + 1; x <= x1; ++x) {
      if (e >= 0) {
        y += step;
        e += 2 * dy - 2 * dx;
      } else {
        e += 2 * dy;
      }
      if (GeoIsLand(x, y)) return 0;
    }
  }
  return 255;
}

uint8_t GeoShipLineOfSight(int16_t a, int16_t b) {
  const int32_t ax = gShips[a].x;
  const int32_t ay = gShips[a].y;
  const int32_t bx = gShips[b].x;
  const int32_t by = gShips[b].y;
  const uint8_t clear = GeoSeaLineClear(ax, ay, bx, by);
  if (clear == 0 || gSmokeActive == 0) return clear;
  const float toTarget = WideBearing(int64_t(bx) - ax, int64_t(by) - ay);
  for (const SmokeCloud& cloud : gSmokeClouds) {
    const int32_t countdown = cloud.countdown;
    if (countdown < 0) continue;
    const int32_t cx = cloud.x;
    const int32_t cy = cloud.y;
    // Restored clouds may lie anywhere: wide arithmetic for the distance.
    const int64_t dx = std::abs(int64_t(ax) - cx);
    const int64_t dy = std::abs(int64_t(ay) - cy);
    const int64_t d = std::max(dx, dy) + std::min(dx, dy) / 2;
    // Clouds are not sorted by distance: the first one out of sight range
    // ends the scan, as the game has always done.
    if (d > gVisualRange[0][0]) return clear;
    const float toCloud = WideBearing(int64_t(cx) - ax, int64_t(cy) - ay);
    if (std::fabs(GeoAngleDiff(toCloud, toTarget)) < float(SmokeHalfWidth(d))) return 0;
  }
  return clear;
}
