// The dialog manager. Dialogs, panels and most station screens are static
// Dialog records with a list of Control records (platform/ctl.h). The
// manager opens a record (pixels of its own or a place in another view),
// draws it and registers its hot areas, feeds it input events, runs one pass
// of its work at a time and closes it again; run modally, it owns the
// program thread until an action gives a result.
#pragma once

#include <cstdint>

#include "platform/gfx.h"
#include "platform/hot.h"
#include "platform/inp.h"

struct Dialog;

// The common head of every control record; the kind's fields follow in the
// kind's record (platform/ctl.h).
struct Control {
  Control* next;  // null ends the dialog's list
  int32_t kind;   // CTL_
};

// Messages that the manager sends to a control's handler.
inline constexpr int32_t DLG_MSG_DRAW_REGISTER = 1;
inline constexpr int32_t DLG_MSG_PRESSED = 2;
inline constexpr int32_t DLG_MSG_RELEASED = 3;
inline constexpr int32_t DLG_MSG_HELD = 4;
inline constexpr int32_t DLG_MSG_REDRAW = 5;

// Results; any other non-zero value is the action's own.
inline constexpr int32_t DLG_RESULT_NONE = 0;
inline constexpr int32_t DLG_RESULT_NO_AREAS = -1;
inline constexpr int32_t DLG_RESULT_OK = -2;
inline constexpr int32_t DLG_RESULT_CANCEL = -3;

// The keyboard word of the activation event that the manager posts to itself.
inline constexpr int32_t DLG_KEY_ACTIVATE = 0xFFFF;
// Input flags while a dialog is open: keys, moves, left press and release,
// right release.
inline constexpr int32_t DLG_INPUT_FLAGS = 0x8017;
// Centiseconds between the repeats of a held area.
inline constexpr int32_t DLG_REPEAT_CS = 16;

// A control kind's message handler: non-zero when it drew something.
using DlgHandlerFn = int32_t (*)(View* view, Dialog* dialog, Control* control, int32_t message,
                                 int32_t subIndex, int32_t focus, InputEvent* last);
// A control kind's action: the dialog's new result.
using DlgActionFn = int32_t (*)(View* view, Dialog* dialog, Control* control, int32_t subIndex,
                                InputEvent* last);
// Called after every pass that drew, before presenting; control null when
// the pass only redrew.
using DlgHookFn = void (*)(View* view, Control* control, int32_t subIndex, InputEvent* last);

struct Dialog {
  // Set in the data.
  int32_t x, y;  // on the screen, or in the target view's bitmap
  int32_t width, height;
  Control* controls = nullptr;
  // Null: pixels of its own, presented on the screen at (x, y). Else drawn
  // into this view's bitmap at (x, y) and never presented by the manager.
  View* target = nullptr;
  DlgHookFn hook = nullptr;
  // Run-time state.
  int32_t redraw = 0;  // non-zero: the next pass redraws every control
  int32_t result = 0;  // DLG_RESULT_
  Bitmap bitmap{};   // own pixels, or a copy of the target's bitmap record
  View view{};       // where the controls draw
  // Areas, relative to the dialog's first hot area; -1 none.
  int32_t hover = 0;
  int32_t previousHover = 0;
  int32_t targetArea = 0;  // receives the pending message
  int32_t pressed = 0;
  int32_t focus = 0;
  int32_t firstArea = 0;  // global index, recomputed on every input and pass
  int32_t previousFocus = 0;
  int32_t message = 0;   // pending DLG_MSG_, 0 none
  int32_t activate = 0;  // -1: the target's action runs in the next pass
  int32_t autoRepeat = 0;
  int32_t savedFlags = 0;
  int32_t areaCount = 0;
  int32_t repeatClock = 0;
  InputEvent lastEvent{};
};

// While either is set, opening and closing an own-pixel dialog neither
// captures nor restores the screen: gPulldownOpen (-1 while the menu bar
// has a pull-down open) and gDlgKeepScreen (a notice box shown over a dialog
// whose owner redraws it afterwards).
extern int32_t gPulldownOpen;
extern uint8_t gDlgKeepScreen;

int32_t DlgRunModal(Dialog* dialog);
void DlgOpen(Dialog* dialog);
void DlgHandleInput(Dialog* dialog, InputEvent* event);
int32_t DlgUpdate(Dialog* dialog, int32_t* drew);
void DlgClose(Dialog* dialog);
int32_t DlgRegisterControls(View* view, Dialog* dialog);
int32_t DlgControlDisabled(const Control* control, int32_t subIndex);
int32_t DlgFirstAreaIndex(const Dialog* dialog);

// The OK and CANCEL buttons' callbacks: sound effect 6 and -2, 7 and -3.
int32_t CmdOk(Control* control);
int32_t CmdCancel(Control* control);

// The platform cannot reach the sound library; the program installs its
// effect player (id, pan, unused) here. Until it does, effects are silent.
using DlgSoundRoutine = void (*)(int32_t id, int32_t pan, int32_t unused);
void DlgSetSoundRoutine(DlgSoundRoutine routine);
void DlgPlaySound(int32_t id);

// For the control kinds: the dialog's area at a relative index (null when it
// is not one of the dialog's), and whether the focus area belongs to the
// control (and, when subIndex is not -1, is that sub-index).
HotArea* DlgArea(const Dialog* dialog, int32_t relative);
bool DlgIsFocused(const Dialog* dialog, const Control* control, int32_t focus, int32_t subIndex);
// Adds a control's area in screen coordinates (the dialog's x and y added),
// owned by the dialog.
void DlgAddArea(Dialog* dialog, Control* control, int32_t subIndex, int32_t x0, int32_t y0,
                int32_t x1, int32_t y1, int32_t hotKey, int32_t focusLink, uint8_t flags);
// The relative index that the next registered area of the dialog will get.
int32_t DlgNextArea(const Dialog* dialog);
// Puts the dialog's pixels on the screen (own pixels at (x, y), a target's
// rectangle at the same place).
void DlgPresent(const Dialog* dialog);
