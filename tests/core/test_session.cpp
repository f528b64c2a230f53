// The session loop: which jobs each phase runs, fast mode, held passes, the
// pacing by time level on a virtual clock, the station switch and a whole
// session through its review.
//
// The stations and the combat jobs are replaced by recording tables: the
// order of their calls is what the schedule and the switch promise. The
// message bar is its own module and runs as it is; the customizer's modal
// run needs a player and is tested with its pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/cust_pages.h"
#include "core/keys.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/stn.h"
#include "core/world/activity.h"
#include "core/world/calendar.h"
#include "core/world/sight.h"
#include "core/world/smoke.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/vid.h"
#include "tests/support/headless_session.h"

namespace {

// The station and job functions are plain function pointers with no context argument, so they
// share one log. The static inside the function is built at its first use, and SetUp and Pass
// empty it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}
void Note(const char* name) { Calls().emplace_back(name); }
// Counts exact matches since the log was last cleared; a test that clears it through Pass
// therefore counts one pass only.
int32_t Count(const char* name) {
  int32_t n = 0;
  for (const std::string& c : Calls()) n += c == name ? 1 : 0;
  return n;
}

// Hooks a test may set: run inside a station's update.
void (*gOnFbUpdate)() = nullptr;
// Like gOnFbUpdate, null means no hook. SetUp clears both, so a hook left by one test does not run
// in the next.
void (*gOnRevUpdate)() = nullptr;
// The log holds names only, so the key code a station receives is kept here beside it.
uint16_t gLastKey = 0;

void FbEnter() { Note("FbEnter"); }
// The call is noted before the hook runs, so a hook that asks Count("FbUpdate") already sees the
// current call: on the third update it reads 3.
void FbUpdate() {
  Note("FbUpdate");
  if (gOnFbUpdate != nullptr) gOnFbUpdate();
}
void FbLeave() { Note("FbLeave"); }
void FbHandleKey(uint16_t key, const InputEvent*) {
  Note("FbHandleKey");
  gLastKey = key;
}
void FbHandleMouse(const InputEvent*) { Note("FbHandleMouse"); }
void MapCentreOnSelection() { Note("MapCentreOnSelection"); }

void BrgEnter() { Note("BrgEnter"); }
void BrgUpdate() { Note("BrgUpdate"); }
void BrgLeave() { Note("BrgLeave"); }
void BrgKey(uint16_t, const InputEvent*) { Note("BrgKey"); }
void BrgMouse(const InputEvent*) { Note("BrgMouse"); }
void GstEnter() { Note("GstEnter"); }
void GstUpdate() { Note("GstUpdate"); }
void GstLeave() { Note("GstLeave"); }
void GstMouse(const InputEvent*) { Note("GstMouse"); }
void TstEnter() { Note("TstEnter"); }
void TstUpdate() { Note("TstUpdate"); }
void TstLeave() { Note("TstLeave"); }
void TstMouse(const InputEvent*) { Note("TstMouse"); }
void AopEnter() { Note("AopEnter"); }
void AopUpdate() { Note("AopUpdate"); }
void AopLeave() { Note("AopLeave"); }
void AopKey(uint16_t, const InputEvent*) { Note("AopKey"); }
void AopMouse(const InputEvent*) { Note("AopMouse"); }
void DcsEnter() { Note("DcsEnter"); }
void DcsUpdate() { Note("DcsUpdate"); }
void DcsLeave() { Note("DcsLeave"); }
void DcsKey(uint16_t, const InputEvent*) { Note("DcsKey"); }
void DcsMouse(const InputEvent*) { Note("DcsMouse"); }
void LookEnter() { Note("LookEnter"); }
void LookUpdate() { Note("LookUpdate"); }
void LookLeave() { Note("LookLeave"); }
void LookKey(uint16_t, const InputEvent*) { Note("LookKey"); }
void LookMouse(const InputEvent*) { Note("LookMouse"); }
void LookUpdateEventCamera() { Note("LookUpdateEventCamera"); }
void BriefShipsEnter() { Note("BriefShipsEnter"); }
void BriefShipsUpdate() { Note("BriefShipsUpdate"); }
void BriefShipsLeave() { Note("BriefShipsLeave"); }
void BriefShipsKey(uint16_t, const InputEvent*) { Note("BriefShipsKey"); }
void BriefShipsMouse(const InputEvent*) { Note("BriefShipsMouse"); }
void BriefAircraftEnter() { Note("BriefAircraftEnter"); }
void BriefAircraftUpdate() { Note("BriefAircraftUpdate"); }
void BriefAircraftLeave() { Note("BriefAircraftLeave"); }
void BriefAircraftKey(uint16_t, const InputEvent*) { Note("BriefAircraftKey"); }
void BriefAircraftMouse(const InputEvent*) { Note("BriefAircraftMouse"); }
void BriefGunsEnter() { Note("BriefGunsEnter"); }
void BriefTorpsEnter() { Note("BriefTorpsEnter"); }
void RevEnter() { Note("RevEnter"); }
// Same order as FbUpdate: note first, then the hook, so the hook's count includes this update.
void RevUpdate() {
  Note("RevUpdate");
  if (gOnRevUpdate != nullptr) gOnRevUpdate();
}
void RevLeave() { Note("RevLeave"); }
void RevKey(uint16_t, const InputEvent*) { Note("RevKey"); }
void RevMouse(const InputEvent*) { Note("RevMouse"); }
// Returns at once where a real dialog would run until closed, so the pass that opens it can go on
// to re-enter the station that was shown.
void SubRunOpsDialog() { Note("SubRunOpsDialog"); }

// The recording table; the customizer stays the game's own modal run.
const StnTable kRecordingTable = {
    {
        {FbEnter, FbUpdate, FbLeave, FbHandleKey, FbHandleMouse, nullptr},
        {BrgEnter, BrgUpdate, BrgLeave, BrgKey, BrgMouse, nullptr},
        {GstEnter, GstUpdate, GstLeave, nullptr, GstMouse, nullptr},
        {GstEnter, GstUpdate, GstLeave, nullptr, GstMouse, nullptr},
        {GstEnter, GstUpdate, GstLeave, nullptr, GstMouse, nullptr},
        {TstEnter, TstUpdate, TstLeave, nullptr, TstMouse, nullptr},
        {AopEnter, AopUpdate, AopLeave, AopKey, AopMouse, nullptr},
        {DcsEnter, DcsUpdate, DcsLeave, DcsKey, DcsMouse, nullptr},
        {},
        {LookEnter, LookUpdate, LookLeave, LookKey, LookMouse, nullptr},
        {BriefShipsEnter, BriefShipsUpdate, BriefShipsLeave, BriefShipsKey, BriefShipsMouse, nullptr},
        {BriefAircraftEnter, BriefAircraftUpdate, BriefAircraftLeave, BriefAircraftKey, BriefAircraftMouse,
         nullptr},
        {BriefGunsEnter, nullptr, nullptr, nullptr, nullptr, nullptr},
        {BriefTorpsEnter, nullptr, nullptr, nullptr, nullptr, nullptr},
        {RevEnter, RevUpdate, RevLeave, RevKey, RevMouse, nullptr},
        {nullptr, nullptr, nullptr, nullptr, nullptr, CustRunDialog},
        {nullptr, nullptr, nullptr, nullptr, nullptr, SubRunOpsDialog},
    },
    LookUpdateEventCamera,
    MapCentreOnSelection,
};

// The combat jobs only write their names and change nothing in the world. Ship movement, smoke and
// the clock are not in this table, so the tests can watch those change for real.
void GunUpdateDirectors() { Note("GunUpdateDirectors"); }
void GunUpdateTurrets() { Note("GunUpdateTurrets"); }
void ShipTickWeaponTimers() { Note("ShipTickWeaponTimers"); }
void ShellUpdateAll() { Note("ShellUpdateAll"); }
void EnvTickEffects() { Note("EnvTickEffects"); }
void TorpRunAll() { Note("TorpRunAll"); }
void AiTorpedoFire() { Note("AiTorpedoFire"); }
void AirFlyAircraft() { Note("AirFlyAircraft"); }
void AirUpdateGroups() { Note("AirUpdateGroups"); }
void AirUpdateBases() { Note("AirUpdateBases"); }
void AirFlakFire() { Note("AirFlakFire"); }

// Designated initialisers have to follow the order in which the members are declared. That is not
// the order in which a pass calls them, which EachPhaseRunsItsShareOfTheSecond checks.
const SessionCombatJobs kRecordingJobs = {
    .shellUpdateAll = ShellUpdateAll,
    .envTickEffects = EnvTickEffects,
    .shipTickWeaponTimers = ShipTickWeaponTimers,
    .torpRunAll = TorpRunAll,
    .airFlyAircraft = AirFlyAircraft,
    .gunUpdateDirectors = GunUpdateDirectors,
    .gunUpdateTurrets = GunUpdateTurrets,
    .airUpdateBases = AirUpdateBases,
    .aiTorpedoFire = AiTorpedoFire,
    .airUpdateGroups = AirUpdateGroups,
    .airFlakFire = AirFlakFire,
};

// A plain global because the setColour callback captures nothing and so cannot reach a member of
// the fixture.
int32_t gBlackouts = 0;

class SessionTest : public ::testing::Test {
 protected:
  // Runs after session_ has been built, so the colour callback and the globals set here replace
  // whatever its construction left. Each test then changes only the values it is about.
  void SetUp() override {
    gStnTable = &kRecordingTable;
    gSessionJobs = &kRecordingJobs;
    // The message bar draws for real once a pass; the screen is nowhere, and
    // counts the palettes that go black.
    gVidTable.setColour = [](int32_t index, const uint8_t*) {
      // Only entry 0 is counted, so a loop over the whole palette adds one and not one per colour.
      // The colour value is not looked at.
      if (index == 0) ++gBlackouts;
      return int32_t{0};
    };
    gBlackouts = 0;
    WorldClear();
    // No message waits to go up and hold the game.
    MsgQueueReset();
    // Second and minute start at 0, so a test can run ten game seconds and compare the second
    // directly, with no carry into the minute.
    gClock = {0, 0, 10, 1, 0, 1};
    gEndDate = {5, 0, 1, 0, 0, 0};
    gWeather = {0, 0, 90.0f, 10};
    // No current ship: a test that shows a ship's station must set one first, or the session falls
    // back to the flag bridge.
    gCurrentShip = -1;
    gSessionState = SESSION_PLAYING;
    gFastMode = 0;
    // The top level does not wait, but it also redraws least often. Tests that expect an update
    // from every running pass set level 0 themselves.
    gTimeLevel = kTimeLevelMax;
    gPassPhase = 0;
    gHoldFlags = 0;
    // Requested and shown station are equal, so the first pass makes no switch and logs no enter
    // or leave.
    gStationRequested = STATION_FLAG_BRIDGE;
    gStationCurrent = STATION_FLAG_BRIDGE;
    std::memset(gActivityFlags, 0, sizeof gActivityFlags);
    for (SmokeCloud& c : gSmokeClouds) c = {0, 0, -1};
    gOnFbUpdate = nullptr;
    gOnRevUpdate = nullptr;
    gLastKey = 0;
    Calls().clear();
  }
  // The two table pointers are globals that outlive the fixture, so they go back to the game's own
  // tables for whatever test runs next in this program.
  void TearDown() override {
    gStnTable = &gStnGameTable;
    gSessionJobs = &gSessionGameJobs;
  }

