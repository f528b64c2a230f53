// The full-screen pictures: the publisher's logo, the title, the four
// wrapper pictures behind the menus, the credits and the flag bridge, 640 x
// 480 each, and the editor's
// 640 x 18 status bar; all in the one palette, so the GUI's colours and the
// map's range are the same in all.
#include <cstdio>
#include <vector>

#include "core/fatal.h"
#include "tools/art/art.h"
#include "tools/art/art_scenes.h"

namespace {

constexpr int32_t kW = 640, kH = 480;

struct Fonts {
  ArtFont bold, medium, small;
};

void Logo(Canvas& c, const Fonts& f) {
  using namespace pal;
  ArtGradient(c, 0, 0, kW - 1, kH - 1, kNavy, kNavyCount, 0.05, 0.35);
  ArtCompassRose(c, 320, 170, 90);
  ArtTextCentred(c, f.bold, 320, 295, "HALVERIN", 6, kBrass + 13, kBlack);
  ArtRect(c, 150, 382, 490, 383, kBrass + 8);
  ArtTextCentred(c, f.medium, 320, 395, "PRESENTS", 2, kCream + 12, kBlack);
}

void Title(Canvas& c, const Fonts& f) {
  using namespace pal;
  ArtSeaAndSky(c, 300, 0.0, 1.0, 0.05, 11);
  ArtClouds(c, 150, 270, kSky + 9, 5);
  ArtDisc(c, 500, 220, 26, 26, kFire + 12);  // a low sun behind haze
  ArtDisc(c, 500, 220, 20, 20, kFire + 14);
  ArtShip(c, ShipKind::CRUISER, 470, 300, 120, kShip + 3);
  ArtShip(c, ShipKind::DESTROYER, 30, 302, 80, kShip + 3);
  ArtShip(c, ShipKind::BATTLESHIP, 80, 352, 460, kShip + 1);
  ArtWake(c, 80, 352, 460, true);
  ArtTextCentred(c, f.bold, 320, 28, "CORVANE", 8, kBrass + 14, kShip);
  ArtTextCentred(c, f.medium, 320, 140, "NAVAL WARFARE IN EUROPEAN WATERS", 2, kCream + 14, kShip);
  ArtTextCentred(c, f.medium, 320, 172, "1939 - 1945", 2, kCream + 14, kShip);
}

// Behind the main menu (its dialog stands at the top right).
void Wrapper1(Canvas& c, const Fonts& f) {
  using namespace pal;
  ArtSeaAndSky(c, 330, 0.0, 0.45, 0.0, 21);
  ArtDisc(c, 120, 90, 18, 18, kCream + 14);  // the moon
  ArtShip(c, ShipKind::BATTLESHIP, 40, 360, 360, kShip);
  ArtGunFlash(c, 40 + 360 * 83 / 100, 360 - 360 * 6 / 100, 14);
  ArtGunFlash(c, 40 + 360 * 73 / 100, 360 - 360 * 8 / 100, 10);
  ArtShip(c, ShipKind::CRUISER, 470, 332, 110, kShip + 2);
  ArtDisc(c, 520, 322, 8, 4, kFire + 6);  // a hit on the far ship
  ArtTextCentred(c, f.bold, 320, 420, "CORVANE", 3, kBrass + 12, kBlack);
}

// Behind the LOAD GAME dialog (top left): the plot on the chart table.
void Wrapper2(Canvas& c, const Fonts& f) {
  using namespace pal;
  ArtGradient(c, 0, 0, kW - 1, kH - 1, kBrass, kBrassCount, 0.10, 0.30);  // the table
  ArtRect(c, 254, 24, 626, 426, kBrass + 1);
  ArtChart(c, 250, 20, 620, 420, 7);
  ArtLine(c, 300, 360, 420, 250, kMapRoute);
  ArtLine(c, 420, 250, 500, 230, kMapRoute);
  ArtDisc(c, 300, 360, 3, 3, kMapOwn);
  ArtDisc(c, 500, 230, 3, 3, kMapEnemy);
  // The dividers, open between two marks.
  ArtDisc(c, 520, 120, 5, 5, kBrass + 12);
  for (int32_t d = 0; d < 2; ++d) {
    ArtLine(c, 520 + d, 120, 450 + d, 330, kBrass + 14 - 4 * d);
    ArtLine(c, 520 + d, 120, 560 + d, 340, kBrass + 14 - 4 * d);
  }
  ArtTextCentred(c, f.medium, 435, 440, "PLOT OF THE ENGAGEMENT", 1, kCream + 10, kBlack);
}

// Destroyers in line ahead at speed.
void Wrapper3(Canvas& c, const Fonts& f) {
  using namespace pal;
  ArtSeaAndSky(c, 260, 0.2, 1.0, 0.15, 31);
  ArtClouds(c, 40, 200, kSky + 11, 9);
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t length = 90 + i * 55, x = 560 - i * 150 - length, waterline = 272 + i * 48;
    ArtShip(c, ShipKind::DESTROYER, x, waterline, length, kShip + 4 - i);
    ArtWake(c, x, waterline, length, true);
  }
  ArtTextCentred(c, f.medium, 320, 450, "THE FLOTILLA", 2, kCream + 14, kShip);
}

// A carrier launching.
void Wrapper4(Canvas& c, const Fonts& f) {
  using namespace pal;
  ArtSeaAndSky(c, 300, 0.1, 0.9, 0.1, 41);
  ArtClouds(c, 60, 240, kSky + 10, 13);
  ArtShip(c, ShipKind::CARRIER, 60, 360, 440, kShip + 2);
  ArtWake(c, 60, 360, 440, true);
  for (int32_t i = 0; i < 5; ++i) ArtAircraft(c, 380 + i * 45, 80 + (i % 2) * 40 + i * 12, 26, kShip + 1);
  ArtTextCentred(c, f.medium, 320, 450, "STRIKE FROM THE SEA", 2, kCream + 14, kShip);
}

