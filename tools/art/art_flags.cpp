// The nations' naval ensigns of 1939-45 as flags (FLAGS.SHP), without party
// emblems: the White Ensign, the Soviet naval ensign's star and sea band,
// the French tricolour, the Italian tricolour with the crowned Savoy
// shield, and the German war ensign's black and white cross on red with
// the iron cross in the canton. Drawn at any size from the top-left corner
// in a thin dark border.
#include <algorithm>
#include <cmath>

#include "tools/art/art.h"

namespace {

using namespace pal;

// Basic colours, which stay bright at night on the map.
constexpr int32_t kFlagRed = kLightRed, kFlagBlue = kBlue, kFlagWhite = kWhite, kFlagBlack = kBlack;
constexpr int32_t kFlagGold = kYellow, kFlagGreen = 2;

enum class Flag { BRITISH, SOVIET, FRENCH, ITALIAN, GERMAN };

int32_t Scaled(int32_t size, double fraction) { return std::max(1, static_cast<int32_t>(std::lround(size * fraction))); }

// A diagonal band of half-width t from (x0, y0) to (x1, y1).
void Band(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t t, int32_t colour) {
  for (int32_t d = -t; d <= t; ++d) {
    ArtLine(c, x0, y0 + d, x1, y1 + d, colour);
    ArtLine(c, x0 + d, y0, x1 + d, y1, colour);
  }
}

// The union flag, drawn on a canvas of its own so that its diagonals end at
// its edges, then copied into the rectangle.
void UnionFlag(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const int32_t w = x1 - x0 + 1, h = y1 - y0 + 1;
  Canvas u(w, h, kFlagBlue);
  const int32_t t = std::max(0, h / 10);
  Band(u, 0, 0, w - 1, h - 1, t, kFlagWhite);
  Band(u, 0, h - 1, w - 1, 0, t, kFlagWhite);
  if (h >= 12) {
    Band(u, 0, 0, w - 1, h - 1, std::max(0, t / 2), kFlagRed);
    Band(u, 0, h - 1, w - 1, 0, std::max(0, t / 2), kFlagRed);
  }
  const int32_t cw = Scaled(h, 0.17), cr = Scaled(h, 0.10);
  ArtRect(u, 0, h / 2 - cw, w - 1, (h - 1) / 2 + cw, kFlagWhite);
  ArtRect(u, w / 2 - cw, 0, (w - 1) / 2 + cw, h - 1, kFlagWhite);
  ArtRect(u, 0, h / 2 - cr, w - 1, (h - 1) / 2 + cr, kFlagRed);
  ArtRect(u, w / 2 - cr, 0, (w - 1) / 2 + cr, h - 1, kFlagRed);
  GfxCopyView(&u.view, 0, 0, &c.view, x0, y0, -1);
}

// A five-pointed star of outer radius r.
void Star(Canvas& c, int32_t cx, int32_t cy, int32_t r, int32_t colour) {
  constexpr double kPi = 3.14159265358979;
  const double inner = r * 0.4;
  std::vector<int32_t> tip, notch;
  for (int32_t i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / 5;
    const double b = a + kPi / 5;
    const int32_t tx = cx + static_cast<int32_t>(std::lround(std::cos(a) * r));
    const int32_t ty = cy + static_cast<int32_t>(std::lround(std::sin(a) * r));
    const int32_t nx0 = cx + static_cast<int32_t>(std::lround(std::cos(a - kPi / 5) * inner));
    const int32_t ny0 = cy + static_cast<int32_t>(std::lround(std::sin(a - kPi / 5) * inner));
    const int32_t nx1 = cx + static_cast<int32_t>(std::lround(std::cos(b) * inner));
    const int32_t ny1 = cy + static_cast<int32_t>(std::lround(std::sin(b) * inner));
    ArtPolygon(c, {tx, ty, nx1, ny1, cx, cy, nx0, ny0}, colour);
  }
}

// A cross pattée (the iron cross), black edged in white, of half-size r.
void IronCross(Canvas& c, int32_t cx, int32_t cy, int32_t r) {
  for (int32_t pass = 0; pass < 2; ++pass) {
    // Arms narrow at the centre and flaring to their ends.
    const int32_t s = r - pass, colour = pass == 0 ? kFlagWhite : kFlagBlack;
    const int32_t n = std::max(0, s / 4), f = std::max(1, s * 3 / 5);
    ArtPolygon(c, {cx - n, cy - n, cx - s, cy - f, cx - s, cy + f, cx - n, cy + n}, colour);
    ArtPolygon(c, {cx + n, cy - n, cx + s, cy - f, cx + s, cy + f, cx + n, cy + n}, colour);
    ArtPolygon(c, {cx - n, cy - n, cx - f, cy - s, cx + f, cy - s, cx + n, cy - n}, colour);
    ArtPolygon(c, {cx - n, cy + n, cx - f, cy + s, cx + f, cy + s, cx + n, cy + n}, colour);
    ArtRect(c, cx - n, cy - n, cx + n, cy + n, colour);
  }
}

void DrawFlag(Canvas& c, Flag flag) {
  const int32_t w = c.width, h = c.height, x1 = w - 2, y1 = h - 2;
  switch (flag) {
    case Flag::BRITISH: {
      ArtRect(c, 1, 1, x1, y1, kFlagWhite);
      const int32_t t = Scaled(h, 0.07);
      ArtRect(c, 1, h / 2 - t, x1, (h - 1) / 2 + t, kFlagRed);
      ArtRect(c, w / 2 - t, 1, (w - 1) / 2 + t, y1, kFlagRed);
      UnionFlag(c, 1, 1, w / 2 - t - 2, h / 2 - t - 1);
      break;
    }
    case Flag::SOVIET: {
      ArtRect(c, 1, 1, x1, y1, kFlagWhite);
      ArtRect(c, 1, y1 - Scaled(h, 0.16) + 1, x1, y1, kFlagBlue);
      Star(c, w * 3 / 10, h * 2 / 5, Scaled(h, 0.22), kFlagRed);
      break;
    }
    case Flag::FRENCH: {
      // The naval tricolour's bands widen toward the fly: 30, 33, 37.
      const int32_t a = 1 + (w - 2) * 30 / 100, b = a + (w - 2) * 33 / 100;
      ArtRect(c, 1, 1, a - 1, y1, kFlagBlue);
      ArtRect(c, a, 1, b - 1, y1, kFlagWhite);
      ArtRect(c, b, 1, x1, y1, kFlagRed);
      break;
    }
    case Flag::ITALIAN: {
      const int32_t a = 1 + (w - 2) / 3, b = 1 + 2 * (w - 2) / 3;
      ArtRect(c, 1, 1, a - 1, y1, kFlagGreen);
      ArtRect(c, a, 1, b - 1, y1, kFlagWhite);
      ArtRect(c, b, 1, x1, y1, kFlagRed);
      // The shield: red with a white cross in a blue border, crowned.
      const int32_t sw = std::max(3, (b - a) * 2 / 3) | 1, sh = Scaled(h, 0.45);
      const int32_t sx = (a + b - sw) / 2, sy = h / 2 - sh / 2 + Scaled(h, 0.06);
      ArtRect(c, sx, sy, sx + sw - 1, sy + sh - 1, kFlagBlue);
      ArtRect(c, sx + 1, sy + 1, sx + sw - 2, sy + sh - 2, kFlagRed);
      ArtRect(c, sx + sw / 2, sy + 1, sx + sw / 2, sy + sh - 2, kFlagWhite);
      ArtRect(c, sx + 1, sy + sh / 2 - 1, sx + sw - 2, sy + sh / 2 - 1, kFlagWhite);
      ArtRect(c, sx, sy - Scaled(h, 0.12), sx + sw - 1, sy - 1, kFlagGold);
      break;
    }
    case Flag::GERMAN: {
      // Red, a black cross edged in white whose bars cross toward the
      // hoist, the iron cross in the canton.
      ArtRect(c, 1, 1, x1, y1, kFlagRed);
      const int32_t cx = w * 2 / 5, cy = h / 2, t = Scaled(h, 0.05), e = Scaled(h, 0.04);
      ArtRect(c, cx - t - e, 1, cx + t + e, y1, kFlagWhite);
      ArtRect(c, 1, cy - t - e, x1, cy + t + e, kFlagWhite);
      ArtRect(c, cx - t, 1, cx + t, y1, kFlagBlack);
      ArtRect(c, 1, cy - t, x1, cy + t, kFlagBlack);
      IronCross(c, (cx - t - e) / 2 + 1, (cy - t - e) / 2 + 1, Scaled(h, 0.16));
      break;
    }
  }
  ArtLine(c, 0, 0, w - 1, 0, kDarkGrey);
  ArtLine(c, w - 1, 0, w - 1, h - 1, kDarkGrey);
  ArtLine(c, w - 1, h - 1, 0, h - 1, kDarkGrey);
  ArtLine(c, 0, h - 1, 0, 0, kDarkGrey);
}

}  // namespace

bool ArtWriteFlags(const std::string& dir) {
  BankBuilder bank;
  // 0 British, 1 Soviet, 2 French, 3 Italian, 4 German: 24 x 16, the map's
  // base markers and the side picker's small flags.
  for (Flag flag : {Flag::BRITISH, Flag::SOVIET, Flag::FRENCH, Flag::ITALIAN, Flag::GERMAN}) {
    Canvas c(24, 16, kKey);
    DrawFlag(c, flag);
    bank.Add(c, 0, 0);
  }
  // 5 the Allies, 6 the Axis: the SELECT SIDE dialog's large flags, 140 x 84
  // inside its 172 x 102 frames.
  for (Flag flag : {Flag::BRITISH, Flag::GERMAN}) {
    Canvas c(140, 84, kKey);
    DrawFlag(c, flag);
    bank.Add(c, 0, 0);
  }
  const std::vector<uint8_t> image = bank.Build();
  return !image.empty() && ArtWriteFile(dir + "/FLAGS.SHP", image);
}
