// PCX decoding, the PCX palette, the picture size and the row copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/res.h"
#include "tests/platform/gfx_canvas.h"
#include "tests/support/res_fixtures.h"

namespace {

using fixture::Bytes;
using Rows = std::vector<std::string>;

int32_t Size(const Bytes& b) { return static_cast<int32_t>(b.size()); }

// A picture of w x h whose pixel (x, y) is (x * 3 + y * 7) % 256, coded the
// way writers code it: runs and plain bytes, both forms of coded byte.
Bytes Pattern(int32_t w, int32_t h, int32_t perLine) {
  Bytes data, line(static_cast<size_t>(perLine));
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < perLine; ++x)
      line[static_cast<size_t>(x)] = static_cast<uint8_t>(x < w ? ((x / 4) * 3 + y * 7) % 256 : 0);
    fixture::PcxCodeLine(data, line.data(), line.size());
  }
  return fixture::Pcx(static_cast<uint16_t>(w - 1), static_cast<uint16_t>(h - 1),
                      static_cast<uint16_t>(perLine), data);
}

uint8_t PatternAt(int32_t x, int32_t y) { return static_cast<uint8_t>(((x / 4) * 3 + y * 7) % 256); }

TEST(PcxDecode, FullScreenFillsExactlyAndSmallerViewsClip) {
  const Bytes pcx = Pattern(640, 480, 640);
  EXPECT_EQ(GfxPcxSize(pcx.data(), Size(pcx)), (640 << 16) | 480);
  Canvas screen(640, 480, 1);
  EXPECT_EQ(GfxDecodePcx(screen.view(), pcx.data(), Size(pcx)), 0);
  int32_t wrong = 0;
  for (int32_t y = 0; y < 480; ++y)
    for (int32_t x = 0; x < 640; ++x) wrong += screen.At(x, y) != PatternAt(x, y);
  EXPECT_EQ(wrong, 0);
  // Into a 320 x 200 view on a larger bitmap: columns 0..319 of rows 0..199.
  Canvas big(400, 300, 1);
  const View small = big.ViewOf(10, 20, 329, 219);
  GfxDecodePcx(&small, pcx.data(), Size(pcx));
  for (int32_t y = 0; y < 300; ++y)
    for (int32_t x = 0; x < 400; ++x) {
      const bool inside = x >= 10 && x <= 329 && y >= 20 && y <= 219;
      wrong += big.At(x, y) != (inside ? PatternAt(x - 10, y - 20) : 1);
    }
  EXPECT_EQ(wrong, 0);
}

