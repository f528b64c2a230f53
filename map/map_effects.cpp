// What the fighting leaves on the tactical map: torpedoes running with
// their wakes, shell splashes, smoke, and the hit marks on the ships.
#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/rand.h"
#include "core/world/smoke.h"
#include "core/world/world.h"
#include "map/map.h"
#include "map/map_parts.h"
#include "platform/ui_draw.h"
#include "sim/shell.h"
#include "sim/torp.h"

namespace {

// Draws torpedoes, shell splashes, smoke and hit marks from the effect records. MapDraw calls the
// first two drawing functions at tactical zooms only; the hit marks are drawn for one ship at a
// time, at a pixel its caller has worked out. Global counters let the torpedo, splash and smoke
// passes be skipped when nothing is active, and the records are only read.
constexpr int32_t kWakeUnits = 6400;
constexpr int32_t kSplashFirstShape = 21;  // + the frame 1..19
constexpr int32_t kSplashFrames = 19;
constexpr int32_t kSplashScaleFloor = 4000;
constexpr int32_t kShellHitShown = 10;   // countdowns above it show
constexpr int32_t kTorpHitShown = 15;    // ages above it show
constexpr int32_t kTorpHitFree = -1;

// A splash's size by its kind: the heavier the shell, the larger.
int32_t SplashScale(int32_t kind) {
  // At 100 percent the full scale is 65536, and kind 2 gets a sixth of it, 10922. At 20 percent
  // the same kind would get 2184 and is raised to the floor of 4000, so small splashes do not
  // vanish. Kinds outside 1 to 9 keep the full scale.
  int32_t scale = gMapIconSizeTable[gMapZoomLevel] * 65536 / 100;
  if (kind >= 1 && kind <= 3) scale /= 6;
  else if (kind >= 4 && kind <= 6) scale /= 4;
  else if (kind >= 7 && kind <= 9) scale /= 2;
  return scale < kSplashScaleFloor ? kSplashScaleFloor : scale;
}

// Five short lines from the pixel in random directions.
void Burst(int32_t px, int32_t py, int32_t colour) {
  for (int32_t i = 0; i < 5; ++i) {
    const int32_t dx = RandBelow(6) - 3;
    const int32_t dy = RandBelow(6) - 3;
    UiDrawLine(px, py, px + dx, py + dy, colour);
  }
}

}  // namespace

void MapDrawTorpedoes() {
  if (gTorpedoesRunning == 0) return;
  for (const Torpedo& t : gTorpedoes) {
    if (t.state != 0 || t.spotted == 0) continue;
    // The wake runs opposite to the heading: at heading 90 its end lies 6400 units towards -x. The
    // length is in world units, so it shortens on the screen as the map zooms out.
    const float back = GeoAngleSub(t.heading, 180.0f);
    const int32_t tx = t.x + static_cast<int32_t>(kWakeUnits * GeoSinDeg(back));
    const int32_t ty = t.y + static_cast<int32_t>(kWakeUnits * GeoCosDeg(back));
    const int32_t px = MapWorldToScreenX(t.x), py = MapWorldToScreenY(t.y);
    UiDrawLine(px, py, MapWorldToScreenX(tx), MapWorldToScreenY(ty), 7);
    // Drawn after the wake, which starts on this same pixel and would otherwise cover it.
    UiPutPixel(px, py, 0);
  }
}

void MapDrawEffectsAndSmoke() {
  const auto* sprites = reinterpret_cast<const ShapeBank*>(g2dSpriteShapes);
  // Missing sprites skip only the splashes; the smoke needs none and is still drawn.
  if (gEffectsActive != 0 && sprites != nullptr) {
    for (const Splash& splash : gSplashes) {
      const int32_t frame = splash.age;
      // Ages 1 to 19 select shapes 22 to 40; a splash of any other age is not drawn.
      if (frame < 1 || frame > kSplashFrames) continue;
      MapMarkerXform(sprites, kSplashFirstShape + frame, MapWorldToScreenX(splash.x), MapWorldToScreenY(splash.y), 0,
                     SplashScale(splash.size), nullptr);
    }
  }
  if (gSmokeActive == 0) return;
  const int32_t half = gMapSmokeSizeTable[gMapZoomLevel] / 2;
  for (const SmokeCloud& cloud : gSmokeClouds) {
    // Zero still shows; only a negative countdown hides the cloud.
    if (cloud.countdown < 0) continue;
    const int32_t px = MapWorldToScreenX(cloud.x), py = MapWorldToScreenY(cloud.y);
    UiFillRect(px - half, py - half, px + half, py + half, 8);
  }
}

void MapDrawHitMarks(int16_t ship, int32_t px, int32_t py) {
  if (ship < 0 || ship >= kMaxShips) return;
  for (int32_t k = 0; k < kHitFlashSlots; ++k) {
    if (gShipHitFlash[ship][k] > kShellHitShown) Burst(px, py, 12);
  }
  // Comes after the shell hits, so torpedo bursts lie on top. Each slot above its limit adds a
  // burst of its own, so several recent hits look denser.
  for (int32_t k = 0; k < kHitFlashSlots; ++k) {
    const int8_t age = gShipTorpHitAge[ship][k];
    if (age != kTorpHitFree && age > kTorpHitShown) Burst(px, py, 15);
  }
}
