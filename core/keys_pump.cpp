/*
 * Routes queued input to the global handlers first and to the requested station last. Each
 * dispatcher peeks before it reads, so an event of the other kind stays queued for the other
 * dispatcher.
 */
#include "core/keys.h"

#include "core/msgbar.h"
#include "core/session.h"
#include "core/stn.h"
#include "platform/inp.h"

namespace {

// A station switch is pending: the pass performs it after the pump, and
// until then the station's handlers see nothing.
bool StationChangePending() { return gStationRequested != gStationCurrent; }

void StationKey(uint16_t key, const InputEvent* event) {
  if (const auto handler = StnRoutinesOf(gStationRequested).key) handler(key, event);
}

void StationMouse(const InputEvent* event) {
  if (const auto handler = StnRoutinesOf(gStationRequested).mouse) handler(event);
}

}  // namespace

void KeyPumpEvents() { InpPumpEvents(KeyDispatch, KeyMouseDispatch); }

void KeyDispatch() {
  InputEvent event{};
  if (InpPeekEvent(&event, 0) == 0 || (event.kind & INP_EV_KEY) == 0) return;
  InpReadEvent(&event);
  uint16_t key = MsgBarSpace(InpKeyCode(event));
  if (key != 0) key = KeyHotKeys(key);
  // Checked after the hot keys, so they still work while a station change is pending.
  if (key == 0 || StationChangePending()) return;
  StationKey(key, &event);
}

void KeyMouseDispatch() {
  InputEvent event{};
  if (InpPeekEvent(&event, 0) == 0 || (event.kind & INP_EV_MOUSE_ALL) == 0) return;
  InpReadEvent(&event);
  // During map entry the release falls through to the message bar and the station instead.
  if ((event.kind & INP_EV_RIGHT_UP) != 0 && gMapEntryActive == 0) {
    KeyMenuBar();
    return;
  }
  if (StationChangePending()) return;
  MsgBarMouse(&event);
  StationMouse(&event);
}
