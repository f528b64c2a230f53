// The logo, the title picture and the slideshow.
#include "core/title.h"

#include "core/menu_main.h"
#include "core/startup.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/res.h"
#include "platform/ui_draw.h"

namespace {

// Keyboard events, left and right button presses.
constexpr int32_t kTitleInputFlags = 0x800A;
constexpr uint32_t kLogoCs = 200;
constexpr int32_t kTitleSeconds = 10;
constexpr const char* kTitle = ".\\ART\\TITLE.PCX";

// Centiseconds since `start`, counted on across midnight, so that a wait
// longer than one second that spans midnight still ends.
uint32_t CsSince(uint32_t start) { return (InpClockCs() + HOST_CS_PER_DAY - start) % HOST_CS_PER_DAY; }

}  // namespace

// The title comes round again at the end and keeps the credits' time.
const TitleSlide gTitleSlides[kTitleSlides] = {
    {".\\ART\\WRAPPER1.PCX", 10}, {".\\ART\\WRAPPER2.PCX", 10}, {".\\ART\\WRAPPER3.PCX", 10},
    {".\\ART\\WRAPPER4.PCX", 10}, {".\\ART\\CREDITS2.PCX", 20}, {kTitle, 20},
};

void GameTitle() {
  int32_t savedFlags = 0;
  InpGetFlags(&savedFlags);
  InpFlushEvents();
  InpSetFlags(kTitleInputFlags);

  GfxFadeOut(0, 256);
  gCurView = &gScreenView;
  ResLoadPicture(".\\ART\\QORLOGO1.PCX");
  if (gFontMain != nullptr) GfxDrawString(&gScreenView, 520, 460, gFontMain, "Version 1.0", gShapeRemap);
  UiShowBitmap(&gBackBuffer, 0, 0);
  GfxFadeIn(0, 25);
  // Input waits in the queue meanwhile.
  const uint32_t logoShown = InpClockCs();
  while (CsSince(logoShown) <= kLogoCs) HostIdle();

  GameShowPicture(kTitle);
  uint32_t shown = InpClockCs();
  int32_t seconds = kTitleSeconds;
  int32_t next = 0;
  for (bool done = false; !done;) {
    InputEvent event;
    done = InpReadEvent(&event) != 0;
    if (!done) HostIdle();
    if (CsSince(shown) > static_cast<uint32_t>(seconds) * 100) {
      GameShowPicture(gTitleSlides[next].picture);
      seconds = gTitleSlides[next].seconds;
      next = (next + 1) % kTitleSlides;
      shown = InpClockCs();
    }
  }

  InpSetFlags(savedFlags);
}
