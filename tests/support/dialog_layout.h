// The layout check of a dialog table: the dialog lies on the screen, every
// frame and text inside the dialog, every radio item inside a frame, and,
// once the dialog is open, every hot area inside the dialog with its hot
// key unique.
#pragma once

#include <gtest/gtest.h>

#include <set>

#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/gfx.h"
#include "platform/gui_style.h"
#include "platform/hot.h"
#include "platform/ui_gui.h"

namespace layouttest {

struct Rect {
  int32_t x0, y0, x1, y1;
  bool Inside(const Rect& r) const { return x0 >= r.x0 && y0 >= r.y0 && x1 <= r.x1 && y1 <= r.y1; }
};

inline void CheckDialogLayout(Dialog* d, const char* name) {
  SCOPED_TRACE(name);
  const Rect dialog{0, 0, d->width - 1, d->height - 1};
  EXPECT_TRUE((Rect{d->x, d->y, d->x + d->width - 1, d->y + d->height - 1}.Inside({0, 0, 639, 479})));
  std::vector<Rect> frames;
  for (Control* c = d->controls; c != nullptr; c = c->next)
    if (c->kind == CTL_FRAME) {
      auto* f = static_cast<CtlFrame*>(c);
      frames.push_back({f->x0, f->y0, f->x1, f->y1});
      EXPECT_TRUE(frames.back().Inside(dialog)) << (f->title != nullptr ? f->title : "");
    }
  for (Control* c = d->controls; c != nullptr; c = c->next) {
    if (c->kind == CTL_LABEL) {
      auto* l = static_cast<CtlLabel*>(c);
      const Font* font = GuiFont(l->font);
      EXPECT_TRUE((Rect{l->x, l->y, l->x + UiTextWidth(font, l->text), l->y + GfxFontHeight(font)}.Inside(dialog)))
          << l->text;
    }
    if (c->kind == CTL_RADIO_GROUP) {
      auto* g = static_cast<CtlRadioGroup*>(c);
      EXPECT_NE(g->value, nullptr);
      for (int32_t i = 0; i < g->count; ++i) {
        const RadioItem& item = g->items[i];
        const Rect r{item.x, item.y, item.x + 18 + UiTextWidth(gFontS, item.label) - 1, item.y + 14};
        bool framed = false;
        for (const Rect& f : frames) framed = framed || r.Inside(f);
        EXPECT_TRUE(framed) << item.label << " at " << item.x << "," << item.y;
      }
    }
  }
  // Open, every area lies inside the dialog and answers at most one key.
  DlgAreaClear();
  DlgOpen(d);
  const Rect onScreen{d->x, d->y, d->x + d->width - 1, d->y + d->height - 1};
  std::set<int32_t> keys;
  EXPECT_GT(d->areaCount, 0);
  for (int32_t i = 0; i < gHotAreas.count; ++i) {
    const HotArea& a = gHotAreas.areas[i];
    EXPECT_EQ(a.owner, d);
    if (a.x0 != HOT_NO_RECT) {
      EXPECT_TRUE((Rect{a.x0, a.y0, a.x1, a.y1}.Inside(onScreen))) << "area " << i;
    }
    if (a.hotKey != 0) {
      EXPECT_TRUE(keys.insert(a.hotKey).second) << "area " << i;
    }
  }
  DlgClose(d);
}

}  // namespace layouttest
