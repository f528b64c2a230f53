// Operations on one compartment: which cell a blow strikes, its
// neighbours and holes, its state, its fire, and what happens to the system
// it holds.
#include <cmath>

#include "core/world/cust.h"
#include "core/world/geo.h"
#include "core/msg.h"
#include "core/world/rand.h"
#include "sim/combat_log.h"
#include "sim/dmg.h"
#include "sim/gun.h"

// Carries a blow on a ship through to one compartment and the system in it. A cell number is row *
// columns + column on its deck, and layer * perDeck is added to index the arrays that DmgGetGrid
// hands out. DmgSetCellState moves a cell one step, from normal to damaged to destroyed, by asking
// DmgSystemHit, which updates the system's own record and returns the state that the caller must
// store. Fires started here set gShipBurning, without which DmgFireStep passes over the ship.
uint8_t gShipBurning[kMaxShips];
uint8_t gShipFireCount[kMaxShips];

namespace {

constexpr int16_t kFlightOpsClosed = 1800;
constexpr int32_t kDeckSlots = 6;  // the aircraft stocks that hits reach

bool InPlay(int16_t ship) { return ship >= 0 && ship < kMaxShips; }

// Outside the ship, or screws, rudders and steering gear: no wall to hole.
bool Unholed(int32_t contents) {
  return contents == CELL_VOID || (contents >= CELL_SCREW && contents < CELL_CATAPULT);
}

uint8_t HeldToDamaged(uint8_t state) { return state > CELLSTATE_DAMAGED ? uint8_t{CELLSTATE_DAMAGED} : state; }

// A system list entry takes a state; entries beyond the list are absent.
void SetEntry(uint8_t* list, int32_t length, int32_t index, uint8_t state) {
  if (list != nullptr && index >= 0 && index < length) list[index] = state;
}

void CatchSeriousFire(int16_t ship, CompartmentCell* cell) {
  // DmgSetCellState stores the new state after the hit is worked out, so this still sees the old
  // one: a first blow can set the cell alight this way, a blow on a damaged cell cannot.
  if (cell->state != CELLSTATE_NORMAL) return;
  if (cell->fire == FIRE_NONE) CombatLogFire(ship);
  if (cell->fire < FIRE_SERIOUS) cell->fire = FIRE_SERIOUS;
  gShipBurning[ship] = 1;
}

// The three counts of a stock that hits reach.
enum Stock { ON_DECK, READYING, IN_HANGAR };

int16_t Count(const AircraftSlot& a, Stock which) {
  return which == ON_DECK ? a.onDeck : (which == READYING ? a.readying : a.inHangar);
}

// One aircraft of a stock is lost.
void LoseAircraft(Ship& s, int32_t slot, Stock which) {
  AircraftSlot a = s.aircraft[slot];
  const int16_t n = Count(a, which);
  const int16_t left = static_cast<int16_t>(n > 0 ? n - 1 : 0);
  if (which == ON_DECK) a.onDeck = left;
  if (which == READYING) a.readying = left;
  if (which == IN_HANGAR) a.inHangar = left;
  if (a.assigned > 0) --a.assigned;
  s.aircraft[slot] = a;
}

bool Holds(const Ship& s, int32_t slot, Stock which) {
  const AircraftSlot a = s.aircraft[slot];
  return a.type != kAircraftSlotFree && Count(a, which) > 0;
}

// Stocks among the first six with aircraft of that count; a random one of
// them, or -1 for none.
int32_t PickStock(const Ship& s, Stock which) {
  int32_t found[kDeckSlots];
  int32_t n = 0;
  for (int32_t k = 0; k < kDeckSlots; ++k) {
    if (Holds(s, k, which)) found[n++] = k;
  }
  if (n == 0) return -1;
  return found[n == 1 ? 0 : RandBelow(n)];
}

int32_t FirstStock(const Ship& s, Stock which) {
  for (int32_t k = 0; k < kDeckSlots; ++k) {
    if (Holds(s, k, which)) return k;
  }
  return -1;
}

// A magazine with rounds left has a 10 in 100 chance to blow up and start the ship sinking, its
// record staying as it was. Otherwise both stocks are emptied, so an empty magazine cannot explode
// at the next hit.
void MagazineHit(int16_t ship, int32_t index, uint8_t newState) {
  if (index >= gShipMagazineCount[ship]) return;
  Magazine& m = gShipMagazines[ship][index];
  if ((m.rounds[AMMO_HE] > 0 || m.rounds[AMMO_AP] > 0) && RandBelow(100) < 10) {
    ShipStartSinking(ship);
    if (ShipSide(ship) == gPlayerSide) MsgShowPopup(MSG_MAGAZINE_EXPLOSION, ship, -1, -1);
    return;
  }
  m.state = static_cast<int8_t>(newState);
  m.rounds[AMMO_HE] = 0;
  m.rounds[AMMO_AP] = 0;
}

// Flight deck, catapults and hangars: the aircraft they reach.
uint8_t AircraftHit(int16_t ship, int32_t code, uint8_t newState, CompartmentCell* cell, int32_t layer) {
  Ship& s = gShips[ship];
  if (code == CELL_EMPTY) {
    if (layer != 0) return newState;
    if (s.type == SHIPTYPE_CV) {
      s.readyCountdown = kFlightOpsClosed;
      // A carrier's deck stops at damaged, which keeps it within reach of the repair teams, as
      // they mend damaged cells but not destroyed ones.
      newState = HeldToDamaged(newState);
    }
    const int32_t k = PickStock(s, ON_DECK);
    if (k != -1 && RandBelow(100) < 50) {
      LoseAircraft(s, k, ON_DECK);
      CatchSeriousFire(ship, cell);
    }
    return newState;
  }
  if (code < CELL_HANGAR) {
    SetEntry(gShipCatapults[ship], gShipCatapultCount[ship], code - CELL_CATAPULT, newState);
    s.readyCountdown = kFlightOpsClosed;
    // Unlike the flight deck, a catapult hit costs an aircraft without a roll, and from the first
    // stock that has one on deck.
    const int32_t k = FirstStock(s, ON_DECK);
    if (k != -1) {
      LoseAircraft(s, k, ON_DECK);
      CatchSeriousFire(ship, cell);
    }
    return newState;
  }
  SetEntry(gShipHangars[ship], gShipHangarCount[ship], code - CELL_HANGAR, newState);
  // Readying and stowed aircraft are rolled for apart, so one hit can cost one of each. Readying
  // aircraft close flight operations even if none is lost, and only their loss starts a fire.
  const int32_t readying = PickStock(s, READYING);
  if (readying != -1) {
    s.readyCountdown = kFlightOpsClosed;
    if (RandBelow(100) < 50) {
      LoseAircraft(s, readying, READYING);
      CatchSeriousFire(ship, cell);
    }
  }
  const int32_t stowed = PickStock(s, IN_HANGAR);
  if (stowed != -1 && RandBelow(100) < 25) LoseAircraft(s, stowed, IN_HANGAR);
  return newState;
}

// One row covers an inclusive range of codes. With noEffect 25, rolls of 0 to 24 leave cell and
// system untouched and 25 to 99 let the hit through; neverDestroyed holds the outcome to damaged.
struct SystemRule {
  int16_t first, last;
  int32_t noEffect;  // percent
  bool neverDestroyed;
};

// In code order; codes 0..2 and the aircraft codes are dealt with apart.
constexpr SystemRule kRules[] = {
    {3, 4, 50, true},      {5, 34, 25, false},    {35, 44, 10, false},   {45, 54, 20, false},
    {55, 64, 50, false},   {65, 66, 25, true},    {67, 84, 25, false},   {85, 86, 25, true},
    {87, 104, 25, false},  {105, 108, 75, true},  {109, 109, 50, true},  {110, 113, 50, false},
    {114, 114, 75, true},  {115, 118, 75, false}, {119, 122, 95, true},
};

}  // namespace

