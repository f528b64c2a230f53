// The ship band's art: every profile's plan of its ship seen from above, bow
// to the right, with the places of its gun mounts along the hull
// (DATA/NNN.shp and DATA/2dships.dat), drawn from the class's own figures in
// the navies' sources, and the water the band shows around it
// (ART/2DWATER2.PCX). A profile shared by several classes is drawn from the
// first class that names it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "core/world/db.h"
#include "core/world/world.h"
#include "tools/art/art.h"
#include "tools/art/art_band.h"
#include "tools/shipdb/hull.h"
#include "tools/shipdb/layout.h"
#include "tools/shipdb/source.h"

namespace {

using namespace pal;
using shipdb::ClassSource;
using shipdb::Side;

// Two thirds of a pixel a foot along the hull puts the longest hulls (862
// ft) at 578 columns, leaving the bow wave room in the 640-column band; half
// a pixel a foot across keeps the widest hull (118 ft) within 60 of the
// band's 108 rows, so that water shows on both sides.
constexpr double kPxPerFootAlong = 0.67, kPxPerFootAcross = 0.5;
constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kSlots = 24;
constexpr int32_t kWaterWidth = 640, kWaterHeight = 108;

// The silhouette table turns source colour 16 + 4 (7 - s) into band shade
// 230 + s, so shade 0 is the darkest and 7 the lightest.
constexpr int32_t Shade(int32_t s) { return kShip + 4 * (7 - s); }

bool Warship(int32_t type) { return type <= SHIPTYPE_DD; }

// The hull seen from above: its length and beam in pixels, the centreline
// row and the half-width of each column (column 0 the stern).
struct Hull {
  int32_t length = 0, beam = 0;
  int32_t centre = 0;
  std::vector<double> half;
  int32_t X(double at) const { return static_cast<int32_t>(std::lround((1.0 - at) * (length - 1))); }
  double HalfAt(double at) const { return half[static_cast<size_t>(std::clamp(X(at), 0, length - 1))]; }
};

Hull HullOf(const ClassSource& k) {
  Hull h;
  h.length = std::max(24, static_cast<int32_t>(std::lround(k.length * kPxPerFootAlong)));
  h.beam = std::max(7, static_cast<int32_t>(std::lround(k.beam * kPxPerFootAcross))) | 1;
  h.centre = h.beam / 2;
  // Where the bow starts to narrow, and how broad the stern is: fine bows on
  // destroyers, full ones on merchant ships.
  double bow = 0.62, transom = 0.5, aft = 0.2;
  if (k.type == SHIPTYPE_DD) bow = 0.58, transom = 0.42, aft = 0.18;
  if (!Warship(k.type) && k.type != SHIPTYPE_CV) bow = 0.8, transom = 0.7, aft = 0.12;
  if (k.type == SHIPTYPE_BB) transom = 0.58;
  const double widest = (h.beam - 1) / 2.0;
  const double corner = std::max(2.0, transom * widest * 0.7);
  for (int32_t x = 0; x < h.length; ++x) {
    const double t = static_cast<double>(x) / (h.length - 1);
    double f = 1.0;
    if (t > bow) f = std::pow(std::cos((t - bow) / (1.0 - bow) * kPi / 2), 0.75);
    if (t < aft) {
      const double v = (aft - t) / aft;
      f = 1.0 - (1.0 - transom) * v * v;
    }
    double w = f * widest;
    if (x < corner) w = std::min(w, transom * widest * std::sqrt(1.0 - std::pow((corner - x) / corner, 2)) + 1.0);
    h.half.push_back(std::max(0.5, w));
  }
  return h;
}

void FillHull(Canvas& c, const Hull& h, double scale, int32_t colour) {
  for (int32_t x = 0; x < h.length; ++x) {
    const double w = h.half[static_cast<size_t>(x)] * scale;
    ArtRect(c, x, static_cast<int32_t>(std::lround(h.centre - w)), x, static_cast<int32_t>(std::lround(h.centre + w)),
            colour);
  }
}

// A deck house along the centreline from `fore` to `aft` (fractions from
// the bow), `width` of the beam across, with a darker rim.
void House(Canvas& c, const Hull& h, double fore, double aft, double width, int32_t shade) {
  const int32_t x0 = h.X(aft), x1 = h.X(fore);
  const int32_t w = std::max(1, static_cast<int32_t>(std::lround(h.beam * width / 2)));
  ArtRect(c, x0, h.centre - w, x1, h.centre + w, Shade(2));
  ArtRect(c, x0 + 1, h.centre - w + 1, x1 - 1, h.centre + w - 1, Shade(shade));
}

void Funnel(Canvas& c, const Hull& h, double at, int32_t across) {
  const int32_t x = h.X(at);
  const int32_t rx = std::max(2, h.length / 60), ry = std::max(1, h.beam / 9);
  ArtDisc(c, x, across, rx, ry, Shade(1));
  ArtDisc(c, x, across, std::max(1, rx - 1), std::max(0, ry - 1), Shade(0));
}

void Mast(Canvas& c, const Hull& h, double at) {
  const int32_t x = h.X(at), yard = std::max(2, h.beam / 3);
  ArtLine(c, x, h.centre - yard, x, h.centre + yard, Shade(2));
  ArtRect(c, x - 1, h.centre - 1, x + 1, h.centre + 1, Shade(7));
}

// Boats on their chocks either side of the superstructure.
void Boats(Canvas& c, const Hull& h, double fore, double aft) {
  const int32_t off = std::max(2, h.beam / 3), len = std::max(2, h.length / 45);
  for (double at = fore; at <= aft; at += std::max(0.05, (aft - fore) / 3)) {
    for (int32_t side : {-1, 1}) {
      ArtDisc(c, h.X(at), h.centre + side * off, len, std::max(1, h.beam / 18), Shade(7));
    }
  }
}

void Tubes(Canvas& c, const Hull& h, const shipdb::MountSource& m) {
  const int32_t x = h.X(m.at), len = std::max(3, m.count * 2);
  auto draw = [&](int32_t y) {
    ArtRect(c, x - 1, y - len / 2, x + 1, y + len / 2, Shade(2));
    ArtLine(c, x, y - len / 2, x, y + len / 2, Shade(6));
  };
  const int32_t off = static_cast<int32_t>(h.HalfAt(m.at) * 0.55);
  if (m.side == Side::Centre) draw(h.centre);
  if (m.side == Side::Starboard || m.side == Side::Both) draw(h.centre + off);
  if (m.side == Side::Port || m.side == Side::Both) draw(h.centre - off);
}

void Catapult(Canvas& c, const Hull& h, double at) {
  const int32_t x = h.X(at), span = std::max(3, h.beam * 2 / 5);
  ArtLine(c, x, h.centre - span, x, h.centre + span, Shade(1));
  ArtLine(c, x + 1, h.centre - span, x + 1, h.centre + span, Shade(3));
  // The aircraft on it, wings along the rail.
  ArtLine(c, x - 3, h.centre, x + 4, h.centre, Shade(7));
  ArtLine(c, x, h.centre - 4, x, h.centre + 4, Shade(7));
}

void DrawWarship(Canvas& c, const ClassSource& k, const Hull& h) {
  const std::vector<double> bridges = k.bridges.empty() ? std::vector<double>{0.35} : k.bridges;
  const bool small = k.type == SHIPTYPE_DD;
  // The superstructure over the machinery, the bridge tower ahead of it.
  const double from = std::min(bridges.front() + 0.02, k.machineryFrom);
  House(c, h, from, k.machineryTo, small ? 0.42 : 0.5, 5);
  House(c, h, bridges.front() - (small ? 0.03 : 0.025), bridges.front() + 0.04, small ? 0.5 : 0.42, 6);
  ArtRect(c, h.X(bridges.front() + 0.01), h.centre - 1, h.X(bridges.front() - 0.015), h.centre + 1, Shade(7));
  for (size_t i = 1; i < bridges.size(); ++i) House(c, h, bridges[i] - 0.02, bridges[i] + 0.02, 0.3, 6);
  if (!small) Boats(c, h, k.machineryFrom + 0.03, k.machineryTo - 0.03);
  for (double at : k.hangars) House(c, h, at - 0.025, at + 0.025, 0.36, 5);
  for (double at : k.catapults) Catapult(c, h, at);
  for (const shipdb::MountSource& m : k.tubes) Tubes(c, h, m);
  std::vector<double> funnels = k.funnelsAt;
  for (int32_t i = 0; funnels.empty() && i < k.funnels; ++i) {
    funnels.push_back(k.machineryFrom + (k.machineryTo - k.machineryFrom) * (i + 0.5) / k.funnels);
  }
  for (double at : funnels) Funnel(c, h, at, h.centre);
  Mast(c, h, bridges.front() + 0.035);
  if (bridges.size() > 1) Mast(c, h, bridges.back() - 0.02);
}

// A carrier is her flight deck: the full length, the full beam, a round-down
// at each end, its markings, the lifts, and the island on the starboard edge
// (below, bow right).
void DrawCarrier(Canvas& c, const ClassSource& k, const Hull& h) {
  const int32_t x0 = h.X(0.985), x1 = h.X(0.02);
  const int32_t half = (h.beam - 1) / 2;
  ArtRect(c, x0, h.centre - half, x1, h.centre + half, Shade(1));
  ArtRect(c, x0 + 1, h.centre - half + 1, x1 - 1, h.centre + half - 1, Shade(3));
  for (int32_t x = x0 + 4; x < x1 - 4; x += 8) ArtLine(c, x, h.centre, x + 3, h.centre, Shade(6));
  ArtLine(c, x0 + 2, h.centre - half + 2, x1 - 2, h.centre - half + 2, Shade(5));
  ArtLine(c, x0 + 2, h.centre + half - 2, x1 - 2, h.centre + half - 2, Shade(5));
  const int32_t lift = std::max(3, h.beam / 5);
  for (double at : {0.22, 0.5, 0.82}) ArtRect(c, h.X(at) - lift, h.centre - lift, h.X(at) + lift, h.centre + lift, Shade(2));
  const double island = k.bridges.empty() ? 0.4 : k.bridges.front();
  const int32_t iw = std::max(2, h.beam / 7);
  const int32_t y1 = h.centre + half - 1;
  ArtRect(c, h.X(island + 0.06), y1 - iw, h.X(island - 0.06), y1, Shade(2));
  ArtRect(c, h.X(island + 0.055), y1 - iw + 1, h.X(island - 0.055), y1 - 1, Shade(6));
  const double funnel = k.funnelsAt.empty() ? island + 0.03 : k.funnelsAt.front();
  Funnel(c, h, funnel, y1 - iw / 2);
}

// A merchant ship: hatches fore and aft, the bridge house amidships (a
// tanker's engines aft with the funnel), masts between the hatches.
void DrawMerchant(Canvas& c, const ClassSource& k, const Hull& h) {
  const bool tanker = k.type == SHIPTYPE_CS;
  const double bridge = k.bridges.empty() ? 0.5 : k.bridges.front();
  const int32_t hw = std::max(1, h.beam / 4);
  if (tanker) {
    ArtLine(c, h.X(0.08), h.centre, h.X(0.9), h.centre, Shade(2));
    House(c, h, bridge - 0.03, bridge + 0.03, 0.6, 6);
    House(c, h, 0.84, 0.96, 0.7, 6);
    Funnel(c, h, 0.9, h.centre);
    return;
  }
  for (double at : {0.12, 0.22, 0.32, 0.66, 0.78, 0.88}) {
    ArtRect(c, h.X(at) - std::max(2, h.length / 50), h.centre - hw, h.X(at) + std::max(2, h.length / 50), h.centre + hw,
            Shade(2));
  }
  House(c, h, bridge - 0.07, bridge + 0.07, 0.7, 6);
  Funnel(c, h, k.funnelsAt.empty() ? bridge + 0.03 : k.funnelsAt.front(), h.centre);
  Mast(c, h, 0.27);
  Mast(c, h, 0.72);
}

// The look of a gun mount: the shape group of 2dguns.shp. Side guns of an
// older big ship stand in casemates in her hull.
int32_t GroupOf(const ClassSource& k, int32_t calibre, int32_t guns, Side side, int32_t battery) {
  const bool big = k.type == SHIPTYPE_BB || k.type == SHIPTYPE_CV;
  if (big && battery == shipdb::BATTERY_SECONDARY && guns == 1 && side != Side::Centre && calibre >= 120 &&
      k.length < 700) {
    return kGunCasemate;
  }
  const int32_t weight = calibre <= 105 ? 0 : calibre <= 160 ? 1 : calibre <= 210 ? 2 : 3;
  static const int32_t kByGuns[4][4] = {
      {kGunSingleLight, kGunSingleMedium, kGunSingleHeavy, kGunSingleHeavy},
      {kGunTwinLight, kGunTwinMedium, kGunTwinCruiser, kGunTwinCapital},
      {kGunTripleLight, kGunTripleMedium, kGunTripleCruiser, kGunTripleCapital},
      {kGunQuadMedium, kGunQuadMedium, kGunQuadCapital, kGunQuadCapital}};
  return kByGuns[std::clamp(guns, 1, 4) - 1][weight];
}

// The gun kind byte that draws a group (the first kind the table gives it).
int8_t KindOf(int32_t group) {
  for (int32_t kind = 0; kind < 16; ++kind)
    if (kGunKindGroup[kind] == group) return static_cast<int8_t>(kind);
  return 0;
}

// The position index at which mount m must stand for the band to draw it
// under the mount-order row: positions 0..7 are mounts 0..7 in every row;
// further mounts take positions 8, 9, ... in turn, or 23, 22, ... in row 2.
int32_t PositionOf(int32_t row, int32_t mount) {
  if (mount < 8 || row != 2) return mount;
  return 31 - mount;
}

void Put16(std::vector<uint8_t>* out, size_t at, int32_t v) {
  (*out)[at] = static_cast<uint8_t>(v);
  (*out)[at + 1] = static_cast<uint8_t>(v >> 8);
}

// Draws one class's plan and fills its profile's 24 slots.
bool DrawProfile(const shipdb::NationSource& n, const ClassSource& k, int32_t row, int32_t p, std::vector<uint8_t>* dat,
                 const std::string& dataDir) {
  const Hull h = HullOf(k);
  Canvas c(h.length, h.beam, kKey);
  FillHull(c, h, 1.0, Shade(1));
  for (int32_t x = 1; x + 1 < h.length; ++x) {
    const double w = h.half[static_cast<size_t>(x)] - 1.0;
    if (w < 0.5) continue;
    ArtRect(c, x, static_cast<int32_t>(std::lround(h.centre - w)), x, static_cast<int32_t>(std::lround(h.centre + w)),
            Shade(4));
  }
  if (k.type == SHIPTYPE_CV) DrawCarrier(c, k, h);
  else if (Warship(k.type)) DrawWarship(c, k, h);
  else DrawMerchant(c, k, h);

  const shipdb::Layout layout = shipdb::LayOut(k);
  const size_t at = static_cast<size_t>(p) * 96, kindsAt = static_cast<size_t>(kProfileCount) * 96 + p * kSlots;
  for (size_t m = 0; m < layout.guns.size() && m < static_cast<size_t>(kSlots); ++m) {
    const shipdb::GunPlace& g = layout.guns[m];
    const shipdb::BatterySource& b = g.battery == shipdb::BATTERY_MAIN ? k.main : k.secondary;
    const int32_t type = shipdb::GunIndex(n, b.gun);
    if (type < 0) return false;
    const int32_t group = GroupOf(k, n.guns[static_cast<size_t>(type)].calibreMm, g.guns, g.side, g.battery);
    const int32_t x = std::clamp(h.X(g.at), 1, h.length - 2);
    const double half = h.half[static_cast<size_t>(x)];
    const double reach = group == kGunCasemate || k.type == SHIPTYPE_CV ? half - 1.5 : std::min(half - 1.5, h.beam * 0.3);
    const int32_t off = std::max(0, static_cast<int32_t>(reach));
    const int32_t y = h.centre + (g.side == Side::Starboard ? off : g.side == Side::Port ? -off : 0);
    // The mount's base, which a destroyed mount leaves showing.
    ArtDisc(c, x, y, 2, 2, Shade(2));
    const int32_t q = PositionOf(row, static_cast<int32_t>(m));
    Put16(dat, at + 4 * static_cast<size_t>(q), x);
    Put16(dat, at + 4 * static_cast<size_t>(q) + 2, y);
    (*dat)[kindsAt + static_cast<size_t>(q)] = static_cast<uint8_t>(KindOf(group));
  }
  BankBuilder bank;
  bank.Add(c, 0, 0);
  const std::vector<uint8_t> image = bank.Build();
  char name[16];
  std::snprintf(name, sizeof name, "/%03d.shp", p);
  return !image.empty() && ArtWriteFile(dataDir + name, image);
}

// Water seen from above: a deep blue worked with the long, broken crests of
// a moderate sea, in the chart plate's shades so that it dims with the map.
bool WriteWater(const std::string& artDir) {
  Canvas c(kWaterWidth, kWaterHeight, kMapPlate + 2);
  ArtGradient(c, 0, 0, kWaterWidth - 1, kWaterHeight - 1, kMapPlate + 1, 3, 0.2, 0.8);
  uint32_t seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  for (int32_t i = 0; i < 420; ++i) {
    const int32_t x = static_cast<int32_t>(next() % kWaterWidth), y = static_cast<int32_t>(next() % kWaterHeight);
    const int32_t len = 4 + static_cast<int32_t>(next() % 18);
    const int32_t shade = kMapPlate + 4 + static_cast<int32_t>(next() % 3);
    ArtLine(c, x, y, x + len, y + (len > 14 ? 1 : 0), shade);
    if (len > 16) GfxSetPixel(&c.view, x + len / 2, y - 1, kMapPlate + 7);
  }
  return ArtWritePcx(artDir + "/2DWATER2.PCX", c, ArtPalette());
}

}  // namespace

