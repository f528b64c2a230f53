// The MAP FILTERS dialog run modally: OK writes the scratch copy back, the
// close box and CANCEL leave the flags as they were, the two int32 flags
// come back as values of 0 or 1.
#include <gtest/gtest.h>

#include "map/map.h"
#include "tests/support/dlg_fixture.h"

namespace {

using dlgtest::DlgFixture;

constexpr int32_t kDialogX = 120, kDialogY = 125;

class MapFiltersDialogTest : public DlgFixture {
 protected:
  // A click on a control of the dialog, at a point inside its area.
  void ClickAt(int32_t x, int32_t y) { script().Click(kDialogX + x + 5, kDialogY + y + 5); }
  void ClickGrid() { ClickAt(246, 122); }
  void ClickPlotTimes() { ClickAt(246, 158); }
  void ClickOk() { ClickAt(208, 189); }
  void ClickCancel() { ClickAt(119, 189); }
};

TEST_F(MapFiltersDialogTest, OkWritesTheChangesBackAndCancelForgetsThem) {
  MapFilterSet set{};
  MapFiltersSetDefaults(&set);
  ASSERT_EQ(MapFilterGet(set, MAPFILTER_GRID), 1);

  ClickGrid();
  ClickPlotTimes();
  ClickCancel();
  MapRunFiltersDialog(&set);
  EXPECT_EQ(MapFilterGet(set, MAPFILTER_GRID), 1);
  EXPECT_EQ(set.tfPlotTimes, 0);

  ClickGrid();
  ClickPlotTimes();
  ClickOk();
  MapRunFiltersDialog(&set);
  EXPECT_EQ(MapFilterGet(set, MAPFILTER_GRID), 0);
  EXPECT_EQ(set.tfPlotTimes, 1);
  EXPECT_EQ(MapFilterGet(set, MAPFILTER_CONTACTS), 1) << "what was not touched stays";
  EXPECT_EQ(gHotAreas.count, 0);
}

}  // namespace
