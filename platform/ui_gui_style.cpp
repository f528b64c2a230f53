// The GUI look's variables; the GUI resource loader fills them.
#include "platform/gui_style.h"

const Font* gFontS = nullptr;
const Font* gFontL = nullptr;
const Font* gFontM = nullptr;
const Font* gFont1 = nullptr;
const ShapeBank* gGuiSprites = nullptr;
GuiColours gGuiColours = {};
uint8_t gGuiRemap[256] = {};
uint8_t gGuiRemapAlt[256] = {};
GuiCursor gGuiCursor = {0, 255};

const Font* GuiFont(int32_t number) {
  switch (number) {
    case 1: return gFontL;
    case 2: return gFontM;
    case 3: return gFont1;
    default: return gFontS;
  }
}
