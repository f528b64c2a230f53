// The route search over the theatre's path grid: a breadth-first wave over a
// copy of the grid from the start's cell to the target's, a back-trace from
// the target, and the cells of the back-trace pulled tight into at most ten
// waypoints, each leg a clear sea line. The path grid's open cells are those
// whose centres are sea and see the centres of their open neighbours, so a
// chain of cells is a chain of sea lines; the legs from the start and to the
// target are tested too.
#include "core/world/geo_route.h"

#include <cmath>
#include <vector>

#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/theatre.h"
#include "platform/mem.h"

const int8_t gPathDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
const int8_t gPathDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
const int8_t gPathOrder[8][8] = {
    {0, 1, 7, 2, 3, 5, 6, 4}, {1, 0, 2, 7, 3, 6, 4, 5}, {2, 1, 3, 0, 4, 7, 5, 6},
    {3, 2, 4, 1, 5, 0, 6, 7}, {4, 3, 5, 6, 2, 7, 1, 0}, {5, 4, 6, 3, 7, 2, 0, 1},
    {6, 5, 7, 4, 0, 3, 1, 2}, {7, 6, 0, 1, 5, 4, 2, 3},
};
const int8_t gPathReverse[8] = {4, 5, 6, 7, 0, 1, 2, 3};

namespace {

constexpr int16_t kStartMark = 1;
constexpr int16_t kGoalMark = 3200;
// Blocked cells of the copy: whatever value the theatre gives them, they take
// one that no wave ring and no mark can equal.
constexpr int16_t kBlocked = -1;

bool InGrid(int32_t c, int32_t r) {
  return c >= 0 && c < kPathGridColumns && r >= 0 && r < kPathGridRows;
}

// Path-grid cell of a world coordinate; -1 off the grid on the low side.
int32_t GridCell(int32_t world) {
  const int64_t local = int64_t(world) - kLandMapOrigin;
  if (local < 0) return -1;
  return int32_t(local / kLandCellSize / 16);
}

TfRoutePoint Centre(int32_t c, int32_t r) {
  return {kLandMapOrigin + c * kGeoPathCellUnits + kGeoPathCellUnits / 2, kLandMapOrigin + r * kGeoPathCellUnits + kGeoPathCellUnits / 2};
}

bool Clear(const TfRoutePoint& a, const TfRoutePoint& b) { return GeoSeaLineClear(a.x, a.y, b.x, b.y) != 0; }

struct Search {
  int16_t* grid;
  int32_t sc, sr, gc, gr;
  TfRoutePoint start, target;
  // The start or the target sees the centre of its own cell, which is open:
  // the route may pass that centre on its way to the neighbours.
  bool startVia, goalVia;
  // The target lies on land and the route may end there: every neighbour of
  // its cell leads onto it.
  bool ashore;

  int16_t& At(int32_t c, int32_t r) { return grid[r * kPathGridColumns + c]; }

  // The point a leg ends at in cell (c, r): the start's own position in its
  // cell, the centre elsewhere.
  TfRoutePoint Point(int32_t c, int32_t r) const { return c == sc && r == sr ? start : Centre(c, r); }

  // Cell (c, r) beside the start: the start sees it, itself or by its own
  // cell's centre (open neighbours' centres see each other).
  bool SeenFromStart(int32_t c, int32_t r) const { return startVia || Clear(start, Centre(c, r)); }
  bool SeenFromGoal(int32_t c, int32_t r) const {
    return ashore || Clear(target, Point(c, r)) || (goalVia && Clear(Centre(gc, gr), Point(c, r)));
  }

  // Spreads the wave ring by ring; true when it touched the goal. The first
  // ring takes only cells that the start sees, and the goal counts as
  // touched only from a cell that the target sees, so that the legs at both
  // ends of a route are sea lines as much as those between cells.
  bool Wave() {
    bool complete = false;
    for (int32_t m = 1; m < kGeoPathMaxRings && !complete; ++m) {
      const int32_t c0 = sc - (m - 1) < 1 ? 1 : sc - (m - 1);
      const int32_t c1 = sc + (m - 1) > kPathGridColumns - 1 ? kPathGridColumns - 1 : sc + (m - 1);
      const int32_t r0 = sr - (m - 1) < 1 ? 1 : sr - (m - 1);
      const int32_t r1 = sr + (m - 1) > kPathGridRows - 1 ? kPathGridRows - 1 : sr + (m - 1);
      for (int32_t r = r0; r <= r1; ++r) {
        for (int32_t c = c0; c <= c1; ++c) {
          if (At(c, r) != m) continue;
          for (int32_t d = 0; d < 8; ++d) {
            const int32_t nc = c + gPathDx[d];
            const int32_t nr = r + gPathDy[d];
            if (!InGrid(nc, nr)) continue;
            int16_t& n = At(nc, nr);
            if (n == 0) {
              if (m == kStartMark && !SeenFromStart(nc, nr)) continue;
              n = int16_t(m + 1);
            } else if (n == kGoalMark && SeenFromGoal(c, r)) {
              complete = true;
            }
          }
        }
      }
    }
    return complete;
  }

