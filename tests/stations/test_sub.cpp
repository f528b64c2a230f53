// The SUB OPS dialog: which submarines it lists, what sending one to another
// area does to its record, OK and CANCEL through the dialog as a player uses
// it, and the patrol job taking up the new area.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "core/game.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/world/cust.h"
#include "core/world/db.h"
#include "core/world/rand.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "map/map.h"
#include "platform/mem.h"
#include "stations/sub.h"
#include "tests/support/dialog_layout.h"
#include "tests/support/gui_fixture.h"

namespace {

// Side 0 (the player's): 0 on patrol in area 2 (shown 3), 1 at base, 2 sunk,
// 3 not in play, 4 in transit to area 7; side 1 has one patrol on area 5.
class SubOpsTest : public guitest::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    WorldClear();
    gSoundOn = 0;
    gMusicOn = 0;
    gPlayerSide = 0;
    gTheatre = 0;
    cache_ = static_cast<uint8_t*>(MemAlloc(kMapLandCacheBytes));
    gMapLandCache = cache_;
    MapResetView();
    for (auto& side : gSubPatrols)
      for (SubPatrol& p : side) p = {kSubStateNotInPlay, "", 0};
    Patrol(0, 0, kSubStateOnPatrol, "U-31", 2);
    Patrol(0, 1, kSubStateAtBase, "U-47", 5);
    Patrol(0, 2, kSubStateSunk, "U-39", 1);
    Patrol(0, 4, kSubStateInTransit, "U-99", 7);
    Patrol(1, 0, kSubStateOnPatrol, "TRITON", 5);
  }
  void TearDown() override {
    if (gDisplayMapRuns != nullptr) MemFree(gDisplayMapRuns);
    gDisplayMapRuns = nullptr;
    MemFree(cache_);
    gMapLandCache = nullptr;
    GuiFixture::TearDown();
  }
  static void Patrol(int32_t side, int32_t i, int32_t state, const char* name, int32_t area) {
    SubPatrol& p = gSubPatrols[side][i];
    p.state = state;
    std::memset(p.name, 0, sizeof p.name);
    std::snprintf(p.name, sizeof p.name, "%s", name);
    p.area = area;
  }
  // Clicks on the screen: a list row, a radio item (area 0..11), a button.
  void ClickRow(int32_t row) { script().Click(500, 69 + 1 + 14 * row + 7); }
  void ClickArea(int32_t area) { script().Click(468 + 30 * (area % 4) + 4, 225 + 15 * (area / 4) + 4); }
  void ClickOk() { script().Click(560 + 29, 450 + 7); }
  void ClickCancel() { script().Click(479 + 29, 450 + 7); }

  uint8_t* cache_ = nullptr;
};

TEST_F(SubOpsTest, TheDialogFitsTheScreen) { layouttest::CheckDialogLayout(&gSubOpsDialog, "SUB OPS"); }

TEST_F(SubOpsTest, ListsTheSubmarinesInPlayAndSelectsByRow) {
  SubBuildList();
  const struct {
    int32_t row, submarine;
    const char* area;
    const char* status;
  } cases[] = {
      {0, 0, "3", "ON PATROL"}, {1, 1, "6", "AT BASE"}, {2, 4, "8", "IN TRANSIT"},
      {3, 4, "8", "IN TRANSIT"},  // past the rows: the choice stays
  };
  EXPECT_STREQ(SubPatrolAreaText(nullptr), "NONE");
  EXPECT_STREQ(SubStatusText(nullptr), "NONE");
  for (const auto& c : cases) {
    EXPECT_EQ(SubSelect(nullptr, c.row), 0);
    EXPECT_EQ(gSubSelected, c.submarine) << c.row;
    EXPECT_STREQ(SubPatrolAreaText(nullptr), c.area) << c.row;
    EXPECT_STREQ(SubStatusText(nullptr), c.status) << c.row;
  }
}

