// The computer's new task forces: once an hour a port of the computer's
// side counts its ready ships and forms, by a fixed order of preference, a
// transport, bombardment, base-defence, surface-attack or carrier group.
#include "core/world/geo_land.h"
#include "core/world/rand.h"
#include "core/world/scen.h"
#include "core/world/world.h"
#include "sim/ai.h"
#include "sim/dmg.h"
#include "sim/nav.h"
#include "sim/ship.h"
#include "sim/tf.h"

namespace {

// Turns ships waiting in a port of the computer into one new task force and sends it off.
// AiFormTaskForces counts the fit ships, lets ChooseBranch settle mission, quotas and target, and
// only then allocates a task force, so a port for which no branch passes uses none up. TakeShips
// fills the quotas and moves the ships to the port's approach point; after that the orders and
// formation are set and a route is plotted if there is a target. A flagship equal to
// kTfFlagshipForming marks a group whose leader is still open, which both TakeShips and its caller
// rely on.
constexpr float kMostDestroyedPercent = 20.0f;
constexpr int32_t kLeastSpeed = 10;
constexpr int32_t kSpacing = 100000;

// The ship categories a branch takes, each with its own quota.
enum Category : int32_t { CAT_LEAD = 0, CAT_DD, CAT_CRUISER, CAT_BB, CAT_COUNT };

bool Loaded(const Ship& s) { return s.troops > 0 || s.supplies > 0; }

bool CarrierReady(const Ship& s) {
  for (const AircraftSlot& slot : s.aircraft) {
    // The integer division comes first: with 18 assigned, 18 / 4 * 3 is 12, so 12 in the hangar
    // are enough. Aircraft on deck or readying do not count.
    if (slot.type != kAircraftSlotFree && slot.inHangar < slot.assigned / 4 * 3) return false;
  }
  return true;
}

// Waiting in this port, ready to sail; `counting` adds the damage and speed
// tests of the count.
bool Ready(int16_t k, int16_t base, bool counting) {
  const Ship& s = gShips[k];
  if (s.status != SHIPSTATUS_DOCKED || s.homeBase != base || s.arrivalDelay != 0 || s.fuel < s.fuelCapacity) return false;
  if (s.type == SHIPTYPE_CV && !CarrierReady(s)) return false;
  return !counting || (DmgPercentDestroyed(k) <= kMostDestroyedPercent && s.maxSpeed >= kLeastSpeed);
}

struct PortCounts {
  int32_t type[kShipTypeCount] = {};
  int32_t cruisers = 0;
  int32_t loadedTransports = 0;
};

// What one branch takes: per category the quota and which ships fit it.
struct Branch {
  int32_t mission;
  int32_t formation;
  int32_t quota[CAT_COUNT];
  bool (*fits[CAT_COUNT])(const Ship&);
  int32_t leading;  // the category whose first ship leads
};

bool IsDd(const Ship& s) { return s.type == SHIPTYPE_DD; }
bool IsBb(const Ship& s) { return s.type == SHIPTYPE_BB; }
bool IsCa(const Ship& s) { return s.type == SHIPTYPE_CA; }
bool IsCaOrCl(const Ship& s) { return s.type == SHIPTYPE_CA || s.type == SHIPTYPE_CL; }
bool IsCaOrCl2(const Ship& s) { return s.type == SHIPTYPE_CA || s.type == SHIPTYPE_CL2; }
bool IsCv(const Ship& s) { return s.type == SHIPTYPE_CV; }
bool IsLoadedTr(const Ship& s) { return s.type == SHIPTYPE_TR && Loaded(s); }

// Takes the ships in index order while their category's quota lasts; the
// first of the leading category becomes flagship and guide.
void TakeShips(int32_t side, int16_t tf, int16_t base, Branch& branch) {
  TaskForce& t = gTaskForces[side][tf];
  const Base& port = gBases[base];
  const int16_t first = gSideShipRange[2 * side];
  // The range includes both ends. A side without ships has -1 as its first, and the -2 then keeps
  // the loop from running.
  const int16_t last = first == -1 ? -2 : gSideShipRange[2 * side + 1];
  for (int16_t k = first; k <= last; ++k) {
    if (!Ready(k, base, false)) continue;
    Ship& s = gShips[k];
    for (int32_t c = 0; c < CAT_COUNT; ++c) {
      if (branch.fits[c] == nullptr || branch.quota[c] <= 0 || !branch.fits[c](s)) continue;
      --branch.quota[c];
      s.taskForce = tf;
      // Leaving the docked status also makes Ready fail for this ship, so no later call can take
      // it again.
      s.status = SHIPSTATUS_OPERATIONAL;
      s.order = ORDER_FORMATION;
      s.orderedSpeed = s.cruiseSpeed;
      s.x = port.approachX;
      s.y = port.approachY;
      ShipPlaced(k);
      if (c == branch.leading && t.flagship == kTfFlagshipForming) t.flagship = t.guide = k;
      // A ship fills one place only; without this break one that fits two categories would use up
      // both quotas.
      break;
    }
  }
}

PortCounts CountShips(int32_t side, int16_t base) {
  PortCounts n;
  const int16_t first = gSideShipRange[2 * side];
  const int16_t last = first == -1 ? -2 : gSideShipRange[2 * side + 1];
  for (int16_t k = first; k <= last; ++k) {
    if (!Ready(k, base, true)) continue;
    const Ship& s = gShips[k];
    const int32_t type = s.type;
    // The type indexes the counts array, so a value outside it has to be skipped first.
    if (type < 0 || type >= kShipTypeCount) continue;
    if (type == SHIPTYPE_TR && !Loaded(s)) continue;  // an empty transport is not counted at all
    ++n.type[type];
    if (type == SHIPTYPE_CA || type == SHIPTYPE_CL || type == SHIPTYPE_CL2) ++n.cruisers;
    if ((type == SHIPTYPE_TR || type == SHIPTYPE_CS) && Loaded(s)) ++n.loadedTransports;
  }
  return n;
}

int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }

