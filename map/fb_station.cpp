// The flag bridge's screen: entering and leaving, the per-pass refresh, the
// pane stack with its focus, and the opening and closing of the panels.
#include <initializer_list>

#include "core/ui_helpers.h"
#include "core/msgbar.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/stn.h"
#include "core/unitsel.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "map/fb_parts.h"
#include "map/map.h"
#include "platform/dlg.h"
#include "platform/gfx.h"
#include "platform/gui_style.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "platform/ui_gui.h"
#include "stations/ins.h"
#include "stations/look.h"

// Indexed by FBBUTTON_ value: label, hot key, left and right pixel column. The \x0b stands before
// the letter that is also the hot key. Some labels are split into two literals because a following
// F, C, A or B would be read as more digits of the hex escape.
const FbButtonPlace kFbButtons[kFbButtonCount] = {
    {"\x0bVIEW", 'V', 12, 54},        {"CA\x0bRGO", 'R', 107, 149},  {"\x0b" "FUEL", 'F', 152, 194},
    {"\x0bSHIPS", 'S', 424, 488},     {"\x0b" "CONTACTS", 'C', 492, 556}, {"\x0b" "AIR OPS", 'A', 560, 624},
    {"C\x0bOMBAT", 'O', 288, 352},    {"\x0bNAV", 'N', 356, 420},    {"\x0b" "BASE", 'B', 356, 420}};

int32_t gFbBottomMode = FBBOTTOM_CARGO;
int32_t gFbRightMode = FBRIGHT_SHIPS;
// Pane kinds packed from slot 0, with 0 for an empty slot. The focus is kept as a slot number, so
// it has to be checked again whenever the stack shifts.
int32_t FbPaneStack[kFbPaneSlots];
int32_t gFbFocusSlot = -1;
int32_t gFbButtonState[kFbButtonCount];
// 0 while FbEnter builds the screen: the panels then draw without copying to the display. -1 once
// the screen is shown.
int32_t gFbPanelLive = -1;
Dialog* gFbBottomPanel = nullptr;
Dialog* gFbRightPanel = nullptr;

FbStationState gFb;

namespace {

// x, y, width and height by pane kind; row 0 is for no pane. The three panes tile the area: the
// map ends at row 19 + 330 = 349, where the bottom pane starts, and both end at column 429, where
// the right pane starts.
constexpr int32_t kPaneRects[4][4] = {{0, 0, 0, 0}, {0, 19, 429, 330}, {0, 349, 429, 90}, {429, 19, 211, 420}};

// UiUpdateRect takes inclusive corners, hence the - 1: the map pane 0, 19, 429, 330 becomes
// columns 0..428 and rows 19..348.
void CopyRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  UiUpdateRect(&gScreenView, x, y, x + w - 1, y + h - 1);
}
void CopyDialog(const Dialog* d) { CopyRect(d->x, d->y, d->width, d->height); }

// Null for a pane that is not open, which lets FbFocusPane skip empty slots and closed panels.
Dialog* PaneDialog(int32_t kind) {
  switch (kind) {
    case FBPANE_MAP:
      return &gMapPane;
    case FBPANE_BOTTOM:
      return gFb.bottomOpen != 0 ? gFbBottomPanel : nullptr;
    case FBPANE_RIGHT:
      return gFbRightMode != 0 ? gFbRightPanel : nullptr;
    default:
      return nullptr;
  }
}

void SetDirty(int32_t kind) {
  if (kind >= FBPANE_MAP && kind <= FBPANE_RIGHT) gFb.dirty[kind] = -1;
}

// The unit's own place: resolves the current unit and ship as entering does.
void ResolveUnit() {
  // A ship in a task force selects that force, and the current ship then becomes the force's
  // flagship, which may be a different ship.
  if (gCurrentShip >= 0 && gCurrentShip < gShipCount && gShips[gCurrentShip].taskForce >= 0 &&
      gShips[gCurrentShip].taskForce < kTaskForcesPerSide) {
    gCurrentUnit = gShips[gCurrentShip].taskForce;
    gCurrentShip = gTaskForces[gPlayerSide & 1][gCurrentUnit].flagship;
    return;
  }
  if (gCurrentUnit == -1) {
    TfSelectNextUnit(1);
    if (gCurrentUnit == -1) {
      // No unit could be selected, so another station is requested and an own ship is chosen for
      // it if none is current.
      gStationRequested = STATION_SHIP_BRIDGE;
      if (gCurrentShip == -1) ShipSelectNextOwn(1);
      return;
    }
  }
  if (gCurrentUnit >= 0 && gCurrentUnit < kTaskForcesPerSide) {
    gCurrentShip = gTaskForces[gPlayerSide & 1][gCurrentUnit].flagship;
  } else {
    // A unit number beyond the task forces has no flagship; FbEnter then uses a view bearing of 0.
    gCurrentShip = -1;
  }
}

