// The masking test: a target hidden behind an ACTIVE ship of the firer's
// own side that lies no farther than the target and within 4 degrees of the
// line of fire. Worked out once a pair while the gunnery passes hold the
// world still, from each firer's view of its friends sorted into whole
// degrees of bearing.
#include <cmath>

#include "core/world/geo.h"
#include "core/world/world.h"
#include "sim/gun.h"

namespace {

constexpr float kMaskAngle = 4.0f;
// Degrees either side of the line whose friends are looked at: the angle
// and one more, so that no rounding at the edge of a degree is missed.
constexpr int32_t kBinsEachSide = 5;
constexpr int16_t kNone = -1;

struct Friend {
  int32_t dist;
  float bearing;
  int16_t next;  // next friend of the same whole degree
};

// Each ACTIVE friend of a firer, chained by the whole degree of its bearing.
struct FriendView {
  int32_t stamp;
  int16_t count;
  Friend friends[kMaxShips];
  int16_t degree[360];
};

FriendView gViews[kMaxShips];
int32_t gPairStamp[kMaxShips][kMaxShips];
bool gPairMasked[kMaxShips][kMaxShips];
int32_t gStamp;
bool gHeld;

// What the test depends on: the ships' positions and statuses and the side
// blocks. The work of one hold stands for the next while they stay the same
// (the turret pass follows the director pass with nothing moved).
struct WorldShape {
  int16_t count;
  int16_t sides[4];
  int32_t x[kMaxShips];
  int32_t y[kMaxShips];
  int8_t status[kMaxShips];
  bool operator==(const WorldShape&) const = default;
};
WorldShape gShape;

WorldShape CurrentShape() {
  WorldShape w{};
  w.count = gShipCount < kMaxShips ? gShipCount : static_cast<int16_t>(kMaxShips);
  for (int32_t i = 0; i < 4; ++i) w.sides[i] = gSideShipRange[i];
  for (int16_t i = 0; i < w.count; ++i) {
    w.x[i] = gShips[i].x;
    w.y[i] = gShips[i].y;
    w.status[i] = gShips[i].status;
  }
  return w;
}

bool InPlay(int16_t ship) { return ship >= 0 && ship < gShipCount && ship < kMaxShips; }

int32_t Degree(float bearing) {
  const int32_t d = static_cast<int32_t>(bearing);
  return ((d % 360) + 360) % 360;
}

void BuildView(int16_t ship, FriendView& v) {
  v.count = 0;
  for (int16_t& head : v.degree) head = kNone;
  const int16_t side = ShipSide(ship);
  const int16_t first = gSideShipRange[side * 2];
  const int16_t last = gSideShipRange[side * 2 + 1];
  for (int16_t j = first; first >= 0 && j <= last && InPlay(j); ++j) {
    if (j == ship || gShips[j].status != SHIPSTATUS_ACTIVE) continue;
    const float bearing = GeoShipBearing(j, ship);
    int16_t& head = v.degree[Degree(bearing)];
    v.friends[v.count] = Friend{GeoShipDist(ship, j), bearing, head};
    head = v.count++;
  }
}

bool Masked(const FriendView& v, int32_t reach, float line) {
  const int32_t centre = Degree(line);
  for (int32_t d = -kBinsEachSide; d <= kBinsEachSide; ++d) {
    for (int16_t k = v.degree[(centre + d + 360) % 360]; k != kNone; k = v.friends[k].next) {
      const Friend& f = v.friends[k];
      if (f.dist <= reach && std::fabs(GeoAngleDiff(line, f.bearing)) < kMaskAngle) return true;
    }
  }
  return false;
}

}  // namespace

void GunMaskHold(bool held) {
  gHeld = held;
  if (!held) return;
  const WorldShape now = CurrentShape();
  if (now == gShape && gStamp != 0) return;
  gShape = now;
  ++gStamp;
}

bool GunTargetMasked(int16_t ship, int16_t target) {
  if (!InPlay(ship) || !InPlay(target)) return false;
  if (gHeld && gPairStamp[ship][target] == gStamp) return gPairMasked[ship][target];
  const int32_t reach = GeoShipDist(ship, target);
  const float line = GeoShipBearing(target, ship);
  if (!gHeld) {
    static FriendView scratch;
    BuildView(ship, scratch);
    return Masked(scratch, reach, line);
  }
  FriendView& v = gViews[ship];
  if (v.stamp != gStamp) {
    BuildView(ship, v);
    v.stamp = gStamp;
  }
  gPairStamp[ship][target] = gStamp;
  gPairMasked[ship][target] = Masked(v, reach, line);
  return gPairMasked[ship][target];
}
