// The ship band's sprites, seen from above like the profiles they are drawn
// over: the gun mounts of every look in their five frames (DATA/2dguns.shp)
// and the hit flashes, fire, bow wave and the map's splash rings
// (DATA/2dsprite.shp). They are drawn without a colour table, so the mounts,
// smoke and foam use the map's shades (230..237, 238..245), which dim with
// the map at night; flashes and flames use the fire colours, which stay
// bright.
#include <algorithm>
#include <cmath>

#include "core/world/db.h"
#include "tools/art/art.h"
#include "tools/art/art_band.h"

namespace {

using namespace pal;

constexpr int32_t D(int32_t shade) { return kDim + shade; }

enum class Body { OPEN, TURRET, CASEMATE };

// A mount's look in pixels of the band: the body's length (fore and aft)
// and width, the barrels' count, reach beyond the face and thickness, and a
// rangefinder across the roof.
struct Look {
  Body body;
  int32_t barrels, length, width, reach, thick;
  bool rangefinder;
};
const Look kLooks[kGunKindGroups] = {
    {Body::OPEN, 1, 5, 6, 8, 1, false},       // single light
    {Body::OPEN, 1, 6, 7, 11, 1, false},      // single medium
    {Body::TURRET, 2, 6, 7, 9, 1, false},     // twin light
    {Body::TURRET, 2, 9, 9, 12, 1, false},    // twin medium
    {Body::TURRET, 3, 12, 12, 15, 1, true},   // triple medium
    {Body::TURRET, 4, 12, 13, 12, 1, true},   // quad medium
    {Body::TURRET, 2, 13, 12, 17, 1, true},   // twin cruiser
    {Body::TURRET, 3, 15, 14, 17, 1, true},   // triple cruiser
    {Body::TURRET, 2, 19, 17, 25, 2, true},   // twin capital
    {Body::TURRET, 3, 21, 20, 25, 2, true},   // triple capital
    {Body::TURRET, 4, 22, 22, 24, 2, true},   // quad capital
    {Body::OPEN, 1, 8, 8, 15, 1, false},      // single heavy
    {Body::CASEMATE, 1, 4, 5, 8, 1, false},   // casemate
    {Body::TURRET, 3, 7, 8, 9, 1, false},     // triple light
};

enum Frame { DESTROYED = 0, AT_REST = 1, FIRED = 2, AFTER = 3 };

// The rows of the barrels about the pivot row; a quadruple turret carries
// two pairs with a gap between them.
std::vector<int32_t> BarrelRows(const Look& l) {
  if (l.barrels == 1) return {0};
  const double spread = l.width * 0.55;
  std::vector<int32_t> rows;
  for (int32_t i = 0; i < l.barrels; ++i) {
    double y = -spread / 2 + spread * i / (l.barrels - 1);
    if (l.barrels == 4) y += (i < 2 ? -1 : 1);
    rows.push_back(static_cast<int32_t>(std::lround(y)));
  }
  return rows;
}

void DrawBody(Canvas& c, const Look& l, int32_t px, int32_t py, int32_t rim, int32_t roof) {
  const int32_t rear = l.length * 55 / 100, face = l.length - rear, half = l.width / 2;
  switch (l.body) {
    case Body::TURRET:
      ArtDisc(c, px - rear / 3, py, rear, half, rim);
      ArtPolygon(c, {px - rear / 3, py - half, px + face, py - half * 3 / 4, px + face, py + half * 3 / 4, px - rear / 3,
                     py + half},
                 rim);
      ArtDisc(c, px - rear / 3, py, std::max(1, rear - 1), std::max(1, half - 1), roof);
      ArtPolygon(c, {px - rear / 3, py - half + 1, px + face - 1, py - half * 3 / 4 + 1, px + face - 1,
                     py + half * 3 / 4 - 1, px - rear / 3, py + half - 1},
                 roof);
      break;
    case Body::OPEN:
      // The platform, and the shield curving round the gun's front.
      ArtDisc(c, px, py, rear, half, rim);
      ArtDisc(c, px, py, std::max(1, rear - 1), std::max(1, half - 1), D(3));
      ArtPolygon(c, {px, py - half, px + face, py - half / 2, px + face, py + half / 2, px, py + half}, rim);
      ArtPolygon(c, {px + 1, py - half + 1, px + face - 1, py - half / 2, px + face - 1, py + half / 2, px + 1, py + half - 1},
                 roof);
      break;
    case Body::CASEMATE:
      ArtDisc(c, px, py, rear, half, rim);
      ArtDisc(c, px, py, std::max(1, rear - 1), std::max(1, half - 1), D(2));
      break;
  }
}

void DrawBarrels(Canvas& c, const Look& l, int32_t px, int32_t py, int32_t reach, int32_t colour, int32_t highlight) {
  const int32_t face = l.length - l.length * 55 / 100;
  for (int32_t y : BarrelRows(l)) {
    for (int32_t t = 0; t < l.thick; ++t) {
      ArtLine(c, px + face - 1, py + y + t, px + face + reach, py + y + t, t == 0 ? colour : highlight);
    }
  }
}

void DrawRangefinder(Canvas& c, const Look& l, int32_t px, int32_t py, int32_t colour) {
  if (!l.rangefinder) return;
  const int32_t x = px - l.length * 55 / 100 + 2, half = l.width / 2 + 1;
  ArtLine(c, x, py - half, x, py + half, colour);
  ArtLine(c, x + 1, py - half, x + 1, py + half, colour);
}

// The flash at the muzzles right after the shot, the smoke a pass later.
void DrawBlast(Canvas& c, const Look& l, int32_t px, int32_t py, Frame f) {
  const int32_t face = l.length - l.length * 55 / 100, tip = px + face + l.reach;
  const int32_t r = 2 + l.thick + l.barrels / 2;
  for (int32_t y : BarrelRows(l)) {
    if (f == FIRED) {
      ArtDisc(c, tip + r, py + y, r + 1, r, kFire + 6);
      ArtDisc(c, tip + r - 1, py + y, r - 1, std::max(1, r - 1), kFire + 12);
      ArtDisc(c, tip + 1, py + y, 1, 1, kFire + 15);
    } else {
      ArtDisc(c, tip + r + 2, py + y, r + 1, r + 1, D(5));
      ArtDisc(c, tip + r + 3, py + y - 1, r - 1, r - 1, D(6));
    }
  }
}

void AddMount(BankBuilder& bank, const Look& l, Frame f) {
  const int32_t rear = l.length * 55 / 100;
  const int32_t w = l.length + l.reach + 2 * (4 + l.thick + l.barrels) + 10, h = l.width + 16;
  Canvas c(w, h, kKey);
  const int32_t px = rear + 3, py = h / 2;
  if (f == DESTROYED) {
    // Burnt out: a blackened body, the roof holed, the barrels broken short
    // and one knocked askew.
    DrawBody(c, l, px, py, D(0), D(1));
    ArtDisc(c, px, py, std::max(1, l.length / 4), std::max(1, l.width / 4), D(0));
    const int32_t face = l.length - rear;
    const std::vector<int32_t> rows = BarrelRows(l);
    for (size_t i = 0; i < rows.size(); ++i) {
      const int32_t end = px + face + l.reach * (i == 0 ? 2 : 1) / 3;
      ArtLine(c, px + face - 1, py + rows[i], end, py + rows[i] + (i == 0 ? l.width / 3 : 0), D(1));
    }
  } else {
    // The barrels run back a pixel or two in recoil as they fire.
    const int32_t reach = l.reach - (f == FIRED ? 2 : f == AFTER ? 1 : 0);
    DrawBarrels(c, l, px, py, reach, D(2), D(4));
    DrawBody(c, l, px, py, D(1), D(7));
    DrawRangefinder(c, l, px, py, D(2));
    if (f == FIRED || f == AFTER) DrawBlast(c, l, px, py, f);
  }
  bank.Add(c, px, py);
}

// ---------------------------------------------------------------------------

// A shell's burst on the deck: a white core with rays, then dark smoke that
// spreads and thins. Centred drawing point.
void AddHitFlashes(BankBuilder& bank, int32_t count) {
  constexpr int32_t kHalf = 10;
  for (int32_t k = 0; k < count; ++k) {
    Canvas c(2 * kHalf + 1, 2 * kHalf + 1, kKey);
    const int32_t m = kHalf;
    if (k < 4) {
      const int32_t r = 3 + k;
      for (int32_t ray = 0; ray < 8; ++ray) {
        const double a = ray * 3.14159265358979 / 4 + k * 0.3;
        ArtLine(c, m, m, m + static_cast<int32_t>(std::lround(std::cos(a) * (r + 3))),
                m + static_cast<int32_t>(std::lround(std::sin(a) * (r + 3))), kFire + 9);
      }
      ArtDisc(c, m, m, r, r, kFire + 8 + k);
      ArtDisc(c, m, m, std::max(1, r - 2), std::max(1, r - 2), kFire + 15 - k);
    } else {
      const int32_t r = 4 + k / 2;
      for (int32_t y = -r; y <= r; ++y)
        for (int32_t x = -r; x <= r; ++x) {
          if (x * x + y * y > r * r || static_cast<int32_t>(ArtHash(x, y, k) % 10) < k - 3) continue;
          GfxSetPixel(&c.view, m + x, m + y, D(1 + static_cast<int32_t>(ArtHash(y, x, k) % 3)));
        }
      if (k < 6) ArtDisc(c, m, m, 2, 2, kFire + 6);
    }
    bank.Add(c, m, m);
  }
}

// Flames on the deck seen from above, flickering through eight frames, in a
// ring of their own smoke. Centred drawing point.
void AddFires(BankBuilder& bank, int32_t count) {
  constexpr int32_t kW = 25, kH = 17;
  for (int32_t k = 0; k < count; ++k) {
    Canvas c(kW, kH, kKey);
    const int32_t mx = kW / 2, my = kH / 2;
    for (int32_t y = -my; y <= my; ++y)
      for (int32_t x = -mx; x <= mx; ++x) {
        const double d = std::pow(x / static_cast<double>(mx), 2) + std::pow(y / static_cast<double>(my), 2);
        if (d > 1.0 || ArtHash(x, y, k) % 3 == 0) continue;
        GfxSetPixel(&c.view, mx + x, my + y, D(1 + static_cast<int32_t>(ArtHash(x, y, k + 9) % 2)));
      }
    for (int32_t i = 0; i < 5; ++i) {
      const int32_t x = mx - 6 + static_cast<int32_t>(ArtHash(i, k, 1) % 13), y = my - 3 + static_cast<int32_t>(ArtHash(i, k, 2) % 7);
      ArtDisc(c, x, y, 3, 2, kFire + 5);
      ArtDisc(c, x, y, 1, 1, kFire + 11 + static_cast<int32_t>(ArtHash(i, k, 3) % 5));
    }
    bank.Add(c, mx, my);
  }
}

// The bow wave from above: a cushion of foam at the stem and the two arms of
// the wave spreading aft and breaking up, in a loop of `count` frames. The
// drawing point is on the top row at the stem, so that the band can centre
// the wave on the hull's row.
void AddBowWaves(BankBuilder& bank, int32_t count) {
  constexpr int32_t kW = 112, kH = 61;
  const int32_t apex = kW - 3, mid = kH / 2;
  for (int32_t k = 0; k < count; ++k) {
    Canvas c(kW, kH, kKey);
    for (int32_t d = 0; d <= apex; ++d) {
      const double off = 2.0 + 27.0 * (1.0 - std::exp(-d / 40.0));
      const int32_t thick = d < 30 ? 3 : d < 70 ? 2 : 1;
      for (int32_t side : {-1, 1}) {
        for (int32_t t = 0; t < thick; ++t) {
          const int32_t y = mid + side * static_cast<int32_t>(std::lround(off - t));
          // Breaks that drift aft as the loop runs, more of them further out.
          if (static_cast<int32_t>(ArtHash(d + k * 3, side, t) % 100) < d * 60 / apex) continue;
          GfxSetPixel(&c.view, apex - d, y, d < 40 ? D(7) : d < 80 ? D(6) : kMapPlate + 7);
        }
      }
    }
    ArtDisc(c, apex, mid, 2, 3, D(7));
    GfxSetPixel(&c.view, apex - 1, 0, D(6));
    GfxSetPixel(&c.view, apex - 1, kH - 1, D(6));
    bank.Add(c, apex, 0);
  }
}

// Splash rings on the map, frames 1..19: a white column collapsing into a
// ring that spreads and fades, in the map's shades so that it dims with the
// map at night. The map draws them at a small fraction of their size (the
// icon scale over 2 to 6, at least 6 %), so they are large here.
void AddRings(BankBuilder& bank, int32_t count) {
  constexpr int32_t kLargest = 72;
  for (int32_t k = 1; k <= count; ++k) {
    const double t = static_cast<double>(k - 1) / (count - 1);
    const int32_t r = 12 + static_cast<int32_t>(std::lround((kLargest - 12) * std::sqrt(t)));
    const int32_t width = std::max(3, static_cast<int32_t>(std::lround(10 * (1.0 - t))) + 2);
    const int32_t shade = kDim + 7 - static_cast<int32_t>(std::lround(4 * t));
    Canvas c(2 * kLargest + 3, 2 * kLargest + 3, kKey);
    const int32_t m = kLargest + 1;
    for (int32_t d = 0; d < width; ++d) GfxDrawEllipse(&c.view, m, m, r - d, r - d, shade);
    if (t < 0.4) ArtDisc(c, m, m, static_cast<int32_t>(r * (0.4 - t) * 2), static_cast<int32_t>(r * (0.4 - t) * 2), kDim + 7);
    bank.Add(c, m, m);
  }
}

int32_t AddDot(BankBuilder& bank) {
  Canvas c(1, 1, kDarkGrey);
  return bank.Add(c, 0, 0);
}

}  // namespace

bool ArtWriteBandGuns(const std::string& dataDir) {
  BankBuilder bank;
  for (const Look& l : kLooks) {
    for (Frame f : {DESTROYED, AT_REST, FIRED, AFTER}) AddMount(bank, l, f);
    bank.Repeat(bank.Count() - 3);  // the spare frame: at rest
  }
  const std::vector<uint8_t> image = bank.Build();
  return !image.empty() && ArtWriteFile(dataDir + "/2dguns.shp", image);
}

bool ArtWriteBandSprites(const std::string& dataDir) {
  BankBuilder bank;
  AddHitFlashes(bank, 10);                        // 0..9
  for (int32_t i = 0; i < 3; ++i) AddDot(bank);  // 10..12
  AddFires(bank, 8);                              // 13..20
  AddDot(bank);                                   // 21: splash frame 0 is never drawn
  AddRings(bank, 19);                             // 22..40: map splashes, 21 + frame 1..19
  AddBowWaves(bank, 20);                          // 41..60
  const std::vector<uint8_t> image = bank.Build();
  return !image.empty() && bank.Count() == 61 && ArtWriteFile(dataDir + "/2dsprite.shp", image);
}
