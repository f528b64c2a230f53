// The hot keys and the menu bar until they are built: no key is consumed
// and the menu bar does not open.
#include "core/keys.h"

uint16_t KeyHotKeys(uint16_t key) { return key; }
void KeyMenuBar() {}
