// The IFF and GIF decoders and the colour surveys, which no screen uses:
// enough to show each works and stays inside damaged files.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx.h"
#include "platform/res.h"
#include "platform/vid.h"
#include "tests/platform/gfx_canvas.h"
#include "tests/support/res_fixtures.h"

namespace {

using fixture::Bytes;

int32_t Size(const Bytes& b) { return static_cast<int32_t>(b.size()); }

void Be16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v >> 8));
  b.push_back(static_cast<uint8_t>(v));
}
void Be32(Bytes& b, uint32_t v) {
  Be16(b, v >> 16);
  Be16(b, v & 0xFFFF);
}
// The length field counts the data alone, not the zero byte that pads an odd chunk to even. A
// three-byte CMAP takes 4 + 4 + 3 + 1 = 12 bytes but states 3.
void Chunk(Bytes& b, const char* tag, const Bytes& data) {
  b.insert(b.end(), tag, tag + 4);
  Be32(b, static_cast<uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  if (data.size() % 2 != 0) b.push_back(0);
}

// Builds a whole FORM file. BMHD, CMAP and BODY are written even when empty, and BODY stays last,
// which the test without a body relies on to cut it off. The type must have four characters, the
// space in "PBM " included.
Bytes Iff(const char* type, uint16_t w, uint16_t h, uint8_t masking, uint8_t compression,
          const Bytes& body, const Bytes& cmap) {
  Bytes bmhd;
  Be16(bmhd, w);
  Be16(bmhd, h);
  Be32(bmhd, 0);
  bmhd.insert(bmhd.end(), {8, masking, compression, 0});
  Be16(bmhd, 0x0107);  // transparent colour: low byte 7
  Be32(bmhd, 0x0101);
  Be32(bmhd, 0);
  Bytes chunks(type, type + 4);
  Chunk(chunks, "BMHD", bmhd);
  Chunk(chunks, "CMAP", cmap);
  Chunk(chunks, "BODY", body);
  Bytes file = {'F', 'O', 'R', 'M'};
  Be32(file, static_cast<uint32_t>(chunks.size()));
  file.insert(file.end(), chunks.begin(), chunks.end());
  return file;
}

TEST(Ilbm, ChunkyAndPlanarPicturesDecode) {
  // One byte a pixel, rows of the width rounded up to even, uncompressed.
  const Bytes pbm = Iff("PBM ", 3, 2, 0, 0, {1, 2, 3, 0, 4, 5, 6, 0}, {252, 128, 8});
  EXPECT_EQ(GfxIlbmSize(pbm.data(), Size(pbm)), (3 << 16) | 2);
  Canvas canvas(4, 3);
  EXPECT_EQ(GfxDecodeIlbm(canvas.view(), pbm.data(), Size(pbm)), 7);
  EXPECT_EQ(canvas.pixels(), (Bytes{1, 2, 3, 0, 4, 5, 6, 0, 0, 0, 0, 0}));
  uint8_t palette[768] = {};
  GfxIlbmPalette(pbm.data(), Size(pbm), palette);
  // Palette bytes shrink from 8 bits to 6: 252 / 4 = 63, 128 / 4 = 32, 8 / 4 = 2.
  EXPECT_EQ((Bytes{palette[0], palette[1], palette[2]}), (Bytes{63, 32, 2}));

  // Eight bit planes of 16-bit rows, PackBits: pixels 0x81, 0x42, 0xFF.
  const uint8_t px[3] = {0x81, 0x42, 0xFF};
  Bytes planes;
  for (int32_t p = 0; p < 8; ++p) {
    uint8_t bits = 0;
    // Plane p collects bit p of the pixels, the leftmost in the top bit. Plane 0 gets 1, 0, 1, so
    // bits is 0xA0; the zero byte after it fills the row to 16 bits.
    for (int32_t x = 0; x < 3; ++x) bits |= static_cast<uint8_t>(((px[x] >> p) & 1) << (7 - x));
    planes.insert(planes.end(), {bits, 0});
  }
  Bytes body = {7};  // a literal of 8 bytes, then a repeat of the last 8
  body.insert(body.end(), planes.begin(), planes.begin() + 8);
  // A control byte n below 128 introduces n + 1 literal bytes: the 7 above covers eight plane
  // bytes, each 0 here covers one. The first packet spans four plane rows, so unpacking has to
  // carry over from one row to the next.
  for (size_t i = 8; i < 16; ++i) body.insert(body.end(), {0, planes[i]});
  const Bytes ilbm = Iff("ILBM", 3, 1, 0, 1, body, {});
  Canvas planar(3, 1);
  GfxDecodeIlbm(planar.view(), ilbm.data(), Size(ilbm));
  EXPECT_EQ(planar.pixels(), (Bytes{0x81, 0x42, 0xFF}));
}

TEST(Ilbm, MaskedAndDamagedPicturesDrawNothingWrong) {
  const Bytes masked = Iff("PBM ", 2, 1, 1, 0, {5, 6}, {});
  Canvas canvas(2, 1);
  EXPECT_EQ(GfxDecodeIlbm(canvas.view(), masked.data(), Size(masked)), 7);
  EXPECT_EQ(canvas.pixels(), Bytes(2, 0));
  // As PackBits, the pair 200, 200 repeats a byte 257 - 200 = 57 times. The 25 pairs give 1425
  // bytes where 400 x 300 pixels in eight planes need 120000, so even the uncut file runs out.
  const Bytes big = Iff("ILBM", 400, 300, 0, 1, Bytes(50, 200), {});
  for (int32_t cut = 0; cut <= Size(big); cut += 7) {
    Canvas c(8, 8);
    GfxDecodeIlbm(c.view(), big.data(), cut);
    GfxIlbmPalette(big.data(), cut, std::vector<uint8_t>(768).data());
  }
}

TEST(Ilbm, PicturesWithoutBodyOrWidthDrawNothing) {
  for (const auto& [type, compression] : {std::pair{"PBM ", 0}, std::pair{"ILBM", 1}}) {
    Bytes noBody = Iff(type, 3, 2, 0, static_cast<uint8_t>(compression), {}, {4, 8, 12});
    ASSERT_GE(noBody.size(), 8u);
    // An empty chunk is its tag and length, eight bytes. The FORM length is left as it was, so it
    // now counts eight bytes more than follow.
    noBody.erase(noBody.end() - 8, noBody.end());  // the empty BODY chunk is the last
    Canvas canvas(3, 2, 9);
    EXPECT_EQ(GfxDecodeIlbm(canvas.view(), noBody.data(), Size(noBody)), 0) << type;
    EXPECT_EQ(canvas.pixels(), Bytes(6, 9)) << type;
  }
  // Width 0: every row holds no bytes, whatever the body holds.
  for (uint8_t compression : {0, 1}) {
    const Bytes empty = Iff("PBM ", 0, 2, 0, compression, {1, 2, 3, 4}, {});
    Canvas canvas(3, 2, 9);
    EXPECT_EQ(GfxDecodeIlbm(canvas.view(), empty.data(), Size(empty)), 7);
    EXPECT_EQ(canvas.pixels(), Bytes(6, 9));
  }
}

// A GIF encoder for the tests: LZW codes as the format's writers emit them.
Bytes Lzw(const Bytes& pixels, int32_t minSize) {
  Bytes out;
  uint32_t acc = 0;
  int32_t held = 0;
  Bytes packed;
  auto put = [&](int32_t code, int32_t bits) {
    // Codes are packed from the low bit up, with fewer than eight bits held between calls. With
    // minSize 8, the first code 256 in 9 bits sends out byte 0 and keeps a single 1 bit.
    acc |= static_cast<uint32_t>(code) << held;
    for (held += bits; held >= 8; held -= 8, acc >>= 8) packed.push_back(static_cast<uint8_t>(acc));
  };
  const int32_t clear = 1 << minSize;
  // The end code is clear + 1, so the first dictionary entry is 258 for minSize 8. The dictionary
  // is never reset, so callers must keep the pixels few enough for GIF's 12-bit codes: 2000 pixels
  // end at 257 + 1999 = 2256 at most.
  int32_t bits = minSize + 1, maxCode = clear + 1;
  std::map<std::pair<int32_t, uint8_t>, int32_t> dict;
  put(clear, bits);
  int32_t cur = -1;
  for (uint8_t p : pixels) {
    if (cur < 0) {
      cur = p;
      continue;
    }
    const auto it = dict.find({cur, p});
    if (it != dict.end()) {
      cur = it->second;
      continue;
    }
    put(cur, bits);
    dict[{cur, p}] = ++maxCode;
    // The width grows once the newest code no longer fits: entry 512 turns 9 bits into 10 before
    // the next put. A GIF decoder widens at the same point, so a shift here would misalign the
    // codes that follow.
    if (maxCode >= (1 << bits)) ++bits;
    cur = p;
  }
  // The last matched string is still pending here. At least one pixel is needed, as cur would
  // otherwise be -1.
  put(cur, bits);
  put(clear + 1, bits);
  if (held > 0) packed.push_back(static_cast<uint8_t>(acc));
  out.push_back(static_cast<uint8_t>(minSize));
  for (size_t i = 0; i < packed.size(); i += 255) {
    // A sub-block's length is one byte, hence at most 255; the zero length after the loop ends the
    // data.
    const size_t n = std::min<size_t>(255, packed.size() - i);
    out.push_back(static_cast<uint8_t>(n));
    out.insert(out.end(), packed.begin() + static_cast<long>(i), packed.begin() + static_cast<long>(i + n));
  }
  out.push_back(0);
  return out;
}

Bytes Gif(uint16_t w, uint16_t h, bool interlaced, const Bytes& pixels) {
  Bytes g = {'G', 'I', 'F', '8', '9', 'a'};
  g.insert(g.end(), {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(h),
                     static_cast<uint8_t>(h >> 8), 0x80 | 0x07, 9, 0});  // 256-entry global table
  for (int32_t i = 0; i < 768; ++i) g.push_back(static_cast<uint8_t>(i % 256));
  g.insert(g.end(), {0x2C, 0, 0, 0, 0, static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8),
                     static_cast<uint8_t>(h), static_cast<uint8_t>(h >> 8),
                     static_cast<uint8_t>(interlaced ? 0x40 : 0)});
  const Bytes data = Lzw(pixels, 8);
  g.insert(g.end(), data.begin(), data.end());
  g.push_back(0x3B);
  return g;
}

