// The ship bridge's orders without the screen: what each SET ORDERS row
// leads to and what the pick then writes into the ship, the speed and
// course the dialogs' OK writes, the gunnery targets, and the ships that
// take no order.
#include <gtest/gtest.h>

#include <vector>

#include "core/world/shiparrays.h"
#include "map/fb.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "sim/ship.h"
#include "stations/brg.h"
#include "tests/map/map_fixture.h"

namespace {

// Gives orders to a ship in a small map world and checks what ends up in its fields, with no
// dialog drawn. Most orders take two steps: BrgChooseOrder or BrgSetTarget1 and its twin set the
// map's click mode and fill the pick list, and BrgApplyOrderPick then writes the row picked or the
// points plotted. Between the two, gBrgPendingOrder holds the order chosen from the menu. The
// fixture's own ship is the current ship, a second one is on its side and a third is the enemy.
class BrgOrderTest : public mapfix::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    own_ = AddShip(0, SHIPTYPE_CL, mapfix::CellX(100), mapfix::CellX(100));
    friend_ = AddShip(0, SHIPTYPE_DD, mapfix::CellX(110), mapfix::CellX(100));
    enemy_ = AddShip(1, SHIPTYPE_CA, mapfix::CellX(120), mapfix::CellX(100));
    for (int16_t i : {own_, friend_, enemy_}) {
      gShips[i].maxSpeed = 30;
      gShipContactFlag[i] = 1;
      // A point of -1 is unused, and the first of them ends a ship's waypoints.
      for (PlotPoint& p : gShipPlots[i]) p = {-1, -1};
    }
    gCurrentShip = own_;
    // Known starting values, so that a refused order can be seen to leave them alone.
    gShips[own_].orderedHeading = 90.0f;
    gShips[own_].orderedSpeed = 10;
    gBrgPanelNo = BRGPANEL_NAVIGATION;
    gBrgPendingOrder = -1;
  }
  // The ship arrays may still point at tubes_ or at a rudder array local to a test. They have to
  // let go of both before that memory is gone.
  void TearDown() override {
    for (int16_t i : {own_, friend_, enemy_}) {
      gShipTorpMountCount[i] = 0;
      gShipTorpMounts[i] = nullptr;
      gShipRudders[i] = nullptr;
      gShipSystemListLength[i][SYSLIST_RUDDERS] = 0;
      ShipSystemsChanged(i);
    }
    MapTest::TearDown();
  }
  // Menu rows are not the order values, so the tests ask for the row rather than writing it down.
  int32_t Row(int32_t order) { return FbOrderMenuRow(order); }

  int16_t own_ = -1, friend_ = -1, enemy_ = -1;
  TorpMount tubes_{};
};

