// Formation stations: line ahead, line abreast, the AA defence rings, custom
// stations, the guide and the choice of a new flagship.
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/theatre.h"
#include "sim/ship.h"
#include "sim/tf.h"
#include "tests/sim/sim_fixture.h"

namespace {

class FormationTest : public simtest::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    SetSides(8, 1);
    for (int16_t k = 0; k < 9; ++k) MakeShip(k);
  }

  std::vector<int32_t> StationsY(std::vector<int16_t> ships) {
    std::vector<int32_t> y;
    for (int16_t k : ships) y.push_back(+gShips[k].stationY);
    return y;
  }
  std::vector<int32_t> StationsX(std::vector<int16_t> ships) {
    std::vector<int32_t> x;
    for (int16_t k : ships) x.push_back(+gShips[k].stationX);
    return x;
  }
};

TEST_F(FormationTest, LineAheadWithTheFlagshipFirst) {
  TaskForce& t = MakeTf(0, 0, {0, 1, 2, 3, 4}, FORMATION_LINE_AHEAD, 1000);
  TfSetupFormation(0, 0);
  EXPECT_EQ(+t.guide, 0);
  EXPECT_EQ(StationsY({0, 1, 2, 3, 4}), (std::vector<int32_t>{0, 1000, 2000, 3000, 4000}));
  EXPECT_EQ(StationsX({0, 1, 2, 3, 4}), (std::vector<int32_t>{0, 0, 0, 0, 0}));
}

TEST_F(FormationTest, LineAheadWithTheFlagshipThird) {
  MakeTf(0, 0, {2, 0, 1, 3, 4}, FORMATION_LINE_AHEAD, 1000);
  TfSetupFormation(0, 0);
  // v = 1, -1, (flagship), -3, -4: one ahead, the place for -2 stays empty.
  EXPECT_EQ(StationsY({0, 1, 2, 3, 4}), (std::vector<int32_t>{-1000, 1000, 0, 3000, 4000}));
}

TEST_F(FormationTest, LineAbreastWithAnEvenCount) {
  MakeTf(0, 0, {0, 1, 2, 3}, FORMATION_LINE_ABREAST, 500);
  TfSetupFormation(0, 0);
  // h = 2: v = (flagship), 0 -> -1, -1 -> -2, -2 -> -3: all to port.
  EXPECT_EQ(StationsX({0, 1, 2, 3}), (std::vector<int32_t>{0, -500, -1000, -1500}));
  MakeTf(0, 0, {2, 0, 1, 3}, FORMATION_LINE_ABREAST, 500);
  TfSetupFormation(0, 0);
  EXPECT_EQ(StationsX({0, 1, 2, 3}), (std::vector<int32_t>{500, -500, 0, -1500}));
}

TEST_F(FormationTest, CustomStationsStayAndOnlyAfloatShipsCount) {
  MakeTf(0, 0, {0, 1, 2}, FORMATION_CUSTOM, 500);
  gShips[1].stationX = 1234;
  gShips[1].stationY = -4321;
  gShips[0].stationX = 99;
  gTrackHistory[1][0].state = kTrackPointSet;
  TfSetupFormation(0, 0);
  EXPECT_EQ(+gShips[1].stationX, 1234);
  EXPECT_EQ(+gShips[1].stationY, -4321);
  EXPECT_EQ(+gShips[0].stationX, 0);
  EXPECT_EQ(+gTrackHistory[1][0].state, kTrackPointFree);

  MakeTf(0, 0, {0, 1, 2, 3}, FORMATION_LINE_AHEAD, 500);
  gShips[1].status = SHIPSTATUS_SUNK;
  gShips[1].stationY = 77;
  TfSetupFormation(0, 0);
  // n = 3, h = 1: v = -2 and -3 for the two afloat followers.
  EXPECT_EQ(StationsY({0, 1, 2, 3}), (std::vector<int32_t>{0, 77, 1000, 1500}));
}

TEST_F(FormationTest, AaDefenseRingsAroundACarrier) {
  const int8_t types[8] = {SHIPTYPE_CV, SHIPTYPE_BB, SHIPTYPE_CA, SHIPTYPE_CL,
                           SHIPTYPE_DD, SHIPTYPE_DD, SHIPTYPE_DD, SHIPTYPE_DD};
  for (int16_t k = 0; k < 8; ++k) gShips[k].type = types[k];
  TaskForce& t = MakeTf(0, 0, {0, 1, 2, 3, 4, 5, 6, 7}, FORMATION_AA_DEFENSE, 10000);
  TfSetupFormation(0, 0);
  auto at = [](int32_t angle, int32_t r) {
    return std::pair<int32_t, int32_t>{static_cast<int32_t>(GeoSinDeg(float(angle)) * float(r)),
                                       static_cast<int32_t>(GeoCosDeg(float(angle)) * float(r))};
  };
  const std::pair<int32_t, int32_t> expected[8] = {
      {0, 0}, at(0, 20000), at(120, 20000), at(240, 20000),
      at(0, 40000), at(90, 40000), at(180, 40000), at(270, 40000)};
  for (int16_t k = 0; k < 8; ++k) {
    EXPECT_EQ(+gShips[k].stationX, +expected[k].first) << k;
    EXPECT_EQ(+gShips[k].stationY, +expected[k].second) << k;
  }
  EXPECT_EQ(+gShips[4].stationY, -40000);
  // The destroyer 4R ahead leads.
  EXPECT_EQ(+t.guide, 4);
}

