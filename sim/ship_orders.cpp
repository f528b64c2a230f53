// The order step of a ship: turns its order into an ordered heading and
// speed, and sets the rudder order that the next movement pass turns by.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/msg.h"
#include "core/notice.h"
#include "core/session.h"
#include "core/world/calendar.h"
#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/rand.h"
#include "core/world/sight.h"
#include "core/world/world.h"
#include "sim/ai.h"
#include "sim/nav.h"
#include "sim/ship.h"
#include "sim/tf.h"

namespace {

constexpr int32_t kMinTorpedoDistance = 600000;
constexpr int32_t kLeaveLandKnots = 5;

bool ValidShip(int16_t i) { return i >= 0 && i < kMaxShips; }

bool PointSet(const PlotPoint& p) { return p.x != -1 && p.y != -1; }

int32_t DistTo(const Ship& s, int32_t x, int32_t y) {
  return GeoDistApprox(int32_t(int64_t(x) - s.x), int32_t(int64_t(y) - s.y));
}

// The ship's task force, or null.
TaskForce* ShipTf(int16_t i) {
  const int16_t tf = gShips[i].taskForce;
  if (tf < 0 || tf >= kTaskForcesPerSide) return nullptr;
  return &gTaskForces[ShipSide(i)][tf];
}

// Land on the line from the ship to the point `length` astern.
bool LandAstern(const Ship& s, int32_t length) {
  return !ShipSeaAlong(s.x, s.y, GeoAngleAdd(s.heading, 180.0f), length);
}

// Turned away from land, a ship whose new course runs onto land again
// within a turning circle (a channel, a bay), or which it cannot turn onto
// without sweeping over land, would shuttle between the shores or run onto
// one on the way round: it turns to the nearest course with sea ahead for a
// turning circle that it can turn onto on the sea, and keeps its course
// where none has.
void TurnToOpenSea(int16_t i) {
  Ship& s = gShips[i];
  float heading = s.orderedHeading;
  NavNearestHeading(s.orderedHeading, 10, [&](float h) { return ShipCourseOpen(i, h); }, &heading);
  s.orderedHeading = heading;
}

// A ship that struck the land with its side, running along a coast, lies
// on the land cell's edge: its reversed course runs along that edge too, and
// never takes it off. It steers the nearest course from the reversed one
// that leaves the land within a ship's length or two.
void SteerOffLand(Ship& s) {
  constexpr int32_t kOffLand = 5000;
  const auto sea = [&](float h) {
    const int32_t x = s.x + static_cast<int32_t>(GeoSinDeg(h) * static_cast<float>(kOffLand));
    const int32_t y = s.y + static_cast<int32_t>(GeoCosDeg(h) * static_cast<float>(kOffLand));
    return !ShipOnLand(x, y);
  };
  if (sea(s.orderedHeading)) return;
  float heading = s.orderedHeading;
  if (NavNearestHeading(s.orderedHeading, 10, sea, &heading)) s.orderedHeading = heading;
}

// Land within a turning room of the ship, to any side.
bool LandNear(const Ship& s) {
  return !GeoSeaNear(int64_t(s.x) - kShipTurnRoom, int64_t(s.y) - kShipTurnRoom, int64_t(s.x) + kShipTurnRoom,
                     int64_t(s.y) + kShipTurnRoom);
}

// Automatic navigation keeps a ship under way off the land, whatever its
// orders steer it at: a station by a shore, a firing position, a point of
// its route or a course held in battle. An ordered course that runs onto
// land within half a turning circle, or that the ship cannot turn onto
// without sweeping over land, gives way to the nearest course it can.
void KeepOffLand(int16_t i) {
  Ship& s = gShips[i];
  if (gShipAutoFlags[i][kShipAutoNavigation] == 0 || s.speed <= 0 || gShipLeavingLand[i] != 0) return;
  if (!LandNear(s) || ShipCourseOpen(i, s.orderedHeading)) return;
  TurnToOpenSea(i);
  ShipSlowForTurn(i);
}

bool TrackSet(int16_t i) { return gTrackHistory[i][0].state == kTrackPointSet; }

void FollowTarget(int16_t i) {
  Ship& s = gShips[i];
  const int16_t t = s.orderTarget;
  if (!ValidShip(t) || gSightMatrix[i * kMaxShips + t] == 0) {
    s.order = ORDER_NONE;
    return;
  }
  const Ship& target = gShips[t];
  int32_t dx = 0;
  int32_t dy = 0;
  ShipPlaceOffset(target.heading, s.orderX, s.orderY, &dx, &dy);
  ShipSteerAt(i, target.x + dx, target.y + dy);
}

// Returns false when the order step ends without a rudder order.
bool TorpedoAttack(int16_t i) {
  Ship& s = gShips[i];
  const int16_t t = s.orderTarget;
  if (!ValidShip(t) || gShipContactFlag[t] == 0) {
    s.order = ORDER_NONE;
    return true;
  }
  const bool due = gPassPhase == 2 || gPassPhase == 4 || (gPassPhase == 0 && gClock.second % 30 == 22);
  if (!due || RandBelow(10) < 4) return false;

  const Ship& target = gShips[t];
  // The running range at the first speed setting; no torpedoes, the least distance.
  const TorpedoType* type = DbTorpedoType(s.nation, s.torpedoType);
  int32_t d = type != nullptr ? type->range[0] / 4 * 3 : 0;
  if (d < kMinTorpedoDistance) d = kMinTorpedoDistance;
  const int32_t cs = s.type >= 0 && s.type < kShipTypeCount ? gTypeSizeClass[s.type] : 0;
  const int32_t ct = target.type >= 0 && target.type < kShipTypeCount ? gTypeSizeClass[target.type] : 0;
  const int32_t visual = static_cast<int32_t>(int64_t(gVisualRange[cs][ct]) * 80 / 100);
  if (d > visual) d = visual;

  const float hs = GeoAngleAdd(target.heading, 90.0f);
  const float hp = GeoAngleSub(target.heading, 90.0f);
  const int32_t sdx = static_cast<int32_t>(GeoSinDeg(hs) * static_cast<float>(d));
  const int32_t sdy = static_cast<int32_t>(GeoCosDeg(hs) * static_cast<float>(d));
  const int32_t pdx = static_cast<int32_t>(GeoSinDeg(hp) * static_cast<float>(d));
  const int32_t pdy = static_cast<int32_t>(GeoCosDeg(hp) * static_cast<float>(d));
  const int32_t sx = target.x + sdx, sy = target.y + sdy;
  const int32_t px = target.x + pdx, py = target.y + pdy;
  const bool starboard = GeoSeaLineClear(s.x, s.y, sx, sy) != 0;
  const bool port = GeoSeaLineClear(s.x, s.y, px, py) != 0;
  if (!starboard && !port) {
    s.orderTarget = -1;
    s.order = ORDER_NONE;
    s.orderedHeading = GeoBearing(sdx, sdy);
    ShipKeepStation(i, GeoDistApprox(sdx, sdy));
    return true;
  }
  const bool takePort = !starboard || (port && DistTo(s, px, py) < DistTo(s, sx, sy));
  const int32_t cx = takePort ? px : sx;
  const int32_t cy = takePort ? py : sy;
  s.orderX = cx - s.x;
  s.orderY = cy - s.y;
  ShipSteerAt(i, cx, cy);
  return true;
}

void Patrol(int16_t i, int32_t points) {
  PlotPoint* p = gShipPlots[i];
  if (!PointSet(p[0])) return;
  if (DistTo(gShips[i], p[0].x, p[0].y) < ShipArrivalRadius(i)) {
    const PlotPoint first = p[0];
    for (int32_t k = 0; k + 1 < points; ++k) p[k] = p[k + 1];
    p[points - 1] = first;
    return;
  }
  ShipSteerAt(i, p[0].x, p[0].y);
}

// The ship's plotted points lead to (x, y).
bool PlotLeadsTo(int16_t i, int32_t x, int32_t y) {
  int32_t ex = -1;
  int32_t ey = -1;
  NavRouteEnd(-1, ShipSide(i), i, &ex, &ey);
  return ex != -1 && ex == x && ey == y;
}

void Intercept(int16_t i) {
  Ship& s = gShips[i];
  const int16_t t = s.orderTarget;
  if (!ValidShip(t)) {
    s.order = ORDER_NONE;
    return;
  }
  const int16_t side = ShipSide(i);
  if (gSightMatrix[i * kMaxShips + t] != 0) {
    s.order = ORDER_TACTICAL;
    if (side == gPlayerSide && gShipAutoFlags[i][kShipAutoNavigation] == 0) {
      char name[sizeof s.name + 1] = {};
      for (size_t k = 0; k < sizeof s.name; ++k) name[k] = s.name[k];
      UiNoticeBox(name, "Intercept complete.", " Ready for orders.");
    }
    return;
  }
  if (gShipContactFlag[t] != 0) {
    s.orderX = gShips[t].x;
    s.orderY = gShips[t].y;
  }
  if (GeoSeaLineClear(s.x, s.y, s.orderX, s.orderY) == 0) {
    // Land between: the ship sails the route round it, planned again only
    // when the point it leads to has moved.
    if (!PlotLeadsTo(i, s.orderX, s.orderY) && NavFindPath(-1, side, i, s.orderX, s.orderY) == -1) {
      if (ShipSendHome(i)) {
        s.order = ORDER_RETURN_TO_BASE;
        NavFindPath(-1, side, i, gShipPlots[i][0].x, gShipPlots[i][0].y);
      }
      return;
    }
    if (ShipSteerAlongPlot(i)) NavPlanOnward(-1, side, i);
    return;
  }
  ShipSteerAt(i, s.orderX, s.orderY);
}

void SetRudder(int16_t i) {
  Ship& s = gShips[i];
  if (s.heading == s.orderedHeading) {
    s.rudder = 0;
    return;
  }
  const float d = GeoAngleDiff(s.heading, s.orderedHeading);
  int32_t magnitude = std::fabs(d) > 10.0f || s.order == ORDER_TORP_EVADE ? 3 : 2;
  if (ShipTf(i) != nullptr) {
    s.rudder = 2 * ShipTurnSide(i);
    return;
  }
  // Turning away from land, a ship takes the side whose turning circle
  // keeps to the sea, as a ship of a task force always does.
  const int32_t side = s.order == ORDER_AVOID_OBSTACLE ? ShipTurnSide(i) : (d < 0.0f ? -1 : 1);
  s.rudder = side * magnitude;
}

// Steering at a plotted point as a guide steers at its route point: the
// steps follow the whole degree of the heading, and a leg that the line test
// finds clear may pass a coast or an islet by the corner of a land cell, so
// the ship steers the whole degree nearest the bearing whose track keeps off
// land over the look-ahead.
void SteerAtOnSea(int16_t i, int32_t x, int32_t y) {
  Ship& s = gShips[i];
  const int32_t d = DistTo(s, x, y);
  const float bearing = GeoBearing(int32_t(int64_t(x) - s.x), int32_t(int64_t(y) - s.y));
  s.orderedHeading = NavSeaHeading(s.x, s.y, bearing, std::min(d, kNavTrackLookAhead));
  ShipKeepStation(i, d);
}

}  // namespace

