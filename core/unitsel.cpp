/*
 * Steps the player's selection through units or ships and keeps unit, ship and station in
 * agreement. KeyNextUnit picks the kind of step from the requested station and the current
 * selection. Each step first rebuilds gUnitScratch, as a list where -1 means unused or as a mask
 * where 0 means candidate, then searches it from the current position. The scratch contents
 * therefore last only until the next step. Most steps leave a station change as a request, but
 * ShipSelectNextOwn leaves and enters the station itself.
 */
#include "core/unitsel.h"

#include <algorithm>

#include "core/session.h"
#include "core/shipmask.h"
#include "core/stn.h"
#include "core/world/world.h"
#include "sim/tf.h"

int16_t gUnitScratch[kUnitListEntries];

namespace {

bool InPlay(const Ship& s) {
  return s.status == SHIPSTATUS_ACTIVE || s.status == SHIPSTATUS_OPERATIONAL;
}

bool ValidSide(int32_t side) { return side == SIDE_AXIS || side == SIDE_ALLIES; }

bool BaseOfSide(const Base& b, int32_t side) {
  return b.state == 0 && b.nation >= 0 && b.nation < kNationCount && gNationSide[b.nation] == side;
}

// The side's ship block, clipped to the table; first > last when it is empty.
void SideRange(int32_t side, int32_t& first, int32_t& last) {
  first = gSideShipRange[side * 2];
  last = std::min<int32_t>(gSideShipRange[side * 2 + 1], std::min<int32_t>(gShipCount, kMaxShips) - 1);
  // An empty side is stored as -1, -1: a range that holds no ship.
  if (first < 0) {
    // Without this, a loop from first to last over -1, -1 would run once and read gShips[-1].
    first = 0;
    last = -1;
  }
}

int32_t BaseCount() { return std::clamp<int32_t>(gBaseCount, 0, kMaxBases); }
int32_t ShipCount() { return std::clamp<int32_t>(gShipCount, 0, kMaxShips); }

// The first used entry after (direction +1) or before (-1) position p,
// wrapping once over entries 0..size-1; -1 when the list is empty.
int32_t StepList(const int16_t* list, int32_t size, int32_t p, int32_t direction) {
  if (direction == -1) {
    for (int32_t i = p - 1; i >= 0; --i)
      if (list[i] != -1) return i;
    // The wrapped scan covers position p again, so a list with a single used entry returns that
    // entry.
    for (int32_t i = size - 1; i >= 0; --i)
      if (list[i] != -1) return i;
  } else {
    for (int32_t i = p + 1; i < size; ++i)
      if (list[i] != -1) return i;
    for (int32_t i = 0; i < size; ++i)
      if (list[i] != -1) return i;
  }
  return -1;
}

// The next candidate (mask entry 0) after or before `current`, then once
// more over the whole table from its start in the same direction; -1 none.
int32_t StepMask(const int16_t* mask, int32_t current, int32_t direction) {
  const int32_t count = ShipCount();
  if (direction == 1) {
    for (int32_t i = current + 1; i < count; ++i)
      if (mask[i] == 0) return i;
    for (int32_t i = 0; i < count; ++i)
      if (mask[i] == 0) return i;
  } else {
    // Ship 0 wraps to the last ship. With no current ship (-1) this yields -2, the first loop does
    // not run, and the second scans down from the end.
    const int32_t from = current - 1 == -1 ? count - 1 : current - 1;
    for (int32_t i = std::min(from, count - 1); i >= 0; --i)
      if (mask[i] == 0) return i;
    for (int32_t i = count - 1; i >= 0; --i)
      if (mask[i] == 0) return i;
  }
  return -1;
}

bool ValidShip(int32_t ship) { return ship >= 0 && ship < ShipCount(); }

}  // namespace

