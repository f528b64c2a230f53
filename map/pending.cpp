// Bodies for the names of map modules that are not built yet, one block per
// owner header. No stand-in logic: a module that lands deletes its block.
#include "map/fb.h"

// map/fb.h
void TfRemoveShip(int16_t, int16_t, int16_t) {}
