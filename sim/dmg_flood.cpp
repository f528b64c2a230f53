// Water and fire over time: holed bottom compartments fill and build up
// list and trim until the ship founders; fires grow, spread up, down and
// sideways, wreck what they burn and can consume a ship.
#include <cstdlib>

#include "core/world/calendar.h"
#include "core/world/cust.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "core/session.h"
#include "sim/combat_log.h"
#include "sim/dmg.h"

namespace {

// Fire divisor by difficulty: [0] ships of the player's side, [1] the computer's.
constexpr int32_t kFireDivisor[2][4] = {{180, 160, 140, 120}, {120, 140, 160, 180}};
constexpr int32_t kFloodedFull = 100;

// The steps act every 5 game seconds, and at every call for a ship in
// strategic movement (the movement pass calls it once in 10 seconds).
bool StepDue(const Ship& s) {
  return s.status == SHIPSTATUS_OPERATIONAL || (gPassPhase == 0 && gClock.second % 5 == 0);
}

// Fire and flooding wear the hull down under the structural setting.
void Wear(int16_t ship) {
  const int32_t s = CustGet(CUST_STRUCTURAL_DMG, ShipSide(ship));
  if (s <= 0) return;
  Ship& sh = gShips[ship];
  const int32_t quarter = sh.displacement / 4;
  int64_t d = int64_t{sh.damage} + s - 1;
  if (d > quarter) d = quarter;
  sh.damage = static_cast<int32_t>(d);
}

bool Holed(const CompartmentCell& c) {
  return c.holes[0] != 0 || c.holes[1] != 0 || c.holes[2] != 0 || c.holes[3] != 0;
}

// The weight of a column or row at offset d from the middle of n, in
// percent; with an even count the two middle ones weigh -1 and +1, never 0
// (the columns are counted from the middle toward the bow, the rows toward
// port).
int32_t Lever(int32_t d, int32_t n, bool rows) {
  if (n % 2 == 0) {
    if (rows && d >= 0) d += 1;
    if (!rows && d < 1) d -= 1;
  } else if (d == 0) {
    return 0;
  }
  return d * 100 / (n / 2);
}

void Flood(int16_t ship, const DmgGrid& g, int32_t i, CompartmentCell* c) {
  const Ship& s = gShips[ship];
  const int32_t bottom = g.decks - 1;
  const int32_t contents = g.contents[bottom * g.perDeck + i];
  if (c->flooding < kFloodedFull) {
    if (c->flooding == 0) CombatLogFlood(ship);
    int32_t f = c->flooding + 1;
    if (RandBelow(100) < 25) ++f;
    f += s.speed / 15 + std::abs(s.rudder);
    c->flooding = static_cast<uint8_t>(f > kFloodedFull ? kFloodedFull : (f < 0 ? 0 : f));
    if (c->state == CELLSTATE_NORMAL && RandBelow(100) == 1) {
      c->state = DmgSystemHit(ship, contents, CELLSTATE_DAMAGED, c, bottom);
    }
    return;
  }
  if (c->state == CELLSTATE_NORMAL && RandBelow(100) < 2) {
    c->state = DmgSystemHit(ship, contents, CELLSTATE_DAMAGED, c, bottom);
  }
  if (c->state == CELLSTATE_DAMAGED && RandBelow(100) < 2) {
    c->state = DmgSystemHit(ship, contents, CELLSTATE_DESTROYED, c, bottom);
  }
  if (RandBelow(200) < 2) DmgMakeHole(ship, bottom, i, static_cast<float>(RandBelow(4) * 90));
}

bool Burning(const DmgGrid& g, int32_t layer, int32_t cell) {
  return g.cells[layer * g.perDeck + cell].fire > FIRE_NONE;
}

// The fire of a cell spreads up, down or to a neighbour of its deck.
void Spread(int16_t ship, const DmgGrid& g, int32_t layer, int32_t i) {
  const bool hasBelow = layer + 1 < g.decks;
  if (layer == 0) {
    if (RandBelow(10) == 0 && hasBelow && !Burning(g, 1, i)) {
      DmgStartFire(ship, 1, i);
      return;
    }
  } else if (RandBelow(100) < 25) {
    if (!Burning(g, layer - 1, i)) {
      DmgStartFire(ship, layer - 1, i);
      return;
    }
    if (hasBelow && !Burning(g, layer + 1, i)) {
      DmgStartFire(ship, layer + 1, i);
      return;
    }
  }
  const int32_t n = DmgNeighbourCell(i, static_cast<float>(RandBelow(360)), g.rows, g.columns);
  if (n == -1 || Burning(g, layer, n) || g.contents[layer * g.perDeck + n] == CELL_VOID) return;
  DmgStartFire(ship, layer, n);
}

}  // namespace

