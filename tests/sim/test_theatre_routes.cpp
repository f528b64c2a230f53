// Path finding and land on the real theatre maps of the game folder: every
// base-to-base search fails only where the path grid does not connect the
// two approaches, every route it writes is a chain of sea lines, a route
// leads round a real peninsula, a ship that runs onto a real coast gets off
// it again, and ships steered past islets and coasts keep off them.
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/geo_route.h"
#include "core/world/sight.h"
#include "core/world/theatre.h"
#include "data/theatres/theatre_tables.h"
#include "sim/nav.h"
#include "sim/ship.h"
#include "sim/tf.h"
#include "tests/sim/sim_fixture.h"
#include "tests/support/game_folder.h"

namespace {

constexpr int32_t kPathCellCells = kLandMapColumns / kPathGridColumns;

TfRoutePoint Centre(int32_t c, int32_t r) {
  return {kLandMapOrigin + c * kGeoPathCellUnits + kGeoPathCellUnits / 2,
          kLandMapOrigin + r * kGeoPathCellUnits + kGeoPathCellUnits / 2};
}

bool Clear(const TfRoutePoint& a, const TfRoutePoint& b) { return GeoSeaLineClear(a.x, a.y, b.x, b.y) != 0; }

int32_t Cell(int32_t v) { return (v - kLandMapOrigin) / kLandCellSize; }
int32_t PathCell(int32_t v) { return Cell(v) / kPathCellCells; }

bool Open(int32_t c, int32_t r) {
  return c >= 0 && r >= 0 && c < kPathGridColumns && r < kPathGridRows && gPathGridBlock[r * kPathGridColumns + c] == 0;
}

// Whether the path grid joins the two points as the search spreads over
// it: from the open cells beside the start that the start sees (itself, or
// by its own open cell's centre) over open cells to one beside the target's
// cell that the target sees likewise.
bool GridJoins(const TfRoutePoint& start, const TfRoutePoint& target) {
  const int32_t sc = PathCell(start.x), sr = PathCell(start.y);
  const int32_t gc = PathCell(target.x), gr = PathCell(target.y);
  if (sc == gc && sr == gr) return false;
  const bool startVia = Open(sc, sr) && Clear(start, Centre(sc, sr));
  const bool goalVia = Open(gc, gr) && Clear(target, Centre(gc, gr));
  auto point = [&](int32_t c, int32_t r) { return c == sc && r == sr ? start : Centre(c, r); };
  auto seenFromGoal = [&](int32_t c, int32_t r) {
    return Clear(target, point(c, r)) || (goalVia && Clear(Centre(gc, gr), point(c, r)));
  };
  auto besideGoal = [&](int32_t c, int32_t r) { return std::max(std::abs(c - gc), std::abs(r - gr)) == 1; };
  if (besideGoal(sc, sr) && seenFromGoal(sc, sr)) return true;
  std::vector<uint8_t> seen(size_t(kPathGridColumns) * kPathGridRows, 0);
  std::vector<int32_t> stack;
  for (int32_t r = sr - 1; r <= sr + 1; ++r) {
    for (int32_t c = sc - 1; c <= sc + 1; ++c) {
      if ((c == sc && r == sr) || (c == gc && r == gr) || !Open(c, r)) continue;
      if (!startVia && !Clear(start, Centre(c, r))) continue;
      seen[size_t(r) * kPathGridColumns + c] = 1;
      stack.push_back(r * kPathGridColumns + c);
    }
  }
  while (!stack.empty()) {
    const int32_t i = stack.back();
    stack.pop_back();
    const int32_t c = i % kPathGridColumns, r = i / kPathGridColumns;
    if (besideGoal(c, r) && seenFromGoal(c, r)) return true;
    for (int32_t d = 0; d < 8; ++d) {
      const int32_t nc = c + gPathDx[d], nr = r + gPathDy[d];
      if ((nc == sc && nr == sr) || (nc == gc && nr == gr) || !Open(nc, nr)) continue;
      uint8_t& s = seen[size_t(nr) * kPathGridColumns + nc];
      if (s == 0) s = 1, stack.push_back(nr * kPathGridColumns + nc);
    }
  }
  return false;
}

TfRoutePoint Approach(const TheatreDefault& d, int32_t b) {
  return {d.bases[b].approach.x + kLandMapOrigin, d.bases[b].approach.y + kLandMapOrigin};
}

int32_t BaseIndex(const TheatreDefault& d, const char* name) {
  for (int32_t b = 0; b < d.baseCount; ++b) {
    if (std::string(d.bases[b].name) == name) return b;
  }
  ADD_FAILURE() << "no base " << name;
  return 0;
}

class TheatreRouteTest : public simtest::SimTest {
 protected:
  // The land map and path grid of the theatre, as a scenario load reads them.
  void LoadTheatre(int32_t theatre) {
    gTheatre = theatre;
    ScenLoadTheatreMaps();
  }

