// The built ship, aircraft and weapon databases of the game folder, read
// through the game's own readers: every class builds into a ship slot and
// gives its blocks back, and a few classes carry their historical figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/world/db.h"
#include "core/world/db_check.h"
#include "core/world/shipinit.h"
#include "platform/mem.h"
#include "tests/support/db_fixture.h"
#include "tests/support/game_folder.h"

namespace {

// Loads the real databases afresh for each test. The folder member is constructed together with
// the fixture, before SetUp runs, so it is already in place when the loaders open their files. The
// arena must be set up before the loaders are called.
class ShipDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dbfix::ArmExitGuard();
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    DbLoadShips();
    DbLoadAircraft();
    DbLoadWeapons();
  }
  void TearDown() override {
    dbfix::DisarmExitGuard();
  }

  // Fetches the ship record stored inside a class record without building a ship. The layout gives
  // its offset, and the bytes are copied out instead of being read through a cast pointer, so the
  // alignment of the record does not matter.
  static Ship Template(int32_t cls) {
    ShipClassLayout layout;
    EXPECT_TRUE(DbClassLayout(cls, layout));
    Ship ship;
    std::memcpy(&ship, DbClassRecord(cls) + layout.templateAt, sizeof ship);
    return ship;
  }

  // Searches by exact name and gives -1 when no class has it. Callers must check for that before
  // using the result as an index.
  static int32_t FindClass(const std::string& name) {
    for (int32_t k = 0; k < gShipClassCount; ++k) {
      if (name == Template(k).name) return k;
    }
    return -1;
  }

  support::InGameFolder inGameFolder_;
};

TEST_F(ShipDataTest, EveryClassBuildsIntoTheScratchSlotAndFreesBack) {
  // An empty database would let the loop below pass without testing a thing.
  ASSERT_GT(gShipClassCount, 0);
  DbCheckClassReferences();  // ends the program on a dangling index
  for (int32_t k = 0; k < gShipClassCount; ++k) {
    const Ship tmpl = Template(k);
    SCOPED_TRACE(tmpl.name);
    // Taken before the build and compared after the free, so a block that a class leaves behind is
    // pinned to that class by the trace.
    const uint32_t before = MemGetStats().bytesInUse;
    ShipClearArrays(kScratchShipSlot);
    ASSERT_TRUE(ShipInitFromClass(kScratchShipSlot, k));
    // Building adds one blank to the template's name. The plus turns the name array into a plain
    // pointer for the comparison.
    EXPECT_EQ(std::string(tmpl.name) + " ", +gShips[kScratchShipSlot].name);
    EXPECT_EQ(gShipClassId[kScratchShipSlot], k);
    const int16_t decks = gShipGridDims[kScratchShipSlot][0];
    EXPECT_TRUE(decks == 2 || decks == 3);
    // A class may lack guns or lack engines, but not both.
    EXPECT_GT(gShipGunMountCount[kScratchShipSlot] + gShipSystemListLength[kScratchShipSlot][SYSLIST_ENGINES], 0);
    ShipFreeArrays(kScratchShipSlot);
    EXPECT_EQ(MemGetStats().bytesInUse, before);
  }
}

TEST_F(ShipDataTest, EveryNationHasItsTypes) {
  // The aircraft briefing lists 9, 9, 17, 7 and 3 types of the five nations.
  const int16_t briefed[kNationCount] = {9, 9, 17, 7, 3};
  for (int32_t n = 0; n < kNationCount; ++n) {
    // The briefing figures are a lower bound: the database may hold more types than are briefed,
    // up to 45 a nation.
    EXPECT_GE(gAircraftTypeCount[n], briefed[n]) << "nation " << n;
    EXPECT_LE(gAircraftTypeCount[n], 45) << "nation " << n;
    EXPECT_GT(gGunTypeCount[n], 0) << "nation " << n;
    EXPECT_GT(gTorpedoTypeCount[n], 0) << "nation " << n;
  }
}

