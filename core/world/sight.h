// Who sees whom: the tables the sighting pass rebuilds every 5 game seconds and
// that gunnery, torpedoes, the computer side, the map and the labels read.
#pragma once

#include <cstdint>

#include "core/world/world.h"

inline constexpr int32_t kMaxFlights = 100;

// [observer * kMaxShips + target]: 1 when observer sees target this pass.
extern uint8_t gSightMatrix[kMaxShips * kMaxShips];
extern uint8_t gShipIlluminated[kMaxShips];
// 0 unseen by the enemy, 1 seen by enemy ships or aircraft in flight, 2 by an enemy air group.
extern uint8_t gShipContactFlag[kMaxShips];
extern uint8_t gTfSighted[2][kTaskForcesPerSide];
// [flight * kMaxShips + ship]: 1 when the airborne aircraft and the ship see each other.
extern uint8_t gFlightSightMatrix[kMaxFlights * kMaxShips];
// Seconds since the enemy identified the ship, 0..200.
extern int32_t gShipIdentAge[kMaxShips];
// Contact number the enemy gave the ship when it first saw it.
extern int32_t gShipContactNo[kMaxShips];
extern int32_t gContactCounter[2];
extern int32_t gQuietPasses[2];
extern int16_t gSurpriseCount;
extern uint8_t gSurpriseHeld;
extern int16_t gTorpSpotCooldown;

// Size class by SHIPTYPE_, 0 the largest: the index of gVisualRange.
extern const int8_t gTypeSizeClass[kShipTypeCount];

// A new battle's tables: nothing seen, no identification, contact numbers
// from 0, the quiet counts at the alarm's threshold.
void SightClearTables();
