// Damage control: the six pumps and six repair teams of a ship at work, and
// their automatic assignment when the ship's damage-control switch is on.
// The damage-control station assigns them by writing the same records.
#include <algorithm>
#include <cstring>

#include "core/world/calendar.h"
#include "core/world/cust.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "core/session.h"
#include "sim/dmg.h"
#include "core/world/world.h"
#include "sim/gun.h"

namespace {

// Puts a ship's pumps and repair teams to work on its cells and, if the ship's switch is on, picks
// their jobs. DmgStepFireFlooding drives it: pumps first, then teams, then AutoAssign, so that
// pumps and teams set free in a step can get new work in the same one. Their records in Ship hold
// a state and a flat cell index over all decks; a team's job is not stored but read from the
// cell's condition when the countdown ends. DmgSystemRecord and DmgPatchHoles undo what
// DmgSystemHit and DmgMakeHole did to records and walls.
constexpr int32_t kMaxCandidates = 6;
constexpr int16_t kFullFlood = 100;

// Hole flag k faces the neighbour at these (row, column) offsets.
constexpr int32_t kAcross[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};

bool Holed(const CompartmentCell& c) {
  return c.holes[0] != 0 || c.holes[1] != 0 || c.holes[2] != 0 || c.holes[3] != 0;
}

// The neighbour across hole flag `side`, or -1 outside the deck.
int32_t Across(const DmgGrid& g, int32_t cell, int32_t side) {
  const int32_t row = cell / g.columns + kAcross[side][0];
  const int32_t column = cell % g.columns + kAcross[side][1];
  if (row < 0 || row >= g.rows || column < 0 || column >= g.columns) return -1;
  return row * g.columns + column;
}

void ReleasePump(PumpAssignment& p) { p = {PUMP_READY, -1}; }
// A freed team is left with cell 0, a real cell, so the state must be tested before the cell, as
// DmgFindRepairTeam does.
void ReleaseTeam(DamageControlTeam& t) { t = {kDcTeamReady, 0, t.workCountdown}; }

void RunPumps(int16_t ship, const DmgGrid& g, int32_t step, bool automatic) {
  Ship& s = gShips[ship];
  for (int32_t k = 0; k < kPumpsPerShip; ++k) {
    PumpAssignment p = s.pumps[k];
    if (p.mode != PUMP_OUT && p.mode != PUMP_IN) continue;
    if (p.cell < 0 || p.cell >= g.decks * g.perDeck) {
      ReleasePump(p);
    } else {
      CompartmentCell* c = &g.cells[p.cell];
      int32_t f = c->flooding;
      // Under automatic control a pump leaves a holed cell, since water would keep coming in;
      // AutoAssign sends pumps only to whole cells and leaves the holes to the teams.
      if (automatic && Holed(*c)) {
        ReleasePump(p);
      } else if (p.mode == PUMP_OUT) {
        // Water moves in about half of the steps. The limits are applied before the value goes
        // back into a byte: flooding 7 less a step of 10 is -3, stored as 0, and the pump is
        // freed.
        if (RandBelow(2) == 1) f -= step;
        if (f < 1) {
          f = 0;
          ReleasePump(p);
        }
      } else {
        if (RandBelow(2) == 1) f += step;
        if (f > 99) {
          f = kFullFlood;
          ReleasePump(p);
        }
      }
      c->flooding = static_cast<uint8_t>(f);
    }
    s.pumps[k] = p;
  }
}

// False when the team's job has gone.
bool JobStands(const DmgGrid& g, int32_t index) {
  if (g.contents[index] == CELL_VOID) return false;
  const CompartmentCell& c = g.cells[index];
  const bool holed = Holed(c);
  // A whole cell that is both wrecked and flooded is given up until it has been pumped dry.
  if (!holed && c.state != CELLSTATE_NORMAL && c.flooding > 0) return false;
  if (!holed && c.state != CELLSTATE_DAMAGED && c.fire == FIRE_NONE) return false;
  return true;
}

void RunTeams(int16_t ship, const DmgGrid& g, int32_t step) {
  Ship& s = gShips[ship];
  const int32_t bottom = g.decks - 1;
  for (int32_t k = 0; k < kDcTeamsPerShip; ++k) {
    DamageControlTeam t = s.dcTeams[k];
    if (t.state != kDcTeamWorking) continue;
    const int32_t index = t.cell;
    if (index < 0 || index >= g.decks * g.perDeck || !JobStands(g, index)) {
      ReleaseTeam(t);
      s.dcTeams[k] = t;
      continue;
    }
    t.workCountdown = static_cast<int16_t>(t.workCountdown - step);
    if (t.workCountdown > 0) {
      s.dcTeams[k] = t;
      continue;
    }
    // With 32 cells a deck, index 70 is layer 2, cell 6.
    const int32_t layer = index / g.perDeck;
    const int32_t cell = index % g.perDeck;
    CompartmentCell* c = &g.cells[index];
    // One countdown pays for one job, in this order: holes of a flooded bottom cell, then fire,
    // then damage. A burning cell that is also damaged needs a second assignment.
    if (layer == bottom && c->flooding > 0) {
      DmgPatchHoles(ship, layer, cell);
    } else if (c->fire > FIRE_NONE) {
      c->fire = FIRE_NONE;
    } else if (c->state == CELLSTATE_DAMAGED) {
      c->state = CELLSTATE_NORMAL;
      // The system's record must be cleared along with the cell, or the system would stay damaged
      // in a mended compartment.
      DmgSystemRecord(ship, g.contents[index]);
      if (layer == bottom) DmgPatchHoles(ship, layer, cell);
    }
    ReleaseTeam(t);
    s.dcTeams[k] = t;
  }
}

// Flooded through a hole that no team on either side of the wall is patching.
bool LeakUnattended(int16_t ship, const DmgGrid& g, int32_t cell) {
  const int32_t bottom = g.decks - 1;
  const int32_t index = bottom * g.perDeck + cell;
  const CompartmentCell& c = g.cells[index];
  if (g.contents[index] == CELL_VOID || c.flooding == 0 || DmgFindRepairTeam(ship, index) != -1) return false;
  for (int32_t side = 0; side < 4; ++side) {
    // A team across the wall counts, because DmgPatchHoles closes a wall on both sides.
    if (c.holes[side] != 0 && DmgHoleNeighbourTeam(ship, bottom, cell, side) == -1) return true;
  }
  return false;
}

// The order of adding is the order of priority. Duplicates are dropped and, once six are in, later
// ones are ignored, so six leaks keep out every fire until a later pass.
struct Candidates {
  int32_t cells[kMaxCandidates];
  int32_t count = 0;
  bool Full() const { return count >= kMaxCandidates; }
  void Add(int32_t index) {
    if (Full() || std::find(cells, cells + count, index) != cells + count) return;
    cells[count++] = index;
  }
};

// Every cell normal, dry, whole and not burning: nothing a team or pump
// could be put on.
bool Untouched(const DmgGrid& g) {
  // Raw bytes are compared in blocks of 64, so 150 cells take blocks of 64, 64 and 22. This works
  // only while an undamaged cell is all zero bytes; a new field that rests at another value would
  // defeat the shortcut.
  static const CompartmentCell kClean[64] = {};
  const int32_t all = g.decks * g.perDeck;
  for (int32_t i = 0; i < all; i += 64) {
    const int32_t n = std::min(64, all - i);
    if (std::memcmp(g.cells + i, kClean, sizeof(CompartmentCell) * static_cast<size_t>(n)) != 0) return false;
  }
  return true;
}

void AutoAssign(int16_t ship, const DmgGrid& g) {
  if (Untouched(g)) return;
  Ship& s = gShips[ship];
  const int32_t bottom = g.decks - 1;
  const int32_t bottomBase = bottom * g.perDeck;
  for (int32_t i = 0; i < g.perDeck; ++i) {
    const int32_t index = bottomBase + i;
    const CompartmentCell& c = g.cells[index];
    // Pumps go to flooded, whole cells of the bottom deck, one pump to a cell.
    if (c.flooding == 0 || g.contents[index] == CELL_VOID || Holed(c) || DmgFindPump(ship, index) != -1) continue;
    for (int32_t k = 0; k < kPumpsPerShip; ++k) {
      PumpAssignment p = s.pumps[k];
      if (p.mode != PUMP_READY) continue;
      p = {PUMP_OUT, static_cast<int16_t>(index)};
      s.pumps[k] = p;
      break;
    }
  }

  Candidates list;
  // Leaks along the first and last rows are added first; the pass over the whole deck adds the
  // rest, and Add drops the repeats.
  for (int32_t column = 0; column < g.columns; ++column) {
    for (int32_t row : {0, g.rows - 1}) {
      const int32_t cell = row * g.columns + column;
      if (LeakUnattended(ship, g, cell)) list.Add(bottomBase + cell);
    }
  }
  for (int32_t i = 0; i < g.perDeck; ++i) {
    if (LeakUnattended(ship, g, i)) list.Add(bottomBase + i);
  }
  const int32_t all = g.decks * g.perDeck;
  for (int32_t index = 0; index < all; ++index) {
    if (g.cells[index].fire > FIRE_NONE && DmgFindRepairTeam(ship, index) == -1) list.Add(index);
  }
  const bool active = s.status == SHIPSTATUS_ACTIVE;
  for (int32_t index = 0; index < all; ++index) {
    const int32_t contents = g.contents[index];
    // Damage to an empty cell waits until the ship is no longer active; superstructure and systems
    // do not wait.
    const bool repairable = contents == CELL_SUPERSTRUCTURE || contents >= CELL_BRIDGE || (contents == CELL_EMPTY && !active);
    if (g.cells[index].state == CELLSTATE_DAMAGED && repairable && DmgFindRepairTeam(ship, index) == -1) list.Add(index);
  }
  if (!active) {
    for (int32_t i = 0; i < g.perDeck; ++i) {
      const int32_t index = bottomBase + i;
      if (Holed(g.cells[index]) && g.contents[index] != CELL_VOID && DmgFindRepairTeam(ship, index) == -1) list.Add(index);
    }
  }

  const int32_t setting = CustGet(CUST_DAMAGE_CONTROL, ShipSide(ship));
  for (int32_t n = 0; n < list.count; ++n) {
    const int32_t index = list.cells[n];
    if (DmgFindRepairTeam(ship, index) != -1) continue;
    for (int32_t k = 0; k < kDcTeamsPerShip; ++k) {
      DamageControlTeam t = s.dcTeams[k];
      if (t.state != kDcTeamReady) continue;
      const uint8_t fire = g.cells[index].fire;
      // A fire of level 2 takes 500 to 749, a leak or damage 600 to 849, before the setting is
      // applied.
      int32_t countdown = fire > FIRE_NONE ? fire * 250 + RandBelow(250) : 600 + RandBelow(250);
      // Setting 2 leaves the time as drawn. Setting 1 turns 800 into 1040, setting 3 turns it into
      // 560.
      if (setting != 2) countdown -= (30 * setting - 60) * countdown / 100;
      t = {kDcTeamWorking, static_cast<int16_t>(index), static_cast<int16_t>(countdown)};
      s.dcTeams[k] = t;
      break;
    }
  }
}

void ClearEntry(uint8_t* list, int32_t length, int32_t index) {
  if (list != nullptr && index >= 0 && index < length) list[index] = 0;
}

}  // namespace

