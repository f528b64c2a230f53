/*
 * Builds target masks by elimination: a step only turns entries to -1 and never brings a ship
 * back, so steps combine as a logical "and" and their order does not change the result.
 * ShipFilterTargets clears the mask and strings the steps together by mode; whoever calls a step
 * directly must clear the mask first. The steps read the ship table, the side index ranges and the
 * sight matrix, so the unseen step is as current as the last sighting pass.
 */
#include "core/shipmask.h"

#include <cmath>

#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/sight.h"
#include "core/world/world.h"

namespace {

constexpr int16_t kLeftOut = -1;
// A ship this close to the line of fire, and nearer, hides the target behind it.
constexpr float kScreenAngle = 4.0f;

bool IsAfloat(const Ship& s) {
  return s.status == SHIPSTATUS_ACTIVE || s.status == SHIPSTATUS_OPERATIONAL;
}

// Guards the observer index, which may be -1 for none; the steps then leave the mask as it is.
bool InTable(int16_t ship) { return ship >= 0 && ship < gShipCount && ship < kMaxShips; }

// Leaves out every ship of a side's index range; an empty side has none.
void MaskRange(int16_t* mask, int16_t side) {
  // Each side has two entries, the first and last ship index, both inclusive.
  const int16_t first = gSideShipRange[side * 2];
  const int16_t last = gSideShipRange[side * 2 + 1];
  if (first < 0) return;
  for (int16_t i = first; i <= last && i < gShipCount; ++i) mask[i] = kLeftOut;
}

bool ValidSide(int16_t side) { return side == SIDE_AXIS || side == SIDE_ALLIES; }

// Does a friend j of the observer, nearer than the target and within the
// screening angle of the line from the observer, stand in the way?
bool ScreenedByFriend(int16_t target, int16_t observer) {
  const Ship& o = gShips[observer];
  const int32_t reach = GeoShipDist(target, observer);
  const float line = GeoShipBearing(target, observer);
  const int16_t side = ShipSide(observer);
  const int16_t first = gSideShipRange[side * 2];
  const int16_t last = gSideShipRange[side * 2 + 1];
  if (first < 0) return false;
  for (int16_t j = first; j <= last && j < gShipCount; ++j) {
    if (j == observer || gShips[j].status != SHIPSTATUS_ACTIVE) continue;
    const int32_t dx = gShips[j].x - o.x;
    const int32_t dy = gShips[j].y - o.y;
    // A friend exactly as far away as the target still counts as in the way.
    if (GeoDistApprox(dx, dy) > reach) continue;
    // With the target at bearing 90, a friend at 93 hides it and one at 94 does not.
    if (std::fabs(GeoAngleDiff(line, GeoBearing(dx, dy))) < kScreenAngle) return true;
  }
  return false;
}

}  // namespace

void ShipMaskAfloat(int16_t* mask) {
  for (int16_t i = 0; i < gShipCount && i < kMaxShips; ++i)
    if (!IsAfloat(gShips[i])) mask[i] = kLeftOut;
}

void ShipMaskSide(int16_t* mask, int16_t side) {
  // Keeps the given side by leaving out the other; 1 - side flips between 0 and 1.
  if (ValidSide(side)) MaskRange(mask, static_cast<int16_t>(1 - side));
}

void ShipMaskOtherSide(int16_t* mask, int16_t side) {
  if (ValidSide(side)) MaskRange(mask, side);
}

void ShipMaskUnseen(int16_t* mask, int16_t observer) {
  if (!InTable(observer)) return;
  for (int16_t i = 0; i < gShipCount && i < kMaxShips; ++i)
    if (gSightMatrix[observer * kMaxShips + i] == 0) mask[i] = kLeftOut;
  const int16_t enemy = static_cast<int16_t>(1 - ShipSide(observer));
  const int16_t first = gSideShipRange[enemy * 2];
  const int16_t last = gSideShipRange[enemy * 2 + 1];
  if (first < 0) return;
  for (int16_t i = first; i <= last && i < gShipCount; ++i) {
    // Ships already left out skip the costlier screening test. Only ACTIVE enemies can be hidden
    // behind a friend; an OPERATIONAL one stays a candidate.
    if (mask[i] != 0 || gShips[i].status != SHIPSTATUS_ACTIVE) continue;
    if (ScreenedByFriend(i, observer)) mask[i] = kLeftOut;
  }
}

void ShipMaskNotInTf(int16_t* mask, int16_t side) {
  for (int16_t i = 0; i < gShipCount && i < kMaxShips; ++i) {
    // Without a current unit no ship is a member, so the whole mask is left out.
    const bool member = gCurrentUnit != -1 && ShipSide(i) == side &&
                        gShips[i].taskForce == gCurrentUnit;
    if (!member) mask[i] = kLeftOut;
  }
}

void ShipMaskOutOfRange(int16_t* mask, int16_t observer, int16_t gunType) {
  if (!InTable(observer)) return;
  // The gun type is looked up under the observer's nation. When there is no such gun, no ship is
  // dropped for range.
  const GunType* gun = DbGunType(gShips[observer].nation, gunType);
  if (gun == nullptr) return;
  const int32_t range = gun->maxRange;
  for (int16_t i = 0; i < gShipCount && i < kMaxShips; ++i)
    if (mask[i] == 0 && GeoShipDist(observer, i) > range) mask[i] = kLeftOut;
}

void ShipFilterTargets(int8_t mode, int16_t side, int16_t observer, int16_t gunType, int16_t* mask) {
  for (int16_t i = 0; i < gShipCount && i < kMaxShips; ++i) mask[i] = 0;
  switch (mode) {
    case 1: ShipMaskAfloat(mask); break;
    case 2: ShipMaskAfloat(mask); ShipMaskSide(mask, side); break;
    case 3: ShipMaskSide(mask, side); break;
    case 4: ShipMaskAfloat(mask); ShipMaskOtherSide(mask, side); break;
    case 5: ShipMaskOtherSide(mask, side); break;
    case 6: ShipMaskAfloat(mask); ShipMaskUnseen(mask, observer); break;
    case 7: ShipMaskAfloat(mask); ShipMaskSide(mask, side); ShipMaskUnseen(mask, observer); break;
    case 8: ShipMaskAfloat(mask); ShipMaskOtherSide(mask, side); ShipMaskUnseen(mask, observer); break;
    case 9:
      ShipMaskAfloat(mask);
      ShipMaskOtherSide(mask, side);
      ShipMaskUnseen(mask, observer);
      ShipMaskOutOfRange(mask, observer, gunType);
      break;
    case 13: ShipMaskNotInTf(mask, side); break;
    // Other modes drop nothing, so every ship starts as a candidate.
    default: break;
  }
  // Applies the range to any mode. After mode 9 it repeats the same test and changes nothing.
  if (gunType != -1) ShipMaskOutOfRange(mask, observer, gunType);
}
