// The editor's map pane and its drawing: the game's background, legend,
// crosses and plot line on the editor's own view, with layers over the
// scenario's records instead of a running battle's.
#include "editor/ed_map.h"

#include <cstdio>

#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/sight.h"
#include "core/world/world.h"
#include "editor/ed_class.h"
#include "editor/ed_daylight.h"
#include "editor/ed_frame.h"
#include "editor/ed_main.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "map/map_parts.h"
#include "platform/ctl.h"
#include "platform/shape.h"
#include "platform/ui_draw.h"
#include "platform/ui_gui.h"

// Draws the edited scenario as a map and holds the pane's buttons and texts. EdMapRedraw points
// gCurView at a view clipped to the map area, then paints from back to front: land, bases,
// overlay, route, ships or task forces, the plot in progress, and the legend. The layers turn
// world positions into pixels through gEdMapView, so zoom and centre must be settled before the
// first one draws. Button handlers only change that view and mark the pane for redraw; the
// painting happens later through PaneHook.
MapViewState gEdMapView{800000, kMapZoomMax, 0, 0, 0, 0};
int32_t gEdMapSubOpsMode = 0;

namespace {

constexpr int32_t kClipX = 5, kClipY = 30;
constexpr int32_t kSfxHorizontal = 20, kSfxVertical = 21, kCentre = 64;
constexpr int32_t kSurfaceRadarRange = 6000000, kAirRadarRange = 12000000;
constexpr int32_t kRangeCircles[4] = {50000000, 100000000, 150000000, 200000000};
constexpr int32_t kRangeColours[4] = {15, 7, 8, 0};
constexpr int32_t kSideColour[2] = {1, 4};
constexpr int32_t kFlagBySide[2] = {4, 0};

MapLandCacheKeys gLandKeys{};

int32_t PixelX(int32_t x) { return MapViewToScreenX(gEdMapView, x); }
int32_t PixelY(int32_t y) { return MapViewToScreenY(gEdMapView, y); }

void Box(int32_t px, int32_t py, int32_t dx, int32_t dy, int32_t colour) { MapDrawBox(px, py, dx, dy, colour); }
void Circle(int32_t px, int32_t py, int32_t radius, int32_t colour) {
  // The scale is world units per pixel, so the division gives a pixel radius: at scale 800000 the
  // surface radar range of 6000000 becomes 7 pixels and the air range 15.
  UiDrawCircle(px, py, radius / gEdMapView.scale, colour);
}
bool Filter(int32_t slot) { return MapFilterGet(gEdMapFilters, slot) != 0; }

// A nation outside the table counts as side 0, which keeps the lookups by side in range.
int32_t SideOfNation(int32_t nation) { return nation >= 0 && nation < kNationCount ? gNationSide[nation] : 0; }

// Each kind (0 surface, 1 air) is one flat row with side 0's ships first, so side 1 starts at
// kRadarBytesPerSide.
int32_t Radar(int32_t kind, int32_t side, int32_t slot) { return gEdTail.radar[kind][side * kRadarBytesPerSide + slot]; }

// Buttons: nothing in SUB OPS mode; otherwise a sound, the act, 0.
template <int32_t Sound, void (*Act)()>
int32_t Button(Control*) {
  // Sound and action are template arguments, so each button gets a plain function with the handler
  // signature and needs no data of its own.
  if (gEdMapSubOpsMode != 0) return 0;
  EdPlaySound(Sound, kCentre, 0);
  Act();
  gEdMapPane.redraw = -1;
  return 0;
}
// A lower level is a closer view. Both zoom handlers stop at the ends, so pressing again at level
// 1 or kMapZoomMax sets the same level once more.
void ZoomIn() { EdMapSetZoom(gEdMapView.zoomLevel > 1 ? gEdMapView.zoomLevel - 1 : 1); }
void ZoomOut() { EdMapSetZoom(gEdMapView.zoomLevel < kMapZoomMax ? gEdMapView.zoomLevel + 1 : kMapZoomMax); }
void Up() { MapScrollBy(&gEdMapView, 0, -1); }
void Down() { MapScrollBy(&gEdMapView, 0, 1); }
void Left() { MapScrollBy(&gEdMapView, -1, 0); }
void Right() { MapScrollBy(&gEdMapView, 1, 0); }
int32_t Filters(Control*) {
  if (gEdMapSubOpsMode != 0) return 0;
  MapRunFiltersDialog(&gEdMapFilters);
  gEdMapPane.redraw = -1;
  return 0;
}
const char* WindDir(Control*) {
  // The buffer is static because the caller uses the text after this function has returned; the
  // next call overwrites it.
  static char text[12];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(gEdTail.weather.windDirection));
  return text;
}
const char* WindSpeed(Control*) {
  static char text[12];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(gEdTail.weather.windSpeed));
  return text;
}
// This is the same rectangle that DrawHover in the mouse code repaints with the object's name, so
// the two sets of numbers must change together.
void HoverBox(View* view, Control*) { UiDrawBevelBox(view, 82, 333, 78, 16, -1, 0); }

