// Hot-key-marked text, its width, and the bearing of a pointer offset.
#include <cmath>

#include "platform/gui_style.h"
#include "platform/ui_gui.h"

// Draws and measures text in which a mark byte underlines the character after it, and turns a
// pointer offset into whole degrees. Neither drawing nor measuring advances for the mark, so a
// caller can centre a label by its measured width.
void UiDrawMarkedText(const View* view, int32_t x, int32_t y, const Font* font, const char* text,
                      const uint8_t* table) {
  if (font == nullptr || text == nullptr) return;
  const int32_t ink = table[gGuiColours.normal[4] & 0xFF];
  for (const char* p = text; *p != 0; ++p) {
    const uint8_t c = static_cast<uint8_t>(*p);
    if (c == CTL_HOTKEY_MARK) {
      const uint8_t next = static_cast<uint8_t>(p[1]);
      // A mark that ends the text has nothing to underline. Otherwise the line is drawn first and
      // x stays put, so the next pass draws the glyph over the same columns.
      if (next == 0) break;
      const int32_t row = y + GfxFontHeight(font) - 3;
      UiGuiLine(view, x, row, x + GfxGlyphWidth(font, next) - 2, row, ink);
      continue;
    }
    if (c >= 128) continue;
    const int32_t w = GfxGlyphWidth(font, c);
    if (w <= 0) continue;
    GfxDrawGlyph(view, x, y, font, c, table);
    x += w;
  }
}

int32_t UiTextWidth(const Font* font, const char* text) {
  if (font == nullptr || text == nullptr) return 0;
  int32_t width = 0;
  for (const char* p = text; *p != 0; ++p) {
    const uint8_t c = static_cast<uint8_t>(*p) >= 128 ? ' ' : static_cast<uint8_t>(*p);
    if (c == CTL_HOTKEY_MARK) continue;
    const int32_t w = GfxGlyphWidth(font, c);
    if (w > 0) width += w;
  }
  return width;
}

int32_t UiBearingFromDelta(int32_t u, int32_t v) {
  if (u == 0 && v == 0) return 0;
  const double au = std::fabs(static_cast<double>(u)), av = std::fabs(static_cast<double>(v));
  // A zero v would divide by zero, so it is taken as 90 degrees. For u = 10, v = -10 the angle t
  // is 45 and the bearing 180 - 45 = 135.
  const int32_t t = v == 0 ? 90 : static_cast<int32_t>(std::atan(au / av) * 180.0 / 3.14159);
  int32_t bearing;
  if (v >= 0 && u >= 0) bearing = t;
  else if (v < 0 && u >= 0) bearing = 180 - t;
  else if (v < 0) bearing = 180 + t;
  else bearing = 360 - t;
  // A vector just short of north on the left truncates to 360: that is north.
  return bearing >= 360 ? bearing - 360 : bearing;
}
