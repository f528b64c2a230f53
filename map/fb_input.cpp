// The flag bridge's keys and mouse: the panel keys and buttons, the focus
// keys, and the hand-over of events to the panes.
#include <cctype>

#include "map/fb.h"
#include "map/fb_parts.h"
#include "map/map.h"
#include "platform/dlg.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "stations/look.h"

namespace {

// Turns the player's keys and mouse events into panel changes and pane input. Letter keys and left
// clicks on free hot areas end in ButtonAct, which swaps the bottom or the right panel. A key goes
// on to the one pane that has the focus, while a mouse event is offered to the map first and then
// to the open right and bottom panels. Both entry points work on a copy of the event, because the
// dialog code receives it through a pointer it may write to.
constexpr uint16_t kAltTab = 0x100 + 165;

bool PickWaiting() { return gMapPickIdle == 0; }

// The left and top edges count as inside, the right and bottom ones do not. The map test 0, 19,
// 429, 330 takes x 0 to 428 and y 19 to 348, so x 429, where the navigation panel starts, is
// outside.
bool Inside(const InputEvent* e, int32_t x, int32_t y, int32_t w, int32_t h) {
  return e->x >= x && e->x < x + w && e->y >= y && e->y < y + h;
}
bool LeftPress(const InputEvent* e) { return (e->kind & INP_EV_LEFT_DOWN) != 0; }

// The panel of a button, when the button may act now.
bool ButtonAct(int32_t button) {
  // A refusal changes nothing and returns false; FbHandleKey uses that to let some keys through to
  // the focused pane.
  if (PickWaiting() || !FbButtonOffered(button)) return false;
  const int32_t mode = FbButtonMode(button);
  if (FbButtonIsBottom(button)) {
    if (gFbBottomMode == mode || FbBottomRecord(mode) == nullptr) return false;
    // Relies on the bottom buttons having consecutive numbers from FBBUTTON_VIEW to FBBUTTON_FUEL.
    // A button that is off stays off; the others are released.
    for (int32_t b = FBBUTTON_VIEW; b <= FBBUTTON_FUEL; ++b)
      if (b != button && gFbButtonState[b] != kFbButtonOff) gFbButtonState[b] = kFbButtonUp;
    FbSetBottomPanel(mode);
    return true;
  }
  if (gFbRightMode == mode || FbPanelRecord(mode) == nullptr) return false;
  FbSetRightPanel(mode);
  return true;
}

void ToPane(int32_t kind, InputEvent* event) {
  switch (kind) {
    case FBPANE_MAP:
      DlgHandleInput(&gMapPane, event);
      FbMapPaneUpdate(0);
      break;
    case FBPANE_BOTTOM:
      if (gFb.bottomOpen != 0 && gFbBottomPanel != nullptr) {
        DlgHandleInput(gFbBottomPanel, event);
        FbBottomPanelUpdate(0);
      }
      break;
    case FBPANE_RIGHT:
      if (gFbRightMode != 0 && gFbRightPanel != nullptr) {
        DlgHandleInput(gFbRightPanel, event);
        FbRightPanelUpdate(0);
      }
      break;
    default:
      break;
  }
}

// The bearing and zoom keys of the VIEW strip; true when the key was one.
bool ViewKey(uint16_t key) {
  if (gFbBottomMode != FBBOTTOM_VIEW || gFb.bottomOpen == 0) return false;
  switch (key) {
    case ',': LookRotateBearing(-1); break;
    case '.': LookRotateBearing(1); break;
    case '<': LookRotateBearing(-10); break;
    case '>': LookRotateBearing(10); break;
    case '/': if (gViewZoom < 3) ++gViewZoom; break;
    case '?': if (gViewZoom > 0) --gViewZoom; break;
    default: return false;
  }
  gViewPanel.redraw = -1;
  return true;
}

// A slot out of range gives 0, the same value that marks an empty slot.
int32_t FocusedKind() { return gFbFocusSlot >= 0 && gFbFocusSlot < kFbPaneSlots ? FbPaneStack[gFbFocusSlot] : 0; }

}  // namespace

