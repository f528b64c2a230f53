// Session state that the simulation passes read beyond the session loop's
// own (core/session.h): the game options, the per-ship automation switches
// and the size classes of sighting.
#pragma once

#include <cstdint>

#include "core/session.h"
#include "core/world/world.h"

// The OPTIONS switches, each 0 off or 1 on.
struct GameOptions {
  int32_t collision;   // default 0
  int32_t aground;     // default 1
  int32_t autoCombat;  // default 0
  int32_t baseSearch;  // default 0
};
extern GameOptions gGameOptions;

// Per ship, five switches, 1 automatic: navigation, gunnery, torpedoes,
// damage control, air operations.
inline constexpr int32_t kShipAutoNavigation = 0;
extern uint8_t gShipAutoFlags[kMaxShips][5];

// Size class by SHIPTYPE_, 0 the largest: the index of gVisualRange.
extern const int8_t gTypeSizeClass[kShipTypeCount];
