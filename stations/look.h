// The outside view (station 9) and its event camera.
#pragma once

#include <cstdint>

struct InputEvent;

void LookEnter();
void LookUpdate();
void LookLeave();
void LookKey(uint16_t key, const InputEvent* event);
void LookMouse(const InputEvent* event);
// Once per unheld pass before the simulation work: moves the event camera.
void LookUpdateEventCamera();

struct Control;
// Value callbacks of the VIEW CONTROL dialog's "Events" and "Target" radio
// groups: the event camera and target tracking switches.
int32_t UiViewEventsValue(int32_t set, Control* control, int32_t value);
int32_t UiViewTargetValue(int32_t set, Control* control, int32_t value);

// The event camera: its switch (VIEW CONTROL "Events", 0 off) and what it
// watches. The simulation points it at a ship that is hit or sinks.
enum EventCamState : int32_t {
  EVCAM_FOLLOW = 0,       // follows the current ship
  EVCAM_SINKING = 1,      // watches the ship while it is SINKING
  EVCAM_SHELL_HIT = 2,    // watches the struck ship for its ticks
  EVCAM_TORPEDO_HIT = 3,
};
extern int32_t gEventCameraOn;
extern int32_t gEventCamState;
extern int32_t gEventCamShip;
extern int32_t gEventCamTicks;
