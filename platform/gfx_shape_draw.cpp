// Plain and remapped shape drawing, with a path without clipping tests for
// shapes wholly inside the clip rectangle and a row-by-row clipped path.
#include <algorithm>
#include <cstring>

#include "platform/gfx_clip.h"
#include "platform/gfx_shape_data.h"
#include "platform/shape.h"

namespace {

// Colours drawn as they are.
struct PlainInk {
  static uint8_t Of(uint8_t c) { return c; }
  static void Copy(uint8_t* d, const uint8_t* s, int32_t n) { std::memcpy(d, s, static_cast<size_t>(n)); }
};

// Colours drawn through gGfxRemap.
struct RemapInk {
  static uint8_t Of(uint8_t c) { return gGfxRemap[c]; }
  static void Copy(uint8_t* d, const uint8_t* s, int32_t n) {
    for (int32_t i = 0; i < n; ++i) d[i] = gGfxRemap[s[i]];
  }
};

enum : uint32_t { kLeft = 1, kRight = 2, kAbove = 4, kBelow = 8 };

uint32_t Outcode(const GfxClip& c, int64_t x, int64_t y) {
  uint32_t code = 0;
  if (x < c.cx0) code |= kLeft;
  if (x > c.cx1) code |= kRight;
  if (y < c.cy0) code |= kAbove;
  if (y > c.cy1) code |= kBelow;
  return code;
}

// Rows decoded straight into the bitmap from bitmap point (left, top).
template <class Ink>
void DrawFast(const GfxClip& c, const ShapeView& s, int32_t left, int32_t top) {
  const uint8_t* p = s.rows;
  uint8_t* line = GfxPixelAt(c, left, top);
  for (int32_t row = s.y0; row <= s.y1; ++row, line += c.width) {
    uint8_t* d = line;
    for (uint8_t code; (code = *p++) != 0;) {
      const int32_t n = code >> 1;
      if (code == 1) {
        d += *p++;
      } else if ((code & 1) == 0) {
        std::memset(d, Ink::Of(*p++), static_cast<size_t>(n));
        d += n;
      } else {
        Ink::Copy(d, p, n);
        d += n;
        p += n;
      }
    }
  }
}

// Rows above the clip are only parsed; within a row the parts of runs and
// literals beyond the clip's left and right edges are dropped, and once past
// the right edge the rest of the row is only parsed.
template <class Ink>
void DrawClipped(const GfxClip& c, const ShapeView& s, int32_t left, int32_t top) {
  const uint8_t* p = s.rows;
  int32_t y = top;
  for (; y < c.cy0; ++y) p = GfxSkipShapeRow(p);
  const int32_t last = std::min(top + (s.y1 - s.y0), c.cy1);
  for (; y <= last; ++y) {
    uint8_t* line = GfxPixelAt(c, 0, y);
    int32_t x = left;
    for (uint8_t code; (code = *p++) != 0;) {
      if (code == 1) {
        x += *p++;
        continue;
      }
      const int32_t n = code >> 1;
      const bool run = (code & 1) == 0;
      const int32_t a = std::max(x, c.cx0);
      const int32_t b = std::min(x + n - 1, c.cx1);
      if (a <= b) {
        if (run)
          std::memset(line + a, Ink::Of(*p), static_cast<size_t>(b - a + 1));
        else
          Ink::Copy(line + a, p + (a - x), b - a + 1);
      }
      p += run ? 1 : n;
      x += n;
      if (x > c.cx1) {
        p = GfxSkipShapeRow(p);
        break;
      }
    }
  }
}

template <class Ink>
int32_t Draw(const View* view, const ShapeBank* bank, int32_t index, int32_t x, int32_t y) {
  GfxClip c;
  const int32_t check = GfxCheckView(view, &c);
  if (check != 0) return check;
  ShapeView s;
  if (!GfxShapeOf(bank, index, &s) || s.empty()) return GFX_ERR_EMPTY;
  const int64_t left = static_cast<int64_t>(x) + c.ox + s.x0;
  const int64_t top = static_cast<int64_t>(y) + c.oy + s.y0;
  const uint32_t a = Outcode(c, left, top);
  const uint32_t b = Outcode(c, left + (s.x1 - s.x0), top + (s.y1 - s.y0));
  if ((a & b) != 0) return GFX_ERR_OUTSIDE;
  // Overlapping the clip, the corner lies within a shape's size of it, so it
  // fits in 32 bits.
  if ((a | b) == 0)
    DrawFast<Ink>(c, s, static_cast<int32_t>(left), static_cast<int32_t>(top));
  else
    DrawClipped<Ink>(c, s, static_cast<int32_t>(left), static_cast<int32_t>(top));
  return 0;
}

}  // namespace

int32_t GfxDrawShape(const View* view, const ShapeBank* bank, int32_t index, int32_t x,
                     int32_t y) {
  return Draw<PlainInk>(view, bank, index, x, y);
}

int32_t GfxDrawShapeRemapped(const View* view, const ShapeBank* bank, int32_t index,
                             int32_t x, int32_t y) {
  return Draw<RemapInk>(view, bank, index, x, y);
}
