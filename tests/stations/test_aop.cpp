// The air ops station's orders on the world: readying and stowing on a
// carrier and on a base, the launch plan's destination picked on the map,
// and the orders the world no longer allows.
#include <string>

#include "map/map.h"
#include "platform/ctl.h"
#include "stations/aop.h"
#include "stations/aop_parts.h"
#include "tests/sim/air_fixture.h"

namespace simtest {
namespace {

// Runs the station's ready, unready and launch orders against a small built world and checks what
// they write back. A test puts stocks and a deck state into the current unit's block, goes through
// a dialog's begin, select, step and end calls, then reads the block again. A launch that needs a
// destination stops at a map pick: the test fills gMapPickIndex, and AopTakeMapPick turns the
// stored plan into entries of gAirGroups. This state is global, so several tests that walk through
// a table call SetUp again to give a row a fresh world.
constexpr int8_t kOwn = NATION_GERMAN, kEnemy = NATION_BRITISH;
constexpr int16_t kCarrier = 0, kEnemyFlagship = 1, kFarFlagship = 2;
// Bases and ships are numbered separately, so 0 and 1 occur in both; a base becomes a unit number
// by adding kUnitBaseFirst.
constexpr int16_t kOwnBase = 0, kEnemyBase = 1;

class AopTest : public AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    SetSides(1, 2);
    // Type 0 a fighter, type 1 a torpedo bomber that can also search, ferry
    // and bomb land; ASW has a range but is never offered.
    for (auto& types : types_) {
      types[0].role = 0;
      types[1].role = 1;
      // A range of zero takes a mission out of the type's choice. The test of the mission arrows
      // depends on exactly which ones are left.
      for (int32_t m : {AIRMISSION_FIGHTER, AIRMISSION_LEVEL_BOMB_SHIP, AIRMISSION_DIVE_BOMB_LAND,
                      AIRMISSION_DIVE_BOMB_SHIP})
        types[1].missions[m].range = 0;
    }
    Ship& cv = MakeCarrier(kCarrier, kOwn);
    cv.taskForce = 0;
    // Ten is less than the twelve torpedo bombers in the hangar, so the launch capacity is what
    // stops a large ready count.
    cv.launchCapacity = 10;
    cv.hangarCapacity = 30;
    // The fields are type, a count, on deck, readying, in the hangar, and mission. The 255 of the
    // next stock is no mission yet; readying puts a real one in its place.
    cv.aircraft[0] = {0, 8, 0, 0, 8, AIRMISSION_FIGHTER};
    cv.aircraft[1] = {1, 12, 0, 0, 12, 255};
    gTaskForces[0][0].flagship = kCarrier;
    // Not zero, so that the fighter test can see the launch switch it off.
    gTaskForces[0][0].capPercent = 50;
    // The two distances decide the pick list: this flagship is within a carrier's reach and the
    // next one is not.
    MakeShip(kEnemyFlagship, kCentreX + 5000000, kCentreY).nation = kEnemy;
    MakeShip(kFarFlagship, kCentreX + 80000000, kCentreY).nation = kEnemy;
    gTaskForces[1][0].flagship = kEnemyFlagship;
    gTaskForces[1][1].flagship = kFarFlagship;
    // State 0 is a contact in use; the test of lost targets writes kContactFree here to take it
    // away.
    gContacts[1][0].state = 0;
    gContacts[1][1].state = 0;

    Base& own = MakeBase(kOwnBase, kOwn, kCentreX, kCentreY + 1000000);
    own.airfieldDamage = 0;
    own.airOpsValues[0] = 40;  // hangar
    own.airOpsValues[1] = 10;  // launch
    own.aircraft[0] = {1, 12, 0, 0, 12, 255};
    Base& enemy = MakeBase(kEnemyBase, kEnemy, kCentreX + 6000000, kCentreY);
    enemy.airfieldDamage = 0;

