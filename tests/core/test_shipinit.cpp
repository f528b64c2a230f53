/*
 * Builds ships from a small made-up data set and checks the slot arrays, the blocks they take from
 * the memory arena and their release. The fixture writes the data set to a temporary game folder,
 * loads it through the game's readers and clears the ship slots, so each test starts with a known
 * arena. Tests then build a class into a slot and compare the result byte for byte with the data
 * that was written, or compare arena figures from before the build and after the free. A test that
 * changes the data has to load it again before building.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/world/db.h"
#include "core/world/shipinit.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "tests/support/db_fixture.h"

namespace {

class ShipInitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dbfix::ArmExitGuard();
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    data_ = dbfix::SampleDataSet();
    Load();
  }
  void TearDown() override { dbfix::DisarmExitGuard(); }

  // Also called by a test after it has changed data_: the files are rewritten and read again. The
  // slots are cleared last, so no slot still points at blocks from before.
  void Load() {
    dir_.WriteAll(dbfix::EncodeDataSet(data_));
    DbLoadAll();
    for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
  }

  // Every block of a slot, in the order they must lie in the arena.
  static std::vector<const void*> Blocks(int32_t slot) {
    // A slot owns these 17 blocks at most. The order of this list is what the arena test checks,
    // so a block added to the build belongs here at the same place.
    return {gShipCells[slot],     gShipCellBounds[slot], gShipCellStates[slot], gShipGunMounts[slot],
            gShipTorpMounts[slot], gShipDirectors[slot],  gShipMagazines[slot],  gShipBridges[slot],
            gShipEngines[slot],   gShipBoilers[slot],    gShipFunnels[slot],    gShipShafts[slot],
            gShipScrews[slot],    gShipSteering[slot],   gShipRudders[slot],    gShipCatapults[slot],
            gShipHangars[slot]};
  }

  dbfix::DataSet data_;
  dbfix::GameDir dir_;
};

// Compares as many records as were written and no more. Surplus records in the slot would go
// unseen, which is why the callers check the counts separately.
template <typename T>
bool SameRecords(const T* built, const std::vector<T>& written) {
  return std::memcmp(built, written.data(), written.size() * sizeof(T)) == 0;
}

TEST_F(ShipInitTest, BuildsEveryPartOfTheSlotFromItsClass) {
  const dbfix::ClassSpec& c = data_.classes[1];
  // Slot 5 and class 1 differ on purpose, so code that mixed up the two numbers would not pass.
  ASSERT_TRUE(ShipInitFromClass(5, 1));

  EXPECT_EQ(gShipClassId[5], 1);
  EXPECT_EQ(gShip3dModel[5], 1);
  EXPECT_EQ(gShip3dScale[5], 250);
  EXPECT_EQ(gShipMountOrder[5], -1);
  EXPECT_EQ(gShipProfileNo[5], 98);
  EXPECT_EQ(gShipGridDims[5][0], 2);
  EXPECT_EQ(gShipGridDims[5][1], 2);
  EXPECT_EQ(gShipGridDims[5][2], 3);

  EXPECT_TRUE(SameRecords(gShipCells[5], c.cells));
  EXPECT_TRUE(SameRecords(gShipCellBounds[5], c.bounds));
  EXPECT_TRUE(SameRecords(gShipCellStates[5], c.states));
  EXPECT_EQ(0, std::memcmp(gShipBlock96[5], c.plan.data(), kShipBlock96Size));

  ASSERT_EQ(gShipGunMountCount[5], 2);
  EXPECT_TRUE(SameRecords(gShipGunMounts[5], c.guns));
  EXPECT_EQ(int8_t{gShipGunMounts[5][0].guns}, 3);
  ASSERT_EQ(gShipTorpMountCount[5], 1);
  EXPECT_TRUE(SameRecords(gShipTorpMounts[5], c.torps));
  ASSERT_EQ(gShipDirectorCount[5], 1);
  EXPECT_TRUE(SameRecords(gShipDirectors[5], c.directors));
  ASSERT_EQ(gShipMagazineCount[5], 1);
  EXPECT_TRUE(SameRecords(gShipMagazines[5], c.magazines));
  for (int32_t list = 0; list < SYSLIST_COUNT; ++list) {
    EXPECT_EQ(gShipSystemListLength[5][list], static_cast<int16_t>(c.lists[list].size())) << list;
  }
  EXPECT_TRUE(SameRecords(gShipEngines[5], c.lists[SYSLIST_ENGINES]));
  ASSERT_EQ(gShipCatapultCount[5], 1);
  ASSERT_EQ(gShipHangarCount[5], 2);
  EXPECT_TRUE(SameRecords(gShipHangars[5], c.hangars));

  // The record is the template, the name followed by one blank; a class with
  // torpedo mounts keeps its torpedo type.
  EXPECT_STREQ(gShips[5].name, "BRAVO ");
  EXPECT_EQ(int8_t{gShips[5].torpedoType}, 0);
  const uint8_t* built = reinterpret_cast<const uint8_t*>(&gShips[5]);
  const uint8_t* templ = reinterpret_cast<const uint8_t*>(&c.ship);
  // Everything after the name must equal the template. The name is left out because the build adds
  // a blank to it, and the comparison can start at its size because it is the first field of the
  // record.
  EXPECT_EQ(0, std::memcmp(built + sizeof c.ship.name, templ + sizeof c.ship.name,
                           sizeof(Ship) - sizeof c.ship.name));
}

TEST_F(ShipInitTest, AbsentPartsGetNoBlockButSystemListsAlwaysDo) {
  // Class 2 has no mounts, catapults or hangars; its template names a
  // torpedo type all the same.
  ASSERT_TRUE(ShipInitFromClass(0, 2));
  // A class without torpedo mounts has its torpedo type cleared to -1, whatever its template says.
  EXPECT_EQ(int8_t{gShips[0].torpedoType}, -1);
  EXPECT_EQ(gShipGunMounts[0], nullptr);
  EXPECT_EQ(gShipTorpMounts[0], nullptr);
  EXPECT_EQ(gShipDirectors[0], nullptr);
  EXPECT_EQ(gShipMagazines[0], nullptr);
  EXPECT_EQ(gShipCatapults[0], nullptr);
  EXPECT_EQ(gShipHangars[0], nullptr);
  EXPECT_EQ(gShipTorpMountCount[0], 0);
  EXPECT_EQ(gShipCatapultCount[0], 0);

  // Class 1's funnel list is empty and still has a block of its own.
  ASSERT_TRUE(ShipInitFromClass(1, 1));
  EXPECT_EQ(gShipSystemListLength[1][SYSLIST_FUNNELS], 0);
  ASSERT_NE(gShipFunnels[1], nullptr);
  // Two lists sharing one address would mean that the empty one had no block of its own, and
  // freeing both would then release the same block twice.
  EXPECT_NE(gShipFunnels[1], gShipShafts[1]);
}

TEST_F(ShipInitTest, BlocksLieInTheArenaInTheirOrder) {
  // A tiny block is taken and given straight back to learn the address where the next allocation
  // will start. The ship's first block must land exactly there.
  const uint8_t* top = static_cast<uint8_t*>(MemAlloc(2));
  MemFree(const_cast<uint8_t*>(top));
  ASSERT_TRUE(ShipInitFromClass(3, 1));
  const std::vector<const void*> blocks = Blocks(3);
  EXPECT_EQ(blocks.front(), top);
  for (size_t i = 1; i < blocks.size(); ++i) {
    EXPECT_LT(blocks[i - 1], blocks[i]) << "block " << i;
  }
  // The ship adds its 17 blocks to the 11 that are already held once the databases are loaded.
  EXPECT_EQ(MemGetStats().blockCount, 11 + 17);
}

TEST_F(ShipInitTest, ScratchSlotBuiltAndFreedLeavesTheArenaAsItWas) {
  const MemStats before = MemGetStats();
  uint8_t planOfLastShip[kShipBlock96Size];
  // The plan of the last regular ship is saved first, as building the scratch slot must not write
  // over it.
  std::memcpy(planOfLastShip, gShipBlock96[kMaxShips - 1], sizeof planOfLastShip);

  ASSERT_TRUE(ShipInitFromClass(kScratchShipSlot, 1));
  EXPECT_STREQ(gShips[kScratchShipSlot].name, "BRAVO ");
  EXPECT_EQ(0, std::memcmp(planOfLastShip, gShipBlock96[kMaxShips - 1], sizeof planOfLastShip));
  ShipFreeArrays(kScratchShipSlot);

  const MemStats after = MemGetStats();
  EXPECT_EQ(after.bytesInUse, before.bytesInUse);
  EXPECT_EQ(after.blockCount, before.blockCount);
  // Freeing must also null the pointers and zero the counts, so that a slot that has been given
  // back cannot be mistaken for a built one.
  for (const void* block : Blocks(kScratchShipSlot)) EXPECT_EQ(block, nullptr);
  EXPECT_EQ(gShipGunMountCount[kScratchShipSlot], 0);
}

TEST_F(ShipInitTest, SessionEndReturnsEveryShipsBlocks) {
  // The lower ships are released first, while the blocks of the ships above
  // them are still taken; ship 1 has an empty system list.
  const MemStats before = MemGetStats();
  ASSERT_TRUE(ShipInitFromClass(0, 0));
  ASSERT_TRUE(ShipInitFromClass(1, 1));
  ASSERT_TRUE(ShipInitFromClass(2, 2));
  // The slots were built directly, so the ship count is set by hand before the release of all
  // ships and put back to zero after it.
  gShipCount = 3;
  ShipFreeAllArrays();
  gShipCount = 0;

  const MemStats after = MemGetStats();
  EXPECT_EQ(after.bytesInUse, before.bytesInUse);
  EXPECT_EQ(after.blockCount, before.blockCount);
  for (int32_t slot = 0; slot < 3; ++slot) {
    for (const void* block : Blocks(slot)) EXPECT_EQ(block, nullptr) << slot;
  }
}

TEST_F(ShipInitTest, LongClassNameStaysTerminated) {
  // The name is filled with 21 letters and a terminator. The blank then takes the place of the
  // last letter, leaving 20 letters, the blank and the terminator.
  std::memset(data_.classes[0].ship.name, 'N', sizeof data_.classes[0].ship.name);
  data_.classes[0].ship.name[21] = '\0';  // 21 characters: no room for the blank
  Load();
  ASSERT_TRUE(ShipInitFromClass(0, 0));
  EXPECT_EQ(std::string(gShips[0].name), std::string(20, 'N') + " ");
}

TEST_F(ShipInitTest, SlotOrClassOutsideTheTablesBuildsNothing) {
  const MemStats before = MemGetStats();
  // The sample set has classes 0 to 2, so 3 is the first number past the end. The same is tried
  // for slots with kShipSlots, and -1 covers the lower side of both.
  const std::pair<int32_t, int32_t> outside[] = {{0, 3}, {0, -1}, {kShipSlots, 0}, {-1, 0}};
  for (const auto& [slot, cls] : outside) {
    EXPECT_FALSE(ShipInitFromClass(slot, cls)) << slot << " " << cls;
  }
  EXPECT_EQ(MemGetStats().blockCount, before.blockCount);
  EXPECT_EQ(gShipCells[0], nullptr);
}

}  // namespace
