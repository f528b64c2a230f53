// The gun stations: main-battery director (2), secondary-battery director (3)
// and single turret (4); the station number tells which. No key handler.
#pragma once

#include <cstdint>

struct InputEvent;

void GstEnter();
void GstUpdate();
void GstLeave();
void GstMouse(const InputEvent* event);