    gPlayerSide = 0;
    OnCarrier();
    gAopListMode = 0;
    gAopList.count = 0;
    gAopList.selected = -1;
    gAop = AopStation{};
    gMapPickIndex = -1;
    gMapPaneList.count = 0;
    // Comes last because it needs the types and the current unit's stocks in place. A test that
    // adds a stock later has to build the table again.
    AopBuildMissionAllowed();
  }

  static void OnCarrier() {
    gCurrentUnit = 0;
    gCurrentShip = kCarrier;
  }
  // A base has no ship, hence the -1; its groups carry the same unit number as home, written 200 +
  // kOwnBase in the checks.
  static void OnBase() {
    gCurrentUnit = kUnitBaseFirst + kOwnBase;
    gCurrentShip = -1;
  }
  // Reads the unit itself each time, so it shows what an OK has written. AopWorkingSlot shows the
  // dialog's own figures, which a cancel drops.
  static AircraftSlot Slot(int32_t i) { return AopReadBlock(AopUnit()).slots[i]; }
  // Reads the whole block, changes one slot and writes it back, so the other stocks and the deck
  // state stay as they were. An open dialog doesn't take this up until it is begun again.
  static void SetSlot(int32_t i, AircraftSlot a) {
    AopBlock b = AopReadBlock(AopUnit());
    b.slots[i] = a;
    AopWriteBlock(AopUnit(), b);
  }
  static void SetDeck(int8_t state, int16_t timer) {
    AopBlock b = AopReadBlock(AopUnit());
    b.state = state;
    b.timer = timer;
    AopWriteBlock(AopUnit(), b);
  }
  // Counts the groups of side 0, the player's, and none of the other side's.
  static int32_t GroupsInUse() {
    int32_t n = 0;
    for (const AirGroup& g : gAirGroups[0]) n += g.state != kAirSlotFree ? 1 : 0;
    return n;
  }
  // Launches `count` of each stock through the LAUNCH dialog's fields.
  static int32_t Launch(std::initializer_list<std::pair<int32_t, int32_t>> rowsAndCounts) {
    AopLaunchBegin();
    for (const auto& [row, count] : rowsAndCounts) {
      // A row counts the stocks that have aircraft on deck, not the slots: with nothing of slot 0
      // on deck, slot 1 is row 0.
      AopLaunchSelect(row);
      AopLaunchStep(count);
    }
    // The result is the panel to show next: a target or base pick when the plan needs one, or 0
    // when there is nothing to launch.
    return AopLaunchEnd(true);
  }
};

TEST_F(AopTest, ReadyingOnACarrierAndABaseStartsTheDeckCycleForTheReadyTime) {
  struct Row {
    bool base;
    int32_t setting;
    // Each step of the setting takes 300 seconds off 2400, so setting 4 gives 2400 - 4 x 300 =
    // 1200.
    int16_t timer;
  } const rows[] = {{false, 0, 2400}, {false, 2, 1800}, {true, 4, 1200}, {true, 1, 2100}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.base ? "base" : "carrier") + " setting " + std::to_string(r.setting));
    SetUp();
    // Has to follow SetUp, which puts the carrier back as the current unit.
    if (r.base) OnBase();
    gCustomizer[CUST_READY_TIME][0] = r.setting;
    const int32_t row = r.base ? 0 : 1;  // the torpedo bombers
    AopReadyBegin();
    AopReadySelect(row);
    AopReadyStep(6);
    AopReadyEnd(true);
    const AopBlock b = AopReadBlock(AopUnit());
    EXPECT_EQ(+b.state, DECKSTATE_FUELING);
    EXPECT_EQ(+b.timer, r.timer);
    const AircraftSlot a = b.slots[r.base ? 0 : 1];
    EXPECT_EQ(+a.readying, 6);
    // The aircraft leave the hangar count as soon as the readying starts: 12 - 6 = 6.
    EXPECT_EQ(+a.inHangar, 6);
    EXPECT_EQ(+a.mission, AIRMISSION_TORPEDO_BOMB) << "the torpedo bomber's own mission";
  }
}

