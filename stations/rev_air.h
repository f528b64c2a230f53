// What the review reads of the air module's counters.
#pragma once

#include <cstdint>

// Aircraft lost by each side during the scenario.
extern int32_t gAircraftLost[2];
