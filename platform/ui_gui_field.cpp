// The sunken boxes of text and number fields, their text and spin arrows.
#include <cstring>

#include "platform/gui_style.h"
#include "platform/ui_gui.h"

namespace {

int32_t N(int32_t k) { return gGuiColours.normal[k]; }

// An arrowhead of the spin arrows: its point, then two rows widening by one
// pixel on each side, going away from the point by `step`.
void SpinHead(const View* view, int32_t px, int32_t py, int32_t step, int32_t colour) {
  GfxSetPixel(view, px, py, colour);
  UiGuiLine(view, px - 1, py + step, px + 1, py + step, colour);
  UiGuiLine(view, px - 2, py + 2 * step, px + 2, py + 2 * step, colour);
}

}  // namespace

void CtlFillFieldInterior(const View* view, int32_t x, int32_t y, int32_t width) {
  UiGuiFill(view, x + 1, y + 1, x + width - 2, y + 14, N(0));
}

void CtlDrawEditBox(const View* view, int32_t x, int32_t y, int32_t width) {
  CtlFillFieldInterior(view, x, y, width);
  const int32_t x1 = x + width - 1, y1 = y + 15;
  UiGuiLine(view, x, y, x, y1, N(2));
  UiGuiLine(view, x, y, x1, y, N(2));
  UiGuiLine(view, x1, y, x1, y1, N(3));
  UiGuiLine(view, x, y1, x1, y1, N(3));
}

void CtlDrawTextField(const View* view, const CtlField* field) {
  CtlFillFieldInterior(view, field->x, field->y, field->width);
  const uint8_t* table = gGuiRemap;
  uint8_t grey[256];
  if (field->disabled != 0) {
    std::memcpy(grey, gGuiRemap, sizeof grey);
    grey[N(4) & 0xFF] = static_cast<uint8_t>(N(2));
    table = grey;
  }
  UiDrawMarkedText(view, field->x + 4, field->y + 4, gFont1, field->buffer, table);
}

void CtlDrawSpinArrows(const View* view, int32_t x, int32_t y, int32_t width, int32_t pressedArrow,
                       int32_t disabled) {
  const int32_t ax = x + width;
  for (int32_t arrow = 1; arrow <= 2; ++arrow) {
    const int32_t pressed = pressedArrow == arrow ? -1 : 0;
    UiDrawBevelBox(view, ax, arrow == 1 ? y + 1 : y + 8, 9, 7, pressed, 0);
    const int32_t colour = pressed != 0 ? N(2) : disabled != 0 ? N(3) : N(4);
    if (arrow == 1) SpinHead(view, ax + 4, y + 3, 1, colour);
    else SpinHead(view, ax + 4, y + 12, -1, colour);
  }
}
