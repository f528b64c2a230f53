// The flag bridge's station routines until the station itself is built:
// they draw nothing and return.
#include "map/fb.h"

void FbEnter() {}
void FbUpdate() {}
void FbLeave() {}
void FbHandleKey(uint16_t, const InputEvent*) {}
void FbHandleMouse(const InputEvent*) {}