// The first branch whose test passes; false when none does.
bool ChooseBranch(int32_t side, int16_t base, const PortCounts& n, Branch& branch, int16_t& target) {
  const int32_t dd = n.type[SHIPTYPE_DD];
  target = AiPickTransportTarget(static_cast<int16_t>(side), base);
  if (target != -1 && n.loadedTransports >= 2 && dd >= 3) {
    // Up to 8 loaded transports all go, but from 9 on only 6 do, so 11 leave 5 behind. The
    // destroyer quota comes to 4 in each case, since half of 8 is no more than that, though 3 are
    // enough to pass the test.
    const int32_t transports = n.type[SHIPTYPE_TR] <= 8 ? n.type[SHIPTYPE_TR] : 6;
    branch = {TFMISSION_TRANSPORT, FORMATION_AA_DEFENSE, {transports, Max(transports / 2, 4), 0, 0},
              {IsLoadedTr, IsDd, nullptr, nullptr}, CAT_DD};
    return true;
  }
  target = AiPickBaseByTest(static_cast<int16_t>(side));
  if (target != -1 && n.type[SHIPTYPE_BB] >= 1 && dd >= 5) {
    branch = {TFMISSION_BOMBARD, FORMATION_LINE_AHEAD, {Min(n.type[SHIPTYPE_BB], 2), 6, 0, 0},
              {IsBb, IsDd, nullptr, nullptr}, CAT_LEAD};
    return true;
  }
  target = AiPickUndefendedBase(static_cast<int16_t>(side));
  // No ship count is asked for here. With a cruiser quota of 0 the group is 2 to 4 destroyers at
  // most, and its flagship then comes from FirstMember.
  if (target != -1) {
    const int32_t cruisers = Min(n.cruisers, 2);
    branch = {TFMISSION_DEFEND_BASE, FORMATION_LINE_AHEAD, {cruisers, 2 + RandBelow(3), 0, 0},
              {IsCa, IsDd, nullptr, nullptr}, CAT_LEAD};
    return true;
  }
  target = AiPickEnemyBase(static_cast<int16_t>(side));
  if (target != -1 && n.cruisers >= 2 && dd >= 3) {
    const int32_t cruisers = Min(n.cruisers, 6);
    branch = {TFMISSION_SURFACE_ATTACK, FORMATION_LINE_AHEAD, {cruisers, 2 + RandBelow(3), 0, 0},
              {IsCaOrCl, IsDd, nullptr, nullptr}, CAT_LEAD};
    return true;
  }
  // The last picker may have named a base although the ships fell short; without this reset the
  // carriers would be routed there.
  target = -1;
  if (n.type[SHIPTYPE_CV] >= 1 && dd >= 6) {
    const int32_t carriers = 1 + RandBelow(2);
    const int32_t cruisers = 1 + RandBelow(2);
    branch = {TFMISSION_CARRIER_OPS, FORMATION_AA_DEFENSE, {carriers, 6, cruisers, side == 1 ? 1 : 0},
              {IsCv, IsDd, IsCaOrCl2, IsBb}, CAT_LEAD};
    return true;
  }
  return false;
}

