// List boxes: nine visible rows of 14 pixels, two scroll arrows, a scroll
// bar, and the Up and Down keys while the list has the focus.
#include <cstring>

#include "platform/ctl_parts.h"
#include "platform/gui_style.h"
#include "platform/ui_gui.h"

// Keeps a window of rows over a longer list and one selected row, which it copies into a linked
// text field. CtlListBoxProc handles drawing, pointer selection and the bar; CtlListBoxAct steps
// the top row or the selection for arrows and keys, and calls the select callback on a double
// click. The action moves top or selected without drawing the rows, which is left to the handler's
// messages. After top changes, CtlListUpdateArrows has to run so that only arrows that can still
// scroll are enabled. The last clicked row and its time are shared by all lists.
int32_t gListLastRow = -1;
uint32_t gListLastClick = 0;

namespace {

inline constexpr int32_t kSubRows = 0;
// The two arrows must stay 1 and 2: they index the table in CtlListUpdateArrows, and less 1 they
// are the arrow number for drawing.
inline constexpr int32_t kSubUp = 1;
inline constexpr int32_t kSubDown = 2;
inline constexpr int32_t kSubKeyUp = 3;
inline constexpr int32_t kSubKeyDown = 4;
inline constexpr int32_t kSubBar = 5;
inline constexpr int32_t kKeyUp = 0x4800;
inline constexpr int32_t kKeyDown = 0x5000;

// Enables (on) or disables the control's area of that sub-index, when it is
// not so already; answers whether it changed.
bool SetArea(const Control* control, int32_t sub, bool on) {
  const int32_t index = DlgAreaFind(control, sub, on ? 0 : 1);
  if (index == -1) return false;
  if (on) DlgAreaEnable(index);
  else DlgAreaDisable(index);
  return true;
}

// The row under a pointer position, -1 above the rows.
int32_t RowAt(const Dialog* d, const CtlListBox* l, const InputEvent* e) {
  const int32_t offset = e->y - l->y - d->y - 1;
  // Tested before the division, which rounds toward zero: -5 / 14 is 0 and would name the top row.
  // An offset of 30 with top 4 gives 30 / 14 + 4 = 6. There is no upper limit here; callers check
  // the row against count.
  if (offset < 0) return -1;
  return offset / CTL_LIST_ROW_HEIGHT + l->top;
}

bool SelectRow(View* view, CtlListBox* l, int32_t row) {
  // Choosing the row already selected answers false, so holding the pointer still redraws nothing.
  if (row < 0 || row >= l->count || row == l->selected || row >= l->top + CTL_LIST_ROWS)
    return false;
  l->selected = row;
  CtlListCopyToField(view, l);
  CtlDrawListRows(view, l);
  return true;
}

bool DragBar(View* view, const Dialog* d, CtlListBox* l, const InputEvent* e) {
  if (l->count <= 8) return false;
  // The bar is 92 pixels high, from y + 18. With 46 items, 46 pixels down gives top 23; 91 pixels
  // down gives 45, cut to 37 so that the last nine rows stay filled.
  int32_t top = (e->y - d->y - l->y - 18) * l->count / 92;
  if (top > l->count - CTL_LIST_ROWS) top = l->count - CTL_LIST_ROWS;
  if (top < 0) top = 0;
  if (top == l->top) return false;
  l->top = top;
  CtlDrawListRows(view, l);
  CtlListUpdateArrows(l, kSubBar);
  return true;
}

void Register(Dialog* d, CtlListBox* l) {
  const int32_t rows = DlgNextArea(d);
  const int32_t bx = l->x + l->width + 2;
  DlgAddArea(d, l, kSubRows, l->x + 1, l->y + 1, l->x + l->width - 2, l->y + 127, l->hotKey,
             HOT_LINK_SELF, HOT_ENABLED);
  DlgAddArea(d, l, kSubUp, bx, l->y, bx + 14, l->y + 14, 0, rows, HOT_DISABLED_ONCE);
  // Enabled whatever the count is; CtlListUpdateArrows, called after registering, turns it off
  // when the list fits.
  DlgAddArea(d, l, kSubDown, bx, l->y + 107, bx + 14, l->y + 121, 0, rows, HOT_ENABLED);
  DlgAddArea(d, l, kSubKeyUp, HOT_NO_RECT, HOT_NO_RECT, HOT_NO_RECT, HOT_NO_RECT, kKeyUp, rows,
             HOT_DISABLED_ONCE);
  DlgAddArea(d, l, kSubKeyDown, HOT_NO_RECT, HOT_NO_RECT, HOT_NO_RECT, HOT_NO_RECT, kKeyDown, rows,
             HOT_DISABLED_ONCE);
  DlgAddArea(d, l, kSubBar, bx, l->y + 18, bx + 14, l->y + 109, 0, rows, HOT_ENABLED);
}

int32_t Activate(CtlListBox* l) {
  if (l->selected == -1) return 0;
  const int32_t result =
      l->select != nullptr ? CtlWithAreasDisabled([&] { return l->select(l, l->selected); }) : 0;
  CtlListUpdateArrows(l, kSubRows);
  return result;
}

}  // namespace

