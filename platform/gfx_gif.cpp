// GIF pictures: the first image of a file, LZW-decoded into a view.
#include <algorithm>
#include <cstring>

#include "platform/res.h"

namespace {

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

constexpr int32_t kScreenBytes = 13;  // signature and logical screen
constexpr int32_t kImageBytes = 10;   // image descriptor
constexpr int32_t kMaxCodes = 4096;

// Bytes of a colour table announced by a packed flags byte, 0 when none.
int32_t TableBytes(uint8_t packed) { return (packed & 0x80) != 0 ? 3 << ((packed & 7) + 1) : 0; }

// Offset of the image descriptor (right after the global table), or -1.
int32_t ImageAt(const uint8_t* image, int32_t size) {
  if (image == nullptr || size < kScreenBytes) return -1;
  const int64_t at = kScreenBytes + TableBytes(image[10]);
  if (at + kImageBytes > size || image[at] != 0x2C) return -1;
  return static_cast<int32_t>(at);
}

// Codes of variable width, least significant bit first, from data
// sub-blocks; -1 when the data ends.
class CodeReader {
 public:
  CodeReader(const uint8_t* p, const uint8_t* end) : p_(p), end_(end) {}
  int32_t Read(int32_t bits) {
    while (held_ < bits) {
      if (left_ == 0) {
        if (p_ >= end_ || *p_ == 0) return -1;
        left_ = *p_++;
      }
      if (p_ >= end_) return -1;
      acc_ |= static_cast<uint32_t>(*p_++) << held_;
      held_ += 8;
      --left_;
    }
    const int32_t code = static_cast<int32_t>(acc_ & ((1u << bits) - 1));
    acc_ >>= bits;
    held_ -= bits;
    return code;
  }

 private:
  const uint8_t* p_;
  const uint8_t* end_;
  int32_t left_ = 0;  // bytes left in the current sub-block
  uint32_t acc_ = 0;
  int32_t held_ = 0;
};

// Puts decoded pixels into rows and each completed row into the view, in
// the four-pass order when interlaced.
class RowWriter {
 public:
  RowWriter(const View* view, int32_t width, int32_t height, bool interlaced)
      : view_(view), width_(width), height_(height), interlaced_(interlaced) {}
  bool done() const { return row_ >= height_; }
  void Put(uint8_t v) {
    if (done()) return;
    if (x_ < GFX_LINE_BUFFER_BYTES) line_[x_] = v;
    if (++x_ < width_) return;
    GfxCopyRow(view_, row_, line_, std::min(width_, GFX_LINE_BUFFER_BYTES));
    x_ = 0;
    if (!interlaced_) {
      ++row_;
      return;
    }
    static const int32_t kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
    row_ += kStep[pass_];
    while (row_ >= height_ && ++pass_ < 4) row_ = kStart[pass_];
  }

 private:
  const View* view_;
  int32_t width_, height_;
  bool interlaced_;
  int32_t row_ = 0, x_ = 0, pass_ = 0;
  uint8_t line_[GFX_LINE_BUFFER_BYTES];
};

}  // namespace

int32_t GfxDecodeGif(const View* view, const uint8_t* image, int32_t size, uint8_t* work) {
  const int32_t at = ImageAt(image, size);
  if (at < 0) return 0;
  const int32_t result = image[11];
  const uint8_t* d = image + at;
  const int32_t width = Le16(d + 5), height = Le16(d + 7);
  const int64_t data = int64_t{at} + kImageBytes + TableBytes(d[9]);
  if (work == nullptr || width == 0 || data >= size) return result;
  const int32_t minSize = image[data];
  if (minSize < 1 || minSize > 11) return result;
  // The tables in the caller's work area.
  // (The work area need not be aligned: prefixes are stored byte-wise.)
  auto prefixOf = [work](int32_t i) { return static_cast<int32_t>(work[2 * i] | (work[2 * i + 1] << 8)); };
  uint8_t* suffix = work + 2 * kMaxCodes;
  uint8_t* stack = suffix + kMaxCodes;
  static_assert(2 * kMaxCodes + kMaxCodes + kMaxCodes + 1 <= GFX_GIF_WORK_BYTES);
  const int32_t clear = 1 << minSize, end = clear + 1;
  for (int32_t i = 0; i < clear; ++i) suffix[i] = static_cast<uint8_t>(i);
  CodeReader in(image + data + 1, image + size);
  RowWriter out(view, width, height, (d[9] & 0x40) != 0);
  auto emit = [&](uint8_t v) {
    if (minSize == 1) {
      out.Put(v & 1);
      out.Put(static_cast<uint8_t>(v >> 1));
    } else {
      out.Put(v);
    }
  };
  int32_t bits = minSize + 1, next = clear + 2, old = -1;
  uint8_t first = 0;
  while (!out.done()) {
    int32_t code = in.Read(bits);
    if (code < 0 || code == end) break;
    if (code == clear) {
      bits = minSize + 1;
      next = clear + 2;
      old = -1;
      continue;
    }
    if (old < 0) {
      if (code >= clear) break;  // damaged: no entry to expand
      first = suffix[code];
      emit(first);
      old = code;
      continue;
    }
    const int32_t taken = code;
    int32_t depth = 0;
    if (code >= next) {
      if (code > next) break;  // damaged
      stack[depth++] = first;
      code = old;
    }
    // Every entry's prefix is an older code, so this ends within the table.
    while (code >= clear) {
      stack[depth++] = suffix[code];
      code = prefixOf(code);
    }
    first = suffix[code];
    stack[depth++] = first;
    while (depth > 0) emit(stack[--depth]);
    if (next < kMaxCodes) {
      work[2 * next] = static_cast<uint8_t>(old);
      work[2 * next + 1] = static_cast<uint8_t>(old >> 8);
      suffix[next] = first;
      if (++next == (1 << bits) && bits < 12) ++bits;
    }
    old = taken;
  }
  return result;
}

void GfxGifPalette(const uint8_t* image, int32_t size, uint8_t* dest) {
  if (image == nullptr || size < kScreenBytes) return;
  auto convert = [&](int64_t from, int32_t bytes) {
    const int32_t n = static_cast<int32_t>(std::min<int64_t>({bytes, PCX_PALETTE_BYTES, size - from}));
    for (int32_t i = 0; i < n; ++i) dest[i] = static_cast<uint8_t>(image[from + i] >> 2);
  };
  convert(kScreenBytes, TableBytes(image[10]));
  const int32_t at = ImageAt(image, size);
  if (at >= 0) convert(int64_t{at} + kImageBytes, TableBytes(image[at + 9]));
}

int32_t GfxGifSize(const uint8_t* image, int32_t size) {
  const int32_t at = ImageAt(image, size);
  if (at < 0) return 0;
  return static_cast<int32_t>((static_cast<uint32_t>(Le16(image + at + 5)) << 16) |
                              Le16(image + at + 7));
}
