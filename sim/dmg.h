// Damage model operations that the movement and task-force passes call.
#pragma once

#include <cstdint>

// Per processed ship, in this order, by the movement pass.
void DmgFloodingStep(int16_t ship);
void DmgFireStep(int16_t ship);
void DmgStepFireFlooding(int16_t ship);
// Collision damage: the ship, and the heading of the ship that struck it
// (0.0 for the striker itself).
void DmgCollision(int16_t ship, float heading);
// Share of the ship's compartment cells that are destroyed, a whole percent.
float DmgPercentDestroyed(int16_t ship);
