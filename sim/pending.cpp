// Bodies for the names of simulation modules that are not built yet, one
// block per owner header. No stand-in logic: a module that lands deletes its
// block.
#include "sim/air_pass.h"

// sim/air_pass.h
void AirUpdateBases() {}
