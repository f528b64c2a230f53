// The CONTROLS dialogs (DESCRIPTION, DATES and TIMES, WEATHER, SOUND
// CONTROL), the NEW SCENARIO dialog, and the rules by which their step
// buttons move each value. The number fields of DATES and TIMES and of
// WEATHER take no typed keys: every value they store comes out of a rule.
#pragma once

#include <cstdint>

// The editor's working values of its small dialogs: [0] the NEW map choice
// and a report's pick, [0] and [1] the SOUND CONTROL radios.
inline constexpr int32_t kEdDlgScratchValues = 2;
extern int32_t gEdDlgScratch[kEdDlgScratchValues];

// Names: month 0..11 ("JAN"), wind force 0..10 ("CALM"), visibility 0..3
// ("CLEAR"); "" outside the tables.
const char* EdMonthName(int32_t month);
const char* EdWindForceName(int32_t force);
const char* EdVisibilityName(int32_t cloud);
// Days of month 1..12 in two-digit year 39..46 (29 in February 1940, 1944
// and 1946).
int32_t EdDaysInMonth(int32_t month, int32_t year);
// The wind-speed band of a force 0..10, knots inclusive.
int32_t EdWindSpeedLowest(int32_t force);
int32_t EdWindSpeedHighest(int32_t force);

// Step rules: the value after a step of +1 or -1.
int32_t EdStepHour(int32_t hour, int32_t step);          // wraps 0..23
int32_t EdStepMinute(int32_t minute, int32_t step);      // wraps 0..59
int32_t EdStepYear(int32_t year, int32_t step);          // kept within 39..45
int32_t EdStepMonth(int32_t month, int32_t step);        // wraps 1..12
int32_t EdStepDay(int32_t day, int32_t month, int32_t year, int32_t step);  // wraps 1..days
int32_t EdDayInMonth(int32_t day, int32_t month, int32_t year);  // at most the month's last day
int32_t EdStepForce(int32_t force, int32_t step);        // wraps 0..10
int32_t EdSpeedIntoBand(int32_t speed, int32_t force);
int32_t EdStepVisibility(int32_t cloud, int32_t step);   // wraps 0..3
int32_t EdStepDirection(int32_t direction, int32_t step);  // wraps 0..359
int32_t EdStepSpeed(int32_t speed, int32_t force, int32_t step);  // within the force's band

void EdDescriptionDialog();
void EdDatesDialog();
void EdWeatherDialog();
void EdSoundDialog();
// FILE/NEW: the map choice, then a new scenario on it.
void EdNewCmd();

// The dialogs' records, for the layout test.
struct Dialog;
extern Dialog gEdDescriptionDialog;
extern Dialog gEdDatesDialog;
extern Dialog gEdWeatherDialog;
extern Dialog gEdSoundDialog;
extern Dialog gEdNewDialog;
extern Dialog gEdSaveDialog;
