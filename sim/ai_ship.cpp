// The computer's decisions for one ship under automatic navigation: dodging
// torpedoes every pass and, every 20 game seconds, going home when unfit,
// or choosing between a torpedo attack, a gunnery position abeam of the
// target and an intercept of the nearest reported enemy.
#include <cmath>

#include "core/game.h"
#include "core/msg.h"
#include "core/snd.h"
#include "core/world/calendar.h"
#include "core/world/cust.h"
#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/rand.h"
#include "core/world/shiparrays.h"
#include "core/world/sight.h"
#include "core/world/weather.h"
#include "sim/ai.h"
#include "sim/nav.h"
#include "sim/ship.h"
#include "sim/tf_util.h"
#include "sim/torp.h"

using tfutil::Dist;
using tfutil::SideBlock;
using tfutil::ValidShip;

namespace {

// Chooses the orders of one ship by writing its order, target and course fields. Each call of
// AiShipDecide on a valid ship checks for torpedoes first; then, on clock seconds divisible by 20,
// it leaves certain orders alone, puts task force ships in formation, sends unfit ships home, and
// lets the rest fight their main target or hunt for one. The order field carries the state between
// calls, so an evasion just begun also stops the later choices of the same call. The counting
// functions at the end supply the fitness and torpedo tests; a mount is in action when its damage
// is 0.
constexpr int32_t kDecisionSeconds = 20;
constexpr int32_t kHuntRange = 8000000;
constexpr int32_t kSfxEvading = 54;
constexpr float kTorpedoAimCone = 10.0f;

int32_t SizeClass(int8_t type) { return type >= 0 && type < kShipTypeCount ? gTypeSizeClass[type] : 0; }

bool NonCombatant(int8_t type) { return type == SHIPTYPE_CV || type == SHIPTYPE_TR || type == SHIPTYPE_CS; }

// The order held before the evasion is not restored: the ship goes back to formation or to no
// order, and a later decision chooses afresh.
void EndEvasion(Ship& s, int16_t ship) {
  for (TrackPoint& p : gTrackHistory[ship]) p.state = kTrackPointFree;
  s.order = s.taskForce == -1 ? ORDER_NONE : ORDER_FORMATION;
}

int32_t AlertRange(int16_t ship) {
  static constexpr int32_t kRange[CUST_VALUE_COUNT] = {50000, 75000, 100000, 140000, 180000};
  const int32_t v = CustGet(CUST_TORP_EVADE, ShipSide(ship));
  // A setting outside the table falls back to the default entry.
  return kRange[v >= 0 && v < CUST_VALUE_COUNT ? v : CUST_DEFAULT_VALUE];
}

bool Unfit(int16_t ship) {
  const Ship& s = gShips[ship];
  // Flooding is measured against the size of the ship's grid. With 200 cells the ship is unfit
  // above 2000 in total flooding, or above 1000 in either moment sum.
  const int64_t cells = static_cast<int64_t>(gShipGridDims[ship][1]) * gShipGridDims[ship][2];
  if (s.maxSpeed < s.designMaxSpeed / 2) return true;
  if (5 * cells < s.floodMomentColumns || 5 * cells < s.floodMomentRows) return true;
  if (10 * cells < s.totalFlooding) return true;
  // Carriers, transports and supply ships must be caught here, because the gun and magazine tests
  // below answer 0 for them.
  if (NonCombatant(s.type) || s.mainGunType == -1) return true;
  return AiAllGunsOut(ship) == 1 || AiAllTorpMountsOut(ship) == 1 || AiMagazinesEmpty(ship) == 1;
}

void GoHome(int16_t ship) {
  Ship& s = gShips[ship];
  const int16_t side = ShipSide(ship);
  if (side == gPlayerSide) MsgPost(MSG_RETURNING_TO_BASE, ship, -1, -1);
  // A ship without a home base has nowhere to go and keeps its orders.
  if (!ShipSendHome(ship)) return;
  s.order = ORDER_RETURN_TO_BASE;
  NavFindPath(-1, side, ship, gShipPlots[ship][0].x, gShipPlots[ship][0].y);
}

bool TorpedoAttackRoll(int8_t type) {
  switch (type) {
    case SHIPTYPE_DD: return RandBelow(100) < 50;
    case SHIPTYPE_CL: return RandBelow(100) < 25;
    case SHIPTYPE_CA: return RandBelow(100) < 10;
    default: return false;
  }
}

// Abeam of the target at distance w, on the side the ship can reach by a
// clear sea line; the nearer, the starboard one on a tie.
void TakeGunneryPosition(int16_t ship, const Ship& target) {
  Ship& s = gShips[ship];
  const GunType* gun = DbGunType(s.nation, s.mainGunType);
  // The distance is the smaller of 90% of gun range and 90% of visual range: a gun range of 200000
  // and a visual range of 150000 give 135000. An unknown gun gives 0, which is the target's own
  // position.
  int64_t w = gun != nullptr ? 90 * static_cast<int64_t>(gun->maxRange) / 100 : 0;
  const int64_t visual = 90 * static_cast<int64_t>(gVisualRange[SizeClass(s.type)][SizeClass(target.type)]) / 100;
  if (visual < w) w = visual;
  const float wf = static_cast<float>(w);
  int32_t best = -1;
  int32_t bestX = 0;
  int32_t bestY = 0;
  // Bearings run clockwise from north, with x from the sine and y from the cosine. A target
  // heading 0 gives one point to its east and one to its west.
  const float bearings[2] = {GeoAngleAdd(target.heading, 90.0f), GeoAngleSub(target.heading, 90.0f)};
  for (float b : bearings) {
    const int32_t x = static_cast<int32_t>(static_cast<int64_t>(target.x) + static_cast<int32_t>(GeoSinDeg(b) * wf));
    const int32_t y = static_cast<int32_t>(static_cast<int64_t>(target.y) + static_cast<int32_t>(GeoCosDeg(b) * wf));
    if (GeoSeaLineClear(s.x, s.y, x, y) == 0) continue;
    const int32_t d = Dist(s, x, y);
    if (best == -1 || d < best) {
      best = d;
      bestX = x;
      bestY = y;
    }
  }
  // With neither side open to the ship the target is dropped, so its next decision goes to Hunt
  // instead of Fight.
  if (best == -1) {
    s.mainTarget = -1;
    return;
  }
  s.orderedHeading = GeoBearing(int32_t(int64_t(bestX) - s.x), int32_t(int64_t(bestY) - s.y));
  if (s.turnRate > 0) s.orderedSpeed = ShipMaxSpeed(ship);
}

void Fight(int16_t ship) {
  Ship& s = gShips[ship];
  const int16_t t = s.mainTarget;
  if (!ValidShip(t)) {
    s.mainTarget = -1;
    return;
  }
  const Ship& target = gShips[t];
  if (GeoSeaLineClear(s.x, s.y, target.x, target.y) == 0) {
    s.mainTarget = -1;
    s.secondaryTarget = -1;
    return;
  }
  // The loaded count is tested first, so a ship without torpedoes uses up no random number.
  if (TfCountLoadedTorpedoes(ship, -1) >= 1 && TorpedoAttackRoll(s.type)) {
    s.order = ORDER_TORP_ATTACK;
    s.orderTarget = t;
    return;
  }
  s.order = ORDER_TACTICAL;
  TakeGunneryPosition(ship, target);
}

void Hunt(int16_t ship) {
  Ship& s = gShips[ship];
  // Clears the gunnery order of a fight whose target is gone; otherwise the plot toward home
  // below, which needs ORDER_NONE, would not be reached.
  if (s.order == ORDER_TACTICAL) s.order = ORDER_NONE;
  if (s.mainGunType == -1) return;
  int16_t first = 0;
  int16_t last = -1;
  int16_t best = -1;
  int32_t bestDist = 0;
  if (SideBlock(ShipSide(ship) == 0 ? 1 : 0, &first, &last)) {
    for (int16_t k = first; k <= last; ++k) {
      const int8_t st = gShips[k].status;
      if (st != SHIPSTATUS_ACTIVE && st != SHIPSTATUS_OPERATIONAL) continue;
      if (gShipContactFlag[k] == 0) continue;
      const int32_t d = GeoShipDist(ship, k);
      // A ship at exactly kHuntRange is out of reach, and of two at equal distance the lower index
      // is kept.
      if (d >= kHuntRange || (best != -1 && d >= bestDist)) continue;
      best = k;
      bestDist = d;
    }
  }
  if (best != -1) {
    // The position is a copy. AiShipDecide does not hold back for an intercept, so a later hunt
    // can refresh it or switch to a nearer ship.
    s.order = ORDER_INTERCEPT;
    s.orderTarget = best;
    s.orderX = gShips[best].x;
    s.orderY = gShips[best].y;
    return;
  }
  // With no enemy in reach, an order still standing, such as an earlier intercept, is kept.
  if (s.order != ORDER_NONE) return;
  const int16_t home = s.homeBase;
  if (home < 0 || home >= kMaxBases) return;
  s.orderX = gBases[home].approachX;
  s.orderY = gBases[home].approachY;
  NavFindPath(-1, ShipSide(ship), ship, s.orderX, s.orderY);
  s.orderTarget = -1;
  s.order = ORDER_FOLLOW_PLOT;
}

}  // namespace

