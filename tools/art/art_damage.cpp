// The damage-control station's art: its picture ART/DMG2.PCX (steel plates
// with a dark well for the compartment grid, one for the windows and the
// button row with the places of the buttons and of the team and pump
// lamps), and its bank DATA/DAMSPR.SHP: the compartment pictures in an
// intact and a damaged look, the hull end caps, the turrets seen from above,
// the lamps, the FLOODING window's dial and gauge, the animations and the
// report icons. The grid's bow is on the left. The picture keeps its own
// palette day and night, so it carries colour 25 of the hull outline too.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/art/art.h"

namespace {

using namespace pal;

constexpr int32_t kW = 640, kH = 480;
constexpr int32_t kCellW = 31, kCellH = 17;
constexpr int32_t kBankEntries = 134;
constexpr int32_t kIntactGround = kNavy + 7, kDamagedGround = kSteel + 19;  // 179, as the damaged fill
constexpr double kPi = 3.14159265358979;

// By 16 x size class + 4 x facing + style: the turret shapes the station draws.
constexpr int32_t kTurretShapes[48] = {
    30,  70, 42, 40, 130, 78, 46, 44, 132, 78, 46, 44, 132, 78, 46, 44,
    132, 70, 68, 66, 64,  78, 76, 74, 72,  70, 68, 66, 64,  70, 68, 66,
    64,  86, 84, 82, 80,  94, 92, 90, 88,  62, 60, 58, 56,  54, 52, 50,
};

void Dmg2(Canvas& c, const ArtFont& small) {
  ArtPlate(c, 0, 0, kW - 1, kH - 1, true);
  ArtWell(c, 2, 2, kW - 3, 314, kNavy + 1);
  ArtText(c, small, 8, 5, "DAMAGE CONTROL", 1, kCream + 12, -1);
  ArtWell(c, 0, 321, kW - 1, 440, kSteel + 6);
  ArtWell(c, 0, 439, kW - 1, 459, kSteel + 6);
  const int32_t buttons[][2] = {{12, 84}, {100, 172}, {197, 269}, {272, 344}};
  for (const auto& b : buttons) ArtWell(c, b[0] - 1, 440, b[1] + 1, 458, kSteel + 3);
  // The lamps' row: the labels stand on a light plate so that the GUI ink reads.
  ArtRect(c, 380, 441, 636, 457, kSteel + 24);
  ArtWell(c, 404, 440, 502, 458, kNavy + 1);
  ArtWell(c, 537, 440, 631, 458, kNavy + 1);
}

// --- Compartment pictures, 31 x 17 from the top-left corner -------------------

using Icon = void (*)(Canvas&, int32_t ink, int32_t dark);

void Director(Canvas& c, int32_t ink, int32_t dark) {
  ArtRect(c, 11, 6, 19, 11, ink);
  ArtRect(c, 5, 8, 25, 9, ink);  // the rangefinder's arms
  ArtRect(c, 4, 7, 5, 10, dark);
  ArtRect(c, 25, 7, 26, 10, dark);
}
void TorpMount(Canvas& c, int32_t ink, int32_t dark) {
  for (int32_t i = 0; i < 3; ++i) ArtRect(c, 6, 5 + 3 * i, 24, 6 + 3 * i, ink);
  ArtDisc(c, 20, 8, 3, 3, dark);
}
void MagazineIcon(Canvas& c, int32_t ink, int32_t dark) {
  for (int32_t i = 0; i < 4; ++i) {
    ArtRect(c, 7 + 5 * i, 6, 9 + 5 * i, 12, ink);
    ArtRect(c, 7 + 5 * i, 4, 9 + 5 * i, 5, dark);  // the noses
  }
}
void Boiler(Canvas& c, int32_t ink, int32_t dark) {
  ArtDisc(c, 10, 8, 5, 5, ink);
  ArtDisc(c, 21, 8, 5, 5, ink);
  ArtDisc(c, 10, 8, 2, 2, dark);
  ArtDisc(c, 21, 8, 2, 2, dark);
}
void Engine(Canvas& c, int32_t ink, int32_t dark) {
  ArtDisc(c, 15, 8, 6, 6, ink);
  ArtDisc(c, 15, 8, 3, 3, dark);
  for (int32_t k = 0; k < 8; ++k) {
    const double a = k * kPi / 4;
    ArtRect(c, 15 + static_cast<int32_t>(std::lround(std::cos(a) * 7)), 8 + static_cast<int32_t>(std::lround(std::sin(a) * 7)),
            15 + static_cast<int32_t>(std::lround(std::cos(a) * 7)), 8 + static_cast<int32_t>(std::lround(std::sin(a) * 7)), ink);
  }
}
void Shaft(Canvas& c, int32_t ink, int32_t dark) {
  ArtRect(c, 2, 7, 28, 9, ink);
  for (int32_t x = 7; x < 28; x += 7) ArtRect(c, x, 5, x + 1, 11, dark);  // bearings
}
void Screw(Canvas& c, int32_t ink, int32_t dark) {
  ArtRect(c, 2, 7, 14, 9, dark);
  ArtPolygon(c, {15, 8, 22, 2, 24, 4}, ink);
  ArtPolygon(c, {15, 8, 24, 12, 22, 14}, ink);
  ArtDisc(c, 16, 8, 2, 2, ink);
}
void Steering(Canvas& c, int32_t ink, int32_t dark) {
  ArtDisc(c, 15, 8, 6, 6, ink);
  ArtDisc(c, 15, 8, 4, 4, kIntactGround);
  ArtDisc(c, 15, 8, 1, 1, dark);
  ArtLine(c, 9, 8, 21, 8, ink);
  ArtLine(c, 15, 2, 15, 14, ink);
}
void BridgeIcon(Canvas& c, int32_t ink, int32_t dark) {
  ArtRect(c, 6, 4, 24, 12, ink);
  for (int32_t x = 8; x < 23; x += 4) ArtRect(c, x, 6, x + 1, 7, dark);  // windows
}
void Funnel(Canvas& c, int32_t ink, int32_t dark) {
  ArtDisc(c, 15, 8, 9, 5, ink);
  ArtDisc(c, 15, 8, 6, 3, dark);
}
void Superstructure(Canvas& c, int32_t ink, int32_t dark) {
  ArtRect(c, 4, 4, 26, 12, dark);
  ArtRect(c, 6, 6, 24, 10, ink);
}
void Catapult(Canvas& c, int32_t ink, int32_t dark) {
  ArtRect(c, 3, 7, 27, 9, ink);
  ArtPolygon(c, {20, 8, 26, 4, 26, 12}, dark);
}
void Rudder(Canvas& c, int32_t ink, int32_t dark) {
  ArtRect(c, 4, 7, 14, 9, dark);
  ArtPolygon(c, {14, 5, 26, 7, 26, 9, 14, 11}, ink);
}
void Hangar(Canvas& c, int32_t ink, int32_t dark) {
  ArtRect(c, 4, 4, 26, 12, ink);
  ArtRect(c, 6, 6, 24, 12, dark);
  ArtLine(c, 8, 9, 22, 9, ink);  // an aircraft stowed
  ArtLine(c, 15, 7, 15, 11, ink);
}

void AddCell(BankBuilder& bank, Icon icon, bool damaged) {
  Canvas c(kCellW, kCellH, damaged ? kDamagedGround : kIntactGround);
  icon(c, damaged ? kSteel + 8 : kCream + 12, damaged ? kSteel + 3 : kBrass + 7);
  if (damaged) {
    ArtLine(c, 5, 2, 12, 14, kFire + 3);  // scorched and cracked
    ArtLine(c, 20, 3, 26, 13, kBlack);
  }
  bank.Add(c, 0, 0);
}

void AddDot(BankBuilder& bank) {
  Canvas c(1, 1, kNavy + 1);
  bank.Add(c, 0, 0);
}

// --- Hull end caps, as high as a deck of `rows` rows and its two edges ---------

void AddCap(BankBuilder& bank, int32_t rows, bool bow, bool stepped, bool carrier) {
  const int32_t h = kCellH * rows + 2, w = stepped ? 14 : 8;
  Canvas c(w, h, kKey);
  const int32_t mid = h / 2;
  if (bow && !stepped) {
    ArtPolygon(c, {w - 1, 0, w - 1, h - 1, 0, mid}, 25);  // the stem's point
    ArtLine(c, w - 1, 0, 0, mid, 203);
    ArtLine(c, 0, mid, w - 1, h - 1, 203);
  } else if (!bow && carrier) {
    ArtRect(c, 0, 0, w - 1, h - 1, 25);  // the flight deck's square end
    ArtLine(c, w - 1, 0, w - 1, h - 1, 203);
  } else {
    // A rounded end: the stern, or a deck ending inside the hull.
    const int32_t cx = bow ? w - 1 : 0;
    ArtDisc(c, cx, mid, w - 1, mid, 25);
    for (int32_t y = 0; y < h; ++y) {
      const double t = static_cast<double>(y - mid) / mid;
      const int32_t reach = static_cast<int32_t>(std::lround((w - 1) * std::sqrt(std::max(0.0, 1.0 - t * t))));
      const int32_t x = bow ? cx - reach : cx + reach;
      ArtRect(c, x, y, x, y, 203);
    }
  }
  bank.Add(c, bow ? w - 1 : 0, 0);
}

// --- Turrets from above, centred on the cell ---------------------------------

void AddTurret(BankBuilder& bank, int32_t size, int32_t facing, int32_t style, bool damaged) {
  constexpr int32_t w = 29, h = 17, cx = 14, cy = 8;
  Canvas c(w, h, kKey);
  const int32_t r = 6 - size, barrel = 10 - 2 * size, barrels = std::max(style, 1);
  const int32_t body = damaged ? kSteel + 9 : kSteel + 22, gun = damaged ? kSteel + 5 : kSteel + 27;
  const int32_t dx = facing == 0 ? -1 : facing == 1 ? 1 : 0, dy = facing == 2 ? -1 : facing == 3 ? 1 : 0;
  for (int32_t b = 0; b < barrels; ++b) {
    const int32_t off = (b - (barrels - 1) / 2) * 2 - ((barrels - 1) % 2);
    const int32_t sx = cx + (dy != 0 ? off : 0), sy = cy + (dx != 0 ? off : 0);
    const int32_t len = damaged && b == 0 ? barrel / 2 : barrel;
    ArtLine(c, sx, sy, sx + dx * (r + len), sy + dy * (r + len), gun);
  }
  ArtDisc(c, cx, cy, r + 1, r, kSteel + 6);
  ArtDisc(c, cx, cy, r, r - 1, body);
  if (damaged) ArtDisc(c, cx + 1, cy, 1, 1, kFire + 4);
  bank.Add(c, cx, cy);
}

bool TurretLookOf(int32_t shape, int32_t* size, int32_t* facing, int32_t* style) {
  for (int32_t i = 0; i < 48; ++i) {
    if (kTurretShapes[i] != shape) continue;
    *size = i / 16, *facing = i / 4 % 4, *style = i % 4;
    return true;
  }
  return false;
}

// --- Lamps, gauges, animations and icons -------------------------------------

void AddLamp(BankBuilder& bank, int32_t w, bool team, bool working) {
  Canvas c(w, 16, kKey);
  ArtWell(c, 0, 0, w - 1, 15, kNavy + 1);
  const int32_t lit = working ? kLampGreen + 5 : kLampGreen + 1;
  if (team) {
    ArtDisc(c, w / 2, 4, 2, 2, lit);  // a man with a hose
    ArtRect(c, w / 2 - 2, 7, w / 2 + 2, 12, lit);
  } else {
    ArtDisc(c, w / 2, 8, 4, 4, lit);  // a pump's wheel
    ArtRect(c, w / 2 - 1, 2, w / 2 + 1, 13, kNavy + 1);
    ArtDisc(c, w / 2, 8, 1, 1, lit);
  }
  bank.Add(c, 0, 0);
}

void AddDial(BankBuilder& bank) {
  constexpr int32_t r = 48, w = 2 * r + 1, h = r + 4;
  Canvas c(w, h, kKey);
  ArtDisc(c, r, r, r, r, kSteel + 6);
  ArtDisc(c, r, r, r - 2, r - 2, kNavy + 2);
  ArtRect(c, 0, r + 1, w - 1, h - 1, kSteel + 6);
  for (int32_t deg = -90; deg <= 90; deg += 15) {
    const double a = deg * kPi / 180.0;
    const int32_t inner = deg % 45 == 0 ? 38 : 42;
    ArtLine(c, r + static_cast<int32_t>(std::lround(std::sin(a) * inner)), r - static_cast<int32_t>(std::lround(std::cos(a) * inner)),
            r + static_cast<int32_t>(std::lround(std::sin(a) * 45)), r - static_cast<int32_t>(std::lround(std::cos(a) * 45)),
            deg == 0 ? kLampRed + 5 : kCream + 12);
  }
  ArtDisc(c, r, r, 3, 3, kBrass + 12);
  bank.Add(c, r, r);
}

void AddLevelGauge(BankBuilder& bank) {
  Canvas c(17, 56, kKey);
  ArtPlate(c, 0, 0, 16, 55, false);
  ArtWell(c, 3, 0, 13, 52, kNavy + 1);
  for (int32_t y = 1; y <= 51; y += 10) ArtLine(c, 14, y, 15, y, kCream + 10);
  bank.Add(c, 0, 0);
}

void AddFire(BankBuilder& bank, int32_t frame) {
  Canvas c(29, 15, kKey);
  for (int32_t i = 0; i < 5; ++i) {
    const int32_t x = 3 + 6 * i, top = 3 + (i * 3 + frame * 2) % 6;
    ArtPolygon(c, {x - 3, 14, x + 3, 14, x, top}, kFire + 7);
    ArtPolygon(c, {x - 1, 14, x + 1, 14, x, top + 4}, kFire + 13);
  }
  bank.Add(c, 0, 0);
}

void AddFlood(BankBuilder& bank, int32_t frame) {
  Canvas c(29, 15, kKey);
  ArtRect(c, 0, 9, 28, 14, kBlue);
  for (int32_t x = 0; x < 29; ++x) {
    const int32_t y = 8 + static_cast<int32_t>(std::lround(std::sin((x + frame * 3) * kPi / 6)));
    ArtRect(c, x, y, x, y, kLightBlue);
  }
  bank.Add(c, 0, 0);
}

void AddDestroyed(BankBuilder& bank) {
  Canvas c(29, 15, kKey);
  for (int32_t k = -14; k < 29; k += 5) ArtLine(c, std::max(k, 0), std::max(-k, 0), std::min(k + 14, 28), std::min(14, 28 - k), kBlack);
  bank.Add(c, 0, 0);
}

// A small marker in the cell's corner: an arrow out or in, a party at work.
void AddPumpMarker(BankBuilder& bank, bool out, int32_t frame) {
  Canvas c(9, 9, kKey);
  ArtRect(c, 0, 0, 8, 8, kNavy + 1);
  const int32_t shift = frame % 2;
  const int32_t colour = kLampGreen + 3 + frame % 3;
  if (out) ArtPolygon(c, {4, 1 - shift + 1, 7, 5 - shift, 1, 5 - shift}, colour);
  else ArtPolygon(c, {4, 7 + shift - 1, 7, 3 + shift, 1, 3 + shift}, colour);
  ArtRect(c, 3, out ? 5 - shift : 1 + shift, 5, out ? 7 - shift : 3 + shift, colour);
  bank.Add(c, 0, 0);
}

void AddTeamMarker(BankBuilder& bank, bool fire, int32_t frame) {
  Canvas c(9, 9, kKey);
  ArtRect(c, 0, 0, 8, 8, kNavy + 1);
  ArtDisc(c, 3, 2, 1, 1, kCream + 14);
  ArtRect(c, 2, 4, 4, 7, kCream + 14);
  if (fire) ArtLine(c, 5, 5, 8, 1 + frame % 3, kLightBlue);  // the hose's jet
  bank.Add(c, 0, 0);
}

void AddIcon(BankBuilder& bank, int32_t which) {
  Canvas c(12, 12, kKey);
  switch (which) {
    case 0:  // fire
      ArtPolygon(c, {1, 11, 10, 11, 5, 0}, kFire + 7);
      ArtPolygon(c, {3, 11, 8, 11, 5, 5}, kFire + 13);
      break;
    case 1:  // flooding
      ArtRect(c, 0, 6, 11, 11, kBlue);
      ArtLine(c, 0, 5, 11, 5, kLightBlue);
      break;
    case 2:  // a hole
      ArtDisc(c, 5, 5, 5, 5, kSteel + 20);
      ArtDisc(c, 5, 5, 3, 2, kBlack);
      break;
    default:  // destroyed
      ArtLine(c, 0, 0, 11, 11, kLampRed + 5);
      ArtLine(c, 11, 0, 0, 11, kLampRed + 5);
      ArtLine(c, 1, 0, 11, 10, kLampRed + 5);
      ArtLine(c, 10, 0, 0, 10, kLampRed + 5);
      break;
  }
  bank.Add(c, 0, 0);
}

void AddReportTurret(BankBuilder& bank) {
  Canvas c(kCellW, kCellH, kIntactGround);
  ArtRect(c, 14, 7, 28, 8, kSteel + 27);
  ArtRect(c, 14, 10, 28, 11, kSteel + 27);
  ArtDisc(c, 12, 9, 7, 6, kSteel + 22);
  bank.Add(c, 0, 0);
}

bool BuildBank(BankBuilder& bank) {
  // 0..31: the compartments; 16/17 and 28/29 are not drawn.
  const Icon cells[16] = {Director, TorpMount, MagazineIcon, Boiler, Engine,  Shaft,    Screw,    Steering,
                          nullptr,  BridgeIcon, Funnel,      Superstructure, Catapult, Rudder, nullptr, Hangar};
  for (Icon icon : cells) {
    for (bool damaged : {false, true}) {
      if (icon == nullptr) AddDot(bank);
      else AddCell(bank, icon, damaged);
    }
  }
  AddCap(bank, 3, true, false, false);  // 32: the bow of a deck of three rows
  AddCap(bank, 3, true, true, false);   // 33: a deck ending short of the bow
  AddCap(bank, 5, true, true, false);   // 34
  AddCap(bank, 5, true, false, false);  // 35
  AddCap(bank, 3, false, true, false);  // 36: a deck ending short of the stern
  AddCap(bank, 3, false, false, false); // 37: the stern
  AddCap(bank, 5, false, false, false); // 38
  AddCap(bank, 5, false, false, true);  // 39: a carrier's
  while (bank.Count() < 96) {
    int32_t size = 2, facing = 0, style = 1;
    const int32_t n = bank.Count();
    if (n < 40 || (n >= 48 && n < 50)) {
      AddDot(bank);
      continue;
    }
    TurretLookOf(n & ~1, &size, &facing, &style);
    AddTurret(bank, size, facing, style, (n & 1) != 0);
  }
  AddLamp(bank, 14, false, false);  // 96, 97: pump ready, working
  AddLamp(bank, 14, false, true);
  AddLamp(bank, 15, true, false);   // 98, 99: team ready, working
  AddLamp(bank, 15, true, true);
  AddDial(bank);                    // 100
  AddLevelGauge(bank);              // 101
  for (int32_t f = 0; f < 4; ++f) AddFire(bank, f);    // 102..105
  for (int32_t f = 0; f < 4; ++f) AddFlood(bank, f);   // 106..109
  AddDestroyed(bank);                                  // 110
  for (int32_t f = 0; f < 4; ++f) AddPumpMarker(bank, true, f);   // 111..114
  for (int32_t f = 0; f < 4; ++f) AddPumpMarker(bank, false, f);  // 115..118
  for (int32_t f = 0; f < 4; ++f) AddTeamMarker(bank, true, f);   // 119..122
  AddTeamMarker(bank, false, 0);                                  // 123
  AddDot(bank);                                                   // 124
  AddReportTurret(bank);                                          // 125
  for (int32_t i = 0; i < 4; ++i) AddIcon(bank, i);               // 126..129
  for (int32_t n = 130; n < kBankEntries; ++n) {
    int32_t size = 0, facing = 0, style = 1;
    TurretLookOf(n & ~1, &size, &facing, &style);
    AddTurret(bank, size, facing, style, (n & 1) != 0);
  }
  return bank.Count() == kBankEntries;
}

}  // namespace

bool ArtWriteDamage(const std::string& gameDir, const std::string& fontDir) {
  ArtFont small;
  if (!ArtLoadFont(fontDir + "/6x10.bdf", &small)) {
    std::fprintf(stderr, "art: cannot read the fonts in %s\n", fontDir.c_str());
    return false;
  }
  Canvas picture(kW, kH, kBlack);
  Dmg2(picture, small);
  BankBuilder bank;
  if (!BuildBank(bank)) return false;
  const std::vector<uint8_t> image = bank.Build();
  return !image.empty() && ArtWritePcx(gameDir + "/ART/DMG2.PCX", picture, ArtPalette()) &&
         ArtWriteFile(gameDir + "/DATA/DAMSPR.SHP", image);
}
