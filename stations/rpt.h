// The reports of the REPORTS menu: VISIBILITY (how far ships of each size
// class see one another now, and the current ship's radar), SHIP ARRIVAL
// (the player's ships still to come) and STATISTICS (the current ship's
// shots and hits by weapon group). Each is a small modal dialog.
#pragma once

#include <cstdint>

struct Control;
struct Dialog;

// The VISIBILITY report dialog; CmdVisibility runs it.
void RptVisibilityDialog();
// The STATISTICS report of the current ship; nothing without one.
void RptShowStatistics();
// Fills the SHIP ARRIVAL rows and runs the report.
void RptShowReinforcements();

extern Dialog gRptVisibilityDialog;
extern Dialog gRptArrivalDialog;
extern Dialog gRptStatisticsDialog;

// The SHIP ARRIVAL rows (into the shared file-name table); the row count.
int32_t RptBuildArrivalRows();

// The texts of the fields.
const char* UiSurfRadarLabel(Control* control);
const char* UiAirRadarLabel(Control* control);
const char* UiShipSurfRadarName(Control* control);
const char* UiShipAirRadarName(Control* control);
// Hits x 100 / fired of a weapon group of the current ship, fired 0 as 1.
int32_t RptStatPercent(int32_t group);
