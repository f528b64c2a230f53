// The shared frame of the editing screens: three panes into the back
// buffer, each copied to the display only when its dialog redrew, a focus
// frame around the pane that takes the keyboard, and the side selector.
#include "editor/ed_frame.h"

#include <cctype>
#include <cstring>

#include "editor/ed_daylight.h"
#include "editor/ed_map.h"
#include "editor/ed_report.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "platform/ctl.h"
#include "platform/cursor.h"
#include "platform/gui_style.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "platform/ui_draw.h"
#include "platform/ui_gui.h"

char gEdMapTitle[kEdMapTitleChars] = "NONE";

namespace {

constexpr int32_t kKeyEnter = 13, kKeyEscape = 27, kKeyAltTab = 421;


// The order matters: an item's index is the value EdSideRadio stores in gEdSide, 0 for AXIS and 1
// for ALLIES.
RadioItem gSideItems[2] = {{30, 50, "AXIS", 0, 0}, {30, 65, "ALLIES", 0, 0}};
CtlRadioGroup gSideRadio{{nullptr, CTL_RADIO_GROUP}, 2, gSideItems, EdSideRadio};
CtlFrame gSideFrame{{&gSideRadio, CTL_FRAME}, 15, 40, 90, 82, "Change Side"};

// Both edges count as inside: a pane at x 429 with width 211 takes 429 to 639.
bool Inside(const Dialog* d, int32_t x, int32_t y) {
  return x >= d->x && x <= d->x + d->width - 1 && y >= d->y && y <= d->y + d->height - 1;
}

Dialog* Pane(const EdPaneScreen* s, int32_t focus) {
  if (focus == EDFOCUS_MAP) return &gEdMapPane;
  return focus == EDFOCUS_LOWER ? s->lower : s->right;
}

void UpdatePane(const EdPaneScreen* s, int32_t focus) {
  if (focus == EDFOCUS_MAP) EdFrameUpdateMap(s);
  else EdFrameUpdatePanel(s, Pane(s, focus));
}

void CopyPane(const Dialog* d) {
  UiUpdateRect(&gScreenView, d->x, d->y, d->x + d->width - 1, d->y + d->height - 1);
}

}  // namespace

// Points at the frame, whose next is the radio, so linking this one control brings in both.
Control* const gEdSideSelector = &gSideFrame;

void EdFrameBegin(EdPaneScreen* s, int32_t id) {
  InputEvent move{};
  move.kind = INP_EV_MOVE;
  InpGetMousePos(&move.x, &move.y);
  // Posts a move at the present pointer position, so the new screen learns where the pointer is
  // before the user moves it.
  InpPostEvent(&move);
  gEdScreenRequest = id;
  DlgAreaClear();
  EdStatusInvalidate();
  // With live at 0 the panes still draw into the back buffer, but nothing is copied to the display
  // until EdFrameOpen has finished its first update.
  s->live = 0;
}

void EdFrameOpen(EdPaneScreen* s, bool shade) {
  gCurView = &gScreenView;
  DlgOpen(s->right);
  DlgOpen(&gEdMapPane);
  DlgOpen(s->lower);
  // Setting the focus also marks all three panes for redraw, so the update that follows draws each
  // of them.
  EdFrameSetFocus(s, EDFOCUS_RIGHT);
  s->update();
  // Set only after the first update; the display then gets the finished picture in one piece, with
  // the shading already applied.
  s->live = -1;
  if (shade) EdPaletteShade();
  UiShowBitmap(&gBackBuffer, 0, 0);
}

void EdFrameUpdate(EdPaneScreen* s) {
  EdMessageShow();
  EdFrameUpdatePanel(s, s->right);
  EdFrameUpdateMap(s);
  EdFrameUpdatePanel(s, s->lower);
}

void EdFrameUpdateMap(const EdPaneScreen* s) {
  InputEvent here{};
  InpGetMousePos(&here.x, &here.y);
  // The pointer position is handed to the map on every update, not only when a mouse event
  // arrives.
  EdMapMouse(&here);
  int32_t drew = 0;
  DlgUpdate(&gEdMapPane, &drew);
  if (drew != 0 && s->live != 0) {
    EdMapRedraw(nullptr);
    CopyPane(&gEdMapPane);
  }
}

void EdFrameUpdatePanel(const EdPaneScreen* s, Dialog* panel) {
  int32_t drew = 0;
  DlgUpdate(panel, &drew);
  if (drew != 0 && s->live != 0) CopyPane(panel);
}

