// The kinds that only draw: label, line, frame, custom draw, dynamic text.
#include "platform/gui_style.h"
#include "platform/ui_gui.h"

namespace {

// Draws the parts of a dialog that take no input: none of these handlers registers an area. Four
// of them draw once, on DLG_MSG_DRAW_REGISTER, and answer 0 to the rest; dynamic text also answers
// DLG_MSG_REDRAW, so a dialog redraw picks up its new text.
const uint8_t* Table(int32_t alternate) { return alternate != 0 ? gGuiRemapAlt : gGuiRemap; }

}  // namespace

int32_t CtlLabelProc(View* view, Dialog*, Control* control, int32_t message, int32_t, int32_t,
                     InputEvent*) {
  if (message != DLG_MSG_DRAW_REGISTER) return 0;
  const auto* c = static_cast<CtlLabel*>(control);
  UiDrawMarkedText(view, c->x, c->y, GuiFont(c->font), c->text, Table(c->alternate));
  return -1;
}

int32_t CtlLineProc(View* view, Dialog*, Control* control, int32_t message, int32_t, int32_t,
                    InputEvent*) {
  if (message != DLG_MSG_DRAW_REGISTER) return 0;
  const auto* c = static_cast<CtlLine*>(control);
  // An index outside the colour set falls back to entry 0 instead of reading past the array.
  const int32_t colour = c->colour >= 0 && c->colour < GUI_SET_COLOURS
                             ? gGuiColours.normal[c->colour]
                             : gGuiColours.normal[0];
  UiGuiLine(view, c->x0, c->y0, c->x1, c->y1, colour);
  return -1;
}

int32_t CtlFrameProc(View* view, Dialog*, Control* control, int32_t message, int32_t, int32_t,
                     InputEvent*) {
  if (message != DLG_MSG_DRAW_REGISTER) return 0;
  const auto* c = static_cast<CtlFrame*>(control);
  const int32_t* n = gGuiColours.normal;
  UiGuiLine(view, c->x0, c->y0, c->x1, c->y0, n[3]);
  UiGuiLine(view, c->x0, c->y0, c->x0, c->y1, n[3]);
  // Drawn after the top and left lines, so the corners they share take n[2].
  UiGuiLine(view, c->x1, c->y0, c->x1, c->y1, n[2]);
  UiGuiLine(view, c->x0, c->y1, c->x1, c->y1, n[2]);
  if (c->title != nullptr) {
    // Clears the top line behind the title: at x0 10 and a text width of 40 the gap is 13 to 55
    // and the text starts at 15.
    UiGuiLine(view, c->x0 + 3, c->y0, c->x0 + 5 + UiTextWidth(gFontS, c->title), c->y0, n[1]);
    const int32_t h = gFontS != nullptr ? GfxGlyphWidth(gFontS, 0x41) / 2 : 0;
    UiDrawMarkedText(view, c->x0 + 5, c->y0 - h, gFontS, c->title, gGuiRemap);
  }
  return -1;
}

int32_t CtlCustomProc(View* view, Dialog*, Control* control, int32_t message, int32_t, int32_t,
                      InputEvent*) {
  if (message != DLG_MSG_DRAW_REGISTER) return 0;
  auto* c = static_cast<CtlCustomDraw*>(control);
  if (c->draw != nullptr) c->draw(view, control);
  return -1;
}

int32_t CtlDynTextProc(View* view, Dialog*, Control* control, int32_t message, int32_t, int32_t,
                       InputEvent*) {
  if (message != DLG_MSG_DRAW_REGISTER && message != DLG_MSG_REDRAW) return 0;
  auto* c = static_cast<CtlDynamicText*>(control);
  const char* text =
      c->text != nullptr ? CtlWithAreasDisabled([&] { return c->text(control); }) : nullptr;
  // Wipes the old text first, as the new one can be shorter.
  UiGuiFill(view, c->x0, c->y0, c->x1, c->y1, gGuiColours.normal[1]);
  const Font* font = GuiFont(c->font);
  const int32_t width = UiTextWidth(font, text);
  int32_t offset = 0;
  // In a box from 0 to 100, a text 60 wide starts at 101 - 60 = 41 on the right and at (102 - 60)
  // / 2 = 21 in the centre.
  if (c->alignment == CTL_ALIGN_RIGHT) offset = c->x1 - c->x0 + 1 - width;
  else if (c->alignment == CTL_ALIGN_CENTRE) offset = (c->x1 - c->x0 + 2 - width) / 2;
  UiDrawMarkedText(view, c->x0 + offset, c->y0, font, text, Table(c->alternate));
  return -1;
}
