// The reports: the VISIBILITY ranges and radar names, the SHIP ARRIVAL rows
// and the STATISTICS figures, read through the dialogs' own fields.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>

#include "core/files.h"
#include "core/snd.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "sim/gun.h"
#include "stations/rpt.h"
#include "tests/support/dialog_layout.h"
#include "tests/support/gui_fixture.h"

namespace {

// Each test starts from a cleared world with no ship current and with sound and music off. The
// dialogs' texts are read by calling the fields' own text functions, so most tests set globals and
// compare strings without opening a dialog. The tests that do open one queue their click in the
// script beforehand.
class RptTest : public guitest::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    WorldClear();
    gSoundOn = 0;
    gMusicOn = 0;
    gCurrentShip = -1;
    std::memset(gShipWeaponStats, 0, sizeof gShipWeaponStats);
  }

  // The text that the dialog's dynamic field at (x, y) shows now.
  static std::string TextAt(const Dialog& d, int32_t x, int32_t y) {
    // Only controls of the dynamic text kind may be cast to CtlDynamicText, so the kind is checked
    // first. The position must match exactly: a field moved in the dialog table ends in the
    // failure below and not in a neighbour's text.
    for (Control* c = d.controls; c != nullptr; c = c->next) {
      if (c->kind != CTL_DYNAMIC_TEXT) continue;
      auto* t = static_cast<CtlDynamicText*>(c);
      if (t->x0 == x && t->y0 == y) return t->text(c);
    }
    ADD_FAILURE() << "no field at " << x << ", " << y;
    return "";
  }

  // Fills slot i with just what the arrival list reads: type, name and delay. A delay above 0
  // means the ship is still to come.
  Ship& AddShip(int16_t i, int8_t type, const char* name, int16_t delay) {
    Ship& s = gShips[i];
    s.type = type;
    std::memset(s.name, 0, sizeof s.name);
    // A name as long as the array fills it and leaves no end mark, so a reader has to stop at the
    // array's size. Shorter names are followed by the zeros set above.
    std::memcpy(s.name, name, std::min(std::strlen(name), sizeof s.name));
    s.arrivalDelay = delay;
    // The count only grows, so slots may be added in any order.
    if (i >= gShipCount) gShipCount = static_cast<int16_t>(i + 1);
    return s;
  }
};

TEST_F(RptTest, TheDialogsFitTheScreen) {
  layouttest::CheckDialogLayout(&gRptVisibilityDialog, "VISIBILITY");
  layouttest::CheckDialogLayout(&gRptArrivalDialog, "SHIP ARRIVAL");
  layouttest::CheckDialogLayout(&gRptStatisticsDialog, "STATISTICS");
}

TEST_F(RptTest, VisibilityShowsEachPairOfClassesInYards) {
  // Not symmetric, so that a column read as a row shows.
  const int32_t ranges[3][3] = {{4000000, 3500099, 3200000}, {1200000, 3200000, 2800000}, {900000, 800000, 2400000}};
  for (int32_t a = 0; a < 3; ++a)
    for (int32_t b = 0; b < 3; ++b) gVisualRange[a][b] = ranges[a][b];
  // The screen column is the first index of the table and the row the second. Column 0, row 1 is
  // the field at (52, 81) and shows gVisualRange[0][1]: 3500099 / 100 gives 35000, and the
  // remaining 99 is dropped.
  for (int32_t column = 0; column < 3; ++column) {
    for (int32_t row = 0; row < 3; ++row) {
      const std::string shown = TextAt(gRptVisibilityDialog, 52 + 50 * column, 61 + 20 * row);
      EXPECT_EQ(shown, std::to_string(ranges[column][row] / 100)) << column << " " << row;
    }
  }
  EXPECT_EQ(TextAt(gRptVisibilityDialog, 52, 61), "40000");
  EXPECT_EQ(TextAt(gRptVisibilityDialog, 52, 81), "35000") << "truncated";
}

TEST_F(RptTest, RadarNamesFollowTheCurrentShip) {
  EXPECT_EQ(TextAt(gRptVisibilityDialog, 11, 122), "Surf. Radar");
  EXPECT_EQ(TextAt(gRptVisibilityDialog, 11, 135), "Air Radar");
  const struct {
    int16_t ship;
    int8_t surface, air;
    const char* surfaceName;
    const char* airName;
  } cases[] = {
      {-1, 1, 1, "NONE", "NONE"},
      {3, -1, -1, "NONE", "NONE"},
      {3, 0, 1, "PRIMITIVE", "ADVANCED"},
      {3, 1, -1, "ADVANCED", "NONE"},
  };
  // A level of -1 reads as NONE, 0 as PRIMITIVE and 1 as ADVANCED. In the first case ship 3 has
  // both radars but no ship is current, so both names must still be NONE.
  for (const auto& c : cases) {
    gShips[3].surfaceRadar = c.surface;
    gShips[3].airRadar = c.air;
    gCurrentShip = c.ship;
    // The unary plus prints the int8_t as a number instead of a character.
    EXPECT_EQ(TextAt(gRptVisibilityDialog, 81, 123), c.surfaceName) << +c.surface;
    EXPECT_EQ(TextAt(gRptVisibilityDialog, 81, 136), c.airName) << +c.air;
  }
}

