// The outside view's effect sprites, and one generic aircraft for every
// aircraft model. Each has every entry the screens index, in the formats
// the loaders check.
#include <algorithm>
#include <cmath>

#include "core/world/db.h"
#include "tools/art/art.h"

namespace {

using namespace pal;

constexpr double kPi = 3.14159265358979323846;
// The aircraft models that the type tables name (0 .. 37), five frames each.
constexpr int32_t kAirModels = 38;
constexpr int32_t kAirFrames = 5;

int32_t AddDot(BankBuilder& bank) {
  Canvas c(1, 1, kDarkGrey);
  return bank.Add(c, 0, 0);
}

// A burst growing and cooling over `count` frames.
void AddFlashes(BankBuilder& bank, int32_t count, int32_t maxRadius, bool topLeft) {
  for (int32_t k = 0; k < count; ++k) {
    const double t = count > 1 ? static_cast<double>(k) / (count - 1) : 0.0;
    const int32_t r = 1 + static_cast<int32_t>(std::lround(maxRadius * std::sqrt(t)));
    Canvas c(2 * maxRadius + 3, 2 * maxRadius + 3, kKey);
    const int32_t m = maxRadius + 1;
    const int32_t hot = kFire + 15 - static_cast<int32_t>(t * 12);
    ArtDisc(c, m, m, r, r, t > 0.6 ? kSmoke + 3 : kFire + 4);
    if (r > 2) ArtDisc(c, m, m, r * 2 / 3, r * 2 / 3, hot);
    bank.Add(c, topLeft ? 0 : m, topLeft ? 0 : m);
  }
}

// Flames standing on their drawing point (bottom centre, or the top-left
// corner), flickering.
void AddFires(BankBuilder& bank, int32_t count, int32_t width, int32_t height, bool topLeft) {
  for (int32_t k = 0; k < count; ++k) {
    Canvas c(width, height, kKey);
    const int32_t m = width / 2;
    const int32_t h1 = height - 1 - (k * 5 % 7), h2 = height * 2 / 3 - (k * 3 % 5);
    ArtPolygon(c, {0, height - 1, m, height - 1 - h1, width - 1, height - 1}, kFire + 5);
    ArtPolygon(c, {m / 2, height - 1, m + (k % 3) - 1, height - 1 - h2, width - 1 - m / 2, height - 1}, kFire + 11);
    ArtPolygon(c, {m - 2, height - 1, m, height - 1 - h2 / 2, m + 2, height - 1}, kFire + 15);
    bank.Add(c, topLeft ? 0 : m, topLeft ? 0 : height - 1);
  }
}

// A water column rising and falling over `count` frames, its drawing point
// the top-left corner.
void AddColumns(BankBuilder& bank, int32_t count, int32_t width, int32_t height) {
  for (int32_t k = 0; k < count; ++k) {
    const int32_t h = 2 + static_cast<int32_t>(height * std::sin(kPi * k / (count - 1)));
    Canvas c(width, height + 3, kKey);
    const int32_t base = height + 2, m = width / 2;
    ArtPolygon(c, {0, base, m - 1, base - h, m + 1, base - h, width - 1, base}, kFoam + 4);
    ArtPolygon(c, {m - 1, base, m, base - h + 1, m + 1, base}, kFoam + 7);
    bank.Add(c, 0, 0);
  }
}

// Foam at the bow: a wedge, seen from the side or head-on.
void AddBowWaves(BankBuilder& bank, int32_t count, bool headOn, int32_t width, int32_t height) {
  for (int32_t k = 0; k < count; ++k) {
    Canvas c(width, height, kKey);
    const int32_t lift = k % 3;
    if (headOn) ArtPolygon(c, {0, height - 1, width / 2, lift, width - 1, height - 1}, kFoam + 5);
    else ArtPolygon(c, {0, lift, width - 1, height - 1, 0, height - 1}, kFoam + 5);
    ArtLine(c, 0, height - 1, width - 1, height - 1, kFoam + 7);
    bank.Add(c, 0, 0);
  }
}

// The outside view places every sprite by its top-left corner.
bool WriteOutsideSprites(const std::string& dir) {
  BankBuilder bank;
  for (int32_t i = 0; i < 20; ++i) AddDot(bank);  // 0..19 not used
  AddFlashes(bank, 19, 14, true);                  // 20..38 hit flashes
  AddDot(bank);                                    // 39
  AddFires(bank, 20, 24, 32, true);                // 40..59 fire
  AddFlashes(bank, 20, 10, true);                  // 60..79 muzzle flashes
  AddColumns(bank, 31, 12, 26);                    // 80..110 splashes and torpedo columns, up to 49 yd
  {
    Canvas c(240, 24, kKey);  // 111 land on the horizon
    ArtPolygon(c, {0, 23, 40, 6, 90, 12, 90, 23}, kSmoke + 2);
    ArtPolygon(c, {80, 23, 130, 2, 200, 10, 239, 23}, kSmoke + 1);
    bank.Add(c, 0, 0);
  }
  AddBowWaves(bank, 3, false, 30, 10);  // 112..114 from the side
  AddBowWaves(bank, 3, true, 30, 8);    // 115..117 head-on
  {
    Canvas c(40, 24, kKey);  // 118 smoke
    ArtDisc(c, 14, 14, 13, 9, kSmoke + 3);
    ArtDisc(c, 25, 11, 13, 10, kSmoke + 4);
    bank.Add(c, 0, 0);
  }
  const std::vector<uint8_t> image = bank.Build();
  return !image.empty() && ArtWriteFile(dir + "/3dsprite.shp", image);
}

// One aircraft seen from ahead (frame 0) round to the side (frame 4).
bool WriteAircraft(const std::string& dir) {
  BankBuilder bank;
  for (int32_t f = 0; f < kAirFrames; ++f) {
    Canvas c(44, 16, kKey);
    const double side = static_cast<double>(f) / (kAirFrames - 1);
    const int32_t span = static_cast<int32_t>(40 * (1.0 - side) + 8 * side);
    const int32_t body = static_cast<int32_t>(4 + 32 * side);
    ArtRect(c, 22 - span / 2, 7, 22 + span / 2, 8, kShip + 4);     // wing
    ArtDisc(c, 22, 8, body / 2, 3, kShip + 3);                       // fuselage
    ArtRect(c, 22 - body / 2, 2, 22 - body / 2 + 2, 7, kShip + 3);   // fin
    bank.Add(c, 22, 8);
  }
  for (int32_t m = 1; m < kAirModels; ++m)
    for (int32_t f = 0; f < kAirFrames; ++f) bank.Repeat(f);
  const std::vector<uint8_t> image = bank.Build();
  return !image.empty() && ArtWriteFile(dir + "/3dair_4.shp", image);
}

}  // namespace

bool ArtWriteModels(const std::string& gameDir) {
  const std::string dir = gameDir + "/DATA";
  return WriteOutsideSprites(dir) && WriteAircraft(dir);
}
