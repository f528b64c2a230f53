// Scenario files: the writer and the layout decoder round trip, a fixture
// scenario builds the world, a random battle merges side 1 of a second file,
// and hostile files are refused leaving a clean world and the arena as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/scen_load.h"
#include "core/session.h"
#include "core/world/calendar.h"
#include "core/world/cust.h"
#include "core/world/db.h"
#include "core/world/scen.h"
#include "core/world/scenfile_write.h"
#include "core/world/shipinit.h"
#include "core/world/theatre.h"
#include "core/world/theatre_write.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "sim/ship.h"
#include "sim/tf.h"
#include "tests/support/db_fixture.h"
#include "tests/support/scen_fixture.h"

namespace {

using scenfix::Entry;
using scenfix::FixtureImage;

// Prepares a database, sea maps and an empty world but loads no scenario, so each test decides
// what file is read and what state comes before it.
class ScenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dbfix::ArmExitGuard();
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    dbfix::DataSet data = dbfix::SampleDataSet();
    // One capacity for all classes makes the fuel results easy to foresee: an entry of -1 gives
    // 0.8 x 500 = 400, and a docked ship gets the full 500.
    for (dbfix::ClassSpec& c : data.classes) c.ship.fuelCapacity = 500.0f;
    // The default load needs a transport with cargo room. The class's own 7 troops differ from the
    // 50 expected of such a ship, so the two sources cannot be mixed up.
    data.classes[2].ship.type = SHIPTYPE_TR;
    data.classes[2].ship.cargoCapacity = 1000;
    data.classes[2].ship.troops = 7;
    // Unusual nonzero figures, so that cargo taken from the class can be told from cargo given by
    // the entry and from none at all.
    data.classes[0].ship.troops = 11;
    data.classes[0].ship.supplies = 12;
    // The class changes above must come before this line, since DbLoadAll sees only what is
    // written to the files.
    dir_.WriteAll(dbfix::EncodeDataSet(data));
    // Both maps hold zero in every cell and go through the theatre encoders, so the loader reads
    // them in its normal file format.
    const std::vector<uint8_t> sea(size_t(kLandMapColumns) * kLandMapRows, 0);
    const std::vector<int16_t> grid(size_t(kPathGridColumns) * kPathGridRows, 0);
    dir_.Write("MPBRITFR.MPP", TheatreEncodeLandMap(sea));
    dir_.Write("PLBRITFR.MPL", TheatreEncodePathGrid(grid));
    std::filesystem::create_directory("SCENARIO");
    DbLoadAll();
    for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
    // The pointer may still lead into the arena as the previous test left it, so it is dropped and
    // not freed.
    gLandMapRuns = nullptr;
    WorldClear();
    ScenClearTables();
    CustSetDefaults();
    gPlayerSide = 0;
    // With this at 1 a scenario's own customizer values replace the defaults set above. One test
    // switches it off.
    gUseScenarioSettings = 1;
  }
  void TearDown() override { dbfix::DisarmExitGuard(); }

  // The bytes always go to SCENARIO/TEST.SCN. The name only decides what ScenLoad is asked to
  // open, through gScratchText.
  static int32_t Load(const std::vector<uint8_t>& bytes, const char* name = "SCENARIO\\TEST.SCN") {
    FILE* f = std::fopen("SCENARIO/TEST.SCN", "wb");
    // An empty vector may have a null data pointer, so nothing is written for it and the file is
    // left with length zero.
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    std::snprintf(gScratchText, sizeof gScratchText, "%s", name);
    return ScenLoad();
  }

  // Describes the world after a refused load. A failing ASSERT here leaves only this helper, so
  // the calling test goes on with its remaining checks.
  static void ExpectCleanWorld() {
    EXPECT_EQ(gShipCount, 0);
    // The array holds a first and a last ship for each side, and -1 in both means that the side
    // has no ships.
    for (int16_t v : gSideShipRange) EXPECT_EQ(v, -1);
    for (int32_t i = 0; i < kMaxShips; ++i) {
      ASSERT_EQ(int8_t{gShips[i].status}, SHIPSTATUS_NONE) << i;
      ASSERT_EQ(gShipCells[i], nullptr) << i;
    }
    for (const auto& side : gTaskForces) {
      for (const TaskForce& tf : side) EXPECT_EQ(int16_t{tf.flagship}, -1);
    }
    for (const Base& b : gBases) EXPECT_EQ(int8_t{b.state}, -1);
    EXPECT_EQ(gCurrentShip, -1);
    // The fixture fills this line with text, so an empty string shows that no side text from a
    // refused file stays behind.
    EXPECT_EQ(gSideTexts[1][0][0], '\0');
  }

  dbfix::GameDir dir_;
};

