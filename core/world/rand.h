// The game's one random generator. Every draw of the game goes through it,
// sounds and music included, so that a seed replays the same battle.
#pragma once

#include <cstdint>

// Sets the generator's state; start-up seeds it from the calendar time.
void RandSeed(uint32_t seed);

// 0 .. n - 1; 0 when n < 1, and then the generator does not advance.
int32_t RandBelow(int32_t n);
