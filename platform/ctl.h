// The 15 control kinds of the dialogs. Each kind is a record that begins
// with the Control head (platform/dlg.h), a message handler that draws it,
// registers its hot areas and reacts to the manager's messages, and for the
// kinds that act an action that gives the dialog its result. Coordinates in
// a record are relative to the dialog's top-left corner; the controls' data
// live in the owners' variables and are reached through callbacks.
#pragma once

#include <cstdint>

#include "platform/dlg.h"
#include "platform/font.h"

inline constexpr int32_t CTL_LABEL = 0;
inline constexpr int32_t CTL_LINE = 1;
inline constexpr int32_t CTL_FRAME = 2;
inline constexpr int32_t CTL_TITLE_BAR = 3;
inline constexpr int32_t CTL_CUSTOM_DRAW = 4;
inline constexpr int32_t CTL_DYNAMIC_TEXT = 5;
inline constexpr int32_t CTL_BUTTON = 6;
inline constexpr int32_t CTL_CHECK_BOX = 7;
inline constexpr int32_t CTL_RADIO_GROUP = 8;
inline constexpr int32_t CTL_TEXT_FIELD = 9;
inline constexpr int32_t CTL_NUMBER_FIELD = 10;
inline constexpr int32_t CTL_LIST_BOX = 11;
inline constexpr int32_t CTL_HEADING_DIAL = 12;
inline constexpr int32_t CTL_BUTTON_GROUP = 13;
inline constexpr int32_t CTL_AREA = 14;
inline constexpr int32_t CTL_KIND_COUNT = 15;

// Marks the next letter of a label as its hot key (underlined).
inline constexpr char CTL_HOTKEY_MARK = 11;

// Callbacks. Those that act (and the dynamic text's) run with every hot
// area disabled one level, so that they may run dialogs of their own.
using CtlResultFn = int32_t (*)(Control* control);                       // close, button
using CtlCheckFn = int32_t (*)(int32_t set, Control* control);           // toggles when set
using CtlRadioFn = int32_t (*)(int32_t set, Control* control, int32_t item);
using CtlTextFn = const char* (*)(Control* control);
// Text field: called with delta 0 when the edit ends. Number field: +1 up
// arrow, -1 down arrow, 0 at the end of editing; keeps the buffer's number in
// range.
using CtlFieldFn = void (*)(Control* control, int32_t delta);
using CtlSelectFn = int32_t (*)(Control* control, int32_t row);
using CtlDrawFn = void (*)(View* view, Control* control);

struct CtlLabel : Control {
  int32_t x, y;
  const char* text;
  int32_t font = 0;
  int32_t alternate = 0;  // non-zero: through the alternate colour table
};

struct CtlLine : Control {
  int32_t x0, y0, x1, y1;
  int32_t colour;  // index into the normal colour set
};

struct CtlFrame : Control {
  int32_t x0, y0, x1, y1;
  const char* title;  // null none
};

struct CtlTitleBar : Control {
  const char* title;
  CtlResultFn close = nullptr;  // null: no close box
};

struct CtlCustomDraw : Control {
  CtlDrawFn draw;
};

inline constexpr int32_t CTL_ALIGN_RIGHT = 0;
inline constexpr int32_t CTL_ALIGN_LEFT = 1;
inline constexpr int32_t CTL_ALIGN_CENTRE = 2;
struct CtlDynamicText : Control {
  int32_t x0, y0, x1, y1;
  CtlTextFn text;
  int32_t font = 0;
  int32_t alternate = 0;
  int32_t alignment = CTL_ALIGN_RIGHT;
};

struct CtlButton : Control {
  int32_t x, y, width;
  const char* label;
  CtlResultFn callback = nullptr;
  int32_t hotKey = 0;
  int32_t active = 0;  // non-zero: drawn in the active colour set
  int32_t disabled = 0;
};

struct CtlCheckBox : Control {
  int32_t x, y;
  const char* label;
  CtlCheckFn value;
  int32_t hotKey = 0;
  int32_t disabled = 0;
};

struct RadioItem {
  int32_t x, y;
  const char* label;
  int32_t hotKey = 0;
  int32_t disabled = 0;
};
struct CtlRadioGroup : Control {
  int32_t count;
  RadioItem* items;
  CtlRadioFn value;
};

struct CtlHeadingDial;
// Text fields (CTL_TEXT_FIELD) and number fields (CTL_NUMBER_FIELD).
struct CtlField : Control {
  int32_t x, y, width;
  int32_t size;  // bytes of the buffer, terminator included
  char* buffer;
  CtlFieldFn callback = nullptr;  // done (text) or value (number); null none
  int32_t hotKey = 0;
  int32_t disabled = 0;
  int32_t caret = 0;
  int32_t length = 0;
  int32_t spare = 0;
  CtlHeadingDial* dial = nullptr;  // number field: the dial linked at open
};

inline constexpr int32_t CTL_LIST_ROWS = 9;
inline constexpr int32_t CTL_LIST_ROW_HEIGHT = 14;
struct CtlListBox : Control {
  int32_t x, y, width;
  const char* items;  // the first item's text
  int32_t stride;     // bytes from one item's text to the next
  int32_t count;
  CtlSelectFn select;
  CtlField* field = nullptr;  // linked text field, null none
  int32_t hotKey = 0;
  int32_t disabled = 0;
  int32_t top = 0;
  int32_t selected = -1;  // -1 none
};

