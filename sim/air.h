// Air operations that the ship and task-force passes call.
#pragma once

#include <cstdint>

// The carrier's aircraft readying countdown, for every ship not sinking.
void AirCarrierReadiness(int16_t ship);
// A ship docks for good: every air group of the side whose home is the ship
// and that is in use returns its aircraft to the ship's hangar stock of the
// same type, and the group is freed.
void AirReturnShipGroups(int16_t side, int16_t ship);
