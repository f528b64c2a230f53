// Reading banks and shapes in their file layout. Internal to the shape code.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/shape.h"

// Little-endian int32 at any byte address (bank fields need not be aligned).
inline int32_t GfxReadI32(const uint8_t* p) {
  int32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void GfxWriteI32(uint8_t* p, int32_t v) { std::memcpy(p, &v, sizeof v); }

inline const uint8_t* GfxBankBytes(const ShapeBank* bank) {
  return reinterpret_cast<const uint8_t*>(bank);
}

// A shape's rectangle and the start of its rows.
struct ShapeView {
  const uint8_t* header;
  const uint8_t* rows;
  int32_t x0, y0, x1, y1;
  bool empty() const { return x1 < x0 || y1 < y0; }
};

// Directory entry `index` of the bank; false when the bank is null or the
// index lies outside its directory.
inline bool GfxBankEntry(const ShapeBank* bank, int32_t index, int32_t* shapeOffset,
                         int32_t* paletteOffset) {
  if (bank == nullptr) return false;
  const uint8_t* b = GfxBankBytes(bank);
  if (index < 0 || index >= GfxReadI32(b + 4)) return false;
  const uint8_t* e = b + 8 + 8 * static_cast<int64_t>(index);
  *shapeOffset = GfxReadI32(e);
  *paletteOffset = GfxReadI32(e + 4);
  return true;
}

inline bool GfxShapeOf(const ShapeBank* bank, int32_t index, ShapeView* s) {
  int32_t offset, palette;
  if (!GfxBankEntry(bank, index, &offset, &palette)) return false;
  const uint8_t* h = GfxBankBytes(bank) + offset;
  *s = {h, h + SHAPE_HEADER_BYTES, GfxReadI32(h + 8), GfxReadI32(h + 12),
        GfxReadI32(h + 16), GfxReadI32(h + 20)};
  return true;
}

// Moves past one row's codes without drawing; returns the next row's start.
inline const uint8_t* GfxSkipShapeRow(const uint8_t* p) {
  for (;;) {
    const uint8_t c = *p++;
    if (c == 0) return p;
    if (c == 1 || (c & 1) == 0)
      p += 1;
    else
      p += c >> 1;
  }
}
