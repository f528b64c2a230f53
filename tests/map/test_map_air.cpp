// The air war on the map: which air groups and aircraft show and how, the
// search legs of the player's searchers, the picks, and what the AIR
// FORMATION and AIRCRAFT reports say.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/world/activity.h"
#include "core/world/db.h"
#include "platform/ctl.h"
#include "sim/air.h"
#include "tests/map/map_fixture.h"
#include "tests/support/dlg_fixture.h"

namespace {

constexpr uint8_t kGrey = 7, kOwnBlue = 227, kEnemyRed = 228;
// The same point as the centre set in SetUp, 50,000,000 by 100,000,000, but as a world position:
// those carry kMapWorldOffset and the centre does not. What a test puts here falls in the middle
// of the view.
constexpr int32_t kX = kMapWorldOffset + 50000000, kY = kMapWorldOffset + 100000000;

// Walks the dialog's control list and keeps only the dynamic texts, in list order, so v[3] in a
// test is the fourth dynamic text, not the fourth control. Each text is copied into a string, so a
// later callback cannot change one already read.
std::vector<std::string> Values(Dialog& dialog) {
  std::vector<std::string> texts;
  for (Control* c = dialog.controls; c != nullptr; c = c->next)
    if (c->kind == CTL_DYNAMIC_TEXT) texts.emplace_back(static_cast<CtlDynamicText*>(c)->text(c));
  return texts;
}

// Starts each test with empty air tables, one aircraft type for each nation and a view centred on
// kX, kY. A test fills a slot by hand, then draws and counts pixels of a colour about the spot, or
// picks it, or reads its report.
class MapAirTest : public mapfix::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    MapFilterPut(&gMapFilters, MAPFILTER_GRID, 0);
    AirClearTables();
    gActivityFlags[ACTIVITY_AIRCRAFT] = 0;
    for (int32_t n = 0; n < kNationCount; ++n) {
      types_[n] = AircraftType{};
      std::snprintf(types_[n].name, sizeof types_[n].name, "Swordfish");
      types_[n].missions[AIRMISSION_SEARCH].range = 12000000;
      // The global table now points into this fixture, with the one type at index 0, so a group or
      // flight reset to zeros finds the Swordfish.
      gAircraftTypes[n] = &types_[n];
      gAircraftTypeCount[n] = 1;
    }
    gCurrentShip = -1;
    gCurrentUnit = -1;
    gDifficulty = 1;
    MapSetZoom(&gMapView, 11);
    gMapCentreX = 50000000;
    gMapCentreY = 100000000;
  }
  void TearDown() override {
    AirClearTables();
    // The types live in this fixture: no later test may reach them.
    for (int32_t n = 0; n < kNationCount; ++n) {
      gAircraftTypes[n] = nullptr;
      gAircraftTypeCount[n] = 0;
    }
    MapTest::TearDown();
  }
  // Overwrites the whole slot, so nothing of an earlier case survives, and returns the slot itself
  // for further changes. Home and target become -1 because 0 is a usable index.
  AirGroup& Group(int32_t side, int32_t slot, int32_t x, int32_t y) {
    AirGroup& g = gAirGroups[side][slot];
    g = AirGroup{};
    g.state = 0;
    g.count = 6;
    g.nation = side == 0 ? NATION_GERMAN : NATION_BRITISH;
    g.x = x;
    g.y = y;
    g.homeUnit = -1;
    g.target = -1;
    g.mission = AIRMISSION_FIGHTER;
    g.endurance = 95;
    return g;
  }
  int32_t Near(int32_t x, int32_t y, uint8_t colour) const {
    return CountNear(MapWorldToScreenX(x), MapWorldToScreenY(y), 11, colour);
  }
  void Draw() {
    std::fill(screen_.begin(), screen_.end(), 0);
    MapDraw(nullptr);
  }
  AircraftType types_[kNationCount];
};

