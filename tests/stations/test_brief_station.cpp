// The ship and aircraft briefings as stations: the keys and buttons with
// their limits, wrap-arounds and sounds, the mouse rules of the buttons, the
// aspect frames, the class and row shown on entry, the hold flags kept and
// given back; and every class, aircraft, gun and torpedo page of the shipped
// data set drawn in turn (the sanitizer build reads nothing outside a table).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/world/db.h"
#include "core/world/shipinit.h"
#include "core/world/world.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "platform/kit.h"
#include "platform/mem.h"
#include "stations/brief.h"
#include "stations/brief_page.h"
#include "tests/support/brief_fixture.h"
#include "tests/support/db_fixture.h"
#include "tests/support/game_folder.h"
#include "tests/support/headless_session.h"

namespace {

// One list shared by the tests of this program, because the sound callback is a plain function
// with no object to write to. Whoever checks it must clear it first.
std::vector<int32_t>& Sounds() {
  static std::vector<int32_t> sounds;
  return sounds;
}
void Record(int32_t id) { Sounds().push_back(id); }

// The state before any input. pressedButton has to be -1 for no button, since 0 is a valid index
// into buttonState.
BriefingState FreshState() {
  BriefingState s{};
  s.viewAngle = kBriefEntryViewAngle;
  s.zoom = 100;
  s.aircraftOctant = kBriefEntryOctant;
  s.pressedButton = -1;
  return s;
}

class BriefInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dbfix::ArmExitGuard();
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    dir_.WriteAll(dbfix::EncodeDataSet(dbfix::SampleDataSet()));  // three classes
    DbLoadAll();
    Sounds().clear();
  }
  void TearDown() override { dbfix::DisarmExitGuard(); }

  // The result points at the fixture's own state_, so an action applied through it changes the
  // fields the tests read. Sounds go to Record instead of being played.
  BriefScreen Screen(BriefKind kind) {
    return BriefScreen{&state_, kind, nullptr, 0, nullptr, nullptr, nullptr, Record, 32};
  }

  BriefingState state_ = FreshState();
  dbfix::GameDir dir_;
};

// Each case starts one field at a given value, applies one action and checks the field, the sound
// and the redraw flags. Class limits come from the three classes loaded in SetUp, so 2 steps on to
// 0. The aircraft rows wrap at 44 whatever the data set holds. Zoom stops at 10 and 300 instead of
// wrapping, but still plays its sound.
TEST_F(BriefInputTest, KeysAndButtonsStepWithinTheirLimits) {
  struct Case {
    const char* what;
    BriefKind kind;
    int32_t action;
    int32_t before, after;  // the field the action moves
    int32_t sound;
  };
  const Case cases[] = {
      {"next class", BRIEF_SHIPS, BRIEFBTN_NEXT, 1, 2, 8},
      {"next after the last class is the first", BRIEF_SHIPS, BRIEFBTN_NEXT, 2, 0, 8},
      {"previous before the first class is the last", BRIEF_SHIPS, BRIEFBTN_PREVIOUS, 0, 2, 8},
      {"next aircraft row after 44 is 0", BRIEF_AIRCRAFT, BRIEFBTN_NEXT, 44, 0, 8},
      {"previous aircraft row before 0 is 44", BRIEF_AIRCRAFT, BRIEFBTN_PREVIOUS, 0, 44, 8},
      {"turn left below 0 is 11", BRIEF_SHIPS, BRIEFBTN_TURN_LEFT, 0, 11, 20},
      {"turn right above 11 is 0", BRIEF_SHIPS, BRIEFBTN_TURN_RIGHT, 11, 0, 20},
      {"octant left below 0 is 7", BRIEF_AIRCRAFT, BRIEFBTN_TURN_LEFT, 0, 7, 20},
      {"octant right above 7 is 0", BRIEF_AIRCRAFT, BRIEFBTN_TURN_RIGHT, 7, 0, 20},
      {"zoom in", BRIEF_SHIPS, BRIEFBTN_ZOOM_IN, 100, 110, 20},
      {"zoom in at 300 stays", BRIEF_AIRCRAFT, BRIEFBTN_ZOOM_IN, 300, 300, 20},
      {"zoom out at 10 stays", BRIEF_SHIPS, BRIEFBTN_ZOOM_OUT, 10, 10, 20},
      {"next sky", BRIEF_SHIPS, BRIEFBTN_BACKGROUND, 5, 6, 8},
      {"after the seventh sky the first", BRIEF_AIRCRAFT, BRIEFBTN_BACKGROUND, 6, 0, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state_ = FreshState();
    const bool ships = c.kind == BRIEF_SHIPS;
    // Finds the field an action should move. The same action moves a different one for ships and
    // aircraft when it steps or turns, while sky and zoom are common to both.
    auto field = [&]() -> int32_t {
      switch (c.action) {
        case BRIEFBTN_NEXT:
        case BRIEFBTN_PREVIOUS:
          return ships ? state_.shipClass : state_.aircraftRow;
        case BRIEFBTN_TURN_LEFT:
        case BRIEFBTN_TURN_RIGHT:
          return ships ? state_.viewAngle : state_.aircraftOctant;
        case BRIEFBTN_BACKGROUND:
          return state_.background;
        default:
          return state_.zoom;
      }
    };
    // Every candidate field gets the starting value, so an action that moves the wrong one leaves
    // the checked field at its old value. This works because FreshState has just reset the rest.
    state_.shipClass = state_.viewAngle = state_.zoom = state_.background = static_cast<int16_t>(c.before);
    state_.aircraftRow = state_.aircraftOctant = c.before;
    Sounds().clear();
    BriefApplyAction(Screen(c.kind), c.action);
    EXPECT_EQ(field(), c.after);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{c.sound});
    // A new class or row redraws the page, a turn or zoom the picture, a sky
    // the sky.
    const bool row = c.action <= BRIEFBTN_PREVIOUS, sky = c.action == BRIEFBTN_BACKGROUND;
    // row relies on next and previous being the lowest action numbers. An action added before them
    // would be taken here for one that turns the page.
    EXPECT_EQ(state_.pageDirty, row);
    EXPECT_EQ(state_.skyDirty, sky);
    // This holds for a zoom at its limit too: the picture is marked for redrawing though the zoom
    // did not change.
    EXPECT_EQ(state_.silhouetteDirty, !row && !sky);
  }
}