void AiEvadeTorpedoes(int16_t ship) {
  Ship& s = gShips[ship];
  if (gTorpedoesRunning == 0) {
    if (s.order == ORDER_TORP_EVADE) EndEvasion(s, ship);
    return;
  }
  // Turning away from land comes before dodging torpedoes.
  if (s.order == ORDER_AVOID_OBSTACLE) return;
  const int32_t range = AlertRange(ship);
  bool near = false;
  for (const Torpedo& t : gTorpedoes) {
    if (t.state != kTorpedoRunning || t.spotted == 0) continue;
    const int32_t dx = int32_t(int64_t(s.x) - t.x);
    const int32_t dy = int32_t(int64_t(s.y) - t.y);
    if (GeoDistApprox(dx, dy) > range) continue;
    near = true;
    // While evading, one spotted torpedo in range is enough to keep the order going; the course is
    // not worked out again.
    if (s.order == ORDER_TORP_EVADE) break;
    const float toShip = GeoBearing(dx, dy);
    // The bearing runs from the torpedo to the ship. A torpedo heading 90 with the ship on bearing
    // 97 is 7 degrees off and counts as running at it; at 10 degrees or more the search goes on to
    // the next torpedo.
    if (std::abs(GeoAngleDiff(toShip, t.heading)) >= kTorpedoAimCone) continue;
    if (s.speed > 0) {
      s.order = ORDER_TORP_EVADE;
      s.orderTarget = -1;
      const int16_t tf = s.taskForce;
      if (tf >= 0 && tf < kTaskForcesPerSide) {
        TaskForce& group = gTaskForces[ShipSide(ship)][tf];
        // Only the flagship's evasion breaks off its task force's unloading or bombardment.
        if (group.flagship == ship && (group.order == ORDER_UNLOADING || group.order == ORDER_BOMBARDING)) {
          group.order = ORDER_NONE;
        }
      }
      // The reverse of the torpedo's heading, which points the bow along its track and not the
      // beam across it.
      s.orderedHeading = GeoAngleSub(t.heading, 180.0f);
      if (ShipSide(ship) == gPlayerSide) {
        MsgPost(MSG_EVADING_TORPEDOES, ship, -1, -1);
        if (gVoiceOn != 0) SndPlayEffect(kSfxEvading, 64, 64);
      }
    }
    break;
  }
  if (!near && s.order == ORDER_TORP_EVADE) EndEvasion(s, ship);
}

