// The mouse: start-up, the driver's event handler, and the program's own
// pointer position, clip rectangle, press and release records and motion.

#include "platform/inp.h"
#include "platform/vid.h"

// Static storage starts as zeros, so until a clip rectangle is set Clamp pins the pointer to 0, 0.
MouseState gMouse;

namespace {

// The screen size before a video driver is bound.
constexpr ScreenInfo kDefaultScreen = {640, 480};

// Takes 32 bits so that a position plus a motion is bounded before it is narrowed; both limits are
// inclusive. With limits 0 and 639, 630 + 25 = 655 gives 639.
int16_t Clamp(int32_t v, int16_t lo, int16_t hi) {
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  return static_cast<int16_t>(v);
}

// The handler calls this while it holds busy. Counts add up but the position is overwritten: three
// presses leave count 3 and the third one's x, y.
void Record(PressRecord& r) {
  ++r.count;
  r.x = gMouse.x;
  r.y = gMouse.y;
}

int32_t ButtonIndex(int32_t button) {
  if (button == 1) return INP_BUTTON_LEFT;
  if (button == 4) return INP_BUTTON_MIDDLE;
  return INP_BUTTON_RIGHT;
}

// Clears the count but not the position, so a second call with no press between answers 0 and the
// same x, y.
int32_t TakeRecord(PressRecord& r, int32_t* count, int32_t* x, int32_t* y) {
  gMouse.busy = -1;
  *count = r.count;
  *x = r.x;
  *y = r.y;
  r.count = 0;
  gMouse.busy = 0;
  return -1;
}

}  // namespace

int32_t InpMouseInit() {
  MouseState& m = gMouse;
  // The clip rectangle and starting position below derive from this size; the 640 by 480 default
  // gives a clip of 0, 0, 639, 479 and a pointer at 320, 240.
  m.screen = gVidTable.info != nullptr ? gVidTable.info() : &kDefaultScreen;
  m.present = (gHost != nullptr && gHost->mouseReset() != 0) ? -1 : 0;
  m.busy = 0;
  CursorReset();
  for (int32_t i = 0; i < 3; ++i) {
    m.press[i] = PressRecord{};
    m.release[i] = PressRecord{};
  }
  m.motion[0] = m.motion[1] = 0;
  m.clip[0] = 0;
  m.clip[1] = 0;
  m.clip[2] = static_cast<int16_t>(m.screen->width - 1);
  m.clip[3] = static_cast<int16_t>(m.screen->height - 1);
  m.x = static_cast<int16_t>(m.screen->width / 2);
  m.y = static_cast<int16_t>(m.screen->height / 2);
  // The handler goes in after the clip and position are set, because its first callback already
  // clamps against them.
  if (m.present != 0) {
    gHost->mouseEnable();
    gHost->mouseSetHandler(INP_EV_MOUSE_ALL, InpMouseHandler, nullptr);
  }
  CursorInstallHooks();
  return m.present;
}

int32_t InpMouseReset() {
  if (gHost != nullptr) gHost->mouseReset();
  return -1;
}

