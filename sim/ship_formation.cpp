// Station keeping in a task force: a member steers at its station on the
// guide, or through the guide's turning points, and keeps off the land on
// the way: where land lies in its way it closes on the guide's track, whose
// way is open sea.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/session.h"
#include "core/world/calendar.h"
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/world.h"
#include "sim/nav.h"
#include "sim/ship.h"
#include "sim/tf.h"

namespace {

// A turn at this speed keeps within a fifth of a land cell of the ship.
constexpr int32_t kTightTurnKnots = 5;

bool ValidShip(int16_t i) { return i >= 0 && i < kMaxShips; }

bool PointSet(const PlotPoint& p) { return p.x != -1 && p.y != -1; }

int32_t DistTo(const Ship& s, int32_t x, int32_t y) {
  return GeoDistApprox(int32_t(int64_t(x) - s.x), int32_t(int64_t(y) - s.y));
}

bool TrackSet(int16_t i) { return gTrackHistory[i][0].state == kTrackPointSet; }

void DropTrackPoint(int16_t i) {
  TrackPoint* t = gTrackHistory[i];
  t[0] = t[1];
  t[1] = t[2];
  t[2].state = kTrackPointFree;
}

// A point placed off the guide's track (a station, a turning point shifted
// by the ship's offsets) can be steered at while the way there is sea, and
// so are the ship's own way ahead and the point's way on along the guide's
// course, each for more than a turning circle: a wing ship whose station
// nears a coast closes on the guide before the coast is under it, and one
// headed for land turns toward the guide while it has room to turn.
bool OffsetPointOpen(const Ship& s, const Ship& guide, int32_t x, int32_t y) {
  return ShipSeaWay(s.x, s.y, x, y) && ShipSeaAlong(s.x, s.y, s.heading, kShipTurnRoom) &&
         ShipSeaAlong(x, y, guide.heading, kShipTurnRoom);
}

// With land between the ship and every point of its formation and no
// route round it yet, the ship sails on at the guide's speed on the first
// course that has sea ahead for a turning circle (the guide's, its own, a
// turn of 90 degrees to either side, then the nearest whole ten degrees of
// its own either way). Where no course has, it keeps turning on the spot:
// a course held at half a turn from its heading is reached from neither
// side, and the ship would sail straight on at it onto the land.
void HoldOffLand(int16_t i, const Ship& guide) {
  Ship& s = gShips[i];
  s.orderedSpeed = guide.orderedSpeed;
  for (const float h : {guide.heading, s.heading, GeoAngleAdd(s.heading, 90.0f), GeoAngleSub(s.heading, 90.0f)}) {
    if (ShipSeaAlong(s.x, s.y, h, kShipTurnRoom)) {
      s.orderedHeading = h;
      return;
    }
  }
  float heading = 0.0f;
  const bool open = NavNearestClearHeading(s.x, s.y, s.heading, 10, kShipTurnRoom, &heading);
  s.orderedHeading = open ? heading : GeoAngleAdd(s.heading, 90.0f);
}

// Steering at a point of the formation (a station, a turning point of the
// guide); where land lies in the way, the ship closes on the guide's track
// instead, whose way is open sea, until the way to the point is clear: it
// steers at the guide's course as far ahead of the guide as it is from it,
// which it closes on at an angle from abeam or astern (steered at the guide
// itself, a ship abeam would keep waiting on a parallel course), or at the
// guide where that point is not in open water. Where land lies between the
// ship and the guide too, it sails a route round the land to where the
// guide is, planned when it has none it can sail (once in thirty game
// seconds at most: a search that fails goes over the whole map) and again
// from its end, where the guide was.
void SteerInFormation(int16_t i, const Ship& guide, int32_t x, int32_t y, bool onGuideTrack) {
  const Ship& s = gShips[i];
  const bool open = onGuideTrack ? ShipSeaWay(s.x, s.y, x, y) : OffsetPointOpen(s, guide, x, y);
  const float apart = static_cast<float>(DistTo(s, guide.x, guide.y));
  const int32_t ax = guide.x + static_cast<int32_t>(GeoSinDeg(guide.heading) * apart);
  const int32_t ay = guide.y + static_cast<int32_t>(GeoCosDeg(guide.heading) * apart);
  if (open) {
    ShipSteerAt(i, x, y);
  } else if (ShipSeaWay(guide.x, guide.y, ax, ay) && ShipSeaWay(s.x, s.y, ax, ay)) {
    ShipSteerAt(i, ax, ay);
  } else if (ShipSeaWay(s.x, s.y, guide.x, guide.y)) {
    ShipSteerAt(i, guide.x, guide.y);
  } else {
    PlotPoint* plot = gShipPlots[i];
    const bool due = gPassPhase == 0 && gClock.second % 30 == 0;
    if (due && !(PointSet(plot[0]) && ShipSeaWay(s.x, s.y, plot[0].x, plot[0].y))) {
      NavFindPath(-1, ShipSide(i), i, guide.x, guide.y);
    }
    if (!PointSet(plot[0]) || !ShipSeaWay(s.x, s.y, plot[0].x, plot[0].y)) {
      HoldOffLand(i, guide);
    } else if (ShipSteerAlongPlot(i)) {
      // Where the guide was: a new route from here to where it is now.
      plot[0] = {-1, -1};
    }
  }
}

// The turn of `turn` degrees (negative to port), begun at `speed` and
// slowing toward `slowTo`, keeps to the sea; (*endX, *endY) is where it
// ends. The circle, at the turn rate of a task-force rudder order, is
// followed from the heading in chords of at most 10 degrees, which lie
// within a few hundred units of it. A ship loses its way slowly, so each
// chord is swept at the speed the ship still has at its start: a turn
// counted on a tight circle begun at speed sweeps wide before the circle
// tightens.
bool TurnClear(int16_t i, float turn, int32_t speed, int32_t slowTo, int32_t* endX, int32_t* endY) {
  const Ship& s = gShips[i];
  *endX = s.x;
  *endY = s.y;
  if (std::fabs(turn) <= 10.0f || speed <= 0) return true;
  const float rate = std::max(150.0f, static_cast<float>(ShipTurnRate(i)));
  constexpr float kRadian = 3.14159265f / 180.0f;
  constexpr float kChord = 10.0f;
  const float perPass = 2.0f * (rate / 182.0f * 0.5f) / 3.0f * kRadian;
  // Knots lost in the passes a chord takes, as the move step slows a ship.
  const float lostPerChord =
      static_cast<float>(ShipDeceleration(i)) / 15.0f / 1000.0f * (kChord * kRadian / perPass);
  const float side = turn < 0.0f ? -1.0f : 1.0f;
  float knots = static_cast<float>(speed);
  float h = s.heading * kRadian;
  int32_t x = s.x;
  int32_t y = s.y;
  // Out at sea the whole circle, at the widest it can be, lies clear of any
  // land: its chords need no tests of their own.
  const int64_t widest = 2 * static_cast<int64_t>(static_cast<float>(ShipStepUnits(speed)) / perPass) + 1;
  const bool open = GeoSeaNear(s.x - widest, s.y - widest, s.x + widest, s.y + widest);
  for (float turned = 0.0f; turned < std::fabs(turn);) {
    // A chord also ends where the heading crosses north, east, south or
    // west: there the circle is farthest out across the chord's line.
    const float toCardinal = side > 0.0f ? 90.0f - std::fmod(GeoAngleAdd(s.heading, turned), 90.0f)
                                         : std::fmod(GeoAngleSub(s.heading, turned), 90.0f);
    // (A crossing a hair away is taken with the next chord: a chord as fine
    // as the float's grain would never add to the angle turned.)
    const float chord = std::min({kChord, std::fabs(turn) - turned, toCardinal > 0.5f ? toCardinal : kChord});
    turned += chord;
    // Turned by a to the side `side`, a ship on a circle of radius r has
    // moved side x r x (cos h - cos h', sin h - sin h'), h' = h + side x a
    // (x eastward, y southward, headings clockwise from north).
    const float r = static_cast<float>(ShipStepUnits(static_cast<int32_t>(std::ceil(knots)))) / perPass;
    const float next = h + side * chord * kRadian;
    const int32_t nx = x + static_cast<int32_t>(side * r * (std::cos(h) - std::cos(next)));
    const int32_t ny = y + static_cast<int32_t>(side * r * (std::sin(h) - std::sin(next)));
    if (!open && !ShipSeaWay(x, y, nx, ny)) return false;
    x = nx;
    y = ny;
    h = next;
    knots = std::max(static_cast<float>(slowTo), knots - lostPerChord * chord / kChord);
  }
  *endX = x;
  *endY = y;
  return true;
}

// How a ship turns onto a heading: by how many degrees (negative to port),
// whether slowly, to tighten its circle, whether that turn keeps to the sea
// at all, and where it ends.
struct TurnPlan {
  float turn;
  bool tight;
  bool clear;
  int32_t endX, endY;
};

// The shorter way round, slowed where only a tight circle keeps to the sea;
// where even that sweeps over land, as with a shore closer on the turning
// side than a tight circle is wide, the longer way round, on which the ship
// turns away from the shore. With `ahead`, a way round counts only where
// the new course has sea ahead for that many units from where the turn
// ends: a turn about carries a ship two circles' width across, so the sea
// ahead of it then is not the sea ahead of it now.
TurnPlan PlanTurnTo(int16_t i, float heading, int32_t ahead) {
  const Ship& s = gShips[i];
  const float shorter = GeoAngleDiff(s.heading, heading);
  const float longer = shorter < 0.0f ? shorter + 360.0f : shorter - 360.0f;
  const int32_t tight = std::min(+s.speed, kTightTurnKnots);
  const struct {
    float turn;
    int32_t slowTo;
  } kWays[] = {{shorter, s.speed}, {shorter, tight}, {longer, s.speed}, {longer, tight}};
  for (const auto& way : kWays) {
    TurnPlan plan = {way.turn, way.slowTo != s.speed, true, s.x, s.y};
    if (TurnClear(i, way.turn, s.speed, way.slowTo, &plan.endX, &plan.endY) &&
        (ahead <= 0 || NavTrackClear(plan.endX, plan.endY, heading, ahead))) {
      return plan;
    }
  }
  // No way round keeps to the sea: a ship already turning keeps on round,
  // since putting its rudder over the other way loses the turn it has made
  // and carries it on along its heading.
  if (s.rudder != 0 && (s.rudder < 0) != (shorter < 0.0f)) return {longer, true, false, s.x, s.y};
  return {shorter, true, false, s.x, s.y};
}

// The turn onto a heading as the rudder takes it. A ship turning away from
// land takes the way round after which its course has sea ahead, where one
// has: the course was chosen for it. Otherwise the way round that keeps to
// the sea while turning: a station by a shore, a route's leg past a coast's
// corner, whose steering minds the course.
TurnPlan PlanTurnOnto(int16_t i, float heading) {
  if (gShips[i].order == ORDER_AVOID_OBSTACLE) {
    const TurnPlan open = PlanTurnTo(i, heading, kShipTurnRoom / 2);
    if (open.clear) return open;
  }
  return PlanTurnTo(i, heading, 0);
}

// What a ship's last turn was planned from, in which pass: the order step,
// the rudder and the land guard ask for the same turn in one pass, and it
// is worked out once.
struct PlannedTurn {
  GameClock clock;
  int32_t phase;
  int32_t x, y;
  float heading, to;
  int32_t speed, rudder, order, turnRate;
  TurnPlan plan;
};
PlannedTurn gPlannedTurns[kMaxShips];

TurnPlan PlanTurnOntoOnce(int16_t i, float heading) {
  const Ship& s = gShips[i];
  PlannedTurn& last = gPlannedTurns[i];
  const PlannedTurn now = {gClock, gPassPhase, s.x, s.y, s.heading, heading, s.speed, s.rudder, s.order,
                           ShipTurnRate(i), {}};
  if (std::memcmp(&last.clock, &now.clock, sizeof now.clock) == 0 && last.phase == now.phase && last.x == now.x &&
      last.y == now.y && last.heading == now.heading && last.to == now.to && last.speed == now.speed &&
      last.rudder == now.rudder && last.order == now.order && last.turnRate == now.turnRate) {
    return last.plan;
  }
  last = now;
  last.plan = PlanTurnOnto(i, heading);
  return last.plan;
}

TurnPlan PlanTurn(int16_t i) { return PlanTurnOntoOnce(i, gShips[i].orderedHeading); }

// Steering at a station kept on the guide of the ship's task force.
void KeepFormation(int16_t i, const TaskForce& tf) {
  Ship& s = gShips[i];
  const int16_t g = tf.guide;
  if (!ValidShip(g) || !ValidShip(tf.flagship)) return;
  if (i == g) {
    // The speed of an engagement the task force steers its guide to holds.
    if (!(tf.order == ORDER_TACTICAL && gTfEngaged[ShipSide(i)][s.taskForce] != 0)) s.orderedSpeed = tf.orderedSpeed;
    return;
  }
  const Ship& guide = gShips[g];
  const int32_t ox = s.stationX + gShips[tf.flagship].stationX - guide.stationX;
  const int32_t oy = s.stationY + gShips[tf.flagship].stationY - guide.stationY;
  int32_t dx = 0;
  int32_t dy = 0;
  ShipPlaceOffset(guide.heading, ox, oy, &dx, &dy);
  const int32_t r = ShipArrivalRadius(i);
  const TrackPoint* t = gTrackHistory[i];
  if (tf.formation == FORMATION_LINE_AHEAD) {
    // A ship stationed ahead of the guide has sailed past the guide's
    // turning points before the guide comes to them: sent back through
    // them, it would turn about for points that lie astern of it.
    while (TrackSet(i) && oy < 0) DropTrackPoint(i);
    if (TrackSet(i) && DistTo(s, t[0].x, t[0].y) < r) DropTrackPoint(i);
    if (TrackSet(i)) {
      SteerInFormation(i, guide, t[0].x, t[0].y, true);
      return;
    }
  } else if (TrackSet(i)) {
    const int32_t aoy = std::abs(s.stationY);
    const int32_t reach = aoy / 2 + aoy;
    if (GeoDistApprox(guide.x - t[0].x, guide.y - t[0].y) > reach) {
      DropTrackPoint(i);
      return;
    }
    if (DistTo(s, t[0].x + dx, t[0].y + dy) < r) DropTrackPoint(i);
    if (TrackSet(i)) {
      SteerInFormation(i, guide, t[0].x + dx, t[0].y + dy, false);
      return;
    }
  }
  SteerInFormation(i, guide, guide.x + dx, guide.y + dy, false);
}

}  // namespace

void ShipKeepFormation(int16_t i, const TaskForce& tf) {
  KeepFormation(i, tf);
  // A ship whose turn onto its ordered heading would carry it over land
  // slows, which tightens its circle, until the turn is clear, or turns the
  // other way round where not even a tight circle keeps to the sea: a
  // member turning toward its station, and a guide turned about close along
  // a shore, by the computer's decisions in battle or by its route or
  // intercept once the battle is over.
  ShipSlowForTurn(i);
}

void ShipSlowForTurn(int16_t i) {
  Ship& s = gShips[i];
  const int32_t ordered = s.orderedSpeed;
  if (PlanTurn(i).tight) s.orderedSpeed = std::min(ordered, kTightTurnKnots);
}

bool ShipCourseOpen(int16_t i, float heading) {
  const TurnPlan plan = PlanTurnOntoOnce(i, heading);
  return plan.clear && NavTrackClear(plan.endX, plan.endY, heading, kShipTurnRoom / 2);
}

int32_t ShipTurnSide(int16_t i) {
  const Ship& s = gShips[i];
  if (s.heading == s.orderedHeading) return 0;
  return PlanTurn(i).turn < 0.0f ? -1 : 1;
}