TEST_F(BriefInputTest, EightZoomStepsOutFrom100Reach20AndTheNinth10) {
  // Each step takes off a fixed 10, not a share of the current zoom: 100 - 8 * 10 = 20.
  for (int32_t step = 0; step < 8; ++step) BriefApplyAction(Screen(BRIEF_SHIPS), BRIEFBTN_ZOOM_OUT);
  EXPECT_EQ(state_.zoom, 20);
  BriefApplyAction(Screen(BRIEF_SHIPS), BRIEFBTN_ZOOM_OUT);
  EXPECT_EQ(state_.zoom, 10);
}

TEST_F(BriefInputTest, KeysNameTheButtonsAndOthersAreIgnored) {
  const struct {
    int32_t key, action;
  } cases[] = {{'+', BRIEFBTN_ZOOM_IN}, {'=', BRIEFBTN_ZOOM_IN}, {'-', BRIEFBTN_ZOOM_OUT},
               {'C', BRIEFBTN_BACKGROUND}, {'c', BRIEFBTN_BACKGROUND}, {'L', BRIEFBTN_LIST},
               {'l', BRIEFBTN_LIST}, {'N', BRIEFBTN_NEXT}, {'n', BRIEFBTN_NEXT}, {'P', BRIEFBTN_PREVIOUS},
               {'p', BRIEFBTN_PREVIOUS}, {331, BRIEFBTN_TURN_LEFT}, {333, BRIEFBTN_TURN_RIGHT},
               {'x', -1}, {13, -1}, {0x148, -1}};
  // Letters work in both cases and '=' counts as '+'. The turning keys are codes above 255, and
  // 0x148, which is 328 and close to them, must still give -1.
  for (const auto& c : cases) EXPECT_EQ(BriefKeyAction(c.key), c.action) << c.key;
}

