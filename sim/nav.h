// Route planning around land for a ship or a task force.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/world/geo.h"
#include "core/world/geo_route.h"

// Plans a sea route for the ship (the task force's guide) to the target and
// writes it into the task force's route points (tf 0..9) or, with tf -1, into
// the ship's plotted points. 0 when a route was written, -1 when none was
// found; then nothing is written. A way with more turning points than the
// route holds is written as far as it holds; NavPlanOnward plans the rest.
int32_t NavFindPath(int16_t tf, int16_t side, int16_t ship, int32_t targetX, int32_t targetY);

// The point the route (tf 0..9) or the ship's plotted points (tf -1) lead to:
// the target of a route written short, else its last point; (-1, -1) when
// there is none.
void NavRouteEnd(int16_t tf, int16_t side, int16_t ship, int32_t* x, int32_t* y);

// At the last point of a route written short: plans the rest of the way to
// its target from the ship (the task force's guide) and writes it as
// NavFindPath does. True when a route was written; false when the route was
// not one written short, or no way on was found.
bool NavPlanOnward(int16_t tf, int16_t side, int16_t ship);

// Whether a ship at (x, y) keeping the heading stays off land for length
// world units: its steps follow the whole degree of the heading, so the
// cells tested are those that track runs through, corners included.
bool NavTrackClear(int32_t x, int32_t y, float heading, int32_t length);

// How far ahead a ship's track toward its next point is kept off land: a few
// land cells, many steps.
inline constexpr int32_t kNavTrackLookAhead = 500000;

// The heading nearest `from`, turned by whole multiples of `step` degrees,
// starboard before port, as far as turning about, that `accept` takes;
// false where it takes none.
template <typename Accept>
bool NavNearestHeading(float from, int32_t step, Accept accept, float* heading) {
  for (int32_t k = step; k <= 180; k += step) {
    for (const float h : {GeoAngleAdd(from, float(k)), GeoAngleSub(from, float(k))}) {
      if (accept(h)) {
        *heading = h;
        return true;
      }
    }
  }
  return false;
}

// The nearest such heading whose track from (x, y) keeps off land for
// length world units.
bool NavNearestClearHeading(int32_t x, int32_t y, float from, int32_t step, int32_t length, float* heading);

// The heading a ship at (x, y) steers for a bearing over length world units:
// the bearing itself when its track keeps off land, else the whole degree
// nearest it, either way as far as turning about, whose track does; the
// bearing where none does (land all round). A line that passes a coast by
// the corner of a land cell is sea to the line test, yet leaves no room for
// a track that follows the whole degree below the bearing.
float NavSeaHeading(int32_t x, int32_t y, float bearing, int32_t length);

// Whether the straight line from (x0, y0) to (x1, y1) stays off land: every
// cell it runs through is tested, corners included.
bool NavSegmentClear(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
