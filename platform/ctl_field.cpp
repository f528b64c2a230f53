// Text fields and number fields: their boxes, and the start of their edit
// loops when a focused field is pressed or released.
#include <cstring>

#include "platform/ctl_parts.h"
#include "platform/ui_gui.h"

// Registers and draws the two kinds of edit field and hands a focused one to its edit loop, which
// returns when the field is left. CtlFieldLength is the shared measure of a buffer: registration,
// the loops and the caret use it, and it keeps the text terminated within its size. A null buffer
// or a size below 1 counts as empty.
int32_t CtlFieldLength(CtlField* field) {
  if (field->buffer == nullptr || field->size < 1) return 0;
  const size_t size = static_cast<size_t>(field->size);
  const size_t n = strnlen(field->buffer, size);
  if (n < size) return static_cast<int32_t>(n);
  // An unterminated buffer loses its last byte: abcd in a size of 4 becomes abc, length 3.
  field->buffer[size - 1] = 0;
  return field->size - 1;
}

bool CtlIsMouseEvent(const InputEvent* event) {
  return event != nullptr && (event->kind & INP_EV_KEY) == 0 &&
         (event->kind & INP_EV_MOUSE_ALL) != 0;
}

namespace {

void Register(CtlField* f) {
  f->length = CtlFieldLength(f);
  f->caret = f->length;
}

// The edit loop starts from an empty queue; the click that focused the
// field is handed to it again so that it places the caret.
void RestartInput(Dialog* dialog) {
  InpFlushEvents();
  // A key that led here is not posted again, so it is neither typed nor taken as the key that ends
  // the edit.
  if (CtlIsMouseEvent(&dialog->lastEvent)) {
    InputEvent again = dialog->lastEvent;
    InpPostEvent(&again);
  }
}

}  // namespace

int32_t CtlTextFieldProc(View* view, Dialog* dialog, Control* control, int32_t message, int32_t,
                         int32_t focus, InputEvent*) {
  auto* f = static_cast<CtlField*>(control);
  switch (message) {
    case DLG_MSG_DRAW_REGISTER:
      DlgAddArea(dialog, control, 0, f->x, f->y, f->x + f->width - 1, f->y + 15, f->hotKey,
                 HOT_LINK_SELF, HOT_ENABLED);
      Register(f);
      CtlDrawEditBox(view, f->x, f->y, f->width);
      CtlDrawTextField(view, f);
      return -1;
    case DLG_MSG_REDRAW:
      CtlDrawTextField(view, f);
      return -1;
    case DLG_MSG_PRESSED:
    case DLG_MSG_RELEASED:
      if (DlgIsFocused(dialog, control, focus, -1)) {
        RestartInput(dialog);
        CtlEditText(view, dialog, f);
      } else {
        CtlDrawTextField(view, f);
      }
      return -1;
    default:
      return 0;
  }
}

int32_t CtlNumberFieldProc(View* view, Dialog* dialog, Control* control, int32_t message,
                           int32_t subIndex, int32_t focus, InputEvent*) {
  auto* f = static_cast<CtlField*>(control);
  switch (message) {
    case DLG_MSG_DRAW_REGISTER: {
      // Read before DlgAddArea, while it is still the index the box is about to get; the arrows'
      // areas link to it.
      const int32_t box = DlgNextArea(dialog);
      DlgAddArea(dialog, control, 0, f->x, f->y, f->x + f->width - 1, f->y + 15, f->hotKey,
                 HOT_LINK_SELF, HOT_ENABLED);
      // Sub-index 1 is up and 2 is down, as the editor's held_ expects; with inclusive corners
      // each arrow is 9 pixels wide and 7 high.
      DlgAddArea(dialog, control, 1, f->x + f->width, f->y, f->x + f->width + 8, f->y + 6, 0, box,
                 HOT_ENABLED);
      DlgAddArea(dialog, control, 2, f->x + f->width, f->y + 7, f->x + f->width + 8, f->y + 13, 0,
                 box, HOT_ENABLED);
      // A link left from an earlier opening is dropped; while it is null, the edit loop draws no
      // dial.
      f->dial = nullptr;
      Register(f);
      CtlDrawEditBox(view, f->x, f->y, f->width + 10);
      CtlDrawTextField(view, f);
      CtlDrawSpinArrows(view, f->x, f->y, f->width, 0, f->disabled);
      return -1;
    }
    case DLG_MSG_REDRAW:
      CtlDrawTextField(view, f);
      CtlDrawSpinArrows(view, f->x, f->y, f->width, 0, f->disabled);
      return -1;
    case DLG_MSG_PRESSED:
    case DLG_MSG_RELEASED:
      if (!DlgIsFocused(dialog, control, focus, -1)) {
        CtlDrawTextField(view, f);
        return -1;
      }
      // The pressed arrow has to be shown first, as CtlEditNumber returns when the edit is over.
      CtlDrawSpinArrows(view, f->x, f->y, f->width, subIndex == 1 || subIndex == 2 ? subIndex : 0,
                        f->disabled);
      RestartInput(dialog);
      CtlEditNumber(view, dialog, f);
      CtlDrawSpinArrows(view, f->x, f->y, f->width, 0, f->disabled);
      return -1;
    default:
      return 0;
  }
}
