// Bases: ships in port repaired, refuelled, rearmed, unloaded and loaded;
// ground combat won and lost; the daily logistics of food, production,
// airfields and aircraft.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/world/cust.h"
#include "core/world/rand.h"
#include "sim/ai.h"
#include "sim/dmg.h"
#include "sim/port.h"
#include "tests/sim/combat_fixture.h"

namespace {

using simtest::CombatTest;

// Fixture for the port and base tests. SetUp gives each test a German base 0 and a British base 1;
// a test then docks ships or fills in base fields and drives the port code by its start calls, its
// hourly and daily updates or a combat round. Results are read straight from the global base and
// ship tables, and from the messages Posted() returns, so state carries over from one step to the
// next within a test.
class PortTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    for (Base& b : gBases) b.state = -1;
    gBaseCount = 2;
    MakeBase(0, "BREST", NATION_GERMAN);
    MakeBase(1, "PLYMOUTH", NATION_BRITISH);
  }

  Base& MakeBase(int16_t i, const char* name, int8_t nation) {
    Base& b = gBases[i];
    // The whole record is replaced, including the state of -1 that SetUp wrote, so troops,
    // supplies and orders must be set after this call or they are lost.
    b = Base{};
    std::snprintf(b.name, sizeof b.name, "%s", name);
    b.nation = nation;
    b.portKind = 1;
    b.runway = b.airfieldDamage = b.airfieldFacilities = -1;
    for (AircraftSlot& a : b.aircraft) a = AircraftSlot{kAircraftSlotFree, 0, 0, 0, 0, 0};
    return b;
  }

  // A docked ship with a grid, systems, a mount and a magazine and
  // torpedo mount that are not full.
  Ship& Docked(int16_t i, int16_t base) {
    // MakeShip comes first because the later lines add to the ship in this slot. A test then
    // changes single fields through the returned reference.
    Ship& s = MakeShip(i);
    s.status = SHIPSTATUS_DOCKED;
    s.homeBase = base;
    s.fuelCapacity = 1000.0f;
    Grid(i, 2, 2, 3);
    Systems(i);
    Mount(i, simtest::kLightGun);
    Magazine& m = Magazines(i, 5, 6, 0);
    m.capacity[0] = 100;
    m.capacity[1] = 80;
    m.capacity[2] = 10;
    TorpMounts(i, 4).loaded = 1;
    return s;
  }
};

TEST_F(PortTest, ADamagedShipIsRepairedAsNewThenRefuelledAndRearmed) {
  SetSides(1, 0);
  Ship& s = Docked(0, 0);
  s.fuel = 600.0f;
  s.troops = 30;
  s.maxSpeed = 12;
  s.turnRate = 40;
  s.totalFlooding = 900;
  s.damage = 300;
  Cell(0, 0, 1).state = CELLSTATE_DESTROYED;
  Cell(0, 1, 4).fire = FIRE_MAJOR;
  gShipGunMounts[0][0].damage = CELLSTATE_DESTROYED;
  gShipEngines[0][1] = 2;
  // The intact percentages are counted when this is called, not when they are read, so a test that
  // writes the engine array directly must call it before asking for them.
  ShipSystemsChanged(0);
  ASSERT_EQ(ShipSystemIntact(0, SYSLIST_ENGINES), 50);
  gBases[0].fuel = 50;
  PortStartRepair(0);
  ASSERT_EQ(+s.status, SHIPSTATUS_REPAIRING);
  // Copied before any update runs, since the countdown is live. Taking the length from the ship
  // keeps the test independent of how many hours this damage costs.
  const int32_t hours = s.statusCountdown;
  ASSERT_GT(hours, 0);
  // 50 already in the base plus the ship's 600 gives 650.
  EXPECT_EQ(+gBases[0].fuel, 650);  // what the ship held went ashore
  // Runs one update fewer than the countdown, so the ship must still be repairing here and come
  // free on exactly the next one.
  for (int32_t h = 1; h < hours; ++h) PortHourlyUpdate();
  EXPECT_EQ(+s.status, SHIPSTATUS_REPAIRING);
  PortHourlyUpdate();
  EXPECT_EQ(+s.status, SHIPSTATUS_DOCKED);
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_FINISHED_REPAIRING});
  EXPECT_EQ(+s.maxSpeed, 30);
  EXPECT_EQ(+s.turnRate, 150);
  EXPECT_EQ(+s.totalFlooding, 0);
  EXPECT_EQ(+s.fuel, 0.0f);  // it must be refuelled before it can sail
  EXPECT_EQ(DmgPercentDestroyed(0), 0.0f);
  EXPECT_EQ(+Cell(0, 1, 4).fire, FIRE_NONE);
  EXPECT_EQ(+gShipGunMounts[0][0].damage, 0);
  EXPECT_EQ(+gShipEngines[0][1], 0);
  EXPECT_EQ(ShipSystemIntact(0, SYSLIST_ENGINES), 100);  // counted afresh

  // 125 an hour from an empty tank, until the last part is charged whole.
  gBases[0].fuel = 5000;
  PortStartFueling(0);
  PortHourlyUpdate();
  EXPECT_EQ(+s.fuel, 125.0f);
  EXPECT_EQ(+gBases[0].fuel, 4875);
  // With 10 units missing, the last hour takes 10 from the base and not the full 125: 4875 - 10 =
  // 4865. The ship is released in that same hour.
  s.fuel = 990.0f;
  PortHourlyUpdate();
  EXPECT_EQ(+s.status, SHIPSTATUS_DOCKED);
  EXPECT_EQ(+s.fuel, 1000.0f);
  EXPECT_EQ(+gBases[0].fuel, 4865);
  // Rearming has no start call of its own: the rounds went from 5, 6 and 0 to their capacities in
  // the course of fuelling, and the torpedo mount from 1 to 4.
  const Magazine m = gShipMagazines[0][0];
  EXPECT_EQ(m.rounds[0], 100);
  EXPECT_EQ(m.rounds[1], 80);
  EXPECT_EQ(m.rounds[2], 10);
  EXPECT_EQ(+gShipTorpMounts[0][0].loaded, 4);
  // The repair message is still in the list, so the test looks at the last entry alone.
  EXPECT_EQ(Posted().back(), MSG_FINISHED_FUELING);
}

