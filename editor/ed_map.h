// The editor's map pane: the theatre drawn on the scenario's own records,
// and the mouse handler through which the screens pick bases, task forces,
// ships and points.
#pragma once

#include <cstdint>

struct InputEvent;
struct View;

// Not 0 while the SUB OPS screen shows the patrol-area map.
extern int32_t gEdMapSubOpsMode;

// Draws the map into `target` at its own place, or into the screen view at
// the pane's place when null, and copies it to the display then.
void EdMapRedraw(const View* target);
// 0 when the pointer is outside the map, else -1.
int32_t EdMapMouse(const InputEvent* event);
