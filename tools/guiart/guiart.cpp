// Draws the GUI sprite bank with the programs' own raster primitives and
// writes it through their shape encoder:
//
//   guiart OUT/GUISPR.SHP
//
// Sprite 0 is the heading dial's face: a disc 57 pixels across whose drawing
// point is its centre. The dial's needles (21 pixels long) are drawn over it
// and the face is drawn again before each new needle, so the face covers the
// needles' whole circle. Colours are the GUI's normal set.
#include <cstdio>
#include <vector>

#include "platform/gfx.h"
#include "platform/shape.h"

namespace {

constexpr int32_t kKey = 255;
constexpr int32_t kField = 151, kFace = 154, kShadow = 155, kLight = 153, kInk = 152;

constexpr int32_t kDialSize = 60;
constexpr int32_t kDialCentre = 29;  // the dial's hot area runs from -29 to +30

// A tick from radius r0 to r1 at a bearing in whole degrees (0 up, clockwise).
void Tick(const View* view, int32_t degrees, int32_t r0, int32_t r1, int32_t colour) {
  int32_t cosine, sine;
  GfxSinCos(degrees * 10, &cosine, &sine);
  auto at = [&](int32_t r, int32_t* x, int32_t* y) {
    *x = kDialCentre + ((sine * r + 32768) >> 16);
    *y = kDialCentre - ((cosine * r + 32768) >> 16);
  };
  int32_t x0, y0, x1, y1;
  at(r0, &x0, &y0);
  at(r1, &x1, &y1);
  GfxDrawLine(view, x0, y0, x1, y1, LINE_MODE_PLOT, colour);
}

void DrawDialFace(const View* view) {
  GfxFillView(view, kKey);
  const int32_t c = kDialCentre;
  // A bevelled rim: light edge above left, shadow below right, face between.
  GfxFillEllipse(view, c, c, 28, 28, kShadow);
  GfxFillEllipse(view, c - 1, c - 1, 27, 27, kLight);
  GfxFillEllipse(view, c, c, 26, 26, kFace);
  // The field the needles sweep, sunk into the face.
  GfxFillEllipse(view, c, c, 24, 24, kShadow);
  GfxFillEllipse(view, c + 1, c + 1, 23, 23, kLight);
  GfxFillEllipse(view, c, c, 23, 23, kField);
  for (int32_t deg = 0; deg < 360; deg += 10) {
    if (deg % 90 == 0) Tick(view, deg, 16, 23, kInk);
    else if (deg % 30 == 0) Tick(view, deg, 19, 23, kInk);
    else Tick(view, deg, 21, 23, kShadow);
  }
  // North marked by a small arrowhead inside its tick.
  for (int32_t row = 0; row < 4; ++row)
    GfxDrawLine(view, c - row, c - 15 + row, c + row, c - 15 + row, LINE_MODE_PLOT, kInk);
  GfxFillEllipse(view, c, c, 2, 2, kInk);
}

void Put32(std::vector<uint8_t>* out, int32_t v) {
  for (int32_t i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: guiart OUT.SHP\n");
    return 1;
  }
  std::vector<uint8_t> pixels(kDialSize * kDialSize);
  Bitmap bitmap{pixels.data(), kDialSize - 1, kDialSize - 1, 0, 0};
  View view{&bitmap, 0, 0, kDialSize - 1, kDialSize - 1};
  DrawDialFace(&view);

  const int32_t size = GfxEncodeShape(&view, -1, kDialCentre, kDialCentre, nullptr);
  if (size < SHAPE_HEADER_BYTES) {
    std::fprintf(stderr, "guiart: cannot encode the dial face\n");
    return 1;
  }
  std::vector<uint8_t> shape(static_cast<size_t>(size));
  GfxEncodeShape(&view, -1, kDialCentre, kDialCentre, shape.data());

  // The bank: an unread word, the count, one directory entry without a
  // palette block, then the shape.
  std::vector<uint8_t> bank;
  Put32(&bank, 0);
  Put32(&bank, 1);
  Put32(&bank, 16);
  Put32(&bank, 0);
  bank.insert(bank.end(), shape.begin(), shape.end());
  if (!GfxBankCheck(bank.data(), static_cast<int32_t>(bank.size()))) {
    std::fprintf(stderr, "guiart: the built bank does not pass the bank check\n");
    return 1;
  }
  FILE* out = std::fopen(argv[1], "wb");
  bool written = out != nullptr && std::fwrite(bank.data(), 1, bank.size(), out) == bank.size();
  if (out != nullptr && std::fclose(out) != 0) written = false;
  if (!written) {
    std::fprintf(stderr, "guiart: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
