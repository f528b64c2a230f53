// The BASE screen: the bases of the scenario, which of them are in play,
// and their stocks, defences and aircraft.
#pragma once

#include <cstdint>

struct InputEvent;

// The screen's operations as the screen switch calls them; leave's
// argument is not used.
void EdBaseEnter();
void EdBaseUpdate();
void EdBaseLeave(int32_t unused);
void EdBaseKey(int32_t key, const InputEvent* event);
void EdBaseMouse(const InputEvent* event);
