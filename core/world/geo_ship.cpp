// Geometry between ships, the side of a ship and the torpedo aim searches.
#include <cmath>
#include <limits>

#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/world.h"

namespace {

constexpr int32_t kLeadStep = 24;          // torpedo steps per search step
constexpr int32_t kLead35Step = 648 * 24;  // a 35-knot weapon's reach per search step
constexpr int32_t kLead35RunTime = 4000;

bool ShipIndexValid(int16_t s) { return s >= 0 && s < kShipSlots; }

int32_t SaturateInt32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// Truncation of a single-precision coordinate, held inside int32.
int32_t TruncToInt32(float f) {
  if (!(f > -2147483648.0f)) return std::numeric_limits<int32_t>::min();
  if (!(f < 2147483648.0f)) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(f);
}

// Distance covered in one search step (24 movement passes) at a speed in
// knots: 200,000 units to the mile, 10,800 passes to the hour.
int32_t StepAtKnots(int32_t knots) {
  return SaturateInt32(static_cast<int64_t>(knots) * 200000 / 10800 * kLeadStep);
}

// Steps the target along its heading at its present speed until a weapon
// whose reach grows by weaponStep each step can meet it.
float LeadSearch(int32_t x, int32_t y, int16_t target, int32_t weaponStep, int32_t runTime) {
  const Ship& s = gShips[target];
  const float heading = s.heading;
  const float shipStep = static_cast<float>(StepAtKnots(s.speed));
  int32_t px = s.x;
  int32_t py = s.y;
  int64_t reach = 0;
  for (int32_t t = 0; t < runTime; t += kLeadStep) {
    px = TruncToInt32(static_cast<float>(px) + shipStep * GeoSinDeg(heading));
    py = TruncToInt32(static_cast<float>(py) + shipStep * GeoCosDeg(heading));
    reach += weaponStep;
    const int32_t dx = SaturateInt32(static_cast<int64_t>(px) - x);
    const int32_t dy = SaturateInt32(static_cast<int64_t>(py) - y);
    if (GeoDistApprox(dx, dy) < reach) return GeoBearing(dx, dy);
  }
  return -1.0f;
}

}  // namespace

int32_t GeoShipDist(int16_t a, int16_t b) {
  if (!ShipIndexValid(a) || !ShipIndexValid(b)) return 0;
  const Ship& sa = gShips[a];
  const Ship& sb = gShips[b];
  return GeoDistApprox(SaturateInt32(static_cast<int64_t>(sa.x) - sb.x),
                       SaturateInt32(static_cast<int64_t>(sa.y) - sb.y));
}

float GeoShipBearing(int16_t a, int16_t b) {
  if (!ShipIndexValid(a) || !ShipIndexValid(b)) return 0.0f;
  const Ship& sa = gShips[a];
  const Ship& sb = gShips[b];
  return GeoBearing(SaturateInt32(static_cast<int64_t>(sa.x) - sb.x),
                    SaturateInt32(static_cast<int64_t>(sa.y) - sb.y));
}

float GeoLeadBearing(int32_t x, int32_t y, int16_t target, const TorpedoType* type,
                     int16_t setting) {
  if (type == nullptr || setting < 0 || setting > 2 || !ShipIndexValid(target)) return -1.0f;
  return LeadSearch(x, y, target, StepAtKnots(type->speed[setting]), type->runTime[setting]);
}

float GeoLeadBearing35(int32_t x, int32_t y, int16_t target) {
  if (!ShipIndexValid(target)) return -1.0f;
  return LeadSearch(x, y, target, kLead35Step, kLead35RunTime);
}

int16_t ShipSide(int16_t ship) { return ship > gSideShipRange[1] ? 1 : 0; }
