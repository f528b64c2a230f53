// The compartment generator's arrangement step. Layer 0 is the weather deck
// with turrets, mounts, bridges, funnels, directors, tubes and aircraft
// fittings; the hold layers below carry the magazines under their turrets,
// the boiler and engine rooms over the machinery span, and aft the shafts,
// screws, rudders and steering gear. Column 0 is the bow, row 0 starboard.

#include "tools/shipdb/layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/world/world.h"
#include "tools/shipdb/hull.h"

namespace shipdb {
namespace {

class Grid {
 public:
  Grid(int32_t d, int32_t r, int32_t c) : d_(d), r_(r), c_(c), cells_(static_cast<size_t>(d * r * c), CODE_EMPTY) {}

  int32_t Decks() const { return d_; }
  int32_t Rows() const { return r_; }
  int32_t Columns() const { return c_; }
  int32_t Centre() const { return r_ / 2; }
  int32_t Bottom() const { return d_ - 1; }

  int16_t Get(int32_t d, int32_t r, int32_t c) const { return cells_[Index(d, r, c)]; }
  void Set(int32_t d, int32_t r, int32_t c, int16_t code) { cells_[Index(d, r, c)] = code; }
  bool Free(int32_t d, int32_t r, int32_t c) const {
    return r >= 0 && r < r_ && c >= 0 && c < c_ && Get(d, r, c) == CODE_EMPTY;
  }
  int32_t Column(double at) const {
    return std::clamp(static_cast<int32_t>(std::lround(at * (c_ - 1))), 0, c_ - 1);
  }

  // The first free cell of the layer at column c in the rows given, then at
  // the columns ever farther from c; -1 when the layer is full.
  int32_t PlaceNear(int16_t code, int32_t d, int32_t c, const std::vector<int32_t>& rows) {
    for (int32_t step = 0; step < 2 * c_; ++step) {
      const int32_t col = c + ((step % 2 == 0) ? step / 2 : -(step / 2 + 1));
      for (int32_t r : rows) {
        if (Free(d, r, col)) {
          Set(d, r, col, code);
          return col;
        }
      }
    }
    return -1;
  }

  const std::vector<int16_t>& Cells() const { return cells_; }

 private:
  size_t Index(int32_t d, int32_t r, int32_t c) const { return static_cast<size_t>((d * r_ + r) * c_ + c); }

  int32_t d_, r_, c_;
  std::vector<int16_t> cells_;
};

[[noreturn]] void Fail(const ClassSource& cls, const std::string& what) {
  throw std::runtime_error("class " + cls.name + ": " + what);
}

bool BigHull(int32_t type) { return type == SHIPTYPE_BB || type == SHIPTYPE_CV; }

// Battleships and carriers: three decks of five rows; cruisers of 5,000 tons
// and more three decks of three rows; smaller ships two decks.
void Dimensions(const ClassSource& cls, int32_t& d, int32_t& r, int32_t& c) {
  const bool cruiser = cls.type == SHIPTYPE_CA || cls.type == SHIPTYPE_CL || cls.type == SHIPTYPE_CL2;
  if (BigHull(cls.type)) {
    d = 3, r = 5, c = 20;
  } else if (cruiser && cls.displacement >= 5000) {
    d = 3, r = 3, c = 16;
  } else if (cruiser) {
    d = 2, r = 3, c = 14;
  } else {
    d = 2, r = 3, c = 12;
  }
}

// Rows in order of preference: the centre line, then out to the sides.
std::vector<int32_t> CentreRows(const Grid& g) {
  std::vector<int32_t> rows = {g.Centre()};
  for (int32_t k = 1; k <= g.Rows() / 2; ++k) {
    rows.push_back(g.Centre() - k);
    rows.push_back(g.Centre() + k);
  }
  return rows;
}

std::vector<int32_t> SideRows(const Grid& g, Side side) {
  const int32_t last = g.Rows() - 1;
  if (side == Side::Starboard) return {0, 1, g.Centre()};
  if (side == Side::Port) return {last, last - 1, g.Centre()};
  return CentreRows(g);
}

std::vector<int32_t> InnerRows(const Grid& g) {
  if (g.Rows() == 5) return {1, 2, 3};
  return {g.Centre()};
}

std::vector<Side> Expand(Side side) {
  if (side == Side::Both) return {Side::Starboard, Side::Port};
  return {side};
}

struct Placer {
  const ClassSource& cls;
  Grid& g;
  Layout& out;
  std::vector<int32_t> gunColumn;  // per GunPlace

