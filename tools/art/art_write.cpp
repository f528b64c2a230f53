// Writers of the picture and shape-bank files, in the formats the programs'
// own readers take (platform/res.h, platform/shape.h).
#include <cstdio>

#include <algorithm>
#include <cstddef>

#include "platform/res.h"
#include "platform/shape.h"
#include "tools/art/art.h"

namespace {

// Low byte first whatever the machine's own order: 639 (0x27F) goes out as 7F 02.
void Put16(std::vector<uint8_t>* out, int32_t v) {
  out->push_back(static_cast<uint8_t>(v));
  out->push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>* out, int32_t v) {
  for (int32_t i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Overwrites bytes that are already there and does not grow the vector, so at + 3 must lie inside
// it.
void Poke32(std::vector<uint8_t>* out, size_t at, int32_t v) {
  for (int32_t i = 0; i < 4; ++i) (*out)[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

bool ArtWriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* out = std::fopen(path.c_str(), "wb");
  bool ok = out != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // The close counts towards success because buffered bytes may reach the disc only then.
  if (out != nullptr && std::fclose(out) != 0) ok = false;
  if (!ok) std::fprintf(stderr, "art: cannot write %s\n", path.c_str());
  return ok;
}

bool ArtWritePcx(const std::string& path, const Canvas& c, const std::vector<uint8_t>& palette) {
  std::vector<uint8_t> out;
  // Header: maker 10, version 5, run-length coding, 8 bits, the window, the
  // resolution, one plane of an even number of bytes a line, colour.
  out.push_back(10);
  out.push_back(5);
  out.push_back(1);
  out.push_back(8);
  Put16(&out, 0);
  Put16(&out, 0);
  // The window's corners are inclusive, so a 640-wide canvas writes 639.
  Put16(&out, c.width - 1);
  Put16(&out, c.height - 1);
  Put16(&out, 72);
  Put16(&out, 72);
  // Sixteen bytes stand so far; the zeros bring the plane count to offset 65.
  out.resize(65, 0);
  out.push_back(1);
  // Rounds up to even: 639 becomes 640, and 640 stays.
  const int32_t lineBytes = (c.width + 1) & ~1;
  Put16(&out, lineBytes);
  Put16(&out, 1);
  out.resize(PCX_HEADER_BYTES, 0);
  for (int32_t y = 0; y < c.height; ++y) {
    std::vector<uint8_t> line(static_cast<size_t>(lineBytes), 0);
    std::copy_n(c.pixels.begin() + static_cast<std::ptrdiff_t>(y) * c.width, c.width, line.begin());
    // Runs stop at the line's end and at 63, the most that six bits of count can hold.
    for (size_t x = 0; x < line.size();) {
      size_t run = 1;
      while (x + run < line.size() && run < 63 && line[x + run] == line[x]) ++run;
      // A lone byte of 0xC0 or more would read as a count, so it gets a count of 1: C5 becomes C1
      // C5, while three 7s become C3 07.
      if (run > 1 || line[x] >= 0xC0) out.push_back(static_cast<uint8_t>(0xC0 | run));
      out.push_back(line[x]);
      x += run;
    }
  }
  out.push_back(12);
  // Widens 6-bit levels to 8 bits by repeating the top bits: 63 gives 255, 32 gives 130.
  for (uint8_t v : palette) out.push_back(static_cast<uint8_t>(v << 2 | v >> 4));
  return ArtWriteFile(path, out);
}

// Encodes twice, first without a buffer to learn the size. A failed encoding still takes an entry
// number, and its empty shape makes Build return nothing.
int32_t BankBuilder::Add(const Canvas& c, int32_t anchorX, int32_t anchorY) {
  const int32_t size = GfxEncodeShape(&c.view, pal::kKey, anchorX, anchorY, nullptr);
  std::vector<uint8_t> shape(static_cast<size_t>(size > 0 ? size : 0));
  if (size > 0) GfxEncodeShape(&c.view, pal::kKey, anchorX, anchorY, shape.data());
  shapes_.push_back(shape);
  entries_.push_back(static_cast<int32_t>(shapes_.size()) - 1);
  return Count() - 1;
}

// The new entry shares the old one's shape, so the pixels are stored once. The entry must already
// exist.
int32_t BankBuilder::Repeat(int32_t entry) {
  entries_.push_back(entries_[static_cast<size_t>(entry)]);
  return Count() - 1;
}

std::vector<uint8_t> BankBuilder::Build() const {
  std::vector<uint8_t> bank;
  Put32(&bank, 0);
  Put32(&bank, Count());
  bank.resize(8 + 8 * entries_.size(), 0);
  std::vector<int32_t> offsets;
  for (const std::vector<uint8_t>& shape : shapes_) {
    if (shape.size() < static_cast<size_t>(SHAPE_HEADER_BYTES)) return {};
    // Offsets count from the bank's start: with three entries the first shape lies at 8 + 24 = 32.
    offsets.push_back(static_cast<int32_t>(bank.size()));
    bank.insert(bank.end(), shape.begin(), shape.end());
  }
  for (size_t i = 0; i < entries_.size(); ++i)
    Poke32(&bank, 8 + 8 * i, offsets[static_cast<size_t>(entries_[i])]);
  if (!GfxBankCheck(bank.data(), static_cast<int32_t>(bank.size()))) return {};
  return bank;
}