  // The recorded calls of one pass.
  std::vector<std::string> Pass() {
    // Clearing first makes the result, and a later Count, cover this pass alone. To add up several
    // passes, call SessionPass directly.
    Calls().clear();
    SessionPass();
    return Calls();
  }

  // Must be declared before host_, which refers into it: members are initialised in the order of
  // their declaration.
  support::HeadlessSession session_;
  ClockHost& host_ = session_.host;
};

using Names = std::vector<std::string>;

// A pass without a wait: only the polls of its own clock and queue reads
// moved the clock, fewer than the shortest wait.
constexpr uint32_t kNoWait = 5;

TEST_F(SessionTest, EachPhaseRunsItsShareOfTheSecond) {
  // At level 0 every pass redraws; the event camera comes first, the
  // countdowns after the phase work.
  gTimeLevel = 0;
  const Names head = {"LookUpdateEventCamera", "ShellUpdateAll"};
  const Names tail = {"EnvTickEffects", "ShipTickWeaponTimers", "FbUpdate"};
  // Indexed by the phase. Torpedoes and aircraft appear in 0, 2 and 4, three times a game second,
  // while directors, turrets and bases appear once. Phases 3 and 5 have no combat job of their
  // own.
  const Names work[kPassPhases] = {
      {"TorpRunAll", "AirFlyAircraft", "GunUpdateDirectors", "GunUpdateTurrets", "AirUpdateBases"},
      {"AiTorpedoFire", "AirUpdateGroups", "AirFlakFire"},
      {"TorpRunAll", "AirFlyAircraft"},
      {},
      {"TorpRunAll", "AirFlyAircraft"},
      {},
  };
  for (int32_t phase = 0; phase < kPassPhases; ++phase) {
    SCOPED_TRACE(phase);
    const int32_t passes = gPassCount;
    // Checked before each of the six passes, so a clock that ticked in any phase before 5 would
    // fail here.
    EXPECT_EQ(gClock.second, 0);
    Names expected = head;
    expected.insert(expected.end(), work[phase].begin(), work[phase].end());
    expected.insert(expected.end(), tail.begin(), tail.end());
    // Comparing whole lists checks the order and also that no other recorded job ran in this
    // phase.
    EXPECT_EQ(Pass(), expected);
    // The phase wraps at the end: after phase 5 it is (5 + 1) % 6 = 0.
    EXPECT_EQ(gPassPhase, (phase + 1) % kPassPhases);
    EXPECT_EQ(gPassCount, passes + 1);
  }
  // Phase 5 ticked the clock one game second.
  EXPECT_EQ(gClock.second, 1);
  EXPECT_EQ(gClock.minute, 0);
}

TEST_F(SessionTest, ShipsMoveInPhasesZeroTwoAndFour) {
  gShipCount = 1;
  // One ship, number 0, on the first side; the pair of -1 leaves the other side empty.
  gSideShipRange[0] = gSideShipRange[1] = 0;
  gSideShipRange[2] = gSideShipRange[3] = -1;
  Ship& s = gShips[0];
  s.type = SHIPTYPE_DD;
  s.status = SHIPSTATUS_ACTIVE;
  s.taskForce = -1;
  s.orderTarget = -1;
  s.x = 760000000;
  s.y = 720000000;
  // Heading and speed already equal their orders, so the ship runs steadily and does not turn. On
  // heading 90 the movement shows in x, the coordinate compared below.
  s.heading = 90.0f;
  s.orderedHeading = 90.0f;
  s.maxSpeed = s.designMaxSpeed = 30;
  s.speed = s.orderedSpeed = 20;
  s.speedAccum = 20000;
  s.fuel = 100.0f;
  s.displacement = 2000;
  s.mainTarget = s.secondaryTarget = -1;
  std::vector<int32_t> moved;
  for (int32_t phase = 0; phase < kPassPhases; ++phase) {
    const int32_t x = gShips[0].x;
    SessionPass();
    // Collecting the phases catches both a missing move and one in a phase that should leave the
    // ship alone.
    if (gShips[0].x != x) moved.push_back(phase);
  }
  EXPECT_EQ(moved, (std::vector<int32_t>{0, 2, 4}));
}

TEST_F(SessionTest, SmokeDriftsInPhaseOneAtSecondTwoModuloFifteen) {
  gSmokeActive = 1;
  // A countdown of 1000 far outlasts the four passes below, so the cloud does not run out during
  // the test.
  gSmokeClouds[0] = {700000000, 700000000, 1000};
  const struct {
    // 2 and 17 both leave 2 when divided by 15 and drift; 3 leaves 3 and 15 leaves 0, so neither
    // does.
    int16_t second;
    bool drifts;
  } cases[] = {{2, true}, {17, true}, {3, false}, {15, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    gClock.second = c.second;
    // Set again for each case, because the pass before it moved the phase on.
    gPassPhase = 1;
    const int32_t x = gSmokeClouds[0].x;
    const int32_t countdown = gSmokeClouds[0].countdown;
    SessionPass();
    EXPECT_EQ(gSmokeClouds[0].x != x, c.drifts);
    EXPECT_EQ(gSmokeClouds[0].countdown, countdown - 1);  // ages every pass
  }
}

TEST_F(SessionTest, FastModePassRunsTenGameSecondsWithoutTheShortJobs) {
  gFastMode = 1;
  // Starting at 4 tells the two kinds of pass apart: a normal pass would end at phase 5 with the
  // second still 0, but a fast one ends at phase 0 with the second at 10.
  gPassPhase = 4;
  gTimeLevel = 0;
  const Names calls = Pass();
  EXPECT_EQ(calls, (Names{"LookUpdateEventCamera", "AirUpdateBases", "AirUpdateGroups",
                          "FbUpdate"}));
  EXPECT_EQ(gClock.second, 10);
  EXPECT_EQ(gPassPhase, 0);
  // A normal pass at level 0 waits 16 cs; a fast pass does not wait even at that level.
  EXPECT_LT(host_.cs - static_cast<uint32_t>(gPassStartCs), kNoWait);
}

TEST_F(SessionTest, FastModeRedrawsByTimeLevel) {
  gFastMode = 1;
  // (level, minute, second before the pass) -> redraw after it.
  const struct {
    int16_t level, minute, second;
    bool redraw;
  } cases[] = {
      {0, 0, 0, true},   {1, 0, 10, false}, {1, 3, 50, true},  {2, 3, 50, true},
      {2, 4, 50, false}, {3, 4, 50, true},  {3, 5, 50, false}, {3, 9, 50, true},
  };
  // The pass adds ten seconds before the redraw is decided, so 3:50 is judged as 4:00. Level 1
  // redraws there but not at 0:20. Level 2 redraws at minute 4 and not at 5; level 3 redraws at 5
  // and 10 and not at 6.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.minute << ":" << c.second);
    gTimeLevel = c.level;
    gClock.minute = c.minute;
    gClock.second = c.second;
    Pass();
    EXPECT_EQ(Count("FbUpdate"), c.redraw ? 1 : 0);
  }
}

TEST_F(SessionTest, NormalPassesRedrawByTimeLevel) {
  // Ten game seconds from second 0: redraws every pass, every second, every
  // fifth second, every tenth.
  const int32_t expected[4] = {60, 10, 2, 1};
  // A torpedo in the water keeps the empty world out of fast mode.
  gActivityFlags[ACTIVITY_TORPEDOES] = 1;
  for (int16_t level = 0; level <= kTimeLevelMax; ++level) {
    SCOPED_TRACE(level);
    gTimeLevel = level;
    // Second and phase both restart for each level, so that 60 passes at six to the second cover
    // exactly ten whole game seconds.
    gClock.second = 0;
    gPassPhase = 0;
    Calls().clear();
    // Calls SessionPass and not Pass, which would clear the log each time and leave only the last
    // pass to count. Of ten seconds, level 2 redraws at two and level 3 at one.
    for (int32_t i = 0; i < 60; ++i) SessionPass();
    EXPECT_EQ(Count("FbUpdate"), expected[level]);
    EXPECT_EQ(gClock.second, 10);
  }
}

// A paced pass gives the processor back while it waits; a pass of the top
// level never does.
TEST_F(SessionTest, PassesWaitByTimeLevel) {
  // In hundredths of a second, indexed by time level.
  const int32_t waits[4] = {16, 8, 5, 0};
  for (int16_t level = 0; level <= kTimeLevelMax; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(SessionPassWaitCs(level), waits[level]);
    gTimeLevel = level;
    host_.idles = 0;
    SessionPass();
    // Measured from the start time the pass itself recorded, so whatever moved the clock before
    // the pass does not count.
    const uint32_t took = host_.cs - static_cast<uint32_t>(gPassStartCs);
    if (waits[level] > 0) {
      EXPECT_EQ(took, uint32_t(waits[level]));
      EXPECT_GT(host_.idles, 0);
    } else {
      EXPECT_LT(took, kNoWait);
      EXPECT_EQ(host_.idles, 0);
    }
  }
}

TEST_F(SessionTest, AWaitAcrossMidnightEndsAtOnce) {
  gTimeLevel = 0;
  // Five hundredths before the day ends. A wait of 16 counted through the wrap would end at 16 - 5
  // = 11 or later, so the bound of 10 below tells it from one that stopped at the wrap.
  host_.cs = HOST_CS_PER_DAY - 5;
  SessionPass();
  // The clock wrapped to 0 in the pass; the wait did not run its 16 cs.
  EXPECT_LT(host_.cs, 10u);
}

TEST_F(SessionTest, HeldPassesOnlyRedraw) {
  const struct {
    // Flags 1 and 4 each hold alone, and 1 | 2 holds in combination. The review holds the game
    // with no flag set.
    int8_t hold;
    int8_t station;
  } cases[] = {{1, STATION_FLAG_BRIDGE}, {4, STATION_FLAG_BRIDGE}, {1 | 2, STATION_FLAG_BRIDGE},
               {0, STATION_REVIEW}};
  for (const auto& c : cases) {
    // The list needs one element type, hence int16_t{0} beside kTimeLevelMax. The top level is
    // included because a held pass must redraw there too, although a running pass mostly does not.
    for (int16_t level : {int16_t{0}, kTimeLevelMax}) {
      SCOPED_TRACE(testing::Message() << int(c.hold) << " " << int(c.station) << " " << level);
      gHoldFlags = c.hold;
      gStationRequested = gStationCurrent = c.station;
      gTimeLevel = level;
      // A phase other than 0, so that both an advance and a reset would show.
      gPassPhase = 3;
      const GameClock clock = gClock;
      const int32_t passes = gPassCount;
      host_.idles = 0;
      EXPECT_EQ(Pass(), (Names{c.station == STATION_REVIEW ? "RevUpdate" : "FbUpdate"}));
      EXPECT_EQ(gPassPhase, 3);
      EXPECT_EQ(gPassCount, passes);
      EXPECT_EQ(std::memcmp(&clock, &gClock, sizeof clock), 0);
      const uint32_t took = host_.cs - static_cast<uint32_t>(gPassStartCs);
      // Holding does not change the pacing: level 0 still waits its 16 cs and the top level still
      // does not wait.
      if (level == kTimeLevelMax) {
        EXPECT_LT(took, kNoWait);
        EXPECT_EQ(host_.idles, 0);
      } else {
        EXPECT_EQ(took, 16u);
        EXPECT_GT(host_.idles, 0);
      }
    }
  }
}

TEST_F(SessionTest, DamageControlUpdatesOnceASecondOrWhileHeld) {
  // Damage control belongs to a ship; without a current one the session would turn the request
  // into the flag bridge.
  gCurrentShip = 0;
  gStationRequested = gStationCurrent = STATION_DAMAGE;
  gTimeLevel = 0;
  // Twelve passes from phase 0 make two game seconds. Level 0 would redraw other stations twelve
  // times.
  for (int32_t i = 0; i < 12; ++i) SessionPass();
  EXPECT_EQ(Count("DcsUpdate"), 2);  // the passes that end with phase 0
  Calls().clear();
  gHoldFlags = 1;
  // A pass from phase 3 does not end a second, so the one update expected here can only come from
  // the hold.
  gPassPhase = 3;
  SessionPass();
  EXPECT_EQ(Count("DcsUpdate"), 1);
}

TEST_F(SessionTest, ARequestLeavesTheOldStationAndEntersTheNew) {
  gCurrentShip = 0;
  // Held passes skip the combat jobs, so the log contains nothing but the switch and the update.
  gHoldFlags = 1;
  gStationRequested = STATION_TORPEDO;
  // The whole switch fits in one pass: the old station is left before the new one is entered, and
  // the new one is updated at once.
  EXPECT_EQ(Pass(), (Names{"FbLeave", "TstEnter", "TstUpdate"}));
  EXPECT_EQ(gStationCurrent, STATION_TORPEDO);
  EXPECT_EQ(gBlackouts, 1);  // a station was shown: the palette goes black first

  // -1 as the shown station: the requested one is left and entered afresh.
  gStationCurrent = -1;
  EXPECT_EQ(Pass(), (Names{"TstLeave", "TstEnter", "TstUpdate"}));
  EXPECT_EQ(gStationCurrent, STATION_TORPEDO);
  EXPECT_EQ(gBlackouts, 1);  // nothing counted as shown

  // The three gun stations share one set of routines.
  gStationRequested = STATION_SEC_GUNS;
  EXPECT_EQ(Pass(), (Names{"TstLeave", "GstEnter", "GstUpdate"}));
}

TEST_F(SessionTest, ModalStationsReturnToTheStationShown) {
  gCurrentShip = 0;
  gHoldFlags = 1;
  const struct {
    int8_t modal;
    const char* dialog;
  } cases[] = {{STATION_SUB_OPS, "SubRunOpsDialog"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.modal));
    gStationRequested = gStationCurrent = STATION_SHIP_BRIDGE;
    // Overrides only the request; the ship bridge remains the station shown, which is the one to
    // come back to.
    gStationRequested = c.modal;
    Names expected = {"BrgLeave", "BrgEnter", "BrgUpdate"};
    // The dialog belongs between leave and enter: BrgLeave, SubRunOpsDialog, BrgEnter, BrgUpdate.
    if (c.dialog != nullptr) expected.insert(expected.begin() + 1, c.dialog);
    EXPECT_EQ(Pass(), expected);
    // The request is put back as well; if it still named the modal station, the next pass would
    // see another change to make.
    EXPECT_EQ(gStationRequested, STATION_SHIP_BRIDGE);
    EXPECT_EQ(gStationCurrent, STATION_SHIP_BRIDGE);
  }
}

