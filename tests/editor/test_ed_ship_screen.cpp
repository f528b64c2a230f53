// The SHIP screen's slots: adding from the roster up to the limits,
// removing with the task forces and guides kept on their ships, the
// browse, and the step rules of its dialogs.
#include <cstring>
#include <string>

#include "editor/ed_class.h"
#include "editor/ed_roster.h"
#include "editor/ed_ship.h"
#include "editor/ed_screen.h"
#include "editor/ed_tf.h"
#include "tests/editor/ed_fixture.h"

namespace {

class EdShipScreenTest : public edtest::EdTest {
 protected:
  void SetUp() override {
    EdTest::SetUp();
    gEdSide = 1;
    gEdShip = -1;
  }
  // The last slot is included in the range, so an empty side, whose last slot is -1, counts 0.
  static int32_t Slots() { return gEdSideRange[1][1] + 1; }
};

TEST_F(EdShipScreenTest, AddTakesTheRowsFreeRosterEntryAndAppendsASlot) {
  // This is a copy, because the add changes the entry's freeMark from -1 to 0.
  const ShipNameEntry first = gEdShipNames[1][0];
  ASSERT_NE(first.shipClass, -1);
  ASSERT_TRUE(EdShipAddFromRoster(0, 3, 5));
  EXPECT_EQ(gEdSideRange[1][0], 0);
  EXPECT_EQ(gEdSideRange[1][1], 0);
  EXPECT_EQ(gEdShip, 0);
  const ScenarioShip s = gEdShips[1][0];
  EXPECT_EQ(+s.shipClass, +first.shipClass);
  EXPECT_EQ(std::strncmp(s.name, first.name, sizeof s.name), 0);
  EXPECT_EQ(+s.base, 3);
  EXPECT_EQ(+s.arrivalDelay, 5);
  EXPECT_EQ(+s.rosterEntry, 0);
  // The add leaves gEdClass holding the new ship's class, and the ship starts with its fuel at
  // that class's capacity.
  EXPECT_EQ(+s.fuel, static_cast<int32_t>(gEdClass.tmpl.fuelCapacity));
  EXPECT_EQ(+gEdShipNames[1][0].freeMark, 0) << "the name is taken";
  // Row 0 is now the second entry.
  ASSERT_TRUE(EdShipAddFromRoster(0, 3, 0));
  // Rows count only the free names. Entry 0 was taken by the first add, so the same row 0 now
  // means entry 1.
  EXPECT_EQ(+gEdShips[1][1].rosterEntry, 1);
  EXPECT_FALSE(EdShipAddFromRoster(kEdRosterEntries, 3, 0)) << "a row past the free names adds nothing";
  EXPECT_EQ(Slots(), 2);
}

TEST_F(EdShipScreenTest, NoSideGoesPast150ShipsNorTheScenarioPast200) {
  gEdSideRange[1][0] = 0;
  // The range ends at the last slot, not the count: kEdShipsPerSide - 2 is 149 ships and leaves
  // room for one, kEdShipsPerSide - 1 is the full 150.
  gEdSideRange[1][1] = kEdShipsPerSide - 2;
  EXPECT_TRUE(EdShipRoomForOne());
  gEdSideRange[1][1] = kEdShipsPerSide - 1;
  EXPECT_FALSE(EdShipRoomForOne()) << "150 ships on a side";
  EXPECT_FALSE(EdShipAddFromRoster(0, 0, 0));
  // Last slots of 99 and 99 are 100 + 100 = 200 ships, so the total refuses although neither side
  // is full. With 98 on one side there are 199, and one more fits.
  gEdSideRange[1][1] = 99;
  gEdSideRange[0][0] = 0;
  gEdSideRange[0][1] = 99;
  EXPECT_FALSE(EdShipRoomForOne()) << "200 ships in all";
  gEdSideRange[0][1] = 98;
  EXPECT_TRUE(EdShipRoomForOne());
}

TEST_F(EdShipScreenTest, RemovingKeepsTaskForcesAndGuidesOnTheirShips) {
  for (int32_t k = 0; k < 4; ++k) ASSERT_TRUE(EdShipAddFromRoster(0, -1, -1));
  // Task force 2 led by slot 3 with guide 3; task force 5 led by slot 1.
  TaskForce a = gEdTail.taskForces[1][2];
  a.flagship = 3;
  a.guide = 3;
  gEdTail.taskForces[1][2] = a;
  TaskForce b = gEdTail.taskForces[1][5];
  b.flagship = 1;
  b.guide = 1;
  gEdTail.taskForces[1][5] = b;
  // Slot 2 follows slot 1 as its guide. After slot 0 goes, that ship sits in slot 1 and its guide
  // must read 0, so both the record and the number inside it have to move.
  for (int32_t k : {1, 2}) {
    gEdShips[1][k].taskForce = 5;
    gEdShips[1][k].guide = 1;
  }
  gEdShips[1][3].taskForce = 2;
  gEdShips[1][3].guide = 3;
  // The radar bytes of both sides lie in one row, side 1 after side 0, so a slot's byte is at side
  // times kRadarBytesPerSide plus the slot.
  gEdTail.radar[0][1 * kRadarBytesPerSide + 3] = 1;
  // The name is copied out because the removal moves the ship to another slot.
  const std::string lastName = gEdShips[1][3].name;

  // Removing slot 0 moves every later ship down by one, so flagship 3 must become 2 and flagship 1
  // must become 0. A stale number would hand the task force to a different ship.
  gEdShip = 0;  // before both flagships
  gEdTf = 5;
  EdShipRemoveCurrent();
  EXPECT_EQ(Slots(), 3);
  EXPECT_EQ(+gEdTail.taskForces[1][2].flagship, 2) << "the task force stays on the same ship";
  EXPECT_EQ(+gEdTail.taskForces[1][2].guide, 2);
  EXPECT_EQ(+gEdTail.taskForces[1][5].flagship, 0);
  EXPECT_EQ(+gEdShips[1][1].guide, 0);
  EXPECT_EQ(+gEdShips[1][2].name, lastName);
  EXPECT_EQ(+gEdTail.radar[0][1 * kRadarBytesPerSide + 2], 1) << "the radar grades move with the ship";
  EXPECT_EQ(gEdShip, 2) << "the previous ship, wrapping to the last";
  EXPECT_EQ(gEdTf, 2);

  // The ship that was in slot 1 is now in slot 0. Losing a flagship does not promote another
  // member: the task force ends, and the remaining ship moves down into slot 0 with no task force.
  gEdShip = 0;  // the flagship of task force 5
  gEdTf = 5;
  EdShipRemoveCurrent();
  EXPECT_EQ(+gEdTail.taskForces[1][5].flagship, -1) << "its task force is dissolved";
  EXPECT_EQ(+gEdShips[1][0].taskForce, -1) << "and its other ship is left without one";
  EXPECT_EQ(gEdTf, +gEdShips[1][gEdShip].taskForce);

  // Two ships are left, so two more removals empty the side, and both ends of its range go back to
  // -1.
  EdShipRemoveCurrent();
  EdShipRemoveCurrent();
  EXPECT_EQ(gEdSideRange[1][0], -1);
  EXPECT_EQ(gEdSideRange[1][1], -1);
  EXPECT_EQ(gEdShip, -1);
  // Each of the four adds took row 0, which used up roster entries 0 to 3 in turn.
  for (int32_t e = 0; e < 4; ++e) EXPECT_EQ(+gEdShipNames[1][e].freeMark, -1) << "every name is free again";
}

TEST_F(EdShipScreenTest, NextAndPreviousWrapOverTheSidesSlots) {
  EXPECT_EQ(EdShipNextSlot(), -1);
  EXPECT_EQ(EdShipPrevSlot(), -1);
  for (int32_t k = 0; k < 3; ++k) ASSERT_TRUE(EdShipAddFromRoster(0, -1, -1));
  gEdShip = 2;
  EXPECT_EQ(EdShipNextSlot(), 0);
  gEdShip = 0;
  EXPECT_EQ(EdShipPrevSlot(), 2);
  // This gives 1 and not 0 because EdShipPrevSlot only returned a slot; gEdShip is still 0.
  EXPECT_EQ(EdShipNextSlot(), 1);
}

// A cargo step that would overfill the ship is refused, not cut short: 160 troops + 50 supplies =
// 210 is above 200, so 150 stays. In the supply step 10 troops weigh 100, and 110 + 100 = 210 is
// refused too, while 5 troops give 110 + 50 = 160 and pass. Arrival wraps between 0 and 199. Fuel
// stops at the exact capacity, 1,000, and not at a multiple of ten below it.
TEST_F(EdShipScreenTest, TheDialogsStepRules) {
  const struct {
    const char* name;
    int32_t got, want;
  } cases[] = {
      {"arrival 199 up", EdStepArrival(199, 1), 0},
      {"arrival 0 down", EdStepArrival(0, -1), 199},
      {"troops within the capacity", EdStepCargoTroops(100, 50, 200, 1), 110},
      {"troops plus supplies above the capacity", EdStepCargoTroops(150, 50, 200, 1), 150},
      {"troops past 2999", EdStepCargoTroops(2995, 0, 100000, 1), 2990},
      {"supplies count troops ten times", EdStepCargoSupplies(100, 10, 200, 1), 100},
      {"supplies within the capacity", EdStepCargoSupplies(100, 5, 200, 1), 110},
      {"supplies down at 0", EdStepCargoSupplies(0, 0, 200, -1), 0},
      {"fuel at most the capacity", EdStepShipFuel(995, 1000, 1), 1000},
      {"fuel down below 0", EdStepShipFuel(5, 1000, -1), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(+c.got, +c.want) << c.name;
}

TEST_F(EdShipScreenTest, PortAndTaskForceFieldsStepThroughWhatIsInUse) {
  gEdSide = 1;
  std::vector<int32_t> ports;
  for (int32_t b = 0; b < EdBaseCount(); ++b) {
    Base base = gEdTail.bases[b];
    // Even-numbered bases are made active and odd ones inactive, so the stepping has bases of the
    // right side that it must pass over.
    base.state = static_cast<int8_t>(b % 2 == 0 ? 0 : -1);
    gEdTail.bases[b] = base;
    if (base.state == 0 && gNationSide[base.nation] == 1) ports.push_back(b);
  }
  ASSERT_GE(ports.size(), 2u);
  EXPECT_EQ(EdStepPort(-1, 1), ports.front());
  // Stepping up goes from the last port straight to the first, while stepping down passes through
  // NONE (-1) between them.
  EXPECT_EQ(EdStepPort(ports.back(), 1), ports.front()) << "wraps to the first";
  EXPECT_EQ(EdStepPort(ports.front(), -1), -1) << "below the first is NONE";
  EXPECT_EQ(EdStepPort(-1, -1), ports.back()) << "and from NONE the highest";
  EXPECT_EQ(EdStepPort(ports[1], -1), ports[0]);

  // A flagship other than -1 is what marks a task force as in use, so giving 2 and 6 one makes
  // them the stops of the field.
  for (int32_t t : {2, 6}) gEdTail.taskForces[1][t].flagship = 0;
  EXPECT_EQ(EdStepTfField(2, 1), 6);
  EXPECT_EQ(EdStepTfField(6, 1), 2);
  EXPECT_EQ(EdStepTfField(2, -1), 6);
  EXPECT_EQ(EdTfFirstInUse(), 2);
}

}  // namespace

namespace {

TEST_F(EdShipScreenTest, TaskForceMembersListCarriersFirstAndRemoveFreesTheSlot) {
  // Three ships of different types in task force 4, led by the last.
  int32_t added = 0;
  int32_t types[3] = {-1, -1, -1};
  // The types must differ because the order check below asks for strictly rising ranks. A
  // shipClass of -1 ends the roster.
  for (int32_t row = 0; added < 3 && row < 200; ++row) {
    const ShipNameEntry& e = gEdShipNames[1][row];
    if (e.shipClass == -1) break;
    const int32_t type = EdClassType(e.shipClass);
    bool seen = false;
    for (int32_t t : types) seen = seen || t == type;
    if (seen) continue;
    types[added++] = type;
  }
  ASSERT_EQ(added, 3);
  for (int32_t k = 0; k < 3; ++k) {
    int32_t row = 0;
    // The add takes a row among the free names, so the free entries before the wanted one are
    // counted; names taken by earlier rounds are skipped.
    for (int32_t e = 0, free = 0; gEdShipNames[1][e].shipClass != -1; ++e) {
      if (gEdShipNames[1][e].freeMark != -1) continue;
      if (EdClassType(gEdShipNames[1][e].shipClass) == types[k]) {
        row = free;
        break;
      }
      ++free;
    }
    ASSERT_TRUE(EdShipAddFromRoster(row, -1, -1));
    gEdShips[1][k].taskForce = 4;
  }
  gEdTail.taskForces[1][4].flagship = 2;
  gEdTf = 4;
  ASSERT_EQ(EdTfBuildMemberList(), 3);
  constexpr int32_t kOrder[8] = {5, 0, 1, 2, 3, 4, 7, 6};
  auto rank = [&](int32_t type) {
    for (int32_t i = 0; i < 8; ++i)
      if (kOrder[i] == type) return i;
    return 8;
  };
  int32_t previous = -1;
  for (int32_t row = 0; row < 3; ++row) {
    // The rows are sorted, so a row's number does not tell its ship; the slot is found by looking
    // for the ship's name in the text.
    int32_t slot = -1;
    for (int32_t k = 0; k < 3; ++k) {
      const std::string name = gEdShips[1][k].name;
      if (std::string(gEdTfRows[row]).find(name) != std::string::npos) slot = k;
    }
    ASSERT_NE(slot, -1) << gEdTfRows[row];
    const int32_t r = rank(EdClassType(gEdShips[1][slot].shipClass));
    EXPECT_GT(r, previous) << "rows go by type, carriers first";
    previous = r;
    const std::string prefix = slot == 2 ? "* " : std::string("\x01   ");
    EXPECT_EQ(std::string(gEdTfRows[row]).substr(0, prefix.size()), prefix);
    EXPECT_NE(std::string(gEdTfRows[row]).find(EdTypeAbbrev(EdClassType(gEdShips[1][slot].shipClass))),
              std::string::npos);
  }
  // A click on a row makes the ship current on the SHIP screen.
  gEdScreenRequest = 1;
  EdTfMemberSelect(nullptr, 0);
  EXPECT_EQ(gEdScreenRequest, 0);
  EXPECT_EQ(gEdTf, 4);

  gEdTf = 4;
  gEdShips[1][0].guide = 2;
  EdTfRemoveCurrent();
  EXPECT_EQ(+gEdTail.taskForces[1][4].flagship, -1);
  for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(+gEdShips[1][k].taskForce, -1);
  EXPECT_EQ(+gEdShips[1][0].guide, 2) << "the guide stays for a later layout";
  EXPECT_EQ(gEdTf, -1);
}

}  // namespace
