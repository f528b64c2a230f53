// The look that every dialog, control and menu draws with: the four GUI
// fonts, the GUI sprite bank, the two six-colour sets, the two colour tables
// of GUI text and the cursor of modal dialogs. The GUI resource loader fills
// these once at start-up; until it does, fonts and sprites are null and the
// colours 0.
#pragma once

#include <cstdint>

#include "platform/font.h"
#include "platform/shape.h"

// Fonts by a text control's font number: 0 gFontS, 1 gFontL, 2 gFontM,
// 3 gFont1 (text and number fields).
extern const Font* gFontS;
extern const Font* gFontL;
extern const Font* gFontM;
extern const Font* gFont1;
inline constexpr int32_t GUI_FONT_COUNT = 4;
// The font of a font number; numbers outside 0..3 give gFontS.
const Font* GuiFont(int32_t number);

// Sprite 0 is the heading dial's face. Null while not loaded.
extern const ShapeBank* gGuiSprites;

// Entry k of one set corresponds to entry k of the other: 0 field background,
// 1 face, 2 shadow, 3 light edge, 4 ink, 5 needle.
inline constexpr int32_t GUI_SET_COLOURS = 6;
struct GuiColours {
  int32_t normal[GUI_SET_COLOURS];
  int32_t active[GUI_SET_COLOURS];  // pressed buttons, highlighted items
};
extern GuiColours gGuiColours;

// GUI text goes through one of these (glyph pixels are normal-set colours,
// 255 is transparent): the identity, and the identity with every normal-set
// colour mapped onto the active-set colour of the same entry.
extern uint8_t gGuiRemap[256];
extern uint8_t gGuiRemapAlt[256];

// The cursor that modal dialogs and the menu bar select while they run.
struct GuiCursor {
  int32_t shape;
  int32_t colour;
};
extern GuiCursor gGuiCursor;
