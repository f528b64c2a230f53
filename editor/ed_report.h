// What the editor shows of the scenario outside its screens' panels: the
// status bar on the top 18 rows (screen name, start time and date, sunrise,
// sunset, weather), redrawn only when a value it shows changed, and the four
// list reports of the side being edited, from which a pick jumps to a base,
// task force or ship.
#pragma once

#include <cstdint>

// Draws the status bar when one of its values differs from those drawn
// last; EdStatusInvalidate makes the next call draw it.
void EdMessageShow();
void EdStatusInvalidate();
// True when the last EdMessageShow drew the bar.
bool EdStatusDrewLast();

// Two digits of a number, as value + 100 with its first digit dropped.
void EdTwoDigits(int32_t value, char (&out)[3]);

// The reports: build the rows, run the list and act on a pick.
void EdReportReinforcements();
void EdReportBases();
void EdReportTaskForces();
void EdReportShips();

// The rows of each report as the lists show them, for the side being
// edited; the count is returned. The arrival rows go into the file-name
// table, the others into gEdReportRows, and gEdReportIndex gives each
// row's base, task force or ship.
enum EdReport : int32_t { EDREPORT_ARRIVALS, EDREPORT_BASES, EDREPORT_TASK_FORCES, EDREPORT_SHIPS };
inline constexpr int32_t kEdReportRows = 700;
inline constexpr int32_t kEdReportRowBytes = 100;
extern char gEdReportRows[kEdReportRows][kEdReportRowBytes];
extern int32_t gEdReportIndex[kEdReportRows];
int32_t EdReportBuild(EdReport report);
// What a pick of `row` of the report does to the selection and the screen.
void EdReportPick(EdReport report, int32_t row);
