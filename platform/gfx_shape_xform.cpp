// Rotated and scaled shape drawing: the shape is drawn into a work bitmap,
// whose corners are turned about the drawing point, and the resulting
// quadrilateral is scan-converted as a flat polygon with the work bitmap
// mapped onto it as a texture (255 transparent).
#include <algorithm>
#include <cstdint>

#include "platform/gfx.h"
#include "platform/gfx_clip.h"
#include "platform/gfx_shape_data.h"
#include "platform/shape.h"

namespace {

constexpr int64_t kOne = 65536;
constexpr int64_t kHalf = 32768;
// Vertices are kept this close to the clip so that 16.16 steps cannot
// overflow; a vertex that far out is off every real view anyway.
constexpr int64_t kFar = int64_t{1} << 28;

struct Vertex {
  int64_t x, y;  // relative to the clip rectangle's top-left corner
  int64_t u, v;  // texture corner, whole texels
};

// One chain's current edge, all 16.16: column, texture u and v, and their
// steps per row.
struct Edge {
  int32_t from, to;
  int64_t rows;
  int64_t x, dx, u, du, v, dv;
};

void StartEdge(Edge* e, const Vertex* q, int32_t from, int32_t to) {
  const Vertex& a = q[from];
  const Vertex& b = q[to];
  // A horizontal edge met inside a chain takes one row.
  const int64_t rows = std::max<int64_t>(b.y - a.y, 1);
  *e = {from, to, rows,
        a.x * kOne + kHalf, (b.x - a.x) * kOne / rows,
        a.u * kOne + kHalf, (b.u - a.u) * kOne / rows,
        a.v * kOne + kHalf, (b.v - a.v) * kOne / rows};
}

void Advance(Edge* e, int64_t rows) {
  e->x += e->dx * rows;
  e->u += e->du * rows;
  e->v += e->dv * rows;
}

// The first edge of a chain from the top vertex that goes down and does not
// lie wholly above row 0; false when there is none. step is 1 (forwards, the
// right chain) or 3 (backwards, the left chain).
bool FirstEdge(Edge* e, const Vertex* q, int32_t top, int32_t step) {
  int32_t from = top;
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t to = (from + step) % 4;
    const bool down = q[to].y > q[from].y;
    const bool above = q[from].y < 0 && q[to].y <= 0;
    if (down && !above) {
      StartEdge(e, q, from, to);
      return true;
    }
    from = to;
  }
  return false;
}

void NextRow(Edge* e, const Vertex* q, int32_t step) {
  if (--e->rows == 0)
    StartEdge(e, q, e->to, (e->to + step) % 4);
  else
    Advance(e, 1);
}

struct Texture {
  const uint8_t* texels;
  int32_t w, h;
};

void DrawSpan(const GfxClip& c, int64_t row, int64_t xr, const Edge& l, const Edge& r,
              const Texture& t) {
  const Edge& a = l.x <= r.x ? l : r;
  const Edge& b = l.x <= r.x ? r : l;
  int64_t x0 = a.x >> 16;  // floor
  int64_t x1 = b.x >> 16;
  if (x0 > xr || x1 < 0) return;
  const int64_t du = x1 > x0 ? (b.u - a.u) / (x1 - x0) : 0;
  const int64_t dv = x1 > x0 ? (b.v - a.v) / (x1 - x0) : 0;
  int64_t u = a.u, v = a.v;
  if (x0 < 0) {
    u += du * -x0;
    v += dv * -x0;
    x0 = 0;
  }
  x1 = std::min(x1, xr);
  uint8_t* d = GfxPixelAt(c, static_cast<int32_t>(c.cx0 + x0), static_cast<int32_t>(c.cy0 + row));
  for (int64_t x = x0; x <= x1; ++x, ++d, u += du, v += dv) {
    const int64_t tu = u >> 16, tv = v >> 16;
    if (tu < 0 || tu >= t.w || tv < 0 || tv >= t.h) continue;
    const uint8_t texel = t.texels[tv * t.w + tu];
    if (texel != 255) *d = texel;
  }
}

