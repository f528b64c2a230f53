// Small shared services of the game over the input layer: the normal and
// busy cursors, a synthetic pointer move, and the elapsed-time test of the
// centisecond clock.
#pragma once

#include <cstdint>

#include "platform/inp.h"

// The arrow, and the hourglass that loaders and savers show, both in
// colour 255.
void GameCursorNormal();
void GameCursorBusy();

// An event of the given kind at the pointer position, every other field 0.
InputEvent PointerEvent(int32_t kind);
// Posts a pointer-moved event at the pointer position, so that the current
// screen looks at the pointer again.
void KeyPostMouseMove();

// Centiseconds since `start`, a reading of the centisecond clock
// (InpClockCs). Across midnight the clock starts again at 0; the interval
// then counts as 100, so that waits on it end at once.
uint32_t ClockElapsed(uint32_t start);
