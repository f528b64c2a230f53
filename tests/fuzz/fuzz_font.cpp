// Fonts through the font check. A font the check accepts is drawn whole,
// glyph by glyph and as text, clipped on every side, with and without a
// colour table.
#include <cstddef>
#include <vector>

#include "platform/font.h"
#include "platform/gfx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > size_t(INT32_MAX)) return 0;
  std::vector<uint8_t> image(data, data + size);
  if (!GfxFontCheck(image.data(), static_cast<int32_t>(size))) return 0;
  const auto* font = reinterpret_cast<const Font*>(image.data());

  std::vector<uint8_t> pixels(96 * 32);
  Bitmap bitmap{pixels.data(), 95, 31, 0, 0};
  const View whole{&bitmap, 0, 0, 95, 31};
  const View clipped{&bitmap, -5, -3, 60, 40};
  uint8_t table[256];
  for (int32_t c = 0; c < 256; ++c) table[c] = static_cast<uint8_t>(c % 3 == 0 ? 255 : c);
  char text[256];
  for (int32_t c = 1; c < 256; ++c) text[c - 1] = static_cast<char>(c);
  text[255] = '\0';

  GfxFontHeight(font);
  GfxFontBackground(font);
  for (int32_t c = 0; c < 256; ++c) {
    GfxGlyphWidth(font, c);
    GfxDrawGlyph(&whole, 2, 2, font, c, nullptr);
    GfxDrawGlyph(&clipped, -3, 20, font, c, table);
  }
  GfxDrawString(&whole, -10, 4, font, text, nullptr);
  GfxDrawString(&clipped, 0, -2, font, text, table);
  return 0;
}