  // Every leg from the start on is a clear sea line and the route ends at
  // the target.
  static void ExpectSeaRoute(const TfRoutePoint& start, const TfRoutePoint& target, const TfRoutePoint* route) {
    TfRoutePoint at = start;
    int32_t n = 0;
    for (; n < kTfRoutePoints && route[n].x != -1; ++n) {
      EXPECT_TRUE(Clear(at, route[n])) << "leg " << n << " crosses land";
      at = route[n];
    }
    ASSERT_GT(n, 0);
    EXPECT_EQ(at.x, target.x);
    EXPECT_EQ(at.y, target.y);
  }

  // A route written short: every leg a clear sea line, and the rest of the
  // way, planned again from its last point as often as it is short again,
  // reaches the target on the sea.
  static void ExpectSeaWayOn(const TfRoutePoint& start, const TfRoutePoint& target, const TfRoutePoint* first) {
    TfRoutePoint route[kTfRoutePoints];
    std::copy(first, first + kTfRoutePoints, route);
    TfRoutePoint at = start;
    for (int32_t part = 0; part < 4; ++part) {
      for (int32_t n = 0; n < kTfRoutePoints && route[n].x != -1; ++n) {
        EXPECT_TRUE(Clear(at, route[n])) << "part " << part << ", leg " << n << " crosses land";
        at = route[n];
      }
      if (at.x == target.x && at.y == target.y) return;
      ASSERT_EQ(route[kTfRoutePoints - 1].x, at.x) << "a short route fills the table";
      if (Clear(at, target)) return;
      ASSERT_NE(GeoPlanRoute(at.x, at.y, target.x, target.y, 0, route), -1) << "no way on from part " << part;
    }
    ADD_FAILURE() << "still short of the target after four parts";
  }

