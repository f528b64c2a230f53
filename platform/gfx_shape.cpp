// Shape banks: the whole-bank check, accessors, palette blocks, bounds and
// recolouring.
#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "platform/gfx_shape_data.h"
#include "platform/shape.h"

// Validates a shape bank held as one flat image, then reads and edits it in place. GfxBankCheck
// follows the directory, row codes and palette blocks against the image size; GfxShapeBounds and
// GfxRecolourShape later follow the same codes with no size at hand, so the check must pass first.
// Directory offsets lead to shapes and palette blocks, and several entries may share one. This
// table is filled by GfxSetShapeRemap and applied by GfxRecolourShape; it starts all zero, so it
// has to be set before recolouring.
uint8_t gGfxRemap[256];

void GfxSetShapeRemap(const uint8_t* table) {
  if (table != nullptr) std::memcpy(gGfxRemap, table, sizeof gGfxRemap);
}

namespace {

bool CoordOk(int32_t v) { return v >= -SHAPE_COORD_LIMIT && v <= SHAPE_COORD_LIMIT; }

// What the bank's walks read (the directory, shape headers, row codes, block
// counts) and what the writers change (pixel colours, palette entries), byte
// by byte. Shapes and blocks may share bytes, but a byte that one entry's
// writer changes must not be one that a walk reads, or recolouring a shape
// or setting a block could turn a checked bank into one that leads out of
// its image.
class ByteRoles {
 public:
  explicit ByteRoles(int64_t size) : roles_(static_cast<size_t>(size), 0) {}
  void Read(int64_t from, int64_t n) { Mark(from, n, kRead); }
  void Written(int64_t from, int64_t n) { Mark(from, n, kWritten); }
  bool Clash() const {
    return std::any_of(roles_.begin(), roles_.end(), [](uint8_t r) { return r == (kRead | kWritten); });
  }

 private:
  static constexpr uint8_t kRead = 1, kWritten = 2;
  // Indexes without a bounds check, so callers must have compared the range with the image size
  // before they mark it.
  void Mark(int64_t from, int64_t n, uint8_t role) {
    for (int64_t i = from; i < from + n; ++i) roles_[static_cast<size_t>(i)] |= role;
  }
  std::vector<uint8_t> roles_;
};

// One shape at `offset`: header after the directory and inside the image,
// sane rectangle, and every row's codes inside the image with no pixel drawn
// beyond the width.
bool ShapeOk(const uint8_t* b, int64_t size, int64_t directoryEnd, int64_t offset, ByteRoles& roles) {
  if (offset < directoryEnd || offset + SHAPE_HEADER_BYTES > size) return false;
  roles.Read(offset, SHAPE_HEADER_BYTES);
  const uint8_t* h = b + offset;
  const int32_t x0 = GfxReadI32(h + 8), y0 = GfxReadI32(h + 12);
  const int32_t x1 = GfxReadI32(h + 16), y1 = GfxReadI32(h + 20);
  if (!CoordOk(x0) || !CoordOk(y0) || !CoordOk(x1) || !CoordOk(y1)) return false;
  if (y1 < y0) return true;  // no rows
  // An inverted x range counts as width 0: its rows may hold skips but no pixels.
  const int64_t width = std::max<int64_t>(static_cast<int64_t>(x1) - x0 + 1, 0);
  int64_t p = offset + SHAPE_HEADER_BYTES;
  for (int32_t row = y0; row <= y1; ++row) {
    int64_t column = 0;
    for (;;) {
      if (p >= size) return false;
      roles.Read(p, 1);
      const uint8_t c = b[p++];
      if (c == 0) break;
      // As a run, code 1 would be zero pixels long; it is a skip instead, with the distance in the
      // next byte.
      if (c == 1) {
        if (p >= size) return false;
        roles.Read(p, 1);
        column += b[p++];
        continue;
      }
      // The upper seven bits are the run length. An odd code is followed by that many colours, an
      // even one by a single repeated colour: 7 is three pixels from three bytes, 6 three pixels
      // from one.
      const int64_t n = c >> 1;
      const int64_t operand = (c & 1) != 0 ? n : 1;
      if (p + operand > size) return false;
      roles.Written(p, operand);
      p += operand;
      column += n;
      // With width 5, a skip of 2 and a run of 3 end at 5 and pass; a run of 4 ends at 6 and
      // fails.
      if (column > width) return false;
    }
  }
  return true;
}

bool PaletteOk(const uint8_t* b, int64_t size, int64_t directoryEnd, int64_t offset, ByteRoles& roles) {
  // Offset 0 means the entry has no palette block; PaletteBlock reads it the same way.
  if (offset == 0) return true;
  if (offset < directoryEnd || offset + 4 > size) return false;
  const int32_t n = GfxReadI32(b + offset);
  if (n < 0 || offset + 4 + 4 * static_cast<int64_t>(n) > size) return false;
  roles.Read(offset, 4);
  roles.Written(offset + 4, 4 * static_cast<int64_t>(n));
  return true;
}

// The palette block of an entry: its entry count and first entry, or 0.
int32_t PaletteBlock(const ShapeBank* bank, int32_t index, const uint8_t** entries) {
  int32_t shape, palette;
  if (!GfxBankEntry(bank, index, &shape, &palette) || palette == 0) return 0;
  const uint8_t* p = GfxBankBytes(bank) + palette;
  *entries = p + 4;
  return std::max(GfxReadI32(p), 0);
}

// Indices of the first entry of each different value of one directory column
// (0 shape offsets, 4 palette offsets).
int32_t DistinctColumn(const ShapeBank* bank, int32_t column, int32_t* dest) {
  if (bank == nullptr) return 0;
  const uint8_t* b = GfxBankBytes(bank);
  const int32_t count = GfxReadI32(b + 4);
  std::unordered_set<int32_t> seen;
  int32_t found = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (!seen.insert(GfxReadI32(b + 8 + 8 * static_cast<int64_t>(i) + column)).second) continue;
    if (dest != nullptr) dest[found] = i;
    ++found;
  }
  return found;
}

