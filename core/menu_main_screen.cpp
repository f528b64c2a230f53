// Pictures that fill the screen, and dialogs run over them.
#include "core/menu_main.h"

#include <algorithm>
#include <vector>

#include "platform/cursor.h"
#include "platform/gfx.h"
#include "platform/gui_style.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "platform/vid.h"

namespace {

constexpr int32_t kShadowOffset = 4;
constexpr int32_t kBlack = 0;

// The back-buffer pixels under a dialog's shadow, kept so that the screen
// the dialog leaves behind shows the picture without it (a dialog run over
// that screen next would otherwise find a black block there).
class ShadowSave {
 public:
  explicit ShadowSave(const Dialog* dialog)
      : x0_(std::max(dialog->x + kShadowOffset, 0)),
        y0_(std::max(dialog->y + kShadowOffset, 0)),
        x1_(std::min(dialog->x + kShadowOffset + dialog->width, GFX_SCREEN_WIDTH)),
        y1_(std::min(dialog->y + kShadowOffset + dialog->height, GFX_SCREEN_HEIGHT)) {
    for (int32_t y = y0_; y < y1_; ++y)
      for (int32_t x = x0_; x < x1_; ++x) pixels_.push_back(At(x, y));
  }
  void Restore() const {
    size_t i = 0;
    for (int32_t y = y0_; y < y1_; ++y)
      for (int32_t x = x0_; x < x1_; ++x) At(x, y) = pixels_[i++];
  }

 private:
  static uint8_t& At(int32_t x, int32_t y) { return gBackBuffer.pixels[y * GFX_SCREEN_WIDTH + x]; }
  int32_t x0_, y0_, x1_, y1_;
  std::vector<uint8_t> pixels_;
};

void DrawShadow(const Dialog* dialog) {
  const int32_t x0 = dialog->x + kShadowOffset, y0 = dialog->y + kShadowOffset;
  UiFillRect(x0, y0, x0 + dialog->width - 1, y0 + dialog->height - 1, kBlack);
}

}  // namespace

void GameShowPicture(const char* path) {
  GfxFadeOut(0, 256);
  gCurView = &gScreenView;
  ResLoadPicture(path);
  UiShowBitmap(&gBackBuffer, 0, 0);
  GfxFadeIn(0, 25);
}

int32_t GameScreenDialog(Dialog* dialog, const char* picture, int32_t show, int32_t cancelEnds,
                         ScreenPrepareFn prepare) {
  if (show == SCREEN_FADE) {
    GfxFadeOut(0, 256);
  } else if (gVidTable.waitFrame != nullptr) {
    gVidTable.waitFrame();
  }
  gCurView = &gScreenView;
  ResLoadPicture(picture);
  const ShadowSave underShadow(dialog);
  DrawShadow(dialog);
  // Opening the dialog captures the screen into the back buffer (and closing
  // it puts that back), so the picture goes on the screen first: otherwise
  // the capture would replace it with what the screen showed before.
  UiShowBitmap(&gBackBuffer, 0, 0);

  int32_t shape = 0, colour = 0;
  InpGetCursor(&shape, &colour);
  InpSetCursor(gGuiCursor.shape, gGuiCursor.colour);
  DlgOpen(dialog);
  if (prepare != nullptr) prepare(dialog);
  int32_t drew = 0;
  int32_t result = DlgUpdate(dialog, &drew);
  if (show == SCREEN_FADE) GfxFadeIn(0, 25);

  for (;;) {
    if (result == DLG_RESULT_CANCEL && cancelEnds == 0) {
      dialog->result = DLG_RESULT_NONE;
      result = DLG_RESULT_NONE;
    }
    if (result != DLG_RESULT_NONE) break;
    InputEvent event;
    if (InpReadEvent(&event) != 0) {
      DlgHandleInput(dialog, &event);
    } else {
      HostIdle();
    }
    result = DlgUpdate(dialog, &drew);
  }

  underShadow.Restore();
  DlgClose(dialog);
  InpSetCursor(shape, colour);
  return result;
}
