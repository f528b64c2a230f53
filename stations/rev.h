// The end-of-game review (station 14).
#pragma once

#include <cstdint>

struct InputEvent;

void RevEnter();
void RevUpdate();
void RevLeave();
void RevKey(uint16_t key, const InputEvent* event);
void RevMouse(const InputEvent* event);
