/*
 * Passes queued key and mouse events to the current screen, once the hot keys and the menu bar
 * have had their turn.
 */
#include "editor/ed_input.h"

#include "editor/ed_screen.h"
#include "platform/gui.h"
#include "platform/inp.h"

int32_t gEdPlotPrompt = 0;

void EdPumpEvents() { InpPumpEvents(EdKeyDispatch, EdMouseDispatch); }

void EdKeyDispatch() {
  InputEvent event{};
  // Peeks first, so an event of another kind stays queued for its own dispatcher.
  if (InpPeekEvent(&event, 0) == 0 || (event.kind & INP_EV_KEY) == 0) return;
  InpReadEvent(&event);
  const int32_t code = EdHotKeys(InpKeyCode(event));
  if (code != 0) EdScreenKey(code, &event);
}

void EdMouseDispatch() {
  InputEvent event{};
  if (InpPeekEvent(&event, 0) == 0 || (event.kind & INP_EV_MOUSE_ALL) == 0) return;
  InpReadEvent(&event);
  if ((event.kind & INP_EV_RIGHT_UP) != 0 && gEdPlotPrompt == 0) {
    MenuBarOpen(&gEdMenuBar);
    return;
  }
  EdScreenMouse(&event);
}
