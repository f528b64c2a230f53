// The torpedo station's bearing dial: the target's pointer, the mount's
// training arcs turned with the ship, the aim line and the ship itself.
#include <cmath>

#include "core/world/geo.h"
#include "core/world/world.h"
#include "platform/gfx.h"
#include "platform/ui_draw.h"
#include "stations/ins.h"
#include "stations/tst.h"
#include "stations/tst_parts.h"

namespace {

// Paints the bearing dial in layers, from back to front: the dial's base, the target's pointer, a
// second shape over it, the training arcs, the aim line and the ship. The arcs are built in the
// off-screen disc of gTst and copied from there, while the rest goes straight to the screen view.
// TstDrawDial first compares heading, target bearing and aim with the values in gTst.shown and
// returns when all three are the same, so whoever wants a redraw must reset those values.
constexpr int32_t kPointerColour = 4;
constexpr int32_t kDiscColour = 219;
constexpr int32_t kArcColour = 12;
constexpr int32_t kAimColour = 147;
constexpr int32_t kAimLength = 44;
constexpr int32_t kArcReach = 200;   // beyond the disc's edge: the bitmap clips
constexpr float kSectorStep = 30.0f;  // each fill a narrow convex triangle
constexpr double kRadians = 3.14159265358979323846 / 180.0;

// The colour sits in the upper 16 bits, so 12 is stored as 786432. Code that sets a vertex colour
// itself has to shift it the same way.
PolygonVertex Vertex(int32_t x, int32_t y, int32_t colour) { return {x, y, colour << 16, 0, 0, 0}; }

// A point at the bearing (degrees, clockwise from up) and distance from (cx, cy).
void PointAt(float bearing, int32_t reach, int32_t cx, int32_t cy, int32_t* x, int32_t* y) {
  *x = cx + static_cast<int32_t>(std::lround(std::sin(bearing * kRadians) * reach));
  *y = cy - static_cast<int32_t>(std::lround(std::cos(bearing * kRadians) * reach));
}

// An arc across north has its end below its start, so the end is raised by full turns first: 300
// to 60 becomes 300 to 420 and is filled as four triangles. Equal ends fill nothing.
void FillSector(const View* view, int32_t cx, int32_t cy, float from, float to) {
  while (to < from) to += 360.0f;
  for (float a = from; a < to; a += kSectorStep) {
    const float b = a + kSectorStep < to ? a + kSectorStep : to;
    PolygonVertex v[3] = {Vertex(cx, cy, kArcColour), {}, {}};
    PointAt(a, kArcReach, cx, cy, &v[1].x, &v[1].y);
    PointAt(b, kArcReach, cx, cy, &v[2].x, &v[2].y);
    v[1].colour = v[2].colour = kArcColour << 16;
    GfxFillPolygon(view, 3, v);
  }
}

void Pointer(float targetBearing) {
  const GfxPoint centre{kTstDialX, kTstDialY};
  // The upright bar runs from the dial's centre at y 306 up to y 248 and is centred on x 182, so
  // an unturned bar means bearing 0.
  const GfxPoint bar[4] = {{180, 306}, {180, 248}, {184, 248}, {184, 306}};
  PolygonVertex v[4];
  for (int32_t i = 0; i < 4; ++i) {
    GfxPoint turned{};
    GfxRotatePoint(&bar[i], &turned, &centre, static_cast<int32_t>(targetBearing * 10.0f), 65536, 65536);
    v[i] = Vertex(turned.x, turned.y, kPointerColour);
  }
  GfxFillPolygon(&gScreenView, 4, v);
}

// Arc limits are relative to the bow, so the heading is added to turn them with the ship. The fill
// wipes the previous arcs, and shape 41 goes on top before the disc is copied, centred on the
// dial.
void Arcs(float heading) {
  const int32_t w = gTst.work.widthMinus1 + 1, h = gTst.work.heightMinus1 + 1;
  GfxFillView(&gTst.workView, kDiscColour);
  const int8_t kind = TstMount()->arcKind;
  if (kind >= 0 && kind < GEO_ARC_KIND_COUNT) {
    const MountArc& arc = gMountArcs[kind];
    FillSector(&gTst.workView, w / 2, h / 2, arc.start1 + heading, arc.end1 + heading);
    // A negative start marks a mount without a second arc. The test must use the stored value,
    // before the heading is added.
    if (arc.start2 >= 0.0f) FillSector(&gTst.workView, w / 2, h / 2, arc.start2 + heading, arc.end2 + heading);
  }
  GfxDrawShape(&gTst.workView, gTorpsprShapes, 41, 0, 0);
  LookBlitTransparent(gTst.work.pixels, 0, 0, w - 1, h - 1, w, gBackBuffer.pixels, kTstDialX - w / 2,
                      kTstDialY - h / 2, gBackBuffer.widthMinus1 + 1);
}

}  // namespace

void TstDrawDial() {
  const Ship& own = gShips[TstShip()];
  const TorpMount* m = TstMount();
  const bool destroyed = m->damage == kTstMountStateDestroyed;
  const float heading = own.heading;
  float target = 0.0f;
  if (!destroyed && m->target >= 0 && m->target < gShipCount)
    target = GeoBearing(gShips[m->target].x - own.x, gShips[m->target].y - own.y);
  const float aim = static_cast<float>(gTorpAim[gTst.mount][TstShip()]);
  TstShown& s = gTst.shown;
  if (heading == s.dialHeading && target == s.dialTarget && aim == s.dialAim) return;

  UiDrawShape(&gScreenView, kTstDialX, kTstDialY, gTorpsprShapes, 42, 0);
  Pointer(target);
  UiDrawShape(&gScreenView, kTstDialX, kTstDialY, gTorpsprShapes, 43, 0);
  Arcs(heading);
  int32_t x = 0, y = 0;
  PointAt(static_cast<float>(TstFiringBearing()), kAimLength, kTstDialX, kTstDialY, &x, &y);
  GfxDrawLine(&gScreenView, kTstDialX, kTstDialY, x, y, LINE_MODE_PLOT, kAimColour);
  // Sixteen ship pictures, 22 degrees apart and rounded to the nearest: heading 45 gives 56 / 22 =
  // 2. From 341 on the result is 16, which wraps to picture 0.
  int32_t frame = (static_cast<int32_t>(heading) + 11) / 22;
  if (frame >= 16 || destroyed) frame = 0;
  UiDrawShape(&gScreenView, kTstDialX, kTstDialY, gTorpsprShapes, 44 + frame, 0);

  s.dialHeading = heading;
  s.dialTarget = target;
  s.dialAim = aim;
  if (gTst.drawn) {
    const int32_t size = GfxShapeSize(gTorpsprShapes, 42);
    // The shape's size comes packed, width in the upper 16 bits and height in the lower.
    const int32_t w = size >> 16, h = size & 0xFFFF;
    UiUpdateRect(&gScreenView, kTstDialX - w / 2, kTstDialY - h / 2, kTstDialX + w / 2, kTstDialY + h / 2);
  }
}
