// The customizer pages (station 15), on which the player edits the settings
// of either side.
#pragma once

// Runs the customizer modally; returns when it is closed.
void CustRunDialog();