int32_t TfBuildUnitList(int32_t side, int16_t* list) {
  // The fill comes before the side check, so a bad side still leaves an empty list rather than old
  // scratch data. The caller's buffer must hold kUnitListEntries entries.
  std::fill(list, list + kUnitListEntries, static_cast<int16_t>(-1));
  if (!ValidSide(side)) return 0;
  int32_t count = 0;
  for (int32_t tf = 0; tf < kTaskForcesPerSide; ++tf) {
    if (gTaskForces[side][tf].flagship == -1) continue;
    // Each used entry holds its own index, which lets TfSelectNextUnit check a unit with a single
    // lookup.
    list[tf] = static_cast<int16_t>(tf);
    ++count;
  }
  for (int32_t b = 0; b < BaseCount(); ++b) {
    if (!BaseOfSide(gBases[b], side)) continue;
    list[kUnitBaseFirst + b] = static_cast<int16_t>(kUnitBaseFirst + b);
    ++count;
  }
  int32_t first, last;
  SideRange(side, first, last);
  for (int32_t i = first; i <= last; ++i) {
    if (!InPlay(gShips[i]) || gShips[i].taskForce != -1) continue;
    list[kUnitShipFirst + i] = static_cast<int16_t>(kUnitShipFirst + i);
    ++count;
  }
  return count;
}

void TfSelectNextUnit(int32_t direction) {
  const int32_t old = gCurrentUnit;
  TfBuildUnitList(gPlayerSide, gUnitScratch);
  // Where the stepping starts: the current unit, or the current ship held
  // without a unit (as a ship unit would be listed).
  int32_t wanted = gCurrentUnit;
  if (wanted == -1 && gCurrentShip >= 0) wanted = kUnitShipFirst + gCurrentShip;
  int32_t p = 0;
  if (wanted >= 0 && wanted < kUnitListEntries && gUnitScratch[wanted] == wanted) p = wanted;

  const int32_t found = StepList(gUnitScratch, kUnitListEntries, p, direction);
  // With nothing found the old unit stays, and the code below still derives the ship and station
  // from it.
  if (found != -1) gCurrentUnit = gUnitScratch[found];

  const int32_t unit = gCurrentUnit;
  if (unit >= 0 && unit < kUnitBaseFirst) {
    gCurrentShip = gTaskForces[gPlayerSide][unit].flagship;
    // Stepping from one task force to another keeps the station; only leaving a unit numbered as a
    // single ship asks for the flag bridge.
    if (old >= kUnitShipFirst) gStationRequested = STATION_FLAG_BRIDGE;
  } else if (unit >= kUnitShipFirst) {
    gCurrentShip = static_cast<int16_t>(unit - kUnitShipFirst);
    // Ship 5 is listed as unit 33 (28 + 5) but held as ship 5 with unit -1. The next step rebuilds
    // 33 from the ship to find its place.
    gCurrentUnit = -1;
    gStationRequested = STATION_SHIP_BRIDGE;
  } else if (unit >= kUnitBaseFirst) {
    gCurrentShip = -1;
  }
}

void TfSelectNextShip(int32_t direction) {
  const int32_t tf = ValidShip(gCurrentShip) ? gShips[gCurrentShip].taskForce : -1;
  // The range test must come first, since a ship outside the task forces carries -1 here.
  if (tf < 0 || tf >= kTaskForcesPerSide ||
      TfCountActiveShips(gPlayerSide, static_cast<int16_t>(tf)) == 0) {
    TfSelectNextUnit(1);
    return;
  }
  ShipFilterTargets(13, gPlayerSide, -1, -1, gUnitScratch);
  // Only the ship changes; the unit and the requested station stay as they were.
  const int32_t found = StepMask(gUnitScratch, gCurrentShip, direction);
  if (found != -1) gCurrentShip = static_cast<int16_t>(found);
}

void ShipSelectNextOwn(int32_t direction) {
  ShipFilterTargets(2, gPlayerSide, -1, -1, gUnitScratch);
  const int32_t found = StepMask(gUnitScratch, gCurrentShip, direction);
  if (found == -1) {
    gCurrentShip = -1;
    // Returning here leaves the station alone, as there is no ship to enter it with.
    gSessionState = SESSION_GAME_OVER;
    return;
  }
  gCurrentShip = static_cast<int16_t>(found);
  const int32_t tf = gShips[found].taskForce;
  // A ship of no task force keeps its unit number here, so ship 7 gives 35, whereas
  // TfSelectNextUnit stores -1.
  gCurrentUnit = tf != -1 ? tf : kUnitShipFirst + found;
  // -1 closes the requested station, which StnEnter then opens again. The new ship must be set by
  // now, because StnEnter turns a ship station without a ship into the flag bridge.
  StnLeave(-1);
  StnEnter();
}