// The count is held to the smaller of what the hangar has and what the launch capacity has left.
// With twelve in the hangar and four of the other stock on deck, that is 10 - 4 = 6.
TEST_F(AopTest, TheReadyCountStaysWithinTheHangarAndTheLaunchCapacity) {
  struct Row {
    const char* name;
    int16_t hangar, otherOnDeck;
    int32_t steps[3];
    int16_t readying;
  } const rows[] = {
      {"launch capacity", 12, 0, {20, 0, 0}, 10},
      {"the deck already holds four", 12, 4, {20, 0, 0}, 6},
      {"the hangar holds three", 3, 0, {20, 0, 0}, 3},
      {"never below nothing", 12, 0, {2, -5, 0}, 0},
      {"up and down by the arrows", 12, 0, {1, 1, -1}, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SetUp();
    SetSlot(0, {0, 8, r.otherOnDeck, 0, 8, AIRMISSION_FIGHTER});
    SetSlot(1, {1, 12, 0, 0, r.hangar, 255});
    AopReadyBegin();
    AopReadySelect(1);
    for (int32_t d : r.steps) AopReadyStep(d);
    EXPECT_EQ(+AopWorkingSlot(1).readying, r.readying);
    // Stepping moves aircraft between the two counts, so together they still make the hangar's
    // first figure.
    EXPECT_EQ(+AopWorkingSlot(1).inHangar, r.hangar - r.readying);
  }
  // Cancel leaves the unit as it was.
  AopReadyEnd(false);
  // The last row left 1 + 1 - 1 = 1 aircraft readying in the dialog, so a 0 here shows that the
  // cancel dropped it.
  EXPECT_EQ(+Slot(1).readying, 0);
  EXPECT_EQ(+AopReadBlock(AopUnit()).state, DECKSTATE_NONE);
}

TEST_F(AopTest, TheMissionArrowsStepThroughTheAllowedMissionsOnly) {
  AopReadyBegin();
  AopReadySelect(1);  // TRANSFER, SEARCH, ASW, LEVEL BOMB LAND and TORPEDO BOMB have ranges
  // ASW is missing although it has a range, and the last entry checks the wrap from TORPEDO BOMB
  // back to TRANSFER.
  const int32_t next[] = {AIRMISSION_TRANSFER, AIRMISSION_SEARCH, AIRMISSION_LEVEL_BOMB_LAND,
                          AIRMISSION_TORPEDO_BOMB, AIRMISSION_TRANSFER};
  for (int32_t want : next) {
    AopReadyMission(1);
    EXPECT_EQ(+AopWorkingSlot(1).mission, want);
  }
  AopReadyMission(-1);
  EXPECT_EQ(+AopWorkingSlot(1).mission, AIRMISSION_TORPEDO_BOMB) << "below TRANSFER wraps to the top";

  // With aircraft on deck the stock keeps its mission.
  SetSlot(1, {1, 12, 2, 0, 10, AIRMISSION_SEARCH});
  // Begun again so that the dialog takes up the slot just written.
  AopReadyBegin();
  AopReadySelect(1);
  AopReadyMission(1);
  EXPECT_EQ(+AopWorkingSlot(1).mission, AIRMISSION_SEARCH);
}

TEST_F(AopTest, UnreadyingStowsForTheTimeTheReadyingHasRun) {
  gCustomizer[CUST_READY_TIME][0] = 0;  // 2400 seconds
  struct Row {
    int16_t left;
    int8_t state;
    // With all 2400 seconds left nothing has run, so the five go straight back: 7 + 5 = 12. With
    // 1800 left, 600 have run, and stowing takes those 600 while the five still count as readying.
    int16_t timer, hangar, readying;
  } const rows[] = {{2400, DECKSTATE_NONE, 0, 12, 0}, {1800, DECKSTATE_UNLOADING, 600, 7, 5}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.left);
    SetSlot(1, {1, 12, 0, 5, 7, AIRMISSION_TORPEDO_BOMB});
    SetDeck(DECKSTATE_FUELING, r.left);
    EXPECT_FALSE(AopUnreadyBegin()) << "no dialog: the readying is called off";
    const AopBlock b = AopReadBlock(AopUnit());
    EXPECT_EQ(+b.state, r.state);
    EXPECT_EQ(+b.timer, r.timer);
    EXPECT_EQ(+b.slots[1].inHangar, r.hangar);
    EXPECT_EQ(+b.slots[1].readying, r.readying);
  }

  // Aircraft on deck go down as many as the hangar takes.
  SetDeck(DECKSTATE_NONE, 0);
  SetSlot(0, {0, 8, 0, 0, 24, AIRMISSION_FIGHTER});
  SetSlot(1, {1, 12, 8, 0, 4, AIRMISSION_TORPEDO_BOMB});
  ASSERT_TRUE(AopUnreadyBegin());
  // Row 0 is slot 1 here, the one stock with aircraft on deck.
  AopUnreadySelect(0);
  AopUnreadyStep(8);
  AopUnreadyEnd(true);
  const AopBlock b = AopReadBlock(AopUnit());
  EXPECT_EQ(+b.state, DECKSTATE_UNLOADING);
  // Aircraft already on deck take the full ready time to stow, unlike a readying that is called
  // off.
  EXPECT_EQ(+b.timer, 2400);
  EXPECT_EQ(+b.slots[1].readying, 6) << "a hangar of 30 less the 24 of the other stock";
  // Eight were asked for and six fit, so 8 - 6 = 2 stay up.
  EXPECT_EQ(+b.slots[1].onDeck, 2);
}

