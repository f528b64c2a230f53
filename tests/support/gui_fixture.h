// The menu and common-dialog tests' world: the dialog tests' fake host and
// script, with the real GUI resources of the built game folder loaded, the
// effects played recorded, and a way of writing what the screen shows as a
// PNG (through the GUI colours) to look at.
#pragma once

// A copy of the PNG writer of its own, so that this header needs nothing
// from the other test files.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <optional>
#include <string>
#include <vector>

#include "platform/gui.h"
#include "platform/kit.h"
#include "tests/support/dlg_fixture.h"
#include "tests/support/game_folder.h"
#include "tools/guiart/gui_colours.h"

namespace guitest {

inline std::vector<int32_t>& Sounds() {
  static std::vector<int32_t> sounds;
  return sounds;
}
inline void RecordSound(int32_t id, int32_t, int32_t) { Sounds().push_back(id); }

// Writes 640 x 480 indexed pixels as an RGB PNG: the GUI colours as the
// palettes carry them, every other index a grey ramp.
inline void WritePng(const std::string& path, const std::vector<uint8_t>& screen) {
  uint8_t pal[768];
  for (int32_t i = 0; i < 256; ++i) pal[3 * i] = pal[3 * i + 1] = pal[3 * i + 2] = i / 4;
  for (const auto& e : kGuiColourEntries) {
    pal[3 * e.index] = e.red;
    pal[3 * e.index + 1] = e.green;
    pal[3 * e.index + 2] = e.blue;
  }
  std::vector<uint8_t> rgb(screen.size() * 3);
  for (size_t i = 0; i < screen.size(); ++i)
    for (int32_t c = 0; c < 3; ++c) rgb[3 * i + c] = static_cast<uint8_t>(pal[3 * screen[i] + c] * 255 / 63);
  stbi_write_png(path.c_str(), 640, 480, 3, rgb.data(), 640 * 3);
}

class GuiFixture : public dlgtest::DlgFixture {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    // The pull-downs put the screen back through the view-rectangle slot.
    host_.video.putViewRect = [](const View* v, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
      FakeHost& host = FakeHost::F();
      const int32_t w = v->bitmap->widthMinus1 + 1;
      for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x) host.screen[y * 640 + x] = v->bitmap->pixels[y * w + x];
      return int32_t{0};
    };
    VidBindDriver(&host_.video);
    inGameFolder_.emplace();
    ASSERT_EQ(UiLoadGuiResources(), -1);
    Sounds().clear();
    DlgSetSoundRoutine(&RecordSound);
  }
  void TearDown() override {
    DlgSetSoundRoutine(nullptr);
    for (const Font* f : {gFontS, gFontL, gFontM, gFont1}) KitFree(const_cast<Font*>(f));
    KitFree(const_cast<ShapeBank*>(gGuiSprites));
    inGameFolder_.reset();
    DlgFixture::TearDown();
  }
  // The whole screen filled with one colour, as a station would leave it.
  void PaintScreen(uint8_t colour) { host_.screen.fill(colour); }

  std::optional<support::InGameFolder> inGameFolder_;
};

}  // namespace guitest