TEST_F(BriefInputTest, AButtonActsOnlyWhenReleasedWhereItWasPressed) {
  // The mouse rules look up buttons by their registered places, so this comes before the first
  // event.
  BriefRegisterButtons();
  auto event = [](int32_t kind, int32_t x, int32_t y) {
    InputEvent e{};
    e.kind = kind;
    e.x = x;
    e.y = y;
    return e;
  };
  // The points (30, 470) and (31, 471) both lie on the next button, (150, 470) on the list button
  // and (200, 200) on none.
  const InputEvent nextDown = event(INP_EV_LEFT_DOWN, 30, 470), nextUp = event(INP_EV_LEFT_UP, 30, 470);
  const InputEvent overNext = event(INP_EV_MOVE, 31, 471), listUp = event(INP_EV_LEFT_UP, 150, 470);
  const InputEvent outside = event(INP_EV_MOVE, 200, 200);

  // A press returns no action; it just records the button and shows it down. The action comes back
  // from the release.
  EXPECT_EQ(BriefMouseAction(&state_, &nextDown), -1);
  EXPECT_EQ(state_.pressedButton, BRIEFBTN_NEXT);
  EXPECT_EQ(state_.buttonState[BRIEFBTN_NEXT], 1);
  // Leaving the button changes its look but keeps pressedButton, which is why moving back over it
  // can show it down again.
  EXPECT_EQ(BriefMouseAction(&state_, &outside), -1);  // off the button: shown up
  EXPECT_EQ(state_.buttonState[BRIEFBTN_NEXT], 0);
  EXPECT_EQ(BriefMouseAction(&state_, &overNext), -1);  // back over it: pressed again
  EXPECT_EQ(state_.buttonState[BRIEFBTN_NEXT], 1);
  EXPECT_EQ(BriefMouseAction(&state_, &nextUp), BRIEFBTN_NEXT);
  EXPECT_EQ(state_.pressedButton, -1);
  EXPECT_EQ(state_.buttonState[BRIEFBTN_NEXT], 0);

  BriefMouseAction(&state_, &nextDown);
  // A release elsewhere ends the press: neither button acts, and none may stay shown down.
  EXPECT_EQ(BriefMouseAction(&state_, &listUp), -1);  // released over another button
  EXPECT_EQ(state_.pressedButton, -1);
  for (int32_t b = 0; b < kBriefButtonCount; ++b) EXPECT_EQ(state_.buttonState[b], 0) << b;
}

// Ship angles up to 6 use their own frame, and beyond that the mirrored frame 12 - angle, so 7
// gives 5 and 11 gives 1. Aircraft mirror the other half: octants 1 to 3 are mirrored, 4 is not,
// and above it the frame is 8 - octant unmirrored, so 5 gives 3.
TEST(BriefFrames, ViewAnglesAndOctantsPickTheFrameAndItsMirror) {
  const struct {
    int32_t angle, frame;
    bool mirrored;
  } ships[] = {{0, 0, false}, {3, 3, false}, {6, 6, false}, {7, 5, true}, {9, 3, true}, {11, 1, true}};
  for (const auto& c : ships) {
    // Starts as the opposite of what is expected, so a function that never writes the flag fails
    // the check.
    bool mirrored = !c.mirrored;
    EXPECT_EQ(BriefShipFrame(c.angle, &mirrored), c.frame) << c.angle;
    EXPECT_EQ(mirrored, c.mirrored) << c.angle;
  }
  const struct {
    int32_t octant, frame;
    bool mirrored;
  } aircraft[] = {{0, 0, false}, {1, 1, true}, {3, 3, true}, {4, 4, false}, {5, 3, false}, {7, 1, false}};
  for (const auto& c : aircraft) {
    bool mirrored = !c.mirrored;
    EXPECT_EQ(BriefAircraftFrame(c.octant, &mirrored), c.frame) << c.octant;
    EXPECT_EQ(mirrored, c.mirrored) << c.octant;
  }
}

// The blocks have fixed lengths: 9 German, 9 Italian, 17 British, 7 French and 3 Russian rows, 45
// together. Row 34 is thus British 34 - 18 = 16, and row 44 Russian 44 - 42 = 2. No data set is
// loaded here, so the mapping cannot depend on one.
TEST(BriefRows, TheAircraftRowsRunThroughTheNationsInOrder) {
  const struct {
    int32_t row, nation, index, model;
  } cases[] = {{0, NATION_GERMAN, 0, 24},  {8, NATION_GERMAN, 8, 16},   {9, NATION_ITALIAN, 0, 28},
               {17, NATION_ITALIAN, 8, 9}, {18, NATION_BRITISH, 0, 17}, {34, NATION_BRITISH, 16, 26},
               {35, NATION_FRENCH, 0, 0},  {41, NATION_FRENCH, 6, 35},  {44, NATION_RUSSIAN, 2, 35}};
  for (const auto& c : cases) {
    // -1 is no valid nation or index, so an output left unwritten shows up in the checks below.
    int32_t nation = -1, index = -1;
    ASSERT_TRUE(BriefAircraftOfRow(c.row, &nation, &index)) << c.row;
    EXPECT_EQ(nation, c.nation) << c.row;
    EXPECT_EQ(index, c.index) << c.row;
    EXPECT_EQ(BriefAircraftModel(c.row), c.model) << c.row;
  }
  int32_t nation = 0, index = 0;
  EXPECT_FALSE(BriefAircraftOfRow(45, &nation, &index));
  EXPECT_FALSE(BriefAircraftOfRow(-1, &nation, &index));
}

