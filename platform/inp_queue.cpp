// The event ring: posting, reading, peeking, flushing, the flags word and
// the keyboard producer.

#include "platform/inp.h"

#include "platform/host/host.h"

EventQueue gEventQueue = {
    0,
    0,
    &gEventQueue.storage[0],
    &gEventQueue.storage[INP_QUEUE_SLOTS - 1],
    &gEventQueue.storage[0],
    &gEventQueue.storage[0],
    INP_QUEUE_SLOTS,
    0,
    0,
    {},
};

namespace {

InputEvent* NextSlot(InputEvent* slot) {
  ++slot;
  return slot > gEventQueue.last ? gEventQueue.start : slot;
}

// The host's services, answering quietly before a host is bound so that
// code feeding the queue directly (tests, tools) needs none.
void Poll() {
  if (gHost != nullptr) gHost->poll();
}

uint32_t Ticks() { return gHost != nullptr ? gHost->ticks() : 0; }

}  // namespace

int32_t InpPostEvent(InputEvent* event) {
  EventQueue& q = gEventQueue;
  q.busy = -1;
  if (q.count >= q.capacity) {
    q.busy = 0;
    ++q.overflow;
    return 0;
  }
  const uint32_t stamp = Ticks();
  InputEvent* slot = q.write;
  q.write = NextSlot(slot);
  ++q.count;
  q.busy = 0;
  event->ticks = stamp;
  *slot = *event;
  return -1;
}

int32_t InpReadEvent(InputEvent* out) {
  Poll();
  EventQueue& q = gEventQueue;
  if (q.count == 0) return 0;
  *out = *q.read;
  q.read = NextSlot(q.read);
  --q.count;
  return -1;
}

int32_t InpPeekEvent(InputEvent* out, uint32_t n) {
  Poll();
  EventQueue& q = gEventQueue;
  if (n >= q.count) return 0;
  const InputEvent* slot = q.read;
  for (uint32_t i = 0; i < n; ++i) slot = NextSlot(const_cast<InputEvent*>(slot));
  *out = *slot;
  return -1;
}

int32_t InpFlushEvents() {
  EventQueue& q = gEventQueue;
  // Both producers test these words and stay out while they are set.
  const int32_t flags = q.flags;
  q.flags = 0;
  q.busy = -1;
  q.count = 0;
  q.read = q.start;
  q.write = q.start;
  q.busy = 0;
  q.flags = flags;
  return -1;
}

int32_t InpWaitEvent(InputEvent* out) {
  while (InpReadEvent(out) == 0) HostIdle();
  return -1;
}

int32_t InpInstallQueue(void* buffer, uint32_t bytes) {
  EventQueue& q = gEventQueue;
  if ((q.flags & 0xFFFF) != 0) return 0;
  if (buffer == nullptr || bytes == 0) {
    q.start = &q.storage[0];
    q.capacity = INP_QUEUE_SLOTS;
  } else {
    const uint32_t capacity = bytes / sizeof(InputEvent);
    if (capacity == 0) return 0;
    q.start = static_cast<InputEvent*>(buffer);
    q.capacity = capacity;
  }
  q.last = q.start + (q.capacity - 1);
  q.read = q.start;
  q.write = q.start;
  q.count = 0;
  q.overflow = 0;
  return -1;
}

int32_t InpGetQueueStats(int32_t* count, int32_t* overflow) {
  EventQueue& q = gEventQueue;
  q.busy = -1;
  *count = static_cast<int32_t>(q.count);
  *overflow = static_cast<int32_t>(q.overflow);
  q.overflow = 0;
  q.busy = 0;
  return -1;
}

int32_t InpSetFlags(int32_t flags) {
  EventQueue& q = gEventQueue;
  if (((flags ^ q.flags) & INP_FLAG_KEYBOARD) != 0 && gHost != nullptr) {
    if ((flags & INP_FLAG_KEYBOARD) != 0) {
      gHost->setTickHook(InpTimerHook, nullptr);
    } else {
      gHost->setTickHook(nullptr, nullptr);
    }
  }
  q.flags = flags;
  return -1;
}

int32_t InpGetFlags(int32_t* out) {
  *out = gEventQueue.flags;
  return -1;
}

uint16_t InpKeyCode(const InputEvent& event) {
  const uint16_t word = static_cast<uint16_t>(event.key);
  const uint16_t character = word & 0xFF;
  return character != 0 ? character : static_cast<uint16_t>(0x100 + (word >> 8));
}

void InpPumpEvents(void (*keyDispatch)(), void (*mouseDispatch)()) {
  InputEvent event{};
  while (InpPeekEvent(&event, 0) != 0) {
    if ((event.kind & INP_EV_KEY) != 0) {
      keyDispatch();
    } else if ((event.kind & INP_EV_MOUSE_ALL) != 0) {
      mouseDispatch();
    } else {
      // An event of no known kind would stay at the head of the queue for
      // ever; nobody handles it, so it goes.
      InpReadEvent(&event);
    }
  }
}

uint32_t InpClockCs() {
  Poll();
  return gHost != nullptr ? gHost->timeOfDayCs() : 0;
}

void InpTimerHook(void*) {
  EventQueue& q = gEventQueue;
  // Keys stay in the BIOS buffer for the next tick.
  if (q.busy != 0) return;
  // A third key typed within one tick waits for the next.
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t word = gHost->keyRead();
    if (word < 0) break;
    InputEvent& e = gMouse.hookEvent;
    e.kind = INP_EV_KEY;
    e.shift = gHost->keyShift();
    e.spare = 0;
    e.buttons = static_cast<int16_t>(gHost->mouseButtons());
    e.x = gMouse.x;
    e.y = gMouse.y;
    uint16_t key = static_cast<uint16_t>(word);
    // The grey cursor and editing keys then read like their keypad twins.
    if ((q.flags & INP_FLAG_KEEP_E0) == 0 && (key & 0xFF) == 0xE0) key &= 0xFF00;
    e.key = static_cast<int16_t>(key);
    InpPostEvent(&e);
  }
}
