#include "editor/ed_route.h"

#include <cstdlib>

#include "core/world/geo_route.h"
#include "core/world/rand.h"
#include "core/world/theatre.h"
#include "editor/ed_scen.h"

namespace {

// The path-grid cell of a world coordinate, each quotient rounding toward 0.
int32_t PlotCell(int32_t world) { return (world - kLandMapOrigin) / kLandCellSize / 16; }

}  // namespace

int32_t EdRoutePlot(int32_t taskForce, int32_t side, int32_t ship, int32_t targetX, int32_t targetY) {
  if (side < 0 || side >= kSideCount || taskForce < 0 || taskForce >= kTaskForcesPerSide || ship < 0 ||
      ship >= kEdShipSlots) {
    return -1;
  }
  int32_t turn = 0;
  if (side != gEdSide) turn = RandBelow(2) == 1 ? 1 : -1;
  const ScenarioShip& s = gEdShips[side][ship];
  // The walk back from a target in the ship's own cell or in one beside it
  // has no cell to step through between the two: the plot finds no route.
  if (std::abs(PlotCell(targetX) - PlotCell(s.x)) <= 1 && std::abs(PlotCell(targetY) - PlotCell(s.y)) <= 1) {
    return -1;
  }
  TfRoutePoint route[kTfRoutePoints];
  if (GeoPlanRoute(s.x, s.y, targetX, targetY, turn, route, true) != 0) return -1;
  TaskForce& tf = gEdTail.taskForces[side][taskForce];
  for (int32_t i = 0; i < kTfRoutePoints; ++i) tf.route[i] = route[i];
  return 0;
}
