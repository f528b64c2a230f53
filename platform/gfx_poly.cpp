// Convex polygon scan conversion: two chains of edges walked down from the
// top vertex, rows advanced by one 16.16 addition per chain, spans inclusive
// at both ends. The flat fill and its variants share the walk.
#include <algorithm>
#include <cstring>

#include "platform/gfx.h"
#include "platform/gfx_clip.h"

namespace {

using i64 = int64_t;
constexpr i64 kHalf = 32768;

// Values carried along each chain: [0] the column, then colour, u, v (16.16).
template <int N>
struct Chain {
  int32_t dir;     // -1 walks the array backwards, +1 forwards
  int32_t end;     // index of the current edge's lower vertex
  i64 remaining;   // rows left on the current edge
  i64 val[N];
  i64 step[N];
};

i64 Attr(const PolygonVertex& v, int k) {
  return k == 0 ? i64{v.x} * 65536 + kHalf : k == 1 ? v.colour : k == 2 ? v.u : v.v;
}

template <int N>
void StartEdge(Chain<N>& ch, const PolygonVertex* vs, int32_t from, int32_t to) {
  const PolygonVertex& a = vs[from];
  const PolygonVertex& b = vs[to];
  ch.end = to;
  ch.remaining = i64{b.y} - a.y;
  // Inside a chain a horizontal edge takes one row.
  const i64 rows = ch.remaining == 0 ? 1 : ch.remaining;
  if (ch.remaining == 0) ch.remaining = 1;
  for (int k = 0; k < N; ++k) {
    ch.val[k] = Attr(a, k);
    ch.step[k] = (Attr(b, k) - Attr(a, k)) / rows;
  }
}

int32_t Wrap(int32_t i, int32_t n) { return i < 0 ? n - 1 : i >= n ? 0 : i; }

// The first edge of a chain from the top vertex: neither horizontal nor wholly
// above row 0. False when the chain has none.
template <int N>
bool FirstEdge(Chain<N>& ch, const PolygonVertex* vs, int32_t n, int32_t top) {
  int32_t from = top;
  for (int32_t tries = 0; tries < n; ++tries) {
    const int32_t to = Wrap(from + ch.dir, n);
    const bool horizontal = vs[from].y == vs[to].y;
    const bool above = vs[from].y < 0 && vs[to].y <= 0;
    if (!horizontal && !above) {
      StartEdge(ch, vs, from, to);
      return true;
    }
    from = to;
  }
  return false;
}

template <int N>
void Advance(Chain<N>& ch, i64 rows) {
  for (int k = 0; k < N; ++k) ch.val[k] += ch.step[k] * rows;
}

// One row of a chain: onto the next edge when the current one is used up.
template <int N>
void NextRow(Chain<N>& ch, const PolygonVertex* vs, int32_t n) {
  if (--ch.remaining == 0) {
    StartEdge(ch, vs, ch.end, Wrap(ch.end + ch.dir, n));
  } else {
    Advance(ch, 1);
  }
}

// A span handed to the variants: columns x0..x1 of a row (clipped), and the
// per-pixel values at x0 with their steps.
template <int N>
struct Span {
  uint8_t* row;  // pixel at column 0 of the clip rectangle on this row
  i64 y;         // row, relative to the clip rectangle
  i64 x0, x1;
  i64 val[N];
  i64 step[N];
};

// Walks the polygon and calls put(span) on every row it covers.
template <int N, typename Put>
void ScanPolygon(const View* view, int32_t n, const PolygonVertex* vs, Put put) {
  GfxClip c;
  if (n < 1 || vs == nullptr || GfxCheckView(view, &c) != 0) return;
  const i64 xr = i64{c.cx1} - c.cx0, yb = i64{c.cy1} - c.cy0;
  int codeAll = 15;
  i64 top = vs[0].y, bottom = vs[0].y;
  int32_t topIndex = 0;
  for (int32_t i = 0; i < n; ++i) {
    const PolygonVertex& v = vs[i];
    int code = 0;
    if (v.x < 0) code |= 1;
    if (v.x > xr) code |= 2;
    if (v.y < 0) code |= 4;
    if (v.y > yb) code |= 8;
    codeAll &= code;
    if (v.y <= top) {
      top = v.y;
      topIndex = i;
    }
    bottom = std::max<i64>(bottom, v.y);
  }
  if (codeAll != 0 || top == bottom) return;

  Chain<N> left{}, right{};
  left.dir = -1;
  right.dir = 1;
  if (!FirstEdge(left, vs, n, topIndex) || !FirstEdge(right, vs, n, topIndex)) return;
  i64 rows = std::min(bottom, yb) - top;
  i64 y = top;
  if (top < 0) {
    rows += top;
    y = 0;
    for (Chain<N>* ch : {&left, &right}) {
      const i64 skip = 0 - (i64{vs[ch->end].y} - ch->remaining);
      Advance(*ch, skip);
      ch->remaining -= skip;
    }
  }
  uint8_t* origin = GfxPixelAt(c, c.cx0, c.cy0);
  for (;;) {
    const bool leftFirst = left.val[0] <= right.val[0];
    const Chain<N>& a = leftFirst ? left : right;
    const Chain<N>& b = leftFirst ? right : left;
    Span<N> s;
    s.row = origin + y * c.width;
    s.y = y;
    s.x0 = a.val[0] >> 16;
    s.x1 = b.val[0] >> 16;
    const i64 width = std::max<i64>(s.x1 - s.x0, 1);
    for (int k = 1; k < N; ++k) {
      s.val[k] = a.val[k];
      s.step[k] = (b.val[k] - a.val[k]) / width;
    }
    // Always cut to the clip rectangle: for a polygon wholly inside it this
    // changes nothing, and no other polygon can write outside it.
    if (s.x0 <= xr && s.x1 >= 0) {
      if (s.x0 < 0) {
        for (int k = 1; k < N; ++k) s.val[k] += s.step[k] * -s.x0;
        s.x0 = 0;
      }
      s.x1 = std::min(s.x1, xr);
      put(s);
    }
    if (--rows < 0) break;
    ++y;
    if (rows == 0) {
      Advance(left, 1);
      Advance(right, 1);
    } else {
      NextRow(left, vs, n);
      NextRow(right, vs, n);
    }
  }
}

uint8_t gShadeTable[256] = {
#define R16(b) b, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, b + 7, b + 8, b + 9, b + 10, \
               b + 11, b + 12, b + 13, b + 14, b + 15
    R16(0),   R16(16),  R16(32),  R16(48),  R16(64),  R16(80),  R16(96),  R16(112),
    R16(128), R16(144), R16(160), R16(176), R16(192), R16(208), R16(224), R16(240)
#undef R16
};

// The shade of a pixel: the integer part of its 16.16 colour, plus the dither
// amount on every second pixel, the pattern shifting by one pixel a row.
uint8_t Shade(i64 colour, i64 amount, i64 x, i64 y) {
  if (((x + y) & 1) != 0) colour += amount;
  return static_cast<uint8_t>(colour >> 16);
}

template <typename Write>
void ShadeSpans(const View* view, int32_t n, const PolygonVertex* vs, Write write) {
  ScanPolygon<2>(view, n, vs, [&](const Span<2>& s) {
    i64 colour = s.val[1];
    for (i64 x = s.x0; x <= s.x1; ++x, colour += s.step[1]) write(s.row + x, colour, x, s.y);
  });
}

}  // namespace

