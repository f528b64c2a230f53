// The sky picture of the weather, the wave marks that drift on the sea, the
// outside strip of the bridges and air ops, and the VIEW panel beside it.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/session.h"
#include "core/startup.h"
#include "core/world/rand.h"
#include "core/world/scen.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/ctl.h"
#include "platform/kit.h"
#include "platform/mem.h"
#include "platform/ui_draw.h"
#include "stations/ins.h"
#include "stations/look.h"

// Keeps the backdrop of the outside view and the controls that steer it. The wind force selects a
// sky picture, whose palette goes to gSkyPalette, and wave marks are scattered in rows, then moved
// and redrawn by LookDrawSea on each frame. The panel's buttons change gViewBearing and gViewZoom
// and flag the panel for redrawing, and its draw routine renders the view again through
// LookRefreshStationView. The load and allocation routines release what they held before, so they
// can be repeated on a change of weather or station.
uint8_t* gSkyPicture = nullptr;
int32_t gSkyPictureSize = 0;
int16_t gWaveDrift = 20;
// Rows below the horizon and basic mark lengths; both grow towards the viewer, which gives the sea
// its depth.
const int16_t gWaveRowY[7] = {1, 3, 6, 10, 15, 21, 28};
const int16_t gWaveRowLen[7] = {3, 4, 6, 7, 8, 9, 10};

namespace {

constexpr int32_t kMarks = 80;
constexpr int32_t kRowBytes = kMarks * static_cast<int32_t>(sizeof(int16_t));
constexpr int32_t kTimerRestart = 20;
// A 256-colour PCX file ends with its palette, three bytes for each colour.
constexpr int32_t kPaletteBytes = 768;
constexpr int32_t kSkyDigitAt = 10;  // in ".\ART\SKY-1.PCX"
constexpr int32_t kStripLeft = 0, kStripTop = 349, kStripRight = 429, kStripBottom = 438;

// The width over which marks are first scattered; it should match the view the station draws into.
int32_t WaveFieldWidth(int32_t station) {
  switch (station) {
    case 0: case 1: case 6: return 429;
    case 4: case 5: case 9: return 319;
    default: return 639;
  }
}

enum class Drift { LEFT, RIGHT, RANDOM };

// Compares the wind with the line of sight. Wind direction 90 seen on bearing 0 gives 90 and
// drifts right; on bearing 180 it gives -90, wrapped to 270, and drifts left. Within 30 degrees of
// the line of sight, either way, the marks only jitter.
Drift DriftOf(float bearing) {
  float rel = gWeather.windDirection - bearing;
  while (rel < 0.0f) rel += 360.0f;
  while (rel >= 360.0f) rel -= 360.0f;
  if (rel > 30.0f && rel < 150.0f) return Drift::RIGHT;
  if (rel > 210.0f && rel < 330.0f) return Drift::LEFT;
  return Drift::RANDOM;
}

int32_t Moved(int32_t x, int32_t step, int32_t k, Drift drift, int32_t left, int32_t right) {
  switch (drift) {
    case Drift::LEFT:
      x -= step * k;
      // A mark that leaves comes back at a random place in the 50 columns next to the opposite
      // edge, so that marks do not line up there.
      if (x < left) x = right + RandBelow(50) - 50;
      return x;
    case Drift::RIGHT:
      x += step * k;
      if (x > right) x = left + RandBelow(50);
      return x;
    case Drift::RANDOM:
      // Jitter takes single steps whatever the time level, and a mark that strays out is thrown
      // anywhere in the view.
      if (RandBelow(2) == 1) {
        x -= step;
        if (x < left) x = left + RandBelow(right - left);
      } else {
        x += step;
        if (x > right) x = left + RandBelow(right - left);
      }
      return x;
  }
  return x;
}

// Shared by the bearing and zoom texts, so a returned string holds only until the next of either
// call.
char gBarText[8];

int32_t Acted() {
  gViewPanel.redraw = -1;
  return 0;
}

// Passes 0 so that the view is drawn without a screen update of its own.
void DrawStrip(View*, Control*, int32_t, InputEvent*) { LookRefreshStationView(0); }

constexpr int32_t kKeyLeft = 0x4B00, kKeyRight = 0x4D00, kExactKey = 0xFE00;
// Each control points to the one declared before it, and gBearingFrame at the end heads the chain
// for the dialog. A new control has to be linked in, or the dialog does not reach it.
CtlButton gZoomOutButton{{nullptr, CTL_BUTTON}, 405, 66, 15, "-", LookBarZoomOut, kExactKey | '-', 0, 0};
CtlButton gZoomInButton{{&gZoomOutButton, CTL_BUTTON}, 388, 66, 15, "+", LookBarZoomIn, kExactKey | '+', 0, 0};
CtlDynamicText gZoomText{{&gZoomInButton, CTL_DYNAMIC_TEXT}, 389, 52, 419, 62, LookBarZoomText, 0, 0, CTL_ALIGN_RIGHT};
CtlFrame gZoomFrame{{&gZoomText, CTL_FRAME}, 388, 50, 420, 63, nullptr};
CtlButton gRightButton{{&gZoomFrame, CTL_BUTTON}, 405, 26, 15, ">", LookBarRight10, kKeyRight, 0, 0};
CtlButton gLeftButton{{&gRightButton, CTL_BUTTON}, 388, 26, 15, "<", LookBarLeft10, kKeyLeft, 0, 0};
CtlDynamicText gBearingText{{&gLeftButton, CTL_DYNAMIC_TEXT}, 389, 10, 419, 20, LookBarBearingText, 0, 0,
                            CTL_ALIGN_RIGHT};
CtlFrame gBearingFrame{{&gBearingText, CTL_FRAME}, 388, 8, 420, 21, nullptr};

}  // namespace