int32_t ShipArrivalRadius(int16_t i) {
  const Ship& s = gShips[i];
  return ShipStepUnits(s.designMaxSpeed) * (s.status == SHIPSTATUS_OPERATIONAL ? 180 : 20);
}

void ShipPlaceOffset(float h, int32_t ox, int32_t oy, int32_t* dx, int32_t* dy) {
  float x = 0.0f;
  float y = 0.0f;
  auto add = [&](float bearing, int32_t amount) {
    const float a = static_cast<float>(std::abs(amount));
    x = static_cast<float>(static_cast<int32_t>(x + GeoSinDeg(bearing) * a));
    y = static_cast<float>(static_cast<int32_t>(y + GeoCosDeg(bearing) * a));
  };
  if (ox > 0) add(GeoAngleAdd(h, 90.0f), ox);
  if (ox < 0) add(GeoAngleSub(h, 90.0f), ox);
  if (oy < 0) add(h, oy);
  if (oy > 0) add(GeoAngleSub(h, 180.0f), oy);
  *dx = static_cast<int32_t>(x);
  *dy = static_cast<int32_t>(y);
}

void ShipSteerAt(int16_t i, int32_t x, int32_t y) {
  Ship& s = gShips[i];
  const int32_t dx = int32_t(int64_t(x) - s.x);
  const int32_t dy = int32_t(int64_t(y) - s.y);
  s.orderedHeading = GeoBearing(dx, dy);
  ShipKeepStation(i, GeoDistApprox(dx, dy));
}