void RegisterButton(int32_t button) {
  const FbButtonPlace& b = kFbButtons[button];
  HotArea area{b.x0, kFbButtonTop, b.x1, kFbButtonBottom, HOT_ENABLED, nullptr, button, 0, HOT_LINK_NEVER, nullptr};
  DlgAreaAdd(&area);
  gFbButtonState[button] = kFbButtonUp;
}

// The buttons' rule applied to the current unit, and the modes it rules out
// replaced by ones it offers.
void SettleButtons() {
  DlgAreaClear();
  const int32_t base = FbCurrentBase();
  for (int32_t& s : gFbButtonState) s = kFbButtonOff;
  // A base has no FUEL button, so its bottom pane starts on cargo whatever was showing before, the
  // outside view included.
  if (base >= 0) gFbBottomMode = FBBOTTOM_CARGO;
  RegisterButton(FBBUTTON_CARGO);
  RegisterButton(FBBUTTON_VIEW);
  if (base >= 0) {
    RegisterButton(FBBUTTON_BASE);
    if (FbButtonOffered(FBBUTTON_SHIPS)) {
      RegisterButton(FBBUTTON_SHIPS);
    } else if (gFbRightMode == FBRIGHT_SHIPS) {
      gFbRightMode = FBRIGHT_BASE_SUMMARY;
    }
    if (gFbRightMode == FBRIGHT_NAVIGATION) gFbRightMode = FBRIGHT_BASE_SUMMARY;
  } else {
    if (gFbRightMode == FBRIGHT_BASE_SUMMARY) gFbRightMode = FBRIGHT_SHIPS;
    RegisterButton(FBBUTTON_SHIPS);
    RegisterButton(FBBUTTON_FUEL);
    if (FbButtonOffered(FBBUTTON_NAV)) RegisterButton(FBBUTTON_NAV);
  }
  RegisterButton(FBBUTTON_CONTACTS);
  if (FbButtonOffered(FBBUTTON_AIR_OPS)) {
    RegisterButton(FBBUTTON_AIR_OPS);
  } else if (gFbRightMode == FBRIGHT_AIR_OPS) {
    gFbRightMode = base >= 0 ? FBRIGHT_BASE_SUMMARY : FBRIGHT_SHIPS;
  }
  if (FbButtonOffered(FBBUTTON_COMBAT)) {
    RegisterButton(FBBUTTON_COMBAT);
  } else if (gFbRightMode == FBRIGHT_GROUND_COMBAT) {
    gFbRightMode = base >= 0 ? FBRIGHT_BASE_SUMMARY : FBRIGHT_SHIPS;
  }
  if (gFbRightMode == FBRIGHT_NAVIGATION && !FbButtonOffered(FBBUTTON_NAV)) gFbRightMode = FBRIGHT_SHIPS;
  // RegisterButton leaves its button up, so the down state is worked out here, against the bottom
  // or the right mode depending on which pane the button serves.
  for (int32_t b = 0; b < kFbButtonCount; ++b) {
    if (gFbButtonState[b] == kFbButtonOff) continue;
    gFbButtonState[b] = FbButtonMode(b) == (FbButtonIsBottom(b) ? gFbBottomMode : gFbRightMode) ? kFbButtonDown
                                                                                                : kFbButtonUp;
  }
}

