// Submarine operations (station 16): a full-screen modal dialog that shows
// the player's submarine patrols over the theatre's 4 x 3 patrol areas and
// sends each one to another area.
#pragma once

#include <cstdint>

struct Control;
struct Dialog;
struct InputEvent;
struct View;

// Runs the SUB OPS dialog; returns when it is closed. CANCEL puts every
// patrol of both sides back as it was when the dialog opened.
void SubRunOpsDialog();
// The menu's request of station 16.
void SubOpsMenuItem();

// The pieces of the dialog.
inline constexpr int32_t kSubStateNotInPlay = -1;
inline constexpr int32_t kSubStateOnPatrol = 0;
inline constexpr int32_t kSubStateInTransit = 1;
inline constexpr int32_t kSubStateAtBase = 2;
inline constexpr int32_t kSubStateSunk = 3;

extern Dialog gSubOpsDialog;
// The chosen submarine of the player's side, -1 none.
extern int32_t gSubSelected;

// Lists the player's submarines in play (neither sunk nor out of play).
void SubBuildList();
// The list's action: chooses the submarine of the row.
int32_t SubSelect(Control* control, int32_t row);
// The dialog's draw hook: follows the list's selection and redraws the map.
void SubListChanged(View* view, Control* control, int32_t subIndex, InputEvent* last);
// The SET PATROL AREA radio group: sends the chosen submarine to the area.
int32_t SubSetPatrolArea(int32_t set, Control* control, int32_t item);
const char* SubPatrolAreaText(Control* control);
const char* SubStatusText(Control* control);
// The whole theatre with the patrol areas and the submarines on patrol in
// each; the other map windows' view is left as it was.
void SubDrawAreaMap();
