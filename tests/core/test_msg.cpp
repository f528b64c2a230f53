// Event messages: the ring of 100 with its side filter, the bar texts and
// the notice boxes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/msg.h"
#include "core/txt.h"
#include "core/world/calendar.h"
#include "core/world/world.h"

namespace {

// Builds a small two-sided world with named ships, task forces and a base, then checks messages at
// three points: what MsgPost lets into the ring, what MsgComposeText makes of an entry, and what
// MsgShowPopup prints. The player is side 0, which the side filter and several texts depend on.
class MsgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WorldClear();
    gPlayerSide = 0;
    gShipCount = 4;
    // Ships 0 and 1 belong to side 0, ships 2 and 3 to side 1.
    gSideShipRange[0] = 0;
    gSideShipRange[1] = 1;
    gSideShipRange[2] = 2;
    gSideShipRange[3] = 3;
    for (int32_t i = 0; i < 4; ++i) {
      std::snprintf(gShips[i].name, sizeof gShips[i].name, "SHIP%d", i);
      gShips[i].status = SHIPSTATUS_ACTIVE;
    }
    std::snprintf(gTaskForces[0][2].name, sizeof gTaskForces[0][2].name, "TF 103");
    std::snprintf(gTaskForces[1][0].name, sizeof gTaskForces[1][0].name, "FORCE H");
    std::snprintf(gBases[4].name, sizeof gBases[4].name, "MALTA");
    gBombardQuiet = 0;
    // The first three fields are second, minute and hour, so posted entries are stamped 14:30:07.
    gClock = GameClock{7, 30, 14, 1, 4, 2};
    MsgQueueReset();
  }

  // Composes an entry directly, bypassing the ring and its side filter. A refusal gives
  // "<nothing>", which keeps it apart from a message that is accepted but has empty text.
  static std::string Text(int16_t code, int32_t a1, int32_t a2 = -1, int32_t a3 = -1) {
    MsgEntry e{};
    e.code = code;
    e.args[0] = a1;
    e.args[1] = a2;
    e.args[2] = a3;
    char line[kMsgLineBytes];
    bool sound = true;
    if (!MsgComposeText(e, line, sound)) return "<nothing>";
    return std::string(line) + (sound ? "" : " <silent>");
  }

  // The box is read back from stderr as "notice: " and three lines parted by bars; an empty result
  // means no box was shown.
  static std::string Popup(int16_t code, int16_t a1, int16_t a2 = -1, int16_t a3 = -1) {
    testing::internal::CaptureStderr();
    MsgShowPopup(code, a1, a2, a3);
    return testing::internal::GetCapturedStderr();
  }

  // Expected texts take the ship label from the same formatter, so they do not depend on how a
  // label is laid out.
  static std::string Label(int16_t ship) { return TxtShipLabel(0, ship); }
};

// The hundredth post fills slot 99 and wraps the write position to 0. The oldest slot is already 1
// by then, because slot 0 is the next to be overwritten; one more post moves both on by one.
TEST_F(MsgTest, RingGivesUpItsOldestEntryWhenItWraps) {
  for (int32_t i = 0; i < 100; ++i) MsgPost(MSG_SUNK, 0, -1, -1);
  EXPECT_EQ(gMsgWritePos, 0);
  EXPECT_EQ(gMsgOldest, 1);
  EXPECT_EQ(gMsgHighest, 99);
  EXPECT_EQ(gMsgUnread, 100);
  MsgPost(MSG_SINKING, 1, -1, -1);
  EXPECT_EQ(gMsgRing[0].code, MSG_SINKING);
  EXPECT_EQ(gMsgRing[0].hour, 14);
  EXPECT_EQ(gMsgRing[0].minute, 30);
  EXPECT_EQ(gMsgRing[0].second, 7);
  // The unary plus hands EXPECT_EQ a promoted copy, so no reference is bound to the member itself.
  EXPECT_EQ(+gMsgRing[0].args[0], 1);
  EXPECT_EQ(gMsgWritePos, 1);
  EXPECT_EQ(gMsgOldest, 2);

  // Stepping back from slot 5 with a message up stops at the oldest slot.
  gMsgShown = 5;
  // With a message up, the first step back already moves: 5 to 4, 3 and 2, where the oldest slot
  // ends the walk after three steps.
  gMsgBarFlags[0] = kMsgBarUp;
  int32_t steps = 0;
  while (MsgPrevious()) ++steps;
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(gMsgShown, 2);
  EXPECT_TRUE(gMsgBarFlags[0] & kMsgBarRecalled);
}

