// The gun stations' pictures, in the flag bridge's style (steel plates,
// sunken wells, brass and cream lettering): the director screen with its
// two director panels, two magazine panels, the turret panel well and the
// place of the ship band; the turret's inside with its view port, switches
// and dials; the same turret burnt out. Each side has its own palette for
// the two stations, differing only in the steel's tint, so the GUI's
// colours are the same in all.
#include <array>
#include <cstdio>

#include "tools/art/art.h"
#include "tools/art/art_guns.h"

namespace {

using namespace pal;

constexpr int32_t kW = 640, kH = 480;

void Label(Canvas& c, const ArtFont& font, int32_t x, int32_t y, const char* text) {
  ArtText(c, font, x, y, text, 1, kCream + 12, kSteel + 2);
}

// One director panel at row Y: the places of its gauge, dial, digits,
// knobs, switch, lamps and title, and the labels of the knob positions.
void DirectorPanel(Canvas& c, const GunArtFonts& f, int32_t Y) {
  ArtPlate(c, 1, Y + 1, 484, Y + 97, true);
  ArtWell(c, 14, Y + 12, 84, Y + 82, kNavy + 1);
  ArtTextCentred(c, f.tiny, 49, Y + 86, "SOLUTION", 1, kCream + 10, -1);
  ArtWell(c, 101, Y + 78, 163, Y + 91, kPaper + 5);
  ArtTextCentred(c, f.tiny, 133, Y + 6, "TARGET BRG", 1, kCream + 10, -1);
  ArtWell(c, 177, Y + 3, 343, Y + 30, kNavy + 1);
  ArtText(c, f.tiny, 348, Y + 14, "TURRETS", 1, kCream + 10, -1);
  Label(c, f.tiny, 210, Y + 37, "RANGE");
  ArtWell(c, 208, Y + 47, 246, Y + 63, kBlack);
  Label(c, f.tiny, 210, Y + 69, "TIME ON TGT");
  ArtWell(c, 208, Y + 79, 225, Y + 95, kBlack);
  ArtWell(c, 235, Y + 79, 252, Y + 95, kBlack);
  ArtRect(c, 229, Y + 84, 230, Y + 85, kCream + 10);
  ArtRect(c, 229, Y + 89, 230, Y + 90, kCream + 10);
  // The ammunition knob's three positions and the fire-mode knob's five.
  Label(c, f.tiny, 283, Y + 36, "HE");
  Label(c, f.tiny, 311, Y + 60, "AP");
  Label(c, f.tiny, 262, Y + 86, "STAR");
  Label(c, f.tiny, 340, Y + 36, "NORM");
  Label(c, f.tiny, 368, Y + 44, "WIDE");
  Label(c, f.tiny, 372, Y + 60, "TIGHT");
  Label(c, f.tiny, 370, Y + 76, "RANGE");
  Label(c, f.tiny, 341, Y + 86, "HOLD");
  ArtWell(c, 406, Y + 9, 482, Y + 26, kNavy + 1);
  Label(c, f.tiny, 414, Y + 41, "DAMAGED");
  Label(c, f.tiny, 404, Y + 59, "DESTROYED");
  ArtWell(c, 419, Y + 76, 470, Y + 90, kNavy + 2);
  ArtTextCentred(c, f.tiny, 445, Y + 80, "FC RADAR", 1, kLampGreen + 5, -1);
}

void MagazinePanel(Canvas& c, const GunArtFonts& f, int32_t Y) {
  ArtPlate(c, 485, Y + 1, 638, Y + 97, true);
  ArtWell(c, 493, Y + 4, 580, Y + 17, kNavy + 1);
  const char* lamps[4] = {"FIRE", "FLOOD", "DAMAGE", "DESTR"};
  for (int32_t k = 0; k < 4; ++k) Label(c, f.tiny, 496, Y + 24 + 18 * k, lamps[k]);
  const char* rounds[3] = {"HE", "AP", "STAR"};
  for (int32_t k = 0; k < 3; ++k) {
    Label(c, f.tiny, 566, Y + 33 + 21 * k, rounds[k]);
    ArtWell(c, 593, Y + 29 + 21 * k, 624, Y + 45 + 21 * k, kBlack);
  }
}

void Director(Canvas& c, const GunArtFonts& f) {
  ArtPlate(c, 0, 0, kW - 1, kH - 1, true);
  for (int32_t Y : {0, 253}) {
    DirectorPanel(c, f, Y);
    MagazinePanel(c, f, Y);
  }
  ArtWell(c, 2, 99, 637, 252, kNavy + 1);
  ArtWell(c, 0, 352, kW - 1, 459, kSeaChart);
}

// The turret's inside: the tape and title above, the view port with its
// heavy frame, the zoom slider, the turn plates either side, the edge
// plates back to the director and the console below.
void TurretInside(Canvas& c, const GunArtFonts& f) {
  ArtPlate(c, 0, 0, kW - 1, kH - 1, true);
  ArtWell(c, 270, 14, 370, 33, kNavy + 1);
  ArtWell(c, 228, 43, 412, 69, kNavy + 2);
  ArtPlate(c, 136, 120, 503, 262, true);
  ArtWell(c, 160, 142, 479, 241, kBlack);
  ArtText(c, f.tiny, 506, 222, "ZOOM", 1, kCream + 12, -1);
  ArtWell(c, 498, 271, 510, 288, kBlack);
  ArtText(c, f.tiny, 498, 262, "X", 1, kCream + 10, -1);
  ArtWell(c, 140, 300, 515, 466, kSteel + 6);
  for (const int32_t x : {62, 540}) {
    ArtPlate(c, x, 266, x + 39, 426, false);
    const bool left = x < 320;
    const int32_t tip = left ? x + 6 : x + 33, back = left ? x + 33 : x + 6;
    ArtPolygon(c, {tip, 346, back, 316, back, 376}, kBrass + 10);
    ArtTextCentred(c, f.tiny, x + 20, 396, "TRAIN", 1, kCream + 12, -1);
  }
  for (const auto& r : {std::array<int32_t, 4>{0, 49, 94, 228}, std::array<int32_t, 4>{544, 49, 639, 228}}) {
    ArtPlate(c, r[0], r[1], r[2], r[3], false);
    ArtTextCentred(c, f.small, (r[0] + r[2]) / 2, 126, "DIRECTOR", 1, kCream + 12, kSteel + 2);
  }
  ArtPlate(c, 0, 229, 52, 458, false);
  ArtPlate(c, 590, 229, 639, 458, false);
  ArtTextCentred(c, f.tiny, 365, 306, "VIEW", 1, kCream + 12, -1);
  ArtTextCentred(c, f.tiny, 422, 306, "GUNS", 1, kCream + 12, -1);
  ArtTextCentred(c, f.tiny, 480, 306, "CONTROL", 1, kCream + 12, -1);
  ArtText(c, f.tiny, 150, 398, "SOLUTION", 1, kCream + 10, -1);
  ArtText(c, f.tiny, 272, 416, "DAMAGED", 1, kCream + 10, -1);
  ArtText(c, f.tiny, 170, 429, "FLIGHT TIMES", 1, kCream + 10, -1);
  for (int32_t k = 0; k < 3; ++k) ArtWell(c, 171 + 23 * k, 440, 186 + 23 * k, 456, kBlack);
  ArtText(c, f.tiny, 262, 441, "RDY", 1, kCream + 10, -1);
  ArtWell(c, 296, 440, 311, 456, kBlack);
  ArtText(c, f.tiny, 358, 400, "HE", 1, kCream + 12, -1);
  ArtText(c, f.tiny, 366, 421, "AP", 1, kCream + 12, -1);
  ArtText(c, f.tiny, 358, 441, "STAR", 1, kCream + 12, -1);
  for (int32_t k = 0; k < 3; ++k) ArtWell(c, 390, 398 + 21 * k, 421, 414 + 21 * k, kBlack);
  ArtText(c, f.tiny, 452, 396, "RANGE", 1, kCream + 10, -1);
  ArtWell(c, 451, 408, 487, 424, kBlack);
  ArtText(c, f.tiny, 452, 432, "TARGET", 1, kCream + 10, -1);
  ArtWell(c, 446, 441, 502, 454, kPaper + 5);
}

void Turret(Canvas& c, const GunArtFonts& f) { TurretInside(c, f); }

// The turret after a hit that put it out of action: soot over the plates,
// the view port dark behind torn metal.
void TurretDestroyed(Canvas& c, const GunArtFonts& f) {
  TurretInside(c, f);
  // Soot in blotches: a hash of the place, denser toward the view port.
  for (int32_t y = 0; y < kH; ++y)
    for (int32_t x = 0; x < kW; ++x) {
      const uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
      const int32_t near = (x > 120 && x < 520 && y > 100 && y < 280) ? 4 : 2;
      if (static_cast<int32_t>(h % 11) < near && (x < 228 || x > 412 || y > 70)) GfxSetPixel(&c.view, x, y, kSteel + 1);
    }
  ArtRect(c, 160, 142, 479, 241, kBlack);
  ArtPolygon(c, {190, 142, 260, 142, 220, 200}, kSteel + 3);
  ArtPolygon(c, {400, 241, 470, 241, 440, 170}, kSteel + 3);
  ArtTextCentred(c, f.medium, 320, 180, "OUT OF ACTION", 1, kLampRed + 5, kBlack);
}

// The steel ramp of a side's palette.
std::vector<uint8_t> SidePalette(int32_t side) {
  std::vector<uint8_t> p = ArtPalette();
  const double from[2][3] = {{4, 4, 4}, {3, 4, 6}};
  const double to[2][3] = {{54, 53, 49}, {50, 53, 58}};
  for (int32_t i = 0; i < kSteelCount; ++i) {
    const double t = static_cast<double>(i) / (kSteelCount - 1);
    for (int32_t k = 0; k < 3; ++k)
      p[static_cast<size_t>(kSteel + i) * 3 + k] = static_cast<uint8_t>(from[side][k] + (to[side][k] - from[side][k]) * t + 0.5);
  }
  return p;
}

// The burnt turret's own palette: the steel scorched toward brown.
std::vector<uint8_t> ScorchedPalette() {
  std::vector<uint8_t> p = ArtPalette();
  for (int32_t i = 0; i < kSteelCount; ++i) {
    const int32_t v = 2 + i * 36 / (kSteelCount - 1);
    const size_t at = static_cast<size_t>(kSteel + i) * 3;
    p[at] = static_cast<uint8_t>(v + 4);
    p[at + 1] = static_cast<uint8_t>(v * 4 / 5);
    p[at + 2] = static_cast<uint8_t>(v * 3 / 5);
  }
  return p;
}

bool WritePalette(const std::string& path, const std::vector<uint8_t>& palette) {
  std::vector<uint8_t> out{0x0C};
  for (uint8_t v : palette) out.push_back(static_cast<uint8_t>(v << 2));
  return ArtWriteFile(path, out);
}

}  // namespace