bool ShipSteerAlongPlot(int16_t i) {
  Ship& s = gShips[i];
  PlotPoint* p = gShipPlots[i];
  const int32_t a = s.status == SHIPSTATUS_OPERATIONAL ? 30000 : 15000;
  SteerAtOnSea(i, p[0].x, p[0].y);
  if (DistTo(s, p[0].x, p[0].y) >= a) return false;
  if (!PointSet(p[1])) return true;
  for (int32_t k = 0; k + 1 < kShipPlotPoints; ++k) p[k] = p[k + 1];
  p[kShipPlotPoints - 1] = {-1, -1};
  SteerAtOnSea(i, p[0].x, p[0].y);
  return false;
}

bool ShipSendHome(int16_t i) {
  const int16_t home = gShips[i].homeBase;
  if (home < 0 || home >= kMaxBases) return false;
  for (PlotPoint& p : gShipPlots[i]) p = {-1, -1};
  gShipPlots[i][0] = {gBases[home].approachX, gBases[home].approachY};
  return true;
}

void ShipExecuteOrders(int16_t i) {
  if (!ValidShip(i)) return;
  Ship& s = gShips[i];
  if (gShipAutoFlags[i][kShipAutoNavigation] != 0) AiShipDecide(i);
  switch (s.order) {
    case ORDER_FORMATION:
    case ORDER_FORMATION2: {
      const TaskForce* tf = ShipTf(i);
      if (tf == nullptr) {
        s.order = ORDER_NONE;
      } else {
        ShipKeepFormation(i, *tf);
      }
      break;
    }
    case ORDER_FOLLOW:
    case ORDER_SHADOW:
      FollowTarget(i);
      break;
    case ORDER_TORP_ATTACK:
      if (!TorpedoAttack(i)) return;
      break;
    case ORDER_FOLLOW_PLOT:
    case ORDER_GO_TO_POSITION:
    case ORDER_RETURN_TO_BASE:
      ShipFollowPlot(i);
      break;
    case ORDER_PATROL_LINE:
      Patrol(i, 2);
      break;
    case ORDER_PATROL_BOX:
      Patrol(i, 4);
      break;
    case ORDER_INTERCEPT:
      Intercept(i);
      break;
    case ORDER_AVOID_OBSTACLE:
      if (gShipLeavingLand[i] != 0) {
        // Off the land it struck, slowly, on the course it turned to.
        const int32_t most = s.maxSpeed;
        s.orderedSpeed = std::min(kLeaveLandKnots, most);
        SteerOffLand(s);
      } else if (!ShipCourseOpen(i, s.orderedHeading)) {
        TurnToOpenSea(i);
        ShipSlowForTurn(i);
      } else if (s.heading == s.orderedHeading && !LandAstern(s, kShipTurnRoom)) {
        s.order = ShipTf(i) != nullptr ? ORDER_FORMATION : ORDER_NONE;
      } else {
        ShipSlowForTurn(i);
      }
      break;
    default:
      break;
  }
  KeepOffLand(i);
  SetRudder(i);
}

