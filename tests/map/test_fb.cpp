// The flag bridge's rules that do not need the screen: which buttons a unit
// is offered, the CARGO and FUEL sums, the usage text, the ship and contact
// lists, and the pane stack's focus.
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/session.h"
#include "core/world/scen.h"
#include "map/fb.h"
#include "map/fb_parts.h"
#include "platform/inp.h"
#include "stations/look.h"
#include "platform/ctl.h"
#include "tests/map/map_fixture.h"

namespace {

// Calls the flag bridge's functions directly on the game's global tables and reads the results
// back from the same globals. FbTest empties the task force slots, FbOrderTest adds a two-ship
// force and an enemy, and FbFormTest adds a base with four docked ships. Orders and missions take
// two calls: the first stores the pending choice and fills a pick list or plot, the second reads
// them, so the tests keep that order. Many checks use ship numbers, which follow from the order in
// which the ships are added.
class FbTest : public mapfix::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    for (int32_t s = 0; s < kSideCount; ++s)
      for (TaskForce& tf : gTaskForces[s]) tf.flagship = -1;
  }
  // The first ship added to a slot becomes its flagship and later calls leave it alone, so the
  // order of the calls decides who leads. This relies on SetUp having put -1 in the flagship of
  // each slot. The guide is not set here.
  int16_t TfShip(int8_t type, int16_t tf) {
    const int16_t i = AddShip(0, type, kMapWorldOffset, kMapWorldOffset, tf);
    if (gTaskForces[0][tf].flagship == -1) gTaskForces[0][tf].flagship = i;
    return i;
  }
};

TEST_F(FbTest, ButtonsOfferedFollowTheUnitAndThePortKind) {
  const int16_t base = AddBase(NATION_GERMAN, kMapWorldOffset, kMapWorldOffset);
  // SHIPS is expected for port kinds 1 and 3, AIR OPS for 2 and 3, and BASE for all three; FUEL
  // belongs to the task force alone.
  struct Case {
    int32_t unit;
    int8_t portKind;
    bool ships, fuel, base, air;
  } cases[] = {{0, 0, true, true, false, true},
               {kUnitBaseFirst + base, 1, true, false, true, false},
               {kUnitBaseFirst + base, 2, false, false, true, true},
               {kUnitBaseFirst + base, 3, true, false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit * 10 + c.portKind);
    gCurrentUnit = c.unit;
    gBases[base].portKind = c.portKind;
    EXPECT_EQ(FbButtonOffered(FBBUTTON_SHIPS), c.ships);
    EXPECT_EQ(FbButtonOffered(FBBUTTON_FUEL), c.fuel);
    EXPECT_EQ(FbButtonOffered(FBBUTTON_BASE), c.base);
    EXPECT_EQ(FbButtonOffered(FBBUTTON_AIR_OPS), c.air) << "an airfield or a task force";
    EXPECT_TRUE(FbButtonOffered(FBBUTTON_CARGO));
    EXPECT_TRUE(FbButtonOffered(FBBUTTON_CONTACTS));
  }
  // A ship unit is no base: its number must not reach the base table.
  gCurrentUnit = kUnitShipFirst + 3;
  EXPECT_EQ(FbCurrentBase(), -1);
}

TEST_F(FbTest, CargoSumsTheAfloatShipsOfTheTaskForceOrTakesTheBaseStocks) {
  const int16_t a = TfShip(SHIPTYPE_TR, 2), b = TfShip(SHIPTYPE_TR, 2), sunk = TfShip(SHIPTYPE_TR, 2);
  const int16_t other = TfShip(SHIPTYPE_TR, 3);
  gShips[a].cargoCapacity = 100, gShips[a].troops = 10, gShips[a].supplies = 20;
  gShips[b].cargoCapacity = 50, gShips[b].troops = 1, gShips[b].supplies = 2;
  gShips[b].status = SHIPSTATUS_OPERATIONAL;
  // The two ships that must stay out carry amounts that would show at once: with the sunk one the
  // capacity would be 1150, with the other force's ship 157.
  gShips[sunk].cargoCapacity = 1000, gShips[sunk].status = SHIPSTATUS_SUNK;
  gShips[other].cargoCapacity = 7;
  FbCargoValues v;
  // One of the two arguments names the unit and the other is -1. For a task force the field first
  // holds the capacity, 100 + 50 = 150; for a base the same field holds the fuel.
  FbComputeCargo(2, -1, &v);
  EXPECT_EQ(v.first, 150);
  EXPECT_EQ(v.troops, 11);
  EXPECT_EQ(v.supplies, 22);

  const int16_t base = AddBase(NATION_GERMAN, 0, 0);
  gBases[base].fuel = 5, gBases[base].supplies = 6, gBases[base].troops = 7;
  gBases[base].landedSupplies = 8, gBases[base].landedTroops = 9;
  FbComputeCargo(-1, base, &v);
  EXPECT_EQ(v.first, 5);
  EXPECT_EQ(v.supplies, 6);
  EXPECT_EQ(v.troops, 7);
  EXPECT_EQ(v.enemySupplies, 8);
  EXPECT_EQ(v.enemyTroops, 9);
}

