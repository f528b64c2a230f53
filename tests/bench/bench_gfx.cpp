// Hot paths of the raster primitives and the screen update: a full-screen
// polygon fill, a screenful of clipped lines, and the whole back buffer put
// on the screen through the hosts' shared screen code.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/gfx.h"
#include "platform/host/host_screen.h"
#include "platform/mem.h"
#include "platform/ui_draw.h"
#include "platform/vid.h"

namespace {

// An off-screen drawing surface for the polygon and line benchmarks. The view points to the bitmap
// and the bitmap to the pixels, so the members must stay declared in this order, and a copied
// Screen would still draw into the original's pixels.
struct Screen {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(640 * 480, 0);
  Bitmap bitmap{pixels.data(), 639, 479, 0, 0};
  View view{&bitmap, 0, 0, 639, 479};
};

void BM_FillPolygonFullScreen(benchmark::State& state) {
  Screen s;
  const PolygonVertex corners[4] = {
      {0, 0, 7 << 16, 0, 0, 0}, {639, 0, 7 << 16, 0, 0, 0},
      {639, 479, 7 << 16, 0, 0, 0}, {0, 479, 7 << 16, 0, 0, 0}};
  for (auto _ : state) {
    GfxFillPolygon(&s.view, 4, corners);
    // Makes the compiler treat the pixels as read, so the drawing cannot be dropped as unused.
    benchmark::ClobberMemory();
  }
  // One byte a pixel gives 307200 bytes for each fill.
  state.SetBytesProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(BM_FillPolygonFullScreen);

void BM_FillPolygonClippedTriangle(benchmark::State& state) {
  // A triangle larger than the screen on three sides: clipped every row.
  Screen s;
  // The sides spread as they go down: row 0 spans about x 147 to 493, row 479 about -268 to 908.
  // From about row 170 both ends lie off the screen.
  const PolygonVertex tri[3] = {
      {320, -200, 3 << 16, 0, 0, 0}, {1100, 700, 3 << 16, 0, 0, 0}, {-460, 700, 3 << 16, 0, 0, 0}};
  for (auto _ : state) {
    GfxFillPolygon(&s.view, 3, tri);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillPolygonClippedTriangle);

void BM_DrawLinesClipped(benchmark::State& state) {
  // 256 lines fanning out from the centre to well beyond every edge.
  Screen s;
  for (auto _ : state) {
    for (int32_t i = 0; i < 256; ++i) {
      int32_t c, sn;
      // Divides a full turn of 3600 into 256 steps, so i = 64 gives 900, a quarter turn.
      GfxSinCos(i * 3600 / 256, &c, &sn);
      GfxDrawLine(&s.view, 320, 240, 320 + (c >> 6), 240 + (sn >> 6), LINE_MODE_PLOT, i);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawLinesClipped);

// The driver table holds plain function pointers with no context argument, so the functions below
// reach their screen through this global.
HostScreen gScreen;
int32_t Nothing() { return 0; }
const ScreenInfo* Info() { return &gScreen.info; }
int32_t PutBitmap(const Bitmap* b, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return HostScreenPutBitmap(gScreen, b, x0, y0, x1, y1);
}
int32_t GetScreen(Bitmap* b, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return HostScreenGetScreen(gScreen, b, x0, y0, x1, y1);
}
int32_t GetColour(int32_t i, uint8_t* rgb) { return HostScreenGetColour(gScreen, i, rgb); }
int32_t SetColour(int32_t i, const uint8_t* rgb) { return HostScreenSetColour(gScreen, i, rgb); }
int32_t PutViewRect(const View* v, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return HostScreenPutViewRect(gScreen, v, x0, y0, x1, y1);
}
// The entries are matched by position, so they must keep the order of the table's fields.
const VideoDriverTable kTable = {&Info,      &Nothing,   &Nothing,   &Nothing, &Nothing,
                                 &Nothing,   &PutBitmap, &GetScreen, &GetColour, &SetColour,
                                 &Nothing,   &PutViewRect, &Nothing};

void BM_PresentBackBuffer(benchmark::State& state) {
  // The driver is bound and the arena set up before the pixels are allocated. Each run repeats
  // this.
  HostScreenInit(gScreen, 640, 480);
  VidBindDriver(&kTable);
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  gBackBuffer.pixels = UiAllocPixels(640, 480);
  // Fills the buffer once, outside the loop, so only the showing is timed.
  GfxFillView(&gScreenView, 9);
  for (auto _ : state) {
    UiShowBitmap(&gBackBuffer, 0, 0);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 640 * 480);
  MemFree(gBackBuffer.pixels);
  // Cleared so that the global does not keep pointing at freed memory.
  gBackBuffer.pixels = nullptr;
}
BENCHMARK(BM_PresentBackBuffer);

void BM_UpdateRectBackBuffer(benchmark::State& state) {
  HostScreenInit(gScreen, 640, 480);
  VidBindDriver(&kTable);
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  gBackBuffer.pixels = UiAllocPixels(640, 480);
  for (auto _ : state) {
    // Inclusive corners: this covers the whole 640 by 480 pixels counted below.
    UiUpdateRect(&gScreenView, 0, 0, 639, 479);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 640 * 480);
  MemFree(gBackBuffer.pixels);
  gBackBuffer.pixels = nullptr;
}
BENCHMARK(BM_UpdateRectBackBuffer);

}  // namespace
