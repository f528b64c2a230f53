// Anti-aircraft fire of bases and ships at enemy aircraft on their attack.
#include <algorithm>

#include "core/msg.h"
#include "core/world/activity.h"
#include "core/world/calendar.h"
#include "core/world/cust.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "core/world/world.h"
#include "sim/air.h"
#include "sim/air_pass.h"
#include "sim/air_util.h"

using namespace airutil;

namespace {

// Lets bases in state 0 and active ships fire at enemy flights within reach while aircraft are
// active. AirFlakFire copies a unit's position and guns into a FiringUnit, and Fire tries its four
// gun classes on each flying enemy in slot order. A hit hands the flight to ShootDown, which only
// marks it as falling; AirFlyAircraft later frees the slot.
constexpr int32_t kAaClasses = 4;
constexpr int32_t kFlakReach = 1500000;
// Heavier guns fire less often: every 4th, 3rd, 2nd and every second.
constexpr int32_t kFireEvery[kAaClasses] = {4, 3, 2, 1};
constexpr float kFallStart = 20.0f;

struct FiringUnit {
  int16_t side;
  int32_t x, y;
  int32_t guns[kAaClasses];
  bool base;
};

// Division is in whole numbers: a chance of 5 at effectiveness 0 becomes 0 and cannot hit.
int32_t ScaleForBase(int32_t v, int32_t effectiveness) {
  switch (effectiveness) {
    case 0: return v / 6;
    case 1: return v / 4;
    case 2: return v / 2;
    case 3: return v + v / 2;
    default: return 2 * v;
  }
}

void ShootDown(int16_t flight) {
  Flight& f = gFlights[flight];
  f.state = 1;
  // A falling flight needs no heading, so the field serves as its fall countdown.
  f.orderedHeading = kFallStart;
  if (ValidSide(f.side)) gAircraftLost[f.side] += 1;
  MsgPost(MSG_SHOT_DOWN_BY_FLAK, flight, -1, -1);
}

void Fire(const FiringUnit& u) {
  int32_t engaged[kAaClasses] = {0, 0, 0, 0};
  const int32_t d = std::clamp(gDifficulty, 0, 3);
  const int32_t odds = u.side == gPlayerSide ? 11000 + 200 * d : 17000 - 200 * d;
  for (int16_t i = 0; i < kFlightSlots; ++i) {
    for (int32_t c = 0; c < kAaClasses; ++c) {
      const Flight& f = gFlights[i];
      // Tested again for each class, because a hit by one class sets state 1 and the next must not
      // shoot the same aircraft down twice.
      if (f.state != 0 || f.side == u.side) break;
      const int32_t dist = GeoDistApprox(f.x - u.x, f.y - u.y);
      if (dist > kFlakReach) break;
      const int32_t n = u.guns[c];
      if (n <= 0) continue;
      if (gClock.second % kFireEvery[c] != 0 || engaged[c] >= n) continue;
      if (dist >= (5 - c) * 300000) continue;
      // Ten guns commit 2 per target and are used up after five aircraft, hit or not; fewer than
      // four still commit 1.
      const int32_t g = std::max(n / 4, 1);
      // Class 0 with 16 guns gives 5 * 4 * 3 = 60, cut to 15 at altitude 12000 and to 7 at 16000.
      int32_t v = (5 - c) * g * 3;
      const int32_t altitude = f.altitude;
      bool reaches = true;
      if (altitude >= 5000) {
        if (c == 3) reaches = false;
        v /= 2;
      }
      if (altitude >= 10000) v /= 2;
      if (altitude >= 15000) {
        if (c >= 2) reaches = false;
        v /= 2;
      }
      if (!reaches) continue;
      engaged[c] += g;
      if (v == 0) continue;
      if (u.base) v = ScaleForBase(v, CustGet(CUST_AAA_EFFECTIVENESS, u.side));
      if (RandBelow(odds) >= v) continue;
      if (!u.base && RandBelow(100) >= 60) continue;
      ShootDown(i);
    }
  }
}

}  // namespace

void AirFlakFire() {
  if (!gActivityFlags[ACTIVITY_AIRCRAFT]) return;
  for (int32_t b = 0; b < kMaxBases; ++b) {
    const Base& base = gBases[b];
    if (base.state != 0) continue;
    const int16_t side = UnitSide(kBaseUnitFirst + b);
    if (!ValidSide(side)) continue;
    FiringUnit u{side, base.x, base.y, {}, true};
    for (int32_t c = 0; c < kAaClasses; ++c) u.guns[c] = base.aaGuns[c];
    Fire(u);
  }
  for (int16_t k = 0; k < kMaxShips; ++k) {
    const Ship& s = gShips[k];
    if (s.status != SHIPSTATUS_ACTIVE) continue;
    FiringUnit u{ShipSide(k), s.x, s.y, {}, false};
    for (int32_t c = 0; c < kAaClasses; ++c) u.guns[c] = s.aaGuns[c];
    Fire(u);
  }
}