TEST_F(MapAirTest, AirGroupsShowAsTheirSideKnowsThem) {
  struct Case {
    const char* what;
    int32_t side, difficulty, sighted;
    uint8_t state, mission;
    int32_t formations, search;
    uint8_t colour;  // 0: nothing drawn
  };
  const Case cases[] = {
      {"own group", 0, 1, 0, AIRSTATE_NONE, AIRMISSION_FIGHTER, 1, 1, kOwnBlue},
      {"own group, layer off", 0, 1, 0, AIRSTATE_NONE, AIRMISSION_FIGHTER, 0, 1, 0},
      {"own searcher, AIR SEARCH off", 0, 1, 0, AIRSTATE_SEARCHLEG1, AIRMISSION_SEARCH, 1, 0, 0},
      {"own group making its attack", 0, 1, 0, AIRSTATE_TACTICAL, AIRMISSION_TORPEDO_BOMB, 1, 1, 0},
      {"enemy, unseen", 1, 1, 0, AIRSTATE_NONE, AIRMISSION_TORPEDO_BOMB, 1, 1, 0},
      {"enemy, sighted", 1, 1, 1, AIRSTATE_NONE, AIRMISSION_TORPEDO_BOMB, 1, 1, kEnemyRed},
      {"enemy, unseen at difficulty 0", 1, 0, 0, AIRSTATE_NONE, AIRMISSION_TORPEDO_BOMB, 1, 1, kGrey},
      {"enemy escort, sighted", 1, 1, 1, AIRSTATE_ESCORT, AIRMISSION_FIGHTER, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AirClearTables();
    AirGroup& g = Group(c.side, 3, kX, kY);
    g.sighted = static_cast<uint8_t>(c.sighted);
    g.flightState = c.state;
    g.mission = c.mission;
    gDifficulty = c.difficulty;
    MapFilterPut(&gMapFilters, MAPFILTER_AIR_FORMATIONS, c.formations);
    MapFilterPut(&gMapFilters, MAPFILTER_AIR_SEARCH, c.search);
    Draw();
    // All three colours are counted in every case, so a marker in the wrong side's colour fails as
    // well as a missing one. Colour 0 matches none of them and so demands that none has more than
    // 4 pixels here.
    for (uint8_t colour : {kOwnBlue, kEnemyRed, kGrey})
      EXPECT_EQ(Near(kX, kY, colour) > 4, colour == c.colour) << int(colour);
  }
}

TEST_F(MapAirTest, AnOwnSearcherShowsItsLegsWithAirOrders) {
  AirGroup& g = Group(0, 0, kX, kY);
  g.mission = AIRMISSION_SEARCH;
  g.flightState = AIRSTATE_RTB;
  g.destX = kX + 8000000;  // the search point, east
  g.destY = kY;
  MapFilterPut(&gMapFilters, MAPFILTER_AIR_FORMATIONS, 1);
  MapFilterPut(&gMapFilters, MAPFILTER_AIR_SEARCH, 1);
  for (int32_t orders : {1, 0}) {
    MapFilterPut(&gMapFilters, MAPFILTER_AIR_ORDERS, orders);
    // The leg is drawn in colour 0, so Draw() with its clear to 0 would not do: on a ground of 9,
    // a 0 can only come from this draw.
    std::fill(screen_.begin(), screen_.end(), 9);
    MapDraw(nullptr);
    const int32_t midX = MapWorldToScreenX(kX + 4000000), midY = MapWorldToScreenY(kY);
    ASSERT_TRUE(midX >= 0 && midX < kMapViewWidth && midY >= 0 && midY < kMapViewHeight);
    EXPECT_EQ(Pixel(midX, midY) == 0, orders == 1) << "the leg from the group to its search point";
  }
}

TEST_F(MapAirTest, AircraftInFlightShowOnceAircraftAreOutAndTheEnemysWhenSpotted) {
  Flight& own = gFlights[0];
  own = Flight{};
  own.state = 0;
  own.side = 0;
  own.x = kX;
  own.y = kY;
  Flight& enemy = gFlights[1];
  // Copies the live state and position, leaving side and x as the only differences. The spotted
  // flag is still 0, which keeps the enemy hidden until it is set below.
  enemy = own;
  enemy.side = 1;
  enemy.x = kX + 6000000;
  Draw();
  EXPECT_EQ(Near(kX, kY, kOwnBlue), 0) << "no aircraft were sent out this session";
  gActivityFlags[ACTIVITY_AIRCRAFT] = 1;
  Draw();
  EXPECT_GT(Near(kX, kY, kOwnBlue), 4);
  EXPECT_EQ(Near(kX + 6000000, kY, kEnemyRed), 0);
  enemy.spotted = 1;
  Draw();
  EXPECT_GT(Near(kX + 6000000, kY, kEnemyRed), 4);
}

TEST_F(MapAirTest, APickFindsTheGroupAndTheAircraftWithTheirTypeName) {
  MapFilterPut(&gMapFilters, MAPFILTER_AIR_FORMATIONS, 1);
  Group(0, 7, kX, kY);
  // The map begins 5 pixels right of and 4 below the pane's corner. The further 2 pixels each way
  // put the pointer beside the object's centre, so the pick has to allow some distance.
  const InputEvent at = Event(INP_EV_MOVE, kMapPaneX + 5 + MapWorldToScreenX(kX) + 2,
                              kMapPaneY + 4 + MapWorldToScreenY(kY) + 2);
  EXPECT_EQ(MapPickObject(&at), 7);
  EXPECT_EQ(gMapHoverKind, MAPPICK_AIRGROUP_SIDE0);
  EXPECT_STREQ(gMapHoverText, "Swordfish");

  // At tactical zoom an aircraft in flight is found before the group.
  MapSetZoom(&gMapView, 6);
  gMapCentreX = 50000000;
  gMapCentreY = 100000000;
  // The group in slot 7 still lies at this point, so both are under the pointer; the number
  // returned and gMapHoverKind together show which table won.
  gFlights[4] = Flight{};
  gFlights[4].state = 0;
  gFlights[4].x = kX;
  gFlights[4].y = kY;
  const InputEvent close = Event(INP_EV_MOVE, kMapPaneX + 5 + MapWorldToScreenX(kX) + 2,
                                 kMapPaneY + 4 + MapWorldToScreenY(kY) + 2);
  EXPECT_EQ(MapPickObject(&close), 4);
  EXPECT_EQ(gMapHoverKind, MAPPICK_FLIGHT);
}

TEST_F(MapAirTest, TheAirFormationReportTellsTheMissionAndTargetOfTheGroup) {
  const int16_t base = AddBase(NATION_GERMAN, kX, kY);
  std::snprintf(gBases[base].name, sizeof gBases[base].name, "TRONDHEIM");
  const int16_t enemyBase = AddBase(NATION_BRITISH, kX, kY);
  std::snprintf(gBases[enemyBase].name, sizeof gBases[enemyBase].name, "SCAPA");
  struct Case {
    uint8_t mission, state;
    int16_t target;
    const char* text;
  };
  // Mission and flight state together decide how the target number is read: a base index for the
  // land attack, a contact number for the torpedo attack, not at all on a sweep. RTB and CAP name
  // the home base instead.
  const Case cases[] = {
      {AIRMISSION_FIGHTER, AIRSTATE_RTB, -1, "RTB TRONDHEIM"},
      {AIRMISSION_FIGHTER, AIRSTATE_ESCORT, 3, "ESCORT"},
      {AIRMISSION_FIGHTER, AIRSTATE_CAP, -1, "TRONDHEIM"},
      {AIRMISSION_DIVE_BOMB_LAND, AIRSTATE_ATTACK, enemyBase, "SCAPA"},
      {AIRMISSION_TORPEDO_BOMB, AIRSTATE_ATTACK, 4, "CONTACT 4"},
      {AIRMISSION_TORPEDO_BOMB, AIRSTATE_SWEEP, 4, "SEARCHING"},
      {AIRMISSION_TORPEDO_BOMB, AIRSTATE_POINTSTRIKE, 4, "PATROL/SWEEP"},
      {AIRMISSION_SEARCH, AIRSTATE_SEARCHLEG1, -1, ""},
      {AIRMISSION_DIVE_BOMB_LAND, AIRSTATE_ATTACK, 99, ""},  // a target past the bases
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    AirGroup& g = Group(0, 2, kX, kY);
    g.homeUnit = static_cast<int16_t>(200 + base);
    g.mission = c.mission;
    g.flightState = c.state;
    g.target = c.target;
    // The fraction is dropped and the number padded to three digits: 7.5 reads 007, where rounding
    // up would give 008. The endurance of 95 minutes set by Group reads 01:35.
    g.heading = 7.5f;
    // The report is not told its group; it looks it up by these two globals, so they must be set
    // before the dialog is built.
    gMapPopupSide = 0;
    gMapPickIndex = 2;
    const std::vector<std::string> v = Values(MapAirFormationReportDialog(false));
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0], "Swordfish");
    EXPECT_EQ(v[1], "6");
    EXPECT_EQ(v[3], "01:35");
    EXPECT_EQ(v[4], "007");
    EXPECT_EQ(v[5], c.text);
  }
  gMapPickIndex = 9999;  // a pick outside the table reads slot 0
  EXPECT_EQ(Values(MapAirFormationReportDialog(true)).size(), 6u);
}