TEST_F(SessionTest, ShipStationsWithoutAShipFallBackToTheFlagBridge) {
  // SetUp left gCurrentShip at -1, which is the condition under test.
  gHoldFlags = 1;
  for (int8_t station : {STATION_SHIP_BRIDGE, STATION_MAIN_GUNS, STATION_SEC_GUNS, STATION_TURRET,
                         STATION_TORPEDO, STATION_DAMAGE, STATION_LOOKOUT}) {
    SCOPED_TRACE(int(station));
    gStationRequested = station;
    // A briefing needs no ship and is not the flag bridge, so each case shows a real leave and a
    // real enter.
    gStationCurrent = STATION_BRIEF_SHIPS;
    EXPECT_EQ(Pass(), (Names{"BriefShipsLeave", "FbEnter", "FbUpdate"}));
    EXPECT_EQ(gStationCurrent, STATION_FLAG_BRIDGE);
  }
  // Air operations and the briefings need no current ship.
  gStationRequested = STATION_AIR_OPS;
  // The loop ended on the flag bridge, so that is the station left here.
  EXPECT_EQ(Pass(), (Names{"FbLeave", "AopEnter", "AopUpdate"}));
}

TEST_F(SessionTest, ALostShipTurnsTheShownStationIntoTheFlagBridgeNextPass) {
  gHoldFlags = 1;
  gStationRequested = gStationCurrent = STATION_SHIP_BRIDGE;
  // This pass still updates the bridge; the request now names the flag bridge.
  EXPECT_EQ(Pass(), (Names{"BrgUpdate"}));
  EXPECT_EQ(gStationRequested, STATION_FLAG_BRIDGE);
  EXPECT_EQ(Pass(), (Names{"BrgLeave", "FbEnter", "FbUpdate"}));
}