  support::InGameFolder inGameFolder_;
};

TEST_F(TheatreRouteTest, BaseToBaseSearchesFailOnlyWhereTheGridDoesNotJoinThem) {
  for (int32_t t = 0; t < kTheatreCount; ++t) {
    LoadTheatre(t);
    const TheatreDefault& d = kTheatreDefaults[t];
    int32_t searches = 0, found = 0, tooLong = 0;
    for (int32_t i = 0; i < d.baseCount; ++i) {
      for (int32_t j = 0; j < d.baseCount; ++j) {
        const TfRoutePoint from = Approach(d, i), to = Approach(d, j);
        if (i == j || Clear(from, to)) continue;
        SCOPED_TRACE("theatre " + std::to_string(t) + ": " + d.bases[i].name + " to " + d.bases[j].name);
        ++searches;
        TfRoutePoint route[kTfRoutePoints];
        const int32_t result = GeoPlanRoute(from.x, from.y, to.x, to.y, 0, route);
        EXPECT_EQ(result != -1, GridJoins(from, to));
        if (result == 0) {
          ++found;
          ExpectSeaRoute(from, to, route);
        }
        if (result == kGeoRouteTooLong) {
          ++tooLong;
          ExpectSeaWayOn(from, to, route);
        }
      }
    }
    std::printf("theatre %d: %d searches with land between, %d routes, %d longer than a route, planned on\n", t,
                searches, found, tooLong);
  }
}

// From Taranto to Naples the boot of Italy lies between: the route goes
// round its toe, south of both ports, on the sea all the way; the computer
// side's search, one octant off, too.
TEST_F(TheatreRouteTest, ARouteLeadsRoundThePeninsula) {
  LoadTheatre(THEATRE_MEDITERRANEAN);
  const TheatreDefault& d = kTheatreDefaults[THEATRE_MEDITERRANEAN];
  const TfRoutePoint from = Approach(d, BaseIndex(d, "TARANTO"));
  const TfRoutePoint to = Approach(d, BaseIndex(d, "NAPLES"));
  ASSERT_FALSE(Clear(from, to));
  MakeShip(0, from.x, from.y);
  SetSides(1, 1);
  for (int16_t side : {0, 1}) {
    SCOPED_TRACE(side);
    ASSERT_EQ(NavFindPath(-1, side, 0, to.x, to.y), 0);
    TfRoutePoint route[kTfRoutePoints];
    int32_t southmost = 0;
    for (int32_t k = 0; k < kShipPlotPoints; ++k) {
      route[k] = {gShipPlots[0][k].x, gShipPlots[0][k].y};
      southmost = std::max(southmost, int32_t{route[k].y});
    }
    ExpectSeaRoute(from, to, route);
    EXPECT_GT(southmost, std::max(int32_t{from.y}, int32_t{to.y}) + 40 * kLandCellSize);
  }
}

// From Leningrad to Plymouth the way round the coasts of the Baltic, the
// Danish islands and the North Sea has more turning points than plotted
// points: the ship sails the first of them, plans the rest at the last, and
// ends its orders at Plymouth, on the sea all the way.
TEST_F(TheatreRouteTest, AShipSailsAWayLongerThanItsPlottedPointsToItsEnd) {
  LoadTheatre(THEATRE_BRITAIN_FRANCE);
  const TheatreDefault& d = kTheatreDefaults[THEATRE_BRITAIN_FRANCE];
  const TfRoutePoint from = Approach(d, BaseIndex(d, "Leningrad"));
  const TfRoutePoint to = Approach(d, BaseIndex(d, "Plymouth"));
  TfRoutePoint route[kTfRoutePoints];
  ASSERT_EQ(GeoPlanRoute(from.x, from.y, to.x, to.y, 0, route), kGeoRouteTooLong);
  SetSides(1, 0);
  Ship& s = MakeShip(0, from.x, from.y);
  s.status = SHIPSTATUS_OPERATIONAL;
  SetSpeed(s, 20);
  ASSERT_EQ(NavFindPath(-1, 0, 0, to.x, to.y), 0);
  s.order = ORDER_FOLLOW_PLOT;
  gPassPhase = 0;
  gClock.second = 0;
  int32_t steps = 0;
  int32_t ashore = 0;
  for (; steps < 40000 && s.order == ORDER_FOLLOW_PLOT; ++steps) {
    ShipMoveAll();
    ashore += GeoIsLand(Cell(s.x), Cell(s.y)) != 0 ? 1 : 0;
  }
  EXPECT_EQ(s.order, ORDER_NONE) << "still under way after " << steps << " steps";
  EXPECT_LT(GeoDistApprox(s.x - to.x, s.y - to.y), 30000);
  EXPECT_EQ(ashore, 0);
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_SHIP_ORDERS_DONE});
}