void ShipKeepStation(int16_t i, int32_t d) {
  Ship& s = gShips[i];
  if (s.turnRate == 0) return;
  const TaskForce* tf = ShipTf(i);
  if (tf != nullptr && (tf->guide == i || !ValidShip(tf->guide))) return;
  const Ship* guide = tf != nullptr ? &gShips[tf->guide] : nullptr;
  const Ship* target = tf == nullptr && ValidShip(s.orderTarget) ? &gShips[s.orderTarget] : nullptr;

  if (tf != nullptr) {
    s.orderedSpeed = tf->orderedSpeed;
  } else {
    s.orderedSpeed = target != nullptr ? int32_t{target->orderedSpeed} : int32_t{s.maxSpeed};
  }
  auto closeUp = [&]() {
    s.orderedSpeed = guide->orderedSpeed + 2;
    if (s.orderedSpeed > s.maxSpeed) s.orderedSpeed = s.maxSpeed;
  };

  if (d >= 500000) {
    s.orderedSpeed = s.maxSpeed;
    if (guide != nullptr) {
      if (TrackSet(i)) {
        s.orderedSpeed = guide->orderedSpeed;
      } else if (d < 1000000) {
        s.orderedSpeed = guide->orderedSpeed + 2;
      }
    }
  } else if (d > 20000) {
    // The station lies behind the beam, to either side: wait for it on the
    // guide's (or target's) course. Where that course from here runs onto
    // land within a turning circle (a shore close ahead, a route point round
    // the land astern), the ship waits turning toward the point instead.
    if (std::fabs(GeoAngleDiff(s.orderedHeading, s.heading)) > 90.0f) {
      if (guide != nullptr) {
        if (ShipSeaAlong(s.x, s.y, guide->heading, kShipTurnRoom)) s.orderedHeading = guide->heading;
        s.orderedSpeed = guide->orderedSpeed / 4;
      } else if (target != nullptr) {
        s.orderedHeading = target->heading;
        s.orderedSpeed = target->orderedSpeed / 3;
      }
    } else if (guide != nullptr) {
      closeUp();
    }
  } else if (guide != nullptr) {
    if (d > 5000) closeUp();
    if (!TrackSet(i)) s.orderedHeading = guide->heading;
  } else if (target != nullptr) {
    s.orderedHeading = target->heading;
  }
}

