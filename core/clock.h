// The game clock's tick: game time advanced one second per tick (ten in
// fast mode), and the jobs that run on its time boundaries.
#pragma once

#include <cstdint>

#include "core/world/world.h"

// Set once the player has been warned of a ship's low fuel.
extern int32_t gShipLowFuelWarned[kShipSlots];

// Advances the clock one second (ten in fast mode) and runs the jobs due.
void ClockTick();
// Midnight: reinforcements arrive, carriers get aircraft replacements.
void ClockDailyUpkeep();
// Every game minute: ships at sea burn fuel by their speed.
void ClockBurnFuel();
