// Builders of small shape banks, fonts and PCX pictures in their file
// layouts, for the tests and benchmarks of the drawing and loading code.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace fixture {

using Bytes = std::vector<uint8_t>;

inline void PutI32(Bytes& b, size_t at, int32_t v) {
  if (b.size() < at + 4) b.resize(at + 4);
  std::memcpy(b.data() + at, &v, 4);
}
inline void AppendI32(Bytes& b, int32_t v) { PutI32(b, b.size(), v); }
inline void PutU16(Bytes& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// A shape: header (frame and anchor words 0) and its row codes, given whole.
inline Bytes Shape(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const Bytes& rows) {
  Bytes s;
  for (int32_t v : {0, 0, x0, y0, x1, y1}) AppendI32(s, v);
  s.insert(s.end(), rows.begin(), rows.end());
  return s;
}

// A bank of the shapes, in order, entry i pointing at shape i; palettes[i],
// when present and not empty, is entry i's block (4 bytes an entry).
inline Bytes Bank(const std::vector<Bytes>& shapes, const std::vector<Bytes>& palettes = {}) {
  const int32_t count = static_cast<int32_t>(shapes.size());
  Bytes b;
  AppendI32(b, 0);
  AppendI32(b, count);
  b.resize(8 + 8 * static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    PutI32(b, 8 + 8 * i, static_cast<int32_t>(b.size()));
    b.insert(b.end(), shapes[i].begin(), shapes[i].end());
  }
  for (size_t i = 0; i < palettes.size(); ++i) {
    if (palettes[i].empty()) continue;
    PutI32(b, 12 + 8 * i, static_cast<int32_t>(b.size()));
    AppendI32(b, static_cast<int32_t>(palettes[i].size() / 4));
    b.insert(b.end(), palettes[i].begin(), palettes[i].end());
  }
  return b;
}

struct Glyph {
  uint8_t character;
  int32_t width;
  Bytes pixels;  // width x height
};

// A font whose every byte value without a glyph of its own shares one glyph
// of width 0.
inline Bytes Font(int32_t height, int32_t background, const std::vector<Glyph>& glyphs) {
  Bytes f;
  AppendI32(f, 0x544E4F46);
  AppendI32(f, 0);
  AppendI32(f, height);
  AppendI32(f, background);
  f.resize(16 + 4 * 256);
  const int32_t blank = static_cast<int32_t>(f.size());
  AppendI32(f, 0);
  for (int32_t c = 0; c < 256; ++c) PutI32(f, 16 + 4 * c, blank);
  for (const Glyph& g : glyphs) {
    PutI32(f, 16 + 4 * g.character, static_cast<int32_t>(f.size()));
    AppendI32(f, g.width);
    f.insert(f.end(), g.pixels.begin(), g.pixels.end());
  }
  return f;
}

// A PCX file: header with the given extent and bytes per line, the coded
// data as given, then the 768-byte palette.
inline Bytes Pcx(uint16_t xmax, uint16_t ymax, uint16_t perLine, const Bytes& data,
                 const Bytes& palette = Bytes(768, 0), uint16_t xmin = 0, uint16_t ymin = 0) {
  Bytes p(128, 0);
  p[0] = 10;
  p[1] = 5;
  p[2] = 1;
  p[3] = 8;
  PutU16(p, 4, xmin);
  PutU16(p, 6, ymin);
  PutU16(p, 8, xmax);
  PutU16(p, 10, ymax);
  p[65] = 1;
  PutU16(p, 66, perLine);
  p.insert(p.end(), data.begin(), data.end());
  p.push_back(12);
  p.insert(p.end(), palette.begin(), palette.end());
  return p;
}

// Run-length codes one line as PCX writers do: runs of up to 63, and single
// bytes below 192 as themselves.
inline void PcxCodeLine(Bytes& out, const uint8_t* line, size_t n) {
  for (size_t i = 0; i < n;) {
    size_t run = 1;
    while (i + run < n && run < 63 && line[i + run] == line[i]) ++run;
    if (run > 1 || line[i] >= 192) out.push_back(static_cast<uint8_t>(192 + run));
    out.push_back(line[i]);
    i += run;
  }
}

}  // namespace fixture
