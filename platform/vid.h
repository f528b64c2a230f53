// The video driver binding: the program's copy of the driver module's
// 13-entry table, through which it reaches the screen. The table and the
// slot numbers are the host interface's (platform/host/host.h).
#pragma once

#include <cstdint>

#include "platform/host/host.h"

// The program's copy of the table, filled once by VidBindDriver.
extern VideoDriverTable gVidTable;

// The driver module's file name, as the start-up chose it (8.3 and its
// terminator).
inline constexpr int32_t VID_DRIVER_FILE_BYTES = 13;
extern char gVidDriverFile[VID_DRIVER_FILE_BYTES];

// Copies the 13 entries of the module's table into gVidTable. Checks
// nothing; called once, after the module is loaded and before any other use
// of the driver.
void VidBindDriver(const VideoDriverTable* table);

// Whether a driver is bound, so that dialogs can be shown. Without one (the
// data-set builders, simulation tests) a question to the player takes the
// answer of a player who closes it.
bool VidDisplayUp();

// Calls the table's first entry as if it returned a text and copies that
// text into a name buffer, which it returns. Neither program uses it; with
// slot 0 returning the mode's ScreenInfo it reads that record's bytes, and
// never more of them than the record holds.
const char* VidDriverName(const VideoDriverTable* table);
