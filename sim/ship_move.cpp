// The movement pass: for every ship in play the damage upkeep, its speed and
// turn limits, acceleration toward the ordered speed, the turn toward the
// ordered heading, the step along the heading, the edge of the playing area,
// land and collisions; then the ship's order step.
#include <cmath>

#include "core/game.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/world/calendar.h"
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/shiparrays.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "sim/air.h"
#include "sim/dmg.h"
#include "sim/nav.h"
#include "sim/ship.h"
#include "sim/tf.h"

TrackPoint gTrackHistory[kMaxShips][kTrackPointsPerShip];
PlotPoint gShipPlots[kMaxShips][kShipPlotPoints];
uint8_t gShipLeavingLand[kMaxShips];

namespace {

// Per ship, what the single-precision position dropped of its moves (x, y),
// carried into the next move so that no speed is lost to the float grid;
// and where its last move left it: the remainder belongs to that position
// only, and goes when anything else has placed the ship since.
float gShipStepRemainder[kMaxShips][2];
int32_t gShipSteppedTo[kMaxShips][2];
// Per ship, 1 once the player has been warned of the land ahead: the warning
// holds the game once an approach, and comes again only after the way ahead
// has been clear.
uint8_t gShipAgroundWarned[kMaxShips];

}  // namespace

