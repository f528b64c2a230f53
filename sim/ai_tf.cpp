// The computer's routes for its task forces without an order: the patrol
// over a defended base, a stand-off point near enemy carriers or transports,
// a random point in an operation area, or the way to the mission's target.
#include <cstdlib>

#include "core/world/calendar.h"
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/rand.h"
#include "core/world/scen.h"
#include "sim/ai.h"
#include "sim/nav.h"
#include "sim/tf.h"
#include "sim/tf_util.h"

using tfutil::ValidShip;

namespace {

constexpr int32_t kGridStep = 100000;
constexpr int32_t kGridMaxSteps = 32000;
constexpr float kStandOff = 30000000.0f;
constexpr int32_t kLandCell = 100000;
constexpr int32_t kMapOrigin = 600000000;

struct StandOffPass {
  int32_t reported;  // index into Contact::reported, -1 for any report
  int32_t range;
};
constexpr StandOffPass kStandOffPasses[3] = {{0, 140000000}, {4, 100000000}, {-1, 80000000}};

bool ValidBase(int16_t b) { return b >= 0 && b < kMaxBases; }

void SailTo(int16_t side, int16_t tf, int16_t from, int32_t x, int32_t y) {
  TaskForce& t = gTaskForces[side][tf];
  const Ship& f = gShips[from];
  if (GeoSeaLineClear(f.x, f.y, x, y) == 0) NavFindPath(tf, side, from, x, y);
  t.order = ORDER_FOLLOW_PLOT;
}

bool OnLand(int32_t x, int32_t y) {
  const int64_t column = (static_cast<int64_t>(x) - kMapOrigin) / kLandCell;
  const int64_t row = (static_cast<int64_t>(y) - kMapOrigin) / kLandCell;
  if (column < INT32_MIN || column > INT32_MAX || row < INT32_MIN || row > INT32_MAX) return true;
  return GeoIsLand(static_cast<int32_t>(column), static_cast<int32_t>(row)) != 0;
}

// Aims a CARRIER OPS task force at a point 30,000,000 units short of the
// first enemy report that the passes accept; true when one was used.
bool SeekStandOff(int16_t side, int16_t tf) {
  TaskForce& t = gTaskForces[side][tf];
  const int16_t flag = t.flagship;
  const Ship& f = gShips[flag];
  const int32_t enemy = side == 0 ? 1 : 0;
  for (const StandOffPass& pass : kStandOffPasses) {
    for (const Contact& c : gContacts[enemy]) {
      if (c.state == kContactFree) continue;
      if (pass.reported >= 0 && c.reported[pass.reported] == 0) continue;
      const int32_t dx = int32_t(int64_t(c.x) - f.x);
      const int32_t dy = int32_t(int64_t(c.y) - f.y);
      if (GeoDistApprox(dx, dy) >= pass.range) continue;
      const float b = GeoAngleAdd(GeoBearing(dx, dy), 180.0f);
      const int32_t px = int32_t(int64_t(c.x) + static_cast<int32_t>(GeoSinDeg(b) * kStandOff));
      const int32_t py = int32_t(int64_t(c.y) + static_cast<int32_t>(GeoCosDeg(b) * kStandOff));
      if (OnLand(px, py)) continue;
      TfClearWaypoints(side, tf);
      t.destX = px;
      t.destY = py;
      t.route[0] = {px, py};
      if (GeoSeaLineClear(f.x, f.y, px, py) == 0 && NavFindPath(tf, side, flag, px, py) == -1) {
        TfClearWaypoints(side, tf);
        t.destX = -1;
        t.destY = -1;
        AiPickOperationArea(side, tf, RandBelow(kOpAreasPerSide));
      } else {
        t.order = ORDER_FOLLOW_PLOT;
      }
      return true;
    }
  }
  return false;
}

}  // namespace

