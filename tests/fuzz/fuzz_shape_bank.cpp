// Shape banks through the bank check. A bank the check accepts is trusted
// by every drawing and palette routine, so each is run on every entry of it,
// clipped and unclipped, plain, remapped, turned and scaled, and the
// routines that change a bank are run on copies of it.
#include <cstddef>
#include <vector>

#include "platform/gfx.h"
#include "platform/shape.h"

namespace {

constexpr int32_t kSide = 48;
// Turned and scaled draws need a work area of the shape's size.
constexpr int64_t kWorkLimit = 1 << 20;
// Entries changed by the writers, each on a fresh copy of the bank.
constexpr int32_t kWrittenEntries = 32;

void Exercise(const ShapeBank* bank, int32_t bankBytes) {
  std::vector<uint8_t> pixels(kSide * kSide);
  Bitmap bitmap{pixels.data(), kSide - 1, kSide - 1, 0, 0};
  const View whole{&bitmap, 0, 0, kSide - 1, kSide - 1};
  const View clipped{&bitmap, -7, 5, kSide / 2, kSide + 9};
  uint8_t remap[256];
  for (int32_t c = 0; c < 256; ++c) remap[c] = static_cast<uint8_t>(255 - c);
  GfxSetShapeRemap(remap);

  const int32_t count = GfxBankCount(bank);
  std::vector<uint8_t> palette(768);
  std::vector<uint8_t> entries(static_cast<size_t>(bankBytes));
  std::vector<int32_t> firsts(static_cast<size_t>(count > 0 ? count : 0) + 1);
  GfxBankDistinctShapes(bank, firsts.data());
  GfxBankDistinctPalettes(bank, firsts.data());
  for (int32_t i = -1; i <= count; ++i) {
    const int32_t size = GfxShapeSize(bank, i);
    GfxShapeHotSpot(bank, i);
    GfxShapeFrameWord(bank, i);
    GfxShapeAnchorWord(bank, i);
    for (const View* view : {&whole, &clipped}) {
      GfxDrawShape(view, bank, i, kSide / 2, kSide / 2);
      GfxDrawShape(view, bank, i, -3, kSide - 2);
      GfxDrawShapeRemapped(view, bank, i, 1, 1);
    }
    const int64_t area = int64_t{(size >> 16) & 0xFFFF} * (size & 0xFFFF);
    if (area <= kWorkLimit) {
      std::vector<uint8_t> work(static_cast<size_t>(area) + 1);
      GfxDrawShapeXform(&whole, bank, i, kSide / 2, kSide / 2, work.data(), 450, 0x18000, 0xC000, 0);
      GfxDrawShapeXform(&clipped, bank, i, 0, 0, work.data(), 1800, 0x10000, 0x10000, SHAPE_XFORM_REMAP);
    }
    int32_t l, t, r, b;
    for (int32_t flags = 0; flags < 4; ++flags) GfxShapeBounds(bank, i, 3, -4, flags, &l, &t, &r, &b);
    GfxBankPaletteApply(bank, i, palette.data());
    GfxBankPaletteGet(bank, i, entries.data());
  }
}

// The routines that change a bank, each on a copy of its own: shapes and
// blocks of a checked bank may overlap one another, so a change to one can
// undo what the check found of another (reported, not this target's to
// judge twice).
void ExerciseWriters(const std::vector<uint8_t>& image) {
  const int32_t count = GfxBankCount(reinterpret_cast<const ShapeBank*>(image.data()));
  std::vector<uint8_t> entries(image.size());
  for (int32_t i = -1; i <= count && i < kWrittenEntries; ++i) {
    std::vector<uint8_t> copy = image;
    auto* bank = reinterpret_cast<ShapeBank*>(copy.data());
    const int32_t n = GfxBankPaletteGet(bank, i, entries.data());
    if (n > 0) GfxBankPaletteSet(bank, i, entries.data());
    GfxRecolourShape(bank, i);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > size_t(INT32_MAX)) return 0;
  std::vector<uint8_t> image(data, data + size);
  const int32_t bytes = static_cast<int32_t>(size);
  if (!GfxBankCheck(image.data(), bytes)) return 0;
  Exercise(reinterpret_cast<ShapeBank*>(image.data()), bytes);
  ExerciseWriters(image);
  return 0;
}
