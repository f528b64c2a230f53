// A small bitmap for raster tests whose pixels read and compare as rows of
// characters: colour 0 is '.', 1..9 are '1'..'9', others 'A' + (c - 10).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx.h"

class Canvas {
 public:
  Canvas(int32_t w, int32_t h, uint8_t fill = 0)
      : pixels_(static_cast<size_t>(w) * h, fill), w_(w), h_(h) {
    bitmap_ = {pixels_.data(), w - 1, h - 1, 0, 0};
    view_ = {&bitmap_, 0, 0, w - 1, h - 1};
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The canvas drawn from rows of characters, as Rows() gives them.
  explicit Canvas(const std::vector<std::string>& rows)
      : Canvas(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size())) {
    for (int32_t y = 0; y < h_; ++y)
      for (int32_t x = 0; x < w_; ++x) At(x, y) = FromChar(rows[y][x]);
  }

  Bitmap* bitmap() { return &bitmap_; }
  View* view() { return &view_; }
  // A view on this canvas with the given rectangle.
  View ViewOf(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return View{&bitmap_, x0, y0, x1, y1};
  }
  uint8_t& At(int32_t x, int32_t y) { return pixels_[static_cast<size_t>(y) * w_ + x]; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int32_t y = 0; y < h_; ++y) {
      std::string row;
      for (int32_t x = 0; x < w_; ++x) row += ToChar(pixels_[static_cast<size_t>(y) * w_ + x]);
      rows.push_back(row);
    }
    return rows;
  }

  static char ToChar(uint8_t c) {
    if (c == 0) return '.';
    if (c < 10) return static_cast<char>('0' + c);
    return static_cast<char>('A' + (c - 10) % 26);
  }
  static uint8_t FromChar(char ch) {
    if (ch == '.') return 0;
    if (ch >= '0' && ch <= '9') return static_cast<uint8_t>(ch - '0');
    return static_cast<uint8_t>(ch - 'A' + 10);
  }

 private:
  std::vector<uint8_t> pixels_;
  int32_t w_, h_;
  Bitmap bitmap_;
  View view_;
};
