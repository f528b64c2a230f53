// The small drawing routines that give the GUI its look: frames, bevels,
// buttons, check boxes, radio buttons, the fields, the list box's parts, the
// heading dial and hot-key-marked text. Everything draws into a View in the
// GUI colour sets (platform/gui_style.h); rectangles are inclusive.
#pragma once

#include <cstdint>

#include "platform/ctl.h"
#include "platform/font.h"
#include "platform/gfx.h"

// Text: byte 11 underlines the next character and takes no room; bytes of
// 128 or more and glyphs of width 0 or less are passed over (the width
// counts a byte of 128 or more as a blank).
void UiDrawMarkedText(const View* view, int32_t x, int32_t y, const Font* font, const char* text,
                      const uint8_t* table);
int32_t UiTextWidth(const Font* font, const char* text);
// Whole degrees 0..359 of the vector: u along 90 degrees, v along 0.
int32_t UiBearingFromDelta(int32_t u, int32_t v);

// Shared pieces.
void UiGuiFill(const View* view, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour);
void UiGuiLine(const View* view, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour);
// A copy of the table with N4 shown as S3 and N3 as S1 (greyed text).
void UiGuiGreyTable(const uint8_t* table, const int32_t* set, uint8_t* out);

void DlgDrawFrame(const View* view, int32_t x, int32_t y, int32_t w, int32_t h, int32_t insetX,
                  int32_t insetY);
void CtlDrawFocusRect(const View* view, int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour,
                      int32_t dotted);
void UiDrawBevelBox(const View* view, int32_t x, int32_t y, int32_t w, int32_t h, int32_t pressed,
                    int32_t active);
void CtlDrawButton(const View* view, int32_t x, int32_t y, int32_t width, const char* label,
                   int32_t pressed, int32_t active, int32_t focused, int32_t disabled);
void CtlDrawCheckBox(const View* view, int32_t x, int32_t y, int32_t pressed, int32_t value);
void CtlDrawRadioButton(const View* view, int32_t x, int32_t y, int32_t pressed, int32_t selected);
void UiDrawArrowHead(const View* view, int32_t x, int32_t y, int32_t active);
void CtlDrawCloseBox(const View* view, int32_t x, int32_t y, int32_t pressed);
void CtlFillFieldInterior(const View* view, int32_t x, int32_t y, int32_t width);
void CtlDrawEditBox(const View* view, int32_t x, int32_t y, int32_t width);
void CtlDrawTextField(const View* view, const CtlField* field);
// pressedArrow: 0 none, 1 up, 2 down.
void CtlDrawSpinArrows(const View* view, int32_t x, int32_t y, int32_t width, int32_t pressedArrow,
                       int32_t disabled);
// The list drawers first keep top and selected within the count.
void CtlDrawListFrame(const View* view, CtlListBox* list);
void CtlDrawListRows(const View* view, CtlListBox* list);
void CtlDrawListScrollBar(const View* view, const CtlListBox* list);
void CtlDrawListArrow(const View* view, const CtlListBox* list, int32_t which, int32_t pressed);
void CtlDrawDial(const View* view, const CtlHeadingDial* dial);
void CtlDrawGroupItem(const View* view, const CtlButtonGroup* group, int32_t item,
                      int32_t highlighted);
