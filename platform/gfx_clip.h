// The view check shared by the raster primitives: validates the bitmap and
// intersects the view rectangle with it. Internal to the gfx_*.cpp files.
#pragma once

#include <cstdint>

#include "platform/gfx.h"

struct GfxClip {
  uint8_t* pixels;
  int32_t width;  // row stride
  int32_t height;
  // Clip rectangle in bitmap coordinates, inclusive.
  int32_t cx0, cy0, cx1, cy1;
  // The view's corner as stored: view point (x, y) is bitmap (x + ox, y + oy).
  int32_t ox, oy;
};

// 0, GFX_ERR_BAD_BITMAP or GFX_ERR_EMPTY_CLIP. A null view, bitmap or pixel
// pointer counts as a bad bitmap.
int32_t GfxCheckView(const View* view, GfxClip* clip);

// Address of bitmap pixel (x, y); the caller has clipped it.
inline uint8_t* GfxPixelAt(const GfxClip& c, int32_t x, int32_t y) {
  return c.pixels + static_cast<int64_t>(y) * c.width + x;
}
