// Formation stations: the flagship check, the stations of each formation
// type and the choice of the guide.
#include <cstdint>

#include "core/unitsel.h"
#include "core/world/geo.h"
#include "sim/ship.h"
#include "sim/tf.h"
#include "sim/tf_util.h"

namespace {

using tfutil::Afloat;
using tfutil::SideBlock;

// Narrows by saturating, so a very large spacing ends at the limit instead of wrapping round to
// the opposite side. It only helps if callers multiply in 64 bits first.
int32_t Clamp32(int64_t v) {
  return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}

// Coordinates are offsets around the flagship, whose own station is 0, 0.
void SetStation(int16_t k, int32_t x, int32_t y) {
  gShips[k].stationX = x;
  gShips[k].stationY = y;
}

}  // namespace

void TfSetupFormation(int16_t side, int16_t tf) {
  int16_t first = 0;
  int16_t last = 0;
  if (tf < 0 || tf >= kTaskForcesPerSide || !SideBlock(side, &first, &last)) return;
  TaskForce& t = gTaskForces[side][tf];
  auto member = [&](int16_t k) { return gShips[k].taskForce == tf; };

  const int16_t old = t.flagship;
  // A flagship that is lost or has left the force is replaced by the first member afloat in index
  // order.
  if (!Afloat(old) || !member(old)) {
    int16_t pick = -1;
    for (int16_t k = first; k <= last && pick < 0; ++k) {
      if (k != old && member(k) && Afloat(k)) pick = k;
    }
    if (pick < 0) {
      // With nobody afloat no stations are set, and the player is moved on if this force was the
      // selected one.
      t.flagship = -1;
      if (side == gPlayerSide && gCurrentUnit == tf) TfSelectNextUnit(1);
      return;
    }
    t.flagship = pick;
    // Only a return to base outlives the change of flagship; any other order is dropped.
    if (t.order != ORDER_RETURN_TO_BASE) t.order = ORDER_NONE;
    for (int16_t k = first; k <= last; ++k) {
      if (k != pick && member(k) && Afloat(k)) gShips[k].orderTarget = pick;
    }
  }
  // Turning points recorded for the old stations mean nothing for the new.
  for (int16_t k = first; k <= last; ++k) {
    if (!member(k) || !Afloat(k)) continue;
    for (TrackPoint& p : gTrackHistory[k]) p.state = kTrackPointFree;
  }

  if (t.formation == FORMATION_AA_DEFENSE) {
    TfArrangeRings(side, tf);
    return;
  }
  // The flagship is included here and also uses up a slot number below.
  int32_t n = 0;
  for (int16_t k = first; k <= last; ++k) n += member(k) && Afloat(k) ? 1 : 0;
  const int32_t h = n / 2;
  t.guide = t.flagship;
  SetStation(t.flagship, 0, 0);
  int32_t o = 1;
  for (int16_t k = first; k <= last; ++k) {
    if (!member(k) || !Afloat(k)) continue;
    if (k == t.flagship) {
      ++o;
      continue;
    }
    int32_t v = h - o;
    // Slot 0 belongs to the flagship, so values from 0 down shift by one. Four ships with the
    // flagship first give h = 2 and v = -1, -2, -3: in line ahead, y is one, two and three
    // spacings.
    if (v < 1) v -= 1;
    if (t.formation == FORMATION_LINE_AHEAD) {
      SetStation(k, 0, Clamp32(-int64_t(t.spacing) * v));
    } else if (t.formation == FORMATION_LINE_ABREAST) {
      SetStation(k, Clamp32(int64_t(t.spacing) * v), 0);
    } else {
      // Any other formation leaves the old station in place.
      continue;
    }
    ++o;
  }
}

void TfArrangeRings(int16_t side, int16_t tf) {
  int16_t first = 0;
  int16_t last = 0;
  if (tf < 0 || tf >= kTaskForcesPerSide || !SideBlock(side, &first, &last)) return;
  TaskForce& t = gTaskForces[side][tf];
  const bool flagshipValid = t.flagship >= 0 && t.flagship < kMaxShips;
  if (flagshipValid) SetStation(t.flagship, 0, 0);
  const int32_t r = t.spacing;

  int32_t count[kShipTypeCount] = {};
  // Applies the same membership and type test as inRing without asking who is afloat, so the
  // number of slots matches the ships placed. The type check also protects the array index.
  for (int16_t k = first; k <= last; ++k) {
    const int8_t type = gShips[k].type;
    if (gShips[k].taskForce == tf && type >= 0 && type < kShipTypeCount) ++count[type];
  }
  const bool carrier = count[SHIPTYPE_CV] > 0;
  struct Ring {
    uint8_t types;  // bit per SHIPTYPE_
    int64_t radius;
  };
  // A carrier takes the inner ring and pushes the BB type out to the second; without one, BB stays
  // inside. Each type needs a bit in the 8-bit mask.
  const Ring rings[3] = {
      {uint8_t((carrier ? 1u << SHIPTYPE_CV : 1u << SHIPTYPE_BB) | 1u << SHIPTYPE_TR | 1u << SHIPTYPE_CS),
       r},
      {uint8_t((carrier ? 1u << SHIPTYPE_BB : 0u) | 1u << SHIPTYPE_CA | 1u << SHIPTYPE_CL |
               1u << SHIPTYPE_CL2),
       2 * int64_t(r)},
      {uint8_t(1u << SHIPTYPE_DD), 4 * int64_t(r)},
  };
  auto inRing = [&](const Ring& ring, int16_t k) {
    const int8_t type = gShips[k].type;
    return gShips[k].taskForce == tf && type >= 0 && type < kShipTypeCount &&
           (ring.types >> type & 1u) != 0;
  };
  for (const Ring& ring : rings) {
    int32_t k = 0;
    for (int32_t type = 0; type < kShipTypeCount; ++type) k += (ring.types >> type & 1u) ? count[type] : 0;
    if (k == 0) continue;
    int32_t p = 0;
    for (int16_t s = first; s <= last && p < k; ++s) {
      if (!inRing(ring, s)) continue;
      // The step is in whole degrees: three ships stand at 0, 120 and 240, while seven use 51 and
      // leave a wider last gap.
      const int32_t a = p * (360 / k) % 360;
      ++p;
      // The flagship stays in the centre, but its slot has been counted, so a gap remains on its
      // ring.
      if (s == t.flagship) continue;
      const float radius = static_cast<float>(ring.radius);
      SetStation(s, Clamp32(static_cast<int64_t>(GeoSinDeg(float(a)) * radius)),
                 Clamp32(static_cast<int64_t>(GeoCosDeg(float(a)) * radius)));
    }
  }

  int16_t guide = -1;
  // The guide is the ship afloat with the lowest negative stationY, the lower index on a tie. If
  // none is negative, the flagship guides.
  for (int16_t s = first; s <= last; ++s) {
    if (s == t.flagship || gShips[s].taskForce != tf || !Afloat(s) || gShips[s].stationY >= 0) continue;
    if (guide < 0 || gShips[s].stationY < gShips[guide].stationY) guide = s;
  }
  t.guide = guide >= 0 ? guide : t.flagship;
  if (Afloat(t.flagship)) SetStation(t.flagship, 0, 0);
}
