// A reader of the bitmap fonts we author from: BDF 2.1 text, one bit a
// pixel. Only what a fixed-cell font needs is kept: the font's ascent and
// descent, and per character its advance, its box and its rows.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct BdfGlyph {
  int32_t advance = 0;               // DWIDTH x
  int32_t width = 0, height = 0;     // BBX
  int32_t xOffset = 0, yOffset = 0;  // BBX, from the origin on the baseline
  std::vector<std::vector<bool>> rows;  // height rows of width bits, top first
};

struct BdfFont {
  int32_t ascent = 0;
  int32_t descent = 0;
  std::map<int32_t, BdfGlyph> glyphs;  // by ENCODING
};

// Reads the file; false with a message in `error` when it is not a BDF font
// this reader understands.
bool BdfRead(const std::string& path, BdfFont* font, std::string* error);