TEST_F(MsgTest, NextStopsAtTheNewestAndPreviousFirstRecallsTheShownOne) {
  for (int32_t i = 0; i < 3; ++i) MsgPost(MSG_SUNK, 0, -1, -1);
  EXPECT_FALSE(MsgNext());  // nothing shown yet
  gMsgShown = 0;
  EXPECT_TRUE(MsgNext());
  EXPECT_TRUE(MsgNext());
  EXPECT_EQ(gMsgShown, 2);
  EXPECT_FALSE(MsgNext());
  gMsgBarFlags[0] = 0;  // no message up: PREVIOUS brings back `shown` itself
  EXPECT_TRUE(MsgPrevious());
  EXPECT_EQ(gMsgShown, 2);
}

// The first argument is a ship for the ship orders and a side for the task force orders, so 1
// passes in the former and is dropped in the latter. Sinkings are heard whichever side owns the
// ship.
TEST_F(MsgTest, SideFilterDropsWhatTheOtherSideShouldNotHear) {
  struct Case {
    int16_t code, a1;
    bool queued;
  } cases[] = {
      {MSG_SHIP_ORDERS_DONE, 1, true},  {MSG_SHIP_ORDERS_DONE, 2, false}, {MSG_TF_ORDERS_DONE, 0, true},
      {MSG_TF_ORDERS_DONE, 1, false},   {MSG_AIRCRAFT_SPOTTED, 1, false}, {MSG_SEARCH_AIRCRAFT_SPOTTED, 1, true},
      {MSG_SEARCH_AIRCRAFT_SPOTTED, 0, true}, {MSG_TF_FUEL_LOW, 1, false}, {MSG_SUNK, 3, true},
  };
  for (const Case& c : cases) {
    // Starting from an empty ring makes a write position of 1 proof that the post was queued.
    MsgQueueReset();
    MsgPost(c.code, c.a1, -1, -1);
    EXPECT_EQ(gMsgWritePos == 1, c.queued) << c.code << " " << c.a1;
  }
  // The quiet flag survives MsgQueueReset and holds back the three bomb hits, while a torpedo hit
  // still gets through.
  gBombardQuiet = 1;
  MsgQueueReset();
  for (int16_t code : {MSG_BOMB_NEAR_HIT, MSG_BOMB_PENETRATING_HIT, MSG_BOMB_EXPLODING_HIT}) MsgPost(code, 0, -1, -1);
  EXPECT_EQ(gMsgWritePos, 0);
  MsgPost(MSG_TORP_EXPLODING_HIT, 0, -1, -1);
  EXPECT_EQ(gMsgWritePos, 1);
}

TEST_F(MsgTest, NewMessageAfterARecallIsShownNext) {
  MsgPost(MSG_SUNK, 0, -1, -1);
  MsgPost(MSG_SUNK, 1, -1, -1);
  gMsgShown = 0;
  gMsgBarFlags[0] = kMsgBarRecalled;
  MsgPost(MSG_SUNK, 2, -1, -1);
  // The post drops the backlog: shown is set to the slot just before the new one, 2 - 1 = 1, and
  // only the new message counts as unread.
  EXPECT_EQ(gMsgUnread, 1);
  EXPECT_EQ(gMsgShown, 1);  // the automatic advance moves on to slot 2
  EXPECT_FALSE(gMsgBarFlags[0] & kMsgBarRecalled);
}