// The grid holds pointers to the ship's own arrays, so writing through g.cells changes the ship.
// Fields are filled before they are checked, so g must not be used after false.
bool DmgGetGrid(int16_t ship, DmgGrid& g) {
  if (!InPlay(ship)) return false;
  g.decks = gShipGridDims[ship][0];
  g.rows = gShipGridDims[ship][1];
  g.columns = gShipGridDims[ship][2];
  g.perDeck = g.rows * g.columns;
  g.contents = gShipCells[ship];
  g.armour = gShipCellBounds[ship];
  g.cells = gShipCellStates[ship];
  return g.decks > 0 && g.rows > 0 && g.columns > 0 && g.contents != nullptr && g.armour != nullptr &&
         g.cells != nullptr;
}

void DmgAddDamage(int16_t ship, int32_t x) {
  // The setting is both switch and amount: zero or less turns structural damage off, anything
  // higher is added on top of x at each call.
  const int32_t s = CustGet(CUST_STRUCTURAL_DMG, ShipSide(ship));
  if (s <= 0) return;
  Ship& sh = gShips[ship];
  const int32_t quarter = sh.displacement / 4;
  int64_t d = int64_t{sh.damage} + x + s;
  // Damage stops at a quarter of the displacement: with displacement 10000, damage 2400, x 80 and
  // s 50, the sum 2530 is stored as 2500.
  if (d > quarter) d = quarter;
  if (d < 0) d = 0;
  sh.damage = static_cast<int32_t>(d);
}

