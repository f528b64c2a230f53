// Counters the review reads whose owning modules are not built yet: they
// stay at zero.
#include "stations/rev_air.h"

int32_t gAircraftLost[2] = {0, 0};
