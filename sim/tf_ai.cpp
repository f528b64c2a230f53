// The computer side's timing and engagement rules of a task force: holding
// back to arrive in the mission's hours, breaking off a mission, and choosing
// a firing position or an enemy to intercept.
#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/notice.h"
#include "core/world/calendar.h"
#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/rand.h"
#include "core/world/sight.h"
#include "sim/ai.h"
#include "sim/dmg.h"
#include "sim/nav.h"
#include "sim/ship.h"
#include "sim/tf.h"
#include "sim/tf_util.h"

using tfutil::Afloat;
using tfutil::Dist;
using tfutil::SideBlock;
using tfutil::ValidShip;

uint8_t gTfEngaged[kSideCount][kTaskForcesPerSide];

namespace {

constexpr int32_t kApproachRoute = 60000000;   // the last 300 nautical miles
constexpr int32_t kInterceptRange = 8000000;
constexpr int32_t kHoldBackRange = 600000;

int32_t SizeClass(int8_t type) { return type >= 0 && type < kShipTypeCount ? gTypeSizeClass[type] : 0; }

// A firing position abeam of the target at distance w that the guide can
// reach on a clear sea line; the nearer of the two, starboard on a tie.
bool FiringPosition(const Ship& g, const Ship& target, int32_t w, int32_t* x, int32_t* y) {
  const float hs = GeoAngleAdd(target.heading, 90.0f);
  const float hp = GeoAngleSub(target.heading, 90.0f);
  const int32_t sx = target.x + static_cast<int32_t>(GeoSinDeg(hs) * static_cast<float>(w));
  const int32_t sy = target.y + static_cast<int32_t>(GeoCosDeg(hs) * static_cast<float>(w));
  const int32_t px = target.x + static_cast<int32_t>(GeoSinDeg(hp) * static_cast<float>(w));
  const int32_t py = target.y + static_cast<int32_t>(GeoCosDeg(hp) * static_cast<float>(w));
  const bool starboard = GeoSeaLineClear(g.x, g.y, sx, sy) != 0;
  const bool port = GeoSeaLineClear(g.x, g.y, px, py) != 0;
  if (!starboard && !port) return false;
  const bool takePort = !starboard || (port && Dist(g, px, py) < Dist(g, sx, sy));
  *x = takePort ? px : sx;
  *y = takePort ? py : sy;
  return true;
}

void Engage(int16_t side, int16_t tf) {
  TaskForce& t = gTaskForces[side][tf];
  Ship& g = gShips[t.guide];
  uint8_t& engaged = gTfEngaged[side][tf];
  const int16_t target = g.mainTarget;
  if (ValidShip(target)) {
    const Ship& s = gShips[target];
    if (GeoSeaLineClear(g.x, g.y, s.x, s.y) == 0) {
      g.mainTarget = -1;
      g.secondaryTarget = -1;
      engaged = 0;
      return;
    }
    if (t.order == ORDER_TACTICAL && (g.heading != g.orderedHeading || RandBelow(100) < 5)) return;
    t.order = ORDER_TACTICAL;
    // Far from the target, the formation first works through its turns.
    if (GeoShipDist(t.guide, target) > kHoldBackRange && TfHasShipInFormationSlot(side, tf, 0) == -1) {
      return;
    }
    const GunType* gun = DbGunType(g.nation, g.mainGunType);
    int32_t w = gun != nullptr ? gun->maxRange / 10 * 9 : 0;
    const int32_t visual =
        static_cast<int32_t>(int64_t(gVisualRange[SizeClass(g.type)][SizeClass(s.type)]) * 9 / 10);
    if (w > visual) w = visual;
    int32_t x = 0;
    int32_t y = 0;
    if (!FiringPosition(g, s, w, &x, &y)) {
      g.mainTarget = -1;
      engaged = 0;
      return;
    }
    const float b = GeoBearing(int32_t(int64_t(x) - g.x), int32_t(int64_t(y) - g.y));
    if (TfHasShipInFormationSlot(side, tf, 2) == -1 && std::fabs(GeoAngleDiff(g.orderedHeading, b)) > 90.0f) {
      return;
    }
    g.orderedHeading = b;
    if (g.turnRate > 0) g.orderedSpeed = ShipMaxSpeed(t.guide);
    engaged = g.turnRate > 0 ? 1 : 0;
    return;
  }
  engaged = 0;
  if (t.order == ORDER_TACTICAL) t.order = ORDER_NONE;
  if (g.mainGunType < 0) return;
  int16_t first = 0;
  int16_t last = 0;
  if (!SideBlock(side == 0 ? 1 : 0, &first, &last)) return;
  int16_t best = -1;
  int32_t bestDist = kInterceptRange;
  for (int16_t k = first; k <= last; ++k) {
    if (!Afloat(k) || gShipContactFlag[k] == 0) continue;
    const int32_t d = GeoShipDist(t.guide, k);
    if (d >= bestDist || GeoSeaLineClear(g.x, g.y, gShips[k].x, gShips[k].y) == 0) continue;
    best = k;
    bestDist = d;
  }
  if (best < 0) return;
  t.orderTarget = best;
  t.order = ORDER_INTERCEPT;
  t.orderOffsetX = gShips[best].x;
  t.orderOffsetY = gShips[best].y;
}

// A task force in battle holds the course the engagement step gave its
// guide, or the one it had where the step finds no firing position in reach
// (in narrow waters every point abeam of the target at gun range may lie
// across land): nothing else steers it until the next step. Where that
// course's track runs onto land within the look-ahead, the guide closes its
// target instead, whose sea line is clear, or without one steers the nearest
// heading whose track keeps off land, each as on its route; a guide coming
// off land it ran onto keeps the course it turned to.
void KeepBattleCourseOffLand(const TaskForce& t) {
  Ship& g = gShips[t.guide];
  if (gShipLeavingLand[t.guide] != 0 || NavTrackClear(g.x, g.y, g.orderedHeading, kNavTrackLookAhead)) return;
  float bearing = g.orderedHeading;
  int32_t length = kNavTrackLookAhead;
  if (ValidShip(g.mainTarget)) {
    const Ship& target = gShips[g.mainTarget];
    bearing = GeoBearing(int32_t(int64_t(target.x) - g.x), int32_t(int64_t(target.y) - g.y));
    length = std::min(Dist(g, target.x, target.y), length);
  }
  g.orderedHeading = NavSeaHeading(g.x, g.y, bearing, length);
}

}  // namespace

