// The target texts of the player's air groups. Apart from the other text
// helpers, so that programs without the air tables (the editor) link none.
#include <cstdio>
#include <algorithm>
#include <cstring>

#include "core/txt.h"
#include "core/world/world.h"
#include "sim/air.h"

namespace {

constexpr int32_t kBaseUnitFirst = 200;

// The name of a home unit or target base (ship index, or 200 + base index),
// cut to 21 characters in gLabelText.
const char* UnitName(int32_t unit) {
  const char* name = nullptr;
  size_t size = 0;
  if (unit >= 0 && unit < kMaxShips) {
    name = gShips[unit].name;
    size = sizeof gShips[unit].name;
  } else if (unit >= kBaseUnitFirst && unit < kBaseUnitFirst + kMaxBases) {
    name = gBases[unit - kBaseUnitFirst].name;
    size = sizeof gBases[unit - kBaseUnitFirst].name;
  } else {
    return "NONE";
  }
  const size_t n = strnlen(name, std::min<size_t>(size, TXT_LABEL_SIZE - 1));
  std::memcpy(gLabelText, name, n);
  gLabelText[n] = '\0';
  return gLabelText;
}

}  // namespace

const char* TxtAirGroupTarget(int16_t group) {
  if (gPlayerSide < 0 || gPlayerSide > 1 || group < 0 || group >= kAirGroupsPerSide) return "NONE";
  const AirGroup& g = gAirGroups[gPlayerSide][group];
  const int16_t target = g.target;
  if (target == -1) return "NONE";
  switch (g.mission) {
    case AIRMISSION_TRANSFER:
      return UnitName(g.homeUnit);
    case AIRMISSION_FIGHTER:
      return g.flightState == AIRSTATE_ESCORT ? "ESCORT" : UnitName(g.homeUnit);
    case AIRMISSION_LEVEL_BOMB_LAND:
    case AIRMISSION_DIVE_BOMB_LAND:
      return UnitName(kBaseUnitFirst + target);
    case AIRMISSION_LEVEL_BOMB_SHIP:
    case AIRMISSION_DIVE_BOMB_SHIP:
    case AIRMISSION_TORPEDO_BOMB:
      std::snprintf(gLabelText, sizeof gLabelText, "CONTACT%d", static_cast<int>(target));
      return gLabelText;
    case AIRMISSION_SHADOW:
      return TxtShipLabel(gPlayerSide, target);
    default:
      return "NONE";
  }
}