TEST_F(FbTest, FuelShowsTheShipThatRunsDryFirst) {
  const int16_t slow = TfShip(SHIPTYPE_CA, 1), thirsty = TfShip(SHIPTYPE_DD, 1), stopped = TfShip(SHIPTYPE_DD, 1);
  // All three start with equal fuel and an equal cruise rate, so the ordered speed decides. Twice
  // the cruise speed doubles the use: 2 x 30 / 15 = 4 t/h, and 600 / 4 = 150 hours is the shortest
  // time.
  for (int16_t i : {slow, thirsty, stopped}) {
    gShips[i].cruiseSpeed = 15;
    gShips[i].fuelPerHour = 2.0f;
    gShips[i].fuelCapacity = 1000.0f;
    gShips[i].fuel = 600.0f;
  }
  gShips[slow].orderedSpeed = 15;      // 2 t/h, 300 h
  gShips[thirsty].orderedSpeed = 30;   // 4 t/h, 150 h
  gShips[stopped].orderedSpeed = 0;    // 1 t/h, 600 h
  gShips[thirsty].fuelCapacity = 800.0f;
  FbFuelValues v;
  FbComputeFuel(1, &v);
  EXPECT_EQ(v.capacity, 800);
  EXPECT_EQ(v.remaining, 600);
  EXPECT_EQ(v.duration, 150);
  EXPECT_FLOAT_EQ(v.usage, 4.0f);

  // Equal hours: the later ship in table order.
  gShips[slow].orderedSpeed = 30;
  // slow now burns 4 t/h too and also lasts 150 hours. Its capacity of 900 makes the tie visible,
  // since 800 can only come from thirsty.
  gShips[slow].fuelCapacity = 900.0f;
  FbComputeFuel(1, &v);
  EXPECT_EQ(v.capacity, 800);

  // A cruise speed of 0 divides nothing; no afloat ship gives zeros.
  gShips[thirsty].cruiseSpeed = 0;
  FbComputeFuel(1, &v);
  EXPECT_EQ(v.duration, 150);
  FbComputeFuel(7, &v);
  EXPECT_EQ(v.capacity, 0);
  EXPECT_EQ(v.duration, 0);
}

// The texts are those of printf's %.4G: trailing zeros go, and an exponent below -4 or from 4 up
// switches to the E form. 12345 lies exactly halfway between 1.234E+04 and 1.235E+04 and goes to
// the even digit, hence the 4; 12.3456 simply rounds up to 12.35.
TEST_F(FbTest, UsageIsWrittenWithFourSignificantDigits) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{1.0f, "1"}, {0.25f, "0.25"}, {7.539f, "7.539"}, {12.3456f, "12.35"}, {12345.0f, "1.234E+04"},
               {0.00001f, "1E-05"}};
  for (const auto& c : cases) {
    char text[24];
    FbFormatUsage(text, sizeof text, c.value);
    EXPECT_STREQ(text, c.text);
  }
}

TEST_F(FbTest, TaskForceShipListIsInTypeOrderWithTheFlagshipMarked) {
  const int16_t dd = TfShip(SHIPTYPE_DD, 4), cv = TfShip(SHIPTYPE_CV, 4), bb = TfShip(SHIPTYPE_BB, 4);
  const int16_t sunk = TfShip(SHIPTYPE_CA, 4);
  gShips[sunk].status = SHIPSTATUS_SUNK;
  gShips[bb].troops = 5;
  std::strcpy(gShips[cv].name, "Ark");
  gCurrentUnit = 4;
  ASSERT_EQ(FbBuildShipList(), 3);
  EXPECT_STREQ(gPickListText[0], "\x01   CV ARK");
  EXPECT_EQ(std::string(gPickListText[1]), std::string("L\x01 BB SHIP ") + std::to_string(bb));
  EXPECT_EQ(std::string(gPickListText[2]), std::string("* DD SHIP ") + std::to_string(dd));
  // For ship lists gPickListIndex is indexed by ship and gives the row, with -1 for a ship that is
  // not listed. Base lists use the same array the other way round, from row to base.
  EXPECT_EQ(gPickListIndex[cv], 0);
  EXPECT_EQ(gPickListIndex[dd], 2);
  EXPECT_EQ(gPickListIndex[sunk], -1);
}