void AiTfReact(int16_t side, int16_t tf) {
  if (side < 0 || side >= kSideCount || tf < 0 || tf >= kTaskForcesPerSide) return;
  TaskForce& t = gTaskForces[side][tf];
  const bool carrierHour = t.mission == TFMISSION_CARRIER_OPS && gClock.hour % 6 == 2;
  if ((t.order != ORDER_NONE && !carrierHour) || t.computer != 1) return;
  const int16_t flag = t.flagship;
  if (!ValidShip(flag)) return;
  const bool player = side == gPlayerSide;
  switch (t.mission) {
    case TFMISSION_BOMBARD:
    case TFMISSION_TRANSPORT:
    case TFMISSION_SURFACE_ATTACK:
    case TFMISSION_COMPLETED:
      if (player) return;
      if (t.mission == TFMISSION_BOMBARD || t.mission == TFMISSION_TRANSPORT) {
        if (!ValidBase(t.missionBase)) return;
        t.destX = gBases[t.missionBase].approachX;
        t.destY = gBases[t.missionBase].approachY;
      }
      TfClearWaypoints(side, tf);
      t.route[0] = {t.destX, t.destY};
      SailTo(side, tf, flag, t.destX, t.destY);
      break;
    case TFMISSION_DEFEND_BASE:
      AiDefendBase(side, tf);
      break;
    case TFMISSION_CARRIER_OPS:
      if (player) return;
      if (!SeekStandOff(side, tf) && t.order == ORDER_NONE) AiPickOperationArea(side, tf, RandBelow(kOpAreasPerSide));
      break;
    default:
      break;
  }
}

void AiDefendBase(int16_t side, int16_t tf) {
  if (side < 0 || side >= kSideCount || tf < 0 || tf >= kTaskForcesPerSide) return;
  TaskForce& t = gTaskForces[side][tf];
  const int16_t base = t.missionBase;
  if (!ValidBase(base) || !ValidShip(t.guide)) return;
  t.order = ORDER_PATROL_BOX;
  const MapPoint* points = gBasePatrolPoints[base];
  t.destX = points[0].x;
  t.destY = points[0].y;
  for (int32_t i = 0; i < 4; ++i) t.route[i] = {points[i].x, points[i].y};
  const Ship& g = gShips[t.guide];
  if (GeoSeaLineClear(g.x, g.y, t.route[0].x, t.route[0].y) == 0) {
    NavFindPath(tf, side, t.guide, t.destX, t.destY);
    t.order = ORDER_FOLLOW_PLOT;
  }
}

void AiPickOperationArea(int16_t side, int16_t tf, int32_t k) {
  if (side < 0 || side >= kSideCount || tf < 0 || tf >= kTaskForcesPerSide) return;
  if (k < 0 || k >= kOpAreasPerSide) return;
  TaskForce& t = gTaskForces[side][tf];
  if (!ValidShip(t.guide)) return;
  const Ship& g = gShips[t.guide];
  const OpArea area = gOpAreas[side][k];
  if (area.x0 == -1) {
    t.destX = g.x;
    t.destY = g.y;
    t.route[0] = {g.x, g.y};
    return;
  }
  auto steps = [](int32_t a, int32_t b) {
    const int64_t n = std::llabs(static_cast<int64_t>(b) - a) / kGridStep;
    return static_cast<int32_t>(n < kGridMaxSteps ? n : kGridMaxSteps);
  };
  const int32_t nx = steps(area.x0, area.x1);
  const int32_t ny = steps(area.y0, area.y1);
  const int32_t x = int32_t(int64_t(area.x0) + int64_t(RandBelow(nx)) * kGridStep);
  const int32_t y = int32_t(int64_t(area.y0) + int64_t(RandBelow(ny)) * kGridStep);
  TfClearWaypoints(side, tf);
  t.route[0] = {x, y};
  // A point drawn on land, or one no sea route leads to, is given up as an
  // unreachable stand-off point is: aimed at it, the guide would follow the
  // coast toward it and at last steer straight over the land. The task
  // force is left without an order on its course, and its next pass draws
  // again.
  const bool reachable = !OnLand(x, y) && (GeoSeaLineClear(g.x, g.y, x, y) != 0 ||
                                           NavFindPath(tf, side, t.guide, x, y) == 0);
  if (!reachable) {
    TfClearWaypoints(side, tf);
    t.destX = -1;
    t.destY = -1;
    t.order = ORDER_NONE;
    return;
  }
  t.destX = x;
  t.destY = y;
  t.order = ORDER_FOLLOW_PLOT;
}