namespace {

constexpr int32_t kLookAhead = 900000;
constexpr int32_t kGuideLookAhead = 1100000;
constexpr int32_t kAgroundDangerAhead = 200000;

// One coordinate moved by d in single precision as the game keeps positions
// (a moved coordinate is always a multiple of 64), with what the last moves
// left over added in, and what this one leaves over kept.
int32_t MoveCoordinate(int32_t v, float d, float& remainder) {
  const float wanted = d + remainder;
  const int32_t moved = static_cast<int32_t>(static_cast<float>(static_cast<float>(v) + wanted));
  remainder = static_cast<float>(static_cast<double>(v) + wanted - moved);
  return moved;
}

// One step of length c along heading h.
void StepAlong(int16_t i, float h, int32_t c) {
  Ship& s = gShips[i];
  float* remainder = gShipStepRemainder[i];
  int32_t* at = gShipSteppedTo[i];
  if (s.x != at[0] || s.y != at[1]) remainder[0] = remainder[1] = 0.0f;
  s.x = at[0] = MoveCoordinate(s.x, GeoSinDeg(h) * static_cast<float>(c), remainder[0]);
  s.y = at[1] = MoveCoordinate(s.y, GeoCosDeg(h) * static_cast<float>(c), remainder[1]);
}

// Land on the line from the ship to the point `length` ahead on its heading.
bool LandAhead(const Ship& s, int32_t length) {
  const float h = s.heading;
  const int32_t ax = s.x + static_cast<int32_t>(GeoSinDeg(h) * static_cast<float>(length));
  const int32_t ay = s.y + static_cast<int32_t>(GeoCosDeg(h) * static_cast<float>(length));
  return GeoSeaLineClear(s.x, s.y, ax, ay) == 0;
}

void SetSpeedAndLimits(int16_t i, bool strategic) {
  Ship& s = gShips[i];
  s.maxSpeed = s.designMaxSpeed;
  s.maxSpeed = ShipEngineSpeedLimit(i);
  s.maxSpeed = ShipSeaStateSpeedLoss(i);
  const int32_t p = ShipSpeedLossPct(i);
  if (p > 0) s.maxSpeed -= static_cast<int32_t>(s.maxSpeed / 100.0 * p);
  if (s.orderedSpeed > s.maxSpeed) s.orderedSpeed = s.maxSpeed;

  const int32_t a = ShipAcceleration(i);
  const int32_t b = ShipDeceleration(i);
  if (s.speed < s.orderedSpeed) {
    s.speedAccum += strategic ? 2 * a : a / 15;
    s.speed = s.speedAccum / 1000;
    if (s.speed > s.orderedSpeed) s.speed = s.orderedSpeed;
  } else if (s.speed > s.orderedSpeed) {
    s.speedAccum -= strategic ? 2 * b : b / 15;
    if (strategic && s.speedAccum < 0) s.speedAccum = 0;
    s.speed = s.speedAccum / 1000;
    if (s.speed < s.orderedSpeed) s.speed = s.orderedSpeed;
  }
}

void Turn(int16_t i, bool strategic, int32_t rudders, int32_t steering) {
  Ship& s = gShips[i];
  if (s.heading == s.orderedHeading) {
    s.rudder = 0;
    return;
  }
  float t = static_cast<float>(ShipTurnRate(i));
  if (t < 150.0f) t = 150.0f;
  float step = static_cast<float>(std::abs(s.rudder)) * (t / 182.0f * 0.5f) / 3.0f;
  if (strategic) step = step * 10.0f * 3.0f;
  step = static_cast<float>(rudders) * step / 100.0f;
  step = static_cast<float>(steering) * step / 100.0f;
  const float d = std::fabs(GeoAngleDiff(s.heading, s.orderedHeading));
  if (s.speed <= 0) return;
  if (step > d) {
    s.heading = s.orderedHeading;
    s.rudder = 0;
  } else {
    s.heading = s.rudder < 0 ? GeoAngleSub(s.heading, step) : GeoAngleAdd(s.heading, step);
  }
}

// The ship crossed the edge of the playing area.
void LeaveArea(int16_t i, int16_t side, int32_t c) {
  Ship& s = gShips[i];
  const int16_t tfIndex = s.taskForce;
  TaskForce* tf = tfIndex >= 0 ? &gTaskForces[side][tfIndex] : nullptr;
  if (side == gPlayerSide) {
    if (tf == nullptr) {
      StepAlong(i, GeoAngleAdd(s.heading, 180.0f), c);
      MsgShowPopup(MSG_SHIP_LEAVING_AREA, i, -1, -1);
    } else if (tf->guide == i) {
      StepAlong(i, GeoAngleAdd(s.heading, 180.0f), c);
      MsgShowPopup(MSG_TF_LEAVING_AREA, side, tfIndex, -1);
      tf->orderedSpeed = 0;
    } else {
      return;
    }
    s.orderedSpeed = 0;
    s.speed = 0;
    gHoldFlags = 1;
    return;
  }
  if (tf == nullptr) {
    if (!ShipSendHome(i)) return;
    s.order = ORDER_RETURN_TO_BASE;
    NavFindPath(-1, side, i, gShipPlots[i][0].x, gShipPlots[i][0].y);
  } else if (tf->flagship == i) {
    TfSendHome(side, tfIndex);
  }
}

// A ship on land stops facing the other way, on that course, and leaves
// under its own orders: it is not grounded again while it steers off that
// land (the order step keeps it on the course meanwhile).
void Grounding(int16_t i, int16_t side) {
  Ship& s = gShips[i];
  if (!ShipOnLand(s.x, s.y)) {
    gShipLeavingLand[i] = 0;
    return;
  }
  if (gShipLeavingLand[i] != 0) return;
  gShipLeavingLand[i] = 1;
  if (side == gPlayerSide) MsgPost(MSG_RAN_AGROUND, i, -1, -1);
  s.speed = 0;
  s.orderedSpeed = 0;
  s.speedAccum = 0;
  s.order = ORDER_AVOID_OBSTACLE;
  s.heading = GeoAngleAdd(s.heading, 180.0f);
  s.orderedHeading = s.heading;
}

// The next point of the route the ship sails (its task force's, or its own
// plotted course), or false when it follows none.
bool NextTurnPoint(int16_t i, const TaskForce* tf, int32_t* x, int32_t* y) {
  const Ship& s = gShips[i];
  if (tf != nullptr) {
    *x = tf->route[0].x;
    *y = tf->route[0].y;
  } else {
    switch (s.order) {
      case ORDER_FOLLOW_PLOT:
      case ORDER_GO_TO_POSITION:
      case ORDER_RETURN_TO_BASE:
      case ORDER_PATROL_LINE:
      case ORDER_PATROL_BOX:
        *x = gShipPlots[i][0].x;
        *y = gShipPlots[i][0].y;
        break;
      default:
        return false;
    }
  }
  return *x != -1 && *y != -1;
}

// The ship's route turns before the land ahead: its next point is reached
// over open sea before the heading meets land.
bool TurnsBeforeLand(int16_t i, const TaskForce* tf) {
  const Ship& s = gShips[i];
  int32_t x = 0;
  int32_t y = 0;
  if (!NextTurnPoint(i, tf, &x, &y)) return false;
  const int32_t d = GeoDistApprox(int32_t(int64_t(x) - s.x), int32_t(int64_t(y) - s.y));
  return d < kAgroundDangerAhead && ShipSeaWay(s.x, s.y, x, y) && !LandAhead(s, d);
}

void Checks(int16_t i, int16_t side, bool strategic) {
  Ship& s = gShips[i];
  // Off the land it ran onto, in either movement: its orders are its own.
  if (gShipLeavingLand[i] != 0 && !ShipOnLand(s.x, s.y)) gShipLeavingLand[i] = 0;
  const int16_t tfIndex = s.taskForce;
  const TaskForce* tf = tfIndex >= 0 ? &gTaskForces[side][tfIndex] : nullptr;
  const bool guide = tf != nullptr && tf->guide == i;
  if (!strategic) {
    if (gClock.second % 5 == 1 && gPassPhase == 0) {
      // A ship without way on is not standing into danger: at anchor off a
      // shore it would be put on a reversed course it cannot turn to.
      if (gShipAutoFlags[i][kShipAutoNavigation] != 0 && s.order != ORDER_AVOID_OBSTACLE && s.speed > 0 &&
          LandAhead(s, guide ? kGuideLookAhead : kLookAhead) && s.rudder == 0) {
        s.order = ORDER_AVOID_OBSTACLE;
        s.orderedHeading = GeoAngleSub(s.orderedHeading, 180.0f);
      }
      if (gGameOptions.aground != 0) Grounding(i, side);
    }
    if (gGameOptions.collision != 0) ShipCollide(i, side);
    return;
  }
  if (tf != nullptr && !guide && ShipOnLand(s.x, s.y) && tf->flagship >= 0 && tf->flagship < kMaxShips) {
    s.x = gShips[tf->flagship].x;
    s.y = gShips[tf->flagship].y;
    s.speed = 0;
  }
  if (gGameOptions.aground == 0 || side != gPlayerSide || s.rudder != 0) return;
  if (tf != nullptr && !guide) return;
  if (!LandAhead(s, kAgroundDangerAhead)) {
    gShipAgroundWarned[i] = 0;
    return;
  }
  if (TurnsBeforeLand(i, tf)) return;
  // Under AUTO COMBAT nobody answers the warning: the ship turns away from
  // the land as automatic navigation does in tactical movement, instead of
  // sailing on over it while the warning comes back every move.
  if (gGameOptions.autoCombat != 0) {
    s.order = ORDER_AVOID_OBSTACLE;
    s.orderedHeading = GeoAngleSub(s.orderedHeading, 180.0f);
    return;
  }
  if (gShipAgroundWarned[i] != 0) return;
  gShipAgroundWarned[i] = 1;
  if (tf == nullptr) {
    MsgShowPopup(MSG_SHIP_AGROUND_DANGER, i, -1, -1);
  } else {
    MsgShowPopup(MSG_TF_AGROUND_DANGER, side, tfIndex, -1);
  }
  gHoldFlags = 1;
}

void MoveShip(int16_t i) {
  Ship& s = gShips[i];
  if (s.status == SHIPSTATUS_OPERATIONAL && !(gPassPhase == 0 && gClock.second % 10 == 0)) return;
  if (s.status < 0 || s.status > SHIPSTATUS_OPERATIONAL) s.status = SHIPSTATUS_OPERATIONAL;
  if (s.status != SHIPSTATUS_ACTIVE && s.status != SHIPSTATUS_SINKING &&
      s.status != SHIPSTATUS_OPERATIONAL) {
    return;
  }
  const int16_t side = ShipSide(i);
  // A task force out of the table is as good as dissolved.
  if (s.taskForce < -1 || s.taskForce >= kTaskForcesPerSide ||
      (s.taskForce >= 0 && gTaskForces[side][s.taskForce].flagship == -1)) {
    s.taskForce = -1;
  }
  if (s.status == SHIPSTATUS_SINKING) {
    if (--s.statusCountdown <= 0) {
      s.status = SHIPSTATUS_SUNK;
      MsgPost(MSG_SUNK, i, -1, -1);
    }
    return;
  }
  DmgFloodingStep(i);
  DmgFireStep(i);
  DmgStepFireFlooding(i);
  AirCarrierReadiness(i);

  const bool strategic = s.status == SHIPSTATUS_OPERATIONAL;
  SetSpeedAndLimits(i, strategic);

  const int32_t rudders = ShipSystemIntact(i, SYSLIST_RUDDERS);
  const int32_t steering = ShipSystemIntact(i, SYSLIST_STEERING);
  if (rudders == 0 || steering == 0) {
    s.turnRate = 0;
  } else {
    s.turnRate = (rudders + steering) / 2 * s.designTurnRate / 100;
    const int32_t q = ShipTurnLossPct(i);
    if (q > 0) s.turnRate -= static_cast<int32_t>(s.turnRate / 100.0 * q);
  }
  if (s.turnRate == 0) s.orderedSpeed = 0;

  Turn(i, strategic, rudders, steering);

  const int16_t tfIndex = s.taskForce;
  if (tfIndex >= 0 && gTaskForces[side][tfIndex].guide == i &&
      ((gClock.second % 2 == 0 && gPassPhase == 0) || strategic)) {
    ShipPushTrackHistory(i);
  }

  if (s.speed > 0) {
    int32_t c = ShipStepUnits(s.speed);
    if (s.fuel == 0.0f) {
      s.maxSpeed = 5;
      if (s.speed > 5) c = 74;
    }
    if (strategic) c *= 30;
    StepAlong(i, s.heading, c);
    if (s.x < kAreaMinX || s.x >= kAreaMaxX || s.y < kAreaMinY || s.y >= kAreaMaxY) {
      LeaveArea(i, side, c);
    }
    Checks(i, side, strategic);
  }
  ShipExecuteOrders(i);
}

}  // namespace