char gUpLabel[2] = {30, 0}, gDownLabel[2] = {31, 0};
CtlTitleBar gTitle{{nullptr, CTL_TITLE_BAR}, gEdMapTitle, nullptr};
CtlButton gZoomIn{{nullptr, CTL_BUTTON}, 407, 32, 15, "+", Button<kSfxVertical, ZoomIn>, '+', 0, 0};
CtlButton gZoomOut{{nullptr, CTL_BUTTON}, 407, 51, 15, "-", Button<kSfxVertical, ZoomOut>, '-', 0, 0};
CtlButton gUp{{nullptr, CTL_BUTTON}, 407, 292, 15, gUpLabel, Button<kSfxVertical, Up>, 0x4800, 0, 0};
CtlButton gDown{{nullptr, CTL_BUTTON}, 407, 312, 15, gDownLabel, Button<kSfxVertical, Down>, 0x5000, 0, 0};
CtlButton gCentreBtn{{nullptr, CTL_BUTTON}, 407, 332, 15, "*", Button<kSfxVertical, EdMapCentreView>, '*', 0, 0};
CtlButton gRight{{nullptr, CTL_BUTTON}, 390, 332, 15, ">", Button<kSfxHorizontal, Right>, 0x4D00, 0, 0};
CtlButton gLeft{{nullptr, CTL_BUTTON}, 373, 332, 15, "<", Button<kSfxHorizontal, Left>, 0x4B00, 0, 0};
CtlButton gFilters{{nullptr, CTL_BUTTON}, 7, 332, 66, "FILTERS....", Filters, 'L', 0, 0};
CtlLabel gWindLabel{{nullptr, CTL_LABEL}, 164, 338, "WIND DIR:", 0, 0};
CtlDynamicText gWindDir{{nullptr, CTL_DYNAMIC_TEXT}, 264, 337, 288, 345, WindDir, 0, 0, CTL_ALIGN_RIGHT};
CtlLabel gSpeedLabel{{nullptr, CTL_LABEL}, 300, 338, "SPEED:", 0, 0};
CtlDynamicText gWindSpeed{{nullptr, CTL_DYNAMIC_TEXT}, 346, 337, 362, 345, WindSpeed, 0, 0, CTL_ALIGN_RIGHT};
CtlCustomDraw gHover{{nullptr, CTL_CUSTOM_DRAW}, HoverBox};

// The pane's pass draws the map into the back buffer; the frame copies it.
void PaneHook(View*, Control*, int32_t, InputEvent*) {
  // Passing a target, even at the pane's own place, keeps EdMapRedraw from updating the display
  // itself.
  const MapTarget here{&gBackBuffer, gEdMapPane.x, gEdMapPane.y};
  EdMapRedraw(&here);
}

// The editor's start values of the filters.
MapFilterSet StartFilters() {
  // The set starts zeroed, so filters missing from the list, such as the name filters, range
  // circles and plot times, begin off.
  MapFilterSet set{};
  for (int32_t slot : {MAPFILTER_AUTOCENTER, MAPFILTER_AIR_SEARCH, MAPFILTER_AIRCRAFT, MAPFILTER_SUNK,
                       MAPFILTER_SHIP_ORDERS, MAPFILTER_CONTACTS, MAPFILTER_AIR_FORMATIONS, MAPFILTER_AIR_ORDERS,
                       MAPFILTER_GRID})
    MapFilterPut(&set, slot, 1);
  return set;
}

