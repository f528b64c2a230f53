// Bodies for the names of core modules that are not built yet, one block per
// owner header. No stand-in logic: a module that lands deletes its block.
#include "core/game.h"
#include "core/sighting.h"

// core/game.h
void GameFastModeTest() {}
void GameEndTestSunk() {}
void GameSubPatrolAttacks() {}

// core/sighting.h
void EnvSightingPass() {}