Dialog gViewPanel{0, 349, 429, 90, &gBearingFrame, &gScreenView, DrawStrip};

// Forces up to 2, negative ones included, share picture 5; 8 to 12 share 6, and anything above 12
// falls back to 1.
int32_t LookSkyDigit(int32_t windForce) {
  if (windForce <= 2) return 5;
  switch (windForce) {
    case 3: return 2;
    case 4: return 3;
    case 5: return 1;
    case 6: return 4;
    case 7: return 7;
    default: return windForce <= 12 ? 6 : 1;
  }
}

void LookLoadSkyPicture() {
  LookFreeSkyPicture();
  std::snprintf(gScratchText, sizeof gScratchText, ".\\ART\\SKY-1.PCX");
  // Overwrites the digit in the name, so kSkyDigitAt must change along with the path.
  gScratchText[kSkyDigitAt] = static_cast<char>('0' + LookSkyDigit(gWeather.windForce));
  const int32_t size = KitFileSize(gScratchText);
  // A missing or short picture leaves the sky undrawn and the palette as it
  // was, rather than reading past what is there.
  if (size <= kPaletteBytes) return;
  gSkyPicture = static_cast<uint8_t*>(KitReadFile(gScratchText));
  if (gSkyPicture == nullptr) return;
  gSkyPictureSize = size;
  const uint8_t* palette = gSkyPicture + size - kPaletteBytes;
  // Reduces 8-bit colour values to the 6 bits of a VGA palette: 255 becomes 63.
  for (int32_t i = 0; i < kPaletteBytes; ++i) gSkyPalette[i] = static_cast<uint8_t>(palette[i] >> 2);
}

void LookFreeSkyPicture() {
  if (gSkyPicture != nullptr) KitFree(gSkyPicture);
  gSkyPicture = nullptr;
  gSkyPictureSize = 0;
}

void LookAllocWaves() {
  LookFreeWaves();
  for (int32_t row = 0; row < kWaveRowCount; ++row) {
    gWaveTimer[row] = static_cast<int16_t*>(MemAlloc(kRowBytes));
    gWaveX[row] = static_cast<int16_t*>(MemAlloc(kRowBytes));
  }
  // The drift is in hundredths of a column per row number. Wind speed 20 gives 100, so row 3 moves
  // 3 columns a step.
  gWaveDrift = static_cast<int16_t>(gWeather.windSpeed * 4 + 20);
  // The width follows the requested station, which must therefore be set before this call.
  const int32_t width = WaveFieldWidth(gStationRequested);
  for (int32_t row = 0; row < kWaveRowCount; ++row) {
    for (int32_t j = 0; j < kMarks; ++j) {
      gWaveX[row][j] = static_cast<int16_t>(RandBelow(width));
      // Random starting counts keep the marks from swelling and fading together.
      gWaveTimer[row][j] = static_cast<int16_t>(RandBelow(kTimerRestart));
    }
  }
}