// The braces zero the remaining fields, so only the kind and the key word carry anything.
InputEvent KeyEvent(int16_t word) {
  InputEvent e{};
  e.kind = INP_EV_KEY;
  e.key = word;
  return e;
}

TEST_F(SessionTest, ThePassDrainsTheQueueToTheShownStation) {
  gHoldFlags = 1;
  // Keys that no hot key takes: the station gets their key codes.
  const struct {
    // The low byte is the character if it is not 0: 0x1E61 gives 0x61, 'a'. With a low byte of 0
    // the code is 0x100 plus the high byte: 0x4400 gives 0x144.
    int16_t word;
    uint16_t code;
  } keys[] = {{0x1E61, 'a'}, {0x3920, 0x20}, {0x4400, 0x144}, {0x4700, 0x147}};
  for (const auto& k : keys) {
    InputEvent e = KeyEvent(k.word);
    InpPostEvent(&e);
    Pass();
    // gLastKey is not reset between cases, but no two codes are equal, so a key that never arrived
    // cannot match by an old value.
    EXPECT_EQ(gLastKey, k.code);
  }
  InputEvent click{};
  click.kind = INP_EV_LEFT_DOWN;
  InpPostEvent(&click);
  // Input reaches the station before its update in the same pass.
  EXPECT_EQ(Pass(), (Names{"FbHandleMouse", "FbUpdate"}));
  int32_t count = 0, overflow = 0;
  InpGetQueueStats(&count, &overflow);
  EXPECT_EQ(count, 0);
}

