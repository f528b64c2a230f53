// The palette of every picture we draw. Ramps are computed, so a range can be
// retuned in one place; the GUI's entries are copied from the GUI's own
// table so that dialogs look the same over every picture.
#include <algorithm>
#include <cmath>

#include "tools/art/art.h"
#include "tools/guiart/gui_colours.h"

namespace {

struct Rgb {
  double r, g, b;
};

void Set(std::vector<uint8_t>* p, int32_t index, Rgb c) {
  auto clamp = [](double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 63L)); };
  (*p)[static_cast<size_t>(index) * 3 + 0] = clamp(c.r);
  (*p)[static_cast<size_t>(index) * 3 + 1] = clamp(c.g);
  (*p)[static_cast<size_t>(index) * 3 + 2] = clamp(c.b);
}

// `count` entries from `first`, blended from a to b (gamma-free, even steps).
void Ramp(std::vector<uint8_t>* p, int32_t first, int32_t count, Rgb a, Rgb b) {
  for (int32_t i = 0; i < count; ++i) {
    const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
    Set(p, first + i, {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t});
  }
}

}  // namespace

std::vector<uint8_t> ArtPalette() {
  std::vector<uint8_t> p(768, 0);
  // 0..15: the sixteen basic colours the screens name by number.
  const Rgb basic[16] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
                         {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                         {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
  for (int32_t i = 0; i < 16; ++i) Set(&p, i, basic[i]);
  using namespace pal;
  Ramp(&p, kShip, kShipCount, {5, 6, 8}, {44, 46, 48});
  Ramp(&p, kShipLit, 16, {18, 18, 16}, {63, 62, 56});
  Ramp(&p, kSky, kSkyCount, {5, 10, 24}, {42, 47, 54});
  Ramp(&p, kSea, kSeaCount, {2, 5, 12}, {20, 32, 40});
  Ramp(&p, kFoam, kFoamCount, {28, 34, 38}, {60, 62, 63});
  Ramp(&p, kSmoke, kSmokeCount, {9, 9, 10}, {40, 39, 37});
  Ramp(&p, kFire, 8, {22, 3, 0}, {63, 30, 4});
  Ramp(&p, kFire + 8, 8, {63, 36, 6}, {63, 62, 44});
  Ramp(&p, kCream, kCreamCount, {22, 18, 10}, {63, 61, 52});
  Ramp(&p, kBrass, kBrassCount, {10, 7, 2}, {63, 54, 28});
  Ramp(&p, kPaper, kPaperCount, {40, 38, 30}, {62, 60, 54});
  Ramp(&p, kSteel, kSteelCount, {3, 4, 5}, {52, 54, 56});
  Ramp(&p, kNavy, kNavyCount, {1, 2, 6}, {20, 28, 44});
  Ramp(&p, kLampRed, kLampCount, {14, 2, 2}, {63, 24, 18});
  Ramp(&p, kLampGreen, kLampCount, {2, 12, 4}, {28, 63, 30});
  Set(&p, 220, {63, 52, 10});
  Set(&p, 223, {0, 0, 0});
  // The map: chart markings, the side colours of its markers, the shades of
  // the ship markers (also the band silhouettes), the chart plate and the
  // four land classes of the display map: a light sea against which the
  // basic dark blue and dark red of the side silhouettes read, sand-coloured
  // land with a darker coast.
  Set(&p, kMapGrid, {14, 22, 30});
  Set(&p, kMapText, {56, 54, 44});
  Set(&p, kMapRoute, {60, 50, 10});
  Set(&p, kMapOwn, {30, 46, 63});
  Set(&p, kMapEnemy, {62, 18, 12});
  Set(&p, kMapRange, {40, 44, 48});
  Ramp(&p, kDim, 8, {4, 5, 7}, {50, 52, 54});
  Ramp(&p, kMapPlate, kMapPlateCount, {4, 9, 13}, {24, 34, 38});
  Set(&p, kInland, {26, 38, 48});
  Set(&p, kSeaChart, {22, 34, 45});
  Set(&p, kCoast, {33, 29, 18});
  Set(&p, kLand, {46, 43, 30});
  Set(&p, 250, {0, 0, 0});
  Set(&p, 251, {2, 2, 3});
  Set(&p, 252, {4, 4, 6});
  Set(&p, 253, {63, 0, 0});
  Set(&p, 254, {63, 63, 63});
  Set(&p, 255, {0, 0, 0});
  for (const GuiColourEntry& e : kGuiColourEntries) Set(&p, e.index, {double(e.red), double(e.green), double(e.blue)});
  return p;
}
