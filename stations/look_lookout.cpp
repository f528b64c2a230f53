// The lookout station: the current ship's outside view drawn into its own
// 320 x 100 picture and shown doubled across the top 200 rows, a heading
// tape under it, two arrows that turn it (faster the longer one is held)
// and two buttons that zoom it.
#include <cstring>

#include "core/ui_helpers.h"
#include "core/msgbar.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/world/world.h"
#include "map/map.h"
#include "platform/gfx.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "platform/kit.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "stations/ins.h"
#include "stations/look.h"
#include "stations/stn_frame.h"

// Runs a station where mouse and keys change only the shared bearing and zoom, and the regular
// update turns those into a picture. Entering registers the hot areas, acquires the picture and
// shapes, and runs one update unseen before showing the whole screen. Each update redraws the
// outside view, but the zoom display and the tape only when they differ from the values last
// shown. A held arrow works by the update posting fresh button-down events, which come back
// through the mouse handler. Leaving releases what entering acquired.
int32_t gLookRepeat = 0;
int32_t gLookRepeatStep = 1;
uint32_t gLookRepeatTime = 0;
int32_t gLookScreenUpdate = -1;
int32_t gLookShownZoom = -1;
float gLookShownBearing = -1.0f;
ShapeBank* gOutsprShapes = nullptr;
const int32_t gZoomLabel[4] = {1, 2, 4, 8};

namespace {

constexpr int32_t kPictureW = 320, kPictureH = 100;
constexpr int32_t kPictureBytes = 32320;  // one spare row
constexpr int32_t kPictureRows = 2 * kPictureH;
constexpr int32_t kSfxViewStep = 36;
constexpr int32_t kCentrePan = 64;
constexpr int32_t kMaxStep = 10;
constexpr uint32_t kRepeatCs = 2;
constexpr int32_t kTapeX0 = 228, kTapeY0 = 212, kTapeX1 = 410, kTapeY1 = 237;

enum LookArea : int32_t { LOOK_LEFT = 0, LOOK_RIGHT = 1, LOOK_ZOOM_IN = 2, LOOK_ZOOM_OUT = 3 };

constexpr HotArea kAreas[] = {
    {10, 289, 30, 327, HOT_ENABLED, nullptr, LOOK_LEFT, 0, 0, nullptr},
    {610, 289, 630, 327, HOT_ENABLED, nullptr, LOOK_RIGHT, 0, 0, nullptr},
    {546, 294, 566, 316, HOT_ENABLED, nullptr, LOOK_ZOOM_IN, 0, 0, nullptr},
    {546, 318, 566, 339, HOT_ENABLED, nullptr, LOOK_ZOOM_OUT, 0, 0, nullptr},
};
// Indexed by LookArea, so the order must follow that enum.
constexpr int32_t kAreaCursor[] = {12, 13, 10, 11};

void PostAtPointer(int32_t kind) {
  InputEvent e = PointerEvent(kind);
  InpPostEvent(&e);
}

// Puts the step back to 1 so that the next press starts slowly again.
void StopRepeat() {
  gLookRepeat = 0;
  gLookRepeatStep = 1;
}

void Step() { SndPlayEffect(kSfxViewStep, kCentrePan, kCentrePan); }

// A step beyond either end is dropped, leaving the zoom as it was.
void ZoomBy(int32_t step) {
  const int32_t zoom = gViewZoom + step;
  if (zoom >= 0 && zoom <= 3) gViewZoom = static_cast<int16_t>(zoom);
}

// The picture doubled in both directions onto the back buffer's top rows,
// and those rows to the screen once the station is shown.
void ShowPicture() {
  // Each picture row is used twice, so screen rows 4 and 5 both come from row 2; pixel 319 fills
  // columns 638 and 639.
  for (int32_t y = 0; y < kPictureRows; ++y) {
    const uint8_t* from = gLookoutBitmap.pixels + (y / 2) * kPictureW;
    uint8_t* to = gBackBuffer.pixels + y * (gBackBuffer.widthMinus1 + 1);
    for (int32_t x = 0; x < kPictureW; ++x) to[2 * x] = to[2 * x + 1] = from[x];
  }
  if (gLookScreenUpdate != 0) UiUpdateRect(&gScreenView, 0, 0, GFX_SCREEN_WIDTH - 1, kPictureRows - 1);
}

bool LeftHeld() { return (InpMouseState() & 1) != 0; }

}  // namespace

void LookEnter() {
  PostAtPointer(INP_EV_MOVE);
  DlgAreaClear();
  for (const HotArea& a : kAreas) DlgAreaAdd(&a);
  StopRepeat();
  // No real bearing or zoom equals -1, so the first update is certain to draw the tape and the
  // zoom display.
  gLookShownBearing = -1.0f;
  gLookShownZoom = -1;
  gLookoutShip = gCurrentShip;

  gCurView = &gScreenView;
  ResLoadPicture(".\\ART\\OUTSIDE.PCX");
  StnLoadSidePalette("OUT");
  if (gLookoutBitmap.pixels == nullptr) {
    gLookoutBitmap = {static_cast<uint8_t*>(MemAlloc(kPictureBytes)), kPictureW - 1, kPictureH - 1, 0, 0};
    std::memset(gLookoutBitmap.pixels, 0, kPictureBytes);
  }
  if (gOutsprShapes == nullptr) gOutsprShapes = ResLoadShapeBank(".\\DATA\\OUTSPR.SHP");
  UiDrawShape(&gScreenView, 0, 439, gOutsprShapes, 5, 0);
  LookLoadSkyPicture();
  LookAllocWaves();

  // With 0 here the update fills only the back buffer; the finished screen is then shown in one
  // go. It must follow the loads above, since the update returns at once without the shapes or the
  // picture.
  gLookScreenUpdate = 0;
  LookUpdate();
  gLookScreenUpdate = -1;
  MsgBarRedraw();
  StnShowBuiltScreen(10);
}

