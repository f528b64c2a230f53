// The drawing wrappers over gCurView and the bracketed screen updates.
#include "platform/ui_draw.h"

#include "platform/font.h"
#include "platform/gui_style.h"
#include "platform/mem.h"
#include "platform/vid.h"

// Drawing calls are passed on to the graphics layer with gCurView as their target and change only
// that view's bitmap. Pixels reach the screen through the driver table, and each such copy runs
// inside Bracketed, which calls the two installed cursor functions around it. UiDrawShape joins
// both halves: it draws into a view and, on request, sends the rectangle on through UiUpdateRect.
uint8_t gShapeRemap[256];

namespace {

UiUpdateRectFn gSetRect = nullptr;
UiUpdateBracketFn gBracket = nullptr;

// Runs the driver call inside the cursor's update bracket over the rectangle.
template <typename Copy>
void Bracketed(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Copy copy) {
  // The rectangle goes first, because the begin call carries no coordinates. Each pointer is
  // tested by itself, so either may be null.
  if (gSetRect != nullptr) gSetRect(x0, y0, x1, y1);
  if (gBracket != nullptr) gBracket(-1);
  copy();
  if (gBracket != nullptr) gBracket(0);
}

}  // namespace

void UiSetCursorBracket(UiUpdateRectFn setRect, UiUpdateBracketFn bracket) {
  gSetRect = setRect;
  gBracket = bracket;
}

void UiPutPixel(int32_t x, int32_t y, int32_t colour) { GfxSetPixel(gCurView, x, y, colour); }

void UiDrawLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour) {
  GfxDrawLine(gCurView, x0, y0, x1, y1, LINE_MODE_PLOT, colour);
}

void UiDrawRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour) {
  // Both ends of each line are the rectangle's corners, so every corner is plotted twice in the
  // same colour.
  UiDrawLine(x0, y0, x1, y0, colour);
  UiDrawLine(x1, y0, x1, y1, colour);
  UiDrawLine(x0, y1, x1, y1, colour);
  UiDrawLine(x0, y0, x0, y1, colour);
}

void UiFillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour) {
  // The colour as a 16.16 value; shifted unsigned so that no colour overflows.
  const int32_t c = static_cast<int32_t>(static_cast<uint32_t>(colour) << 16);
  const PolygonVertex corners[4] = {{x0, y0, c, 0, 0, 0},
                                    {x1, y0, c, 0, 0, 0},
                                    {x1, y1, c, 0, 0, 0},
                                    {x0, y1, c, 0, 0, 0}};
  GfxFillPolygon(gCurView, 4, corners);
}

void UiDrawCircle(int32_t cx, int32_t cy, int32_t radius, int32_t colour) {
  GfxDrawEllipse(gCurView, cx, cy, radius, radius, colour);
}

void UiFillCircle(int32_t cx, int32_t cy, int32_t radius, int32_t colour) {
  GfxFillEllipse(gCurView, cx, cy, radius, radius, colour);
}

// Only the low 8 bits are kept, so -1 is stored as 255.
void UiSetInkColour(int32_t colour) { gShapeRemap[1] = static_cast<uint8_t>(colour); }

void UiDrawText(const char* text, int32_t x, int32_t y) {
  if (gFont1 != nullptr) GfxDrawString(gCurView, x, y, gFont1, text, gGuiRemap);
}

uint8_t* UiAllocPixels(int32_t width, int32_t height) {
  // The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits, but here it exceeds
  // INT32_MAX and becomes -1.
  const int64_t bytes = static_cast<int64_t>(width) * height;
  // MemAlloc refuses a negative size with the arena's fatal exit.
  const int32_t size = bytes < 0 || bytes > INT32_MAX ? -1 : static_cast<int32_t>(bytes);
  return static_cast<uint8_t*>(MemAlloc(size));
}

void UiShowBitmap(const Bitmap* bitmap, int32_t x, int32_t y) {
  // The bitmap stores its size less one, which gives the inclusive corner directly: 640 pixels at
  // x = 10 end at 10 + 639 = 649.
  const int32_t x1 = x + bitmap->widthMinus1;
  const int32_t y1 = y + bitmap->heightMinus1;
  Bracketed(x, y, x1, y1, [&] { gVidTable.putBitmap(bitmap, x, y, x1, y1); });
}

void UiUpdateRect(const View* view, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  // Only the bitmap is taken from the caller's view; its own rectangle neither shifts nor clips
  // the copy.
  const View rect = {view->bitmap, x0, y0, x1, y1};
  Bracketed(x0, y0, x1, y1, [&] { gVidTable.putViewRect(&rect, x0, y0, x1, y1); });
}

void UiDrawShape(const View* view, int32_t x, int32_t y, const ShapeBank* bank,
                 int32_t index, int32_t update) {
  GfxDrawShape(view, bank, index, x, y);
  if (update == 0) return;
  const int32_t size = GfxShapeSize(bank, index);
  // The mask drops the sign bits that the shift brings in when the width is 32768 or more. A size
  // of 0x00200010 is 32 wide and 16 high.
  const int32_t width = (size >> 16) & 0xFFFF, height = size & 0xFFFF;
  UiUpdateRect(view, x, y, x + width - 1, y + height - 1);
}
