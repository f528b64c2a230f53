// The path search: a breadth-first wave over a copy of the path grid from the
// ship's cell to the target's, a back-trace from the target, and the cells of
// the back-trace pulled tight into at most ten waypoints that each see the
// one before along a clear sea line.
#include "sim/nav.h"

#include <cmath>

#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/rand.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "sim/ship.h"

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
constexpr int32_t kSlots = kTfRoutePoints;

bool InGrid(int32_t c, int32_t r) {
  return c >= 0 && c < kPathGridColumns && r >= 0 && r < kPathGridRows;
}

// Path-grid cell of a world coordinate; -1 off the grid on the low side.
int32_t GridCell(int32_t world) {
  const int64_t local = int64_t(world) - kLandMapOrigin;
  if (local < 0) return -1;
  return int32_t(local / kLandCellSize / 16);
}

struct Search {
  int16_t* grid;
  int32_t sc, sr, gc, gr;

  int16_t& At(int32_t c, int32_t r) { return grid[r * kPathGridColumns + c]; }

  // Spreads the wave ring by ring; true when it touched the goal.
  bool Wave() {
    bool complete = false;
    for (int32_t m = 1; m < kNavMaxRings && !complete; ++m) {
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
              n = int16_t(m + 1);
            } else if (n == kGoalMark) {
              complete = true;
            }
          }
        }
      }
    }
    return complete;
  }
};

}  // namespace

int32_t NavFindPath(int16_t tf, int16_t side, int16_t ship, int32_t targetX, int32_t targetY) {
  if (ship < 0 || ship >= kMaxShips || side < 0 || side >= kSideCount) return -1;
  if (tf < -1 || tf >= kTaskForcesPerSide || gPathGridBlock == nullptr) return -1;
  const int32_t shipX = gShips[ship].x;
  const int32_t shipY = gShips[ship].y;

  const float b = GeoBearing(int32_t(int64_t(targetX) - shipX), int32_t(int64_t(targetY) - shipY));
  int32_t octant = ((int32_t(std::fabs(b)) + 22) % 360) / 45;
  if (side != gPlayerSide) octant = RandBelow(2) == 1 ? (octant + 1) % 8 : (octant + 7) % 8;

  Search s{};
  s.sc = GridCell(shipX);
  s.sr = GridCell(shipY);
  s.gc = GridCell(targetX);
  s.gr = GridCell(targetY);
  if (!InGrid(s.sc, s.sr) || !InGrid(s.gc, s.gr)) return -1;

  s.grid = static_cast<int16_t*>(MemAlloc(kPathGridBytes));
  for (int32_t i = 0; i < kPathGridColumns * kPathGridRows; ++i) {
    s.grid[i] = gPathGridBlock[i] == 0 ? 0 : kBlocked;
  }
  s.At(s.sc, s.sr) = kStartMark;
  s.At(s.gc, s.gr) = kGoalMark;

  int32_t result = -1;
  // Waypoints in coordinates relative to the world origin.
  int32_t wx[kSlots];
  int32_t wy[kSlots];
  for (int32_t i = 0; i < kSlots; ++i) wx[i] = wy[i] = -1;
  wx[kSlots - 1] = int32_t(int64_t(targetX) - kLandMapOrigin);
  wy[kSlots - 1] = int32_t(int64_t(targetY) - kLandMapOrigin);
  int32_t anchorX = wx[kSlots - 1];
  int32_t anchorY = wy[kSlots - 1];
  int32_t fill = kSlots - 2;

  if (s.Wave()) {
    const int8_t* order = gPathOrder[gPathReverse[octant]];
    int32_t c = s.gc;
    int32_t r = s.gr;
    int32_t wanted = 0;
    bool failed = false;
    for (bool first = true;; first = false) {
      int32_t next = -1;
      if (first) {
        int32_t best = kGoalMark;
        for (int32_t k = 0; k < 8; ++k) {
          const int32_t nc = c + gPathDx[order[k]];
          const int32_t nr = r + gPathDy[order[k]];
          if (!InGrid(nc, nr)) continue;
          const int16_t v = s.At(nc, nr);
          if (v > 0 && v < best) {
            best = v;
            next = order[k];
          }
        }
        if (next < 0) {
          failed = true;
          break;
        }
        wanted = best;
      } else {
        if (wanted == kStartMark) break;
        for (int32_t k = 0; k < 8 && next < 0; ++k) {
          const int32_t nc = c + gPathDx[order[k]];
          const int32_t nr = r + gPathDy[order[k]];
          if (InGrid(nc, nr) && s.At(nc, nr) == wanted) next = order[k];
        }
        if (next < 0) {
          failed = true;
          break;
        }
      }
      c += gPathDx[next];
      r += gPathDy[next];
      --wanted;
      if (c == s.sc && r == s.sr) break;

      // Past the first slot: the route needs more than nine turn points.
      if (fill < 0) {
        failed = true;
        break;
      }
      const int32_t px = c * kNavCellUnits + kNavCellUnits / 2;
      const int32_t py = r * kNavCellUnits + kNavCellUnits / 2;
      if (GeoSeaLineClear(anchorX + kLandMapOrigin, anchorY + kLandMapOrigin, px + kLandMapOrigin,
                          py + kLandMapOrigin) == 0) {
        // The slot holds the cell before this one, which sees it: that cell
        // becomes a turn point, and this one starts the next slot.
        anchorX = wx[fill];
        anchorY = wy[fill];
        if (--fill < 0 || anchorX == -1) {
          failed = true;
          break;
        }
      }
      wx[fill] = px;
      wy[fill] = py;
      if (GeoSeaLineClear(shipX, shipY, px + kLandMapOrigin, py + kLandMapOrigin)) break;
    }

    if (!failed) {
      PlotPoint packed[kSlots];
      int32_t n = 0;
      for (int32_t i = 0; i < kSlots; ++i) {
        if (wx[i] == -1) continue;
        packed[n++] = {wx[i] + kLandMapOrigin, wy[i] + kLandMapOrigin};
      }
      for (int32_t i = n; i < kSlots; ++i) packed[i] = {-1, -1};
      for (int32_t i = 0; i < kSlots; ++i) {
        if (tf >= 0) {
          gTaskForces[side][tf].route[i].x = packed[i].x;
          gTaskForces[side][tf].route[i].y = packed[i].y;
        } else {
          gShipPlots[ship][i] = packed[i];
        }
      }
      result = 0;
    }
  }
  MemFree(s.grid);
  return result;
}
