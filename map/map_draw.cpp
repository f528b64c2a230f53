// MapDraw: the clip view on the target, the background, the layers by zoom
// (strategic or tactical), the plot overlay, and the legend or the
// submarine patrol-area grid; and the small drawing pieces the layers share.
#include <cstdio>
#include <cstring>

#include "core/world/activity.h"
#include "core/world/geo.h"
#include "core/session.h"
#include "core/world/sight.h"
#include "core/startup.h"
#include "core/txt.h"
#include "core/world/world.h"
#include "map/map.h"
#include "map/map_parts.h"
#include "platform/dlg.h"
#include "platform/gui_style.h"
#include "platform/mem.h"
#include "platform/ui_draw.h"
#include "sim/air.h"

// Paints the whole map into a clip view, from the background up, so that later layers cover
// earlier ones. The zoom's icon size chooses between the tactical and the strategic layers, and a
// nonzero gMapSubAreaMode leaves out orders, units and aircraft and puts a numbered patrol grid in
// place of the legend. The layers draw through the global gCurView, which MapDraw points at its
// own view and sets back at the end. The smaller functions give them shared icons, circles and the
// rule for which ships the player sees.
int32_t gMapSubAreaMode = 0;

namespace {

constexpr int32_t kSubAreaColumns = 4;
constexpr int32_t kSubAreaCount = 12;
constexpr int32_t kSubAreaShiftX = 10, kSubAreaShiftY = 30;

void DrawLegendOrSubAreas() {
  UiSetInkColour(15);
  if (gMapSubAreaMode == 0) {
    MapDrawLegend(gMapScale);
    return;
  }
  for (int32_t x = 100; x < kMapViewWidth; x += 100) UiDrawLine(x, 0, x, kMapViewHeight - 1, 7);
  for (int32_t y = 100; y < kMapViewHeight; y += 100) UiDrawLine(0, y, kMapViewWidth - 1, y, 7);
  int32_t counts[kSubAreaCount] = {};
  for (const SubPatrol& p : gSubPatrols[gPlayerSide & 1]) {
    const int32_t area = p.area;
    // The range test protects the counts array; a patrol in another state or without a valid area
    // is left out.
    if (p.state == 0 && area >= 0 && area < kSubAreaCount) ++counts[area];
  }
  char text[12];
  for (int32_t a = 0; a < kSubAreaCount; ++a) {
    // Areas run row by row in squares of 100 pixels: index 6 is column 2, row 1, so it starts at
    // 200, 100 and is labelled 7.
    const int32_t x = 100 * (a % kSubAreaColumns), y = 100 * (a / kSubAreaColumns);
    std::snprintf(text, sizeof text, "%d", static_cast<int>(a + 1));
    MapDrawText(text, 4 + x, 4 + y);
    MapDrawText("SUBS:", 4 + x, 14 + y);
    std::snprintf(text, sizeof text, "%d", static_cast<int>(counts[a]));
    MapDrawText(text, 54 + x, 14 + y);
  }
}

void DrawPlotOverlay() {
  int32_t mode = gMapClickMode;
  // While recentring, the mode it interrupted decides the overlay, so a plot under way stays on
  // the screen.
  if (mode == MAPMODE_RECENTRE) mode = gMapSavedClickMode;
  if (mode == MAPMODE_PLOT) {
    MapDrawPlotLine(gMapView, gPlotX, gPlotY, gPlotCount);
  } else if (mode == MAPMODE_LINE || mode == MAPMODE_BOX) {
    // Slot 0 gets no cross. The second limit stops the loop at the end of the arrays if the count
    // is larger.
    for (int32_t i = 1; i < gPlotCount && i < kMapPlotSlots; ++i) MapDrawCross(gPlotX[i], gPlotY[i], 0);
  }
}

}  // namespace

void MapDrawCross(int32_t x, int32_t y, int32_t colour) { MapDrawCrossFor(gMapView, x, y, colour); }

