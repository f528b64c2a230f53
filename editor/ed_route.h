// Sea routes for the editor's task forces, plotted on the theatre's path
// grid from a ship of the task force to a target point.
#pragma once

#include <cstdint>

// Writes the route from the side's ship `ship` to the target into the task
// force's ten route points (turning points first, the target last, unused
// points -1). Every leg is a clear sea line, but for a target on land the
// last, which runs onto it from a cell beside the target's. For a task force of the side not being edited the preferred
// direction is turned by one at random. 0 when a route was written; -1
// when none was found, and the route is left as it was.
int32_t EdRoutePlot(int32_t taskForce, int32_t side, int32_t ship, int32_t targetX, int32_t targetY);