bool LinkPane() {
  // The dialog holds only a pointer to gTitle; the other controls are reached through the chain
  // built here. A new control must be added to the list and the count of 14 raised with it.
  Control* list[] = {&gTitle, &gZoomIn, &gZoomOut, &gUp, &gDown, &gCentreBtn, &gRight, &gLeft,
                     &gFilters, &gWindLabel, &gWindDir, &gSpeedLabel, &gWindSpeed, &gHover};
  EdLinkControls(list, 14, nullptr);
  return true;
}
// The initializer exists for its side effect: it links the controls during static initialization,
// before main runs.
const bool gPaneLinked = LinkPane();

}  // namespace

MapFilterSet gEdMapFilters = StartFilters();

namespace {

void DrawBases() {
  for (int32_t b = 0; b < EdBaseCount(); ++b) {
    const Base& base = gEdTail.bases[b];
    const int32_t px = PixelX(base.x), py = PixelY(base.y);
    const int32_t side = SideOfNation(base.nation);
    if (base.state == -1) UiFillRect(px - 5, py - 3, px + 5, py + 3, 7);
    else if (gEdFlags != nullptr) {
      // The size packs width in the high 16 bits and height in the low 16. A flag of 20 by 16 is
      // drawn 10 pixels left of and 8 above the base, so its middle lies on the position.
      const int32_t size = GfxShapeSize(gEdFlags, kFlagBySide[side]);
      GfxDrawShape(gCurView, gEdFlags, kFlagBySide[side], px - (size >> 16) / 2, py - (size & 0xFFFF) / 2);
    }
    MapDrawCrossFor(gEdMapView, base.approachX, base.approachY, side == 0 ? 9 : 12);
    if (Filter(MAPFILTER_BASE_NAMES)) {
      char name[23];
      std::snprintf(name, sizeof name, "%.22s", base.name);
      // Near the right edge the name goes to the left of the base so that it isn't cut off: at px
      // 350 it starts at 250, at px 200 it starts at 210.
      MapDrawText(name, px > 300 ? px - 100 : px + 10, py);
    }
    // From here on only the selected base is drawn: a red cross when enemy troops have landed, its
    // frame, and its circles.
    if (b != gEdBase) continue;
    if (base.landedTroops > 0) {
      UiDrawLine(px - 9, py - 6, px + 9, py + 6, 12);
      UiDrawLine(px + 9, py - 6, px - 9, py + 6, 12);
    }
    Box(px, py, 9, 6, 15);
    if (Filter(MAPFILTER_RANGE_CIRCLES))
      for (int32_t k = 0; k < 4; ++k) Circle(px, py, kRangeCircles[k], kRangeColours[k]);
    if (base.surfaceRadar != kRadarNone) Circle(px, py, kSurfaceRadarRange, 0);
    if (base.airRadar != kRadarNone) Circle(px, py, kAirRadarRange, 15);
    if (gEdOverlay != 0) EdOverlayBaseLinks(b);
  }
}

// Arrival times along the route, from the first point (the guide ship's
// position) at the task force's speed.
void DrawArrivalLabels(const int32_t* xs, const int32_t* ys, int32_t n, int32_t knots) {
  // The sum runs over all the legs, so each label gives the time from the start and not from the
  // point before. It is 64 bits wide because several 32-bit legs can add up to more than 32 bits
  // hold.
  int64_t distance = 0;
  char text[16];
  for (int32_t k = 1; k < n; ++k) {
    distance += GeoDistApprox(xs[k] - xs[k - 1], ys[k] - ys[k - 1]);
    MapArrivalText(distance, knots, text, sizeof text);
    MapDrawText(text, PixelX(xs[k]) - 10, PixelY(ys[k]) - 5);
  }
}

const ScenarioShip* ShipOf(int32_t side, int32_t slot) {
  // An empty side has -1 as its last slot, so every slot is refused and callers get null.
  if (slot < 0 || slot > gEdSideRange[side][1]) return nullptr;
  return &gEdShips[side][slot];
}

void DrawTfDetail() {
  if (!Filter(MAPFILTER_SHIP_ORDERS) || gEdTf < 0 || gEdTf >= kTaskForcesPerSide) return;
  // While a new course is being plotted the stored route is hidden, so only the points being
  // entered show.
  if (gEdMapClickMode == EDMAPMODE_PLOT || gEdMapClickMode == EDMAPMODE_LINE || gEdMapClickMode == EDMAPMODE_BOX)
    return;
  const ScenarioShip* current = ShipOf(gEdSide, gEdShip);
  if (current == nullptr || current->order != ORDER_FORMATION) return;
  const TaskForce& tf = gEdTail.taskForces[gEdSide][gEdTf];
  const ScenarioShip* guide = ShipOf(gEdSide, tf.guide);
  if (guide == nullptr) return;
  // One element more than the route has points, for the guide's position in front.
  int32_t xs[kTfRoutePoints + 1], ys[kTfRoutePoints + 1], n = 0;
  // A patrol is drawn from its own points alone, each marked with a cross. The three travelling
  // orders start at the guide ship, and with any other order nothing is drawn. Unused route points
  // have x -1 and are left out, so n can be smaller than the route.
  const bool patrol = tf.order == ORDER_PATROL_LINE || tf.order == ORDER_PATROL_BOX;
  if (!patrol) {
    if (tf.order != ORDER_FOLLOW_PLOT && tf.order != ORDER_GO_TO_POSITION && tf.order != ORDER_RETURN_TO_BASE) return;
    xs[n] = guide->x;
    ys[n++] = guide->y;
  }
  for (const TfRoutePoint& p : tf.route) {
    if (p.x == -1) continue;
    xs[n] = p.x;
    ys[n++] = p.y;
    if (patrol) MapDrawCrossFor(gEdMapView, p.x, p.y, 0);
  }
  MapDrawPlotLine(gEdMapView, xs, ys, n);
  if (!patrol && Filter(MAPFILTER_TF_PLOT_TIMES)) DrawArrivalLabels(xs, ys, n, tf.orderedSpeed);
}

void DrawTaskForces() {
  for (int32_t side = 0; side < kSideCount; ++side) {
    for (int32_t t = 0; t < kTaskForcesPerSide; ++t) {
      const TaskForce& tf = gEdTail.taskForces[side][t];
      // The task force has no position of its own here: it is shown where its flagship is, and one
      // without a valid flagship is skipped.
      const ScenarioShip* flagship = ShipOf(side, tf.flagship);
      if (flagship == nullptr) continue;
      const int32_t px = PixelX(flagship->x), py = PixelY(flagship->y);
      if (gEdMapIcons != nullptr) GfxDrawShape(gCurView, gEdMapIcons, kMapIconTaskForce[side], px, py);
      if (Filter(MAPFILTER_TF_NAMES)) {
        char name[23];
        std::snprintf(name, sizeof name, "%.22s", tf.name);
        MapDrawText(name, px + 10, py);
      }
      if (side != gEdSide || t != gEdTf) continue;
      Box(px, py, 8, 8, 15);
      if (Radar(0, side, tf.flagship) != kRadarNone) Circle(px, py, kSurfaceRadarRange, 0);
      if (Radar(1, side, tf.flagship) != kRadarNone) Circle(px, py, kAirRadarRange, 15);
      if (Filter(MAPFILTER_RANGE_CIRCLES))
        for (int32_t k = 0; k < 4; ++k) Circle(px, py, kRangeCircles[k], kRangeColours[k]);
    }
  }
}

void DrawShips() {
  static uint8_t silhouette[2][256];
  // Maps every colour to the side's colour except 255, which stays 255, so an icon becomes a flat
  // shape. It is used only when the scale is above 1000; closer in, icons keep their own colours.
  for (int32_t side = 0; side < kSideCount; ++side)
    for (int32_t c = 0; c < 256; ++c) silhouette[side][c] = c == 255 ? 255 : static_cast<uint8_t>(kSideColour[side]);
  // Turns a percentage into 16.16 fixed point: 100 gives 65536 and 50 gives 32768.
  const int32_t scale = gMapIconSizeTable[gEdMapView.zoomLevel] * 65536 / 100;
  for (int32_t side = 0; side < kSideCount; ++side) {
    for (int32_t slot = 0; slot <= gEdSideRange[side][1]; ++slot) {
      const ScenarioShip& s = gEdShips[side][slot];
      // Ships still to arrive and ships in a base aren't at sea. EdMapPick skips them by the same
      // test, so a ship that isn't drawn can't be clicked.
      if (s.arrivalDelay >= 1 || s.base != -1) continue;
      const int32_t px = PixelX(s.x), py = PixelY(s.y);
      const bool current = side == gEdSide && slot == gEdShip;
      // The mask keeps the type within 0..7 for the table lookups below.
      const int32_t type = EdClassType(s.shipClass) & 7;
      if (current && Filter(MAPFILTER_VISIBILITY)) {
        const int32_t size = gTypeSizeClass[type];
        for (int32_t k = 0; k < 3; ++k)
          Circle(px, py, gEdVisualRange[size][k], k == 0 ? 5 : k == 1 ? 6 : 15);
      }
      // The marker angle is in tenths of a degree, a quarter turn ahead of the heading, wrapped to
      // one circle: heading 0 gives 900, and heading 300 gives 3900, which wraps to 300.
      const int32_t angle = static_cast<int32_t>((s.heading + 90.0f) * 10.0f) % 3600;
      if (gEdMapIcons != nullptr)
        MapMarkerXform(gEdMapIcons, kMapIconShipFirst + kMapIconTypeEntry[type], px, py, angle, scale,
                       gEdMapView.scale > 1000 ? silhouette[side] : nullptr);
      if (current) Box(px, py, 8, 8, 15);
      if (s.taskForce >= 0 && s.taskForce < kTaskForcesPerSide) {
        const TaskForce& tf = gEdTail.taskForces[side][s.taskForce];
        // A small box marks the flagship and a plus sign the guide; a ship that is both gets both.
        if (tf.flagship == slot) Box(px, py, 3, 3, 15);
        if (tf.guide == slot) {
          UiDrawLine(px - 3, py, px + 3, py, 15);
          UiDrawLine(px, py - 3, px, py + 3, 15);
        }
      }
      if (Filter(MAPFILTER_SHIP_NAMES)) {
        char name[23];
        std::snprintf(name, sizeof name, "%.22s", s.name);
        MapDrawText(name, px + 10, py);
      }
    }
  }
}

void DrawSubAreas() {
  for (int32_t x = 100; x <= 300; x += 100) UiDrawLine(x, 0, x, 299, 7);
  for (int32_t y = 100; y <= 200; y += 100) UiDrawLine(0, y, 399, y, 7);
  char text[12];
  // The twelve areas fill a grid of four columns and three rows, 100 pixels each. Index 6 is in
  // column 2 and row 1, so its text starts from (200, 100), and it is shown as area 7.
  for (int32_t a = 0; a < 12; ++a) {
    int32_t count = 0;
    for (const SubPatrol& s : gEdTail.subPatrols[gEdSide])
      if (s.state == 0 && s.area == a) ++count;
    const int32_t x = 100 * (a % 4), y = 100 * (a / 4);
    MapDrawText("AREA:", 4 + x, 4 + y);
    std::snprintf(text, sizeof text, "%d", static_cast<int>(a + 1));
    MapDrawText(text, 44 + x, 4 + y);
    MapDrawText("SUBS:", 4 + x, 14 + y);
    std::snprintf(text, sizeof text, "%d", static_cast<int>(count));
    MapDrawText(text, 44 + x, 14 + y);
  }
}

}  // namespace