// A task force, the player's or the computer's, sent home the long way round
// the coasts of the Baltic, the Danish islands and the North Sea, either way:
// its route holds the first turning points of the way, the rest is planned
// at the last of them, and the force docks at its base, not where its first
// route ended, having sailed on the sea all the way. Westward, the guide
// turns onto legs that pass the coast of the straits by a land cell's corner,
// reaching their first points off the centre.
TEST_F(TheatreRouteTest, ATaskForceSentHomeTheLongWayDocksAtItsBase) {
  LoadTheatre(THEATRE_BRITAIN_FRANCE);
  const TheatreDefault& d = kTheatreDefaults[THEATRE_BRITAIN_FRANCE];
  const struct {
    const char* from;
    const char* home;
  } kVoyages[] = {{"Plymouth", "Leningrad"}, {"Leningrad", "Plymouth"}, {"Danzig", "Scapa Flow"}, {"Danzig", "Hull"}};
  for (const int16_t side : {0, 1}) {
    for (const auto& v : kVoyages) {
      SCOPED_TRACE(std::string(v.from) + " to " + v.home + (side == 0 ? ", the player's" : ", the computer's"));
      const TfRoutePoint from = Approach(d, BaseIndex(d, v.from));
      const TfRoutePoint home = Approach(d, BaseIndex(d, v.home));
      gBaseCount = 1;
      gBases[0].approachX = home.x;
      gBases[0].approachY = home.y;
      SetSides(side == 0 ? 1 : 0, side == 0 ? 0 : 1);
      Ship& s = MakeShip(0, from.x, from.y);
      s.status = SHIPSTATUS_OPERATIONAL;
      SetSpeed(s, 20);
      TaskForce& t = MakeTf(side, 0, {0}, FORMATION_LINE_AHEAD);
      t.orderedSpeed = 20;
      TfSendHome(side, 0);
      ASSERT_NE(t.route[kTfRoutePoints - 1].x, -1) << "the way fits a route";
      gPassPhase = 0;
      gClock.second = 0;
      int32_t steps = 0;
      int32_t ashore = 0;
      TfRoutePoint last = from;
      for (; steps < 60000 && s.status == SHIPSTATUS_OPERATIONAL; ++steps) {
        TfUpdateAll();
        last = {s.x, s.y};
        ShipMoveAll();
        ashore += GeoIsLand(Cell(s.x), Cell(s.y)) != 0 ? 1 : 0;
      }
      EXPECT_EQ(s.status, SHIPSTATUS_DOCKED) << "still at sea after " << steps << " steps at " << s.x << ", " << s.y;
      EXPECT_LT(GeoDistApprox(last.x - home.x, last.y - home.y), 400000);
      EXPECT_EQ(ashore, 0);
    }
  }
}

// A ship sailing onto a real coast (from a base's approach toward the port
// inside it) runs aground once, turns about, and is back at sea under its
// own orders.
TEST_F(TheatreRouteTest, AShipAgroundOnARealCoastGetsOff) {
  LoadTheatre(THEATRE_BRITAIN_FRANCE);
  SetSides(1, 0);
  const TheatreDefault& d = kTheatreDefaults[THEATRE_BRITAIN_FRANCE];
  int32_t tried = 0;
  for (int32_t b = 0; b < d.baseCount; ++b) {
    const TfRoutePoint sea = Approach(d, b);
    const TfRoutePoint port = {d.bases[b].position.x + kLandMapOrigin, d.bases[b].position.y + kLandMapOrigin};
    const float heading = GeoBearing(port.x - sea.x, port.y - sea.y);
    // The first land on the way in.
    TfRoutePoint at = sea;
    const int32_t length = GeoDistApprox(port.x - sea.x, port.y - sea.y);
    for (int32_t s = 0; s <= length && GeoIsLand(Cell(at.x), Cell(at.y)) == 0; s += 10000) {
      at = {sea.x + static_cast<int32_t>(GeoSinDeg(heading) * float(s)),
            sea.y + static_cast<int32_t>(GeoCosDeg(heading) * float(s))};
    }
    if (GeoIsLand(Cell(at.x), Cell(at.y)) == 0) continue;
    SCOPED_TRACE(d.bases[b].name);
    ++tried;
    MsgQueueReset();
    Ship& s = MakeShip(0, at.x, at.y);
    SetSpeed(s, 12);
    s.heading = s.orderedHeading = heading;
    gClock.second = 0;
    int32_t seconds = 0;
    for (; seconds < 1800 && (seconds < 10 || s.order == ORDER_AVOID_OBSTACLE); ++seconds) {
      gClock.second = static_cast<int16_t>((gClock.second + 1) % 60);
      for (int32_t phase : {0, 2, 4}) {
        gPassPhase = phase;
        ShipMoveAll();
      }
    }
    EXPECT_LT(seconds, 1800) << "still aground";
    EXPECT_EQ(GeoIsLand(Cell(s.x), Cell(s.y)), 0);
    EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_RAN_AGROUND});
  }
  EXPECT_GT(tried, 3);
  std::printf("%d ships ran onto a coast and got off\n", tried);
}

