/*
 * Guards the layout of the world's records and the state WorldClear leaves behind. Sizes and byte
 * offsets are fixed because the records are read as raw file bytes. The clearing test first fills
 * the tables with a world in play, so that a field WorldClear forgets shows up as a leftover
 * value.
 */
#include "core/world/world.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(World, RecordSizesAndTableShapes) {
  EXPECT_EQ(sizeof(Ship), 367u);
  EXPECT_EQ(sizeof(TaskForce), 156u);
  EXPECT_EQ(sizeof(Base), 213u);
  EXPECT_EQ(sizeof(Contact), 26u);
  EXPECT_EQ(sizeof(SubPatrol), 30u);
  // One slot more than the 200 entries of gShipBlock96: the last is a scratch slot.
  EXPECT_EQ(sizeof(gShips) / sizeof(gShips[0]), 201u);
  EXPECT_EQ(sizeof(gTaskForces), 2u * 10u * 156u);
  EXPECT_EQ(sizeof(gBases), 18u * 213u);
  EXPECT_EQ(sizeof(gContacts), 2u * 20u * 26u);
  EXPECT_EQ(sizeof(gSubPatrols), 2u * 20u * 30u);
  EXPECT_EQ(sizeof(gShipBlock96), 200u * 96u);
}

// The records are file images: a field must sit at its byte offset in
// little-endian order, whatever the compiler would prefer.
TEST(World, FieldsReadFromTheirFileBytes) {
  // Bytes not set below stay zero, so a field read from a wrong offset is unlikely to match.
  uint8_t image[sizeof(Ship)] = {};
  const int32_t list = -12345;
  const float heading = 271.5f;
  std::memcpy(image + 174, &list, 4);
  std::memcpy(image + 94, &heading, 4);
  image[26] = 0xFF;        // status -1
  image[363] = 0x10;       // damage 0x2710 = 10000
  image[364] = 0x27;
  // Aircraft slots start at byte 221 and take 10 bytes each, so slot 1 starts at 231 and its
  // hangar count is at 238.
  image[221 + 10] = 3;     // second aircraft slot: type 3
  image[221 + 10 + 7] = 9; // ... and 9 in the hangar
  Ship s;
  std::memcpy(&s, image, sizeof s);
  // The unary plus makes a temporary copy: a packed field may be unaligned and cannot bind to the
  // reference EXPECT_EQ takes. It also turns 8-bit fields into int, so a failure prints a number.
  EXPECT_EQ(+s.floodMomentRows, list);
  EXPECT_FLOAT_EQ(+s.heading, heading);
  EXPECT_EQ(+s.status, SHIPSTATUS_NONE);
  EXPECT_EQ(+s.damage, 10000);
  EXPECT_EQ(+s.aircraft[1].type, 3);
  EXPECT_EQ(+s.aircraft[1].inHangar, 9);
}

TEST(World, NationsFightOnTheirSides) {
  EXPECT_EQ(gNationSide[NATION_GERMAN], SIDE_AXIS);
  EXPECT_EQ(gNationSide[NATION_ITALIAN], SIDE_AXIS);
  EXPECT_EQ(gNationSide[NATION_BRITISH], SIDE_ALLIES);
  EXPECT_EQ(gNationSide[NATION_FRENCH], SIDE_ALLIES);
  EXPECT_EQ(gNationSide[NATION_RUSSIAN], SIDE_ALLIES);
}

// Fills every table with a played-looking world, as a half-read file would
// leave it.
void FillWorld() {
  // A nonzero pattern in each byte means no ship field can look cleared by chance; the status is
  // then set to a real value.
  std::memset(gShips, 0x11, sizeof gShips);
  for (Ship& s : gShips) s.status = SHIPSTATUS_ACTIVE;
  gShipCount = 120;
  gSideShipRange[0] = 0;
  gSideShipRange[1] = 59;
  gSideShipRange[2] = 60;
  gSideShipRange[3] = 119;
  gOwnShipRange[0] = 60;
  gOwnShipRange[1] = 119;
  gEnemyShipRange[0] = 0;
  gEnemyShipRange[1] = 59;
  std::memset(gShipClassId, 7, sizeof gShipClassId);
  std::memset(gTaskForces, 0x22, sizeof gTaskForces);
  // Zero is no empty state here: a base with state 0 is in use, and so is a patrol, so WorldClear
  // has to write -1 over it.
  std::memset(gBases, 0x00, sizeof gBases);
  gBaseCount = 18;
  std::memset(gContacts, 0x01, sizeof gContacts);
  std::memset(gSubPatrols, 0x00, sizeof gSubPatrols);
  gCurrentShip = 61;
  gCurrentUnit = 3;
}

TEST(World, ClearLeavesNothingInPlay) {
  FillWorld();
  WorldClear();

  EXPECT_EQ(gShipCount, 0);
  for (int16_t v : gSideShipRange) EXPECT_EQ(v, -1);
  EXPECT_EQ(gOwnShipRange[0], -1);
  EXPECT_EQ(gOwnShipRange[1], -1);
  EXPECT_EQ(gEnemyShipRange[0], -1);
  EXPECT_EQ(gEnemyShipRange[1], -1);
  EXPECT_EQ(gCurrentShip, -1);
  EXPECT_EQ(gCurrentUnit, -1);
  EXPECT_EQ(gBaseCount, 0);

  // Runs over the table's slots, not gShipCount, which is already 0 and would skip them all.
  for (int32_t i = 0; i < kShipSlots; ++i) {  // the scratch slot included
    const Ship& s = gShips[i];
    EXPECT_EQ(+s.status, SHIPSTATUS_NONE) << "slot " << i;
    // References are cleared to -1 because 0 is a valid index: plain zeroing would leave each ship
    // in task force 0 and aiming at ship 0.
    EXPECT_EQ(+s.taskForce, -1);
    EXPECT_EQ(+s.mainTarget, -1);
    EXPECT_EQ(+s.secondaryTarget, -1);
    EXPECT_EQ(+s.name[0], '\0');
    EXPECT_EQ(+s.damage, 0);
    for (const DamageControlTeam& t : s.dcTeams) EXPECT_EQ(+t.state, kDcTeamNone);
    for (const PumpAssignment& p : s.pumps) EXPECT_EQ(+p.mode, -1);
    for (const AircraftSlot& a : s.aircraft) {
      EXPECT_EQ(+a.type, kAircraftSlotFree);
      EXPECT_EQ(+a.onDeck, 0);
    }
  }
  for (int32_t side = 0; side < kSideCount; ++side) {
    for (const TaskForce& tf : gTaskForces[side]) {
      EXPECT_EQ(+tf.flagship, -1);
      // Each route point is checked, not just the first, so no old leg can survive behind a
      // cleared start.
      for (const TfRoutePoint& p : tf.route) EXPECT_EQ(+p.x, -1);
    }
    for (const Contact& c : gContacts[side]) EXPECT_EQ(+c.state, kContactFree);
    for (const SubPatrol& p : gSubPatrols[side]) EXPECT_EQ(+p.state, -1);
  }
  for (const Base& b : gBases) {
    EXPECT_EQ(+b.state, -1);
    EXPECT_EQ(+b.airRadar, -1);  // 0 would mean "has air radar"
    EXPECT_EQ(+b.surfaceRadar, 0);
    for (const AircraftSlot& a : b.aircraft) EXPECT_EQ(+a.type, kAircraftSlotFree);
  }
}

}  // namespace
