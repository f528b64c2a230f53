/*
 * Holds the shared option switches; only aground starts switched on.
 */
#include "core/game.h"

GameOptions gGameOptions = {0, 1, 0, 0};
