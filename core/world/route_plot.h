// The route plot on the loaded land map and path grid, for the theatre
// tables' base-to-base routes and the editor's task-force routes: a wave
// over the path grid from the start, a walk back from the goal that tries
// the directions in the order of the preferred octant, and the cells of the
// walk pulled tight into turning points each of which sees the one before
// along a clear sea line.
#pragma once

#include <cstdint>
#include <vector>

#include "data/theatres/theatre_types.h"

// Turning points from the first near the start to the target itself (the
// last point), in world coordinates; empty when no route is found (either
// end off the grid, no path within 200 wave steps, a dead end on the walk
// back, or more than nine turning points). `octantTurn` (+1 or -1) turns
// the preferred octant by one, as plots for the side not being edited are
// turned. Where the walk leaves the anchor's sight before any cell was
// seen from it, the cell stepped from becomes the turning point, never the
// empty slot's -1.
std::vector<TheatrePoint> RoutePlot(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY,
                                    int32_t octantTurn = 0);
