// Session state that the simulation passes read: the pass phase, the hold
// switches, the game options, the per-ship automation switches,
// the station requests and the size classes of sighting.
#pragma once

#include <cstdint>

#include "core/world.h"
#include "sim/sim_jobs.h"  // gFastMode

extern int32_t gPassPhase;  // 0..5 within the game second
extern int8_t gHoldFlags;   // bit 0 pause, bit 1 message pause, bit 2 map entry
extern int8_t gStationRequested;
extern int8_t gStationCurrent;  // -1: enter the requested station afresh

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