bool ShipOnLand(int32_t x, int32_t y) {
  return GeoIsLand((x - kLandMapOrigin) / kLandCellSize, (y - kLandMapOrigin) / kLandCellSize) != 0;
}

bool ShipSeaWay(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  // Every cell the three tests below can look at lies within a cell of the
  // ends' own cells: most lines at sea are answered by the rectangle alone.
  if (GeoSeaNear(x0, y0, x1, y1)) return true;
  // Half a cell toward the origin, the line test's rounding truncates.
  constexpr int32_t h = kLandCellSize / 2;
  return GeoSeaLineClear(x0, y0, x1, y1) != 0 && GeoSeaLineClear(x0 - h, y0 - h, x1 - h, y1 - h) != 0 &&
         NavSegmentClear(x0, y0, x1, y1);
}

bool ShipSeaAlong(int32_t x, int32_t y, float bearing, int32_t length) {
  const int32_t ax = x + static_cast<int32_t>(GeoSinDeg(bearing) * static_cast<float>(length));
  const int32_t ay = y + static_cast<int32_t>(GeoCosDeg(bearing) * static_cast<float>(length));
  return ShipSeaWay(x, y, ax, ay);
}

void ShipPlaced(int16_t i) {
  if (i < 0 || i >= kMaxShips) return;
  gShipStepRemainder[i][0] = gShipStepRemainder[i][1] = 0.0f;
  gShipLeavingLand[i] = 0;
  gShipAgroundWarned[i] = 0;
}