void DrawButtons() {
  for (int32_t b = 0; b < kFbButtonCount; ++b) {
    const int32_t base = FbCurrentBase();
    if ((b == FBBUTTON_FUEL && base >= 0) || (b == FBBUTTON_COMBAT && base < 0)) continue;
    // NAV and BASE share a place: only the one of this unit draws.
    if ((b == FBBUTTON_NAV && base >= 0) || (b == FBBUTTON_BASE && base < 0)) continue;
    // Only a state that differs from the one last drawn costs a redraw; FbEnter resets drawnButton
    // because the newly loaded picture has no buttons on it.
    if (gFbButtonState[b] == gFb.drawnButton[b]) continue;
    const FbButtonPlace& p = kFbButtons[b];
    if (gFbButtonState[b] != kFbButtonOff) {
      CtlDrawButton(&gScreenView, p.x0, kFbButtonTop, p.x1 - p.x0 + 1, p.label,
                    gFbButtonState[b] == kFbButtonDown ? -1 : 0, 0, 0, 0);
    }
    gFb.drawnButton[b] = gFbButtonState[b];
    // The copy takes one pixel more on each side than the button: VIEW at 12..54 copies columns
    // 11..55.
    if (gFbPanelLive != 0) CopyRect(p.x0 - 1, kFbButtonTop - 1, p.x1 - p.x0 + 3, kFbButtonBottom - kFbButtonTop + 3);
  }
}

}  // namespace

// Turns a unit number into an index into gBases, or -1 when the unit is not an existing base. The
// callers use -1 to mean that task force rules apply.
int32_t FbCurrentBase() {
  if (gCurrentUnit >= kUnitBaseFirst && gCurrentUnit < kUnitBaseFirst + gBaseCount && gCurrentUnit < kUnitShipFirst)
    return gCurrentUnit - kUnitBaseFirst;
  return -1;
}

bool FbButtonOffered(int32_t button) {
  const int32_t base = FbCurrentBase();
  const bool tf = base < 0;
  // The test keeps gBases from being indexed with -1. In the cases below, portKind 1 offers ships,
  // 2 air operations and 3 both.
  const int32_t kind = tf ? 0 : gBases[base].portKind;
  switch (button) {
    case FBBUTTON_VIEW:
    case FBBUTTON_CARGO:
    case FBBUTTON_CONTACTS:
      return true;
    case FBBUTTON_FUEL:
    case FBBUTTON_NAV:
      return tf;
    case FBBUTTON_SHIPS:
      return tf || kind == 1 || kind == 3;
    case FBBUTTON_AIR_OPS:
      return tf || kind == 2 || kind == 3;
    case FBBUTTON_COMBAT:
      // Needs troops of both kinds present as well as the combat flag.
      return !tf && gBases[base].groundCombat == 1 &&
             gBases[base].troops != 0 && gBases[base].landedTroops != 0;
    case FBBUTTON_BASE:
      return !tf;
    default:
      return false;
  }
}

// Order matters: the unit is resolved first, the buttons and modes are settled from it, and only
// then are the panels opened from those modes. Everything is composed in the back buffer and shown
// at once.
void FbEnter() {
  ResolveUnit();
  gViewBearing = gCurrentShip >= 0 && gCurrentShip < gShipCount ? gShips[gCurrentShip].heading : 0.0f;
  KeyPostMouseMove();
  gCurView = &gScreenView;
  ResLoadPicture(".\\ART\\FBRDG0.PCX");
  // Drawing the land picture on a cache miss needs the display map.
  if (gDisplayMapRuns == nullptr) ScenLoadDisplayMap();

  for (int32_t& d : gFb.drawnButton) d = -1;
  for (int32_t& s : FbPaneStack) s = 0;
  gFbFocusSlot = -1;
  gMapPickIdle = -1;
  gFb.holdSnapshot = gHoldFlags;
  gFb.dirty[1] = gFb.dirty[2] = gFb.dirty[3] = 0;
  gFb.ordinaryClose = -1;
  gFb.bottomOpen = 0;
  SettleButtons();
  MsgStatusInvalidate();
  LookLoadSkyPicture();
  LookAllocWaves();

  // With the live flag at 0 the openers skip their own redraws, and the single FbRedrawAll below
  // draws all the panes. The pane opened last takes the focus, so with all three open it is the
  // bottom one in slot 2.
  gFbPanelLive = 0;
  FbOpenRightPanel();
  FbOpenMapPane();
  FbOpenBottomPanel();
  FbRedrawAll();
  gFbPanelLive = -1;

  MsgBarRedraw();
  // gStationCurrent is -1 after a forced panel close; the screen then appears without fades.
  const bool fromOther = gStationCurrent != -1;
  if (fromOther) GfxFadeOut(0, 256);
  LookSetDaylightPalette(1);
  UiShowBitmap(&gBackBuffer, 0, 0);
  if (fromOther) GfxFadeIn(0, 10);
}

