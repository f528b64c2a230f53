// The gun stations' bank (GUNSPR.SHP) and their turret icon font
// (ICONS.FNT): covers, switches, knobs, dials and gauges in the station
// colours (steel, brass, cream, amber and the lamp colours), which the
// night leaves alone.
#include <cmath>
#include <string>

#include "tools/art/art.h"
#include "tools/art/art_guns.h"

namespace {

using namespace pal;

constexpr double kPi = 3.14159265358979;
constexpr int32_t kAmber = 222, kBrightAmber = 220, kIconRing = 215;

int32_t Rx(double deg, double r) { return static_cast<int32_t>(std::lround(std::sin(deg * kPi / 180.0) * r)); }
int32_t Ry(double deg, double r) { return -static_cast<int32_t>(std::lround(std::cos(deg * kPi / 180.0) * r)); }

// A cover over a panel the ship does not have.
int32_t AddCover(BankBuilder& bank, const GunArtFonts& f, int32_t w, int32_t h, const char* text) {
  Canvas c(w, h, kKey);
  ArtPlate(c, 0, 0, w - 1, h - 1, true);
  for (int32_t x = 8; x < w - 8; x += 12) ArtLine(c, x, h - 12, x + 8, h - 4, kSteel + 8);  // hatching
  ArtTextCentred(c, f.medium, w / 2, h / 2 - 10, text, 1, kCream + 8, kSteel + 2);
  return bank.Add(c, 0, 0);
}

// A two-position switch of two areas `halfH` rows high from `top0` and
// `top1`, the chosen one lit.
struct SwitchShape {
  int32_t w, h, top0, top1, halfH;
};
constexpr SwitchShape kDirectorSwitch = {38, 64, 2, 35, 27};
constexpr SwitchShape kTurretSwitch = {30, 76, 2, 42, 30};

int32_t AddSwitch(BankBuilder& bank, const GunArtFonts& f, const SwitchShape& s, const char* upper,
                  const char* lower, bool upperOn, int32_t lit) {
  Canvas c(s.w, s.h, kKey);
  ArtPlate(c, 0, 0, s.w - 1, s.h - 1, false);
  for (int32_t half = 0; half < 2; ++half) {
    const int32_t top = half == 0 ? s.top0 : s.top1;
    const bool on = (half == 0) == upperOn;
    ArtWell(c, 3, top + 1, s.w - 4, top + s.halfH - 1, on ? kSteel + 2 : kSteel + 8);
    const int32_t ly = top + s.halfH / 2 - 5;
    ArtDisc(c, s.w / 2, ly, 5, 5, kSteel + 4);
    ArtDisc(c, s.w / 2, ly, 4, 4, on ? lit : kSteel + 10);
    if (on) GfxSetPixel(&c.view, s.w / 2 - 1, ly - 2, kWhite);
    ArtTextCentred(c, f.tiny, s.w / 2, ly + 7, half == 0 ? upper : lower, 1, on ? kCream + 15 : kCream + 6, -1);
  }
  return bank.Add(c, 0, 0);
}

// A round face about its centre with a brass bezel.
void Face(Canvas& c, int32_t m, int32_t r) {
  ArtDisc(c, m, m, r, r, kBrass + 6);
  ArtDisc(c, m, m, r - 2, r - 2, kBrass + 12);
  ArtDisc(c, m, m, r - 3, r - 3, kNavy + 1);
}

// A pointer from the centre, two or three pixels thick at any angle.
void Pointer(Canvas& c, int32_t m, double deg, int32_t r, int32_t colour) {
  const int32_t tx = m + Rx(deg, r), ty = m + Ry(deg, r);
  ArtLine(c, m, m, tx, ty, colour);
  ArtLine(c, m + 1, m, tx + 1, ty, colour);
  ArtLine(c, m, m + 1, tx, ty + 1, colour);
}

// The bearing dial: a face with marks every 22.5 degrees and N at the top,
// and its sixteen pointers, drawn about their centre.
void AddBearingDial(BankBuilder& bank, const GunArtFonts& f) {
  constexpr int32_t kSize = 61, m = 30;
  Canvas base(kSize, kSize, kKey);
  Face(base, m, 30);
  for (int32_t k = 0; k < 16; ++k) {
    const double deg = k * 22.5;
    const int32_t inner = k % 4 == 0 ? 20 : 23;
    ArtLine(base, m + Rx(deg, inner), m + Ry(deg, inner), m + Rx(deg, 26), m + Ry(deg, 26), kCream + 12);
  }
  ArtTextCentred(base, f.tiny, m, 9, "N", 1, kLampRed + 5, -1);
  bank.Add(base, m, m);
  for (int32_t k = 0; k < 16; ++k) {
    Canvas c(kSize, kSize, kKey);
    Pointer(c, m, k * 22.5, 19, kAmber);
    ArtDisc(c, m, m, 3, 3, kBrass + 14);
    bank.Add(c, m, m);
  }
}

// A knob whose pointer stands at 0, 45, 90, 135 or 180 degrees from the
// top, drawn from its top-left corner; its centre lies 15 pixels in.
void AddKnob(BankBuilder& bank) {
  constexpr int32_t kSize = 31, m = 15;
  Canvas base(kSize, kSize, kKey);
  ArtDisc(base, m, m, 15, 15, kSteel + 3);
  ArtDisc(base, m, m, 13, 13, kSteel + 18);
  ArtDisc(base, m, m, 11, 11, kSteel + 12);
  bank.Add(base, 0, 0);
  for (int32_t k = 0; k < 5; ++k) {
    Canvas c(kSize, kSize, kKey);
    Pointer(c, m, k * 45.0, 12, kCream + 15);
    ArtDisc(c, m + Rx(k * 45.0, 10), m + Ry(k * 45.0, 10), 1, 1, kLampRed + 5);
    bank.Add(c, 0, 0);
  }
}

// The ammunition selector: a lever from a hub pointing up-right, right and
// down-right at the three labels beside it.
void AddSelector(BankBuilder& bank) {
  constexpr int32_t w = 34, h = 52, hx = 10, hy = 26;
  for (int32_t k = 0; k < 3; ++k) {
    Canvas c(w, h, kKey);
    ArtDisc(c, hx, hy, 10, 10, kSteel + 4);
    ArtDisc(c, hx, hy, 8, 8, kSteel + 16);
    const double deg = 45.0 + 45.0 * k;
    for (int32_t t = -1; t <= 1; ++t) ArtLine(c, hx, hy + t, hx + Rx(deg, 22), hy + Ry(deg, 22) + t, kBrass + 13);
    ArtDisc(c, hx + Rx(deg, 22), hy + Ry(deg, 22), 2, 2, kLampRed + 5);
    bank.Add(c, 0, 0);
  }
}

int32_t AddCorner(BankBuilder& bank, bool right, bool bottom) {
  Canvas c(4, 4, kKey);
  for (int32_t i = 0; i < 4; ++i) {
    GfxSetPixel(&c.view, right ? 3 : 0, i, kBrass + 12);
    GfxSetPixel(&c.view, i, bottom ? 3 : 0, kBrass + 12);
  }
  return bank.Add(c, 0, 0);
}

// The zoom slider of four stops; the stop of the level is lit.
void AddZoom(BankBuilder& bank) {
  for (int32_t level = 0; level < 4; ++level) {
    Canvas c(14, 44, kKey);
    ArtPlate(c, 0, 0, 13, 43, false);
    ArtLine(c, 6, 4, 6, 39, kSteel + 2);
    for (int32_t s = 0; s < 4; ++s) {
      const int32_t y = 36 - s * 10;
      ArtRect(c, 2, y, 11, y + 2, s == level ? kAmber : kSteel + 8);
    }
    bank.Add(c, 0, 0);
  }
}

// The target needle dial: a face about its centre with the bearing marks,
// and the hub that covers the needle's foot.
void AddNeedleDial(BankBuilder& bank, const GunArtFonts& f) {
  constexpr int32_t kSize = 93, m = 46;
  Canvas base(kSize, kSize, kKey);
  Face(base, m, 46);
  for (int32_t deg = 0; deg < 360; deg += 10) {
    const int32_t inner = deg % 90 == 0 ? 33 : (deg % 30 == 0 ? 37 : 40);
    ArtLine(base, m + Rx(deg, inner), m + Ry(deg, inner), m + Rx(deg, 42), m + Ry(deg, 42), kCream + 11);
  }
  const char* letters[4] = {"N", "E", "S", "W"};
  for (int32_t q = 0; q < 4; ++q)
    ArtTextCentred(base, f.tiny, m + Rx(q * 90.0, 26), m + Ry(q * 90.0, 26) - 3, letters[q], 1, kCream + 14, -1);
  bank.Add(base, m, m);
  Canvas hub(kSize, kSize, kKey);
  ArtDisc(hub, m, m, 5, 5, kBrass + 8);
  ArtDisc(hub, m, m, 3, 3, kBrass + 14);
  bank.Add(hub, m, m);
}

// The solution gauge: an arc from the left (level 0) over the top to the
// right (level 9), red at the poor end and green at the good one.
void AddGauge(BankBuilder& bank, const GunArtFonts& f) {
  constexpr int32_t kSize = 67, m = 33;
  Canvas c(kSize, kSize, kKey);
  Face(c, m, 33);
  const double angles[10] = {270, 283, 306, 324, 342, 360, 378, 396, 414, 437};
  for (int32_t k = 0; k < 10; ++k) {
    const int32_t colour = k < 3 ? kLampRed + 4 : (k < 6 ? kAmber : kLampGreen + 4);
    ArtLine(c, m + Rx(angles[k], 22), m + Ry(angles[k], 22), m + Rx(angles[k], 28), m + Ry(angles[k], 28), colour);
  }
  ArtTextCentred(c, f.tiny, m, m + 12, "SOL", 1, kCream + 12, -1);
  bank.Add(c, 0, 0);
}

}  // namespace

