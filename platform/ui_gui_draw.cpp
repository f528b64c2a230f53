// Frames, bevels, buttons, check boxes, radio buttons, arrowheads and the
// close box.
#include <cstring>

#include "platform/gui_style.h"
#include "platform/ui_gui.h"

namespace {

// GUI frames and controls are painted here from filled rectangles, lines, ellipses and a polygon,
// in colours read from the normal or active set. Each routine works from back to front, so later
// pieces cover earlier ones and the order of the calls decides who owns shared pixels such as
// corners. Nothing is remembered between calls: the caller passes the state, and a change of state
// is shown by drawing the control again. Widths and heights become inclusive corners by adding the
// size less one.
int32_t N(int32_t k) { return gGuiColours.normal[k]; }

const int32_t* Set(int32_t active) { return active != 0 ? gGuiColours.active : gGuiColours.normal; }

// The edges of (x0, y0)..(x1, y1): left and top in one colour, right and
// bottom in the other.
void Edges(const View* view, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t topLeft,
           int32_t bottomRight) {
  // The right and bottom lines come last, so the top-right and bottom-left corners take the second
  // colour.
  UiGuiLine(view, x0, y0, x1, y0, topLeft);
  UiGuiLine(view, x0, y0, x0, y1, topLeft);
  UiGuiLine(view, x1, y0, x1, y1, bottomRight);
  UiGuiLine(view, x0, y1, x1, y1, bottomRight);
}

void Outline(const View* view, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour) {
  Edges(view, x0, y0, x1, y1, colour, colour);
}

// Every other point along the whole outline, the first one plotted.
void CtlDottedPoint(const View* view, int32_t x, int32_t y, int32_t colour, int32_t& counter) {
  // The counter is the caller's and runs on from side to side, so the alternation carries round
  // the corners.
  if ((counter++ & 1) == 0) GfxSetPixel(view, x, y, colour);
}

}  // namespace

void UiGuiFill(const View* view, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour) {
  if (x1 < x0 || y1 < y0) return;
  // The rectangle as a view of its own, cut to the parent's rectangle.
  View part = {view->bitmap, view->x0 + x0, view->y0 + y0, view->x0 + x1, view->y0 + y1};
  // In a view spanning bitmap columns 100 to 199, a fill of x 90..120 becomes 190..220 and is cut
  // to 190..199.
  if (part.x0 < view->x0) part.x0 = view->x0;
  if (part.y0 < view->y0) part.y0 = view->y0;
  if (part.x1 > view->x1) part.x1 = view->x1;
  if (part.y1 > view->y1) part.y1 = view->y1;
  // A rectangle wholly outside the view comes out of the cuts inverted, as 220..199 would be, and
  // is dropped here.
  if (part.x1 < part.x0 || part.y1 < part.y0) return;
  GfxFillView(&part, colour);
}

void UiGuiLine(const View* view, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour) {
  GfxDrawLine(view, x0, y0, x1, y1, LINE_MODE_PLOT, colour);
}

void UiGuiGreyTable(const uint8_t* table, const int32_t* set, uint8_t* out) {
  // The greyed entries go into the caller's 256-byte copy, so the shared table stays unchanged.
  // The two buffers must not overlap.
  std::memcpy(out, table, 256);
  out[N(4) & 0xFF] = static_cast<uint8_t>(set[3]);
  out[N(3) & 0xFF] = static_cast<uint8_t>(set[1]);
}

void DlgDrawFrame(const View* view, int32_t x, int32_t y, int32_t w, int32_t h, int32_t insetX,
                  int32_t insetY) {
  UiGuiFill(view, x, y, x + w - 1, y + h - 1, N(1));
  Edges(view, x, y, x + w - 1, y + h - 1, N(3), N(2));
  // The inner edge swaps the two colours of the outer one. With insetX 4 and w 326 it runs from x
  // + 5 to x + 320, leaving 5 columns on either side.
  Edges(view, x + insetX + 1, y + insetY + 1, x + w - 1 - (insetX + 1), y + h - 1 - (insetY + 1),
        N(2), N(3));
}

void CtlDrawFocusRect(const View* view, int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour,
                      int32_t dotted) {
  const int32_t x1 = x + w - 1, y1 = y + h - 1;
  if (dotted == 0) {
    Outline(view, x, y, x1, y1, colour);
    return;
  }
  if (w <= 0 || h <= 0) return;
  int32_t counter = 0;
  // The walk goes clockwise and visits each point once. A 4 x 3 box takes 4 + 2 + 3 + 1 = 10
  // points, of which the even-numbered 5 are plotted.
  for (int32_t px = x; px <= x1; ++px) CtlDottedPoint(view, px, y, colour, counter);
  for (int32_t py = y + 1; py <= y1; ++py) CtlDottedPoint(view, x1, py, colour, counter);
  // In a box one row high this side would retrace the top and could fill its gaps; the test on x1
  // does the same for one column.
  if (y1 > y)
    for (int32_t px = x1 - 1; px >= x; --px) CtlDottedPoint(view, px, y1, colour, counter);
  if (x1 > x)
    for (int32_t py = y1 - 1; py > y; --py) CtlDottedPoint(view, x, py, colour, counter);
}