// The low half is masked so that a negative value's sign bits stay out of the high half: -3 and -2
// pack as 0xFFFDFFFE.
int32_t Pack16(int32_t high, int32_t low) {
  return static_cast<int32_t>((static_cast<uint32_t>(high) << 16) | (static_cast<uint32_t>(low) & 0xFFFFu));
}

}  // namespace

bool GfxBankCheck(const void* image, int32_t size) {
  if (image == nullptr || size < 8) return false;
  const uint8_t* b = static_cast<const uint8_t*>(image);
  const int32_t count = GfxReadI32(b + 4);
  const int64_t directoryEnd = 8 + 8 * static_cast<int64_t>(count);
  if (count < 0 || directoryEnd > size) return false;
  ByteRoles roles(size);
  roles.Read(4, directoryEnd - 4);
  // Several entries may share a shape or a block: check each once.
  std::unordered_set<int32_t> shapes, palettes;
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t* e = b + 8 + 8 * static_cast<int64_t>(i);
    const int32_t shape = GfxReadI32(e), palette = GfxReadI32(e + 4);
    if (shapes.insert(shape).second && !ShapeOk(b, size, directoryEnd, shape, roles)) return false;
    if (palettes.insert(palette).second && !PaletteOk(b, size, directoryEnd, palette, roles)) return false;
  }
  // Tested only once all entries are marked, since a later entry may read a byte that an earlier
  // one writes.
  return !roles.Clash();
}

int32_t GfxShapeSize(const ShapeBank* bank, int32_t index) {
  ShapeView s;
  if (!GfxShapeOf(bank, index, &s)) return 0;
  return Pack16(s.x1 - s.x0 + 1, s.y1 - s.y0 + 1);
}

int32_t GfxShapeHotSpot(const ShapeBank* bank, int32_t index) {
  ShapeView s;
  if (!GfxShapeOf(bank, index, &s)) return 0;
  return Pack16(s.x0, s.y0);
}

// A result of 0 can mean a missing entry as well as a stored 0.
int32_t GfxShapeFrameWord(const ShapeBank* bank, int32_t index) {
  ShapeView s;
  return GfxShapeOf(bank, index, &s) ? GfxReadI32(s.header) : 0;
}

int32_t GfxShapeAnchorWord(const ShapeBank* bank, int32_t index) {
  ShapeView s;
  return GfxShapeOf(bank, index, &s) ? GfxReadI32(s.header + 4) : 0;
}

int32_t GfxBankCount(const ShapeBank* bank) {
  return bank == nullptr ? 0 : GfxReadI32(GfxBankBytes(bank) + 4);
}

