#include "sim/game.h"

GameOptions gGameOptions = {0, 1, 0, 0};
uint8_t gShipAutoFlags[kMaxShips][5];

// BB 0, CA 1, CL 1, CL2 1, DD 2, CV 0, TR 1, CS 1.
const int8_t gTypeSizeClass[kShipTypeCount] = {0, 1, 1, 1, 2, 0, 1, 1};
