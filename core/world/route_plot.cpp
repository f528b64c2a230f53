/*
 * Plots a sea route as a list of points. A breadth-first wave numbers the open cells of a copied
 * path grid outward from the start, then a back-trace follows the falling numbers from the target,
 * while sea-line tests thin its cells to turning points. These fill a fixed set of slots from the
 * back, so the result runs from the first turning point to the target, without the start. An empty
 * result means that no route was found.
 */
#include "core/world/route_plot.h"

#include <cmath>

#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/theatre.h"

namespace {

constexpr int32_t kW = kPathGridColumns;
constexpr int32_t kH = kPathGridRows;
constexpr int32_t kPathCell = kLandCellSize * (kLandMapColumns / kPathGridColumns);
constexpr int16_t kStartMark = 1;
// The wave writes marks of at most 200, so the goal's stays above them; not being 0, it is never
// overwritten by the wave.
constexpr int16_t kGoalMark = 3200;
constexpr int32_t kWaveMax = 200;
constexpr int32_t kSlots = 10;

constexpr int32_t kDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int32_t kDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
constexpr int32_t kOrder[8][8] = {
    {0, 1, 7, 2, 3, 5, 6, 4}, {1, 0, 2, 7, 3, 6, 4, 5}, {2, 1, 3, 0, 4, 7, 5, 6}, {3, 2, 4, 1, 5, 0, 6, 7},
    {4, 3, 5, 6, 2, 7, 1, 0}, {5, 4, 6, 3, 7, 2, 0, 1}, {6, 5, 7, 4, 0, 3, 1, 2}, {7, 6, 0, 1, 5, 4, 2, 3},
};

bool Inside(int32_t c, int32_t r) { return c >= 0 && r >= 0 && c < kW && r < kH; }

}  // namespace

std::vector<TheatrePoint> RoutePlot(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY,
                                    int32_t octantTurn) {
  const float bearing = GeoBearing(targetX - startX, targetY - startY);
  const int32_t whole = int32_t(std::fabs(bearing));
  // Adding 22 centres each octant on its direction, and the 8 keeps a negative turn from giving a
  // negative index. Bearing 90 gives 112 / 45 = 2; with a turn of -1, 9 % 8 = 1.
  const int32_t octant = (int32_t(GeoAngleAdd(float(whole), 22.0f)) / 45 + 8 + octantTurn % 8) % 8;
  std::vector<int16_t> grid(gPathGridBlock, gPathGridBlock + kW * kH);
  auto cell = [&](int32_t c, int32_t r) -> int16_t& { return grid[size_t(r) * kW + c]; };
  const int32_t sc = (startX - kLandMapOrigin) / kLandCellSize / 16, sr = (startY - kLandMapOrigin) / kLandCellSize / 16;
  const int32_t gc = (targetX - kLandMapOrigin) / kLandCellSize / 16, gr = (targetY - kLandMapOrigin) / kLandCellSize / 16;
  if (!Inside(sc, sr) || !Inside(gc, gr)) return {};
  cell(sc, sr) = kStartMark;
  cell(gc, gr) = kGoalMark;
  bool reached = false;
  for (int32_t k = 1; k < kWaveMax && !reached; ++k) {
    // Ring k lies within k - 1 cells of the start, which bounds the scan. Cells in row 0 or column
    // 0 can take a mark but do not spread it.
    for (int32_t r = std::max(1, sr - (k - 1)); r <= std::min(kH - 1, sr + (k - 1)); ++r) {
      for (int32_t c = std::max(1, sc - (k - 1)); c <= std::min(kW - 1, sc + (k - 1)); ++c) {
        if (cell(c, r) != k) continue;
        for (int32_t d = 0; d < 8; ++d) {
          const int32_t nc = c + kDx[d], nr = r + kDy[d];
          if (!Inside(nc, nr)) continue;
          if (cell(nc, nr) == 0) cell(nc, nr) = int16_t(k + 1);
          else if (cell(nc, nr) == kGoalMark) reached = true;
        }
      }
    }
  }
  // The trace runs from goal to start, so it prefers the opposite direction: octant 2 (east) takes
  // row 6, west first.
  const int32_t* order = kOrder[(octant + 4) % 8];
  // First step: the smallest positive mark below the goal's.
  int32_t c = gc, r = gr, best = -1;
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t nc = gc + kDx[order[i]], nr = gr + kDy[order[i]];
    if (!Inside(nc, nr)) continue;
    const int16_t v = cell(nc, nr);
    if (v > 0 && v < kGoalMark && (best < 0 || v < cell(c, r))) best = i, c = nc, r = nr;
  }
  if (best < 0) return {};
  int32_t expected = cell(c, r) - 1;
  TheatrePoint slots[kSlots];
  for (TheatrePoint& s : slots) s = {-1, -1};
  slots[kSlots - 1] = {targetX, targetY};
  TheatrePoint anchor = slots[kSlots - 1];
  int32_t slot = kSlots - 2;
  TheatrePoint last = anchor;
  for (;;) {
    // With a first cell marked 4, the walk visits marks 3 and 2, then stops here.
    if (expected == kStartMark) break;
    int32_t next = -1;
    for (int32_t i = 0; i < 8 && next < 0; ++i) {
      const int32_t nc = c + kDx[order[i]], nr = r + kDy[order[i]];
      if (Inside(nc, nr) && cell(nc, nr) == expected) next = i, c = nc, r = nr;
    }
    --expected;
    if (next < 0) return {};
    if (c == sc && r == sr) break;
    const TheatrePoint p = {kLandMapOrigin + c * kPathCell + kPathCell / 2, kLandMapOrigin + r * kPathCell + kPathCell / 2};
    if (GeoSeaLineClear(anchor.x, anchor.y, p.x, p.y) == 0) {
      // The walk turned out of sight of the anchor: the last point seen from
      // it becomes the turning point and the new anchor. Where none was seen
      // (the slot is still empty) the cell stepped from takes its place, so
      // that the anchor is never a point the walk did not pass.
      if (slots[slot].x == -1) slots[slot] = last;
      anchor = slots[slot];
      // No slot is left for another turning point, so the whole route is given up.
      if (--slot < 0) return {};
    }
    if (GeoSeaLineClear(anchor.x, anchor.y, p.x, p.y) != 0) {
      // Provisional: a later point seen from the same anchor replaces it.
      slots[slot] = p;
      if (GeoSeaLineClear(startX, startY, p.x, p.y) != 0) break;
    }
    last = p;
  }
  std::vector<TheatrePoint> route;
  for (const TheatrePoint& s : slots) {
    if (s.x != -1) route.push_back(s);
  }
  return route;
}
