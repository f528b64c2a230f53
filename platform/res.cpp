// The resource loaders: fonts, shape banks, palettes and pictures, each read
// whole through the kit's whole-file reader.
#include <cstdint>

#include "platform/fatal.h"
#include "platform/kit.h"
#include "platform/res.h"

namespace {

// The whole file and its size; null when it cannot be read.
uint8_t* ReadWhole(const char* path, int32_t* size) {
  *size = KitFileSize(path);
  if (*size < 0) return nullptr;
  return static_cast<uint8_t*>(KitReadFile(path));
}

// A file kept loaded (font or bank): ends the program when it cannot be read
// or fails its check.
void* ReadChecked(const char* path, bool (*check)(const void*, int32_t), int32_t reason) {
  int32_t size;
  uint8_t* image = ReadWhole(path, &size);
  if (image == nullptr || !check(image, size)) {
    KitFree(image);
    FatalExit(reason);
  }
  return image;
}

}  // namespace

Font* ResLoadFont(const char* path) {
  return static_cast<Font*>(ReadChecked(path, GfxFontCheck, RES_FATAL_FONT));
}

ShapeBank* ResLoadShapeBank(const char* path) {
  return static_cast<ShapeBank*>(ReadChecked(path, GfxBankCheck, RES_FATAL_SHAPE));
}

void ResLoadPalette(const char* path) {
  int32_t size;
  uint8_t* image = ReadWhole(path, &size);
  if (image == nullptr || size < PCX_PALETTE_BYTES) {
    KitFree(image);
    FatalExit(RES_FATAL_PALETTE);
  }
  GfxPcxPalette(image, size, gPalette);
  KitFree(image);
}

int32_t ResLoadPicture(const char* path) {
  int32_t size;
  uint8_t* image = ReadWhole(path, &size);
  if (image == nullptr || size < PCX_HEADER_BYTES + PCX_PALETTE_BYTES) {
    KitFree(image);
    return 0;
  }
  GfxPcxPalette(image, size, gPalette);
  // The last 768 bytes are the palette, never picture data.
  GfxDecodePcx(gCurView, image, size - PCX_PALETTE_BYTES);
  KitFree(image);
  return -1;
}
