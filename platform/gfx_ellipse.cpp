// Axis-aligned ellipses by the integer midpoint walk: outlines put each point
// singly clipped, fills put clipped row spans.
#include <algorithm>
#include <cstring>

#include "platform/gfx.h"
#include "platform/gfx_clip.h"

namespace {

using i64 = int64_t;

// Floor division by 2 (toward minus infinity).
i64 Half(i64 v) { return v >> 1; }

// Walks one quadrant of the ellipse and hands every step's (x, y) to visit.
template <typename Visit>
void WalkEllipse(i64 rx, i64 ry, Visit visit) {
  // px and py hold 2 * b * x and 2 * a * y, updated by addition as x and y step.
  const i64 a = rx * rx, b = ry * ry;
  i64 x = 0, y = ry;
  i64 px = 0, py = 2 * a * ry;
  i64 p = b - a * ry + a / 4;
  // On the flatter part x steps every time, and p, the ellipse equation at (x + 1, y - 1/2), tells
  // whether y drops too. Radii 2 and 2 start with p = 4 - 8 + 1 = -3 and visit (0, 2), (1, 2)
  // here, then (2, 1), (2, 0) below.
  while (px < py) {
    visit(x, y);
    if (p >= 0) {
      --y;
      py -= 2 * a;
      p -= py;
    }
    ++x;
    px += 2 * b;
    p += px + b;
  }
  // Moves the test point to (x + 1/2, y - 1), because from here y steps every time and p decides
  // about x.
  p += Half(Half(a - b) + (a - b) - px - py);
  while (y >= 0) {
    visit(x, y);
    if (p < 0) {
      ++x;
      px += 2 * b;
      p += px;
    }
    --y;
    py -= 2 * a;
    p -= py - a;
  }
}

}  // namespace

int32_t GfxDrawEllipse(const View* view, int32_t cx, int32_t cy, int32_t rx,
                       int32_t ry, int32_t colour) {
  GfxClip c;
  const int32_t check = GfxCheckView(view, &c);
  if (check != 0) return check;
  // With ry 0 the walk would visit the centre alone, so flat ellipses become lines and return
  // GfxDrawLine's 0, 1 or 2.
  if (rx == 0 || ry == 0)
    return GfxDrawLine(view, cx - rx, cy - ry, cx + rx, cy + ry, LINE_MODE_PLOT, colour);
  const i64 bx = i64{cx} + c.ox, by = i64{cy} + c.oy;
  auto put = [&](i64 x, i64 y) {
    if (x >= c.cx0 && x <= c.cx1 && y >= c.cy0 && y <= c.cy1)
      *GfxPixelAt(c, static_cast<int32_t>(x), static_cast<int32_t>(y)) =
          static_cast<uint8_t>(colour);
  };
  WalkEllipse(rx, ry, [&](i64 x, i64 y) {
    put(bx + x, by + y);
    put(bx + x, by - y);
    put(bx - x, by + y);
    put(bx - x, by - y);
  });
  return 0;
}

int32_t GfxFillEllipse(const View* view, int32_t cx, int32_t cy, int32_t rx,
                       int32_t ry, int32_t colour) {
  GfxClip c;
  const int32_t check = GfxCheckView(view, &c);
  if (check != 0) return check;
  if (rx == 0 || ry == 0)
    return GfxDrawLine(view, cx - rx, cy - ry, cx + rx, cy + ry, LINE_MODE_PLOT, colour);
  const i64 bx = i64{cx} + c.ox, by = i64{cy} + c.oy;
  auto span = [&](i64 left, i64 right, i64 y) {
    // Rejecting first keeps the clamped length at 1 or more; a negative one would turn into a huge
    // size_t.
    if (y < c.cy0 || y > c.cy1 || right < c.cx0 || left > c.cx1) return;
    left = std::max<i64>(left, c.cx0);
    right = std::min<i64>(right, c.cx1);
    std::memset(GfxPixelAt(c, static_cast<int32_t>(left), static_cast<int32_t>(y)),
                static_cast<uint8_t>(colour), static_cast<size_t>(right - left + 1));
  };
  // Rows can be filled more than once, which is harmless with a plain overwrite.
  WalkEllipse(rx, ry, [&](i64 x, i64 y) {
    span(bx - x, bx + x, by + y);
    span(bx - x, bx + x, by - y);
  });
  return 0;
}
