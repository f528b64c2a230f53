// The automatic torpedo fire of every ship whose torpedo switch is on: a
// target for each loaded mount, the aim, the fan, and the tubes' reloading.
#include <cmath>

#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/msg.h"
#include "core/world/sight.h"
#include "core/world/world.h"
#include "sim/gun.h"
#include "sim/torp.h"

namespace {

// Takes each mount a step further per call: pick a target, count up the aiming time, fire, drop
// the target. The step reached is held in the mount's target and aimCounter, so a launch takes
// many calls. A table of torpedoes per target, built at the start of the call and raised as mounts
// fire, is shared by the ships so that they don't crowd one target. Reload then refills tubes,
// also for ships whose automatic fire is off.
constexpr int32_t kTorpedoesPerTarget = 4;
constexpr int32_t kMinRange = 40000;
constexpr int32_t kMaxRange = 1500000;
constexpr int16_t kAimSeconds = 50;
constexpr int32_t kFriendClearance = 1200000;
constexpr float kFriendAngle = 60.0f;
constexpr int16_t kReloadSeconds = 5400;

bool InPlay(int16_t ship) { return ship >= 0 && ship < gShipCount && ship < kMaxShips; }

bool AtSea(const Ship& s) { return s.status == SHIPSTATUS_ACTIVE || s.status == SHIPSTATUS_OPERATIONAL; }

bool Sees(int16_t observer, int16_t target) { return gSightMatrix[observer * kMaxShips + target] == 1; }

// Restarts the aiming count, whether a target is set or cleared with -1; either way a ship on a
// torpedo attack order falls back to the tactical order.
void SetTarget(int16_t ship, TorpMount* m, int16_t target) {
  m->target = target;
  m->aimCounter = 0;
  if (gShips[ship].order == ORDER_TORP_ATTACK) gShips[ship].order = ORDER_TACTICAL;
}

int16_t NearestTarget(int16_t ship, const TorpedoType* type, const int32_t* counted) {
  const int16_t other = static_cast<int16_t>(1 - ShipSide(ship));
  const int16_t first = gSideShipRange[other * 2];
  const int16_t last = gSideShipRange[other * 2 + 1];
  // Three quarters of the first range setting, divided first: 10003 gives 2500 * 3 = 7500.
  const int32_t reach = type->range[0] / 4 * 3;
  int16_t best = -1;
  int32_t bestDist = 0;
  // A first index of -1 means the side has no ships, and the loop doesn't start.
  for (int16_t k = first; first >= 0 && k <= last && InPlay(k); ++k) {
    if (!AtSea(gShips[k]) || !Sees(ship, k) || counted[k] >= kTorpedoesPerTarget) continue;
    const int32_t d = GeoShipDist(ship, k);
    if (d <= kMinRange || d >= reach || d >= kMaxRange) continue;
    if (best == -1 || d < bestDist) {
      best = k;
      bestDist = d;
    }
  }
  return best;
}

// A friend within the clearance and near the line of the fan.
bool FriendInTheWay(int16_t ship, float aim) {
  const int16_t side = ShipSide(ship);
  const int16_t first = gSideShipRange[side * 2];
  const int16_t last = gSideShipRange[side * 2 + 1];
  const Ship& s = gShips[ship];
  for (int16_t j = first; first >= 0 && j <= last && InPlay(j); ++j) {
    if (j == ship || gShips[j].status != SHIPSTATUS_ACTIVE) continue;
    const int32_t dx = gShips[j].x - s.x;
    const int32_t dy = gShips[j].y - s.y;
    if (GeoDistApprox(dx, dy) >= kFriendClearance) continue;
    // The difference counts to both sides, so the blocked sector is 120 degrees wide, centred on
    // the aim.
    if (std::fabs(GeoAngleDiff(GeoBearing(dx, dy), aim)) < kFriendAngle) return true;
  }
  return false;
}

int32_t FiringSetting(const TorpedoType* type, int32_t d) {
  for (int32_t s = 0; s < 3; ++s) {
    if (d < type->range[s]) return s;
  }
  return 0;
}

// The mounts of one ship in order; false when the rest wait for the next call.
bool MountFire(int16_t ship, int32_t index, TorpMount* m, const TorpedoType* type, int32_t* counted) {
  if (m->damage != 0 || m->loaded <= 0) return true;
  if (m->target == -1) {
    const int16_t t = NearestTarget(ship, type, counted);
    if (t != -1) SetTarget(ship, m, t);
    return true;
  }
  if (!InPlay(m->target) || counted[m->target] >= kTorpedoesPerTarget) {
    SetTarget(ship, m, -1);
    return true;
  }
  if (!Sees(ship, m->target)) {
    SetTarget(ship, m, -1);
    return false;
  }
  // The count keeps rising while fire is held, so a mount whose hold ends after 50 counts can fire
  // on its next turn.
  if (gShipFireHold[ship] != 0 || m->aimCounter < kAimSeconds) {
    ++m->aimCounter;
    return true;
  }
  int16_t setting = 0;
  if (type->runTime[0] == 0) setting = type->runTime[1] > 0 ? 1 : (type->runTime[2] > 0 ? 2 : 0);
  const Ship& s = gShips[ship];
  const int16_t target = m->target;
  const float aim = GeoLeadBearing(s.x, s.y, target, type, setting);
  // A lead bearing outside this range means there is no solution.
  const bool solution = aim > -1.0f && aim < 360.0f;
  if (solution && GeoBearingInArc(m->arcKind, GeoAngleSub(aim, s.heading)) != 0 && !FriendInTheWay(ship, aim)) {
    // The whole load counts at once, so the total can pass the limit: 3 already running plus a
    // mount of 4 makes 7, and other mounts then give the target up.
    counted[target] += m->loaded;
    const Ship& t = gShips[target];
    const int32_t d = GeoDistApprox(t.x - s.x, t.y - s.y);
    if (d > kMinRange) TorpLaunchSpread(ship, m->loaded, 0, FiringSetting(type, d), aim, m, type, index);
  }
  // The target is dropped whether or not the mount fired, and false holds back the ship's later
  // mounts until the next call.
  SetTarget(ship, m, -1);
  return false;
}

void Reload(int16_t ship, TorpMount* m) {
  if (m->damage != 0 || m->loaded >= m->tubes || m->reloads <= 0) return;
  // -1 marks an idle countdown. One call sets it to 5400 and the next 5400 calls bring it to 0, so
  // at a call per game second a tube takes about 90 minutes.
  if (m->reloadCountdown == -1) {
    m->reloadCountdown = kReloadSeconds;
    return;
  }
  m->reloadCountdown = static_cast<int16_t>(m->reloadCountdown - 1);
  if (m->reloadCountdown > 0) return;
  m->loaded = static_cast<int8_t>(m->loaded + 1);
  m->reloads = static_cast<int8_t>(m->reloads - 1);
  m->reloadCountdown = -1;
  if (ShipSide(ship) == gPlayerSide) MsgPost(MSG_TUBE_LOADED, ship, -1, -1);
}

}  // namespace