TEST_F(FbTest, BaseShipListShowsThePortWorkOfShipsHomedThere) {
  const int16_t base = AddBase(NATION_GERMAN, 0, 0);
  gCurrentUnit = kUnitBaseFirst + base;
  // The LOADING row begins with 4, the same as its countdown, while the other timed states show a
  // letter and no number. ACTIVE has no prefix because such a ship gets no row at all.
  const struct {
    int8_t status;
    int32_t timer;
    const char* prefix;
  } cases[] = {{SHIPSTATUS_DOCKED, 0, "\x01   "}, {SHIPSTATUS_REPAIRING, 3, "R "}, {SHIPSTATUS_FUELING, 2, "F\x01 "},
               {SHIPSTATUS_UNLOADING, 1, "U "},   {SHIPSTATUS_LOADING, 4, "4\x01 "}, {SHIPSTATUS_ACTIVE, 0, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    // Resetting the count makes AddShip reuse entry 0 in each round, which keeps the name at SHIP
    // 0 and stops the ships of earlier rounds from adding rows.
    gShipCount = 0;
    const int16_t i = AddShip(0, SHIPTYPE_DD, 0, 0);
    gShips[i].homeBase = base;
    gShips[i].status = c.status;
    gShips[i].statusCountdown = c.timer;
    const int32_t rows = FbBuildShipList();
    if (c.prefix == nullptr) {
      EXPECT_EQ(rows, 0);
      continue;
    }
    ASSERT_EQ(rows, 1);
    EXPECT_EQ(std::string(gPickListText[0]), std::string(c.prefix) + "DD SHIP 0");
  }
  // A ship still to arrive is not in port yet.
  gShips[0].status = SHIPSTATUS_DOCKED;
  gShips[0].arrivalDelay = 2;
  EXPECT_EQ(FbBuildShipList(), 0);
}

TEST_F(FbTest, ContactsListTheOtherSidesContactsThenItsReportedLoneShips) {
  gPlayerSide = 0;
  for (Contact& c : gContacts[1]) c.state = kContactFree;
  gContacts[1][7].state = 0;
  TfShip(SHIPTYPE_CA, 0);
  const int16_t lone = AddShip(1, SHIPTYPE_DD, 0, 0), grouped = AddShip(1, SHIPTYPE_DD, 0, 0, 1);
  const int16_t unseen = AddShip(1, SHIPTYPE_DD, 0, 0);
  // grouped is reported just like lone but sails in task force 1, so it gets no row of its own.
  // unseen is alone but not reported, and the cruiser added above is the player's own.
  gShipContactFlag[lone] = gShipContactFlag[grouped] = 1;
  gShipContactFlag[unseen] = 0;
  gDifficulty = 0;
  ASSERT_EQ(FbContactsBuildList(), 2);
  EXPECT_STREQ(FbContactsRowText(0), "CONTACT 7");
  EXPECT_EQ(std::string(FbContactsRowText(1)).rfind("SHIP ", 0), 0u);
  EXPECT_EQ(FbContactsRowText(2), nullptr);
}

TEST_F(FbTest, RemovingAPaneMovesTheLaterOnesDownAndKeepsTheFocusBelow) {
  for (int32_t& s : FbPaneStack) s = 0;
  FbPaneStack[0] = FBPANE_RIGHT, FbPaneStack[1] = FBPANE_MAP, FbPaneStack[2] = FBPANE_BOTTOM;
  // The focus is on the bottom pane. When the map pane before it goes, that pane drops from slot 2
  // to slot 1 and the focus number must drop with it, or it would point at an empty slot.
  gFbFocusSlot = 2;
  FbRemovePane(FBPANE_MAP);
  EXPECT_EQ(FbPaneStack[0], FBPANE_RIGHT);
  EXPECT_EQ(FbPaneStack[1], FBPANE_BOTTOM);
  EXPECT_EQ(FbPaneStack[2], 0);
  EXPECT_EQ(gFbFocusSlot, 1);
  FbRemovePane(FBPANE_BOTTOM);
  FbRemovePane(FBPANE_RIGHT);
  EXPECT_EQ(gFbFocusSlot, -1);
}

}  // namespace

