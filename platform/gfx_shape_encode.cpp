// Encoding a rectangle of a view as a run-length shape. The same coder
// measures (no output) and writes, so that callers can size a block exactly.
#include <algorithm>
#include <cstdint>

#include "platform/gfx_clip.h"
#include "platform/gfx_shape_data.h"
#include "platform/shape.h"

namespace {

// Counts every byte and stores it when there is somewhere to store it.
class Sink {
 public:
  explicit Sink(uint8_t* out) : out_(out) {}
  void Put(uint8_t b) {
    if (out_ != nullptr) out_[length_] = b;
    ++length_;
  }
  int32_t length() const { return length_; }

 private:
  uint8_t* out_;
  int32_t length_ = 0;
};

// Cuts one row into skips, runs and literals. A skip is held and written only
// before the next run or literal, so a skip at the end of a row is dropped.
class RowCoder {
 public:
  RowCoder(Sink* sink, uint8_t key) : sink_(sink), key_(key) {}

  void Code(const uint8_t* row, int32_t n) {
    kind_ = kNone;
    skip_ = 0;
    for (int32_t i = 0; i < n; ++i) Take(row, i);
    if (kind_ == kRun) EmitRun();
    if (kind_ == kLiteral) EmitLiteral(start_, length_);
    sink_->Put(0);
  }

 private:
  enum Kind { kNone, kSkip, kLiteral, kRun };

  void Take(const uint8_t* row, int32_t i) {
    const uint8_t b = row[i];
    switch (kind_) {
      case kNone:
        Begin(row, i);
        break;
      case kSkip:
        if (b == key_)
          ++skip_;
        else
          Begin(row, i);
        break;
      case kLiteral:
        if (b == key_) {
          EmitLiteral(start_, length_);
          Begin(row, i);
        } else if (length_ == 1 && b == start_[0]) {
          kind_ = kRun;
          colour_ = b;
          length_ = 2;
        } else if (length_ >= 2 && b == row[i - 1] && b == row[i - 2]) {
          // Three equal bytes in a row start a run; two stay in the literal.
          EmitLiteral(start_, length_ - 2);
          kind_ = kRun;
          colour_ = b;
          length_ = 3;
        } else {
          ++length_;
        }
        break;
      case kRun:
        if (b == colour_) {
          ++length_;
        } else {
          EmitRun();
          Begin(row, i);
        }
        break;
    }
  }

  void Begin(const uint8_t* row, int32_t i) {
    if (row[i] == key_) {
      kind_ = kSkip;
      skip_ = 1;  // any skip before was written with the segment it preceded
    } else {
      kind_ = kLiteral;
      start_ = row + i;
      length_ = 1;
    }
  }

  void FlushSkip() {
    for (; skip_ > 0; skip_ -= std::min(skip_, 255)) {
      sink_->Put(1);
      sink_->Put(static_cast<uint8_t>(std::min(skip_, 255)));
    }
  }

  void EmitRun() {
    FlushSkip();
    for (int32_t left = length_; left > 0; left -= std::min(left, 127)) {
      sink_->Put(static_cast<uint8_t>(2 * std::min(left, 127)));
      sink_->Put(colour_);
    }
  }

  void EmitLiteral(const uint8_t* bytes, int32_t n) {
    FlushSkip();
    while (n > 0) {
      const int32_t piece = std::min(n, 127);
      sink_->Put(static_cast<uint8_t>(2 * piece + 1));
      for (int32_t i = 0; i < piece; ++i) sink_->Put(bytes[i]);
      bytes += piece;
      n -= piece;
    }
  }

  Sink* sink_;
  uint8_t key_;
  Kind kind_ = kNone;
  const uint8_t* start_ = nullptr;  // literal's first byte
  int32_t length_ = 0;              // literal or run length
  int32_t skip_ = 0;                // held skip
  uint8_t colour_ = 0;
};

int32_t Pack16(int32_t high, int32_t low) {
  return static_cast<int32_t>((static_cast<uint32_t>(high) << 16) |
                              (static_cast<uint32_t>(low) & 0xFFFFu));
}

}  // namespace

int32_t GfxEncodeShape(const View* view, int32_t key, int32_t anchorX, int32_t anchorY,
                       uint8_t* out) {
  GfxClip c;
  const int32_t check = GfxCheckView(view, &c);
  if (check != 0) return check;
  const uint8_t k = static_cast<uint8_t>(key);  // -1 is 255
  // Bounding box of the non-key pixels, bitmap coordinates.
  int32_t left = c.cx1 + 1, right = c.cx0 - 1, top = -1, bottom = -1;
  for (int32_t y = c.cy0; y <= c.cy1; ++y) {
    const uint8_t* row = GfxPixelAt(c, 0, y);
    int32_t first = c.cx0;
    while (first <= c.cx1 && row[first] == k) ++first;
    if (first > c.cx1) continue;
    int32_t last = c.cx1;
    while (row[last] == k) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    if (top < 0) top = y;
    bottom = y;
  }
  const bool empty = top < 0;
  const int32_t ax = anchorX + c.ox, ay = anchorY + c.oy;
  if (out != nullptr) {
    GfxWriteI32(out, Pack16(view->x1 - view->x0, view->y1 - view->y0));
    GfxWriteI32(out + 4, Pack16(anchorX, anchorY));
    GfxWriteI32(out + 8, empty ? 0 : left - ax);
    GfxWriteI32(out + 12, empty ? 0 : top - ay);
    GfxWriteI32(out + 16, empty ? -1 : right - ax);
    GfxWriteI32(out + 20, empty ? -1 : bottom - ay);
  }
  Sink sink(out != nullptr ? out + SHAPE_HEADER_BYTES : nullptr);
  if (!empty) {
    RowCoder coder(&sink, k);
    for (int32_t y = top; y <= bottom; ++y)
      coder.Code(GfxPixelAt(c, left, y), right - left + 1);
  }
  return SHAPE_HEADER_BYTES + sink.length();
}
