// Torpedo control (station 5). No key handler.
#pragma once

#include <cstdint>

struct InputEvent;

void TstEnter();
void TstUpdate();
void TstLeave();
void TstMouse(const InputEvent* event);
