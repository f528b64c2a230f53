// The figures of the ship bridge's status panels for a fixture ship damaged
// in known compartments: the DAMAGE counts, dials and flood bar, the
// GUNNERY counts and rounds, a target's condition lines, and the fuel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "sim/gun.h"
#include "stations/brg.h"

namespace {

// One deck of 2 rows by 3 columns: a hull cell, a bridge, a turret, an
// engine room, a magazine and a boiler room.
class BrgFiguresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WorldClear();
    gShipCount = 2;
    for (int16_t i : {0, 1}) {
      gShips[i] = Ship{};
      gShips[i].status = SHIPSTATUS_ACTIVE;
      gShips[i].mainTarget = gShips[i].secondaryTarget = -1;
      gShipGridDims[i][0] = 1, gShipGridDims[i][1] = 2, gShipGridDims[i][2] = 3;
      gShipCells[i] = cells_[i];
      gShipCellStates[i] = states_[i];
    }
    gSideShipRange[0] = 0, gSideShipRange[1] = 0, gSideShipRange[2] = 1, gSideShipRange[3] = 1;
    std::memset(states_, 0, sizeof states_);
  }
  void TearDown() override {
    for (int16_t i : {0, 1}) {
      gShipCells[i] = nullptr;
      gShipCellStates[i] = nullptr;
      gShipGridDims[i][0] = gShipGridDims[i][1] = gShipGridDims[i][2] = 0;
      gShipDirectors[i] = nullptr;
      gShipDirectorCount[i] = 0;
      gShipGunMounts[i] = nullptr;
      gShipGunMountCount[i] = 0;
      gShipMagazines[i] = nullptr;
      gShipMagazineCount[i] = 0;
    }
  }
  int16_t cells_[2][6] = {{CODE_VOID, CODE_BRIDGE, CODE_TURRET, CODE_ENGINE, CODE_MAGAZINE, CODE_BOILER},
                          {CODE_VOID, CODE_BRIDGE, CODE_TURRET, CODE_ENGINE, CODE_MAGAZINE, CODE_BOILER}};
  CompartmentCell states_[2][6];
};

TEST_F(BrgFiguresTest, DamageCountsTheCompartmentsAndScalesTheDialsByTheGrid) {
  Ship& s = gShips[0];
  states_[0][0] = {2, 3, 9, {}};  // the hull cell counts for nothing
  states_[0][1] = {1, 0, 0, {}};  // bridge damaged
  states_[0][2] = {2, 2, 0, {}};  // turret destroyed and burning
  states_[0][3] = {1, 1, 40, {}};  // engine room damaged, on fire, flooding
  states_[0][4] = {0, 0, 5, {}};  // magazine flooding
  s.floodMomentRows = -120;      // list to port: 120 / 6 = 20
  s.floodMomentColumns = 60;     // by the bow: 10
  s.totalFlooding = 45;          // 45 / 6 = 7, x 50 / 30 = 11
  s.pumps[0].mode = PUMP_OUT;
  s.pumps[1].mode = -1;
  s.dcTeams[2].state = kDcTeamWorking;
  s.dcTeams[5].state = kDcTeamNone;
  s.displacement = 8000;
  s.damage = 500;  // against a quarter, 2000: 25 %
  BrgDamageFigures f;
  BrgComputeDamage(0, &f);
  EXPECT_EQ(f.cells, 5);
  EXPECT_EQ(f.damaged, 2);
  EXPECT_EQ(f.destroyed, 1);
  EXPECT_EQ(f.flooded, 2);
  EXPECT_EQ(f.onFire, 2);
  EXPECT_EQ(f.list, 20);
  EXPECT_EQ(f.trim, 10);
  EXPECT_EQ(f.flood, 11);
  EXPECT_EQ(f.pumps[0], PUMP_OUT);
  EXPECT_EQ(f.pumps[1], -1);
  EXPECT_EQ(f.parties[2], kDcTeamWorking);
  EXPECT_EQ(f.parties[5], kDcTeamNone);
  EXPECT_EQ(f.structural, 25);

  // The bar stops at 50; no damage points show 0; a ship without a grid
  // divides nothing.
  s.totalFlooding = 6000;
  s.damage = 0;
  BrgComputeDamage(0, &f);
  EXPECT_EQ(f.flood, 50);
  EXPECT_EQ(f.structural, 0);
  gShipGridDims[0][1] = 0;
  BrgComputeDamage(0, &f);
  EXPECT_EQ(f.cells, 0);
  EXPECT_EQ(f.list, 0);
}

