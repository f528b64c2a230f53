// Areas: a rectangle whose owner supplies the handler and the action.
#include "platform/ctl.h"

// Forwards a control's messages and actions to the functions its record carries, with the hot
// areas disabled during the call; a missing function yields 0.
int32_t CtlAreaProc(View* view, Dialog* dialog, Control* control, int32_t message,
                    int32_t subIndex, int32_t focus, InputEvent* last) {
  auto* c = static_cast<CtlArea*>(control);
  if (message == DLG_MSG_DRAW_REGISTER)
    DlgAddArea(dialog, control, 0, c->x0, c->y0, c->x1, c->y1, c->hotKey, HOT_LINK_NEVER,
               HOT_ENABLED);
  // Tested after registration, so an area without a handler still gets its hot area and can reach
  // its action.
  if (message == DLG_MSG_HELD || c->handler == nullptr) return 0;
  return CtlWithAreasDisabled(
      [&] { return c->handler(view, dialog, control, message, subIndex, focus, last); });
}

int32_t CtlAreaAct(View* view, Dialog* dialog, Control* control, int32_t subIndex,
                   InputEvent* last) {
  auto* c = static_cast<CtlArea*>(control);
  if (c->action == nullptr) return 0;
  return CtlWithAreasDisabled([&] { return c->action(view, dialog, control, subIndex, last); });
}