TEST_F(AopTest, AStrikeFromACarrierFliesAtTheContactPickedOnTheMap) {
  SetSlot(0, {0, 8, 4, 0, 4, AIRMISSION_FIGHTER});
  SetSlot(1, {1, 12, 6, 0, 6, AIRMISSION_TORPEDO_BOMB});
  // The strike is chosen before its escort; the checks below find them as groups 0 and 1 in that
  // order.
  ASSERT_EQ(Launch({{1, 6}, {0, 4}}), kAopPanelSelectTarget);
  EXPECT_EQ(gMapClickMode, MAPMODE_PICK_CONTACT_OR_POINT);
  ASSERT_EQ(gMapPaneList.count, 1) << "the contact 80,000,000 away is out of a carrier's reach";
  EXPECT_EQ(std::string(gPickListText[0]), "CONTACT 0");

  // Tells AopTakeMapPick which pick is open, as if the station had already drawn the panel.
  gAop.panelShown = kAopPanelSelectTarget;
  gAopPanelNo = kAopPanelSummary;
  // Set by hand so that there is a hold for the finished pick to clear.
  gHoldFlags = 4;
  gMapPickIndex = 0;  // the map's number of the first contact in use
  EXPECT_EQ(AopTakeMapPick(), kAopPanelSummary);

  ASSERT_EQ(GroupsInUse(), 2);
  const AirGroup& strike = gAirGroups[0][0];
  const AirGroup& escort = gAirGroups[0][1];
  EXPECT_EQ(+strike.mission, AIRMISSION_TORPEDO_BOMB);
  EXPECT_EQ(+strike.count, 6);
  // This 0 is the enemy contact, while the escort's 0 further down is the strike's place in
  // gAirGroups.
  EXPECT_EQ(+strike.target, 0);
  EXPECT_EQ(+strike.homeUnit, kCarrier);
  EXPECT_EQ(+escort.mission, AIRMISSION_FIGHTER);
  EXPECT_EQ(+escort.target, 0) << "the escort follows the strike's new group";
  EXPECT_EQ(+Slot(0).onDeck, 0);
  EXPECT_EQ(+Slot(1).onDeck, 0);
  EXPECT_EQ(gHoldFlags, 0) << "the pick no longer holds the game";
  EXPECT_EQ(gMapClickMode, MAPMODE_SELECT);
  EXPECT_EQ(gAirPlanCount, 0);
}

