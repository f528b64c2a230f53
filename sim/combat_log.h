// What the battle does, told to the host log for runs without a screen:
// salvoes, hits, fires, floods and air strikes, one line each ("combat salvo
// WARSPITE -> GIULIO CESARE", "combat hit GIULIO CESARE <- WARSPITE",
// "combat fire GIULIO CESARE", "combat flood GIULIO CESARE", "combat strike
// ARK ROYAL 6 Swordfish I"). Ships and bases are named as their records hold
// them, whichever side plays.
#pragma once

#include <cstdint>

void CombatLogSalvo(int16_t firer, int16_t target);
void CombatLogHit(int16_t target, int16_t firer);
// The first fire, and the first water, in a cell that had none.
void CombatLogFire(int16_t ship);
void CombatLogFlood(int16_t ship);
// A strike of `count` aircraft leaves its unit (a ship, or 200 + a base).
void CombatLogStrike(int16_t unit, int32_t count, const char* type);
