// Path finding for a ship or a task force: the route search of the world
// from the ship's position, written into its plotted points or into the task
// force's route.
#include "sim/nav.h"

#include "core/world/geo_route.h"
#include "core/world/rand.h"
#include "core/world/world.h"
#include "sim/ship.h"

int32_t NavFindPath(int16_t tf, int16_t side, int16_t ship, int32_t targetX, int32_t targetY) {
  if (ship < 0 || ship >= kMaxShips || side < 0 || side >= kSideCount) return -1;
  if (tf < -1 || tf >= kTaskForcesPerSide) return -1;
  // The computer side tries the directions one octant off, either way.
  const int32_t shift = side != gPlayerSide ? (RandBelow(2) == 1 ? 1 : -1) : 0;
  TfRoutePoint route[kTfRoutePoints];
  if (GeoPlanRoute(gShips[ship].x, gShips[ship].y, targetX, targetY, shift, route) != 0) return -1;
  for (int32_t i = 0; i < kTfRoutePoints; ++i) {
    if (tf >= 0) {
      gTaskForces[side][tf].route[i].x = route[i].x;
      gTaskForces[side][tf].route[i].y = route[i].y;
    } else {
      gShipPlots[ship][i] = {route[i].x, route[i].y};
    }
  }
  return 0;
}