void GfxBankPaletteApply(const ShapeBank* bank, int32_t index, uint8_t* palette) {
  const uint8_t* e = nullptr;
  const int32_t n = PaletteBlock(bank, index, &e);
  // e[0] is the palette slot and the next three bytes its colour, so palette needs 768 bytes to
  // take slot 255.
  for (int32_t i = 0; i < n; ++i, e += 4) std::memcpy(palette + 3 * e[0], e + 1, 3);
}

int32_t GfxBankPaletteGet(const ShapeBank* bank, int32_t index, uint8_t* dest) {
  const uint8_t* e = nullptr;
  const int32_t n = PaletteBlock(bank, index, &e);
  // With a null dest the call only returns the count, from which a caller can size the 4 * n
  // bytes.
  if (dest != nullptr && n > 0) std::memcpy(dest, e, 4 * static_cast<size_t>(n));
  return n;
}

int32_t GfxBankPaletteSet(ShapeBank* bank, int32_t index, const uint8_t* source) {
  const uint8_t* e = nullptr;
  const int32_t n = PaletteBlock(bank, index, &e);
  // The entry count stays as it is, so source must hold 4 * n bytes. Directory entries that share
  // the block all see the change.
  if (source != nullptr && n > 0)
    std::memcpy(const_cast<uint8_t*>(e), source, 4 * static_cast<size_t>(n));
  return n;
}

int32_t GfxBankDistinctShapes(const ShapeBank* bank, int32_t* dest) {
  return DistinctColumn(bank, 0, dest);
}

int32_t GfxBankDistinctPalettes(const ShapeBank* bank, int32_t* dest) {
  return DistinctColumn(bank, 4, dest);
}

int32_t GfxShapeBounds(const ShapeBank* bank, int32_t index, int32_t x, int32_t y,
                       int32_t flags, int32_t* left, int32_t* top, int32_t* right,
                       int32_t* bottom) {
  int32_t l = INT32_MAX, t = 0, r = INT32_MIN, bt = 0;
  bool any = false;
  ShapeView s;
  if (GfxShapeOf(bank, index, &s) && s.y1 >= s.y0) {
    const uint8_t* p = s.rows;
    for (int32_t row = s.y0; row <= s.y1; ++row) {
      int32_t column = x + s.x0;
      for (uint8_t c; (c = *p++) != 0;) {
        if (c == 1) {
          column += *p++;
          continue;
        }
        const int32_t n = c >> 1;
        p += (c & 1) != 0 ? n : 1;
        // Only runs widen the box, skips do not. r is one past the run's last pixel, while bt is
        // the last row itself.
        l = std::min(l, column);
        r = std::max(r, column + n);
        if (!any) t = y + row;
        bt = y + row;
        any = true;
        column += n;
      }
    }
  }
  if (!any) l = r = t = bt = 0;
  if ((flags & SHAPE_BOUNDS_MIRROR_X) != 0) {
    // Mirroring swaps the two edges, so the new left is held back until the old one is used:
    // around x = 100, 103 and 110 become 90 and 97.
    const int32_t nl = 2 * x - r;
    r = 2 * x - l;
    l = nl;
  }
  if ((flags & SHAPE_BOUNDS_MIRROR_Y) != 0) {
    const int32_t nt = 2 * y - bt;
    bt = 2 * y - t;
    t = nt;
  }
  *left = l;
  *top = t;
  *right = r;
  *bottom = bt;
  return 0;
}

// Only colour bytes change, so the row codes still lead the same way. Entries that share the shape
// all change, and a second call maps the colours again; GfxBankDistinctShapes lists each shape
// offset once.
int32_t GfxRecolourShape(ShapeBank* bank, int32_t index) {
  ShapeView s;
  if (!GfxShapeOf(bank, index, &s) || s.y1 < s.y0) return 0;
  uint8_t* p = const_cast<uint8_t*>(s.rows);
  for (int32_t row = s.y0; row <= s.y1; ++row) {
    for (uint8_t c; (c = *p++) != 0;) {
      if (c == 1) {
        ++p;
      } else if ((c & 1) == 0) {
        *p = gGfxRemap[*p];
        ++p;
      } else {
        for (int32_t i = 0; i < (c >> 1); ++i, ++p) *p = gGfxRemap[*p];
      }
    }
  }
  return 0;
}