TEST_F(ScenTest, WriterAndDecoderRoundTrip) {
  const ScenarioImage img = FixtureImage();
  const std::vector<uint8_t> bytes = ScenFileEncode(img);
  ASSERT_EQ(bytes.size(), 35759u);
  const ScenarioHeader& h = img.header;
  // FixtureImage has three ships on side 0 and two on side 1. The ranges include their last ship,
  // which gives 0 to 2 and 3 to 4.
  EXPECT_EQ(h.shipCount, 5);
  EXPECT_EQ(h.sideRange[0], 0);
  EXPECT_EQ(h.sideRange[1], 2);
  EXPECT_EQ(h.sideRange[2], 3);
  EXPECT_EQ(h.sideRange[3], 4);
  // The first side-1 ship's radar grade lies at byte 200 of its block.
  EXPECT_EQ(bytes[kScenarioHeaderBytes + 5 * kScenarioShipBytes + 33841 + 200], 0);

  ScenarioImage back;
  ASSERT_EQ(ScenFileDecode(bytes.data(), bytes.size(), back), SCENFAULT_NONE);
  // Encoding the decoded image again compares the whole file at once: a field that decoding lost
  // or changed would alter the bytes.
  EXPECT_EQ(ScenFileEncode(back), bytes);

  ASSERT_TRUE(ScenFileWrite("SCENARIO\\OUT.SCU", img));
  FILE* f = std::fopen("SCENARIO/OUT.SCU", "rb");
  ASSERT_NE(f, nullptr);
  // One byte more than expected, so that a file that is too long gives a larger read count instead
  // of passing unnoticed.
  std::vector<uint8_t> disk(bytes.size() + 1);
  EXPECT_EQ(std::fread(disk.data(), 1, disk.size(), f), bytes.size());
  std::fclose(f);
  // The spare byte was never filled from the file and must go before the comparison.
  disk.pop_back();
  EXPECT_EQ(disk, bytes);
}

