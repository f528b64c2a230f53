// The computer forms task forces from the ships ready in its ports: the
// quotas of a transport group, what keeps a ship or a group back, and the
// route a group is given.
#include <gtest/gtest.h>

#include <vector>

#include "core/world/scen.h"
#include "sim/ai.h"
#include "sim/tf.h"
#include "tests/sim/combat_fixture.h"

namespace {

using simtest::CombatTest;

constexpr int16_t kPort = 1;
constexpr int16_t kTarget = 2;

class FormingTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    for (Base& b : gBases) b.state = -1;
    MakeBase(0, "BREST", NATION_GERMAN, 700000000);
    MakeBase(kPort, "PLYMOUTH", NATION_BRITISH, 720000000);
    // An own key base short of troops and supplies: the transport target.
    MakeBase(kTarget, "FALMOUTH", NATION_BRITISH, 740000000).keyBase = 1;
    for (auto& route : gBaseRoutes) {
      for (MapPoint& p : route) p = {-1, -1};
    }
  }

  static Base& MakeBase(int16_t i, const char* name, int8_t nation, int32_t x) {
    Base& b = gBases[i];
    b = Base{};
    std::snprintf(b.name, sizeof b.name, "%s", name);
    b.nation = nation;
    b.portKind = 1;
    b.x = b.approachX = x;
    b.y = b.approachY = simtest::kCentreY;
    b.runway = b.airfieldDamage = b.airfieldFacilities = -1;
    for (AircraftSlot& a : b.aircraft) a = AircraftSlot{kAircraftSlotFree, 0, 0, 0, 0, 0};
    return b;
  }

  // Side 1's ships of the given types, docked in the port, tanks full.
  void Port(const std::vector<int8_t>& types) {
    SetSides(0, static_cast<int16_t>(types.size()));
    for (int16_t k = 0; k < gShipCount; ++k) {
      Ship& s = MakeShip(k);
      s.nation = NATION_BRITISH;
      s.type = types[size_t(k)];
      s.status = SHIPSTATUS_DOCKED;
      s.homeBase = kPort;
      s.fuelCapacity = s.fuel = 500.0f;
      s.cruiseSpeed = 12;
      if (s.type == SHIPTYPE_TR) s.troops = 100;
      for (AircraftSlot& a : s.aircraft) a = AircraftSlot{kAircraftSlotFree, 0, 0, 0, 0, 0};
    }
  }

  static int32_t Taken(int8_t type) {
    int32_t n = 0;
    for (int16_t k = 0; k < gShipCount; ++k) n += gShips[k].type == type && gShips[k].taskForce == 0 ? 1 : 0;
    return n;
  }
};

std::vector<int8_t> Types(int32_t transports, int32_t destroyers) {
  std::vector<int8_t> t(size_t(transports), SHIPTYPE_TR);
  t.insert(t.end(), size_t(destroyers), SHIPTYPE_DD);
  return t;
}

TEST_F(FormingTest, ATransportGroupTakesItsQuotasLedByADestroyer) {
  struct Case {
    int32_t transports, destroyers, takenTransports, takenDestroyers;
  };
  for (const Case c : {Case{9, 5, 6, 4}, Case{8, 5, 8, 4}, Case{10, 10, 6, 4}}) {
    SCOPED_TRACE(testing::Message() << c.transports << " transports, " << c.destroyers << " destroyers");
    for (auto& side : gTaskForces) {
      for (TaskForce& tf : side) tf.flagship = tf.guide = -1;
    }
    Port(Types(c.transports, c.destroyers));
    AiFormTaskForces(kPort);
    const TaskForce& tf = gTaskForces[1][0];
    EXPECT_EQ(Taken(SHIPTYPE_TR), c.takenTransports);
    EXPECT_EQ(Taken(SHIPTYPE_DD), c.takenDestroyers);
    EXPECT_EQ(+tf.flagship, c.transports);  // the first destroyer
    EXPECT_EQ(+tf.mission, TFMISSION_TRANSPORT);
    EXPECT_EQ(+tf.missionBase, kTarget);
    EXPECT_EQ(+tf.order, ORDER_FOLLOW_PLOT);
    EXPECT_EQ(+tf.formation, FORMATION_AA_DEFENSE);
    EXPECT_EQ(+tf.computer, 1);
    EXPECT_STREQ(tf.name, "TF 101");
    EXPECT_EQ(+gShips[0].status, SHIPSTATUS_OPERATIONAL);
    EXPECT_EQ(+gShips[0].orderedSpeed, 12);
    EXPECT_EQ(+gShips[0].x, +gBases[kPort].approachX);
  }
}

TEST_F(FormingTest, APresetBaseRouteLeadsToTheDestination) {
  gBaseRoutes[kPort * kMaxBases + kTarget][0] = {725000000, 700000000};
  gBaseRoutes[kPort * kMaxBases + kTarget][1] = {735000000, 700000000};
  Port(Types(2, 3));
  AiFormTaskForces(kPort);
  const TaskForce& tf = gTaskForces[1][0];
  ASSERT_NE(+tf.flagship, -1);
  EXPECT_EQ(+tf.route[0].x, 725000000);
  EXPECT_EQ(+tf.route[1].x, 735000000);
  EXPECT_EQ(+tf.route[2].x, +gBases[kTarget].approachX);
  EXPECT_EQ(+tf.route[3].x, -1);
}

TEST_F(FormingTest, WhatKeepsShipsAndGroupsInPort) {
  // Too few ready transports once one is damaged: no transport group, and
  // with no other target nothing forms at all.
  gBases[kTarget].keyBase = 0;
  Port(Types(2, 3));
  Grid(0, 1, 1, 4);
  Cell(0, 0, 0).state = CELLSTATE_DESTROYED;
  AiFormTaskForces(kPort);
  EXPECT_EQ(+gTaskForces[1][0].flagship, -1);

  // A carrier short of aircraft in its hangar keeps the carrier group back.
  ShipClearArrays(0);
  std::vector<int8_t> carrier(7, SHIPTYPE_DD);
  carrier[0] = SHIPTYPE_CV;
  carrier.push_back(SHIPTYPE_BB);  // side 1's carrier groups take one
  Port(carrier);
  gShips[0].aircraft[0] = AircraftSlot{0, 12, 0, 0, 8, 0};
  AiFormTaskForces(kPort);
  EXPECT_EQ(+gTaskForces[1][0].flagship, -1);
  gShips[0].aircraft[0].inHangar = 9;
  AiFormTaskForces(kPort);
  EXPECT_EQ(+gTaskForces[1][0].flagship, 0);
  EXPECT_EQ(+gTaskForces[1][0].mission, TFMISSION_CARRIER_OPS);
  EXPECT_EQ(+gTaskForces[1][0].order, ORDER_NONE);
  EXPECT_EQ(Taken(SHIPTYPE_DD), 6);
  EXPECT_EQ(Taken(SHIPTYPE_BB), 1);
}

}  // namespace
