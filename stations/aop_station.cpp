// The air-ops station's screen: entering and leaving, the per-pass redraw of
// what changed, the window stack and the station's keys and mouse.
#include "core/ui_helpers.h"
#include "core/msgbar.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/world/theatre.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/cursor.h"
#include "platform/dlg.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "platform/kit.h"
#include "platform/res.h"
#include "stations/aop.h"
#include "stations/aop_parts.h"
#include "stations/ins.h"
#include "stations/look.h"

namespace {

constexpr int32_t kButtonTop = 441, kButtonBottom = 457;
// Areas, labels and states share one order: entry 0 opens lower panel mode 1 and entry 1 opens
// mode 2.
const HotArea kButtonAreas[2] = {
    {12, kButtonTop, 84, kButtonBottom, HOT_ENABLED, nullptr, 0, 0, HOT_LINK_NEVER, nullptr},
    {88, kButtonTop, 160, kButtonBottom, HOT_ENABLED, nullptr, 1, 0, HOT_LINK_NEVER, nullptr}};
// The first label is split in two because a hex escape takes in every hex digit that follows, and
// C and A are such digits. V is not, so the second needs no split.
const char* const kButtonLabels[2] = {"\x0b" "CAPACITY", "\x0bVIEW"};
int32_t gButtonState[2];
int32_t gButtonDrawn[2];
const StnButtonSet kButtons{kButtonAreas, kButtonLabels, 2, gButtonState, gButtonDrawn};

// The window stack stores ids and asks here for the dialog. The lower and right ones are looked up
// at each call because the panel shown can change.
Dialog* WindowDialog(int32_t id) {
  switch (id) {
    case kAopWindowMap:
      return &gMapPane;
    case kAopWindowLower:
      return AopLowerPanel();
    case kAopWindowRight:
      return gAop.panel;
    default:
      return nullptr;
  }
}

// The right and bottom edges are outside: an x of 100 and a width of 50 cover 100 to 149.
bool Inside(const Dialog* d, int32_t x, int32_t y) {
  return d != nullptr && x >= d->x && x < d->x + d->width && y >= d->y && y < d->y + d->height;
}

bool LeftPress(const InputEvent* e) { return (e->kind & INP_EV_LEFT_DOWN) != 0; }


// Per-pass work of the map pane: the hover text, the pane's own controls and
// the map itself when the game has just been held or on a running pass 0.
void DrawMiniMap(int32_t flag) {
  // A nonzero flag marks the call from the update pass; input handlers pass 0, which takes in
  // hover and control changes but does not redraw the map itself.
  InputEvent hover = PointerEvent(INP_EV_MOVE);
  MapHandleMouse(&hover);
  int32_t drew = 0;
  const bool asked = DlgUpdate(&gMapPane, &drew) != 0 || drew != 0;
  const bool justHeld = gHoldFlags != 0 && gAop.heldAtMapDraw == 0;
  if (flag != 0 && justHeld) gAop.drawn = -1;
  // Before the first full draw, or with a redraw of the whole pane pending, the copying is left to
  // those.
  if (gAop.drawn == 0 || gAop.redrawMap != 0) return;
  if (asked) {
    AopCopyToScreen(&gMapPane);
    return;
  }
  if (flag != 0 && (justHeld || (gHoldFlags == 0 && gPassPhase == 0))) {
    MapDraw(nullptr);
    // Remembering the flags makes a new hold redraw the map once and not on every held pass.
    gAop.heldAtMapDraw = gHoldFlags;
  }
}

// A request raised before the first full draw stays pending. Later it is cleared even when there
// is no dialog to draw.
void Redraw(Dialog* d, int32_t* flag) {
  if (*flag == 0 || gAop.drawn == 0) return;
  if (d != nullptr) {
    d->redraw = -1;
    DlgUpdate(d, nullptr);
    AopCopyToScreen(d);
  }
  *flag = 0;
}

// The mode selects what AopLowerPanel returns, so the old panel must be closed before the mode
// changes and the new one opened after it.
void ShowLowerPanel(int32_t mode) {
  if (gAopPanelMode == mode) return;
  SndPlayEffect(kAopSoundOpen, 64, 64);
  AopCloseLowerPanel();
  gAopPanelMode = mode;
  AopSetStationButtons();
  AopOpenLowerPanel();
}

void UpdateAll() {
  // The table of allowed missions is rebuilt when the state of button 0 changes, not on every
  // pass.
  if (AopButtonDisabled(0) != gAop.readyDisabledSeen) {
    gAop.readyDisabledSeen = AopButtonDisabled(0);
    AopBuildMissionAllowed();
  }
  // Placed ahead of the early return below, so the view is refreshed on passes that skip the rest.
  if (gAopPanelMode == 2 && gCurrentShip >= 0) LookRefreshStationView(0);
  if (gPassPhase != 0 && gHoldFlags == 0 && gAop.drawn == 0) return;
  MsgStatusBarDraw();
  StnDrawButtons(kButtons, gAop.drawn != 0);
  AopRunPanel(1);
  DrawMiniMap(1);
  AopLowerPanelWork(true);
  // The panels' own work has run by now, so a redraw requested during it is carried out in the
  // same pass.
  Redraw(&gMapPane, &gAop.redrawMap);
  Redraw(AopLowerPanel(), &gAop.redrawLower);
  Redraw(gAop.panel, &gAop.redrawRight);
}

}  // namespace

