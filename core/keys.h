// The input pump of the session pass: every queued event becomes a hot key,
// the opening of the menu bar, or a call of the shown station's key or mouse
// handler.
#pragma once

#include <cstdint>

struct InputEvent;

// Drains the input queue once per session pass, strictly in queue order.
void KeyPumpEvents();
// Takes the oldest event when it is a key event and routes it.
void KeyDispatch();
// Takes the oldest event when it is a mouse event and routes it.
void KeyMouseDispatch();
// The key code of a key event: its character when that is not 0, else
// 0x100 plus the scan code.
uint16_t KeyCode(const InputEvent& event);

// The global hot keys: 0 for a consumed key, else the code to pass on.
uint16_t KeyHotKeys(uint16_t key);
// Runs the menu bar, then posts the releases and the pointer move it owes.
void KeyMenuBar();
// 1 while a map point-entry prompt runs: hot keys and the menu bar are off.
extern int32_t gMapEntryActive;
