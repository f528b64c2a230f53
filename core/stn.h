// The station switch: opens, updates and closes the station screens by
// station number (STATION_). A station change is a request in
// gStationRequested that the next session pass carries out.
#pragma once

#include <cstdint>

// Opens the requested station. The customizer (15) and submarine operations
// (16) run here as modal dialogs; then the station shown before them is
// requested again and entered afresh.
void StnEnter();
// The per-pass update of the shown station; runs only while no change is
// pending. A ship station requested without a current ship is turned into
// the flag bridge, which the next pass then enters.
void StnUpdate();
// Closes the given station; -1 means the requested one.
void StnLeave(int32_t station);

// Sets all 256 palette entries to black through the driver.
void StnBlackPalette();
