// The layout of a task force as a scenario starts it: the line stations
// numbered around the flagship, the AA DEFENSE rings, and the positions
// taken from the stations.
#include <cmath>
#include <cstring>

#include "core/world/geo.h"
#include "editor/ed_class.h"
#include "editor/ed_map.h"
#include "platform/dlg.h"
#include "platform/inp.h"
#include "editor/ed_roster.h"
#include "editor/ed_ship.h"
#include "editor/ed_tf.h"
#include "tests/editor/ed_fixture.h"

namespace {

// Builds task forces from roster ships and checks where the layout, position and order commands
// put them. gEdSide, gEdTf and gEdShip select the records being worked on, so they are set before
// the commands run. A layout test adds ships, names a flagship with Lead, then calls a command,
// which works out each ship's station relative to the flagship and turns it into a map position by
// the flagship's heading. Orders toward a base go through a list: EdTfBaseList fills the rows, and
// the later commands take a row number, not a base index.
class EdFormationTest : public edtest::EdTest {
 protected:
  void SetUp() override {
    EdTest::SetUp();
    gEdSide = 0;
    gEdShip = -1;
    gEdTf = 3;
  }
  // A new ship of the type in task force 3, at sea; its slot.
  int32_t Add(int32_t type) {
    // The add command counts only free names, so the roster position is turned into a free row:
    // with entries free, taken, free, the third is row 1.
    for (int32_t e = 0, free = 0; gEdShipNames[gEdSide][e].shipClass != -1; ++e) {
      if (gEdShipNames[gEdSide][e].freeMark != -1) continue;
      if (EdClassType(gEdShipNames[gEdSide][e].shipClass) == type) {
        EXPECT_TRUE(EdShipAddFromRoster(free, -1, -1));
        // The add command leaves the new ship selected in gEdShip.
        ScenarioShip s = gEdShips[gEdSide][gEdShip];
        s.taskForce = 3;
        s.x = 700000000;
        s.y = 800000000;
        // Heading 0 is north and y grows southward, so a ship ahead has the smaller y.
        s.heading = 0.0f;
        s.speed = 12;
        gEdShips[gEdSide][gEdShip] = s;
        return gEdShip;
      }
      ++free;
    }
    ADD_FAILURE() << "no free name of type " << type;
    return -1;
  }
  void Lead(int32_t flagship, int32_t formation, int32_t spacing) {
    TaskForce tf = gEdTail.taskForces[gEdSide][3];
    tf.flagship = static_cast<int16_t>(flagship);
    // Clearing the guide makes the layout pick it, which the tests then check.
    tf.guide = -1;
    tf.formation = static_cast<int8_t>(formation);
    tf.spacing = spacing;
    gEdTail.taskForces[gEdSide][3] = tf;
  }
  static int32_t Y(int32_t k) { return gEdShips[gEdSide][k].stationY; }
  static int32_t X(int32_t k) { return gEdShips[gEdSide][k].stationX; }
};

TEST_F(EdFormationTest, OneShipStaysWhereItIsAsItsOwnGuide) {
  const int32_t f = Add(SHIPTYPE_DD);
  Lead(f, FORMATION_LINE_AHEAD, 100000);
  EdTfLayoutFormation();
  EXPECT_EQ(X(f), 0);
  EXPECT_EQ(Y(f), 0);
  EXPECT_EQ(+gEdShips[0][f].x, 700000000);
  EXPECT_EQ(+gEdTail.taskForces[0][3].guide, f);
}

// In the five-ship case the numbers fit a run of 1, -1, -2, -3, -4 that leaves out 0; the flagship
// in third place uses up -2, so the others hold 1, -1, -3 and -4.
TEST_F(EdFormationTest, LineStationsAreNumberedAroundTheFlagshipNeverZero) {
  const struct {
    const char* name;
    int32_t members, flagship, formation;
    int32_t v[4];  // the others' station numbers in slot order
  } cases[] = {
      {"line ahead of four led by the first", 4, 0, FORMATION_LINE_AHEAD, {-1, -2, -3, 0}},
      {"line ahead of five led by the third", 5, 2, FORMATION_LINE_AHEAD, {1, -1, -3, -4}},
      {"line abreast of three led by the last", 3, 2, FORMATION_LINE_ABREAST, {-1, -2, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a reset, ships from the case before would still be in task force 3 and take
    // stations.
    EdScenarioReset();
    gEdSide = 0;
    gEdTf = 3;
    int32_t slots[5];
    for (int32_t k = 0; k < c.members; ++k) slots[k] = Add(SHIPTYPE_DD);
    constexpr int32_t kSpacing = 50000;
    Lead(slots[c.flagship], c.formation, kSpacing);
    EdTfLayoutFormation();
    int32_t other = 0;
    for (int32_t k = 0; k < c.members; ++k) {
      const int32_t slot = slots[k];
      if (k == c.flagship) {
        EXPECT_EQ(X(slot), 0);
        EXPECT_EQ(Y(slot), 0);
        continue;
      }
      // The table leaves out the flagship, so this index moves on only for the other ships;
      // station -2 at a spacing of 50000 gives -100000.
      const int32_t offset = kSpacing * c.v[other++];
      EXPECT_EQ(+gEdShips[0][slot].guide, slots[c.flagship]);
      if (c.formation == FORMATION_LINE_AHEAD) {
        EXPECT_EQ(Y(slot), offset);
        EXPECT_EQ(X(slot), 0);
        // Heading north: a negative offset lies ahead, to the north.
        EXPECT_EQ(+gEdShips[0][slot].y, 800000000 + offset) << "slot " << slot;
        EXPECT_EQ(+gEdShips[0][slot].x, 700000000);
      } else {
        // Abreast, the offset goes into x instead, and a negative one lies to the west: -1 gives
        // 699950000.
        EXPECT_EQ(X(slot), offset);
        EXPECT_EQ(+gEdShips[0][slot].x, 700000000 + offset) << "slot " << slot;
      }
      EXPECT_EQ(+gEdShips[0][slot].speed, 12);
    }
  }
}

TEST_F(EdFormationTest, AaDefensePutsDestroyersOnTheOuterRingAroundACarrier) {
  const int32_t cv = Add(SHIPTYPE_CV);
  const int32_t dd[3] = {Add(SHIPTYPE_DD), Add(SHIPTYPE_DD), Add(SHIPTYPE_DD)};
  Lead(cv, FORMATION_AA_DEFENSE, 100000);
  EdTfLayoutFormation();
  // The ring lies four spacings of 100000 out, and three destroyers share it evenly, 360 / 3 = 120
  // degrees apart.
  const int32_t radius = 400000;
  const int32_t bearings[3] = {0, 120, 240};
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(X(dd[i]), static_cast<int32_t>(GeoSinDeg(static_cast<float>(bearings[i])) * radius));
    EXPECT_EQ(Y(dd[i]), static_cast<int32_t>(GeoCosDeg(static_cast<float>(bearings[i])) * radius));
    const double distance = std::hypot(gEdShips[0][dd[i]].x - 700000000.0, gEdShips[0][dd[i]].y - 800000000.0);
    EXPECT_NEAR(distance, radius, radius / 1000.0) << "the tables are whole degrees";
  }
  EXPECT_EQ(X(cv), 0);
  EXPECT_EQ(Y(cv), 0);
  EXPECT_EQ(+gEdTail.taskForces[0][3].guide, cv) << "the flagship guides in every formation";
}

TEST_F(EdFormationTest, APickedPositionMovesTheFlagshipAndTheFormationFollows) {
  const int32_t f = Add(SHIPTYPE_CA);
  const int32_t other = Add(SHIPTYPE_DD);
  Lead(f, FORMATION_LINE_AHEAD, 100000);
  TaskForce tf = gEdTail.taskForces[0][3];
  tf.route[0] = TfRoutePoint{720000000, 800000000};  // due east of the new point
  gEdTail.taskForces[0][3] = tf;
  // Point 0 is the start of the plot, so a count of 2 means one picked point, at index 1.
  gEdPlotCount = 2;
  gEdPlotX[1] = 710000000;
  gEdPlotY[1] = 800000000;
  EdTfSetPosition();
  EXPECT_EQ(+gEdShips[0][f].x, 710000000);
  EXPECT_NEAR(+gEdShips[0][f].heading, 90.0f, 0.5f) << "turned toward route point 0";
  EXPECT_EQ(+gEdShips[0][other].heading, +gEdShips[0][f].heading);
  // Two ships: the other's station number is -2 (never 0), two spacings ahead, east.
  EXPECT_EQ(+gEdShips[0][other].x, 710000000 + 200000);
  EXPECT_EQ(+gEdShips[0][other].y, 800000000);
  // Without a route the heading stays.
  tf.route[0] = TfRoutePoint{-1, -1};
  gEdTail.taskForces[0][3] = tf;
  const float heading = gEdShips[0][f].heading;
  gEdPlotX[1] = 705000000;
  EdTfSetPosition();
  EXPECT_EQ(+gEdShips[0][f].x, 705000000);
  EXPECT_EQ(+gEdShips[0][f].heading, heading);
}

TEST_F(EdFormationTest, OrdersStoreThePlottedPointsOrThePort) {
  const int32_t f = Add(SHIPTYPE_CA);
  Lead(f, FORMATION_LINE_AHEAD, 100000);
  TaskForce tf = gEdTail.taskForces[0][3];
  for (TfRoutePoint& p : tf.route) p = TfRoutePoint{-1, -1};
  tf.route[0] = TfRoutePoint{700000000, 700000000};  // due north
  tf.order = ORDER_GO_TO_POSITION;
  gEdTail.taskForces[0][3] = tf;
  // Starting at 45 makes the turn to north visible.
  gEdShips[0][f].heading = 45.0f;
  // Only the starting point plotted: the route stays, the flagship turns.
  gEdPlotCount = 1;
  EdTfApplyOrder(ORDER_FOLLOW_PLOT, -1);
  EXPECT_EQ(+gEdTail.taskForces[0][3].order, ORDER_GO_TO_POSITION);
  EXPECT_EQ(+gEdTail.taskForces[0][3].route[0].y, 700000000);
  EXPECT_NEAR(+gEdShips[0][f].heading, 0.0f, 0.5f);
  // A patrol line of two endpoints.
  gEdPlotCount = 3;
  gEdPlotX[1] = 710000000;
  gEdPlotY[1] = 800000000;
  gEdPlotX[2] = 720000000;
  gEdPlotY[2] = 810000000;
  EdTfApplyOrder(ORDER_PATROL_LINE, -1);
  const TaskForce line = gEdTail.taskForces[0][3];
  EXPECT_EQ(+line.order, ORDER_PATROL_LINE);
  EXPECT_EQ(+line.route[0].x, 710000000);
  EXPECT_EQ(+line.route[1].y, 810000000);
  // Plot points 1 and 2 become route points 0 and 1, with -1 after them where the route ends.
  EXPECT_EQ(+line.route[2].x, -1);
  // Return to a port of the side.
  int32_t port = -1;
  for (int32_t b = 0; b < EdBaseCount() && port == -1; ++b) {
    Base base = gEdTail.bases[b];
    // Only an active base is listed, so the port is opened before the list is built.
    base.state = 0;
    gEdTail.bases[b] = base;
    if (gNationSide[base.nation] == 0 && (base.portKind == 1 || base.portKind == 3)) port = b;
  }
  ASSERT_NE(port, -1);
  const int32_t rows = EdTfBaseList(0, -1, -1);
  int32_t row = -1;
  for (int32_t r = 0; r < rows; ++r)
    if (EdTfBaseRowBase(r) == port) row = r;
  ASSERT_NE(row, -1);
  EdTfApplyOrder(ORDER_RETURN_TO_BASE, row);
  const TaskForce home = gEdTail.taskForces[0][3];
  EXPECT_EQ(+home.mission, 5) << "COMPLETED";
  EXPECT_EQ(+home.order, ORDER_RETURN_TO_BASE);
  EXPECT_EQ(+home.orderTarget, port);
  EXPECT_EQ(+home.destX, +gEdTail.bases[port].approachX);
}

TEST_F(EdFormationTest, ABasePickedOnTheMapIsItsRowOfTheList) {
  for (int32_t b = 0; b < EdBaseCount(); ++b) gEdTail.bases[b].state = 0;
  const int32_t rows = EdTfBaseList(0, -1, -1);
  ASSERT_GE(rows, 2);
  // The last of at least two rows is used, so a pick index stuck at 0 would fail.
  const int32_t row = rows - 1;
  const Base b = gEdTail.bases[EdTfBaseRowBase(row)];
  EdMapSetZoom(6);
  // Base coordinates include kMapWorldOffset and the view centre doesn't. Clamping may move the
  // centre near an edge, so the click below is worked out from the clamped view.
  gEdMapView.centreX = b.x - kMapWorldOffset;
  gEdMapView.centreY = b.y - kMapWorldOffset;
  MapClampViewX(&gEdMapView);
  MapClampViewY(&gEdMapView);
  gEdMapClickMode = EDMAPMODE_PICK_OWN_BASE;
  InputEvent e{};
  e.kind = INP_EV_LEFT_DOWN;
  // The map picture begins 5 pixels right of and 30 below the pane's corner.
  e.x = gEdMapPane.x + 5 + MapViewToScreenX(gEdMapView, b.x);
  e.y = gEdMapPane.y + 30 + MapViewToScreenY(gEdMapView, b.y);
  EXPECT_EQ(EdMapMouse(&e), -1);
  EXPECT_EQ(gEdMapPickIndex, row);
  gEdMapClickMode = EDMAPMODE_SELECT;
}

TEST_F(EdFormationTest, NewTaskForcesAreNamedBySideAndSlot) {
  char name[22];
  EdTfSlotName(0, 0, name);
  EXPECT_STREQ(name, "TF A");
  EdTfSlotName(0, 9, name);
  EXPECT_STREQ(name, "TF J");
  // Side 0 uses letters with slot 0 as A; side 1 adds 101 to the slot, so 3 gives 104.
  EdTfSlotName(1, 3, name);
  EXPECT_STREQ(name, "TF 104");
}

TEST_F(EdFormationTest, ABaseDestinationIsItsApproachPointAndTheOrderGoesThere) {
  gEdSide = 1;
  int32_t own = -1;
  for (int32_t b = 0; b < EdBaseCount(); ++b) {
    Base base = gEdTail.bases[b];
    base.state = 0;
    // Giving every base the same state and keyBase leaves the side to decide the count expected
    // below.
    base.keyBase = 1;
    gEdTail.bases[b] = base;
    if (own == -1 && gNationSide[base.nation] == 1) own = b;
  }
  ASSERT_NE(own, -1);
  Base inactive = gEdTail.bases[own];
  inactive.state = -1;
  gEdTail.bases[own] = inactive;
  const int32_t rows = EdTfBaseList(1, -1, 3);
  // Inactive bases and the other side's are not listed.
  int32_t expected = 0;
  for (int32_t b = 0; b < EdBaseCount(); ++b)
    if (b != own && gNationSide[gEdTail.bases[b].nation] == 1) ++expected;
  EXPECT_EQ(rows, expected);
  EXPECT_GT(EdTfBaseList(1, -1, 1), rows) << "mode 1 lists the bases of any side";

  const int32_t f = Add(SHIPTYPE_CA);
  Lead(f, FORMATION_LINE_AHEAD, 100000);
  gEdTf = 3;
  TaskForce tf = gEdTail.taskForces[1][3];
  tf.mission = 3;  // DEFEND BASE
  gEdTail.taskForces[1][3] = tf;
  // The list is filled again because the mode 1 call above left bases of any side in it, and row 0
  // must come from mode 3.
  EdTfBaseList(1, -1, 3);
  EdTfPickDestination(0);
  const TaskForce after = gEdTail.taskForces[1][3];
  EXPECT_EQ(+after.order, ORDER_GO_TO_POSITION);
  EXPECT_EQ(+after.orderTarget, -1);
  // The base is kept as the mission's base and not as the order's target; the order itself goes to
  // the approach point.
  EXPECT_NE(+after.missionBase, -1);
  const Base target = gEdTail.bases[after.missionBase];
  EXPECT_EQ(+after.destX, +target.approachX);
  EXPECT_EQ(+after.destY, +target.approachY);
  // A row that is no base sets nothing.
  const TaskForce before = gEdTail.taskForces[1][3];
  // kMaxBases lies past the last possible row, and the byte comparison shows that no field
  // changed.
  EdTfPickDestination(kMaxBases);
  EXPECT_EQ(std::memcmp(&before, &gEdTail.taskForces[1][3], sizeof before), 0);
}

}  // namespace
