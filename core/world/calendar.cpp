/*
 * Holds the game clock and end date, and looks month lengths up in a table, computing them for
 * years outside it.
 */
#include "core/world/calendar.h"

GameClock gClock;
CalendarDate gEndDate;

#define CLOCK_YEAR(feb) {31, feb, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}
const int32_t gDaysInMonth[kCalendarYears][12] = {
    CLOCK_YEAR(28), CLOCK_YEAR(29), CLOCK_YEAR(28), CLOCK_YEAR(28), CLOCK_YEAR(28), CLOCK_YEAR(29), CLOCK_YEAR(28),
};
#undef CLOCK_YEAR

int32_t ClockDaysInMonth(int32_t year, int32_t month) {
  if (month < 0 || month > 11) return 31;
  if (year >= 0 && year < kCalendarYears) return gDaysInMonth[year][month];
  // Year 0 is 1939, so year 9 is 1948 and gets 29 days.
  const bool leap = (1939 + year) % 4 == 0;
  return month == 1 ? (leap ? 29 : 28) : gDaysInMonth[0][month];
}
