// The launch plan built from the aircraft chosen on deck, and the test that
// every aircraft is in the hangar.
#include <string>

#include "air_fixture.h"

namespace simtest {
namespace {

// The fixture puts one German carrier with empty stocks on deck as the current ship. A test fills
// stocks and chosen counts, calls AirPlanGroups, then reads the globals it leaves behind: the plan
// kind, the rows with their count, and the text lines. AirHasAircraft is checked on the same
// carrier.
class AirPlanTest : public AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    SetSides(1, 1);
    // Half of 8000000 is 4000000, which tells fighter rows of type 1 apart from the 10000000 that
    // strike rows of type 0 give.
    types_[NATION_GERMAN][1].missions[AIRMISSION_FIGHTER].range = 8000000;
    MakeCarrier(0, NATION_GERMAN);
    for (AircraftSlot& a : gShips[0].aircraft) a = {kAircraftSlotFree, 0, 0, 0, 0, 255};
    gCurrentUnit = 0;
    gCurrentShip = 0;
    // Chosen counts are global and indexed by stock, so picks from an earlier test would otherwise
    // join this plan.
    for (int32_t& n : gAirLaunchCount) n = 0;
  }
  // Stock i: type, mission and aircraft on deck; `chosen` of them picked.
  static void Stock(int32_t i, uint8_t type, uint8_t mission, int16_t onDeck, int32_t chosen) {
    // The total equals the number on deck, with none readying and none in the hangar.
    gShips[0].aircraft[i] = {type, onDeck, onDeck, 0, 0, mission};
    gAirLaunchCount[i] = chosen;
  }
  static std::string Line(int32_t i) { return gAirPlanLines[i]; }
};

TEST_F(AirPlanTest, TheChosenMissionsGiveThePlanKind) {
  struct Row {
    uint8_t first, second;  // missions of stocks 0 and 1 (255 none chosen)
    int32_t kind;
  } const rows[] = {
      {255, 255, AIRPLAN_NONE},
      {AIRMISSION_FIGHTER, 255, AIRPLAN_FIGHTERS_NOW},
      {AIRMISSION_TORPEDO_BOMB, AIRMISSION_FIGHTER, AIRPLAN_STRIKE_CONTACT},
      {AIRMISSION_DIVE_BOMB_LAND, AIRMISSION_LEVEL_BOMB_SHIP, AIRPLAN_STRIKE_CONTACT},
      {AIRMISSION_DIVE_BOMB_LAND, AIRMISSION_FIGHTER, AIRPLAN_STRIKE_BASE},
      {AIRMISSION_SEARCH, AIRMISSION_TORPEDO_BOMB, AIRPLAN_SEARCH},
      {AIRMISSION_TRANSFER, AIRMISSION_SEARCH, AIRPLAN_SEARCH},  // the last such stock wins
      {AIRMISSION_SEARCH, AIRMISSION_TRANSFER, AIRPLAN_TRANSFER_TO_BASE},
  };
  for (const Row& r : rows) {
    // Four aircraft stand on deck even in a 255 row; the zero chosen count is what keeps the stock
    // out.
    Stock(0, 0, r.first, 4, r.first == 255 ? 0 : 2);
    Stock(1, 1, r.second, 4, r.second == 255 ? 0 : 2);
    AirPlanGroups();
    EXPECT_EQ(gAirPlanKind, r.kind) << int(r.first) << " " << int(r.second);
  }
}

TEST_F(AirPlanTest, FightersAreSharedOutAsEscortsOverTheStrikeGroups) {
  Stock(0, 0, AIRMISSION_TORPEDO_BOMB, 6, 6);
  Stock(2, 0, AIRMISSION_DIVE_BOMB_SHIP, 4, 3);
  // Stocks 0, 2 and 5 leave gaps so that the slot column must hold the stock index, not the row
  // number. Five fighters over two strike groups come out as 2 and 3.
  Stock(5, 1, AIRMISSION_FIGHTER, 8, 5);
  AirPlanGroups();
  ASSERT_EQ(gAirPlanCount, 4);
  // Strike rows carry half the mission's range; escorts half the fighter range.
  const AirPlanGroup want[] = {{AIRMISSION_TORPEDO_BOMB, 0, 6, -1, 0, -1, 10000000},
                               {AIRMISSION_DIVE_BOMB_SHIP, 0, 3, -1, 2, -1, 10000000},
                               {AIRMISSION_FIGHTER, 1, 2, 0, 5, -1, 4000000},
                               {AIRMISSION_FIGHTER, 1, 3, 1, 5, -1, 4000000}};
  for (int32_t i = 0; i < 4; ++i) {
    const AirPlanGroup& g = gAirPlan[i];
    EXPECT_EQ(std::vector<int32_t>({g.mission, g.type, g.count, g.escorted, g.slot, g.launched, g.radius}),
              std::vector<int32_t>({want[i].mission, want[i].type, want[i].count, want[i].escorted, want[i].slot,
                                    want[i].launched, want[i].radius}))
        << "row " << i;
  }
  EXPECT_EQ(Line(0), "6 - FLYER");
  EXPECT_EQ(Line(1), "3 - FLYER");
  EXPECT_EQ(Line(5), "2 - SPOTTER  ");
  EXPECT_EQ(Line(6), "3 - SPOTTER  ");
  EXPECT_EQ(Line(2), "");
}

