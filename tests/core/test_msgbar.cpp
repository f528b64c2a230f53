// The message bar's drawing and timing: how long a shown message stays up
// and holds the game, the arrow buttons, and indicators that redraw only
// when their value changed.
#include <gtest/gtest.h>

#include <cstring>

#include "core/msg.h"
#include "core/msgbar.h"
#include "core/msgbar_parts.h"
#include "core/session.h"
#include "core/world/calendar.h"
#include "core/world/world.h"
#include "platform/host/host.h"
#include "platform/vid.h"

namespace {

// A host whose clock stands still unless the test moves it.
struct StillClock {
  static uint32_t& Cs() {
    static uint32_t cs = 0;
    return cs;
  }
  HostInterface table{};
  StillClock() {
    table.version = HOST_INTERFACE_VERSION;
    table.size = sizeof(HostInterface);
    table.poll = [] {};
    table.timeOfDayCs = [] { return Cs(); };
    table.ticks = [] { return uint32_t{0}; };
  }
};

// Screen copies made through the driver.
int32_t& Shown() {
  static int32_t shown = 0;
  return shown;
}

class MsgBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedVid_ = gVidTable;
    gVidTable.putBitmap = [](const Bitmap*, int32_t, int32_t, int32_t, int32_t) {
      ++Shown();
      return int32_t{0};
    };
    Shown() = 0;
    saved_ = gHost;
    HostBind(&host_.table);
    StillClock::Cs() = 10 * 360000;
    gHoldFlags = 0;
    gMsgBarFlags[0] = gMsgBarFlags[1] = 0;
    gMsgOptions = {-1, -1, 3};
    gMsgShownAt = static_cast<int32_t>(StillClock::Cs());
    WorldClear();
  }
  void TearDown() override {
    gVidTable = savedVid_;
    HostBind(saved_);
    gHoldFlags = 0;
    gMsgBarFlags[0] = gMsgBarFlags[1] = 0;
    gMsgOptions = {-1, -1, 2};
    gStationRequested = gStationCurrent = STATION_FLAG_BRIDGE;
    gTimeLevel = 0;
    gFastMode = 0;
  }
  StillClock host_;
  const HostInterface* saved_ = nullptr;
  VideoDriverTable savedVid_{};
};

TEST_F(MsgBarTest, ShownMessageCountsDownItsDelay) {
  EXPECT_EQ(MsgPauseSecondsLeft(), 3);
  StillClock::Cs() += 150;
  EXPECT_EQ(MsgPauseSecondsLeft(), 2);
  StillClock::Cs() += 150;
  EXPECT_EQ(MsgPauseSecondsLeft(), 0);
  StillClock::Cs() += 1000;
  EXPECT_LT(MsgPauseSecondsLeft(), 0);
}

TEST_F(MsgBarTest, PausedRecalledOrUnlimitedMessagesKeepTheirTime) {
  gHoldFlags = 1;
  StillClock::Cs() += 100000;
  EXPECT_EQ(MsgPauseSecondsLeft(), 1);
  gHoldFlags = 0;
  gMsgBarFlags[0] = kMsgBarRecalled;
  EXPECT_EQ(MsgPauseSecondsLeft(), 1);
  gMsgBarFlags[0] = 0;
  gHoldFlags = 2;  // the message pause with DELAY 0 lasts until Space
  gMsgOptions.delay = 0;
  EXPECT_EQ(MsgPauseSecondsLeft(), 1);
}

TEST_F(MsgBarTest, DelayAcrossMidnightEndsOnTime) {
  gMsgShownAt = HOST_CS_PER_DAY - 100;  // one second before midnight
  StillClock::Cs() = 50;
  EXPECT_EQ(MsgPauseSecondsLeft(), 2);
  StillClock::Cs() = 250;
  EXPECT_EQ(MsgPauseSecondsLeft(), 0);
}

TEST_F(MsgBarTest, ArrowButtonsKeepTheirPressedState) {
  for (int32_t a = 0; a < 4; ++a) {
    MsgBarDrawArrow(a, -1);
    EXPECT_EQ(gMsgBarArrowState[a], -1);
    MsgBarDrawArrow(a, 0);
    EXPECT_EQ(gMsgBarArrowState[a], 0);
  }
  MsgBarDrawArrow(7, -1);  // no such button: nothing
}

TEST_F(MsgBarTest, IndicatorsRedrawOnlyWhenTheirValueChanged) {
  MsgBarForget();
  gTimeLevel = 2;
  EXPECT_EQ(MsgBarDrawTimeLevel(), -1);
  EXPECT_EQ(MsgBarDrawTimeLevel(), 0);
  gTimeLevel = 3;
  EXPECT_EQ(MsgBarDrawTimeLevel(), -1);

  gHoldFlags = 1;
  EXPECT_EQ(MsgBarDrawPauseLamp(), -1);
  EXPECT_EQ(MsgBarDrawPauseLamp(), 0);
  gHoldFlags = 0;
  EXPECT_EQ(MsgBarDrawPauseLamp(), -1);

  gCurrentUnit = -1;
  gCurrentShip = -1;
  EXPECT_EQ(MsgBarDrawUnitName(), 0);  // nothing to name
  gCurrentUnit = 0;
  EXPECT_EQ(MsgBarDrawUnitName(), -1);
  gCurrentShip = 3;  // a new ship alone does not redraw the unit
  EXPECT_EQ(MsgBarDrawUnitName(), 0);
}

TEST_F(MsgBarTest, ClockInFastModeChangesOnlyOnWholeMinutes) {
  MsgBarForget();
  gFastMode = 1;
  gTimeLevel = 2;
  gClock = GameClock{10, 30, 14, 1, 4, 2};
  MsgBarDrawClock();
  EXPECT_EQ(Shown(), 0);  // not drawn
  gClock.second = 0;
  gClock.minute = 31;
  MsgBarDrawClock();
  EXPECT_EQ(Shown(), 1);
  MsgBarDrawClock();  // unchanged
  EXPECT_EQ(Shown(), 1);
  gFastMode = 0;
  gClock.second = 10;
  MsgBarDrawClock();
  EXPECT_EQ(Shown(), 2);
}

}  // namespace
