/*
 * Wraps the input layer's cursor, pointer and clock calls; a posted move carries the pointer
 * position read at that moment.
 */
#include "core/ui_helpers.h"

#include "platform/inp.h"

void GameCursorNormal() { InpSetCursor(CURSOR_ARROW, 255); }

void GameCursorBusy() { InpSetCursor(CURSOR_HOURGLASS, 255); }

InputEvent PointerEvent(int32_t kind) {
  InputEvent e{};
  int32_t x = 0, y = 0;
  InpGetMousePos(&x, &y);
  e.kind = kind;
  e.x = x;
  e.y = y;
  return e;
}

void KeyPostMouseMove() {
  InputEvent e = PointerEvent(INP_EV_MOVE);
  InpPostEvent(&e);
}

uint32_t ClockElapsed(uint32_t start) {
  const uint32_t now = InpClockCs();
  // A reading equal to start gives 0, not 100.
  return now >= start ? now - start : 100;
}
