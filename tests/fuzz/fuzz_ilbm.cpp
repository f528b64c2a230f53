// IFF pictures (bit planes or a byte a pixel) through their decoder, size
// and palette readers, which must never read past the image.
#include <cstddef>

#include "platform/res.h"
#include "tests/fuzz/fuzz_pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > size_t(INT32_MAX)) return 0;
  const int32_t bytes = static_cast<int32_t>(size);
  PictureCanvas canvas;
  uint8_t palette[768] = {};
  GfxIlbmSize(data, bytes);
  GfxIlbmPalette(data, bytes, palette);
  GfxDecodeIlbm(&canvas.whole, data, bytes);
  GfxDecodeIlbm(&canvas.clipped, data, bytes);
  return 0;
}