// Closes the dialogs but keeps the bottom mode and an ordinary right mode, so the next entry can
// reopen the same panels. FbCloseRightPanel and FbCloseBottomPanel would reset them.
void FbLeave() {
  if (gFbRightMode != 0 && gFbRightPanel != nullptr) {
    FbRemovePane(FBPANE_RIGHT);
    DlgClose(gFbRightPanel);
    // A waiting pick survives the flag bridge's own re-entry, not a switch
    // to another station.
    if (FbIsTargetPane(gFbRightMode) && gStationRequested != STATION_FLAG_BRIDGE) {
      FbClearPick();
      gFbRightMode = gFb.lastOrdinaryRight;
    }
  }
  DlgClose(&gMapPane);
  if (gFb.bottomOpen != 0 && gFbBottomPanel != nullptr) DlgClose(gFbBottomPanel);
  gFb.bottomOpen = 0;
  for (int32_t& s : FbPaneStack) s = 0;
  gFbFocusSlot = -1;
  LookFreeSkyPicture();
  LookFreeWaves();
}

void FbUpdate() {
  // The outside strip moves every pass; the rest at the map's pace.
  if (gFbBottomMode == FBBOTTOM_VIEW && gFb.bottomOpen != 0) LookRefreshStationView(gFbPanelLive);
  // Between map steps nothing more is done, unless the game is held; then the panes are updated on
  // every pass.
  if (gPassPhase != 0 && gHoldFlags == 0) return;
  MsgStatusBarDraw();
  DrawButtons();
  FbRightPanelUpdate(-1);
  FbMapPaneUpdate(-1);
  FbBottomPanelUpdate(-1);
  // Runs after all the drawing. The pane updates skip their own copy while their pane is dirty, so
  // it reaches the screen here, in one piece. While not live the flags stay set for a later pass.
  for (int32_t kind : {FBPANE_RIGHT, FBPANE_MAP, FBPANE_BOTTOM}) {
    if (gFb.dirty[kind] != 0 && gFbPanelLive != 0) {
      const int32_t* r = kPaneRects[kind];
      CopyRect(r[0], r[1], r[2], r[3]);
      gFb.dirty[kind] = 0;
    }
  }
}

// Phase 0 gets FbUpdate past its pace test. The phase is put back afterwards so that the normal
// rhythm goes on.
void FbRedrawAll() {
  const int32_t phase = gPassPhase;
  gPassPhase = 0;
  FbUpdate();
  gPassPhase = phase;
}

// A kind that is not on the stack leaves the focus where it was. The frames of all open panes are
// redrawn, since the one losing the focus changes colour too, and each is marked dirty to reach
// the screen.
void FbFocusPane(int32_t kind) {
  if (kind == FBPANE_NONE) {
    gFbFocusSlot = -1;
  } else {
    for (int32_t i = 0; i < kFbPaneSlots; ++i)
      if (FbPaneStack[i] == kind) gFbFocusSlot = i;
  }
  for (int32_t i = 0; i < kFbPaneSlots; ++i) {
    Dialog* d = PaneDialog(FbPaneStack[i]);
    if (d == nullptr) continue;
    SetDirty(FbPaneStack[i]);
    const int32_t colour = gGuiColours.normal[i == gFbFocusSlot ? 2 : 1];
    CtlDrawFocusRect(&d->view, 2, 2, d->width - 4, d->height - 4, colour, 0);
  }
}

// Takes the first empty slot; on a full stack nothing is added and the focus stays unchanged.
void FbPushPane(int32_t kind) {
  for (int32_t& s : FbPaneStack) {
    if (s == 0) {
      s = kind;
      break;
    }
  }
  FbFocusPane(kind);
}

// Closes the gap, then lowers the focus slot until it names a filled one. Example: with right,
// map, bottom and focus 2, removing the bottom pane leaves right, map and focus 1, the map. Frames
// are not redrawn here.
void FbRemovePane(int32_t kind) {
  int32_t at = -1;
  for (int32_t i = 0; i < kFbPaneSlots; ++i)
    if (FbPaneStack[i] == kind) at = i;
  if (at < 0) return;
  for (int32_t i = at; i + 1 < kFbPaneSlots; ++i) FbPaneStack[i] = FbPaneStack[i + 1];
  FbPaneStack[kFbPaneSlots - 1] = 0;
  int32_t focus = gFbFocusSlot;
  if (focus >= kFbPaneSlots) focus = kFbPaneSlots - 1;
  while (focus >= 0 && FbPaneStack[focus] == 0) --focus;
  gFbFocusSlot = focus;
}

