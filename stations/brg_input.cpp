// The ship bridge's keys and mouse: the outside strip's keys, the panel and
// sub-panel keys and buttons, the focus key, and the hand-over of events to
// the three windows.
#include "core/snd.h"
#include "map/map.h"
#include "platform/dlg.h"
#include "platform/inp.h"
#include "stations/brg.h"
#include "stations/brg_parts.h"
#include "stations/look.h"

namespace {

bool LeftPress(const InputEvent* e) { return (e->kind & INP_EV_LEFT_DOWN) != 0; }
// All four edges count as inside, so callers pass the last pixel and not a width.
bool Inside(const InputEvent* e, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return e->x >= x0 && e->x <= x1 && e->y >= y0 && e->y <= y1;
}

bool ViewOpen() { return gBrg.subOpen && gBrgSubPanelNo == BRGSUB_VIEW; }
bool PanelShown(int32_t n) { return gBrg.rightOpen && BrgPanelNumber(gBrgPanel) == n; }

// A status panel the key or button may open now.
bool PanelOffered(int32_t n) { return gBrgPanelAvail[n - 1] != 0 && !PanelShown(n) && gMapPickIdle != 0; }

void TurnView(int16_t degrees) {
  LookRotateBearing(degrees);
  SndPlayEffect(36, 64, 64);
  gViewPanel.redraw = -1;
}

void ZoomView(int16_t step) {
  const int32_t zoom = gViewZoom + step;
  // Zoom stays within 0 to 3. A step up from 3 gives 4 and is cut back to 3, though the sound and
  // redraw still follow.
  gViewZoom = static_cast<int16_t>(zoom < 0 ? 0 : zoom > 3 ? 3 : zoom);
  SndPlayEffect(36, 64, 64);
  gViewPanel.redraw = -1;
}

// The station's own keys; false when the key is not one of them or its
// condition fails.
bool StationKey(uint16_t key) {
  switch (key) {
    // With the view closed the key is declined, so BrgKey passes it to the focused window.
    case ',': if (!ViewOpen()) return false; TurnView(-1); return true;
    case '<': if (!ViewOpen()) return false; TurnView(-10); return true;
    case '.': if (!ViewOpen()) return false; TurnView(1); return true;
    case '>': if (!ViewOpen()) return false; TurnView(10); return true;
    case '/': if (!ViewOpen()) return false; ZoomView(1); return true;
    case '?': if (!ViewOpen()) return false; ZoomView(-1); return true;
    // Enter and Escape are consumed without any action, which keeps them from reaching the
    // dialogs.
    case 13:
    case 27: return true;
    case kStnKeyAltTab:
      if (gBrgWindows.focused < 0) return false;
      StnStackCycle(&gBrgWindows, BrgWindowDialog);
      return true;
    default: break;
  }
  // Folds lower case to upper, so 'g' (103) becomes 103 - 97 + 65 = 71, 'G', and each table needs
  // one entry per letter.
  const int32_t letter = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
  const struct {
    int32_t letter, sub;
  } subs[] = {{'C', BRGSUB_CARGO}, {'F', BRGSUB_FUEL}, {'V', BRGSUB_VIEW}};
  for (const auto& s : subs) {
    if (letter != s.letter) continue;
    // A key for the sub-panel already open is declined and not reopened, so the focused window
    // gets it.
    if (gBrg.subOpen && gBrgSubPanelNo == s.sub) return false;
    SndPlayEffect(5, 64, 64);
    BrgSelectSubPanel(s.sub);
    return true;
  }
  const struct {
    int32_t letter, panel;
  } panels[] = {{'A', BRGPANEL_AIR_OPS}, {'D', BRGPANEL_DAMAGE}, {'G', BRGPANEL_GUNNERY},
                {'N', BRGPANEL_NAVIGATION}, {'T', BRGPANEL_TORPEDO}};
  for (const auto& p : panels) {
    if (letter != p.letter) continue;
    if (!PanelOffered(p.panel)) return false;
    SndPlayEffect(5, 64, 64);
    BrgOpenPanel(p.panel);
    return true;
  }
  return false;
}

// Each window handles the event first and is refreshed afterwards, so that changes made by the
// event are picked up at once. Closed windows ignore it.
void ToWindow(int32_t id, InputEvent* event) {
  switch (id) {
    case BRGWIN_MAP:
      DlgHandleInput(&gMapPane, event);
      BrgDrawMiniMap(0);
      break;
    case BRGWIN_RIGHT:
      if (!gBrg.rightOpen) return;
      DlgHandleInput(gBrgPanel, event);
      BrgRefreshPanel(0);
      break;
    case BRGWIN_BOTTOM:
      if (!gBrg.subOpen) return;
      DlgHandleInput(gBrgSubPanel, event);
      BrgSubPanelWork(0);
      break;
    default:
      break;
  }
}

void FocusOnPress(const InputEvent* e, int32_t id) {
  // Moves the focus only on a left press, and only if the window does not have it already.
  if (LeftPress(e) && StnStackFocusedId(&gBrgWindows) != id) BrgFocusWindow(id);
}

void ButtonAction(int32_t action) {
  switch (action) {
    case BRGBUTTON_CARGO:
    case BRGBUTTON_FUEL:
    case BRGBUTTON_VIEW: {
      const int32_t sub = action == BRGBUTTON_CARGO ? BRGSUB_CARGO : action == BRGBUTTON_FUEL ? BRGSUB_FUEL : BRGSUB_VIEW;
      if (!(gBrg.subOpen && gBrgSubPanelNo == sub)) BrgSelectSubPanel(sub);
      break;
    }
    case BRGBUTTON_AIR:
    case BRGBUTTON_DAM:
    case BRGBUTTON_GUN:
    case BRGBUTTON_NAV:
    case BRGBUTTON_TORP:
      // The button numbers run two above the panel numbers, so the two sets of constants must keep
      // that distance.
      if (PanelOffered(action - 2)) BrgOpenPanel(action - 2);
      break;
    default:
      break;
  }
}

}  // namespace