// Both ends of a side's range count, so side 1 holds ships 2 to 5. Ship 0 is late but on the other
// side, and ship 3 has no delay, which leaves three rows. A row gives the delay six columns and
// the type four, so 21 characters remain for the name.
TEST_F(RptTest, ShipArrivalListsThePlayersShipsStillToCome) {
  gPlayerSide = 1;
  gSideShipRange[0] = 0;
  gSideShipRange[1] = 1;
  gSideShipRange[2] = 2;
  gSideShipRange[3] = 5;
  AddShip(0, SHIPTYPE_BB, "Enemy late", 4);  // the other side's
  AddShip(1, SHIPTYPE_DD, "Enemy", 0);
  AddShip(2, SHIPTYPE_CA, "Exeter", 3);
  AddShip(3, SHIPTYPE_DD, "Present", 0);
  AddShip(4, SHIPTYPE_CV, "Twelve Days", 12);
  AddShip(5, SHIPTYPE_TR, "A name of twenty-two c", 100);
  ASSERT_EQ(RptBuildArrivalRows(), 3);
  EXPECT_STREQ(gFileNames[0], "3     CA  Exeter");
  EXPECT_STREQ(gFileNames[1], "12    CV  Twelve Days");
  // The row holds 31 characters and its end mark: the name is cut.
  EXPECT_STREQ(gFileNames[2], "100   TR  A name of twenty-two ");

  for (int16_t i = 2; i <= 5; ++i) gShips[i].arrivalDelay = 0;
  EXPECT_EQ(RptBuildArrivalRows(), 0);
  gSideShipRange[2] = gSideShipRange[3] = -1;  // a side without ships
  EXPECT_EQ(RptBuildArrivalRows(), 0);
}

TEST_F(RptTest, ShipArrivalRunsWithItsRowsAndCloses) {
  gPlayerSide = 0;
  gSideShipRange[0] = 0;
  gSideShipRange[1] = 0;
  AddShip(0, SHIPTYPE_CL, "Late", 2);
  // The click is queued before the call, because the dialog takes its input from the script while
  // it runs. The rows are still in gFileNames after it has closed.
  script().Click(200 + 77 + 29, 130 + 197 + 7);  // CANCEL
  RptShowReinforcements();
  EXPECT_STREQ(gFileNames[0], "2     CL  Late");
}

// Each pair holds the shots fired, then the hits. Group 0 gives 3 * 100 / 7 = 42.86, shown as 42,
// and group 1 with nothing fired must show 0 and not divide by zero.
TEST_F(RptTest, StatisticsShowFiredHitsAndTruncatedPercentages) {
  gCurrentShip = 4;
  gShipWeaponStats[4][0] = {7, 3};
  gShipWeaponStats[4][1] = {0, 0};
  gShipWeaponStats[4][2] = {8, 8};
  const struct {
    int32_t group;
    const char *fired, *hits, *percent;
  } cases[] = {{0, "7", "3", "42"}, {1, "0", "0", "0"}, {2, "8", "8", "100"}};
  for (const auto& c : cases) {
    const int32_t x = 62 + 50 * c.group;
    EXPECT_EQ(TextAt(gRptStatisticsDialog, x, 76), c.fired) << c.group;
    EXPECT_EQ(TextAt(gRptStatisticsDialog, x, 96), c.hits) << c.group;
    EXPECT_EQ(TextAt(gRptStatisticsDialog, x, 116), c.percent) << c.group;
  }
  // Without a current ship the report does not open: nothing waits for a
  // click that the script does not hold.
  gCurrentShip = -1;
  RptShowStatistics();
  // Queued only after the call without a ship, so that the empty script at the end proves that the
  // second call opened the dialog and used the click.
  script().Click(200 + 77 + 29, 130 + 137 + 7);  // CANCEL
  gCurrentShip = 4;
  RptShowStatistics();
  EXPECT_TRUE(script().steps.empty());
}

}  // namespace
