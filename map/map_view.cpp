// The map's one view: the world-to-pixel transform, the clamps that keep
// the view inside the theatre, centring, zoom and scroll, and the land test
// at a pixel.
#include <cstdio>

#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/theatre.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "map/map.h"

// Keeps the map's view and converts world positions to pixels with it. Centring and scrolling
// follow one path: a function moves the stored centre, then ClampAxis snaps it and derives the
// origin, which the pixel transform and the land test read. The scale is in world units per pixel.
// A zoom change replaces level and scale alone, so the clamps have to run afterwards before the
// origin fits the new scale.
const int32_t gMapScaleTable[kMapZoomLevels] = {100,   200,   500,   1000,   2500,   3250,   5000,   7500,
                                                10000, 20000, 25000, 50000, 100000, 200000, 400000, 800000};
const int32_t gMapIconSizeTable[kMapZoomLevels] = {200, 150, 75, 40, 20, 20, 10, 10, 10, 10, 10, 0, 0, 0, 0, 0};

MapViewState gMapView = {gMapScaleTable[kMapZoomAtLoad], kMapZoomAtLoad, 0, 0, 0, 0};
// Beside the view that a reset clears them with.
int8_t gMapPickIdle = -1;
int32_t gMapPickPending = 0;

namespace {

// One axis of the clamp: the stored centre is normalised and snapped; the
// origin uses the centre pulled in so that the view ends at the theatre's
// edge.
void ClampAxis(int32_t* centre, int32_t* origin, int32_t scale, int32_t pixels, int32_t extent) {
  // With 400 pixels at scale 100, half is 20000; in an extent of 1000000 a centre of 995050 is
  // stored as 995000, pulled in to 980000 and gives an origin of 960000. A view wider than the
  // theatre gets origin 0.
  if (*centre < 0) *centre = 0;
  *centre = *centre / scale * scale;
  const int32_t half = pixels * scale / 2;
  int32_t c = *centre;
  if (c + half > extent) c = extent - half;
  *origin = c - half < 0 ? 0 : c - half;
}

// Shared by both wind texts, so the next call overwrites the last result; the longest 32-bit
// number needs 12 bytes with its terminator.
char gNumberText[16];

}  // namespace

int32_t MapViewToScreenX(const MapViewState& view, int32_t x) {
  // The subtraction is done in 64 bits so that it cannot overflow. Division truncates toward zero:
  // at scale 100 an offset of 250 gives pixel 2, and offsets from -99 to 99 give pixel 0.
  return static_cast<int32_t>((static_cast<int64_t>(x) - view.originX - kMapWorldOffset) / view.scale);
}
int32_t MapViewToScreenY(const MapViewState& view, int32_t y) {
  return static_cast<int32_t>((static_cast<int64_t>(y) - view.originY - kMapWorldOffset) / view.scale);
}
int32_t MapWorldToScreenX(int32_t x) { return MapViewToScreenX(gMapView, x); }
int32_t MapWorldToScreenY(int32_t y) { return MapViewToScreenY(gMapView, y); }

void MapClampViewX(MapViewState* view) {
  ClampAxis(&view->centreX, &view->originX, view->scale, kMapViewWidth, kMapTheatreWidth);
}
void MapClampViewY(MapViewState* view) {
  ClampAxis(&view->centreY, &view->originY, view->scale, kMapViewHeight, kMapTheatreHeight);
}
void MapClampOriginX() { MapClampViewX(&gMapView); }
void MapClampOriginY() { MapClampViewY(&gMapView); }

void MapSetZoom(MapViewState* view, int32_t level) {
  if (level < 0) level = 0;
  if (level >= kMapZoomLevels) level = kMapZoomLevels - 1;
  view->zoomLevel = static_cast<int16_t>(level);
  view->scale = gMapScaleTable[level];
}

void MapResetView() {
  MapSetZoom(&gMapView, kMapZoomAtLoad);
  // No clamp is needed here, as a zero centre yields a zero origin at any scale.
  gMapView.originX = gMapView.originY = gMapView.centreX = gMapView.centreY = 0;
  MapInvalidateLandCache();
  gMapPickPending = 0;
}

