/*
 * Copies rectangles between caller bitmaps and the 8-bit screen buffer, and keeps the palette that
 * turns those pixels into colours. Both directions go through Clip, which reduces a request to the
 * part present on both sides, so the row copies need no bounds checks of their own. Writes that
 * may alter the picture set the changed flag; nothing here clears it, which is left to the code
 * that presents the screen. HostScreenInit must run first, because clipping relies on the buffer
 * matching the stored size.
 */
#include "platform/host/host_screen.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx.h"

// Neither size may be negative, as both are cast to size_t before they are multiplied. The screen
// starts marked as changed, so the blank picture counts as not yet presented.
void HostScreenInit(HostScreen& screen, int32_t width, int32_t height) {
  screen.info.width = width;
  screen.info.height = height;
  screen.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  std::memset(screen.palette, 0, sizeof screen.palette);
  screen.changed = true;
}

namespace {

// The part of the screen rectangle whose pixels exist on the screen and, at
// the same offset from the bitmap's origin (ox, oy), in the bitmap.
struct Span {
  int32_t x0, y0, x1, y1;  // screen, inclusive
  int32_t bx, by;          // bitmap pixel of (x0, y0)
};

// Works in 64 bits so that extreme coordinates cannot overflow before they are clamped. Example:
// x0 = -5, x1 = 200, ox = 0 with a bitmap 100 wide on a screen 640 wide gives screen columns 0 to
// 94, and bx = 5 skips the bitmap columns left of the screen.
bool Clip(const ScreenInfo& info, const Bitmap* bitmap, int32_t ox, int32_t oy, int32_t x0, int32_t y0,
          int32_t x1, int32_t y1, Span& span) {
  if (bitmap == nullptr || bitmap->pixels == nullptr || bitmap->widthMinus1 < 0 || bitmap->heightMinus1 < 0) {
    return false;
  }
  const int64_t bw = int64_t{bitmap->widthMinus1} + 1;
  const int64_t bh = int64_t{bitmap->heightMinus1} + 1;
  // Screen x maps to bitmap x - x0 + ox.
  int64_t sx0 = std::max<int64_t>({x0, 0, int64_t{x0} - ox});
  int64_t sy0 = std::max<int64_t>({y0, 0, int64_t{y0} - oy});
  int64_t sx1 = std::min<int64_t>({x1, int64_t{info.width} - 1, int64_t{x0} - ox + bw - 1});
  int64_t sy1 = std::min<int64_t>({y1, int64_t{info.height} - 1, int64_t{y0} - oy + bh - 1});
  if (sx0 > sx1 || sy0 > sy1) return false;
  span = {static_cast<int32_t>(sx0), static_cast<int32_t>(sy0), static_cast<int32_t>(sx1), static_cast<int32_t>(sy1),
          static_cast<int32_t>(sx0 - x0 + ox), static_cast<int32_t>(sy0 - y0 + oy)};
  return true;
}

void Put(HostScreen& screen, const Bitmap* bitmap, int32_t ox, int32_t oy, int32_t x0, int32_t y0, int32_t x1,
         int32_t y1) {
  Span s;
  if (!Clip(screen.info, bitmap, ox, oy, x0, y0, x1, y1, s)) return;
  const size_t stride = static_cast<size_t>(bitmap->widthMinus1) + 1;
  const size_t n = static_cast<size_t>(s.x1 - s.x0 + 1);
  for (int32_t y = s.y0; y <= s.y1; ++y) {
    const uint8_t* from = bitmap->pixels + static_cast<size_t>(s.by + (y - s.y0)) * stride + static_cast<size_t>(s.bx);
    uint8_t* to = screen.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(screen.info.width) +
                  static_cast<size_t>(s.x0);
    std::memcpy(to, from, n);
  }
  screen.changed = true;
}

}  // namespace

int32_t HostScreenPutBitmap(HostScreen& screen, const Bitmap* bitmap, int32_t x0, int32_t y0, int32_t x1,
                            int32_t y1) {
  Put(screen, bitmap, 0, 0, x0, y0, x1, y1);
  return 0;
}

// Passing the rectangle's own corner as the bitmap origin cancels the offset in Clip: screen pixel
// (x, y) comes from bitmap pixel (x, y), whereas HostScreenPutBitmap starts at the bitmap's (0,
// 0).
int32_t HostScreenPutViewRect(HostScreen& screen, const View* view, int32_t x0, int32_t y0, int32_t x1,
                              int32_t y1) {
  if (view != nullptr) Put(screen, view->bitmap, x0, y0, x0, y0, x1, y1);
  return 0;
}

int32_t HostScreenGetScreen(const HostScreen& screen, Bitmap* bitmap, int32_t x0, int32_t y0, int32_t x1,
                            int32_t y1) {
  Span s;
  // Bitmap pixels outside the overlap keep their former contents.
  if (!Clip(screen.info, bitmap, 0, 0, x0, y0, x1, y1, s)) return 0;
  const size_t stride = static_cast<size_t>(bitmap->widthMinus1) + 1;
  const size_t n = static_cast<size_t>(s.x1 - s.x0 + 1);
  for (int32_t y = s.y0; y <= s.y1; ++y) {
    uint8_t* to = bitmap->pixels + static_cast<size_t>(s.by + (y - s.y0)) * stride + static_cast<size_t>(s.bx);
    const uint8_t* from = screen.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(screen.info.width) +
                          static_cast<size_t>(s.x0);
    std::memcpy(to, from, n);
  }
  return 0;
}

int32_t HostScreenGetColour(const HostScreen& screen, int32_t index, uint8_t* rgb) {
  if (index < 0 || index > 255 || rgb == nullptr) return 0;
  std::memcpy(rgb, screen.palette + index * 3, 3);
  return 0;
}

int32_t HostScreenSetColour(HostScreen& screen, int32_t index, const uint8_t* rgb) {
  if (index < 0 || index > 255 || rgb == nullptr) return 0;
  for (int c = 0; c < 3; ++c) {
    // Only the low six bits count, so 64 becomes 0 and 255 becomes 63. Storing a colour that is
    // already there leaves the changed flag alone.
    const uint8_t v = static_cast<uint8_t>(rgb[c] & 63);
    if (screen.palette[index * 3 + c] != v) screen.changed = true;
    screen.palette[index * 3 + c] = v;
  }
  return 0;
}

void HostScreenToRgb(const HostScreen& screen, std::vector<uint8_t>& rgb) {
  rgb.resize(screen.pixels.size() * 3);
  for (size_t i = 0; i < screen.pixels.size(); ++i) {
    const uint8_t* p = screen.palette + screen.pixels[i] * 3;
    rgb[i * 3 + 0] = HostScreenChannel8(p[0]);
    rgb[i * 3 + 1] = HostScreenChannel8(p[1]);
    rgb[i * 3 + 2] = HostScreenChannel8(p[2]);
  }
}