TEST_F(MapAirTest, TheAircraftReportNamesItsShipOrBaseTarget) {
  const int16_t ship = AddShip(1, SHIPTYPE_CV, kX, kY);
  std::snprintf(gShips[ship].name, sizeof gShips[ship].name, "Ark Royal");
  gShipContactFlag[ship] = 1;
  Flight& f = gFlights[5];
  f = Flight{};
  f.state = 0;
  f.speed = 95;
  f.altitude = 1200;
  f.heading = 270.0f;
  f.target = ship;
  // The mode decides what the target number means: a ship here, a base for a base attack, nothing
  // on the way back. RETURN must read NONE although the ship's number is still in place.
  f.mode = FLIGHTMODE_ATTACK_RUN;
  gMapPickIndex = 5;
  std::vector<std::string> v = Values(MapAircraftReportDialog());
  ASSERT_EQ(v.size(), 5u);
  EXPECT_EQ(v[0], "SWORDFISH");
  EXPECT_EQ(v[1], "270");
  EXPECT_EQ(v[2], "095");
  EXPECT_NE(v[3], "NONE");
  EXPECT_EQ(v[4], "1200");
  f.mode = FLIGHTMODE_RETURN;
  EXPECT_EQ(Values(MapAircraftReportDialog())[3], "NONE");
  f.mode = FLIGHTMODE_BASE_ATTACK;
  f.target = 40;  // no such base
  EXPECT_EQ(Values(MapAircraftReportDialog())[3], "NONE");
}

}  // namespace

