// For the tests of the briefing screens: a back buffer with a font whose
// glyph for byte c is one pixel of colour c, so that a text drawn at (x, y)
// reads back from the pixels; and the files the briefings open beside the
// databases (button bank, water band, side pictures), written where a
// folder lacks them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/gui_style.h"
#include "platform/shape.h"
#include "platform/vid.h"
#include "platform/ui_draw.h"
#include "tests/support/db_fixture.h"
#include "tests/support/res_fixtures.h"

namespace support {

class TextScreen {
 public:
  TextScreen() : pixels_(640 * 480, 0), font_(FONT_HEADER_BYTES + 256 * 5, 0) {
    gBackBuffer = {pixels_.data(), 639, 479, 0, 0};
    gScreenView = {&gBackBuffer, 0, 0, 639, 479};
    gCurView = &gScreenView;
    fixture::PutI32(font_, 8, 1);
    for (int32_t c = 0; c < 256; ++c) {
      const size_t at = FONT_HEADER_BYTES + static_cast<size_t>(c) * 5;
      fixture::PutI32(font_, 16 + 4 * static_cast<size_t>(c), static_cast<int32_t>(at));
      fixture::PutI32(font_, at, 1);
      font_[at + 4] = static_cast<uint8_t>(c);
    }
    savedFont_ = gFont1;
    gFont1 = reinterpret_cast<const Font*>(font_.data());
    for (int32_t i = 0; i < 256; ++i) gGuiRemap[i] = static_cast<uint8_t>(i);
  }
  ~TextScreen() { gFont1 = savedFont_; }
  TextScreen(const TextScreen&) = delete;
  TextScreen& operator=(const TextScreen&) = delete;

  // The text that starts at (x, y): the pixels up to the first of colour 0.
  std::string TextAt(int32_t x, int32_t y) const {
    std::string s;
    for (; x < 640 && Pixel(x, y) != 0; ++x) s.push_back(static_cast<char>(Pixel(x, y)));
    return s;
  }
  // Whether any pixel of the rows is drawn.
  bool RowsBlank(int32_t y0, int32_t y1) const {
    for (int32_t y = y0; y <= y1; ++y)
      for (int32_t x = 0; x < 640; ++x)
        if (Pixel(x, y) != 0) return false;
    return true;
  }
  uint8_t Pixel(int32_t x, int32_t y) const { return pixels_[static_cast<size_t>(y) * 640 + x]; }
  void Clear() { std::memset(pixels_.data(), 0, pixels_.size()); }

 private:
  std::vector<uint8_t> pixels_, font_;
  const Font* savedFont_ = nullptr;
};

// The display's palette reads and frame waits that the fades go through, on
// top of a headless session's video table.
inline void FadeableVideo() {
  gVidTable.getColour = [](int32_t, uint8_t* rgb) {
    rgb[0] = rgb[1] = rgb[2] = 0;
    return int32_t{0};
  };
  gVidTable.waitFrame = []() { return int32_t{0}; };
}

// A bank of n one-pixel shapes, shape k in colour k + 1, drawn at its point.
inline std::vector<uint8_t> OnePixelBank(int32_t n) {
  const size_t dir = 8 + 8 * static_cast<size_t>(n), shape = SHAPE_HEADER_BYTES + 3;
  std::vector<uint8_t> b(dir + shape * static_cast<size_t>(n), 0);
  fixture::PutI32(b, 4, n);
  for (int32_t k = 0; k < n; ++k) {
    const size_t at = dir + shape * static_cast<size_t>(k);
    fixture::PutI32(b, 8 + 8 * static_cast<size_t>(k), static_cast<int32_t>(at));
    b[at + SHAPE_HEADER_BYTES] = 2;
    b[at + SHAPE_HEADER_BYTES + 1] = static_cast<uint8_t>(k + 1);
  }
  return b;
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The briefing's own files in the folder: the button bank, the water band
// and a side picture for each of the 99 profiles, each only where the folder
// has none (a link to a shipped file stays as it is).
inline void WriteBriefingFiles(const std::filesystem::path& folder) {
  auto missing = [&](const char* relative) { return !std::filesystem::exists(folder / relative); };
  if (missing("DATA/BRFSPR.SHP")) WriteFile(folder / "DATA/BRFSPR.SHP", dbfix::ShapeBank(16));
  if (missing("ART/2DWATER2.PCX")) {
    const fixture::Bytes line = {0xC1, 0x30};  // one pixel of colour 0x30
    WriteFile(folder / "ART/2DWATER2.PCX", fixture::Pcx(0, 0, 1, line));
  }
  for (int32_t p = 0; p < kProfileCount; ++p) {
    char name[16];
    std::snprintf(name, sizeof name, "DATA/%03d.shp", static_cast<int>(p));
    if (missing(name)) WriteFile(folder / name, dbfix::ShapeBank(1));
  }
}

}  // namespace support
