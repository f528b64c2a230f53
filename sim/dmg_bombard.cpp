// What a bombardment volley does to a base: most shots do nothing; the rest
// burn fuel, wreck aircraft, kill troops, spoil supplies, hit a ship in port
// or knock out an anti-aircraft gun.
#include "core/msg.h"
#include "core/world/cust.h"
#include "core/world/rand.h"
#include "sim/air.h"
#include "sim/dmg.h"
#include "sim/tf_util.h"

namespace {

// Resolves a bombardment volley shot by shot: each shot that passes a first roll draws an event
// number, of which 0 to 5 cause a loss and the others do nothing. Losses are written straight into
// the base record, aircraft losses are also counted for the base's side, and a ship hit is handed
// to DmgBombHit.
constexpr int32_t kPortFacility = 1;
constexpr int32_t kPortAndAirfield = 3;
constexpr int32_t kBombardHitKind = 2;

int32_t DropBy(int32_t value, int32_t loss) { return value - loss > 0 ? value - loss : 0; }

void WreckAircraft(Base& base, int16_t side) {
  int32_t stocked[kAircraftSlotsPerUnit];
  int32_t n = 0;
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    const AircraftSlot& a = base.aircraft[i];
    if (a.onDeck > 0 || a.readying > 0 || a.inHangar > 0) stocked[n++] = i;
  }
  if (n == 0) return;
  // The draw is even among stocked slots, whatever their numbers: a slot with one aircraft is as
  // likely as a slot with twenty. Within it, aircraft on deck go first, then those readying, then
  // the hangar.
  const int32_t pick = stocked[RandBelow(n)];
  AircraftSlot a = base.aircraft[pick];
  if (a.onDeck > 0) {
    --a.onDeck;
  } else if (a.readying > 0) {
    --a.readying;
  } else {
    --a.inHangar;
  }
  base.aircraft[pick] = a;
  ++gAircraftLost[side];
}

bool InPort(int8_t status) {
  return status != SHIPSTATUS_ACTIVE && status != SHIPSTATUS_OPERATIONAL && status != SHIPSTATUS_SINKING &&
         status != SHIPSTATUS_SUNK && status != SHIPSTATUS_NONE;
}

void HitShipInPort(int16_t base, int16_t side) {
  int16_t first = 0;
  int16_t last = -1;
  if (!tfutil::SideBlock(side, &first, &last)) return;
  auto present = [base](const Ship& s) { return InPort(s.status) && s.arrivalDelay <= 0 && s.homeBase == base; };
  int32_t n = 0;
  for (int16_t k = first; k <= last; ++k) n += present(gShips[k]) ? 1 : 0;
  if (n == 0) return;
  int32_t pick = RandBelow(n);
  for (int16_t k = first; k <= last; ++k) {
    // The count drops only for ships that are present. With three present and a pick of 1, the
    // first is passed over and the second is hit.
    if (!present(gShips[k]) || pick-- > 0) continue;
    // The flag is raised for this one hit and must drop again before the return.
    gBombardQuiet = 1;
    DmgBombHit(k, kBombardHitKind);
    gBombardQuiet = 0;
    return;
  }
}

}  // namespace

void DmgBombardBase(int16_t b, int32_t shots) {
  if (b < 0 || b >= kMaxBases) return;
  Base& base = gBases[b];
  if (base.nation < 0 || base.nation >= kNationCount) return;
  const int16_t side = gNationSide[base.nation];
  const int32_t v = CustGet(CUST_BOMBARDMENT, side);
  for (int32_t i = 0; i < shots; ++i) {
    if (RandBelow(100) > 80) continue;
    // At setting 2 the shift is 0 and 6 rolls in 20 have an event. At 3 the shift is 2: rolls 2 to
    // 7 become 0 to 5, and rolls 0 and 1 are redrawn among the six events, making 8 in 20.
    int32_t e = RandBelow(20) - (2 * v - 4);
    if (e < 0) e = RandBelow(6);
    switch (e) {
      case 0: base.fuel = DropBy(base.fuel, RandBelow(100)); break;
      case 1:
        if (RandBelow(100) >= 60) WreckAircraft(base, side);
        break;
      case 2: base.troops = DropBy(base.troops, RandBelow(5)); break;
      case 3: base.supplies = DropBy(base.supplies, RandBelow(30)); break;
      case 4:
        if (base.portKind == kPortFacility || base.portKind == kPortAndAirfield) HitShipInPort(b, side);
        break;
      case 5:
        if (RandBelow(100) < 10) {
          const int32_t k = RandBelow(4);
          if (base.aaGuns[k] > 0) base.aaGuns[k] = static_cast<int16_t>(base.aaGuns[k] - 1);
        }
        break;
      default: break;
    }
  }
}
