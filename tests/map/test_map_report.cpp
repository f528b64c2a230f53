// What the report pop-ups and the base texts say: times and days of
// contacts, ranges in yards or miles, the status lines, the airfield words,
// the digit format; and the plot panes' prompts and the filter toggles.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/world/calendar.h"
#include "core/world/shiparrays.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "map/map_parts.h"
#include "tests/map/map_fixture.h"

namespace {

// Sets game globals, asks the map code for its texts and compares the strings. Report dialogs are
// read through Values, which calls each dynamic text's function, so an index into the result
// follows the order of the controls. gMapPickIndex chooses the contact, ship or base and must be
// set before a report is read. The other tests call the text, filter and offset functions
// directly.
constexpr int32_t kX = kMapWorldOffset + 50000000, kY = kMapWorldOffset + 100000000;

// The value texts of a dialog, in the order of its controls.
std::vector<std::string> Values(Dialog& dialog) {
  std::vector<std::string> texts;
  for (Control* c = dialog.controls; c != nullptr; c = c->next) {
    // Other kinds are skipped, so the indexes used below count dynamic texts only.
    if (c->kind != CTL_DYNAMIC_TEXT) continue;
    auto* text = static_cast<CtlDynamicText*>(c);
    // The string copies the characters at once, so the result does not depend on a buffer that a
    // later text function may reuse.
    texts.emplace_back(text->text(c));
  }
  return texts;
}

using MapReportTest = mapfix::MapTest;

TEST_F(MapReportTest, AContactReportGivesItsTimeDayCourseAndPlaceFromTheReferencePoint) {
  gPlayerSide = 0;
  Contact& c = gContacts[1][4];
  c.state = 0;
  c.x = kX + 2000000;  // 10 miles due east
  c.y = kY;
  // Cut, not rounded: the report shows 007, not 008.
  c.heading = 7.9f;
  c.speed = 5;
  c.reportHour = 23;
  c.reportMinute = 4;
  c.reportSecond = 9;
  c.reportDay = 4;
  gClock.day = 5;
  gMapRefX = kX;
  gMapRefY = kY;
  std::snprintf(gMapContactLines[0], sizeof gMapContactLines[0], "CV\t- 2");
  // Below kContactsPerSide the index names a contact, here one about side 1 since the player is
  // side 0. From kContactsPerSide up it names a ship, as in the second half of this test.
  gMapPickIndex = 4;
  std::vector<std::string> v = Values(MapContactReportDialog());
  // The size is asserted before any element is read, since operator[] does no range check.
  ASSERT_EQ(v.size(), 11u);
  EXPECT_EQ(v[0], "23:04:09");
  EXPECT_EQ(v[1], "YESTERDAY");
  EXPECT_EQ(v[2], "007");
  EXPECT_EQ(v[3], "05");
  EXPECT_EQ(v[4], "10 NM");
  EXPECT_EQ(v[5].substr(0, 2), "09");  // the game's bearing of due east, 089 or 090
  EXPECT_EQ(v[6], "CV\t- 2");
  c.reportDay = 5;
  EXPECT_EQ(Values(MapContactReportDialog())[1], "TODAY");

  // A sighted ship: the clock's time, always today.
  const int16_t ship = AddShip(1, SHIPTYPE_DD, kX, kY + 400000);
  gShips[ship].heading = 180.0f;
  gShips[ship].speed = 31;
  gClock.hour = 6;
  gClock.minute = 30;
  gClock.second = 0;
  gMapPickIndex = ship + kContactsPerSide;
  v = Values(MapContactReportDialog());
  EXPECT_EQ(v[0], "06:30:00");
  EXPECT_EQ(v[1], "TODAY");
  EXPECT_EQ(v[2], "180");
  EXPECT_EQ(v[3], "31");
  EXPECT_EQ(v[4], "2 NM");
}

TEST_F(MapReportTest, AnEnemyShipsRangeIsInYardsUpToFortyThousand) {
  gDifficulty = 0;
  const int16_t own = AddShip(0, SHIPTYPE_DD, kX, kY);
  const int16_t enemy = AddShip(1, SHIPTYPE_BB, kX, kY);
  std::snprintf(gShips[enemy].name, sizeof gShips[enemy].name, "Renown");
  gCurrentShip = own;
  gCurrentUnit = -1;
  gMapPickIndex = enemy;
  struct Case {
    int32_t yards;
    const char* range;
  };
  for (const Case& c : {Case{40000, "40000 YDS"}, Case{40001, "20 NM"}, Case{0, "0 YDS"}}) {
    // A yard is 100 units and a mile 200,000, so 40,000 yards is 4,000,000 units, or 20 miles. One
    // yard more changes the unit shown, and the result is again 20.
    gShips[enemy].x = kX + c.yards * 100;
    EXPECT_EQ(Values(MapEnemyShipReportDialog())[3], c.range);
  }
  EXPECT_EQ(Values(MapEnemyShipReportDialog())[0], "BB  RENOWN ") << "the label, in capitals";
}

TEST_F(MapReportTest, StatusLinesSaySunkOrSinkingOrOnFireAndListing) {
  const int16_t ship = AddShip(1, SHIPTYPE_CA, kX, kY);
  // These cells live on the stack while the ship points at them, so the pointer must be cleared
  // before the test returns.
  CompartmentCell cells[2] = {};
  gShipCellStates[ship] = cells;
  // The three dimensions multiply to 1 x 1 x 2 = 2, the size of the array; a larger product would
  // describe cells that do not exist.
  gShipGridDims[ship][0] = 1;
  gShipGridDims[ship][1] = 1;
  gShipGridDims[ship][2] = 2;
  struct Case {
    int8_t status;
    uint8_t fire;
    int32_t list;
    const char* first;
    const char* second;
  };
  // Sunk hides both fire and list. Sinking takes the place of the fire text but leaves the list on
  // the second line. A list counts in either direction, as the -3 shows.
  const Case cases[] = {
      {SHIPSTATUS_SUNK, 3, 5, "SUNK", ""},
      {SHIPSTATUS_SINKING, 0, 5, "SINKING", "LISTING"},
      {SHIPSTATUS_SINKING, 2, 0, "SINKING", ""},
      {SHIPSTATUS_ACTIVE, 1, 0, "ON FIRE", ""},
      {SHIPSTATUS_ACTIVE, 0, -3, "LISTING", ""},
      {SHIPSTATUS_ACTIVE, 0, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "status " << int(c.status) << " fire " << int(c.fire));
    gShips[ship].status = c.status;
    // Set in the second cell, so the fire is found only if the search goes past the first.
    cells[1].fire = c.fire;
    gShips[ship].floodMomentRows = c.list;
    MapShipStatusText(ship);
    EXPECT_STREQ(gMapShipStatus[0], c.first);
    EXPECT_STREQ(gMapShipStatus[1], c.second);
  }
  gShipCellStates[ship] = nullptr;
}

TEST_F(MapReportTest, BaseWordsAndTheReportsAircraftCount) {
  const int16_t b = AddBase(NATION_BRITISH, kX, kY);
  Base& base = gBases[b];
  struct Case {
    int8_t kind, runway, damage, repair;
    const char *type, *runwayWord, *status, *repairWord;
  };
  const Case cases[] = {
      {0, -1, -1, -1, "SEAPLANE BASE", "NONE", "NONE", "NONE"},
      {3, 2, 2, 2, "PORT/AIRFIELD", "LONG", "OUT OF ACTION", "ADVANCED"},
      {1, 4, 0, 0, "PRIMITIVE", "", "UNDAMAGED", "PRIMITIVE"},
      {9, 7, 9, -5, "", "", "", ""},  // values outside the tables say nothing
  };
  for (const Case& c : cases) {
    base.portKind = c.kind;
    base.runway = c.runway;
    base.airfieldDamage = c.damage;
    base.airfieldFacilities = c.repair;
    EXPECT_STREQ(MapBaseTypeWord(b), c.type);
    EXPECT_STREQ(MapBaseRunwayWord(b), c.runwayWord);
    EXPECT_STREQ(MapBaseStatusWord(b), c.status);
    EXPECT_STREQ(MapBaseRepairWord(b), c.repairWord);
  }
  gMapPickIndex = b;
  base.runway = -1;
  // Value 4 is the aircraft count, which reads NONE while the base has no runway.
  EXPECT_EQ(Values(MapBaseReportDialog(0))[4], "NONE");
  base.runway = 1;
  base.aircraft[0].onDeck = 2;
  base.aircraft[3].readying = 3;
  base.aircraft[7].inHangar = 4;
  // Not part of the count: 2 on deck, 3 readying and 4 in the hangar make 9, summed over different
  // aircraft slots.
  base.aircraft[7].assigned = 50;
  base.troops = 1200;
  std::vector<std::string> v = Values(MapBaseReportDialog(0));
  EXPECT_EQ(v[4], "9");
  EXPECT_EQ(v[5], "1200");
  base.landedTroops = 300;
  base.landedSupplies = 40;
  v = Values(MapBaseReportDialog(1));
  // The wide form adds landed supplies and troops as its last two values, 8 and 9.
  ASSERT_EQ(v.size(), 10u);
  EXPECT_EQ(v[8], "40");
  EXPECT_EQ(v[9], "300");
}

TEST_F(MapReportTest, DigitsAreTheValuePlusAPowerOfTenWithoutItsFirstDigit) {
  struct Case {
    int32_t value, digits;
    const char* text;
  };
  char out[16];
  // For 7 in three digits, 7 + 1000 = 1007 and dropping the first digit leaves 007. A value too
  // large loses its top: 105 + 100 = 205 gives 05.
  for (const Case& c : {Case{7, 3, "007"}, Case{359, 3, "359"}, Case{5, 2, "05"}, Case{105, 2, "05"}}) {
    MapFormatDigits(out, sizeof out, c.value, c.digits);
    EXPECT_STREQ(out, c.text);
  }
}

TEST_F(MapReportTest, PlotPromptsFollowTheCount) {
  struct Case {
    int32_t count;
    const char *number, *enter, *endpoint, *corner;
  };
  // The point prompts go blank at 11, when the plot table is full. The endpoint prompt says second
  // from 2 on, and the corner prompt ends after the fourth.
  const Case cases[] = {
      {1, "1", "ENTER POINT   ", "ENTER FIRST ENDPOINT", "ENTER FIRST CORNER"},
      {2, "2", "ENTER POINT   ", "ENTER SECOND ENDPOINT", "ENTER SECOND CORNER"},
      {4, "4", "ENTER POINT   ", "ENTER SECOND ENDPOINT", "ENTER FOURTH CORNER"},
      {5, "5", "ENTER POINT   ", "ENTER SECOND ENDPOINT", ""},
      {11, "", "", "ENTER SECOND ENDPOINT", ""},
  };
  for (const Case& c : cases) {
    gPlotCount = c.count;
    EXPECT_STREQ(MapPlotPointNumberText(nullptr), c.number);
    EXPECT_STREQ(MapPlotEnterPointText(nullptr), c.enter);
    EXPECT_STREQ(MapPlotEndpointText(nullptr), c.endpoint);
    EXPECT_STREQ(MapPlotCornerText(nullptr), c.corner);
  }
  gPlotCount = 3;
  MapPlotReplotLast(nullptr);
  EXPECT_EQ(gPlotCount, 2);
  MapPlotClearAll(nullptr);
  // Taking back a point after clearing leaves the count at 1, so slot 0 is kept.
  MapPlotReplotLast(nullptr);
  EXPECT_EQ(gPlotCount, 1);
}

int32_t gSounds = 0;
// A plain function pointer carries no state, so the count is kept in a global and set to zero
// before use.
void CountSound(int32_t, int32_t, int32_t) { ++gSounds; }

TEST_F(MapReportTest, FilterTogglesReadAndFlipTheirScratchByteWithASoundEachCall) {
  DlgSetSoundRoutine(CountSound);
  gSounds = 0;
  // Argument 0 only reads the byte; 1 flips it and returns the new value.
  const int32_t first = MapToggleGrid(0, nullptr);
  EXPECT_TRUE(first == 0 || first == 1);
  EXPECT_EQ(MapToggleGrid(1, nullptr), first ^ 1);
  EXPECT_EQ(MapToggleGrid(1, nullptr), first);
  // C++ does not fix which operand of ^ is called first. Two flips in a row give 0 and 1 in some
  // order, so the result is 1 either way.
  EXPECT_EQ(MapToggleTfPlotTimes(1, nullptr) ^ MapToggleTfPlotTimes(1, nullptr), 1);
  // Three grid calls and two plot time calls; the plain read sounds too.
  EXPECT_EQ(gSounds, 5);
  // The routine is global and would otherwise stay in place for later tests.
  DlgSetSoundRoutine(nullptr);

  // Zeroed first, so a slot that the defaults leave alone reads as off.
  MapFilterSet set{};
  MapFiltersSetDefaults(&set);
  for (int32_t slot = kMapFilterFirst; slot < kMapFilterFirst + kMapFilterCount; ++slot) {
    const bool on = slot == MAPFILTER_AIR_FORMATIONS || slot == MAPFILTER_AIR_ORDERS || slot == MAPFILTER_AIR_SEARCH ||
                    slot == MAPFILTER_AIRCRAFT || slot == MAPFILTER_SHIP_ORDERS || slot == MAPFILTER_SUNK ||
                    slot == MAPFILTER_CONTACTS || slot == MAPFILTER_GRID;
    EXPECT_EQ(MapFilterGet(set, slot), on ? 1 : 0) << "slot " << slot;
  }
  EXPECT_EQ(MapFilterGet(set, 29), 0);
  EXPECT_EQ(MapFilterGet(set, 51), 0);
}

TEST_F(MapReportTest, ArrivalLabelsCountDaysHoursAndMinutesAndStopAtTheLongest) {
  struct Case {
    // Needs 64 bits: 100,000 miles at 200,000 units each is 20,000,000,000, beyond int32_t.
    int64_t distance;
    int32_t knots;
    const char* text;
  };
  const Case cases[] = {
      {60 * 200000, 10, "00:06:00"},           // 60 miles at 10 knots
      {1, 0, "99:23:59"},                       // a task force that does not move
      {int64_t{200000} * 100000, 1, "99:23:59"},  // beyond the longest
      {25 * 200000, 1, "01:01:00"},
  };
  char text[16];
  for (const Case& c : cases) {
    // Fields are days, hours and minutes. 25 miles at 1 knot take 25 hours, so 01:01:00. Zero
    // knots gives the longest label in place of a quotient.
    MapArrivalText(c.distance, c.knots, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
}

TEST_F(MapReportTest, StationOffsetsTurnWithTheHeading) {
  struct Case {
    float heading;
    int32_t lateral, longitudinal, dx, dy;
  };
  // Positive lateral is to starboard and positive longitudinal is astern, while world y grows to
  // the south. At 180 degrees both signs flip, so 1000, 1000 becomes -1000, -1000.
  const Case cases[] = {
      {0.0f, 1000, 0, 1000, 0},     // to starboard of a ship heading north: east
      {0.0f, 0, 1000, 0, 1000},     // astern: south
      {0.0f, 0, -1000, 0, -1000},   // ahead: north
      {90.0f, -1000, 0, 0, -1000},  // to port of a ship heading east: north
      {180.0f, 1000, 1000, -1000, -1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heading << " " << c.lateral << " " << c.longitudinal);
    int32_t dx = 0, dy = 0;
    MapTurnOffset(c.heading, c.lateral, c.longitudinal, &dx, &dy);
    // Two units of slack absorb the rounding of the turn.
    EXPECT_NEAR(dx, c.dx, 2);
    EXPECT_NEAR(dy, c.dy, 2);
  }
}

}  // namespace
