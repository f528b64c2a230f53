// Pictures that fill the screen, and dialogs run over them.
#include "core/menu_main.h"

#include "platform/cursor.h"
#include "platform/gfx.h"
#include "platform/gui_style.h"
#include "platform/inp.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "platform/vid.h"

namespace {

constexpr int32_t kShadowOffset = 4;
constexpr int32_t kBlack = 0;

// The picture and the dialog's shadow into the back buffer.
void LoadBackground(const Dialog* dialog, const char* picture) {
  gCurView = &gScreenView;
  ResLoadPicture(picture);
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
  LoadBackground(dialog, picture);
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
    if (InpReadEvent(&event) != 0) DlgHandleInput(dialog, &event);
    result = DlgUpdate(dialog, &drew);
  }

  DlgClose(dialog);
  InpSetCursor(shape, colour);
  return result;
}