int32_t DmgFindRepairTeam(int16_t ship, int32_t cell) {
  for (int32_t k = 0; k < kDcTeamsPerShip; ++k) {
    const DamageControlTeam t = gShips[ship].dcTeams[k];
    if (t.state == kDcTeamWorking && t.cell == cell) return k;
  }
  return -1;
}

int32_t DmgFindPump(int16_t ship, int32_t cell) {
  for (int32_t k = 0; k < kPumpsPerShip; ++k) {
    const PumpAssignment p = gShips[ship].pumps[k];
    if ((p.mode == PUMP_OUT || p.mode == PUMP_IN) && p.cell == cell) return k;
  }
  return -1;
}

int32_t DmgHoleNeighbourTeam(int16_t ship, int32_t layer, int32_t cell, int32_t side) {
  DmgGrid g;
  if (!DmgGetGrid(ship, g) || side < 0 || side > 3) return -1;
  const int32_t n = Across(g, cell, side);
  return n == -1 ? -1 : DmgFindRepairTeam(ship, layer * g.perDeck + n);
}

// Patching clears both flags of each wall, or the cell across would still count as holed and go on
// flooding. Water already in the cell stays for the pumps.
void DmgPatchHoles(int16_t ship, int32_t layer, int32_t cell) {
  DmgGrid g;
  if (!DmgGetGrid(ship, g)) return;
  const int32_t base = layer * g.perDeck;
  for (int32_t side = 0; side < 4; ++side) {
    g.cells[base + cell].holes[side] = 0;
    const int32_t n = Across(g, cell, side);
    if (n != -1) g.cells[base + n].holes[(side + 2) % 4] = 0;
  }
}

