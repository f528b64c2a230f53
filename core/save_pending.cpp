// Saved games are not read yet: every file counts as one that cannot be
// opened, so the main menu comes back with nothing changed.
#include "core/save.h"

int32_t SaveLoadGame() { return -3; }
