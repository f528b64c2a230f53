// The status bar at the top of the flag bridge, ship bridge and air ops:
// station name, date, sunrise, sunset and weather, redrawn when one changed.
#include <cstdio>

#include "core/msgbar.h"
#include "core/msgbar_parts.h"
#include "core/session.h"
#include "core/world/calendar.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/ui_draw.h"

namespace {

// Indexed by gClock.month, which counts from 0, so 0 is JAN.
constexpr const char* kMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr const char* kWindForces[13] = {
    "CALM",        "LIGHT AIR",     "LIGHT BREEZE", "GENTLE BREEZE", "MOD BREEZE",
    "FRESH BREEZE", "STRONG BREEZE", "MODERATE GALE", "FRESH GALE",  "STRONG GALE",
    "WHOLE GALE",  "STORM",         "CYCLONE"};
constexpr const char* kCloudCovers[4] = {"CLEAR", "PARTLY CLOUDY", "CLOUDY", "OVERCAST"};
constexpr int32_t kTextY = 5;

struct StatusValues {
  int32_t day, month, year;
  int32_t sunriseHour, sunriseMinute, sunsetHour, sunsetMinute;
  int32_t wind, cloud;
  // Compares all nine fields, so a field added to the struct takes part in the redraw test without
  // further code.
  bool operator==(const StatusValues&) const = default;
};
StatusValues gShown{-1, -1, -1, -1, -1, -1, -1, -1, -1};

// Keeps table indexes in range: with top 12, -1 gives 0 and 14 gives 12.
int32_t Clamp(int32_t v, int32_t top) { return v < 0 ? 0 : (v > top ? top : v); }

}  // namespace

// One field that cannot match is enough to make the whole comparison fail.
void MsgStatusInvalidate() { gShown.day = -1; }

void MsgStatusBarDraw() {
  const StatusValues now{gClock.day,
                         gClock.month,
                         gClock.year,
                         gDaylight[DAYLIGHT_SUNRISE][0],
                         gDaylight[DAYLIGHT_SUNRISE][1],
                         gDaylight[DAYLIGHT_SUNSET][0],
                         gDaylight[DAYLIGHT_SUNSET][1],
                         gWeather.windForce,
                         gWeather.cloudCover};
  // Without a view the values are not stored, so the drawing stays due until a view exists.
  if (now == gShown || gCurView == nullptr) return;
  gShown = now;

  const View* view = gCurView;
  // The picture goes down first, replacing the old texts along with the background.
  MsgBarDecodePicture(".\\ART\\MESSAGE2.PCX", view);
  MsgBarText(view, 209, kTextY, "SUNRISE");
  MsgBarText(view, 296, kTextY, "SUNSET");
  MsgBarText(view, 380, kTextY, "WEATHER");
  // The station is not among the compared values; its name changes only because each enter calls
  // MsgStatusInvalidate.
  const char* station = gStationRequested == STATION_FLAG_BRIDGE   ? "FLAGBRIDGE"
                        : gStationRequested == STATION_SHIP_BRIDGE ? "BRIDGE"
                        : gStationRequested == STATION_AIR_OPS     ? "AIROPS"
                                                                   : "";
  MsgBarText(view, 5, kTextY, station, true);

  char text[32];
  // The year counts from 1939: 3 gives 42. The limit of 60 gives 99, the last two-digit result
  // before the century would turn.
  std::snprintf(text, sizeof text, "%02d %s %02d", Clamp(now.day, 99), kMonths[Clamp(now.month, 11)],
                (39 + Clamp(now.year, 60)) % 100);
  MsgBarTextCentred(view, 147, 58, kTextY, text);
  std::snprintf(text, sizeof text, "%02d:%02d", Clamp(now.sunriseHour, 99), Clamp(now.sunriseMinute, 99));
  MsgBarTextCentred(view, 257, 36, kTextY, text);
  std::snprintf(text, sizeof text, "%02d:%02d", Clamp(now.sunsetHour, 99), Clamp(now.sunsetMinute, 99));
  MsgBarTextCentred(view, 341, 36, kTextY, text);
  MsgBarTextCentred(view, 435, 104, kTextY, kWindForces[Clamp(now.wind, 12)]);
  MsgBarTextCentred(view, 540, 97, kTextY, kCloudCovers[Clamp(now.cloud, 3)]);
  // Only the bar's own rows, 0 to 19, are sent to the screen.
  UiUpdateRect(view, 0, 0, 639, 19);
}