TEST_F(BrgFiguresTest, GunneryCountsByStateAndTheRoundsLeft) {
  GunDirector directors[3] = {};
  directors[1].damage = 1;
  directors[2].damage = 2;
  GunMount mounts[4] = {};
  mounts[0].damage = 2;
  mounts[3].damage = 1;
  Magazine magazines[2] = {};
  magazines[0].rounds[0] = 50, magazines[0].capacity[0] = 100;
  magazines[1].rounds[1] = 25, magazines[1].capacity[1] = 100;
  magazines[1].capacity[2] = 50;
  gShipDirectors[0] = directors, gShipDirectorCount[0] = 3;
  gShipGunMounts[0] = mounts, gShipGunMountCount[0] = 4;
  gShipMagazines[0] = magazines, gShipMagazineCount[0] = 2;
  gShipFireHold[0] = 1;
  BrgGunneryFigures f;
  BrgComputeGunnery(0, &f);
  EXPECT_EQ(f.fireHold, 1);
  EXPECT_EQ(f.directors[0], 1);
  EXPECT_EQ(f.directors[1], 1);
  EXPECT_EQ(f.directors[2], 1);
  EXPECT_EQ(f.mounts[0], 2);
  EXPECT_EQ(f.mounts[1], 1);
  EXPECT_EQ(f.mounts[2], 1);
  EXPECT_EQ(f.roundsPercent, 30);  // 75 of 250
  // Magazines without any capacity show no rounds.
  std::memset(magazines, 0, sizeof magazines);
  BrgComputeGunnery(0, &f);
  EXPECT_EQ(f.roundsPercent, 0);
  gShipFireHold[0] = 0;
}

TEST_F(BrgFiguresTest, TargetConditionLines) {
  Ship& t = gShips[1];
  t.speed = 27;
  t.heading = 123.9f;
  struct Case {
    const char* name;
    int8_t status;
    uint8_t fire;  // of the turret cell
    int32_t list, trim;
    const char* first;
    const char* second;
    int32_t speed, course;
  };
  const Case cases[] = {
      {"sunk", SHIPSTATUS_SUNK, 2, -5, 5, "SUNK", "", -1, -1},
      {"sinking with a list", SHIPSTATUS_SINKING, 0, 5, 0, "SINKING", "LISTING:       STBD", 27, 123},
      {"on fire, port list, bow down", SHIPSTATUS_ACTIVE, 1, -5, 5, "ON FIRE", "LISTING:       PORT/FWD", 27, 123},
      {"list to starboard by the stern", SHIPSTATUS_ACTIVE, 0, 5, -5, "LISTING:       STBD/AFT", "", 27, 123},
      {"trim without a list shows nothing", SHIPSTATUS_ACTIVE, 0, 0, 5, "", "", 27, 123},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.status = c.status;
    states_[1][2].fire = c.fire;
    t.floodMomentRows = c.list;
    t.floodMomentColumns = c.trim;
    BrgTargetFigures f;
    BrgComputeTarget(1, &f);
    EXPECT_EQ(std::string(BrgConditionText(f.codes[0])), c.first);
    EXPECT_EQ(std::string(BrgConditionText(f.codes[1])), c.second);
    EXPECT_EQ(f.speed, c.speed);
    EXPECT_EQ(f.course, c.course);
  }
  // A burning hull cell is no compartment on fire.
  t.status = SHIPSTATUS_ACTIVE;
  t.floodMomentRows = 0;
  states_[1][2].fire = 0;
  states_[1][0].fire = 3;
  BrgTargetFigures f;
  BrgComputeTarget(1, &f);
  EXPECT_EQ(f.codes[0], -1);
  BrgComputeTarget(-1, &f);
  EXPECT_EQ(f.speed, -1);
}

TEST_F(BrgFiguresTest, FuelUsageFollowsTheOrderedSpeed) {
  Ship& s = gShips[0];
  s.cruiseSpeed = 15;
  s.fuelPerHour = 2.0f;
  const struct {
    int32_t ordered;
    float usage;
  } cases[] = {{0, 1.0f}, {-3, 1.0f}, {15, 2.0f}, {30, 4.0f}};
  for (const auto& c : cases) {
    s.orderedSpeed = c.ordered;
    EXPECT_FLOAT_EQ(BrgFuelUsage(0), c.usage) << c.ordered;
  }
  s.cruiseSpeed = 0;  // no cruise speed to divide by
  s.orderedSpeed = 10;
  EXPECT_FLOAT_EQ(BrgFuelUsage(0), 2.0f);
}

}  // namespace