void Credits(Canvas& c, const Fonts& f) {
  using namespace pal;
  ArtGradient(c, 0, 0, kW - 1, kH - 1, kNavy, kNavyCount, 0.0, 0.4);
  ArtPlate(c, 90, 50, 550, 430, true);
  ArtWell(c, 110, 70, 530, 410, kNavy + 1);
  ArtTextCentred(c, f.bold, 320, 86, "CORVANE", 4, kBrass + 14, kBlack);
  const struct {
    const char* text;
    bool heading;
  } lines[] = {{GAME_VERSION, false},
               {"", false},
               {"A GAME BY", true},
               {GAME_DEVELOPER, false},
               {"", false},
               {"PUBLISHED BY", true},
               {GAME_PUBLISHER, false},
               {"", false},
               {"PROGRAM, DATA SET AND ART", true},
               {"THE CORVANE DEVELOPERS", false},
               {"", false},
               {"FONTS", true},
               {"X.ORG MISC-FIXED, PUBLIC DOMAIN", false}};
  int32_t y = 150;
  for (const auto& line : lines) {
    ArtTextCentred(c, f.medium, 320, y, line.text, 1, line.heading ? kBrass + 10 : kCream + 14, -1);
    y += line.heading ? 16 : 20;
  }
}

// The flag bridge: steel plates with wells for the map (0, 19)-(428, 348),
// the bottom panel below it and the right panel beside it, the status line
// above and the button row at 441..457 with a sunken place for each button
// (a button the unit does not offer leaves its place empty). Only steel and
// navy colours, which the day and night shading leaves alone.
void FlagBridge(Canvas& c, const Fonts&) {
  using namespace pal;
  ArtPlate(c, 0, 0, kW - 1, kH - 1, true);
  ArtWell(c, 0, 19, 428, 348, kNavy + 1);
  ArtWell(c, 0, 349, 428, 438, kNavy + 1);
  ArtWell(c, 429, 19, 639, 438, kNavy + 1);
  ArtWell(c, 0, 439, kW - 1, 459, kSteel + 6);
  const int32_t places[][2] = {{12, 54}, {107, 149}, {152, 194}, {288, 352}, {356, 420}, {424, 488}, {492, 556}, {560, 624}};
  for (const auto& p : places) ArtWell(c, p[0] - 1, 440, p[1] + 1, 458, kSteel + 3);
}

// A status bar across the top of the screen: a steel strip, a dark box for
// the screen's name (written in the light ink) and a sunken box behind each
// value the bar writes; the game's bar (19 rows, above the panels that start
// at row 19) redraws itself on this picture whenever a value changes, the
// editor's (18 rows) likewise.
struct BarBox {
  int32_t x0, x1;
};
void StatusBar(Canvas& c, int32_t height, const std::vector<BarBox>& boxes) {
  using namespace pal;
  ArtPlate(c, 0, 0, kW - 1, height - 1, false);
  ArtWell(c, 2, 2, 96, height - 3, kNavy + 1);
  for (const BarBox& box : boxes) ArtWell(c, box.x0, 2, box.x1, height - 3, kPaper + 5);
}
// The editor's: start time, date, sunrise, sunset, wind, cloud.
constexpr int32_t kEditorBarHeight = 18;
const std::vector<BarBox> kEditorBar = {{100, 140}, {145, 207}, {255, 295}, {339, 379}, {433, 540}, {542, 637}};
// The game's: date, sunrise, sunset, wind, cloud.
constexpr int32_t kGameBarHeight = 19;
const std::vector<BarBox> kGameBar = {{145, 207}, {255, 295}, {339, 379}, {433, 540}, {542, 637}};

}  // namespace

bool ArtWritePictures(const std::string& gameDir, const std::string& fontDir) {
  Fonts fonts;
  if (!ArtLoadFont(fontDir + "/8x13B.bdf", &fonts.bold) || !ArtLoadFont(fontDir + "/7x13B.bdf", &fonts.medium) ||
      !ArtLoadFont(fontDir + "/6x10.bdf", &fonts.small)) {
    std::fprintf(stderr, "art: cannot read the fonts in %s\n", fontDir.c_str());
    return false;
  }
  const struct {
    const char* file;
    void (*draw)(Canvas&, const Fonts&);
  } pictures[] = {{"QORLOGO1.PCX", Logo},   {"TITLE.PCX", Title},       {"WRAPPER1.PCX", Wrapper1},
                  {"WRAPPER2.PCX", Wrapper2}, {"WRAPPER3.PCX", Wrapper3}, {"WRAPPER4.PCX", Wrapper4},
                  {"CREDITS2.PCX", Credits}, {"FBRDG0.PCX", FlagBridge}};
  const std::vector<uint8_t> palette = ArtPalette();
  for (const auto& p : pictures) {
    Canvas canvas(kW, kH, pal::kBlack);
    p.draw(canvas, fonts);
    if (!ArtWritePcx(gameDir + "/ART/" + p.file, canvas, palette)) return false;
  }
  Canvas gameBar(kW, kGameBarHeight, pal::kBlack);
  StatusBar(gameBar, kGameBarHeight, kGameBar);
  if (!ArtWritePcx(gameDir + "/ART/MESSAGE2.PCX", gameBar, palette)) return false;
  Canvas editorBar(kW, kEditorBarHeight, pal::kBlack);
  StatusBar(editorBar, kEditorBarHeight, kEditorBar);
  return ArtWritePcx(gameDir + "/ART/MESSAGE3.PCX", editorBar, palette);
}
