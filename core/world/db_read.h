// A cursor over a file image that never reads past its end: the database
// readers walk untrusted bytes with it and treat any overrun as a damaged
// file.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the data files are little-endian images");

class DbCursor {
 public:
  DbCursor(const uint8_t* data, int64_t size) : data_(data), size_(size) {}

  int64_t Position() const { return pos_; }
  int64_t Remaining() const { return size_ - pos_; }

  // Skips `count` bytes; false (and the cursor unmoved) when they are not there.
  bool Skip(int64_t count) {
    if (count < 0 || count > Remaining()) return false;
    pos_ += count;
    return true;
  }

  bool ReadInt16(int16_t& value) { return Read(&value, sizeof value); }

 private:
  bool Read(void* out, int64_t count) {
    if (count > Remaining()) return false;
    std::memcpy(out, data_ + pos_, static_cast<size_t>(count));
    pos_ += count;
    return true;
  }

  const uint8_t* data_;
  int64_t size_;
  int64_t pos_ = 0;
};

// A value or record of a file image at `p`, copied out: the files are
// little-endian images of the packed records, and so are the programs'
// own. The caller has checked that its bytes are there.
template <typename T>
T DbReadAt(const uint8_t* p) {
  T value;
  std::memcpy(&value, p, sizeof value);
  return value;
}
