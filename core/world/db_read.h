// A cursor over a file image that never reads past its end: the database
// readers walk untrusted bytes with it and treat any overrun as a damaged
// file.
#pragma once

#include <cstdint>
#include <cstring>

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
