// The display globals, the view check, and the single-pixel and whole-view
// primitives.
#include <algorithm>
#include <cstring>

#include "platform/gfx.h"
#include "platform/gfx_clip.h"

// Provides the screen's bitmap, its full-size view and the current-view pointer, and turns a View
// into the GfxClip that the pixel, fill and checker primitives work on. Each primitive calls
// GfxCheckView first and hands its error back unchanged. View coordinates become bitmap
// coordinates by adding ox and oy, and are then tested against the clip's inclusive edges.
// gBackBuffer starts with null pixels, so drawing through gScreenView gives GFX_ERR_BAD_BITMAP
// until they are set.
Bitmap gBackBuffer = {nullptr, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1, 0, 0};
View gScreenView = {&gBackBuffer, 0, 0, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1};
View* gCurView = &gScreenView;

// Fills *clip only on success; after an error it is left as it was and must not be read.
int32_t GfxCheckView(const View* view, GfxClip* clip) {
  if (view == nullptr || view->bitmap == nullptr) return GFX_ERR_BAD_BITMAP;
  const Bitmap* bm = view->bitmap;
  // Computed wide so that a width field of INT32_MAX cannot wrap.
  const int64_t width = static_cast<int64_t>(bm->widthMinus1) + 1;
  const int64_t height = static_cast<int64_t>(bm->heightMinus1) + 1;
  if (width < 1 || height < 1 || width > INT32_MAX || height > INT32_MAX ||
      bm->pixels == nullptr)
    return GFX_ERR_BAD_BITMAP;
  // The view is intersected with the bitmap, both ends inclusive: x0 = -10 and x1 = 700 on a
  // bitmap 640 wide give columns 0 to 639.
  const int64_t cx0 = std::max<int64_t>(view->x0, 0);
  const int64_t cy0 = std::max<int64_t>(view->y0, 0);
  const int64_t cx1 = std::min<int64_t>(view->x1, width - 1);
  const int64_t cy1 = std::min<int64_t>(view->y1, height - 1);
  if (cx1 < cx0 || cy1 < cy0) return GFX_ERR_EMPTY_CLIP;
  clip->pixels = bm->pixels;
  clip->width = static_cast<int32_t>(width);
  clip->height = static_cast<int32_t>(height);
  clip->cx0 = static_cast<int32_t>(cx0);
  clip->cy0 = static_cast<int32_t>(cy0);
  clip->cx1 = static_cast<int32_t>(cx1);
  clip->cy1 = static_cast<int32_t>(cy1);
  // The origin is the view's unclipped corner. With x0 = -10, view column 10 is bitmap column 0;
  // using cx0 instead would shift the picture whenever the view hangs over the left or top edge.
  clip->ox = view->x0;
  clip->oy = view->y0;
  return 0;
}

namespace {

// The pixel under view point (x, y), or null when it lies outside the clip.
// Sets *result to the view check's failure or GFX_ERR_OUTSIDE.
uint8_t* PixelOf(const View* view, int32_t x, int32_t y, int32_t* result) {
  GfxClip c;
  *result = GfxCheckView(view, &c);
  if (*result != 0) return nullptr;
  // Added in 64 bits so that a huge x or y cannot wrap round into the clip.
  const int64_t bx = static_cast<int64_t>(x) + c.ox;
  const int64_t by = static_cast<int64_t>(y) + c.oy;
  if (bx < c.cx0 || bx > c.cx1 || by < c.cy0 || by > c.cy1) {
    *result = GFX_ERR_OUTSIDE;
    return nullptr;
  }
  return GfxPixelAt(c, static_cast<int32_t>(bx), static_cast<int32_t>(by));
}

}  // namespace

// Returns the colour that was there before, 0 to 255, or the error from PixelOf. Only the low byte
// of colour is stored, so -1 writes 255.
int32_t GfxSetPixel(const View* view, int32_t x, int32_t y, int32_t colour) {
  int32_t result;
  uint8_t* p = PixelOf(view, x, y, &result);
  if (p == nullptr) return result;
  const int32_t old = *p;
  *p = static_cast<uint8_t>(colour);
  return old;
}

int32_t GfxGetPixel(const View* view, int32_t x, int32_t y) {
  int32_t result;
  const uint8_t* p = PixelOf(view, x, y, &result);
  return p == nullptr ? result : *p;
}

int32_t GfxFillView(const View* view, int32_t colour) {
  GfxClip c;
  const int32_t check = GfxCheckView(view, &c);
  if (check != 0) return check;
  const size_t run = static_cast<size_t>(c.cx1 - c.cx0) + 1;
  for (int32_t y = c.cy0; y <= c.cy1; ++y)
    std::memset(GfxPixelAt(c, c.cx0, y), static_cast<uint8_t>(colour), run);
  return 0;
}

int32_t GfxCheckerFill(const View* view, int32_t x0, int32_t y0, int32_t x1,
                       int32_t y1, int32_t colour) {
  GfxClip c;
  const int32_t check = GfxCheckView(view, &c);
  if (check != 0) return check;
  const int64_t left = std::max<int64_t>(static_cast<int64_t>(x0) + c.ox, c.cx0);
  const int64_t top = std::max<int64_t>(static_cast<int64_t>(y0) + c.oy, c.cy0);
  const int64_t right = std::min<int64_t>(static_cast<int64_t>(x1) + c.ox, c.cx1);
  const int64_t bottom = std::min<int64_t>(static_cast<int64_t>(y1) + c.oy, c.cy1);
  if (right < left || bottom < top) return GFX_ERR_EMPTY;
  // The phase follows the clipped rectangle's left and bottom edges.
  for (int64_t y = top; y <= bottom; ++y) {
    // The bottom row starts at left and the row above it one column further on: with left 4 and
    // bottom 10, row 10 gets columns 4, 6, 8 and row 9 gets 5, 7. In a rectangle one column wide,
    // the shifted rows draw nothing.
    const int64_t first = left + ((bottom - y) & 1);
    uint8_t* row = GfxPixelAt(c, 0, static_cast<int32_t>(y));
    for (int64_t x = first; x <= right; x += 2) row[x] = static_cast<uint8_t>(colour);
  }
  return 0;
}
