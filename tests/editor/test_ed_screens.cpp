// The BASE and SUB OPS screens' rules and commands, the side selector and
// the map pane's pick, on a new scenario of the first theatre; and the
// layout of the screens' panels and dialogs.
#include <cstring>

#include "core/world/db.h"
#include "editor/ed_base.h"
#include "editor/ed_controls.h"
#include "editor/ed_frame.h"
#include "editor/ed_map.h"
#include "editor/ed_screen.h"
#include "editor/ed_ship.h"
#include "editor/ed_sub.h"
#include "editor/ed_tf.h"
#include "tests/editor/ed_fixture.h"
#include "tests/support/dialog_layout.h"
#include "tests/support/dlg_fixture.h"

namespace {

// A troop, supply or fuel step moves by ten, and one that would pass the top settles on the last
// multiple of ten within the limit: 29,995 + 10 = 30,005 comes back as 29,990, and 99,995 as
// 99,990. A step below zero stops there, so 5 - 10 gives 0. Guns are clamped after the step, which
// is why a typed 150 drops to 99 and not 149.
TEST(EdBaseStepRules, EachFieldStepsWithinItsLimits) {
  const struct {
    const char* name;
    int32_t got, want;
  } cases[] = {
      {"guns up at 99", EdStepGuns(99, 1), 99},
      {"guns typed 150, stepped down", EdStepGuns(150, -1), 99},
      {"guns down at 0", EdStepGuns(0, -1), 0},
      {"victory up at 99,999", EdStepVictory(99999, 1), 99999},
      {"troops within ten of 30,000", EdStepTroops(29995, 1), 29990},
      {"troops up by ten", EdStepTroops(100, 1), 110},
      {"troops down below 0", EdStepTroops(5, -1), 0},
      {"supplies past 99,999", EdStepStores(99995, 1), 99990},
      {"fuel down by ten", EdStepStores(100, -1), 90},
  };
  // EXPECT with the row's name lets the remaining rules run after a failure and tells which one
  // failed.
  for (const auto& c : cases) EXPECT_EQ(+c.got, +c.want) << c.name;
}

// The hangar limit is on the sum of the eight slots: 100 + 100 already fills 200, so neither slot
// 0 nor the empty slot 2 can grow. The refused step returns 100 unchanged instead of cutting it to
// 99.
TEST(EdBaseStepRules, AircraftCountsStayWithinTheHangar) {
  const int32_t full[8] = {100, 100, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(EdStepAircraftCount(full, 0, 1, 200), 100) << "a full hangar refuses a step up";
  EXPECT_EQ(EdStepAircraftCount(full, 2, 1, 200), 0);
  EXPECT_EQ(EdStepAircraftCount(full, 0, -1, 200), 99) << "steps down are taken";
  // With room for 500 the hangar cannot be what holds slot 0 back, so this isolates the limit of
  // 99 per slot.
  const int32_t some[8] = {99, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(EdStepAircraftCount(some, 0, 1, 500), 99) << "a count stops at 99";
  EXPECT_EQ(EdStepAircraftCount(some, 1, -1, 500), 0);
}

class EdScreenTest : public edtest::EdTest {
 protected:
  void SetUp() override {
    EdTest::SetUp();
    DbLoadAircraft();
    // Both start on a real screen, so a gEdScreen of -1 later in a test comes from the command it
    // ran.
    gEdScreenRequest = gEdScreen = EDSCREEN_BASE;
  }
  // The bases of a side in table order.
  static std::vector<int32_t> BasesOf(int32_t side) {
    std::vector<int32_t> out;
    // A base stores its nation, not its side, so the side is looked up through gNationSide.
    for (int32_t b = 0; b < EdBaseCount(); ++b)
      if (gNationSide[gEdTail.bases[b].nation] == side) out.push_back(b);
    return out;
  }
};

TEST_F(EdScreenTest, NextAndPreviousBaseWalkTheSidesBasesAndWrap) {
  gEdSide = 1;
  const std::vector<int32_t> bases = BasesOf(1);
  // With a single base the first and last would be the same and the wrap would prove nothing;
  // size() - 2 below needs two as well.
  ASSERT_GE(bases.size(), 2u);
  gEdBase = bases.back();
  EXPECT_EQ(EdBaseNext(nullptr), DLG_RESULT_OK);
  EXPECT_EQ(gEdBase, bases.front()) << "past the last base comes the first";
  EXPECT_EQ(gEdScreen, -1) << "the screen is entered again";
  EdBasePrev(nullptr);
  EXPECT_EQ(gEdBase, bases.back()) << "before the first comes the highest";
  EdBasePrev(nullptr);
  EXPECT_EQ(gEdBase, bases[bases.size() - 2]);
}

TEST_F(EdScreenTest, ChangeSideGivesTheBaseToTheOtherSideEmptiedOfAircraftAndShips) {
  gEdSide = 1;
  const std::vector<int32_t> bases = BasesOf(1);
  ASSERT_GE(bases.size(), 2u);
  gEdBase = bases[0];
  Base b = gEdTail.bases[gEdBase];
  // The nation is set outright so that the change starts from a known value and the change back at
  // the end has a known result.
  b.nation = NATION_BRITISH;
  b.aircraft[3].type = 1;
  b.aircraft[3].assigned = 12;
  gEdTail.bases[gEdBase] = b;
  // One ship lies in this port and one in the side's next: only the first may lose its base, which
  // shows that the command compares base numbers and does not clear the whole side.
  ScenarioShip docked = gEdShips[1][0];
  docked.base = static_cast<int8_t>(gEdBase);
  gEdShips[1][0] = docked;
  ScenarioShip elsewhere = gEdShips[1][1];
  elsewhere.base = static_cast<int8_t>(bases[1]);
  gEdShips[1][1] = elsewhere;
  // The command moves gEdBase on, so the number is kept to find the changed base afterwards.
  const int32_t changed = gEdBase;

  EdBaseChangeSide(nullptr);
  const Base after = gEdTail.bases[changed];
  // The plus promotes a narrow integer field to int, so that a failure prints a number where an
  // int8_t would print as a character.
  EXPECT_EQ(+after.nation, NATION_GERMAN);
  for (const AircraftSlot& slot : after.aircraft) {
    EXPECT_EQ(+slot.type, 255);
    EXPECT_EQ(+slot.assigned, 0);
  }
  EXPECT_EQ(+gEdShips[1][0].base, -1) << "the ship in port there is unassigned";
  EXPECT_EQ(+gEdShips[1][1].base, bases[1]);
  EXPECT_EQ(gEdBase, bases[1]) << "the screen moves to the side's next base";
  EXPECT_EQ(gEdScreen, -1);
  // A German base goes to the British.
  gEdBase = changed;
  EdBaseChangeSide(nullptr);
  EXPECT_EQ(+gEdTail.bases[changed].nation, NATION_BRITISH);
}

// The radio's last argument is the chosen button, and the state is stored one lower: button 0
// becomes -1 and button 1 becomes 0.
TEST_F(EdScreenTest, StatusRadioWritesTheStateAndReentersTheScreen) {
  gEdBase = 0;
  EdBaseStatusRadio(1, nullptr, 0);
  EXPECT_EQ(+gEdTail.bases[0].state, -1) << "INACTIVE";
  EXPECT_EQ(gEdScreen, -1);
  EXPECT_EQ(EdBaseStatusRadio(1, nullptr, 1), 1);
  EXPECT_EQ(+gEdTail.bases[0].state, 0) << "ACTIVE";
}

// EdStepAircraftType numbers the types from 1 and keeps 0 for none, so number - 1 is the index
// into gAircraftTypes.
TEST_F(EdScreenTest, AircraftTypesStepPastThoseThatDoNotSuitTheBase) {
  Base b = gEdTail.bases[0];
  const int32_t nation = b.nation;
  const int32_t n = gAircraftTypeCount[nation];
  ASSERT_GT(n, 0);
  b.portKind = 0;  // a seaplane base
  gEdTail.bases[0] = b;
  int32_t number = 0;
  // These are n + 2 steps, one more than the n types and none together, so the walk comes round
  // past none even if every type suited.
  for (int32_t step = 0; step <= n + 1; ++step) {
    number = EdStepAircraftType(b, number, 1, n);
    if (number != 0) {
      EXPECT_GE(+gAircraftTypes[nation][number - 1].role, 5) << "type " << number - 1;
    }
  }
  // Stepping down from none starts at the last type that suits.
  number = EdStepAircraftType(b, 0, -1, n);
  for (int32_t t = n - 1; t >= 0; --t) {
    if (gAircraftTypes[nation][t].role >= 5) {
      EXPECT_EQ(number, t + 1);
      break;
    }
  }
  // Past the last type that suits comes none.
  int32_t last = 0;
  for (int32_t t = 0; t < n; ++t)
    if (gAircraftTypes[nation][t].role >= 5) last = t + 1;
  ASSERT_NE(last, 0) << "the data set has a seaplane type";
  EXPECT_EQ(EdStepAircraftType(b, last, 1, n), 0);
  // On a short runway a land type of runway category above 2 is refused.
  b.portKind = 2;
  b.runway = 0;
  // t0 refers into the loaded table, so the edits reach EdAircraftSuits. The checks are EXPECTs,
  // which do not leave the test, so the saved type is put back even when one fails.
  AircraftType& t0 = gAircraftTypes[nation][0];
  const AircraftType saved = t0;
  t0.role = 0;
  t0.runwayCategory = 3;
  EXPECT_FALSE(EdAircraftSuits(b, 0));
  b.runway = 1;
  EXPECT_TRUE(EdAircraftSuits(b, 0));
  t0 = saved;
}

TEST_F(EdScreenTest, TheSideSelectorMovesTheSelectionToTheNewSide) {
  gEdSide = 0;
  // A range holds the first and last slot, both included, so 0 to 2 is three ships. Slot 0 gets
  // task force 4 below so that gEdTf can be traced to the first ship.
  gEdSideRange[1][0] = 0;
  gEdSideRange[1][1] = 2;
  ScenarioShip first = gEdShips[1][0];
  first.taskForce = 4;
  gEdShips[1][0] = first;
  EXPECT_EQ(EdSideRadio(1, nullptr, 1), 1);
  EXPECT_EQ(gEdSide, 1);
  EXPECT_EQ(gEdBase, EdBaseFirstOfSide(1));
  EXPECT_EQ(gEdShip, 0);
  EXPECT_EQ(gEdTf, 4);
  EXPECT_EQ(gEdScreen, -1);
  // A side without ships has neither ship nor task force.
  EdSideRadio(1, nullptr, 0);
  EXPECT_EQ(gEdShip, -1);
  EXPECT_EQ(gEdTf, -1);
}

TEST_F(EdScreenTest, SubOpsRadiosChangeOnlyTheChosenSubmarine) {
  gEdSide = 1;
  gEdSub = -1;
  EdSubSetArea(1, nullptr, 6);
  EdSubStatusRadio(1, nullptr, 1);
  for (const SubPatrol& s : gEdTail.subPatrols[1]) {
    EXPECT_EQ(+s.state, -1) << "nothing is chosen: no record changes";
    EXPECT_EQ(+s.area, 0);
  }
  SubPatrol p = gEdTail.subPatrols[1][3];
  p.state = 0;
  p.area = 2;
  gEdTail.subPatrols[1][3] = p;
  // Selecting a row loads the radios' scratch values: the area as stored, and the state plus one,
  // so state 0 shows as button 1.
  EdSubSelect(nullptr, 3);
  EXPECT_EQ(gEdSub, 3);
  EXPECT_EQ(gEdDlgScratch[0], 2) << "the area radio shows its area";
  EXPECT_EQ(gEdDlgScratch[1], 1) << "and the status radio ON PATROL";
  EdSubSetArea(1, nullptr, 6);
  EXPECT_EQ(+gEdTail.subPatrols[1][3].area, 6) << "area 7 is stored as 6";
  EXPECT_EQ(+gEdTail.subPatrols[1][3].state, 0) << "and it stays on patrol";
  EdSubStatusRadio(1, nullptr, 0);
  EXPECT_EQ(+gEdTail.subPatrols[1][3].state, -1);
  EXPECT_EQ(+gEdTail.subPatrols[1][2].state, -1);
}

TEST_F(EdScreenTest, TheMapPickFindsBasesFirstThenShipsAtSea) {
  EdMapSetZoom(8);
  const Base b = gEdTail.bases[2];
  // The view centre is kept without kMapWorldOffset, which base coordinates include. Clamping can
  // shift the centre for a base near the map's edge, so the pointer is worked out from the clamped
  // view.
  gEdMapView.centreX = b.x - kMapWorldOffset;
  gEdMapView.centreY = b.y - kMapWorldOffset;
  MapClampViewX(&gEdMapView);
  MapClampViewY(&gEdMapView);
  InputEvent e{};
  e.x = gEdMapPane.x + 5 + MapViewToScreenX(gEdMapView, b.x);
  e.y = gEdMapPane.y + 30 + MapViewToScreenY(gEdMapView, b.y);
  // A base hides whatever else lies under the pointer.
  EXPECT_EQ(EdMapPick(&e), 2);
  EXPECT_EQ(gEdMapHoverKind, EDMAPPICK_BASE);
  EXPECT_EQ(std::strncmp(gEdMapHoverText, b.name, 21), 0);
  // A ship at sea far from every base, in the tactical view.
  EdMapSetZoom(1);
  gEdSideRange[0][0] = 0;
  gEdSideRange[0][1] = 0;
  ScenarioShip s = gEdShips[0][0];
  // Pixels times the scale give world units, so the ship appears 200 across and 150 down in the
  // view.
  s.x = gEdMapView.originX + kMapWorldOffset + 200 * gEdMapView.scale;
  s.y = gEdMapView.originY + kMapWorldOffset + 150 * gEdMapView.scale;
  s.base = -1;
  s.arrivalDelay = -1;
  std::snprintf(s.name, sizeof s.name, "%s", "TESTSHIP");
  gEdShips[0][0] = s;
  // The pointer is 7 pixels right of the ship and 7 above it, at 207, 143 in the view: the corner
  // of the area that still counts as a hit.
  e.x = gEdMapPane.x + 5 + 200 + 7;
  e.y = gEdMapPane.y + 30 + 150 - 7;
  bool baseNear = false;
  // A base this close to the pointer would be picked before the ship, so in that case the ship
  // checks are skipped.
  for (int32_t k = 0; k < EdBaseCount(); ++k) {
    const int32_t px = MapViewToScreenX(gEdMapView, gEdTail.bases[k].x);
    const int32_t py = MapViewToScreenY(gEdMapView, gEdTail.bases[k].y);
    baseNear = baseNear || (std::abs(px - 207) <= 7 && std::abs(py - 143) <= 7);
  }
  if (!baseNear) {
    EXPECT_EQ(EdMapPick(&e), 0);
    EXPECT_EQ(gEdMapHoverKind, EDMAPPICK_SHIP);
    e.x += 1;
    EXPECT_EQ(EdMapPick(&e), -1) << "8 pixels off is a miss";
  }
}

// NEW TASK FORCE is left out: its two lists both answer the scroll keys.
using EdScreenLayoutTest = dlgtest::DlgFixture;

TEST_F(EdScreenLayoutTest, TheScreensPanelsAndDialogsLieOnTheScreen) {
  const struct {
    Dialog* dialog;
    const char* name;
  } dialogs[] = {{&gEdBaseRight, "BASE right panel"},   {&gEdBaseLower, "BASE lower panel"},
                 {&gEdBaseDataDialog, "BASE DATA"},     {&gEdBaseAircraftDialog, "AIRCRAFT"},
                 {&gEdBaseLogisticsDialog, "LOGISTICS"}, {&gEdBaseRadarDialog, "RADAR"},
                 {&gEdSubRight, "SUBS"},                {&gEdSubLower, "SUB OPS lower panel"},
                 {&gEdSubNamesDialog, "SUB NAMES"},
                 {&gEdShipLower, "SHIP lower panel"},   {&gEdShipAddDialog, "ADD SHIP"},
                 {&gEdShipSetupDialog, "SETUP"},        {&gEdShipAircraftDialog, "SHIP AIRCRAFT"},
                 {&gEdShipCargoDialog, "CARGO"},        {&gEdShipRadarDialog, "SHIP RADAR"},
                 {&gEdShipRemoveDialog, "REMOVE SHIP"}, {&gEdMapPane, "map pane"},
                 {&gEdTfRight, "TF DATA"},              {&gEdTfLower, "TASK FORCE lower panel"},
                 {&gEdTfRemoveDialog, "REMOVE TF"},     {&gEdTfFormationDialog, "FORMATION"},
                 {&gEdTfSpacingDialog, "SPACING"},      {&gEdTfPositionPrompt, "TF POSITION"},
                 {&gEdTfMissionDialog, "TF MISSION"},
                 {&gEdTfFlagshipDialog, "SELECT FLAGSHIP"}, {&gEdTfDestinationPrompt, "DESTINATION"},
                 {&gEdTfSelectBasePrompt, "SELECT BASE"}, {&gEdTfOrdersDialog, "SET ORDERS"},
                 {&gEdTfPlotPrompt, "SET PLOT"},        {&gEdTfLinePrompt, "SET LINE"},
                 {&gEdTfBoxPrompt, "SET BOX"}};
  for (const auto& d : dialogs) {
    layouttest::CheckDialogLayout(d.dialog, d.name);
    // Each dialog is closed before the next row's turn, so the loop does not leave it open behind
    // another.
    DlgClose(d.dialog);
  }
}

}  // namespace
