// The message bar at the foot of every play screen: the shown event message,
// the clock, the time level, the pause lamp, the current unit, and its
// buttons.
#pragma once

#include <cstdint>

struct InputEvent;

// Once per session pass: advances, applies button presses, redraws.
void MsgBarUpdate();
// While the message pause holds the game, Space releases it and is
// consumed (0); any other key code comes back unchanged.
uint16_t MsgBarSpace(uint16_t key);
// A mouse event for the bar's buttons, before the station sees it.
void MsgBarMouse(const InputEvent* event);