TEST_F(AirPlanTest, FewerFightersThanGroupsNeverFlyMoreThanWereChosen) {
  Stock(0, 0, AIRMISSION_TORPEDO_BOMB, 2, 2);
  Stock(1, 0, AIRMISSION_DIVE_BOMB_SHIP, 2, 2);
  Stock(2, 0, AIRMISSION_LEVEL_BOMB_SHIP, 2, 2);
  // One fighter cannot be split over three groups: the plan is three strike rows plus a single
  // escort row.
  Stock(3, 1, AIRMISSION_FIGHTER, 1, 1);
  AirPlanGroups();
  int32_t fighters = 0;
  // An escorted value of -1 marks a row that guards no other group, so the sum takes in escorts
  // alone.
  for (int32_t i = 0; i < gAirPlanCount; ++i)
    if (gAirPlan[i].escorted != -1) fighters += gAirPlan[i].count;
  EXPECT_EQ(fighters, 1);
  EXPECT_EQ(gAirPlanCount, 4);
}

TEST_F(AirPlanTest, FightersAloneFlyAsTheirOwnGroupsAndATransferKeepsItsFullRange) {
  Stock(3, 1, AIRMISSION_FIGHTER, 4, 4);
  AirPlanGroups();
  ASSERT_EQ(gAirPlanCount, 1);
  EXPECT_EQ(gAirPlan[0].escorted, -1);
  EXPECT_EQ(gAirPlan[0].radius, 4000000);

  // Stock 3 still has its four fighters chosen, so they now become row 1 and escort the transfer
  // in row 0.
  Stock(0, 0, AIRMISSION_TRANSFER, 4, 4);
  AirPlanGroups();
  ASSERT_EQ(gAirPlanKind, AIRPLAN_TRANSFER_TO_BASE);
  ASSERT_EQ(gAirPlanCount, 2);
  EXPECT_EQ(gAirPlan[0].radius, 20000000);
  EXPECT_EQ(gAirPlan[1].escorted, 0);
}

TEST_F(AirPlanTest, AStockOfATypeTheNationLacksIsLeftOutAndManyEscortsStayWithinThePlan) {
  Stock(0, 7, AIRMISSION_TORPEDO_BOMB, 4, 4);  // the nation has two types
  AirPlanGroups();
  EXPECT_EQ(gAirPlanCount, 0);
  for (int32_t i = 0; i < 4; ++i) Stock(i, 0, AIRMISSION_TORPEDO_BOMB, 4, 1);
  // Four fighter stocks spread over four strike groups could ask for 16 escort rows on top of 4
  // strike rows; the count has to stop at kAirPlanRows.
  for (int32_t i = 4; i < 8; ++i) Stock(i, 1, AIRMISSION_FIGHTER, 40, 40);
  AirPlanGroups();
  EXPECT_EQ(gAirPlanCount, kAirPlanRows);
}

TEST_F(AirPlanTest, ABaseUnitPlansFromTheBaseStocks) {
  Base& b = MakeBase(2, NATION_GERMAN, kCentreX, kCentreY);
  // Stock writes only to ship 0, so the base's stock is filled by hand.
  b.aircraft[1] = {0, 5, 5, 0, 0, AIRMISSION_LEVEL_BOMB_LAND};
  gCurrentUnit = kUnitBaseFirst + 2;
  gAirLaunchCount[1] = 3;
  AirPlanGroups();
  // Bases are numbered from 200 as units, so base 2 is 202.
  EXPECT_EQ(AirCurrentUnit(), 202);
  EXPECT_EQ(gAirPlanKind, AIRPLAN_STRIKE_BASE);
  ASSERT_EQ(gAirPlanCount, 1);
  EXPECT_EQ(gAirPlan[0].slot, 1);
}

TEST_F(AirPlanTest, ModeChangeIsRefusedWhileAircraftAreOutOfTheHangar) {
  gShips[0].aircraft[0] = {0, 4, 0, 0, 4, AIRMISSION_FIGHTER};
  EXPECT_EQ(AirHasAircraft(), -1);
  // Two of the four are still readying, which is enough for a result of 0 and a message on stderr;
  // -1 is the result with all four in the hangar.
  gShips[0].aircraft[0] = {0, 4, 0, 2, 2, AIRMISSION_FIGHTER};
  testing::internal::CaptureStderr();
  EXPECT_EQ(AirHasAircraft(), 0);
  EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

}  // namespace
}  // namespace simtest
