// The flag bridge's AIR OPS lists: the aircraft stocks of a base or summed
// by position over a task force's carriers, the air groups of the unit, and
// what the rows under the list show for the selected row.
#include <cstring>
#include <string>

#include "map/fb.h"
#include "platform/dlg.h"
#include "sim/air.h"
#include "stations/aop.h"
#include "tests/map/map_fixture.h"

namespace {

// Checks how the AIR OPS panel turns aircraft stocks and air groups into rows and value texts.
// FbAirOpsBuildList reads the current unit and gAopListMode and fills the pick list, and for
// stocks also gFbAirRows. FbAirOpsValueText then answers for the selected row, which the panel's
// draw hook sets after FbAirOpsReset has cleared it. The fixture lends the German side a table of
// four types and marks unused ship slots free, since type 0 is a real type.
class FbAirTest : public mapfix::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    for (int32_t s = 0; s < kSideCount; ++s)
      for (TaskForce& tf : gTaskForces[s]) tf.flagship = -1;
    AirClearTables();
    std::memset(types_, 0, sizeof types_);
    const char* names[4] = {"Fighter", "Bomber", "Scout", "Torpedo"};
    for (int32_t k = 0; k < 4; ++k) std::snprintf(types_[k].name, sizeof types_[k].name, "%s", names[k]);
    savedTypes_ = gAircraftTypes[NATION_GERMAN];
    savedCount_ = gAircraftTypeCount[NATION_GERMAN];
    // The global table points into this fixture until TearDown puts the old pointer back; without
    // that it would be left pointing at a destroyed object.
    gAircraftTypes[NATION_GERMAN] = types_;
    gAircraftTypeCount[NATION_GERMAN] = 4;
    gAopListMode = 0;
  }
  void TearDown() override {
    gAircraftTypes[NATION_GERMAN] = savedTypes_;
    gAircraftTypeCount[NATION_GERMAN] = savedCount_;
    gAopListMode = 0;
    MapTest::TearDown();
  }
  int16_t Member(int8_t type, int16_t tf) {
    const int16_t i = AddShip(0, type, kMapWorldOffset, kMapWorldOffset, tf);
    for (AircraftSlot& a : gShips[i].aircraft) a.type = kAircraftSlotFree;
    if (gTaskForces[0][tf].flagship == -1) gTaskForces[0][tf].flagship = i;
    return i;
  }
  static void Stock(AircraftSlot* slots, int32_t k, uint8_t type, int16_t hangar, int16_t readying, int16_t deck) {
    slots[k].type = type;
    slots[k].inHangar = hangar;
    slots[k].readying = readying;
    slots[k].onDeck = deck;
  }
  // Takes the lowest free slot, so groups made later get higher numbers as long as none is freed
  // in between. The home is a ship number, or 200 plus the base number for a base; -1 comes back
  // when the side's table is full.
  static int16_t Group(int16_t home, int8_t type) {
    for (int16_t g = 0; g < kAirGroupsPerSide; ++g) {
      AirGroup& a = gAirGroups[0][g];
      if (a.state != kAirSlotFree) continue;
      a = AirGroup{};
      a.state = 0;
      a.nation = NATION_GERMAN;
      a.type = type;
      a.homeUnit = home;
      a.target = -1;
      return g;
    }
    return -1;
  }
  AircraftType types_[4];
  AircraftType* savedTypes_ = nullptr;
  int16_t savedCount_ = 0;
};

TEST_F(FbAirTest, CarrierStocksAddUpByPositionAndTheLaterCarrierNamesIt) {
  const int16_t first = Member(SHIPTYPE_CV, 1), second = Member(SHIPTYPE_CV, 1);
  const int16_t cruiser = Member(SHIPTYPE_CA, 1), sunk = Member(SHIPTYPE_CV, 1), elsewhere = Member(SHIPTYPE_CV, 2);
  Stock(gShips[first].aircraft, 2, 1, 1, 2, 3);
  Stock(gShips[first].aircraft, 5, 0, 10, 0, 0);
  Stock(gShips[second].aircraft, 2, 3, 4, 5, 6);
  Stock(gShips[cruiser].aircraft, 0, 2, 9, 9, 9);  // a floatplane aboard no carrier
  Stock(gShips[sunk].aircraft, 2, 2, 50, 50, 50);
  gShips[sunk].status = SHIPSTATUS_SUNK;
  Stock(gShips[elsewhere].aircraft, 2, 2, 70, 70, 70);
  gCurrentUnit = 1;
  gCurrentShip = first;

  ASSERT_EQ(FbAirOpsBuildList(), 2);
  EXPECT_STREQ(gPickListText[0], "TORPEDO");
  EXPECT_EQ(gPickListIndex[0], 2);
  EXPECT_STREQ(gPickListText[1], "FIGHTER");
  EXPECT_EQ(gPickListIndex[1], 5);
  // gFbAirRows goes by aircraft slot and not by list row. Slot 2 adds first and second: 1 + 4 = 5
  // in the hangar, 2 + 5 = 7 readying, 3 + 6 = 9 on deck. Type 3 comes from second, the later
  // carrier.
  const FbAirRow& row = gFbAirRows[2];
  EXPECT_EQ(+row.type, 3);
  EXPECT_EQ(+row.inHangar, 5);
  EXPECT_EQ(+row.readying, 7);
  EXPECT_EQ(+row.onDeck, 9);
  EXPECT_EQ(+gFbAirRows[0].type, -1) << "the cruiser's aircraft are not the force's carriers'";

  // A base shows its own stocks, one row each, nothing summed.
  const int16_t base = AddBase(NATION_GERMAN, 0, 0);
  Stock(gBases[base].aircraft, 0, 1, 4, 0, 2);
  Stock(gBases[base].aircraft, 0 + 3, 0, 8, 1, 0);
  // The slots not stocked are marked free by hand, so that only 0 and 3 make rows.
  for (int32_t k : {1, 2, 4, 5, 6, 7}) gBases[base].aircraft[k].type = kAircraftSlotFree;
  gCurrentUnit = kUnitBaseFirst + base;
  ASSERT_EQ(FbAirOpsBuildList(), 2);
  EXPECT_STREQ(gPickListText[0], "BOMBER");
  EXPECT_EQ(+gFbAirRows[0].inHangar, 4);
  EXPECT_EQ(+gFbAirRows[3].readying, 1);
}

