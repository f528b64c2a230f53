// DATES and TIMES, and WEATHER: number fields moved only by their step
// buttons, each through its rule.
#include <cstdio>
#include <cstdlib>

#include "editor/ed_controls.h"
#include "editor/ed_daylight.h"
#include "editor/ed_scen.h"
#include "platform/ctl.h"
#include "platform/dlg.h"

namespace {

// One date of the dialog: its numbers and the texts its fields show.
struct DateFields {
  // Every text below must hold its longest value and the terminator: two digits in 3 bytes, a
  // three-letter month name in 5.
  int32_t hour, minute, day, month, year;  // month 1..12, year two digits
  char hourText[3], minuteText[3], dayText[3], monthText[5], yearText[3];
};
// The dialog's fields point straight into these texts, so a date is replaced in place and the
// records keep static storage.
DateFields gDates[2];  // start, end

// Rebuilds all five texts from the numbers. EdMonthName counts months from 0, so month 12 here
// asks for name 11.
void Show(DateFields& d) {
  std::snprintf(d.hourText, sizeof d.hourText, "%d", d.hour);
  std::snprintf(d.minuteText, sizeof d.minuteText, "%d", d.minute);
  std::snprintf(d.dayText, sizeof d.dayText, "%d", d.day);
  std::snprintf(d.monthText, sizeof d.monthText, "%s", EdMonthName(d.month - 1));
  std::snprintf(d.yearText, sizeof d.yearText, "%d", d.year);
}

// The calendar record counts months from 0 and years from 39: a stored month 11 and year 2 become
// 12 and 41. The texts are arrays inside the struct, so they travel with the returned copy.
DateFields FromDate(const CalendarDate& c) {
  DateFields d{};
  d.hour = c.hour;
  d.minute = c.minute;
  d.day = c.day;
  d.month = c.month + 1;
  d.year = c.year + 39;
  Show(d);
  return d;
}

// The reverse of FromDate: month 12 and year 41 go back to 11 and 2. The record's seconds are left
// to the caller.
void ToDate(const DateFields& d, CalendarDate& c) {
  c.hour = static_cast<int16_t>(d.hour);
  c.minute = static_cast<int16_t>(d.minute);
  c.year = static_cast<int16_t>(d.year - 39);
  c.month = static_cast<int16_t>(d.month - 1);
  c.day = static_cast<int16_t>(d.day);
}

enum DateField { HOUR, MINUTE, DAY, MONTH, YEAR };

// The step callback receives only a control and a step, so the date and the field are fixed at
// compile time and each number field gets a function of its own.
template <int32_t Date, DateField Field>
void StepDate(Control*, int32_t step) {
  if (step == 0) return;  // the end of an edit: nothing was typed
  DateFields& d = gDates[Date];
  switch (Field) {
    case HOUR: d.hour = EdStepHour(d.hour, step); break;
    case MINUTE: d.minute = EdStepMinute(d.minute, step); break;
    // The day wraps at the length of the month and year now shown, so both go into the rule.
    case DAY: d.day = EdStepDay(d.day, d.month, d.year, step); break;
    case MONTH:
      d.month = EdStepMonth(d.month, step);
      // The new month can be shorter than the old one: 31 JAN 41 stepped up would read 31 FEB, and
      // is cut to 28.
      d.day = EdDayInMonth(d.day, d.month, d.year);
      break;
    case YEAR: d.year = EdStepYear(d.year, step); break;
  }
  // The fields draw the texts, not the numbers, so a step shows only after the texts are rebuilt
  // and the dialog is marked for redraw.
  Show(d);
  gEdDatesDialog.redraw = -1;
}

// Field widths for two digits, for the three digits of a wind direction and for a month name.
constexpr int32_t kTwo = 18, kThree = 26, kFour = 28;

// The controls are defined from the last to the first, because each one holds the address of the
// next. The list is entered at the title bar, defined last, and ends here. A control put in
// between needs the link of the one defined after it changed.
CtlButton gDatesOk{{nullptr, CTL_BUTTON}, 166, 154, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gDatesCancel{{&gDatesOk, CTL_BUTTON}, 68, 154, 58, "CANCEL", CmdCancel, 0, 0, 0};
// The number after the width is the size of the text buffer and must follow the array sizes in
// DateFields.
CtlField gEndYear{{&gDatesCancel, CTL_NUMBER_FIELD}, 240, 120, kTwo, 3, gDates[1].yearText, StepDate<1, YEAR>};
CtlField gEndMonth{{&gEndYear, CTL_NUMBER_FIELD}, 200, 120, kFour, 5, gDates[1].monthText, StepDate<1, MONTH>};
CtlField gEndDay{{&gEndMonth, CTL_NUMBER_FIELD}, 170, 120, kTwo, 3, gDates[1].dayText, StepDate<1, DAY>};
CtlField gEndMinute{{&gEndDay, CTL_NUMBER_FIELD}, 220, 55, kTwo, 3, gDates[1].minuteText, StepDate<1, MINUTE>};
CtlField gEndHour{{&gEndMinute, CTL_NUMBER_FIELD}, 185, 55, kTwo, 3, gDates[1].hourText, StepDate<1, HOUR>};
CtlField gStartYear{{&gEndHour, CTL_NUMBER_FIELD}, 100, 120, kTwo, 3, gDates[0].yearText, StepDate<0, YEAR>};
CtlField gStartMonth{{&gStartYear, CTL_NUMBER_FIELD}, 60, 120, kFour, 5, gDates[0].monthText, StepDate<0, MONTH>};
CtlField gStartDay{{&gStartMonth, CTL_NUMBER_FIELD}, 30, 120, kTwo, 3, gDates[0].dayText, StepDate<0, DAY>};
CtlField gStartMinute{{&gStartDay, CTL_NUMBER_FIELD}, 80, 55, kTwo, 3, gDates[0].minuteText, StepDate<0, MINUTE>};
CtlField gStartHour{{&gStartMinute, CTL_NUMBER_FIELD}, 45, 55, kTwo, 3, gDates[0].hourText, StepDate<0, HOUR>};
CtlFrame gEndDateFrame{{&gStartHour, CTL_FRAME}, 160, 105, 280, 145, "End Date"};
CtlFrame gEndTimeFrame{{&gEndDateFrame, CTL_FRAME}, 160, 45, 280, 85, "End Time"};
CtlFrame gStartDateFrame{{&gEndTimeFrame, CTL_FRAME}, 20, 105, 140, 145, "Start Date"};
CtlFrame gStartTimeFrame{{&gStartDateFrame, CTL_FRAME}, 20, 45, 140, 85, "Start Time"};
CtlTitleBar gDatesTitle{{&gStartTimeFrame, CTL_TITLE_BAR}, "DATES and TIMES", nullptr};

// WEATHER: force and visibility show names, their numbers kept apart.
struct WeatherFields {
  int32_t force, cloud, direction, speed;
  // Sized for three digits of direction, up to 359, and two digits of speed, each with its
  // terminator. The names are cut at 15 characters.
  char forceText[16], cloudText[16], directionText[4], speedText[3];
};
WeatherFields gWeatherFields;

// Marks the redraw itself, so both the step callbacks and the opening of the dialog need only this
// one call.
void ShowWeather() {
  WeatherFields& w = gWeatherFields;
  std::snprintf(w.forceText, sizeof w.forceText, "%s", EdWindForceName(w.force));
  std::snprintf(w.cloudText, sizeof w.cloudText, "%s", EdVisibilityName(w.cloud));
  std::snprintf(w.directionText, sizeof w.directionText, "%d", w.direction);
  std::snprintf(w.speedText, sizeof w.speedText, "%d", w.speed);
  gEdWeatherDialog.redraw = -1;
}

void StepForce(Control*, int32_t step) {
  if (step == 0) return;
  gWeatherFields.force = EdStepForce(gWeatherFields.force, step);
  // Each force has its own band of speeds, so a new force can leave the old speed outside it. The
  // speed is brought into the new band before anything is shown.
  gWeatherFields.speed = EdSpeedIntoBand(gWeatherFields.speed, gWeatherFields.force);
  ShowWeather();
}
void StepCloud(Control*, int32_t step) {
  if (step == 0) return;
  gWeatherFields.cloud = EdStepVisibility(gWeatherFields.cloud, step);
  ShowWeather();
}
void StepDirection(Control*, int32_t step) {
  if (step == 0) return;
  gWeatherFields.direction = EdStepDirection(gWeatherFields.direction, step);
  ShowWeather();
}
void StepSpeed(Control*, int32_t step) {
  if (step == 0) return;
  // The speed moves only inside the band of the current force; to get beyond it the force must be
  // stepped first.
  gWeatherFields.speed = EdStepSpeed(gWeatherFields.speed, gWeatherFields.force, step);
  ShowWeather();
}

CtlButton gWeatherOk{{nullptr, CTL_BUTTON}, 166, 154, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gWeatherCancel{{&gWeatherOk, CTL_BUTTON}, 68, 154, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlField gSpeedField{{&gWeatherCancel, CTL_NUMBER_FIELD}, 200, 120, kTwo, 3, gWeatherFields.speedText, StepSpeed};
CtlField gDirectionField{{&gSpeedField, CTL_NUMBER_FIELD}, 45, 120, kThree, 4, gWeatherFields.directionText,
                         StepDirection};
// This field and the force field are number fields that show names: the step callback changes the
// number and ShowWeather puts the matching name in the text.
CtlField gCloudField{{&gDirectionField, CTL_NUMBER_FIELD}, 170, 55, 95, 16, gWeatherFields.cloudText, StepCloud};
CtlField gForceField{{&gCloudField, CTL_NUMBER_FIELD}, 30, 55, 95, 16, gWeatherFields.forceText, StepForce};
CtlFrame gSpeedFrame{{&gForceField, CTL_FRAME}, 160, 105, 280, 145, "Wind Speed"};
CtlFrame gDirectionFrame{{&gSpeedFrame, CTL_FRAME}, 20, 105, 140, 145, "Wind Direction"};
CtlFrame gCloudFrame{{&gDirectionFrame, CTL_FRAME}, 160, 45, 280, 85, "Visibility"};
CtlFrame gForceFrame{{&gCloudFrame, CTL_FRAME}, 20, 45, 140, 85, "Beaufort Scale"};
CtlTitleBar gWeatherTitle{{&gForceFrame, CTL_TITLE_BAR}, "WEATHER", nullptr};

// Runs a dialog whose number fields take the step buttons only.
int32_t RunStepOnly(Dialog* dialog) {
  // The flag is global, so it is set just for the modal run and cleared whatever the result. Left
  // on, it would keep typed keys out of number fields in dialogs opened later.
  gEdSpinOnly = -1;
  const int32_t result = DlgRunModal(dialog);
  gEdSpinOnly = 0;
  return result;
}

}  // namespace

// Defined outside the unnamed namespace, because the header declares both records extern and the
// step callbacks above use them through those declarations.
Dialog gEdDatesDialog{170, 60, 300, 180, &gDatesTitle, nullptr, nullptr};
Dialog gEdWeatherDialog{170, 60, 300, 180, &gWeatherTitle, nullptr, nullptr};

// Edits working copies in gDates; the scenario's own dates change only on OK, so CANCEL needs
// nothing undone.
void EdDatesDialog() {
  gDates[0] = FromDate(gEdStart);
  gDates[1] = FromDate(gEdEnd);
  if (RunStepOnly(&gEdDatesDialog) == DLG_RESULT_OK) {
    ToDate(gDates[0], gEdStart);
    // The dialog has no field for seconds, so the start is put on a whole minute.
    gEdStart.second = 0;
    ToDate(gDates[1], gEdEnd);
    // The start date must be stored by now, since the light times are looked up from gEdStart. The
    // shading comes after, as it reads those light times.
    EdSetDaylight();
    EdPaletteShade();
    gEdMapStale = 1;
  }
  // Runs after CANCEL too, and then works from the unchanged start time.
  EdUpdateVisibility();
}

void EdWeatherDialog() {
  // A copy taken before the dialog runs; it also supplies the members that have no field here.
  const Weather w = gEdTail.weather;
  gWeatherFields.force = w.windForce;
  gWeatherFields.cloud = w.cloudCover;
  // The cast drops any fraction, so a direction of 45.7 is shown as 45 and OK stores 45.0.
  gWeatherFields.direction = static_cast<int32_t>(w.windDirection);
  gWeatherFields.speed = w.windSpeed;
  ShowWeather();
  if (RunStepOnly(&gEdWeatherDialog) != DLG_RESULT_OK) return;
  // Starts from the old weather, so members without a field keep their values when the whole
  // record is written back.
  Weather out = w;
  out.windForce = static_cast<uint8_t>(gWeatherFields.force);
  out.cloudCover = static_cast<int16_t>(gWeatherFields.cloud);
  out.windDirection = static_cast<float>(gWeatherFields.direction);
  out.windSpeed = gWeatherFields.speed;
  gEdTail.weather = out;
  gEdMapStale = 1;
}