// One search serves guns, torpedoes and aircraft, since the caller passes the matching lookup
// function. Type numbers count within a nation, so the count has to be that nation's. A lookup
// that gives null is passed over, and null comes back when no name matches.
template <typename T>
const T* FindType(int32_t nation, int32_t count, const T* (*get)(int32_t, int32_t), const char* name) {
  for (int32_t k = 0; k < count; ++k) {
    const T* t = get(nation, k);
    if (t != nullptr && std::strcmp(t->name, name) == 0) return t;
  }
  return nullptr;
}

// Figures that an earlier data set had wrong. Gun ranges are 100 units a yard.
TEST_F(ShipDataTest, GunsAndTorpedoesCarryTheirServiceFigures) {
  const struct {
    int32_t nation;
    const char* name;
    int32_t rangeYards;
    int16_t reload;
  } guns[] = {
      {NATION_FRENCH, "155/50 Mle 1920", 28500, 12},
      {NATION_FRENCH, "155/50 Mle 1920 (cas)", 21300, 12},
      {NATION_FRENCH, "330/50 Mle 1931", 45600, 30},
      {NATION_BRITISH, "15in/42 Mk I (20 deg)", 23400, 36},
  };
  for (const auto& e : guns) {
    SCOPED_TRACE(e.name);
    const GunType* g = FindType(e.nation, gGunTypeCount[e.nation], DbGunType, e.name);
    ASSERT_NE(g, nullptr);
    // For example, 28,500 yards must be stored as 2,850,000 units.
    EXPECT_EQ(int32_t{g->maxRange}, e.rangeYards * 100);
    EXPECT_EQ(int16_t{g->reload}, e.reload);
  }
  // The 21in Mk IX: 41 knots to 10,000 yards, 35 knots to 13,700 yards.
  const TorpedoType* mk9 = FindType(NATION_BRITISH, gTorpedoTypeCount[NATION_BRITISH], DbTorpedoType, "21in Mk IX");
  ASSERT_NE(mk9, nullptr);
  EXPECT_EQ(int16_t{mk9->speed[0]}, 41);
  EXPECT_EQ(int16_t{mk9->speed[1]}, 35);
  // Torpedo reach is the true distance: 200,000 units a nautical mile.
  const auto units = [](double yards) { return yards * 0.9144 / 1852.0 * 200000.0; };
  // 10,000 yards are 9,144 metres or about 4.937 nautical miles, which makes some 987,473 units.
  // The tolerance of 200 units is about two yards and leaves room for rounding in the stored
  // figure.
  EXPECT_NEAR(int32_t{mk9->range[0]}, units(10000), 200);
  EXPECT_NEAR(int32_t{mk9->range[1]}, units(13700), 200);
  // This torpedo has two speed settings, and the unused third is marked with a range of -1.
  EXPECT_EQ(int32_t{mk9->range[2]}, -1);
}

// Mission rows of an aircraft type, in the order of its record.
enum { kSearch = 2, kLevelBombShip = 5, kTorpedoBomb = 8 };

TEST_F(ShipDataTest, AircraftCarryTheirServiceFigures) {
  const struct {
    int32_t nation;
    const char* name;
    int32_t mission;   // whose weapon load is checked
    uint8_t weapon;
    uint8_t count;
    int32_t rangeNm;   // longest mission range; 0 unchecked
    int32_t speed;     // 0 unchecked
  } table[] = {
      {NATION_GERMAN, "Ar 196 A-3", kLevelBombShip, 2, 1, 0, 0},
      {NATION_FRENCH, "Loire 130", kLevelBombShip, 2, 1, 0, 0},
      {NATION_GERMAN, "Bf 110 C", kLevelBombShip, 3, 2, 0, 0},
      {NATION_FRENCH, "Bloch MB.174", kSearch, 0, 0, 890, 0},
      {NATION_RUSSIAN, "Tupolev SB-2", kLevelBombShip, 3, 4, 900, 0},
      {NATION_GERMAN, "He 115 B", kTorpedoBomb, 1, 1, 0, 175},
  };
  for (const auto& e : table) {
    SCOPED_TRACE(e.name);
    const AircraftType* a = FindType(e.nation, gAircraftTypeCount[e.nation], DbAircraftType, e.name);
    ASSERT_NE(a, nullptr);
    const AircraftMission m = a->missions[e.mission];
    // The plus widens the byte to int. Otherwise a failure would print it as a character instead
    // of a number.
    EXPECT_EQ(+m.weapon, +e.weapon);
    EXPECT_EQ(+m.weaponCount, +e.count);
    if (e.rangeNm > 0) {
      int32_t longest = 0;
      // The range is the longest over all missions of the type, not that of the mission whose
      // weapon load is checked. 890 miles become 178,000,000 units, which still fits 32 bits.
      for (const AircraftMission& any : a->missions) longest = std::max(longest, int32_t{any.range});
      EXPECT_EQ(longest, e.rangeNm * 200000);
    }
    if (e.speed > 0) {
      EXPECT_EQ(int32_t{a->maxSpeedClean}, e.speed);
    }
  }
}

