// Bodies for the names of core modules that are not built yet, one block per
// owner header. No stand-in logic: a module that lands deletes its block.
#include "core/game.h"
#include "core/save.h"
#include "core/sighting.h"

// core/game.h
void GameFastModeTest() {}
void GameEndTestSunk() {}
void GameSubPatrolAttacks() {}

// core/save.h: no saved game is read yet, every file counts as one that
// cannot be opened, so the main menu comes back with nothing changed.
int32_t SaveLoadGame() { return -3; }
void SaveGameDialog() {}

// core/sighting.h
void EnvSightingPass() {}