Dialog gEdMapPane{0, 19, 429, 356, &gTitle, &gScreenView, PaneHook};

void EdMapSetZoom(int32_t level) { MapSetZoom(&gEdMapView, level); }

int32_t EdMapIsLandAtPixel(int32_t px, int32_t py) { return MapIsLandAtPixelFor(gEdMapView, px, py); }

void EdMapCentreView() {
  if (gEdMapSubOpsMode != 0) return;
  const ScenarioShip* ship = nullptr;
  switch (gEdScreenRequest) {
    case EDSCREEN_BASE: {
      // The selection can be out of range, in which case base 0 is used. For the other screens a
      // missing ship leaves the centre where it was, and the view is only clamped.
      const Base& b = gEdTail.bases[gEdBase >= 0 && gEdBase < kMaxBases ? gEdBase : 0];
      // Records hold positions with kMapWorldOffset added, while the view's centre is kept without
      // it.
      gEdMapView.centreX = b.x - kMapWorldOffset;
      gEdMapView.centreY = b.y - kMapWorldOffset;
      break;
    }
    case EDSCREEN_TF:
      if (gEdTf >= 0 && gEdTf < kTaskForcesPerSide) ship = ShipOf(gEdSide, gEdTail.taskForces[gEdSide][gEdTf].flagship);
      break;
    case EDSCREEN_SHIP: ship = ShipOf(gEdSide, gEdShip); break;
    default: break;
  }
  if (ship != nullptr) {
    gEdMapView.centreX = ship->x - kMapWorldOffset;
    gEdMapView.centreY = ship->y - kMapWorldOffset;
  }
  MapClampViewX(&gEdMapView);
  MapClampViewY(&gEdMapView);
}

