// A shell that strikes a ship: down through the decks at long range, in
// through the side at short range, stopped or piercing at each armoured
// cell it meets, until it bursts or passes out again.
#include <algorithm>

#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "sim/dmg.h"
#include "sim/gun.h"
#include "sim/shell.h"

namespace {

// Between this range and kDeckPathFrom either path can occur. The band is 1000000 wide, so the
// division by 10000 in DmgShellHit yields a percentage from 0 to 99; moving either limit means
// changing that divisor too.
constexpr int32_t kSidePathBelow = 1750000;
constexpr int32_t kDeckPathFrom = 2750000;
// Bounds the walk in SidePath: a shell still inside after ten cells is dropped with -1 and no
// burst.
constexpr int32_t kMaxSideCells = 10;

// What the shell brings to each cell it meets.
struct ShellStrike {
  int16_t target;
  int32_t shellClass;
  bool he;
  // The shell's bearing relative to the target's heading, turned by 180 degrees. It picks the
  // entry cell on the side path and the direction of each step to a neighbour.
  float angle;
};

// Layers lie one after another, perDeck cells each. Neither index is checked, so callers must keep
// both inside the grid.
int32_t Armour(const DmgGrid& g, int32_t layer, int32_t cell) { return g.armour[layer * g.perDeck + cell]; }
int32_t Contents(const DmgGrid& g, int32_t layer, int32_t cell) { return g.contents[layer * g.perDeck + cell]; }

// The smaller the class, the likelier the burst. Class 6 HE needs a roll of 7 to 19, 13 chances in
// 20; any other kind needs 12 to 19, 8 in 20.
bool EffectRoll(const ShellStrike& s) { return RandBelow(20) > s.shellClass + (s.he ? 0 : 5); }

// The ship takes class damage even where the cell itself is spared, in a void cell or the last
// layer. Elsewhere class 8 changes the cell state in 8 of 100 cases and starts a fire in 16 of 250
// with HE, 8 of 250 without.
void Stopped(const ShellStrike& s, const DmgGrid& g, int32_t layer, int32_t cell) {
  DmgAddDamage(s.target, s.shellClass);
  if (Contents(g, layer, cell) == CELL_VOID || layer == g.decks - 1) {
    DmgNoEffectHit(s.target);
    return;
  }
  if (RandBelow(100) < s.shellClass) DmgSetCellState(s.target, layer, cell);
  if (RandBelow(250) < s.shellClass * (s.he ? 2 : 1)) DmgStartFire(s.target, layer, cell);
}

// A void cell in layer 0 lets the shell by before damage is added. Otherwise the cell suffers ten
// times as often as in Stopped: class 6 gives 60 percent, and class 10 or more is certain.
void Pierce(const ShellStrike& s, const DmgGrid& g, int32_t layer, int32_t cell) {
  if (layer == 0 && Contents(g, layer, cell) == CELL_VOID) return;
  DmgAddDamage(s.target, s.shellClass);
  if (RandBelow(10) < s.shellClass) DmgSetCellState(s.target, layer, cell);
  if (RandBelow(250) < s.shellClass) DmgStartFire(s.target, layer, cell);
  if (layer == g.decks - 1) DmgMakeHole(s.target, layer, cell, s.angle);
}

void Burst(const ShellStrike& s, int32_t layer, int32_t cell) {
  DmgShellBurst(s.target, layer, cell, s.shellClass, s.he, s.angle);
}

// The cell one deck down, sometimes beside the one above.
int32_t DeeperCell(const ShellStrike& s, const DmgGrid& g, int32_t cell) {
  // Nine times in ten the shell goes straight down. A sideways step that would leave the grid,
  // reported as -1, also keeps the cell.
  if (RandBelow(100) >= 10) return cell;
  const int32_t next = DmgNeighbourCell(cell, s.angle, g.rows, g.columns);
  return next != -1 ? next : cell;
}

// Armour test of a cell: r of 200 or more always pierces.
int32_t PenetrationRatio(const ShellStrike& s, int64_t p, int32_t m) {
  // m must be above 0, which the callers ensure by testing it or raising it to 1. With p 300 and m
  // 100 the ratio is 300 and pierces outright; HE halves it to 150, which pierces in 150 of 200
  // rolls.
  int64_t r = p * 100 / m;
  if (s.he) r /= 2;
  return static_cast<int32_t>(std::min<int64_t>(r, INT32_MAX));
}

int32_t DeckPath(const ShellStrike& s, const DmgGrid& g, int32_t deckPenetration, int32_t range) {
  // Multiplying by the rows picks the first cell of a random column; the clamp keeps the index
  // inside the deck.
  int32_t c = RandBelow(g.columns) * g.rows;
  if (c >= g.perDeck) c = g.perDeck - 1;
  const int32_t m0 = Armour(g, 0, c);
  if (m0 == -1) {
    DmgNoEffectHit(s.target);
    return -1;
  }
  // The floor of 100 keeps the scale at 1 or more, so the division below is defined. Range 2750000
  // gives 2750 / 100 = 27, and penetration 50 becomes 5000000 / 729 = 6858.
  const int64_t scale = std::max(range / 1000, 100) / 100;
  int64_t p = std::min<int64_t>(int64_t{deckPenetration} * 100000 / (scale * scale), 32000);
  if (p < 1) {
    Stopped(s, g, 0, c);
    return c;
  }
  // A top deck with armour 0 is crossed without damage, a burst roll or any loss of penetration.
  if (m0 > 0) {
    const int32_t r = PenetrationRatio(s, p, m0);
    // Removing the rounded-down half leaves the larger one, 5 to 3 and 1 to 1, so p never reaches
    // 0.
    p -= p / 2;
    if (r < 200 && RandBelow(200) >= r) {
      Stopped(s, g, 0, c);
      return c;
    }
    Pierce(s, g, 0, c);
    if (EffectRoll(s)) {
      Burst(s, 0, c);
      return c;
    }
  }
  if (g.decks < 2) return -1;

  c = DeeperCell(s, g, c);
  // Bare decks count as armour 1 to avoid dividing by zero; p of 2, or 4 for HE, then always
  // pierces.
  const int32_t r1 = PenetrationRatio(s, p, std::max(Armour(g, 1, c), 1));
  p -= p / 2;
  if (r1 < 200) {
    if (RandBelow(200) >= r1) {
      Stopped(s, g, 1, c);
      return c;
    }
    Pierce(s, g, 1, c);
    if (EffectRoll(s)) {
      Burst(s, 1, c);
      return c;
    }
  } else {
    Pierce(s, g, 1, c);
    if (g.decks == 2 || EffectRoll(s)) {
      Burst(s, 1, c);
      return c;
    }
  }
  if (g.decks < 3) return -1;

  // DeeperCell may move sideways, and a shell held by the third deck bursts in layer 1, in the
  // cell it came from.
  const int32_t above = c;
  c = DeeperCell(s, g, c);
  const int32_t r2 = PenetrationRatio(s, p, std::max(Armour(g, 2, c), 1));
  if (r2 < 200) {
    if (RandBelow(200) < r2) {
      Burst(s, 2, c);
    } else {
      Burst(s, 1, above);
    }
    return c;
  }
  Burst(s, 2, c);
  return -1;
}

int32_t SidePath(const ShellStrike& s, const DmgGrid& g, int32_t beltPenetration, int32_t range) {
  int32_t c = DmgPickCellByAngle(s.angle, g.rows, g.columns);
  if (RandBelow(100) < 50) c = std::min(RandBelow(g.columns) * g.rows, g.perDeck - 1);
  int32_t layer = 0;
  if (g.decks >= 3) {
    const int32_t roll = RandBelow(100);
    // With three or more layers the shares are 15 percent layer 2, 55 percent layer 1 and 30
    // percent layer 0. A lower layer picks its cell by angle again, which discards the random
    // column above.
    if (roll < 70) {
      layer = roll < 15 ? 2 : 1;
      c = DmgPickCellByAngle(s.angle, g.rows, g.columns);
    }
  } else if (g.decks == 2) {
    int32_t roll = RandBelow(100);
    // Halving the roll doubles the chance of layer 1 for this type: rolls 0 to 29 pass the test
    // instead of 0 to 14.
    if (gShips[s.target].type == SHIPTYPE_TR) roll /= 2;
    if (roll < 15) {
      layer = 1;
      c = DmgPickCellByAngle(s.angle, g.rows, g.columns);
    }
  }
  // Penetration falls with range: 1500000 costs 1500 * 2 / 3 = 1000, so 1200 leaves 200.
  int64_t p = int64_t{beltPenetration} - int64_t{range / 1000} * 2 / 3;
  if (p < 1) {
    if (Armour(g, layer, c) < 1) {
      DmgNoEffectHit(s.target);
      return -1;
    }
    Stopped(s, g, layer, c);
    return c;
  }
  for (int32_t n = 0; n < kMaxSideCells; ++n) {
    const int32_t m = Armour(g, layer, c);
    if (m > 0) {
      const int32_t r = PenetrationRatio(s, p, m);
      if (r < 200 && RandBelow(200) >= r) {
        // Only the first cell can stop the shell from outside; deeper in, it is already within the
        // hull and bursts where it is held.
        if (n == 0) {
          Stopped(s, g, layer, c);
        } else {
          Burst(s, layer, c);
        }
        return c;
      }
      Pierce(s, g, layer, c);
      if (EffectRoll(s)) {
        Burst(s, layer, c);
        return c;
      }
      // Each pierced cell uses up its own armour value, 300 against 100 leaving 200. The floor of
      // 1 keeps later ratios from going negative.
      p = std::max<int64_t>(p - m, 1);
    } else if (RandBelow(20) > 15) {
      Burst(s, layer, c);
      return c;
    }
    const int32_t next = DmgNeighbourCell(c, s.angle, g.rows, g.columns);
    if (next == -1) {
      // Out through the far side: the burst beyond the hull shows as a splash.
      if (n > 0 && layer == 0 && Contents(g, layer, c) != CELL_VOID) {
        Burst(s, layer, c);
      } else {
        DmgNoEffectHit(s.target);
      }
      return -1;
    }
    c = next;
  }
  return -1;
}

}  // namespace

// An unknown gun or a target without a grid gives -1 before anything is changed. Otherwise the
// result is a cell index or -1, but -1 does not mean an unharmed ship: a shell can burst or pierce
// cells and still return it.
int32_t DmgShellHit(int16_t target, const Shell& shell, int32_t nation, int32_t gunType) {
  DmgGrid g;
  const GunType* gun = DbGunType(nation, gunType);
  if (gun == nullptr || !DmgGetGrid(target, g)) return -1;
  const ShellStrike s{target, gun->shellSize, shell.kind == AMMO_HE,
                      GeoAngleAdd(GeoAngleSub(shell.bearing, gShips[target].heading), 180.0f)};
  const int32_t range = shell.range;
  bool deck = range >= kDeckPathFrom;
  // Range 2250000 gives (2250000 - 1750000) / 10000 = 50, an even chance of either path.
  if (range >= kSidePathBelow && range < kDeckPathFrom) deck = RandBelow(100) < (range - kSidePathBelow) / 10000;
  return deck ? DeckPath(s, g, gun->penetration, range) : SidePath(s, g, gun->shellValue, range);
}
