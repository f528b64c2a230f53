// The outside view's frame: the window of the station, the camera, the
// objects offered to the projection and the far-to-near drawing.
#include <cmath>
#include <cstdint>

#include "core/session.h"
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/sight.h"
#include "core/world/smoke.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "sim/shell.h"
#include "stations/look.h"

// Renders one frame of the outside view. LookDrawOutsideView picks the camera, paints sky and sea,
// projects ships, flights, splashes, smoke, land and shells into a list, and has the list drawn
// from far to near. The list exists only during that call, and gCurView points at gOutsideView
// meanwhile and is then restored. LookAddToDrawList does the projection and drops what is behind,
// out of range or too far to the side.
OutsideViewEntry* gOutsideDrawList = nullptr;
int32_t gOutsideDrawCount = 0;
View gOutsideView{};
float gViewBearing = 0.0f;
int16_t gViewZoom = 0;
Bitmap gLookoutBitmap{};
int16_t gLookoutShip = -1;

namespace {

constexpr int32_t kLookoutStation = 9;
constexpr int32_t kLandCell = 100000;
constexpr int32_t kLandOrigin = 600000000;

struct Window {
  int32_t x0, y0, x1, y1;
};

// Corners are inclusive: 320 by 100 pixels for the listed stations and 380 by 80 for the strip.
// The lookout starts at 0, 0 because it draws into a bitmap of its own.
Window WindowOf(int32_t station) {
  switch (station) {
    case 4: return {160, 142, 479, 241};
    case 5: return {160, 47, 479, 146};
    case kLookoutStation: return {0, 0, 319, 99};
    default: return {4, 354, 383, 433};
  }
}

// Decides which ships are offered. The lookout shows contacts and its own side, and the event
// camera shows every ship afloat or sinking. Otherwise the viewer must have the ship in sight,
// except that a sinking ship is shown regardless, and the viewer's own ship is left out.
bool Offered(int16_t ship, int16_t viewer, bool lookout, bool event) {
  const int8_t status = gShips[ship].status;
  if (status != SHIPSTATUS_ACTIVE && status != SHIPSTATUS_SINKING && status != SHIPSTATUS_OPERATIONAL) return false;
  if (lookout) return gShipContactFlag[ship] == 1 || (ship >= gOwnShipRange[0] && ship <= gOwnShipRange[1]);
  if (event) return true;
  if (ship == viewer) return false;
  return (viewer >= 0 && gSightMatrix[viewer * kMaxShips + ship] == 1) || status == SHIPSTATUS_SINKING;
}

// A shell in flight stands on its line of fire, back from the aim point by
// the part of the range still to fly, at the height of its arc.
void OfferShell(const Shell& s, int32_t camX, int32_t camY, float bearing) {
  // Guards the division below.
  if (s.flightPasses <= 0) return;
  // Percentage of the flight still to go. With 15 of 20 passes left it is 75, so the shell stands
  // three quarters of the range back from the aim point.
  const int32_t t = s.countdown * 100 / s.flightPasses;
  const int32_t d = s.range * t / 100;
  const float back = GeoAngleSub(s.bearing, 180.0f);
  const int32_t x = s.aimX + static_cast<int32_t>(GeoSinDeg(back) * static_cast<float>(d));
  const int32_t y = s.aimY + static_cast<int32_t>(GeoCosDeg(back) * static_cast<float>(d));
  const int32_t top = 4 * s.flightPasses;
  // The height rises until half way and then falls. For 20 passes top is 80: 75 percent left gives
  // 80 - 60 + 10 = 30, 50 gives 40 and 25 gives 20.
  int32_t h = t <= 50 ? top * t / 100 : top - top * t / 100 + 10;
  // The entry has no field for the side, so the sign of the height carries it to DrawShell, which
  // picks the night colour by it.
  if (s.side == 0) h = -h;
  // Zoom divides depth by the same factor, so the arc grows in step with the rest of the picture.
  if (gViewZoom > 0) h *= 2 * gViewZoom;
  const uint8_t kind = EnvIsDaylight() != 0 ? VIEWOBJ_SHELL_DAY : VIEWOBJ_SHELL_NIGHT;
  LookAddToDrawList(kind, camX, camY, x, y, bearing, static_cast<int16_t>(h));
}

// A full list drops later entries, so the order here is also a priority, with ships first and
// shells last.
void OfferObjects(int16_t viewer, bool lookout, bool event, int32_t camX, int32_t camY, float bearing) {
  for (int16_t i = 0; i < gShipCount; ++i) {
    if (Offered(i, viewer, lookout, event)) LookAddToDrawList(VIEWOBJ_SHIP, camX, camY, gShips[i].x, gShips[i].y, bearing, i);
  }
  LookOfferFlights(camX, camY, bearing);
  for (int16_t i = 0; i < kSplashSlots; ++i) {
    const Splash& s = gSplashes[i];
    if (s.age != -1) LookAddToDrawList(VIEWOBJ_SPLASH, camX, camY, s.x, s.y, bearing, i);
  }
  for (int16_t i = 0; i < kSmokeCloudCount; ++i) {
    const SmokeCloud& c = gSmokeClouds[i];
    if (c.countdown != -1) LookAddToDrawList(VIEWOBJ_SMOKE, camX, camY, c.x, c.y, bearing, i);
  }
  // Land is looked up in a square of cells around the camera as wide as the visual range; the
  // projection then drops the corners and what is out of view.
  const int32_t r = gVisualRange[0][0] / kLandCell;
  const int32_t cellX = (camX - kLandOrigin) / kLandCell, cellY = (camY - kLandOrigin) / kLandCell;
  for (int32_t i = -r; i < r; ++i) {
    for (int32_t j = -r; j < r; ++j) {
      if (GeoIsLand(cellX + j, cellY + i) == 0) continue;
      LookAddToDrawList(VIEWOBJ_LAND, camX, camY, camX + j * kLandCell, camY + i * kLandCell, bearing, 0);
    }
  }
  const bool day = EnvIsDaylight() != 0;
  for (const Shell& s : gShells) {
    if (s.countdown <= 0) continue;
    // By night only shells with a director and a mount of -1 are offered.
    if (!day && !(s.director >= 0 && s.mount == -1)) continue;
    OfferShell(s, camX, camY, bearing);
  }
}

}  // namespace