TEST_F(PortTest, FuellingStopsAtAnEmptyBaseAndCargoGoesAshore) {
  SetSides(2, 0);
  Ship& dry = Docked(0, 0);
  dry.fuel = 100.0f;
  gBases[0].fuel = 0;
  PortStartFueling(0);
  Ship& cargo = Docked(1, 0);
  cargo.troops = 70;
  cargo.supplies = 900;
  PortStartUnloading(1);
  // Read before the first update, which already counts as one of these hours; the loop below
  // therefore starts at 1.
  const int32_t hours = cargo.statusCountdown;
  PortHourlyUpdate();
  EXPECT_EQ(+dry.status, SHIPSTATUS_DOCKED);
  EXPECT_EQ(+dry.fuel, 100.0f);
  for (int32_t h = 1; h < hours; ++h) PortHourlyUpdate();
  EXPECT_EQ(+cargo.status, SHIPSTATUS_DOCKED);
  EXPECT_EQ(+gBases[0].troops, 70);
  EXPECT_EQ(+gBases[0].supplies, 900);
  EXPECT_EQ(+cargo.troops, 0);
  // Comparing the whole list also shows that the ship which got no fuel was released without a
  // finished message.
  EXPECT_EQ(Posted(), std::vector<int16_t>{MSG_FINISHED_UNLOADING});
}

TEST_F(PortTest, TheComputerLoadsRefuelsAndRepairsAtItsPorts) {
  SetSides(0, 3);
  Ship& transport = Docked(0, 1);
  transport.nation = NATION_BRITISH;
  transport.type = SHIPTYPE_TR;
  transport.cargoCapacity = 2000;
  // A full tank, so that the transport has no need of fuel and is free to load. The wreck gets the
  // same, which leaves its destroyed cell as the reason for its repair.
  transport.fuel = 1000.0f;
  Ship& cruiser = Docked(1, 1);
  cruiser.nation = NATION_BRITISH;
  cruiser.type = SHIPTYPE_CA;
  // The same room as the transport, so the cruiser's empty hold below is not for lack of capacity.
  cruiser.cargoCapacity = 2000;
  cruiser.fuel = 10.0f;
  Ship& wreck = Docked(2, 1);
  wreck.nation = NATION_BRITISH;
  wreck.fuel = 1000.0f;
  Cell(2, 0, 0).state = CELLSTATE_DESTROYED;
  gBases[1].troops = 40;
  gBases[1].supplies = 5000;
  gBases[1].fuel = 5000;
  // No start call is made for these ships: a single hourly update picks the work for each docked
  // ship and begins it.
  PortHourlyUpdate();
  EXPECT_EQ(+transport.status, SHIPSTATUS_LOADING);
  EXPECT_EQ(+transport.troops, 40);
  EXPECT_EQ(+transport.supplies, 1600);
  EXPECT_EQ(+transport.statusCountdown, 6);
  EXPECT_EQ(+gBases[1].troops, 0);
  EXPECT_EQ(+gBases[1].supplies, 3400);
  EXPECT_EQ(+cruiser.troops, 0);  // cruisers carry no cargo
  EXPECT_EQ(+cruiser.status, SHIPSTATUS_FUELING);
  EXPECT_EQ(+wreck.status, SHIPSTATUS_REPAIRING);
  EXPECT_TRUE(Posted().empty());  // the computer's ships report nothing
}