std::vector<uint8_t> ArtGunSprites(const GunArtFonts& f) {
  BankBuilder bank;
  AddCover(bank, f, 484, 97, "DIRECTOR NOT FITTED");  // 0
  AddCover(bank, f, 155, 97, "NO MAGAZINE");          // 1
  {
    Canvas c(52, 15, kKey);  // 2: over the radar lamp
    ArtPlate(c, 0, 0, 51, 14, false);
    ArtTextCentred(c, f.tiny, 26, 4, "NO RADAR", 1, kCream + 6, -1);
    bank.Add(c, 0, 0);
  }
  {
    Canvas c(79, 70, kKey);  // 3: a turret panel
    ArtPlate(c, 0, 0, 78, 69, false);
    ArtWell(c, 6, 5, 36, 30, kNavy + 1);
    ArtWell(c, 6, 34, 72, 47, kPaper + 5);
    bank.Add(c, 0, 0);
  }
  AddSwitch(bank, f, kDirectorSwitch, "MAN", "AUTO", true, kLampRed + 4);    // 4 manual
  AddSwitch(bank, f, kDirectorSwitch, "MAN", "AUTO", false, kLampGreen + 4);  // 5 automatic
  AddBearingDial(bank, f);                                   // 6, 7..22
  AddKnob(bank);                                             // 23, 24..28
  AddSwitch(bank, f, kTurretSwitch, "FREE", "FIXED", true, kLampGreen + 4);  // 29 free view on
  AddSwitch(bank, f, kTurretSwitch, "FREE", "FIXED", false, kLampGreen + 4); // 30 off
  AddSwitch(bank, f, kTurretSwitch, "FIRE", "HOLD", true, kLampRed + 4);     // 31 firing
  AddSwitch(bank, f, kTurretSwitch, "FIRE", "HOLD", false, kAmber);          // 32 holding
  AddSwitch(bank, f, kTurretSwitch, "LOCAL", "DIR", true, kAmber);           // 33 local
  AddSwitch(bank, f, kTurretSwitch, "LOCAL", "DIR", false, kLampGreen + 4);  // 34 director
  AddSelector(bank);                                          // 35..37
  AddCorner(bank, false, false);                              // 38..41
  AddCorner(bank, true, false);
  AddCorner(bank, false, true);
  AddCorner(bank, true, true);
  AddZoom(bank);            // 42..45
  AddNeedleDial(bank, f);   // 46, 47
  {
    Canvas c(183, 25, kKey);  // 48: behind the heading tape
    ArtRect(c, 0, 0, 182, 24, kBrass + 7);
    ArtLine(c, 91, 0, 91, 3, kLampRed + 3);
    bank.Add(c, 0, 0);
  }
  AddGauge(bank, f);  // 49
  if (bank.Count() != kGunSpriteCount) return {};
  return bank.Build();
}

