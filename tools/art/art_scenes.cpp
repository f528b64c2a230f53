// The pieces the pictures are composed of: sea and sky, ships on the
// horizon, a gun flash, aircraft, a chart, a compass rose.
#include "tools/art/art_scenes.h"

#include <cmath>

namespace {

// Composes scenery on a Canvas the caller has already sized, painting back to front so that later
// shapes cover earlier ones. The sea, clouds and chart each build their own ArtRandom from the
// seed passed in, so no generator state carries over between calls. Proportions come from the size
// arguments by integer division, so very small sizes flatten some details to nothing.
constexpr double kPi = 3.14159265358979323846;

}  // namespace

// Steps a 32-bit linear congruential state, which wraps by unsigned overflow, and reduces its
// upper 16 bits to 0 .. n - 1. The low bits are passed over because they repeat with short
// periods. n must be above zero.
int32_t ArtRandom::Below(int32_t n) {
  state = state * 1103515245u + 12345u;
  return static_cast<int32_t>((state >> 16) % static_cast<uint32_t>(n));
}

void ArtSeaAndSky(Canvas& c, int32_t horizon, double skyTop, double skyLow, double seaNear, uint32_t seed) {
  using namespace pal;
  ArtGradient(c, 0, 0, c.width - 1, horizon - 1, kSky, kSkyCount, skyTop, skyLow);
  ArtGradient(c, 0, horizon, c.width - 1, c.height - 1, kSea, kSeaCount, 0.75, seaNear);
  // Wave crests: short light strokes, longer and further apart near by.
  ArtRandom rnd{seed};
  for (int32_t y = horizon + 2; y < c.height; y += 2) {
    // depth runs from just above 0 at the horizon toward 1 at the bottom. With horizon 240 on 480
    // rows, row 360 has depth 0.5: 11 strokes, lengths 12 to 15, shades kSea + 6 to kSea + 10.
    const double depth = static_cast<double>(y - horizon) / (c.height - horizon);
    const int32_t strokes = 6 + static_cast<int32_t>(depth * 10);
    for (int32_t i = 0; i < strokes; ++i) {
      const int32_t x = rnd.Below(c.width);
      const int32_t len = 3 + static_cast<int32_t>(depth * 18) + rnd.Below(4);
      const int32_t shade = kSea + 9 + rnd.Below(5) - static_cast<int32_t>(depth * 6);
      ArtLine(c, x, y, x + len, y, shade);
    }
  }
}

void ArtClouds(Canvas& c, int32_t top, int32_t bottom, int32_t shade, uint32_t seed) {
  ArtRandom rnd{seed};
  for (int32_t i = 0; i < 14; ++i) {
    // Each draw has its own initialiser, which fixes their order; as arguments of one call the
    // order would be up to the compiler. bottom must exceed top, since Below divides by the
    // difference.
    const int32_t cx = rnd.Below(c.width), cy = top + rnd.Below(bottom - top);
    const int32_t rx = 30 + rnd.Below(70), ry = 4 + rnd.Below(8);
    ArtDisc(c, cx, cy, rx, ry, shade + rnd.Below(2));
    ArtDisc(c, cx + rx / 3, cy - ry / 2, rx / 2, ry, shade + 1);
  }
}

void ArtWake(Canvas& c, int32_t x, int32_t waterline, int32_t length, bool moving) {
  using namespace pal;
  // Foam at the bow and a widening wake astern.
  ArtPolygon(c, {x + length - length / 10, waterline - 2, x + length + length / 25, waterline + 1,
                 x + length - length / 8, waterline + 2},
             kFoam + (moving ? 6 : 3));
  // Drawn for a ship at rest too; moving only changes the bow foam's shade. For length 300 the
  // wake runs from x - 100 to x + 30.
  ArtPolygon(c, {x - length / 3, waterline + 1, x + length / 20, waterline - 1, x + length / 10, waterline + 1,
                 x - length / 3, waterline + 3},
             kFoam + 2);
}

void ArtGunFlash(Canvas& c, int32_t x, int32_t y, int32_t size) {
  using namespace pal;
  // Widest first, so the core ends up on top. Size 12 gives radii 36 by 12, 24 by 8 and 12 by 5.
  ArtDisc(c, x, y, size * 3, size, kFire + 4);
  ArtDisc(c, x, y, size * 2, size * 2 / 3, kFire + 9);
  ArtDisc(c, x, y, size, size / 3 + 1, kFire + 15);
}