// The fixed seed's draws, in the order a round makes them.
struct RoundDraws {
  int32_t garrison, landedUse, landed, baseUse;
};
// Works out the random part of a round in advance by making the same four draws, each below half
// of its figure. The order must match the round's own, or every later value shifts. Seeding again
// at the end puts the generator back at the first draw for the code under test.
RoundDraws Draws(uint32_t seed, int32_t attack, int32_t landedUse, int32_t defence, int32_t baseUse) {
  RandSeed(seed);
  RoundDraws d{};
  d.garrison = RandBelow(attack / 2);
  d.landedUse = RandBelow(landedUse / 2);
  d.landed = RandBelow(defence / 2);
  d.baseUse = RandBelow(baseUse / 2);
  RandSeed(seed);
  return d;
}

TEST_F(PortTest, AGroundCombatRoundFollowsTheFactorsAndTheDraws) {
  SetSides(0, 0);
  Base& b = gBases[1];
  b.groundCombat = 1;
  b.troops = 500;
  b.supplies = 10000;
  b.defenderStance = 0;
  b.landedTroops = 1000;
  b.landedSupplies = 10000;
  b.landedOrder = 3;
  // A landing of 5000 against 10 defenders would change this garrison at once if it were fought.
  // Any draw made for it ahead of base 1 would also upset the seeded sequence.
  Base& quiet = gBases[0];
  quiet.landedTroops = 5000;
  quiet.landedSupplies = 100;
  quiet.landedOrder = 3;
  quiet.troops = 10;
  // attack 60, defence 20, protections 2 and 7.
  const RoundDraws d = Draws(77, 60, 800, 20, 100);
  testing::internal::CaptureStderr();
  PortGroundCombat();
  const std::string popup = testing::internal::GetCapturedStderr();
  // Each loss is three quarters of the factor, less the protection, plus a draw below half the
  // factor. The garrison loses 60 * 3/4 - 7 = 38 plus its draw, the landed force 20 * 3/4 - 2 = 13
  // plus its draw. Supplies have no protection: 800 gives 600 and 100 gives 75.
  EXPECT_EQ(+b.troops, 500 - (38 + d.garrison));
  EXPECT_EQ(+b.landedTroops, 1000 - (13 + d.landed));
  EXPECT_EQ(+b.landedSupplies, 10000 - (600 + d.landedUse));
  EXPECT_EQ(+b.supplies, 10000 - (75 + d.baseUse));
  EXPECT_EQ(+quiet.troops, 10);  // no ground combat at a base without the flag
  EXPECT_NE(popup.find("notice:"), std::string::npos);
}

TEST_F(PortTest, AGarrisonWipedOutLosesTheBaseItsShipsAndAircraft) {
  SetSides(3, 0);
  // Gives the ships another German base to fall back on once BREST is lost.
  MakeBase(2, "CHERBOURG", NATION_GERMAN).troops = 100;
  Base& b = gBases[0];
  b.groundCombat = 1;
  b.troops = 2;
  b.supplies = 0;
  b.landedTroops = 1000;
  b.landedSupplies = 500;
  b.landedOrder = 3;
  b.dailyTroops = b.dailySupplies = b.dailyFuel = 9;
  b.aircraft[0] = AircraftSlot{0, 5, 1, 1, 3, 2};
  // Ship 0 lies in the port and is lost with it; ship 1 merely has its home there and is given a
  // new one.
  Docked(0, 0);
  MakeShip(1).homeBase = 0;
  MakeShip(2).homeBase = 2;
  testing::internal::CaptureStderr();
  PortGroundCombat();
  // The text is not needed, but the capture must be ended: gtest allows one stderr capture at a
  // time.
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(+b.nation, NATION_BRITISH);
  // No seed is set in this test, so the size of the new garrison is not fixed and just its sign is
  // checked.
  EXPECT_GT(+b.troops, 0);
  EXPECT_EQ(+b.landedTroops, 0);
  EXPECT_EQ(+b.dailyTroops, 0);
  EXPECT_EQ(+b.aircraft[0].type, kAircraftSlotFree);
  EXPECT_EQ(+b.aircraft[0].inHangar, 0);
  EXPECT_EQ(+gShips[0].status, SHIPSTATUS_SUNK);
  EXPECT_EQ(+gShips[1].homeBase, 2);  // the Axis's first base still its own
  EXPECT_EQ(+gShips[2].homeBase, 2);
}

