// BDF reading: keywords a line each, a glyph's rows as hexadecimal between
// BITMAP and ENDCHAR, each row padded to whole bytes.
#include "tools/fontconv/bdf.h"

#include <fstream>
#include <sstream>

namespace {

// Unpacks one row, the leftmost pixel in the highest bit of the first digit. Pixel 5 is in digit
// 1, shifted down by 3 - 1 = 2; "A0" at width 3 gives 1, 0, 1. Digits past the width are padding
// and are not looked at, but a row with too few digits fails.
bool ParseRow(const std::string& hex, int32_t width, std::vector<bool>* row) {
  row->assign(static_cast<size_t>(width), false);
  for (int32_t x = 0; x < width; ++x) {
    const size_t digit = static_cast<size_t>(x / 4);
    if (digit >= hex.size()) return false;
    const char c = hex[digit];
    int32_t v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else return false;
    (*row)[static_cast<size_t>(x)] = (v >> (3 - x % 4)) & 1;
  }
  return true;
}

}  // namespace

// Fills `font` while it reads, so after a false return it may hold some of the glyphs. Lines with
// other keywords are skipped.
bool BdfRead(const std::string& path, BdfFont* font, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot open " + path;
    return false;
  }
  std::string line;
  bool haveAscent = false, haveDescent = false;
  int32_t lineNo = 0;
  // Puts the current line number in the message, which is why every getline, in the inner loops
  // too, is followed by a count.
  auto fail = [&](const std::string& what) {
    *error = path + ":" + std::to_string(lineNo) + ": " + what;
    return false;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "FONT_ASCENT") {
      haveAscent = static_cast<bool>(words >> font->ascent);
    } else if (key == "FONT_DESCENT") {
      haveDescent = static_cast<bool>(words >> font->descent);
    } else if (key == "STARTCHAR") {
      BdfGlyph glyph;
      // Stays -1 if the glyph names no code; such a glyph is still checked but not kept.
      int32_t encoding = -1;
      bool haveBox = false;
      while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream w(line);
        std::string k;
        w >> k;
        if (k == "ENCODING") {
          w >> encoding;
        } else if (k == "DWIDTH") {
          w >> glyph.advance;
        } else if (k == "BBX") {
          haveBox = static_cast<bool>(w >> glyph.width >> glyph.height >> glyph.xOffset >>
                                      glyph.yOffset);
          if (!haveBox || glyph.width < 0 || glyph.height < 0 || glyph.width > 64 ||
              glyph.height > 64)
            return fail("bad BBX");
        } else if (k == "BITMAP") {
          // The box gives the number of rows to read and their width, so it must be known first.
          if (!haveBox) return fail("BITMAP before BBX");
          for (int32_t r = 0; r < glyph.height; ++r) {
            if (!std::getline(in, line)) return fail("file ends inside a bitmap");
            ++lineNo;
            std::vector<bool> row;
            if (!ParseRow(line, glyph.width, &row)) return fail("bad bitmap row");
            glyph.rows.push_back(row);
          }
        } else if (k == "ENDCHAR") {
          break;
        }
      }
      // Catches a glyph with a box but no BITMAP. One of height 0 passes with no rows.
      if (static_cast<int32_t>(glyph.rows.size()) != glyph.height)
        return fail("glyph without its rows");
      // When two glyphs share a code, the later one replaces the earlier.
      if (encoding >= 0) font->glyphs[encoding] = glyph;
    }
  }
  // Flags are tested because 0 is a valid value and also the default.
  if (!haveAscent || !haveDescent) {
    *error = path + ": no FONT_ASCENT or FONT_DESCENT";
    return false;
  }
  return true;
}