void CtlListCopyToField(View* view, CtlListBox* list) {
  CtlField* f = list->field;
  if (f == nullptr || f->buffer == nullptr || f->size < 1 || list->count <= 0 ||
      list->selected < 0 || list->selected >= list->count || list->items == nullptr)
    return;
  const char* text = list->items + static_cast<size_t>(list->selected) * list->stride;
  // One byte is kept for the terminator, and a full-width row need not have one itself. Size 20
  // and stride 13 copy at most 13 characters, size 9 at most 8.
  size_t limit = static_cast<size_t>(f->size) - 1;
  if (list->stride > 0 && static_cast<size_t>(list->stride) < limit) limit = list->stride;
  const size_t n = strnlen(text, limit);
  std::memmove(f->buffer, text, n);
  f->buffer[n] = 0;
  f->length = static_cast<int32_t>(n);
  if (f->caret > f->length) f->caret = f->length;
  CtlDrawTextField(view, f);
}

void CtlListUpdateArrows(CtlListBox* list, int32_t subIndex) {
  const bool fromArrow = subIndex == kSubUp || subIndex == kSubDown;
  // Indexed by sub-index, entry 0 unused. Twelve items with top 3 already show the last row, 3 + 9
  // = 12, so down is off.
  const bool can[3] = {false, list->top > 0, list->top + CTL_LIST_ROWS < list->count};
  for (int32_t sub = kSubUp; sub <= kSubDown; ++sub) {
    if (can[sub]) {
      SetArea(list, sub, true);
      continue;
    }
    // Only an arrow still enabled is found, so the release below is posted once, when scrolling
    // reaches the end.
    const int32_t index = DlgAreaFind(list, sub, 1);
    if (index == -1) continue;
    const HotArea area = gHotAreas.areas[index];
    DlgAreaDisable(index);
    if (fromArrow) {
      // Ends the press and its repeat, as a release off the arrow would.
      InputEvent up{};
      up.kind = INP_EV_LEFT_UP;
      up.x = area.x0;
      up.y = area.y0;
      InpPostEvent(&up);
    }
  }
}