TEST(PcxDecode, CodedBytesRunsAndLineEnds) {
  using Pixels = std::vector<Bytes>;  // rows of the 5 x 2 canvas
  struct Case {
    const char* what;
    uint16_t perLine, lines;
    Bytes data;
    Pixels rows;
  };
  const Case cases[] = {
      // Odd width 3 with B = 4: the pad byte lands in column 3.
      {"pad byte", 4, 2, {1, 2, 3, 9, 194, 4, 5, 6}, {{1, 2, 3, 9, 0}, {4, 4, 5, 6, 0}}},
      // 193 is a run of one; 192 stores nothing.
      {"run of one and of none", 3, 1, {193, 200, 192, 77, 5, 6}, {{200, 5, 6, 0, 0}, {0, 0, 0, 0, 0}}},
      // A run that straddles the line end is cut; the next line starts with
      // the coded byte after the run's value byte.
      {"straddling run", 3, 2, {1, 197, 8, 2, 3, 4}, {{1, 8, 8, 0, 0}, {2, 3, 4, 0, 0}}},
      // Values of 192 and above can only be stored as runs.
      {"high values", 2, 1, {193, 255, 193, 192}, {{255, 192, 0, 0, 0}, {0, 0, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    const Bytes pcx = fixture::Pcx(static_cast<uint16_t>(c.perLine - 1),
                                   static_cast<uint16_t>(c.lines - 1), c.perLine, c.data);
    Canvas canvas(5, 2);
    GfxDecodePcx(canvas.view(), pcx.data(), Size(pcx));
    const Bytes& px = canvas.pixels();
    EXPECT_EQ((Pixels{Bytes(px.begin(), px.begin() + 5), Bytes(px.begin() + 5, px.end())}), c.rows)
        << c.what;
  }
}

TEST(PcxDecode, HeaderExtentAndOriginsAreRespected) {
  // Ymin 5, Ymax 6: two lines; Xmin and Xmax play no part.
  const Bytes pcx = fixture::Pcx(100, 6, 2, {1, 2, 3, 4, 5, 6}, Bytes(768, 0), 90, 5);
  EXPECT_EQ(GfxPcxSize(pcx.data(), Size(pcx)), (11 << 16) | 2);
  Canvas canvas(4, 3);
  GfxDecodePcx(canvas.view(), pcx.data(), Size(pcx));
  EXPECT_EQ(canvas.Rows(), (Rows{"12..", "34..", "...."}));
  // A view whose corner lies left of and above its bitmap.
  Canvas shifted(4, 3);
  const View v = shifted.ViewOf(-1, -1, 3, 2);
  GfxDecodePcx(&v, pcx.data(), Size(pcx));
  EXPECT_EQ(shifted.Rows(), (Rows{"4...", "....", "...."}));
}

TEST(PcxDecode, DamagedPicturesNeverReadOrWriteOutOfBounds) {
  const Bytes pcx = Pattern(8, 4, 8);
  // Cut inside the data (the palette gone too): lines decoded up to the cut
  // are kept, the line it falls in keeps its decoded part, nothing after.
  const size_t cut = 128 + 12;
  const Bytes truncated(pcx.begin(), pcx.begin() + static_cast<long>(cut));
  Canvas canvas(8, 4, 99);
  GfxDecodePcx(canvas.view(), truncated.data(), Size(truncated));
  Canvas whole(8, 4, 99);
  GfxDecodePcx(whole.view(), pcx.data(), Size(pcx));
  EXPECT_EQ(canvas.Rows()[0], whole.Rows()[0]);
  EXPECT_EQ(canvas.Rows()[3], std::string(8, Canvas::ToChar(99)));
  // A header alone, or less, draws nothing.
  for (int32_t n : {0, 60, 128}) {
    Canvas c(8, 4, 99);
    GfxDecodePcx(c.view(), pcx.data(), n);
    EXPECT_EQ(c.Rows(), Rows(4, std::string(8, Canvas::ToChar(99)))) << n;
  }
  // Lines longer than the line buffer: the first 3328 bytes of each are kept.
  Bytes data;
  for (int32_t line = 0; line < 2; ++line)
    for (int32_t i = 0; i < 1100; ++i) data.insert(data.end(), {255, static_cast<uint8_t>(line + 3)});
  const Bytes wide = fixture::Pcx(60000, 1, 60000, data);
  Canvas wideCanvas(4000, 2);
  GfxDecodePcx(wideCanvas.view(), wide.data(), Size(wide));
  // 1100 runs of 63 = 69300 bytes: line 0 takes 60000, the last run is cut,
  // and line 1 starts with the next coded byte.
  EXPECT_EQ(wideCanvas.At(3327, 0), 3);
  EXPECT_EQ(wideCanvas.At(3328, 0), 0);
  EXPECT_EQ(wideCanvas.At(0, 1), 3);
  EXPECT_EQ(GfxPcxSize(pcx.data(), 11), 0);
}

TEST(PcxPalette, SixBitEntriesFromTheLastBytes) {
  Bytes palette(768, 0);
  palette[0] = 255;
  palette[1] = 128;
  palette[2] = 4;
  palette[767] = 3;
  Bytes file = fixture::Pcx(0, 0, 1, {7}, palette);
  uint8_t out[768];
  std::memset(out, 0xAA, sizeof out);
  GfxPcxPalette(file.data(), Size(file), out);
  EXPECT_EQ(out[0], 63);
  EXPECT_EQ(out[1], 32);
  EXPECT_EQ(out[2], 1);
  EXPECT_EQ(out[767], 0);
  // A file shorter than a palette leaves the destination alone.
  std::memset(out, 0xAA, sizeof out);
  GfxPcxPalette(file.data(), 767, out);
  EXPECT_EQ(out[0], 0xAA);
}

TEST(PcxCopyRow, ClipsLeftRightAndOutsideRows) {
  const uint8_t src[6] = {1, 2, 3, 4, 5, 6};
  Canvas canvas(5, 3);
  const View v = canvas.ViewOf(-2, 0, 3, 1);
  GfxCopyRow(&v, 0, src, 6);
  GfxCopyRow(&v, 2, src, 6);  // row outside the view
  GfxCopyRow(&v, -1, src, 6);
  GfxCopyRow(&v, 1, src, 1);  // wholly left of the bitmap
  EXPECT_EQ(canvas.Rows(), (Rows{"3456.", ".....", "....."}));
}

}  // namespace