// Clearing the pointers matters as much as freeing: LookUpdate tests them to see whether the
// station is open, and LookEnter to decide whether to allocate.
void LookLeave() {
  if (gOutsprShapes != nullptr) KitFree(gOutsprShapes);
  gOutsprShapes = nullptr;
  if (gLookoutBitmap.pixels != nullptr) MemFree(gLookoutBitmap.pixels);
  gLookoutBitmap = {};
  LookFreeSkyPicture();
  LookFreeWaves();
  gMapClickMode = MAPMODE_SELECT;
}

void LookUpdate() {
  if (gOutsprShapes == nullptr || gLookoutBitmap.pixels == nullptr) return;
  if (gLookRepeat != 0) {
    if (!LeftHeld()) {
      StopRepeat();
    } else if (ClockNowCs() - gLookRepeatTime >= kRepeatCs) {
      gLookRepeatTime = ClockNowCs();
      PostAtPointer(INP_EV_LEFT_DOWN);
      if (gLookRepeatStep < kMaxStep) ++gLookRepeatStep;
    }
  }
  const int32_t update = gLookScreenUpdate != 0 ? 1 : 0;
  if (gViewZoom != gLookShownZoom) {
    UiDrawShape(&gScreenView, 552, 297, gOutsprShapes, gViewZoom, update);
    InsDrawDigits(&gScreenView, 535, 321, gZoomLabel[gViewZoom & 3], 1, update);
    gLookShownZoom = gViewZoom;
    // Makes the tape below redraw as well, even if the bearing is unchanged.
    gLookShownBearing = -1.0f;
  }
  LookDrawOutsideView(gViewBearing);
  ShowPicture();
  if (gViewBearing != gLookShownBearing) {
    // Wipes the old tape in the back buffer without showing it; the tape's own update then brings
    // background and new marks to the screen together.
    UiDrawShape(&gScreenView, kTapeX0, kTapeY0, gOutsprShapes, 4, 0);
    InsDrawHeadingTape(&gScreenView, gViewBearing, kTapeX0, kTapeY0, kTapeX1, kTapeY1, update);
    gLookShownBearing = gViewBearing;
  }
}

void LookMouse(const InputEvent* event) {
  if (event == nullptr) return;
  const int32_t hit = DlgAreaHitTest(event->x, event->y);
  int32_t shape = 0, colour = 15;
  InpGetCursor(&shape, &colour);
  // Comes before the area tests so that a release anywhere ends the repeat.
  if ((event->kind & INP_EV_LEFT_UP) != 0) StopRepeat();
  const HotArea* area = hit >= 0 && hit < gHotAreas.count ? &gHotAreas.areas[hit] : nullptr;
  // The hot area table is shared, so an index alone does not prove the area is one of the four
  // added by LookEnter; one tied to a control, owner or focus link is left alone.
  const bool own = area != nullptr && area->control == nullptr && area->owner == nullptr && area->focusLink == 0 &&
                   area->subIndex >= LOOK_LEFT && area->subIndex <= LOOK_ZOOM_OUT;
  const bool arrow = own && area->subIndex <= LOOK_RIGHT;
  // While an arrow is held the zoom buttons do not respond, but sliding onto the other arrow
  // reverses the turn at the current step.
  if (!own || (gLookRepeat != 0 && !arrow)) {
    if (shape != CURSOR_ARROW) InpSetCursor(CURSOR_ARROW, colour);
    return;
  }
  const int32_t sub = area->subIndex;
  if ((event->kind & INP_EV_LEFT_DOWN) != 0) {
    if (arrow) {
      // Only the first press starts the clock; for repeats LookUpdate has already set it when
      // posting.
      if (gLookRepeat == 0) gLookRepeatTime = ClockNowCs();
      gLookRepeat = -1;
      LookRotateBearing(static_cast<int16_t>(sub == LOOK_LEFT ? -gLookRepeatStep : gLookRepeatStep));
    } else {
      ZoomBy(sub == LOOK_ZOOM_IN ? 1 : -1);
    }
    Step();
  }
  if (shape != kAreaCursor[sub]) InpSetCursor(kAreaCursor[sub], colour);
}

// Keys turn by a fixed 1 or 10 degrees, independent of the arrows' growing step. An unknown key
// returns before the sound.
void LookKey(uint16_t key, const InputEvent*) {
  switch (key) {
    case ',': LookRotateBearing(-1); break;
    case '.': LookRotateBearing(1); break;
    case '<': LookRotateBearing(-10); break;
    case '>': LookRotateBearing(10); break;
    case '/': ZoomBy(1); break;
    case '?': ZoomBy(-1); break;
    default: return;
  }
  Step();
}