TEST_F(FormationTest, AaDefenseWithoutACarrierPutsBattleshipsInside) {
  const int8_t types[4] = {SHIPTYPE_CA, SHIPTYPE_BB, SHIPTYPE_TR, SHIPTYPE_BB};
  for (int16_t k = 0; k < 4; ++k) gShips[k].type = types[k];
  TaskForce& t = MakeTf(0, 0, {0, 1, 2, 3}, FORMATION_AA_DEFENSE, 10000);
  TfSetupFormation(0, 0);
  // Ring 1 (R): BB, TR, BB at 0, 120, 240. Ring 2 (2R): the flagship alone.
  EXPECT_EQ(+gShips[1].stationY, -10000);
  EXPECT_EQ(+gShips[2].stationX, static_cast<int32_t>(GeoSinDeg(120.0f) * 10000.0f));
  EXPECT_EQ(+gShips[3].stationX, static_cast<int32_t>(GeoSinDeg(240.0f) * 10000.0f));
  EXPECT_EQ(+gShips[0].stationX, 0);
  EXPECT_EQ(+gShips[0].stationY, 0);
  EXPECT_EQ(+t.guide, 1);
  // Nobody ahead: the flagship leads.
  for (int16_t k = 1; k < 4; ++k) gShips[k].status = SHIPSTATUS_SUNK;
  TfSetupFormation(0, 0);
  EXPECT_EQ(+t.guide, 0);
}

TEST_F(FormationTest, ALostFlagshipIsReplacedOrTheSlotFreed) {
  TaskForce& t = MakeTf(0, 0, {2, 1, 3}, FORMATION_LINE_AHEAD, 1000);
  t.order = ORDER_PATROL_BOX;
  gShips[2].status = SHIPSTATUS_SINKING;
  gTrackHistory[3][1].state = kTrackPointSet;
  TfSetupFormation(0, 0);
  EXPECT_EQ(+t.flagship, 1);
  EXPECT_EQ(+t.guide, 1);
  EXPECT_EQ(+t.order, ORDER_NONE);
  EXPECT_EQ(+gShips[3].orderTarget, 1);
  EXPECT_EQ(+gTrackHistory[3][1].state, kTrackPointFree);

  t.order = ORDER_RETURN_TO_BASE;
  gShips[1].status = SHIPSTATUS_SUNK;
  TfSetupFormation(0, 0);
  EXPECT_EQ(+t.flagship, 3);
  EXPECT_EQ(+t.order, ORDER_RETURN_TO_BASE);

  gShips[3].status = SHIPSTATUS_SUNK;
  TfSetupFormation(0, 0);
  EXPECT_EQ(+t.flagship, -1);
}

TEST_F(FormationTest, BadInputChangesNothingOutsideTheTables) {
  TfSetupFormation(0, -1);
  TfSetupFormation(0, 10);
  TfSetupFormation(2, 0);
  gSideShipRange[0] = gSideShipRange[1] = -1;
  TaskForce& t = MakeTf(0, 0, {0}, FORMATION_LINE_AHEAD);
  TfSetupFormation(0, 0);  // the side has no ships
  EXPECT_EQ(+t.flagship, 0);
}

// A wing ship sailing on station beside its guide up a coast that juts out
// ahead of the wing: it closes on the guide's track before its station runs
// over the land, and never runs aground itself, even with no automatic
// navigation to warn it.
TEST_F(FormationTest, AWingShipWhoseStationRunsOverACoastKeepsOffTheLand) {
  // A headland from 150,000 units east of the guide's track, beginning
  // 300,000 units north of where the ships start.
  PaintLand(1602, 1000, 1650, 1199);
  ApplyLand();
  gGameOptions.aground = 1;
  Ship& guide = MakeShip(0, simtest::LandWorld(1600) + 50000, simtest::LandWorld(1203));
  Ship& wing = MakeShip(1, guide.x + 300000, guide.y);
  TaskForce& tf = MakeTf(0, 0, {0, 1}, FORMATION_LINE_ABREAST, 300000);
  tf.orderedSpeed = 15;
  wing.stationX = 300000;
  for (Ship* s : {&guide, &wing}) {
    SetSpeed(*s, 15);
    s->orderTarget = 0;
  }
  auto onLand = [](const Ship& s) {
    return GeoIsLand((s.x - kLandMapOrigin) / kLandCellSize, (s.y - kLandMapOrigin) / kLandCellSize) != 0;
  };
  for (int32_t second = 1; second <= 900; ++second) {
    gClock.second = static_cast<int16_t>(second % 60);
    for (const int32_t phase : {0, 2, 4}) {
      gPassPhase = phase;
      ShipMoveAll();
      ASSERT_FALSE(onLand(wing)) << "second " << second;
    }
  }
  ASSERT_LT(+guide.y, simtest::LandWorld(1197));
  EXPECT_EQ(+wing.order, ORDER_FORMATION);
  EXPECT_LT(GeoDistApprox(wing.x - guide.x, wing.y - guide.y), 300000);
}

}  // namespace
