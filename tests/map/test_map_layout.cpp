// Every dialog and pane of the map: inside the screen, every control inside
// its dialog, hot keys unique; the map pane's buttons where the flag bridge
// expects them.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"

namespace {

// Walks the linked control list of each map dialog, first to check placement on a 640 by 480
// screen, then to compare the map pane's buttons with a fixed table. Extent turns a control into a
// rectangle in dialog coordinates, and the first test compares that with the dialog's size.
// Corners are inclusive, so right and bottom edges must be strictly less than the width and
// height. Controls without a rectangle are still counted.
struct Rect {
  int32_t x0, y0, x1, y1;
};

// The rectangle a control covers, relative to its dialog; false for kinds
// that draw where their dialog says (title bars, custom draws).
bool Extent(const Control* c, Rect* r) {
  // The kind tag alone decides the downcast, so it must match the control's concrete type;
  // static_cast checks nothing at run time.
  switch (c->kind) {
    case CTL_BUTTON: {
      // Height is fixed at 17 pixel rows, y to y + 16. A button at x 407 with width 20 would end
      // at 426.
      const auto* b = static_cast<const CtlButton*>(c);
      *r = {b->x, b->y, b->x + b->width - 1, b->y + 16};
      return true;
    }
    case CTL_LABEL: {
      // Only the anchor point is measured; the length of the text plays no part.
      const auto* l = static_cast<const CtlLabel*>(c);
      *r = {l->x, l->y, l->x, l->y};
      return true;
    }
    case CTL_FRAME: {
      const auto* f = static_cast<const CtlFrame*>(c);
      *r = {f->x0, f->y0, f->x1, f->y1};
      return true;
    }
    case CTL_DYNAMIC_TEXT: {
      const auto* t = static_cast<const CtlDynamicText*>(c);
      *r = {t->x0, t->y0, t->x1, t->y1};
      return true;
    }
    case CTL_CHECK_BOX: {
      const auto* b = static_cast<const CtlCheckBox*>(c);
      *r = {b->x, b->y, b->x + 12, b->y + 12};
      return true;
    }
    case CTL_LIST_BOX: {
      const auto* l = static_cast<const CtlListBox*>(c);
      *r = {l->x, l->y, l->x + l->width - 1, l->y + CTL_LIST_ROWS * CTL_LIST_ROW_HEIGHT};
      return true;
    }
    // r stays unwritten here, so a caller may read it only after a true result.
    default:
      return false;
  }
}

TEST(MapLayout, EveryDialogLiesOnTheScreenWithItsControlsInsideIt) {
  struct Entry {
    const char* name;
    Dialog* dialog;
  };
  const Entry dialogs[] = {
      {"map pane", &gMapPane},
      {"MAP FILTERS", &gMapFiltersDialog},
      {"SELECT SHIP", &gMapSelectShipPane},
      {"SELECT TARGET", &gMapSelectTargetPane},
      {"SELECT BASE", &gMapSelectBasePane},
      {"SET POSITION", &gMapSetPositionPane},
      {"SET POSITION (2)", &gMapSetPositionPane2},
      {"SET PLOT", &gMapSetPlotPane},
      {"SET LINE", &gMapSetLinePane},
      {"SET BOX", &gMapSetBoxPane},
      {"BASE SUMMARY", &gMapBaseSummary},
      {"CONTACT REPORT", &MapContactReportDialog()},
      {"ENEMY SHIP REPORT", &MapEnemyShipReportDialog()},
      {"BASE REPORT", &MapBaseReportDialog(0)},
      {"BASE REPORT, wide", &MapBaseReportDialog(1)},
  };
  for (const Entry& e : dialogs) {
    SCOPED_TRACE(e.name);
    const Dialog& d = *e.dialog;
    EXPECT_GE(d.x, 0);
    EXPECT_GE(d.y, 0);
    // One past the last column, so a dialog ending exactly at 640 passes.
    EXPECT_LE(d.x + d.width, 640);
    EXPECT_LE(d.y + d.height, 480);
    std::set<int32_t> hotKeys;
    int32_t controls = 0;
    for (const Control* c = d.controls; c != nullptr; c = c->next) {
      // ASSERT leaves the test at the hundredth control, so a list linked back to itself cannot
      // hang it.
      ASSERT_LT(++controls, 100) << "the control list loops";
      Rect r;
      if (Extent(c, &r)) {
        SCOPED_TRACE(testing::Message() << "control " << controls << " kind " << c->kind);
        EXPECT_GE(r.x0, 0);
        EXPECT_GE(r.y0, 0);
        EXPECT_LT(r.x1, d.width);
        EXPECT_LT(r.y1, d.height);
      }
      if (c->kind == CTL_BUTTON) {
        const int32_t key = static_cast<const CtlButton*>(c)->hotKey;
        // Key 0 means no hot key and may repeat. The set is new for each dialog, so two dialogs
        // may share a key.
        if (key != 0) {
          EXPECT_TRUE(hotKeys.insert(key).second) << "hot key " << key;
        }
      }
    }
  }
}

TEST(MapLayout, ThePanesButtonsSitWhereTheFlagBridgeExpectsThem) {
  struct Want {
    const char* label;
    int32_t x, y;
    CtlResultFn action;
  };
  const Want wants[] = {
      {"+", 407, 6, MapZoomInButton},         {"-", 407, 25, MapZoomOutButton},
      {"\x1e", 407, 266, MapScrollUp},        {"\x1f", 407, 286, MapScrollDown},
      {"*", 407, 306, MapCentreButton},       {">", 390, 306, MapScrollRight},
      {"<", 373, 306, MapScrollLeft},         {"FI\x0bLTERS....", 7, 306, MapFiltersDialog},
  };
  EXPECT_EQ(gMapPane.x, 0);
  EXPECT_EQ(gMapPane.y, 19);
  EXPECT_EQ(gMapPane.width, 429);
  EXPECT_EQ(gMapPane.height, 330);
  for (const Want& w : wants) {
    SCOPED_TRACE(w.label);
    const CtlButton* found = nullptr;
    for (const Control* c = gMapPane.controls; c != nullptr; c = c->next) {
      if (c->kind == CTL_BUTTON && std::strcmp(static_cast<const CtlButton*>(c)->label, w.label) == 0)
        found = static_cast<const CtlButton*>(c);
    }
    // Stops the test before the null pointer is read below.
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->x, w.x);
    EXPECT_EQ(found->y, w.y);
    EXPECT_EQ(found->callback, w.action);
  }
}

}  // namespace
