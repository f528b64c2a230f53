// One walk over a dialog record: the dialog lies on the 640 x 480 screen,
// every control inside the dialog, hot keys are unique within it, and every
// index a control holds (a group item's neighbours) resolves.
#pragma once

#include <gtest/gtest.h>

#include <set>

#include "platform/ctl.h"

namespace menutest {

// A button stores no height of its own, so its last row is worked out as y + 15 - 1.
inline constexpr int32_t kButtonHeight = 15;

// Both corners are inclusive: in a dialog 100 pixels wide the largest x1 that passes is 99. Equal
// corners pass too, which lets a caller test a single point.
inline void ExpectInside(const Dialog& d, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                         const char* what) {
  EXPECT_TRUE(x0 >= 0 && y0 >= 0 && x0 <= x1 && y0 <= y1 && x1 < d.width && y1 < d.height)
      << what << " (" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")";
}

// The ASSERT in the walk returns from this function only, so a caller goes on after a failed
// dialog unless it checks for the failure itself.
inline void ExpectLayout(const Dialog& d) {
  EXPECT_TRUE(d.x >= 0 && d.y >= 0 && d.x + d.width <= 640 && d.y + d.height <= 480);
  std::set<int32_t> keys;
  auto key = [&](int32_t k) {
    // Zero stands for no hot key and may occur any number of times. Any other key has to be new to
    // the set, across all kinds of control in the dialog.
    if (k == 0) return;
    EXPECT_TRUE(keys.insert(k).second) << "hot key " << std::hex << k;
  };
  int32_t controls = 0;
  for (const Control* c = d.controls; c != nullptr; c = c->next) {
    // The count is raised before the test, so 63 controls pass and the 64th stops the walk.
    // Without this limit a list linked back to itself would never end.
    ASSERT_LT(++controls, 64) << "the control list loops";
    switch (c->kind) {
      case CTL_LABEL: {
        const auto* l = static_cast<const CtlLabel*>(c);
        // Only the label's starting corner is tested; the width of its text is not measured.
        ExpectInside(d, l->x, l->y, l->x, l->y, l->text);
        break;
      }
      case CTL_FRAME: {
        const auto* f = static_cast<const CtlFrame*>(c);
        ExpectInside(d, f->x0, f->y0, f->x1, f->y1, "frame");
        break;
      }
      case CTL_DYNAMIC_TEXT: {
        const auto* t = static_cast<const CtlDynamicText*>(c);
        ExpectInside(d, t->x0, t->y0, t->x1, t->y1, "text");
        EXPECT_NE(t->text, nullptr);
        break;
      }
      case CTL_BUTTON: {
        const auto* b = static_cast<const CtlButton*>(c);
        ExpectInside(d, b->x, b->y, b->x + b->width - 1, b->y + kButtonHeight - 1, b->label);
        EXPECT_NE(b->callback, nullptr) << b->label;
        key(b->hotKey);
        break;
      }
      case CTL_RADIO_GROUP: {
        const auto* r = static_cast<const CtlRadioGroup*>(c);
        EXPECT_NE(r->value, nullptr);
        for (int32_t i = 0; i < r->count; ++i) {
          // An item counts as a square of 13 by 13 pixels, hence the + 12 to its inclusive far
          // corner. The label beside it is not measured.
          ExpectInside(d, r->items[i].x, r->items[i].y, r->items[i].x + 12, r->items[i].y + 12,
                       r->items[i].label);
          key(r->items[i].hotKey);
        }
        break;
      }
      case CTL_LIST_BOX: {
        const auto* l = static_cast<const CtlListBox*>(c);
        ExpectInside(d, l->x, l->y, l->x + l->width - 1,
                     l->y + CTL_LIST_ROWS * CTL_LIST_ROW_HEIGHT - 1, "list");
        EXPECT_NE(l->select, nullptr);
        key(l->hotKey);
        break;
      }
      case CTL_BUTTON_GROUP: {
        const auto* g = static_cast<const CtlButtonGroup*>(c);
        EXPECT_NE(g->callback, nullptr);
        for (int32_t i = 0; i < g->count; ++i) {
          const GroupItem& it = g->items[i];
          ExpectInside(d, it.x, it.y, it.x + it.width - 1, it.y + kButtonHeight - 1, it.label);
          // A neighbour is either -1 for none or the index of another item in the same group; an
          // item naming itself fails.
          for (int32_t n : {it.up, it.down, it.left, it.right})
            EXPECT_TRUE(n >= -1 && n < g->count && n != i) << it.label;
          key(it.hotKey);
        }
        break;
      }
      case CTL_AREA: {
        const auto* a = static_cast<const CtlArea*>(c);
        ExpectInside(d, a->x0, a->y0, a->x1, a->y1, "area");
        key(a->hotKey);
        break;
      }
      case CTL_TITLE_BAR:
      case CTL_CUSTOM_DRAW:
        break;
      // A kind without a case above fails the test, so a new kind of control needs its own checks
      // here.
      default:
        ADD_FAILURE() << "a control of kind " << c->kind << " the menus do not use";
    }
  }
}

}  // namespace menutest
