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
