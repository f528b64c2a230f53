// Small pieces shared by many dialogs: the YES and NO answers, the list
// pick, the value callbacks that bind radio groups to the shared working
// values, the notice box through which player-facing problems are reported,
// and the question asked before a file is overwritten. (The OK and CANCEL
// callbacks, CmdOk and CmdCancel, are the dialog manager's: platform/dlg.h.)
#pragma once

#include <cstdint>

#include "platform/ctl.h"
#include "platform/dlg.h"

// Working values of the small dialogs. A caller copies what it edits into
// them before running the dialog and back afterwards; a list pick leaves its
// row in [2]. One small dialog uses them at a time.
inline constexpr int32_t UI_SCRATCH_VALUES = 5;
extern int32_t gDlgScratch[UI_SCRATCH_VALUES];

// The notice box's three lines (null shows as empty).
extern const char* gMsgBoxLines[3];

// A shared text area: the overwrite question is composed here (and other
// dialogs' texts); no two users are open at once.
inline constexpr int32_t UI_TEXT_AREA_BYTES = 1280;
extern char gUiTextArea[UI_TEXT_AREA_BYTES];

// Buttons of the confirmations: YES 2, NO 1.
int32_t UiReturnYes(Control* control);
int32_t UiReturnNo(Control* control);
// A list box's select action: the row into gDlgScratch[2]; -1 closes.
int32_t UiListPick(Control* control, int32_t row);
// A button that closes a picker without a pick: gDlgScratch[2] := -1; -1.
int32_t UiListPickClear(Control* control);

// Value callbacks of radio groups: when set is not 0 the value is stored
// into the member's working value; the working value is returned.
int32_t UiGameSpeedValue(int32_t set, Control* control, int32_t value);   // [2]
int32_t UiSoundValue(int32_t set, Control* control, int32_t value);       // [2]
int32_t UiMusicValue(int32_t set, Control* control, int32_t value);       // [3]
int32_t UiVoiceValue(int32_t set, Control* control, int32_t value);       // [4]
int32_t CmdOptAground(int32_t set, Control* control, int32_t value);      // [0]
int32_t CmdOptCollision(int32_t set, Control* control, int32_t value);    // [1]
int32_t CmdOptBaseSearch(int32_t set, Control* control, int32_t value);   // [3]
int32_t CmdOptAutoCombat(int32_t set, Control* control, int32_t value);   // [4]
int32_t UiRandomTypeValue(int32_t set, Control* control, int32_t value);  // [2]
int32_t UiRandomSizeValue(int32_t set, Control* control, int32_t value);  // [3]
int32_t UiFormationValue(int32_t set, Control* control, int32_t value);   // [2]
int32_t UiScratch2Value(int32_t set, Control* control, int32_t value);    // [2]
int32_t UiScratch3Value(int32_t set, Control* control, int32_t value);    // [3]
int32_t UiScratch4Value(int32_t set, Control* control, int32_t value);    // [4]

// The PRIORITY MESSAGE box, run modally until CONTINUE or its close box;
// returns the dialog's result (DLG_RESULT_CANCEL).
int32_t UiMessageBox(const char* line1, const char* line2, const char* line3);
const char* UiMessageBoxLine1(Control* control);
const char* UiMessageBoxLine2(Control* control);
const char* UiMessageBoxLine3(Control* control);
extern Dialog gMsgBoxDialog;

// The FILE EXISTS! question "DO YOU WANT TO OVERWRITE <name>?": -2 for YES,
// -3 for NO.
int32_t UiConfirmOverwrite(const char* name);
const char* UiOverwriteText(Control* control);
extern Dialog gOverwriteDialog;