void EdFrameSetFocus(EdPaneScreen* s, int32_t focus) {
  s->focus = focus;
  for (int32_t pane : {EDFOCUS_MAP, EDFOCUS_LOWER, EDFOCUS_RIGHT}) {
    Dialog* d = Pane(s, pane);
    // All three are redrawn, since the pane that loses the focus must get its ordinary frame
    // colour back.
    d->redraw = -1;
    const int32_t colour = pane == focus ? gGuiColours.normal[2] : gGuiColours.normal[1];
    CtlDrawFocusRect(&d->view, 2, 2, d->width - 4, d->height - 4, colour, 0);
  }
}

void EdFrameMouse(EdPaneScreen* s, const InputEvent* event) {
  // A right-button release never reaches a pane.
  if ((event->kind & INP_EV_RIGHT_UP) != 0) return;
  if ((event->kind & INP_EV_LEFT_DOWN) != 0) {
    // The two panes without the focus, in the order the focus gives.
    static constexpr int32_t kOrder[3][2] = {{EDFOCUS_RIGHT, EDFOCUS_LOWER},
                                             {EDFOCUS_RIGHT, EDFOCUS_MAP},
                                             {EDFOCUS_MAP, EDFOCUS_LOWER}};
    // The focus is the row index, so it must be 0 to 2. With the focus on the map, row 0 tries the
    // right pane and then the lower one; a click in the focused pane changes nothing here.
    for (int32_t pane : kOrder[s->focus]) {
      if (Inside(Pane(s, pane), event->x, event->y)) {
        EdFrameSetFocus(s, pane);
        break;
      }
    }
  }
  InputEvent copy = *event;
  // Uses the focus as it stands after the click, so the click that selects a pane also acts on the
  // control under it.
  DlgHandleInput(Pane(s, s->focus), &copy);
  UpdatePane(s, s->focus);
  if (s->focus == EDFOCUS_MAP) EdMapMouse(&copy);
}

void EdFrameKey(EdPaneScreen* s, int32_t key, const InputEvent* event) {
  // Dropped before the dialog sees them, so neither key can act on a pane.
  if (key == kKeyEnter || key == kKeyEscape) return;
  if (key == kKeyAltTab) {
    int32_t next = s->focus + 1;
    if (next > EDFOCUS_LOWER) next = EDFOCUS_MAP;
    EdFrameSetFocus(s, next);
  }
  InputEvent copy = *event;
  DlgHandleInput(Pane(s, s->focus), &copy);
  UpdatePane(s, s->focus);
}

void EdFrameLeave(EdPaneScreen* s) {
  DlgClose(s->right);
  DlgClose(&gEdMapPane);
  DlgClose(s->lower);
  InpSetCursor(0, 15);
}

int32_t EdSideRadio(int32_t set, Control*, int32_t value) {
  // Reading (set 0), or a value other than 0 and 1, skips the block and just returns the present
  // side.
  if (set != 0 && (value == 0 || value == 1)) {
    gEdSide = static_cast<uint8_t>(value);
    gEdScreen = -1;
    // The side must be stored first, because the base, ship and task force are all looked up by
    // it.
    gEdBase = EdBaseFirstOfSide(gEdSide);
    gEdShip = gEdSideRange[gEdSide][0];
    // The side's first ship is negative when it has none; it must not be used as an index, so the
    // task force becomes -1 as well.
    gEdTf = gEdShip < 0 ? -1 : gEdShips[gEdSide][gEdShip].taskForce;
  }
  return gEdSide;
}

void EdEnableAll(Control* first) {
  // The kind decides which cast is valid; frames and title bars are passed over. The list must end
  // in a null next.
  for (Control* c = first; c != nullptr; c = c->next) {
    if (c->kind == CTL_BUTTON) static_cast<CtlButton*>(c)->disabled = 0;
    if (c->kind == CTL_RADIO_GROUP) {
      auto* r = static_cast<CtlRadioGroup*>(c);
      for (int32_t i = 0; i < r->count; ++i) r->items[i].disabled = 0;
    }
    if (c->kind == CTL_TEXT_FIELD || c->kind == CTL_NUMBER_FIELD) static_cast<CtlField*>(c)->disabled = 0;
  }
}

void EdLinkControls(Control* const* controls, int32_t count, Control* tail) {
  // Three controls A, B, C become A, B, C, tail. With a count of 0 nothing is written, so the tail
  // is not linked either.
  for (int32_t i = 0; i < count; ++i) controls[i]->next = i + 1 < count ? controls[i + 1] : tail;
}

void EdCopyUpper(char* out, int32_t size, const char* text, int32_t chars) {
  int32_t i = 0;
  // The count is tested before the character is read, so a text filling all `chars` places needs
  // no terminator. Size 5 with "bismarck" gives "BISM"; size must be at least 1 for the closing
  // zero.
  for (; i < size - 1 && i < chars && text[i] != 0; ++i)
    out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  out[i] = 0;
}