TEST_F(ScenTest, FixtureBuildsTheWorld) {
  ASSERT_EQ(Load(ScenFileEncode(FixtureImage())), 0);
  EXPECT_EQ(gShipCount, 5);
  EXPECT_EQ(gSideShipRange[2], 3);
  EXPECT_EQ(gTheatre, THEATRE_BRITAIN_FRANCE);
  EXPECT_STREQ(gScenarioDescription[0], "OPERATION TEST");
  // Years count from 1939, so 2 is 1941.
  EXPECT_EQ(gClock.year, 2);
  EXPECT_EQ(gClock.day, 24);
  EXPECT_EQ(gClock.hour, 5);
  EXPECT_EQ(gEndDate.day, 27);
  EXPECT_NE(gLandMapRuns, nullptr);

  const Ship& flag = gShips[0];
  EXPECT_STREQ(flag.name, "ALPHA ONE");
  EXPECT_EQ(int32_t{flag.x}, 700000000);
  EXPECT_EQ(int32_t{flag.speed}, 12);
  // The accumulator holds the speed times 1000, so a speed of 12 starts it at 12000.
  EXPECT_EQ(int32_t{flag.speedAccum}, 12000);
  EXPECT_FLOAT_EQ(float{flag.orderedHeading}, 45.0f);
  EXPECT_EQ(int8_t{flag.status}, SHIPSTATUS_OPERATIONAL);
  EXPECT_FLOAT_EQ(float{flag.fuel}, 400.0f);  // -1: 0.8 x the capacity
  EXPECT_EQ(int16_t{flag.homeBase}, 0);       // the side's first active base
  EXPECT_EQ(flag.aircraft[0].type, 0);
  EXPECT_EQ(int16_t{flag.aircraft[0].assigned}, 3);
  EXPECT_EQ(int16_t{flag.aircraft[0].inHangar}, 3);
  EXPECT_NE(gShipTorpMounts[0], nullptr);

  EXPECT_EQ(int16_t{gShips[1].orderTarget}, 0);
  EXPECT_EQ(int32_t{gShips[1].orderX}, 1000);
  EXPECT_EQ(int32_t{gShips[1].stationY}, -2000);
  EXPECT_EQ(int32_t{gShips[1].troops}, 50);  // one of the pair given: the other is none
  EXPECT_EQ(int32_t{gShips[1].supplies}, 0);
  EXPECT_EQ(gShips[1].surfaceRadar, 1);

  // Docked: full fuel and no cargo whatever the entry says.
  EXPECT_EQ(int8_t{gShips[2].status}, SHIPSTATUS_DOCKED);
  EXPECT_FLOAT_EQ(float{gShips[2].fuel}, 500.0f);
  EXPECT_EQ(int32_t{gShips[2].troops}, 0);
  EXPECT_EQ(int16_t{gShips[2].arrivalDelay}, 0);
  EXPECT_EQ(int16_t{gShips[2].homeBase}, 0);

  // A transport in a task force with no cargo given gets the default load;
  // the guide of a side-1 ship becomes a ship-table index.
  EXPECT_EQ(int32_t{gShips[3].troops}, 50);
  EXPECT_EQ(int32_t{gShips[3].supplies}, 250);
  // Bases are numbered across both sides, so side 1's first base has index 1 here, not 0.
  EXPECT_EQ(int16_t{gShips[3].homeBase}, 1);
  // The file counts a guide within its own side. Guide 0 of side 1 becomes 3 + 0 = 3, since that
  // side's ships start at 3.
  EXPECT_EQ(int16_t{gShips[4].orderTarget}, 3);
  EXPECT_EQ(gShips[4].aircraft[0].type, kAircraftSlotFree);  // flag 255: no aircraft
  EXPECT_EQ(gShips[3].airRadar, 0);
  EXPECT_EQ(gShips[4].fireControlRadar, 1);

  EXPECT_EQ(int16_t{gTaskForces[1][0].flagship}, 3);
  EXPECT_EQ(gBaseCount, 2);
  EXPECT_STREQ(gBases[1].name, "PLYMOUTH");
  // Area 11 is the highest number accepted; the damaged files below show 12 being refused.
  EXPECT_EQ(int32_t{gSubPatrols[1][0].area}, 11);
  EXPECT_EQ(gCustomizer[CUST_RADAR][1], 3);
  EXPECT_STREQ(gSideTexts[1][0], "ESCORT THE CONVOY");
  EXPECT_EQ(gWeather.windForce, 4);
  EXPECT_EQ(gDaylight[DAYLIGHT_SUNRISE][0], 5);  // 24 May: 05:22
  EXPECT_EQ(gDaylight[DAYLIGHT_SUNRISE][1], 22);
  EXPECT_GT(gVisualRange[0][0], 0);
  EXPECT_EQ(gCurrentShip, 0);
  EXPECT_EQ(gCurrentUnit, 0);
  // The player has side 0, so its own ships end at 2 and the enemy's begin at 3.
  EXPECT_EQ(gOwnShipRange[1], 2);
  EXPECT_EQ(gEnemyShipRange[0], 3);
}

