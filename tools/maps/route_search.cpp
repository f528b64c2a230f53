#include "tools/maps/route_search.h"

#include <algorithm>
#include <climits>

#include "core/world/geo_land.h"
#include "core/world/theatre.h"

namespace {

constexpr int32_t kW = kLandMapColumns;
constexpr int32_t kH = kLandMapRows;
constexpr int32_t kPathCellCells = kLandMapColumns / kPathGridColumns;
constexpr uint8_t kUnreached = 255;
constexpr uint8_t kStart = 8;
constexpr int32_t kDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int32_t kDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

// Step costs: a cell straight or diagonal, and for every cell of clearance
// short of kClearance (22 nautical miles) from the nearest cell a ship may
// not enter, so that the way keeps to mid-channel and open water, where
// turning points see far past skerries and headlands. The weights are those
// that let most routes fit the table's eight points.
constexpr int32_t kStraightCost = 10;
constexpr int32_t kDiagonalCost = 14;
constexpr int32_t kClearance = 45;
constexpr int32_t kCoastCost = 2;
constexpr int32_t kMaxStepCost = kDiagonalCost + kCoastCost * kClearance;

// The cell a sea line takes a point to: the nearest, as the line test
// rounds.
int32_t LineCell(int32_t v) {
  const int32_t d = v - kLandMapOrigin;
  return d / kLandCellSize + (d % kLandCellSize >= kLandCellSize / 2 ? 1 : 0);
}

// A cell's corner, which both the line test and the land test take to the
// cell itself.
TheatrePoint Corner(int32_t i) {
  return {kLandMapOrigin + (i % kW) * kLandCellSize, kLandMapOrigin + (i / kW) * kLandCellSize};
}

int32_t IndexOf(const TheatrePoint& p) {
  const int32_t c = LineCell(p.x), r = LineCell(p.y);
  return c < 0 || r < 0 || c >= kW || r >= kH ? -1 : r * kW + c;
}

bool Clear(const TheatrePoint& a, const TheatrePoint& b) { return GeoSeaLineClear(a.x, a.y, b.x, b.y) != 0; }

// Turning points along `cells` (from's cell first, to's last), to itself not
// among them; empty only when from sees to, or as a guard where the way
// cannot be followed.
std::vector<TheatrePoint> Pull(const std::vector<int32_t>& cells, const TheatrePoint& from, const TheatrePoint& to) {
  // Each turning point is the farthest cell along the way found seen from
  // the one before, by doubling steps and then halving them; neighbouring
  // cells always see each other, so every turn advances.
  const int32_t last = int32_t(cells.size()) - 1;
  std::vector<TheatrePoint> points;
  TheatrePoint at = from;
  for (int32_t i = 0; !Clear(at, to);) {
    if (i == last) return {};  // a guard: the last cell sees its own point
    int32_t j = i + 1, step = 1;
    while (j + step <= last && Clear(at, Corner(cells[size_t(j + step)]))) j += step, step *= 2;
    while (step > 1) {
      step /= 2;
      if (j + step <= last && Clear(at, Corner(cells[size_t(j + step)]))) j += step;
    }
    at = Corner(cells[size_t(j)]);
    points.push_back(at);
    i = j;
  }
  // A turn that its neighbours see past is dropped.
  for (size_t k = 0; k < points.size();) {
    const TheatrePoint& before = k == 0 ? from : points[k - 1];
    const TheatrePoint& after = k + 1 == points.size() ? to : points[k + 1];
    if (Clear(before, after)) points.erase(points.begin() + std::ptrdiff_t(k));
    else ++k;
  }
  return points;
}

}  // namespace

