// Bodies for the names of map modules that are not built yet, one block per
// owner header. No stand-in logic: a module that lands deletes its block.
#include "map/fb.h"

// map/fb.h
void FbEnter() {}
void FbUpdate() {}
void FbLeave() {}
void FbHandleKey(uint16_t, const InputEvent*) {}
void FbHandleMouse(const InputEvent*) {}
void TfRemoveShip(int16_t, int16_t, int16_t) {}