namespace {

class FbOrderTest : public FbTest {
 protected:
  void SetUp() override {
    FbTest::SetUp();
    flag_ = TfShip(SHIPTYPE_CA, 0);
    second_ = TfShip(SHIPTYPE_DD, 0);
    enemy_ = AddShip(1, SHIPTYPE_BB, kMapWorldOffset + 1000, kMapWorldOffset);
    gTaskForces[0][0].guide = flag_;
    gCurrentUnit = 0;
    gCurrentShip = flag_;
    gDifficulty = 0;
  }
  int16_t flag_ = -1, second_ = -1, enemy_ = -1;
};

// Rows 0 and 1 need no target: the order is written to the task force at once and the result is
// the navigation pane. The other rows store the pending order, name the pane to open and set what
// a click on the map will pick; TfApplyOrder finishes them.
TEST_F(FbOrderTest, EachMenuRowLeadsToItsOrderOrTargetPane) {
  const struct {
    int32_t row;
    int32_t result;
    int32_t clickMode;
  } cases[] = {{0, FBRIGHT_NAVIGATION, -1},
               {1, FBRIGHT_NAVIGATION, -1},
               {2, FBRIGHT_ORDER_SHIP_LIST, MAPMODE_PICK_OTHER_SHIP},
               {3, FBRIGHT_ORDER_SHIP_LIST, MAPMODE_PICK_SHIP},
               {4, FBRIGHT_ORDER_BOX, MAPMODE_BOX},
               {5, FBRIGHT_ORDER_LINE, MAPMODE_LINE},
               {6, FBRIGHT_ORDER_PLOT, MAPMODE_PLOT},
               {7, FBRIGHT_ORDER_BASE, MAPMODE_PICK_OWN_BASE},
               {8, FBRIGHT_ORDER_SHIP_LIST, MAPMODE_PICK_SHIP},
               {9, FBRIGHT_ORDER_SHIP_LIST, MAPMODE_PICK_SHIP}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // Both values are set again for each row. A click mode left by the row before cannot pass for
    // this one, and ORDER_FORMATION is not in the menu, so an order written at once shows up.
    gMapClickMode = -1;
    gTaskForces[0][0].order = ORDER_FORMATION;
    EXPECT_EQ(FbChooseOrder(c.row, 10000), c.result);
    EXPECT_EQ(gMapClickMode, c.clickMode);
    EXPECT_EQ(gFbPendingOrder, gFbOrderMenu[c.row]);
    if (c.result == FBRIGHT_NAVIGATION) {
      EXPECT_EQ(+gTaskForces[0][0].order, gFbOrderMenu[c.row]);
    }
  }
  // The plot starts at the guide.
  FbChooseOrder(6, 0);
  EXPECT_EQ(gPlotCount, 1);
  EXPECT_EQ(gPlotX[0], +gShips[flag_].x);
  // An order outside the menu opens SET ORDERS on MANUAL.
  EXPECT_EQ(FbOrderMenuRow(ORDER_FORMATION), 0);
  EXPECT_EQ(FbOrderMenuRow(ORDER_TORP_ATTACK), 9);
}

TEST_F(FbOrderTest, PlottedPointsBecomeTheRouteAndAnEmptyPlotChangesNothing) {
  TaskForce& tf = gTaskForces[0][0];
  tf.order = ORDER_NONE;
  // Choosing the plot row sets the count to 1, with the guide's position as point 0. That start
  // alone is no course to sail, so applying it leaves the order as it was.
  FbChooseOrder(6, 0);
  TfApplyOrder(nullptr, -1);
  EXPECT_EQ(+tf.order, ORDER_NONE);
  for (int32_t i = 1; i <= 3; ++i) {
    gPlotX[i] = 1000 * i;
    gPlotY[i] = 2000 * i;
  }
  // The four points include the start. The route leaves point 0 out: route[0] is plot point 1 with
  // x 1000, and route[2] is point 3 with y 2000 x 3 = 6000. The points after that are filled with
  // -1, which ends the route.
  gPlotCount = 4;
  TfApplyOrder(nullptr, -1);
  EXPECT_EQ(+tf.order, ORDER_FOLLOW_PLOT);
  EXPECT_EQ(+tf.route[0].x, 1000);
  EXPECT_EQ(+tf.route[2].y, 6000);
  EXPECT_EQ(+tf.route[3].x, -1);
  EXPECT_EQ(+tf.route[9].y, -1);
}

TEST_F(FbOrderTest, ShipPicksResolveOnlyThroughTheShipList) {
  TaskForce& tf = gTaskForces[0][0];
  tf.order = ORDER_NONE;
  // FOLLOW lists own ships but never the current one.
  FbChooseOrder(2, 10000);
  EXPECT_EQ(gPickListIndex[flag_], -1);
  ASSERT_EQ(gPickListIndex[second_], 0);
  // The distance passed as 10000 is stored times 100 as the offset.
  EXPECT_EQ(+tf.orderOffsetX, 1000000);
  // A row that no ship has changes nothing.
  TfApplyOrder(nullptr, 5);
  EXPECT_EQ(+tf.order, ORDER_NONE);
  TfApplyOrder(nullptr, 0);
  EXPECT_EQ(+tf.order, ORDER_FOLLOW);
  EXPECT_EQ(+tf.orderTarget, second_);

  // INTERCEPT lists the other side's ships the player sees; a sunk ship is
  // not a target.
  FbChooseOrder(3, 0);
  EXPECT_EQ(gPickListIndex[enemy_], -1);
  gShipContactFlag[enemy_] = 1;
  // The list is a snapshot: a change of sight or status shows only after another FbChooseOrder has
  // built it again.
  FbChooseOrder(3, 0);
  EXPECT_EQ(gPickListIndex[enemy_], 0);
  gShips[enemy_].status = SHIPSTATUS_SUNK;
  FbChooseOrder(3, 0);
  EXPECT_EQ(gPickListIndex[enemy_], -1);
  tf.order = ORDER_NONE;
  TfApplyOrder(nullptr, 0);
  EXPECT_EQ(+tf.order, ORDER_NONE);
}

TEST_F(FbOrderTest, ReturnToBaseSendsEveryAfloatMemberHome) {
  const int16_t port = AddBase(NATION_GERMAN, kMapWorldOffset + 5000, kMapWorldOffset);
  const int16_t airfield = AddBase(NATION_GERMAN, 0, 0);
  const int16_t enemy = AddBase(NATION_BRITISH, 0, 0);
  gBases[port].portKind = 1;
  gBases[airfield].portKind = 2;
  gBases[enemy].portKind = 1;
  // The approach lies 1000 units off the base's own x, so route[0] shows that the force is sent to
  // the approach point and not to the base itself.
  gBases[port].approachX = kMapWorldOffset + 4000;
  TaskForce& tf = gTaskForces[0][0];
  ASSERT_EQ(FbChooseOrder(7, 0), FBRIGHT_ORDER_BASE);
  EXPECT_EQ(gMapPaneList.count, 1);
  EXPECT_EQ(gPickListIndex[0], port);
  // A row past the list names no base.
  TfApplyOrder(nullptr, 1);
  EXPECT_NE(+tf.order, ORDER_RETURN_TO_BASE);
  TfApplyOrder(nullptr, 0);
  EXPECT_EQ(+tf.order, ORDER_RETURN_TO_BASE);
  EXPECT_EQ(+tf.mission, TFMISSION_COMPLETED);
  EXPECT_EQ(+gShips[flag_].homeBase, port);
  EXPECT_EQ(+gShips[second_].homeBase, port);
  EXPECT_EQ(+tf.route[0].x, kMapWorldOffset + 4000);
  EXPECT_EQ(+tf.route[1].x, -1);
}

TEST_F(FbOrderTest, NoTaskForceTakesNoOrder) {
  gCurrentUnit = -1;
  EXPECT_EQ(FbChooseOrder(1, 0), 0);
  gCurrentUnit = kUnitBaseFirst;
  // The order is set by hand, so TfApplyOrder is reached with an order waiting and a base as the
  // current unit; task force 0 must stay as it was.
  gFbPendingOrder = ORDER_FOLLOW;
  TfApplyOrder(nullptr, 0);
  EXPECT_EQ(+gTaskForces[0][0].order, 0);
}

}  // namespace

