// The flag bridge's modal dialogs driven by clicks: SET CAP... with its
// arrows and OK or CANCEL, and the custom formation editor placing a ship by
// a click on its plot, with the map's zoom given back either way.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "core/world/world.h"
#include "map/fb.h"
#include "map/map.h"
#include "tests/support/dlg_fixture.h"

namespace {

class FbDialogTest : public dlgtest::DlgFixture {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    WorldClear();
    gPlayerSide = 0;
    for (int32_t s = 0; s < kSideCount; ++s)
      for (TaskForce& tf : gTaskForces[s]) tf.flagship = -1;
    MapResetView();
  }
  int16_t Member(int8_t type) {
    const int16_t i = gShipCount++;
    Ship& s = gShips[i];
    s = Ship{};
    std::snprintf(s.name, sizeof s.name, "SHIP %d", static_cast<int>(i));
    s.type = type;
    s.taskForce = 0;
    s.status = SHIPSTATUS_ACTIVE;
    s.orderTarget = -1;
    gSideShipRange[0] = 0;
    gSideShipRange[1] = i;
    if (gTaskForces[0][0].flagship == -1) gTaskForces[0][0].flagship = gTaskForces[0][0].guide = i;
    return i;
  }
};

// SET CAP... lies at (330, 280); its field's arrows are right of the field.
constexpr int32_t kCapUpX = 330 + 148 + 38 + 4, kCapUpY = 280 + 40 + 3, kCapDownY = 280 + 40 + 10;
constexpr int32_t kCapOkX = 330 + 126 + 29, kCapCancelX = 330 + 45 + 29, kCapButtonY = 280 + 67 + 5;

TEST_F(FbDialogTest, SetCapStepsWithinAHundredAndOnlyOkStoresIt) {
  Member(SHIPTYPE_CV);
  gCurrentUnit = 0;
  // The arrows stop at the ends: one step back from beyond an end lands
  // next to it.
  struct Case {
    int32_t start;
    std::vector<int32_t> arrows;
    int32_t buttonX;
    int32_t stored;
  } cases[] = {{99, {kCapUpY, kCapUpY, kCapUpY, kCapDownY}, kCapOkX, 99},
               {1, {kCapDownY, kCapDownY, kCapDownY, kCapUpY}, kCapOkX, 1},
               {40, {kCapUpY, kCapUpY}, kCapOkX, 42},
               {40, {kCapUpY, kCapUpY}, kCapCancelX, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start * 10 + static_cast<int32_t>(c.arrows.size()));
    gTaskForces[0][0].capPercent = c.start;
    script().Wait(5);
    for (int32_t y : c.arrows) script().Click(kCapUpX, y).Wait(20);
    script().Click(c.buttonX, kCapButtonY);
    FbSetCapDialog(nullptr);
    EXPECT_EQ(+gTaskForces[0][0].capPercent, c.stored);
  }
  // A base keeps its own share.
  gBaseCount = 1;
  gBases[0] = Base{};
  gBases[0].capPercent = 10;
  gCurrentUnit = kUnitBaseFirst;
  script().Wait(5).Click(kCapUpX, kCapUpY).Wait(20).Click(kCapOkX, kCapButtonY);
  FbSetCapDialog(nullptr);
  EXPECT_EQ(+gBases[0].capPercent, 11);
  EXPECT_EQ(+gTaskForces[0][0].capPercent, 40);
  EXPECT_EQ(gHotAreas.count, 0);
}

// CUSTOM FORMATION lies at (112, 140); the plot's centre is at (307, 128)
// of it.
constexpr int32_t kPlotCentreX = 112 + 307, kPlotCentreY = 140 + 128;
constexpr int32_t kEditOkX = 112 + 110 + 29, kEditCancelX = 112 + 30 + 29, kEditButtonY = 140 + 224 + 5;

TEST_F(FbDialogTest, TheCustomEditorPlacesTheSelectedShipWhereTheClickFalls) {
  const int16_t flagship = Member(SHIPTYPE_BB), dd = Member(SHIPTYPE_DD), ca = Member(SHIPTYPE_CA);
  const int16_t sunk = Member(SHIPTYPE_DD);
  gShips[sunk].status = SHIPSTATUS_SUNK;
  gShips[ca].stationX = 1234;
  gTaskForces[0][0].formation = FORMATION_LINE_AHEAD;
  gCurrentUnit = 0;
  const int16_t level = gMapZoomLevel;
  const int32_t scale = gMapScale;

  // CANCEL writes nothing.
  script().Wait(5).Click(kPlotCentreX + 20, kPlotCentreY - 10).Wait(5).Click(kEditCancelX, kEditButtonY);
  FbCustomFormation();
  EXPECT_EQ(+gShips[dd].stationX, 0);
  EXPECT_EQ(+gTaskForces[0][0].formation, FORMATION_LINE_AHEAD);
  EXPECT_EQ(gMapZoomLevel, level);
  EXPECT_EQ(gMapScale, scale);

  // OK: the first row (the destroyer) goes 20 pixels right of and 10 above
  // the flagship at 3,250 units a pixel; every listed ship follows the
  // flagship, the cruiser where it was.
  script().Wait(5).Click(kPlotCentreX + 20, kPlotCentreY - 10).Wait(5).Click(kEditOkX, kEditButtonY);
  FbCustomFormation();
  EXPECT_EQ(+gShips[dd].stationX, 20 * 3250);
  EXPECT_EQ(+gShips[dd].stationY, -10 * 3250);
  EXPECT_EQ(+gShips[ca].stationX, 1234);
  EXPECT_EQ(+gShips[dd].orderTarget, flagship);
  EXPECT_EQ(+gShips[ca].orderTarget, flagship);
  EXPECT_EQ(+gShips[sunk].orderTarget, -1) << "a sunk ship is not listed";
  EXPECT_EQ(+gTaskForces[0][0].formation, FORMATION_CUSTOM);
  EXPECT_EQ(gMapZoomLevel, level);
  EXPECT_EQ(gMapScale, scale);
  EXPECT_EQ(gHotAreas.count, 0);
}

}  // namespace
