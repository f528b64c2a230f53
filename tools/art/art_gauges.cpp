// The ship bridge's gauges (BRDGSPR.SHP): the list and trim dial face,
// about whose centre a needle 45 pixels long swings up to 90 degrees either
// way from the top, and the frame of the flood bar, which fills upward from
// row 299 inside it. Station colours only, which the night leaves alone.
#include <cmath>

#include "tools/art/art.h"

namespace {

using namespace pal;

constexpr double kPi = 3.14159265358979;
constexpr int32_t kDialEntry = 15, kFloodFrameEntry = 16;

int32_t AddDot(BankBuilder& bank) {
  Canvas c(1, 1, kDarkGrey);
  return bank.Add(c, 0, 0);
}

// A dial 101 pixels across, drawn about its centre: a steel bezel, a dark
// face, marks every 10 degrees over the upper half, longer at 0, 45 and 90.
int32_t AddDial(BankBuilder& bank) {
  constexpr int32_t kSize = 101, m = kSize / 2;
  Canvas c(kSize, kSize, kKey);
  ArtDisc(c, m, m, 50, 50, kSteel + 6);
  ArtDisc(c, m, m, 48, 48, kSteel + 20);
  ArtDisc(c, m, m, 46, 46, kNavy + 2);
  for (int32_t deg = -90; deg <= 90; deg += 10) {
    const double a = deg * kPi / 180.0;
    const int32_t inner = deg % 45 == 0 ? 36 : 41;
    const int32_t colour = deg == 0 ? kLampRed + 5 : kCream + 12;
    ArtLine(c, m + static_cast<int32_t>(std::lround(std::sin(a) * inner)),
            m - static_cast<int32_t>(std::lround(std::cos(a) * inner)),
            m + static_cast<int32_t>(std::lround(std::sin(a) * 45)),
            m - static_cast<int32_t>(std::lround(std::cos(a) * 45)), colour);
  }
  ArtDisc(c, m, m, 4, 4, kSteel + 24);  // the needle's hub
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

}  // namespace

bool ArtWriteGauges(const std::string& dataDir) {
  BankBuilder bank;
  while (bank.Count() < kDialEntry) AddDot(bank);  // the other bridge sprites come with the bridge
  AddDial(bank);
  AddFloodFrame(bank);
  const std::vector<uint8_t> image = bank.Build();
  return !image.empty() && bank.Count() == kFloodFrameEntry + 1 && ArtWriteFile(dataDir + "/BRDGSPR.SHP", image);
}
