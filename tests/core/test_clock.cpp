// The game clock: its boundaries, the calendar, the end date, the daily
// upkeep and the fuel burn.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/clock.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/world/activity.h"
#include "core/world/calendar.h"
#include "core/world/cust.h"
#include "core/world/rand.h"
#include "core/world/weather.h"
#include "core/world/world.h"

namespace {

// The clock, the ships and the settings are globals, so SetUp puts back the ones these tests rely
// on before each of them. The fixed random seed makes a run repeatable.
class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WorldClear();
    CustSetDefaults();
    RandSeed(1234);
    gFastMode = 0;
    // A torpedo in the water keeps the fast-mode test from speeding up the
    // clock of the empty world.
    std::memset(gActivityFlags, 0, sizeof gActivityFlags);
    gActivityFlags[ACTIVITY_TORPEDOES] = 1;
    gSessionState = 0;
    gPlayerSide = 0;
    gWeather = Weather{3, 0, 90.0f, 8};
    // The last minute of 1945, as years count from 1939 and months from 0. It lies well after the
    // times most tests set, so the game does not expire under them.
    gEndDate = CalendarDate{6, 11, 31, 23, 59, 0};
    MsgQueueReset();
  }
  static void Set(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second) {
    // The clock record starts with the second and ends with the year, the reverse of this
    // function's arguments.
    gClock = GameClock{second, minute, hour, day, month, year};
  }
  static void ExpectClock(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second) {
    // The unary plus hands the macro a plain int copy instead of a reference to the field itself.
    EXPECT_EQ(+gClock.year, year);
    EXPECT_EQ(+gClock.month, month);
    EXPECT_EQ(+gClock.day, day);
    EXPECT_EQ(+gClock.hour, hour);
    EXPECT_EQ(+gClock.minute, minute);
    EXPECT_EQ(+gClock.second, second);
  }
  // Two ships of side 0, one of side 1.
  static void ThreeShips() {
    // The ranges are pairs of first and last index, both inclusive: ships 0 and 1 for side 0, ship
    // 2 alone for side 1.
    gShipCount = 3;
    gSideShipRange[0] = 0;
    gSideShipRange[1] = 1;
    gSideShipRange[2] = 2;
    gSideShipRange[3] = 2;
    for (int32_t i = 0; i < 3; ++i) {
      gShips[i].status = SHIPSTATUS_ACTIVE;
      gShips[i].cruiseSpeed = 15;
      // At cruise speed 60 an hour makes one unit for each minute's burn, which keeps the expected
      // fuel figures simple.
      gShips[i].fuelPerHour = 60.0f;
      gShips[i].fuelCapacity = 1000.0f;
      gShips[i].fuel = 900.0f;
      gShips[i].speed = 15;
    }
  }
};

// Each case is a single tick from the last second before a rollover. Months count from 0 and years
// from 1939, so {28, 1, 1} at the end of a record is 28 February 1940.
TEST_F(ClockTest, CalendarBoundaries) {
  struct Case {
    GameClock from, to;
  } cases[] = {
      {{4, 10, 8, 3, 4, 2}, {5, 10, 8, 3, 4, 2}},
      {{59, 10, 8, 3, 4, 2}, {0, 11, 8, 3, 4, 2}},
      {{59, 59, 8, 3, 4, 2}, {0, 0, 9, 3, 4, 2}},
      {{59, 59, 23, 30, 3, 2}, {0, 0, 0, 1, 4, 2}},     // 30 April
      {{59, 59, 23, 28, 1, 1}, {0, 0, 0, 29, 1, 1}},    // 28 February 1940
      {{59, 59, 23, 29, 1, 1}, {0, 0, 0, 1, 2, 1}},
      {{59, 59, 23, 28, 1, 2}, {0, 0, 0, 1, 2, 2}},     // 28 February 1941
      {{59, 59, 23, 28, 1, 5}, {0, 0, 0, 29, 1, 5}},    // 1944
      {{59, 59, 23, 31, 11, 3}, {0, 0, 0, 1, 0, 4}},    // New Year
      {{59, 59, 23, 28, 1, 9}, {0, 0, 0, 29, 1, 9}},    // 1948, past the table
  };
  for (const Case& c : cases) {
    gClock = c.from;
    ClockTick();
    EXPECT_EQ(+gClock.second, +c.to.second);
    EXPECT_EQ(+gClock.minute, +c.to.minute);
    EXPECT_EQ(+gClock.hour, +c.to.hour);
    EXPECT_EQ(+gClock.day, +c.to.day);
    EXPECT_EQ(+gClock.month, +c.to.month);
    EXPECT_EQ(+gClock.year, +c.to.year) << c.from.day << "/" << c.from.month << "/" << c.from.year;
  }
}

TEST_F(ClockTest, FastModeTicksTenSecondsOnTheTens) {
  // Removes the torpedo set up by the fixture, which would hold the clock at its normal rate.
  gActivityFlags[ACTIVITY_TORPEDOES] = 0;
  gFastMode = 1;
  // The odd start shows the alignment: the first tick goes from 37 only to 40, the next to 50, and
  // the third carries into minute 21.
  Set(2, 4, 8, 10, 20, 37);
  ClockTick();
  EXPECT_EQ(+gClock.second, 40);
  ClockTick();
  EXPECT_EQ(+gClock.second, 50);
  ClockTick();
  ExpectClock(2, 4, 8, 10, 21, 0);
}