void AopSetStationButtons() {
  gButtonState[0] = gAopPanelMode == 1 ? kStnButtonPressed : kStnButtonUp;
  gButtonState[1] = gAopPanelMode == 2 ? kStnButtonPressed : kStnButtonUp;
}

void AopFocusWindow(int32_t id) { StnStackFocus(&gAop.windows, id, WindowDialog); }
void AopPushWindow(int32_t id) { StnStackPush(&gAop.windows, id, WindowDialog); }
void AopRemoveWindow(int32_t id) { StnStackRemove(&gAop.windows, id, WindowDialog); }

// Loads the art, hooks up the map pane, opens the windows and builds the whole picture before
// showing it. The drawn flag stays 0 until that is complete, which holds back the partial redraws.
void AopEnter() {
  gCurView = &gScreenView;
  ResLoadPicture(".\\ART\\AIROPS1.PCX");
  if (gDisplayMapRuns == nullptr) ScenLoadDisplayMap();
  KeyPostMouseMove();
  if (gCurrentShip >= 0 && gCurrentShip < kMaxShips) gViewBearing = gShips[gCurrentShip].heading;
  if (gAopSprites == nullptr) gAopSprites = ResLoadShapeBank(".\\DATA\\AIRSPR.SHP");
  StnForgetDrawnButtons(kButtons);
  StnStackReset(&gAop.windows);
  gAop.drawn = gAop.redrawMap = gAop.redrawLower = 0;
  gMapPickIdle = -1;
  gAop.heldAtMapDraw = gHoldFlags;
  // The pick panels' list and cancel act for this station while it shows them.
  gMapPaneList.select = [](Control*, int32_t row) { return AopLaunchGroups(row); };
  gMapPaneListCancel.callback = AopCancelPick;
  // The cast relies on a title bar being the first control of both panes.
  static_cast<CtlTitleBar*>(gMapSelectBasePane.controls)->close = AopCancelPick;
  static_cast<CtlTitleBar*>(gMapSelectTargetPane.controls)->close = AopCancelPick;
  AopSetStationButtons();
  StnRegisterButtons(kButtons);
  AopBuildMissionAllowed();
  MsgStatusInvalidate();
  AopOpenLowerPanel();
  gAop.redrawMap = -1;
  DlgOpen(&gMapPane);
  AopPushWindow(kAopWindowMap);
  LookLoadSkyPicture();
  LookAllocWaves();
  AopOpenRightPanel();
  // Phase 0 gets this first pass beyond the early return in UpdateAll; the real phase is put back
  // afterwards.
  const int32_t phase = gPassPhase;
  gPassPhase = 0;
  UpdateAll();
  gPassPhase = phase;
  gAop.drawn = -1;
  // Everything opened so far is drawn whole by the first update; the screen
  // is shown at once below.
  gAop.redrawMap = gAop.redrawLower = gAop.redrawRight = 0;
  // Drawn explicitly because DrawMiniMap stops early while the first draw is not done.
  MapDraw(nullptr);
  gAop.readyDisabledSeen = AopButtonDisabled(0);
  MsgBarRedraw();
  StnShowBuiltScreen(10);
}

void AopUpdate() { UpdateAll(); }

