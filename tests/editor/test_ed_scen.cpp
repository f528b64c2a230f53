// A new scenario on each theatre, the class working copy, the name roster
// and the layout of the editor's own dialogs and menus.
#include <cstring>

#include "data/theatres/theatre_tables.h"
#include "editor/ed_controls.h"
#include "editor/ed_file.h"
#include "editor/ed_input.h"
#include "platform/gui.h"
#include "tests/editor/ed_fixture.h"
#include "tests/support/dialog_layout.h"
#include "tests/support/dlg_fixture.h"

namespace {

using EdScenTest = edtest::EdTest;

TEST_F(EdScenTest, ANewScenarioHoldsItsTheatresBasesAllInactiveAndItsRoutes) {
  for (int32_t theatre = 0; theatre < kTheatreCount; ++theatre) {
    SCOPED_TRACE(theatre);
    gEdMapId = theatre;
    // The reset builds the scenario from gEdMapId, so the map has to be set before it.
    EdScenarioReset();
    const TheatreDefault& d = kTheatreDefaults[theatre];
    ASSERT_EQ(EdBaseCount(), d.baseCount);
    int32_t routes = 0;
    // A stored route has a first point other than -1; unused pairs of bases are not counted.
    for (const auto& route : gEdTail.routes) routes += route[0].x != -1 ? 1 : 0;
    EXPECT_EQ(routes, d.routeCount);
    for (int32_t b = 0; b < gEdTail.baseCount; ++b) {
      const Base base = gEdTail.bases[b];
      EXPECT_STREQ(base.name, d.bases[b].name);
      EXPECT_EQ(+base.state, -1);
      EXPECT_EQ(+base.portKind, 3);
      EXPECT_EQ(+base.runway, 2);
      // The table's position counts from the map corner, the scenario's from the world origin.
      EXPECT_EQ(+base.x, d.bases[b].position.x + kLandMapOrigin);
    }
    for (const auto& side : gEdTail.watchPoints) {
      for (const WatchPoint& w : side) EXPECT_EQ(+w.used, -1);
    }
    EXPECT_EQ(EdSideShipCount(0) + EdSideShipCount(1), 0);
    EXPECT_EQ(gEdShip, -1);
    EXPECT_EQ(gEdTf, -1);
    // A new scenario cannot be saved as it stands: with all bases inactive the check stops at the
    // first requirement.
    const ScenValidation v = EdScenarioCheck();
    EXPECT_FALSE(v.ok);
    EXPECT_STREQ(v.lines[0], "AT LEAST ONE BASE MUST BE ACTIVATED");
  }
}

TEST_F(EdScenTest, TheClassCopyTakesItsBlocksAndGivesThemAllBack) {
  // The count must be taken with no class held, or blocks from an earlier load would hide a leak
  // or look like one.
  EdClassRelease();
  const uint32_t before = MemGetStats().bytesInUse;
  for (int32_t cls = 0; cls < gShipClassCount; ++cls) {
    SCOPED_TRACE(cls);
    // Classes are loaded one after another with no release between them, so each load has to give
    // back the blocks of the class before; otherwise the byte count at the end would be too high.
    ASSERT_TRUE(EdClassLoad(cls));
    EXPECT_EQ(EdClassType(cls), +gEdClass.tmpl.type);
    int32_t lists = 0;
    for (int32_t k = 7; k < 15; ++k) lists += gEdClass.blocks[k] != nullptr ? 1 : 0;
    EXPECT_EQ(lists, kShipSystemListCount);  // the system lists always get a block
    EXPECT_NE(gEdClass.blocks[0], nullptr);
  }
  EdClassRelease();
  EXPECT_EQ(MemGetStats().bytesInUse, before);
  // One past the last class is refused, and the copy is left empty, with no class number and a
  // zeroed template.
  EXPECT_FALSE(EdClassLoad(gShipClassCount));
  EXPECT_EQ(gEdClass.shipClass, -1);
  EXPECT_EQ(+gEdClass.tmpl.fuelCapacity, 0.0f);
}

TEST_F(EdScenTest, TheRosterMarksTheFirstMatchingNameForEveryClaim) {
  for (int32_t side = 0; side < kSideCount; ++side) {
    ASSERT_NE(+gEdShipNames[side][0].shipClass, -1);
    for (const ShipNameEntry& e : gEdShipNames[side]) {
      // A class of -1 ends the side's list.
      if (e.shipClass == -1) break;
      ASSERT_TRUE(EdClassLoad(e.shipClass));
      EXPECT_EQ(gNationSide[gEdClass.tmpl.nation], side) << e.name;
      EXPECT_EQ(+e.category, gEdClass.tmpl.type) << e.name;
    }
  }
  // Two ships of one name (a file may hold them) share the first entry.
  const ShipNameEntry& first = gEdShipNames[1][0];
  for (int32_t slot = 0; slot < 2; ++slot) {
    ScenarioShip s = gEdShips[1][slot];
    std::memcpy(s.name, first.name, sizeof s.name);
    gEdShips[1][slot] = s;
    EdRosterClaim(1, slot);
  }
  // A mark of 0 means taken and -1 free. The mark is a flag and not a count: after two claims, a
  // single release sets it back to -1.
  EXPECT_EQ(+gEdShipNames[1][0].freeMark, 0);
  EdRosterRelease(1, 1);
  EXPECT_EQ(+gEdShipNames[1][0].freeMark, -1);
  // A name the roster does not hold changes nothing.
  ScenarioShip other = gEdShips[1][2];
  std::snprintf(other.name, sizeof other.name, "%s", "NO SUCH SHIP");
  gEdShips[1][2] = other;
  EdRosterClaim(1, 2);
  for (const ShipNameEntry& e : gEdShipNames[1]) EXPECT_EQ(+e.freeMark, -1);
}

using EdLayoutTest = dlgtest::DlgFixture;

TEST_F(EdLayoutTest, TheEditorsDialogsAndMenuBarLieOnTheScreen) {
  const struct {
    Dialog* dialog;
    const char* name;
  } dialogs[] = {{&gEdDescriptionDialog, "DESCRIPTION"}, {&gEdDatesDialog, "DATES and TIMES"},
                 {&gEdWeatherDialog, "WEATHER"},         {&gEdSoundDialog, "SOUND CONTROL"},
                 {&gEdNewDialog, "NEW SCENARIO"},        {&gEdSaveDialog, "SAVE SCENARIO"}};
  // The same layout check is run on each of the editor's own dialogs.
  for (const auto& d : dialogs) layouttest::CheckDialogLayout(d.dialog, d.name);
  ASSERT_EQ(gEdMenuBar.count, 5);
  for (int32_t t = 0; t < gEdMenuBar.count; ++t) {
    const MenuTitle& title = gEdMenuBar.titles[t];
    // Each title must begin with this control character, ahead of its visible text.
    EXPECT_EQ(title.label[0], '\x0b');
    // A pulldown opens at its title's x and below the bar. Both sums have to stay within the 640
    // by 480 screen, so a longer menu or a title further right can break this.
    EXPECT_LE(title.x + MENU_PULLDOWN_WIDTH, 640);
    EXPECT_LE(MENU_BAR_HEIGHT + MenuPulldownHeight(title.menu->count), 480);
  }
}

}  // namespace