namespace {

class RecallTest : public dlgtest::DlgFixture {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    AirClearTables();
    gPlayerSide = 0;
    AirGroup& g = gAirGroups[0][1];
    g.state = 0;
    g.count = 4;
    g.mission = AIRMISSION_TORPEDO_BOMB;
    g.flightState = AIRSTATE_ATTACK;
    gMapPopupSide = 0;
    gMapPickIndex = 1;
  }
  void TearDown() override {
    AirClearTables();
    DlgFixture::TearDown();
  }
};

// The refusal has to run first: it leaves the group attacking, so the second round still finds a
// RECALL button to click. The acceptance then leaves the group homeward bound, which the last part
// of the test starts from.
TEST_F(RecallTest, RecallAsksForConfirmationAndOnlyYesSendsTheGroupHome) {
  struct Case {
    int32_t answer;
    uint8_t state;
  };
  for (const Case c : {Case{0x316E, AIRSTATE_ATTACK}, Case{0x1579, AIRSTATE_RTB}}) {
    SCOPED_TRACE(c.answer);
    // Queued before the call because the report runs modally and returns only once it is closed.
    // The click asks for the recall and the key answers the question; the two codes end in the
    // ASCII values of n and y.
    script().Wait(5).Click(226 + 74 + 10, 124 + 163 + 6).Wait(5).Key(c.answer);
    MapAirFormationReport();
    EXPECT_EQ(+gAirGroups[0][1].flightState, c.state);
  }
  // A group already on its way home has no RECALL: CONTINUE closes it.
  script().Wait(5).Key(0x1C0D);
  MapAirFormationReport();
  EXPECT_EQ(+gAirGroups[0][1].flightState, AIRSTATE_RTB);
  EXPECT_EQ(gHotAreas.count, 0);
}

}  // namespace