// Dialogs are closed before the sprites, sky and waves are freed. The sprite pointer is cleared so
// that the next AopEnter loads the bank again.
void AopLeave() {
  DlgClose(&gMapPane);
  if (Dialog* d = AopLowerPanel()) DlgClose(d);
  if (gAop.panel != nullptr) DlgClose(gAop.panel);
  // A waiting pick survives the station's own re-entry, not a switch to
  // another station, which would leave the game held.
  if (gAop.panelShown > kAopPanelSummary && gStationRequested != STATION_AIR_OPS) {
    AopClearPick();
    gAirPlanCount = 0;
    gAop.panelShown = kAopPanelSummary;
    gAop.panel = &gAopSummary;
  }
  if (gAopSprites != nullptr) KitFree(gAopSprites);
  gAopSprites = nullptr;
  LookFreeSkyPicture();
  LookFreeWaves();
  StnStackReset(&gAop.windows);
  InpSetCursor(CURSOR_ARROW, 15);
}

void AopMouse(const InputEvent* event) {
  if ((event->kind & INP_EV_RIGHT_UP) != 0) return;
  InputEvent e = *event;
  if (gAop.panel != nullptr) {
    if (LeftPress(&e) && Inside(gAop.panel, e.x, e.y) && StnStackFocusedId(&gAop.windows) != kAopWindowRight)
      AopFocusWindow(kAopWindowRight);
    // Each dialog gets its own copy of the event, so changes made by one do not reach the next.
    InputEvent copy = e;
    DlgHandleInput(gAop.panel, &copy);
    AopRunPanel(0);
  }
  // The windows below see every event, so that their buttons get the
  // release too; a press inside one focuses it first.
  if (Dialog* lower = AopLowerPanel()) {
    if (LeftPress(&e) && Inside(lower, e.x, e.y) && StnStackFocusedId(&gAop.windows) != kAopWindowLower)
      AopFocusWindow(kAopWindowLower);
    InputEvent copy = e;
    DlgHandleInput(lower, &copy);
    AopLowerPanelWork(false);
  }
  if (LeftPress(&e) && Inside(&gMapPane, e.x, e.y) && StnStackFocusedId(&gAop.windows) != kAopWindowMap)
    AopFocusWindow(kAopWindowMap);
  InputEvent copy = e;
  DlgHandleInput(&gMapPane, &copy);
  DrawMiniMap(0);
  // An event the map has used goes no further, so the cursor reset and the station buttons apply
  // outside it.
  if (MapHandleMouse(&e) != 0) return;
  int32_t shape = 0, colour = 0;
  InpGetCursor(&shape, &colour);
  if (shape != CURSOR_ARROW) InpSetCursor(CURSOR_ARROW, colour);
  const int32_t button = StnButtonHit(&e);
  if (button == 0) ShowLowerPanel(1);
  if (button == 1) ShowLowerPanel(2);
}

// Enter and Escape are dropped here. View keys act only in mode 2 and still go on to the focused
// window, while the panel and window-cycling keys end the call.
void AopKey(uint16_t key, const InputEvent* event) {
  if (key == 0x0D || key == 0x1B) return;
  const bool view = gAopPanelMode == 2;
  int32_t turn = 0;
  switch (key) {
    case ',': turn = -1; break;
    case '.': turn = 1; break;
    case '<': turn = -10; break;
    case '>': turn = 10; break;
    default: break;
  }
  if (view && turn != 0) {
    LookRotateBearing(static_cast<int16_t>(turn));
  } else if (view && key == '/' && gViewZoom < 3) {
    ++gViewZoom;
  } else if (view && key == '?' && gViewZoom > 0) {
    --gViewZoom;
  }
  if (view && (turn != 0 || key == '/' || key == '?')) {
    SndPlayEffect(kAopSoundView, 64, 64);
    gViewPanel.redraw = -1;
  }
  // With that panel already open the key is not used here and passes to the focused window.
  if ((key == 'C' || key == 'c') && gAopPanelMode != 1) {
    ShowLowerPanel(1);
    return;
  }
  if ((key == 'V' || key == 'v') && gAopPanelMode != 2) {
    ShowLowerPanel(2);
    return;
  }
  if (key == kStnKeyAltTab) {
    StnStackCycle(&gAop.windows, WindowDialog);
    return;
  }
  // Keys go to the focused window alone, unlike mouse events, and its follow-up work runs at once.
  const int32_t focused = StnStackFocusedId(&gAop.windows);
  Dialog* d = WindowDialog(focused);
  if (d == nullptr) return;
  InputEvent e = *event;
  DlgHandleInput(d, &e);
  if (focused == kAopWindowMap) DrawMiniMap(0);
  else if (focused == kAopWindowLower) AopLowerPanelWork(false);
  else AopRunPanel(0);
}
