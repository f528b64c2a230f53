// Radio groups: one area per item, the selection kept by the owner.
#include "platform/gui_style.h"
#include "platform/ui_gui.h"

// Draws each item's button, label and focus frame, and registers one area per item whose sub-index
// is the item's index. The group stores no selection: the value callback is asked with 0 for the
// selected index and told with -1 of a choice, so the marks follow the owner's state at each draw.
int32_t CtlRadioProc(View* view, Dialog* dialog, Control* control, int32_t message,
                     int32_t subIndex, int32_t focus, InputEvent*) {
  auto* c = static_cast<CtlRadioGroup*>(control);
  if (message == DLG_MSG_HELD) return 0;
  const int32_t* n = gGuiColours.normal;
  for (int32_t i = 0; i < c->count; ++i) {
    const RadioItem& item = c->items[i];
    const int32_t labelWidth = UiTextWidth(gFontS, item.label);
    if (message == DLG_MSG_DRAW_REGISTER)
      DlgAddArea(dialog, control, i, item.x, item.y, item.x + 18 + labelWidth - 1, item.y + 14,
                 item.hotKey, HOT_LINK_SELF, HOT_ENABLED);
    if (message != DLG_MSG_PRESSED) {
      uint8_t grey[256];
      const uint8_t* table = gGuiRemap;
      if (item.disabled != 0) {
        UiGuiGreyTable(gGuiRemap, n, grey);
        table = grey;
      }
      UiDrawMarkedText(view, item.x + 18, item.y + 2, gFontS, item.label, table);
    }
    // Without a callback -1 matches no item, so every button is drawn unselected.
    const int32_t selected = c->value != nullptr ? c->value(0, control, subIndex) : -1;
    CtlDrawFocusRect(view, item.x + 16, item.y, labelWidth + 4, 13,
                     DlgIsFocused(dialog, control, focus, i) ? n[0] : n[1], -1);
    CtlDrawRadioButton(view, item.x, item.y, message == DLG_MSG_PRESSED && subIndex == i ? -1 : 0,
                       selected == i ? -1 : 0);
  }
  return -1;
}

int32_t CtlRadioAct(View*, Dialog*, Control* control, int32_t subIndex, InputEvent*) {
  auto* c = static_cast<CtlRadioGroup*>(control);
  // The callback's answer is dropped: a choice never gives the dialog a result.
  if (c->value != nullptr) CtlWithAreasDisabled([&] { return c->value(-1, control, subIndex); });
  return 0;
}
