// Drawing into the message bar: the message area, the arrow buttons and the
// four indicators.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/msg.h"
#include "core/msgbar.h"
#include "core/msgbar_parts.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/world/calendar.h"
#include "core/world/world.h"
#include "platform/gui_style.h"
#include "platform/host/host.h"
#include "platform/kit.h"
#include "platform/res.h"
#include "platform/shape.h"
#include "platform/ui_draw.h"
#include "platform/ui_gui.h"

namespace {

// One byte a pixel. Bitmap and View take the last column and row, not the size, hence the "- 1"
// below.
uint8_t gBarPixels[kMsgBarWidth * kMsgBarHeight];
constexpr int32_t kClockWidth = 60;
constexpr int32_t kClockHeight = 13;
// The clock has its own pixels so that a tick can go to the screen without the whole bar being
// shown again.
uint8_t gClockPixels[kClockWidth * kClockHeight];
Bitmap gClockBitmap{gClockPixels, kClockWidth - 1, kClockHeight - 1, 0, 0};
View gClockView{&gClockBitmap, 0, 0, kClockWidth - 1, kClockHeight - 1};

constexpr int32_t kTextY = 7;

// Corners are bar coordinates and inclusive. The dirty mark set here also covers text drawn
// afterwards, since MsgBarText sets none.
void Fill(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour) {
  View area{&gMsgBarBitmap, x0, y0, x1, y1};
  GfxFillView(&area, colour);
  gMsgBarDirty = true;
}

// The buffer must hold three bytes. 123 gives "23" and -5 gives "00".
void TwoDigits(char* out, int32_t value) { std::snprintf(out, 3, "%02d", value % 100 < 0 ? 0 : value % 100); }

// The arrow buttons' boxes, by MsgBarArrow, and whether the arrow points up.
struct ArrowBox {
  int32_t x, y;
  bool up;
};
constexpr ArrowBox kArrows[4] = {{3, 4, true}, {3, 11, false}, {430, 4, true}, {430, 11, false}};

// The shown unit's name by the requested station, "" for none.
const char* UnitName() {
  // A unit number means different things by range: bases run from kUnitBaseFirst up to
  // kUnitShipFirst, and on the flag bridge the lowest numbers are the player's task forces. What
  // fits neither falls back to the current ship. The result points into the live record, so the
  // caller copies it before changing it.
  const int32_t unit = gCurrentUnit;
  const bool ship = gCurrentShip >= 0 && gCurrentShip < kMaxShips;
  const bool base = unit >= kUnitBaseFirst && unit < kUnitShipFirst && unit - kUnitBaseFirst < kMaxBases;
  const int8_t station = gStationRequested;
  if (station == STATION_FLAG_BRIDGE || station == STATION_AIR_OPS) {
    if (base) return gBases[unit - kUnitBaseFirst].name;
    if (station == STATION_FLAG_BRIDGE && unit >= 0 && unit < kTaskForcesPerSide &&
        (gPlayerSide == 0 || gPlayerSide == 1))
      return gTaskForces[gPlayerSide][unit].name;
  }
  return ship ? gShips[gCurrentShip].name : "";
}

}  // namespace

Bitmap gMsgBarBitmap{gBarPixels, kMsgBarWidth - 1, kMsgBarHeight - 1, 0, 0};
View gMsgBarView{&gMsgBarBitmap, 0, 0, kMsgBarWidth - 1, kMsgBarHeight - 1};
int32_t gMsgBarArrowState[4];
bool gMsgBarDirty;
MsgBarCache gMsgBarCache;

void MsgBarForget() { gMsgBarCache = MsgBarCache{-1, -1, -1, -1, -2, -1}; }

int32_t MsgBarBackground() { return gGuiColours.normal[1]; }
int32_t MsgBarIndicator() { return gGuiColours.normal[0]; }

void MsgBarText(const View* view, int32_t x, int32_t y, const char* text, bool highlight) {
  if (gFontS == nullptr) return;
  GfxDrawString(view, x, y, gFontS, text, highlight ? gGuiRemapAlt : gGuiRemap);
}

int32_t MsgBarTextWidth(const char* text) { return gFontS == nullptr ? 0 : UiTextWidth(gFontS, text); }

void MsgBarTextCentred(const View* view, int32_t x, int32_t width, int32_t y, const char* text,
                       bool highlight) {
  const int32_t w = MsgBarTextWidth(text);
  // A 60-pixel text in a field of 92 starts 16 pixels in. A wider text starts at x and runs on
  // past the field, as nothing here cuts it.
  MsgBarText(view, w < width ? x + (width - w) / 2 : x, y, text, highlight);
}

bool MsgBarDecodePicture(const char* path, const View* view) {
  // The size is fetched separately because the decoder needs it and KitReadFile returns only the
  // buffer, which this function owns and must free.
  const int32_t size = KitFileSize(path);
  if (size < 0) return false;
  auto* image = static_cast<uint8_t*>(KitReadFile(path));
  if (image == nullptr) return false;
  GfxDecodePcx(view, image, size);
  KitFree(image);
  return true;
}

void MsgBarPrint(const char* text) {
  MsgBarClear();
  // Besides choosing the form without a time, this test keeps an index outside the ring from being
  // read below.
  if (gSessionState != SESSION_PLAYING || gMsgShown < 0 || gMsgShown >= kMsgRingSize) {
    MsgBarText(&gMsgBarView, 18, kTextY, text);
    return;
  }
  const MsgEntry entry = gMsgRing[gMsgShown];
  char time[9];
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", entry.hour % 100, entry.minute % 100,
                entry.second % 100);
  MsgBarText(&gMsgBarView, 18, kTextY, time);
  MsgBarText(&gMsgBarView, 75, kTextY, "-");
  MsgBarText(&gMsgBarView, 85, kTextY, text);
}

