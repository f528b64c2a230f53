// The route search around land on the theatre's coarse path grid, which the
// ships' path finding and the theatre tables' builder share.
#pragma once

#include <cstdint>

#include "core/world/world.h"

inline constexpr int32_t kGeoPathCellUnits = 1600000;  // world units per path-grid cell
inline constexpr int32_t kGeoPathMaxRings = 200;

// Column and row steps of the eight directions, 0 north, clockwise.
extern const int8_t gPathDx[8];
extern const int8_t gPathDy[8];
// For each octant, the order in which the back-trace tries the directions.
extern const int8_t gPathOrder[8][8];
extern const int8_t gPathReverse[8];

// The result of a search whose way needs more turning points than a route
// holds.
inline constexpr int32_t kGeoRouteTooLong = -2;

// A sea route from the start to the target, the directions tried
// octantShift octants off the target's (0, or +1 / -1). Fills route with the
// turning points and the target, -1 pairs after them; every leg from the
// start on is a clear sea line. 0; -1 when the path grid holds no way there
// (route is then left as it was); kGeoRouteTooLong when the way needs more
// turning points than route holds: route then holds the first of them, the
// rest of the way to be planned again from the last. With endAshore a target on land
// is reached too: the route runs on sea to a cell beside the target's, and
// only its last leg, onto the land, is not a sea line.
int32_t GeoPlanRoute(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY, int32_t octantShift,
                     TfRoutePoint route[kTfRoutePoints], bool endAshore = false);
