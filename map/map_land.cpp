// The land picture of the view, built from the theatre's display map and
// kept as a one-image shape bank in the cache block, and the background of
// every map draw: autocentre, clamp, land and grid.
#include <algorithm>
#include <cstring>

#include "core/world/db.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "map/map.h"
#include "platform/shape.h"

// Paints the land and sea behind a map view into the current view. Drawing the background first
// settles the view's origin, then draws the land, then lays the grid on top. The land comes from a
// cached image when its keys match the view; otherwise run-length rows are decoded at one of three
// scales and the result is encoded into the cache block. View, keys and block travel together as
// arguments, and the game's own map passes its global set.
MapLandCacheKeys gMapLandKeys = {0, 0, 0, 0};

namespace {

// Four 32-bit words, 4 x 4 = 16 bytes, written by StoreInCache ahead of the encoded image.
constexpr int32_t kCacheHeaderBytes = 16;
constexpr int32_t kCacheShapeMax = kMapLandCacheBytes - kCacheHeaderBytes;
constexpr int32_t kGridStep = 1000000;
constexpr int32_t kGridColour = 7;
constexpr uint8_t kSeaColour = kDisplayClassColour[0];

// Scratch for DrawSampled: one map row spread out to a colour byte per cell, overwritten for each
// row.
uint8_t gRowCells[kLandMapColumns];

void PutInt(uint8_t* at, int32_t v) { std::memcpy(at, &v, sizeof v); }

// Calls draw(colour, first, count) for the runs of the row from column
// `from` on, the run that crosses `from` cut to start there, until a run
// would start at or beyond from + cells.
template <typename Fn>
void WalkRow(int32_t row, int32_t from, int32_t cells, Fn draw) {
  // The row table gives the index of the row's first run, so the row must be below kLandMapRows;
  // the callers test that.
  const uint16_t* runs = gDisplayMapRuns + gDisplayMapRows[row];
  int32_t column = 0;
  // A row has no end mark: it is finished when its run lengths add up to the full column count.
  while (column < kLandMapColumns) {
    const uint16_t word = *runs++;
    const int32_t end = column + DisplayRunLength(word);
    if (end > from) {
      // With from = 100, a run over columns 90 to 119 starts at 100 and is passed on as first 0,
      // count 20.
      const int32_t start = std::max(column, from);
      // Only the start of a run is tested against the limit. The last run may reach past it, so
      // each callback has to cut its right end itself.
      if (start >= from + cells) return;
      draw(kDisplayClassColour[DisplayRunClass(word)], start - from, end - start);
    }
    column = end;
  }
}

// Sampling: one cell in k of every k-th row, written straight into the
// bitmap rows of the view.
void DrawSampled(const MapViewState& view, const View* target, int32_t cx, int32_t cy) {
  // Here k is cells per pixel; in DrawCellBoxes it is pixels per cell.
  const int32_t k = view.scale / kLandCellSize;
  Bitmap* bitmap = target->bitmap;
  const int32_t bw = bitmap->widthMinus1 + 1, bh = bitmap->heightMinus1 + 1;
  for (int32_t j = 0; j < kMapViewHeight; ++j) {
    const int32_t row = cy + j * k;
    const int32_t y = target->y0 + j;
    // The pixels are written directly, so clipping to the bitmap and to the view's edges is done
    // by hand here and again for x below.
    if (y < 0 || y >= bh || y > target->y1) continue;
    // Filling with sea first covers rows and columns that lie beyond the map.
    std::memset(gRowCells, kSeaColour, sizeof gRowCells);
    if (row < kLandMapRows) {
      WalkRow(row, cx, kMapViewWidth * k, [&](uint8_t colour, int32_t first, int32_t count) {
        // The first cell is counted from cx, so cx is added back to get a map column, and the end
        // is cut to the row buffer.
        const int32_t a = cx + first, b = std::min(cx + first + count, kLandMapColumns);
        if (b > a) std::memset(gRowCells + a, colour, static_cast<size_t>(b - a));
      });
    }
    uint8_t* out = bitmap->pixels + static_cast<size_t>(y) * static_cast<size_t>(bw);
    for (int32_t i = 0; i < kMapViewWidth; ++i) {
      const int32_t x = target->x0 + i, cell = cx + i * k;
      if (x < 0 || x >= bw || x > target->x1) continue;
      out[x] = cell < kLandMapColumns ? gRowCells[cell] : kSeaColour;
    }
  }
}

// One cell a pixel: each run a horizontal line.
void DrawCellPerPixel(const View* target, int32_t cx, int32_t cy) {
  for (int32_t j = 0; j < kMapViewHeight && cy + j < kLandMapRows; ++j) {
    WalkRow(cy + j, cx, kMapViewWidth, [&](uint8_t colour, int32_t first, int32_t count) {
      // The line's end is inclusive: first 10 and count 5 give 10 to 14.
      const int32_t last = std::min(first + count, kMapViewWidth) - 1;
      GfxDrawLine(target, first, j, last, j, LINE_MODE_PLOT, colour);
    });
  }
}

// Cells as boxes of k x k pixels.
void DrawCellBoxes(const MapViewState& view, const View* target, int32_t cx, int32_t cy) {
  const int32_t k = kLandCellSize / view.scale;
  // Zero or negative: an origin 3 pixels into a cell gives -3, so the first box begins off the
  // left edge and the cells scroll smoothly.
  const int32_t x0 = -((view.originX % kLandCellSize) / view.scale);
  int32_t y = -((view.originY % kLandCellSize) / view.scale);
  // Rounded up so that a partly shown last cell is included: for a 400 pixel width, x0 = -3 and k
  // = 8 give 410 / 8 = 51 cells.
  const int32_t cellsAcross = (kMapViewWidth - x0 + k - 1) / k;
  for (int32_t row = cy; y < kMapViewHeight && row < kLandMapRows; ++row, y += k) {
    WalkRow(row, cx, cellsAcross, [&](uint8_t colour, int32_t first, int32_t count) {
      const int32_t left = x0 + first * k;
      const int32_t right = std::min(left + count * k - 1, kMapViewWidth - 1);
      if (left >= kMapViewWidth) return;
      // The vertex carries its colour in the upper 16 bits; the same value at all four corners
      // gives a flat box.
      const int32_t c = static_cast<int32_t>(colour) << 16;
      const PolygonVertex box[4] = {{left, y, c, 0, 0, 0},
                                    {right, y, c, 0, 0, 0},
                                    {right, y + k - 1, c, 0, 0, 0},
                                    {left, y + k - 1, c, 0, 0, 0}};
      GfxFillPolygon(target, 4, box);
    });
  }
}

void StoreInCache(const MapViewState& view, MapLandCacheKeys* keys, uint8_t* block, const View* target) {
  // A first pass without an output buffer yields the size, so nothing is written until the image
  // is known to fit.
  const int32_t size = GfxEncodeShape(target, 255, 0, 0, nullptr);
  if (size <= 0 || size > kCacheShapeMax) return;  // drawn afresh every time
  PutInt(block, 0);
  PutInt(block + 4, 1);
  // The image's offset in the block, just behind these four words.
  PutInt(block + 8, kCacheHeaderBytes);
  PutInt(block + 12, 0);
  GfxEncodeShape(target, 255, 0, 0, block + kCacheHeaderBytes);
  // The keys are set once the block is complete. The early return above leaves both untouched, so
  // an older image still matches its keys.
  keys->valid = -1;
  keys->centreX = view.centreX;
  keys->centreY = view.centreY;
  keys->zoomLevel = view.zoomLevel;
}

}  // namespace

