// What the message bar's files share: the bar's pixels, the button states
// and the indicators' cached values.
#pragma once

#include <cstdint>

#include "platform/font.h"
#include "platform/gfx.h"

extern Bitmap gMsgBarBitmap;
extern View gMsgBarView;
// -1 pressed, 0 up, by MsgBarArrow.
extern int32_t gMsgBarArrowState[4];
// Set by every drawing into the bar; the update puts the bar on the screen
// when it is set.
extern bool gMsgBarDirty;

// Cached indicator values; -1 (or an impossible value) forces a redraw.
struct MsgBarCache {
  int32_t hour, minute, second;
  int32_t timeLevel;
  int32_t unit;
  int32_t hold;
};
extern MsgBarCache gMsgBarCache;
void MsgBarForget();

// Bar colours: the background of the message area and indicators, and the
// face of the clock.
int32_t MsgBarBackground();
int32_t MsgBarIndicator();
// Text in the small GUI font through the normal (or highlight) GUI text
// table; nothing while the font is not loaded.
void MsgBarText(const View* view, int32_t x, int32_t y, const char* text, bool highlight = false);
int32_t MsgBarTextWidth(const char* text);
// The text centred in `width` pixels from x, at the left edge when wider.
void MsgBarTextCentred(const View* view, int32_t x, int32_t width, int32_t y, const char* text,
                       bool highlight = false);
// A DOS picture read whole and decoded into the view at its origin; false
// when the file cannot be read.
bool MsgBarDecodePicture(const char* path, const View* view);
