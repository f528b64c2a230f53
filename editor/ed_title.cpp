// The logo and the title slideshow, which runs until any key or button.
#include "core/ui_helpers.h"
#include "editor/ed_main.h"
#include "platform/cursor.h"
#include "platform/gfx.h"
#include "platform/inp.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "sound/qim.h"

namespace {

// Shows the logo, then cycles through the slides until an input event arrives. EdTitle does this
// in one polling loop: it reads an event, compares the time since the last picture with the
// seconds allowed, and calls ShowPicture when they are over. Picture and time come from the same
// table entry, so they stay in step. The input flags are narrowed meanwhile and restored at the
// end.
constexpr int32_t kTitleInputFlags = 0x800A;  // keys, left and right presses
constexpr int32_t kTitleTrack = 2;
constexpr int32_t kSlideCount = 6;
constexpr int32_t kFirstSeconds = 10;

struct Slide {
  const char* picture;
  int32_t seconds;  // 0 keeps the time of the picture before
};
constexpr Slide kSlides[kSlideCount] = {
    {".\\ART\\TITLE.PCX", 10},    {".\\ART\\WRAPPER2.PCX", 10}, {".\\ART\\WRAPPER3.PCX", 10},
    {".\\ART\\WRAPPER4.PCX", 0},  {".\\ART\\CREDITS2.PCX", 20}, {".\\ART\\WRAPPER1.PCX", 10},
};

// The picture is swapped between fade-out and fade-in, so the change itself is not seen.
void ShowPicture(const char* path) {
  GfxFadeOut(0, 256);
  gCurView = &gScreenView;
  ResLoadPicture(path);
  UiShowBitmap(&gBackBuffer, 0, 0);
  GfxFadeIn(0, 25);
}

}  // namespace

const char* EdSlidePicture(int32_t index) {
  return index >= 0 && index < kSlideCount ? kSlides[index].picture : nullptr;
}

// The fourth slide has 0 seconds, so after a slide of 10 it also gets 10; a bad index returns
// previous too.
int32_t EdSlideSeconds(int32_t index, int32_t previous) {
  if (index < 0 || index >= kSlideCount || kSlides[index].seconds == 0) return previous;
  return kSlides[index].seconds;
}

void EdTitle() {
  gCurView = &gScreenView;
  ResLoadPicture(".\\ART\\QORLOGO1.PCX");
  if (gEdFontMain != nullptr) GfxDrawString(&gScreenView, 520, 460, gEdFontMain, "Version 1.0", gShapeRemap);
  GfxFadeOut(0, 256);
  UiShowBitmap(&gBackBuffer, 0, 0);
  GfxFadeIn(0, 25);
  InpSetMousePos(600, 360);
  InpEnableCursor(-1);
  InpShowCursor(0);
  int32_t savedFlags = 0;
  InpGetFlags(&savedFlags);
  // Drops events already queued, or an old key press could end the title at once.
  InpFlushEvents();
  InpSetFlags(kTitleInputFlags);
  if (gEdMusicOn != 0) QimPlayMusic(kTitleTrack, QIM_MUSIC_CD);

  // The logo stays until ten seconds after the program started.
  uint32_t shown = gEdFrameStart;
  int32_t seconds = kFirstSeconds;
  int32_t next = 0;
  for (bool done = false; !done;) {
    InputEvent event;
    done = InpReadEvent(&event) != 0;
    // The clock counts hundredths of a second: 10 seconds are 1000.
    if (ClockElapsed(shown) > static_cast<uint32_t>(seconds) * 100) {
      ShowPicture(EdSlidePicture(next));
      seconds = EdSlideSeconds(next, seconds);
      next = (next + 1) % kSlideCount;
      shown = InpClockCs();
    }
  }

  InpSetFlags(savedFlags);
  InpShowCursor(-1);
  ResLoadPalette(".\\ART\\BRDG0.PCX");
  GfxFillView(&gScreenView, 0);
  UiUpdateRect(&gScreenView, 0, 0, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1);
  GfxFadeIn(0, 10);
}