namespace {

// Ships 0 to 3 are a destroyer, a cruiser, a battleship and a second destroyer, docked at one
// German base that is the current unit. The tests below name them by these numbers, so a ship
// added earlier in SetUp would shift them.
class FbFormTest : public FbTest {
 protected:
  void SetUp() override {
    FbTest::SetUp();
    base_ = AddBase(NATION_GERMAN, kMapWorldOffset + 4000000, kMapWorldOffset + 4000000);
    gBases[base_].portKind = 1;
    // The approach lies 200000 units from the base in x, farther than the 100000 that the sailing
    // test allows, so ships left at the base would fail it.
    gBases[base_].approachX = kMapWorldOffset + 4200000;
    gCurrentUnit = kUnitBaseFirst + base_;
    for (int8_t type : {SHIPTYPE_DD, SHIPTYPE_CA, SHIPTYPE_BB, SHIPTYPE_DD}) Docked(type);
    gShips[3].fuel = 100.0f;  // under half its capacity: stays in port
  }
  int16_t Docked(int8_t type) {
    const int16_t i = AddShip(0, type, gBases[base_].x, gBases[base_].y);
    Ship& s = gShips[i];
    s.status = SHIPSTATUS_DOCKED;
    s.homeBase = base_;
    s.fuelCapacity = 1000.0f;
    s.fuel = 1000.0f;
    s.cruiseSpeed = 15;
    s.displacement = 10000;
    return i;
  }
  int16_t base_ = -1;
};

TEST_F(FbFormTest, ThreeShipsInPortFormATaskForceThatSailsForItsTarget) {
  gFbPendingMission = TFMISSION_SURFACE_ATTACK;
  FbFormCandidates();
  // Three of the four: ship 3 has 100 of 1000 fuel, below the half that a candidate needs.
  ASSERT_EQ(gFbCandidateCount, 3);
  // Type order: BB, CA, then the destroyer.
  EXPECT_EQ(gFbCandidates[0].ship, 2);
  EXPECT_EQ(gFbCandidates[1].ship, 1);
  EXPECT_EQ(gFbCandidates[2].ship, 0);
  EXPECT_STREQ(gFbCandidates[2].text, "  DD SHIP 0");
  for (int32_t i = 0; i < 3; ++i) gFbCandidates[i].list = 2;
  EXPECT_EQ(TfValidateMission(), -1);
  gFbChosenFlagship = 1;
  std::strcpy(gFbNewName, "TFA");
  // The target is plot point 0 here, and route[0] takes it over. That differs from the plot order,
  // where point 0 is the guide's position and is left out of the route.
  gPlotX[0] = kMapWorldOffset + 9000000;
  gPlotY[0] = kMapWorldOffset + 4200000;
  FbTargetSelect(nullptr, -1);

  const TaskForce& tf = gTaskForces[0][0];
  EXPECT_EQ(+tf.flagship, 1);
  EXPECT_EQ(+tf.guide, 1);
  EXPECT_STREQ(tf.name, "TFA");
  EXPECT_EQ(+tf.mission, TFMISSION_SURFACE_ATTACK);
  EXPECT_EQ(+tf.order, ORDER_FOLLOW_PLOT);
  EXPECT_EQ(+tf.formation, FORMATION_LINE_AHEAD);
  EXPECT_EQ(+tf.spacing, 100000);
  EXPECT_EQ(+tf.computer, 1);
  EXPECT_EQ(+tf.route[0].x, kMapWorldOffset + 9000000);
  for (int16_t i : {0, 1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(+gShips[i].taskForce, 0);
    EXPECT_EQ(+gShips[i].status, SHIPSTATUS_OPERATIONAL);
    EXPECT_LE(std::abs(gShips[i].x - gBases[base_].approachX), 100000);
    EXPECT_LE(std::abs(gShips[i].y - gBases[base_].approachY), 100000);
  }
  EXPECT_EQ(+gShips[1].orderedSpeed, 15);
  EXPECT_EQ(+gShips[3].status, SHIPSTATUS_DOCKED);
}

TEST_F(FbFormTest, AMissionBoundForABaseSailsThePresetRouteBetweenTheBases) {
  const int16_t target = AddBase(NATION_BRITISH, kMapWorldOffset + 9000000, kMapWorldOffset + 4200000);
  // The table holds a run of points for each ordered pair of bases, found by start times kMaxBases
  // plus target, so the way back has a run of its own.
  MapPoint* preset = gBaseRoutes[base_ * kMaxBases + target];
  for (int32_t k = 0; k < kRoutePoints; ++k) preset[k] = {-1, -1};
  preset[0] = {kMapWorldOffset + 5000000, kMapWorldOffset + 4100000};
  preset[1] = {kMapWorldOffset + 7000000, kMapWorldOffset + 4000000};
  gBases[target].bombardTarget = 1;
  gFbPendingMission = TFMISSION_BOMBARD;
  FbFormCandidates();
  ASSERT_GT(gFbCandidateCount, 0);
  for (int32_t i = 0; i < gFbCandidateCount; ++i) gFbCandidates[i].list = 2;
  gFbChosenFlagship = gFbCandidates[0].ship;
  ASSERT_EQ(FbBuildBaseList(1, -1, 0), 1);
  FbTargetSelect(nullptr, 0);

  const TaskForce& tf = gTaskForces[0][0];
  ASSERT_NE(+tf.flagship, -1);
  EXPECT_EQ(+tf.missionBase, target);
  EXPECT_EQ(+tf.route[0].x, +preset[0].x);
  EXPECT_EQ(+tf.route[1].x, +preset[1].x);
  EXPECT_EQ(+tf.route[2].x, +gBases[target].approachX) << "the route ends at the target's approach";
  EXPECT_EQ(+tf.route[3].x, -1);
  EXPECT_EQ(+tf.orderedSpeed, 15) << "the force sails at its guide's cruise speed";
  for (MapPoint& p : gBaseRoutes[base_ * kMaxBases + target]) p = {-1, -1};
}

TEST_F(FbFormTest, MissionsBarTheirShipTypesAndStaleChoicesCreateNothing) {
  Docked(SHIPTYPE_CV);
  Docked(SHIPTYPE_TR);
  const struct {
    int32_t mission;
    int32_t candidates;
  } cases[] = {{TFMISSION_BOMBARD, 3}, {TFMISSION_TRANSPORT, 4}, {TFMISSION_SURFACE_ATTACK, 3},
               {TFMISSION_DEFEND_BASE, 3}, {TFMISSION_CARRIER_OPS, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mission);
    gFbPendingMission = c.mission;
    FbFormCandidates();
    EXPECT_EQ(gFbCandidateCount, c.candidates);
  }
  // A base row past the list, or a ship that left port meanwhile: no task force.
  gFbPendingMission = TFMISSION_DEFEND_BASE;
  FbFormCandidates();
  FbBuildBaseList(0, -1, 3);
  gFbCandidates[0].list = 2;
  gFbChosenFlagship = gFbCandidates[0].ship;
  FbTargetSelect(nullptr, 5);
  EXPECT_EQ(+gTaskForces[0][0].flagship, -1);
  // The candidate list was filled while this ship was docked and still names it. FbTargetSelect
  // therefore has to look at the ship again before it makes a task force.
  gShips[gFbChosenFlagship].status = SHIPSTATUS_SUNK;
  FbTargetSelect(nullptr, 0);
  EXPECT_EQ(+gTaskForces[0][0].flagship, -1);
}

}  // namespace

namespace {

TEST_F(FbFormTest, PortWorkStartsForTheShipsMovedIntoTheWorkList) {
  gBases[base_].troops = 1000;
  gBases[base_].supplies = 300;
  gShips[0].cargoCapacity = 1000;  // a destroyer that can carry
  gShips[1].fuel = 500.0f;         // the cruiser needs fuel
  const struct {
    int32_t kind;
    int32_t candidates;
    int8_t status;
  } cases[] = {{0, 1, SHIPSTATUS_LOADING}, {2, 2, SHIPSTATUS_FUELING}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    FbWorkCandidates(c.kind);
    ASSERT_EQ(FbWorkListCount(1), c.candidates);
    FbWorkMove(1, 5);  // past the list: nothing moves
    EXPECT_EQ(FbWorkListCount(2), 0);
    FbWorkMove(1, 0);
    EXPECT_EQ(FbWorkListCount(2), 1);
    FbWorkStart(50, 50);
  }
  // 50 % of a thousand: 50 troops, and the supplies the base has left.
  EXPECT_EQ(+gShips[0].status, SHIPSTATUS_LOADING);
  // Half of the 1000 capacity is 500. At ten units of space for each of the troops that gives 50,
  // and 500 supplies are wanted but only 300 are there.
  EXPECT_EQ(+gShips[0].troops, 50);
  EXPECT_EQ(+gShips[0].supplies, 300);
  EXPECT_EQ(+gBases[base_].supplies, 0);
  EXPECT_EQ(+gBases[base_].troops, 950);
  // The fuel list takes the first needing fuel in type order: the cruiser.
  EXPECT_EQ(+gShips[1].status, SHIPSTATUS_FUELING);
  EXPECT_EQ(+gShips[2].status, SHIPSTATUS_DOCKED);
}

TEST_F(FbFormTest, ThePreviewsShowWhatTheBaseWouldKeep) {
  gBases[base_].troops = 1000;
  gBases[base_].supplies = 300;
  gBases[base_].fuel = 5000;
  gShips[0].cargoCapacity = 1000;  // 50 troops and 500 supplies at 50 %
  gShips[3].cargoCapacity = 200;   // 10 and 100
  FbWorkCandidates(0);
  ASSERT_EQ(FbWorkListCount(1), 2);
  struct Step {
    int32_t from, row;
    int32_t troops, supplies;
  } steps[] = {{1, 0, 950, 0},     // the first takes what supplies there are
               {1, 0, 950, 0},     // the next would take supplies none are left of
               {2, 0, 1000, 500}};  // taking one back returns its full share
  // The steps build on each other, since a move changes both the lists and the preview. In the
  // second one no supplies are left, so the ship adds nothing and the troops stay at 950 and do
  // not drop to 940.
  for (const Step& st : steps) {
    FbWorkMove(st.from, st.row);
    EXPECT_EQ(FbWorkPreview(0), st.troops);
    EXPECT_EQ(FbWorkPreview(1), st.supplies);
  }
  EXPECT_EQ(+gBases[base_].supplies, 300) << "only OK takes from the base";

  // FUEL: the fuel each ship lacks, and its fuel aboard on its row.
  gShips[1].fuel = 400.0f;
  std::strcpy(gShips[1].name, "Berwick");
  FbWorkCandidates(2);
  ASSERT_EQ(FbWorkListCount(1), 2);
  EXPECT_EQ(FbWorkPreview(2), 5000);
  // The 40 is the fuel aboard in percent, 400 of 1000, set straight after the name.
  EXPECT_STREQ(FbWorkRowText(1, 0), "CA Berwick40") << "as named, not upper-cased";
  FbWorkMove(1, 0);
  EXPECT_EQ(FbWorkPreview(2), 4400);
  FbWorkMove(2, 0);
  EXPECT_EQ(FbWorkPreview(2), 5000);
  EXPECT_EQ(FbWorkRowText(2, 0), nullptr);
}

}  // namespace

namespace {

TEST_F(FbTest, CombatIsOfferedAtAContestedBaseWithBothForcesAshore) {
  const int16_t base = AddBase(NATION_GERMAN, 0, 0);
  gCurrentUnit = kUnitBaseFirst + base;
  const struct {
    int8_t contested;
    int32_t troops, landed;
    bool offered;
  } cases[] = {{1, 10, 5, true}, {0, 10, 5, false}, {1, 0, 5, false}, {1, 10, 0, false}};
  for (const auto& c : cases) {
    gBases[base].groundCombat = c.contested;
    gBases[base].troops = c.troops;
    gBases[base].landedTroops = c.landed;
    EXPECT_EQ(FbButtonOffered(FBBUTTON_COMBAT), c.offered) << int(c.contested) << c.troops << c.landed;
  }
  // Never for a task force, and NAV only for one.
  gCurrentUnit = 0;
  EXPECT_FALSE(FbButtonOffered(FBBUTTON_COMBAT));
  EXPECT_TRUE(FbButtonOffered(FBBUTTON_NAV));
}

}  // namespace
namespace {

TEST_F(FbTest, RemovingShipsLeavesTheFlagshipAndFreesTheSlotWithTheLast) {
  const int16_t flag = TfShip(SHIPTYPE_CA, 5), other = TfShip(SHIPTYPE_DD, 5);
  gTaskForces[0][5].guide = flag;
  gShips[other].order = ORDER_FORMATION;
  gCurrentShip = other;
  gStationCurrent = STATION_FLAG_BRIDGE;
  TfRemoveShip(0, 5, other);
  EXPECT_EQ(+gShips[other].taskForce, -1);
  EXPECT_EQ(+gShips[other].order, ORDER_NONE);
  EXPECT_EQ(+gTaskForces[0][5].flagship, flag);
  // The current ship left: the flagship becomes current and the station is rebuilt.
  EXPECT_EQ(gCurrentShip, flag);
  EXPECT_EQ(gStationCurrent, -1);
  // The last ship: no one is asked, the slot is free.
  TfRemoveShip(0, 5, flag);
  EXPECT_EQ(+gTaskForces[0][5].flagship, -1);
  EXPECT_EQ(gCurrentShip, -1);
  // Indices outside the tables change nothing.
  TfRemoveShip(0, 10, flag);
  TfRemoveShip(2, 5, flag);
  TfRemoveShip(0, 5, 250);
}

}  // namespace

namespace {

TEST_F(FbTest, TheViewKeysTurnAndZoomTheStripOnlyWhileItIsOpen) {
  struct Case {
    uint16_t key;
    float bearing;
    int16_t zoom;
  };
  // Comma and full stop turn by 1 degree, the less-than and greater-than keys by 10. From 5.5 a
  // turn of -10 gives -4.5, which wraps to 355.5. The slash is expected to leave the zoom at 3,
  // the top of its range, and the question mark lowers it by one.
  const Case cases[] = {{',', 4.5f, 3}, {'.', 6.5f, 3}, {'<', 355.5f, 3}, {'>', 15.5f, 3}, {'/', 5.5f, 3},
                        {'?', 5.5f, 2}};
  gFbBottomMode = FBBOTTOM_VIEW;
  gFb.bottomOpen = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    gViewBearing = 5.5f;
    gViewZoom = 3;
    InputEvent e{};
    FbHandleKey(c.key, &e);
    EXPECT_EQ(gViewBearing, c.bearing);
    EXPECT_EQ(gViewZoom, c.zoom);
  }
  gViewZoom = 0;
  FbHandleKey('?', nullptr);
  EXPECT_EQ(gViewZoom, 0) << "the zoom stays within 0..3";
  gFb.bottomOpen = 0;
  gViewBearing = 5.5f;
  FbHandleKey('<', nullptr);
  EXPECT_EQ(gViewBearing, 5.5f) << "with the strip closed the keys turn nothing";
  gFbBottomMode = FBBOTTOM_CARGO;
}

}  // namespace