void EdMapRedraw(const MapTarget* target) {
  Bitmap* bitmap = target != nullptr ? target->bitmap : gCurView->bitmap;
  const int32_t x = target != nullptr ? target->x : gEdMapPane.x;
  const int32_t y = target != nullptr ? target->y : gEdMapPane.y;
  // The view's corners are inclusive, hence the -1. Layers draw in map pixels from 0, and this
  // view places them inside the pane and cuts them off at its edges.
  View clip{bitmap, x + kClipX, y + kClipY, x + kClipX + kMapViewWidth - 1, y + kClipY + kMapViewHeight - 1};
  View* previous = gCurView;
  gCurView = &clip;
  if (gEdMapStale != 0) {
    // Clearing the keys makes the cached land picture invalid, so the background is built again
    // rather than reused for changed land data.
    gLandKeys.valid = 0;
    gEdMapStale = 0;
  }
  // Must come before the first layer, as a centre changed later would put layers at different
  // places.
  if (Filter(MAPFILTER_AUTOCENTER)) EdMapCentreView();
  MapDrawBackgroundFor(&gEdMapView, &gLandKeys, gMapLandCache, Filter(MAPFILTER_GRID) ? 1 : 0);
  DrawBases();
  if (gEdOverlay != 0) {
    EdOverlayWatchPoints();
    EdOverlayOpAreas();
  }
  if (gEdMapSubOpsMode == 0) {
    DrawTfDetail();
    // Zoom levels with an icon size of 0 show one symbol per task force instead of single ships.
    // EdMapPick makes the same choice, so the two tests must agree.
    if (gMapIconSizeTable[gEdMapView.zoomLevel] > 0) DrawShips();
    else DrawTaskForces();
  }
  if (gEdMapClickMode == EDMAPMODE_PLOT) MapDrawPlotLine(gEdMapView, gEdPlotX, gEdPlotY, gEdPlotCount);
  // The loop starts at 1, so point 0 gets no cross.
  if (gEdMapClickMode == EDMAPMODE_LINE || gEdMapClickMode == EDMAPMODE_BOX)
    for (int32_t k = 1; k < gEdPlotCount; ++k) MapDrawCrossFor(gEdMapView, gEdPlotX[k], gEdPlotY[k], 0);
  UiSetInkColour(15);
  if (gEdMapSubOpsMode == 0) MapDrawLegend(gEdMapView.scale);
  else DrawSubAreas();
  // clip is a local, so gCurView must not still point at it when the function returns.
  gCurView = previous;
  if (target == nullptr) UiUpdateRect(&gScreenView, clip.x0, clip.y0, clip.x1, clip.y1);
}
