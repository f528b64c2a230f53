// What the flag bridge's files share beyond map/fb.h: the station's own
// state and the table of panel records by mode.
#pragma once

#include <cstdint>

struct Dialog;

struct FbStationState {
  int32_t drawnButton[9];
  int32_t bottomOpen;    // -1 while a bottom panel is open
  int32_t dirty[4];      // by FBPANE_: copy the whole pane at the end of the update
  int32_t holdSnapshot;  // gHoldFlags at the last periodic map redraw
  int32_t lastOrdinaryRight = 1;
  int32_t ordinaryClose = -1;  // -1 the last right panel closed was ordinary, 0 a target pane
};
extern FbStationState gFb;

bool FbIsTargetPane(int32_t mode);
// The panel mode a button opens, and whether it is a bottom mode.
int32_t FbButtonMode(int32_t button);
bool FbButtonIsBottom(int32_t button);
// The button of a right mode, -1 for the target panes.
int32_t FbRightButton(int32_t mode);
// The record of a right mode for the current unit, null when the mode has
// none (not built, or not for this kind of unit).
Dialog* FbPanelRecord(int32_t mode);
Dialog* FbBottomRecord(int32_t mode);
// Writes the callbacks of a target pane and rebuilds an ordinary panel's
// lists as it opens.
void FbWireRightPanel(int32_t mode);
// The open panel's values against the world (a game second's refresh).
void FbRightRefresh(int32_t mode);
void FbBottomReset();
void FbBottomRefresh();
// A pick made on the map while a target pane waits, handed to its callback.
void FbRightPick(int32_t mode);
// The three flags of a waiting pick cleared together.
void FbClearPick();
