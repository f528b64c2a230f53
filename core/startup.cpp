// Start-up: the display and its resources, the mouse and the keyboard hook,
// the GUI resources, the databases, the sound library and the random seed.
#include "core/startup.h"

#include <cstdio>

#include "core/fatal.h"
#include "core/snd.h"
#include "core/world/db.h"
#include "core/world/rand.h"
#include "platform/dlg.h"
#include "platform/gfx.h"
#include "platform/gui.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/kit.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "platform/vid.h"
#include "sound/qim.h"

namespace {

constexpr int32_t kRequiredHeight = 480;
constexpr int32_t kInkColour = 15;
// All five mouse conditions queued and keyboard events on.
constexpr int32_t kStartupInputFlags = 0x801F;
constexpr int32_t kEffectBank = 100;

// The three driver lines of the console.
void ConsoleDriverLines(const char* file, const ScreenInfo* info) {
  char line[160];
  std::snprintf(line, sizeof line, "\n  Driver name: %s\n", file);
  HostConsoleWrite(line);
  std::snprintf(line, sizeof line, "Screen width: %d\n", static_cast<int>(info->width));
  HostConsoleWrite(line);
  std::snprintf(line, sizeof line, "Screen height: %d\n", static_cast<int>(info->height));
  HostConsoleWrite(line);
}

// The palette in the last 768 bytes of a picture, read whole and released.
void TakePalette(const char* path, uint8_t* palette) {
  const int32_t size = KitFileSize(path);
  void* image = size >= PCX_HEADER_BYTES + PCX_PALETTE_BYTES ? KitReadFile(path) : nullptr;
  if (image == nullptr) GameFatalExit(FATAL_PALETTE);
  GfxPcxPalette(static_cast<const uint8_t*>(image), size, palette);
  KitFree(image);
}

void BuildBackBuffer() {
  gBackBuffer.pixels = static_cast<uint8_t*>(MemAlloc(GFX_SCREEN_WIDTH * GFX_SCREEN_HEIGHT));
  gBackBuffer.widthMinus1 = GFX_SCREEN_WIDTH - 1;
  gBackBuffer.heightMinus1 = GFX_SCREEN_HEIGHT - 1;
  gBackBuffer.spare0 = 0;
  gBackBuffer.spare1 = 0;
  gScreenView = {&gBackBuffer, 0, 0, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1};
  gCurView = &gScreenView;
}

// The driver's corner of the screen, never beyond the 640 x 480 back buffer
// that is copied from (a wider mode keeps its extra columns as they are).
void PutBackBuffer(const ScreenInfo* info) {
  const int32_t x1 = info->width < GFX_SCREEN_WIDTH ? info->width - 1 : GFX_SCREEN_WIDTH - 1;
  const int32_t y1 = info->height < GFX_SCREEN_HEIGHT ? info->height - 1 : GFX_SCREEN_HEIGHT - 1;
  gVidTable.putBitmap(&gBackBuffer, 0, 0, x1, y1);
}

// One key of the console keyboard: straight from the BIOS buffer, or as the
// key event the tick hook has already taken from it.
void WaitConsoleKey() {
  for (;;) {
    if (gHost->keyRead() >= 0) return;
    InputEvent event;
    if (InpReadEvent(&event) != 0) {
      if ((event.kind & INP_EV_KEY) != 0) return;
    } else {
      HostIdle();
    }
  }
}

}  // namespace

void GameShowStartupText(const char* text) {
  GfxFillView(gCurView, 0);
  // The display's palette is still black at start-up: the GUI ink is lit
  // white so that the text can be read.
  const uint8_t white[3] = {63, 63, 63};
  gVidTable.setColour(gGuiColours.normal[4], white);
  UiDrawText(text, 0, 0);
  gVidTable.putBitmap(&gBackBuffer, 0, 0, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1);
}

void GameInitVideo() {
  VidBindDriver(gHost->video);
  const ScreenInfo* info = gVidTable.info();
  ConsoleDriverLines(gVidDriverFile, info);
  if (info->height != kRequiredHeight) {
    HostConsoleWrite("\n Driver must support 480 height");
    HostExitProcess(1);
  }
  gVidTable.enterMode();

  BuildBackBuffer();
  gFontMain = ResLoadFont(".\\DATA\\font1.dat");
  gFontDigits = ResLoadFont(".\\DATA\\DIGITS.FNT");
  gFontTiny = ResLoadFont(".\\DATA\\TINY.FNT");
  gFontHeading = ResLoadFont(".\\DATA\\HEADING.FNT");
  GameBuildColourTables(GfxFontBackground(gFontMain));
  GfxSetShapeRemap(gShapeRemap);
  UiSetInkColour(kInkColour);
  gSprites = ResLoadShapeBank(".\\DATA\\SPRITES.SHP");
  gMapIcons = ResLoadShapeBank(".\\DATA\\MAPICON.SHP");
  gFlagShapes = ResLoadShapeBank(".\\DATA\\FLAGS.SHP");
  TakePalette(".\\ART\\BRDG0.PCX", gBridgePalette);
  TakePalette(".\\ART\\AIROPS1.PCX", gAirOpsPalette);

  GfxFillView(&gScreenView, 0);
  PutBackBuffer(info);
  for (int32_t row = 0; row < kWaveRowCount; ++row) {
    gWaveX[row] = nullptr;
    gWaveTimer[row] = nullptr;
  }
}

void GameStartup() {
  GameInitVideo();
  if (InpMouseInit() != -1) GameFatalExit(FATAL_MOUSE);
  InpSetFlags(0);
  InpFlushEvents();
  InpSetFlags(kStartupInputFlags);
  if (UiLoadGuiResources() == 0) GameFatalExit(FATAL_GUI);
  DbLoadAll();
  SndInitAudio();
  // The dialogs' own effects (OK, CANCEL, the map's buttons) go through the
  // game's effect player too.
  DlgSetSoundRoutine(SndPlayEffect);
  gVolume = 127;
  if (!QimLoadBank(kEffectBank)) {
    GameShowStartupText("Couldn't find bank");
    WaitConsoleKey();
  }
  RandSeed(static_cast<uint32_t>(gHost->calendarSeconds()) & 0xFFFFu);
}
