// The order step of a task force: the guide's course for each order, the
// route with what the task force does at its end, and docking at home.
#include <algorithm>

#include "core/msg.h"
#include "core/notice.h"
#include "core/session.h"
#include "core/world/calendar.h"
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/rand.h"
#include "core/world/sight.h"
#include "sim/ai.h"
#include "sim/air.h"
#include "sim/nav.h"
#include "sim/ship.h"
#include "sim/tf.h"
#include "sim/tf_util.h"

using tfutil::Afloat;
using tfutil::Arrival;
using tfutil::Dist;
using tfutil::RouteSet;
using tfutil::SideBlock;
using tfutil::ValidShip;

namespace {

constexpr int32_t kAtBase = 100000;

// A guide that steers off land it ran onto keeps that course meanwhile.
void SteerGuideOn(int16_t side, int16_t tf, float heading) {
  const TaskForce& t = gTaskForces[side][tf];
  Ship& g = gShips[t.guide];
  if (gShipLeavingLand[t.guide] != 0) return;
  g.orderedHeading = heading;
  TfSetSpeed(side, tf, t.guide);
}

float BearingTo(const Ship& g, int32_t x, int32_t y) {
  return GeoBearing(int32_t(int64_t(x) - g.x), int32_t(int64_t(y) - g.y));
}

void SteerGuide(int16_t side, int16_t tf, int32_t x, int32_t y) {
  SteerGuideOn(side, tf, BearingTo(gShips[gTaskForces[side][tf].guide], x, y));
}

// Player's notices go to task forces under the player's direct command only.
void PlayerNotice(int16_t side, const TaskForce& t, const char* line) {
  if (side != gPlayerSide || t.computer != 0) return;
  const tfutil::TfName name(t);
  UiNoticeBox(name.text, line, " Ready for orders.");
}

void Patrol(int16_t side, int16_t tf, int32_t points) {
  TaskForce& t = gTaskForces[side][tf];
  if (!RouteSet(t.route[0])) return;
  if (Dist(gShips[t.guide], t.route[0].x, t.route[0].y) < Arrival(t)) {
    const TfRoutePoint first = t.route[0];
    for (int32_t k = 0; k + 1 < points; ++k) t.route[k] = t.route[k + 1];
    t.route[points - 1] = first;
    return;
  }
  SteerGuide(side, tf, t.route[0].x, t.route[0].y);
}

void Follow(int16_t side, int16_t tf) {
  TaskForce& t = gTaskForces[side][tf];
  const int16_t target = t.orderTarget;
  if (!ValidShip(target) || gSightMatrix[t.guide * kMaxShips + target] == 0) {
    t.order = ORDER_NONE;
    return;
  }
  const Ship& s = gShips[target];
  int32_t dx = 0;
  int32_t dy = 0;
  ShipPlaceOffset(s.heading, t.orderOffsetX, t.orderOffsetY, &dx, &dy);
  SteerGuide(side, tf, s.x + dx, s.y + dy);
}

// The task force's route leads to (x, y).
bool RouteLeadsTo(int16_t side, int16_t tf, int32_t x, int32_t y) {
  int32_t ex = -1;
  int32_t ey = -1;
  NavRouteEnd(tf, side, gTaskForces[side][tf].guide, &ex, &ey);
  return ex != -1 && ex == x && ey == y;
}

// The leg the guide sails toward route point 0: from the route point it
// reached last, or from where it last saw point 0 across the sea. Kept while
// the game runs, not in the saved game: a guide without one steers straight
// at its point.
struct Leg {
  TfRoutePoint from;
  TfRoutePoint to;
};
Leg gGuideLegs[kSideCount][kTaskForcesPerSide];

constexpr int32_t kLegSamples = 16;

bool SamePoint(const TfRoutePoint& a, const TfRoutePoint& b) { return a.x == b.x && a.y == b.y; }

// The heading the guide steers at the aim with, its track off land over the
// look-ahead: as far as turning about, since a guide that sees neither its
// point nor its leg and finds no route round (in a fjord, say) would
// otherwise steer straight at its point over the land in strategic
// movement, where nothing grounds it.
float HeadingTo(const Ship& g, const TfRoutePoint& aim) {
  const int32_t length = std::min(Dist(g, aim.x, aim.y), kNavTrackLookAhead);
  return NavSeaHeading(g.x, g.y, BearingTo(g, aim.x, aim.y), length);
}

// The point the guide steers at on its way to route point 0; false when no
// sea line leads there, and then route point 0. A guide that turned onto a
// new leg short of the point it reached, or was set off the leg, may no
// longer see route point 0 where the leg runs close along a coast: it steers
// back onto the leg, at its farthest point toward route point 0 that it
// sees, instead of turning back to the point it came from.
bool AimOnLeg(int16_t side, int16_t tf, TfRoutePoint* aim) {
  const TaskForce& t = gTaskForces[side][tf];
  const Ship& g = gShips[t.guide];
  const TfRoutePoint to = t.route[0];
  Leg& leg = gGuideLegs[side][tf];
  *aim = to;
  if (GeoSeaLineClear(g.x, g.y, to.x, to.y) != 0) {
    leg = {{g.x, g.y}, to};
    return true;
  }
  if (!SamePoint(leg.to, to) || GeoSeaLineClear(leg.from.x, leg.from.y, to.x, to.y) == 0) return false;
  for (int32_t k = 1; k <= kLegSamples; ++k) {
    const TfRoutePoint m = {int32_t(to.x + (int64_t(leg.from.x) - to.x) * k / kLegSamples),
                            int32_t(to.y + (int64_t(leg.from.y) - to.y) * k / kLegSamples)};
    if (GeoSeaLineClear(g.x, g.y, m.x, m.y) != 0) {
      *aim = m;
      return true;
    }
  }
  return false;
}

void SteerOnLeg(int16_t side, int16_t tf) {
  TfRoutePoint aim;
  AimOnLeg(side, tf, &aim);
  SteerGuideOn(side, tf, HeadingTo(gShips[gTaskForces[side][tf].guide], aim));
}

// Steers the guide toward route point 0, moving on to the next point once it
// is reached; true when the last point is reached.
bool SteerAlongRoute(int16_t side, int16_t tf) {
  TaskForce& t = gTaskForces[side][tf];
  SteerOnLeg(side, tf);
  if (Dist(gShips[t.guide], t.route[0].x, t.route[0].y) >= Arrival(t)) return false;
  if (!RouteSet(t.route[1])) return true;
  const TfRoutePoint reached = t.route[0];
  for (int32_t k = 0; k + 1 < kTfRoutePoints; ++k) t.route[k] = t.route[k + 1];
  t.route[kTfRoutePoints - 1] = {-1, -1};
  gGuideLegs[side][tf] = {reached, t.route[0]};
  SteerOnLeg(side, tf);
  return false;
}

void Intercept(int16_t side, int16_t tf) {
  TaskForce& t = gTaskForces[side][tf];
  const int16_t target = t.orderTarget;
  if (!ValidShip(target)) {
    t.order = ORDER_NONE;
    return;
  }
  if (gSightMatrix[t.guide * kMaxShips + target] != 0) {
    t.order = ORDER_TACTICAL;
    PlayerNotice(side, t, "Intercept complete.");
    return;
  }
  if (gShipContactFlag[target] != 0) {
    t.orderOffsetX = gShips[target].x;
    t.orderOffsetY = gShips[target].y;
  }
  const Ship& g = gShips[t.guide];
  if (Dist(g, t.orderOffsetX, t.orderOffsetY) < Arrival(t)) {
    t.order = ORDER_NONE;
    if (side == gPlayerSide && t.computer == 0) {
      PlayerNotice(side, t, "Intercept complete.");
      TfStop(side, tf);
    }
  } else if (GeoSeaLineClear(g.x, g.y, t.orderOffsetX, t.orderOffsetY) != 0) {
    SteerGuide(side, tf, t.orderOffsetX, t.orderOffsetY);
  } else if (!RouteLeadsTo(side, tf, t.orderOffsetX, t.orderOffsetY) &&
             NavFindPath(tf, side, t.guide, t.orderOffsetX, t.orderOffsetY) == -1) {
    t.order = ORDER_NONE;
    if (side == gPlayerSide && t.computer == 0) {
      PlayerNotice(side, t, "Intercept impossible.");
      TfStop(side, tf);
    }
  } else {
    // Land between: the guide sails the route round it, planned again only
    // when the point it leads to has moved.
    if (SteerAlongRoute(side, tf)) NavPlanOnward(tf, side, t.guide);
  }
}

// Every ship of the task force goes into port at base h and the slot is freed.
void Dock(int16_t side, int16_t tf, int16_t h) {
  TaskForce& t = gTaskForces[side][tf];
  int16_t first = 0;
  int16_t last = 0;
  if (SideBlock(side, &first, &last)) {
    for (int16_t k = first; k <= last; ++k) {
      Ship& s = gShips[k];
      if (s.taskForce != tf) continue;
      s.homeBase = h;
      s.status = SHIPSTATUS_DOCKED;
      s.taskForce = -1;
      s.readyMode = 0;
      s.readyCountdown = 0;
      for (AircraftSlot& slot : s.aircraft) {
        slot.inHangar = static_cast<int16_t>(slot.inHangar + slot.readying + slot.onDeck);
        slot.readying = 0;
        slot.onDeck = 0;
      }
      AirReturnShipGroups(side, k);
    }
  }
  MsgPost(MSG_TF_ORDERS_DONE, side, tf, -1);
  t.flagship = -1;
  if (side == gPlayerSide && gCurrentUnit == tf) {
    gCurrentUnit = kUnitBaseFirst + h;
    gCurrentShip = -1;
    if (gStationRequested != STATION_FLAG_BRIDGE) {
      gStationRequested = STATION_FLAG_BRIDGE;
    } else {
      gStationCurrent = -1;
    }
  }
}

// The mission base's approach point is near enough to start work there.
bool AtMissionBase(const TaskForce& t) {
  if (t.missionBase < 0 || t.missionBase >= kMaxBases) return false;
  const Base& b = gBases[t.missionBase];
  return Dist(gShips[t.guide], b.approachX, b.approachY) <= kAtBase;
}

void EndOfRoute(int16_t side, int16_t tf) {
  TaskForce& t = gTaskForces[side][tf];
  if (side == gPlayerSide && t.order != ORDER_NONE && t.mission != TFMISSION_DEFEND_BASE) {
    MsgPost(MSG_TF_ORDERS_DONE, side, tf, -1);
    t.order = ORDER_NONE;
    TfStop(side, tf);
  }
  switch (t.mission) {
    case TFMISSION_BOMBARD:
      if (AtMissionBase(t)) {
        TfStartBombarding(side, tf);
      } else {
        t.order = ORDER_NONE;
      }
      break;
    case TFMISSION_TRANSPORT:
      if (AtMissionBase(t)) {
        TfStartUnloading(side, tf);
      } else {
        t.order = ORDER_NONE;
      }
      break;
    case TFMISSION_SURFACE_ATTACK:
      if (side == gPlayerSide) break;
      if (gShips[t.flagship].status == SHIPSTATUS_ACTIVE) {
        t.order = ORDER_TACTICAL;
      } else {
        TfSendHome(side, tf);
      }
      break;
    case TFMISSION_DEFEND_BASE:
      AiDefendBase(side, tf);
      break;
    case TFMISSION_CARRIER_OPS:
      if (side != gPlayerSide) AiPickOperationArea(side, tf, RandBelow(10));
      break;
    case TFMISSION_COMPLETED: {
      const int16_t h = gShips[t.flagship].homeBase;
      if (h < 0 || h >= kMaxBases) break;
      const Base& b = gBases[h];
      const Ship& g = gShips[t.guide];
      if (side != gPlayerSide && Dist(g, b.approachX, b.approachY) > kAtBase) {
        t.destX = b.approachX;
        t.destY = b.approachY;
        t.route[0] = {b.approachX, b.approachY};
        if (GeoSeaLineClear(g.x, g.y, b.approachX, b.approachY) == 0) {
          NavFindPath(tf, side, t.guide, t.destX, t.destY);
        }
      } else {
        Dock(side, tf, h);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

void TfForgetGuideLegs() {
  for (auto& side : gGuideLegs)
    for (Leg& leg : side) leg = Leg{{-1, -1}, {-1, -1}};
}

void TfFollowRoute(int16_t side, int16_t tf) {
  TaskForce& t = gTaskForces[side][tf];
  // A route without points is at its end already.
  if (!RouteSet(t.route[0])) return EndOfRoute(side, tf);
  // A guide that has come off the route's leg, by its turns or by land it
  // ran onto, and cannot steer back onto it across the sea: the route to the
  // same end is planned again from where it is, once in ten game seconds.
  TfRoutePoint aim;
  if (gClock.second % 10 == 0 && !AimOnLeg(side, tf, &aim)) {
    int32_t ex = 0;
    int32_t ey = 0;
    NavRouteEnd(tf, side, t.guide, &ex, &ey);
    NavFindPath(tf, side, t.guide, ex, ey);
  }
  if (!SteerAlongRoute(side, tf) || NavPlanOnward(tf, side, t.guide)) return;
  EndOfRoute(side, tf);
}

void TfExecuteMission(int16_t side, int16_t tf) {
  if (side < 0 || side >= kSideCount || tf < 0 || tf >= kTaskForcesPerSide) return;
  TaskForce& t = gTaskForces[side][tf];
  if (!ValidShip(t.guide) || !ValidShip(t.flagship)) return;
  AiCheckMissionComplete(side, tf);
  switch (t.order) {
    case ORDER_FOLLOW:
    case ORDER_SHADOW:
      Follow(side, tf);
      break;
    case ORDER_TORP_ATTACK:
      t.order = ORDER_TACTICAL;
      break;
    case ORDER_FOLLOW_PLOT:
    case ORDER_GO_TO_POSITION:
    case ORDER_RETURN_TO_BASE:
      TfFollowRoute(side, tf);
      break;
    case ORDER_PATROL_LINE:
      Patrol(side, tf, 2);
      break;
    case ORDER_PATROL_BOX:
      Patrol(side, tf, 4);
      break;
    case ORDER_INTERCEPT:
      Intercept(side, tf);
      break;
    case ORDER_UNLOADING:
    case ORDER_BOMBARDING:
      TfStop(side, tf);
      break;
    default:
      break;
  }
  if (!ValidShip(t.guide)) return;
  gShips[t.guide].rudder = 2 * ShipTurnSide(t.guide);
}
