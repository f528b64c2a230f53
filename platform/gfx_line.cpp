// Lines: a 32-bit fixed-point step along the major axis, clipped up front so
// that the clipped line lights exactly the points of the unclipped one that
// fall inside the clip rectangle.
#include <algorithm>
#include <cstdlib>

#include "platform/gfx.h"
#include "platform/gfx_clip.h"

namespace {

using i64 = int64_t;
using i128 = __int128;
constexpr i64 kHalf = i64{1} << 31;
constexpr i64 kOne = i64{1} << 32;

// What happens at each point, chosen once per line.
struct PointSink {
  // The mode decides what value holds: a colour whose low byte is stored, a table indexed by the
  // pixel already there, or above LINE_MODE_TRANSLATE a function that is called with view
  // coordinates.
  int32_t mode;
  intptr_t value;
  const GfxClip* clip;

  void Put(uint8_t* p, i64 bx, i64 by) const {
    if (mode <= LINE_MODE_PLOT) {
      *p = static_cast<uint8_t>(value);
    } else if (mode == LINE_MODE_TRANSLATE) {
      *p = reinterpret_cast<const uint8_t*>(value)[*p];
    } else {
      reinterpret_cast<GfxPointFn>(value)(static_cast<int32_t>(bx - clip->ox),
                                          static_cast<int32_t>(by - clip->oy));
    }
  }
};

// One bit per side, so ORing two codes gives 0 when both ends are inside, and ANDing them is
// nonzero when both lie beyond the same side.
enum : int { kLeft = 1, kRight = 2, kAbove = 4, kBelow = 8 };

int Outcode(const GfxClip& c, i64 x, i64 y) {
  int code = 0;
  if (x < c.cx0) code |= kLeft;
  if (x > c.cx1) code |= kRight;
  if (y < c.cy0) code |= kAbove;
  if (y > c.cy1) code |= kBelow;
  return code;
}

// Axis-aligned lines (a single point included): clamp both ends.
int32_t DrawStraight(const GfxClip& c, const PointSink& sink, i64 x1, i64 y1,
                     i64 x2, i64 y2) {
  const bool vertical = x1 == x2;
  const i64 fixed = vertical ? x1 : y1;
  const i64 fixedLo = vertical ? c.cx0 : c.cy0;
  const i64 fixedHi = vertical ? c.cx1 : c.cy1;
  const i64 lo = vertical ? c.cy0 : c.cx0;
  const i64 hi = vertical ? c.cy1 : c.cx1;
  i64 a = vertical ? y1 : x1;
  i64 b = vertical ? y2 : x2;
  if (fixed < fixedLo || fixed > fixedHi || std::max(a, b) < lo ||
      std::min(a, b) > hi)
    return 2;
  const i64 ca = std::clamp(a, lo, hi);
  const i64 cb = std::clamp(b, lo, hi);
  const int32_t result = (ca != a || cb != b) ? 1 : 0;
  // Points run from the first end to the second, even leftwards or upwards, so a point function
  // sees them in that order.
  const i64 dir = cb >= ca ? 1 : -1;
  for (i64 t = ca;; t += dir) {
    const i64 bx = vertical ? fixed : t;
    const i64 by = vertical ? t : fixed;
    sink.Put(GfxPixelAt(c, static_cast<int32_t>(bx), static_cast<int32_t>(by)), bx, by);
    if (t == cb) break;
  }
  return result;
}

i64 CeilDiv(i128 a, i64 s) {
  if (a <= 0) return 0;
  return static_cast<i64>((a + s - 1) / s);
}

}  // namespace

