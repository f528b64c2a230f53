// Edits on the screens that would leave a scenario the game cannot play:
// each is refused, repaired on the spot, or left for SAVE's check to refuse
// with its notice.
#include <cstring>
#include <string>

#include "core/world/world.h"
#include "editor/ed_base.h"
#include "editor/ed_class.h"
#include "editor/ed_file.h"
#include "editor/ed_map.h"
#include "editor/ed_roster.h"
#include "editor/ed_ship.h"
#include "editor/ed_tf.h"
#include "platform/dlg.h"
#include "platform/inp.h"
#include "tests/editor/ed_fixture.h"

namespace {

// A port in play for each side with two ships in a task force at sea, the
// first of them its flagship: a scenario the save accepts.
class EdRefusalTest : public edtest::EdTest {
 public:
  void SetUp() override {
    EdTest::SetUp();
    // The set-up lives in Arrange because the case loop of the first test calls it again before
    // each edit; whatever one case left behind must not decide the next one's result.
    Arrange();
  }
  void Arrange() {
    EdRosterBuild();
    EdScenarioReset();
    // Arrange runs more than once on the same fixture, and the search below takes a base only
    // while its entry is still -1, so old finds have to be cleared first.
    port_[0] = port_[1] = spare_[0] = spare_[1] = -1;
    for (int32_t b = 0; b < EdBaseCount(); ++b) {
      const Base& base = gEdTail.bases[b];
      const int32_t side = gNationSide[base.nation];
      // The first base of a side with port kind 1 or 3 becomes its port. The first base that fails
      // this test, for its kind or because the port is already found, becomes the spare. With
      // kinds 3, 3, 3 the first is the port, the second the spare and the third is ignored.
      if (port_[side] == -1 && (base.portKind == 1 || base.portKind == 3)) port_[side] = b;
      else if (spare_[side] == -1) spare_[side] = b;
    }
    ASSERT_NE(port_[0], -1);
    ASSERT_NE(port_[1], -1);
    // Only side 1's spare is required, since InPort is the one place that uses a spare.
    ASSERT_NE(spare_[1], -1);
    for (int32_t side = 0; side < kSideCount; ++side) {
      // State 0 puts a base in play; the reset above leaves each at -1.
      gEdTail.bases[port_[side]].state = 0;
      for (int32_t k = 0; k < 2; ++k) {
        const ShipNameEntry& e = gEdShipNames[side][k];
        ScenarioShip s = gEdShips[side][k];
        s.shipClass = static_cast<int16_t>(e.shipClass);
        std::memcpy(s.name, e.name, sizeof s.name);
        // gEdClass holds one class at a time, so the ship's class must be loaded before its fuel
        // capacity is read from there.
        EdClassLoad(e.shipClass);
        s.fuel = static_cast<int32_t>(gEdClass.tmpl.fuelCapacity);
        // Base and delay both at -1 mean at sea. Task force 0 and guide 0 then tie the ship to the
        // slot whose flagship is set further down.
        s.base = -1;
        s.arrivalDelay = -1;
        s.taskForce = 0;
        s.order = ORDER_FORMATION;
        s.guide = 0;
        gEdShips[side][k] = s;
      }
      // The range holds the first and last slot, both included, so 0 to 1 is two ships.
      gEdSideRange[side][0] = 0;
      gEdSideRange[side][1] = 1;
      TaskForce tf = gEdTail.taskForces[side][0];
      tf.flagship = 0;
      tf.guide = 0;
      gEdTail.taskForces[side][0] = tf;
    }
    // The edits under test act on the current selection, not on arguments: side 1, its flagship in
    // slot 0, its task force 0 and its port.
    gEdSide = 1;
    gEdTf = 0;
    gEdShip = 0;
    gEdBase = port_[1];
  }
  // The ships of side 1 in port at its base, its task force dissolved, and
  // a second base of the side in play.
  void InPort() {
    for (int32_t k = 0; k < 2; ++k) {
      ScenarioShip s = gEdShips[1][k];
      s.base = static_cast<int8_t>(port_[1]);
      // A delay of 0 is a ship already in port, where -1 goes with a ship that has no base.
      s.arrivalDelay = 0;
      s.taskForce = -1;
      gEdShips[1][k] = s;
    }
    TaskForce tf = gEdTail.taskForces[1][0];
    // A flagship of -1 marks the task-force slot as free. The members were taken out above, so no
    // ship still points at it.
    tf.flagship = -1;
    gEdTail.taskForces[1][0] = tf;
    // With the spare active, side 1 still has a base in play after a case takes its port away.
    gEdTail.bases[spare_[1]].state = 0;
  }
  static std::string Name(int32_t side, int32_t slot) {
    // The length is bounded by the field, so a name that fills it without a closing zero is still
    // read within its bounds.
    return std::string(gEdShips[side][slot].name, strnlen(gEdShips[side][slot].name, sizeof gEdShips[side][slot].name));
  }
  int32_t port_[kSideCount] = {-1, -1};
  int32_t spare_[kSideCount] = {-1, -1};
};

// What the edits of a case must not touch, read before them.
int32_t gSideRangeBefore = 0;
// These values sit at namespace scope because the cases are plain function pointers: their lambdas
// can capture nothing, so an edit and its check have no locals to share.
int32_t gSearchBefore = 0;

TEST_F(EdRefusalTest, BrokenEditsAreRepairedOrRefusedWithTheirNotice) {
  // The untouched arrangement must pass first; otherwise a refusal below would not prove that the
  // edit caused it.
  ASSERT_TRUE(EdScenarioCheck().ok);
  const struct {
    const char* name;
    void (*edit)(EdRefusalTest&);
    void (*repaired)(EdRefusalTest&);  // what the edit leaves behind
    bool saves;
    // Otherwise the save's notice: the name of side 1's ship in `ship`
    // first when `lines[0]` is null.
    int32_t ship;
    const char* lines[3];
  } cases[] = {
      {"SETUP's task-force field offers only the side's own task forces",
       [](EdRefusalTest&) {
         // Side 0 gets a task force in slot 3, while side 1 has only slot 0. Stepping on from 0
         // must therefore come back to 0; a 3 would point the ship at a slot that is free on its
         // own side.
         TaskForce other = gEdTail.taskForces[0][3];
         other.flagship = 1;
         gEdTail.taskForces[0][3] = other;
         ScenarioShip s = gEdShips[1][1];
         s.taskForce = static_cast<int16_t>(EdStepTfField(0, 1));
         gEdShips[1][1] = s;
       },
       [](EdRefusalTest&) {
         EXPECT_EQ(EdStepTfField(0, 1), 0) << "side 0's task force 3 is not offered";
         EXPECT_EQ(EdStepTfField(0, -1), 0);
         // From -1, no task force, one step up reaches the side's only one.
         EXPECT_EQ(EdStepTfField(-1, 1), 0);
       },
       true, -1, {}},
      {"removing a flagship dissolves its task force",
       [](EdRefusalTest&) {
         gEdShip = 0;
         EdShipRemoveCurrent();
       },
       [](EdRefusalTest&) {
         EXPECT_EQ(+gEdTail.taskForces[1][0].flagship, -1);
         // The second ship has moved down into slot 0. The expected notice names slot 0 as it
         // stands after the edit, and so names this remaining ship.
         EXPECT_EQ(gEdSideRange[1][1], 0);
         EXPECT_EQ(+gEdShips[1][0].taskForce, -1) << "the ship left at sea is in no task force";
       },
       false, 0, {nullptr, "NOT ASSIGNED TO A VALID TASK FORCE.", "CHECK ALL ASSIGNMENTS."}},
      {"REMOVE TF frees every member",
       [](EdRefusalTest&) { EdTfRemoveCurrent(); },
       [](EdRefusalTest&) {
         EXPECT_EQ(+gEdTail.taskForces[1][0].flagship, -1);
         EXPECT_EQ(+gEdShips[1][0].taskForce, -1);
         EXPECT_EQ(+gEdShips[1][1].taskForce, -1);
       },
       false, 0, {nullptr, "NOT ASSIGNED TO A VALID TASK FORCE.", "CHECK ALL ASSIGNMENTS."}},
      {"a base put out of play with ships in port there",
       [](EdRefusalTest& t) {
         t.InPort();
         ASSERT_TRUE(EdScenarioCheck().ok);
         EdBaseStatusRadio(1, nullptr, 0);
       },
       [](EdRefusalTest& t) { EXPECT_EQ(+gEdTail.bases[t.port_[1]].state, -1); },
       false, 0, {nullptr, "ASSIGNED TO AN INACTIVE BASE.", "CHECK ALL ASSIGNMENTS."}},
      {"a base given to the other side with ships in port there",
       [](EdRefusalTest& t) {
         t.InPort();
         EdBaseChangeSide(nullptr);
       },
       [](EdRefusalTest& t) {
         EXPECT_EQ(gNationSide[gEdTail.bases[t.port_[1]].nation], 0);
         // InPort had already taken the ships out of their task force, so losing the base leaves
         // them with neither, and the notice is the one about task forces.
         EXPECT_EQ(+gEdShips[1][0].base, -1) << "no ship stays in an enemy port";
         EXPECT_EQ(+gEdShips[1][1].base, -1);
       },
       false, 0, {nullptr, "NOT ASSIGNED TO A VALID TASK FORCE.", "CHECK ALL ASSIGNMENTS."}},
      {"no 201st ship is added",
       [](EdRefusalTest&) {
         // The last slots are set so that both sides together hold exactly kMaxShips. Only the
         // ranges change; no ship records are filled in.
         gEdSideRange[0][1] = kEdShipsPerSide - 1;
         gEdSideRange[1][1] = kMaxShips - kEdShipsPerSide - 1;
         gSideRangeBefore = gEdSideRange[1][1];
         EXPECT_FALSE(EdShipAddFromRoster(0, -1, 0));
       },
       [](EdRefusalTest&) {
         EXPECT_EQ(gEdSideRange[1][1], gSideRangeBefore);
         EXPECT_EQ(+gEdShipNames[1][0].freeMark, -1) << "no name was taken";
         // The ranges go back to two ships a side, so that the check that follows does not take in
         // slots that were never filled.
         gEdSideRange[0][1] = 1;
         gEdSideRange[1][1] = 1;
       },
       true, -1, {}},
      {"a plotted course longer than the route keeps its first ten legs",
       [](EdRefusalTest&) {
         for (int32_t k = 0; k < kEdPlotSlots; ++k) {
           // Each slot gets its own x, so a shifted copy would show. Plot point 0 is the start and
           // is not stored: route[0].x must be 701000000, the x of point 1.
           gEdPlotX[k] = 700000000 + 1000000 * k;
           gEdPlotY[k] = 700000000;
         }
         gEdPlotCount = kEdPlotSlots;
         // The search setting is the witness for an overrun: a leg too many would change it.
         gSearchBefore = gEdTail.taskForces[1][0].searchSetting;
         EdTfApplyOrder(ORDER_FOLLOW_PLOT, -1);
       },
       [](EdRefusalTest&) {
         const TaskForce tf = gEdTail.taskForces[1][0];
         EXPECT_EQ(+tf.order, +ORDER_FOLLOW_PLOT);
         for (int32_t k = 0; k < kTfRoutePoints; ++k) EXPECT_EQ(tf.route[k].x, gEdPlotX[k + 1]) << k;
         EXPECT_EQ(tf.searchSetting, gSearchBefore) << "nothing is written past the route";
       },
       true, -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters: a fresh arrangement, the edit, what it left behind, and only then the
    // save's check, since a repair function may itself put state back.
    Arrange();
    c.edit(*this);
    c.repaired(*this);
    const ScenValidation v = EdScenarioCheck();
    EXPECT_EQ(v.ok, c.saves);
    if (c.saves) continue;
    EXPECT_EQ(std::string(v.lines[0]), c.lines[0] != nullptr ? std::string(c.lines[0]) : Name(1, c.ship));
    EXPECT_STREQ(v.lines[1], c.lines[1]);
    EXPECT_STREQ(v.lines[2], c.lines[2]);
  }
}

TEST_F(EdRefusalTest, NoPlottingModeTakesATwelfthPoint) {
  EdMapSetZoom(1);
  InputEvent e{};
  e.kind = INP_EV_LEFT_DOWN;
  // A sea pixel of the view, found from the map's own land test.
  bool found = false;
  for (int32_t py = 10; py < 290 && !found; py += 10)
    for (int32_t px = 10; px < 390 && !found; px += 10)
      if (EdMapIsLandAtPixel(px, py) == 0 && EdMapIsLandAtPixel(px + 1, py) == 0) {
        e.x = gEdMapPane.x + 5 + px;
        e.y = gEdMapPane.y + 30 + py;
        found = true;
      }
  ASSERT_TRUE(found);
  for (const int32_t mode : {EDMAPMODE_POINT, EDMAPMODE_PLOT, EDMAPMODE_LINE, EDMAPMODE_BOX}) {
    SCOPED_TRACE(mode);
    gEdMapClickMode = mode;
    // Ten of the eleven slots are taken, which leaves room for exactly one more point.
    gEdPlotCount = kEdPlotSlots - 1;
    // The tenth point is put at the world position of the coming click, undoing the pane offsets 5
    // and 30, so the new leg has no length and cannot cross land.
    gEdPlotX[kEdPlotSlots - 2] = gEdMapView.originX + kMapWorldOffset + (e.x - gEdMapPane.x - 5) * gEdMapView.scale;
    gEdPlotY[kEdPlotSlots - 2] = gEdMapView.originY + kMapWorldOffset + (e.y - gEdMapPane.y - 30) * gEdMapView.scale;
    EdMapMouse(&e);
    EXPECT_EQ(gEdPlotCount, kEdPlotSlots) << "the eleventh point is taken";
    const int32_t x = gEdPlotX[kEdPlotSlots - 1];
    // The second click is one pixel off, so that overwriting the last slot would show as a changed
    // x even with the count unchanged.
    e.x += 1;
    EdMapMouse(&e);
    e.x -= 1;
    EXPECT_EQ(gEdPlotCount, kEdPlotSlots) << "the twelfth is not";
    EXPECT_EQ(gEdPlotX[kEdPlotSlots - 1], x);
  }
  // The click mode is global and would otherwise carry over into later tests.
  gEdMapClickMode = EDMAPMODE_SELECT;
}

}  // namespace