// The keys hold only centre and zoom, so a change in the display map itself has to be announced
// through this call.
void MapInvalidateLandCache() { gMapLandKeys.valid = 0; }

void MapDrawLandFor(const MapViewState& view, MapLandCacheKeys* keys, uint8_t* block) {
  const View* target = gCurView;
  if (block != nullptr && keys->valid != 0 && keys->centreX == view.centreX && keys->centreY == view.centreY &&
      keys->zoomLevel == view.zoomLevel) {
    GfxDrawShape(target, reinterpret_cast<const ShapeBank*>(block), 0, 0, 0);
    return;
  }
  if (gDisplayMapRuns == nullptr) return;  // no display map: nothing to draw from
  const int32_t cx = view.originX / kLandCellSize, cy = view.originY / kLandCellSize;
  if (view.scale > kLandCellSize) DrawSampled(view, target, cx, cy);
  else if (view.scale == kLandCellSize) DrawCellPerPixel(target, cx, cy);
  else DrawCellBoxes(view, target, cx, cy);
  // The image is read back from the view, so this must run before the grid is drawn or the lines
  // would be stored with the land.
  if (block != nullptr) StoreInCache(view, keys, block, target);
}

void MapDrawLand() { MapDrawLandFor(gMapView, &gMapLandKeys, gMapLandCache); }

void MapDrawBackgroundFor(MapViewState* view, MapLandCacheKeys* keys, uint8_t* block, int32_t grid) {
  // At the last zoom level the origin is pinned to the map's corner instead of being clamped.
  if (view->scale == gMapScaleTable[kMapZoomLevels - 1]) {
    view->originX = view->originY = 0;
  } else {
    MapClampViewX(view);
    MapClampViewY(view);
  }
  MapDrawLandFor(*view, keys, block);
  if (grid == 0 || view->scale >= kLandCellSize) return;
  const View* target = gCurView;
  // First grid line right of the origin: originX 2800000 gives 1000000 - 800000 = 200000, which at
  // scale 1000 is pixel 200. An origin exactly on a line gives a full step, so no line is drawn on
  // the edge itself.
  for (int32_t off = kGridStep - view->originX % kGridStep; off < kMapViewWidth * view->scale; off += kGridStep) {
    const int32_t x = off / view->scale;
    GfxDrawLine(target, x, 0, x, kMapViewHeight, LINE_MODE_PLOT, kGridColour);
  }
  for (int32_t off = kGridStep - view->originY % kGridStep; off < kMapViewHeight * view->scale; off += kGridStep) {
    const int32_t y = off / view->scale;
    GfxDrawLine(target, 0, y, kMapViewWidth, y, LINE_MODE_PLOT, kGridColour);
  }
}

void MapDrawBackground() {
  if (MapFilterOn(MAPFILTER_AUTOCENTER) != 0) {
    // The index is tested before gShips is read. After that the main target goes before the order
    // target, and the selection is the fallback.
    if (gCurrentShip < 0 || gCurrentShip >= kMaxShips) MapCentreOnSelection();
    else if (gShips[gCurrentShip].mainTarget != -1) MapCentreOnShipTarget();
    else if (gShips[gCurrentShip].orderTarget != -1) MapCentreOnOrderTarget();
    else MapCentreOnSelection();
  }
  MapDrawBackgroundFor(&gMapView, &gMapLandKeys, gMapLandCache, MapFilterOn(MAPFILTER_GRID));
}