  // A carrier keeps its flight deck clear: side mounts stand in sponsons at
  // the deck edge and the island is on the starboard edge.
  std::vector<int32_t> Rows(Side side) const {
    if (cls.type != SHIPTYPE_CV) return SideRows(g, side);
    if (side == Side::Port) return {g.Rows() - 1};
    if (side == Side::Starboard) return {0};
    return CentreRows(g);
  }

  int32_t Place(int16_t code, int32_t d, double at, const std::vector<int32_t>& rows, const char* what) {
    const int32_t col = g.PlaceNear(code, d, g.Column(at), rows);
    if (col < 0) Fail(cls, std::string("no room for ") + what);
    return col;
  }

  void Battery(const BatterySource& b, int32_t battery) {
    for (const MountSource& m : b.mounts) {
      for (Side s : Expand(m.side)) {
        const int32_t index = static_cast<int32_t>(out.guns.size());
        if (index >= kMaxGunMounts) Fail(cls, "more than 30 gun mounts");
        const int16_t code = static_cast<int16_t>(CODE_TURRET + index);
        const int32_t col = Place(code, 0, m.at, Rows(s), "a gun mount");
        // A main turret of a wide hull covers the three middle rows.
        if (battery == BATTERY_MAIN && s == Side::Centre && g.Rows() == 5) {
          for (int32_t r : {1, 3}) {
            if (g.Free(0, r, col)) g.Set(0, r, col, code);
          }
        }
        const int32_t arc = m.arc >= 0 ? m.arc : DefaultGunArc(m.at, s);
        out.guns.push_back({battery, m.at, s, m.count, arc, -1, -1});
        gunColumn.push_back(col);
      }
    }
  }

  // One magazine per battery and half of the ship. Main turrets have theirs
  // under them through every hold layer; other mounts one cell each nearby.
  void Magazines() {
    for (int32_t battery : {BATTERY_MAIN, BATTERY_SECONDARY}) {
      for (int32_t half = 0; half < 2; ++half) {
        int32_t magazine = -1;
        for (size_t i = 0; i < out.guns.size(); ++i) {
          GunPlace& p = out.guns[i];
          if (p.battery != battery || (p.at < 0.5 ? 0 : 1) != half) continue;
          if (magazine < 0) {
            magazine = static_cast<int32_t>(out.magazines.size());
            if (magazine >= kMaxMagazines) Fail(cls, "more than 10 magazines");
            out.magazines.push_back({battery, 0});
          }
          p.magazine = magazine;
          out.magazines[magazine].guns += p.guns;
          const int16_t code = static_cast<int16_t>(CODE_MAGAZINE + magazine);
          bool placed = false;
          if (battery == BATTERY_MAIN && p.side == Side::Centre) {
            for (int32_t d = 1; d < g.Decks(); ++d) {
              for (int32_t r : InnerRows(g)) {
                if (g.Free(d, r, gunColumn[i])) {
                  g.Set(d, r, gunColumn[i], code);
                  placed = true;
                }
              }
            }
          }
          if (!placed) {
            std::vector<int32_t> rows = SideRows(g, p.side);
            for (int32_t r : CentreRows(g)) rows.push_back(r);
            Place(code, 1, p.at, rows, "a magazine");
          }
        }
      }
    }
  }