void GfxFillPolygon(const View* view, int32_t n, const PolygonVertex* vertices) {
  if (n < 1 || vertices == nullptr) return;
  const uint8_t colour = static_cast<uint8_t>((i64{vertices[0].colour} + kHalf) >> 16);
  ScanPolygon<1>(view, n, vertices, [&](const Span<1>& s) {
    std::memset(s.row + s.x0, colour, static_cast<size_t>(s.x1 - s.x0 + 1));
  });
}

void GfxShadePolygon(const View* view, int32_t n, const PolygonVertex* vertices) {
  ShadeSpans(view, n, vertices,
             [](uint8_t* p, i64 colour, i64, i64) { *p = static_cast<uint8_t>(colour >> 16); });
}

void GfxDitherShadePolygon(const View* view, int32_t amount, int32_t n,
                           const PolygonVertex* vertices) {
  ShadeSpans(view, n, vertices, [amount](uint8_t* p, i64 colour, i64 x, i64 y) {
    *p = Shade(colour, amount, x, y);
  });
}

void GfxDitherShadeAddPolygon(const View* view, int32_t amount, int32_t n,
                              const PolygonVertex* vertices) {
  ShadeSpans(view, n, vertices, [amount](uint8_t* p, i64 colour, i64 x, i64 y) {
    *p = static_cast<uint8_t>(*p + Shade(colour, amount, x, y));
  });
}

void GfxTranslatePolygon(const View* view, int32_t n, const PolygonVertex* vertices,
                         const uint8_t* table) {
  if (table == nullptr) return;
  ScanPolygon<1>(view, n, vertices, [table](const Span<1>& s) {
    for (i64 x = s.x0; x <= s.x1; ++x) s.row[x] = table[s.row[x]];
  });
}

void GfxSetShadeTable(const uint8_t* table) {
  if (table != nullptr) std::memcpy(gShadeTable, table, sizeof gShadeTable);
}

void GfxTextureMapPolygon(const View* view, int32_t n, const PolygonVertex* vertices,
                          const Bitmap* texture, int32_t mode) {
  if (texture == nullptr || texture->pixels == nullptr) return;
  const i64 tw = i64{texture->widthMinus1} + 1, th = i64{texture->heightMinus1} + 1;
  if (tw < 1 || th < 1) return;
  ScanPolygon<4>(view, n, vertices, [&](const Span<4>& s) {
    i64 u = s.val[2], v = s.val[3];
    for (i64 x = s.x0; x <= s.x1; ++x, u += s.step[2], v += s.step[3]) {
      // Texels are clamped to the texture, so no coordinate reads outside it.
      const i64 tu = std::clamp<i64>(u >> 16, 0, tw - 1);
      const i64 tv = std::clamp<i64>(v >> 16, 0, th - 1);
      const uint8_t texel = texture->pixels[tv * tw + tu];
      const uint8_t shaded = gShadeTable[texel];
      switch (mode) {
        case 0: s.row[x] = texel; break;
        case 1: s.row[x] = shaded; break;
        case 2: if (texel != 255) s.row[x] = texel; break;
        default: if (shaded != 255) s.row[x] = shaded; break;
      }
    }
  });
}