void MsgBarDrawArrow(int32_t button, int32_t pressed) {
  if (button < 0 || button > 3) return;
  const ArrowBox& box = kArrows[button];
  // ReleaseArrows reads this state to find the arrows that still need raising.
  gMsgBarArrowState[button] = pressed != 0 ? -1 : 0;
  UiDrawBevelBox(&gMsgBarView, box.x, box.y, 9, 7, pressed != 0 ? -1 : 0, 0);
  // A three-row arrow head in the ink colour, one pixel lower when sunken.
  const int32_t ink = gGuiColours.normal[4];
  const int32_t shift = pressed != 0 ? 1 : 0;
  for (int32_t row = 0; row < 3; ++row) {
    // An up arrow gets rows 1, 3 and 5 pixels wide, a down arrow 5, 3 and 1. When sunken the head
    // also moves one pixel right.
    const int32_t half = box.up ? row : 2 - row;
    const int32_t y = box.y + 2 + row + shift;
    GfxDrawLine(&gMsgBarView, box.x + 4 - half + shift, y, box.x + 4 + half + shift, y,
                LINE_MODE_PLOT, ink);
  }
  gMsgBarDirty = true;
}

void MsgBarDrawClock() {
  if (gClock.hour == gMsgBarCache.hour && gClock.minute == gMsgBarCache.minute &&
      gClock.second == gMsgBarCache.second)
    return;
  // In fast mode above level 0 the clock is drawn only on whole minutes. The cache is left as it
  // was, so the skipped change still counts as one when the next minute comes or fast mode ends.
  if (gFastMode != 0 && gTimeLevel > 0 && gClock.second != 0) return;
  gMsgBarCache.hour = gClock.hour;
  gMsgBarCache.minute = gClock.minute;
  gMsgBarCache.second = gClock.second;
  GfxFillView(&gClockView, MsgBarIndicator());
  const int32_t digitsWidth = MsgBarTextWidth("00");
  const int32_t values[3] = {gClock.hour, gClock.minute, gClock.second};
  const int32_t xs[3] = {4, 23, 42};
  for (int32_t i = 0; i < 3; ++i) {
    char digits[3];
    TwoDigits(digits, values[i]);
    MsgBarTextCentred(&gClockView, xs[i], digitsWidth, 3, digits);
  }
  MsgBarText(&gClockView, 19, 3, ":");
  MsgBarText(&gClockView, 38, 3, ":");
  // The copy into the bar keeps the time there for the next full show, while the second call puts
  // it on the screen now. The dirty mark is therefore not needed.
  GfxCopyView(&gClockView, 0, 0, &gMsgBarView, 534, 4, -1);
  UiShowBitmap(&gClockBitmap, 534, kMsgBarTop + 4);
}

int32_t MsgBarDrawTimeLevel() {
  if (gTimeLevel == gMsgBarCache.timeLevel) return 0;
  gMsgBarCache.timeLevel = gTimeLevel;
  static const char* const kLevels[4] = {"1", "2", "3", "A"};
  Fill(597, 4, 614, 16, MsgBarBackground());
  View field{&gMsgBarBitmap, 597, 4, 614, 16};
  // A level outside 0 to 3 is shown as "1", which keeps the index inside the table.
  MsgBarTextCentred(&field, 0, 18, 3, kLevels[gTimeLevel >= 0 && gTimeLevel <= 3 ? gTimeLevel : 0]);
  return -1;
}

int32_t MsgBarDrawUnitName() {
  // The name also depends on the station, which is not compared here; MsgBarRedraw covers that by
  // resetting the cached unit at every station's enter.
  if (gCurrentUnit == gMsgBarCache.unit) return 0;
  if (gCurrentShip == -1 && gCurrentUnit == -1) return 0;
  gMsgBarCache.unit = gCurrentUnit;
  char name[32];
  std::snprintf(name, sizeof name, "%.22s", UnitName());
  // The cast matters because toupper is undefined for negative char values, which letters above
  // 127 can have.
  for (char* c = name; *c != '\0'; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  // Trailing blanks would count in the text width and push the name left of centre.
  for (size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; --n) name[n - 1] = '\0';
  Fill(440, 4, 531, 16, MsgBarBackground());
  View field{&gMsgBarBitmap, 440, 4, 531, 16};
  MsgBarTextCentred(&field, 0, 92, 3, name);
  return -1;
}

int32_t MsgBarDrawPauseLamp() {
  // The whole flag byte is compared, so a change of the message hold alone also redraws the lamp,
  // with the same shape.
  if (gHoldFlags == gMsgBarCache.hold) return 0;
  gMsgBarCache.hold = gHoldFlags;
  const bool paused = (gHoldFlags & 1) != 0;
  // Runs without a screen see the lamp in the host log.
  static int32_t loggedLamp = -1;
  // Logged only when the lamp itself changes; the starting -1 makes the first call log its state
  // too.
  if (loggedLamp != (paused ? 1 : 0)) HostLogEvent("pause", paused ? "on" : "off");
  loggedLamp = paused ? 1 : 0;
  if (gSprites != nullptr) GfxDrawShape(&gMsgBarView, gSprites, paused ? 0 : 1, 619, 3);
  gMsgBarDirty = true;
  return -1;
}
