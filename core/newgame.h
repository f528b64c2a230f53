// The new-battle chain that the main menu opens: difficulty, side, and then
// either the scenario picker (shipped ".SCN" or the player's ".SCU" files,
// with a preview of each file's header) or the random battle, whose two
// halves come from two random files of one family. A cancel anywhere
// returns -3 with nothing loaded; 0 means a battle was loaded.
#pragma once

#include <cstdint>

#include "platform/ctl.h"
#include "platform/dlg.h"

// The last choices of the random-battle dialogs, offered again next time:
// type 0 CAMPAIGN, 1 SCENARIO; size 0 SMALL, 1 LARGE.
extern int32_t gRandomType;
extern int32_t gRandomSize;

// which 1: the shipped scenarios; any other value: the player's own.
int32_t GameNewDialog(int32_t which);
// gDifficulty := 0, then the chosen 0 (BEGINNER) .. 3 (EXPERT); 0 or -3.
int32_t GameDifficultyDialog();
// gPlayerSide := 0 for AXIS, 1 for ALLIES; 0 or -3.
int32_t GameSideDialog();
// The picker over "SCENARIO\*.SCN" or "SCENARIO\*.SCU"; loads the chosen
// file. 0, or -3 when cancelled, nothing could be listed or read, or the
// file was refused.
int32_t ScenPickDialog();
int32_t ScenPickUserDialog();
// Difficulty, side, the kind of random battle, then one random file of the
// family loaded and side 1 of another (or the same) merged over it.
int32_t ScenRandomBattle();

// The picker's state over gFileNames: the listed count and the previewed
// index, and the dialog that NEXT and PREVIOUS redraw (the game's picker,
// or a picker of the editor that shares the callbacks).
extern int32_t gPickCount;
extern int32_t gPickIndex;
extern Dialog* gPickDialog;
// Lists the files of the pattern into gFileNames, sorts them and previews
// the first that can be opened; false when there is none.
bool ScenPickList(const char* pattern);
// Previews the file at gPickIndex: reads its header (start and end dates,
// theatre, description, ships) into the live globals. False when the file
// cannot be opened.
bool ScenPreviewNext();
// From gPickIndex, steps by +1 or -1 (wrapping) until a file previews; the
// file at gPickIndex itself is tried first when `first` is set. At most one
// pass over the list: false when no file can be opened.
bool ScenPreviewSearch(int32_t step, bool first);
// NEXT and PREVIOUS: the next or previous file that previews, sound 6, the
// dialog redrawn; 0 keeps it open (-3 when no file can be read any more).
int32_t ScenPickNext(Control* control);
int32_t ScenPickPrevious(Control* control);
// The preview's texts: "MONTH D, YYYY HH:MM - MONTH D, YYYY HH:MM", and the
// description line of the text control (64 characters a line).
const char* ScenPickDrawDates(Control* control);
const char* ScenPickTexts(Control* control);
// Radio value on gUseScenarioSettings: CURRENT 0, SCENARIO 1.
int32_t GameCustomizerSwitch(int32_t set, Control* control, int32_t value);

// The records, for the layout checks.
extern Dialog gDifficultyDialog;
extern Dialog gSideDialog;
extern Dialog gScenPickDialog;
extern Dialog gRandomTypeDialog;
extern Dialog gRandomSizeDialog;