RouteSearch::RouteSearch() : open_(size_t(kW) * kH, 0), back_(size_t(kW) * kH, kUnreached) {
  std::vector<uint8_t> land(kW);
  for (int32_t r = 0; r < kH; ++r) {
    land.assign(kW, 0);
    if (gLandMapRows[r] != kLandRowAllSea) {
      // The loader checked that the row's runs cover exactly its columns.
      const int16_t* run = gLandMapRuns + gLandMapRows[r];
      for (int32_t c = 0; c < kW; ++run) {
        for (int32_t n = *run < 0 ? -*run : *run; n > 0 && c < kW; --n) land[size_t(c++)] = *run < 0;
      }
    }
    for (int32_t c = 0; c < kW; ++c) {
      const bool pathOpen = gPathGridBlock[(r / kPathCellCells) * kPathGridColumns + c / kPathCellCells] == 0;
      open_[size_t(r) * kW + c] = !land[size_t(c)] && pathOpen;
    }
  }
  // Clearance: cells to the nearest closed cell in any of the 8 directions,
  // up to kClearance, by a forward and a backward pass.
  clearance_.assign(open_.size(), 0);
  auto relax = [&](int32_t c, int32_t r, int32_t dc, int32_t dr) {
    const int32_t nc = c + dc, nr = r + dr;
    const uint8_t from = nc < 0 || nr < 0 || nc >= kW || nr >= kH ? kClearance : clearance_[size_t(nr) * kW + nc];
    uint8_t& v = clearance_[size_t(r) * kW + c];
    v = std::min<uint8_t>(v, uint8_t(from + 1));
  };
  for (int32_t r = 0; r < kH; ++r) {
    for (int32_t c = 0; c < kW; ++c) {
      if (!open_[size_t(r) * kW + c]) continue;
      clearance_[size_t(r) * kW + c] = kClearance;
      relax(c, r, -1, 0), relax(c, r, -1, -1), relax(c, r, 0, -1), relax(c, r, 1, -1);
    }
  }
  for (int32_t r = kH - 1; r >= 0; --r) {
    for (int32_t c = kW - 1; c >= 0; --c) {
      if (!open_[size_t(r) * kW + c]) continue;
      relax(c, r, 1, 0), relax(c, r, 1, 1), relax(c, r, 0, 1), relax(c, r, -1, 1);
    }
  }
}

void RouteSearch::From(const TheatrePoint& start) {
  start_ = start;
  back_.assign(back_.size(), kUnreached);
  const int32_t s = IndexOf(start);
  if (s < 0 || !open_[size_t(s)]) return;
  // Cheapest ways first (a ring of buckets by cost, stale entries skipped).
  std::vector<int32_t> cost(open_.size(), INT32_MAX);
  std::vector<std::vector<int32_t>> ring(kMaxStepCost + 1);
  cost[size_t(s)] = 0;
  back_[size_t(s)] = kStart;
  ring[0].push_back(s);
  size_t pending = 1;
  for (int32_t level = 0; pending > 0; ++level) {
    std::vector<int32_t>& bucket = ring[size_t(level % (kMaxStepCost + 1))];
    for (size_t k = 0; k < bucket.size(); ++k) {
      const int32_t i = bucket[k];
      if (cost[size_t(i)] != level) continue;
      const int32_t c = i % kW, r = i / kW;
      for (int32_t d = 0; d < 8; ++d) {
        const int32_t nc = c + kDx[d], nr = r + kDy[d];
        if (nc < 0 || nr < 0 || nc >= kW || nr >= kH) continue;
        const size_t n = size_t(nr) * kW + nc;
        if (!open_[n]) continue;
        const int32_t next = level + (d % 2 ? kDiagonalCost : kStraightCost) + kCoastCost * (kClearance - clearance_[n]);
        if (next >= cost[n]) continue;
        cost[n] = next;
        back_[n] = uint8_t(d);  // reached by stepping in direction d
        ring[size_t(next % (kMaxStepCost + 1))].push_back(int32_t(n));
        ++pending;
      }
    }
    pending -= bucket.size();
    bucket.clear();
  }
}

std::vector<TheatrePoint> RouteSearch::To(const TheatrePoint& target, size_t maxPoints) const {
  const int32_t t = IndexOf(target);
  if (t < 0 || back_[size_t(t)] == kUnreached) return {};
  std::vector<int32_t> way;  // cells from the target back to the start
  for (int32_t i = t; back_[size_t(i)] != kStart;) {
    way.push_back(i);
    const uint8_t d = back_[size_t(i)];
    i = (i / kW - kDy[d]) * kW + (i % kW - kDx[d]);
  }
  way.push_back(IndexOf(start_));
  const std::vector<int32_t> cells(way.rbegin(), way.rend());

  // The way pulled tight from either end; the one with fewer turns.
  std::vector<TheatrePoint> points = Pull(cells, start_, target);
  std::vector<TheatrePoint> back = Pull({cells.rbegin(), cells.rend()}, target, start_);
  if (!back.empty() && (points.empty() || back.size() < points.size())) points.assign(back.rbegin(), back.rend());
  if (points.empty() && !Clear(start_, target)) return {};
  if (points.size() > maxPoints) return {};
  return points;
}