TEST_F(MsgTest, BarTextsAreComposedFromTheTable) {
  EXPECT_EQ(Text(MSG_SUNK, 0), Label(0) + " HAS SUNK.");
  EXPECT_EQ(Text(MSG_COLLIDED, 0, 2), Label(0) + "AND " + Label(2) + " HAVE COLLIDED.");
  EXPECT_EQ(Text(MSG_TF_FUEL_RETURNING, 0, 2), "TF 103 FUEL LOW - RETURNING TO BASE.");
  EXPECT_EQ(Text(MSG_TF_UNLOADING_AT, 1, 0, 4), "FORCE H UNLOADING AT MALTA.");
  EXPECT_EQ(Text(MSG_ENEMY_UNLOADING_AT, 4), " ENEMY UNLOADING AT MALTA.");
  EXPECT_EQ(Text(MSG_TF_BOMBARDING, 0, 2, 4), "TF 103 BOMBARDING MALTA");
  // The value 204 yields the name of base 4, so bases are offset by 200 in this argument.
  EXPECT_EQ(Text(MSG_AIRCRAFT_READY, 204), "MALTA AIRCRAFT READY.");
  EXPECT_EQ(Text(MSG_DROPPED_FROM_TF, 0, 2, 1), Label(1) + " DROPPED FROM TF 103.");
  // The ship's side picks the wording: ship 1 is the player's and is the victim, ship 3 is the
  // enemy's and is the target.
  EXPECT_EQ(Text(MSG_SUB_ATTACK, 1), Label(1) + "TORPEDOED BY SUBMARINE.");
  EXPECT_EQ(Text(MSG_SUB_ATTACK, 3), "SUBMARINE REPORTS ATTACKING " + Label(3));
  // The second argument tells who made the sighting: 1 a coastwatcher, 2 the task force and 3 the
  // base indexed by the third argument.
  EXPECT_EQ(Text(MSG_SEARCH_AIRCRAFT_SPOTTED, 0, 1, -1), "ENEMY SEARCH AIRCRAFT SPOTTED BY COASTWATCHER. <silent>");
  EXPECT_EQ(Text(MSG_AIRCRAFT_SPOTTED, 0, 2, 2), "ENEMY AIRCRAFT SPOTTED BY TF 103. <silent>");
  EXPECT_EQ(Text(MSG_AIRCRAFT_SPOTTED, 0, 3, 4), "ENEMY AIRCRAFT SPOTTED BY MALTA. <silent>");
  EXPECT_EQ(Text(MSG_PLANE_SHOT_DOWN, 1, 0), "SEARCH PLANE SHOT DOWN.");
  EXPECT_EQ(Text(MSG_CONTACT_LOST, -1), "CONTACT LOST.");
  EXPECT_EQ(Text(MSG_ENEMY_SPOTTED, -1), "<nothing>");
  EXPECT_EQ(Text(21, -1), "");        // no text: only the time and the dash
  EXPECT_EQ(Text(MSG_TIME_EXPIRED, -1), "");
  EXPECT_EQ(Text(99, -1), "");        // outside the table
}

TEST_F(MsgTest, PopupsShowTheirThreeLinesAndCodesWithoutABoxShowNothing) {
  EXPECT_EQ(Popup(MSG_TIME_EXPIRED, -1), "notice: GAME OVER | TIME EXPIRED. | \n");
  EXPECT_EQ(Popup(MSG_ENEMY_SPOTTED, -1), "notice: ENEMY SPOTTED. |  | \n");
  EXPECT_EQ(Popup(MSG_GROUND_FIGHTING, 120, 85, 4),
            "notice:  FIGHTING REPORTED ON MALTA | 120 ALLIED TROOPS LOST. | 85 AXIS TROOPS LOST.\n");
  EXPECT_EQ(Popup(MSG_TF_LEAVING_AREA, 0, 2),
            "notice: TF 103 |  IS TRYING TO LEAVE AREA |  AWAITING ORDERS.\n");
  EXPECT_EQ(Popup(MSG_OUT_OF_SUPPLIES, 4, 300), "notice: MALTA | OUT OF SUPPLIES | 300 TROOPS LOST.\n");
  EXPECT_EQ(Popup(MSG_AIRSTRIKE_STARTING, 1, 0, 0), "notice: " + Label(0) + " |  UNDER AIR ATTACK. | \n");
  // Once the ship belongs to a task force, the box names the force instead of the ship.
  gShips[0].taskForce = 2;
  EXPECT_EQ(Popup(MSG_AIRSTRIKE_STARTING, 1, 0, 0), "notice: TF 103 |  UNDER AIR ATTACK. | \n");
  EXPECT_EQ(Popup(MSG_TUBE_LOADED, 0), "");
  EXPECT_EQ(Popup(MSG_TF_UNLOADING_AT, 0, 2, 4), "");
  EXPECT_EQ(Popup(MSG_PORT_EVENT, 4), "");
  // Codes without a box are not diverted to the ring here, unlike the fuel event in the next test.
  EXPECT_EQ(gMsgWritePos, 0);
}

// Ship 1 is on the player's side, so the diverted message also passes the side filter and lands in
// slot 0.
TEST_F(MsgTest, FuelAndMagazineEventsWithoutABoxGoToTheBar) {
  EXPECT_EQ(Popup(MSG_SHIP_OUT_OF_FUEL, 1), "");
  ASSERT_EQ(gMsgWritePos, 1);
  EXPECT_EQ(gMsgRing[0].code, MSG_SHIP_OUT_OF_FUEL);
  EXPECT_EQ(Text(gMsgRing[0].code, gMsgRing[0].args[0]), Label(1) + " OUT OF FUEL.");
}

}  // namespace