void LookFreeWaves() {
  for (int32_t row = 0; row < kWaveRowCount; ++row) {
    if (gWaveTimer[row] != nullptr) MemFree(gWaveTimer[row]);
    if (gWaveX[row] != nullptr) MemFree(gWaveX[row]);
    gWaveX[row] = nullptr;
    gWaveTimer[row] = nullptr;
  }
}

void LookDrawSea(float bearing) {
  if (gCurView == nullptr) return;
  const Drift drift = DriftOf(bearing);
  // Drift keeps up with faster game time but does not drop below one step.
  const int32_t k = gTimeLevel < 1 ? 1 : gTimeLevel;
  const int32_t left = 0, right = gCurView->x1 - gCurView->x0;
  for (int32_t row = 1; row < kWaveRowCount; ++row) {
    if (gWaveX[row] == nullptr || gWaveTimer[row] == nullptr) continue;
    // Nearer rows move faster. At drift 20 the whole-number division leaves rows 1 to 4 still and
    // moves row 5 by 1.
    const int32_t step = gWaveDrift * row / 100;
    for (int32_t j = 0; j < kMarks; ++j) {
      if (gHoldFlags == 0) gWaveX[row][j] = static_cast<int16_t>(Moved(gWaveX[row][j], step, k, drift, left, right));
      LookDrawWave(row, j);
    }
  }
}

void LookDrawWave(int32_t row, int32_t mark) {
  int16_t& timer = gWaveTimer[row][mark];
  // The count runs from 20 down to 0 and starts over; while held it stays put.
  if (gHoldFlags == 0 && --timer < 0) timer = kTimerRestart;
  const int32_t t = timer;
  int32_t length, colour;
  // In row 6, with basic length 10, a mark grows from 5 at count 20 to 9 at count 11, then drops
  // to 2 in the other colour band and shrinks to nothing.
  if (t > 10) {
    length = gWaveRowLen[row] * 10 / t;
    colour = 54 + row;
  } else {
    length = t * gWaveRowLen[row] / 40;
    colour = 48 + row;
  }
  const int32_t right = gCurView->x1 - gCurView->x0;
  const int32_t x = gWaveX[row][mark];
  const int32_t end = std::clamp(x + length, 0, right);
  const int32_t y = kOutsideHorizonRow + gWaveRowY[row];
  GfxDrawLine(gCurView, x, y, end, y, LINE_MODE_PLOT, colour);
}

void LookRefreshStationView(int32_t update) {
  if (gCurrentShip < 0) return;
  // While a target is tracked the view follows gCameraBearing, which LookDrawOutsideView keeps up
  // to date.
  const float chosen = gTrackTargetOn != 0 ? gCameraBearing : gViewBearing;
  if (gEventCameraOn != 0) {
    LookDrawOutsideView(gCameraBearing);
    // The frame drawn while following may have moved the tracked bearing.
    if (gEventCamState == EVCAM_FOLLOW) LookDrawOutsideView(gTrackTargetOn != 0 ? gCameraBearing : gViewBearing);
  } else {
    LookDrawOutsideView(chosen);
  }
  if (update != 0) UiUpdateRect(&gScreenView, kStripLeft, kStripTop, kStripRight, kStripBottom);
}

// Wraps once only, so a turn must be under 360 degrees: 5 turned by -10 gives 355.
void LookRotateBearing(int16_t n) {
  gViewBearing += static_cast<float>(n);
  if (gViewBearing < 0.0f) gViewBearing += 360.0f;
  if (gViewBearing >= 360.0f) gViewBearing -= 360.0f;
}

int32_t LookBarLeft10(Control*) {
  LookRotateBearing(-10);
  return Acted();
}
int32_t LookBarRight10(Control*) {
  LookRotateBearing(10);
  return Acted();
}
// Zoom runs from 0 to 3 and is shown as 1 to 4.
int32_t LookBarZoomIn(Control*) {
  if (gViewZoom < 3) ++gViewZoom;
  return Acted();
}
int32_t LookBarZoomOut(Control*) {
  if (gViewZoom > 0) --gViewZoom;
  return Acted();
}
const char* LookBarBearingText(Control*) {
  std::snprintf(gBarText, sizeof gBarText, "%d", static_cast<int>(gViewBearing));
  return gBarText;
}
const char* LookBarZoomText(Control*) {
  std::snprintf(gBarText, sizeof gBarText, "%d", static_cast<int>(gViewZoom) + 1);
  return gBarText;
}
