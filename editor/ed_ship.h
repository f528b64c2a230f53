// The SHIP screen: the ships of the side being edited, their places,
// loads and radar.
#pragma once

#include <cstdint>

struct InputEvent;

// The screen's operations as the screen switch calls them; leave's
// argument is not used.
void EdShipEnter();
void EdShipUpdate();
void EdShipLeave(int32_t unused);
void EdShipKey(int32_t key, const InputEvent* event);
void EdShipMouse(const InputEvent* event);