TEST_F(ClockTest, TheEndDateExpiresTheGameFromItsMinuteOn) {
  gEndDate = CalendarDate{2, 4, 8, 10, 30, 0};
  Set(2, 4, 8, 10, 29, 59);
  testing::internal::CaptureStderr();
  ClockTick();
  // This tick brings the clock to 10:30:00 and the game still runs. The end date is met by the
  // tick that starts from there, so the state changes one tick later.
  EXPECT_EQ(gSessionState, 0);
  ClockTick();  // minute 30
  EXPECT_EQ(gSessionState, -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "notice: GAME OVER | TIME EXPIRED. | \n");
  // The tick goes on after the end.
  ExpectClock(2, 4, 8, 10, 30, 1);
}

TEST_F(ClockTest, EveryMinuteRecomputesTheVisualRanges) {
  EnvSetDaylight();
  Set(2, 4, 8, 3, 10, 59);  // night
  // Cleared first, so the value checked below can only come from the tick into the new minute.
  gVisualRange[0][0] = 0;
  ClockTick();
  // In whole numbers, 4000000 becomes 3400000 at 85 percent and then 1530000 at 45 percent.
  EXPECT_EQ(gVisualRange[0][0], 4000000 * 85 / 100 * 45 / 100);
}

TEST_F(ClockTest, ReinforcementsArriveByTheSideSetting) {
  ThreeShips();
  gShips[0].arrivalDelay = 1;
  gShips[1].arrivalDelay = 3;
  gShips[2].arrivalDelay = 1;
  gShips[0].status = gShips[1].status = gShips[2].status = SHIPSTATUS_NONE;
  // Side 0 gets the top setting and side 1 the normal one, so the two sides can be told apart.
  gCustomizer[CUST_REINFORCEMENTS][0] = 4;
  gCustomizer[CUST_REINFORCEMENTS][1] = 2;
  ClockDailyUpkeep();
  EXPECT_EQ(+gShips[0].arrivalDelay, 0);
  EXPECT_EQ(int8_t{gShips[0].status}, SHIPSTATUS_DOCKED);
  // At this setting a day may take one or two off the delay of 3, so both results are accepted;
  // either way the ship has not arrived.
  EXPECT_TRUE(gShips[1].arrivalDelay == 1 || gShips[1].arrivalDelay == 2);
  EXPECT_EQ(int8_t{gShips[1].status}, SHIPSTATUS_NONE);
  EXPECT_EQ(+gShips[2].arrivalDelay, 0);
  ASSERT_EQ(gMsgWritePos, 1);  // one message for the player's side
  EXPECT_EQ(+gMsgRing[0].code, MSG_SHIPS_ARRIVING);

  // The computer's side alone arriving tells the player nothing.
  MsgQueueReset();
  // With ship 1 no longer waiting, ship 2 of the other side is the only arrival of this day.
  gShips[1].arrivalDelay = 0;
  gShips[2].arrivalDelay = 1;
  ClockDailyUpkeep();
  EXPECT_EQ(gMsgWritePos, 0);
}

TEST_F(ClockTest, CarriersGetOneAircraftADayUpToTheirAssignedCount) {
  ThreeShips();
  gShips[1].type = SHIPTYPE_CV;
  // Of 12 assigned, 2 + 1 + 8 = 11 are accounted for, so one is added and the hangar goes from 8
  // to 9. Slot 1 has 1 + 0 + 3 = 4 of 4 and stays at 3.
  gShips[1].aircraft[0] = AircraftSlot{0, 12, 2, 1, 8, 255};
  gShips[1].aircraft[6] = AircraftSlot{1, 5, 0, 0, 0, 255};  // slots 6 and 7 get none
  gShips[1].aircraft[1] = AircraftSlot{2, 4, 1, 0, 3, 255};
  ClockDailyUpkeep();
  EXPECT_EQ(+gShips[1].aircraft[0].inHangar, 9);
  EXPECT_EQ(+gShips[1].aircraft[1].inHangar, 3);
  EXPECT_EQ(+gShips[1].aircraft[6].inHangar, 0);
}

TEST_F(ClockTest, FuelBurnsBySpeedAndLowFuelTurnsComputerShipsHome) {
  ThreeShips();
  gShips[0].speed = 0;
  gShips[1].speed = 30;  // twice the cruise speed
  gShips[2].speed = 15;
  ClockBurnFuel();
  EXPECT_FLOAT_EQ(+gShips[0].fuel, 900.0f);
  // Twice the cruise speed burns two units in the call, against one for ship 2 at cruise speed and
  // none for ship 0 lying still.
  EXPECT_FLOAT_EQ(+gShips[1].fuel, 898.0f);
  EXPECT_FLOAT_EQ(+gShips[2].fuel, 899.0f);

  // Low fuel: the player is told once; a computer ship on its own heads home,
  // one in a task force keeps going.
  gShips[1].fuel = 100.0f;
  gShips[2].fuel = 100.0f;
  gShips[2].homeBase = 3;
  testing::internal::CaptureStderr();
  ClockBurnFuel();
  // The second burn finds the warning flag already set, so the queue still holds one message.
  ClockBurnFuel();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(gMsgWritePos, 1);  // the low-fuel notice has no box: it goes on the bar
  EXPECT_EQ(+gMsgRing[0].code, MSG_SHIP_LOW_ON_FUEL);
  EXPECT_EQ(gShipLowFuelWarned[1], 1);
  EXPECT_EQ(int8_t{gShips[2].order}, ORDER_RETURN_TO_BASE);

  gShips[2].order = ORDER_NONE;
  // Membership of a task force is the only thing changed besides the cleared order, so it alone
  // accounts for the ship keeping its order.
  gShips[2].taskForce = 0;
  ClockBurnFuel();
  EXPECT_EQ(int8_t{gShips[2].order}, ORDER_NONE);

  // Less than the two units this ship burns in a call: the fuel has to stop at zero and not go
  // negative.
  gShips[1].fuel = 0.5f;
  ClockBurnFuel();
  EXPECT_FLOAT_EQ(+gShips[1].fuel, 0.0f);
}

}  // namespace
