// The status bar.
#include <cstdio>
#include <cstring>

#include "editor/ed_controls.h"
#include "editor/ed_daylight.h"
#include "editor/ed_report.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "platform/gfx.h"
#include "platform/gui_style.h"
#include "platform/kit.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "platform/ui_gui.h"

namespace {

// Paints the strip at the top of the screen, but only when a value shown in it has changed.
// EdMessageShow gathers the current values into a Shown, compares it with the one last drawn and
// returns early if they match; otherwise it repaints picture and texts and updates that strip of
// the display. The screen's name is not among the compared values, so a change of screen alone
// needs EdStatusInvalidate before the next call.
constexpr int32_t kTextY = 5;
constexpr int32_t kBarLastRow = 17;

// The defaulted comparison covers every field. A new value on the bar must be added here and, in
// the same position, to `now` in EdMessageShow, or its changes will not repaint the bar.
struct Shown {
  int32_t day, month, year;
  int32_t sunriseHour, sunriseMinute, hour, minute, sunsetHour, sunsetMinute;
  int32_t wind, cloud;
  bool operator==(const Shown&) const = default;
};
Shown gShown{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
bool gDrew = false;

void Text(const View* view, int32_t x, const char* text, bool highlight = false) {
  if (gFontS != nullptr) GfxDrawString(view, x, kTextY, gFontS, text, highlight ? gGuiRemapAlt : gGuiRemap);
}

// Centred in `width` pixels from x; a wider text starts at x.
void Centred(const View* view, int32_t x, int32_t width, const char* text) {
  const int32_t w = gFontS != nullptr ? UiTextWidth(gFontS, text) : 0;
  // A text 30 pixels wide in a 36 pixel space at 102 starts at 105.
  Text(view, w < width ? x + (width - w) / 2 : x, text);
}

void Time(int32_t hour, int32_t minute, char (&out)[8]) {
  char h[3], m[3];
  EdTwoDigits(hour, h);
  EdTwoDigits(minute, m);
  std::snprintf(out, sizeof out, "%s:%s", h, m);
}

void DrawPicture(const View* view) {
  const char* path = ".\\ART\\MESSAGE3.PCX";
  const int32_t size = KitFileSize(path);
  void* image = size > 0 ? KitReadFile(path) : nullptr;
  // Without the picture the bar is filled with colour 0, and the texts are still drawn over it.
  if (image == nullptr) {
    GfxFillView(view, 0);
    return;
  }
  GfxDecodePcx(view, static_cast<const uint8_t*>(image), size);
  KitFree(image);
}

}  // namespace

void EdTwoDigits(int32_t value, char (&out)[3]) {
  char text[16];
  // Adding 100 supplies the leading zero: 7 becomes 107, whose last two digits are 07.
  std::snprintf(text, sizeof text, "%d", value + 100);
  // A value below -100 or above 899 has no two-digit form; its last two
  // digits stand for it.
  const int32_t n = static_cast<int32_t>(std::strlen(text));
  // The guard covers a sum of one digit, where n - 2 would be -1.
  out[0] = text[n - 2 < 0 ? 0 : n - 2];
  out[1] = text[n - 1];
  out[2] = '\0';
}

// One field that cannot match is enough to make the whole comparison fail.
void EdStatusInvalidate() { gShown.day = -1; }
bool EdStatusDrewLast() { return gDrew; }

void EdMessageShow() {
  const Weather w = gEdTail.weather;
  const Shown now{gEdStart.day,       gEdStart.month,         gEdStart.year,           gEdDaylight.sunriseHour,
                  gEdDaylight.sunriseMinute, gEdStart.hour,   gEdStart.minute,         gEdDaylight.sunsetHour,
                  gEdDaylight.sunsetMinute,  w.windForce,     w.cloudCover};
  // Cleared before the early return, so EdStatusDrewLast reports on the latest call only.
  gDrew = false;
  if (now == gShown) return;
  gShown = now;
  gDrew = true;

  const View bar{&gBackBuffer, 0, 0, GFX_SCREEN_WIDTH - 1, kBarLastRow};
  DrawPicture(&bar);
  Text(&bar, 209, "SUNRISE");
  Text(&bar, 296, "SUNSET");
  Text(&bar, 380, "WEATHER");
  static const char* const kScreenNames[4] = {"SHIP", "TF", "BASE", "SUB OPS"};
  // A request outside 0 to 3 has no name here and leaves the space blank.
  if (gEdScreenRequest >= 0 && gEdScreenRequest < 4) Text(&bar, 5, kScreenNames[gEdScreenRequest], true);

  char text[40];
  char time[8];
  Time(now.hour, now.minute, time);
  Centred(&bar, 102, 36, time);
  char day[3];
  EdTwoDigits(now.day, day);
  // Years are stored relative to 39, so a stored 3 is printed as 42.
  std::snprintf(text, sizeof text, "%s %s %d", day, EdMonthName(now.month), now.year + 39);
  Centred(&bar, 147, 58, text);
  Time(now.sunriseHour, now.sunriseMinute, time);
  Centred(&bar, 257, 36, time);
  Time(now.sunsetHour, now.sunsetMinute, time);
  Centred(&bar, 341, 36, time);
  Centred(&bar, 435, 104, EdWindForceName(now.wind));
  Centred(&bar, 540, 97, EdVisibilityName(now.cloud));
  UiUpdateRect(&gScreenView, 0, 0, GFX_SCREEN_WIDTH - 1, kBarLastRow);
}
