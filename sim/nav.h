// Route planning around land on the theatre's coarse path grid.
#pragma once

#include <cstdint>

inline constexpr int32_t kNavCellUnits = 1600000;  // world units per path-grid cell
inline constexpr int32_t kNavMaxRings = 200;

// Column and row steps of the eight directions, 0 north, clockwise.
extern const int8_t gPathDx[8];
extern const int8_t gPathDy[8];
// For each octant, the order in which the back-trace tries the directions.
extern const int8_t gPathOrder[8][8];
extern const int8_t gPathReverse[8];

// Plans a sea route for the ship (the task force's guide) to the target and
// writes it into the task force's route points (tf 0..9) or, with tf -1, into
// the ship's plotted points. 0 when a route was written, -1 when none was
// found; then nothing is written.
int32_t NavFindPath(int16_t tf, int16_t side, int16_t ship, int32_t targetX, int32_t targetY);