// A member off Taranto whose guide is off Naples, the boot of Italy between
// them and between it and its station: it sails a route round the toe to
// where the guide is, every leg at sea, and steers at the route's first
// point rather than across the land.
TEST_F(TheatreRouteTest, AMemberCutOffFromItsGuideByLandSailsRoundIt) {
  LoadTheatre(THEATRE_MEDITERRANEAN);
  const TheatreDefault& d = kTheatreDefaults[THEATRE_MEDITERRANEAN];
  const TfRoutePoint member = Approach(d, BaseIndex(d, "TARANTO"));
  const TfRoutePoint guide = Approach(d, BaseIndex(d, "NAPLES"));
  SetSides(2, 0);
  SetSpeed(MakeShip(0, guide.x, guide.y), 12);
  SetSpeed(MakeShip(1, member.x, member.y), 12);
  MakeTf(0, 0, {0, 1}, FORMATION_LINE_AHEAD);
  ASSERT_FALSE(Clear(member, guide));
  gPassPhase = 0;
  gClock.second = 0;
  ShipExecuteOrders(1);
  TfRoutePoint route[kTfRoutePoints];
  for (int32_t k = 0; k < kShipPlotPoints; ++k) route[k] = {gShipPlots[1][k].x, gShipPlots[1][k].y};
  ExpectSeaRoute(member, guide, route);
  EXPECT_FLOAT_EQ(gShips[1].orderedHeading, GeoBearing(route[0].x - member.x, route[0].y - member.y));
}

// A ship on a plotted leg that the line test finds clear, though the track
// its whole-degree steps follow passes a one-cell islet or the corner of a
// coast by less than a cell (on the way north from Constanta toward Odessa):
// it completes its orders at the point without touching the land, in either
// movement.
TEST_F(TheatreRouteTest, AShipOnALegPastAnIsletOrACornerKeepsOffTheLand) {
  LoadTheatre(THEATRE_BALTIC);
  const struct {
    const char* where;
    TfRoutePoint from, to;
    int8_t status;
    int32_t knots;
  } kLegs[] = {
      {"past the islet", {829600000, 664800000}, {832565510, 652645093}, SHIPSTATUS_OPERATIONAL, 13},
      {"past the corner", {826241408, 667618368}, {832800000, 656800000}, SHIPSTATUS_ACTIVE, 15},
  };
  SetSides(1, 0);
  for (const auto& leg : kLegs) {
    SCOPED_TRACE(leg.where);
    ASSERT_TRUE(Clear(leg.from, leg.to));
    MsgQueueReset();
    Ship& s = MakeShip(0, leg.from.x, leg.from.y);
    s.status = leg.status;
    SetSpeed(s, leg.knots);
    s.heading = s.orderedHeading = GeoBearing(leg.to.x - leg.from.x, leg.to.y - leg.from.y);
    gShipPlots[0][0] = {leg.to.x, leg.to.y};
    gShipPlots[0][1] = {-1, -1};
    s.order = ORDER_FOLLOW_PLOT;
    int32_t seconds = 0;
    int32_t ashore = 0;
    for (; seconds < 20000 && s.order == ORDER_FOLLOW_PLOT; ++seconds) {
      gClock.second = static_cast<int16_t>(seconds % 60);
      for (const int32_t phase : {0, 2, 4}) {
        gPassPhase = phase;
        ShipMoveAll();
        ashore += GeoIsLand(Cell(s.x), Cell(s.y)) != 0 ? 1 : 0;
      }
    }
    EXPECT_EQ(+s.order, ORDER_NONE) << "still under way after " << seconds << " seconds";
    EXPECT_EQ(ashore, 0);
    EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_SHIP_ORDERS_DONE});
  }
}

