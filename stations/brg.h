// The ship bridge (station 1) of the current ship.
#pragma once

#include <cstdint>

struct InputEvent;

void BrgEnter();
void BrgUpdate();
void BrgLeave();
void BrgKey(uint16_t key, const InputEvent* event);
void BrgMouse(const InputEvent* event);