void ShipMoveAll() {
  const int32_t count = gShipCount < kMaxShips ? gShipCount : kMaxShips;
  ShipCollideBeginPass();
  for (int16_t i = 0; i < count; ++i) MoveShip(i);
}

void ShipPushTrackHistory(int16_t g) {
  if (g < 0 || g >= kMaxShips) return;
  const Ship& guide = gShips[g];
  if (guide.rudder == 0) {
    if (gTrackHistory[g][0].state == kTrackPointSet) gTrackHistory[g][0].state = kTrackPointFree;
    return;
  }
  if (gTrackHistory[g][0].state != kTrackPointFree) return;
  gTrackHistory[g][0].state = kTrackPointSet;
  const int16_t side = ShipSide(g);
  const int16_t first = gSideShipRange[side * 2];
  const int16_t last = gSideShipRange[side * 2 + 1];
  if (first < 0 || last < 0) return;
  for (int16_t k = first; k <= last && k < kMaxShips; ++k) {
    if (k == g || gShips[k].taskForce != guide.taskForce) continue;
    TrackPoint* points = gTrackHistory[k];
    int32_t slot = 0;
    while (slot < kTrackPointsPerShip && points[slot].state != kTrackPointFree) ++slot;
    if (slot == kTrackPointsPerShip) {
      points[0] = points[1];
      points[1] = points[2];
      slot = kTrackPointsPerShip - 1;
    }
    points[slot] = {guide.x, guide.y, kTrackPointSet};
  }
}