void MapCentreOnSelection() {
  int32_t x = 0, y = 0;
  if (gCurrentShip >= 0 && gCurrentShip < kMaxShips && gCurrentUnit < kUnitBaseFirst) {
    x = gShips[gCurrentShip].x;
    y = gShips[gCurrentShip].y;
  } else if (gCurrentUnit >= kUnitBaseFirst && gCurrentUnit < kUnitBaseFirst + gBaseCount &&
             gCurrentUnit < kUnitBaseFirst + kMaxBases) {
    x = gBases[gCurrentUnit - kUnitBaseFirst].x;
    y = gBases[gCurrentUnit - kUnitBaseFirst].y;
  } else {
    return;  // neither a ship nor a base to centre on: the view stays
  }
  gMapCentreX = x - kMapWorldOffset;
  gMapCentreY = y - kMapWorldOffset;
  MapClampOriginX();
  MapClampOriginY();
}

namespace {

// Halfway from the current ship toward another ship.
void CentreBetween(int16_t other) {
  const int16_t ship = gCurrentShip;
  const int32_t d = GeoShipDist(ship, other) / 2;
  const float b = GeoShipBearing(other, ship);
  // The bearing counts from the +y axis, hence sine for x and cosine for y: ships 4000 apart with
  // b at 90 put the centre 2000 along x. Both ship numbers must have passed ValidShip.
  gMapCentreX = gShips[ship].x + static_cast<int32_t>(static_cast<float>(d) * GeoSinDeg(b)) - kMapWorldOffset;
  gMapCentreY = gShips[ship].y + static_cast<int32_t>(static_cast<float>(d) * GeoCosDeg(b)) - kMapWorldOffset;
  MapClampOriginX();
  MapClampOriginY();
}

bool ValidShip(int32_t ship) { return ship >= 0 && ship < gShipCount && ship < kMaxShips; }

}  // namespace

void MapCentreOnShipTarget() {
  if (!ValidShip(gCurrentShip) || !ValidShip(gShips[gCurrentShip].mainTarget)) {
    MapCentreOnSelection();
    return;
  }
  CentreBetween(gShips[gCurrentShip].mainTarget);
}

void MapCentreOnOrderTarget() {
  if (!ValidShip(gCurrentShip) || gShips[gCurrentShip].order == ORDER_RETURN_TO_BASE ||
      !ValidShip(gShips[gCurrentShip].orderTarget)) {
    MapCentreOnSelection();
    return;
  }
  CentreBetween(gShips[gCurrentShip].orderTarget);
}

void MapZoomIn() {
  // A lower level means fewer units per pixel; the else branch also brings a level below the
  // minimum back to it.
  if (gMapZoomLevel > kMapZoomMin) MapSetZoom(&gMapView, gMapZoomLevel - 1);
  else MapSetZoom(&gMapView, kMapZoomMin);
}
void MapZoomOut() {
  if (gMapZoomLevel < kMapZoomMax) MapSetZoom(&gMapView, gMapZoomLevel + 1);
  else MapSetZoom(&gMapView, kMapZoomMax);
}

void MapScrollBy(MapViewState* view, int32_t dx, int32_t dy) {
  if (dx != 0) {
    // One step is 10 pixels at any zoom: at scale 500, dx 1 moves the centre 5000 units.
    view->centreX += dx * 10 * view->scale;
    MapClampViewX(view);
  }
  if (dy != 0) {
    view->centreY += dy * 10 * view->scale;
    MapClampViewY(view);
  }
}

int32_t MapIsLandAtPixelFor(const MapViewState& view, int32_t px, int32_t py) {
  const int32_t cellX = view.originX / kLandCellSize;
  const int32_t cellY = view.originY / kLandCellSize;
  int32_t column, row;
  // Two branches keep the integer ratio at 1 or more, since the opposite quotient would be 0. If a
  // cell were 1000 units, pixel 3 at scale 5000 would lie 15 cells right of cellX, and pixel 12 at
  // scale 200 would lie 2.
  if (view.scale > kLandCellSize) {
    column = cellX + px * (view.scale / kLandCellSize);
    row = cellY + py * (view.scale / kLandCellSize);
  } else {
    column = cellX + px / (kLandCellSize / view.scale);
    row = cellY + py / (kLandCellSize / view.scale);
  }
  return GeoIsLand(column, row);
}
int32_t MapIsLandAtPixel(int32_t px, int32_t py) { return MapIsLandAtPixelFor(gMapView, px, py); }

const char* MapWindDirText(Control*) {
  std::snprintf(gNumberText, sizeof gNumberText, "%d", static_cast<int>(gWeather.windDirection));
  return gNumberText;
}
const char* MapWindSpeedText(Control*) {
  std::snprintf(gNumberText, sizeof gNumberText, "%d", static_cast<int>(gWeather.windSpeed));
  return gNumberText;
}
