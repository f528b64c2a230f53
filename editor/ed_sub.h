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

struct Control;
struct Dialog;
struct View;

// The commands and callbacks of the screen.
int32_t EdSubNamesDialog(Control* control);
int32_t EdSubSelect(Control* list, int32_t row);
void EdSubListHook(View* view, Control* control, int32_t subIndex, InputEvent* last);
int32_t EdSubStatusRadio(int32_t set, Control* control, int32_t value);
int32_t EdSubSetArea(int32_t set, Control* control, int32_t value);

// The screen's panels and its dialog, for the layout test.
extern Dialog gEdSubRight;
extern Dialog gEdSubLower;
extern Dialog gEdSubNamesDialog;
