// Software rendering into 8-bit memory bitmaps: the bitmap and view records,
// the clipping rules every primitive shares, and the raster primitives
// (pixels, lines, fills, copies, ellipses, polygons, fixed-point rotation).
// The video driver only moves finished pixels and palette entries.
#pragma once

#include <cstdint>

// An 8-bit pixel buffer, rows back to back, the row stride always the width.
// A bitmap whose width or height is below 1 is refused by every primitive.
struct Bitmap {
  uint8_t* pixels;
  int32_t widthMinus1;   // width - 1
  int32_t heightMinus1;  // height - 1
  int32_t spare0;        // 0 in every bitmap the programs build; read by nobody
  int32_t spare1;
};

// A window on a bitmap. The rectangle (x0, y0)..(x1, y1) is inclusive, in
// bitmap pixels, and may reach beyond the bitmap on any side: it is never
// stored clipped. Drawing coordinates are relative to (x0, y0) as stored.
struct View {
  Bitmap* bitmap;
  int32_t x0, y0;
  int32_t x1, y1;
};

// Results shared by the primitives. Anything negative means nothing was drawn.
inline constexpr int32_t GFX_ERR_BAD_BITMAP = -1;  // width or height below 1
inline constexpr int32_t GFX_ERR_EMPTY_CLIP = -2;  // view misses its bitmap
inline constexpr int32_t GFX_ERR_OUTSIDE = -3;     // wholly outside the clip
inline constexpr int32_t GFX_ERR_EMPTY = -4;       // nothing to draw

// How GfxDrawLine treats each point. Values below 0 plot, 2 and above call.
inline constexpr int32_t LINE_MODE_PLOT = 0;       // value: the colour
inline constexpr int32_t LINE_MODE_TRANSLATE = 1;  // value: const uint8_t[256]
inline constexpr int32_t LINE_MODE_CALLBACK = 2;   // value: a GfxPointFn

// Receives the view-relative coordinates of each point of a callback line.
using GfxPointFn = void (*)(int32_t x, int32_t y);

// The display state built at start-up: the 640 x 480 back buffer (pixels
// from the arena), the full-screen view on it, and the view that the drawing
// wrappers and the picture loader draw into (the screen view by default).
inline constexpr int32_t GFX_SCREEN_WIDTH = 640;
inline constexpr int32_t GFX_SCREEN_HEIGHT = 480;
extern Bitmap gBackBuffer;
extern View gScreenView;
extern View* gCurView;

// round(65536 * cos(i / 10 degrees)) for i = 0 .. 900.
extern const int32_t gGfxCosTable[901];

// Pixels. GfxSetPixel returns the value the pixel had (0..255).
int32_t GfxSetPixel(const View* view, int32_t x, int32_t y, int32_t colour);
int32_t GfxGetPixel(const View* view, int32_t x, int32_t y);

// Both ends included. Returns 0 when drawn whole, 1 when drawn after moving
// an end onto the clip rectangle, 2 when nothing lay inside it.
int32_t GfxDrawLine(const View* view, int32_t x1, int32_t y1, int32_t x2,
                    int32_t y2, int32_t mode, intptr_t value);

// Rectangles and copies.
int32_t GfxFillView(const View* view, int32_t colour);
int32_t GfxCheckerFill(const View* view, int32_t x0, int32_t y0, int32_t x1,
                       int32_t y1, int32_t colour);
// Places source point (sx, sy) on destination point (dx, dy) and transfers
// the overlap of both clip rectangles: copied when fill is outside 0..255,
// else filled with fill.
int32_t GfxCopyView(const View* src, int32_t sx, int32_t sy, const View* dst,
                    int32_t dx, int32_t dy, int32_t fill);
// Moves a view's contents by (dx, dy). wrap != 1: extra is the colour of the
// uncovered part. wrap == 1: extra points to a work buffer of w x h bytes (a
// null buffer asks for the size, which is returned).
int32_t GfxScrollView(const View* view, int32_t dx, int32_t dy, int32_t wrap,
                      intptr_t extra);
// Copies `from` onto `to` at the same view coordinates (the overlap of both
// clip rectangles), pixel by pixel in the scattered order of a maximal-length
// shift register, so one picture dissolves into the other. Results as
// GfxCopyView's.
int32_t GfxDissolve(const View* from, const View* to);

// Axis-aligned ellipses, radii non-negative.
int32_t GfxDrawEllipse(const View* view, int32_t cx, int32_t cy, int32_t rx,
                       int32_t ry, int32_t colour);
int32_t GfxFillEllipse(const View* view, int32_t cx, int32_t cy, int32_t rx,
                       int32_t ry, int32_t colour);

// Fixed point: angles in tenths of a degree, values in 16.16.
struct GfxPoint {
  int32_t x, y;
};
void GfxSinCos(int32_t angle, int32_t* cosine, int32_t* sine);
void GfxMulFixed(int32_t a, int32_t b, int32_t* result);
// Scales the point's offset from the centre, then turns it by angle
// (clockwise on the screen for a positive angle).
void GfxRotatePoint(const GfxPoint* point, GfxPoint* result,
                    const GfxPoint* centre, int32_t angle, int32_t xScale,
                    int32_t yScale);

// A polygon corner. x and y are relative to the clip rectangle's top-left
// corner (the view's corner clamped to its bitmap); colour, u and v are 16.16.
struct PolygonVertex {
  int32_t x;
  int32_t y;
  int32_t colour;
  int32_t u;
  int32_t v;
  int32_t spare;
};

// Convex polygons, edges inclusive, in the first vertex's colour.
void GfxFillPolygon(const View* view, int32_t n, const PolygonVertex* vertices);
// The same scan conversion with per-pixel colours: each vertex's 16.16 colour
// is interpolated and a pixel takes its integer part. The dithered fills add
// `amount` (16.16) on every second pixel, shifted by one pixel a row; the
// additive one adds the shade to the pixel already there.
void GfxShadePolygon(const View* view, int32_t n, const PolygonVertex* vertices);
void GfxDitherShadePolygon(const View* view, int32_t amount, int32_t n,
                           const PolygonVertex* vertices);
void GfxDitherShadeAddPolygon(const View* view, int32_t amount, int32_t n,
                              const PolygonVertex* vertices);
void GfxTranslatePolygon(const View* view, int32_t n,
                         const PolygonVertex* vertices, const uint8_t* table);
void GfxSetShadeTable(const uint8_t* table);
// Affine mapping of texel (u, v), clamped to the texture. mode 0 the texel,
// 1 its shade-table entry, 2 the texel unless 255, 3 (and any other) the
// shade-table entry unless that is 255.
void GfxTextureMapPolygon(const View* view, int32_t n,
                          const PolygonVertex* vertices, const Bitmap* texture,
                          int32_t mode);

// Palette fades through the video driver; waits are in centiseconds.
void GfxFadeOut(int32_t wait, int32_t step);
void GfxFadeIn(int32_t wait, int32_t step);