TEST_F(FbAirTest, FormationsListTheUnitsGroupsInShipThenGroupOrder) {
  const int16_t a = Member(SHIPTYPE_CV, 0), b = Member(SHIPTYPE_CV, 0), other = Member(SHIPTYPE_CV, 4);
  const int16_t base = AddBase(NATION_GERMAN, 0, 0);
  // gb1 is made before ga and has the lower number, yet ga is expected first, because the list
  // goes through the ships in order and only then through the groups of each.
  const int16_t gb1 = Group(b, 1), ga = Group(a, 3), gOther = Group(other, 0), gBase = Group(200 + base, 2);
  const int16_t gb2 = Group(b, 0);
  const int16_t freed = Group(a, 0);
  gAirGroups[0][freed].state = kAirSlotFree;
  (void)gOther;
  gCurrentUnit = 0;
  gAopListMode = 1;
  ASSERT_EQ(FbAirOpsBuildList(), 3);
  EXPECT_EQ(std::string(gPickListText[0]), std::to_string(ga) + " TORPEDO");
  EXPECT_EQ(gPickListIndex[0], ga);
  EXPECT_EQ(gPickListIndex[1], gb1);
  EXPECT_EQ(gPickListIndex[2], gb2);

  gCurrentUnit = kUnitBaseFirst + base;
  ASSERT_EQ(FbAirOpsBuildList(), 1);
  EXPECT_EQ(std::string(gPickListText[0]), std::to_string(gBase) + " SCOUT");

  // A list mode neither station knows makes no rows.
  gAopListMode = 7;
  EXPECT_EQ(FbAirOpsBuildList(), 0);
}

TEST_F(FbAirTest, TheRowsUnderTheListShowTheSelectedGroupOrStock) {
  const int16_t cv = Member(SHIPTYPE_CV, 0);
  Stock(gShips[cv].aircraft, 0, 0, 11, 12, 13);
  const int16_t g = Group(cv, 1);
  AirGroup& group = gAirGroups[0][g];
  group.count = 9;
  // The heading is cut and not rounded, and padded to three digits: 7.9 shows as 007.
  group.heading = 7.9f;
  group.endurance = 6000;  // 100 minutes: only the last two digits show
  group.mission = AIRMISSION_FIGHTER;
  gCurrentUnit = 0;
  gCurrentShip = cv;

  FbAirOpsReset();
  for (int32_t r = 0; r < 5; ++r) EXPECT_STREQ(FbAirOpsValueText(r), "") << "no row selected yet";

  // The panel's draw selects the first row; the stock row shows its counts.
  const struct {
    int32_t mode;
    const char* values[5];
  } cases[] = {{0, {"", "13", "11", "12", ""}}, {1, {nullptr, "9", "007", "00:00", "NONE"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    gAopListMode = c.mode;
    FbAirOpsReset();
    // FbAirOpsReset drops the selection and the draw hook picks the first row again; without this
    // call the values would stay empty as above.
    gFbAirOpsPanel.hook(nullptr, nullptr, 0, nullptr);
    for (int32_t r = 0; r < 5; ++r) {
      if (c.values[r] == nullptr) continue;  // a word of the word table, not loaded here
      EXPECT_STREQ(FbAirOpsValueText(r), c.values[r]) << r;
    }
  }
  // 125 seconds are 2 minutes and 5 seconds.
  group.endurance = 125;
  EXPECT_STREQ(FbAirOpsValueText(3), "02:05");
  // The group lands and its slot is freed: the row names nothing any more.
  group.state = kAirSlotFree;
  EXPECT_STREQ(FbAirOpsValueText(1), "");
}

}  // namespace