TEST_F(BrgOrderTest, EachOrderRowOpensItsPickAndThePickSetsTheOrder) {
  gShipTorpMounts[own_] = &tubes_;
  gShipTorpMountCount[own_] = 1;
  struct Case {
    int32_t order;
    // The distance from the dialog is stored at 100 units to the yard: 2500 becomes 250000. With 0
    // the offsets keep their -1.
    int32_t yards;
    int32_t panel;
    int32_t clickMode;
    int16_t pickedShip;  // the ship whose list row is picked
    int32_t offset;      // the follow offsets written, -1 untouched
  };
  const Case cases[] = {
      {ORDER_FOLLOW, 2500, BRGPANEL_SELECT_SHIP, MAPMODE_PICK_OTHER_SHIP, friend_, 250000},
      {ORDER_SHADOW, 8000, BRGPANEL_SELECT_SHIP, MAPMODE_PICK_SHIP, enemy_, 800000},
      {ORDER_INTERCEPT, 0, BRGPANEL_SELECT_SHIP, MAPMODE_PICK_SHIP, enemy_, -1},
      {ORDER_TORP_ATTACK, 0, BRGPANEL_SELECT_SHIP, MAPMODE_PICK_SHIP, enemy_, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    Ship& s = gShips[own_];
    // Wiped for each case, or the order of the case before could pass for this one's.
    s.order = ORDER_NONE;
    s.orderTarget = -1;
    s.orderX = s.orderY = -1;
    EXPECT_EQ(BrgChooseOrder(Row(c.order), c.yards), c.panel);
    EXPECT_EQ(gMapClickMode, c.clickMode);
    EXPECT_EQ(gBrgPendingOrder, c.order);
    EXPECT_EQ(+s.orderX, c.offset);
    EXPECT_EQ(+s.orderY, c.offset);
    // FOLLOW lists the player's other ships, the rest the enemy's.
    EXPECT_EQ(gPickListIndex[own_], -1);
    // For a ship pick gPickListIndex goes from ship to row, with -1 for a ship not listed. For a
    // base pick it goes from row to base.
    ASSERT_GE(gPickListIndex[c.pickedShip], 0);
    EXPECT_EQ(+s.order, ORDER_NONE);  // nothing before the pick
    EXPECT_EQ(BrgApplyOrderPick(nullptr, gPickListIndex[c.pickedShip]), BRGPANEL_NAVIGATION);
    EXPECT_EQ(+s.order, c.order);
    EXPECT_EQ(+s.orderTarget, c.pickedShip);
  }
  // A row that names no ship changes nothing.
  BrgChooseOrder(Row(ORDER_INTERCEPT), 0);
  // The loop left an order behind; cleared so that a stray write by the bad row would show.
  gShips[own_].order = ORDER_NONE;
  BrgApplyOrderPick(nullptr, 7);
  EXPECT_EQ(+gShips[own_].order, ORDER_NONE);
}

TEST_F(BrgOrderTest, ManualAndTacticalNeedNoPick) {
  Ship& s = gShips[own_];
  s.order = ORDER_FOLLOW_PLOT;
  EXPECT_EQ(Row(s.order), 6);  // a plotted course opens on PLOT COURSE
  // The 0 means that no pick panel follows; the order is already in the ship.
  EXPECT_EQ(BrgChooseOrder(Row(ORDER_TACTICAL), 0), 0);
  EXPECT_EQ(+s.order, ORDER_TACTICAL);
  EXPECT_EQ(BrgChooseOrder(Row(ORDER_NONE), 0), 0);
  EXPECT_EQ(+s.order, ORDER_NONE);
}

TEST_F(BrgOrderTest, PlottedPointsBecomeWaypoints) {
  Ship& s = gShips[own_];
  ASSERT_EQ(BrgChooseOrder(Row(ORDER_FOLLOW_PLOT), 0), BRGPANEL_SET_PLOT);
  EXPECT_EQ(gMapClickMode, MAPMODE_PLOT);
  // The plot starts at the ship itself, so point 0 is never one of the waypoints.
  EXPECT_EQ(gPlotX[0], +s.x);
  // Only the start point: nothing changes.
  BrgApplyOrderPick(nullptr, -1);
  EXPECT_EQ(+s.order, ORDER_NONE);
  EXPECT_EQ(+gShipPlots[own_][0].x, -1);
  // Three points: two waypoints and FOLLOW PLOT.
  gPlotX[1] = mapfix::CellX(200), gPlotY[1] = mapfix::CellX(150);
  gPlotX[2] = mapfix::CellX(300), gPlotY[2] = mapfix::CellX(160);
  // The count includes the start point: points 1 and 2 become waypoints 0 and 1, and the -1 after
  // them ends the list.
  gPlotCount = 3;
  BrgApplyOrderPick(nullptr, -1);
  EXPECT_EQ(+s.order, ORDER_FOLLOW_PLOT);
  EXPECT_EQ(+gShipPlots[own_][0].x, gPlotX[1]);
  EXPECT_EQ(+gShipPlots[own_][1].y, gPlotY[2]);
  EXPECT_EQ(+gShipPlots[own_][2].x, -1);

  for (int32_t order : {ORDER_PATROL_LINE, ORDER_PATROL_BOX}) {
    SCOPED_TRACE(order);
    EXPECT_EQ(BrgChooseOrder(Row(order), 0), order == ORDER_PATROL_LINE ? BRGPANEL_SET_LINE : BRGPANEL_SET_BOX);
    EXPECT_EQ(gMapClickMode, order == ORDER_PATROL_LINE ? MAPMODE_LINE : MAPMODE_BOX);
    // Set once the panel is open, where the player's clicks would have come, and before the pick
    // is applied.
    gPlotCount = 3;
    BrgApplyOrderPick(nullptr, -1);
    EXPECT_EQ(+s.order, order);
  }
}

TEST_F(BrgOrderTest, ReturnToBaseGoesForTheApproachPoint) {
  const int16_t port = AddBase(NATION_GERMAN, mapfix::CellX(400), mapfix::CellX(100));
  const int16_t enemyPort = AddBase(NATION_BRITISH, mapfix::CellX(500), mapfix::CellX(100));
  // Both ports are of the same kind, so it is the nation that keeps the enemy's off the list.
  gBases[port].portKind = gBases[enemyPort].portKind = 1;
  // Ten cells short of the port itself, so that the waypoint shows which of the two was used.
  gBases[port].approachX = mapfix::CellX(390);
  ASSERT_EQ(BrgChooseOrder(Row(ORDER_RETURN_TO_BASE), 0), BRGPANEL_SELECT_BASE);
  EXPECT_EQ(gMapClickMode, MAPMODE_PICK_OWN_BASE);
  ASSERT_EQ(gMapPaneList.count, 1);
  BrgApplyOrderPick(nullptr, 1);  // past the list
  EXPECT_EQ(+gShips[own_].order, ORDER_NONE);
  BrgApplyOrderPick(nullptr, 0);
  EXPECT_EQ(+gShips[own_].order, ORDER_RETURN_TO_BASE);
  EXPECT_EQ(+gShips[own_].homeBase, port);
  EXPECT_EQ(+gShipPlots[own_][0].x, mapfix::CellX(390));
  EXPECT_EQ(+gShipPlots[own_][1].x, -1);
}

TEST_F(BrgOrderTest, GunneryTargetsComeFromTheEnemyListOrNoTarget) {
  Ship& s = gShips[own_];
  EXPECT_EQ(BrgSetTarget1(nullptr), BRGPANEL_SELECT_SHIP);
  EXPECT_EQ(gMapClickMode, MAPMODE_PICK_SHIP);
  ASSERT_EQ(gMapPaneList.count, 2);  // the enemy and NO TARGET
  EXPECT_STREQ(gPickListText[1], "NO TARGET");
  // The same call serves both batteries; the BrgSetTarget call before it decides which target it
  // writes, so one has to come before each pick.
  BrgApplyOrderPick(nullptr, gPickListIndex[enemy_]);
  EXPECT_EQ(+s.mainTarget, enemy_);
  // Setting the main target leaves the secondary one alone.
  EXPECT_EQ(+s.secondaryTarget, -1);
  BrgSetTarget2(nullptr);
  BrgApplyOrderPick(nullptr, gPickListIndex[enemy_]);
  EXPECT_EQ(+s.secondaryTarget, enemy_);
  BrgSetTarget1(nullptr);
  // Row 1 is NO TARGET, which is stored as -1.
  BrgApplyOrderPick(nullptr, 1);
  EXPECT_EQ(+s.mainTarget, -1);
}

TEST_F(BrgOrderTest, SpeedAndCourseAsTheDialogsWriteThem) {
  Ship& s = gShips[own_];
  const struct {
    int32_t typed;
    bool taken;
    int32_t ordered;
  } speeds[] = {{25, true, 25}, {30, true, 30}, {31, false, 30}, {-1, false, 30}, {0, true, 0}};
  for (const auto& c : speeds) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(BrgApplySpeed(c.typed), c.taken);
    EXPECT_EQ(+s.orderedSpeed, c.ordered);
  }
  const struct {
    int32_t typed;
    float ordered;
  } courses[] = {{360, 0.0f}, {725, 5.0f}, {-10, 350.0f}, {359, 359.0f}, {0, 0.0f}};
  for (const auto& c : courses) {
    SCOPED_TRACE(c.typed);
    EXPECT_TRUE(BrgApplyCourse(c.typed));
    EXPECT_EQ(+s.orderedHeading, c.ordered);
  }
}

