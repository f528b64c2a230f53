// The masking test: a target hidden behind an ACTIVE ship of the firer's
// own side that lies no farther than the target and within 4 degrees of the
// line of fire. Worked out once a pair while the gunnery passes hold the
// world still, from each firer's view of its friends.
#include <algorithm>
#include <cmath>

#include "core/world/geo.h"
#include "core/world/world.h"
#include "sim/gun.h"

namespace {

constexpr float kMaskAngle = 4.0f;

struct Friend {
  int32_t dist;
  int16_t ship;
  float bearing;  // negative until worked out
};

// Each ACTIVE friend of a firer, nearest first.
struct FriendView {
  int32_t stamp;
  int16_t count;
  Friend friends[kMaxShips];
};

FriendView gViews[kMaxShips];
int32_t gPairStamp[kMaxShips][kMaxShips];
bool gPairMasked[kMaxShips][kMaxShips];
int32_t gStamp;
bool gHeld;

bool InPlay(int16_t ship) { return ship >= 0 && ship < gShipCount && ship < kMaxShips; }

void BuildView(int16_t ship, FriendView& v) {
  v.count = 0;
  const int16_t side = ShipSide(ship);
  const int16_t first = gSideShipRange[side * 2];
  const int16_t last = gSideShipRange[side * 2 + 1];
  for (int16_t j = first; first >= 0 && j <= last && InPlay(j); ++j) {
    if (j == ship || gShips[j].status != SHIPSTATUS_ACTIVE) continue;
    v.friends[v.count++] = Friend{GeoShipDist(ship, j), j, -1.0f};
  }
  std::sort(v.friends, v.friends + v.count, [](const Friend& a, const Friend& b) { return a.dist < b.dist; });
}

bool Masked(int16_t ship, FriendView& v, int32_t reach, float line) {
  for (int16_t k = 0; k < v.count && v.friends[k].dist <= reach; ++k) {
    Friend& f = v.friends[k];
    if (f.bearing < 0.0f) f.bearing = GeoShipBearing(f.ship, ship);
    // Bearings lie in [0, 360): only a plain difference near 0 or near 360
    // can fold to less than the angle.
    const float d = std::fabs(f.bearing - line);
    if (d > kMaskAngle + 0.01f && d < 360.0f - kMaskAngle - 0.01f) continue;
    if (std::fabs(GeoAngleDiff(line, f.bearing)) < kMaskAngle) return true;
  }
  return false;
}

}  // namespace

void GunMaskHold(bool held) {
  if (held) ++gStamp;
  gHeld = held;
}

bool GunTargetMasked(int16_t ship, int16_t target) {
  if (!InPlay(ship) || !InPlay(target)) return false;
  if (gHeld && gPairStamp[ship][target] == gStamp) return gPairMasked[ship][target];
  const int32_t reach = GeoShipDist(ship, target);
  const float line = GeoShipBearing(target, ship);
  if (!gHeld) {
    FriendView v;
    BuildView(ship, v);
    return Masked(ship, v, reach, line);
  }
  FriendView& v = gViews[ship];
  if (v.stamp != gStamp) {
    BuildView(ship, v);
    v.stamp = gStamp;
  }
  gPairStamp[ship][target] = gStamp;
  gPairMasked[ship][target] = Masked(ship, v, reach, line);
  return gPairMasked[ship][target];
}
