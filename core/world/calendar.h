// The game's calendar: the running clock as calendar counters, the end date
// of the battle and the length of each month.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The running clock, second first, as the saved games hold it.
struct GameClock {
  int16_t second;  // 0..59
  int16_t minute;  // 0..59
  int16_t hour;    // 0..23
  int16_t day;     // day of the month from 1
  int16_t month;   // 0..11
  int16_t year;    // year index, 0 = 1939
};
static_assert(sizeof(GameClock) == 12);

// A date year first, as the scenario files hold the start and end dates.
struct CalendarDate {
  int16_t year;  // year index, 0 = 1939
  int16_t month;
  int16_t day;
  int16_t hour;
  int16_t minute;
  int16_t second;  // not used by the end date
};
static_assert(sizeof(CalendarDate) == 12);
static_assert(offsetof(CalendarDate, minute) == 8);

#pragma pack(pop)

extern GameClock gClock;
extern CalendarDate gEndDate;

// Days per month for the years 1939..1945 by year index; February has 29 in
// 1940 and 1944.
inline constexpr int32_t kCalendarYears = 7;
extern const int32_t gDaysInMonth[kCalendarYears][12];

// Days of the month; years past the table follow the same leap-year rule
// (every fourth year), so a battle running past 1945 keeps a true calendar.
int32_t ClockDaysInMonth(int32_t year, int32_t month);
