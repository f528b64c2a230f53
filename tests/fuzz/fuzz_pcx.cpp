// PCX pictures and palettes through their decoders, which take the size
// of the image and must never read past it.
#include <cstddef>

#include "platform/res.h"
#include "tests/fuzz/fuzz_pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > size_t(INT32_MAX)) return 0;
  const int32_t bytes = static_cast<int32_t>(size);
  PictureCanvas canvas;
  uint8_t palette[768] = {};
  GfxPcxSize(data, bytes);
  GfxPcxPalette(data, bytes, palette);
  GfxDecodePcx(&canvas.whole, data, bytes);
  GfxDecodePcx(&canvas.clipped, data, bytes);
  return 0;
}