bool ArtWriteGunStations(const std::string& gameDir, const std::string& fontDir) {
  GunArtFonts f;
  if (!ArtLoadFont(fontDir + "/7x13B.bdf", &f.medium) || !ArtLoadFont(fontDir + "/6x10.bdf", &f.small) ||
      !ArtLoadFont(fontDir + "/5x7.bdf", &f.tiny)) {
    std::fprintf(stderr, "art: cannot read the fonts in %s\n", fontDir.c_str());
    return false;
  }
  const std::string art = gameDir + "/ART/", data = gameDir + "/DATA/";
  // The pictures carry the palette of side 1's player; side 0's comes in
  // its own file after the picture.
  const std::vector<uint8_t> allies = SidePalette(0), axis = SidePalette(1);
  Canvas director(kW, kH, kBlack), turret(kW, kH, kBlack), destroyed(kW, kH, kBlack);
  Director(director, f);
  Turret(turret, f);
  TurretDestroyed(destroyed, f);
  const std::vector<uint8_t> bank = ArtGunSprites(f);
  if (bank.empty()) {
    std::fprintf(stderr, "art: the gun stations' bank does not hold together\n");
    return false;
  }
  return ArtWritePcx(art + "DIRECTOR.PCX", director, allies) && ArtWritePcx(art + "TURRET.PCX", turret, allies) &&
         ArtWritePcx(art + "TURRETD.PCX", destroyed, ScorchedPalette()) && WritePalette(art + "DIR0.PAL", allies) &&
         WritePalette(art + "DIR1.PAL", axis) && WritePalette(art + "TUR0.PAL", allies) &&
         WritePalette(art + "TUR1.PAL", axis) && ArtWriteFile(data + "GUNSPR.SHP", bank) &&
         ArtWriteFile(data + "ICONS.FNT", ArtIconFont(f));
}
