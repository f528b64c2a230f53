// The briefing pictures and their buttons: SBRIEF.PCX (ship classes),
// ABRIEF.PCX (aircraft), WBRIEF.PCX (guns and torpedoes) and BRFSPR.SHP.
// Steel plates with paper cards behind the figures, whose GUI ink is black,
// and brass and cream lettering for the captions. The ship and aircraft
// pictures leave rows 0..99 to the sky strip and the ship picture rows
// 352..459 to the profile band; neither uses colours 16..63, which the sky
// picture's palette replaces.
#include <cstdio>

#include "tools/art/art.h"
#include "tools/art/art_scenes.h"

namespace {

using namespace pal;

constexpr int32_t kW = 640, kH = 480;
constexpr int32_t kStripRows = 100, kBandTop = 352, kBandBottom = 459, kButtonTop = 463;
constexpr int32_t kButtonHeight = 16;

struct Fonts {
  ArtFont medium, small;
};

// Button places, as the stations register them: left edge and width.
struct Button {
  int32_t x, width;
  const char* label;  // empty: an arrow or sign drawn instead
};
constexpr Button kButtons[8] = {{2, 59, "NEXT"}, {65, 59, "PREV"}, {128, 59, "LIST"}, {281, 17, ""},
                                {302, 17, ""},   {323, 17, ""},     {344, 17, ""},     {547, 91, "BACKGROUND"}};

// The sign of the four small buttons: turn left, turn right, zoom in, zoom out.
void Sign(Canvas& c, int32_t button, int32_t ox, int32_t oy, int32_t colour) {
  const int32_t cx = ox + 8, cy = oy + 7;
  switch (button) {
    case 3:
      ArtPolygon(c, {cx + 3, cy - 4, cx + 3, cy + 4, cx - 3, cy}, colour);
      break;
    case 4:
      ArtPolygon(c, {cx - 3, cy - 4, cx - 3, cy + 4, cx + 3, cy}, colour);
      break;
    case 5:
      ArtRect(c, cx - 4, cy - 1, cx + 4, cy + 1, colour);
      ArtRect(c, cx - 1, cy - 4, cx + 1, cy + 4, colour);
      break;
    default:
      ArtRect(c, cx - 4, cy - 1, cx + 4, cy + 1, colour);
      break;
  }
}

// One button at (ox, oy): raised steel with brass lettering, or pressed in
// and darker with cream lettering one pixel down and right.
void DrawButton(Canvas& c, const Fonts& f, int32_t button, int32_t ox, int32_t oy, bool pressed) {
  const Button& b = kButtons[button];
  const int32_t x1 = ox + b.width - 1, y1 = oy + kButtonHeight - 1;
  ArtRect(c, ox, oy, x1, y1, pressed ? kSteel + 7 : kSteel + 13);
  ArtLine(c, ox, oy, x1, oy, pressed ? kSteel + 2 : kSteel + 26);
  ArtLine(c, ox, oy, ox, y1, pressed ? kSteel + 2 : kSteel + 24);
  ArtLine(c, ox, y1, x1, y1, pressed ? kSteel + 16 : kSteel + 3);
  ArtLine(c, x1, oy, x1, y1, pressed ? kSteel + 16 : kSteel + 4);
  const int32_t shift = pressed ? 1 : 0;
  const int32_t ink = pressed ? kCream + 14 : kBrass + 12;
  if (b.label[0] == '\0') {
    Sign(c, button, ox + shift, oy + shift, ink);
    return;
  }
  ArtTextCentred(c, f.small, ox + b.width / 2 + shift, oy + 3 + shift, b.label, 1, ink, kSteel + 2);
}

// The row under the profile band: a plate with a sunken place for every
// button, each drawn up (the picture shows what the station shows before a
// button is pressed).
void ButtonRow(Canvas& c, const Fonts& f) {
  ArtPlate(c, 0, kBandBottom + 1, kW - 1, kH - 1, false);
  for (int32_t b = 0; b < 8; ++b) {
    ArtWell(c, kButtons[b].x - 1, kButtonTop - 1, kButtons[b].x + kButtons[b].width, kButtonTop + kButtonHeight, kSteel + 3);
    DrawButton(c, f, b, kButtons[b].x, kButtonTop, false);
  }
  ArtText(c, f.small, 372, kButtonTop + 3, "TURN  ZOOM", 1, kCream + 10, -1);
}

// A paper card in a well, for black figures.
void Card(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1) { ArtWell(c, x0, y0, x1, y1, kPaper + 5); }

// A brass plate that carries the class or aircraft name.
void NamePlate(Canvas& c) {
  ArtRect(c, 238, 118, 406, 145, kBrass + 6);
  ArtRect(c, 240, 120, 404, 143, kBrass + 11);
  ArtWell(c, 244, 123, 400, 140, kPaper + 6);
}

// The sky strip's place: dark until the station draws the sky.
void StripPlace(Canvas& c) {
  ArtRect(c, 0, 0, kW - 1, kStripRows - 1, kNavy + 1);
  ArtLine(c, 0, kStripRows, kW - 1, kStripRows, kSteel + 2);
}

void ShipsPicture(Canvas& c, const Fonts& f) {
  ArtPlate(c, 0, 0, kW - 1, kH - 1, true);
  StripPlace(c);
  NamePlate(c);
  Card(c, 24, 104, 192, 332);
  Card(c, 198, 154, 414, 332);
  Card(c, 420, 154, 632, 332);
  ArtTextCentred(c, f.medium, 526, 118, "SHIP CLASS", 1, kBrass + 13, kSteel + 2);
  ArtTextCentred(c, f.medium, 526, 134, "BRIEFING", 1, kBrass + 13, kSteel + 2);
  ArtText(c, f.small, 30, 338, "FIGURES OF THE CLASS AS BUILT", 1, kCream + 10, -1);
  ArtRect(c, 0, kBandTop, kW - 1, kBandBottom, kNavy + 2);  // the profile band's place
  ButtonRow(c, f);
}

void AircraftPicture(Canvas& c, const Fonts& f) {
  ArtPlate(c, 0, 0, kW - 1, kH - 1, true);
  StripPlace(c);
  NamePlate(c);
  Card(c, 138, 156, 504, 345);
  ArtLine(c, 142, 205, 500, 205, kPaper + 1);
  ArtTextCentred(c, f.medium, 320, 356, "AIRCRAFT BRIEFING", 1, kBrass + 13, kSteel + 2);
  ArtWell(c, 60, 380, 580, 440, kNavy + 1);
  for (int32_t i = 0; i < 5; ++i) ArtAircraft(c, 120 + i * 100, 410, 30 - i * 2, kSteel + 20);
  ButtonRow(c, f);
}

// One picture for both pages: a battle line firing under the title, the
// three nation columns on cards below.
void WeaponsPicture(Canvas& c, const Fonts& f) {
  ArtPlate(c, 0, 0, kW - 1, kH - 1, true);
  ArtWell(c, 16, 12, 623, 96, kNavy + 1);
  ArtRect(c, 16, 12, 623, 70, kNavy + 3);
  ArtRect(c, 16, 71, 623, 96, kNavy + 1);
  for (int32_t i = 0; i < 3; ++i) {
    ArtShip(c, ShipKind::BATTLESHIP, 60 + i * 190, 78, 130, kSteel + 6);
    ArtGunFlash(c, 60 + i * 190 + 96, 66, 6);
  }
  ArtRect(c, 250, 104, 392, 124, kBrass + 6);
  ArtWell(c, 253, 107, 389, 121, kPaper + 6);
  Card(c, 6, 128, 212, 460);
  Card(c, 220, 128, 426, 460);
  Card(c, 434, 128, 634, 460);
  for (int32_t x0 : {6, 220, 434}) ArtLine(c, x0 + 2, 156, x0 + 198, 156, kPaper + 1);
  ArtText(c, f.small, 8, 466, "RANGES IN YARDS, RELOAD IN SECONDS, SPEEDS IN KNOTS", 1, kCream + 10, -1);
}

// The sky pictures shade their sky with 64..79, of which the briefings take
// no colour from the sky's palette: the ship and aircraft pictures carry a
// daylight sky ramp there, so every sky shows with a sky above its sea.
std::vector<uint8_t> StripPalette() {
  std::vector<uint8_t> p = ArtPalette();
  constexpr int32_t kSkyRampFirst = 64, kSkyRampCount = 16;
  const double zenith[3] = {18, 28, 46}, haze[3] = {42, 48, 54};
  for (int32_t i = 0; i < kSkyRampCount; ++i) {
    const double t = i / (kSkyRampCount - 1.0);
    for (int32_t k = 0; k < 3; ++k)
      p[static_cast<size_t>(kSkyRampFirst + i) * 3 + k] = static_cast<uint8_t>(zenith[k] + (haze[k] - zenith[k]) * t + 0.5);
  }
  return p;
}

// The sixteen button shapes: button n pressed at 2n, up at 2n + 1.
bool WriteButtons(const std::string& dataDir, const Fonts& f) {
  BankBuilder bank;
  for (int32_t b = 0; b < 8; ++b) {
    for (const bool pressed : {true, false}) {
      Canvas c(kButtons[b].width, kButtonHeight, kKey);
      DrawButton(c, f, b, 0, 0, pressed);
      bank.Add(c, 0, 0);
    }
  }
  const std::vector<uint8_t> image = bank.Build();
  return !image.empty() && ArtWriteFile(dataDir + "/BRFSPR.SHP", image);
}

}  // namespace

bool ArtWriteBriefings(const std::string& gameDir, const std::string& fontDir) {
  Fonts fonts;
  if (!ArtLoadFont(fontDir + "/7x13B.bdf", &fonts.medium) || !ArtLoadFont(fontDir + "/6x10.bdf", &fonts.small)) {
    std::fprintf(stderr, "art: cannot read the fonts in %s\n", fontDir.c_str());
    return false;
  }
  const struct {
    const char* file;
    void (*draw)(Canvas&, const Fonts&);
  } pictures[] = {{"SBRIEF.PCX", ShipsPicture}, {"ABRIEF.PCX", AircraftPicture}, {"WBRIEF.PCX", WeaponsPicture}};
  const std::vector<uint8_t> palette = ArtPalette(), stripPalette = StripPalette();
  for (const auto& p : pictures) {
    Canvas canvas(kW, kH, kBlack);
    p.draw(canvas, fonts);
    const bool weapons = p.draw == WeaponsPicture;
    if (!ArtWritePcx(gameDir + "/ART/" + p.file, canvas, weapons ? palette : stripPalette)) return false;
  }
  return WriteButtons(gameDir + "/DATA", fonts);
}
