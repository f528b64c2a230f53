// The ship bridge's art: the bridge picture ART/BRDG0.PCX, whose palette is
// the base of the day and night map colours, and the bridge's gauges
// (DATA/BRDGSPR.SHP): the list and trim dial face, about whose centre a
// needle 45 pixels long swings up to 90 degrees either way from the top, and
// the frame of the flood bar, which fills upward from row 299 inside it.
// Steel plates, wells, brass and cream lettering, as on the flag bridge;
// station colours only, which the night leaves alone.
#include <cmath>
#include <cstdio>

#include "tools/art/art.h"

namespace {

using namespace pal;

constexpr double kPi = 3.14159265358979;
constexpr int32_t kDialEntry = 15, kFloodFrameEntry = 16;
constexpr int32_t kW = 640, kH = 480;

// The bank's entries below the dial are not drawn by any screen: one dark
// pixel each keeps the numbering.
int32_t AddDot(BankBuilder& bank) {
  Canvas c(1, 1, kDarkGrey);
  return bank.Add(c, 0, 0);
}

// The upper half of a dial 93 pixels across, drawn about its centre (the
// needle's hub): a steel bezel, a dark face and marks every 10 degrees from
// 90 to port to 90 to starboard, longer at 0, 45 and 90, red at 0.
int32_t AddDial(BankBuilder& bank) {
  constexpr int32_t kR = 46, kWidth = 2 * kR + 1, kHeight = kR + 5;
  Canvas c(kWidth, kHeight, kKey);
  const int32_t m = kR;
  ArtDisc(c, m, m, kR, kR, kSteel + 6);
  ArtDisc(c, m, m, kR - 2, kR - 2, kSteel + 20);
  ArtDisc(c, m, m, kR - 3, kR - 3, kNavy + 2);
  ArtRect(c, 0, m + 2, kWidth - 1, kHeight - 1, kSteel + 6);  // the bezel's flat foot
  ArtRect(c, 2, m + 2, kWidth - 3, kHeight - 3, kSteel + 14);
  for (int32_t deg = -90; deg <= 90; deg += 10) {
    const double a = deg * kPi / 180.0;
    const int32_t inner = deg % 45 == 0 ? 34 : 38, outer = kR - 4;
    const int32_t colour = deg == 0 ? kLampRed + 5 : kCream + 12;
    ArtLine(c, m + static_cast<int32_t>(std::lround(std::sin(a) * inner)),
            m - static_cast<int32_t>(std::lround(std::cos(a) * inner)),
            m + static_cast<int32_t>(std::lround(std::sin(a) * outer)),
            m - static_cast<int32_t>(std::lround(std::cos(a) * outer)), colour);
  }
  ArtDisc(c, m, m, 3, 3, kBrass + 12);  // the needle's hub
  return bank.Add(c, m, m);
}

// The flood bar's frame, drawn from its top-left corner at (39, 248): the
// bar (x 43..51, up to 50 rows above row 299) lies in its dark well.
int32_t AddFloodFrame(BankBuilder& bank) {
  Canvas c(17, 56, kKey);
  ArtPlate(c, 0, 0, 16, 55, false);
  ArtWell(c, 4, 1, 12, 51, kNavy + 1);
  for (int32_t y = 1; y <= 51; y += 10) ArtLine(c, 13, y, 15, y, kCream + 10);  // a mark every fifth
  return bank.Add(c, 0, 0);
}

// The ship bridge as the flag bridge lays it out: the map well, the bottom
// and right areas and a sunken place for each of the bridge's buttons, with
// a brass name plate on the status line.
void DrawBridge(Canvas& c, const ArtFont& font) {
  ArtPlate(c, 0, 0, kW - 1, kH - 1, true);
  ArtWell(c, 0, 19, 428, 348, kNavy + 1);
  ArtWell(c, 0, 349, 428, 438, kNavy + 1);
  ArtWell(c, 429, 19, 639, 438, kNavy + 1);
  ArtWell(c, 0, 439, kW - 1, 459, kSteel + 6);
  const int32_t places[][2] = {{12, 54},   {177, 219}, {222, 264}, {402, 444},
                               {447, 489}, {492, 534}, {537, 579}, {582, 624}};
  for (const auto& p : places) ArtWell(c, p[0] - 1, 440, p[1] + 1, 458, kSteel + 3);
  ArtPlate(c, 270, 2, 370, 16, false);
  ArtTextCentred(c, font, 320, 4, "SHIP BRIDGE", 1, kBrass + 13, kBlack);
}

}  // namespace

bool ArtWriteBridgeGauges(const std::string& dataDir) {
  BankBuilder bank;
  while (bank.Count() < kDialEntry) AddDot(bank);
  AddDial(bank);
  AddFloodFrame(bank);
  const std::vector<uint8_t> image = bank.Build();
  return !image.empty() && bank.Count() == kFloodFrameEntry + 1 && ArtWriteFile(dataDir + "/BRDGSPR.SHP", image);
}

bool ArtWriteBridgePicture(const std::string& gameDir, const std::string& fontDir) {
  ArtFont font;
  if (!ArtLoadFont(fontDir + "/6x10.bdf", &font)) {
    std::fprintf(stderr, "art: cannot read the fonts in %s\n", fontDir.c_str());
    return false;
  }
  Canvas canvas(kW, kH, kBlack);
  DrawBridge(canvas, font);
  return ArtWritePcx(gameDir + "/ART/BRDG0.PCX", canvas, ArtPalette());
}
