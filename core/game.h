// The rules that decide how the battle runs as a whole.
#pragma once

// Fast-mode test (every 5 game seconds), the end test for a side without
// ships (every minute) and the submarine patrols' attacks (minute 48).
void GameFastModeTest();
void GameEndTestSunk();
void GameSubPatrolAttacks();
