// One pass of an open dialog's work: focus upkeep, redraw, auto-repeat, the
// pending action and message, presenting, and the start of a field's edit.
#include "platform/ctl.h"
#include "platform/dlg_parts.h"

namespace {

bool FocusedDisabled(const Dialog* d) {
  const HotArea* a = DlgArea(d, d->focus);
  return a != nullptr && DlgControlDisabled(a->control, a->subIndex) != 0;
}

int32_t SendToArea(Dialog* d, int32_t relative, int32_t message) {
  const HotArea* a = DlgArea(d, relative);
  if (a == nullptr) return 0;
  return DlgSend(d, a->control, message, a->subIndex);
}

}  // namespace

int32_t DlgUpdate(Dialog* dialog, int32_t* drew) {
  if (dialog == nullptr) return 0;
  Dialog* d = dialog;
  d->firstArea = DlgFirstAreaIndex(d);
  int32_t drawn = 0;
  Control* lastControl = nullptr;
  int32_t lastSub = 0;
  const bool ownsAreas = d->firstArea != -1;

  // Clearing previousFocus too keeps the message step below from sending a release to the disabled
  // control.
  if (ownsAreas && FocusedDisabled(d)) {
    d->focus = d->previousFocus = -1;
    DlgChooseFocus(d);
  }

  if (d->redraw != 0) {
    for (Control* c = d->controls; c != nullptr; c = c->next) DlgSend(d, c, DLG_MSG_REDRAW, 0);
    drawn = -1;
    d->redraw = 0;
  }

  // Fires once DLG_REPEAT_CS has passed since the press or the last repeat, and queues both a
  // press message and the action for the held area.
  if (d->autoRepeat != 0 && d->pressed != -1) {
    const int32_t now = static_cast<int32_t>(InpClockCs());
    if (now - d->repeatClock >= DLG_REPEAT_CS) {
      d->repeatClock = now;
      d->message = DLG_MSG_PRESSED;
      d->activate = -1;
      d->targetArea = d->pressed;
    }
  }

  if (d->activate != 0) {
    const HotArea* a = DlgArea(d, d->targetArea);
    if (a != nullptr && a->control != nullptr && a->control->kind >= 0 &&
        a->control->kind < CTL_KIND_COUNT && gCtlActions[a->control->kind] != nullptr) {
      // Copied before the call, because the area pointer leads into the shared table, which an
      // action may change.
      Control* control = a->control;
      const int32_t sub = a->subIndex;
      d->result = gCtlActions[control->kind](&d->view, d, control, sub, &d->lastEvent);
      lastControl = control;
      lastSub = sub;
    }
    d->activate = 0;
  }

  if (d->message != 0) {
    // The area that lost the focus gets a release so that it can redraw; DlgSend already passes
    // the new focus.
    if (d->focus != d->previousFocus && d->previousFocus != -1)
      drawn |= SendToArea(d, d->previousFocus, DLG_MSG_RELEASED);
    // The message may start an edit loop that changes what is pending.
    const int32_t message = d->message, target = d->targetArea;
    d->message = 0;
    const HotArea* a = DlgArea(d, target);
    if (a != nullptr) {
      lastControl = a->control;
      lastSub = a->subIndex;
    }
    drawn |= SendToArea(d, target, message);
  }

  // The hook runs before presenting, so whatever it draws in the view is shown in the same pass. A
  // dialog with a target is not presented here.
  if (drawn != 0) {
    if (d->hook != nullptr) d->hook(&d->view, lastControl, lastSub, &d->lastEvent);
    if (d->target == nullptr) DlgPresent(d);
  }

  // Queues a release for the focused field, delivered on the next pass unless input replaces it,
  // which starts its edit. Once a result is set nothing is queued, so a closing dialog does not
  // begin another edit.
  if (ownsAreas && d->focus != -1 && d->result == DLG_RESULT_NONE) {
    const HotArea* a = DlgArea(d, d->focus);
    if (a != nullptr && a->control != nullptr &&
        (a->control->kind == CTL_TEXT_FIELD || a->control->kind == CTL_NUMBER_FIELD) &&
        DlgControlDisabled(a->control, a->subIndex) == 0) {
      d->targetArea = d->focus;
      d->message = DLG_MSG_RELEASED;
    }
  }

  if (drew != nullptr) *drew = drawn;
  return d->result;
}
