// Ships in port: the hourly countdown of repairs, fuelling, unloading and
// loading, and the computer's port services at its own bases.
#include <cstring>

#include "core/msg.h"
#include "core/world/cust.h"
#include "core/world/geo.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "sim/ai.h"
#include "sim/dmg.h"
#include "sim/port.h"

namespace {

// Moves ships in port on by an hour and then finds work for those lying at the computer's bases. A
// job is held in the ship's status, with statusCountdown for the timed ones, while fuelling runs
// until the tank is full or the base is dry. PortHourlyUpdate steps the ships before the bases, so
// a ship that finishes a job is DOCKED in time to be given another in the same hour. Troops,
// supplies and fuel pass straight between the ship's fields and the base's stocks.
constexpr int32_t kPortFacility = 1;
constexpr int32_t kPortAirfield = 3;
// A tank fills by an eighth of its capacity an hour.
constexpr float kFuelPerHour = 0.125f;

// Null when the ship has no valid home base, so callers must check before touching a stock.
Base* HomeBase(const Ship& s) {
  const int16_t b = s.homeBase;
  return b >= 0 && b < kMaxBases ? &gBases[b] : nullptr;
}

void Finish(int16_t ship, Ship& s, int16_t message) {
  s.status = SHIPSTATUS_DOCKED;
  if (ShipSide(ship) == gPlayerSide) MsgPost(message, ship, -1, -1);
}

// A full tank rearms the ship as well.
void Rearm(int16_t ship) {
  for (int32_t m = 0; m < gShipMagazineCount[ship]; ++m) {
    Magazine mag = gShipMagazines[ship][m];
    // Copies the capacities of every ammunition kind at once; no stock of the base is charged for
    // it.
    std::memcpy(mag.rounds, mag.capacity, sizeof mag.rounds);
    gShipMagazines[ship][m] = mag;
  }
  for (int32_t t = 0; t < gShipTorpMountCount[ship]; ++t) gShipTorpMounts[ship][t].loaded = gShipTorpMounts[ship][t].tubes;
}

void Fuel(int16_t ship, Ship& s) {
  Base* base = HomeBase(s);
  const int32_t stock = base != nullptr ? base->fuel : 0;
  // A stock overdrawn by the last fill counts as empty: an amount "at most
  // the stock" would otherwise drain the ship back into the base.
  if (stock <= 0) {
    // Ends the fuelling without a message and without rearming, unlike a full tank.
    s.status = SHIPSTATUS_DOCKED;
    return;
  }
  const float capacity = s.fuelCapacity;
  int32_t e = static_cast<int32_t>(capacity * kFuelPerHour);
  // A tank of 800 takes 100 an hour, or 60 if that is what the base has left.
  if (e > stock) e = stock;
  if (s.fuel + static_cast<float>(e) < capacity) {
    const float fuel = s.fuel + static_cast<float>(e);
    s.fuel = fuel > capacity ? capacity : fuel;
    // The base cannot be null here: without one the stock counts as 0 and the method has already
    // returned.
    base->fuel -= e;
    return;
  }
  // The whole remainder is charged, even when the base holds less.
  int32_t needed = static_cast<int32_t>(capacity - s.fuel);
  // A tank lacking less than a whole unit is still charged 1.
  if (needed < 1) needed = 1;
  Finish(ship, s, MSG_FINISHED_FUELING);
  Rearm(ship);
  s.fuel = capacity;
  base->fuel -= needed;
}

// One step of a timed job; true when it is done.
bool CountDown(Ship& s) {
  // Steps before it tests, so a countdown of 6 ends at the sixth hourly call, and one of 1 or less
  // at the next.
  s.statusCountdown = s.statusCountdown - 1;
  return s.statusCountdown < 1;
}

void ShipInPort(int16_t ship) {
  Ship& s = gShips[ship];
  switch (s.status) {
    case SHIPSTATUS_REPAIRING:
      if (CountDown(s)) {
        Finish(ship, s, MSG_FINISHED_REPAIRING);
        // The reset copies the whole ship and writes it back, so DOCKED has to be set in gShips
        // before it, as Finish does.
        PortResetAfterRepair(ship);
      }
      break;
    case SHIPSTATUS_FUELING:
      Fuel(ship, s);
      break;
    case SHIPSTATUS_UNLOADING:
      if (CountDown(s)) {
        if (Base* base = HomeBase(s)) {
          base->troops += s.troops;
          base->supplies += s.supplies;
        }
        // Cleared even if there was no home base to receive the cargo.
        s.troops = 0;
        s.supplies = 0;
        Finish(ship, s, MSG_FINISHED_UNLOADING);
      }
      break;
    case SHIPSTATUS_LOADING:
      // AiPortLoad has put the cargo aboard at the start, so the end changes nothing but the
      // status.
      if (CountDown(s)) Finish(ship, s, MSG_FINISHED_LOADING);
      break;
    default:
      break;
  }
}

int32_t BaseSide(const Base& b) { return gNationSide[b.nation]; }

bool DockedAt(int16_t ship, int16_t base) {
  return gShips[ship].status == SHIPSTATUS_DOCKED && gShips[ship].homeBase == base;
}

// The ships of the side, as an index range (first > last when it has none).
void SideShips(int32_t side, int16_t& first, int16_t& last) {
  first = gSideShipRange[2 * side];
  // With first at -1, a last of -2 makes loops over the range run zero times.
  last = first == -1 ? -2 : gSideShipRange[2 * side + 1];
}

// CA, CL and DD are refused in both passes, CL2 in the second.
bool LoadPassTakes(int32_t pass, int32_t type) {
  if (type == SHIPTYPE_CA || type == SHIPTYPE_CL || type == SHIPTYPE_DD) return false;
  return pass == 0 || type != SHIPTYPE_CL2;
}

}  // namespace

