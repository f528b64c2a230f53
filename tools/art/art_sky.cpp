// The outside view's seven sky pictures, SKY-1 .. SKY-7.PCX, one a weather:
// 640 x 100 with the sea's edge on row 65. Each carries its own outside
// colours: the sky's ramp, the sea's shades and the wave marks' two ranges
// (49..54 the fading marks, 55..60 the swelling crests), which the view
// draws over the sea. Rows are flat runs of a few colours, so that the files
// stay small.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/art/art.h"
#include "tools/art/art_scenes.h"

namespace {

constexpr int32_t kWidth = 640, kHeight = 100, kHorizon = 65;
// The picture's own ranges: the sky's 16 shades, zenith to haze, and the sea
// from the horizon to near by.
constexpr int32_t kSkyFirst = 64, kSkyShades = 16;
constexpr int32_t kSeaBase = 48, kWaveDim = 49, kWaveBright = 55, kSeaNear = 61;

struct Rgb {
  double r, g, b;
};

struct Weather {
  int32_t digit;
  Rgb zenith, haze, seaFar, seaNear, crest;
  int32_t clouds;  // banks of cloud
  double cloudShade;  // 0 the zenith's shade .. 1 the haze's
};

// From a calm clear day to a gale under low cloud.
const Weather kWeathers[] = {
    {5, {14, 26, 52}, {44, 52, 60}, {10, 24, 40}, {4, 14, 28}, {40, 50, 58}, 0, 0.0},
    {2, {16, 28, 50}, {44, 50, 58}, {10, 22, 36}, {4, 13, 26}, {44, 52, 58}, 3, 0.9},
    {3, {18, 28, 46}, {42, 48, 54}, {10, 21, 33}, {4, 12, 23}, {46, 53, 58}, 6, 0.85},
    {1, {20, 28, 42}, {40, 45, 50}, {10, 19, 30}, {4, 11, 21}, {48, 54, 58}, 9, 0.8},
    {4, {22, 26, 34}, {36, 40, 44}, {10, 17, 25}, {5, 10, 17}, {50, 55, 58}, 12, 0.7},
    {7, {18, 20, 24}, {30, 33, 36}, {9, 14, 20}, {4, 8, 13}, {52, 56, 58}, 14, 0.55},
    {6, {12, 14, 16}, {24, 27, 28}, {8, 12, 15}, {3, 6, 9}, {54, 57, 58}, 14, 0.45},
};

void Set(std::vector<uint8_t>* p, int32_t index, Rgb c) {
  auto clamp = [](double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 63L)); };
  (*p)[static_cast<size_t>(index) * 3 + 0] = clamp(c.r);
  (*p)[static_cast<size_t>(index) * 3 + 1] = clamp(c.g);
  (*p)[static_cast<size_t>(index) * 3 + 2] = clamp(c.b);
}

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

std::vector<uint8_t> SkyPalette(const Weather& w) {
  std::vector<uint8_t> p = ArtPalette();
  for (int32_t i = 0; i < kSkyShades; ++i) Set(&p, kSkyFirst + i, Mix(w.zenith, w.haze, i / (kSkyShades - 1.0)));
  Set(&p, kSeaBase, w.seaFar);
  for (int32_t i = 0; i < 3; ++i) Set(&p, kSeaNear + i, Mix(w.seaFar, w.seaNear, (i + 1) / 3.0));
  // Row r of the marks: the dim one a little above the sea, the crest near
  // white, nearer rows stronger.
  for (int32_t r = 1; r <= 6; ++r) {
    const Rgb sea = Mix(w.seaFar, w.seaNear, r / 6.0);
    Set(&p, kWaveDim + r - 1, Mix(sea, w.crest, 0.25));
    Set(&p, kWaveBright + r - 1, Mix(sea, w.crest, 0.55 + r * 0.07));
  }
  return p;
}

void Paint(Canvas& c, const Weather& w) {
  for (int32_t y = 0; y < kHorizon; ++y) {
    const int32_t shade = kSkyFirst + y * kSkyShades / kHorizon;
    ArtLine(c, 0, y, kWidth - 1, y, shade);
  }
  // Cloud banks: long flat discs, lower and greyer toward the horizon.
  ArtRandom rnd{static_cast<uint32_t>(w.digit * 7919)};
  const int32_t cloud = kSkyFirst + static_cast<int32_t>(w.cloudShade * (kSkyShades - 1));
  for (int32_t i = 0; i < w.clouds; ++i) {
    const int32_t cx = rnd.Below(kWidth), cy = 8 + rnd.Below(kHorizon - 20);
    const int32_t rx = 40 + rnd.Below(80), ry = 3 + rnd.Below(5);
    ArtDisc(c, cx, cy, rx, ry, std::min(cloud + cy * 4 / kHorizon, kSkyFirst + kSkyShades - 1));
  }
  // The sea: its far shade at the horizon, three nearer bands below.
  const int32_t bands[4] = {kHorizon, kHorizon + 6, kHorizon + 14, kHorizon + 24};
  for (int32_t y = kHorizon; y < kHeight; ++y) {
    int32_t shade = kSeaBase;
    for (int32_t b = 1; b < 4; ++b)
      if (y >= bands[b]) shade = kSeaNear + b - 1;
    ArtLine(c, 0, y, kWidth - 1, y, shade);
  }
}

}  // namespace

bool ArtWriteSkies(const std::string& gameDir) {
  for (const Weather& w : kWeathers) {
    Canvas c(kWidth, kHeight, pal::kBlack);
    Paint(c, w);
    char name[32];
    std::snprintf(name, sizeof name, "/ART/SKY-%d.PCX", static_cast<int>(w.digit));
    if (!ArtWritePcx(gameDir + name, c, SkyPalette(w))) return false;
  }
  return true;
}
