// Bursts and the blows that end in one: a shell, bomb, torpedo or collision
// blast in a cell spreads to the eight cells around it in the same deck,
// wrecking, holing and setting them on fire; bombs on ships and on bases,
// torpedo hits and collisions.
#include <algorithm>

#include "core/world/cust.h"
#include "core/world/geo.h"
#include "core/msg.h"
#include "core/world/rand.h"
#include "sim/dmg.h"
#include "sim/shell.h"
#include "sim/torp.h"
#include "sim/air.h"

namespace {

// Works out where a bomb, torpedo or collision strikes and whether it gets through the armour,
// then spreads the blast; shell bursts enter with their cell already chosen. Each weapon fills a
// BurstRules and calls Run, which treats the neighbours in Burst and then the struck cell in
// StruckCell. Burst also reports whether the struck cell belongs to the ship, so it has to run
// first. Shells fired at a base skip the blast and draw losses from an event roll, which may pass
// a ship in port to DmgBombHit.
constexpr int32_t kBlastFactor[kShipTypeCount] = {0, 1, 1, 1, 1, 2, 3, 3};
// Each pair is a row step and a column step. The index also gives the hole angle in steps of 45
// degrees, so the order matters.
constexpr int32_t kBlastDirections[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
constexpr int32_t kTorpedoStrength = 2800;

// A roll that never passes: the struck cell's "always" rolls use 0.
constexpr int32_t kAlways = 0;

// How a weapon's blast works; n values are the RandBelow bounds of the rolls
// (0 for a roll that always passes).
struct BurstRules {
  int32_t v;                 // blast value
  bool neighboursAboveFive;  // neighbours only when v is above 5
  // The second roll is made only after the first passes, so with both bounds at 100 and w at 50 a
  // quarter of the neighbours are struck twice.
  int32_t first, second;     // neighbour state rolls, against w
  bool holesInFirst;         // bottom holes inside the first roll (else the second)
  int32_t holes;             // neighbour hole rolls, against w
  bool holesByQuarter;       // hole angles j x 90 (else i x 45)
  int32_t fire;              // neighbour fire roll, against w
  bool fireDoubled;          // 2w for HE
  int32_t cellFirst, cellSecond, cellHoles, cellFire;  // the struck cell's rolls, against V
  // Runs at ten times the blast value, so the struck cell fares much worse than its neighbours.
  int32_t cellValue;         // V
  bool hitAngleHoles;        // holes at the hit angle: always (else on the bottom deck only)
  bool noHitAngleHoles;      // no holes at the hit angle at all
  bool quarterHoles;         // and at +90, +180, +270 each against w
  int32_t damage;            // damage per neighbour roll
};

// The chance is against / n: 50 against a bound of 200 passes one time in four. A bound of 0
// passes without drawing a random number, and a value at or above the bound also passes.
bool Roll(int32_t n, int32_t against) { return n == kAlways || RandBelow(n) < against; }

int32_t BlastFactor(int16_t ship) {
  const int8_t type = gShips[ship].type;
  return type >= 0 && type < kShipTypeCount ? kBlastFactor[type] : 0;
}

// Damage settings belong to the attacker, taken as the side opposite the struck ship.
int32_t FiringSide(int16_t ship) { return 1 - ShipSide(ship); }

// The shared scheme. False when the struck cell lies outside the ship.
bool Burst(int16_t ship, int32_t layer, int32_t cell, const BurstRules& b) {
  DmgGrid g;
  if (!DmgGetGrid(ship, g)) return false;
  const int32_t base = layer * g.perDeck;
  if (g.contents[base + cell] == CELL_VOID) return false;
  // A blast of 8 on a ship type with factor 2 gives (8 - 5 + 2) x 10 = 50. The floor of 1 keeps a
  // slim chance for weak blasts.
  const int32_t w = std::max((b.v - 5 + BlastFactor(ship)) * 10, 1);
  const bool bottom = layer == g.decks - 1;
  if (!b.neighboursAboveFive || b.v > 5) {
    const int32_t row = cell / g.columns;
    const int32_t column = cell % g.columns;
    for (int32_t i = 0; i < 8; ++i) {
      const int32_t r = row + kBlastDirections[i][0];
      const int32_t c = column + kBlastDirections[i][1];
      // Row and column are tested apart, because a step past the end of a row would otherwise give
      // a valid index in the next row.
      if (r < 0 || r >= g.rows || c < 0 || c >= g.columns) continue;
      const int32_t n = r * g.columns + c;
      if (g.contents[base + n] == CELL_VOID) continue;
      if (Roll(b.first, w)) {
        DmgAddDamage(ship, b.damage);
        DmgSetCellState(ship, layer, n);
        bool holes = b.holesInFirst;
        if (Roll(b.second, w)) {
          DmgAddDamage(ship, b.damage);
          DmgSetCellState(ship, layer, n);
          holes = true;
        }
        if (holes && bottom) {
          for (int32_t j = 0; j < 4; ++j) {
            // By quarters, the four tries go to four different walls; otherwise all four go to the
            // one angle of this direction.
            if (Roll(b.holes, w)) DmgMakeHole(ship, layer, n, static_cast<float>(b.holesByQuarter ? j * 90 : i * 45));
          }
        }
      }
      // Fire does not depend on the state rolls, so a neighbour left undamaged can still burn.
      if (Roll(b.fire, b.fireDoubled ? 2 * w : w)) DmgStartFire(ship, layer, n);
    }
  }
  // Also true when the blast was too weak to spread, so the struck cell still gets its rolls.
  return true;
}

// The struck cell's own rolls.
void StruckCell(int16_t ship, int32_t layer, int32_t cell, float angle, const BurstRules& b, int32_t w,
                bool fireDoubled) {
  DmgGrid g;
  if (!DmgGetGrid(ship, g)) return;
  const bool bottom = layer == g.decks - 1;
  const int32_t v = b.cellValue;
  DmgAddDamage(ship, v);
  // Torpedoes and collisions hole the wall facing the blow on any deck, shells only on the bottom
  // deck, and bombs not at all here.
  if (!b.noHitAngleHoles && (b.hitAngleHoles || bottom)) DmgMakeHole(ship, layer, cell, angle);
  if (b.quarterHoles) {
    for (int32_t q = 1; q < 4; ++q) {
      if (RandBelow(100) < w) DmgMakeHole(ship, layer, cell, angle + static_cast<float>(q * 90));
    }
  }
  // With V at 80 and both bounds at 100, the cell is struck once in 80% of cases and a second time
  // in 64%.
  if (Roll(b.cellFirst, v)) {
    DmgSetCellState(ship, layer, cell);
    if (Roll(b.cellSecond, v)) DmgSetCellState(ship, layer, cell);
  }
  if (bottom) {
    for (int32_t j = 0; j < 4; ++j) {
      if (Roll(b.cellHoles, v)) DmgMakeHole(ship, layer, cell, static_cast<float>(j * 90));
    }
  }
  if (Roll(b.cellFire, fireDoubled ? 2 * v : v)) DmgStartFire(ship, layer, cell);
}

void Run(int16_t ship, int32_t layer, int32_t cell, float angle, const BurstRules& b, int16_t messageFirst,
         int16_t messageAfter, bool nearMissOnVoid) {
  if (messageFirst >= 0) MsgPost(messageFirst, ship, -1, -1);
  // False means a void cell or no grid. The first message is already out by then, while the second
  // is posted only after a burst that took place.
  if (!Burst(ship, layer, cell, b)) {
    if (nearMissOnVoid) {
      DmgNearMiss(ship);
    } else {
      DmgNoEffectHit(ship);
    }
    return;
  }
  if (messageAfter >= 0) MsgPost(messageAfter, ship, -1, -1);
  const int32_t w = std::max((b.v - 5 + BlastFactor(ship)) * 10, 1);
  StruckCell(ship, layer, cell, angle, b, w, b.fireDoubled);
}

void ApplyToCell(int16_t ship, int32_t layer, int32_t cell, int32_t kind) {
  DmgGrid g;
  if (!DmgGetGrid(ship, g)) return;
  if (layer == 0 && g.contents[cell] == CELL_VOID) return;
  const int32_t base = kind == 3 ? 12 : (kind == 4 ? 14 : 10);
  const int32_t s = CustGet(CUST_STRUCTURAL_DMG, ShipSide(ship));
  // The structural setting raises only the fire chance here: kind 3 with a setting of 3 burns 15
  // times in 250. The damage passed on stays at the base value.
  const int32_t a = base + (s > 0 ? s : 0);
  DmgAddDamage(ship, base);
  DmgSetCellState(ship, layer, cell);
  if (RandBelow(250) < a) DmgStartFire(ship, layer, cell);
}

bool BombEffectRoll(int32_t kind) {
  const int32_t limit = kind == 2 ? 8 : (kind == 3 ? 12 : (kind == 4 ? 16 : 20));
  // True stops the bomb to burst on the deck it has reached. Kind 2 does so in 11 rolls of 20,
  // kind 3 in 7 and kind 4 in 3; other kinds never do, as the roll ends at 19.
  return RandBelow(20) > limit;
}

}  // namespace

void DmgShellBurst(int16_t ship, int32_t layer, int32_t cell, int32_t shellClass, bool he, float angle) {
  // Class 6 at setting 2 gives 6 + 4 - 4 = 6, just enough to reach the neighbours; class 5 stays
  // in the struck cell.
  const int32_t v = shellClass + 2 * CustGet(CUST_GUN_DAMAGE, FiringSide(ship)) - 4;
  // The values are positional and must follow the field order of BurstRules.
  const BurstRules b{v, true, 100, 100, false, 100, false, 500, he, 100, 100, 100, 250, 10 * v, false, false,
                     false, v};
  Run(ship, layer, cell, angle, b, -1, -1, false);
}

void DmgBlastSpread(int16_t ship, int32_t layer, int32_t cell, int32_t kind) {
  // Kind 3 at setting 2 gives 10 + 6 - 6 = 10, so V is 100: against the bounds of 200, the second
  // state roll and the fire roll each pass half the time.
  const int32_t v = (kind == 3 ? 10 : (kind == 4 ? 12 : 8)) + 3 * CustGet(CUST_BOMB_DAMAGE, FiringSide(ship)) - 6;
  const BurstRules b{v, true, 100, 200, true, 200, false, 200, false, kAlways, 200, 200, 200, 10 * v, false, true,
                     false, v};
  Run(ship, layer, cell, 0.0f, b, -1, MSG_BOMB_EXPLODING_HIT, true);
}

void DmgApplyTorpedoHit(int16_t ship, int32_t layer, int32_t cell, float angle, int16_t torpedo) {
  // A negative firer marks a torpedo dropped from the air. An index outside the slots counts as
  // one fired by a ship.
  const bool air = torpedo >= 0 && torpedo < kTorpedoSlots && gTorpedoes[torpedo].firer < 0;
  const int32_t side = FiringSide(ship);
  const int32_t v = air ? 10 + 3 * CustGet(CUST_AIR_TORP_DAMAGE, side) - 6 : 13 + 3 * CustGet(CUST_TORP_DAMAGE, side) - 6;
  // The false after v lets a torpedo blast spread whatever its strength. At setting 2 that is 10
  // from the air and 13 from a ship.
  const BurstRules b{v, false, 100, 100, true, 100, true, 500, false, kAlways, 100, 100, 250, 10 * v, true, false,
                     true, v};
  Run(ship, layer, cell, angle, b, MSG_TORP_EXPLODING_HIT, -1, false);
}

void DmgCollisionBurst(int16_t ship, int32_t layer, int32_t cell, float angle) {
  constexpr int32_t kBlast = 7;
  // Collisions use a fixed blast and no damage setting. V is 70, so the struck cell catches fire
  // 70 times in 1000.
  const BurstRules b{kBlast, true, 100, 100, false, 100, false, 500, false, kAlways, 100, 100, 1000, 70, true,
                     false, false, kBlast};
  Run(ship, layer, cell, angle, b, -1, -1, false);
}

int32_t DmgBombHit(int16_t ship, int32_t kind) {
  DmgGrid g;
  if (!DmgGetGrid(ship, g)) return -1;
  const int32_t c = std::min(RandBelow(g.columns) * g.rows, g.perDeck - 1);
  int32_t m = g.armour[c];
  // Armour of -1 marks a place with no ship under the bomb, while 0 is an unarmoured deck.
  if (m == -1) {
    DmgNearMiss(ship);
    return -1;
  }
  int32_t s = kind == 3 ? 90 + RandBelow(30) : (kind == 4 ? 120 + RandBelow(40) : 60 + RandBelow(20));
  if (m > 0) {
    m = std::max(m, 2);
    // The ratio is a percent chance to get through, certain from 100 up: strength 70 against
    // armour 200 gives 70, and against 140 gives 100.
    const int32_t r = s * 200 / m;
    if (r < 100 && RandBelow(100) >= r) {
      DmgNearMiss(ship);
      return -1;
    }
    ApplyToCell(ship, 0, c, kind);
    // The deck takes its blow before the bomb weakens. Strength 95 through armour 60 goes on with
    // 65, and the loss is at least 10.
    s -= std::max(m / 2, 10);
    if (BombEffectRoll(kind)) {
      DmgBlastSpread(ship, 0, c, kind);
      return c;
    }
  } else {
    // An unarmoured deck costs no strength and gives the bomb no chance to burst there.
    ApplyToCell(ship, 0, c, kind);
  }
  const int32_t lower = g.decks > 1 ? 1 : 0;
  const int32_t r = s * 200 / std::max(static_cast<int32_t>(g.armour[g.decks * g.perDeck + c]), 2);
  // A bomb that fails bursts on the top deck. Strength at or below zero makes the ratio no more
  // than 0, which cannot pass.
  if (r < 100 && RandBelow(100) >= r) {
    DmgBlastSpread(ship, 0, c, kind);
    return c;
  }
  // With fewer than three decks the bomb bursts on the lowest one, which is deck 0 when there is
  // no other.
  if (g.decks < 3) {
    DmgBlastSpread(ship, lower, c, kind);
    return c;
  }
  ApplyToCell(ship, 1, c, kind);
  if (BombEffectRoll(kind)) {
    DmgBlastSpread(ship, 1, c, kind);
    return c;
  }
  // Strength 25 or more reaches the third deck for certain; 20 gives 80, and a failed roll bursts
  // it on the second.
  const int32_t r3 = s * 200 / 50;
  DmgBlastSpread(ship, r3 >= 100 || RandBelow(100) < r3 ? 2 : 1, c, kind);
  return c;
}

int32_t DmgTorpedoHit(int16_t ship, float angle, int16_t torpedo) {
  DmgGrid g;
  if (!DmgGetGrid(ship, g)) return -1;
  const int32_t bottom = g.decks - 1;
  int32_t c = DmgPickCellByAngle(angle, g.rows, g.columns);
  int32_t s = kTorpedoStrength;
  // Four in five torpedoes against side 0 end here, before any strength is drawn.
  if (ShipSide(ship) == 0 && RandBelow(100) < 80) return -1;
  s -= RandBelow(300);
  const int16_t* plating = g.armour + g.decks * g.perDeck;
  // The picked cell may lie outside the hull, so the hit moves from neighbour to neighbour along
  // the angle, up to five times, until it meets plating or leaves the grid.
  for (int32_t tries = 0; tries < 5 && plating[c] == -1; ++tries) {
    c = DmgNeighbourCell(c, angle, g.rows, g.columns);
    if (c == -1) return -1;
  }
  if (plating[c] == -1) return -1;
  const int32_t m = std::max(static_cast<int32_t>(plating[c]), 2);
  // Strength runs from 2501 to 2800, so plating up to 2501 cannot stop a torpedo. Strength 2600
  // against 5000 gets through 52% of the time.
  const int32_t r = s * 100 / m;
  if (r < 100 && RandBelow(100) >= r) return -1;
  DmgApplyTorpedoHit(ship, bottom, c, angle, torpedo);
  return c;
}

int32_t DmgCollision(int16_t ship, float angle) {
  DmgGrid g;
  if (!DmgGetGrid(ship, g)) return -1;
  const int32_t c = DmgPickCellByAngle(angle, g.rows, g.columns);
  const int32_t plating = g.armour[g.decks * g.perDeck + c];
  // Unlike a torpedo, a collision does not search further for plating: an unplated first cell ends
  // it.
  if (plating == -1) return -1;
  const int32_t m = std::max(plating, 2);
  // Held to the int16 range rather than wrapped into a negative ratio.
  const int32_t r = std::min(kTorpedoStrength * 100 / std::max(m / 2, 1), 32767);
  if (r < 100 && RandBelow(100) >= r / 10) return -1;
  DmgCollisionBurst(ship, g.decks - 1, c, angle);
  return c;
}

void DmgShellsOnBase(const Shell& shell) {
  // The target number is kShellBaseTarget plus the base index, so a shell aimed at a ship falls
  // out at the range test.
  const int32_t b = shell.target - kShellBaseTarget;
  if (b < 0 || b >= gBaseCount || b >= kMaxBases) return;
  Base& base = gBases[b];
  if (base.nation < 0 || base.nation >= kNationCount) return;
  const int16_t side = gNationSide[base.nation];
  for (int32_t n = 0; n < shell.rounds; ++n) {
    // Each round draws from the same six kinds of event as DmgBombardBase, but without the earlier
    // roll that drops some shots.
    int32_t e = RandBelow(20) - (2 * CustGet(CUST_BOMBARDMENT, side) - 4);
    if (e < 0) e = RandBelow(6);
    switch (e) {
      case 0: base.fuel = std::max(base.fuel - RandBelow(20), 0); break;
      case 1: {
        int32_t stocks[kAircraftSlotsPerUnit];
        int32_t count = 0;
        for (int32_t k = 0; k < kAircraftSlotsPerUnit; ++k) {
          const AircraftSlot a = base.aircraft[k];
          if (a.type != kAircraftSlotFree && (a.onDeck > 0 || a.readying > 0 || a.inHangar > 0)) stocks[count++] = k;
        }
        // Leaves the switch, so this round does nothing and the next one is still drawn.
        if (count == 0) break;
        const int32_t k = stocks[RandBelow(count)];
        AircraftSlot a = base.aircraft[k];
        if (a.onDeck > 0) {
          --a.onDeck;
        } else if (a.readying > 0) {
          --a.readying;
        } else {
          --a.inHangar;
        }
        if (a.assigned > 0) --a.assigned;
        base.aircraft[k] = a;
        ++gAircraftLost[side];
        break;
      }
      case 2: base.troops = std::max(base.troops - RandBelow(5), 0); break;
      case 3: base.supplies = std::max(base.supplies - RandBelow(20), 0); break;
      case 4: {
        if (base.portKind != 1 && base.portKind != 3) break;
        int16_t inPort[kMaxShips];
        int32_t count = 0;
        const int16_t first = gSideShipRange[side * 2];
        const int16_t last = gSideShipRange[side * 2 + 1];
        for (int16_t i = first; first >= 0 && i <= last && i < gShipCount && i < kMaxShips; ++i) {
          const Ship& s = gShips[i];
          // The range test relies on the order of the status values from docked to loading.
          if (s.status >= SHIPSTATUS_DOCKED && s.status <= SHIPSTATUS_LOADING && s.homeBase == b) inPort[count++] = i;
        }
        // The shell's kind sets the strength of the hit: 3 and 4 have their own ranges, and other
        // kinds strike with 60 to 79.
        if (count > 0) DmgBombHit(inPort[RandBelow(count)], shell.kind);
        break;
      }
      case 5:
        if (RandBelow(100) < 10) {
          const int32_t cls = RandBelow(4);
          if (base.aaGuns[cls] > 0) base.aaGuns[cls] = static_cast<int16_t>(base.aaGuns[cls] - 1);
        }
        break;
      default: break;
    }
  }
}
