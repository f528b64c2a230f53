// Button groups: a row or block of items of which one is current, moved by
// the pointer, the arrow keys or the items' hot keys.
#include "platform/ctl_parts.h"
#include "platform/gui_style.h"
#include "platform/ui_gui.h"

// Turns presses, drags, arrow keys and hot keys on a set of items into one current item, and runs
// the group's callback for it. CtlButtonGroupProc registers the areas, moves the current item and
// redraws; CtlButtonGroupAct only calls back. They meet in this flag, shared by all groups: 0
// after a press that chose an enabled item or after Enter, -1 after a release or a fresh
// registration. The action does nothing unless it finds 0, so the press must have been handled
// before it.
int32_t gBtnGroupArmed = -1;

namespace {

inline constexpr int32_t kKeyEnter = 0x1C0D;
inline constexpr int32_t kArrowKeys[4] = {0x4800, 0x5000, 0x4B00, 0x4D00};  // up down left right
// Item i's hot key has sub-index 5 + i, so sub-index 7 is item 2; 0 is the box and 1 to 4 are the
// arrows.
inline constexpr int32_t kFirstItemKey = 5;

bool ValidItem(const CtlButtonGroup* g, int32_t i) { return i >= 0 && i < g->count; }

bool ItemDisabled(const CtlButtonGroup* g, int32_t i) { return g->items[i].disabled != 0; }

int32_t Neighbour(const GroupItem& item, int32_t direction) {
  switch (direction) {
    case 0: return item.up;
    case 1: return item.down;
    case 2: return item.left;
    default: return item.right;
  }
}

// From the current item along one direction, passing over disabled items,
// at most as many steps as there are items; -1 when none is reached.
int32_t Follow(const CtlButtonGroup* g, int32_t direction) {
  int32_t i = g->current;
  // The bound ends a ring of disabled items. With items 0, 1 and 2 linked to the right and 1
  // disabled, going right from 0 gives 2.
  for (int32_t step = 0; step < g->count; ++step) {
    if (!ValidItem(g, i)) return -1;
    i = Neighbour(g->items[i], direction);
    if (!ValidItem(g, i)) return -1;
    if (!ItemDisabled(g, i)) return i;
  }
  return -1;
}

int32_t ItemAt(const Dialog* d, const CtlButtonGroup* g, const InputEvent* e) {
  for (int32_t i = 0; i < g->count; ++i) {
    const GroupItem& it = g->items[i];
    const int32_t x = e->x - d->x, y = e->y - d->y;
    if (x >= it.x && x <= it.x + it.width - 1 && y >= it.y && y <= it.y + 14) return i;
  }
  return -1;
}

void Register(Dialog* d, CtlButtonGroup* g) {
  int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  for (int32_t i = 0; i < g->count; ++i) {
    const GroupItem& it = g->items[i];
    // The first item seeds all four edges, so the box can start beyond 0; with no items it stays
    // empty, from 0 to -1.
    if (i == 0 || it.x < x0) x0 = it.x;
    if (i == 0 || it.y < y0) y0 = it.y;
    if (i == 0 || it.x + it.width - 1 > x1) x1 = it.x + it.width - 1;
    if (i == 0 || it.y + 14 > y1) y1 = it.y + 14;
  }
  // Read before the box is added: it is the index that the box will get, and the key areas link to
  // it.
  const int32_t box = DlgNextArea(d);
  DlgAddArea(d, g, 0, x0, y0, x1, y1, 0, HOT_LINK_SELF, HOT_ENABLED);
  for (int32_t k = 0; k < 4; ++k)
    DlgAddArea(d, g, 1 + k, HOT_NO_RECT, HOT_NO_RECT, HOT_NO_RECT, HOT_NO_RECT, kArrowKeys[k], box,
               HOT_DISABLED_ONCE);
  for (int32_t i = 0; i < g->count; ++i)
    if (g->items[i].hotKey != 0)
      DlgAddArea(d, g, kFirstItemKey + i, HOT_NO_RECT, HOT_NO_RECT, HOT_NO_RECT, HOT_NO_RECT,
                 g->items[i].hotKey, box, HOT_ENABLED);
}

}  // namespace

int32_t CtlButtonGroupProc(View* view, Dialog* dialog, Control* control, int32_t message,
                           int32_t subIndex, int32_t focus, InputEvent* last) {
  auto* g = static_cast<CtlButtonGroup*>(control);
  const bool focused = DlgIsFocused(dialog, control, focus, -1);
  // The arrow keys are enabled only while the group has the focus; this runs on every message,
  // before the message itself is handled.
  for (int32_t k = 1; k <= 4; ++k) {
    const int32_t index = DlgAreaFind(control, k, focused ? 0 : 1);
    if (index == -1) continue;
    if (focused) DlgAreaEnable(index);
    else DlgAreaDisable(index);
  }
  switch (message) {
    case DLG_MSG_DRAW_REGISTER:
      Register(dialog, g);
      g->current = 0;
      gBtnGroupArmed = -1;
      [[fallthrough]];
    case DLG_MSG_REDRAW:
      for (int32_t i = 0; i < g->count; ++i)
        CtlDrawGroupItem(view, g, i, focused && i == g->current ? -1 : 0);
      return -1;
    case DLG_MSG_RELEASED:
      gBtnGroupArmed = -1;
      CtlDrawGroupItem(view, g, g->current, focused ? -1 : 0);
      return -1;
    case DLG_MSG_PRESSED:
    case DLG_MSG_HELD: {
      if (last == nullptr) return 0;
      if ((last->kind & INP_EV_KEY) != 0 && static_cast<uint16_t>(last->key) == kKeyEnter) {
        gBtnGroupArmed = 0;
        return 0;
      }
      int32_t chosen = -1;
      if (subIndex == 0) chosen = ItemAt(dialog, g, last);
      else if (subIndex >= 1 && subIndex <= 4) chosen = Follow(g, subIndex - 1);
      else chosen = subIndex - kFirstItemKey;
      if (!ValidItem(g, chosen) || ItemDisabled(g, chosen)) return 0;
      gBtnGroupArmed = 0;
      // Already armed here, so a press on the current item can still lead to the callback, just
      // without a redraw.
      if (chosen == g->current) return 0;
      CtlDrawGroupItem(view, g, g->current, 0);
      g->current = chosen;
      CtlDrawGroupItem(view, g, g->current, -1);
      return -1;
    }
    default:
      return 0;
  }
}

int32_t CtlButtonGroupAct(View*, Dialog*, Control* control, int32_t subIndex, InputEvent*) {
  auto* g = static_cast<CtlButtonGroup*>(control);
  // An arrow key only moves the current item and never calls back.
  if ((subIndex >= 1 && subIndex <= 4) || gBtnGroupArmed != 0) return 0;
  if (!ValidItem(g, g->current) || ItemDisabled(g, g->current) || g->callback == nullptr) return 0;
  return CtlWithAreasDisabled([&] { return g->callback(g, g->current); });
}
