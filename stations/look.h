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