// Returns 0 for a line drawn whole, 1 for a clipped one and 2 when nothing is drawn; a nonzero
// result of GfxCheckView is passed on as it is.
int32_t GfxDrawLine(const View* view, int32_t x1, int32_t y1, int32_t x2,
                    int32_t y2, int32_t mode, intptr_t value) {
  GfxClip c;
  const int32_t check = GfxCheckView(view, &c);
  if (check != 0) return check;
  const PointSink sink{mode, value, &c};
  // A missing table or point function draws nothing rather than crash.
  if (mode >= LINE_MODE_TRANSLATE && value == 0) return 2;

  const i64 ax = i64{x1} + c.ox, ay = i64{y1} + c.oy;
  const i64 bx = i64{x2} + c.ox, by = i64{y2} + c.oy;
  // Straight lines leave here, so below both distances are at least 1 and s is never 0 where it
  // divides.
  if (ax == bx || ay == by) return DrawStraight(c, sink, ax, ay, bx, by);

  const i64 dx = bx - ax, dy = by - ay;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const i64 major = xMajor ? std::llabs(dx) : std::llabs(dy);
  const i64 minor = xMajor ? std::llabs(dy) : std::llabs(dx);
  // Minor distance per major step, as a 32-bit fraction. A true diagonal would need 2^32, which
  // wraps to 0 in the 32-bit step, so it takes one less.
  const i64 s = major == minor ? kOne - 1 : static_cast<i64>((i128{minor} << 32) / major);
  const i64 majDir = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const i64 minDir = (xMajor ? dy : dx) > 0 ? 1 : -1;
  const i64 majStart = xMajor ? ax : ay;
  const i64 minStart = xMajor ? ay : ax;
  auto minorAt = [&](i64 k) { return static_cast<i64>((i128{k} * s + kHalf) >> 32); };

  // The ends as (major, minor) distances from the unclipped first end.
  i64 k[2] = {0, major};
  i64 m[2] = {0, minor};
  auto toXY = [&](int e, i64* x, i64* y) {
    const i64 maj = majStart + k[e] * majDir, mn = minStart + m[e] * minDir;
    *x = xMajor ? maj : mn;
    *y = xMajor ? mn : maj;
  };

  bool moved = false;
  // Each move puts an end onto a boundary it lay beyond; a handful suffice.
  for (int pass = 0;; ++pass) {
    i64 px[2], py[2];
    toXY(0, &px[0], &py[0]);
    toXY(1, &px[1], &py[1]);
    const int code[2] = {Outcode(c, px[0], py[0]), Outcode(c, px[1], py[1])};
    if ((code[0] | code[1]) == 0) break;
    if ((code[0] & code[1]) != 0 || pass >= 16) return 2;
    const int e = code[0] != 0 ? 0 : 1;
    // The lowest set bit picks one side per pass; an end beyond a corner is settled by a later
    // pass with fresh outcodes.
    const int bit = code[e] & -code[e];
    const bool xBoundary = bit == kLeft || bit == kRight;
    const i64 boundary = bit == kLeft    ? c.cx0
                         : bit == kRight ? c.cx1
                         : bit == kAbove ? c.cy0
                                         : c.cy1;
    if (xBoundary == xMajor) {
      // Both distances are counted from the unclipped first end, so repeated moves add up no
      // rounding error.
      k[e] = std::llabs(boundary - majStart);
      m[e] = minorAt(k[e]);
    } else {
      const i64 dist = std::llabs(boundary - minStart);
      m[e] = dist;
      k[e] = e == 0 ? CeilDiv((i128{dist - 1} << 32) + kHalf, s)
                    : CeilDiv((i128{dist} << 32) + kHalf, s) - 1;
    }
    moved = true;
  }

  i64 x, y;
  toXY(0, &x, &y);
  const i64 majStep = xMajor ? majDir : majDir * c.width;
  const i64 minStep = xMajor ? minDir * c.width : minDir;
  uint8_t* p = GfxPixelAt(c, static_cast<int32_t>(x), static_cast<int32_t>(y));
  // Starts from the fraction the unclipped line has at k[0], not from a fresh half, so the carries
  // fall at the same points.
  uint32_t frac = static_cast<uint32_t>(static_cast<uint64_t>(i128{k[0]} * s + kHalf));
  const uint32_t step = static_cast<uint32_t>(s);
  const i64 count = k[1] - k[0];
  if (count < 0) return 2;
  const i64 xMaj = xMajor ? majDir : 0, yMaj = xMajor ? 0 : majDir;
  const i64 xMin = xMajor ? 0 : minDir, yMin = xMajor ? minDir : 0;
  for (i64 i = 0;; ++i) {
    sink.Put(p, x, y);
    if (i == count) break;
    p += majStep;
    x += xMaj;
    y += yMaj;
    const uint32_t next = frac + step;
    // A wrapped sum is the carry into the minor axis. At 0.375 a step the fraction goes 0.5,
    // 0.875, then wraps to 0.25, so the second step also moves along the minor axis.
    if (next < frac) {
      p += minStep;
      x += xMin;
      y += yMin;
    }
    frac = next;
  }
  return moved ? 1 : 0;
}