// The stations themselves over the small data set, with the files they open.
class BriefStationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dbfix::ArmExitGuard();
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    dir_.WriteAll(dbfix::EncodeDataSet(dbfix::SampleDataSet()));
    support::WriteBriefingFiles(std::filesystem::current_path());
    DbLoadAll();
    for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
    // Two ships whose classes the ship briefing can open on. Ship 1 has class 1, which is the
    // BRAVO expected when it is the current ship.
    gShipCount = 2;
    gShipClassId[0] = 2;
    gShipClassId[1] = 1;
    support::FadeableVideo();
  }
  void TearDown() override {
    gCurrentShip = -1;
    dbfix::DisarmExitGuard();
  }
  // Enters as the switcher does, from `from` (-1: a rebuild).
  void Enter(void (*enter)(), int32_t from) {
    // Has to be set before the call: the enter functions read it to tell a rebuild, which keeps
    // the page shown, from a fresh visit, which chooses it anew.
    gStationCurrent = static_cast<int8_t>(from);
    enter();
  }

  dbfix::GameDir dir_;
  support::HeadlessSession session_;
  support::TextScreen screen_;
};

TEST_F(BriefStationTest, TheShipBriefingOpensOnTheCurrentShipsClassAndHoldsTheGame) {
  struct Case {
    const char* what;
    int32_t from, currentShip, classBefore, shownClass;
  };
  const Case cases[] = {
      {"from another station with a current ship: its class", STATION_FLAG_BRIDGE, 1, 0, 1},
      {"from another station without one: class 0", STATION_FLAG_BRIDGE, -1, 2, 0},
      {"re-entered with no station current: the class kept", -1, -1, 2, 2},
  };
  const std::string names[] = {"ALPHA", "BRAVO", "CHARLIE"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A visit that leaves class classBefore shown.
    gCurrentShip = -1;
    // With no current ship a visit from another station starts at class 0, so pressing n
    // classBefore times ends on exactly that class.
    Enter(BriefShipsEnter, STATION_FLAG_BRIDGE);
    for (int32_t k = 0; k < c.classBefore; ++k) BriefShipsKey('n', nullptr);
    BriefShipsUpdate();
    BriefShipsLeave();

    gCurrentShip = static_cast<int16_t>(c.currentShip);
    // 5 is 4 + 1. Entering must drop the 4 and keep the 1, and leaving must bring back the full 5.
    gHoldFlags = 5;  // paused and prompting when the briefing opens
    // The earlier visit drew a class name in the same field; clearing makes sure the name read
    // below comes from this entry.
    screen_.Clear();
    Enter(BriefShipsEnter, c.from);
    EXPECT_EQ(gHoldFlags, 1);
    const std::string& name = names[c.shownClass];
    // The start depends on the length of the name: BRAVO begins at 246 + 73 = 319, CHARLIE at 246
    // + 72 = 318.
    EXPECT_EQ(screen_.TextAt(246 + (152 - static_cast<int32_t>(name.size())) / 2, 127), name);
    BriefShipsLeave();
    EXPECT_EQ(gHoldFlags, 5);
  }
}

TEST_F(BriefStationTest, TheAircraftRowIsKeptOnARebuildAndRestartsFromAnotherStation) {
  const int32_t nameX = 246 + (152 - 6) / 2;  // "AR 196", row 0
  Enter(BriefAircraftEnter, STATION_FLAG_BRIDGE);
  EXPECT_EQ(screen_.TextAt(nameX, 127), "AR 196");
  EXPECT_EQ(screen_.TextAt(324, 163), "FIGHTER");
  BriefAircraftKey('p', nullptr);  // row 44, a Russian type the data set lacks
  screen_.Clear();
  // The key only changes the row and marks the page; the drawing happens in the update, so the
  // screen is cleared between the two.
  BriefAircraftUpdate();
  // The rows checked end at 459, above the buttons, which lie around y 470.
  EXPECT_TRUE(screen_.RowsBlank(101, 459));
  BriefAircraftLeave();

  screen_.Clear();
  Enter(BriefAircraftEnter, -1);  // a rebuild keeps row 44
  EXPECT_TRUE(screen_.RowsBlank(101, 459));
  BriefAircraftLeave();

  screen_.Clear();
  Enter(BriefAircraftEnter, STATION_FLAG_BRIDGE);
  EXPECT_EQ(screen_.TextAt(nameX, 127), "AR 196");
  BriefAircraftLeave();
}

