// Aircraft in the outside view: every flight in the air, drawn as its type's
// model seen along the line of sight, banked while it climbs or dives,
// scaled by its depth and lifted by its altitude.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/world/air_models.h"
#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "platform/gfx.h"
#include "platform/shape.h"
#include "sim/air.h"
#include "stations/look.h"

const int8_t gAirFrameByOctant[8] = {0, 1, 2, 3, 4, 3, 2, 1};
const int8_t gAirMirrorByOctant[8] = {0, 1, 1, 1, 0, 0, 0, 0};

namespace {

constexpr double kAirScale = 800000.0, kAirScaleCap = 150.0;
constexpr int32_t kDotColour = 8;
constexpr int32_t kBank = 450, kClimbBank = 3150;  // tenths of a degree

// The turn of the picture: none in level flight; head-on or tail-on a
// wobble of up to 9 degrees, side-on 45 degrees, one way diving and the
// other climbing.
int32_t Roll(int16_t climb, int32_t frame) {
  const bool endOn = frame == 0 || frame == 4;
  if (climb < 0) return endOn ? RandBelow(10) * 10 : kBank;
  if (climb > 0) return endOn ? (360 - RandBelow(10)) % 360 * 10 : kClimbBank;
  return 0;
}

}  // namespace

int32_t LookAirModel(int32_t nation, int32_t type) {
  if (nation < 0 || nation >= 5 || type < 0 || type >= kAirModelTypeColumns) return -1;
  return gAirModelIndex[nation][type];
}

void LookOfferFlights(int32_t cameraX, int32_t cameraY, float bearing) {
  for (int16_t i = 0; i < kFlightSlots; ++i) {
    if (gFlights[i].state == 0) LookAddToDrawList(VIEWOBJ_AIRCRAFT, cameraX, cameraY, gFlights[i].x, gFlights[i].y, bearing, i);
  }
}

void LookDrawAircraft(const OutsideViewEntry& entry, int32_t cameraX, int32_t cameraY) {
  if (entry.id < 0 || entry.id >= kFlightSlots || entry.depth < 1) return;
  const Flight& f = gFlights[entry.id];
  const int32_t model = LookAirModel(f.nation, f.type);
  const auto* bank = reinterpret_cast<const ShapeBank*>(g3dAirShapes);
  if (model < 0 || bank == nullptr) return;
  const float aspect = GeoAngleSub(f.heading + 22.0f, GeoBearing(f.x - cameraX, f.y - cameraY));
  const int32_t octant = std::clamp(static_cast<int32_t>(aspect / 45.0f), 0, 7);
  const int32_t frame = gAirFrameByOctant[octant];
  const bool mirrored = gAirMirrorByOctant[octant] != 0;
  // A steep dive shows the aircraft's own frames too: the picture after a
  // model's five is the next model's first.
  const int32_t shape = model * kAirFramesPerModel + frame;
  if (shape >= GfxBankCount(bank)) return;
  const int32_t roll = Roll(f.climbOrder, frame);
  const double s = std::min(kAirScale / entry.depth, kAirScaleCap);
  const int32_t size = GfxShapeSize(bank, shape);
  int32_t w = static_cast<int32_t>((size >> 16) * s / 100);
  const int32_t h = static_cast<int32_t>((size & 0xFFFF) * s / 100);
  const int32_t scale = static_cast<int32_t>(s * 65536 / 100);
  if (mirrored) w = -w;
  const int32_t x = LookEntryColumn(entry) - w / 2;
  const int32_t lift = static_cast<int32_t>(int64_t{f.altitude} * 1200 / entry.depth) + 10;
  const int32_t y = LookEntryBaseLine(entry) - h - lift;
  if (std::abs(w) < 2 || h < 2) {
    GfxSetPixel(gCurView, x - w, y - h, kDotColour);
    return;
  }
  LookDrawSprite(bank, shape, x, y, roll, mirrored ? -scale : scale, scale, 0);
}