TEST_F(AopTest, AStrikeFromABaseFliesAtTheEnemyBasePickedOnTheMap) {
  OnBase();
  SetSlot(0, {1, 12, 5, 0, 7, AIRMISSION_LEVEL_BOMB_LAND});
  ASSERT_EQ(Launch({{0, 5}}), kAopPanelSelectBase);
  EXPECT_EQ(gMapClickMode, MAPMODE_PICK_ENEMY_BASE);
  ASSERT_EQ(gMapPaneList.count, 1);
  // The list holds the base's index, 1, in row 0, so the target checked below shows that the row
  // was turned into a base.
  EXPECT_EQ(gPickListIndex[0], kEnemyBase);

  gAop.panelShown = kAopPanelSelectBase;
  gMapPickIndex = 0;  // the map gives the row of the base under the pointer
  AopTakeMapPick();
  ASSERT_EQ(GroupsInUse(), 1);
  EXPECT_EQ(+gAirGroups[0][0].mission, AIRMISSION_LEVEL_BOMB_LAND);
  EXPECT_EQ(+gAirGroups[0][0].target, kEnemyBase);
  EXPECT_EQ(+gAirGroups[0][0].homeUnit, 200 + kOwnBase);
  EXPECT_EQ(+Slot(0).onDeck, 0);
}

TEST_F(AopTest, AFerryIsOfferedOnlyTheOwnBasesWithRoomForIt) {
  Base& small = MakeBase(2, kOwn, kCentreX, kCentreY - 1000000);
  small.airfieldDamage = 0;
  small.airOpsValues[0] = 5;  // too small a hangar for six more
  Base& damaged = MakeBase(3, kOwn, kCentreX, kCentreY - 2000000);
  // The hangar is ample, so the damaged airfield alone keeps this base off the list.
  damaged.airfieldDamage = 2;
  damaged.airOpsValues[0] = 40;
  SetSlot(1, {1, 12, 6, 0, 6, AIRMISSION_TRANSFER});
  ASSERT_EQ(Launch({{0, 6}}), kAopPanelSelectBase);
  EXPECT_EQ(gMapClickMode, MAPMODE_PICK_OWN_BASE);
  // The first own base passes: its hangar of 40 holds 12, which leaves room for six more.
  ASSERT_EQ(gMapPaneList.count, 1);
  EXPECT_EQ(gPickListIndex[0], kOwnBase);

  gAop.panelShown = kAopPanelSelectBase;
  gMapPickIndex = 0;
  AopTakeMapPick();
  ASSERT_EQ(GroupsInUse(), 1);
  EXPECT_EQ(+gAirGroups[0][0].mission, AIRMISSION_TRANSFER);
  EXPECT_EQ(+gAirGroups[0][0].homeUnit, 200 + kOwnBase) << "the ferried aircraft belong to the base now";
}

TEST_F(AopTest, FightersAloneGoUpAtOnceAndSwitchOffTheAutomaticCap) {
  SetSlot(0, {0, 8, 4, 0, 4, AIRMISSION_FIGHTER});
  gAopPanelNo = kAopPanelSummary;
  EXPECT_EQ(Launch({{0, 4}}), kAopPanelSummary);
  ASSERT_EQ(GroupsInUse(), 1);
  // Fighters sent up without a strike get their own carrier as target, so no map pick is needed.
  EXPECT_EQ(+gAirGroups[0][0].target, kCarrier);
  EXPECT_EQ(gTaskForces[0][0].capPercent, 0);
}