TEST_F(SessionTest, InputIsDroppedWhileAStationChangeIsPending) {
  gHoldFlags = 1;
  gCurrentShip = 0;
  gStationRequested = STATION_SHIP_BRIDGE;
  InputEvent e = KeyEvent(0x1E61);
  InpPostEvent(&e);
  InputEvent click{};
  click.kind = INP_EV_LEFT_DOWN;
  InpPostEvent(&click);
  // Neither the old nor the new station logs a key or mouse call. The queue is emptied all the
  // same, so these events do not turn up at the bridge a pass later.
  EXPECT_EQ(Pass(), (Names{"FbLeave", "BrgEnter", "BrgUpdate"}));
  int32_t count = 0, overflow = 0;
  InpGetQueueStats(&count, &overflow);
  EXPECT_EQ(count, 0);
}

TEST_F(SessionTest, ASessionStartsPausedAndEndsThroughTheReview) {
  gShipCount = 2;
  // One sinking and one active ship, to show that the end of the session settles the first as sunk
  // and leaves the second as it is.
  gShips[0].status = SHIPSTATUS_SINKING;
  gShips[1].status = SHIPSTATUS_ACTIVE;
  gTimeLevel = 0;
  gOnFbUpdate = [] {
    // The game ends after a few held passes.
    if (Count("FbUpdate") == 3) gSessionState = SESSION_GAME_OVER;
  };
  // The two hooks end the session: the first moves play to the review on its third update, the
  // second leaves the review on its second.
  gOnRevUpdate = [] {
    if (Count("RevUpdate") == 2) gSessionState = SESSION_LEAVE_REVIEW;
  };
  const GameClock clock = gClock;
  SessionRun();
  // SetUp cleared the flags, so the hold was set by SessionRun itself.
  EXPECT_EQ(gHoldFlags, 1);
  EXPECT_EQ(std::memcmp(&clock, &gClock, sizeof clock), 0);  // paused: no game time passed
  EXPECT_EQ(Count("ShellUpdateAll"), 0);
  // No FbEnter at the start: the flag bridge was already both requested and shown, so the loop
  // goes straight to updates.
  EXPECT_EQ(Calls(), (Names{"FbUpdate", "FbUpdate", "FbUpdate", "FbLeave", "RevEnter", "RevUpdate",
                            "RevUpdate", "RevLeave"}));
  EXPECT_EQ(gShips[0].status, SHIPSTATUS_SUNK);
  EXPECT_EQ(gShips[1].status, SHIPSTATUS_ACTIVE);
  EXPECT_EQ(gStationCurrent, STATION_REVIEW);
  EXPECT_EQ(gSessionState, SESSION_LEAVE_REVIEW);
}

