// The message bar at the foot of every play screen (screen rows 459 to 479):
// the shown event message with its time, the game clock, the time level, the
// pause lamp, the current unit, and seven small buttons. And the status bar
// at the top of the flag bridge, ship bridge and air ops (rows 0 to 19).
#pragma once

#include <cstdint>

struct InputEvent;

inline constexpr int32_t kMsgBarTop = 459;
inline constexpr int32_t kMsgBarWidth = 640;
inline constexpr int32_t kMsgBarHeight = 21;
// The hot areas of the bar carry this value in their link field.
inline constexpr int32_t kMsgBarAreaLink = 100;

// Arrow buttons of MsgBarDrawArrow.
enum MsgBarArrow : int32_t {
  MSGBAR_ARROW_PREVIOUS_MESSAGE = 0,
  MSGBAR_ARROW_NEXT_MESSAGE = 1,
  MSGBAR_ARROW_NEXT_UNIT = 2,
  MSGBAR_ARROW_PREVIOUS_UNIT = 3,
};

// Once at start-up: empties the hot-area table, makes the bar from
// ".\ART\MESSAGE.PCX", sets the arrows up, clears the message area and
// resets the message ring.
void MsgBarInit();
// Once per session pass: advances to the next unread message when the shown
// one has had its time, applies button presses, redraws what changed and
// puts the bar on the screen.
void MsgBarUpdate();
// Every station's enter: redraws the bar whole into the current view and
// adds the bar's seven hot areas.
void MsgBarRedraw();
// A mouse event for the bar's buttons, before the station sees it.
void MsgBarMouse(const InputEvent* event);
// While the message pause holds the game, Space releases it and is
// consumed (0); any other key code comes back unchanged.
uint16_t MsgBarSpace(uint16_t key);

// The shown entry's time, "-" and the text; in review mode the text only.
void MsgBarPrint(const char* text);
// Fills the message area with the background colour.
void MsgBarClear();
// Draws an arrow button (MSGBAR_ARROW_) raised, or sunken with pressed not 0.
void MsgBarDrawArrow(int32_t button, int32_t pressed);
// The indicators, each drawn only when its value changed; the last three
// return -1 when they drew, else 0.
void MsgBarDrawClock();
int32_t MsgBarDrawTimeLevel();
int32_t MsgBarDrawUnitName();
int32_t MsgBarDrawPauseLamp();
// Seconds the shown message still has.
int32_t MsgPauseSecondsLeft();

// The status bar: forgotten by the three stations' enter, so that their
// first update draws it; drawn when the date, light times or weather changed.
void MsgStatusInvalidate();
void MsgStatusBarDraw();
