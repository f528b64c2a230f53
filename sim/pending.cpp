// Bodies for the names of simulation modules that are not built yet, one
// block per owner header. No stand-in logic: a module that lands deletes its
// block.
#include "sim/air_pass.h"
#include "sim/ui.h"

// sim/air_pass.h
void AirUpdateBases() {}

// sim/ui.h
int32_t UiTfDetachQuestion(int16_t, const char*) { return 0; }
