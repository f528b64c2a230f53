#include "core/keys.h"

#include "core/msgbar.h"
#include "core/session.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "platform/inp.h"
#include "stations/aop.h"
#include "stations/brg.h"
#include "stations/brief.h"
#include "stations/dcs.h"
#include "stations/gst.h"
#include "stations/look.h"
#include "stations/rev.h"
#include "stations/tst.h"

int32_t gMapEntryActive;

namespace {

// A station switch is pending: the pass performs it after the pump, and
// until then the station's handlers see nothing.
bool StationChangePending() { return gStationRequested != gStationCurrent; }

void StationKey(uint16_t key, const InputEvent* event) {
  switch (gStationRequested) {
    case STATION_FLAG_BRIDGE: FbHandleKey(key, event); break;
    case STATION_SHIP_BRIDGE: BrgKey(key, event); break;
    case STATION_AIR_OPS: AopKey(key, event); break;
    case STATION_DAMAGE: DcsKey(key, event); break;
    case STATION_LOOKOUT: LookKey(key, event); break;
    case STATION_BRIEF_SHIPS: BriefShipsKey(key, event); break;
    case STATION_BRIEF_AIRCRAFT: BriefAircraftKey(key, event); break;
    case STATION_REVIEW: RevKey(key, event); break;
    default: break;  // stations without a key handler
  }
}

void StationMouse(const InputEvent* event) {
  switch (gStationRequested) {
    case STATION_FLAG_BRIDGE: FbHandleMouse(event); break;
    case STATION_SHIP_BRIDGE: BrgMouse(event); break;
    case STATION_MAIN_GUNS:
    case STATION_SEC_GUNS:
    case STATION_TURRET: GstMouse(event); break;
    case STATION_TORPEDO: TstMouse(event); break;
    case STATION_AIR_OPS: AopMouse(event); break;
    case STATION_DAMAGE: DcsMouse(event); break;
    case STATION_LOOKOUT: LookMouse(event); break;
    case STATION_BRIEF_SHIPS: BriefShipsMouse(event); break;
    case STATION_BRIEF_AIRCRAFT: BriefAircraftMouse(event); break;
    case STATION_REVIEW: RevMouse(event); break;
    default: break;
  }
}

}  // namespace

uint16_t KeyCode(const InputEvent& event) {
  const uint16_t word = static_cast<uint16_t>(event.key);
  const uint16_t character = word & 0xFF;
  return character != 0 ? character : static_cast<uint16_t>(0x100 + (word >> 8));
}

void KeyPumpEvents() {
  InputEvent event{};
  while (InpPeekEvent(&event, 0) != 0) {
    if ((event.kind & INP_EV_KEY) != 0) {
      KeyDispatch();
    } else if ((event.kind & INP_EV_MOUSE_ALL) != 0) {
      KeyMouseDispatch();
    } else {
      // An event of no known kind would stay at the head of the queue for
      // ever; nobody handles it, so it goes.
      InpReadEvent(&event);
    }
  }
}

void KeyDispatch() {
  InputEvent event{};
  if (InpPeekEvent(&event, 0) == 0 || (event.kind & INP_EV_KEY) == 0) return;
  InpReadEvent(&event);
  uint16_t key = MsgBarSpace(KeyCode(event));
  if (key != 0) key = KeyHotKeys(key);
  if (key == 0 || StationChangePending()) return;
  StationKey(key, &event);
}

void KeyMouseDispatch() {
  InputEvent event{};
  if (InpPeekEvent(&event, 0) == 0 || (event.kind & INP_EV_MOUSE_ALL) == 0) return;
  InpReadEvent(&event);
  if ((event.kind & INP_EV_RIGHT_UP) != 0 && gMapEntryActive == 0) {
    KeyMenuBar();
    return;
  }
  if (StationChangePending()) return;
  MsgBarMouse(&event);
  StationMouse(&event);
}
