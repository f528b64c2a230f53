// The rules that decide how the battle runs as a whole, and the OPTIONS
// switches that change them.
#pragma once

#include <cstdint>

// The OPTIONS switches, each 0 off or 1 on.
struct GameOptions {
  int32_t collision;   // default 0
  int32_t aground;     // default 1
  int32_t autoCombat;  // default 0
  int32_t baseSearch;  // default 0
};
extern GameOptions gGameOptions;

// Fast-mode test (every 5 game seconds), the end test for a side without
// ships (every minute) and the submarine patrols' attacks (minute 48).
void GameFastModeTest();
void GameEndTestSunk();
void GameSubPatrolAttacks();