// The quadrilateral scan-converted with the flat polygon's rules: edges from
// their upper vertex's column + 1/2, both end rows and both end columns
// included, the chain's vertex row belonging to its next edge.
void DrawQuad(const GfxClip& c, const Vertex* q, const Texture& t) {
  const int64_t xr = c.cx1 - c.cx0, yb = c.cy1 - c.cy0;
  uint32_t all = 15;
  for (int32_t i = 0; i < 4; ++i) {
    uint32_t code = 0;
    if (q[i].x < 0) code |= 1;
    if (q[i].x > xr) code |= 2;
    if (q[i].y < 0) code |= 4;
    if (q[i].y > yb) code |= 8;
    all &= code;
  }
  if (all != 0) return;
  int32_t top = 0;
  int64_t bottom = q[0].y;
  for (int32_t i = 0; i < 4; ++i) {
    if (q[i].y <= q[top].y) top = i;
    bottom = std::max(bottom, q[i].y);
  }
  const int64_t topRow = q[top].y;
  if (topRow == bottom) return;
  Edge left, right;
  if (!FirstEdge(&left, q, top, 3) || !FirstEdge(&right, q, top, 1)) return;
  int64_t rows = std::min(bottom, yb) - topRow;
  int64_t row = topRow;
  if (topRow < 0) {
    rows += topRow;
    row = 0;
    for (Edge* e : {&left, &right}) {
      const int64_t skipped = -q[e->from].y;
      Advance(e, skipped);
      e->rows -= skipped;
    }
  }
  for (;; ++row) {
    DrawSpan(c, row, xr, left, right, t);
    if (--rows < 0) break;
    if (rows == 0) {
      Advance(&left, 1);
      Advance(&right, 1);
      continue;
    }
    NextRow(&left, q, 3);
    NextRow(&right, q, 1);
  }
}

}  // namespace

int32_t GfxDrawShapeXform(const View* view, const ShapeBank* bank, int32_t index,
                          int32_t x, int32_t y, uint8_t* work, int32_t angle,
                          int32_t xScale, int32_t yScale, int32_t flags) {
  const bool remap = (flags & SHAPE_XFORM_REMAP) != 0;
  if (angle == 0 && xScale == kOne && yScale == kOne)
    return remap ? GfxDrawShapeRemapped(view, bank, index, x, y)
                 : GfxDrawShape(view, bank, index, x, y);
  ShapeView s;
  const bool drawable = work != nullptr && GfxShapeOf(bank, index, &s) && !s.empty();
  const int32_t w = drawable ? s.x1 - s.x0 + 1 : 0;
  const int32_t h = drawable ? s.y1 - s.y0 + 1 : 0;
  if (drawable && (flags & SHAPE_XFORM_PREPARED) == 0) {
    // Skipped pixels stay 255, and so does anything the shape draws in 255.
    Bitmap tex = {work, w - 1, h - 1, 0, 0};
    const View texView = {&tex, 0, 0, w - 1, h - 1};
    GfxFillView(&texView, 255);
    if (remap)
      GfxDrawShapeRemapped(&texView, bank, index, -s.x0, -s.y0);
    else
      GfxDrawShape(&texView, bank, index, -s.x0, -s.y0);
  }
  GfxClip c;
  const int32_t check = GfxCheckView(view, &c);
  if (check != 0 || !drawable) return check;
  const GfxPoint centre = {-s.x0, -s.y0};
  const int32_t cornerU[4] = {0, w - 1, w - 1, 0};
  const int32_t cornerV[4] = {0, 0, h - 1, h - 1};
  Vertex quad[4];
  for (int32_t i = 0; i < 4; ++i) {
    const GfxPoint corner = {cornerU[i], cornerV[i]};
    GfxPoint turned;
    GfxRotatePoint(&corner, &turned, &centre, angle, xScale, yScale);
    const int64_t bx = int64_t{turned.x} - centre.x + x + c.ox - c.cx0;
    const int64_t by = int64_t{turned.y} - centre.y + y + c.oy - c.cy0;
    quad[i] = {std::clamp(bx, -kFar, kFar), std::clamp(by, -kFar, kFar), cornerU[i], cornerV[i]};
  }
  DrawQuad(c, quad, Texture{work, w, h});
  return 0;
}