void AiPortLoad(int16_t base) {
  Base& b = gBases[base];
  const int32_t side = BaseSide(b);
  int16_t first, last;
  SideShips(side, first, last);
  for (int32_t pass = 0; pass < 2; ++pass) {
    for (int16_t k = first; k <= last; ++k) {
      Ship& s = gShips[k];
      if (!LoadPassTakes(pass, s.type) || !DockedAt(k, base) || s.cargoCapacity <= 0 || s.troops != 0 ||
          s.supplies != 0) {
        continue;
      }
      // A capacity of 1000 gives 50 troops, which use 500 of it at 10 apiece, and 500 supplies. If
      // the base has just 20 troops, supplies get the remaining 800.
      int32_t troops = s.cargoCapacity / 20;
      if (troops > b.troops) troops = b.troops;
      // An overdrawn stock would give a negative load. This has to be settled before the supplies
      // are worked out from the troops.
      if (b.troops <= 0) troops = 0;
      int32_t supplies = s.cargoCapacity - 10 * troops;
      if (supplies > b.supplies) supplies = b.supplies;
      if (b.supplies <= 0) supplies = 0;
      // With nothing to load, the ship stays DOCKED and open to refuelling or repair in the same
      // hour.
      if (troops <= 0 && supplies <= 0) continue;
      s.troops = troops;
      s.supplies = supplies;
      b.troops -= troops;
      b.supplies -= supplies;
      // Six hours at a setting of 2, and one less for each step above it: a setting of 4 gives 4,
      // a setting of 0 gives 8.
      s.statusCountdown = 6 - (CustGet(CUST_LOADING, side) - 2);
      s.status = SHIPSTATUS_LOADING;
    }
  }
}

void AiPortRefuel(int16_t base) {
  int16_t first, last;
  SideShips(BaseSide(gBases[base]), first, last);
  for (int16_t k = first; k <= last; ++k) {
    // Ships that AiPortLoad has just set loading are no longer DOCKED and are passed over.
    if (DockedAt(k, base) && gShips[k].fuel < gShips[k].fuelCapacity) PortStartFueling(k);
  }
}

void AiPortRepair(int16_t base) {
  int16_t first, last;
  SideShips(BaseSide(gBases[base]), first, last);
  for (int16_t k = first; k <= last; ++k) {
    if (DockedAt(k, base) && DmgPercentDestroyed(k) > 0.0f) PortStartRepair(k);
  }
}

void PortResetAfterRepair(int16_t ship) {
  Ship s = gShips[ship];
  s.maxSpeed = s.designMaxSpeed;
  s.turnRate = s.designTurnRate;
  s.floodMomentRows = 0;
  s.floodMomentColumns = 0;
  s.totalFlooding = 0;
  // The empty tank makes a computer ship a case for AiPortRefuel. Rounds in the magazines are not
  // touched here; Rearm fills them when fuelling ends.
  s.fuel = 0.0f;
  s.troops = 0;
  s.supplies = 0;
  gShips[ship] = s;
  const int16_t* dims = gShipGridDims[ship];
  const int32_t cells = dims[0] * dims[1] * dims[2];
  if (gShipCellStates[ship] != nullptr) std::memset(gShipCellStates[ship], 0, sizeof(CompartmentCell) * cells);
  for (int32_t m = 0; m < gShipGunMountCount[ship]; ++m) gShipGunMounts[ship][m].damage = 0;
  for (int32_t m = 0; m < gShipTorpMountCount[ship]; ++m) gShipTorpMounts[ship][m].damage = 0;
  for (int32_t m = 0; m < gShipDirectorCount[ship]; ++m) gShipDirectors[ship][m].damage = 0;
  for (int32_t m = 0; m < gShipMagazineCount[ship]; ++m) gShipMagazines[ship][m].state = 0;
  for (int32_t list = 0; list < SYSLIST_COUNT; ++list) {
    uint8_t* entries = gShipSystemLists[list][ship];
    if (entries != nullptr) std::memset(entries, 0, static_cast<size_t>(gShipSystemListLength[ship][list]));
  }
  if (gShipCatapults[ship] != nullptr) std::memset(gShipCatapults[ship], 0, static_cast<size_t>(gShipCatapultCount[ship]));
  if (gShipHangars[ship] != nullptr) std::memset(gShipHangars[ship], 0, static_cast<size_t>(gShipHangarCount[ship]));
  // Called last, when the arrays above hold their repaired values.
  ShipSystemsChanged(ship);
}

void PortHourlyUpdate() {
  for (int16_t ship = 0; ship < gShipCount; ++ship) ShipInPort(ship);
  for (int16_t base = 0; base < kMaxBases; ++base) {
    const Base& b = gBases[base];
    // The nation must be checked before BaseSide, which indexes gNationSide with it. Bases of the
    // player's side get none of these services.
    if (b.state == -1 || b.nation < 0 || b.nation >= kNationCount || BaseSide(b) == gPlayerSide) continue;
    if (b.portKind == kPortFacility || b.portKind == kPortAirfield) {
      AiPortLoad(base);
      AiPortRefuel(base);
      AiPortRepair(base);
      AiFormTaskForces(base);
    }
    // Not tied to the kind of port, so a base without port services also sets its stance.
    if (gBases[base].groundCombat != 0) PortContestLevel(base);
  }
}
