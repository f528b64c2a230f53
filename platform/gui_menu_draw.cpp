// Drawing the menu bar's titles and the pull-downs' items, and registering
// their hot areas.
#include "platform/dlg.h"
#include "platform/gui.h"
#include "platform/hot.h"
#include "platform/ui_gui.h"

namespace {

// Paints the bar and the pull-downs into their own bitmaps and, when reg is not 0, enters matching
// hot areas in screen coordinates. The first full draw registers the areas; the run loops then
// redraw single titles or items with reg 0, so that no area is entered twice. An area carries its
// record as owner and its index as sub-index, which is how the run code finds the title or item
// again from a hit or a hot key.
void AddArea(const void* owner, int32_t sub, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
             int32_t key) {
  HotArea area = {x0, y0, x1, y1, HOT_ENABLED, nullptr, sub, key, HOT_LINK_NEVER,
                  const_cast<Dialog*>(MenuAreaOwner(owner))};
  DlgAreaAdd(&area);
}

}  // namespace

const Dialog* MenuAreaOwner(const void* record) { return static_cast<const Dialog*>(record); }

void MenuBarDraw(View* view, MenuBar* bar) {
  DlgDrawFrame(view, 0, 0, GFX_SCREEN_WIDTH, MENU_BAR_HEIGHT, 3, 1);
  for (int32_t i = 0; i < bar->count; ++i) MenuTitleDraw(view, bar, i, 0, -1);
}

void MenuTitleDraw(View* view, MenuBar* bar, int32_t title, int32_t highlighted, int32_t reg) {
  // MenuBarRun passes -1 when no title is highlighted, and counts on that drawing nothing.
  if (title < 0 || title >= bar->count) return;
  const MenuTitle& t = bar->titles[title];
  const int32_t width = UiTextWidth(gFontS, t.label);
  const int32_t* set = highlighted != 0 ? gGuiColours.active : gGuiColours.normal;
  UiGuiFill(view, t.x + 5, 3, t.x + 14 + width, 15, set[1]);
  UiDrawMarkedText(view, t.x + 10, 5, gFontS, t.label,
                   highlighted != 0 ? gGuiRemapAlt : gGuiRemap);
  if (reg != 0) AddArea(bar, title, t.x + 5, 0, t.x + 14 + width, MENU_BAR_HEIGHT - 1, t.hotKey);
}

void MenuPulldownDraw(View* view, Menu* menu, int32_t x, int32_t y, int32_t height, int32_t reg) {
  DlgDrawFrame(view, 0, 0, MENU_PULLDOWN_WIDTH, height, 3, 3);
  for (int32_t i = 0; i < menu->count; ++i) MenuItemDraw(view, menu, x, y, i, 0, reg);
}

void MenuItemDraw(View* view, Menu* menu, int32_t x, int32_t y, int32_t item, int32_t highlighted,
                  int32_t reg) {
  if (item < 0 || item >= menu->count) return;
  const MenuItem& it = menu->items[item];
  // Row within the pull-down's bitmap: item 2 starts at 19 * 2 + 9 = 47. The screen position x, y
  // plays no part in drawing, only in the hot area below.
  const int32_t top = MENU_ITEM_PITCH * item + 9;
  const uint8_t* table = highlighted != 0 ? gGuiRemapAlt : gGuiRemap;
  UiDrawBevelBox(view, 7, top, 140, 15, 0, highlighted);
  UiDrawMarkedText(view, 11, top + 3, gFontS, it.label, table);
  // Right-aligned to column 145: a shortcut 30 pixels wide starts at 115.
  if (it.shortcut != nullptr)
    UiDrawMarkedText(view, 145 - UiTextWidth(gFontS, it.shortcut), top + 3, gFontS, it.shortcut,
                     table);
  if (it.kind == MENUITEM_SUBMENU) {
    UiDrawArrowHead(view, 150, top, highlighted);
  } else if (it.kind == MENUITEM_TOGGLE) {
    // The box shows the state the callback reads back.
    const int32_t state = it.toggle != nullptr ? it.toggle(0, item) : 0;
    CtlDrawCheckBox(view, 150, top, 0, state != 0 ? 1 : 0);
  }
  // Covers the box's 15 rows, top to top + 14, which leaves 4 rows between neighbouring items that
  // belong to neither.
  if (reg != 0)
    AddArea(menu, item, x + 5, y + top, x + MENU_PULLDOWN_WIDTH - 1, y + top + 14, it.key);
}
