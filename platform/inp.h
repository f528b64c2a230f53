// The input layer: the mouse driver's callbacks and the BIOS keyboard buffer
// turned into one first-in, first-out queue of InputEvent records that the
// program's single thread reads.
//
// Two producers feed the queue: the mouse handler (which also keeps the
// program's own pointer position and moves the software cursor) and the
// timer-tick hook (which moves keystrokes out of the BIOS buffer, at most two
// a tick). On this host there are no interrupts: both are hooks that the
// host's poll enters, and every read or wait on the queue runs the poll. The
// two busy words stay as the producers' guards; with one thread they are
// never contended.
//
// Results follow the layer's convention: -1 for success or true, 0 for
// failure or false.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/cursor.h"
#include "platform/host/host.h"

#pragma pack(push, 1)
// One queued event, copied whole; the queue's slots have this size.
struct InputEvent {
  int32_t kind;     // INP_EV_ bits
  int16_t key;      // keys: BIOS keyboard word (scan code << 8 | character); mouse: 0
  uint8_t shift;    // BIOS shift byte when the event was made
  int16_t buttons;  // bit 0 left held, bit 1 right held
  uint8_t spare;    // always 0
  int32_t x;        // the program's pointer position when the event was made
  int32_t y;
  uint32_t ticks;   // BIOS tick count when posted, written by InpPostEvent
};
#pragma pack(pop)
static_assert(sizeof(InputEvent) == 22);
static_assert(offsetof(InputEvent, buttons) == 7);
static_assert(offsetof(InputEvent, x) == 10);
static_assert(offsetof(InputEvent, ticks) == 18);

// Event kinds. The mouse bits have the values of the driver's condition
// mask, and one mouse event carries every enabled condition of its callback,
// so readers test bits.
inline constexpr int32_t INP_EV_MOVE = 1;
inline constexpr int32_t INP_EV_LEFT_DOWN = 2;
inline constexpr int32_t INP_EV_LEFT_UP = 4;
inline constexpr int32_t INP_EV_RIGHT_DOWN = 8;
inline constexpr int32_t INP_EV_RIGHT_UP = 16;
inline constexpr int32_t INP_EV_MOUSE_ALL = 31;
inline constexpr int32_t INP_EV_KEY = 0x8000;

// The input flags word: bits 0-4 choose which mouse conditions become events.
inline constexpr int32_t INP_FLAG_KEEP_E0 = 0x1000;   // keep the grey keys' character 0xE0
inline constexpr int32_t INP_FLAG_KEYBOARD = 0x8000;  // key events on: the tick hook installed

inline constexpr uint32_t INP_QUEUE_SLOTS = 25;

// The event ring. The default ring over `storage` is ready in static data.
struct EventQueue {
  int32_t busy;   // -1 while the control words change
  int32_t flags;  // the input flags word
  InputEvent* start;
  InputEvent* last;
  InputEvent* read;
  InputEvent* write;
  uint32_t capacity;
  uint32_t count;
  uint32_t overflow;  // events refused because the ring was full
  InputEvent storage[INP_QUEUE_SLOTS];
};
extern EventQueue gEventQueue;

// Presses or releases of one button since last read, and where the last was.
struct PressRecord {
  uint16_t count;
  int16_t x;
  int16_t y;
};

inline constexpr int32_t INP_BUTTON_LEFT = 0;
inline constexpr int32_t INP_BUTTON_MIDDLE = 1;
inline constexpr int32_t INP_BUTTON_RIGHT = 2;

// The program's mouse state. Program code holds `busy` around every access;
// the handler drops a callback that finds it set.
struct MouseState {
  int32_t present;  // -1 when a driver was found and reset
  int32_t busy;
  int16_t x, y;               // the pointer position (the cursor's hot spot)
  int16_t clip[4];            // x0, y0, x1, y1 inclusive
  PressRecord press[3];       // left, middle, right
  PressRecord release[3];
  int16_t motion[2];          // summed since last read
  const ScreenInfo* screen;   // video driver slot 0
  InputEvent handlerEvent;    // where the mouse handler builds its event
  InputEvent hookEvent;       // where the tick hook builds its events
  CursorState cursor;
};
extern MouseState gMouse;

// Start-up and exit.
int32_t InpMouseInit();
int32_t InpMouseReset();

// The flags word; the tick hook is installed or removed when bit 0x8000
// changes.
int32_t InpSetFlags(int32_t flags);
int32_t InpGetFlags(int32_t* out);

// The queue. Reads, peeks and waits run the host's poll first; posting does
// not (the producers post from inside the poll).
int32_t InpPostEvent(InputEvent* event);
int32_t InpReadEvent(InputEvent* out);
int32_t InpPeekEvent(InputEvent* out, uint32_t n);
int32_t InpFlushEvents();
int32_t InpWaitEvent(InputEvent* out);
int32_t InpInstallQueue(void* buffer, uint32_t bytes);
int32_t InpGetQueueStats(int32_t* count, int32_t* overflow);

// The key code of a key event, 16 bits: the event's character when that is
// not 0, else 0x100 plus the scan code (Esc 0x1B, F1 0x13B, Alt+Q 0x110).
uint16_t InpKeyCode(const InputEvent& event);
// Drains the queue strictly in queue order into the program's dispatchers:
// while an event is queued, the oldest goes to the key dispatcher when it is
// a key event, else to the mouse dispatcher when it has a mouse condition;
// each dispatcher takes the event itself. An event of neither kind is taken
// and dropped.
void InpPumpEvents(void (*keyDispatch)(), void (*mouseDispatch)());

// The mouse. InpMouseState polls and answers the driver's button state.
int32_t InpMouseState();
int32_t InpGetMousePos(int32_t* x, int32_t* y);
void InpSetMousePos(int32_t x, int32_t y);
int32_t InpSetMouseClip(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
int32_t InpGetMouseClip(int32_t* x0, int32_t* y0, int32_t* x1, int32_t* y1);
// button 1 left, 4 middle, any other right; the count is cleared.
int32_t InpGetPressInfo(int32_t button, int32_t* count, int32_t* x, int32_t* y);
int32_t InpGetReleaseInfo(int32_t button, int32_t* count, int32_t* x, int32_t* y);
int32_t InpGetMotion(int32_t* dx, int32_t* dy);

// The centisecond clock (centiseconds since midnight) that intervals are
// measured with: double clicks, auto-repeat, caret blinks, pacing. Polls.
uint32_t InpClockCs();

// The producers, as the host's poll enters them.
void InpMouseHandler(void* user, int32_t conditions, int32_t buttons, int32_t dx, int32_t dy);
void InpTimerHook(void* user);