int32_t CtlListBoxProc(View* view, Dialog* dialog, Control* control, int32_t message,
                       int32_t subIndex, int32_t focus, InputEvent* last) {
  auto* l = static_cast<CtlListBox*>(control);
  const int32_t* n = gGuiColours.normal;
  const bool focused = DlgIsFocused(dialog, control, focus, -1);
  SetArea(l, kSubKeyUp, focused);
  SetArea(l, kSubKeyDown, focused);
  CtlDrawFocusRect(view, l->x - 1, l->y - 1, l->width + 2, 131, focused ? n[0] : n[1], 0);
  switch (message) {
    case DLG_MSG_DRAW_REGISTER:
      Register(dialog, l);
      l->top = 0;
      l->selected = -1;
      CtlListUpdateArrows(l, kSubRows);
      CtlDrawListFrame(view, l);
      CtlDrawListArrow(view, l, 0, 0);
      CtlDrawListArrow(view, l, 1, 0);
      return -1;
    case DLG_MSG_PRESSED:
    case DLG_MSG_RELEASED:
      CtlListUpdateArrows(l, subIndex);
      if (subIndex == kSubRows) {
        // A key event does not point at a row, so only a pointer press or release selects here.
        if (!focused || last == nullptr || (last->kind & INP_EV_KEY) != 0) return -1;
        SelectRow(view, l, RowAt(dialog, l, last));
        return -1;
      }
      if (subIndex == kSubUp || subIndex == kSubDown) {
        const bool pressed = message == DLG_MSG_PRESSED;
        dialog->autoRepeat = pressed ? -1 : 0;
        CtlDrawListArrow(view, l, subIndex - 1, pressed ? -1 : 0);
        CtlDrawListRows(view, l);
        return -1;
      }
      if (subIndex == kSubKeyUp || subIndex == kSubKeyDown) {
        CtlDrawListRows(view, l);
        return -1;
      }
      // Of the registered areas only the bar gets this far on a press, so a click moves the list
      // at once, as a drag does.
      [[fallthrough]];
    case DLG_MSG_HELD:
      if (last == nullptr) return -1;
      if (subIndex == kSubRows) SelectRow(view, l, RowAt(dialog, l, last));
      else if (subIndex == kSubBar) DragBar(view, dialog, l, last);
      return -1;
    case DLG_MSG_REDRAW:
      CtlListUpdateArrows(l, kSubRows);
      CtlListCopyToField(view, l);
      CtlDrawListRows(view, l);
      return -1;
    default:
      return -1;
  }
}

int32_t CtlListBoxAct(View*, Dialog* dialog, Control* control, int32_t subIndex,
                      InputEvent* last) {
  auto* l = static_cast<CtlListBox*>(control);
  switch (subIndex) {
    case kSubUp:
      if (l->top > 0) --l->top;
      return 0;
    case kSubDown:
      if (l->top + CTL_LIST_ROWS < l->count) ++l->top;
      return 0;
    case kSubKeyUp:
    case kSubKeyDown:
      if (l->count > 0) {
        if (subIndex == kSubKeyUp) {
          // With nothing selected, Up takes the top visible row, while Down steps from -1 to row
          // 0.
          if (l->selected > 0) --l->selected;
          else if (l->selected == -1) l->selected = l->top;
        } else if (l->selected < l->count - 1) {
          ++l->selected;
        }
        if (l->selected < l->top) l->top = l->selected;
        // Row 12 with top 3 is just below the window, so top becomes 4 and the row is the last
        // visible.
        if (l->selected >= l->top + CTL_LIST_ROWS) l->top = l->selected - (CTL_LIST_ROWS - 1);
        CtlListCopyToField(&dialog->view, l);
        CtlListUpdateArrows(l, subIndex);
      }
      return 0;
    case kSubRows:
      break;
    default:
      return 0;
  }
  if (last == nullptr || (last->kind & INP_EV_KEY) != 0) return Activate(l);
  if (RowAt(dialog, l, last) >= l->count) return 0;
  const uint32_t now = InpClockCs();
  // The unsigned difference holds when the clock wraps: 5 - 0xFFFFFFF6 is 15.
  const bool twice = gListLastRow == l->selected && now - gListLastClick < CTL_DOUBLE_CLICK_CS;
  gListLastClick = now;
  if (twice) return Activate(l);
  gListLastRow = l->selected;
  return 0;
}