void LookSetOutsideWindow(int32_t station) {
  const Window w = WindowOf(station);
  gOutsideView.bitmap = station == kLookoutStation ? &gLookoutBitmap : &gBackBuffer;
  gOutsideView.x0 = w.x0;
  gOutsideView.y0 = w.y0;
  gOutsideView.x1 = w.x1;
  gOutsideView.y1 = w.y1;
}

void LookAddToDrawList(uint8_t kind, int32_t cameraX, int32_t cameraY, int32_t x, int32_t y, float bearing,
                       int16_t id) {
  if (gOutsideDrawList == nullptr || gOutsideDrawCount >= kOutsideDrawListMax) return;
  float turned = (360.0f - bearing) + 90.0f;
  while (turned >= 360.0f) turned -= 360.0f;
  while (turned < 0.0f) turned += 360.0f;
  // The tables are indexed by whole degrees, so the projection turns in steps of one degree.
  const int32_t a = static_cast<int32_t>(turned) % 360;
  const double sa = gSinTable[a], ca = gCosTable[a];
  const double dx = static_cast<double>(x) - cameraX, dy = static_cast<double>(y) - cameraY;
  const auto lateral = static_cast<int64_t>(sa * dx - ca * dy);
  const auto ahead = static_cast<int64_t>(ca * dx + sa * dy);
  // Points in view come out negative on this axis, and depth is the value with its sign turned.
  if (ahead >= 0) return;
  int64_t depth = -ahead;
  // Range is tested before zooming, so zoom enlarges what can be seen but does not extend the
  // range.
  if (depth < 2 || depth > gVisualRange[0][0]) return;
  if (gViewZoom > 0) {
    // Only depth shrinks; lateral stays. At zoom 2 a depth of 120000 becomes 30000, which draws
    // the object larger and further from the centre.
    depth /= 2 * gViewZoom;
    if (depth < 2) return;
  }
  // Keeps 45 degrees to either side without zoom and less with it, since depth is already divided.
  if (lateral > depth || -lateral > depth) return;
  gOutsideDrawList[gOutsideDrawCount++] = {kind, id, static_cast<int32_t>(lateral), static_cast<int32_t>(depth)};
}

