// Home units of the air groups: ships and bases behind one index.
#include "sim/air_util.h"

#include "core/world/cust.h"
#include "core/world/geo.h"
#include "sim/air.h"

namespace airutil {

// Resolves a home-unit number to a ship or base slot and works on the aircraft stocks found there.
// The unit lookups split the index in the same way: the ship range first, then the bases after
// taking off kBaseUnitFirst, so unit 203 is base 3. A caller can take the array from UnitStocks
// and hand it to one of the Stocks functions, which move counts in place between hangar, deck and
// readying; mode and countdown stay with the caller.
int16_t UnitSide(int32_t unit) {
  if (UnitIsShip(unit)) return ShipSide(static_cast<int16_t>(unit));
  if (UnitIsBase(unit)) {
    const int8_t nation = gBases[unit - kBaseUnitFirst].nation;
    if (nation < 0 || nation >= kNationCount) return -1;
    return gNationSide[nation];
  }
  return -1;
}

int8_t UnitNation(int32_t unit) {
  if (UnitIsShip(unit)) return gShips[unit].nation;
  if (UnitIsBase(unit)) return gBases[unit - kBaseUnitFirst].nation;
  return -1;
}

bool UnitPosition(int32_t unit, int32_t* x, int32_t* y) {
  if (UnitIsShip(unit)) {
    *x = gShips[unit].x;
    *y = gShips[unit].y;
    return true;
  }
  if (UnitIsBase(unit)) {
    *x = gBases[unit - kBaseUnitFirst].x;
    *y = gBases[unit - kBaseUnitFirst].y;
    return true;
  }
  return false;
}

AircraftSlot* UnitStocks(int32_t unit) {
  if (UnitIsShip(unit)) return gShips[unit].aircraft;
  if (UnitIsBase(unit)) return gBases[unit - kBaseUnitFirst].aircraft;
  return nullptr;
}

RoleGroup RoleGroupOf(int8_t role) {
  switch (role) {
    case 0: case 5: return ROLE_FIGHTER;
    case 1: case 6: return ROLE_TORPEDO;
    case 2: case 7: return ROLE_DIVE;
    case 3: case 8: return ROLE_LEVEL;
    case 4: case 9: return ROLE_RECCE;
    default: return ROLE_NONE;
  }
}

// The result falls by 300 seconds a step: a setting of 0 gives (30 + 10) * 60 = 2400, 2 gives 1800
// and 4 gives 1200.
int32_t ReadyingTime(int16_t side) {
  const int32_t v = CustGet(CUST_READY_TIME, side);
  return (30 - (5 * v - 10)) * 60;
}

void StocksStowAll(AircraftSlot* stocks) {
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    AircraftSlot a = stocks[i];
    if (a.type == kAircraftSlotFree) continue;
    a.inHangar = static_cast<int16_t>(a.inHangar + a.onDeck + a.readying);
    a.onDeck = 0;
    a.readying = 0;
    stocks[i] = a;
  }
}

bool StocksReadyAll(AircraftSlot* stocks) {
  bool onlyFighters = true;
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    AircraftSlot a = stocks[i];
    if (a.type == kAircraftSlotFree) continue;
    // This must look at readying before it is cleared below. A call that finds nothing readying
    // leaves the flag true.
    if (a.readying > 0 && a.mission != AIRMISSION_FIGHTER) onlyFighters = false;
    a.onDeck = static_cast<int16_t>(a.onDeck + a.readying);
    a.readying = 0;
    stocks[i] = a;
  }
  return onlyFighters;
}

void StocksStowReadying(AircraftSlot* stocks) {
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    AircraftSlot a = stocks[i];
    if (a.type == kAircraftSlotFree) continue;
    a.inHangar = static_cast<int16_t>(a.inHangar + a.readying);
    a.readying = 0;
    stocks[i] = a;
  }
}

const AircraftType* GroupType(const AirGroup& g) {
  return DbAircraftType(g.nation, g.type);
}

int32_t TypeSpeed(const AircraftType* t) { return t ? t->cruiseSpeed : 0; }

}  // namespace airutil
