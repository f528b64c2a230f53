// What one input event means for a dialog: presses, releases and drags of
// its areas, focus moves by Tab and Shift-Tab, Enter and hot keys.
#include <cstring>

#include "platform/ctl.h"
#include "platform/dlg_parts.h"

namespace {

inline constexpr int32_t kKeyTab = 0x0F09;
inline constexpr int32_t kKeyShiftTab = 0x0F00;
inline constexpr int32_t kKeyEnter = 0x1C0D;

// The four bytes after the key word (shift, buttons, spare) carry the area
// index of an activation event.
inline constexpr size_t kCarriedAt = offsetof(InputEvent, shift);

bool AreaDisabled(const Dialog* d, int32_t relative) {
  const HotArea* a = DlgArea(d, relative);
  return a == nullptr || DlgControlDisabled(a->control, a->subIndex) != 0;
}

// Moves the focus by a press on an area: -1 the area, -2 unchanged, n area n.
void FollowLink(Dialog* d, int32_t relative) {
  const HotArea* a = DlgArea(d, relative);
  if (a == nullptr || a->focusLink == HOT_LINK_NEVER) return;
  d->focus = a->focusLink == HOT_LINK_SELF ? relative : a->focusLink;
}

void StepFocus(Dialog* d, int32_t step) {
  const int32_t n = DlgOwnedAreas(d);
  if (d->focus == -1 || n == 0) return;
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t candidate = (((d->focus + step * i) % n) + n) % n;
    const HotArea* a = DlgArea(d, candidate);
    if (a->focusLink != HOT_LINK_SELF || AreaDisabled(d, candidate)) continue;
    d->focus = candidate;
    d->targetArea = candidate;
    d->message = DLG_MSG_RELEASED;
    return;
  }
}

// The press is drawn in this pass; the release with the action follows when
// the activation event posted here is read.
void ActivateFocused(Dialog* d, const InputEvent* event) {
  if (d->focus == -1) return;
  d->targetArea = d->focus;
  d->message = DLG_MSG_PRESSED;
  InputEvent activation = *event;
  activation.key = static_cast<int16_t>(DLG_KEY_ACTIVATE);
  const int32_t carried = d->focus;
  std::memcpy(reinterpret_cast<uint8_t*>(&activation) + kCarriedAt, &carried, sizeof carried);
  InpPostEvent(&activation);
  const HotArea* a = DlgArea(d, d->focus);
  if (a != nullptr && a->focusLink >= 0) d->focus = a->focusLink;
}

void HandleMouse(Dialog* d, const InputEvent* e) {
  if ((e->kind & INP_EV_LEFT_UP) != 0) {
    if (d->hover == d->pressed && d->pressed != -1) {
      d->message = DLG_MSG_RELEASED;
      d->activate = -1;
      d->targetArea = d->pressed;
    } else if (d->previousHover == d->pressed && d->pressed != -1) {
      d->message = DLG_MSG_RELEASED;
      d->targetArea = d->pressed;
    }
    d->pressed = -1;
    d->autoRepeat = 0;
  }
  if ((e->kind & INP_EV_LEFT_DOWN) != 0 && d->hover != -1 && !AreaDisabled(d, d->hover)) {
    d->message = DLG_MSG_PRESSED;
    d->targetArea = d->pressed = d->hover;
    FollowLink(d, d->hover);
    d->repeatClock = static_cast<int32_t>(InpClockCs());
  }
  if ((e->kind & INP_EV_MOVE) != 0 && (e->buttons & 1) != 0 && d->pressed != -1) {
    d->targetArea = d->pressed;
    if (d->hover == d->pressed) {
      if (d->previousHover == d->pressed && d->message == 0) {
        d->message = DLG_MSG_HELD;
      } else {
        d->message = DLG_MSG_PRESSED;
        d->repeatClock = static_cast<int32_t>(InpClockCs());
      }
    } else if (d->previousHover == d->pressed) {
      d->message = DLG_MSG_RELEASED;
    } else {
      d->message = 0;
    }
  }
}

void HandleKey(Dialog* d, const InputEvent* e) {
  const int32_t key = static_cast<uint16_t>(e->key);
  if (key == kKeyTab) {
    StepFocus(d, 1);
  } else if (key == kKeyShiftTab) {
    StepFocus(d, -1);
  } else if (key == DLG_KEY_ACTIVATE) {
    int32_t carried;
    std::memcpy(&carried, reinterpret_cast<const uint8_t*>(e) + kCarriedAt, sizeof carried);
    if (DlgArea(d, carried) == nullptr) return;
    d->targetArea = carried;
    d->message = DLG_MSG_RELEASED;
    d->activate = -1;
  } else if (key == kKeyEnter) {
    ActivateFocused(d, e);
  } else {
    const int32_t found = DlgHotKeyLookup(e->key, HOT_ENABLED, d);
    if (found == -1) return;
    d->focus = found - d->firstArea;
    ActivateFocused(d, e);
  }
}

}  // namespace

void DlgHandleInput(Dialog* dialog, InputEvent* event) {
  Dialog* d = dialog;
  d->firstArea = DlgFirstAreaIndex(d);
  d->previousFocus = d->focus;
  d->previousHover = d->hover;
  const int32_t hit = DlgAreaHitTest(event->x, event->y);
  d->hover = -1;
  if (hit != -1 && d->firstArea != -1 && gHotAreas.areas[hit].owner == d)
    d->hover = hit - d->firstArea;
  d->lastEvent = *event;
  if ((event->kind & INP_EV_KEY) != 0) HandleKey(d, event);
  else HandleMouse(d, event);
}
