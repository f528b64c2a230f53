// The flag bridge's station routines and the map view's centring until the
// station itself is built: they draw nothing and return.
#include "map/fb.h"
#include "map/map.h"

void FbEnter() {}
void FbUpdate() {}
void FbLeave() {}
void FbHandleKey(uint16_t, const InputEvent*) {}
void FbHandleMouse(const InputEvent*) {}

void MapCentreOnSelection() {}