TEST_F(SessionTest, ALoadedBattleEntersTheShipBridgeOnlyWithoutACurrentTaskForce) {
  // (current ship, current unit) -> first station.
  const struct {
    // Units 0 to 9 lead to the flag bridge even with a current ship, as the edges 0, 9 and 10
    // show. Without a ship the flag bridge is the only choice.
    int16_t ship;
    int32_t unit;
    int8_t station;
  } cases[] = {{-1, -1, STATION_FLAG_BRIDGE}, {3, -1, STATION_SHIP_BRIDGE}, {3, 0, STATION_FLAG_BRIDGE},
               {3, 9, STATION_FLAG_BRIDGE}, {3, 10, STATION_SHIP_BRIDGE}, {3, 28 + 3, STATION_SHIP_BRIDGE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ship << " " << c.unit);
    gCurrentShip = c.ship;
    gCurrentUnit = c.unit;
    // A station that no case expects, so a value left unchanged would be noticed.
    gStationCurrent = STATION_DAMAGE;
    Calls().clear();
    SessionEnterFirstStation();
    EXPECT_EQ(gStationRequested, c.station);
    // The station is entered here already, yet -1 is left as the one shown, so the next pass
    // leaves and enters it afresh.
    EXPECT_EQ(gStationCurrent, -1);
    EXPECT_EQ(Count(c.station == STATION_FLAG_BRIDGE ? "FbEnter" : "BrgEnter"), 1);
  }
}