// A computer task force in battle in the fjord at Narvik, left on the
// course it had, which runs up the fjord onto its shore, with no automatic
// navigation to warn it. It keeps off the land while it stays in battle:
// - its target moored in the harbour, every point abeam of the target at gun
//   range across the land, so the engagement finds no firing position;
// - an enemy in sight astern beyond gun range, so that its guns have no
//   target: the engagement sends it to intercept that enemy, and the
//   intercept hands it straight back to battle, since the enemy is in sight.
TEST_F(TheatreRouteTest, ATaskForceInBattleInAFjordKeepsOffItsShores) {
  LoadTheatre(THEATRE_NORTH_CAPE);
  static GunType gun = {};
  gun.maxRange = 2508800;
  gGunTypes[0] = &gun;
  gGunTypeCount[0] = 1;
  struct BattleCase {
    const char* what;
    int32_t enemyX, enemyY;
    float enemyHeading;
    int32_t guideX, guideY;
    float guideHeading;
    int32_t speed;
    bool gunsOnEnemy;  // else the enemy is beyond the guns' reach
    // Seconds it is held in battle; then the enemy may drop out of its sea
    // line as it turns off the shore, and it takes up its route again.
    int32_t heldInBattle;
  };
  const BattleCase kCases[] = {
      {"a target moored in the harbour", 768961856, 709772416, 76.0f, 767376832, 709942720, 76.668f, 20, true, 1800},
      {"an enemy in sight astern", 769031424, 709912000, 266.92f, 768234624, 709967168, 266.92f, 16, false, 540},
  };
  for (const BattleCase& c : kCases) {
    SCOPED_TRACE(c.what);
    SetSides(1, 1);
    MakeShip(0, c.enemyX, c.enemyY).heading = c.enemyHeading;
    Ship& g = MakeShip(1, c.guideX, c.guideY);
    g.mainGunType = 0;
    g.heading = g.orderedHeading = c.guideHeading;
    SetSpeed(g, c.speed);
    TaskForce& t = MakeTf(1, 0, {1}, FORMATION_LINE_AHEAD);
    t.computer = 1;
    t.mission = TFMISSION_SURFACE_ATTACK;
    t.order = ORDER_TACTICAL;
    t.orderedSpeed = static_cast<int16_t>(c.speed);
    int32_t ashore = 0;
    bool inBattle = true;
    for (int32_t second = 0; second < 1800; ++second) {
      gClock.second = static_cast<int16_t>(second % 60);
      for (const int32_t phase : {0, 2, 4}) {
        gPassPhase = phase;
        // The guide sees the enemy, and its gunnery keeps the target it
        // can reach.
        gShipContactFlag[0] = 1;
        gSightMatrix[1 * kMaxShips + 0] = 1;
        g.mainTarget = c.gunsOnEnemy ? 0 : -1;
        TfUpdateAll();
        ShipMoveAll();
        ashore += GeoIsLand(Cell(g.x), Cell(g.y)) != 0 ? 1 : 0;
      }
      if (second < c.heldInBattle) inBattle = inBattle && t.order == ORDER_TACTICAL;
    }
    EXPECT_TRUE(inBattle);
    EXPECT_EQ(ashore, 0);
  }
}

}  // namespace