// A load clears every ship's plotted course and switches its automation on,
// whatever an earlier battle left; values the game's arithmetic cannot hold
// are bounded, and the movement and task-force passes run on them cleanly.
TEST_F(ScenTest, LoadClearsPlotsSetsSwitchesAndBoundsWhatTheGameCannotHold) {
  // Plots, switches and the leaving-land flags are all given the opposite of what a load should
  // set, so anything the load skips shows up below.
  for (auto& plot : gShipPlots) {
    for (PlotPoint& p : plot) p = {0, 0};
  }
  std::memset(gShipAutoFlags, 0, sizeof gShipAutoFlags);
  std::memset(gShipLeavingLand, 1, sizeof gShipLeavingLand);
  ScenarioImage img = FixtureImage();
  // Too fast for the game, but not refused as a negative speed is: the load lowers it to
  // kShipSpeedMax.
  img.ships[0].speed = 20000;
  img.ships[1].stationX = INT32_MAX;
  img.ships[1].stationY = INT32_MIN;
  img.ships[4].stationX = INT32_MIN;
  img.tail.bases[0].victoryPoints = INT32_MAX;
  img.tail.bases[1].victoryPoints = INT32_MIN;
  ASSERT_EQ(Load(ScenFileEncode(img)), 0);

  for (int16_t i = 0; i < gShipCount; ++i) {
    SCOPED_TRACE(i);
    for (const PlotPoint& p : gShipPlots[i]) {
      EXPECT_EQ(+p.x, -1);
      EXPECT_EQ(+p.y, -1);
    }
    for (uint8_t flag : gShipAutoFlags[i]) EXPECT_EQ(flag, 1);
    EXPECT_EQ(gShipLeavingLand[i], 0);
  }
  EXPECT_EQ(int32_t{gShips[0].speed}, kShipSpeedMax);
  // The accumulator must follow the bounded speed. Taken from the file's 20000, it would no longer
  // agree with the speed field.
  EXPECT_EQ(int32_t{gShips[0].speedAccum}, kShipSpeedMax * 1000);
  EXPECT_EQ(int32_t{gShips[1].stationX}, 160000000);
  EXPECT_EQ(int32_t{gShips[1].stationY}, -160000000);
  EXPECT_EQ(int32_t{gShips[1].orderX}, INT32_MAX);  // the order point is a position, as given
  // Both extremes are bounded to the same distance, 160000000, on either side of zero.
  EXPECT_EQ(int32_t{gShips[4].stationX}, -160000000);
  EXPECT_EQ(int32_t{gBases[0].victoryPoints}, 10000000);
  EXPECT_EQ(int32_t{gBases[1].victoryPoints}, -10000000);

  for (int16_t i = 0; i < gShipCount; ++i) {
    // Only operational ships are made active; the docked ship keeps its status through the passes.
    if (gShips[i].status == SHIPSTATUS_OPERATIONAL) gShips[i].status = SHIPSTATUS_ACTIVE;
  }
  // Sixty passes take the phase through 0 to 5 ten times. Nothing is compared afterwards: the loop
  // is there to bring out a crash or a runtime error on the bounded values.
  for (int32_t pass = 0; pass < 60; ++pass) {
    gPassPhase = pass % 6;
    ShipMoveAll();
    TfUpdateAll();
  }
}

TEST_F(ScenTest, SettingsSwitchOffKeepsTheCustomizerAndTheBlocksAfterIt) {
  gUseScenarioSettings = 0;
  ASSERT_EQ(Load(ScenFileEncode(FixtureImage())), 0);
  // The fixture file holds 3 here, so the default set in SetUp shows that the file's customizer
  // was not applied.
  EXPECT_EQ(gCustomizer[CUST_RADAR][1], CUST_DEFAULT_VALUE);
  // The customizer block must still be stepped over in the file. If it were not, the texts after
  // it would be read from the wrong place.
  EXPECT_STREQ(gSideTexts[1][0], "ESCORT THE CONVOY");
}

TEST_F(ScenTest, PlayerSideWithoutShipsStartsAtItsFirstBase) {
  ScenarioImage img = FixtureImage();
  img.ships.resize(3);
  ScenFileSetSides(img.header, 3, 0);
  // Side 1 has no ships left, so a flagship or guide that still named one would get the whole file
  // refused.
  img.tail.taskForces[1][0].flagship = img.tail.taskForces[1][0].guide = -1;
  gPlayerSide = 1;
  ASSERT_EQ(Load(ScenFileEncode(img)), 0);
  EXPECT_EQ(gCurrentShip, -1);
  // Units are ships and bases in one numbering. Base 1 is side 1's first, so its unit number is
  // kUnitBaseFirst + 1.
  EXPECT_EQ(gCurrentUnit, kUnitBaseFirst + 1);
}

TEST_F(ScenTest, MissingFileChangesNothing) {
  ASSERT_EQ(Load(ScenFileEncode(FixtureImage())), 0);
  testing::internal::CaptureStderr();
  std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\NONE.SCN");
  EXPECT_EQ(ScenMergeSide(), -3);
  EXPECT_EQ(ScenLoad(), -3);
  // A file that cannot be opened is refused without a notice, unlike a damaged one, which prints
  // its reason.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // The refusal comes before anything is cleared, so the battle loaded earlier is still there.
  EXPECT_EQ(gShipCount, 5);
  std::snprintf(gScratchText, sizeof gScratchText, "..\\TEST.SCN");  // climbs out: refused by name
  EXPECT_EQ(ScenLoad(), -3);
  EXPECT_EQ(gShipCount, 5);
}

