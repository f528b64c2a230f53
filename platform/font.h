// Bitmap fonts and text. A font is kept in memory exactly as its file stores
// it (little-endian):
//
//   0, 4      int32  not read
//   8         int32  height: rows of every glyph
//   12        int32  background colour of the glyphs
//   16 + 4c   int32  offset of the glyph of byte value c, c = 0 .. 255
//
// A glyph is an int32 width w and w x height bytes, row by row. Fonts read
// from files are checked whole by GfxFontCheck, so drawing trusts them.
//
// A colour table for text is 256 bytes: glyph pixel p is drawn as table[p],
// and a table value of 255 leaves the view's pixel as it is.
#pragma once

#include <cstdint>

#include "platform/gfx.h"

// A font file image. Only ever handled by pointer: the bytes are the file.
struct Font;

inline constexpr int32_t FONT_HEADER_BYTES = 16 + 4 * 256;

// True when the image of `size` bytes holds the header, a height of 0 or
// more, and 256 glyphs of width 0 to 640 (the screen's) that lie wholly
// inside it.
bool GfxFontCheck(const void* image, int32_t size);

int32_t GfxFontHeight(const Font* font);
int32_t GfxFontBackground(const Font* font);
// The width of the glyph of byte value `character` (only its low byte counts).
int32_t GfxGlyphWidth(const Font* font, int32_t character);

// Draws the glyph with its top-left pixel at view point (x, y), clipped.
// Without a table every pixel is copied, background included. Returns the
// glyph's width (the pen advance, also when clipped away), or the view
// check's failure.
int32_t GfxDrawGlyph(const View* view, int32_t x, int32_t y, const Font* font,
                     int32_t character, const uint8_t* table);
// Draws the text's bytes left to right from (x, y), each advancing the pen by
// its glyph's width.
void GfxDrawString(const View* view, int32_t x, int32_t y, const Font* font,
                   const char* text, const uint8_t* table);
