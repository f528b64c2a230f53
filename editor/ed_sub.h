// The SUB OPS screen: the submarine patrols of the side being edited.
#pragma once

#include <cstdint>

struct InputEvent;

// The screen's operations as the screen switch calls them; leave's
// argument is not used.
void EdSubEnter();
void EdSubUpdate();
void EdSubLeave(int32_t unused);
void EdSubKey(int32_t key, const InputEvent* event);
void EdSubMouse(const InputEvent* event);