void FbHandleKey(uint16_t key, const InputEvent* event) {
  InputEvent copy = event != nullptr ? *event : InputEvent{};
  // Codes from 0x100 up become 0 and match no letter, which also keeps toupper inside the range it
  // is defined for.
  const int32_t letter = key < 0x100 ? std::toupper(key) : 0;
  bool pass = true;
  ViewKey(key);
  switch (letter) {
    case 'V':
      // The strip of the VIEW panel needs a task force (and its ship).
      pass = !(FbCurrentBase() < 0 && ButtonAct(FBBUTTON_VIEW));
      break;
    case 'R':
      pass = !ButtonAct(FBBUTTON_CARGO);
      break;
    case 'F':
      pass = !(FbCurrentBase() < 0 && ButtonAct(FBBUTTON_FUEL));
      break;
    case 'S':
      ButtonAct(FBBUTTON_SHIPS);
      break;
    case 'C':
      ButtonAct(FBBUTTON_CONTACTS);
      break;
    case 'A':
      ButtonAct(FBBUTTON_AIR_OPS);
      break;
    case 'O':
      if (FbCurrentBase() >= 0) ButtonAct(FBBUTTON_COMBAT);
      break;
    case 'N':
      ButtonAct(FBBUTTON_NAV);
      break;
    case 'B':
      ButtonAct(FBBUTTON_BASE);
      break;
    default:
      if (key == 0x1B || key == 0x0D) return;
      if (key == kAltTab && gFbFocusSlot >= 0) {
        int32_t slot = gFbFocusSlot;
        // Steps to the next filled slot, wrapping from the last one to 0. The bound ends the
        // search after one full round, back on the starting slot if no other is filled.
        for (int32_t i = 0; i < kFbPaneSlots; ++i) {
          slot = (slot + 1) % kFbPaneSlots;
          if (FbPaneStack[slot] != 0) break;
        }
        FbFocusPane(FbPaneStack[slot]);
      }
      break;
  }
  if (pass) ToPane(FocusedKind(), &copy);
}

void FbHandleMouse(const InputEvent* event) {
  if (event == nullptr) return;
  if ((event->kind & INP_EV_RIGHT_UP) != 0) return;
  InputEvent e = *event;
  if (FocusedKind() != FBPANE_MAP && LeftPress(&e) && Inside(&e, 0, 19, 429, 330)) FbFocusPane(FBPANE_MAP);
  DlgHandleInput(&gMapPane, &e);
  FbMapPaneUpdate(0);
  // A nonzero answer means the map took the event, so neither the panels nor the buttons get it.
  if (MapHandleMouse(&e) != 0) return;
  if (gFbRightMode != 0 && gFbRightPanel != nullptr) {
    const Dialog* d = gFbRightPanel;
    // The focus moves before the hand-over, so the click that selects a panel also works inside
    // it.
    if (FocusedKind() != FBPANE_RIGHT && LeftPress(&e) && Inside(&e, d->x, d->y, d->width, d->height))
      FbFocusPane(FBPANE_RIGHT);
    ToPane(FBPANE_RIGHT, &e);
  }
  if (gFb.bottomOpen != 0 && gFbBottomPanel != nullptr) {
    const Dialog* d = gFbBottomPanel;
    if (FocusedKind() != FBPANE_BOTTOM && LeftPress(&e) && Inside(&e, d->x, d->y, d->width, d->height))
      FbFocusPane(FBPANE_BOTTOM);
    ToPane(FBPANE_BOTTOM, &e);
  }
  const int32_t hit = DlgAreaHitTest(e.x, e.y);
  if (hit < 0 || (gHotAreas.areas[hit].flags & HOT_ENABLED) == 0 || !LeftPress(&e)) return;
  const HotArea& area = gHotAreas.areas[hit];
  if (area.control != nullptr || area.owner != nullptr) return;  // a pane's own area
  if (area.subIndex == FBBUTTON_NAV && FbCurrentBase() >= 0) return;
  ButtonAct(area.subIndex);
}
