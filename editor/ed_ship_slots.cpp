// The SHIP screen's slots and rules: the browse, the limits, ADD from the
// roster and REMOVE that keep the side's slots contiguous from 0, and the
// step rules of the screen's number fields.
#include <cstring>

#include "core/world/world.h"
#include "editor/ed_class.h"
#include "editor/ed_roster.h"
#include "editor/ed_scen.h"
#include "editor/ed_ship.h"
#include "editor/ed_tf.h"

namespace {

// Keeps one side's ships in slots 0 to last with no gaps; gEdSideRange[side][1] holds last, and -1
// there means no ships. Adding appends behind last and makes the new ship current, while removing
// shifts the later ships down and renumbers the flagships and guides that refer to them. Both work
// on the globals gEdSide and gEdShip, so these must be set first. The step functions at the end
// only compute and return the next field value; storing it is left to the caller.
constexpr int32_t kAirBlockFrom = 212, kAirBlockBytes = 89;
// EdShipAddFromRoster writes the air block at raw byte offset 59, so a change to the struct's
// layout has to stop the build here.
static_assert(offsetof(ScenarioShip, aircraftFlag) + 4 == 59, "the air block starts at byte 59");

ScenarioShip* Current() {
  // On an empty side last is -1, so even slot 0 gives null.
  if (gEdShip < 0 || gEdShip > gEdSideRange[gEdSide][1]) return nullptr;
  return &gEdShips[gEdSide][gEdShip];
}

bool ActivePortOfSide(int32_t b) {
  const Base& base = gEdTail.bases[b];
  // The nation is range-checked before it indexes gNationSide.
  return base.state == 0 && base.nation >= 0 && base.nation < kNationCount && gNationSide[base.nation] == gEdSide;
}

}  // namespace

int32_t EdShipNextSlot() {
  const int32_t last = gEdSideRange[gEdSide][1];
  if (last < 0) return -1;
  // Wraps at the end: with last 4, slot 4 leads to 0, as does a current slot of -1.
  return gEdShip < 0 || gEdShip >= last ? 0 : gEdShip + 1;
}

int32_t EdShipPrevSlot() {
  const int32_t last = gEdSideRange[gEdSide][1];
  if (last < 0) return -1;
  // A slot beyond last also leads to last; EdShipRemoveCurrent relies on this after it has
  // shortened the range.
  return gEdShip <= 0 || gEdShip > last ? last : gEdShip - 1;
}

bool EdShipRoomForOne() {
  // Two limits apply: the side's own array must have a slot left, and both sides together must
  // stay below kMaxShips.
  return gEdSideRange[gEdSide][1] < kEdShipsPerSide - 1 && EdSideShipCount(0) + EdSideShipCount(1) < kMaxShips;
}

bool EdShipAddFromRoster(int32_t row, int32_t base, int32_t arrival) {
  if (!EdShipRoomForOne() || row < 0) return false;
  int32_t entry = -1;
  // `row` counts free entries only, and a class of -1 ends the roster. With entries free, taken,
  // free, row 1 picks entry 2.
  for (int32_t e = 0, free = 0; e < kEdRosterEntries && gEdShipNames[gEdSide][e].shipClass != -1; ++e) {
    if (gEdShipNames[gEdSide][e].freeMark != -1) continue;
    if (free++ == row) {
      entry = e;
      break;
    }
  }
  if (entry == -1) return false;
  ShipNameEntry& n = gEdShipNames[gEdSide][entry];
  n.freeMark = 0;
  const int32_t slot = gEdSideRange[gEdSide][1] + 1;
  gEdSideRange[gEdSide][1] = static_cast<int16_t>(slot);
  if (gEdSideRange[gEdSide][0] == -1) gEdSideRange[gEdSide][0] = 0;
  gEdShip = static_cast<int16_t>(slot);
  // The reset comes before the copy is taken, so fields not set below keep their reset values.
  EdShipSlotReset(gEdSide, slot);
  ScenarioShip s = gEdShips[gEdSide][slot];
  s.base = static_cast<int8_t>(base);
  s.arrivalDelay = static_cast<int16_t>(arrival);
  s.shipClass = static_cast<int16_t>(n.shipClass);
  std::memcpy(s.name, n.name, sizeof s.name);
  s.rosterEntry = entry;
  // A class that fails to load does not stop the ADD; the ship then keeps the fuel and air block
  // of the reset slot.
  if (EdClassLoad(n.shipClass)) {
    s.fuel = static_cast<int32_t>(gEdClass.tmpl.fuelCapacity);
    std::memcpy(reinterpret_cast<uint8_t*>(&s) + 59, reinterpret_cast<const uint8_t*>(&gEdClass.tmpl) + kAirBlockFrom,
                kAirBlockBytes);
  }
  gEdShips[gEdSide][slot] = s;
  return true;
}