void ArtAircraft(Canvas& c, int32_t x, int32_t y, int32_t span, int32_t colour) {
  // Seen from below, nose up the screen: wing, fuselage, tailplane.
  const int32_t h = span / 2;
  ArtPolygon(c, {x - h, y, x + h, y, x + h - span / 10, y + span / 8, x - h + span / 10, y + span / 8}, colour);
  ArtPolygon(c, {x - span / 16, y - span / 4, x + span / 16, y - span / 4, x + span / 24, y + span / 2,
                 x - span / 24, y + span / 2},
             colour);
  ArtPolygon(c, {x - span / 5, y + span * 2 / 5, x + span / 5, y + span * 2 / 5, x + span / 6, y + span / 2,
                 x - span / 6, y + span / 2},
             colour);
}

void ArtCompassRose(Canvas& c, int32_t cx, int32_t cy, int32_t radius) {
  using namespace pal;
  ArtDisc(c, cx, cy, radius + 4, radius + 4, kBrass + 4);
  ArtDisc(c, cx, cy, radius + 2, radius + 2, kNavy + 3);
  for (int32_t deg = 0; deg < 360; deg += 10) {
    // Sine drives x and minus cosine drives y, so 0 degrees points up and angles run clockwise.
    const double a = deg * kPi / 180.0;
    const int32_t r0 = deg % 90 == 0 ? radius - 10 : radius - 5;
    ArtLine(c, cx + static_cast<int32_t>(std::lround(std::sin(a) * r0)),
            cy - static_cast<int32_t>(std::lround(std::cos(a) * r0)),
            cx + static_cast<int32_t>(std::lround(std::sin(a) * radius)),
            cy - static_cast<int32_t>(std::lround(std::cos(a) * radius)), kBrass + 12);
  }
  // Eight points, each two triangles: a lit and a shaded half.
  for (int32_t k = 0; k < 8; ++k) {
    const double a = k * kPi / 4.0;
    const double len = (k % 2 == 0 ? 0.85 : 0.55) * radius;
    const double half = radius * 0.12;
    const int32_t tx = cx + static_cast<int32_t>(std::lround(std::sin(a) * len));
    const int32_t ty = cy - static_cast<int32_t>(std::lround(std::cos(a) * len));
    const int32_t lx = cx + static_cast<int32_t>(std::lround(std::sin(a - kPi / 2) * half));
    const int32_t ly = cy - static_cast<int32_t>(std::lround(std::cos(a - kPi / 2) * half));
    const int32_t rx = cx + static_cast<int32_t>(std::lround(std::sin(a + kPi / 2) * half));
    const int32_t ry = cy - static_cast<int32_t>(std::lround(std::cos(a + kPi / 2) * half));
    ArtPolygon(c, {cx, cy, lx, ly, tx, ty}, k % 2 == 0 ? kBrass + 14 : kBrass + 9);
    ArtPolygon(c, {cx, cy, tx, ty, rx, ry}, k % 2 == 0 ? kBrass + 7 : kBrass + 4);
  }
  ArtDisc(c, cx, cy, 3, 3, kBrass + 15);
}

void ArtChart(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t seed) {
  using namespace pal;
  // A view on the chart's rectangle clips everything to it; its coordinates
  // start at the chart's corner.
  const View chart{&c.bitmap, x0, y0, x1, y1};
  const int32_t w = x1 - x0 + 1, h = y1 - y0 + 1;
  GfxFillView(&chart, kSeaChart);
  // Land as overlapping blobs toward the right, the coast class at the rims.
  for (int32_t pass = 0; pass < 2; ++pass) {
    // Reseeding makes both passes draw the same nine blobs. All the coast goes down before any
    // land, so overlapping blobs merge and the coast shows only round their joint outline; in a
    // single pass a later rim would cut across earlier land.
    ArtRandom rnd{seed};
    for (int32_t i = 0; i < 9; ++i) {
      const int32_t cx = w - rnd.Below(w / 2), cy = rnd.Below(h);
      const int32_t rx = 20 + rnd.Below(50), ry = 15 + rnd.Below(40);
      if (pass == 0) GfxFillEllipse(&chart, cx, cy, rx + 2, ry + 2, kCoast);
      else GfxFillEllipse(&chart, cx, cy, rx, ry, kLand);
    }
  }
  GfxFillEllipse(&chart, w - w / 5, h / 3, 8, 5, kInland);
  for (int32_t x = 20; x < w; x += 40) GfxDrawLine(&chart, x, 0, x, h - 1, LINE_MODE_PLOT, kMapGrid);
  for (int32_t y = 20; y < h; y += 40) GfxDrawLine(&chart, 0, y, w - 1, y, LINE_MODE_PLOT, kMapGrid);
}