TEST(Gif, FirstImageDecodesPlainAndInterlaced) {
  // Enough varied pixels that the codes grow past 9 bits.
  Bytes pixels;
  uint32_t seed = 7;
  for (int32_t i = 0; i < 100 * 20; ++i) {
    seed = seed * 1103515245u + 12345u;
    pixels.push_back(static_cast<uint8_t>((seed >> 16) % 16));
  }
  const Bytes gif = Gif(100, 20, false, pixels);
  EXPECT_EQ(GfxGifSize(gif.data(), Size(gif)), (100 << 16) | 20);
  std::vector<uint8_t> work(GFX_GIF_WORK_BYTES);
  Canvas canvas(100, 20);
  EXPECT_EQ(GfxDecodeGif(canvas.view(), gif.data(), Size(gif), work.data()), 9);
  EXPECT_EQ(canvas.pixels(), pixels);
  uint8_t palette[768];
  GfxGifPalette(gif.data(), Size(gif), palette);
  // Entry 100 starts at byte 300, stored as 300 - 256 = 44, and 44 >> 2 = 11 in six bits.
  EXPECT_EQ(palette[3 * 100], 100 * 3 % 256 >> 2);

  // Interlaced rows arrive in the order 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
  const int32_t order[10] = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9};
  Bytes stored;
  // Row r holds r + 1, so a correctly placed row y reads y + 1 and a row left undrawn reads 0.
  for (int32_t r : order) stored.insert(stored.end(), {static_cast<uint8_t>(r + 1), static_cast<uint8_t>(r + 1)});
  const Bytes laced = Gif(2, 10, true, stored);
  Canvas rows(2, 10);
  GfxDecodeGif(rows.view(), laced.data(), Size(laced), work.data());
  for (int32_t y = 0; y < 10; ++y) EXPECT_EQ(rows.At(1, y), y + 1) << y;
}