void AiTimeApproach(int16_t side, int16_t tf) {
  TaskForce& t = gTaskForces[side][tf];
  if (t.mission != TFMISSION_BOMBARD && t.mission != TFMISSION_SURFACE_ATTACK &&
      t.mission != TFMISSION_TRANSPORT) {
    return;
  }
  const int32_t length = TfRouteLength(side, tf);
  if (length < kApproachRoute || t.orderedSpeed <= 0 || t.maxSpeed <= 0) return;
  const int32_t hours = (length - kApproachRoute) / (t.orderedSpeed * 200000) + 300 / t.maxSpeed;
  const int32_t arrival = (gClock.hour + hours % 24) % 24;
  bool wait;
  if (t.mission == TFMISSION_TRANSPORT && side == 1) {
    wait = arrival < 6 || arrival > 12;
  } else {
    wait = arrival >= 3 && arrival <= 20;
  }
  if (wait) TfStop(side, tf);
}

int32_t TfIsMissionDone(int16_t side, int16_t tf) {
  const TaskForce& t = gTaskForces[side][tf];
  if (t.order == ORDER_RETURN_TO_BASE) return 1;
  int16_t first = 0;
  int16_t last = 0;
  int32_t n = 0;
  int32_t sum = 0;
  if (SideBlock(side, &first, &last)) {
    for (int16_t k = first; k <= last; ++k) {
      if (gShips[k].taskForce != tf || !Afloat(k)) continue;
      ++n;
      sum += 100 - static_cast<int32_t>(DmgPercentDestroyed(k));
    }
  }
  if (n == 0) return 1;
  const int32_t p = sum / n;
  switch (t.mission) {
    case TFMISSION_SURFACE_ATTACK:
      return p <= 60 && RandBelow(120) < p ? 1 : 0;
    case TFMISSION_DEFEND_BASE:
      return p <= 50 && RandBelow(120) < p ? 1 : 0;
    default:
      return p <= 80 && RandBelow(100) < p ? 1 : 0;
  }
}

void AiCheckMissionComplete(int16_t side, int16_t tf) {
  TaskForce& t = gTaskForces[side][tf];
  if (gClock.second % 20 != 0 || t.order == ORDER_RETURN_TO_BASE) return;
  if (!ValidShip(t.flagship) || !ValidShip(t.guide)) return;
  const bool computerRules = side != gPlayerSide || gGameOptions.autoCombat != 0;
  if (computerRules) {
    const Ship& f = gShips[t.flagship];
    const bool done = TfIsMissionDone(side, tf) != 0 ||
                      (f.status == SHIPSTATUS_ACTIVE && (f.type == SHIPTYPE_TR || f.type == SHIPTYPE_CS));
    if (done) {
      if (side == gPlayerSide) {
        const tfutil::TfName name(t);
        UiNoticeBox(name.text, "Mission complete.", "Returning to Base.");
      }
      TfSendHome(side, tf);
      return;
    }
  }
  // A force in battle without a main target is sent by the engagement step
  // to intercept the nearest contact, and the intercept hands it straight
  // back to battle while that contact is in sight, steering nothing: its
  // held course is kept off land all the same.
  const bool cameInBattle = t.order == ORDER_TACTICAL;
  if (computerRules || cameInBattle) Engage(side, tf);
  if (cameInBattle || t.order == ORDER_TACTICAL) KeepBattleCourseOffLand(t);
}