void AiShipDecide(int16_t ship) {
  if (!ValidShip(ship)) return;
  AiEvadeTorpedoes(ship);
  // Evasion stands above this test because it must run on every call, not just every 20 seconds.
  if (gClock.second % kDecisionSeconds != 0) return;
  Ship& s = gShips[ship];
  // A ship turning away from land ahead keeps to it until the order step
  // finds the sea clear: put back in formation or on an attack, it would
  // steer straight back onto the coast it was turning from.
  if (s.order == ORDER_FORMATION || s.order == ORDER_TORP_EVADE || s.order == ORDER_RUNAWAY ||
      s.order == ORDER_RETURN_TO_BASE || s.order == ORDER_AVOID_OBSTACLE) {
    return;
  }
  if (s.taskForce != -1) {
    s.order = ORDER_FORMATION;
    return;
  }
  // The player's own ships are sent home for unfitness only when automatic combat is on.
  const bool mayGoHome = ShipSide(ship) != gPlayerSide || gGameOptions.autoCombat != 0;
  if (mayGoHome && Unfit(ship)) {
    GoHome(ship);
    return;
  }
  if (s.mainTarget != -1) {
    Fight(ship);
  } else {
    Hunt(ship);
  }
}

int32_t AiAllGunsOut(int16_t ship) {
  const Ship& s = gShips[ship];
  if (NonCombatant(s.type)) return 0;
  // A ship without a main gun type counts as having all guns out, whatever its mounts.
  if (s.mainGunType == -1) return 1;
  const GunMount* mounts = gShipGunMounts[ship];
  for (int16_t i = 0; mounts != nullptr && i < gShipGunMountCount[ship]; ++i) {
    if (mounts[i].damage == 0) return 0;
  }
  return 1;
}

