// Loading the GUI resources once at start-up.
#include "platform/gui.h"
#include "platform/kit.h"

namespace {

// The whole file in a block of the kit's reader, or null when it cannot be
// read or fails its check (the block is then released).
void* ReadChecked(const char* path, bool (*check)(const void*, int32_t)) {
  const int32_t size = KitFileSize(path);
  if (size <= 0) return nullptr;
  void* image = KitReadFile(path);
  if (image == nullptr) return nullptr;
  if (!check(image, size)) {
    KitFree(image);
    return nullptr;
  }
  return image;
}

constexpr int32_t kNormalSet[GUI_SET_COLOURS] = {151, 154, 155, 153, 152, 222};
constexpr int32_t kActiveSet[GUI_SET_COLOURS] = {151, 158, 159, 157, 156, 221};

}  // namespace

int32_t UiLoadGuiResources() {
  const struct {
    const char* path;
    const Font** font;
  } fonts[] = {{".\\DATA\\GUI_S.FNT", &gFontS},
               {".\\DATA\\GUI_L.FNT", &gFontL},
               {".\\DATA\\GUI_M.FNT", &gFontM},
               {".\\DATA\\GUI_1.FNT", &gFont1}};
  for (const auto& f : fonts) {
    void* image = ReadChecked(f.path, GfxFontCheck);
    if (image == nullptr) return 0;
    *f.font = static_cast<const Font*>(image);
  }
  gGuiSprites = static_cast<const ShapeBank*>(ReadChecked(".\\DATA\\GUISPR.SHP", GfxBankCheck));

  for (int32_t k = 0; k < GUI_SET_COLOURS; ++k) {
    gGuiColours.normal[k] = kNormalSet[k];
    gGuiColours.active[k] = kActiveSet[k];
  }
  for (int32_t i = 0; i < 256; ++i) gGuiRemap[i] = gGuiRemapAlt[i] = static_cast<uint8_t>(i);
  for (int32_t k = 0; k < GUI_SET_COLOURS; ++k)
    gGuiRemapAlt[kNormalSet[k]] = static_cast<uint8_t>(kActiveSet[k]);
  gGuiCursor = {0, 255};
  return -1;
}