void EdShipRemoveCurrent() {
  const int32_t removed = gEdShip, last = gEdSideRange[gEdSide][1];
  if (removed < 0 || removed > last) return;
  // Must run before the shift below, while `removed` still names the ship that is leaving.
  EdRosterRelease(gEdSide, removed);
  ScenarioShip* ships = gEdShips[gEdSide];
  for (int32_t t = 0; t < kTaskForcesPerSide; ++t) {
    TaskForce tf = gEdTail.taskForces[gEdSide][t];
    if (tf.flagship == -1) continue;
    // Losing its flagship dissolves the force: its members leave it, and it stops being the
    // current one.
    if (tf.flagship == removed) {
      tf.flagship = -1;
      if (gEdTf == t) gEdTf = -1;
      for (int32_t k = 0; k <= last; ++k)
        if (ships[k].taskForce == t) ships[k].taskForce = -1;
    } else {
      // Flagships are slot numbers, so they follow the shift: removing slot 3 turns flagship 5
      // into 4.
      if (tf.flagship > removed) --tf.flagship;
      if (tf.guide >= removed) --tf.guide;
    }
    gEdTail.taskForces[gEdSide][t] = tf;
  }
  for (int32_t k = 0; k <= last; ++k)
    if (ships[k].guide >= removed) ships[k].guide = static_cast<int16_t>(ships[k].guide - 1);
  for (int32_t k = removed; k < last; ++k) {
    ships[k] = ships[k + 1];
    // The radar bytes lie in a parallel array indexed by slot and have to move with their ships.
    for (auto& kind : gEdTail.radar)
      kind[gEdSide * kRadarBytesPerSide + k] = kind[gEdSide * kRadarBytesPerSide + k + 1];
  }
  // After the shift the old last slot still holds a copy of its neighbour, so it is cleared before
  // the range shrinks.
  EdShipSlotReset(gEdSide, last);
  gEdSideRange[gEdSide][1] = static_cast<int16_t>(last - 1);
  if (last - 1 < 0) gEdSideRange[gEdSide][0] = -1;
  // gEdShip still holds the removed slot here, so this selects the ship before it, the new last
  // one if slot 0 was removed, or -1 if none is left.
  gEdShip = static_cast<int16_t>(EdShipPrevSlot());
  const ScenarioShip* s = Current();
  gEdTf = s != nullptr ? s->taskForce : -1;
}

int32_t EdStepArrival(int32_t days, int32_t step) {
  const int32_t d = days + step;
  // Days run from 0 to 199 and wrap both ways: 0 with step -1 gives 199.
  if (d < 0) return 199;
  if (d > 199) return 0;
  return d;
}

// Forward steps wrap to the first active port and give -1 only if there is none. Backward steps
// give -1 once below the lowest port, and the next one starts again from the highest.
int32_t EdStepPort(int32_t base, int32_t step) {
  const int32_t count = EdBaseCount();
  if (step > 0) {
    for (int32_t b = base + 1; b < count; ++b)
      if (b >= 0 && ActivePortOfSide(b)) return b;
    for (int32_t b = 0; b < count; ++b)
      if (ActivePortOfSide(b)) return b;
    return -1;
  }
  if (base == -1) {
    for (int32_t b = count - 1; b >= 0; --b)
      if (ActivePortOfSide(b)) return b;
    return -1;
  }
  for (int32_t b = base - 1; b >= 0; --b)
    if (ActivePortOfSide(b)) return b;
  return -1;
}

int32_t EdStepTfField(int32_t tf, int32_t step) { return step > 0 ? EdTfNextInUse(tf) : EdTfPrevInUse(tf); }

int32_t EdStepCargoTroops(int32_t troops, int32_t supplies, int32_t capacity, int32_t step) {
  int32_t t = troops + 10 * step;
  if (t < 0) t = 0;
  // Holds the top at a whole ten: 2990 plus one step is 3000, which returns to 2990.
  if (t > 2999) t = 2990;
  if (t + supplies > capacity) t -= 10;
  return t < 0 ? 0 : t;
}

int32_t EdStepCargoSupplies(int32_t supplies, int32_t troops, int32_t capacity, int32_t step) {
  int32_t s = supplies + 10 * step;
  if (s < 0) s = 0;
  if (s > 9999) s = 9990;
  if (s + 10 * troops > capacity) s -= 10;
  return s < 0 ? 0 : s;
}

int32_t EdStepShipFuel(int32_t fuel, int32_t capacity, int32_t step) {
  int32_t f = fuel + 10 * step;
  if (f < 0) f = 0;
  // The top is the capacity itself, so the last step may be short: 95 of 98 goes to 98.
  if (f > capacity) f = capacity;
  return f;
}