// The first ship of the side in the task force, -1 none.
int16_t FirstMember(int32_t side, int16_t tf) {
  for (int16_t k = 0; k < gShipCount; ++k) {
    // Both sides use the same task force numbers, so the number alone could match an enemy ship.
    if (gShips[k].taskForce == tf && gNationSide[gShips[k].nation] == side && gShips[k].status == SHIPSTATUS_OPERATIONAL) return k;
  }
  return -1;
}

}  // namespace

void AiFormTaskForces(int16_t base) {
  const Base& port = gBases[base];
  if (port.state == -1 || port.nation < 0 || port.nation >= kNationCount) return;
  const int32_t side = gNationSide[port.nation];
  if (side == gPlayerSide) return;
  const PortCounts counts = CountShips(side, base);
  Branch branch{};
  int16_t target = -1;
  if (!ChooseBranch(side, base, counts, branch, target)) return;
  const int16_t tf = TfAllocate(static_cast<int16_t>(side));
  if (tf == -1) return;
  TakeShips(side, tf, base, branch);
  TaskForce& t = gTaskForces[side][tf];
  // Still forming means that no ship of the leading category was taken, so the first member leads
  // instead.
  if (t.flagship == kTfFlagshipForming) {
    const int16_t first = FirstMember(side, tf);
    // With no member either, -1 replaces the forming marker and nothing more is set up.
    if (first == -1) {
      t.flagship = t.guide = -1;
      return;
    }
    t.flagship = t.guide = first;
  }
  t.mission = static_cast<int8_t>(branch.mission);
  t.formation = static_cast<int8_t>(branch.formation);
  t.spacing = kSpacing;
  t.capPercent = 0;
  t.searchSetting = 0;
  if (target != -1) {
    const Base& to = gBases[target];
    // A defending group makes for the base's first patrol point, the others for its approach
    // point.
    const bool patrol = branch.mission == TFMISSION_DEFEND_BASE;
    t.destX = patrol ? gBasePatrolPoints[target][0].x : to.approachX;
    t.destY = patrol ? gBasePatrolPoints[target][0].y : to.approachY;
    t.order = ORDER_FOLLOW_PLOT;
    t.missionBase = target;
    t.route[0] = {t.destX, t.destY};
  } else {
    t.order = ORDER_NONE;
  }
  TfSetupFormation(static_cast<int16_t>(side), tf);
  TfCheckShipHealth(static_cast<int16_t>(side), tf);
  // The flagship is looked at again because TfCheckShipHealth has run since it was set. A carrier
  // group has no target and ends here without a route.
  if (target == -1 || t.flagship == -1) return;
  TfPlotRoute(static_cast<int16_t>(side), tf, base, target);
  const int16_t guide = t.guide;
  // Copied after TfPlotRoute, so that the line tested below leads to the first point as plotted.
  const TfRoutePoint next = t.route[0];
  // A result of 0 means the straight line from the guide is not clear sea, and a path is then
  // sought to the same point.
  if (guide >= 0 && guide < gShipCount && GeoSeaLineClear(gShips[guide].x, gShips[guide].y, next.x, next.y) == 0) {
    NavFindPath(tf, static_cast<int16_t>(side), guide, next.x, next.y);
  }
}