int32_t KeyAirOpsUnitList(int32_t side, int16_t* list) {
  std::fill(list, list + kAirOpsListEntries, static_cast<int16_t>(-1));
  if (!ValidSide(side)) return 0;
  int32_t first, last;
  SideRange(side, first, last);
  int32_t next = 0;
  // Task forces 0..9 in order, then the ships of no task force (-1).
  for (int32_t pass = 0; pass <= kTaskForcesPerSide; ++pass) {
    const int32_t tf = pass == kTaskForcesPerSide ? -1 : pass;
    for (int32_t i = first; i <= last; ++i) {
      const Ship& s = gShips[i];
      if (!InPlay(s) || s.taskForce != tf || s.aircraft[0].type == kAircraftSlotFree) continue;
      // Ships are packed, so an entry's position says nothing about its ship number, and
      // KeyAirOpsNextUnit has to search by value.
      list[next++] = static_cast<int16_t>(i);
    }
  }
  int32_t count = next;
  for (int32_t b = 0; b < BaseCount(); ++b) {
    if (!BaseOfSide(gBases[b], side) || gBases[b].aircraft[0].type == kAircraftSlotFree) continue;
    // Bases keep fixed places, so base 3 sits at entry 203 whatever ships are listed.
    list[kAirOpsBaseEntry + b] = static_cast<int16_t>(kAirOpsBaseEntry + b);
    ++count;
  }
  return count;
}

void KeyAirOpsNextUnit(int32_t direction) {
  if (KeyAirOpsUnitList(gPlayerSide, gUnitScratch) < 2) return;
  // A ship not in the list starts just past the ship entries, so stepping back finds the last
  // packed ship.
  int32_t p = ShipCount();
  if (gCurrentUnit >= kUnitBaseFirst && gCurrentUnit < kUnitShipFirst) {
    // Base 3 is unit 13 and list entry 203; adding 190 converts one to the other, and the code
    // below subtracts it again.
    p = gCurrentUnit + (kAirOpsBaseEntry - kUnitBaseFirst);
  } else {
    for (int32_t i = 0; i < ShipCount(); ++i) {
      if (gUnitScratch[i] == gCurrentShip) {
        p = i;
        break;
      }
    }
  }
  const int32_t found = StepList(gUnitScratch, kAirOpsListEntries, p, direction);
  if (found == -1) return;
  const int32_t entry = gUnitScratch[found];
  if (entry >= kAirOpsBaseEntry) {
    gCurrentUnit = entry - (kAirOpsBaseEntry - kUnitBaseFirst);
    gCurrentShip = -1;
  } else {
    gCurrentShip = static_cast<int16_t>(entry);
    gCurrentUnit = gShips[entry].taskForce;
  }
  // The requested station has not changed, so clearing the current one makes the two differ and
  // has the screen entered afresh for the new unit.
  gStationCurrent = -1;
}

void KeyNextUnit(int32_t direction) {
  // Saved before stepping, because TfSelectNextUnit may change the request and the last line
  // compares against it.
  const int8_t requested = gStationRequested;
  if (requested == STATION_AIR_OPS) {
    KeyAirOpsNextUnit(direction);
    return;
  }
  // Stepping inside a task force needs both a current ship and a task force unit, and a station
  // other than the flag bridge.
  if (gCurrentShip == -1 || gCurrentUnit == -1 || gCurrentUnit >= kUnitBaseFirst ||
      requested == STATION_FLAG_BRIDGE) {
    TfSelectNextUnit(direction);
  } else {
    TfSelectNextShip(direction);
  }

  // A station the new unit can show.
  if (!ValidShip(gCurrentShip)) {
    // Selecting a base clears the current ship, so this is where bases end up.
    gStationRequested = STATION_FLAG_BRIDGE;
  } else {
    const Ship& s = gShips[gCurrentShip];
    if (s.taskForce == -1) {
      gCurrentUnit = -1;
      gStationRequested = STATION_SHIP_BRIDGE;
    }
    const int8_t station = gStationRequested;
    const bool lacks = (station == STATION_MAIN_GUNS && s.mainGunType == -1) ||
                       (station == STATION_SEC_GUNS && s.secondaryGunType == -1) ||
                       (station == STATION_TORPEDO && s.torpedoType == -1) ||
                       (station == STATION_AIR_OPS && s.aircraft[0].type == kAircraftSlotFree);
    if (lacks) gStationRequested = STATION_SHIP_BRIDGE;
  }
  // A changed request already differs from the current station; an unchanged one needs this to be
  // entered again.
  if (gStationRequested == requested) gStationCurrent = -1;
}
