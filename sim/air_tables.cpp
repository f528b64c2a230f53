// The air-group and flight tables and their clean state.
#include "sim/air.h"

#include <cstddef>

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
}

namespace {
// Every slot is free from the start, before any battle is loaded: a zero
// slot byte would mean a group in use.
const bool gAirTablesFree = (AirClearTables(), true);
}  // namespace
