// The input pump of the session pass: every queued event becomes a hot key,
// the opening of the menu bar, or a call of the shown station's key or mouse
// handler. Key codes are those of InpKeyCode.
#pragma once

#include <cstdint>

struct InputEvent;

// Drains the input queue once per session pass, strictly in queue order,
// into the two dispatchers below.
void KeyPumpEvents();
// Takes the oldest event when it is a key event and routes it.
void KeyDispatch();
// Takes the oldest event when it is a mouse event and routes it.
void KeyMouseDispatch();

// One global hot key: its code, its action, and whether the station's key
// handler still receives the code afterwards.
struct HotKey {
  uint16_t code;
  void (*action)();
  bool passOn;
};
inline constexpr int32_t kHotKeyCount = 40;
extern const HotKey gHotKeys[kHotKeyCount];

// Runs the hot key of the code: 0 for a consumed key, else the code to pass
// on (also for a code that is no hot key). Off while a map-entry prompt runs.
uint16_t KeyHotKeys(uint16_t key);
// Runs the menu bar, then posts the releases and the pointer move it owes.
void KeyMenuBar();
// The time level one step down (floor 0) or up (ceiling 3).
void KeyTimeSlower();
void KeyTimeFaster();
// The effect volume plus step, kept within 0..127.
void KeyVolumeStep(int32_t step);

// 1 while a map point-entry prompt runs: hot keys and the menu bar are off,
// and every key and right-button release goes to the station. It is the
// map's own pick flag, which the stations set when they open a target pane.
extern int32_t gMapPickPending;
inline int32_t& gMapEntryActive = gMapPickPending;