void FbOpenMapPane() {
  gFb.dirty[FBPANE_MAP] = -1;
  DlgOpen(&gMapPane);
  FbPushPane(FBPANE_MAP);
  if (gFbPanelLive != 0) FbRedrawAll();
}

void FbMapPaneUpdate(int32_t full) {
  // No button condition: the hover text follows the pointer.
  InputEvent hover = PointerEvent(0);
  MapHandleMouse(&hover);
  int32_t drew = 0;
  const bool changed = DlgUpdate(&gMapPane, &drew) != 0 || drew != 0;
  // A hold that began since the last snapshot turns direct screen updates on.
  if (full != 0 && gHoldFlags != 0 && gFb.holdSnapshot == 0) gFbPanelLive = -1;
  if (gFbPanelLive == 0 || gFb.dirty[FBPANE_MAP] != 0) return;
  if (changed) {
    CopyDialog(&gMapPane);
  } else if (full != 0 && ((gHoldFlags != 0 && gFb.holdSnapshot == 0) || (gHoldFlags == 0 && gPassPhase == 0))) {
    MapDraw(nullptr);
    gFb.holdSnapshot = gHoldFlags;
  }
}

// The mode doubles as the forced argument, so a mode other than 0 sets gStationCurrent to -1 until
// the opener restores it. The mode is assigned after the close, which clears it.
void FbSetBottomPanel(int32_t mode) {
  FbCloseBottomPanel(mode);
  SndPlayEffect(5, 64, 64);
  gFbBottomMode = mode;
  FbOpenBottomPanel();
}

void FbOpenBottomPanel() {
  Dialog* record = FbBottomRecord(gFbBottomMode);
  if (record == nullptr) return;
  gFbBottomPanel = record;
  const int32_t button = gFbBottomMode == FBBOTTOM_CARGO ? FBBUTTON_CARGO
                         : gFbBottomMode == FBBOTTOM_FUEL ? FBBUTTON_FUEL
                                                          : FBBUTTON_VIEW;
  gFbButtonState[button] = kFbButtonDown;
  FbBottomReset();
  DlgOpen(record);
  // Must be set before FbPushPane, because PaneDialog returns null for the bottom pane until then
  // and its focus frame would not be drawn.
  gFb.bottomOpen = -1;
  if (gFbPanelLive != 0 && gStationCurrent == -1) gStationCurrent = gStationRequested;
  gFb.dirty[FBPANE_BOTTOM] = -1;
  FbPushPane(FBPANE_BOTTOM);
  if (gFbPanelLive != 0) FbRedrawAll();
}

void FbCloseBottomPanel(int32_t forced) {
  SndPlayEffect(12, 64, 64);
  if (gFb.bottomOpen != 0 && gFbBottomPanel != nullptr) {
    FbRemovePane(FBPANE_BOTTOM);
    // Found from the old mode, so this has to come before the mode is cleared below. A button that
    // is off stays off, as it has no hot area.
    const int32_t button = gFbBottomMode == FBBOTTOM_CARGO ? FBBUTTON_CARGO
                           : gFbBottomMode == FBBOTTOM_FUEL ? FBBUTTON_FUEL
                                                            : FBBUTTON_VIEW;
    if (gFbButtonState[button] != kFbButtonOff) gFbButtonState[button] = kFbButtonUp;
    DlgClose(gFbBottomPanel);
    gFb.bottomOpen = 0;
  }
  gFbBottomMode = FBBOTTOM_NONE;
  gFb.dirty[FBPANE_BOTTOM] = -1;
  if (forced != 0) gStationCurrent = -1;
}

void FbBottomPanelUpdate(int32_t full) {
  if (gFb.bottomOpen == 0 || gFbBottomPanel == nullptr) return;
  if (full != 0) FbBottomRefresh();
  int32_t drew = 0;
  // A result other than 0 ends the panel; the forced close also sets gStationCurrent to -1.
  if (DlgUpdate(gFbBottomPanel, &drew) != 0) {
    FbCloseBottomPanel(-1);
    return;
  }
  if (drew != 0 && gFbPanelLive != 0 && gFb.dirty[FBPANE_BOTTOM] == 0) CopyDialog(gFbBottomPanel);
}

