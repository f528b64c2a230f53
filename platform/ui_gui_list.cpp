// The list box's frame, rows, scroll bar and arrows; the heading dial; the
// items of a button group.
#include <cstdlib>
#include <cstring>

#include "platform/gui_style.h"
#include "platform/ui_gui.h"

namespace {

// Draws the list box, the heading dial and button-group items from the caller's records, with
// colours and remap tables taken from the shared GUI style. Drawing the frame runs on into the
// rows, and the rows into the scroll bar, so one call repaints the box; its arrows are drawn by a
// call of their own. The row pass also corrects the count, top and selection in the list itself,
// and the scroll bar then works from those corrected values.
int32_t N(int32_t k) { return gGuiColours.normal[k]; }

// Item i's text, cut to the item's stride.
void ItemText(const CtlListBox* list, int32_t i, char* out, size_t size) {
  out[0] = 0;
  if (list->items == nullptr) return;
  // Items lie in one block, stride bytes apart. The copy ends at a terminator, at the stride or at
  // size - 1, whichever comes first, so an item that fills its slot does not run into the next.
  const char* text = list->items + static_cast<size_t>(i) * static_cast<size_t>(list->stride);
  size_t limit = size - 1;
  if (list->stride > 0 && static_cast<size_t>(list->stride) < limit) limit = list->stride;
  size_t n = 0;
  while (n < limit && text[n] != 0) ++n;
  std::memcpy(out, text, n);
  out[n] = 0;
}

void Needle(const View* view, int32_t cx, int32_t cy, int32_t degrees, int32_t colour) {
  // The needle starts straight up, 21 pixels long, and is turned about the centre. The angle is
  // passed in tenths of a degree: 90 degrees goes in as 900.
  const GfxPoint tip = {cx, cy - 21}, centre = {cx, cy};
  GfxPoint end;
  GfxRotatePoint(&tip, &end, &centre, degrees * 10, 65536, 65536);
  UiGuiLine(view, cx, cy, end.x, end.y, colour);
}

}  // namespace

void CtlDrawListFrame(const View* view, CtlListBox* list) {
  const int32_t x0 = list->x, y0 = list->y, x1 = list->x + list->width - 1, y1 = list->y + 128;
  UiGuiLine(view, x0, y0, x0, y1, N(2));
  UiGuiLine(view, x0, y0, x1, y0, N(2));
  UiGuiLine(view, x1, y0, x1, y1, N(3));
  UiGuiLine(view, x0, y1, x1, y1, N(3));
  CtlDrawListRows(view, list);
}

void CtlDrawListRows(const View* view, CtlListBox* list) {
  const int32_t x = list->x, y = list->y, width = list->width;
  UiGuiFill(view, x + 1, y + 1, x + width - 2, y + 127, N(0));
  if (list->count < 0) list->count = 0;
  if (list->top < 0) list->top = 0;
  // Keeps the last page full: top goes no further than count - CTL_LIST_ROWS, and a list shorter
  // than a page starts at 0.
  if (list->top + CTL_LIST_ROWS >= list->count) {
    list->top = list->count - CTL_LIST_ROWS;
    if (list->top < 0) list->top = 0;
  }
  // An empty list gives -1 here, which no row matches, so nothing is highlighted.
  if (list->selected >= list->count) list->selected = list->count - 1;
  if (list->selected < -1) list->selected = -1;
  for (int32_t j = 0; j < CTL_LIST_ROWS && list->top + j < list->count; ++j) {
    const int32_t row = list->top + j, ry = y + 1 + CTL_LIST_ROW_HEIGHT * j;
    const bool selected = row == list->selected;
    if (selected) UiGuiFill(view, x + 1, ry, x + width - 2, ry + 13, gGuiColours.active[1]);
    char text[128];
    ItemText(list, row, text, sizeof text);
    UiDrawMarkedText(view, x + 4, ry + 3, gFontS, text, selected ? gGuiRemapAlt : gGuiRemap);
  }
  CtlDrawListScrollBar(view, list);
}

void CtlDrawListScrollBar(const View* view, const CtlListBox* list) {
  const int32_t bx = list->x + list->width;
  UiGuiFill(view, bx + 2, list->y + 18, bx + 16, list->y + 109, N(2));
  int32_t length = 90, offset = 0;
  const int32_t count = list->count;
  if (count > 0) {
    // 810 is 9 * 90, so up to 9 items fill the 90-pixel track; adding half the count rounds to
    // nearest. With 20 items and top 5 the length is 820 / 20 = 41 and the offset 460 / 20 = 23,
    // below the limit of 90 - 41 = 49.
    length = (count / 2 + 810) / count;
    if (length < 3) length = 3;
    if (length > 90) length = 90;
    offset = (list->top * 90 + count / 2) / count;
    if (offset > 90 - length) offset = 90 - length;
    if (offset < 0) offset = 0;
  }
  UiDrawBevelBox(view, bx + 3, list->y + 19 + offset, 13, length, 0, 0);
}

void CtlDrawListArrow(const View* view, const CtlListBox* list, int32_t which, int32_t pressed) {
  static const char kUp[] = {30, 0}, kDown[] = {31, 0};
  CtlDrawButton(view, list->x + list->width + 2, which == 0 ? list->y : list->y + 111, 15,
                which == 0 ? kUp : kDown, pressed, 0, 0, 0);
}

void CtlDrawDial(const View* view, const CtlHeadingDial* dial) {
  if (gGuiSprites != nullptr) GfxDrawShape(view, gGuiSprites, 0, dial->cx, dial->cy);
  // A reference of -1 draws no needle. The field's needle comes second and so lies on top where
  // the two cross.
  if (dial->reference != -1) Needle(view, dial->cx, dial->cy, dial->reference, N(2));
  if (dial->field != nullptr && dial->field->buffer != nullptr)
    Needle(view, dial->cx, dial->cy, std::atoi(dial->field->buffer), gGuiColours.active[5]);
}

void CtlDrawGroupItem(const View* view, const CtlButtonGroup* group, int32_t item,
                      int32_t highlighted) {
  if (item < 0 || item >= group->count) return;
  const GroupItem& it = group->items[item];
  UiDrawBevelBox(view, it.x, it.y, it.width, 15, 0, highlighted);
  const uint8_t* table = highlighted != 0 ? gGuiRemapAlt : gGuiRemap;
  uint8_t grey[256];
  if (it.disabled != 0) {
    // Greys a local copy, since the shared tables serve other items too.
    UiGuiGreyTable(table, highlighted != 0 ? gGuiColours.active : gGuiColours.normal, grey);
    table = grey;
  }
  UiDrawMarkedText(view, it.x + (it.width - UiTextWidth(gFontS, it.label)) / 2, it.y + 3, gFontS,
                   it.label, table);
}
