// The station switch: opens, updates and closes the station screens by
// station number (STATION_). A station change is a request in
// gStationRequested that the next session pass carries out.
#pragma once

#include <cstdint>

#include "core/world/world.h"

struct InputEvent;

// The routines of one station; nullptr where the station has none. A modal
// station (the customizer, SUB OPS) has only `modal`, which runs its dialog
// until it is closed.
struct StnRoutines {
  void (*enter)();
  void (*update)();
  void (*leave)();
  void (*key)(uint16_t key, const InputEvent* event);
  void (*mouse)(const InputEvent* event);
  void (*modal)();
};

// Everything the session calls of the stations: each station's routines by
// number, and the two views it drives whichever station is shown.
struct StnTable {
  StnRoutines stations[kStationCount];
  // Once per unheld pass before the simulation work: moves the outside
  // view's event camera.
  void (*passStart)();
  // Once at the start of every new session: centres the map view on the
  // current base or ship.
  void (*battleStart)();
};

// The game's stations, and the table the session uses: the game's, unless
// a test points it at its own.
extern const StnTable gStnGameTable;
extern const StnTable* gStnTable;

// The routines of a station number in the table in use; none for a number
// outside it.
const StnRoutines& StnRoutinesOf(int32_t station);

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