void UiDrawBevelBox(const View* view, int32_t x, int32_t y, int32_t w, int32_t h, int32_t pressed,
                    int32_t active) {
  const int32_t* c = Set(active);
  const int32_t x1 = x + w - 1, y1 = y + h - 1;
  UiGuiFill(view, x, y, x1, y1, c[1]);
  if (pressed != 0) {
    UiGuiLine(view, x, y, x, y1, c[2]);
    UiGuiLine(view, x, y, x1, y, c[2]);
    return;
  }
  // The sides are drawn before the top and bottom, so the full top row is c[4] and the full bottom
  // row c[2].
  UiGuiLine(view, x, y, x, y1, c[3]);
  UiGuiLine(view, x1, y, x1, y1, c[3]);
  UiGuiLine(view, x, y, x1, y, c[4]);
  UiGuiLine(view, x, y1, x1, y1, c[2]);
}

void CtlDrawButton(const View* view, int32_t x, int32_t y, int32_t width, const char* label,
                   int32_t pressed, int32_t active, int32_t focused, int32_t disabled) {
  const int32_t* s = Set(active);
  // This ring lies one pixel outside the button's rectangle. Without focus it is painted in N(1),
  // which removes the ring of an earlier focused drawing.
  Outline(view, x - 1, y - 1, x + width, y + 17, focused != 0 ? s[0] : N(1));
  Outline(view, x, y, x + width - 1, y + 16, s[0]);
  UiDrawBevelBox(view, x + 1, y + 1, width - 2, 15, pressed, active);
  const int32_t p = pressed != 0 ? 1 : 0;
  const int32_t labelWidth = UiTextWidth(gFontS, label);
  // A pressed label moves one pixel right and down. With width 66 and a label of 40 it starts at x
  // + 13, or x + 14 when pressed.
  const int32_t lx = x + (width - labelWidth) / 2 + p, ly = y + 4 + p;
  const uint8_t* table = active != 0 ? gGuiRemapAlt : gGuiRemap;
  uint8_t grey[256];
  if (disabled != 0) {
    UiGuiGreyTable(table, s, grey);
    table = grey;
  }
  UiDrawMarkedText(view, lx, ly, gFontS, label, table);
  // Without focus the dots take s[1], the colour of the button's face, and so do not show.
  CtlDrawFocusRect(view, lx - 2, ly - 2, labelWidth + 4, 13, focused != 0 ? s[0] : s[1], -1);
}

void CtlDrawCheckBox(const View* view, int32_t x, int32_t y, int32_t pressed, int32_t value) {
  const int32_t x1 = x + 14, y1 = y + 14;
  UiGuiFill(view, x, y, x1, y1, N(1));
  UiGuiLine(view, x, y, x, y1, N(3));
  UiGuiLine(view, x1, y, x1, y1, N(3));
  UiGuiLine(view, x, y, x1, y, pressed != 0 ? N(2) : N(4));
  UiGuiLine(view, x, y1, x1, y1, pressed != 0 ? N(4) : N(2));
  // The cross appears for exactly 1; other nonzero values leave the box empty.
  if (value == 1) {
    UiGuiLine(view, x + 1, y + 1, x + 13, y + 13, N(0));
    UiGuiLine(view, x + 13, y + 1, x + 1, y + 13, N(0));
  }
}

void CtlDrawRadioButton(const View* view, int32_t x, int32_t y, int32_t pressed, int32_t selected) {
  const int32_t cx = x + 6, cy = y + 6;
  // Each smaller disc covers the middle of the one before, so only a thin ring of each larger disc
  // remains.
  GfxFillEllipse(view, cx, cy, 7, 7, pressed != 0 ? N(0) : N(1));
  GfxFillEllipse(view, cx, cy, 6, 6, pressed != 0 || selected != 0 ? N(0) : N(3));
  GfxFillEllipse(view, cx, cy, 5, 5, N(1));
  GfxFillEllipse(view, cx, cy, 2, 2, selected != 0 ? N(0) : N(1));
}

void UiDrawArrowHead(const View* view, int32_t x, int32_t y, int32_t active) {
  const int32_t* c = Set(active);
  const int32_t colour = static_cast<int32_t>(static_cast<uint32_t>(c[1]) << 16);
  // Polygon corners are relative to the clip rectangle's corner: the view's
  // corner moved onto its bitmap.
  const int32_t dx = view->x0 < 0 ? view->x0 : 0, dy = view->y0 < 0 ? view->y0 : 0;
  // With view->x0 at -10, x = 30 becomes 20, counted from the clipped corner at bitmap column 0:
  // the same column as -10 + 30.
  const PolygonVertex corners[3] = {{x + dx, y + dy, colour, 0, 0, 0},
                                    {x + 7 + dx, y + 7 + dy, colour, 0, 0, 0},
                                    {x + dx, y + 14 + dy, colour, 0, 0, 0}};
  GfxFillPolygon(view, 3, corners);
  // The edges go over the filled triangle in plain view coordinates, without dx and dy.
  UiGuiLine(view, x, y, x, y + 14, c[3]);
  UiGuiLine(view, x, y, x + 7, y + 7, c[4]);
  UiGuiLine(view, x + 7, y + 7, x, y + 14, c[2]);
}

void CtlDrawCloseBox(const View* view, int32_t x, int32_t y, int32_t pressed) {
  // When pressed, the face takes N(2), the same colour as its outline, and the bar takes the N(3)
  // that the face had.
  UiGuiFill(view, x, y, x + 22, y + 24, pressed != 0 ? N(2) : N(3));
  Outline(view, x, y, x + 22, y + 24, N(2));
  UiGuiFill(view, x + 3, y + 10, x + 19, y + 14, pressed != 0 ? N(3) : N(4));
  Outline(view, x + 3, y + 10, x + 19, y + 14, N(1));
}