// Main battery, mounts and guns per mount, design speed, belt armour and
// torpedo tubes, as the sources give them.
struct Expected {
  // The name must match the database exactly, because it is the key by which the class is found.
  const char* name;
  int8_t type;
  const char* mainGun;
  std::vector<int8_t> mainMounts;  // guns per main-battery mount, bow to stern
  int32_t speed;
  int32_t belt;  // hundredths of an inch
  int32_t tubes;
};

TEST_F(ShipDataTest, ClassesCarryTheirSourceFigures) {
  const Expected table[] = {
      {"Bismarck", SHIPTYPE_BB, "38 cm SK C/34", {2, 2, 2, 2}, 30, 1260, 0},
      {"Scharnhorst", SHIPTYPE_BB, "28 cm SK C/34", {3, 3, 3}, 31, 1380, 6},
      {"King George V", SHIPTYPE_BB, "14in/45 Mk VII", {4, 2, 4}, 28, 1470, 0},
      {"Littorio", SHIPTYPE_BB, "381/50 Ansaldo", {3, 3, 3}, 30, 1380, 0},
      {"Richelieu", SHIPTYPE_BB, "380/45 Mle 1935", {4, 4}, 30, 1280, 0},
      {"Gangut", SHIPTYPE_BB, "305/52 Pattern 1907", {3, 3, 3, 3}, 23, 890, 0},
      {"J, K and N", SHIPTYPE_DD, "4.7in/45 Mk IX", {2, 2, 2}, 36, 0, 10},
      {"Admiral Hipper", SHIPTYPE_CA, "20.3 cm SK C/34", {2, 2, 2, 2}, 32, 310, 12},
      // Ships that fought differently from their sisters.
      {"Malaya and Barham", SHIPTYPE_BB, "15in/42 Mk I (20 deg)", {2, 2, 2, 2}, 23, 1300, 0},
      {"Warspite", SHIPTYPE_BB, "15in/42 Mk I", {2, 2, 2, 2}, 24, 1300, 0},
      {"Repulse", SHIPTYPE_BB, "15in/42 Mk I (20 deg)", {2, 2, 2}, 28, 900, 8},
      {"C Class AA", SHIPTYPE_CL2, "4in/45 Mk XVI", {2, 2, 2, 2}, 29, 300, 0},
      {"Schlesien", SHIPTYPE_BB, "28 cm SK L/40", {2, 2}, 16, 940, 0},
      {"Tashkent", SHIPTYPE_DD, "130/50 B-13", {2, 2, 2}, 42, 0, 9},
      {"Oriani", SHIPTYPE_DD, "120/50 OTO", {2, 2}, 38, 0, 6},
      {"Type 1935", SHIPTYPE_DD, "10.5 cm SK C/32", {1}, 35, 0, 6},
      {"Le Hardi", SHIPTYPE_DD, "130/45 Mle 1932", {2, 2, 2}, 37, 0, 7},
      {"Hawkins", SHIPTYPE_CA, "7.5in/45 BL Mk VI", {1, 1, 1, 1, 1, 1, 1}, 30, 300, 4},
  };
  for (const Expected& e : table) {
    SCOPED_TRACE(e.name);
    const int32_t cls = FindClass(e.name);
    ASSERT_GE(cls, 0);
    // The scratch slot is used again for each class. It is cleared before the build and freed at
    // the end of the pass, so no block of one class is left for the next.
    ShipClearArrays(kScratchShipSlot);
    ASSERT_TRUE(ShipInitFromClass(kScratchShipSlot, cls));
    const Ship s = gShips[kScratchShipSlot];
    EXPECT_EQ(+s.type, +e.type);
    EXPECT_EQ(+s.designMaxSpeed, +e.speed);
    EXPECT_EQ(+s.beltArmour, +e.belt);
    // Gun type numbers are counted per nation, so the ship's own nation is needed to look up its
    // main gun.
    const GunType* main = DbGunType(s.nation, s.mainGunType);
    ASSERT_NE(main, nullptr);
    EXPECT_STREQ(main->name, e.mainGun);

    std::vector<int8_t> mounts;
    for (int32_t m = 0; m < gShipGunMountCount[kScratchShipSlot]; ++m) {
      const GunMount g = gShipGunMounts[kScratchShipSlot][m];
      // Secondary and anti-aircraft mounts share the array with the main battery and are left out
      // by their gun type. Array order is kept, so King George V must give exactly 4, 2, 4; a
      // missing, extra or misplaced mount fails the comparison.
      if (g.gunType != s.mainGunType) continue;
      mounts.push_back(g.guns);
      // Every main mount draws from a magazine of its own gun.
      ASSERT_LT(+g.magazine, gShipMagazineCount[kScratchShipSlot]);
      EXPECT_EQ(+gShipMagazines[kScratchShipSlot][g.magazine].gunType, +g.gunType);
    }
    EXPECT_EQ(mounts, e.mainMounts);

    int32_t tubes = 0;
    // Only the total is compared, so the split among mounts is free: ten tubes may be two mounts
    // of five.
    for (int32_t t = 0; t < gShipTorpMountCount[kScratchShipSlot]; ++t) tubes += gShipTorpMounts[kScratchShipSlot][t].tubes;
    EXPECT_EQ(tubes, +e.tubes);
    ShipFreeArrays(kScratchShipSlot);
  }
}