TEST_F(AopTest, OrdersTheWorldNoLongerAllowsDoNothing) {
  struct Row {
    const char* name;
    // A plain function pointer, which a lambda converts to only without captures; SetSlot can be
    // called in one because it is static.
    void (*change)();
  } const rows[] = {
      {"the contact is lost while the player picks", [] { gContacts[1][0].state = kContactFree; }},
      {"its task force is gone", [] { gTaskForces[1][0].flagship = -1; }},
      {"the deck was cleared meanwhile", [] { SetSlot(1, {1, 12, 0, 0, 12, AIRMISSION_TORPEDO_BOMB}); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SetUp();
    SetSlot(1, {1, 12, 6, 0, 6, AIRMISSION_TORPEDO_BOMB});
    ASSERT_EQ(Launch({{0, 6}}), kAopPanelSelectTarget);
    // Made after the plan is accepted and before the groups launch, so it is the launch that has
    // to notice the change.
    r.change();
    gAop.panelShown = kAopPanelSelectTarget;
    gHoldFlags = 4;
    AopLaunchGroups(0);
    EXPECT_EQ(GroupsInUse(), 0);
    EXPECT_EQ(gHoldFlags, 0) << "the pick ends all the same";
  }

  // LAUNCH's OK with nothing chosen only closes the dialog.
  SetUp();
  SetSlot(1, {1, 12, 6, 0, 6, AIRMISSION_TORPEDO_BOMB});
  // Begin and OK with no row selected: the result is 0, no pick opens and the six stay on deck.
  EXPECT_EQ(Launch({}), 0);
  EXPECT_EQ(GroupsInUse(), 0);
  EXPECT_EQ(+Slot(1).onDeck, 6);
}

TEST_F(AopTest, TheDeckDecidesWhichButtonsWork) {
  struct Row {
    const char* name;
    bool base;
    int8_t state;
    int16_t timer, onDeck;
    int8_t airfield;
    // Buttons 0, 1 and 2 in that order. UNREADY works while fueling because it calls the readying
    // off; unloading or a damaged airfield stops all three.
    bool ready, unready, launch;
  } const rows[] = {
      {"idle, all in the hangar", false, DECKSTATE_NONE, 0, 0, 0, true, false, false},
      {"idle, aircraft on deck", false, DECKSTATE_NONE, 0, 4, 0, true, true, true},
      {"fueling", false, DECKSTATE_FUELING, 900, 0, 0, false, true, false},
      {"unloading", false, DECKSTATE_UNLOADING, 900, 4, 0, false, false, false},
      {"base, airfield damaged", true, DECKSTATE_NONE, 0, 4, 1, false, false, false},
      {"base, idle", true, DECKSTATE_NONE, 0, 4, 0, true, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SetUp();
    if (r.base) OnBase();
    gBases[kOwnBase].airfieldDamage = r.airfield;
    SetSlot(r.base ? 0 : 1, {1, 12, r.onDeck, static_cast<int16_t>(r.state == DECKSTATE_FUELING ? 4 : 0), 6,
                             AIRMISSION_TORPEDO_BOMB});
    SetDeck(r.state, r.timer);
    // Forgets the deck state seen in the row before, so that the tracking that follows takes in
    // this row's state.
    AopResetDeckTracking();
    AopTrackDeckState();
    EXPECT_EQ(AopButtonDisabled(0) == 0, r.ready);
    EXPECT_EQ(AopButtonDisabled(1) == 0, r.unready);
    EXPECT_EQ(AopButtonDisabled(2) == 0, r.launch);
  }
}

TEST_F(AopTest, FormationsFollowTheUnitsGroupsAsTheyComeAndGo) {
  gAopListMode = 1;
  AopResetDeckTracking();
  AopTrackDeckState();
  EXPECT_EQ(gAopList.count, 0);
  // The result is the group's place in gAirGroups; asserting 0 and then 1 makes sure that the
  // entry freed below is the carrier's.
  ASSERT_EQ(AirLaunchGroup(kCarrier, 4, AIRMISSION_FIGHTER, 0, -1, -1, -1, kCarrier), 0);
  ASSERT_EQ(AirLaunchGroup(200 + kOwnBase, 2, AIRMISSION_FIGHTER, 0, -1, -1, -1, 200 + kOwnBase), 1);
  AopTrackDeckState();
  ASSERT_EQ(gAopList.count, 1) << "the base's group is not the carrier's";
  EXPECT_EQ(std::string(gAopListText[0]), "0 FLYER");
  gAirGroups[0][0].state = kAirSlotFree;
  // Tracking again is enough to drop the freed group from the list; no reset is needed.
  AopTrackDeckState();
  EXPECT_EQ(gAopList.count, 0);
}

TEST_F(AopTest, AStockOfATypeTheNationLacksIsShownButNeverReadIntoTheTable) {
  SetSlot(2, {7, 4, 0, 0, 4, AIRMISSION_TORPEDO_BOMB});  // the nation has two types
  // SetUp built the table before this third stock existed.
  AopBuildMissionAllowed();
  for (int32_t m = 0; m < 9; ++m) EXPECT_EQ(gAopMissionAllowed[2][m], 0);
  EXPECT_EQ(AopBuildAircraftList(), 3);
  AopReadyBegin();
  AopReadySelect(2);
  AopReadyMission(1);
  EXPECT_EQ(+AopWorkingSlot(2).mission, AIRMISSION_TORPEDO_BOMB) << "no allowed mission: it keeps its own";
  SetSlot(2, {7, 4, 4, 0, 0, AIRMISSION_TORPEDO_BOMB});
  // It is the one stock on deck, so the plan ends up empty and the result is the same 0 as with
  // nothing chosen.
  EXPECT_EQ(Launch({{0, 4}}), 0) << "the plan leaves the unknown type out";
  EXPECT_EQ(GroupsInUse(), 0);
}

TEST_F(AopTest, NumbersAndRangesAsThePanelsShowThem) {
  struct Digits {
    int32_t value;
    // The last two digits with a leading zero: 125 gives 25, and 100 gives 00.
    const char* text;
  } const digits[] = {{40, "40"}, {5, "05"}, {0, "00"}, {100, "00"}, {125, "25"}};
  for (const Digits& d : digits) {
    char out[8];
    AopTwoDigits(out, d.value);
    EXPECT_EQ(std::string(out), d.text) << d.value;
  }
  const AircraftType& t = types_[kOwn][1];
  char out[32];
  AopRadiusText(out, sizeof out, &t, AIRMISSION_TRANSFER);
  // One shown unit is 200,000 world units here: 20,000,000 / 200,000 = 100.
  EXPECT_EQ(std::string(out), "100") << "20,000,000 units ferried";
  AopRadiusText(out, sizeof out, &t, AIRMISSION_TORPEDO_BOMB);
  EXPECT_EQ(std::string(out), "45") << "out and back, with a margin";
  AopOrdnanceText(out, sizeof out, &t, AIRMISSION_TORPEDO_BOMB);
  EXPECT_EQ(std::string(out), "TORPEDO (1)");
  AopRadiusText(out, sizeof out, nullptr, AIRMISSION_TORPEDO_BOMB);
  EXPECT_EQ(std::string(out), "");
  // The search width's spinner wraps within 0..45.
  EXPECT_EQ(AopSearchWidthStep(0, -1), 45);
  // The step past 45 lands on 0 itself, so the spinner has 46 values.
  EXPECT_EQ(AopSearchWidthStep(45, 1), 0);
  EXPECT_EQ(AopSearchWidthStep(10, 1), 11);
}

}  // namespace
}  // namespace simtest
