#include "editor/ed_route.h"

#include <vector>

#include "core/world/rand.h"
#include "core/world/route_plot.h"
#include "editor/ed_scen.h"

int32_t EdRoutePlot(int32_t taskForce, int32_t side, int32_t ship, int32_t targetX, int32_t targetY) {
  if (side < 0 || side >= kSideCount || taskForce < 0 || taskForce >= kTaskForcesPerSide || ship < 0 ||
      ship >= kEdShipSlots) {
    return -1;
  }
  int32_t turn = 0;
  if (side != gEdSide) turn = RandBelow(2) == 1 ? 1 : -1;
  const ScenarioShip& s = gEdShips[side][ship];
  const std::vector<TheatrePoint> route = RoutePlot(s.x, s.y, targetX, targetY, turn);
  if (route.empty()) return -1;
  TaskForce& tf = gEdTail.taskForces[side][taskForce];
  for (int32_t i = 0; i < kTfRoutePoints; ++i) {
    const bool used = i < static_cast<int32_t>(route.size());
    tf.route[i] = TfRoutePoint{used ? route[i].x : -1, used ? route[i].y : -1};
  }
  return 0;
}