TEST_F(BrgOrderTest, AShipThatCannotTakeAnOrderIsLeftAlone) {
  Ship& s = gShips[own_];
  // Rudders shot away: no course, but speed still.
  uint8_t rudders[2] = {2, 2};
  gShipRudders[own_] = rudders;
  gShipSystemListLength[own_][SYSLIST_RUDDERS] = 2;
  // Called once the rudder list has changed, so that the course order sees the ship as it now is.
  ShipSystemsChanged(own_);
  EXPECT_FALSE(BrgApplyCourse(180));
  EXPECT_EQ(+s.orderedHeading, 90.0f);
  EXPECT_TRUE(BrgApplySpeed(20));

  const int8_t statuses[] = {SHIPSTATUS_SUNK, SHIPSTATUS_SINKING, SHIPSTATUS_DOCKED, SHIPSTATUS_REPAIRING};
  for (int8_t status : statuses) {
    SCOPED_TRACE(static_cast<int>(status));
    s.status = status;
    s.order = ORDER_NONE;
    s.orderedSpeed = 5;
    EXPECT_FALSE(BrgApplySpeed(10));
    EXPECT_EQ(+s.orderedSpeed, 5);
    EXPECT_EQ(BrgChooseOrder(Row(ORDER_TACTICAL), 0), 0);
    // Here 0 is a refusal, where a ship fit for orders would get the SELECT SHIP panel.
    EXPECT_EQ(BrgChooseOrder(Row(ORDER_INTERCEPT), 0), 0);
    EXPECT_EQ(+s.order, ORDER_NONE);
    EXPECT_EQ(BrgSetTarget1(nullptr), 0);
    // Set by hand because no pick was opened. It checks that applying a pick tests the ship's
    // status too, in case the ship is lost while the player is choosing.
    gBrgPendingOrder = ORDER_INTERCEPT;
    BrgApplyOrderPick(nullptr, 0);
    EXPECT_EQ(+s.order, ORDER_NONE);
  }
}

}  // namespace