int32_t AiAllTorpMountsOut(int16_t ship) {
  const TorpMount* mounts = gShipTorpMounts[ship];
  const int16_t n = gShipTorpMountCount[ship];
  // A ship built without torpedo mounts answers 0, so that Unfit does not send it home for lacking
  // them.
  if (mounts == nullptr || n <= 0) return 0;
  for (int16_t i = 0; i < n; ++i) {
    if (mounts[i].damage == 0) return 0;
  }
  return 1;
}

int32_t AiMagazinesEmpty(int16_t ship) {
  const Ship& s = gShips[ship];
  const Magazine* mags = gShipMagazines[ship];
  const int16_t n = gShipMagazineCount[ship];
  if (NonCombatant(s.type) || mags == nullptr || n <= 0) return 0;
  int32_t empty = 1;
  for (int16_t i = 0; i < n; ++i) {
    // One round of either kind in a magazine of state 0 is enough to make the answer 0.
    if (mags[i].state == 0 && (mags[i].rounds[0] > 0 || mags[i].rounds[1] > 0)) empty = 0;
  }
  return empty;
}

namespace {

int32_t LoadedInAction(int16_t ship) {
  const TorpMount* mounts = gShipTorpMounts[ship];
  int32_t sum = 0;
  for (int16_t i = 0; mounts != nullptr && i < gShipTorpMountCount[ship]; ++i) {
    if (mounts[i].damage == 0) sum += mounts[i].loaded;
  }
  return sum;
}

}  // namespace

int32_t TfCountLoadedTorpedoes(int16_t a, int16_t t) {
  // The meaning of a depends on t: a ship index when t is -1, otherwise a side.
  if (t == -1) {
    if (!ValidShip(a) || gShips[a].taskForce != -1) return 0;
    return LoadedInAction(a);
  }
  if (a < 0 || a >= kSideCount || t < 0 || t >= kTaskForcesPerSide) return 0;
  const int16_t guide = gTaskForces[a][t].guide;
  if (!ValidShip(guide) || gShipTorpMounts[guide] == nullptr || gShipTorpMountCount[guide] <= 0) return 0;
  int16_t first = 0;
  int16_t last = -1;
  if (!SideBlock(a, &first, &last)) return 0;
  int32_t sum = 0;
  for (int16_t k = first; k <= last; ++k) {
    // Membership is tested by number alone, which is enough because the loop stays within the
    // block of side a.
    if (gShips[k].taskForce == t) sum += LoadedInAction(k);
  }
  return sum;
}
