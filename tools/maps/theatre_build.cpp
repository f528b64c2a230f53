#include "tools/maps/theatre_build.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/world/geo_land.h"
#include "core/world/geo_route.h"
#include "core/world/theatre.h"
#include "tools/maps/route_search.h"

namespace {

constexpr int32_t kUnitsPerNm = 200000;
constexpr int32_t kPathCell = kLandCellSize * (kLandMapColumns / kPathGridColumns);

int32_t CellOf(int32_t v) { return (v - kLandMapOrigin) / kLandCellSize; }
bool SeaAt(int32_t c, int32_t r) { return GeoIsLand(c, r) == 0; }
TheatrePoint CentreOf(int32_t c, int32_t r) {
  return {kLandMapOrigin + c * kLandCellSize + kLandCellSize / 2, kLandMapOrigin + r * kLandCellSize + kLandCellSize / 2};
}

bool PathOpen(const TheatrePoint& p) {
  const int32_t c = (p.x - kLandMapOrigin) / kPathCell, r = (p.y - kLandMapOrigin) / kPathCell;
  return c >= 0 && r >= 0 && c < kPathGridColumns && r < kPathGridRows &&
         gPathGridBlock[size_t(r) * kPathGridColumns + c] == 0;
}

bool Clear(const TheatrePoint& a, const TheatrePoint& b) { return GeoSeaLineClear(a.x, a.y, b.x, b.y) != 0; }

// A route search can start or end at p: it sees the centre of an open path
// cell in its own or a neighbouring one.
bool SeesOpenCell(const TheatrePoint& p) {
  const int32_t c0 = (p.x - kLandMapOrigin) / kPathCell, r0 = (p.y - kLandMapOrigin) / kPathCell;
  for (int32_t r = r0 - 1; r <= r0 + 1; ++r) {
    for (int32_t c = c0 - 1; c <= c0 + 1; ++c) {
      const TheatrePoint centre{kLandMapOrigin + c * kPathCell + kPathCell / 2, kLandMapOrigin + r * kPathCell + kPathCell / 2};
      if (PathOpen(centre) && Clear(p, centre)) return true;
    }
  }
  return false;
}

// The nearest cell centre within `radius` cells that passes `good`, or p
// itself when p's cell passes; x = -1 when there is none.
template <typename Good>
TheatrePoint Nearest(const TheatrePoint& p, int32_t radius, Good good) {
  const int32_t c0 = CellOf(p.x), r0 = CellOf(p.y);
  if (good(c0, r0)) return p;
  for (int32_t d = 1; d <= radius; ++d) {
    TheatrePoint best{-1, -1};
    int64_t bestDist = INT64_MAX;
    for (int32_t r = r0 - d; r <= r0 + d; ++r) {
      for (int32_t c = c0 - d; c <= c0 + d; ++c) {
        if (std::max(std::abs(c - c0), std::abs(r - r0)) != d || !good(c, r)) continue;
        const int64_t dist = int64_t(c - c0) * (c - c0) + int64_t(r - r0) * (r - r0);
        if (dist < bestDist) bestDist = dist, best = CentreOf(c, r);
      }
    }
    if (best.x != -1) return best;
  }
  return {-1, -1};
}

TheatrePoint Project(const TheatreProjection& p, const GeoPoint& g) {
  double x, y;
  TheatreProject(p, g.lon, g.lat, &x, &y);
  return {int32_t(std::lround(x)), int32_t(std::lround(y))};
}

TheatreRect Area(const TheatreProjection& p, const TheatreAreaDef& a) {
  const TheatrePoint c = Project(p, a.centre);
  const int32_t hw = int32_t(a.widthNm / 2 * p.scale * kUnitsPerNm);
  const int32_t hh = int32_t(a.heightNm / 2 * p.scale * kUnitsPerNm);
  auto clampX = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, kLandMapOrigin, kLandMapOrigin + 319999999)); };
  auto clampY = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, kLandMapOrigin, kLandMapOrigin + 239999999)); };
  return {clampX(int64_t(c.x) - hw), clampY(int64_t(c.y) - hh), clampX(int64_t(c.x) + hw), clampY(int64_t(c.y) + hh)};
}