TEST(Gif, DamagedFilesStopCleanly) {
  Bytes pixels(64 * 8);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 % 13);
  const Bytes gif = Gif(64, 8, false, pixels);
  std::vector<uint8_t> work(GFX_GIF_WORK_BYTES);
  for (int32_t cut = 0; cut <= Size(gif); cut += 5) {
    Canvas c(64, 8);
    GfxDecodeGif(c.view(), gif.data(), cut, work.data());
    GfxGifPalette(gif.data(), cut, work.data());
    GfxGifSize(gif.data(), cut);
  }
  Bytes noisy = gif;
  // The image data starts at 13 + 768 + 10 = 791, so changes from 800 on spare the header, palette
  // and picture size and hit the LZW codes.
  for (size_t i = 800; i < noisy.size(); i += 3) noisy[i] = static_cast<uint8_t>(noisy[i] * 31 + 7);
  Canvas c(64, 8);
  GfxDecodeGif(c.view(), noisy.data(), Size(noisy), work.data());
}

// A display palette the fade reads and writes through the driver table.
uint8_t gShown[256][3];
int32_t gSets = 0, gFrames = 0;
int32_t GetColour(int32_t i, uint8_t* rgb) {
  std::memcpy(rgb, gShown[i], 3);
  return 0;
}
int32_t SetColour(int32_t i, const uint8_t* rgb) {
  std::memcpy(gShown[i], rgb, 3);
  ++gSets;
  return 0;
}
int32_t WaitFrame() {
  ++gFrames;
  return 0;
}

