// The land tests' object also holds the line of sight, which reads the
// weather's visual ranges. The tools never call it; until the weather's
// table is part of the libraries, this weak one lets them link.
#include "core/geo_land.h"

__attribute__((weak)) int32_t gVisualRange[kSizeClassCount][kSizeClassCount];