void ShipFollowPlot(int16_t i) {
  Ship& s = gShips[i];
  PlotPoint* p = gShipPlots[i];
  if (!PointSet(p[0])) return;
  // Off the course's leg with land before the next point: the course to the
  // same end is planned again from here, once in ten game seconds.
  if (gPassPhase == 0 && gClock.second % 10 == 0 && GeoSeaLineClear(s.x, s.y, p[0].x, p[0].y) == 0) {
    int32_t ex = 0;
    int32_t ey = 0;
    NavRouteEnd(-1, ShipSide(i), i, &ex, &ey);
    NavFindPath(-1, ShipSide(i), i, ex, ey);
  }
  // The end of a route written short: the rest of the way is planned there.
  if (!ShipSteerAlongPlot(i) || NavPlanOnward(-1, ShipSide(i), i)) return;
  if (s.order == ORDER_RETURN_TO_BASE) {
    s.status = SHIPSTATUS_DOCKED;
    MsgPost(MSG_SHIP_ORDERS_DONE, i, -1, -1);
  } else if (gShipAutoFlags[i][kShipAutoNavigation] == 0) {
    s.orderedSpeed = 0;
    s.order = ORDER_NONE;
    MsgPost(MSG_SHIP_ORDERS_DONE, i, -1, -1);
  }
}