  // The back-trace from the goal toward the start, which ends at the first
  // cell that the start sees: the points of its cells, the target first;
  // false when the trace breaks off.
  bool Trace(const int8_t* order, std::vector<TfRoutePoint>& way) {
    // First step: of the neighbours that the target sees, the one nearest the
    // start by the wave (the earlier in preference order on a tie).
    int32_t c = gc;
    int32_t r = gr;
    int32_t best = kGoalMark;
    int32_t next = -1;
    for (int32_t k = 0; k < 8; ++k) {
      const int32_t nc = gc + gPathDx[order[k]];
      const int32_t nr = gr + gPathDy[order[k]];
      if (!InGrid(nc, nr)) continue;
      const int16_t v = At(nc, nr);
      if (v > 0 && v < best && SeenFromGoal(nc, nr)) {
        best = v;
        next = order[k];
      }
    }
    if (next < 0) return false;
    way.assign(1, target);
    if (!ashore && !Clear(target, Point(gc + gPathDx[next], gr + gPathDy[next]))) way.push_back(Centre(gc, gr));
    for (int32_t wanted = best;;) {
      c += gPathDx[next];
      r += gPathDy[next];
      if (c == sc && r == sr) return true;
      way.push_back(Centre(c, r));
      // The first ring holds only cells that the start sees.
      if (--wanted == kStartMark || Clear(start, way.back())) return true;
      next = -1;
      for (int32_t k = 0; k < 8 && next < 0; ++k) {
        const int32_t nc = c + gPathDx[order[k]];
        const int32_t nr = r + gPathDy[order[k]];
        if (InGrid(nc, nr) && At(nc, nr) == wanted) next = order[k];
      }
      if (next < 0) return false;
    }
  }
};

// The way pulled tight: from its first point on, each turning point is the
// farthest point of the way that the one before sees (neighbouring points of
// the way always see each other). The way's ends are not among them.
std::vector<TfRoutePoint> Pull(const std::vector<TfRoutePoint>& way) {
  std::vector<TfRoutePoint> turns;
  const size_t last = way.size() - 1;
  for (size_t anchor = 0;;) {
    size_t j = last;
    while (j > anchor + 1 && !Clear(way[anchor], way[j])) --j;
    if (j == last) return turns;
    turns.push_back(way[j]);
    anchor = j;
  }
}

// route: the start, the turning points, the target. A turning point that the
// points on either side of it see past is dropped; the first, which the
// trace ended at because the start sees it, stays.
void MergeLegs(std::vector<TfRoutePoint>& route) {
  for (size_t k = 2; k + 1 < route.size();) {
    if (Clear(route[k - 1], route[k + 1])) {
      route.erase(route.begin() + std::ptrdiff_t(k));
    } else {
      ++k;
    }
  }
}

}  // namespace

int32_t GeoPlanRoute(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY, int32_t octantShift,
                     TfRoutePoint route[kTfRoutePoints], bool endAshore) {
  if (gPathGridBlock == nullptr) return -1;
  const float b = GeoBearing(int32_t(int64_t(targetX) - startX), int32_t(int64_t(targetY) - startY));
  const int32_t octant = ((int32_t(std::fabs(b)) + 22) % 360 / 45 + 8 + octantShift % 8) % 8;

  Search s{};
  s.sc = GridCell(startX);
  s.sr = GridCell(startY);
  s.gc = GridCell(targetX);
  s.gr = GridCell(targetY);
  s.start = {startX, startY};
  s.target = {targetX, targetY};
  if (!InGrid(s.sc, s.sr) || !InGrid(s.gc, s.gr)) return -1;
  s.ashore = endAshore && !Clear(s.target, s.target);

  s.grid = static_cast<int16_t*>(MemAlloc(kPathGridBytes));
  for (int32_t i = 0; i < kPathGridColumns * kPathGridRows; ++i) {
    s.grid[i] = gPathGridBlock[i] == 0 ? 0 : kBlocked;
  }
  s.startVia = s.At(s.sc, s.sr) == 0 && Clear(s.start, Centre(s.sc, s.sr));
  s.goalVia = s.At(s.gc, s.gr) == 0 && Clear(s.target, Centre(s.gc, s.gr));
  s.At(s.sc, s.sr) = kStartMark;
  s.At(s.gc, s.gr) = kGoalMark;

  std::vector<TfRoutePoint> way;
  const bool found = s.Wave() && s.Trace(gPathOrder[gPathReverse[octant]], way);
  MemFree(s.grid);
  if (!found) return -1;
  // The way from the target to the start pulled tight from either end, the
  // one with fewer turns taken (the target's end on a tie); a start that
  // sees the target still steers at the cell where the trace ended.
  if (!Clear(way.back(), s.start)) way.push_back(Centre(s.sc, s.sr));
  way.push_back(s.start);
  std::vector<TfRoutePoint> turns = Pull(way);
  std::vector<TfRoutePoint> fromStart = Pull({way.rbegin(), way.rend()});
  if (fromStart.size() < turns.size()) turns.assign(fromStart.rbegin(), fromStart.rend());
  if (turns.empty() && way.size() > 2) turns.push_back(way[way.size() - 2]);

  // From the start on: the turning points, then the target.
  std::vector<TfRoutePoint> legs{s.start};
  legs.insert(legs.end(), turns.rbegin(), turns.rend());
  legs.push_back(s.target);
  MergeLegs(legs);
  const size_t seaLegs = s.ashore ? legs.size() - 2 : legs.size() - 1;
  for (size_t k = 0; k < seaLegs; ++k) {
    if (!Clear(legs[k], legs[k + 1])) return -1;
  }
  // A way with more turning points than a route holds: its first ones, the
  // last of them a turning point to plan the rest of the way from.
  for (int32_t i = 0; i < kTfRoutePoints; ++i) {
    route[i] = size_t(i) + 1 < legs.size() ? legs[size_t(i) + 1] : TfRoutePoint{-1, -1};
  }
  return legs.size() - 1 > size_t(kTfRoutePoints) ? kGeoRouteTooLong : 0;
}

