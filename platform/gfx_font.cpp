// Glyph and text drawing from font file images.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/font.h"
#include "platform/gfx_clip.h"

namespace {

int32_t ReadI32(const uint8_t* p) {
  int32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// No glyph is wider than the 640-pixel screen. A glyph of height 0 holds no
// pixels, so without this limit its width could be anything the field holds.
constexpr int32_t kGlyphWidthLimit = 640;

const uint8_t* Bytes(const Font* font) { return reinterpret_cast<const uint8_t*>(font); }

// The glyph of a byte value: its width and first pixel.
const uint8_t* Glyph(const Font* font, int32_t character, int32_t* width) {
  const uint8_t* b = Bytes(font);
  const uint8_t* g = b + ReadI32(b + 16 + 4 * (character & 0xFF));
  *width = ReadI32(g);
  return g + 4;
}

}  // namespace

bool GfxFontCheck(const void* image, int32_t size) {
  if (image == nullptr || size < FONT_HEADER_BYTES) return false;
  const uint8_t* b = static_cast<const uint8_t*>(image);
  const int32_t height = ReadI32(b + 8);
  if (height < 0) return false;
  for (int32_t c = 0; c < 256; ++c) {
    const int64_t offset = ReadI32(b + 16 + 4 * c);
    if (offset < 0 || offset + 4 > size) return false;
    const int32_t width = ReadI32(b + offset);
    if (width < 0 || width > kGlyphWidthLimit) return false;
    if (offset + 4 + static_cast<int64_t>(width) * height > size) return false;
  }
  return true;
}

int32_t GfxFontHeight(const Font* font) { return ReadI32(Bytes(font) + 8); }

int32_t GfxFontBackground(const Font* font) { return ReadI32(Bytes(font) + 12); }

int32_t GfxGlyphWidth(const Font* font, int32_t character) {
  int32_t width;
  Glyph(font, character, &width);
  return width;
}

int32_t GfxDrawGlyph(const View* view, int32_t x, int32_t y, const Font* font,
                     int32_t character, const uint8_t* table) {
  GfxClip c;
  const int32_t check = GfxCheckView(view, &c);
  if (check != 0) return check;
  int32_t w;
  const uint8_t* src = Glyph(font, character, &w);
  if (w == 0) return 0;
  const int32_t h = GfxFontHeight(font);
  // Clipped once per glyph, so the pixel loops test nothing but transparency.
  const int64_t left = static_cast<int64_t>(x) + c.ox;
  const int64_t top = static_cast<int64_t>(y) + c.oy;
  const int64_t x0 = std::max<int64_t>(left, c.cx0), x1 = std::min<int64_t>(left + w - 1, c.cx1);
  const int64_t y0 = std::max<int64_t>(top, c.cy0), y1 = std::min<int64_t>(top + h - 1, c.cy1);
  if (x0 > x1 || y0 > y1) return w;
  const int32_t cols = static_cast<int32_t>(x1 - x0 + 1);
  src += (y0 - top) * w + (x0 - left);
  uint8_t* dst = GfxPixelAt(c, static_cast<int32_t>(x0), static_cast<int32_t>(y0));
  for (int64_t row = y0; row <= y1; ++row, src += w, dst += c.width) {
    if (table == nullptr) {
      std::memcpy(dst, src, static_cast<size_t>(cols));
      continue;
    }
    for (int32_t i = 0; i < cols; ++i) {
      const uint8_t ink = table[src[i]];
      if (ink != 255) dst[i] = ink;
    }
  }
  return w;
}

void GfxDrawString(const View* view, int32_t x, int32_t y, const Font* font, const char* text,
                   const uint8_t* table) {
  if (text == nullptr) return;
  for (const char* p = text; *p != 0; ++p) {
    const int32_t advance = GfxDrawGlyph(view, x, y, font, static_cast<uint8_t>(*p), table);
    // A failed view check fails for every glyph; a pen past the largest x
    // has left every view. Either way nothing more can be drawn.
    if (advance < 0 || int64_t{x} + advance > INT32_MAX) return;
    x += advance;
  }
}
