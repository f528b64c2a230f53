// Drawing through the current view, and the ways of bringing finished pixels
// onto the screen. Every screen write is wrapped in the software cursor's
// update bracket, so that the cursor is off the rectangle while the driver
// copies it.
#pragma once

#include <cstdint>

#include "platform/gfx.h"
#include "platform/shape.h"

// The GUI colour table of the remapped shapes and glyphs; entry 1 is the ink
// colour. The start-up sequence fills it and selects it (GfxSetShapeRemap).
extern uint8_t gShapeRemap[256];

// Drawing wrappers on gCurView (view coordinates, palette colours).
void UiPutPixel(int32_t x, int32_t y, int32_t colour);
void UiDrawLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour);
void UiDrawRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour);
void UiFillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour);
void UiDrawCircle(int32_t cx, int32_t cy, int32_t radius, int32_t colour);
void UiFillCircle(int32_t cx, int32_t cy, int32_t radius, int32_t colour);
void UiSetInkColour(int32_t colour);
// Text in the GUI's text font through the GUI's colour table; nothing
// before the GUI resources are loaded.
void UiDrawText(const char* text, int32_t x, int32_t y);

// width x height bytes from the arena for a bitmap's pixels. A size that
// cannot be named ends the program as an exhausted arena does.
uint8_t* UiAllocPixels(int32_t width, int32_t height);

// The whole bitmap to the screen with its top-left corner at (x, y).
void UiShowBitmap(const Bitmap* bitmap, int32_t x, int32_t y);
// The rectangle x0..x1, y0..y1 (bitmap coordinates, inclusive) of the view's
// bitmap to the same place on the screen.
void UiUpdateRect(const View* view, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// Draws the shape at view point (x, y); with update not 0 also puts the
// shape's width x height from (x, y) on the screen.
void UiDrawShape(const View* view, int32_t x, int32_t y, const ShapeBank* bank,
                 int32_t index, int32_t update);

// The cursor's update bracket: the rectangle about to change is registered,
// then the bracket begins (begin -1) and ends (begin 0) around the driver's
// copy. The software cursor installs its two calls here; until it does (or
// after null), screen writes go without a bracket.
using UiUpdateRectFn = int32_t (*)(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
using UiUpdateBracketFn = int32_t (*)(int32_t begin);
void UiSetCursorBracket(UiUpdateRectFn setRect, UiUpdateBracketFn bracket);
