// The title bar, with or without a close box.
#include "platform/gui_style.h"
#include "platform/ui_gui.h"

// Draws the title with a double line under it and, when the close callback is set, a close box in
// the top left corner with its hot area. The handler draws the box pressed or released, and the
// action passes on the callback's result.
int32_t CtlTitleBarProc(View* view, Dialog* dialog, Control* control, int32_t message, int32_t,
                        int32_t, InputEvent*) {
  auto* c = static_cast<CtlTitleBar*>(control);
  const bool closeBox = c->close != nullptr;
  if (message == DLG_MSG_DRAW_REGISTER) {
    const int32_t left = closeBox ? 23 : 0;
    // The box keeps 23 pixels: in a width of 223 a title 100 wide starts at 23 + (200 - 100) / 2 =
    // 73.
    const int32_t span = dialog->width - left;
    UiDrawMarkedText(view, left + (span - UiTextWidth(gFontL, c->title)) / 2, 8, gFontL, c->title,
                     gGuiRemap);
    UiGuiLine(view, 5, 28, dialog->width - 6, 28, gGuiColours.normal[2]);
    UiGuiLine(view, 5, 29, dialog->width - 6, 29, gGuiColours.normal[3]);
    if (closeBox) {
      DlgAddArea(dialog, control, 0, 4, 4, 26, 28, 0, HOT_LINK_NEVER, HOT_ENABLED);
      CtlDrawCloseBox(view, 4, 4, 0);
    }
    return -1;
  }
  if (!closeBox || message == DLG_MSG_HELD) return 0;
  CtlDrawCloseBox(view, 4, 4, message == DLG_MSG_PRESSED ? -1 : 0);
  return -1;
}

int32_t CtlTitleBarAct(View*, Dialog*, Control* control, int32_t, InputEvent*) {
  auto* c = static_cast<CtlTitleBar*>(control);
  if (c->close == nullptr) return 0;
  return CtlWithAreasDisabled([&] { return c->close(control); });
}