TEST_F(BriefStationTest, PagingThroughTheClassesGivesBackWhatEachPageTakes) {
  // Files read whole come from the arena, as once the sound library runs.
  KitSetAllocHook([](uint32_t bytes) { return MemAlloc(static_cast<int32_t>(bytes)); });
  // Both hooks are set before the station is entered, so whatever is taken through the one is
  // given back through the other.
  KitSetFreeHook(MemFree);
  Enter(BriefShipsEnter, STATION_FLAG_BRIDGE);
  // One page is turned before the first count, so that what the station takes once is already part
  // of the baseline.
  BriefShipsKey('n', nullptr);
  BriefShipsUpdate();
  const MemStats first = MemGetStats();
  // Of the 120 steps 24 go back and 96 forward, a net 72. With three classes that ends on the
  // class it began with, so both counts are taken on the same page.
  for (int32_t page = 0; page < 3 * 40; ++page) {
    BriefShipsKey(page % 5 == 0 ? 'p' : 'n', nullptr);
    BriefShipsUpdate();
  }
  const MemStats later = MemGetStats();
  // The slack covers small differences between pages. Losing a single block on each page would add
  // 120 blocks, far above the 2 allowed.
  EXPECT_LE(later.bytesInUse, first.bytesInUse + 4096);
  EXPECT_LE(later.blockCount, first.blockCount + 2);
  // Leaving comes before the hooks are removed, so memory from the arena still goes back to the
  // arena.
  BriefShipsLeave();
  KitSetAllocHook(nullptr);
  KitSetFreeHook(nullptr);
}

// Every page of the shipped data set, paged through as a player would.
class BriefShippedTest : public ::testing::Test {
 protected:
  // Nothing is written here: folder_ is built before SetUp runs, so the load finds the shipped
  // data set.
  void SetUp() override {
    dbfix::ArmExitGuard();
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    DbLoadAll();
    for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
  }
  void TearDown() override { dbfix::DisarmExitGuard(); }

  support::InGameFolder folder_;
  support::TextScreen screen_;
};

TEST_F(BriefShippedTest, EveryClassAircraftGunAndTorpedoPageDraws) {
  // Stops the test if nothing was loaded; otherwise the class loop would run zero times and pass.
  ASSERT_GT(gShipClassCount, 0);
  for (int32_t cls = 0; cls < gShipClassCount; ++cls) {
    SCOPED_TRACE(cls);
    screen_.Clear();
    // Slot 200 is used again for every class. If filling it fails the test stops, because the
    // drawing below reads the mount arrays this call sets up.
    ASSERT_TRUE(ShipInitFromClass(200, cls));
    BriefDrawShipColumns(gShips[200], gShipGunMounts[200], gShipGunMountCount[200], gShipTorpMounts[200],
                         gShipTorpMountCount[200]);
    // Freed only after the page is drawn from these arrays, and before the next class fills the
    // slot again.
    ShipFreeArrays(200);
    EXPECT_FALSE(screen_.TextAt(131, 109).empty());  // its type
    EXPECT_EQ(screen_.TextAt(203, 161), "GUNS");
  }
  int32_t shown = 0;
  for (int32_t row = 0; row < kBriefAircraftRows; ++row) {
    screen_.Clear();
    BriefDrawAircraftPage(row, "Range");
    // A row without a record draws nothing, so its TYPE heading is missing and the total falls
    // short of the row count.
    shown += screen_.TextAt(222, 163) == "TYPE" ? 1 : 0;
  }
  EXPECT_EQ(shown, kBriefAircraftRows);  // the data set holds every row's type
  for (const int32_t side : {0, 1}) {
    for (const bool torpedoes : {false, true}) {
      screen_.Clear();
      BriefDrawWeaponsPage(side, torpedoes);
      // This is the first weapon row of the left column, German for side 0 and British for side 1,
      // so both must have at least one gun and one torpedo.
      EXPECT_FALSE(screen_.TextAt(11, 158).empty());
    }
  }
}

}  // namespace