void DmgNoEffectHit(int16_t ship) {
  DmgAddDamage(ship, 0);
  if (RandBelow(100) >= 10) return;
  const int32_t cls = RandBelow(4);
  Ship& s = gShips[ship];
  if (s.aaGuns[cls] > 0) s.aaGuns[cls] = s.aaGuns[cls] - 1;
}

void DmgNearMiss(int16_t ship) {
  DmgNoEffectHit(ship);
  MsgPost(MSG_BOMB_NEAR_HIT, ship, -1, -1);
}

int32_t DmgPickCellByAngle(float angle, int32_t rows, int32_t columns) {
  // Adding 45 centres each quarter on its side: an angle of 100 gives 145 / 90, sector 1, a random
  // cell of the first row. Sectors 0, 2 and 3 give the first column, last column and last row.
  int32_t sector = static_cast<int32_t>(std::fabs(GeoAngleAdd(angle, 45.0f) / 90.0f));
  if (sector > 3) sector = RandBelow(4);
  switch (sector) {
    case 0: return RandBelow(rows) * columns;
    case 1: return RandBelow(columns);
    case 2: return RandBelow(rows) * columns + columns - 1;
    default: return (rows - 1) * columns + RandBelow(columns);
  }
}

int32_t DmgNeighbourCell(int32_t cell, float angle, int32_t rows, int32_t columns) {
  static constexpr int32_t kStep[8][2] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
  // With 8 columns, cell 10 is row 1, column 2; angle 90 gives 112 / 45, octant 2, a step of one
  // row, so cell 18.
  int32_t octant = static_cast<int32_t>(std::fabs(GeoAngleAdd(angle, 22.0f) / 45.0f));
  if (octant > 7) octant = RandBelow(8);
  const int32_t row = cell / columns + kStep[octant][0];
  const int32_t column = cell % columns + kStep[octant][1];
  // Row and column are tested apart because the number alone would wrap: one column past cell 15
  // of 8 columns is 16, the start of the next row and not a neighbour.
  if (row < 0 || row >= rows || column < 0 || column >= columns) return -1;
  return row * columns + column;
}