namespace {

// One icon glyph: a turret seen from above, barrels toward its facing
// (0 the bow, on the left of the plan; 1 aft; 2 starboard, up; 3 port).
std::vector<uint8_t> TurretGlyph(int32_t style, int32_t facing, int32_t w, int32_t h) {
  Canvas c(w, h, kKey);
  const int32_t cx = w / 2, cy = h / 2;
  const double deg = facing == 0 ? 270.0 : facing == 1 ? 90.0 : facing == 2 ? 0.0 : 180.0;
  const int32_t barrels = style < 1 ? 1 : style;
  for (int32_t b = 0; b < barrels; ++b) {
    const int32_t off = (2 * b - (barrels - 1)) * 2;
    const int32_t ox = facing >= 2 ? off : 0, oy = facing >= 2 ? 0 : off;
    ArtLine(c, cx + ox, cy + oy, cx + ox + Rx(deg, 12), cy + oy + Ry(deg, 12), kAmber);
  }
  ArtDisc(c, cx, cy, 7, 7, kIconRing);
  ArtDisc(c, cx, cy, 5, 5, kSteel + 14);
  return c.pixels;
}

// A number lamp, dark or lit.
std::vector<uint8_t> NumberGlyph(const GunArtFonts& f, char ch, bool lit, int32_t w, int32_t h) {
  Canvas c(w, h, kKey);
  ArtRect(c, 0, 2, w - 2, h - 3, lit ? kBrass + 4 : kSteel + 4);
  ArtRect(c, 1, 3, w - 3, h - 4, lit ? kBrass + 2 : kSteel + 2);
  ArtTextCentred(c, f.medium, (w - 1) / 2, h / 2 - 7, std::string(1, ch), 1, lit ? kBrightAmber : kSteel + 12, -1);
  return c.pixels;
}

void Put32(std::vector<uint8_t>& out, size_t at, int32_t v) {
  for (int32_t i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

std::vector<uint8_t> ArtIconFont(const GunArtFonts& f) {
  constexpr int32_t kHeight = 26, kIconWidth = 30, kNumberWidth = 16, kBlankWidth = 4;
  std::vector<uint8_t> out(16 + 4 * 256, 0);
  Put32(out, 8, kHeight);
  Put32(out, 12, kKey);
  auto append = [&](const std::vector<uint8_t>& pixels, int32_t width) {
    const size_t at = out.size();
    out.resize(at + 4);
    Put32(out, at, width);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return static_cast<int32_t>(at);
  };
  const int32_t blank = append(std::vector<uint8_t>(kBlankWidth * kHeight, kKey), kBlankWidth);
  for (int32_t g = 0; g < 256; ++g) Put32(out, 16 + 4 * static_cast<size_t>(g), blank);
  for (int32_t g = 32; g < 48; ++g)
    Put32(out, 16 + 4 * static_cast<size_t>(g), append(TurretGlyph((g - 32) % 4, (g - 32) / 4, kIconWidth, kHeight), kIconWidth));
  // '1'..'8' and 'A'..'P', each with its lit form 8 or 16 places on.
  for (int32_t k = 0; k < 8; ++k) {
    Put32(out, 16 + 4 * static_cast<size_t>('1' + k), append(NumberGlyph(f, static_cast<char>('1' + k), false, kNumberWidth, kHeight), kNumberWidth));
    Put32(out, 16 + 4 * static_cast<size_t>('1' + k + 8), append(NumberGlyph(f, static_cast<char>('1' + k), true, kNumberWidth, kHeight), kNumberWidth));
  }
  for (int32_t k = 0; k < 16; ++k) {
    Put32(out, 16 + 4 * static_cast<size_t>('A' + k), append(NumberGlyph(f, static_cast<char>('A' + k), false, kNumberWidth, kHeight), kNumberWidth));
    Put32(out, 16 + 4 * static_cast<size_t>('A' + k + 16), append(NumberGlyph(f, static_cast<char>('A' + k), true, kNumberWidth, kHeight), kNumberWidth));
  }
  return out;
}
