// The headless host's poll: the script's input into the keyboard buffer and
// the mouse driver, the tick hook, the mouse callbacks, the sound output.

#include <algorithm>

#include "drivers/headless/headless_state.h"

namespace {

// Feeds scripted input to the program and calls it back from inside the poll. Key words go into a
// ring and mouse events into a queue; HeadlessPoll runs the script first, then the ticks due in
// virtual time, the queued mouse callbacks and the sound pull. All of it shares gHeadless.
HeadlessState& H() { return gHeadless; }

int64_t TicksAt(int64_t us) { return us * 1193180 / (int64_t{65536} * 1000000); }

void RunTicks() {
  HeadlessState& h = H();
  // Subtracting two floored counts keeps the ticks at their places in the day: from phase 50000
  // us, 5000 us more gives 1 - 0 = 1, where TicksAt(5000) alone gives 0.
  const int64_t due = TicksAt(h.tickPhaseUs + h.elapsedUs) - TicksAt(h.tickPhaseUs);
  while (h.ticksRun < due) {
    ++h.ticksRun;
    if (h.tickHook != nullptr) h.tickHook(h.tickUser);
  }
}

bool DeliverMouse() {
  HeadlessState& h = H();
  bool any = false;
  while (!h.pending.empty()) {
    const HeadlessMouseCallback c = h.pending.front();
    // Popped before the handler runs, so a handler that polls again cannot get the same entry
    // twice.
    h.pending.pop_front();
    h.motionX += c.dx;
    h.motionY += c.dy;
    const int32_t conditions = c.conditions & h.mouseMask;
    if (h.mouseHandler != nullptr && conditions != 0) {
      h.mouseHandler(h.mouseUser, conditions, c.buttons, h.motionX, h.motionY);
    }
    any = true;
  }
  return any;
}

}  // namespace

bool HeadlessPushKey(uint16_t word) {
  HeadlessState& h = H();
  const int32_t next = (h.keyTail + 1) % HEADLESS_KEY_SLOTS;
  // Equal indexes mean empty, so a full ring refuses the key.
  if (next == h.keyHead) return false;
  h.keys[h.keyTail] = word;
  h.keyTail = next;
  return true;
}

void HeadlessMouseTo(int32_t x, int32_t y) {
  HeadlessState& h = H();
  if (!h.mousePresent) return;
  x = std::clamp(x, 0, h.screen.info.width - 1);
  y = std::clamp(y, 0, h.screen.info.height - 1);
  if (x == h.mouseX && y == h.mouseY) return;
  h.pending.push_back({HOST_MOUSE_MOVE, h.buttons, x - h.mouseX, y - h.mouseY});
  h.mouseX = x;
  h.mouseY = y;
}

void HeadlessMouseButton(bool right, bool down) {
  HeadlessState& h = H();
  if (!h.mousePresent) return;
  const int32_t bit = right ? HOST_MOUSE_BUTTON_RIGHT : HOST_MOUSE_BUTTON_LEFT;
  const int32_t condition = right ? (down ? HOST_MOUSE_RIGHT_DOWN : HOST_MOUSE_RIGHT_UP)
                                  : (down ? HOST_MOUSE_LEFT_DOWN : HOST_MOUSE_LEFT_UP);
  // Updated first, so the callback carries the button state after the change.
  h.buttons = down ? (h.buttons | bit) : (h.buttons & ~bit);
  h.pending.push_back({condition, h.buttons, 0, 0});
}

void HeadlessPoll(bool idle) {
  HeadlessState& h = H();
  // A key step's modifiers stay down until its key has left the buffer.
  if (h.shiftHeld && h.keyHead == h.keyTail) {
    h.shift = 0;
    h.shiftHeld = false;
  }
  const bool input = HeadlessRunScript();
  RunTicks();
  DeliverMouse();
  HeadlessPullAudio();
  if (idle && !input) HeadlessAdvance(10000);
}
