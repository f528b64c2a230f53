// The cell bounds of a class: the armour that the damage model meets in
// each cell, in hundredths of an inch like the ship's own armour fields, and
// under the lowest deck the bottom plating that torpedoes and bombs meet.
// -1 marks a place outside the hull.

#include "tools/shipdb/armour.h"

#include <algorithm>
#include <cmath>

#include "core/world/world.h"
#include "tools/shipdb/hull.h"

namespace shipdb {
namespace {

struct TypeDefaults {
  double upper;  // weather deck and deck houses, inches
  double tds;    // torpedo protection, in the same scale as the plating
};

// By SHIPTYPE_: BB, CA, CL, CL2, DD, CV, TR, CS.
constexpr TypeDefaults kDefaults[kShipTypeCount] = {
    {2.0, 28.0}, {1.0, 8.0}, {0.75, 5.0}, {0.75, 5.0}, {0.25, 1.0}, {1.0, 20.0}, {0.25, 2.0}, {0.25, 2.0},
};

int16_t Hundredths(double inches) {
  return static_cast<int16_t>(std::clamp<long>(std::lround(inches * 100.0), 0, 32767));
}

bool IsMainTurret(int16_t code, const Layout& l) {
  const int32_t k = code - CODE_TURRET;
  return k >= 0 && k < static_cast<int32_t>(l.guns.size()) && l.guns[k].battery == BATTERY_MAIN;
}

bool IsMainMagazine(int16_t code, const Layout& l) {
  const int32_t k = code - CODE_MAGAZINE;
  return k >= 0 && k < static_cast<int32_t>(l.magazines.size()) && l.magazines[k].battery == BATTERY_MAIN;
}

bool IsMachinery(int16_t code) { return code >= CODE_BOILER && code < CODE_FUNNEL; }

}  // namespace

std::vector<int16_t> CellBounds(const ClassSource& cls, const Layout& l) {
  const int32_t D = l.decks, R = l.rows, C = l.columns;
  const TypeDefaults& def = kDefaults[cls.type];
  const double upper = cls.upper >= 0 ? cls.upper : def.upper;
  const double conning = cls.conning >= 0 ? cls.conning : std::max(cls.belt, upper);
  const double tds = cls.tds >= 0 ? cls.tds : def.tds;
  auto cell = [&](int32_t d, int32_t r, int32_t c) { return l.cells[static_cast<size_t>((d * R + r) * C + c)]; };

  // The citadel: from the foremost to the aftmost main magazine or machinery
  // space, where the belt and the armoured deck are carried.
  int32_t from = C, to = -1;
  for (int32_t d = 1; d < D; ++d) {
    for (int32_t r = 0; r < R; ++r) {
      for (int32_t c = 0; c < C; ++c) {
        const int16_t code = cell(d, r, c);
        if (IsMainMagazine(code, l) || IsMachinery(code)) {
          from = std::min(from, c);
          to = std::max(to, c);
        }
      }
    }
  }

  std::vector<int16_t> bounds(static_cast<size_t>((D + 1) * R * C), -1);
  auto set = [&](int32_t d, int32_t r, int32_t c, int16_t v) { bounds[static_cast<size_t>((d * R + r) * C + c)] = v; };
  for (int32_t r = 0; r < R; ++r) {
    for (int32_t c = 0; c < C; ++c) {
      if (cell(0, r, c) == CODE_VOID) continue;  // void through every layer
      const bool citadel = c >= from && c <= to;
      const bool side = r == 0 || r == R - 1;
      const int16_t top = cell(0, r, c);
      double a = upper;
      if (IsMainTurret(top, l)) {
        a = cls.turret;
      } else if (top >= CODE_TURRET && top < CODE_TORP_MOUNT) {
        a = std::max(cls.turret / 3.0, upper);
      } else if (top == CODE_BRIDGE || top == CODE_BRIDGE + 1) {
        a = conning;
      }
      set(0, r, c, Hundredths(a));
      // The first hold layer carries the belt at its sides and the armoured
      // deck over it; a third layer the lower belt and a splinter deck.
      set(1, r, c, Hundredths(side ? (citadel ? cls.belt : cls.belt / 3.0) : (citadel ? cls.deck : cls.deck / 2.0)));
      if (D == 3) set(2, r, c, Hundredths(citadel ? (side ? cls.belt / 2.0 : cls.deck / 4.0) : 0.0));
      set(D, r, c, Hundredths(citadel ? tds : tds / 2.0));
    }
  }
  return bounds;
}

}  // namespace shipdb
