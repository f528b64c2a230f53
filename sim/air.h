// Air groups and carriers: what the ship and task-force passes, the clock,
// the event messages and the review call.
#pragma once

#include <cstdint>

// The carrier's aircraft readying countdown, for every ship not sinking.
void AirCarrierReadiness(int16_t ship);
// A ship docks for good: every air group of the side whose home is the ship
// and that is in use returns its aircraft to the ship's hangar stock of the
// same type, and the group is freed.
void AirReturnShipGroups(int16_t side, int16_t ship);
// Endurance of air groups and of flights, every game minute.
void AirTickFlightEndurance();
void AirTickEndurance();
// Air groups and flights as the messages name them: a group's home unit (a
// ship index, or 200 + a base index; -1 none) and aircraft type name, and a
// flight's aircraft type name ("" when there is none).
int32_t AirGroupHomeUnit(int16_t side, int16_t group);
const char* AirGroupTypeName(int16_t side, int16_t group);
const char* AirFlightTypeName(int16_t flight);
// -1 when the ship can fly aircraft (a carrier's flight deck whole and not
// burning; another ship's catapult in action), else 0.
int32_t AirShipCanOperate(int16_t ship);
// Aircraft lost by each side during the scenario.
extern int32_t gAircraftLost[2];