  void Directors(const BatterySource& b, int32_t battery) {
    if (b.gun.empty()) return;
    if (b.directors > kMaxBatteryDirectors) Fail(cls, "more than two directors in a battery");
    const bool carrier = cls.type == SHIPTYPE_CV;
    for (int32_t k = 0; k < b.directors; ++k) {
      const int32_t index = static_cast<int32_t>(out.directors.size());
      if (index >= kMaxDirectors) Fail(cls, "more than 10 directors");
      const double fore = cls.bridges.front();
      const double aft = cls.bridges.size() > 1 ? cls.bridges.back() : 0.75;
      int32_t arc = 4;
      std::vector<int32_t> rows = carrier ? Rows(Side::Starboard) : CentreRows(g);
      double at = fore;
      if (battery == BATTERY_MAIN && b.directors > 1 && k < 2) {
        arc = k == 0 ? 0 : 1;
        at = k == 0 ? fore : aft;
      } else if (battery == BATTERY_SECONDARY && b.directors > 1) {
        const Side side = (k % 2 == 0) ? Side::Starboard : Side::Port;
        arc = side == Side::Starboard ? 12 : 13;
        at = (k / 2) % 2 == 0 ? fore : aft;
        rows = Rows(side);
      }
      Place(static_cast<int16_t>(CODE_DIRECTOR + index), 0, at, rows, "a director");
      out.directors.push_back({battery, arc});
      // The battery's mounts start under its first director.
      if (k == 0) {
        for (GunPlace& p : out.guns) {
          if (p.battery == battery) p.director = index;
        }
      }
    }
  }

