// Submarine patrols: records that never appear on the map and now and then
// torpedo an enemy ship in their patrol area.
#include "core/game.h"
#include "core/msg.h"
#include "core/sighting_parts.h"
#include "core/world/cust.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "core/world/sight.h"
#include "sim/dmg.h"

namespace {

constexpr int32_t kPatrolOrigin = 600000000;
constexpr int32_t kPatrolCell = 80000000;
constexpr int32_t kPatrolColumns = 4;
constexpr int16_t kPatrolReportAgeLimit = 300;
constexpr int32_t kSfxEnemySpotted = 51;
constexpr int32_t kPatrolOnStation = 0;
constexpr int32_t kPatrolInTransit = 1;
// A submarine's torpedo has no record of its own: it hits as a ship's.
constexpr int16_t kNoTorpedoRecord = -1;

int32_t PatrolArea(int32_t x, int32_t y) {
  const int64_t column = (static_cast<int64_t>(x) - kPatrolOrigin) / kPatrolCell;
  const int64_t row = (static_cast<int64_t>(y) - kPatrolOrigin) / kPatrolCell;
  return static_cast<int32_t>(column + kPatrolColumns * row);
}

int32_t Weight(int8_t type) {
  switch (type) {
    case SHIPTYPE_BB: return 3;
    case SHIPTYPE_CA: return 2;
    case SHIPTYPE_CV: return 4;
    default: return 1;
  }
}

// The target in the area, each candidate taken with its weight out of the
// sum; -1 when no ship of the side is there.
int16_t PickTarget(int32_t side, int32_t area) {
  const int16_t first = gSideShipRange[2 * side];
  int16_t last = gSideShipRange[2 * side + 1];
  if (first < 0 || last < 0) return -1;
  if (last >= kMaxShips) last = kMaxShips - 1;
  auto candidate = [area](const Ship& s) {
    return s.status == SHIPSTATUS_OPERATIONAL && PatrolArea(s.x, s.y) == area;
  };
  int32_t sum = 0;
  for (int16_t k = first; k <= last; ++k) {
    if (candidate(gShips[k])) sum += Weight(gShips[k].type);
  }
  if (sum == 0) return -1;
  int32_t r = RandBelow(sum);
  for (int16_t k = first; k <= last; ++k) {
    if (!candidate(gShips[k])) continue;
    r -= Weight(gShips[k].type);
    if (r < 0) return k;
  }
  return -1;
}

// The player's side learns of the computer's ship that its submarine hit.
void ReportTarget(int16_t target) {
  const int16_t tf = gShips[target].taskForce;
  if (tf < 0 || tf >= kTaskForcesPerSide) {
    gShipContactFlag[target] = 1;
    return;
  }
  const int16_t side = ShipSide(target);
  gTfSighted[side][tf] = 1;
  Contact& c = gContacts[side][tf];
  if (c.state != kContactFree) {
    c.age = static_cast<int16_t>(c.age + 1);
    if (c.age > kPatrolReportAgeLimit) c.state = kContactFree;
    return;
  }
  const int16_t flag = gTaskForces[side][tf].flagship;
  if (flag < 0 || flag >= kMaxShips) return;
  c.state = 0;
  SightVoice(kSfxEnemySpotted);
  MsgShowPopup(MSG_ENEMY_SPOTTED, -1, -1, -1);
  SightTakeContactReport(side, tf, c, true);
}

}  // namespace

void GameSubPatrolAttacks() {
  static constexpr int32_t kOdds[CUST_VALUE_COUNT] = {2000, 1500, 1000, 750, 500};
  for (int32_t s = 0; s < kSideCount; ++s) {
    const int32_t setting = CustGet(CUST_SUB_OPS, s);
    const int32_t odds = kOdds[setting >= 0 && setting < CUST_VALUE_COUNT ? setting : CUST_DEFAULT_VALUE];
    for (SubPatrol& patrol : gSubPatrols[s]) {
      const int32_t state = patrol.state;
      if (state == -1) continue;
      if (state == kPatrolOnStation && RandBelow(odds) < 2) {
        const int16_t target = PickTarget(1 - s, patrol.area);
        if (target >= 0) {
          MsgPost(MSG_SUB_ATTACK, target, -1, -1);
          DmgTorpedoHit(target, static_cast<float>(RandBelow(360)), kNoTorpedoRecord);
          for (int32_t i = 0; i < 3; ++i) {
            if (RandBelow(100) < 50) DmgTorpedoHit(target, static_cast<float>(RandBelow(360)), kNoTorpedoRecord);
          }
          if (ShipSide(target) == gPlayerSide) return;
          ReportTarget(target);
          if (gShips[target].taskForce == -1) return;
        }
      }
      if (state == kPatrolInTransit && RandBelow(500) < 5) patrol.state = kPatrolOnStation;
    }
  }
}