TEST_F(PortTest, ABeatenLandingLosesItsSuppliesAndStance) {
  SetSides(0, 0);
  Base& b = gBases[0];
  b.groundCombat = 1;
  b.troops = 20000;
  b.supplies = 100000;
  b.defenderStance = 3;
  b.landedTroops = 10;
  b.landedSupplies = 100;
  b.landedOrder = 1;
  testing::internal::CaptureStderr();
  PortGroundCombat();
  testing::internal::GetCapturedStderr();
  // Allows zero or a negative count, as a round's losses can exceed the 10 men there.
  EXPECT_LT(+b.landedTroops, 1);
  EXPECT_EQ(+b.landedSupplies, 0);
  EXPECT_EQ(+b.landedOrder, 0);
  EXPECT_EQ(+b.nation, NATION_GERMAN);
}

TEST_F(PortTest, TheComputerSetsItsStanceAtContestedBasesByItsSupplies) {
  struct Case {
    int32_t supplies;
    int8_t stance;
  };
  // The last two cases pin a limit: 1001 supplies earn stance 1 and exactly 1000 earn none.
  for (const Case c : {Case{4001, 3}, Case{2001, 2}, Case{1001, 1}, Case{1000, 0}}) {
    SCOPED_TRACE(c.supplies);
    Base& b = gBases[1];
    b.contest = 1;
    // Set afresh for each case, so the stance left by the previous one cannot pass for a result.
    b.defenderStance = 2;
    b.troops = 1000;
    b.landedTroops = 800;
    b.supplies = c.supplies;
    PortContestLevel(1);
    EXPECT_EQ(+b.defenderStance, c.stance);
  }
}

TEST_F(PortTest, ADaysLogisticsFeedsProducesRepairsAndReplaces) {
  gDifficulty = 3;
  Base& own = gBases[0];
  own.troops = 1000;
  own.supplies = 40;
  own.dailyTroops = 5;
  own.dailySupplies = 7;
  own.dailyFuel = 11;
  own.aircraft[0] = AircraftSlot{0, 10, 2, 3, 4, 0};  // 9 of 10
  own.aircraft[1] = AircraftSlot{0, 10, 0, 0, 5, 0};  // 5 short
  Base& enemy = gBases[1];
  enemy.portKind = 3;
  enemy.airfieldDamage = 2;
  enemy.troops = 9;  // eats nothing
  enemy.supplies = 3;
  enemy.landedTroops = 500;
  enemy.landedSupplies = 0;
  enemy.aircraft[0] = AircraftSlot{0, 10, 0, 0, 5, 0};
  testing::internal::CaptureStderr();
  PortDailyLogistics();
  const std::string popups = testing::internal::GetCapturedStderr();
  // Ten men eat one supply, and one man is lost for every ten supplies short. 1000 men need 100,
  // have 40 and are 60 short, so 6 are lost and 994 remain. The day's deliveries come after the
  // meal: had the 7 supplies arrived first, the store would end at 0.
  EXPECT_EQ(+own.troops, 994 + 5);
  EXPECT_EQ(+own.supplies, 0 + 7);
  EXPECT_EQ(+own.fuel, 11);
  // The one missing aircraft arrives in the hangar, 4 to 5, which fills the slot: 2 + 3 + 5 = 10.
  EXPECT_EQ(+own.aircraft[0].inHangar, 5);
  EXPECT_EQ(+own.aircraft[1].inHangar, 6);  // the player's second aircraft never comes at 3
  EXPECT_EQ(+enemy.supplies, 3);
  EXPECT_EQ(+enemy.troops, 9);
  // 500 men without supplies are 50 short and lose 5.
  EXPECT_EQ(+enemy.landedTroops, 495);
  EXPECT_EQ(+enemy.aircraft[0].inHangar, 7);  // the computer's always comes at 3
  // Two boxes: the player's garrison and the player's landed force.
  EXPECT_EQ(std::count(popups.begin(), popups.end(), '\n'), 2);

  // A player's damaged airfield at difficulty 0 is always repaired.
  gDifficulty = 0;
  // The same world goes into a second day. MakeBase left the damage at -1, so it is set to 1 here
  // to give the repair something to do.
  own.portKind = 2;
  own.airfieldDamage = 1;
  testing::internal::CaptureStderr();
  PortDailyLogistics();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(+own.airfieldDamage, 0);
}

}  // namespace