// Each pass draws the farthest entry left and marks it with -1, so nearer objects cover farther
// ones. At equal depth the entry added first is drawn first.
void LookDrawList(int32_t cameraX, int32_t cameraY) {
  for (int32_t pass = 0; pass < gOutsideDrawCount; ++pass) {
    int32_t farthest = -1;
    for (int32_t i = 0; i < gOutsideDrawCount; ++i) {
      const int32_t depth = gOutsideDrawList[i].depth;
      if (depth != -1 && (farthest < 0 || depth > gOutsideDrawList[farthest].depth)) farthest = i;
    }
    if (farthest < 0) return;
    LookDrawObject(farthest, cameraX, cameraY);
    gOutsideDrawList[farthest].depth = -1;
  }
}

void LookDrawOutsideView(float bearing) {
  const bool lookout = gStationRequested == kLookoutStation;
  const bool event = !lookout && gEventCameraOn != 0 && gEventCamState != EVCAM_FOLLOW;
  int16_t viewer = lookout ? gLookoutShip : gCurrentShip;
  int32_t camX = 0, camY = 0;
  if (event) {
    // No ship is the viewer here, so none is left out as the camera's own.
    viewer = -1;
    camX = gCameraX;
    camY = gCameraY;
  } else if (viewer >= 0) {
    camX = gShips[viewer].x;
    camY = gShips[viewer].y;
    if (!lookout && gTrackTargetOn != 0 && gCurrentShip >= 0) {
      // The main target takes precedence over the secondary one; with neither, the present view
      // bearing is kept. The result does not alter this frame, which uses the bearing passed in.
      const int16_t target = gShips[gCurrentShip].mainTarget >= 0 ? gShips[gCurrentShip].mainTarget
                                                                   : gShips[gCurrentShip].secondaryTarget;
      gCameraBearing = target >= 0 ? GeoShipBearing(target, gCurrentShip) : gViewBearing;
    }
  }
  // The lookout sees from the current ship's position, whichever ship gLookoutShip names.
  if (lookout && gCurrentShip >= 0) {
    camX = gShips[gCurrentShip].x;
    camY = gShips[gCurrentShip].y;
  }

  LookSetOutsideWindow(gStationRequested);
  // The lookout's picture exists only while its station is open.
  if (gOutsideView.bitmap->pixels == nullptr) return;
  gOutsideDrawList = static_cast<OutsideViewEntry*>(MemAlloc(kOutsideDrawListMax * sizeof(OutsideViewEntry)));
  gOutsideDrawCount = 0;
  View* const saved = gCurView;
  gCurView = &gOutsideView;
  if (gSkyPicture != nullptr) GfxDecodePcx(&gOutsideView, gSkyPicture, gSkyPictureSize);
  LookDrawSea(bearing);
  // Stored so that the panel shows the bearing just drawn and its turn buttons start from there.
  gViewBearing = bearing;
  OfferObjects(viewer, lookout, event, camX, camY, bearing);
  LookDrawList(camX, camY);
  MemFree(gOutsideDrawList);
  // With the pointer cleared, LookAddToDrawList ignores offers made outside a frame.
  gOutsideDrawList = nullptr;
  gCurView = saved;
}
