// The map pane's diagnostic overlay: the edited side's watch points and
// operation areas, and the current base's patrol quadrilaterals and its
// routes to every other base, so that a designer sees where the computer
// side will look, patrol and sail.
#include <cstdio>

#include "core/world/world.h"
#include "editor/ed_main.h"
#include "editor/ed_map.h"
#include "editor/ed_scen.h"
#include "platform/ui_draw.h"

namespace {

constexpr int32_t kOverlayColour = 14, kBaseLinkColour = 15;

int32_t PixelX(int32_t x) { return MapViewToScreenX(gEdMapView, x); }
int32_t PixelY(int32_t y) { return MapViewToScreenY(gEdMapView, y); }

void WorldLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour) {
  UiDrawLine(PixelX(x0), PixelY(y0), PixelX(x1), PixelY(y1), colour);
}

// Points first..first + 3 of the base's patrol as a closed quadrilateral,
// when the first of them is used.
void PatrolQuad(const MapPoint (&points)[kPatrolPointsPerBase], int32_t first) {
  if (points[first].x == -1) return;
  for (int32_t k = 0; k < 4; ++k) {
    const MapPoint& a = points[first + k];
    const MapPoint& b = points[first + (k + 1) % 4];
    WorldLine(a.x, a.y, b.x, b.y, kBaseLinkColour);
  }
}

}  // namespace

void EdOverlayWatchPoints() {
  for (const WatchPoint& w : gEdTail.watchPoints[gEdSide])
    if (w.used != -1) MapDrawCrossFor(gEdMapView, w.x, w.y, kOverlayColour);
}

void EdOverlayOpAreas() {
  char number[4];
  for (int32_t a = 0; a < kOpAreasPerSide; ++a) {
    const OpArea& area = gEdTail.opAreas[gEdSide][a];
    if (area.x0 == -1) continue;
    WorldLine(area.x0, area.y0, area.x1, area.y0, kOverlayColour);
    WorldLine(area.x1, area.y0, area.x1, area.y1, kOverlayColour);
    WorldLine(area.x1, area.y1, area.x0, area.y1, kOverlayColour);
    WorldLine(area.x0, area.y1, area.x0, area.y0, kOverlayColour);
    std::snprintf(number, sizeof number, "%d", static_cast<int>(a));
    MapDrawText(number, PixelX(area.x0) + 2, PixelY(area.y0) + 2);
  }
}

void EdOverlayBaseLinks(int32_t from) {
  if (from < 0 || from >= EdBaseCount()) return;
  PatrolQuad(gEdTail.patrolPoints[from], 0);
  PatrolQuad(gEdTail.patrolPoints[from], 4);
  const Base& here = gEdTail.bases[from];
  for (int32_t to = 0; to < EdBaseCount(); ++to) {
    if (to == from) continue;
    int32_t x = here.approachX, y = here.approachY;
    for (const MapPoint& p : gEdTail.routes[from * kMaxBases + to]) {
      if (p.x == -1) break;
      WorldLine(x, y, p.x, p.y, kBaseLinkColour);
      x = p.x;
      y = p.y;
    }
    const Base& there = gEdTail.bases[to];
    WorldLine(x, y, there.approachX, there.approachY, kBaseLinkColour);
  }
}
