// Route planning around land for a ship or a task force.
#pragma once

#include <cstdint>

#include "core/world/geo_route.h"

// Plans a sea route for the ship (the task force's guide) to the target and
// writes it into the task force's route points (tf 0..9) or, with tf -1, into
// the ship's plotted points. 0 when a route was written, -1 when none was
// found; then nothing is written.
int32_t NavFindPath(int16_t tf, int16_t side, int16_t ship, int32_t targetX, int32_t targetY);
