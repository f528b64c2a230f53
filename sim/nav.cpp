// Path finding for a ship or a task force: the route search of the world
// from the ship's position, written into its plotted points or into the task
// force's route. A way with more turning points than a route holds is
// written as far as the route holds, and the rest is planned again on
// arrival at its last point.
#include "sim/nav.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/rand.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "sim/ship.h"

namespace {

// Where a route written short ends, and the target the way goes on to.
struct Onward {
  TfRoutePoint end;
  TfRoutePoint target;
};

constexpr Onward kNoOnward = {{-1, -1}, {-1, -1}};

// Kept while the game runs, not in the saved game: a route loaded short of
// its target ends where it was written to end.
Onward gTfOnward[kSideCount][kTaskForcesPerSide];
Onward gShipOnward[kMaxShips];

bool ValidRouteOwner(int16_t tf, int16_t side, int16_t ship) {
  return ship >= 0 && ship < kMaxShips && side >= 0 && side < kSideCount && tf >= -1 && tf < kTaskForcesPerSide;
}

Onward& OnwardOf(int16_t tf, int16_t side, int16_t ship) {
  return tf >= 0 ? gTfOnward[side][tf] : gShipOnward[ship];
}

// The last point of the route or of the ship's plotted points, (-1, -1)
// when it has none.
TfRoutePoint LastPoint(int16_t tf, int16_t side, int16_t ship) {
  TfRoutePoint last = {-1, -1};
  for (int32_t i = 0; i < kTfRoutePoints; ++i) {
    const TfRoutePoint p = tf >= 0 ? gTaskForces[side][tf].route[i]
                                   : TfRoutePoint{gShipPlots[ship][i].x, gShipPlots[ship][i].y};
    if (p.x == -1 || p.y == -1) break;
    last = p;
  }
  return last;
}

// The route as it stands is one written short, and not replaced since.
bool GoesOn(int16_t tf, int16_t side, int16_t ship) {
  const Onward& o = OnwardOf(tf, side, ship);
  const TfRoutePoint last = LastPoint(tf, side, ship);
  return o.end.x != -1 && last.x == o.end.x && last.y == o.end.y;
}

// Whether the cells a straight track from (x, y) runs through for `length`
// world units along the unit direction (dx, dy) are all sea: the track is
// walked cell by cell, always into the cell whose edge it crosses first, so
// a cell whose corner it clips is tested too.
bool CellsClear(int32_t x, int32_t y, double dx, double dy, double length) {
  const double px = (double(x) - kLandMapOrigin) / kLandCellSize;
  const double py = (double(y) - kLandMapOrigin) / kLandCellSize;
  const double end = length / kLandCellSize;
  constexpr double kNever = std::numeric_limits<double>::infinity();
  int32_t cx = int32_t(std::floor(px));
  int32_t cy = int32_t(std::floor(py));
  // The walk keeps within a cell of the rectangle of its two ends' cells.
  if (GeoSeaNear(x, y, int64_t(std::floor(x + dx * length)), int64_t(std::floor(y + dy * length)))) return true;
  const int32_t stepX = dx > 0.0 ? 1 : -1;
  const int32_t stepY = dy > 0.0 ? 1 : -1;
  const double perX = dx != 0.0 ? 1.0 / std::fabs(dx) : kNever;
  const double perY = dy != 0.0 ? 1.0 / std::fabs(dy) : kNever;
  double nextX = dx != 0.0 ? (dx > 0.0 ? cx + 1 - px : px - cx) * perX : kNever;
  double nextY = dy != 0.0 ? (dy > 0.0 ? cy + 1 - py : py - cy) * perY : kNever;
  for (;;) {
    if (GeoIsLand(cx, cy) != 0) return false;
    if (nextX > end && nextY > end) return true;
    if (nextX < nextY) {
      cx += stepX;
      nextX += perX;
    } else {
      cy += stepY;
      nextY += perY;
    }
  }
}

}  // namespace

int32_t NavFindPath(int16_t tf, int16_t side, int16_t ship, int32_t targetX, int32_t targetY) {
  if (!ValidRouteOwner(tf, side, ship)) return -1;
  // The computer side tries the directions one octant off, either way.
  const int32_t shift = side != gPlayerSide ? (RandBelow(2) == 1 ? 1 : -1) : 0;
  TfRoutePoint route[kTfRoutePoints];
  const int32_t result = GeoPlanRoute(gShips[ship].x, gShips[ship].y, targetX, targetY, shift, route);
  if (result == -1) return -1;
  for (int32_t i = 0; i < kTfRoutePoints; ++i) {
    if (tf >= 0) {
      gTaskForces[side][tf].route[i].x = route[i].x;
      gTaskForces[side][tf].route[i].y = route[i].y;
    } else {
      gShipPlots[ship][i] = {route[i].x, route[i].y};
    }
  }
  OnwardOf(tf, side, ship) =
      result == kGeoRouteTooLong ? Onward{route[kTfRoutePoints - 1], {targetX, targetY}} : kNoOnward;
  return 0;
}

void NavRouteEnd(int16_t tf, int16_t side, int16_t ship, int32_t* x, int32_t* y) {
  *x = *y = -1;
  if (!ValidRouteOwner(tf, side, ship)) return;
  const TfRoutePoint end = GoesOn(tf, side, ship) ? OnwardOf(tf, side, ship).target : LastPoint(tf, side, ship);
  *x = end.x;
  *y = end.y;
}

bool NavPlanOnward(int16_t tf, int16_t side, int16_t ship) {
  if (!ValidRouteOwner(tf, side, ship) || !GoesOn(tf, side, ship)) return false;
  const TfRoutePoint target = OnwardOf(tf, side, ship).target;
  OnwardOf(tf, side, ship) = kNoOnward;
  const Ship& s = gShips[ship];
  if (GeoSeaLineClear(s.x, s.y, target.x, target.y) != 0) {
    for (int32_t i = 0; i < kTfRoutePoints; ++i) {
      const TfRoutePoint p = i == 0 ? target : TfRoutePoint{-1, -1};
      if (tf >= 0) {
        gTaskForces[side][tf].route[i].x = p.x;
        gTaskForces[side][tf].route[i].y = p.y;
      } else {
        gShipPlots[ship][i] = {p.x, p.y};
      }
    }
    return true;
  }
  return NavFindPath(tf, side, ship, target.x, target.y) == 0;
}

bool NavTrackClear(int32_t x, int32_t y, float heading, int32_t length) {
  return CellsClear(x, y, GeoSinDeg(heading), GeoCosDeg(heading), double(length));
}

bool NavSegmentClear(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const double dx = double(x1) - x0;
  const double dy = double(y1) - y0;
  const double length = std::hypot(dx, dy);
  if (length == 0.0) return CellsClear(x0, y0, 0.0, 0.0, 0.0);
  return CellsClear(x0, y0, dx / length, dy / length, length);
}

bool NavNearestClearHeading(int32_t x, int32_t y, float from, int32_t step, int32_t length, float* heading) {
  return NavNearestHeading(from, step, [&](float h) { return NavTrackClear(x, y, h, length); }, heading);
}

float NavSeaHeading(int32_t x, int32_t y, float bearing, int32_t length) {
  if (NavTrackClear(x, y, bearing, length)) return bearing;
  // The bearing lies between its own whole degree and the next one up.
  float heading = bearing;
  NavNearestClearHeading(x, y, std::floor(bearing), 1, length, &heading);
  return heading;
}