void InpMouseHandler(void*, int32_t conditions, int32_t buttons, int32_t dx, int32_t dy) {
  MouseState& m = gMouse;
  // Dropped callbacks leave the driver's counters unread, so their motion
  // arrives with the next callback.
  if (gEventQueue.busy != 0) return;
  if (m.busy != 0) return;
  m.busy = -1;
  // Presses and releases are where the pointer stood before this motion.
  if ((conditions & INP_EV_RIGHT_UP) != 0) Record(m.release[INP_BUTTON_RIGHT]);
  if ((conditions & INP_EV_RIGHT_DOWN) != 0) Record(m.press[INP_BUTTON_RIGHT]);
  if ((conditions & INP_EV_LEFT_UP) != 0) Record(m.release[INP_BUTTON_LEFT]);
  if ((conditions & INP_EV_LEFT_DOWN) != 0) Record(m.press[INP_BUTTON_LEFT]);
  if ((conditions & INP_EV_MOVE) != 0) {
    int32_t unusedX = 0, unusedY = 0;
    // Called for its effect on the driver's counters: dx and dy already carry this motion, and
    // counters left unread would bring it again.
    gHost->mouseReadMotion(&unusedX, &unusedY);
    // Motion is summed before clamping, so it still grows at the clip edge: at x = 639 with clip
    // 639, dx = 10 adds 10 here while x stays.
    m.motion[0] = static_cast<int16_t>(m.motion[0] + dx);
    m.motion[1] = static_cast<int16_t>(m.motion[1] + dy);
    m.x = Clamp(int32_t{m.x} + dx, m.clip[0], m.clip[2]);
    m.y = Clamp(int32_t{m.y} + dy, m.clip[1], m.clip[3]);
    if (m.cursor.tracking != 0) CursorFollowPointer();
  }
  // The flags filter events only; records, motion and position are already updated. Conditions 3
  // with flags 0x8002 give kind 2, a left press without the move.
  const int32_t kind = conditions & INP_EV_MOUSE_ALL & gEventQueue.flags;
  if (kind != 0) {
    InputEvent& e = m.handlerEvent;
    e.kind = kind;
    e.key = 0;
    e.shift = gHost->keyShift();
    e.buttons = static_cast<int16_t>(buttons);
    e.spare = 0;
    e.x = m.x;
    e.y = m.y;
    // Posting copies the event into the ring, so handlerEvent can be reused; when the ring is full
    // this event is lost, but the mouse state stays current.
    InpPostEvent(&e);
  }
  m.busy = 0;
}

int32_t InpMouseState() {
  if (gHost == nullptr) return 0;
  gHost->poll();
  return gHost->mouseButtons();
}

int32_t InpGetMousePos(int32_t* x, int32_t* y) {
  gMouse.busy = -1;
  *x = gMouse.x;
  *y = gMouse.y;
  gMouse.busy = 0;
  return -1;
}

void InpSetMousePos(int32_t x, int32_t y) {
  MouseState& m = gMouse;
  m.busy = -1;
  m.x = Clamp(x, m.clip[0], m.clip[2]);
  m.y = Clamp(y, m.clip[1], m.clip[3]);
  CursorFollowPointer();
  // The OS pointer follows, so that the next motion starts from here.
  if (gHost != nullptr && m.present != 0) gHost->mouseSetPosition(m.x, m.y);
  m.busy = 0;
}

int32_t InpSetMouseClip(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  MouseState& m = gMouse;
  InpShowCursor(0);
  m.busy = -1;
  m.clip[0] = static_cast<int16_t>(x0);
  m.clip[1] = static_cast<int16_t>(y0);
  m.clip[2] = static_cast<int16_t>(x1);
  m.clip[3] = static_cast<int16_t>(y1);
  // A pointer left outside the new rectangle is pulled in at once: x = 600 with x1 = 319 becomes
  // 319.
  m.x = Clamp(m.x, m.clip[0], m.clip[2]);
  m.y = Clamp(m.y, m.clip[1], m.clip[3]);
  m.busy = 0;
  InpShowCursor(-1);
  return -1;
}

int32_t InpGetMouseClip(int32_t* x0, int32_t* y0, int32_t* x1, int32_t* y1) {
  gMouse.busy = -1;
  *x0 = gMouse.clip[0];
  *y0 = gMouse.clip[1];
  *x1 = gMouse.clip[2];
  *y1 = gMouse.clip[3];
  gMouse.busy = 0;
  return -1;
}

int32_t InpGetPressInfo(int32_t button, int32_t* count, int32_t* x, int32_t* y) {
  return TakeRecord(gMouse.press[ButtonIndex(button)], count, x, y);
}

int32_t InpGetReleaseInfo(int32_t button, int32_t* count, int32_t* x, int32_t* y) {
  return TakeRecord(gMouse.release[ButtonIndex(button)], count, x, y);
}

int32_t InpGetMotion(int32_t* dx, int32_t* dy) {
  // Busy covers both the read and the clear, so no callback can add motion between them that the
  // clear would discard.
  gMouse.busy = -1;
  *dx = gMouse.motion[0];
  *dy = gMouse.motion[1];
  gMouse.motion[0] = gMouse.motion[1] = 0;
  gMouse.busy = 0;
  return -1;
}
