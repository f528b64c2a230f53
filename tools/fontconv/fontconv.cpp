// Builds one game font file from a BDF source:
//
//   fontconv OUT.FNT SOURCE.BDF INK BACKGROUND DESCENT
//
// Every glyph is the font's cell (its advance wide, ascent + DESCENT rows
// high; DESCENT -1 keeps the source's own) with the set bits in palette
// colour INK and the rest in BACKGROUND, which is also the file's background
// word. The printable ASCII and Latin-1 characters come from the source;
// the control bytes the screens rely on are made here: 1 a one-pixel blank
// and 27 a blank a space wide (the fillers that pad texts to a width), 30
// and 31 an up and a down arrowhead (the list boxes' scroll buttons). Every
// other byte value (the hot-key mark 11 among them) shares one glyph of
// width 0, which draws nothing and does not advance.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/font.h"
#include "tools/fontconv/bdf.h"

namespace {

struct Cell {
  int32_t width = 0;
  std::vector<uint8_t> pixels;  // width x height
};

void PutInt(std::vector<uint8_t>* out, size_t at, int32_t v) {
  for (int32_t i = 0; i < 4; ++i) (*out)[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

Cell Render(const BdfGlyph& g, int32_t ascent, int32_t height, uint8_t ink, uint8_t background) {
  Cell cell;
  cell.width = g.advance;
  cell.pixels.assign(static_cast<size_t>(cell.width * height), background);
  for (int32_t r = 0; r < g.height; ++r) {
    const int32_t y = ascent - (g.yOffset + g.height) + r;
    if (y < 0 || y >= height) continue;
    for (int32_t c = 0; c < g.width; ++c) {
      const int32_t x = g.xOffset + c;
      if (x < 0 || x >= cell.width || !g.rows[static_cast<size_t>(r)][static_cast<size_t>(c)])
        continue;
      cell.pixels[static_cast<size_t>(y * cell.width + x)] = ink;
    }
  }
  return cell;
}

Cell Blank(int32_t width, int32_t height, uint8_t background) {
  Cell cell;
  cell.width = width;
  cell.pixels.assign(static_cast<size_t>(width * height), background);
  return cell;
}

// A filled triangle, its base (width - 1, odd) and point centred on the
// capitals' middle row, pointing up or down.
Cell Arrow(bool up, int32_t width, int32_t ascent, int32_t height, uint8_t ink, uint8_t background) {
  Cell cell = Blank(width, height, background);
  const int32_t base = (width - 1) | 1;
  const int32_t rows = (base + 1) / 2;
  const int32_t centre = base / 2;
  const int32_t top = (ascent - rows) / 2 + 1;
  for (int32_t r = 0; r < rows; ++r) {
    const int32_t half = up ? r : rows - 1 - r;
    const int32_t y = top + r;
    if (y < 0 || y >= height) continue;
    for (int32_t x = centre - half; x <= centre + half; ++x)
      cell.pixels[static_cast<size_t>(y * width + x)] = ink;
  }
  return cell;
}

int32_t Number(const char* text, int32_t low, int32_t high, const char* what) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 0);
  if (end == text || *end != 0 || v < low || v > high) {
    std::fprintf(stderr, "fontconv: bad %s '%s'\n", what, text);
    std::exit(1);
  }
  return static_cast<int32_t>(v);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: fontconv OUT SOURCE.BDF INK BACKGROUND DESCENT\n");
    return 1;
  }
  const auto ink = static_cast<uint8_t>(Number(argv[3], 0, 255, "ink"));
  const auto background = static_cast<uint8_t>(Number(argv[4], 0, 255, "background"));
  BdfFont bdf;
  std::string error;
  if (!BdfRead(argv[2], &bdf, &error)) {
    std::fprintf(stderr, "fontconv: %s\n", error.c_str());
    return 1;
  }
  const int32_t asked = Number(argv[5], -1, 16, "descent");
  const int32_t descent = asked < 0 ? bdf.descent : asked;
  const int32_t height = bdf.ascent + descent;

  auto space = bdf.glyphs.find(' ');
  if (space == bdf.glyphs.end()) {
    std::fprintf(stderr, "fontconv: %s has no space\n", argv[2]);
    return 1;
  }
  const int32_t spaceWidth = space->second.advance;

  // Glyph 0 of the list is the shared empty glyph.
  std::vector<Cell> cells(1);
  int32_t glyphOf[256] = {};
  auto add = [&](int32_t c, Cell cell) {
    glyphOf[c] = static_cast<int32_t>(cells.size());
    cells.push_back(std::move(cell));
  };
  for (int32_t c = 32; c < 256; ++c) {
    if (c >= 127 && c < 160) continue;
    auto it = bdf.glyphs.find(c);
    if (it == bdf.glyphs.end()) {
      if (c < 127) {
        std::fprintf(stderr, "fontconv: %s has no glyph %d\n", argv[2], c);
        return 1;
      }
      continue;
    }
    add(c, Render(it->second, bdf.ascent, height, ink, background));
  }
  add(1, Blank(1, height, background));
  add(27, Blank(spaceWidth, height, background));
  add(30, Arrow(true, spaceWidth + 2, bdf.ascent, height, ink, background));
  add(31, Arrow(false, spaceWidth + 2, bdf.ascent, height, ink, background));

  std::vector<uint8_t> image(FONT_HEADER_BYTES, 0);
  PutInt(&image, 8, height);
  PutInt(&image, 12, background);
  std::vector<int32_t> offsets;
  for (const Cell& cell : cells) {
    offsets.push_back(static_cast<int32_t>(image.size()));
    const size_t at = image.size();
    image.resize(at + 4);
    PutInt(&image, at, cell.width);
    image.insert(image.end(), cell.pixels.begin(), cell.pixels.end());
  }
  for (int32_t c = 0; c < 256; ++c) PutInt(&image, static_cast<size_t>(16 + 4 * c), offsets[static_cast<size_t>(glyphOf[c])]);

  if (!GfxFontCheck(image.data(), static_cast<int32_t>(image.size()))) {
    std::fprintf(stderr, "fontconv: %s: the built font does not pass the font check\n", argv[1]);
    return 1;
  }
  FILE* out = std::fopen(argv[1], "wb");
  bool written = out != nullptr && std::fwrite(image.data(), 1, image.size(), out) == image.size();
  if (out != nullptr && std::fclose(out) != 0) written = false;
  if (!written) {
    std::fprintf(stderr, "fontconv: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
