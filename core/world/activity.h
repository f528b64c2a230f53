// Bytes that are non-zero while objects of a kind exist, so that the passes
// that move or age them can skip idle work. Kept in saved games.
#pragma once

#include <cstdint>

enum ActivityKind : int32_t {
  ACTIVITY_SMOKE = 0,
  ACTIVITY_SHELLS = 1,
  ACTIVITY_AIRCRAFT = 2,
  ACTIVITY_TORPEDOES = 3,
  ACTIVITY_EFFECTS = 4,  // splashes, effects or hit flashes to age
  kActivityKinds = 5,
};
extern uint8_t gActivityFlags[kActivityKinds];