// The mirror of DmgSystemHit: the same code ranges tested in the same order, so a change to the
// codes must be made in both chains. Codes without a record return early and report no change.
void DmgSystemRecord(int16_t ship, int32_t code) {
  if (code < CELL_BRIDGE || code > CELL_LAST) return;
  const auto list = [ship](ShipSystemList l) { return gShipSystemListLength[ship][l]; };
  if (code < CELL_TURRET) {
    ClearEntry(gShipBridges[ship], list(SYSLIST_BRIDGES), code - CELL_BRIDGE);
  } else if (code < CELL_TORP_MOUNT) {
    if (code - CELL_TURRET < gShipGunMountCount[ship]) gShipGunMounts[ship][code - CELL_TURRET].damage = 0;
  } else if (code < CELL_MAGAZINE) {
    if (code - CELL_TORP_MOUNT < gShipTorpMountCount[ship]) gShipTorpMounts[ship][code - CELL_TORP_MOUNT].damage = 0;
  } else if (code < CELL_DIRECTOR) {
    // Only the state comes back; the rounds lost to the hit are not restored.
    if (code - CELL_MAGAZINE < gShipMagazineCount[ship]) gShipMagazines[ship][code - CELL_MAGAZINE].state = 0;
  } else if (code < CELL_BOILER) {
    if (code - CELL_DIRECTOR < gShipDirectorCount[ship]) gShipDirectors[ship][code - CELL_DIRECTOR].damage = 0;
  } else if (code < CELL_ENGINE) {
    ClearEntry(gShipBoilers[ship], list(SYSLIST_BOILERS), code - CELL_BOILER);
  } else if (code < CELL_FUNNEL) {
    ClearEntry(gShipEngines[ship], list(SYSLIST_ENGINES), code - CELL_ENGINE);
  } else if (code < CELL_SHAFT) {
    ClearEntry(gShipFunnels[ship], list(SYSLIST_FUNNELS), code - CELL_FUNNEL);
  } else if (code < CELL_SCREW) {
    ClearEntry(gShipShafts[ship], list(SYSLIST_SHAFTS), code - CELL_SHAFT);
  } else if (code < CELL_RUDDER) {
    ClearEntry(gShipScrews[ship], list(SYSLIST_SCREWS), code - CELL_SCREW);
  } else if (code < CELL_STEERING) {
    ClearEntry(gShipRudders[ship], list(SYSLIST_RUDDERS), code - CELL_RUDDER);
  } else if (code < CELL_CATAPULT) {
    ClearEntry(gShipSteering[ship], list(SYSLIST_STEERING), code - CELL_STEERING);
  } else if (code < CELL_HANGAR) {
    ClearEntry(gShipCatapults[ship], gShipCatapultCount[ship], code - CELL_CATAPULT);
  } else {
    ClearEntry(gShipHangars[ship], gShipHangarCount[ship], code - CELL_HANGAR);
  }
  ShipSystemsChanged(ship);
}

void DmgStepFireFlooding(int16_t ship) {
  if (gPassPhase != 0) return;
  DmgGrid g;
  if (!DmgGetGrid(ship, g)) return;
  const bool strategic = gShips[ship].status == SHIPSTATUS_OPERATIONAL;
  // In strategic movement one call stands for ten steps, so pumps move ten times the water and
  // countdowns run ten times as fast.
  const int32_t step = strategic ? 10 : 1;
  const bool automatic = gShipAutoFlags[ship][kShipAutoDamageControl] != 0;
  RunPumps(ship, g, step, automatic);
  RunTeams(ship, g, step);
  // Outside strategic movement, new work is handed out only when the clock's seconds divide by
  // ten.
  if (automatic && (strategic || gClock.second % 10 == 0)) AutoAssign(ship, g);
}
