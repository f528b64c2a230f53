// IFF ILBM and PBM pictures: chunk lookup, PackBits rows and bit planes.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/res.h"

namespace {

uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

struct Chunk {
  const uint8_t* data = nullptr;
  int32_t length = 0;
};

// Finds a chunk by its tag from offset 12, skipping zero pad bytes between
// chunks; the length is the low 16 bits of the big-endian field, and is cut
// to what the file holds.
Chunk FindChunk(const uint8_t* image, int32_t size, const char* tag) {
  int64_t p = 12;
  for (;;) {
    while (p < size && image[p] == 0) ++p;
    if (p + 8 > size) return {};
    const int32_t length = Be16(image + p + 6);
    const int32_t held = static_cast<int32_t>(std::min<int64_t>(length, size - (p + 8)));
    if (std::memcmp(image + p, tag, 4) == 0) return {image + p + 8, held};
    p += 8 + length;
  }
}

struct Header {
  int32_t width, height, masking, compression, transparent;
};

bool ReadHeader(const uint8_t* image, int32_t size, Header* h) {
  if (image == nullptr || size < 12) return false;
  const Chunk c = FindChunk(image, size, "BMHD");
  if (c.length < 14) return false;
  *h = {Be16(c.data), Be16(c.data + 2), c.data[9], c.data[10], Be16(c.data + 12)};
  return true;
}

// PackBits into `out` until it is full or the data ends; returns the bytes
// of data used.
int32_t Unpack(const uint8_t* data, int32_t length, uint8_t* out, int32_t want) {
  int32_t p = 0, got = 0;
  while (got < want && p < length) {
    const uint8_t n = data[p++];
    if (n < 128) {
      const int32_t count = std::min<int32_t>({n + 1, want - got, length - p});
      std::memcpy(out + got, data + p, static_cast<size_t>(count));
      got += count;
      p += n + 1;
    } else if (n > 128) {
      if (p >= length) break;
      const int32_t count = std::min(257 - n, want - got);
      std::memset(out + got, data[p++], static_cast<size_t>(count));
      got += count;
    }
  }
  return std::min(p, length);
}

}  // namespace

int32_t GfxDecodeIlbm(const View* view, const uint8_t* image, int32_t size) {
  Header h;
  if (!ReadHeader(image, size, &h)) return 0;
  const int32_t result = h.transparent & 0xFF;
  if (h.masking == 1 || view == nullptr) return result;
  const Chunk body = FindChunk(image, size, "BODY");
  if (body.data == nullptr) return 0;  // no picture data: a failed decode
  const bool planar = std::memcmp(image + 8, "ILBM", 4) == 0;
  const int32_t planeBytes = (h.width + 15) / 16 * 2;
  const int32_t rowBytes = planar ? 8 * planeBytes : (h.width + 1) & ~1;
  // Up to the smaller of the picture's and the view's height and width.
  const int32_t rows = static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{view->y1} - view->y0 + 1, 0, h.height));
  const int32_t width = static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{view->x1} - view->x0 + 1, 0, h.width));
  std::vector<uint8_t> packed(static_cast<size_t>(rowBytes)), pixels(static_cast<size_t>(h.width));
  int32_t used = 0;
  for (int32_t y = 0; y < rows; ++y) {
    std::fill(packed.begin(), packed.end(), 0);
    if (h.compression == 1) {
      used += Unpack(body.data + used, body.length - used, packed.data(), rowBytes);
    } else {
      // A picture of width 0 has rows of no bytes, and no buffer to copy to.
      const int32_t count = std::clamp(body.length - used, 0, rowBytes);
      if (count > 0) std::memcpy(packed.data(), body.data + used, static_cast<size_t>(count));
      used += count;
    }
    const uint8_t* row = packed.data();
    if (planar) {
      for (int32_t x = 0; x < width; ++x) {
        uint8_t v = 0;
        for (int32_t plane = 0; plane < 8; ++plane)
          v |= static_cast<uint8_t>(((row[plane * planeBytes + (x >> 3)] >> (7 - (x & 7))) & 1) << plane);
        pixels[static_cast<size_t>(x)] = v;
      }
      row = pixels.data();
    }
    GfxCopyRow(view, y, row, width);
  }
  return result;
}

void GfxIlbmPalette(const uint8_t* image, int32_t size, uint8_t* dest) {
  if (image == nullptr || size < 12) return;
  const Chunk c = FindChunk(image, size, "CMAP");
  const int32_t n = std::min(c.length, PCX_PALETTE_BYTES);
  for (int32_t i = 0; i < n; ++i) dest[i] = static_cast<uint8_t>(c.data[i] >> 2);
}

int32_t GfxIlbmSize(const uint8_t* image, int32_t size) {
  Header h;
  if (!ReadHeader(image, size, &h)) return 0;
  return static_cast<int32_t>((static_cast<uint32_t>(h.width) << 16) | static_cast<uint32_t>(h.height));
}
