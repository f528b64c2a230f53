// The kept figures of the ships' system lists against a fresh count of the
// lists as they stand, through everything that changes a list: hits and
// repairs of entries, by hand and by the damage code, a ship's machinery
// wrecked as she sinks, a slot freed and a slot rebuilt from another class
// for the next battle.
#include <gtest/gtest.h>

#include <string>

#include "core/world/db.h"
#include "core/world/rand.h"
#include "core/world/shipinit.h"
#include "platform/mem.h"
#include "sim/dmg.h"
#include "sim/ship.h"
#include "tests/support/db_fixture.h"

namespace {

constexpr int16_t kShip = 3;
constexpr int16_t kNeighbour = 4;

class ShipSystemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dbfix::ArmExitGuard();
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    dbfix::DataSet data = dbfix::SampleDataSet();
    // Class 0 with machinery of several entries a list, in good order;
    // class 2 with one entry a list and its engine out of action.
    data.classes[2].lists[SYSLIST_ENGINES] = {2};
    auto& lists = data.classes[0].lists;
    lists[SYSLIST_BRIDGES] = {0, 0};
    lists[SYSLIST_ENGINES] = {0, 0, 0, 0};
    lists[SYSLIST_BOILERS] = {0, 0, 0};
    lists[SYSLIST_FUNNELS] = {0, 0};
    lists[SYSLIST_SHAFTS] = {0, 0};
    lists[SYSLIST_SCREWS] = {0, 0};
    lists[SYSLIST_STEERING] = {0};
    lists[SYSLIST_RUDDERS] = {0, 0};
    dir_.WriteAll(dbfix::EncodeDataSet(data));
    DbLoadAll();
    for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
    ASSERT_TRUE(ShipInitFromClass(kShip, 0));
    ASSERT_TRUE(ShipInitFromClass(kNeighbour, 0));
  }
  void TearDown() override { dbfix::DisarmExitGuard(); }

  // Every list's kept figure is what a count of the list gives now.
  static void ExpectFresh(int16_t ship, const std::string& after) {
    for (int32_t l = 0; l < SYSLIST_COUNT; ++l) {
      const auto list = static_cast<ShipSystemList>(l);
      EXPECT_EQ(ShipSystemIntact(ship, list),
                ShipPercentIntact(gShipSystemLists[l][ship], gShipSystemListLength[ship][l]))
          << "list " << l << " after " << after;
    }
  }

  dbfix::GameDir dir_;
};

TEST_F(ShipSystemsTest, KeptFiguresFollowHitsRepairsAndSinking) {
  gShips[kShip].designMaxSpeed = 30;
  ExpectFresh(kShip, "the build");
  EXPECT_EQ(ShipEngineSpeedLimit(kShip), 30);

  const struct {
    const char* what;
    ShipSystemList list;
    int32_t entry;
    uint8_t state;
    int32_t intact;       // the list's figure afterwards
    int32_t speedLimit;   // the engines' limit on a design speed of 30
  } steps[] = {
      {"a boiler damaged", SYSLIST_BOILERS, 1, 1, 66, 30 * 66 / 100},
      {"an engine destroyed", SYSLIST_ENGINES, 3, 2, 75, 30 * 66 / 100},
      {"a funnel hit", SYSLIST_FUNNELS, 0, 1, 50, 66 * 75 / 100 * 30 / 100},
      {"the boiler repaired", SYSLIST_BOILERS, 1, 0, 100, 75 * 75 / 100 * 30 / 100},
      {"the steering gear hit", SYSLIST_STEERING, 0, 1, 0, 75 * 75 / 100 * 30 / 100},
      {"the funnel repaired", SYSLIST_FUNNELS, 0, 0, 100, 75 * 30 / 100},
      {"both screws lost", SYSLIST_SCREWS, 1, 2, 50, 50 * 30 / 100},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    gShipSystemLists[s.list][kShip][s.entry] = s.state;
    ShipSystemsChanged(kShip);
    ExpectFresh(kShip, s.what);
    EXPECT_EQ(ShipSystemIntact(kShip, s.list), s.intact);
    EXPECT_EQ(ShipEngineSpeedLimit(kShip), s.speedLimit);
  }

  // Sinking wrecks whatever was left.
  for (int32_t l = 0; l < SYSLIST_COUNT; ++l) {
    for (int32_t e = 0; e < gShipSystemListLength[kShip][l]; ++e) gShipSystemLists[l][kShip][e] = 2;
  }
  ShipSystemsChanged(kShip);
  ExpectFresh(kShip, "sinking");
  EXPECT_EQ(ShipEngineSpeedLimit(kShip), 0);

  // Another ship's figures are hers alone.
  ExpectFresh(kNeighbour, "the other ship's losses");
  EXPECT_EQ(ShipSystemIntact(kNeighbour, SYSLIST_ENGINES), 100);
}

// The damage code's hits and damage control's repairs, on every entry of
// the machinery, keep the figures true.
TEST_F(ShipSystemsTest, HitsAndRepairsOfTheDamageCodeKeepTheFiguresTrue) {
  RandSeed(7);
  const struct {
    const char* what;
    int32_t first;  // the contents code of the list's first entry
    ShipSystemList list;
  } systems[] = {{"bridges", CELL_BRIDGE, SYSLIST_BRIDGES}, {"boilers", CELL_BOILER, SYSLIST_BOILERS},
                 {"engines", CELL_ENGINE, SYSLIST_ENGINES},  {"funnels", CELL_FUNNEL, SYSLIST_FUNNELS},
                 {"shafts", CELL_SHAFT, SYSLIST_SHAFTS},     {"screws", CELL_SCREW, SYSLIST_SCREWS},
                 {"rudders", CELL_RUDDER, SYSLIST_RUDDERS},  {"steering", CELL_STEERING, SYSLIST_STEERING}};
  for (const auto& sys : systems) {
    for (int32_t e = 0; e < gShipSystemListLength[kShip][sys.list]; ++e) {
      for (const uint8_t state : {uint8_t{CELLSTATE_DAMAGED}, uint8_t{CELLSTATE_DESTROYED}}) {
        CompartmentCell cell{};
        ShipSystemIntact(kShip, sys.list);
        DmgSystemHit(kShip, sys.first + e, state, &cell, 0);
        ExpectFresh(kShip, std::string("a hit on ") + sys.what);
      }
      DmgSystemRecord(kShip, sys.first + e);
      ExpectFresh(kShip, std::string("a repair of ") + sys.what);
    }
  }
}

TEST_F(ShipSystemsTest, AFreedOrRebuiltSlotIsCountedAfresh) {
  // Each figure is read, and so kept, before the slot changes under it.
  gShipSystemLists[SYSLIST_ENGINES][kShip][0] = 2;
  ShipSystemsChanged(kShip);
  EXPECT_EQ(ShipSystemIntact(kShip, SYSLIST_ENGINES), 75);

  // Freed: no lists, each whole.
  ShipFreeArrays(kShip);
  ExpectFresh(kShip, "the slot was freed");
  EXPECT_EQ(ShipSystemIntact(kShip, SYSLIST_ENGINES), 100);

  const struct {
    const char* what;
    int32_t cls;
    int32_t engines;
  } builds[] = {{"a build from the class whose one engine is out of action", 2, 0},
                {"a build over it from the class in good order", 0, 100}};
  for (const auto& b : builds) {
    ASSERT_TRUE(ShipInitFromClass(kShip, b.cls)) << b.what;
    ExpectFresh(kShip, b.what);
    EXPECT_EQ(ShipSystemIntact(kShip, SYSLIST_ENGINES), b.engines) << b.what;
  }
}

}  // namespace
