// PCX decoding, the PCX palette and the row copy the decoders share.
#include <algorithm>
#include <cstring>

#include "platform/gfx_clip.h"
#include "platform/res.h"

uint8_t gPalette[768];

namespace {

// Shared by the decoders: one line at a time.
uint8_t gLineBuffer[GFX_LINE_BUFFER_BYTES];

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

void GfxCopyRow(const View* view, int32_t row, const uint8_t* source, int32_t count) {
  GfxClip c;
  if (GfxCheckView(view, &c) != 0 || count <= 0) return;
  const int64_t y = static_cast<int64_t>(row) + c.oy;
  if (y < c.cy0 || y > c.cy1) return;
  // View column 0 is bitmap column ox; columns 0 .. count - 1 are copied.
  const int64_t x0 = std::max<int64_t>(c.ox, c.cx0);
  const int64_t x1 = std::min<int64_t>(static_cast<int64_t>(c.ox) + count - 1, c.cx1);
  if (x0 > x1) return;
  std::memcpy(GfxPixelAt(c, static_cast<int32_t>(x0), static_cast<int32_t>(y)),
              source + (x0 - c.ox), static_cast<size_t>(x1 - x0 + 1));
}

int32_t GfxDecodePcx(const View* view, const uint8_t* image, int32_t size) {
  GfxClip c;
  if (image == nullptr || size < PCX_HEADER_BYTES || GfxCheckView(view, &c) != 0) return 0;
  const int32_t lines = static_cast<uint16_t>(ReadU16(image + 10) - ReadU16(image + 6)) + 1;
  const int32_t perLine = ReadU16(image + 66);
  const int32_t kept = std::min(perLine, GFX_LINE_BUFFER_BYTES);
  // Lines below the clip rectangle draw nothing: stop at its bottom row.
  const int32_t lastRow =
      static_cast<int32_t>(std::min<int64_t>(lines - 1, static_cast<int64_t>(c.cy1) - c.oy));
  const uint8_t* p = image + PCX_HEADER_BYTES;
  const uint8_t* end = image + size;
  for (int32_t k = 0; k <= lastRow; ++k) {
    int32_t filled = 0;
    while (filled < perLine && p < end) {
      uint8_t value = *p++;
      int32_t count = 1;
      if (value >= 192) {
        if (p == end) break;
        count = value - 192;
        value = *p++;
      }
      // A run past the line's end is cut there: the next line starts afresh.
      count = std::min(count, perLine - filled);
      const int32_t into = std::max(0, std::min(count, kept - filled));
      if (into > 0) std::memset(gLineBuffer + filled, value, static_cast<size_t>(into));
      filled += count;
    }
    GfxCopyRow(view, k, gLineBuffer, std::min(filled, kept));
    if (filled < perLine) break;  // the data ended inside this line
  }
  return 0;
}

void GfxPcxPalette(const uint8_t* image, int32_t size, uint8_t* dest) {
  if (image == nullptr || size < PCX_PALETTE_BYTES) return;
  const uint8_t* src = image + (size - PCX_PALETTE_BYTES);
  for (int32_t i = 0; i < PCX_PALETTE_BYTES; ++i) dest[i] = static_cast<uint8_t>(src[i] >> 2);
}

int32_t GfxPcxSize(const uint8_t* image, int32_t size) {
  if (image == nullptr || size < 12) return 0;
  const uint16_t w = static_cast<uint16_t>(ReadU16(image + 8) - ReadU16(image + 4) + 1);
  const uint16_t h = static_cast<uint16_t>(ReadU16(image + 10) - ReadU16(image + 6) + 1);
  return static_cast<int32_t>((static_cast<uint32_t>(w) << 16) | h);
}