TEST_F(ScenTest, RandomBattleTakesSideOneOfTheSecondHalf) {
  ASSERT_EQ(Load(ScenFileEncode(FixtureImage())), 0);
  const uint32_t loaded = MemGetStats().bytesInUse;

  ScenarioImage half = FixtureImage();
  // One ship on side 0 and three on side 1, unlike the first half's three and two, so ship numbers
  // in this file differ from those in the merged world.
  half.ships = {Entry(0, "OTHER AXIS", -1, -1), Entry(2, "NEW ONE", 0, -1), Entry(2, "NEW TWO", 0, 0),
                Entry(2, "NEW THREE", -1, -1)};
  ScenFileSetSides(half.header, 1, 3);
  half.tail.taskForces[0][0].flagship = half.tail.taskForces[0][0].guide = 0;
  half.tail.taskForces[1][0].flagship = 1;  // the file's first side-1 ship
  // Task forces count ships over the whole file. Side 1 starts at 1 there and at 3 in the world,
  // so guide 2 becomes 2 - 1 + 3 = 4.
  half.tail.taskForces[1][0].guide = 2;
  // Radar grades are stored by position within the side. The third ship of side 1 is file ship 3
  // and ends up as ship 5.
  half.tail.radar[0][kRadarBytesPerSide + 2] = 1;
  std::snprintf(half.header.description[0], kScenarioLineChars, "SECOND HALF");
  // A date other than the first half's, so that taking it over by mistake would show in the clock.
  half.header.start.day = 3;
  ASSERT_TRUE(ScenFileWrite("SCENARIO\\HALF.RSS", half));
  std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\HALF.RSS");
  ASSERT_EQ(ScenMergeSide(), 0);

  // Three side-0 ships stay from the first file and three side-1 ships come from the second: 3 + 3
  // = 6.
  EXPECT_EQ(gShipCount, 6);
  EXPECT_EQ(gSideShipRange[2], 3);
  EXPECT_EQ(gSideShipRange[3], 5);
  EXPECT_STREQ(gShips[2].name, "ALPHA THREE");
  EXPECT_STREQ(gShips[3].name, "NEW ONE");
  EXPECT_STREQ(gShips[5].name, "NEW THREE");
  EXPECT_EQ(int16_t{gShips[4].orderTarget}, 3);
  EXPECT_EQ(int16_t{gTaskForces[1][0].flagship}, 3);
  EXPECT_EQ(int16_t{gTaskForces[1][0].guide}, 4);
  EXPECT_EQ(int16_t{gTaskForces[0][0].flagship}, 0);  // side 0 stays
  EXPECT_EQ(gShips[5].surfaceRadar, 1);
  EXPECT_EQ(gClock.day, 24);                          // the first half's dates stay
  EXPECT_STREQ(gScenarioDescription[0], "SECOND HALF");
  // The two old side-1 ships were released, three new ones built.
  EXPECT_GT(MemGetStats().bytesInUse, loaded);
  EXPECT_NE(gShipCells[5], nullptr);
}

// A failed merge cannot keep the first half alone, so the ships already loaded are released too
// and the world ends up empty.
TEST_F(ScenTest, RandomBattleOfAnotherTheatreIsRefusedAndReleasesEveryShip) {
  ASSERT_EQ(Load(ScenFileEncode(FixtureImage())), 0);
  ScenarioImage half = FixtureImage();
  half.header.theatre = THEATRE_MEDITERRANEAN;
  ASSERT_TRUE(ScenFileWrite("SCENARIO\\HALF.RSS", half));
  std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\HALF.RSS");
  testing::internal::CaptureStderr();
  EXPECT_EQ(ScenMergeSide(), -3);
  // Only the reason is looked for, so this test does not depend on the rest of the notice.
  EXPECT_NE(testing::internal::GetCapturedStderr().find("HALVES OF DIFFERENT THEATRES."), std::string::npos);
  ExpectCleanWorld();
}

// Each case fills one of the two functions. The other is given as nullptr, which makes an empty
// std::function that the loop skips.
struct Hostile {
  const char* what;
  std::function<void(ScenarioImage&)> image;            // a damaged image, or
  std::function<void(std::vector<uint8_t>&)> bytes;     // damaged bytes
  const char* reason;
};

