// The software mouse cursor: a 16 x 16 image from a table of 16 shapes, put
// on the screen at the program's pointer position with the block under it
// saved, and the block put back before the image moves. Screen writers wrap
// every write in an update bracket (InpSetUpdateRect, InpUpdateBracket -1,
// the write, InpUpdateBracket 0) so that the cursor is off the screen while
// the write could overwrite or capture it.
#pragma once

#include <cstdint>

#include "platform/gfx.h"

// One shape: rows top to bottom, bit 15 the leftmost column.
struct CursorShape {
  int16_t hotX;
  int16_t hotY;
  uint16_t cover[16];  // 1: the pixel belongs to the cursor
  uint16_t image[16];  // where covered, 1: the cursor colour, 0: colour 0
};

inline constexpr int32_t CURSOR_SHAPES = 16;
inline constexpr int32_t CURSOR_SIZE = 16;
inline constexpr int32_t CURSOR_ARROW = 0;
inline constexpr int32_t CURSOR_HOURGLASS = 8;
extern CursorShape gCursorShapes[CURSOR_SHAPES];

// The cursor's part of the mouse state (MouseState::cursor in inp.h).
struct CursorState {
  int32_t shape;
  uint8_t colour;
  uint8_t key;  // the image's see-through value: 255, or 254 for colour 255
  int16_t hotX, hotY;
  uint8_t image[CURSOR_SIZE * CURSOR_SIZE];
  int16_t level;     // 0 shown, negative hidden
  int16_t tracking;  // -1: the mouse handler moves the cursor with the pointer
  int32_t savedX, savedY;  // -1: nothing saved
  int32_t savedWidth, savedHeight;
  Bitmap saveBitmap;       // the screen block under the drawn cursor
  Bitmap compositeBitmap;  // that block with the cursor over it
  uint8_t savePixels[CURSOR_SIZE * CURSOR_SIZE];
  uint8_t compositePixels[CURSOR_SIZE * CURSOR_SIZE];
  int16_t update[4];  // the rectangle an update bracket protects, ordered
  int16_t test[4];    // the same widened by the cursor's extent
  int16_t updateActive;
  int16_t heldOff;  // 1 while kept off because it overlaps the active update
};

// -1 shows one level, any other value hides one. Answers -1.
int32_t InpShowCursor(int32_t how);
// 0 and nothing changed for a shape outside 0..15.
int32_t InpSetCursor(int32_t shape, int32_t colour);
int32_t InpGetCursor(int32_t* shape, int32_t* colour);
// 0 without a mouse driver. -1 turns tracking on (and redraws), any other
// value turns it off and leaves the cursor where it is drawn.
int32_t InpEnableCursor(int32_t on);
int32_t InpSetUpdateRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
int32_t InpGetUpdateRect(int32_t* x0, int32_t* y0, int32_t* x1, int32_t* y1);
// -1 begins, any other value ends; answers the previous active value.
int32_t InpUpdateBracket(int32_t begin);
int32_t InpGetCursorShape(int32_t n, int32_t* hotX, int32_t* hotY, uint16_t* image, uint16_t* cover);
int32_t InpSetCursorShape(int32_t n, int32_t hotX, int32_t hotY, const uint16_t* image, const uint16_t* cover);

// For the mouse layer. The caller holds the mouse busy word.
// The start-up state: shape 0 in colour 15, hidden, tracking off, nothing
// saved, no bracket.
void CursorReset();
// Follows a change of the pointer position: taken off, drawn, or marked as
// held off by an active bracket.
void CursorFollowPointer();
// The host's screenshot hook and the drawing wrappers' bracket hooks are
// installed by InpMouseInit.
void CursorInstallHooks();