// A patrol box at sea by the approach point: four corners, each edge and the
// way from the approach point to the first corner clear of land. The box
// shrinks and moves off the coast until one fits.
std::vector<TheatrePoint> PatrolBox(const TheatrePoint& approach) {
  std::vector<TheatrePoint> points(kTheatrePatrolPoints, TheatrePoint{-1, -1});
  for (int32_t halfNm : {15, 10, 6, 3}) {
    const int32_t h = halfNm * kUnitsPerNm;
    const int32_t shifts[9][2] = {{0, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    for (const auto& s : shifts) {
      const int32_t cx = approach.x + s[0] * h, cy = approach.y + s[1] * h;
      const TheatrePoint box[4] = {{cx - h, cy - h}, {cx + h, cy - h}, {cx + h, cy + h}, {cx - h, cy + h}};
      bool ok = Clear(approach, box[0]);
      for (int32_t i = 0; i < 4 && ok; ++i) ok = Clear(box[i], box[(i + 1) % 4]) && PathOpen(box[i]);
      if (!ok) continue;
      std::copy(box, box + 4, points.begin());
      return points;
    }
  }
  points[0] = approach;
  return points;
}

// The turning points of a route, the destination not among them: each on
// the sea in an open path cell, each leg clear, at most the table's points.
bool RouteSound(const TheatrePoint& from, const TheatrePoint& to, const std::vector<TheatrePoint>& route) {
  if (route.empty() || route.size() > size_t(kTheatreRoutePoints)) return false;
  TheatrePoint at = from;
  for (const TheatrePoint& p : route) {
    if (!Clear(at, p) || GeoIsLand(CellOf(p.x), CellOf(p.y)) != 0 || !PathOpen(p)) return false;
    at = p;
  }
  return Clear(at, to);
}

// A preset route where the straight way between the approach points crosses
// land: the route plot's turning points, or where they fail the search over
// the land map's cells spread from `from` (spread here on first use).
bool Route(const TheatrePoint& from, const TheatrePoint& to, RouteSearch& search, bool& spread,
           TheatreRouteDefault& out) {
  if (Clear(from, to)) return false;
  // The programs' own search, with the directions the player's side tries.
  std::vector<TheatrePoint> route;
  TfRoutePoint plotted[kTfRoutePoints];
  if (GeoPlanRoute(from.x, from.y, to.x, to.y, 0, plotted) == 0) {
    for (const TfRoutePoint& p : plotted) {
      if (p.x != -1) route.push_back({p.x, p.y});
    }
    route.pop_back();  // the destination; the game appends it itself
  }
  if (!RouteSound(from, to, route)) {
    if (!spread) search.From(from), spread = true;
    route = search.To(to, kTheatreRoutePoints);
    if (!RouteSound(from, to, route)) return false;
  }
  for (TheatrePoint& p : out.points) p = {-1, -1};
  std::copy(route.begin(), route.end(), out.points);
  return true;
}

}  // namespace

TheatreBuilt TheatreBuild(const TheatreDef& def) {
  TheatreBuilt built;
  const TheatreProjection& p = def.projection;
  for (const TheatreBaseDef& b : def.bases) {
    const TheatrePoint at = Project(p, b.at), approach = Project(p, b.approach);
    auto coastal = [](int32_t c, int32_t r) {
      for (int32_t dr = -1; dr <= 1; ++dr) {
        for (int32_t dc = -1; dc <= 1; ++dc) {
          if (SeaAt(c + dc, r + dr)) return true;
        }
      }
      return false;
    };
    auto open = [](int32_t c, int32_t r) { return SeaAt(c, r) && SeesOpenCell(CentreOf(c, r)); };
    TheatreBaseDefault base{nullptr, int8_t(b.nation), Nearest(at, 20, coastal), Nearest(approach, 40, open)};
    if (base.position.x != at.x || base.position.y != at.y) std::fprintf(stderr, "theatre %d: %s moved to the coast\n", def.theatre, b.name.c_str());
    if (base.approach.x != approach.x || base.approach.y != approach.y) std::fprintf(stderr, "theatre %d: %s approach moved to open sea\n", def.theatre, b.name.c_str());
    if (base.position.x == -1 || base.approach.x == -1) std::fprintf(stderr, "theatre %d: %s has no usable cell\n", def.theatre, b.name.c_str());
    built.bases.push_back(base);
    built.names.push_back(b.name);
    built.patrolPoints.push_back(PatrolBox(base.approach));
  }
  for (int32_t side = 0; side < 2; ++side) {
    for (int32_t k = 0; k < kTheatreOpAreas; ++k) built.opAreas[side][k] = Area(p, def.opAreas[side][k]);
  }
  RouteSearch search;
  for (size_t i = 0; i < built.bases.size(); ++i) {
    bool spread = false;
    for (size_t j = 0; j < built.bases.size(); ++j) {
      TheatreRouteDefault r{int8_t(i), int8_t(j), {}};
      if (i != j && Route(built.bases[i].approach, built.bases[j].approach, search, spread, r)) {
        built.routes.push_back(r);
      } else if (i != j && !Clear(built.bases[i].approach, built.bases[j].approach)) {
        std::fprintf(stderr, "theatre %d: no route %s to %s\n", def.theatre, built.names[i].c_str(),
                     built.names[j].c_str());
      }
    }
  }
  return built;
}