void AiTorpedoFire() {
  int32_t counted[kMaxShips] = {};
  for (const Torpedo& t : gTorpedoes) {
    // For air drops aim holds a side, so without the firer test side 1 would be counted against
    // ship 1.
    if (t.state == kTorpedoRunning && t.firer >= 0 && InPlay(t.aim)) ++counted[t.aim];
  }
  for (int16_t i = 0; i < gShipCount && i < kMaxShips; ++i) {
    if (!AtSea(gShips[i]) || gShipTorpMountCount[i] <= 0) continue;
    TorpMount* mounts = gShipTorpMounts[i];
    if (gShipAutoFlags[i][kShipAutoTorpedoes] != 0) {
      if (gSideShipRange[(1 - ShipSide(i)) * 2] == -1) continue;
      // The type of mount 0 serves the ship's other mounts too.
      const TorpedoType* type = DbTorpedoType(gShips[i].nation, mounts[0].torpedoType);
      // A torpedo type outside the nation's table counts as a mount destroyed.
      if (type == nullptr) mounts[0].damage = 2;
      for (int32_t k = 0; type != nullptr && k < gShipTorpMountCount[i]; ++k) {
        if (!MountFire(i, k, &mounts[k], type, counted)) break;
      }
    }
    for (int32_t k = 0; k < gShipTorpMountCount[i]; ++k) Reload(i, &mounts[k]);
  }
}
