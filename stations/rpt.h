// The reports of the REPORTS menu.
#pragma once

// The VISIBILITY report dialog; CmdVisibility runs it.
void RptVisibilityDialog();
// The STATISTICS and SHIP ARRIVAL reports.
void RptShowStatistics();
void RptShowReinforcements();