TEST_F(ScenTest, HostileFilesAreRefusedLeavingACleanWorld) {
  // Turns a change to one ship entry into a change to the whole image. The index and function are
  // captured by value because the result is called long after this lambda has returned.
  const auto ship = [](int32_t i, std::function<void(ScenarioShip&)> f) {
    return [i, f](ScenarioImage& img) { f(img.ships[size_t(i)]); };
  };
  // Many cases sit just past a limit, such as order 19, cloud 4 or wind 56. In the text file every
  // byte is 'x', so the ship count reads as 0x7878 = 30840 and fails the limit of 200 before the
  // file's length matters.
  const Hostile cases[] = {
      {"empty", nullptr, [](std::vector<uint8_t>& b) { b.clear(); }, "FILE IS SHORT OR DAMAGED."},
      {"truncated", nullptr, [](std::vector<uint8_t>& b) { b.pop_back(); }, "FILE IS SHORT OR DAMAGED."},
      {"too long", nullptr, [](std::vector<uint8_t>& b) { b.push_back(0); }, "FILE IS SHORT OR DAMAGED."},
      {"text file", nullptr, [](std::vector<uint8_t>& b) { b.assign(400, 'x'); }, "MORE THAN 200 SHIPS."},
      {"201 ships", [](ScenarioImage& i) { ScenFileSetSides(i.header, 101, 100); }, nullptr, "MORE THAN 200 SHIPS."},
      {"gap between sides", [](ScenarioImage& i) { i.header.sideRange[2] = 4; }, nullptr, "SHIP LIST IS DAMAGED."},
      {"count disagrees", [](ScenarioImage& i) { i.header.shipCount = 4; }, nullptr, "SHIP LIST IS DAMAGED."},
      {"negative count", [](ScenarioImage& i) { i.header.shipCount = -1; }, nullptr, "SHIP LIST IS DAMAGED."},
      {"theatre 5", [](ScenarioImage& i) { i.header.theatre = 5; }, nullptr, "UNKNOWN THEATRE."},
      {"theatre -1", [](ScenarioImage& i) { i.header.theatre = -1; }, nullptr, "UNKNOWN THEATRE."},
      {"30 February", [](ScenarioImage& i) { i.header.start = CalendarDate{2, 1, 30, 0, 0, 0}; }, nullptr,
       "DATE IS NOT VALID."},
      {"29 February 1941", [](ScenarioImage& i) { i.header.start = CalendarDate{2, 1, 29, 0, 0, 0}; }, nullptr,
       "DATE IS NOT VALID."},
      {"month 12", [](ScenarioImage& i) { i.header.end.month = 12; }, nullptr, "DATE IS NOT VALID."},
      {"hour 24", [](ScenarioImage& i) { i.header.start.hour = 24; }, nullptr, "DATE IS NOT VALID."},
      {"day 0", [](ScenarioImage& i) { i.header.end.day = 0; }, nullptr, "DATE IS NOT VALID."},
      {"1946", [](ScenarioImage& i) { i.header.start.year = 7; }, nullptr, "DATE IS NOT VALID."},
      {"class past the database", ship(4, [](ScenarioShip& e) { e.shipClass = 3; }), nullptr, "UNKNOWN SHIP CLASS."},
      {"class -1", ship(0, [](ScenarioShip& e) { e.shipClass = -1; }), nullptr, "UNKNOWN SHIP CLASS."},
      {"task force 10", ship(1, [](ScenarioShip& e) { e.taskForce = 10; }), nullptr, "SHIP ENTRY IS DAMAGED."},
      {"base 18", ship(1, [](ScenarioShip& e) { e.base = 18; }), nullptr, "SHIP ENTRY IS DAMAGED."},
      {"guide past the side", ship(4, [](ScenarioShip& e) { e.guide = 2; }), nullptr, "SHIP ENTRY IS DAMAGED."},
      {"order 19", ship(1, [](ScenarioShip& e) { e.order = 19; }), nullptr, "SHIP ENTRY IS DAMAGED."},
      {"heading NaN", ship(1, [](ScenarioShip& e) { e.heading = std::nanf(""); }), nullptr,
       "SHIP ENTRY IS DAMAGED."},
      {"heading 360", ship(1, [](ScenarioShip& e) { e.heading = 360.0f; }), nullptr, "SHIP ENTRY IS DAMAGED."},
      {"off the world", ship(1, [](ScenarioShip& e) { e.x = 100; }), nullptr, "SHIP ENTRY IS DAMAGED."},
      {"negative speed", ship(1, [](ScenarioShip& e) { e.speed = -3; }), nullptr, "SHIP ENTRY IS DAMAGED."},
      {"name without end", ship(1, [](ScenarioShip& e) { std::memset(e.name, 'A', sizeof e.name); }), nullptr,
       "SHIP ENTRY IS DAMAGED."},
      {"fuel -2", ship(1, [](ScenarioShip& e) { e.fuel = -2; }), nullptr, "SHIP ENTRY IS DAMAGED."},
      {"aircraft type past the nation's", ship(0, [](ScenarioShip& e) { e.aircraft[1].type = 1; }), nullptr,
       "SHIP ENTRY IS DAMAGED."},
      {"negative aircraft", ship(0, [](ScenarioShip& e) { e.aircraft[0].count = -1; }), nullptr,
       "SHIP ENTRY IS DAMAGED."},
      {"flagship that does not exist", [](ScenarioImage& i) { i.tail.taskForces[1][0].flagship = 5; }, nullptr,
       "TASK FORCE ENTRY IS DAMAGED."},
      {"flagship of the other side", [](ScenarioImage& i) { i.tail.taskForces[1][0].flagship = 1; }, nullptr,
       "TASK FORCE ENTRY IS DAMAGED."},
      {"guide that does not exist", [](ScenarioImage& i) { i.tail.taskForces[0][0].guide = 3; }, nullptr,
       "TASK FORCE ENTRY IS DAMAGED."},
      {"formation 4", [](ScenarioImage& i) { i.tail.taskForces[0][0].formation = 4; }, nullptr,
       "TASK FORCE ENTRY IS DAMAGED."},
      {"wind force 11", [](ScenarioImage& i) { i.tail.weather.windForce = 11; }, nullptr, "WEATHER IS NOT VALID."},
      {"cloud 4", [](ScenarioImage& i) { i.tail.weather.cloudCover = 4; }, nullptr, "WEATHER IS NOT VALID."},
      {"wind 56 knots", [](ScenarioImage& i) { i.tail.weather.windSpeed = 56; }, nullptr, "WEATHER IS NOT VALID."},
      {"19 bases", [](ScenarioImage& i) { i.tail.baseCount = 19; }, nullptr, "BASE ENTRY IS DAMAGED."},
      {"base nation 5", [](ScenarioImage& i) { i.tail.bases[1].nation = 5; }, nullptr, "BASE ENTRY IS DAMAGED."},
      {"base aircraft type", [](ScenarioImage& i) { i.tail.bases[0].aircraft[0].type = 3; }, nullptr,
       "BASE ENTRY IS DAMAGED."},
      {"patrol area 12", [](ScenarioImage& i) { i.tail.subPatrols[1][0].area = 12; }, nullptr,
       "SUBMARINE PATROL IS DAMAGED."},
      {"radar grade 2", [](ScenarioImage& i) { i.tail.radar[1][kRadarBytesPerSide + 1] = 2; }, nullptr,
       "RADAR GRADE IS NOT VALID."},
  };
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.what);
    ScenarioImage img = FixtureImage();
    if (c.image) c.image(img);
    // Changes to the image come before encoding and changes to the bytes after it. Wrong lengths
    // can only be made in the second way, since the encoder writes a whole file.
    std::vector<uint8_t> bytes = ScenFileEncode(img);
    if (c.bytes) c.bytes(bytes);
    // The world is empty at this point in every round, as each refusal must leave it so. Memory
    // that one case failed to give back therefore shows in that case.
    const uint32_t before = MemGetStats().bytesInUse;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Load(bytes), -3);
    // The whole output is compared, so a second notice for the same file would fail as well.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("notice: ERROR READING SCENARIO | SCENARIO\\TEST.SCN | ") + c.reason + "\n");
    ExpectCleanWorld();
    EXPECT_EQ(MemGetStats().bytesInUse, before);
  }
  // Harmless values stay as the format allows them.
  ScenarioImage img = FixtureImage();
  // For a base or a guide, -1 means none and is accepted, unlike the class of -1 refused above.
  img.ships[1].base = -1;
  img.ships[1].guide = -1;
  img.tail.bases[5].nation = 9;  // not in play: never read
  EXPECT_EQ(Load(ScenFileEncode(img)), 0);
}

}  // namespace
