// Hot paths of pictures, text and shapes: a full-screen picture decode, a
// screen of text, and a screenful of shapes drawn rotated and scaled.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/res.h"
#include "platform/shape.h"
#include "tests/support/res_fixtures.h"

namespace {

using fixture::Bytes;

struct Screen {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(640 * 480, 0);
  Bitmap bitmap{pixels.data(), 639, 479, 0, 0};
  View view{&bitmap, 0, 0, 639, 479};
};

// A 640 x 480 picture of bands and noise, so that both runs and single
// bytes occur as in real art.
Bytes ScreenPicture() {
  Bytes data, line(640);
  uint32_t seed = 12345;
  for (int32_t y = 0; y < 480; ++y) {
    for (int32_t x = 0; x < 640; ++x) {
      seed = seed * 1103515245u + 12345u;
      line[static_cast<size_t>(x)] =
          static_cast<uint8_t>((x / 16 + y / 12) % 3 == 0 ? (seed >> 16) & 0xFF : (x / 40) * 9);
    }
    fixture::PcxCodeLine(data, line.data(), line.size());
  }
  return fixture::Pcx(639, 479, 640, data);
}

void BM_DecodeFullScreenPcx(benchmark::State& state) {
  const Bytes pcx = ScreenPicture();
  Screen screen;
  for (auto _ : state) {
    GfxDecodePcx(&screen.view, pcx.data(), static_cast<int32_t>(pcx.size()));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(BM_DecodeFullScreenPcx);

// 8 x 12 glyphs for every printable byte; a screen is 80 columns by 40 rows.
Bytes TextFont() {
  std::vector<fixture::Glyph> glyphs;
  for (int32_t c = 32; c < 127; ++c) {
    Bytes px(8 * 12);
    for (size_t i = 0; i < px.size(); ++i) px[i] = ((i * 7 + c) % 5 == 0) ? 15 : 0;
    glyphs.push_back({static_cast<uint8_t>(c), 8, px});
  }
  return fixture::Font(12, 0, glyphs);
}

void BM_ScreenOfText(benchmark::State& state) {
  const Bytes image = TextFont();
  const Font* font = reinterpret_cast<const Font*>(image.data());
  uint8_t table[256];
  for (int32_t i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(i);
  table[0] = 255;  // transparent background
  char line[81];
  for (int32_t i = 0; i < 80; ++i) line[i] = static_cast<char>(32 + (i * 13) % 95);
  line[80] = 0;
  Screen screen;
  const uint8_t* tables[2] = {nullptr, table};
  for (auto _ : state) {
    for (int32_t row = 0; row < 40; ++row)
      GfxDrawString(&screen.view, 0, row * 12, font, line, tables[state.range(0)]);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 80 * 40);
}
BENCHMARK(BM_ScreenOfText)->Arg(0)->Arg(1)->ArgNames({"table"});

// A 32 x 32 ship-like sprite with transparent corners, its drawing point at
// its centre.
Bytes Sprite() {
  Screen src;
  const View area = {&src.bitmap, 0, 0, 31, 31};
  GfxFillView(&area, 255);
  for (int32_t y = 0; y < 32; ++y)
    for (int32_t x = 0; x < 32; ++x) {
      const int32_t dx = x - 16, dy = y - 16;
      if (dx * dx + 4 * dy * dy < 256) src.pixels[static_cast<size_t>(y) * 640 + x] = static_cast<uint8_t>(20 + (x ^ y) % 7);
    }
  Bytes shape(static_cast<size_t>(GfxEncodeShape(&area, -1, 16, 16, nullptr)));
  GfxEncodeShape(&area, -1, 16, 16, shape.data());
  return fixture::Bank({shape});
}

void BM_ShapesRotatedAndScaled(benchmark::State& state) {
  const Bytes bank = Sprite();
  const ShapeBank* b = reinterpret_cast<const ShapeBank*>(bank.data());
  std::vector<uint8_t> work(32 * 32);
  Screen screen;
  for (auto _ : state) {
    for (int32_t i = 0; i < 500; ++i) {
      const int32_t x = (i * 37) % 660 - 10, y = (i * 53) % 500 - 10;
      const int32_t scale = 40000 + (i % 9) * 8000;
      GfxDrawShapeXform(&screen.view, b, 0, x, y, work.data(), (i * 73) % 3600, scale, scale, 0);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_ShapesRotatedAndScaled);

}  // namespace
