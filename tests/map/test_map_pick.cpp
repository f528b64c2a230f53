// The mouse on the map: the hit box, the select mode's pick order and what
// a press does, recentring while Ctrl is held, point entry and its refusals,
// the listed picks of the target panes, the queue drained after a pick.
#include <gtest/gtest.h>

#include <cstring>

#include "core/session.h"
#include "platform/ctl.h"
#include "tests/map/map_fixture.h"

namespace {

using mapfix::CellX;
using mapfix::kIslandColumn;
using mapfix::kIslandRow;

// Sends made-up mouse events to MapHandleMouse and MapPickObject and reads the outcome from the
// map's globals: pick index, hover kind, plot count, current unit and station. A test first sets
// zoom and centre, because the conversion from world position to pixel depends on them, then the
// click mode, then sends events. The fixture class puts both stations on the ship bridge and adds
// task forces on top of the shared map fixture.
constexpr uint8_t kCtrl = HOST_SHIFT_CTRL;
constexpr int32_t kPress = INP_EV_LEFT_DOWN;
constexpr int32_t kMove = INP_EV_MOVE;

class MapPickTest : public mapfix::MapTest {
 protected:
  // The base set-up runs first. Both stations then start equal, so a test can tell a new request
  // from a change of the current station.
  void SetUp() override {
    MapTest::SetUp();
    gStationRequested = STATION_SHIP_BRIDGE;
    gStationCurrent = STATION_SHIP_BRIDGE;
  }
  // A task force of a side led by a new ship at the point.
  int16_t AddTaskForce(int32_t side, int32_t t, int32_t x, int32_t y) {
    const int16_t flagship = AddShip(side, SHIPTYPE_CA, x, y, static_cast<int16_t>(t));
    TaskForce& tf = gTaskForces[side][t];
    // Numbers start at 101: slot 2 is "TF 103" and slot 4 is "TF 105", the texts the pick cases
    // expect.
    std::snprintf(tf.name, sizeof tf.name, "TF %d", static_cast<int>(101 + t));
    tf.flagship = tf.guide = flagship;
    return flagship;
  }
  // The view centred on (kX, kY): tactical at 10,000 units a pixel,
  // strategic at 200,000.
  static void CentreAt(int32_t zoom) {
    // The zoom comes first because the clamps derive the origin from the centre and the scale. At
    // zoom 8 the origin becomes 48,000,000 and 98,500,000, half of a 400 by 300 pixel view away
    // from the centre.
    MapSetZoom(&gMapView, zoom);
    gMapCentreX = 50000000;
    gMapCentreY = 100000000;
    MapClampOriginX();
    MapClampOriginY();
  }
  static void Tactical() { CentreAt(8); }
  static void Strategic() { CentreAt(13); }
  // Takes the event by value so that a temporary can be passed, while MapHandleMouse gets the
  // address of the copy.
  int32_t Handle(InputEvent e) { return MapHandleMouse(&e); }
  // World positions carry kMapWorldOffset; the map's centre and origin do not.
  static constexpr int32_t kX = kMapWorldOffset + 50000000, kY = kMapWorldOffset + 100000000;
};

TEST_F(MapPickTest, TheHitBoxIsFifteenPixelsSquareAboutTheObject) {
  Tactical();
  AddShip(0, SHIPTYPE_DD, kX, kY);
  const int32_t sx = ScreenX(MapWorldToScreenX(kX)), sy = ScreenY(MapWorldToScreenY(kY));
  struct Case {
    int32_t dx, dy;
    bool hit;
  };
  // Seven pixels either way is inside and eight is outside, on each axis separately: 7 + 1 + 7 =
  // 15.
  for (const Case& c : {Case{0, 0, true}, Case{-7, -7, true}, Case{7, 7, true}, Case{-8, 0, false},
                        Case{8, 0, false}, Case{0, -8, false}, Case{0, 8, false}}) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    InputEvent e = Event(kMove, sx + c.dx, sy + c.dy);
    // The only ship has index 0, so 0 means a hit and any other result a miss.
    EXPECT_EQ(MapPickObject(&e) == 0, c.hit);
  }
}

