/*
 * Turns a theatre's built-in tables into scenario blocks and, from those, into the game's working
 * tables. ScenTheatreTables resets the map tables to their unused markers before it lays in the
 * theatre's entries, so nothing from an earlier theatre remains. ScenInstallMapTables runs the
 * same fill on a private tail and copies four tables out of it, which keeps both paths alike. Both
 * test the theatre number before it indexes the defaults.
 */
#include "core/world/scen_defaults.h"

#include <cstdio>
#include <cstring>

#include "core/world/scen.h"
#include "core/world/theatre.h"
#include "data/theatres/theatre_tables.h"

namespace {

// Added to base positions and approach points only; areas, patrol points and routes are copied as
// the theatre tables hold them.
constexpr int32_t kWorldOffset = kLandMapOrigin;
constexpr int8_t kPortAirfield = 3;
constexpr int8_t kRunwayLong = 2;
constexpr int32_t kSearchReach = 200000000;

void ClearMapTables(ScenarioTail& t) {
  for (auto& side : t.opAreas) {
    for (OpArea& a : side) a = OpArea{-1, -1, -1, -1};
  }
  for (auto& base : t.patrolPoints) {
    for (MapPoint& p : base) p = MapPoint{-1, -1};
  }
  for (auto& side : t.watchPoints) {
    for (WatchPoint& w : side) w = WatchPoint{-1, -1, -1};
  }
  for (auto& route : t.routes) {
    for (MapPoint& p : route) p = MapPoint{-1, -1};
  }
}

// A table that names a base or route point beyond the scenario's tables
// would write outside them; such entries are left out.
bool BaseIndex(int32_t b) { return b >= 0 && b < kMaxBases; }

}  // namespace

TaskForce ScenNewTaskForce() {
  TaskForce tf{};
  tf.computer = 1;
  // The zeroed record would name ship 0 and base 0, which are real indices, so these fields need
  // -1.
  tf.flagship = tf.guide = tf.orderTarget = tf.missionBase = -1;
  tf.orderOffsetX = tf.orderOffsetY = -1;
  tf.mission = TFMISSION_SURFACE_ATTACK;
  tf.formation = FORMATION_LINE_AHEAD;
  tf.spacing = 100000;
  for (TfRoutePoint& p : tf.route) p = TfRoutePoint{-1, -1};
  return tf;
}

Base ScenDefaultBase(const TheatreBaseDefault& d) {
  Base b{};
  std::snprintf(b.name, sizeof b.name, "%s", d.name);
  // While the state is -1, ScenCheckImage passes the record unread and ScenValidate does not count
  // it as a side's base.
  b.state = -1;
  b.nation = d.nation;
  b.x = d.position.x + kWorldOffset;
  b.y = d.position.y + kWorldOffset;
  b.approachX = d.approach.x + kWorldOffset;
  b.approachY = d.approach.y + kWorldOffset;
  b.bombardTarget = b.keyBase = b.groundCombat = 1;
  b.contest = 1;
  b.portKind = kPortAirfield;
  b.runway = kRunwayLong;
  b.airfieldDamage = 0;
  b.airfieldFacilities = 1;
  b.airOpsValues[2] = 100;
  b.searchBearing = 100.0f;
  std::memcpy(b.reserved113, &kSearchReach, sizeof kSearchReach);
  b.searchArcStart = 0;
  b.searchArcEnd = 359;
  for (AircraftSlot& slot : b.aircraft) {
    slot = AircraftSlot{};
    // Type 0 is a valid aircraft index, so a zeroed slot alone would not be empty.
    slot.type = kAircraftSlotFree;
    slot.mission = 255;
  }
  b.surfaceRadar = kRadarNone;
  b.airRadar = kRadarNone;
  return b;
}

void ScenTheatreTables(int32_t theatre, ScenarioTail& t, bool bases) {
  if (theatre < 0 || theatre >= kTheatreCount) return;
  const TheatreDefault& d = kTheatreDefaults[theatre];
  const int32_t count = d.baseCount < kMaxBases ? d.baseCount : kMaxBases;
  ClearMapTables(t);
  // Without `bases` the tail's base count and records stay as they were; the map tables are still
  // replaced.
  if (bases) {
    t.baseCount = count;
    for (int32_t b = 0; b < kMaxBases; ++b) {
      if (b < count) {
        t.bases[b] = ScenDefaultBase(d.bases[b]);
      } else {
        t.bases[b] = Base{};
        t.bases[b].state = -1;
      }
    }
  }
  for (int32_t b = 0; b < count; ++b) {
    for (int32_t p = 0; p < kPatrolPointsPerBase; ++p) {
      t.patrolPoints[b][p] = MapPoint{d.patrolPoints[b][p].x, d.patrolPoints[b][p].y};
    }
  }
  for (int32_t s = 0; s < kSideCount; ++s) {
    for (int32_t a = 0; a < kOpAreasPerSide; ++a) {
      const TheatreRect& r = d.opAreas[s][a];
      t.opAreas[s][a] = OpArea{r.x0, r.y0, r.x1, r.y1};
    }
  }
  for (int32_t r = 0; r < d.routeCount; ++r) {
    const TheatreRouteDefault& route = d.routes[r];
    if (!BaseIndex(route.from) || !BaseIndex(route.to)) continue;
    for (int32_t p = 0; p < kRoutePoints; ++p) {
      // Each direction has its own entry: from 2 to 5 is 2 x 18 + 5 = 41, from 5 to 2 is 92.
      t.routes[route.from * kMaxBases + route.to][p] = MapPoint{route.points[p].x, route.points[p].y};
    }
  }
}

void ScenInstallMapTables(int32_t theatre) {
  if (theatre < 0 || theatre >= kTheatreCount) return;
  // Static keeps about 34 KB off the stack. Calls share it, so they must not overlap; its old
  // contents do not matter because the four tables copied below are cleared on each fill.
  static ScenarioTail tail;
  ScenTheatreTables(theatre, tail, false);
  std::memcpy(gOpAreas, tail.opAreas, sizeof gOpAreas);
  std::memcpy(gBasePatrolPoints, tail.patrolPoints, sizeof gBasePatrolPoints);
  std::memcpy(gWatchPoints, tail.watchPoints, sizeof gWatchPoints);
  std::memcpy(gBaseRoutes, tail.routes, sizeof gBaseRoutes);
}
