// GIF pictures through their decoder, size and palette readers: the LZW
// tables live in the caller's work area and every read stays in the image.
#include <cstddef>
#include <vector>

#include "platform/res.h"
#include "tests/fuzz/fuzz_pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > size_t(INT32_MAX)) return 0;
  const int32_t bytes = static_cast<int32_t>(size);
  PictureCanvas canvas;
  uint8_t palette[768] = {};
  std::vector<uint8_t> work(GFX_GIF_WORK_BYTES);
  GfxGifSize(data, bytes);
  GfxGifPalette(data, bytes, palette);
  GfxDecodeGif(&canvas.whole, data, bytes, work.data());
  GfxDecodeGif(&canvas.clipped, data, bytes, work.data());
  return 0;
}
