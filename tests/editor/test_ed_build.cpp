// A two-sided battle built on an empty theatre with the screens' own
// commands (two bases in play, three task forces with missions and
// routes, a submarine patrol), saved, and read back by the game's reader.
#include <cstdio>
#include <cstring>

#include "core/scen_load.h"
#include "core/world/scen.h"
#include "core/world/world.h"
#include "editor/ed_base.h"
#include "editor/ed_file.h"
#include "editor/ed_map.h"
#include "editor/ed_ship.h"
#include "editor/ed_sub.h"
#include "editor/ed_tf.h"
#include "tests/editor/ed_fixture.h"

namespace {

class EdBuildTest : public edtest::EdTest {
 protected:
  static int32_t FirstPort(int32_t side) {
    for (int32_t b = 0; b < EdBaseCount(); ++b) {
      const Base& base = gEdTail.bases[b];
      if (gNationSide[base.nation] == side && (base.portKind == 1 || base.portKind == 3)) return b;
    }
    return -1;
  }
  // A task force of the side from its ships first..last at sea, placed at
  // (x, y) heading north.
  static void Form(int32_t side, int32_t tf, int32_t first, int32_t last, int32_t mission, int32_t x, int32_t y) {
    gEdSide = static_cast<uint8_t>(side);
    gEdTf = tf;
    for (int32_t k = first; k <= last; ++k) {
      ScenarioShip s = gEdShips[side][k];
      s.taskForce = static_cast<int16_t>(tf);
      s.base = -1;
      s.arrivalDelay = -1;
      s.order = ORDER_FORMATION;
      s.x = x;
      s.y = y;
      gEdShips[side][k] = s;
    }
    TaskForce t = gEdTail.taskForces[side][tf];
    char name[22];
    EdTfSlotName(side, tf, name);
    std::memcpy(t.name, name, sizeof t.name);
    t.flagship = static_cast<int16_t>(first);
    t.mission = static_cast<int8_t>(mission);
    t.orderedSpeed = 10;
    gEdTail.taskForces[side][tf] = t;
    gEdPlotCount = 2;
    gEdPlotX[1] = x;
    gEdPlotY[1] = y;
    EdTfSetPosition();
  }
};

TEST_F(EdBuildTest, ABattleBuiltFromAnEmptyTheatreIsWhatTheGameReads) {
  const int32_t ports[2] = {FirstPort(0), FirstPort(1)};
  ASSERT_NE(ports[0], -1);
  ASSERT_NE(ports[1], -1);
  for (int32_t side = 0; side < 2; ++side) {
    gEdSide = static_cast<uint8_t>(side);
    gEdBase = ports[side];
    EdBaseStatusRadio(1, nullptr, 1);  // ACTIVE
  }
  // Side 0: two ships, one task force of SURFACE ATTACK to a point at sea.
  gEdSide = 0;
  ASSERT_TRUE(EdShipAddFromRoster(0, ports[0], 0));
  ASSERT_TRUE(EdShipAddFromRoster(0, ports[0], 0));
  const Base home0 = gEdTail.bases[ports[0]];
  Form(0, 0, 0, 1, 2, home0.approachX, home0.approachY);
  gEdPlotX[0] = home0.approachX - 2000000;
  gEdPlotY[0] = home0.approachY;
  EdTfPickDestination(-1);
  // Side 1: three ships in two task forces, a patrol line and a return to port.
  gEdSide = 1;
  for (int32_t k = 0; k < 3; ++k) ASSERT_TRUE(EdShipAddFromRoster(0, ports[1], 0));
  const Base home1 = gEdTail.bases[ports[1]];
  Form(1, 0, 0, 0, 2, home1.approachX, home1.approachY);
  gEdPlotCount = 3;
  gEdPlotX[1] = home1.approachX - 1000000;
  gEdPlotY[1] = home1.approachY;
  gEdPlotX[2] = home1.approachX - 1000000;
  gEdPlotY[2] = home1.approachY - 1000000;
  EdTfApplyOrder(ORDER_PATROL_LINE, -1);
  Form(1, 1, 1, 2, 2, home1.approachX, home1.approachY);
  EdTfBaseList(1, -1, -1);
  ASSERT_EQ(EdTfBaseRowBase(0), ports[1]);
  EdTfApplyOrder(ORDER_RETURN_TO_BASE, 0);
  // A patrol of side 1 in area 7.
  gEdSub = 4;
  EdSubStatusRadio(1, nullptr, 1);
  EdSubSetArea(1, nullptr, 6);

  ASSERT_TRUE(EdScenarioCheck().ok);
  EdScenarioSetHeader();
  ASSERT_TRUE(EdScenarioWrite("SCENARIO\\BUILT.SCU"));

  std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\BUILT.SCU");
  gPlayerSide = 0;
  ASSERT_EQ(ScenLoad(), 0);
  EXPECT_EQ(gShipCount, 5);
  EXPECT_EQ(gBases[ports[0]].state, 0);
  EXPECT_EQ(gBases[ports[1]].state, 0);
  const TaskForce a = gTaskForces[0][0];
  EXPECT_STREQ(a.name, "TF A");
  EXPECT_EQ(+a.mission, 2);
  EXPECT_EQ(+a.order, ORDER_GO_TO_POSITION);
  EXPECT_EQ(+a.destX, home0.approachX - 2000000);
  const TaskForce line = gTaskForces[1][0];
  EXPECT_STREQ(line.name, "TF 101");
  EXPECT_EQ(+line.order, ORDER_PATROL_LINE);
  EXPECT_EQ(+line.route[1].y, home1.approachY - 1000000);
  const TaskForce back = gTaskForces[1][1];
  EXPECT_STREQ(back.name, "TF 102");
  EXPECT_EQ(+back.order, ORDER_RETURN_TO_BASE);
  EXPECT_EQ(+back.mission, 5);
  // The game's flagships are ship-table indices: side 1's follow side 0's.
  EXPECT_EQ(+a.flagship, 0);
  EXPECT_EQ(+line.flagship, 2);
  EXPECT_EQ(+back.flagship, 3);
  EXPECT_EQ(+gShips[4].taskForce, 1) << "the second ship of TF 102";
  EXPECT_EQ(+gShips[1].x, +gEdShips[0][1].x) << "its station from the layout";
  EXPECT_EQ(+gSubPatrols[1][4].area, 6);
  EXPECT_EQ(+gSubPatrols[1][4].state, 0);
}

}  // namespace