void MapDrawFlagCentred(int32_t nation, int32_t px, int32_t py, const uint8_t* remap) {
  static constexpr int32_t kFlagByNation[kNationCount] = {4, 3, 0, 2, 1};
  if (gFlagShapes == nullptr || nation < 0 || nation >= kNationCount) return;
  const int32_t shape = kFlagByNation[nation];
  // Width is in the high 16 bits and height in the low ones: 0x00200014 is 32 by 20, which moves
  // the corner 16 left and 10 up.
  const int32_t size = GfxShapeSize(gFlagShapes, shape);
  const int32_t x = px - (size >> 16) / 2, y = py - (size & 0xFFFF) / 2;
  if (remap == nullptr) {
    GfxDrawShape(gCurView, gFlagShapes, shape, x, y);
    return;
  }
  GfxSetShapeRemap(remap);
  GfxDrawShapeRemapped(gCurView, gFlagShapes, shape, x, y);
  // The remap is global state, so the usual table is put back for whatever is drawn next.
  GfxSetShapeRemap(gShapeRemap);
}

void MapDrawWorldCircle(int32_t px, int32_t py, int32_t radius, int32_t colour) {
  // The radius is in world units: 5000 at scale 100 gives 50 pixels.
  if (radius > 0) UiDrawCircle(px, py, radius / gMapScale, colour);
}

// Does not check the index; the caller must pass a valid ship.
bool MapShipInPlay(int16_t ship) {
  const int8_t status = gShips[ship].status;
  return status == SHIPSTATUS_ACTIVE || status == SHIPSTATUS_OPERATIONAL;
}

// The order of the tests matters. Own and sunk ships are always visible; after that, long quiet on
// both sides hides an enemy even if its contact flag is set. Only then do the flag and the
// sightings by aircraft count.
int16_t MapIsShipVisible(int16_t ship) {
  if (ship < 0 || ship >= kMaxShips) return 0;
  if (ShipSide(ship) == gPlayerSide) return 1;
  if (gShips[ship].status == SHIPSTATUS_SUNK) return 1;
  if (gQuietPasses[0] > 20 && gQuietPasses[1] > 20) return 0;
  if (gShipContactFlag[ship] == 1) return 1;
  if (gActivityFlags[ACTIVITY_AIRCRAFT] == 0) return 0;
  // The matrix is flat, with kMaxShips entries for each flight: flight 2 and ship 5 meet at 2 *
  // kMaxShips + 5.
  for (int32_t f = 0; f < kFlightSlots; ++f)
    if (gFlights[f].state == 0 && gFlightSightMatrix[f * kMaxShips + ship] > 0) return 1;
  return 0;
}

void MapDrawShipIcon(int16_t ship) {
  const int32_t px = MapWorldToScreenX(gShips[ship].x), py = MapWorldToScreenY(gShips[ship].y);
  // Turns a percentage into 65536ths: 50 gives 32768.
  const int32_t scale = gMapIconSizeTable[gMapZoomLevel] * 65536 / 100;
  MapMarkerXform(gMapIcons, kMapIconSunk, px, py, 0, scale, nullptr);
  if (MapFilterOn(MAPFILTER_SHIP_NAMES) != 0) MapDrawText(TxtShipLabel(ShipSide(ship), ship), px + 10, py);
}

void MapDraw(const MapTarget* target) {
  // Without a target the bitmap comes from the current view, so it must be read before gCurView is
  // replaced below.
  Bitmap* bitmap = target != nullptr ? target->bitmap : gCurView->bitmap;
  int32_t x = kMapPaneX, y = kMapPaneY;
  if (target != nullptr) {
    x = target->x;
    y = target->y;
  } else if (gMapSubAreaMode != 0) {
    x += kSubAreaShiftX;
    y += kSubAreaShiftY;
  }
  // The far corner is inclusive: from x + 5 to x + 4 + kMapViewWidth is exactly the view's width.
  View clip = {bitmap, x + 5, y + 4, x + 4 + kMapViewWidth, y + 3 + kMapViewHeight};
  gCurView = &clip;
  UiSetInkColour(15);
  MapDrawBackground();
  MapDrawBases();
  if (gMapSubAreaMode == 0) {
    MapDrawOrders();
    if (gMapIconSizeTable[gMapZoomLevel] > 0) {
      MapDrawTorpedoes();
      MapDrawEffectsAndSmoke();
      MapDrawShipsTactical();
    } else {
      MapDrawTaskForces();
      MapDrawContacts();
    }
    MapDrawFlights();
    MapDrawAirGroups();
  }
  DrawPlotOverlay();
  DrawLegendOrSubAreas();
  // The clip view is local, so gCurView must not point at it after the return.
  gCurView = &gScreenView;
  if (target == nullptr) UiUpdateRect(&clip, clip.x0, clip.y0, clip.x1, clip.y1);
}
