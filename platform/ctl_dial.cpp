// The heading dial: dragging over it writes the heading into its linked
// number field.
#include <cstdio>
#include <cstdlib>

#include "platform/ctl_parts.h"
#include "platform/gui_style.h"
#include "platform/ui_gui.h"

int32_t CtlDialProc(View* view, Dialog* dialog, Control* control, int32_t message, int32_t,
                    int32_t, InputEvent* last) {
  if (gGuiSprites == nullptr) return 0;
  auto* c = static_cast<CtlHeadingDial*>(control);
  if (message == DLG_MSG_RELEASED) return 0;
  if (message == DLG_MSG_DRAW_REGISTER)
    DlgAddArea(dialog, control, 0, c->cx - 29, c->cy - 29, c->cx + 30, c->cy + 30, 0,
               HOT_LINK_SELF, HOT_ENABLED);
  CtlField* f = c->field;
  if ((message == DLG_MSG_PRESSED || message == DLG_MSG_HELD) && last != nullptr && f != nullptr &&
      f->buffer != nullptr && f->size > 0) {
    // The pointer's reference point is one pixel right of and below the centre.
    const int32_t cx = dialog->x + c->cx, cy = dialog->y + c->cy;
    int32_t heading = UiBearingFromDelta(last->y - cy - 1, last->x - cx - 1) + 90;
    if (heading >= 360) heading -= 360;
    CtlFieldLength(f);
    if (heading != std::atoi(f->buffer)) {
      std::snprintf(f->buffer, static_cast<size_t>(f->size), "%d", heading);
      f->length = CtlFieldLength(f);
      if (f->caret > f->length) f->caret = f->length;
      CtlDrawTextField(view, f);
    }
  }
  CtlDrawDial(view, c);
  return -1;
}
