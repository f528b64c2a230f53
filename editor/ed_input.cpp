#include "editor/ed_input.h"

#include "core/keys.h"
#include "editor/ed_screen.h"
#include "platform/inp.h"

int32_t gEdPlotPrompt = 0;

void EdPumpEvents() {
  InputEvent event{};
  while (InpPeekEvent(&event, 0) != 0) {
    if ((event.kind & INP_EV_KEY) != 0) {
      EdKeyDispatch();
    } else if ((event.kind & INP_EV_MOUSE_ALL) != 0) {
      EdMouseDispatch();
    } else {
      // No handler takes an event of no known kind; left queued it would
      // block the queue for good.
      InpReadEvent(&event);
    }
  }
}

void EdKeyDispatch() {
  InputEvent event{};
  if (InpPeekEvent(&event, 0) == 0 || (event.kind & INP_EV_KEY) == 0) return;
  InpReadEvent(&event);
  const int32_t code = EdHotKeys(KeyCode(event));
  if (code != 0) EdScreenKey(code, &event);
}

void EdMouseDispatch() {
  InputEvent event{};
  if (InpPeekEvent(&event, 0) == 0 || (event.kind & INP_EV_MOUSE_ALL) == 0) return;
  InpReadEvent(&event);
  if ((event.kind & INP_EV_RIGHT_UP) != 0 && gEdPlotPrompt == 0) {
    KeyMenuBarRun(&gEdMenuBar);
    return;
  }
  EdScreenMouse(&event);
}