struct CtlHeadingDial : Control {
  int32_t cx, cy;
  CtlField* field;     // the linked number field
  int32_t reference = -1;  // whole degrees, -1 none
  int32_t disabled = 0;
};

struct GroupItem {
  int32_t x, y, width;
  const char* label;
  int32_t up, down, left, right;  // item reached by that arrow key, -1 none
  int32_t hotKey = 0;
  int32_t disabled = 0;
};
struct CtlButtonGroup : Control {
  int32_t count;
  GroupItem* items;
  CtlSelectFn callback;  // with the current item
  int32_t current = 0;
};

struct CtlArea : Control {
  int32_t x0, y0, x1, y1;
  DlgHandlerFn handler;
  DlgActionFn action;
  int32_t hotKey = 0;
  int32_t spare = 0;
};

// The kinds' tables, indexed by kind; kinds without an action have null.
extern const DlgHandlerFn gCtlHandlers[CTL_KIND_COUNT];
extern const DlgActionFn gCtlActions[CTL_KIND_COUNT];

int32_t CtlLabelProc(View*, Dialog*, Control*, int32_t, int32_t, int32_t, InputEvent*);
int32_t CtlLineProc(View*, Dialog*, Control*, int32_t, int32_t, int32_t, InputEvent*);
int32_t CtlFrameProc(View*, Dialog*, Control*, int32_t, int32_t, int32_t, InputEvent*);
int32_t CtlTitleBarProc(View*, Dialog*, Control*, int32_t, int32_t, int32_t, InputEvent*);
int32_t CtlCustomProc(View*, Dialog*, Control*, int32_t, int32_t, int32_t, InputEvent*);
int32_t CtlDynTextProc(View*, Dialog*, Control*, int32_t, int32_t, int32_t, InputEvent*);
int32_t CtlButtonProc(View*, Dialog*, Control*, int32_t, int32_t, int32_t, InputEvent*);
int32_t CtlCheckBoxProc(View*, Dialog*, Control*, int32_t, int32_t, int32_t, InputEvent*);
int32_t CtlRadioProc(View*, Dialog*, Control*, int32_t, int32_t, int32_t, InputEvent*);
int32_t CtlTextFieldProc(View*, Dialog*, Control*, int32_t, int32_t, int32_t, InputEvent*);
int32_t CtlNumberFieldProc(View*, Dialog*, Control*, int32_t, int32_t, int32_t, InputEvent*);
int32_t CtlListBoxProc(View*, Dialog*, Control*, int32_t, int32_t, int32_t, InputEvent*);
int32_t CtlDialProc(View*, Dialog*, Control*, int32_t, int32_t, int32_t, InputEvent*);
int32_t CtlButtonGroupProc(View*, Dialog*, Control*, int32_t, int32_t, int32_t, InputEvent*);
int32_t CtlAreaProc(View*, Dialog*, Control*, int32_t, int32_t, int32_t, InputEvent*);

int32_t CtlTitleBarAct(View*, Dialog*, Control*, int32_t, InputEvent*);
int32_t CtlButtonAct(View*, Dialog*, Control*, int32_t, InputEvent*);
int32_t CtlCheckBoxAct(View*, Dialog*, Control*, int32_t, InputEvent*);
int32_t CtlRadioAct(View*, Dialog*, Control*, int32_t, InputEvent*);
int32_t CtlListBoxAct(View*, Dialog*, Control*, int32_t, InputEvent*);
int32_t CtlButtonGroupAct(View*, Dialog*, Control*, int32_t, InputEvent*);
int32_t CtlAreaAct(View*, Dialog*, Control*, int32_t, InputEvent*);

// List-box parts: the selection into the linked field; the scroll arrows'
// areas enabled while they can scroll.
void CtlListCopyToField(View* view, CtlListBox* list);
void CtlListUpdateArrows(CtlListBox* list, int32_t subIndex);
// The button group's armed word and the list's double-click memory.
extern int32_t gBtnGroupArmed;
extern int32_t gListLastRow;
extern uint32_t gListLastClick;
inline constexpr uint32_t CTL_DOUBLE_CLICK_CS = 50;

// The edit loops: they own the program thread until the field is left.
void CtlEditText(View* view, Dialog* dialog, CtlField* field);
void CtlEditNumber(View* view, Dialog* dialog, CtlField* field);
void CtlDrawCaret(Dialog* dialog, CtlField* field, int32_t on);
inline constexpr uint32_t CTL_CARET_BLINK_CS = 33;
// The editor's flag: while not 0 the number edit loop ignores keys and no
// caret is drawn. The game never sets it.
extern int32_t gEdSpinOnly;

// Runs a callback with every hot area disabled one level.
template <typename F>
auto CtlWithAreasDisabled(F f) {
  DlgAreaDisableAll();
  struct Enable {
    ~Enable() { DlgAreaEnableAll(); }
  } enable;
  return f();
}
