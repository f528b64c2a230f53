// Collisions between ships of opposite sides, when the COLLISION option is on.
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/msg.h"
#include "core/world/geo.h"
#include "sim/dmg.h"
#include "sim/ship.h"

namespace {

// The pairs that collided in this movement pass, the moving ship first: the
// other ship's own test in the same pass does not meet them again.
std::vector<std::pair<int16_t, int16_t>> gCollidedPairs;

// The pair is matched both ways round, since ship j's own test later in the pass asks for it with
// the two ships swapped.
bool CollidedThisPass(int16_t a, int16_t b) {
  for (const auto& p : gCollidedPairs) {
    if ((p.first == a && p.second == b) || (p.first == b && p.second == a)) return true;
  }
  return false;
}

// Ship j's axis, turned by the relative heading, against ship i taken as a
// north-south segment through its position.
bool AxesCross(const Ship& si, const Ship& sj, int32_t hi, int32_t hj) {
  // With headings 90 and 30, j's axis is laid at 60 degrees; the two points are its ends, hj
  // either way from its position.
  const float a = GeoAngleSub(si.heading, sj.heading);
  const float b = GeoAngleAdd(a, 180.0f);
  const int64_t x1 = sj.x + static_cast<int64_t>(GeoSinDeg(a) * static_cast<float>(hj));
  const int64_t y1 = sj.y + static_cast<int64_t>(GeoCosDeg(a) * static_cast<float>(hj));
  const int64_t x2 = sj.x + static_cast<int64_t>(GeoSinDeg(b) * static_cast<float>(hj));
  const int64_t y2 = sj.y + static_cast<int64_t>(GeoCosDeg(b) * static_cast<float>(hj));
  const int64_t top = int64_t(si.y) - hi;
  const int64_t bottom = int64_t(si.y) + hi;
  // Only an axis with both ends strictly beyond the same side of i's segment is ruled out, so one
  // that just touches counts.
  if (x1 < si.x && x2 < si.x) return false;
  if (x1 > si.x && x2 > si.x) return false;
  if (y1 < top && y2 < top) return false;
  if (y1 > bottom && y2 > bottom) return false;
  return true;
}

// Whole knots, rounded down: 7 at 50 percent gives 3. The accumulator must follow, because the
// movement pass works speed out again from it.
void SlowTo(Ship& s, int32_t percent) {
  s.speed = s.speed * percent / 100;
  s.speedAccum = s.speed * 1000;
}

}  // namespace

void ShipCollideBeginPass() { gCollidedPairs.clear(); }

void ShipCollide(int16_t i, int16_t side) {
  const int16_t other = side == 0 ? 1 : 0;
  const int16_t first = gSideShipRange[other * 2];
  const int16_t last = gSideShipRange[other * 2 + 1];
  if (first < 0 || last < 0) return;
  Ship& si = gShips[i];
  for (int16_t j = first; j <= last && j < kMaxShips; ++j) {
    Ship& sj = gShips[j];
    if (sj.status != SHIPSTATUS_ACTIVE || CollidedThisPass(i, j)) continue;
    const int32_t d = GeoDistApprox(sj.x - si.x, sj.y - si.y);
    // Lengths become world units by 100 / 3: for 600 and 900 the ships must be nearer than 25000.
    if (d >= (si.length + sj.length) / 2 * 100 / 3) continue;
    const int32_t li = si.length * 100 / 3;
    const int32_t lj = sj.length * 100 / 3;
    const int32_t hi = li / 2;
    const int32_t hj = lj / 2;
    const int32_t bi = li / 10 / 2;
    const int32_t bj = lj / 10 / 2;
    // Within a twentieth of either ship's length they collide whatever their headings.
    if (!(d <= bi || d <= bj || AxesCross(si, sj, hi, hj))) continue;

    gCollidedPairs.emplace_back(i, j);
    MsgPost(MSG_COLLIDED, i, j, -1);
    const float a = std::fabs(GeoAngleDiff(si.heading, sj.heading));
    // Nearly parallel or nearly opposite courses cost a quarter of the speed and skip the damage
    // below.
    if (a < 15.0f || a > 165.0f) {
      SlowTo(si, 75);
      SlowTo(sj, 75);
    } else {
      if (a < 30.0f || a > 150.0f) {
        SlowTo(si, 50);
        SlowTo(sj, 50);
      } else if (a < 60.0f || a > 120.0f) {
        SlowTo(si, 25);
        SlowTo(sj, 25);
      } else {
        for (Ship* s : {&si, &sj}) {
          s->speed = 0;
          // Left standing, the ordered speed would have the next pass accelerate the ship again.
          s->orderedSpeed = 0;
          s->speedAccum = 0;
        }
      }
      DmgCollision(i, sj.heading);
      DmgCollision(j, 0.0f);
    }
    // Only the heading changes, so j's rudder still works toward its ordered heading.
    sj.heading = GeoAngleSub(si.heading, 20.0f);
    // The first ship in range order that collides ends the search, not the nearest.
    return;
  }
}
