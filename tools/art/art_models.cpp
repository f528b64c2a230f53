// The outside view's effect sprites (DATA/3dsprite.shp), seen from the side
// at the hulls' 1.878 yards a pixel: hit flashes, fire, muzzle flashes,
// water columns, land on the horizon, bow waves and smoke, every entry the
// view indexes, each with its drawing point on its top-left corner (the view
// places them itself). Flashes and flames are in the fire colours, which stay
// bright at night; water, smoke and land in the outside world's, which dim.
#include <algorithm>
#include <cmath>

#include "core/world/db.h"
#include "tools/art/art.h"

namespace {

using namespace pal;

constexpr double kPi = 3.14159265358979323846;

int32_t AddDot(BankBuilder& bank) {
  Canvas c(1, 1, kDarkGrey);
  return bank.Add(c, 0, 0);
}

// A ragged puff: a disc whose pixels thin out by `sparse` (0 solid .. 1
// gone) towards its rim, each pixel one of `count` shades from `first`.
void Puff(Canvas& c, int32_t cx, int32_t cy, int32_t r, int32_t first, int32_t count, double sparse, int32_t seed) {
  for (int32_t y = -r; y <= r; ++y)
    for (int32_t x = -r; x <= r; ++x) {
      const double d = std::sqrt(static_cast<double>(x * x + y * y)) / std::max(1, r);
      if (d > 1.0) continue;
      if ((ArtHash(x, y, seed) % 100) / 100.0 < sparse * d) continue;
      const int32_t shade = std::clamp(static_cast<int32_t>((1.0 - d) * count + (y < 0 ? 1 : 0)), 0, count - 1);
      GfxSetPixel(&c.view, cx + x, cy + y, first + shade);
    }
}

// A shell bursting against a hull, standing on the canvas's bottom row: a
// fireball that swells for a few frames, then dark smoke rising and thinning.
void AddHitFlashes(BankBuilder& bank, int32_t count) {
  constexpr int32_t kW = 30, kH = 38;
  for (int32_t k = 0; k < count; ++k) {
    Canvas c(kW, kH, kKey);
    const int32_t m = kW / 2;
    if (k < 6) {
      const int32_t r = 5 + k;
      for (int32_t ray = 0; ray < 7; ++ray) {
        const double a = kPi * (0.1 + 0.8 * ray / 6.0);
        ArtLine(c, m, kH - 2, m + static_cast<int32_t>(std::cos(a) * (r + 6)), kH - 2 - static_cast<int32_t>(std::sin(a) * (r + 8)),
                kFire + 10);
      }
      Puff(c, m, kH - 1 - r, r, kFire + 4, 12 - k, 0.2, k);
      Puff(c, m, kH - 1 - r, r / 2, kFire + 12, 4, 0.0, k + 40);
    } else {
      const double t = (k - 6) / static_cast<double>(count - 7);
      const int32_t r = 7 + static_cast<int32_t>(5 * t);
      Puff(c, m, kH - 1 - r - static_cast<int32_t>(t * 10), r, kSmoke, 4, 0.3 + 0.6 * t, k);
      if (t < 0.5) Puff(c, m, kH - 4, 3, kFire + 5, 4, 0.2, k + 80);
    }
    bank.Add(c, 0, 0);
  }
}

// A fire burning on deck, 20 frames of a loop: flickering tongues over a
// glowing bed, and the smoke it sends up.
void AddFires(BankBuilder& bank, int32_t count) {
  constexpr int32_t kW = 26, kH = 34;
  for (int32_t k = 0; k < count; ++k) {
    Canvas c(kW, kH, kKey);
    Puff(c, kW / 2 + (k % 5) - 2, 9, 8, kSmoke, 3, 0.6, k);
    Puff(c, kW / 2 - (k % 3), 15, 7, kSmoke + 1, 3, 0.4, k + 20);
    for (int32_t i = 0; i < 5; ++i) {
      const int32_t x = 4 + i * 4 + static_cast<int32_t>(ArtHash(i, k, 1) % 3);
      const int32_t tall = 6 + static_cast<int32_t>(ArtHash(i, k, 2) % 10);
      ArtPolygon(c, {x - 3, kH - 1, x, kH - 1 - tall, x + 3, kH - 1}, kFire + 6 + static_cast<int32_t>(ArtHash(i, k, 3) % 4));
      ArtPolygon(c, {x - 1, kH - 1, x, kH - 1 - tall * 2 / 3, x + 1, kH - 1}, kFire + 12 + static_cast<int32_t>(ArtHash(i, k, 4) % 4));
    }
    ArtRect(c, 2, kH - 2, kW - 3, kH - 1, kFire + 13);
    bank.Add(c, 0, 0);
  }
}

// The flash of a gun and its smoke, 20 frames from the shot: the flash
// largest at once, then a cloud of brown-grey smoke spreading and thinning.
void AddMuzzleFlashes(BankBuilder& bank, int32_t count) {
  constexpr int32_t kW = 28, kH = 22;
  for (int32_t k = 0; k < count; ++k) {
    Canvas c(kW, kH, kKey);
    const int32_t mx = kW / 2, my = kH / 2;
    const double t = static_cast<double>(k) / (count - 1);
    if (k < 4) {
      const int32_t r = 9 - 2 * k;
      ArtDisc(c, mx, my, r + 4, r, kFire + 8);
      ArtDisc(c, mx, my, r + 1, std::max(1, r - 2), kFire + 13);
      ArtDisc(c, mx, my, std::max(1, r - 2), std::max(1, r - 4), kFire + 15);
    } else {
      Puff(c, mx, my, 5 + static_cast<int32_t>(6 * t), kSmoke + 2, 5, 0.3 + 0.65 * t, k);
    }
    bank.Add(c, 0, 0);
  }
}

// A water column standing on the canvas's bottom row, 31 frames: it shoots
// up in six, hangs, and falls back into a spreading ring of foam.
void AddColumns(BankBuilder& bank, int32_t count) {
  constexpr int32_t kW = 20, kH = 36;
  for (int32_t k = 0; k < count; ++k) {
    Canvas c(kW, kH, kKey);
    const int32_t m = kW / 2, base = kH - 1;
    const double rise = std::min(1.0, k / 6.0), fall = k < 12 ? 1.0 : std::max(0.0, 1.0 - (k - 12) / 16.0);
    const int32_t h = static_cast<int32_t>(34 * rise * fall);
    const int32_t half = 2 + static_cast<int32_t>(k / 5);
    if (h > 2) {
      ArtPolygon(c, {m - half, base, m - 1, base - h, m + 1, base - h, m + half, base}, kFoam + 3);
      ArtPolygon(c, {m - 1, base, m, base - h + 2, m + 1, base}, kFoam + 7);
      Puff(c, m, base - h + 2, 3, kFoam + 4, 4, 0.5, k);
    }
    // The spray falling back and the foam at the foot.
    const int32_t spread = std::min(kW / 2 - 1, 3 + k / 3);
    ArtRect(c, m - spread, base - 1, m + spread, base, kFoam + 5);
    for (int32_t i = 0; i < k; ++i) {
      const int32_t x = m - spread + static_cast<int32_t>(ArtHash(i, k, 7) % (2 * spread + 1));
      GfxSetPixel(&c.view, x, base - 2 - static_cast<int32_t>(ArtHash(i, k, 8) % std::max(1, h / 2 + 1)), kFoam + 6);
    }
    bank.Add(c, 0, 0);
  }
}

// Land on the horizon, 1,000 yards of it: hazy hills, lighter along their
// ridge.
void AddLand(BankBuilder& bank) {
  constexpr int32_t kW = 106, kH = 22;
  Canvas c(kW, kH, kKey);
  for (int32_t x = 0; x < kW; ++x) {
    const double ridge = 9 + 5 * std::sin(x * 0.07) + 3 * std::sin(x * 0.19 + 1.0) + 2 * std::sin(x * 0.43);
    const int32_t top = kH - 1 - std::clamp(static_cast<int32_t>(ridge), 3, kH - 2);
    ArtRect(c, x, top, x, kH - 1, kSmoke + 2);
    ArtRect(c, x, top, x, top + 1, kSmoke + 4);
    ArtRect(c, x, kH - 3, x, kH - 1, kSmoke + 1);
  }
  bank.Add(c, 0, 0);
}

// The bow wave seen from the side, its right end at the stem: foam piled
// against the bow and running aft low along the hull.
void AddSideBowWaves(BankBuilder& bank, int32_t count) {
  constexpr int32_t kW = 32, kH = 7;
  for (int32_t k = 0; k < count; ++k) {
    Canvas c(kW, kH, kKey);
    for (int32_t x = 0; x < kW; ++x) {
      const int32_t h = std::max(1, (kH - 1) * x / (kW - 1) - static_cast<int32_t>(ArtHash(x, k, 3) % 2));
      ArtRect(c, x, kH - h, x, kH - 1, x > kW * 2 / 3 ? kFoam + 7 : kFoam + 5);
    }
    GfxSetPixel(&c.view, kW - 2 - k, 0, kFoam + 7);
    bank.Add(c, 0, 0);
  }
}

// The bow wave head-on: the foam thrown out to both sides of the stem.
void AddHeadOnBowWaves(BankBuilder& bank, int32_t count) {
  constexpr int32_t kW = 30, kH = 8;
  for (int32_t k = 0; k < count; ++k) {
    Canvas c(kW, kH, kKey);
    for (int32_t x = 0; x < kW; ++x) {
      const int32_t d = std::abs(x - kW / 2);
      const int32_t h = std::max(1, kH - 1 - d * (kH - 1) / (kW / 2) + static_cast<int32_t>(ArtHash(x, k, 5) % 2));
      ArtRect(c, x, kH - h, x, kH - 1, d < 4 ? kFoam + 7 : kFoam + 5);
    }
    bank.Add(c, 0, 0);
  }
}

// A drifting cloud of funnel or screening smoke, dark at its foot.
void AddSmoke(BankBuilder& bank) {
  constexpr int32_t kW = 100, kH = 40;
  Canvas c(kW, kH, kKey);
  for (int32_t i = 0; i < 9; ++i) {
    const int32_t r = 9 + static_cast<int32_t>(ArtHash(i, 0, 1) % 8);
    const int32_t x = 12 + i * 10, y = kH - 1 - r + static_cast<int32_t>(ArtHash(i, 0, 2) % 4);
    Puff(c, x, std::min(y, kH - 1 - r), r, kSmoke + 1, 5, 0.35, i);
  }
  bank.Add(c, 0, 0);
}

}  // namespace

bool ArtWriteModels(const std::string& gameDir) {
  BankBuilder bank;
  for (int32_t i = 0; i < 20; ++i) AddDot(bank);  // 0..19 not used
  AddHitFlashes(bank, 19);                         // 20..38: 39 - countdown
  AddDot(bank);                                    // 39
  AddFires(bank, 20);                              // 40..59
  AddMuzzleFlashes(bank, 20);                      // 60..79: 80 - countdown
  AddColumns(bank, 31);                            // 80..110: torpedo columns 80 + age, splashes 80 + frame
  AddLand(bank);                                   // 111
  AddSideBowWaves(bank, 3);                        // 112..114
  AddHeadOnBowWaves(bank, 3);                      // 115..117
  AddSmoke(bank);                                  // 118
  const std::vector<uint8_t> image = bank.Build();
  return !image.empty() && bank.Count() == 119 && ArtWriteFile(gameDir + "/DATA/3dsprite.shp", image);
}