TEST_F(SubOpsTest, SendingASubmarineOutPutsItInTransit) {
  SubBuildList();
  // Nothing chosen: the radio group changes no record.
  EXPECT_EQ(SubSetPatrolArea(1, nullptr, 9), 9);
  EXPECT_EQ(+gSubPatrols[0][0].area, 2);
  EXPECT_EQ(+gSubPatrols[0][0].state, kSubStateOnPatrol);

  SubSelect(nullptr, 0);
  const struct {
    int32_t set, item, area, state;
    const char* shown;
  } steps[] = {
      {0, 7, 2, kSubStateOnPatrol, "3"},    // drawing only reads the value
      {1, 2, 2, kSubStateOnPatrol, "3"},    // the area it patrols already
      {1, 11, 11, kSubStateInTransit, "12"},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(SubSetPatrolArea(s.set, nullptr, s.item), s.area);
    EXPECT_EQ(+gSubPatrols[0][0].area, s.area) << s.item;
    EXPECT_EQ(+gSubPatrols[0][0].state, s.state) << s.item;
    EXPECT_STREQ(SubPatrolAreaText(nullptr), s.shown);
  }
  EXPECT_STREQ(SubStatusText(nullptr), "IN TRANSIT");
  // A submarine at base is sent out the same way.
  SubSelect(nullptr, 1);
  SubSetPatrolArea(1, nullptr, 0);
  EXPECT_EQ(+gSubPatrols[0][1].area, 0);
  EXPECT_EQ(+gSubPatrols[0][1].state, kSubStateInTransit);
}

TEST_F(SubOpsTest, CancelPutsEveryMovedSubmarineBackAndOkKeepsThem) {
  SubPatrol before[kSideCount][kSubPatrolsPerSide];
  std::memcpy(before, gSubPatrols, sizeof before);
  MapSetZoom(&gMapView, 7);
  auto moveThree = [this] {
    ClickRow(0);
    ClickArea(11);
    ClickRow(1);
    ClickArea(0);
    ClickRow(2);
    ClickArea(3);
  };
  moveThree();
  ClickCancel();
  SubRunOpsDialog();
  EXPECT_EQ(std::memcmp(before, gSubPatrols, sizeof before), 0);
  EXPECT_EQ(gDisplayMapRuns, nullptr) << "the display map is freed";
  EXPECT_EQ(gMapZoomLevel, 7);
  EXPECT_EQ(gMapScale, gMapScaleTable[7]);

  moveThree();
  ClickOk();
  SubRunOpsDialog();
  const struct {
    int32_t i, area;
  } moved[] = {{0, 11}, {1, 0}, {4, 3}};
  for (const auto& m : moved) {
    EXPECT_EQ(+gSubPatrols[0][m.i].area, m.area) << m.i;
    EXPECT_EQ(+gSubPatrols[0][m.i].state, kSubStateInTransit) << m.i;
  }
  EXPECT_EQ(std::memcmp(&before[1], &gSubPatrols[1], sizeof before[1]), 0) << "the other side's patrols";
  EXPECT_EQ(gMapZoomLevel, 7);
}

TEST_F(SubOpsTest, ThePatrolJobAttacksInTheNewAreaOnceArrived) {
  // One enemy ship at sea in area 11 (column 3, row 2), none in area 2.
  gShipCount = 1;
  gSideShipRange[0] = gSideShipRange[1] = -1;
  gSideShipRange[2] = gSideShipRange[3] = 0;
  Ship& target = gShips[0];
  target.status = SHIPSTATUS_OPERATIONAL;
  target.type = SHIPTYPE_TR;
  target.taskForce = -1;
  target.x = 600000000 + 3 * 80000000 + 40000000;
  target.y = 600000000 + 2 * 80000000 + 40000000;
  for (SubPatrol& p : gSubPatrols[0])
    if (p.state != kSubStateNotInPlay && &p != &gSubPatrols[0][0]) p.state = kSubStateNotInPlay;
  gCustomizer[CUST_SUB_OPS][0] = 4;
  MsgQueueReset();
  RandSeed(7);

  SubBuildList();
  SubSelect(nullptr, 0);
  SubSetPatrolArea(1, nullptr, 11);
  int32_t hours = 0, arrived = -1;
  testing::internal::CaptureStderr();
  while (gMsgWritePos == 0 && hours < 20000) {
    GameSubPatrolAttacks();
    ++hours;
    if (arrived < 0 && gSubPatrols[0][0].state == kSubStateOnPatrol) arrived = hours;
  }
  testing::internal::GetCapturedStderr();
  ASSERT_GT(gMsgWritePos, 0);
  const int16_t code = gMsgRing[0].code;
  const int32_t ship = gMsgRing[0].args[0];
  EXPECT_EQ(code, MSG_SUB_ATTACK);
  EXPECT_EQ(ship, 0);
  ASSERT_GT(arrived, 0);
  EXPECT_GT(hours, arrived) << "no attack while in transit";
}

}  // namespace