TEST(ColourSurvey, UsedColoursAndTheirFade) {
  Canvas canvas(4, 2, 2);
  canvas.At(1, 0) = 5;
  canvas.At(3, 1) = 9;
  int32_t found[256];
  EXPECT_EQ(GfxUsedColours(canvas.view(), found), 3);
  EXPECT_EQ((std::vector<int32_t>(found, found + 3)), (std::vector<int32_t>{2, 5, 9}));
  // View bounds are inclusive: this is the left column, both pixels 2. A null list asks for the
  // count alone.
  const View left = canvas.ViewOf(0, 0, 0, 1);
  EXPECT_EQ(GfxUsedColours(&left, nullptr), 1);

  // The driver table is global, so it is put back as soon as the fade returns, before the checks.
  const VideoDriverTable saved = gVidTable;
  gVidTable.getColour = GetColour;
  gVidTable.setColour = SetColour;
  gVidTable.waitFrame = WaitFrame;
  std::memset(gShown, 0, sizeof gShown);
  uint8_t target[768];
  std::memset(target, 30, sizeof target);
  // With three bytes a colour, this is the red of colour 2 and the next line the blue of colour 9.
  // The odd values show that channels keep their order.
  target[3 * 2] = 10;
  target[3 * 9 + 2] = 0;
  GfxFadeUsedColours(canvas.bitmap(), target, 15);
  gVidTable = saved;
  EXPECT_EQ((Bytes{gShown[2][0], gShown[2][1], gShown[2][2]}), (Bytes{10, 30, 30}));
  EXPECT_EQ((Bytes{gShown[9][0], gShown[9][1], gShown[9][2]}), (Bytes{30, 30, 0}));
  EXPECT_EQ(gShown[3][0], 0);  // not used by the bitmap: untouched
  EXPECT_EQ(gFrames, 15);
}

}  // namespace
