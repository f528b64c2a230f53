// Transfers between views: the placed copy or fill of the overlap, the
// scroll built on it, and the scattered-order dissolve.
#include <algorithm>
#include <cstring>

#include "platform/gfx.h"
#include "platform/gfx_clip.h"

namespace {

using i64 = int64_t;

// The overlap of two views under a placement, in bitmap coordinates of each:
// destination pixel (dx0 + i, dy0 + j) takes source pixel (sx0 + i, sy0 + j).
struct Overlap {
  GfxClip src, dst;
  i64 sx0, sy0, dx0, dy0;
  i64 w, h;
  i64 ox, oy;  // source view point minus destination view point
};

// 0 with the overlap filled in, the view checks' failures, or GFX_ERR_OUTSIDE.
int32_t FindOverlap(const View* src, i64 sx, i64 sy, const View* dst, i64 dx, i64 dy,
                    Overlap* o) {
  int32_t check = GfxCheckView(src, &o->src);
  if (check != 0) return check;
  check = GfxCheckView(dst, &o->dst);
  if (check != 0) return check;
  const GfxClip& s = o->src;
  const GfxClip& d = o->dst;
  o->ox = sx - dx;
  o->oy = sy - dy;
  // Source view rectangle: S intersected with D moved by the offset.
  const i64 left = std::max<i64>(i64{s.cx0} - s.ox, i64{d.cx0} - d.ox + o->ox);
  const i64 top = std::max<i64>(i64{s.cy0} - s.oy, i64{d.cy0} - d.oy + o->oy);
  const i64 right = std::min<i64>(i64{s.cx1} - s.ox, i64{d.cx1} - d.ox + o->ox);
  const i64 bottom = std::min<i64>(i64{s.cy1} - s.oy, i64{d.cy1} - d.oy + o->oy);
  if (right < left || bottom < top) return GFX_ERR_OUTSIDE;
  o->w = right - left + 1;
  o->h = bottom - top + 1;
  o->sx0 = left + s.ox;
  o->sy0 = top + s.oy;
  o->dx0 = left - o->ox + d.ox;
  o->dy0 = top - o->oy + d.oy;
  return 0;
}

uint8_t* At(const GfxClip& c, i64 x, i64 y) {
  return GfxPixelAt(c, static_cast<int32_t>(x), static_cast<int32_t>(y));
}

}  // namespace

int32_t GfxCopyView(const View* src, int32_t sx, int32_t sy, const View* dst,
                    int32_t dx, int32_t dy, int32_t fill) {
  Overlap o;
  const int32_t found = FindOverlap(src, sx, sy, dst, dx, dy, &o);
  if (found != 0) return found;
  const size_t run = static_cast<size_t>(o.w);
  if (fill >= 0 && fill <= 255) {
    for (i64 j = 0; j < o.h; ++j) std::memset(At(o.dst, o.dx0, o.dy0 + j), fill, run);
    return 0;
  }
  // Rows go top down when the source lies below the destination, so that a
  // move within one view reads every row before overwriting it; memmove keeps
  // each row safe whichever way it moves.
  const bool topDown = o.oy > 0;
  for (i64 n = 0; n < o.h; ++n) {
    const i64 j = topDown ? n : o.h - 1 - n;
    std::memmove(At(o.dst, o.dx0, o.dy0 + j), At(o.src, o.sx0, o.sy0 + j), run);
  }
  return 0;
}

int32_t GfxScrollView(const View* view, int32_t dx, int32_t dy, int32_t wrap,
                      intptr_t extra) {
  if (view == nullptr) return GFX_ERR_BAD_BITMAP;
  const i64 w = i64{view->x1} - view->x0 + 1;
  const i64 h = i64{view->y1} - view->y0 + 1;
  if (w < 1 || h < 1) return GFX_ERR_EMPTY_CLIP;
  int32_t fill = -1;
  const View* source = view;
  Bitmap work;
  View workView;
  i64 mx = dx, my = dy;
  if (wrap != 1) {
    fill = static_cast<uint8_t>(extra);
    if (std::llabs(mx) >= w || std::llabs(my) >= h) return GfxFillView(view, fill);
  } else {
    // The work buffer must hold the whole view; a size it cannot name is refused.
    if (w * h > INT32_MAX) return GFX_ERR_EMPTY_CLIP;
    if (extra == 0) return static_cast<int32_t>(w * h);
    work = Bitmap{reinterpret_cast<uint8_t*>(extra), static_cast<int32_t>(w - 1),
                  static_cast<int32_t>(h - 1), 0, 0};
    workView = View{&work, 0, 0, static_cast<int32_t>(w - 1), static_cast<int32_t>(h - 1)};
    GfxCopyView(view, 0, 0, &workView, 0, 0, -1);
    source = &workView;
    mx %= w;
    my %= h;
  }
  if (mx == 0 && my == 0) return 0;
  const int32_t tx = static_cast<int32_t>(mx), ty = static_cast<int32_t>(my);
  const int32_t iw = static_cast<int32_t>(std::min<i64>(w, INT32_MAX));
  const int32_t ih = static_cast<int32_t>(std::min<i64>(h, INT32_MAX));
  GfxCopyView(source, 0, 0, view, tx, ty, -1);
  // The eight neighbours of the moved picture cover what the move uncovered.
  const int32_t around[8][2] = {{iw, ih},  {iw, 0},  {iw, -ih}, {0, ih},
                                {0, -ih},  {-iw, ih}, {-iw, 0}, {-iw, -ih}};
  for (const auto& at : around) GfxCopyView(source, at[0], at[1], view, tx, ty, fill);
  return 0;
}

namespace {

// Feedback masks of maximal-length Galois shift registers, by width 2..32.
constexpr uint32_t kLfsrMasks[33] = {
    0,          0,          0x3,        0x6,        0xC,        0x14,       0x30,
    0x60,       0xB8,       0x110,      0x240,      0x500,      0x829,      0x100D,
    0x2015,     0x6000,     0xD008,     0x12000,    0x20400,    0x40023,    0x90000,
    0x140000,   0x300000,   0x420000,   0xE10000,   0x1200000,  0x2000023,  0x4000013,
    0x9000000,  0x14000000, 0x20000029, 0x48000000, 0x80200003};

}  // namespace

int32_t GfxDissolve(const View* from, const View* to) {
  Overlap o;
  const int32_t found = FindOverlap(from, 0, 0, to, 0, 0, &o);
  if (found != 0) return found;
  const uint64_t count = static_cast<uint64_t>(o.w) * static_cast<uint64_t>(o.h);
  // The register visits every value 1 .. 2^width - 1 once; value v stands for
  // pixel v - 1 of the overlap, row by row, and values past the end are skipped.
  int width = 2;
  while (width < 32 && ((uint64_t{1} << width) - 1) < count) ++width;
  const uint32_t mask = kLfsrMasks[width];
  uint32_t reg = 1;
  do {
    const uint64_t index = reg - 1;
    if (index < count) {
      const i64 i = static_cast<i64>(index % static_cast<uint64_t>(o.w));
      const i64 j = static_cast<i64>(index / static_cast<uint64_t>(o.w));
      *At(o.dst, o.dx0 + i, o.dy0 + j) = *At(o.src, o.sx0 + i, o.sy0 + j);
    }
    reg = (reg & 1u) ? (reg >> 1) ^ mask : reg >> 1;
  } while (reg != 1);
  return 0;
}