  void Torpedoes() {
    for (const MountSource& m : cls.tubes) {
      for (Side s : Expand(m.side)) {
        const int32_t index = static_cast<int32_t>(out.torps.size());
        if (index >= kMaxTorpMounts) Fail(cls, "more than 10 torpedo mounts");
        if (m.count > kMaxTubes) Fail(cls, "more than 8 tubes in a mount");
        Place(static_cast<int16_t>(CODE_TORP_MOUNT + index), 0, m.at, Rows(s), "a torpedo mount");
        out.torps.push_back({m.at, s, m.count, m.arc >= 0 ? m.arc : DefaultTorpArc(s)});
      }
    }
  }
};

}  // namespace

int32_t DefaultGunArc(double at, Side side) {
  if (side == Side::Centre) {
    if (at >= 0.40 && at <= 0.60) return 11;  // amidships: both broadsides
    return at < 0.5 ? 0 : 1;
  }
  const bool stbd = side == Side::Starboard;
  if (at < 0.42) return stbd ? 5 : 6;
  if (at > 0.58) return stbd ? 7 : 8;
  return stbd ? 2 : 3;
}

int32_t DefaultTorpArc(Side side) {
  if (side == Side::Starboard) return 2;
  if (side == Side::Port) return 3;
  return 11;
}

Layout LayOut(const ClassSource& cls) {
  int32_t D = 0, R = 0, C = 0;
  Dimensions(cls, D, R, C);
  Grid g(D, R, C);
  Layout out;
  out.decks = static_cast<int16_t>(D);
  out.rows = static_cast<int16_t>(R);
  out.columns = static_cast<int16_t>(C);
  const bool carrier = cls.type == SHIPTYPE_CV;

  if (cls.bridges.size() > 2) Fail(cls, "at most two bridges");
  if (cls.boilerRooms < 1 || cls.boilerRooms > 20 || cls.engineRooms < 1 || cls.engineRooms > 20) Fail(cls, "boiler and engine rooms 1..20");
  if (cls.funnels < 1 || cls.funnels > 4 || cls.shafts < 1 || cls.shafts > 5 || cls.rudders < 1 || cls.rudders > 2) {
    Fail(cls, "funnels 1..4, shafts 1..5, rudders 1..2");
  }
  if (cls.catapults.size() > kMaxCatapults || cls.hangars.size() > kMaxHangars) Fail(cls, "at most four catapults and hangars");

  // The hull narrows to its middle rows at the stem and the stern.
  for (int32_t d = 0; d < D; ++d) {
    for (int32_t c : {0, C - 1}) {
      g.Set(d, 0, c, CODE_VOID);
      g.Set(d, R - 1, c, CODE_VOID);
    }
  }

  Placer p{cls, g, out, {}};
  const std::vector<int32_t> islandRows = carrier ? p.Rows(Side::Starboard) : CentreRows(g);
  for (size_t k = 0; k < cls.bridges.size(); ++k) {
    p.Place(static_cast<int16_t>(CODE_BRIDGE + k), 0, cls.bridges[k], islandRows, "a bridge");
  }
  if (!cls.main.gun.empty()) p.Battery(cls.main, BATTERY_MAIN);
  if (!cls.secondary.gun.empty()) p.Battery(cls.secondary, BATTERY_SECONDARY);
  p.Directors(cls.main, BATTERY_MAIN);
  p.Directors(cls.secondary, BATTERY_SECONDARY);
  p.Torpedoes();

  // Funnels stand over the boiler rooms unless the source places them.
  const double span = cls.machineryTo - cls.machineryFrom;
  const double boilerShare = static_cast<double>(cls.boilerRooms) / (cls.boilerRooms + cls.engineRooms);
  int32_t lastTopColumn = g.Column(cls.bridges.back());
  for (int32_t k = 0; k < cls.funnels; ++k) {
    const double at = k < static_cast<int32_t>(cls.funnelsAt.size())
                          ? cls.funnelsAt[k]
                          : cls.machineryFrom + span * boilerShare * (k + 0.5) / cls.funnels;
    const int32_t col = p.Place(static_cast<int16_t>(CODE_FUNNEL + k), 0, at, islandRows, "a funnel");
    lastTopColumn = std::max(lastTopColumn, col);
  }
  for (size_t k = 0; k < cls.catapults.size(); ++k) {
    p.Place(static_cast<int16_t>(CODE_CATAPULT + k), 0, cls.catapults[k], CentreRows(g), "a catapult");
  }
  out.catapults = static_cast<int32_t>(cls.catapults.size());

  p.Magazines();

  // A carrier's hangar fills the deck under the flight deck; other ships'
  // hangars are deck houses.
  if (carrier) {
    const int32_t hangars = std::max<int32_t>(1, static_cast<int32_t>(cls.hangars.size()));
    for (int32_t c = g.Column(0.12); c <= g.Column(0.88); ++c) {
      int32_t h = 0;
      for (int32_t k = 1; k < static_cast<int32_t>(cls.hangars.size()); ++k) {
        if (std::abs(g.Column(cls.hangars[k]) - c) < std::abs(g.Column(cls.hangars[h]) - c)) h = k;
      }
      for (int32_t r : InnerRows(g)) {
        if (g.Free(1, r, c)) g.Set(1, r, c, static_cast<int16_t>(CODE_HANGAR + h));
      }
    }
    out.hangars = hangars;
  } else {
    for (size_t k = 0; k < cls.hangars.size(); ++k) {
      p.Place(static_cast<int16_t>(CODE_HANGAR + k), 0, cls.hangars[k], CentreRows(g), "a hangar");
    }
    out.hangars = static_cast<int32_t>(cls.hangars.size());
  }

  // Boiler rooms forward, engine rooms aft, over the machinery span; wide
  // hulls keep their side rows empty (the torpedo protection).
  const int32_t cf = g.Column(cls.machineryFrom), ct = g.Column(cls.machineryTo);
  std::vector<std::array<int32_t, 3>> machinery;
  for (int32_t c = cf; c <= ct; ++c) {
    for (int32_t d = carrier ? g.Bottom() : 1; d < D; ++d) {
      std::vector<int32_t> rows = R == 5 ? InnerRows(g) : CentreRows(g);
      std::sort(rows.begin(), rows.end());
      for (int32_t r : rows) {
        if (g.Free(d, r, c)) machinery.push_back({d, r, c});
      }
    }
  }
  const int32_t total = static_cast<int32_t>(machinery.size());
  if (total < cls.boilerRooms + cls.engineRooms) Fail(cls, "machinery span too short for its rooms");
  const int32_t boilerCells =
      std::clamp(static_cast<int32_t>(std::lround(total * boilerShare)), cls.boilerRooms, total - cls.engineRooms);
  for (int32_t i = 0; i < total; ++i) {
    const auto [d, r, c] = machinery[i];
    const int16_t code = i < boilerCells
                             ? static_cast<int16_t>(CODE_BOILER + i * cls.boilerRooms / boilerCells)
                             : static_cast<int16_t>(CODE_ENGINE + (i - boilerCells) * cls.engineRooms / (total - boilerCells));
    g.Set(d, r, c, code);
  }

  // Shafts run aft from the engine rooms to the screws; the rudders and the
  // steering gear are at the stern.
  const int32_t bottom = g.Bottom();
  std::vector<int32_t> shaftRow(cls.shafts);
  for (int32_t k = 0; k < cls.shafts; ++k) {
    if (cls.shafts == 1) {
      shaftRow[k] = g.Centre();
    } else if (R == 5) {
      static const int32_t rows5[5][5] = {{2}, {1, 3}, {1, 2, 3}, {0, 1, 3, 4}, {0, 1, 2, 3, 4}};
      shaftRow[k] = rows5[cls.shafts - 1][k];
    } else {
      static const int32_t rows3[5][5] = {{1}, {0, 2}, {0, 1, 2}, {0, 2, 0, 2}, {0, 1, 2, 0, 2}};
      shaftRow[k] = rows3[cls.shafts - 1][k];
    }
  }
  for (int32_t k = 0; k < cls.shafts; ++k) {
    const int16_t code = static_cast<int16_t>(CODE_SHAFT + k);
    const int32_t sharing = static_cast<int32_t>(std::count(shaftRow.begin(), shaftRow.end(), shaftRow[k]));
    const int32_t rank = static_cast<int32_t>(std::count(shaftRow.begin(), shaftRow.begin() + k, shaftRow[k]));
    std::vector<int32_t> free;
    for (int32_t c = ct + 1; c <= C - 3; ++c) {
      if (g.Free(bottom, shaftRow[k], c)) free.push_back(c);
    }
    const size_t from = free.size() * rank / sharing, to = free.size() * (rank + 1) / sharing;
    for (size_t i = from; i < to; ++i) g.Set(bottom, shaftRow[k], free[i], code);
    if (from == to && g.PlaceNear(code, bottom, std::min(ct + 1, C - 3), CentreRows(g)) < 0) Fail(cls, "no room for a shaft");
  }
  for (int32_t k = 0; k < cls.shafts; ++k) {
    std::vector<int32_t> rows = {shaftRow[k]};
    for (int32_t r : CentreRows(g)) rows.push_back(r);
    if (g.PlaceNear(static_cast<int16_t>(CODE_SCREW + k), bottom, C - 2, rows) < 0) Fail(cls, "no room for a screw");
  }
  for (int32_t k = 0; k < cls.rudders; ++k) {
    if (g.PlaceNear(static_cast<int16_t>(CODE_RUDDER + k), bottom, C - 1, CentreRows(g)) < 0) Fail(cls, "no room for a rudder");
  }
  const int32_t steeringDeck = D == 3 ? 1 : bottom;
  for (int32_t k = 0; k < cls.rudders; ++k) {
    if (g.PlaceNear(static_cast<int16_t>(CODE_STEERING + k), steeringDeck, C - 2, CentreRows(g)) < 0) {
      Fail(cls, "no room for the steering gear");
    }
  }

  // The superstructure stands between the bridge and the aftmost funnel or
  // after bridge; a carrier's weather deck is its flight deck.
  if (!carrier) {
    for (int32_t c = g.Column(cls.bridges.front()); c <= lastTopColumn; ++c) {
      for (int32_t r : InnerRows(g)) {
        if (g.Free(0, r, c)) g.Set(0, r, c, CODE_SUPERSTRUCTURE);
      }
    }
  }

  out.listLength = {static_cast<int32_t>(cls.bridges.size()), cls.engineRooms, cls.boilerRooms, cls.funnels,
                    cls.shafts, cls.shafts, cls.rudders, cls.rudders};
  out.cells = g.Cells();
  return out;
}

}  // namespace shipdb
