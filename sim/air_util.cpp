// Home units of the air groups: ships and bases behind one index.
#include "sim/air_util.h"

#include "core/world/geo.h"
#include "sim/air.h"

namespace airutil {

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

const AircraftType* GroupType(const AirGroup& g) {
  return DbAircraftType(g.nation, g.type);
}

int32_t TypeSpeed(const AircraftType* t) { return t ? t->cruiseSpeed : 0; }

}  // namespace airutil