void DmgFloodingStep(int16_t ship) {
  Ship& s = gShips[ship];
  DmgGrid g;
  if (!StepDue(s) || !DmgGetGrid(ship, g)) return;
  int64_t rowsMoment = 0;
  int64_t columnsMoment = 0;
  int64_t total = 0;
  CompartmentCell* bottom = g.cells + (g.decks - 1) * g.perDeck;
  for (int32_t i = 0; i < g.perDeck; ++i) {
    CompartmentCell* c = &bottom[i];
    // A dry, whole cell that does not burn has nothing to count.
    if ((c->fire | c->flooding | c->holes[0] | c->holes[1] | c->holes[2] | c->holes[3]) == 0) continue;
    c->fire = FIRE_NONE;
    if (c->flooding != 0) {
      const int32_t row = i / g.columns;
      const int32_t column = i % g.columns;
      if (c->flooding >= kFloodedFull && RandBelow(100) < 2) Wear(ship);
      total += c->flooding;
      columnsMoment += c->flooding * Lever(g.columns / 2 - column, g.columns, false) / 100;
      rowsMoment += c->flooding * Lever(row - g.rows / 2, g.rows, true) / 100;
    }
    if (Holed(*c)) Flood(ship, g, i, c);
  }
  s.floodMomentRows = static_cast<int32_t>(rowsMoment);
  s.floodMomentColumns = static_cast<int32_t>(columnsMoment);
  s.totalFlooding = static_cast<int32_t>(total);
  const int64_t cells = g.perDeck;
  if (total > cells * 35 || std::llabs(columnsMoment) > cells * 30 || std::llabs(rowsMoment) > cells * 30)
    ShipStartSinking(ship);
}

void DmgFireStep(int16_t ship) {
  const Ship& s = gShips[ship];
  DmgGrid g;
  if (gShipBurning[ship] == 0 || !StepDue(s) || !DmgGetGrid(ship, g)) return;
  const int32_t computer = ShipSide(ship) == gPlayerSide ? 0 : 1;
  const int32_t difficulty = gDifficulty >= 0 && gDifficulty <= 3 ? gDifficulty : 2;
  int32_t w = kFireDivisor[computer][difficulty];
  if (s.type == SHIPTYPE_TR) w /= 2;
  gShipBurning[ship] = 0;
  int32_t count = 0;
  const int32_t structural = CustGet(CUST_STRUCTURAL_DMG, ShipSide(ship));
  for (int32_t layer = 0; layer < g.decks; ++layer) {
    for (int32_t i = 0; i < g.perDeck; ++i) {
      CompartmentCell* c = &g.cells[layer * g.perDeck + i];
      if (c->fire == FIRE_NONE) continue;
      gShipBurning[ship] = 1;
      if (structural > 0 && RandBelow(100) < 2) Wear(ship);
      if (RandBelow(w) < c->fire) DmgStartFire(ship, layer, i);
      if (RandBelow(w) < c->fire) Spread(ship, g, layer, i);
      ++count;
      if (RandBelow(w) < 2 * c->fire) DmgSetCellState(ship, layer, i);
    }
  }
  gShipFireCount[ship] = static_cast<uint8_t>(count > 255 ? 255 : count);
  if (count >= g.perDeck) ShipStartSinking(ship);
}