// The close leaves FBRIGHT_SHIPS as the mode, so the wanted mode is set after it and before the
// opener reads it.
void FbSetRightPanel(int32_t mode) {
  FbCloseRightPanel(mode);
  gFbRightMode = mode;
  SndPlayEffect(5, 64, 64);
  FbOpenRightPanel();
  if (gFbPanelLive != 0) FbRedrawAll();
}

void FbOpenRightPanel() {
  Dialog* record = FbPanelRecord(gFbRightMode);
  if (record == nullptr) {
    // A mode without a record falls back to the panel that suits the current unit.
    gFbRightMode = FbCurrentBase() >= 0 ? FBRIGHT_BASE_SUMMARY : FBRIGHT_SHIPS;
    record = FbPanelRecord(gFbRightMode);
  }
  gFbRightPanel = record;
  const bool target = FbIsTargetPane(gFbRightMode);
  FbWireRightPanel(gFbRightMode);
  if (!target) {
    const int32_t button = FbRightButton(gFbRightMode);
    if (button >= 0) gFbButtonState[button] = kFbButtonDown;
    // Remembered so that FbLeave can put an ordinary panel back in place of a target pane.
    gFb.lastOrdinaryRight = gFbRightMode;
  } else {
    // Arms a map pick: no result yet, one pending, and bit 4 holding the game until FbClearPick
    // removes it.
    gMapPickIndex = -1;
    gMapPickPending = 1;
    gHoldFlags = static_cast<int8_t>(gHoldFlags | 4);
    gMapPickIdle = 0;
  }
  DlgOpen(record);
  gFb.dirty[FBPANE_RIGHT] = -1;
  FbPushPane(FBPANE_RIGHT);
  // After a target pane was closed, ordinaryClose is 0 and gStationCurrent stays -1 here.
  if (!target && gFbPanelLive != 0 && gStationCurrent == -1 && gFb.ordinaryClose != 0)
    gStationCurrent = gStationRequested;
}

void FbClearPick() {
  gMapClickMode = MAPMODE_SELECT;
  gMapPickPending = 0;
  // Clears only the pick's own bit, so holds set for other reasons remain: 5 becomes 1.
  gHoldFlags = static_cast<int8_t>(gHoldFlags & ~4);
  gMapPickIdle = -1;
}

// Everything that depends on the old mode, the pick and the button, is undone before the mode is
// reset.
void FbCloseRightPanel(int32_t forced) {
  SndPlayEffect(12, 64, 64);
  FbRemovePane(FBPANE_RIGHT);
  gFb.ordinaryClose = -1;
  if (FbIsTargetPane(gFbRightMode)) {
    gFb.ordinaryClose = 0;
    FbClearPick();
  } else {
    const int32_t button = FbRightButton(gFbRightMode);
    if (button >= 0 && gFbButtonState[button] != kFbButtonOff) gFbButtonState[button] = kFbButtonUp;
  }
  if (gFbRightPanel != nullptr) DlgClose(gFbRightPanel);
  gFbRightMode = FBRIGHT_SHIPS;
  gFb.dirty[FBPANE_RIGHT] = -1;
  if (forced != 0) gStationCurrent = -1;
}

void FbRightPanelUpdate(int32_t full) {
  if (gFbRightMode == 0 || gFbRightPanel == nullptr) return;
  if (full != 0) FbRightRefresh(gFbRightMode);
  // Runs before the dialog update, so a pick made on the map can show in the panel in the same
  // pass.
  FbRightPick(gFbRightMode);
  int32_t drew = 0;
  const int32_t result = DlgUpdate(gFbRightPanel, &drew);
  // A positive result is the mode of the panel to open next. The switch replaces gFbRightPanel and
  // may redraw everything through a nested FbUpdate, so nothing from the old panel may be used
  // afterwards.
  if (result > 0) {
    FbSetRightPanel(result);
    return;
  }
  if (drew != 0 && gFbPanelLive != 0 && gFb.dirty[FBPANE_RIGHT] == 0) CopyDialog(gFbRightPanel);
}
