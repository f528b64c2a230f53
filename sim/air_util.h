// Small helpers shared by the air files: home units, types and steps.
#pragma once

#include <cstdint>

#include "core/world/db.h"
#include "core/world/world.h"
#include "sim/air.h"

namespace airutil {

inline constexpr int16_t kBaseUnitFirst = 200;

inline bool ValidSide(int32_t side) { return side == 0 || side == 1; }
inline bool ValidGroup(int32_t g) { return g >= 0 && g < kAirGroupsPerSide; }

// A unit (ship index, or 200 + base index) that names a slot of the tables.
inline bool UnitIsShip(int32_t unit) { return unit >= 0 && unit < kMaxShips; }
inline bool UnitIsBase(int32_t unit) {
  return unit >= kBaseUnitFirst && unit < kBaseUnitFirst + kMaxBases;
}
inline bool UnitValid(int32_t unit) { return UnitIsShip(unit) || UnitIsBase(unit); }

int16_t UnitSide(int32_t unit);   // -1 for a unit outside the tables
int8_t UnitNation(int32_t unit);  // -1 for a unit outside the tables
bool UnitPosition(int32_t unit, int32_t* x, int32_t* y);
// The unit's eight stocks; null for a unit outside the tables.
AircraftSlot* UnitStocks(int32_t unit);

// The roles as the air operations count them: the floatplanes with their
// land twins.
enum RoleGroup { ROLE_FIGHTER, ROLE_TORPEDO, ROLE_DIVE, ROLE_LEVEL, ROLE_RECCE, ROLE_NONE };
RoleGroup RoleGroupOf(int8_t role);

// Game seconds a readying of the side takes: 40, 35, 30, 25 or 20 minutes
// by its READY_TIME setting.
int32_t ReadyingTime(int16_t side);

// A unit's eight stocks at the end of a readying or stowing: every used
// stock's deck and readying aircraft into the hangar; the readied aircraft
// on deck (true when every stock that was readying readied fighters); the
// aircraft being stowed into the hangar.
void StocksStowAll(AircraftSlot* stocks);
bool StocksReadyAll(AircraftSlot* stocks);
void StocksStowReadying(AircraftSlot* stocks);

// The type of a group; null when the nation has no such type.
const AircraftType* GroupType(const AirGroup& g);
// Knots of the type (0 without one).
int32_t TypeSpeed(const AircraftType* t);

}  // namespace airutil
