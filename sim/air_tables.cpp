// The air-group and flight tables and their clean state.
#include "sim/air.h"

#include <cstddef>

#include "sim/ai.h"

namespace {

constexpr AirGroup FreeGroup() {
  AirGroup g{};
  g.state = kAirSlotFree;
  g.target = -1;
  return g;
}

constexpr Flight FreeFlight() {
  Flight f{};
  f.state = kAirSlotFree;
  f.target = -1;
  return f;
}


}  // namespace

AirGroup gAirGroups[2][kAirGroupsPerSide];
Flight gFlights[kFlightSlots];

void AirClearTables() {
  for (auto& side : gAirGroups)
    for (AirGroup& g : side) g = FreeGroup();
  for (Flight& f : gFlights) f = FreeFlight();
  gAircraftLost[0] = gAircraftLost[1] = 0;
  for (auto& side : gGroupAttackPoints)
    for (auto& point : side) point[0] = point[1] = 0;
  for (int16_t& target : gShipStrikeTarget) target = -1;
  for (int16_t& target : gBaseStrikeTarget) target = -1;
}

namespace {
// Every slot is free from the start, before any battle is loaded: a zero
// slot byte would mean a group in use.
const bool gAirTablesFree = (AirClearTables(), true);
}  // namespace
