// The built ship, aircraft and weapon databases of the game folder, read
// through the game's own readers: every class builds into a ship slot and
// gives its blocks back, and a few classes carry their historical figures.

#include <gtest/gtest.h>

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

  static Ship Template(int32_t cls) {
    ShipClassLayout layout;
    EXPECT_TRUE(DbClassLayout(cls, layout));
    Ship ship;
    std::memcpy(&ship, DbClassRecord(cls) + layout.templateAt, sizeof ship);
    return ship;
  }

  static int32_t FindClass(const std::string& name) {
    for (int32_t k = 0; k < gShipClassCount; ++k) {
      if (name == Template(k).name) return k;
    }
    return -1;
  }

  support::InGameFolder inGameFolder_;
};

TEST_F(ShipDataTest, EveryClassBuildsIntoTheScratchSlotAndFreesBack) {
  ASSERT_GT(gShipClassCount, 0);
  DbCheckClassReferences();  // ends the program on a dangling index
  for (int32_t k = 0; k < gShipClassCount; ++k) {
    const Ship tmpl = Template(k);
    SCOPED_TRACE(tmpl.name);
    const uint32_t before = MemGetStats().bytesInUse;
    ShipClearArrays(kScratchShipSlot);
    ASSERT_TRUE(ShipInitFromClass(kScratchShipSlot, k));
    EXPECT_EQ(std::string(tmpl.name) + " ", +gShips[kScratchShipSlot].name);
    EXPECT_EQ(gShipClassId[kScratchShipSlot], k);
    const int16_t decks = gShipGridDims[kScratchShipSlot][0];
    EXPECT_TRUE(decks == 2 || decks == 3);
    EXPECT_GT(gShipGunMountCount[kScratchShipSlot] + gShipSystemListLength[kScratchShipSlot][SYSLIST_ENGINES], 0);
    ShipFreeArrays(kScratchShipSlot);
    EXPECT_EQ(MemGetStats().bytesInUse, before);
  }
}

TEST_F(ShipDataTest, EveryNationHasItsTypes) {
  // The aircraft briefing lists 9, 9, 17, 7 and 3 types of the five nations.
  const int16_t briefed[kNationCount] = {9, 9, 17, 7, 3};
  for (int32_t n = 0; n < kNationCount; ++n) {
    EXPECT_GE(gAircraftTypeCount[n], briefed[n]) << "nation " << n;
    EXPECT_LE(gAircraftTypeCount[n], 45) << "nation " << n;
    EXPECT_GT(gGunTypeCount[n], 0) << "nation " << n;
    EXPECT_GT(gTorpedoTypeCount[n], 0) << "nation " << n;
  }
}

// Main battery, mounts and guns per mount, design speed, belt armour and
// torpedo tubes, as the sources give them.
struct Expected {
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
  };
  for (const Expected& e : table) {
    SCOPED_TRACE(e.name);
    const int32_t cls = FindClass(e.name);
    ASSERT_GE(cls, 0);
    ShipClearArrays(kScratchShipSlot);
    ASSERT_TRUE(ShipInitFromClass(kScratchShipSlot, cls));
    const Ship s = gShips[kScratchShipSlot];
    EXPECT_EQ(+s.type, +e.type);
    EXPECT_EQ(+s.designMaxSpeed, +e.speed);
    EXPECT_EQ(+s.beltArmour, +e.belt);
    const GunType* main = DbGunType(s.nation, s.mainGunType);
    ASSERT_NE(main, nullptr);
    EXPECT_STREQ(main->name, e.mainGun);

    std::vector<int8_t> mounts;
    for (int32_t m = 0; m < gShipGunMountCount[kScratchShipSlot]; ++m) {
      const GunMount g = gShipGunMounts[kScratchShipSlot][m];
      if (g.gunType != s.mainGunType) continue;
      mounts.push_back(g.guns);
      // Every main mount draws from a magazine of its own gun.
      ASSERT_LT(+g.magazine, gShipMagazineCount[kScratchShipSlot]);
      EXPECT_EQ(+gShipMagazines[kScratchShipSlot][g.magazine].gunType, +g.gunType);
    }
    EXPECT_EQ(mounts, e.mainMounts);

    int32_t tubes = 0;
    for (int32_t t = 0; t < gShipTorpMountCount[kScratchShipSlot]; ++t) tubes += gShipTorpMounts[kScratchShipSlot][t].tubes;
    EXPECT_EQ(tubes, +e.tubes);
    ShipFreeArrays(kScratchShipSlot);
  }
}

TEST_F(ShipDataTest, CarriersCarryTheirAirGroups) {
  const struct {
    const char* name;
    int32_t aircraft;
  } table[] = {{"Ark Royal", 54}, {"Illustrious", 36}, {"Graf Zeppelin", 40}, {"Aquila", 51}, {"Bearn", 30}};
  for (const auto& e : table) {
    SCOPED_TRACE(e.name);
    const int32_t cls = FindClass(e.name);
    ASSERT_GE(cls, 0);
    const Ship s = Template(cls);
    EXPECT_EQ(+s.type, SHIPTYPE_CV);
    int32_t aboard = 0;
    for (int32_t k = 0; k < kAircraftSlotsPerUnit; ++k) {
      const AircraftSlot slot = s.aircraft[k];
      if (slot.type == kAircraftSlotFree) continue;
      const AircraftType* type = DbAircraftType(s.nation, slot.type);
      ASSERT_NE(type, nullptr);
      EXPECT_EQ(type->carrierUse, 2) << type->name;
      aboard += slot.inHangar;
    }
    EXPECT_EQ(aboard, +e.aircraft);
    EXPECT_EQ(+s.hangarCapacity, +e.aircraft);
  }
}

}  // namespace