TEST_F(SessionTest, ANewBattleStartsWithAFreshSessionState) {
  // These values all differ from the ones expected below, so a field that is not reset fails its
  // check.
  gTimeLevel = 2;
  gFastMode = 1;
  gPassPhase = 4;
  gDifficulty = 1;
  gQuietPasses[0] = gQuietPasses[1] = 0;
  std::memset(gActivityFlags, 1, sizeof gActivityFlags);
  // Ship 3 with no unit selects the ship bridge, as in the test above.
  gCurrentShip = 3;
  gCurrentUnit = -1;
  // At night, where the first sighting pass keeps the surprise count.
  gDaylight[DAYLIGHT_SUNRISE][0] = 6;
  gDaylight[DAYLIGHT_SUNSET][0] = 18;
  // Two o'clock lies before the sunrise at 6 set above, which makes it night.
  gClock.hour = 2;
  SessionBeginNew();
  EXPECT_EQ(gTimeLevel, 0);
  EXPECT_EQ(gFastMode, 0);
  EXPECT_EQ(gPassPhase, 0);
  EXPECT_EQ(gSurpriseCount, 60);
  // 20 each, and one more for the sighting pass that saw nothing.
  EXPECT_EQ(gQuietPasses[0], 21);
  EXPECT_EQ(gQuietPasses[1], 21);
  // The number of zero flags equals the number of flags, so every one was cleared.
  EXPECT_EQ(std::count(gActivityFlags, gActivityFlags + kActivityKinds, 0), kActivityKinds);
  EXPECT_EQ(Calls(), (Names{"MapCentreOnSelection", "BrgEnter", "AirUpdateBases"}));
  EXPECT_EQ(gStationRequested, STATION_SHIP_BRIDGE);
}

}  // namespace
