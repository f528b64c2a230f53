// Manual damage control: which orders the world allows and what they do, a
// fire that spreads on the screen and a party that puts it out, a flood
// pumped dry, and the DAMAGE REPORT texts.
#include <cstring>
#include <string>

#include "core/world/calendar.h"
#include "core/world/rand.h"
#include "platform/inp.h"
#include "tests/stations/test_dcs_fixture.h"

namespace {

using dcstest::DcsTest;

// A small cruiser grid: two decks of two rows; 'S' a screw room on the
// bottom deck.
const std::vector<std::vector<std::string>> kTwoDecks = {{"EEEE", "...."}, {"..S.", "...."}};

// Every test here starts with the two-deck grid laid and the station entered. The grid has 2 x 2 x
// 4 cells, so 0 to 7 are the top deck and 8 to 15 the bottom one.
class DcsOrdersTest : public DcsTest {
 protected:
  void SetUp() override {
    // The base must run first, since it clears the world and sets up ship 0. The grid must then be
    // laid before the station is entered, because the screen is drawn from it.
    DcsTest::SetUp();
    Lay(kTwoDecks);
    Enter();
  }
  // A press and release of a DAMAGE REPORT button, as the player gives it.
  void Press(int32_t order) {
    // Button corners inside the report window, indexed by order. The window's corner is at (265,
    // 325), and 20 and 6 more pixels put the pointer inside the button: order 0 is pressed at (265
    // + 207 + 20, 325 + 64 + 6) = (492, 395).
    static constexpr int32_t kPlace[DCSORDER_COUNT][2] = {{207, 64}, {207, 85}, {281, 64}, {281, 85}};
    const int32_t x = 265 + kPlace[order][0] + 20, y = 325 + kPlace[order][1] + 6;
    for (InputEvent e : {dlgtest::Press(x, y), dlgtest::Release(x, y)}) {
      DcsMouse(&e);
      // Handling the mouse may queue further events. They are drained after the press and again
      // after the release, keys to DcsKey and the rest to DcsMouse, so the order has taken effect
      // before the caller looks.
      for (InputEvent posted{}; InpReadEvent(&posted) != 0;) {
        if ((posted.kind & INP_EV_KEY) != 0) DcsKey(InpKeyCode(posted), &posted);
        else DcsMouse(&posted);
      }
    }
    DcsRefresh();
  }
  // Pixels of a cell's inside in a colour range.
  int32_t CountIn(int32_t cell, int32_t first, int32_t last) {
    // Only the inside is scanned, 29 x 15 = 435 pixels, so the walls and the selection ticks on
    // them never count. Both ends of the colour range are included.
    int32_t x = 0, y = 0, n = 0;
    Corner(cell, &x, &y);
    for (int32_t py = y + 1; py < y + 16; ++py)
      for (int32_t px = x + 1; px < x + 30; ++px) n += Pixel(px, py) >= first && Pixel(px, py) <= last;
    return n;
  }
  // Runs the teams and pumps for up to `seconds` game seconds, until done.
  void Work(int32_t seconds, bool (*done)(const CompartmentCell&)) {
    // Watches the selected cell, so one must be selected first: the selection is stored as cell +
    // 1, and 0 would index before the array. `done` is asked before each step, so the work stops
    // right after the step that fulfils it. Running out of time is not reported; callers check the
    // result themselves.
    for (int32_t s = 0; s < seconds && !done(gShipCellStates[0][gDcsSelectedCell[0] - 1]); ++s) DmgStepFireFlooding(0);
  }
};

TEST_F(DcsOrdersTest, OrdersAreAllowedOnlyWhereTheShipAndTheCellLeaveWorkForThem) {
  enum Party { NONE, TEAM, PUMP };
  struct Case {
    const char* name;
    int32_t deck, row, column;
    uint8_t state, fire, flooding, hole;
    int8_t status;
    uint8_t automatic;
    bool teams, pumps;
    Party party;
    bool assign, release, pumpOut, pumpIn;
  };
  // Most rows differ from a neighbour in one condition. With 30% flooding on the bottom deck, for
  // example, an intact cell allows PUMP OUT but no team, while a hole turns that round: a team may
  // go and the pump may not.
  const Case cases[] = {
      {"damaged, a team ready", 0, 0, 1, CELLSTATE_DAMAGED, 0, 0, 0, SHIPSTATUS_ACTIVE, 0, true, true, NONE,
       true, false, false, false},
      {"destroyed, nothing to fight", 0, 0, 1, CELLSTATE_DESTROYED, 0, 0, 0, SHIPSTATUS_ACTIVE, 0, true, true, NONE,
       false, false, false, false},
      {"destroyed and burning", 0, 0, 1, CELLSTATE_DESTROYED, 2, 0, 0, SHIPSTATUS_ACTIVE, 0, true, true, NONE,
       true, false, false, false},
      {"flooded bottom cell", 1, 1, 1, CELLSTATE_NORMAL, 0, 30, 0, SHIPSTATUS_ACTIVE, 0, true, true, NONE, false,
       false, true, false},
      {"flooded bottom cell with a hole", 1, 1, 1, CELLSTATE_NORMAL, 0, 30, 1, SHIPSTATUS_ACTIVE, 0, true, true,
       NONE, true, false, false, false},
      {"dry bottom cell", 1, 1, 1, CELLSTATE_NORMAL, 0, 0, 0, SHIPSTATUS_ACTIVE, 0, true, true, NONE, false, false,
       false, true},
      {"dry screw room", 1, 0, 2, CELLSTATE_NORMAL, 0, 0, 0, SHIPSTATUS_ACTIVE, 0, true, true, NONE, false, false,
       false, false},
      {"flooded top cell", 0, 1, 1, CELLSTATE_NORMAL, 0, 30, 0, SHIPSTATUS_ACTIVE, 0, true, true, NONE, false,
       false, false, false},
      {"automatic damage control", 0, 0, 1, CELLSTATE_DAMAGED, 1, 0, 0, SHIPSTATUS_ACTIVE, 1, true, true, NONE,
       false, false, false, false},
      {"the ship is sinking", 1, 1, 1, CELLSTATE_DAMAGED, 0, 30, 0, SHIPSTATUS_SINKING, 0, true, true, NONE,
       false, false, false, false},
      {"the ship has sunk", 1, 1, 1, CELLSTATE_NORMAL, 0, 0, 0, SHIPSTATUS_SUNK, 0, true, true, NONE, false, false,
       false, false},
      {"no team ready", 0, 0, 1, CELLSTATE_DAMAGED, 0, 0, 0, SHIPSTATUS_ACTIVE, 0, false, true, NONE, false,
       false, false, false},
      {"no pump ready", 1, 1, 1, CELLSTATE_NORMAL, 0, 30, 0, SHIPSTATUS_ACTIVE, 0, true, false, NONE, false,
       false, false, false},
      {"a team at work there", 0, 0, 1, CELLSTATE_DAMAGED, 0, 0, 0, SHIPSTATUS_ACTIVE, 0, true, true, TEAM,
       false, true, false, false},
      {"a pump at work there", 1, 1, 1, CELLSTATE_NORMAL, 0, 30, 0, SHIPSTATUS_ACTIVE, 0, true, true, PUMP,
       false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t cell = Cell(c.deck, c.row, c.column);
    // Clears what the previous case left, so the chosen cell is the only one with damage, fire or
    // water.
    for (CompartmentCell& k : cells_) k = CompartmentCell{};
    At(cell) = CompartmentCell{c.state, c.fire, c.flooding, {c.hole, 0, 0, 0}};
    Ship& s = gShips[0];
    s.status = c.status;
    gShipAutoFlags[0][kShipAutoDamageControl] = c.automatic;
    for (int32_t k = 0; k < kDcTeamsPerShip; ++k) s.dcTeams[k] = {c.teams ? kDcTeamReady : kDcTeamNone, 0, 0};
    for (int32_t k = 0; k < kPumpsPerShip; ++k)
      s.pumps[k] = {static_cast<int8_t>(c.pumps ? PUMP_READY : -1), -1};
    // Overrides a single team, and the line below a single pump; the others stay ready. A refused
    // ASSIGN or PUMP OUT in these rows therefore comes from the party already in the cell, not
    // from a lack of free ones.
    if (c.party == TEAM) s.dcTeams[3] = {kDcTeamWorking, static_cast<int16_t>(cell), 100};
    if (c.party == PUMP) s.pumps[4] = {PUMP_OUT, static_cast<int16_t>(cell)};
    gDcsSelectedCell[0] = cell + 1;
    const bool expected[DCSORDER_COUNT] = {c.assign, c.release, c.pumpOut, c.pumpIn};
    Ship before;
    // A bytewise snapshot, padding included, so that memcmp notices any write to the ship and
    // reports no false difference.
    std::memcpy(&before, &s, sizeof before);
    for (int32_t order = 0; order < DCSORDER_COUNT; ++order) {
      SCOPED_TRACE(order);
      // Asked before the order is carried out, because carrying it out changes the answer.
      EXPECT_EQ(DcsOrderAllowed(order), expected[order]);
      switch (order) {
        case DCSORDER_ASSIGN: DcsAssignTeam(); break;
        case DCSORDER_RELEASE: DcsRelease(); break;
        case DCSORDER_PUMP_OUT: DcsPumpOut(); break;
        default: DcsPumpIn(); break;
      }
      const bool changed = std::memcmp(&before, &s, sizeof before) != 0;
      // The order functions are called directly, not through the buttons, so a refused order must
      // itself leave the ship untouched.
      EXPECT_EQ(changed, expected[order]);
      // Each order must start from the same ship. Otherwise an assigned team would make RELEASE
      // allowed in a row that expects it refused.
      std::memcpy(&s, &before, sizeof before);
    }
  }
}

TEST_F(DcsOrdersTest, TheReportsButtonsFollowPartiesFreedElsewhere) {
  const int32_t busy = Cell(0, 1, 3), damaged = Cell(0, 0, 1);
  At(damaged).state = CELLSTATE_DAMAGED;
  // All teams are busy in another cell, so the damaged cell has work but nobody to send. Later
  // only team 4 is made ready, which is why the assignment must pick exactly that one.
  for (auto& t : gShips[0].dcTeams) t = {kDcTeamWorking, static_cast<int16_t>(busy), 500};
  Select(damaged);
  Press(DCSORDER_ASSIGN);  // greyed: no party is free
  EXPECT_EQ(DcsWorkingParty(damaged), -1);
  gShips[0].dcTeams[4] = {kDcTeamReady, 0, 0};  // one comes back from its work
  // The ship's data was changed directly, so the screen has to be refreshed before the button can
  // follow it.
  DcsRefresh();
  Press(DCSORDER_ASSIGN);
  EXPECT_EQ(DcsWorkingParty(damaged), 4);
  // Sunk while the report is open: the greyed RELEASE frees nobody.
  gShips[0].status = SHIPSTATUS_SUNK;
  DcsRefresh();
  Press(DCSORDER_RELEASE);
  EXPECT_EQ(DcsWorkingParty(damaged), 4);
}

TEST_F(DcsOrdersTest, APartysWorkTimeFollowsTheFireAndTheSidesSetting) {
  const struct {
    uint8_t fire;
    int32_t setting, least, most;
  } cases[] = {{3, 2, 750, 999}, {0, 2, 600, 849}, {1, 0, 400, 798}, {2, 4, 200, 299}};
  const int32_t cell = Cell(0, 0, 1);
  gDcsSelectedCell[0] = cell + 1;
  for (const auto& c : cases) {
    // Packs both inputs into one number: fire 3 with setting 2 shows as 32.
    SCOPED_TRACE(c.fire * 10 + c.setting);
    gCustomizer[CUST_DAMAGE_CONTROL][0] = c.setting;
    At(cell) = CompartmentCell{CELLSTATE_DAMAGED, c.fire, 0, {0, 0, 0, 0}};
    // Fixed seeds make the random part repeatable. Each draw must stay within the bounds, but the
    // ends need not be reached.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      RandSeed(seed);
      // Frees the team from the previous round; with a party still working in the cell the next
      // assignment would be refused.
      gShips[0].dcTeams[0] = {kDcTeamReady, 0, 0};
      DcsAssignTeam();
      const DamageControlTeam t = gShips[0].dcTeams[0];
      const int32_t state = t.state, at = t.cell, seconds = t.workCountdown;
      ASSERT_EQ(state, kDcTeamWorking);
      ASSERT_EQ(at, cell);
      EXPECT_GE(seconds, c.least);
      EXPECT_LE(seconds, c.most);
    }
  }
}

TEST_F(DcsOrdersTest, AFireSpreadsOnTheScreenAndThePartySentToItPutsItOut) {
  const int32_t first = Cell(0, 0, 1);
  At(first).fire = FIRE_MAJOR;
  // The fire is placed by hand, so the ship's burning flag has to be set by hand as well.
  gShipBurning[0] = 1;
  gClock.second = 0;  // the fire steps every fifth game second
  RandSeed(7);
  int32_t spread = -1;
  for (int32_t step = 0; step < 4000 && spread < 0; ++step) {
    DmgFireStep(0);
    // Searches the top deck only. If several cells have caught fire, the last one found is used.
    for (int32_t cell = 0; cell < 8; ++cell)
      if (cell != first && At(cell).fire > 0) spread = cell;
  }
  ASSERT_GE(spread, 0) << "the fire never spread";
  // Removes any water from both decks, so that only the fire is left to show in the cell.
  for (int32_t cell = 0; cell < 16; ++cell) At(cell).flooding = 0;
  DcsRefresh();
  constexpr int32_t kFireFirst = 96, kFireLast = 127;
  ASSERT_GT(CountIn(spread, kFireFirst, kFireLast), 20);

  Select(spread);
  ASSERT_TRUE(DcsOrderAllowed(DCSORDER_ASSIGN));
  Press(DCSORDER_ASSIGN);
  // Teams are numbered from 0 and pumps follow from kDcTeamsPerShip, so a number below that limit
  // means a team was sent.
  const int32_t team = DcsWorkingParty(spread);
  ASSERT_GE(team, 0);
  ASSERT_LT(team, kDcTeamsPerShip);
  // Searching from position 0 only tests the beginning; the remaining time follows it and varies.
  EXPECT_EQ(std::string(DcsPartyText(spread)).rfind("DC Party", 0), 0u);
  Work(2000, [](const CompartmentCell& c) { return c.fire == 0; });
  EXPECT_EQ(At(spread).fire, 0);
  // Work stops as soon as the fire is out, so the step that ends the fire must also free the team.
  EXPECT_EQ(gShips[0].dcTeams[team].state, kDcTeamReady);
  DcsRefresh();
  EXPECT_EQ(CountIn(spread, kFireFirst, kFireLast), 0);
  EXPECT_STREQ(DcsPartyText(spread), "");
}

TEST_F(DcsOrdersTest, AFloodedBottomCellIsPumpedDry) {
  const int32_t cell = Cell(1, 1, 2);
  At(cell).flooding = 40;
  RandSeed(3);
  DcsRefresh();
  constexpr int32_t kWaterFirst = 1, kWaterLast = 1, kWaterLight = 9;  // the flooding frames' blues
  // Either blue counts as water, and 20 of the 435 inside pixels must be exceeded.
  ASSERT_GT(CountIn(cell, kWaterFirst, kWaterLast) + CountIn(cell, kWaterLight, kWaterLight), 20);
  Select(cell);
  EXPECT_STREQ(DcsFireFloodText(cell), "FLOODING40%");
  Press(DCSORDER_PUMP_OUT);
  // Numbers from kDcTeamsPerShip upwards are pumps.
  ASSERT_GE(DcsWorkingParty(cell), kDcTeamsPerShip);
  EXPECT_STREQ(DcsPartyText(cell), "PUMP OUT");
  Work(1000, [](const CompartmentCell& c) { return c.flooding == 0; });
  EXPECT_EQ(At(cell).flooding, 0);
  EXPECT_EQ(DcsWorkingParty(cell), -1);
  DcsRefresh();
  EXPECT_EQ(CountIn(cell, kWaterFirst, kWaterLast), 0);
  EXPECT_STREQ(DcsFireFloodText(cell), "");
}

TEST_F(DcsTest, TheReportNamesTheCompartmentAndDescribesItsState) {
  // Lay clears and refills the mounts, one for each 'T' in reading order, so gun kinds can only be
  // set after it.
  Lay({{"TTTE", "...."}, {"....", "...."}});
  // Mounts 0 and 2 are of the main battery's gun kind, 1 a secondary.
  mounts_[0].gunType = 0, mounts_[1].gunType = 3, mounts_[2].gunType = 0;
  Enter();
  Ship& s = gShips[0];
  // 125 seconds are shown as 02:05, two minutes and five seconds.
  s.dcTeams[2] = {kDcTeamWorking, static_cast<int16_t>(Cell(0, 1, 0)), 125};
  s.pumps[1] = {PUMP_IN, static_cast<int16_t>(Cell(1, 0, 0))};
  // Main turrets are counted with numbers and the others with letters, each kind on its own: mount
  // 2 is the second of the main kind, hence TURRET 2, and mount 1 the first secondary, hence
  // TURRET A. Holes are listed in array order as F, S, A, P, so {1, 0, 1, 0} gives F/A.
  const struct {
    const char* name;
    int32_t cell;
    CompartmentCell state;
    const char* location;
    const char* fireFlood;
    const char* holes;
    const char* party;
  } cases[] = {
      {"second main turret", Cell(0, 0, 2), {}, "TURRET 2    ", "", "", ""},
      {"first secondary turret", Cell(0, 0, 1), {}, "TURRET A    ", "", "", ""},
      {"engine room, burning", Cell(0, 0, 3), {1, 2, 0, {0, 0, 0, 0}}, "ENGINE ROOM 1", "SERIOUS FIRE", "", ""},
      {"fire before flooding", Cell(0, 1, 1), {0, 1, 20, {1, 0, 1, 0}}, "EMPTY", "MINOR FIRE", "HOLES: F/A", ""},
      {"flooded and holed all round", Cell(1, 1, 1), {0, 0, 40, {1, 1, 1, 1}}, "EMPTY", "FLOODING40%",
       "HOLES: F/S/A/P", ""},
      {"a party at work", Cell(0, 1, 0), {1, 0, 0, {0, 0, 0, 0}}, "EMPTY", "", "", "DC Party02:05"},
      {"a pump at work", Cell(1, 0, 0), {}, "EMPTY", "", "", "PUMP IN"},
      {"no cell", -1, {}, "NONE", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The last case has cell -1, which has no state to set; the texts must still cope with it.
    if (c.cell >= 0) At(c.cell) = c.state;
    EXPECT_STREQ(DcsLocationText(c.cell), c.location);
    EXPECT_STREQ(DcsFireFloodText(c.cell), c.fireFlood);
    EXPECT_STREQ(DcsHolesText(c.cell), c.holes);
    EXPECT_STREQ(DcsPartyText(c.cell), c.party);
  }
}

}  // namespace
