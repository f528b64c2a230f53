// The task-force pass: for each task force of both sides the health check
// and common limits, fuel, air operations, the computer's reaction, and the
// order step; with the speed and stop helpers the steps share.
#include "sim/tf.h"

#include <algorithm>

#include "core/game.h"
#include "core/session.h"
#include "core/world/calendar.h"
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "map/fb.h"
#include "sim/ai.h"
#include "sim/dmg.h"
#include "sim/nav.h"
#include "sim/ship.h"
#include "sim/tf_util.h"
#include "sim/ui.h"

using tfutil::Afloat;
using tfutil::SideBlock;
using tfutil::ValidShip;

namespace {

// Start value for the minima in TfCheckShipHealth, above what a real ship should reach. If no
// member is counted it stays, and the force's top speed becomes 29999 - 2999 = 27000, which still
// fits 16 bits.
constexpr int32_t kMinimumStart = 29999;
// Any answer other than these two leaves the ship in the force and unmarked, so the question can
// come up again on a later pass.
constexpr int32_t kDetachYes = -2;
constexpr int32_t kDetachNo = -3;

int16_t ToInt16(int32_t v) {
  return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

// The player's question about one member. True when the ship was detached.
bool AskDetach(int16_t side, int16_t tf, int16_t k, const char* reason) {
  Ship& s = gShips[k];
  // The mark kept in statusCountdown stops a repeat of the question, whatever the reason, and the
  // last ship afloat is not offered for detachment.
  if (s.statusCountdown == kTfAskedMark || TfCountActiveShips(side, tf) <= 1) return false;
  const int32_t answer = UiTfDetachQuestion(k, reason);
  if (answer == kDetachYes) {
    TfRemoveShip(side, tf, k);
    return true;
  }
  if (answer == kDetachNo) s.statusCountdown = kTfAskedMark;
  return false;
}

}  // namespace

// A flagship of -1 marks a slot to pass over. It is tested again after the health check and after
// the reaction, since either may leave the force without one, and the order step must not run
// then.
void TfUpdateAll() {
  for (int16_t side = 0; side < kSideCount; ++side) {
    for (int16_t tf = 0; tf < kTaskForcesPerSide; ++tf) {
      TaskForce& t = gTaskForces[side][tf];
      if (t.flagship == -1) continue;
      if (TfCheckShipHealth(side, tf) == 0 || t.flagship == -1) continue;
      TfCheckFuel(side, tf);
      if (gFastMode != 0 || gClock.second % 10 == 0) AiTfAirOperations(side, tf);
      AiTfReact(side, tf);
      if (t.flagship != -1) {
        TfExecuteMission(side, tf);
        TfUnloadStep(side, tf);
        TfBombardStep(side, tf);
      }
    }
  }
}

// Returns 0 when there is no force to go on with and -1 otherwise. Ships unfit to keep up are
// detached, at once for the computer or by question for the player, and the force takes its limits
// from the weakest of those that stay.
int32_t TfCheckShipHealth(int16_t side, int16_t tf) {
  int16_t first = 0;
  int16_t last = 0;
  if (tf < 0 || tf >= kTaskForcesPerSide || !SideBlock(side, &first, &last)) return 0;
  TaskForce& t = gTaskForces[side][tf];
  // A lost flagship is replaced before the members are looked at; if none can be found, the force
  // is finished.
  if (!Afloat(t.flagship)) {
    TfSetupFormation(side, tf);
    if (t.flagship == -1) return 0;
  }
  int32_t minAcc = kMinimumStart, minDec = kMinimumStart, minTurn = kMinimumStart,
          minSpeed = kMinimumStart;
  const bool playerDecides = side == gPlayerSide && gGameOptions.autoCombat == 0;
  for (int16_t k = first; k <= last; ++k) {
    Ship& s = gShips[k];
    if (s.taskForce != tf) continue;
    if (DmgPercentDestroyed(k) >= 25.0f) {
      if (!playerDecides) {
        TfRemoveShip(side, tf, k);
        continue;
      }
      // A damaged ship the player keeps goes on to the tests below and still counts toward the
      // limits.
      if (AskDetach(side, tf, k, " IS HEAVILY DAMAGED.")) continue;
    }
    minDec = std::min(minDec, int32_t{s.deceleration});
    minAcc = std::min(minAcc, int32_t{s.acceleration});
    if (s.turnRate != 0) {
      minTurn = std::min(minTurn, int32_t{s.turnRate});
    } else if (!playerDecides) {
      TfRemoveShip(side, tf, k);
      continue;
    } else {
      // A ship that stays without steering holds the whole force to it.
      if (s.statusCountdown != kTfAskedMark && AskDetach(side, tf, k, " HAS LOST STEERING.")) continue;
      minTurn = 0;
    }
    const bool fast = s.type == SHIPTYPE_TR ? s.maxSpeed >= 8 : s.maxSpeed >= 10;
    if (!fast) {
      if (!playerDecides) {
        // The computer keeps a BB or CV that makes exactly 9, one short of the usual 10; at 8 or
        // less it goes too.
        if (!((s.type == SHIPTYPE_BB || s.type == SHIPTYPE_CV) && s.maxSpeed > 8)) {
          TfRemoveShip(side, tf, k);
          continue;
        }
      } else if (AskDetach(side, tf, k, " HAS LOST SPEED.")) {
        continue;
      }
    }
    minSpeed = std::min(minSpeed, int32_t{s.maxSpeed});
  }
  t.acceleration = ToInt16(minAcc);
  t.deceleration = ToInt16(minDec);
  t.turnRate = ToInt16(minTurn);
  // A tenth is held back so that followers can exceed the guide's speed to close up: a slowest
  // ship of 30 gives 27, one of 18 gives 17, and below 10 the division yields no reserve.
  t.maxSpeed = ToInt16(minSpeed - minSpeed / 10);
  if (t.orderedSpeed > t.maxSpeed) t.orderedSpeed = t.maxSpeed;
  return -1;
}

int32_t TfCountActiveShips(int16_t side, int16_t tf) {
  int16_t first = 0;
  int16_t last = 0;
  if (!SideBlock(side, &first, &last)) return 0;
  int32_t n = 0;
  for (int16_t k = first; k <= last; ++k) n += gShips[k].taskForce == tf && Afloat(k) ? 1 : 0;
  return n;
}

// Returns -1 when a ship afloat under a formation order has that track point set, otherwise 0; a
// slot out of range also gives 0.
int32_t TfHasShipInFormationSlot(int16_t side, int16_t tf, int32_t slot) {
  int16_t first = 0;
  int16_t last = 0;
  if (slot < 0 || slot >= kTrackPointsPerShip || !SideBlock(side, &first, &last)) return 0;
  for (int16_t k = first; k <= last; ++k) {
    const Ship& s = gShips[k];
    if (s.taskForce != tf || !Afloat(k)) continue;
    if (s.order != ORDER_FORMATION && s.order != ORDER_FORMATION2) continue;
    if (gTrackHistory[k][slot].state == kTrackPointSet) return -1;
  }
  return 0;
}

void TfStop(int16_t side, int16_t tf) {
  if (side < 0 || side >= kSideCount || tf < 0 || tf >= kTaskForcesPerSide) return;
  TaskForce& t = gTaskForces[side][tf];
  t.orderedSpeed = 0;
  // With an active guide the ships only get a zero ordered speed and lose way in the movement
  // pass; without one they are halted on the spot, and the accumulated speed is cleared with it.
  const bool guideActive = ValidShip(t.guide) && gShips[t.guide].status == SHIPSTATUS_ACTIVE;
  int16_t first = 0;
  int16_t last = 0;
  if (!SideBlock(side, &first, &last)) return;
  for (int16_t k = first; k <= last; ++k) {
    Ship& s = gShips[k];
    if (s.taskForce != tf || !Afloat(k)) continue;
    s.orderedSpeed = 0;
    if (!guideActive) {
      s.speed = 0;
      s.speedAccum = 0;
    }
  }
}

// A guide that cannot steer leaves all speeds as they were. Only a computer force has its speed
// chosen from its order here; the guide then receives the force's speed, and ships keeping station
// read theirs from the guide or the force.
void TfSetSpeed(int16_t side, int16_t tf, int16_t guide) {
  if (!ValidShip(guide) || gShips[guide].turnRate == 0) return;
  TaskForce& t = gTaskForces[side][tf];
  // Relies on the route orders lying together in the enum, from ORDER_FOLLOW_PLOT to
  // ORDER_PATROL_BOX.
  const bool routeOrder = t.order >= ORDER_FOLLOW_PLOT && t.order <= ORDER_PATROL_BOX;
  if (t.computer != 0) {
    if (t.order == ORDER_FOLLOW || t.order == ORDER_SHADOW) {
      if (ValidShip(t.orderTarget)) t.orderedSpeed = ToInt16(gShips[t.orderTarget].orderedSpeed);
    } else if (t.order == ORDER_TORP_ATTACK || t.order == ORDER_INTERCEPT) {
      t.orderedSpeed = t.maxSpeed;
    } else if (routeOrder) {
      t.orderedSpeed = 24;
    }
    // The cap comes after the choice: a route order's 24 becomes 17 in a force limited to 17.
    if (t.orderedSpeed > t.maxSpeed) t.orderedSpeed = t.maxSpeed;
  }
  // Runs before the guide is given its speed, so that a change made here to the force's ordered
  // speed reaches it in the same pass.
  if (routeOrder && (side != gPlayerSide || gGameOptions.autoCombat != 0)) AiTimeApproach(side, tf);
  gShips[guide].orderedSpeed = t.orderedSpeed;
}

int32_t TfRouteLength(int16_t side, int16_t tf) {
  const TaskForce& t = gTaskForces[side][tf];
  if (!ValidShip(t.flagship)) return 0;
  const Ship& f = gShips[t.flagship];
  int64_t length = tfutil::Dist(f, t.route[0].x, t.route[0].y);
  for (int32_t i = 1; i < kTfRoutePoints; ++i) {
    const TfRoutePoint& a = t.route[i - 1];
    const TfRoutePoint& b = t.route[i];
    // An unset point drops the legs on both sides of it; the gap is not bridged.
    if (!tfutil::RouteSet(a) || !tfutil::RouteSet(b)) continue;
    length += GeoDistApprox(int32_t(int64_t(b.x) - a.x), int32_t(int64_t(b.y) - a.y));
  }
  return static_cast<int32_t>(std::min<int64_t>(length, INT32_MAX));
}

void TfSendHome(int16_t side, int16_t tf) {
  TaskForce& t = gTaskForces[side][tf];
  // Flagship, guide and base are all checked before anything is written, so a force that cannot be
  // sent home keeps its order and route.
  if (!ValidShip(t.flagship) || !ValidShip(t.guide)) return;
  const int16_t home = gShips[t.flagship].homeBase;
  if (home < 0 || home >= kMaxBases) return;
  t.order = ORDER_RETURN_TO_BASE;
  t.mission = TFMISSION_COMPLETED;
  t.destX = gBases[home].approachX;
  t.destY = gBases[home].approachY;
  t.route[0] = {t.destX, t.destY};
  for (int32_t i = 1; i < kTfRoutePoints; ++i) t.route[i] = {-1, -1};
  const Ship& g = gShips[t.guide];
  // The single point laid above is enough over open sea. With land between, a route is planned
  // from the guide, since the other ships steer by it, though the base is the flagship's.
  if (GeoSeaLineClear(g.x, g.y, t.route[0].x, t.route[0].y) == 0) {
    NavFindPath(tf, side, t.guide, t.destX, t.destY);
  }
}
