// The air operations station: its 640 x 480 picture (the wells the map, the
// lower-left panel and the right panel are drawn in, the two station buttons'
// seats and a brass name plate) and AIRSPR.SHP, the sky and sea behind the
// aircraft shown in the SUMMARY panel. One style with the flag bridge.
#include <cstdio>

#include "tools/art/art.h"
#include "tools/art/art_scenes.h"

namespace {

constexpr int32_t kW = 640, kH = 480;
constexpr int32_t kButtonTop = 441, kButtonBottom = 457;
constexpr int32_t kPictureW = 188, kPictureH = 80;

void Picture(Canvas& c, const ArtFont& medium) {
  using namespace pal;
  ArtPlate(c, 0, 0, kW - 1, kH - 1, true);
  ArtWell(c, 0, 19, 428, 348, kNavy + 1);
  ArtWell(c, 0, 349, 428, 438, kNavy + 1);
  ArtWell(c, 429, 19, 639, 438, kNavy + 1);
  ArtWell(c, 0, 439, kW - 1, 459, kSteel + 6);
  // The seats of CAPACITY and VIEW.
  const int32_t seats[][2] = {{12, 84}, {88, 160}};
  for (const auto& p : seats) ArtWell(c, p[0] - 1, kButtonTop - 1, p[1] + 1, kButtonBottom + 1, kSteel + 3);
  // The name plate: brass rim, dark face, cream lettering between two
  // aircraft in plan.
  ArtRect(c, 300, kButtonTop - 1, 560, kButtonBottom + 1, kBrass + 6);
  ArtRect(c, 301, kButtonTop, 559, kButtonBottom, kBrass + 12);
  ArtWell(c, 303, kButtonTop + 1, 557, kButtonBottom - 1, kNavy + 2);
  ArtTextCentred(c, medium, 430, kButtonTop + 2, "AIR OPERATIONS", 1, kCream + 12, kBlack);
  ArtAircraft(c, 322, kButtonTop + 8, 14, kBrass + 12);
  ArtAircraft(c, 538, kButtonTop + 8, 14, kBrass + 12);
}

// The sky and sea behind the aircraft; the model stands at (88, 34), so the
// horizon lies low enough to show it against the sky.
void PictureBackground(Canvas& c) {
  ArtSeaAndSky(c, 58, 0.15, 0.85, 0.2, 23);
  ArtClouds(c, 8, 40, pal::kSky + 13, 41);
  ArtRect(c, 0, 0, c.width - 1, 0, pal::kSteel + 4);
}

}  // namespace

bool ArtWriteAirOps(const std::string& gameDir, const std::string& fontDir) {
  ArtFont medium;
  if (!ArtLoadFont(fontDir + "/7x13B.bdf", &medium)) {
    std::fprintf(stderr, "art: cannot read the fonts in %s\n", fontDir.c_str());
    return false;
  }
  Canvas screen(kW, kH, pal::kBlack);
  Picture(screen, medium);
  if (!ArtWritePcx(gameDir + "/ART/AIROPS1.PCX", screen, ArtPalette())) return false;

  Canvas background(kPictureW, kPictureH, pal::kBlack);
  PictureBackground(background);
  BankBuilder bank;
  bank.Add(background, 0, 0);
  const std::vector<uint8_t> image = bank.Build();
  return !image.empty() && ArtWriteFile(gameDir + "/DATA/AIRSPR.SHP", image);
}
