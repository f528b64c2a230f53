// Damage control (station 7).
#pragma once

#include <cstdint>

struct InputEvent;

void DcsEnter();
void DcsUpdate();
void DcsLeave();
void DcsKey(uint16_t key, const InputEvent* event);
void DcsMouse(const InputEvent* event);
