// The TASK FORCE screen: the task forces of the side being edited, their
// ships, orders, routes and formations.
#pragma once

#include <cstdint>

struct InputEvent;

// The screen's operations as the screen switch calls them; leave's
// argument is not used.
void EdTfEnter();
void EdTfUpdate();
void EdTfLeave(int32_t unused);
void EdTfKey(int32_t key, const InputEvent* event);
void EdTfMouse(const InputEvent* event);

// The task forces in use (flagship not -1) of gEdSide: the lowest; the
// lowest above `from` (else the first); the highest below `from` (else the
// highest); -1 when none is in use.
int32_t EdTfFirstInUse();
int32_t EdTfNextInUse(int32_t from);
int32_t EdTfPrevInUse(int32_t from);
