// Start-up: display, fonts, colour tables, palettes, shape banks, mouse,
// GUI resources, sound, databases, work buffers and start values, in this
// order; each failure ends the program with its reason.
#include <cstring>

#include "core/fatal.h"
#include "core/startup.h"
#include "core/world/cust.h"
#include "core/world/db.h"
#include "core/world/rand.h"
#include "core/world/scen.h"
#include "editor/ed_daylight.h"
#include "editor/ed_main.h"
#include "editor/ed_roster.h"
#include "platform/dlg.h"
#include "platform/gui.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/kit.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "platform/vid.h"
#include "sound/qim.h"

// Takes the editor from nothing to a usable state, filling the globals below on the way. EdStartup
// runs the stages in sequence, and later ones use what earlier ones made: the views need the back
// buffer, and the colour tables need the main font's background colour. gEdStartupCount is raised
// as stages complete and so records how far the start got. The palette, mouse and GUI checks here
// end in EdFatalExit.
const Font* gEdFontMain = nullptr;
const Font* gEdFontDigits = nullptr;
const Font* gEdFontTiny = nullptr;
const Font* gEdFontHeading = nullptr;
const ShapeBank* gEdSprites = nullptr;
const ShapeBank* gEdMapIcons = nullptr;
const ShapeBank* gEdFlags = nullptr;
View gEdClipView;
uint8_t* gEdBriefingBuffer = nullptr;
uint8_t gEdDimRemap[256];
uint8_t gEdInkTables[4][256];

namespace {

constexpr int32_t kInkColour = 15;
constexpr int32_t kAllInputFlags = 0x801F;  // keys and all five mouse conditions
constexpr int32_t kEffectBank = 100;
constexpr const char* kBasePicture = ".\\ART\\BRDG0.PCX";

void BuildBackBuffer() {
  gBackBuffer.pixels = static_cast<uint8_t*>(MemAlloc(GFX_SCREEN_WIDTH * GFX_SCREEN_HEIGHT));
  gBackBuffer.widthMinus1 = GFX_SCREEN_WIDTH - 1;
  gBackBuffer.heightMinus1 = GFX_SCREEN_HEIGHT - 1;
  gBackBuffer.spare0 = 0;
  gBackBuffer.spare1 = 0;
  // View edges are inclusive, hence the -1 on width and height.
  gScreenView = {&gBackBuffer, 0, 0, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1};
  gCurView = &gScreenView;
  // An area of 400 by 300 pixels, columns 0 to 399 and rows 20 to 319.
  gEdClipView = {&gBackBuffer, 0, 20, 399, 319};
}

void TakeBasePalette() {
  const int32_t size = KitFileSize(kBasePicture);
  // The file is read only if it is long enough for a header and a palette; a missing or shorter
  // one leaves null and takes the fatal exit.
  void* image = size >= PCX_HEADER_BYTES + PCX_PALETTE_BYTES ? KitReadFile(kBasePicture) : nullptr;
  if (image == nullptr) EdFatalExit(FATAL_PALETTE);
  GfxPcxPalette(static_cast<const uint8_t*>(image), size, gEdBasePalette);
  KitFree(image);
}

void ShowBlack() {
  GfxFillView(&gScreenView, 0);
  gVidTable.putBitmap(&gBackBuffer, 0, 0, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1);
}

}  // namespace

void EdBuildColourTables(int32_t ink) {
  for (int32_t i = 0; i < 256; ++i) {
    // Each group of four indices from 16 to 47 shares one entry, counting down: 16 to 19 become
    // 237, 20 to 23 become 236, and 44 to 47 become 230.
    gEdDimRemap[i] = static_cast<uint8_t>(i >= 16 && i <= 47 ? 237 - (i - 16) / 4 : i);
    gShapeRemap[i] = static_cast<uint8_t>(i == 255 ? 0 : i);
  }
  // Stored after the loop so that it wins if `ink` is itself 255, which the loop has just mapped
  // to 0.
  gShapeRemap[static_cast<uint8_t>(ink)] = 255;
  const uint8_t colours[4] = {4, 1, 7, 7};
  const uint8_t last[4] = {255, 255, 0, 0};
  for (int32_t t = 0; t < 4; ++t) {
    // Fills entries 0 to 254 only; entry 255 is set apart, staying 255 in the first two tables and
    // becoming 0 in the others.
    std::memset(gEdInkTables[t], colours[t], 255);
    gEdInkTables[t][255] = last[t];
  }
}

void EdStartup() {
  gVidTable.info();
  gVidTable.enterMode();
  BuildBackBuffer();

  gEdFontMain = ResLoadFont(".\\DATA\\font1.dat");
  gEdFontDigits = ResLoadFont(".\\DATA\\DIGITS.FNT");
  gEdFontTiny = ResLoadFont(".\\DATA\\TINY.FNT");
  gEdFontHeading = ResLoadFont(".\\DATA\\HEADING.FNT");
  // Needs gEdFontMain loaded, since the font's background colour becomes the index that
  // gShapeRemap turns into 255.
  EdBuildColourTables(GfxFontBackground(gEdFontMain));
  GfxSetShapeRemap(gShapeRemap);
  UiSetInkColour(kInkColour);

  TakeBasePalette();
  gEdBriefingBuffer = static_cast<uint8_t*>(MemAlloc(kEdBriefingBytes));
  gEdSprites = ResLoadShapeBank(".\\DATA\\SPRITES.SHP");
  gEdMapIcons = ResLoadShapeBank(".\\DATA\\MAPICON.SHP");
  gEdFlags = ResLoadShapeBank(".\\DATA\\FLAGS.SHP");
  ResLoadPalette(kBasePicture);
  GfxFadeIn(0, 10);
  ShowBlack();
  gEdStartupCount = 1;

  // Here -1 is the success value; anything else is fatal.
  if (InpMouseInit() != -1) EdFatalExit(FATAL_MOUSE);
  // Input is switched off while the queue is emptied, then fully on, so events from before this
  // point are dropped.
  InpSetFlags(0);
  InpFlushEvents();
  InpSetFlags(kAllInputFlags);
  if (UiLoadGuiResources() == 0) EdFatalExit(FATAL_GUI);

  gEdVolume = 127;
  SndInitAudio();
  // Effects missing from the bank load from their own files when first
  // played, so a missing bank is no reason to stop.
  QimLoadBank(kEffectBank);
  DlgSetSoundRoutine(EdPlaySound);
  gEdStartupCount = 2;

  DbLoadShips();
  DbLoadAircraft();
  DbLoadWeapons();
  gMapLandCache = static_cast<uint8_t*>(MemAlloc(kMapLandCacheBytes));
  EdRosterBuild();
  gEdStartupCount = 5;

  CustSetDefaults();
  // The picker's "Customizer Settings" switch starts on CURRENT; a load
  // takes the file's settings whatever it shows.
  gUseScenarioSettings = 0;
  // Only the low 16 bits of the clock are kept, so there are 65536 possible seeds and they repeat
  // after about 18 hours.
  RandSeed(static_cast<uint32_t>(gHost->calendarSeconds()) & 0xFFFFu);
}
