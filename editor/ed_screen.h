// The editor's eight screens and the switch between them: commands only ask
// for a screen (gEdScreenRequest), or write -1 into gEdScreen so that the
// screen shown is left and entered again; the frame loop then leaves one
// screen and enters the other after the whole input queue was handled.
#pragma once

#include <cstdint>

struct InputEvent;

enum EdScreenId : int32_t {
  EDSCREEN_SHIP = 0,
  EDSCREEN_TF = 1,
  EDSCREEN_BASE = 2,
  EDSCREEN_SUB = 3,
  EDSCREEN_BRIEF_SHIPS = 4,
  EDSCREEN_BRIEF_AIRCRAFT = 5,
  EDSCREEN_BRIEF_GUNS = 6,
  EDSCREEN_BRIEF_TORPEDOES = 7,
};
inline constexpr int32_t kEdScreenCount = 8;

extern int32_t gEdScreenRequest;  // 2 (BASE) at start
extern int32_t gEdScreen;         // entered; -1 forces a re-entry

// Sounds 35 and 6 around the entry of the requested screen (a number
// outside 0..7 enters nothing).
void EdScreenEnter();
// The update of the requested screen while it is the one entered.
void EdScreenUpdate();
// Leaves `screen`, or the requested screen for -1 (the briefings of guns
// and torpedoes have no leave).
void EdScreenLeave(int32_t screen);
// The frame loop's step: leave and enter when the request differs, then
// the update.
void EdScreenSwitch();
// The key and mouse handlers of the requested screen (screens 0 to 5).
void EdScreenKey(int32_t key, const InputEvent* event);
void EdScreenMouse(const InputEvent* event);