bool ArtWriteShipBand(const std::string& gameDir, const std::vector<std::string>& navyFiles) {
  std::vector<shipdb::NationSource> nations;
  std::vector<shipdb::ArtNumbers> art;
  try {
    for (const std::string& f : navyFiles) nations.push_back(shipdb::ReadNation(f));
    std::sort(nations.begin(), nations.end(),
              [](const shipdb::NationSource& a, const shipdb::NationSource& b) { return a.nation < b.nation; });
    art = shipdb::ArtNumbersFor(nations);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "art: %s\n", e.what());
    return false;
  }
  const std::string dataDir = gameDir + "/DATA";
  std::vector<uint8_t> dat(static_cast<size_t>(kProfileFileBytes), 0);
  std::fill_n(dat.begin(), kProfileCount * 96, 0xFF);
  std::vector<bool> drawn(kProfileCount, false);
  size_t index = 0;
  try {
    for (const shipdb::NationSource& n : nations) {
      for (const ClassSource& k : n.classes) {
        const shipdb::ArtNumbers& a = art[index++];
        if (drawn[a.profile]) continue;
        drawn[a.profile] = true;
        if (!DrawProfile(n, k, a.layout, a.profile, &dat, dataDir)) return false;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "art: %s\n", e.what());
    return false;
  }
  return ArtWriteFile(dataDir + "/2dships.dat", dat) && WriteWater(gameDir + "/ART") && ArtWriteBandGuns(dataDir) &&
         ArtWriteBandSprites(dataDir);
}