// Station keys come first, and only a declined key goes on to the focused window. The dialog gets
// a writable copy, blank if no event was given.
void BrgKey(uint16_t key, const InputEvent* event) {
  if (!gBrg.entered || StationKey(key)) return;
  InputEvent copy = event != nullptr ? *event : InputEvent{};
  ToWindow(StnStackFocusedId(&gBrgWindows), &copy);
}

void BrgMouse(const InputEvent* event) {
  if (!gBrg.entered || event == nullptr || (event->kind & INP_EV_RIGHT_UP) != 0) return;
  InputEvent e = *event;
  if (gBrg.rightOpen) {
    // These bounds are the right panel's rectangle: 429 + 211 - 1 = 639 and 19 + 420 - 1 = 438.
    if (Inside(&e, 429, 19, 639, 438)) FocusOnPress(&e, BRGWIN_RIGHT);
    // Position decides only the focus; an open window gets the event wherever the pointer is. The
    // windows share one copy, so a change made to it by one is seen by the next.
    ToWindow(BRGWIN_RIGHT, &e);
  }
  if (gBrg.subOpen) {
    if (Inside(&e, 0, 349, 428, 438)) FocusOnPress(&e, BRGWIN_BOTTOM);
    ToWindow(BRGWIN_BOTTOM, &e);
  }
  if (Inside(&e, 0, 19, 428, 348)) FocusOnPress(&e, BRGWIN_MAP);
  ToWindow(BRGWIN_MAP, &e);
  // An event used by the map stops here. Otherwise the cursor returns to shape 0 with its colour
  // kept, and the strip's buttons are tried last.
  if (MapHandleMouse(&e) != 0) return;
  int32_t shape = 0, colour = 0;
  InpGetCursor(&shape, &colour);
  if (shape != 0) InpSetCursor(0, colour);
  const int32_t action = StnButtonHit(&e);
  if (action >= 0) ButtonAction(action);
}