// A wall is shared, so a hole is flagged in the struck cell and in the cell across it. Both flags
// matter: flooding is worked out from each cell's own flags, and DmgPatchHoles clears the pair.
void DmgMakeHole(int16_t ship, int32_t layer, int32_t cell, float angle) {
  DmgGrid g;
  if (!DmgGetGrid(ship, g)) return;
  const int32_t base = layer * g.perDeck;
  if (Unholed(g.contents[base + cell])) return;
  int32_t side = static_cast<int32_t>(std::fabs(GeoAngleSub(angle, 45.0f) / 90.0f));
  if (side > 3) side = RandBelow(4);
  g.cells[base + cell].holes[side] = 1;
  static constexpr int32_t kAcross[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
  const int32_t row = cell / g.columns + kAcross[side][0];
  const int32_t column = cell % g.columns + kAcross[side][1];
  if (row < 0 || row >= g.rows || column < 0 || column >= g.columns) return;
  const int32_t other = base + row * g.columns + column;
  // Opposite sides are two apart: a hole in side 1 is side 3 of the cell in the row before.
  if (!Unholed(g.contents[other])) g.cells[other].holes[(side + 2) % 4] = 1;
}

void DmgSetCellState(int16_t ship, int32_t layer, int32_t cell) {
  DmgGrid g;
  if (!DmgGetGrid(ship, g)) return;
  const int32_t index = layer * g.perDeck + cell;
  const int32_t contents = g.contents[index];
  CompartmentCell* c = &g.cells[index];
  if (contents == CELL_VOID || c->state >= CELLSTATE_DESTROYED) return;
  const uint8_t next = c->state == CELLSTATE_NORMAL ? CELLSTATE_DAMAGED : CELLSTATE_DESTROYED;
  c->state = DmgSystemHit(ship, contents, next, c, layer);
}

void DmgStartFire(int16_t ship, int32_t layer, int32_t cell) {
  DmgGrid g;
  if (!DmgGetGrid(ship, g)) return;
  const int32_t index = layer * g.perDeck + cell;
  const int32_t contents = g.contents[index];
  if (contents == CELL_VOID || (contents >= CELL_SCREW && contents < CELL_CATAPULT)) return;
  // Rolls of 0 to 25 pass, so a fire takes hold in an empty cell 26 times in 100.
  if (contents == CELL_EMPTY && RandBelow(100) > 25) return;
  CompartmentCell* c = &g.cells[index];
  if (c->fire == FIRE_NONE) CombatLogFire(ship);
  int32_t level = c->fire + 1;
  if (RandBelow(120) < 10) ++level;
  if (RandBelow(120) < 5) ++level;
  c->fire = static_cast<uint8_t>(level > FIRE_MAJOR ? FIRE_MAJOR : level);
  gShipBurning[ship] = 1;
}

uint8_t DmgSystemHit(int16_t ship, int32_t code, uint8_t newState, CompartmentCell* cell, int32_t layer) {
  if (code == CELL_SUPERSTRUCTURE || code == CELL_VOID) return newState;
  if (code == CELL_EMPTY || (code >= CELL_CATAPULT && code <= CELL_LAST)) {
    return AircraftHit(ship, code, newState, cell, layer);
  }
  const SystemRule* rule = nullptr;
  for (const SystemRule& r : kRules) {
    if (code >= r.first && code <= r.last) {
      rule = &r;
      break;
    }
  }
  // A code outside the table names no system: the cell is lost.
  if (rule == nullptr) return CELLSTATE_DESTROYED;
  // Returning the cell's present state leaves both it and the system's record as they were.
  if (RandBelow(100) < rule->noEffect) return cell->state;
  const uint8_t state = rule->neverDestroyed ? HeldToDamaged(newState) : newState;
  // Each test gives only an upper bound; the lower one comes from the tests before it, so the
  // branches must stay in code order. The code less the first of its kind is the index in that
  // system's list.
  if (code < CELL_TURRET) {
    SetEntry(gShipBridges[ship], gShipSystemListLength[ship][SYSLIST_BRIDGES], code - CELL_BRIDGE, state);
  } else if (code < CELL_TORP_MOUNT) {
    if (code - CELL_TURRET < gShipGunMountCount[ship]) gShipGunMounts[ship][code - CELL_TURRET].damage = static_cast<int8_t>(state);
  } else if (code < CELL_MAGAZINE) {
    if (code - CELL_TORP_MOUNT < gShipTorpMountCount[ship]) gShipTorpMounts[ship][code - CELL_TORP_MOUNT].damage = static_cast<int8_t>(state);
  } else if (code < CELL_DIRECTOR) {
    MagazineHit(ship, code - CELL_MAGAZINE, state);
  } else if (code < CELL_BOILER) {
    if (code - CELL_DIRECTOR < gShipDirectorCount[ship]) gShipDirectors[ship][code - CELL_DIRECTOR].damage = static_cast<int8_t>(state);
  } else if (code < CELL_ENGINE) {
    SetEntry(gShipBoilers[ship], gShipSystemListLength[ship][SYSLIST_BOILERS], code - CELL_BOILER, state);
  } else if (code < CELL_FUNNEL) {
    SetEntry(gShipEngines[ship], gShipSystemListLength[ship][SYSLIST_ENGINES], code - CELL_ENGINE, state);
  } else if (code < CELL_SHAFT) {
    SetEntry(gShipFunnels[ship], gShipSystemListLength[ship][SYSLIST_FUNNELS], code - CELL_FUNNEL, state);
  } else if (code < CELL_SCREW) {
    SetEntry(gShipShafts[ship], gShipSystemListLength[ship][SYSLIST_SHAFTS], code - CELL_SHAFT, state);
  } else if (code < CELL_RUDDER) {
    SetEntry(gShipScrews[ship], gShipSystemListLength[ship][SYSLIST_SCREWS], code - CELL_SCREW, state);
  } else if (code < CELL_STEERING) {
    SetEntry(gShipRudders[ship], gShipSystemListLength[ship][SYSLIST_RUDDERS], code - CELL_RUDDER, state);
  } else {
    SetEntry(gShipSteering[ship], gShipSystemListLength[ship][SYSLIST_STEERING], code - CELL_STEERING, state);
  }
  ShipSystemsChanged(ship);
  return state;
}