TEST_F(ShipDataTest, CarriersCarryTheirAirGroups) {
  const struct {
    const char* name;
    int32_t aircraft;
  } table[] = {{"Ark Royal", 54}, {"Illustrious", 36}, {"Graf Zeppelin", 40}, {"Aquila", 51}, {"Bearn", 30},
                 {"Courageous", 48}, {"Hermes", 12}, {"Argus", 15}};
  for (const auto& e : table) {
    SCOPED_TRACE(e.name);
    const int32_t cls = FindClass(e.name);
    ASSERT_GE(cls, 0);
    // The template is enough here, as the air group is part of the ship record, so no slot is
    // built and there is nothing to free.
    const Ship s = Template(cls);
    EXPECT_EQ(+s.type, SHIPTYPE_CV);
    int32_t aboard = 0;
    for (int32_t k = 0; k < kAircraftSlotsPerUnit; ++k) {
      const AircraftSlot slot = s.aircraft[k];
      if (slot.type == kAircraftSlotFree) continue;
      const AircraftType* type = DbAircraftType(s.nation, slot.type);
      ASSERT_NE(type, nullptr);
      // The type is looked up in the carrier's own nation, and each type aboard must be marked
      // with carrier use 2.
      EXPECT_EQ(type->carrierUse, 2) << type->name;
      aboard += slot.inHangar;
    }
    EXPECT_EQ(aboard, +e.aircraft);
    // The air group must fill the hangar exactly: for Ark Royal both the sum over the slots and
    // the capacity are 54.
    EXPECT_EQ(+s.hangarCapacity, +e.aircraft);
  }
}

}  // namespace
