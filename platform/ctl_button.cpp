// Push buttons and check boxes.
#include "platform/gui_style.h"
#include "platform/ui_gui.h"

// Draws buttons and check boxes and passes their activation to the owner's callbacks. The check
// box record stores no state: its handler asks the callback for the value when it draws, and its
// action calls the same callback to toggle it. A button's callback supplies the action's result,
// while the check box's action returns 0.
int32_t CtlButtonProc(View* view, Dialog* dialog, Control* control, int32_t message, int32_t,
                      int32_t focus, InputEvent*) {
  auto* c = static_cast<CtlButton*>(control);
  if (message == DLG_MSG_HELD) return 0;
  if (message == DLG_MSG_DRAW_REGISTER)
    DlgAddArea(dialog, control, 0, c->x, c->y, c->x + c->width - 1, c->y + 14, c->hotKey,
               HOT_LINK_SELF, HOT_ENABLED);
  const int32_t focused = DlgIsFocused(dialog, control, focus, -1) ? -1 : 0;
  CtlDrawButton(view, c->x, c->y, c->width, c->label, message == DLG_MSG_PRESSED ? -1 : 0,
                c->active, focused, c->disabled);
  return -1;
}

int32_t CtlButtonAct(View*, Dialog*, Control* control, int32_t, InputEvent*) {
  auto* c = static_cast<CtlButton*>(control);
  if (c->callback == nullptr) return 0;
  return CtlWithAreasDisabled([&] { return c->callback(control); });
}

int32_t CtlCheckBoxProc(View* view, Dialog* dialog, Control* control, int32_t message, int32_t,
                        int32_t focus, InputEvent*) {
  auto* c = static_cast<CtlCheckBox*>(control);
  if (message == DLG_MSG_HELD) return 0;
  const int32_t labelWidth = UiTextWidth(gFontS, c->label);
  if (message == DLG_MSG_DRAW_REGISTER) {
    // Corners are inclusive: a label 50 wide at x 100 gives an area from 100 to 169, so a press on
    // the text counts like one on the box.
    DlgAddArea(dialog, control, 0, c->x, c->y, c->x + 20 + labelWidth - 1, c->y + 14, c->hotKey,
               HOT_LINK_SELF, HOT_ENABLED);
    UiDrawMarkedText(view, c->x + 20, c->y + 3, gFontS, c->label, gGuiRemap);
  }
  const bool focused = DlgIsFocused(dialog, control, focus, -1);
  // Drawn without focus too, in the other colour, so that the rectangle of a lost focus is painted
  // over.
  CtlDrawFocusRect(view, c->x + 18, c->y, labelWidth + 4, 15,
                   focused ? gGuiColours.normal[0] : gGuiColours.normal[1], -1);
  const int32_t value = c->value != nullptr ? c->value(0, control) : 0;
  CtlDrawCheckBox(view, c->x, c->y, message == DLG_MSG_PRESSED ? -1 : 0, value);
  return -1;
}

int32_t CtlCheckBoxAct(View*, Dialog*, Control* control, int32_t, InputEvent*) {
  auto* c = static_cast<CtlCheckBox*>(control);
  if (c->value != nullptr) CtlWithAreasDisabled([&] { return c->value(-1, control); });
  return 0;
}
