// Where the editor's input goes: the global hot keys, the menu bar that Esc
// and a right-button release open, and the current screen's key and mouse
// handlers. Key codes are the character, or 256 plus the scan code for a
// key without one (F1 315, Alt-N 305).
#pragma once

#include <cstdint>

struct MenuBar;

// 1 while the TASK FORCE screen waits for a point on the map: the hot keys
// and the right-button menu are off, and their input goes to the screen.
extern int32_t gEdPlotPrompt;

// The editor's menu bar: FILE, CONTROLS, SCREENS, REPORTS, BRIEFINGS.
extern MenuBar gEdMenuBar;

// Drains the input queue: each key event to EdKeyDispatch, each mouse
// event to EdMouseDispatch, strictly in queue order.
void EdPumpEvents();
void EdKeyDispatch();
void EdMouseDispatch();
// Runs the code's hot key: 0 when it is consumed, else the code (also for
// a code that is no hot key, and for every code during a plot prompt).
int32_t EdHotKeys(int32_t code);

// Commands of the menus and hot keys.
void EdLoadOriginalCmd();
void EdLoadUserCmd();
void EdSaveCmd();
void EdCustomizerCmd();
void EdToggleOverlay();
void EdScreenBaseCmd();
void EdScreenTfCmd();
void EdScreenShipCmd();
void EdScreenSubCmd();