TEST_F(MapPickTest, TheSelectPickFollowsItsOrderAtEachZoom) {
  const int16_t base = AddBase(NATION_GERMAN, kX, kY);
  const int16_t lone = AddShip(0, SHIPTYPE_DD, kX + 400000, kY);  // 40 pixels east at zoom 8
  // At zoom 13 this is 9 pixels west and 6 south of the base, just clear of the base's 7-pixel
  // reach. At zoom 8 it is 180 and 120 pixels away, still within the view.
  const int16_t flagship = AddTaskForce(0, 2, kX - 1800000, kY + 1200000);
  const int16_t enemyFlagship = AddTaskForce(1, 4, kX + 4000000, kY);
  const int16_t sighted = AddShip(1, SHIPTYPE_BB, kX, kY + 4000000);
  // Marks the ship as reported; its pick index is then the ship number plus 20, which keeps it
  // apart from the contact numbers.
  gShipContactFlag[sighted] = 1;
  struct Case {
    const char* what;
    bool strategic;
    int32_t difficulty;
    int32_t x, y;
    int32_t kind, index;
    const char* text;
  };
  const Case cases[] = {
      {"a base comes before a ship on it", false, 1, kX, kY, MAPPICK_BASE, base, "BASE 0"},
      {"an own ship alone", false, 1, kX + 400000, kY, MAPPICK_SHIP, lone, nullptr},
      {"a ship in a task force, tactical", false, 1, kX - 1800000, kY + 1200000, MAPPICK_SHIP, flagship,
       nullptr},
      {"an own task force, strategic", true, 1, kX - 1800000, kY + 1200000, MAPPICK_TF_SIDE0, 2, "TF 103"},
      {"an enemy task force at difficulty 0", true, 0, kX + 4000000, kY, MAPPICK_TF_SIDE1, 4, "TF 105"},
      {"no enemy task force above difficulty 0", true, 1, kX + 4000000, kY, -1, -1, nullptr},
      {"a reported enemy ship, strategic", true, 1, kX, kY + 4000000, MAPPICK_SIGHTED_SHIP, sighted + 20,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gDifficulty = c.difficulty;
    if (c.strategic) {
      Strategic();
    } else {
      Tactical();
    }
    InputEvent e = EventAt(kMove, c.x, c.y);
    const int32_t index = MapPickObject(&e);
    EXPECT_EQ(index, c.index);
    // A miss is judged by its index alone; the kind in the table is not compared.
    if (c.index == -1) continue;
    EXPECT_EQ(gMapHoverKind, c.kind);
    if (c.text != nullptr) {
      EXPECT_STREQ(gMapHoverText, c.text);
    }
  }
  (void)enemyFlagship;
}

TEST_F(MapPickTest, AnEnemyTaskForceWithAContactReportIsPickedAsThatContact) {
  gDifficulty = 0;
  AddTaskForce(1, 3, kX, kY);
  gContacts[1][3].state = 0;
  // The reported position lies 200 pixels east at zoom 13, so the press finds the task force
  // itself, yet the result names its contact. Both have index 3, and only the hover kind tells
  // them apart.
  gContacts[1][3].x = kX + 40000000;
  Strategic();
  InputEvent e = EventAt(kMove, kX, kY);
  EXPECT_EQ(MapPickObject(&e), 3);
  EXPECT_EQ(gMapHoverKind, MAPPICK_CONTACT_SIDE1);
  EXPECT_STREQ(gMapHoverText, "CONTACT 3");
}

TEST_F(MapPickTest, APressMakesAnOwnBaseTaskForceOrShipCurrentAndRequestsItsStation) {
  const int16_t base = AddBase(NATION_GERMAN, kX, kY);
  const int16_t flagship = AddTaskForce(0, 1, kX + 4000000, kY);
  const int16_t lone = AddShip(0, SHIPTYPE_DD, kX, kY + 4000000);
  AddTaskForce(1, 1, kX + 8000000, kY);
  gDifficulty = 0;
  Strategic();

  // The handler returns -1 for an event on the map and 0 for one outside it.
  EXPECT_EQ(Handle(EventAt(kPress, kX, kY)), -1);
  // One number covers three sorts of unit: a task force is its plain slot, while bases and lone
  // ships are offset by kUnitBaseFirst and kUnitShipFirst.
  EXPECT_EQ(gCurrentUnit, kUnitBaseFirst + base);
  EXPECT_EQ(gCurrentShip, -1);
  EXPECT_EQ(gStationRequested, STATION_FLAG_BRIDGE);
  EXPECT_EQ(gStationCurrent, STATION_SHIP_BRIDGE);

  // Already requested: entered afresh.
  Handle(EventAt(kPress, kX + 4000000, kY));
  EXPECT_EQ(gCurrentUnit, 1);
  EXPECT_EQ(gCurrentShip, flagship);
  EXPECT_EQ(gStationCurrent, -1);

  // The enemy's task force 1 is not the player's task force 1.
  gStationCurrent = STATION_FLAG_BRIDGE;
  // Cleared first, so a wrongly accepted pick would show up as unit 1.
  gCurrentUnit = -1;
  Handle(EventAt(kPress, kX + 8000000, kY));
  EXPECT_EQ(gCurrentUnit, -1);
  EXPECT_EQ(gStationCurrent, STATION_FLAG_BRIDGE);

  Handle(EventAt(kPress, kX, kY + 4000000));
  EXPECT_EQ(gCurrentShip, lone);
  EXPECT_EQ(gCurrentUnit, kUnitShipFirst + lone);
  EXPECT_EQ(gStationRequested, STATION_SHIP_BRIDGE);
}

TEST_F(MapPickTest, PointerOutsideTheMapIsNotTheMaps) {
  // The map covers pixels 0 to 399 by 0 to 299; these three presses each miss it by one pixel, and
  // the move below lands on its last one.
  EXPECT_EQ(Handle(Event(kPress, ScreenX(-1), ScreenY(10))), 0);
  EXPECT_EQ(Handle(Event(kPress, ScreenX(400), ScreenY(10))), 0);
  EXPECT_EQ(Handle(Event(kPress, ScreenX(10), ScreenY(300))), 0);
  EXPECT_EQ(gMapPickIndex, -1);
  EXPECT_EQ(Handle(Event(kMove, ScreenX(399), ScreenY(299))), -1);
}

TEST_F(MapPickTest, CtrlRecentresOnTheClickAndReleasingItGivesBackThePlot) {
  Tactical();
  gMapClickMode = MAPMODE_PLOT;
  gPlotX[0] = kX;
  gPlotY[0] = kY;
  // Saved before the press, which moves the origin. Pixel 100, 50 at 10,000 units a pixel gives a
  // new centre of 49,000,000 and 99,000,000.
  const int32_t originX = gMapOriginX, originY = gMapOriginY;
  Handle(Event(kPress, ScreenX(100), ScreenY(50), kCtrl));
  EXPECT_EQ(gMapClickMode, MAPMODE_RECENTRE);
  EXPECT_EQ(gMapSavedClickMode, MAPMODE_PLOT);
  EXPECT_EQ(gMapCentreX, originX + 100 * gMapScale);
  EXPECT_EQ(gMapCentreY, originY + 50 * gMapScale);
  EXPECT_EQ(gPlotCount, 1) << "the recentring click enters no point";
  // A plain move without Ctrl is enough to restore the saved mode; no further press is needed.
  Handle(Event(kMove, ScreenX(100), ScreenY(50)));
  EXPECT_EQ(gMapClickMode, MAPMODE_PLOT);
  EXPECT_EQ(gMapSavedClickMode, -1);
}

TEST_F(MapPickTest, PlotPointsRefuseLandLegsOverLandAndAFullTable) {
  MapSetZoom(&gMapView, 8);
  gMapCentreX = kIslandColumn * kLandCellSize;
  gMapCentreY = kIslandRow * kLandCellSize;
  MapClampOriginX();
  MapClampOriginY();
  gMapClickMode = MAPMODE_PLOT;
  // The island lies between west and east on this row. CellX serves for rows too, as both axes use
  // the same offset and cell size.
  const int32_t west = CellX(kIslandColumn - 5), east = CellX(kIslandColumn + 15), row = CellX(kIslandRow + 5);
  gPlotX[0] = west;
  gPlotY[0] = row;
  // Slot 0 holds the starting point, so the next point goes to slot 1 and the leg tested runs from
  // slot 0.
  gPlotCount = 1;
  Handle(EventAt(kPress, CellX(kIslandColumn + 5), row));
  EXPECT_EQ(gPlotCount, 1) << "a point on the island";
  Handle(EventAt(kPress, east, row));
  EXPECT_EQ(gPlotCount, 1) << "a leg across the island";
  Handle(EventAt(kPress, west, CellX(kIslandRow - 5)));
  EXPECT_EQ(gPlotCount, 2);
  // The pick index is the slot just filled, one less than the new count.
  EXPECT_EQ(gMapPickIndex, 1);
  // A click is only as fine as one pixel, hence the tolerance of one scale step.
  EXPECT_NEAR(gPlotX[1], west, gMapScale);
  // Twelve more presses are more than the free slots. The last one enters nothing and leaves the
  // pick index at -1, not at the slot filled before.
  for (int32_t i = 2; i < 14; ++i) Handle(EventAt(kPress, west, CellX(kIslandRow - 5 - i)));
  EXPECT_EQ(gPlotCount, kMapPlotSlots) << "the eleventh slot is the last";
  EXPECT_EQ(gMapPickIndex, -1);

  // SET LINE takes land-free points without a leg test; SET POSITION takes
  // land too.
  gMapClickMode = MAPMODE_LINE;
  // Back to the starting point alone, so this is the same leg across the island that the plot mode
  // refused.
  gPlotCount = 1;
  Handle(EventAt(kPress, east, row));
  EXPECT_EQ(gPlotCount, 2);
  gMapClickMode = MAPMODE_POSITION_SEA;
  Handle(EventAt(kPress, CellX(kIslandColumn + 5), row));
  EXPECT_EQ(gPlotCount, 2);
  gMapClickMode = MAPMODE_POSITION;
  Handle(EventAt(kPress, CellX(kIslandColumn + 5), row));
  EXPECT_EQ(gPlotCount, 3);
  // Here the pick index equals the new count, 3; the plot press that raised the count to 2 left it
  // at 1.
  EXPECT_EQ(gMapPickIndex, 3);
  // A count that is no slot takes nothing.
  for (int32_t bad : {0, -4, 57}) {
    gPlotCount = bad;
    Handle(EventAt(kPress, west, row));
    EXPECT_EQ(gPlotCount, bad);
  }
}

TEST_F(MapPickTest, EventsQueuedBehindAPickAreDropped) {
  Tactical();
  gMapClickMode = MAPMODE_POSITION;
  InputEvent queued = Event(kPress, ScreenX(60), ScreenY(60));
  InpPostEvent(&queued);
  InpPostEvent(&queued);
  // Handed straight to the handler, so the queue holds just the two posted events. Were they kept,
  // each would be a press ready to enter another point.
  Handle(Event(kPress, ScreenX(50), ScreenY(50)));
  EXPECT_EQ(gPlotCount, 2);
  InputEvent left;
  EXPECT_EQ(InpReadEvent(&left), 0);
}

TEST_F(MapPickTest, ListedBasesAndContactsPickTheirRowsAndTheListFollows) {
  Tactical();
  AddBase(NATION_GERMAN, kX, kY);
  AddBase(NATION_GERMAN, kX + 400000, kY);
  AddBase(NATION_GERMAN, kX + 800000, kY);
  // Maps a base number to its list row: base 0 is on row 0 and base 2 on row 1.
  gPickListIndex[0] = 0;
  gPickListIndex[1] = 2;
  gMapPaneList.count = 2;
  gMapPaneList.selected = -1;
  gMapClickMode = MAPMODE_PICK_OWN_BASE;
  Handle(EventAt(kMove, kX + 400000, kY));
  EXPECT_EQ(gMapPaneList.selected, -1) << "base 1 has no row";
  Handle(EventAt(kPress, kX + 800000, kY));
  // For a listed base the pick index is the row, 1, not the base number, 2. A ship pick gives the
  // ship number instead.
  EXPECT_EQ(gMapPickIndex, 1);
  EXPECT_EQ(gMapPaneList.selected, 1);
  EXPECT_EQ(gMapPaneList.top, 1);

  gMapClickMode = MAPMODE_PICK_CONTACT_OR_POINT;
  // Open water 100 pixels south of base 0: with no object there, the position goes into plot slot
  // 0.
  Handle(EventAt(kPress, kX, kY + 1000000));
  EXPECT_EQ(gMapPickIndex, kMapPickFreePoint);
  EXPECT_NEAR(gPlotX[0], kX, gMapScale);
  EXPECT_NEAR(gPlotY[0], kY + 1000000, gMapScale);
}

TEST_F(MapPickTest, TheHoverBoxIsRedrawnOnlyWhenTheObjectUnderThePointerChanges) {
  Tactical();
  AddShip(0, SHIPTYPE_DD, kX, kY);
  Handle(EventAt(kMove, kX, kY));
  const int32_t updates = mapfix::gScreenUpdates;
  EXPECT_EQ(gMapHoverIndex, 0);
  // Two pixels on, still within the ship's 7-pixel reach; the later move of 100 pixels leaves it.
  Handle(EventAt(kMove, kX + 20000, kY));
  EXPECT_EQ(mapfix::gScreenUpdates, updates);
  Handle(EventAt(kMove, kX + 1000000, kY));
  EXPECT_EQ(gMapHoverIndex, -1);
  EXPECT_GT(mapfix::gScreenUpdates, updates);
}

TEST_F(MapPickTest, PickingAnotherShipPassesOverTheCurrentOne) {
  Tactical();
  const int16_t current = AddShip(0, SHIPTYPE_DD, kX, kY);
  // Two pixels from the current ship, so one click falls in both hit boxes and the mode alone
  // decides which ship is taken.
  const int16_t under = AddShip(0, SHIPTYPE_DD, kX + 20000, kY);
  gCurrentShip = current;
  gPickListIndex[under] = 4;
  gMapPaneList.count = 6;
  gMapPaneList.selected = gMapPaneList.top = 0;
  gMapClickMode = MAPMODE_PICK_SHIP;
  Handle(EventAt(kPress, kX, kY));
  EXPECT_EQ(gMapPickIndex, current);
  gMapClickMode = MAPMODE_PICK_OTHER_SHIP;
  Handle(EventAt(kPress, kX, kY));
  EXPECT_EQ(gMapPickIndex, under);
  EXPECT_EQ(gMapPaneList.selected, 4);
  EXPECT_EQ(gMapPaneList.top, 4) << "the list scrolls to the ship";
}

TEST_F(MapPickTest, AnUnreportedEnemyShipSeenAtDifficultyZeroOpensNothing) {
  gDifficulty = 0;
  Tactical();
  const int16_t enemy = AddShip(1, SHIPTYPE_CA, kX, kY);
  gCurrentShip = -1;
  gCurrentUnit = -1;
  // A report would run modally and wait here for its CONTINUE.
  Handle(EventAt(kPress, kX, kY));
  // The pick is still recorded; what the enemy ship does not get is selection or a station
  // request.
  EXPECT_EQ(gMapPickIndex, enemy);
  EXPECT_EQ(gCurrentShip, -1) << "an enemy ship never becomes the current ship";
  EXPECT_EQ(gStationRequested, STATION_SHIP_BRIDGE);
  EXPECT_EQ(gStationCurrent, STATION_SHIP_BRIDGE);
}

}  // namespace
