/*
 * Writes a small sample set of data files, loads it through the database loaders and compares the
 * resulting global tables, counts and arena blocks with what was written. The fixture keeps the
 * set in three forms, made in this order: structured records, encoded bytes by file name, and
 * files on disk. Loading is left to each test, so a test can alter the records and write them
 * again first. The parameterised cases at the end build on this: they change the records before
 * encoding or the bytes after it, replace the files, and expect the load to end the program with
 * the file failure.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "core/world/db.h"
#include "core/world/theatre.h"
#include "platform/mem.h"
#include "tests/support/db_fixture.h"

namespace {

using dbfix::Bytes;
using dbfix::DataSet;
using dbfix::Files;

class DbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dbfix::ArmExitGuard();
    // A fresh arena for each test makes block counts start from zero, which the arena test relies
    // on.
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    data_ = dbfix::SampleDataSet();
    files_ = dbfix::EncodeDataSet(data_);
    dir_.WriteAll(files_);
  }
  void TearDown() override { dbfix::DisarmExitGuard(); }

  DataSet data_;
  // Stays as encoded from the unaltered set, so it serves both as the expected bytes and as the
  // list of files to remove before a damaged set is written.
  Files files_;
  dbfix::GameDir dir_;
};

TEST_F(DbTest, LoadAllReadsBackWhatWasWritten) {
  DbLoadAll();

  // Asserted rather than expected, because the loop below indexes the class table up to this
  // count.
  ASSERT_EQ(gShipClassCount, 3);
  ASSERT_EQ(gShipDatabaseBytes, static_cast<int32_t>(files_["SHIP.DAT"].size()));
  EXPECT_EQ(0, std::memcmp(gShipDatabase, files_["SHIP.DAT"].data(), files_["SHIP.DAT"].size()));
  for (int32_t k = 0; k < 3; ++k) {
    // The braces below pass each member as a temporary: EXPECT_EQ binds its arguments by
    // reference, which a packed member would not permit.
    const ShipClassIndexEntry e = gShipClassIndex[k];
    const ShipClassIndexEntry w = data_.classes[k].entry;
    // The expected length is measured from the encoded record instead of being taken from the
    // sample's index entry.
    EXPECT_EQ(int32_t{e.length}, static_cast<int32_t>(dbfix::EncodeClass(data_.classes[k]).size())) << k;
    EXPECT_EQ(uint8_t{e.modelNo}, uint8_t{w.modelNo}) << k;
    EXPECT_EQ(int32_t{e.modelScale}, int32_t{w.modelScale}) << k;
    EXPECT_EQ(int8_t{e.profileLayout}, int8_t{w.profileLayout}) << k;
    EXPECT_EQ(uint8_t{e.profilePicture}, uint8_t{w.profilePicture}) << k;
  }

  // Per nation: (aircraft, guns, torpedoes), nation 0 guns, nation 0
  // torpedoes, nation 1 guns and so on in the weapons file.
  for (int32_t n = 0; n < kNationCount; ++n) {
    SCOPED_TRACE(n);
    const auto& t = data_.types;
    ASSERT_EQ(gAircraftTypeCount[n], static_cast<int16_t>(t.aircraft[n].size()));
    ASSERT_EQ(gGunTypeCount[n], static_cast<int16_t>(t.guns[n].size()));
    ASSERT_EQ(gTorpedoTypeCount[n], static_cast<int16_t>(t.torpedoes[n].size()));
    // A nation without records must have a null table, not a pointer to an empty one.
    EXPECT_EQ(gAircraftTypes[n] == nullptr, t.aircraft[n].empty());
    EXPECT_EQ(gTorpedoTypes[n] == nullptr, t.torpedoes[n].empty());
    for (size_t i = 0; i < t.aircraft[n].size(); ++i) {
      EXPECT_EQ(0, std::memcmp(&gAircraftTypes[n][i], &t.aircraft[n][i], sizeof(AircraftType)));
    }
    for (size_t i = 0; i < t.guns[n].size(); ++i) {
      EXPECT_EQ(0, std::memcmp(&gGunTypes[n][i], &t.guns[n][i], sizeof(GunType)));
    }
    for (size_t i = 0; i < t.torpedoes[n].size(); ++i) {
      EXPECT_EQ(0, std::memcmp(&gTorpedoTypes[n][i], &t.torpedoes[n][i], sizeof(TorpedoType)));
    }
  }
  // Read through the typed members rather than as raw bytes; the -1 shows that a negative range
  // arrives with its sign.
  EXPECT_EQ(int16_t{gGunTypes[NATION_GERMAN][1].reload}, 7);
  EXPECT_EQ(int32_t{gTorpedoTypes[NATION_BRITISH][1].range[0]}, -1);
  EXPECT_EQ(int32_t{gAircraftTypes[NATION_BRITISH][1].ceiling}, 18500);

  // Every model buffer must be present after the load; only the ship shapes are then compared byte
  // for byte.
  for (uint8_t* model : {g3dShipShapes, g3dShipFrames, g3dSpriteShapes, g2dSpriteShapes, g3dAirShapes,
                         gShipProfiles, g2dGunShapes}) {
    EXPECT_NE(model, nullptr);
  }
  EXPECT_EQ(0, std::memcmp(g3dShipShapes, files_["3dships.shp"].data(), files_["3dships.shp"].size()));
}

TEST_F(DbTest, ArenaBlocksFollowTheLoadOrder) {
  // Aircraft of nations 0 and 2 only: a nation of length 0 takes no block.
  DbLoadShips();
  EXPECT_EQ(MemGetStats().blockCount, 0);  // the ship image comes from the heap
  DbLoadAircraft();
  EXPECT_EQ(MemGetStats().blockCount, 2);
  EXPECT_EQ(gAircraftTypes[NATION_ITALIAN], nullptr);
  // The German table holds one aircraft and the Italian one takes no block, so the British table
  // starts exactly one record later, with no gap between the blocks.
  EXPECT_EQ(reinterpret_cast<uint8_t*>(gAircraftTypes[NATION_BRITISH]),
            reinterpret_cast<uint8_t*>(gAircraftTypes[NATION_GERMAN]) + sizeof(AircraftType));

  // Starting the arena again drops the two aircraft blocks, so the count below covers the full
  // load alone.
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  DbLoadAll();
  // Aircraft 2 blocks, guns 5, torpedoes 2, then the path grid and the land cache.
  const MemStats stats = MemGetStats();
  EXPECT_EQ(stats.blockCount, 2 + 5 + 2 + 2);
  const uint8_t* grid = reinterpret_cast<uint8_t*>(gPathGridBlock);
  // The land cache begins right where the path grid ends, which shows that the grid was taken
  // first.
  EXPECT_EQ(gMapLandCache, grid + kPathGridBytes);
  // Room for the maps is reserved here, but the run pointers stay null until a theatre's maps are
  // loaded.
  EXPECT_EQ(gLandMapRuns, nullptr);
  EXPECT_EQ(gDisplayMapRuns, nullptr);
}

TEST_F(DbTest, ClassRecordFollowsEveryEarlierClass) {
  DbLoadShips();
  // The first record follows the 2-byte class count and three 11-byte index entries, at byte 35.
  // Records have different sizes, so each later start is the sum of all the sizes before it.
  int64_t at = 2 + 11 * 3;
  for (int32_t k = 0; k < 3; ++k) {
    const Bytes record = dbfix::EncodeClass(data_.classes[k]);
    ASSERT_EQ(DbClassRecord(k), gShipDatabase + at) << k;
    EXPECT_EQ(0, std::memcmp(DbClassRecord(k), record.data(), record.size())) << k;
    at += static_cast<int64_t>(record.size());
  }
  // The valid classes are 0 to 2, so these are the nearest numbers outside at either end.
  EXPECT_EQ(DbClassRecord(-1), nullptr);
  EXPECT_EQ(DbClassRecord(3), nullptr);
}

TEST_F(DbTest, ClassLayoutFindsEveryPart) {
  DbLoadShips();
  ShipClassLayout c;
  // Offsets in the layout count from the start of the class record, not from the start of the ship
  // image.
  ASSERT_TRUE(DbClassLayout(1, c));
  EXPECT_EQ(c.cellCount, 12);
  EXPECT_EQ(c.templateAt, 6);
  // Each part starts where the one before ends: the template takes 367 bytes from 6, so the cells
  // start at 373. Twelve cells of two bytes put the bounds at 397, and 36 and 84 bytes more lead
  // to the states at 433 and the 96-byte block at 517. The gun mounts follow at 615, after that
  // block and a two-byte gap.
  EXPECT_EQ(c.cellsAt, 6 + 367);
  EXPECT_EQ(c.boundsAt, c.cellsAt + 24);
  EXPECT_EQ(c.statesAt, c.boundsAt + 36);
  EXPECT_EQ(c.block96At, c.statesAt + 84);
  EXPECT_EQ(c.gunMounts, 2);
  EXPECT_EQ(c.gunMountsAt, c.block96At + 96 + 2);
  EXPECT_EQ(c.torpMounts, 1);
  EXPECT_EQ(c.directors, 1);
  EXPECT_EQ(c.magazines, 1);
  EXPECT_EQ(c.listLength[SYSLIST_ENGINES], 2);
  EXPECT_EQ(c.listLength[SYSLIST_FUNNELS], 0);
  EXPECT_EQ(c.catapults, 1);
  EXPECT_EQ(c.hangars, 2);
  EXPECT_EQ(c.hangarsAt, c.catapultsAt + 1);
  // The parts must add up to exactly the length in the index. A record longer than its parts is
  // refused, as one of the cases below checks.
  EXPECT_EQ(c.bytes, int32_t{gShipClassIndex[1].length});
  EXPECT_FALSE(DbClassLayout(3, c));
}

TEST_F(DbTest, NegativeCountsMeanAbsentBlocks) {
  // The members ending in As replace the count written to the file, so the count can disagree with
  // the actual list.
  data_.classes[0].gunCountAs = -1;
  data_.classes[0].catapultCountAs = -5;
  data_.classes[0].listLengthAs[SYSLIST_SCREWS] = -2;
  // The entries go as well, so that no bytes follow the negative count which the loader would take
  // for the next part.
  data_.classes[0].lists[SYSLIST_SCREWS] = {};
  // SetUp has already written the unaltered files, so the changed set must replace them before the
  // load.
  dir_.WriteAll(dbfix::EncodeDataSet(data_));
  DbLoadAll();
  ShipClassLayout c;
  ASSERT_TRUE(DbClassLayout(0, c));
  // The layout reports 0 rather than the stored negative number, so a loop up to the count simply
  // does nothing.
  EXPECT_EQ(c.gunMounts, 0);
  EXPECT_EQ(c.catapults, 0);
  EXPECT_EQ(c.listLength[SYSLIST_SCREWS], 0);
}

TEST_F(DbTest, LookupsStayInsideTheTables) {
  DbLoadAll();
  // Asserted because the next line reads through the pointer.
  ASSERT_NE(DbGunType(NATION_GERMAN, 1), nullptr);
  EXPECT_STREQ(DbGunType(NATION_GERMAN, 1)->name, "5.9 IN");
  EXPECT_STREQ(DbTorpedoType(NATION_BRITISH, 0)->name, "MK IX");
  EXPECT_STREQ(DbAircraftType(NATION_BRITISH, 1)->name, "WALRUS");
  // Germany has two guns, so index 2 is one past the end; nations run from 0 to 4, so -1 and 5
  // miss the tables on either side.
  const std::pair<int32_t, int32_t> outside[] = {{NATION_GERMAN, 2}, {NATION_GERMAN, -1}, {-1, 0}, {5, 0}};
  for (const auto& [nation, index] : outside) {
    EXPECT_EQ(DbGunType(nation, index), nullptr) << nation << " " << index;
  }
  // Italy has no aircraft and a null table, so even index 0 must be refused.
  EXPECT_EQ(DbAircraftType(NATION_ITALIAN, 0), nullptr);
  EXPECT_EQ(DbTorpedoType(NATION_ITALIAN, 0), nullptr);
}

// ---------------------------------------------------------------------------
// Hostile files: each must end the program with reason 1, never a crash.

struct HostileCase {
  // Becomes part of the generated test's name, so it must be unique and made only of letters,
  // digits or underscores.
  const char* name;
  std::function<void(DataSet&)> edit;  // a consistent change to the data set
  std::function<void(Files&)> damage;  // then bytes changed in the encoded files
};

// Lets test listings show the case by name rather than as raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

// The minimum keeps this from growing a shorter file, which resize would pad with zeros.
void Truncate(Bytes& b, size_t keep) { b.resize(std::min(b.size(), keep)); }
// memcpy is used because the offsets need not be aligned. There is no bounds check, so the buffer
// must already reach past the value; the same holds for PutInt32.
void PutInt16(Bytes& b, size_t at, int16_t v) { std::memcpy(b.data() + at, &v, 2); }
void PutInt32(Bytes& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }

// Each case uses one stage and leaves the other null. Offsets follow the file layout: 2 + 11 * 2 +
// 5 cuts the third index entry short, 2 + 33 + 2 is the second 16-bit word of the class 0 record,
// and 2 + 2 * 39 + 2 + 20 keeps both German guns and the torpedo length but only 20 bytes of the
// torpedo block.
const HostileCase kHostileCases[] = {
    // SHIP.DAT
    {"ShipDatMissing", nullptr, [](Files& f) { f.erase("SHIP.DAT"); }},
    {"ShipDatEmpty", nullptr, [](Files& f) { f["SHIP.DAT"].clear(); }},
    {"ShipDatOneByte", nullptr, [](Files& f) { Truncate(f["SHIP.DAT"], 1); }},
    {"ShipClassCountNegative", nullptr, [](Files& f) { PutInt16(f["SHIP.DAT"], 0, -3); }},
    {"ShipClassCountAboveTable", nullptr, [](Files& f) { PutInt16(f["SHIP.DAT"], 0, 300); }},
    {"ShipIndexPastEnd", nullptr, [](Files& f) { Truncate(f["SHIP.DAT"], 2 + 11 * 2 + 5); }},
    {"ShipRecordTruncated", nullptr, [](Files& f) { Truncate(f["SHIP.DAT"], f["SHIP.DAT"].size() - 1); }},
    {"ShipRecordLengthPastEnd", [](DataSet& d) { d.classes[2].lengthAs = 100000; }, nullptr},
    {"ShipRecordLengthNegative", [](DataSet& d) { d.classes[1].lengthAs = -1; }, nullptr},
    {"ShipRecordLongerThanItsParts", nullptr,
     [](Files& f) {
       // Byte 2 is the length in the index entry of class 0. One byte more still lies inside the
       // file, so a test against the file's end cannot notice it; only adding up the parts does.
       Bytes& b = f["SHIP.DAT"];
       int32_t length;
       std::memcpy(&length, b.data() + 2, 4);
       PutInt32(b, 2, length + 1);  // class 0 claims one byte of class 1
     }},
    {"ShipGridDimensionZero", nullptr, [](Files& f) { PutInt16(f["SHIP.DAT"], 2 + 33 + 2, 0); }},
    {"ShipGunCountPastRecord", [](DataSet& d) { d.classes[1].gunCountAs = 30000; }, nullptr},
    {"ShipSystemListPastRecord", [](DataSet& d) { d.classes[0].listLengthAs[SYSLIST_RUDDERS] = 5000; }, nullptr},
    // Indices in a class record
    {"TemplateNationOutside", [](DataSet& d) { d.classes[0].ship.nation = 5; }, nullptr},
    {"TemplateMainGunPastTable", [](DataSet& d) { d.classes[1].ship.mainGunType = 2; }, nullptr},
    {"TemplateTorpedoPastTable", [](DataSet& d) { d.classes[1].ship.torpedoType = 1; }, nullptr},
    {"TemplateAircraftPastTable", [](DataSet& d) { d.classes[2].ship.aircraft[2].type = 2; }, nullptr},
    {"MountGunTypePastTable", [](DataSet& d) { d.classes[1].guns[1].gunType = 2; }, nullptr},
    {"MountDirectorPastList", [](DataSet& d) { d.classes[1].guns[0].director = 1; }, nullptr},
    {"MountMagazinePastList", [](DataSet& d) { d.classes[1].guns[0].magazine = 1; }, nullptr},
    {"TorpMountTypePastTable", [](DataSet& d) { d.classes[1].torps[0].torpedoType = 1; }, nullptr},
    {"CellTurretPastMounts", [](DataSet& d) { d.classes[1].cells[2] = 7; }, nullptr},
    {"CellEngineRoomPastList", [](DataSet& d) { d.classes[1].cells[6] = 87; }, nullptr},
    {"CellFunnelOfEmptyList", [](DataSet& d) { d.classes[1].cells[11] = 105; }, nullptr},
    {"CellCodeUnknown", [](DataSet& d) { d.classes[0].cells[0] = 131; }, nullptr},
    {"CellCodeNegative", [](DataSet& d) { d.classes[0].cells[1] = -1; }, nullptr},
    {"TurretPlanMountPastList", [](DataSet& d) { d.classes[1].plan[50] = 7; }, nullptr},
    {"TurretPlanFacingOutside", [](DataSet& d) { d.classes[1].plan[24] = 4; }, nullptr},
    // AIRCRAFT.DAT and WEAPONS.DAT
    {"AircraftDatMissing", nullptr, [](Files& f) { f.erase("AIRCRAFT.DAT"); }},
    {"AircraftDatEmpty", nullptr, [](Files& f) { f["AIRCRAFT.DAT"].clear(); }},
    {"AircraftLengthsMissing", nullptr, [](Files& f) { Truncate(f["AIRCRAFT.DAT"], 2 + 174 + 2); }},
    {"AircraftBlockPastEnd", nullptr, [](Files& f) { Truncate(f["AIRCRAFT.DAT"], f["AIRCRAFT.DAT"].size() - 5); }},
    {"AircraftLengthPastEnd", nullptr, [](Files& f) { PutInt16(f["AIRCRAFT.DAT"], 0, 30000); }},
    {"WeaponsDatMissing", nullptr, [](Files& f) { f.erase("WEAPONS.DAT"); }},
    {"WeaponsTorpedoBlockTruncated", nullptr, [](Files& f) { Truncate(f["WEAPONS.DAT"], 2 + 2 * 39 + 2 + 20); }},
    {"WeaponsLastLengthMissing", nullptr, [](Files& f) { Truncate(f["WEAPONS.DAT"], f["WEAPONS.DAT"].size() - 1); }},
    // Model files
    {"Model3dShipsMissing", nullptr, [](Files& f) { f.erase("3dships.shp"); }},
    {"Model3dFramesMissing", nullptr, [](Files& f) { f.erase("3dships.dat"); }},
    {"Model3dSpriteMissing", nullptr, [](Files& f) { f.erase("3dsprite.shp"); }},
    {"Model2dSpriteMissing", nullptr, [](Files& f) { f.erase("2dsprite.shp"); }},
    {"ModelAircraftMissing", nullptr, [](Files& f) { f.erase("3dair_4.shp"); }},
    {"ModelProfilesMissing", nullptr, [](Files& f) { f.erase("2dships.dat"); }},
    {"Model2dGunsMissing", nullptr, [](Files& f) { f.erase("2dguns.shp"); }},
    {"ShapeBankEmpty", nullptr, [](Files& f) { f["2dguns.shp"].clear(); }},
    {"ShapeBankCountPastEnd", nullptr, [](Files& f) { PutInt32(f["3dsprite.shp"], 4, 100000); }},
    {"ShapeOffsetPastEnd", nullptr, [](Files& f) { PutInt32(f["2dsprite.shp"], 8 + 8 * 3, 1 << 20); }},
    {"ShapePaletteBlockPastEnd", nullptr, [](Files& f) { PutInt32(f["3dair_4.shp"], 12, 1 << 20); }},
    {"ShapeRowsPastEnd", nullptr,
     [](Files& f) {
       Bytes& b = f["3dsprite.shp"];
       PutInt32(b, b.size() - 4, 3);  // y1 of the one shape: four rows, none in the file
     }},
    {"ShipFramesPartial", nullptr, [](Files& f) { Truncate(f["3dships.dat"], 392 + 100); }},
    {"ProfilesShort", nullptr, [](Files& f) { Truncate(f["2dships.dat"], 9504); }},
    {"ClassModelWithoutShapes", [](DataSet& d) { d.classes[2].entry.modelNo = 2; }, nullptr},
    {"ClassModelWithoutFrames", nullptr, [](Files& f) { Truncate(f["3dships.dat"], 392); }},
    {"ClassProfilePastFile", [](DataSet& d) { d.classes[0].entry.profilePicture = 99; }, nullptr},
    {"ClassProfileLayoutPastTable", [](DataSet& d) { d.classes[0].entry.profileLayout = 4; }, nullptr},
};

class DbHostileTest : public DbTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(DbHostileTest, EndsWithTheFileFailure) {
  const HostileCase& c = GetParam();
  // An empty std::function tests false, and calling it would throw, so each stage is run only if
  // the case has one.
  if (c.edit) c.edit(data_);
  Files files = dbfix::EncodeDataSet(data_);
  if (c.damage) c.damage(files);
  // SetUp left good files on disk. Without this step a file erased from the map would still be
  // found there, and the cases with a missing file would load normally.
  for (const auto& [name, bytes] : files_) dir_.Remove(name);
  dir_.WriteAll(files);
  // The load runs in a child process, so ending the program does not end the test run. The exit
  // code is 0 even for this failure, so the message is what identifies it; a load that simply
  // returns fails the test.
  EXPECT_EXIT(
      {
        dbfix::ExpectFatalExit();
        DbLoadAll();
      },
      ::testing::ExitedWithCode(0), "FILE Fail");
}

// Names each test after its case instead of its index, so that a failure shows which damage was
// accepted.
INSTANTIATE_TEST_SUITE_P(Files, DbHostileTest, ::testing::ValuesIn(kHostileCases),
                         [](const ::testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

}  // namespace
