// The ship bridge's screen: entering and leaving, the per-pass update, the
// right area's panels and picks, the bottom sub-panels, the map window and
// the focus stack over the three windows.
#include <initializer_list>

#include "core/ui_helpers.h"
#include "core/msgbar.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/world/shiparrays.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/gfx.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "platform/kit.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "platform/shape.h"
#include "platform/ui_draw.h"
#include "stations/brg.h"
#include "stations/brg_parts.h"
#include "stations/look.h"

// Runs the ship bridge from BrgEnter through BrgUpdate to BrgLeave. The right area shows either a
// status panel or a pick pane, and a positive result from its dialog makes BrgRefreshPanel call
// BrgOpenPanel, which closes the old panel before showing the next. gBrgPanelNo keeps the status
// panel's number while gBrgPanel points at a pick pane, so a finished or cancelled pick can find
// its way back. Drawing goes to the screen view first, and the dirty flags in gBrg and
// gBrgScreenReady decide what BrgUpdate then copies out.
int32_t gBrgPanelNo = 0;
Dialog* gBrgPanel = nullptr;
int32_t gBrgSubPanelNo = BRGSUB_VIEW;
Dialog* gBrgSubPanel = nullptr;
StnWindowStack gBrgWindows{{0, 0, 0, 0, 0}, -1};
int32_t gBrgButtonState[kBrgButtonCount];
// Indexed by panel number less one: -1 if the current ship supports the panel, 0 if not.
int32_t gBrgPanelAvail[5];
// 0 while BrgEnter is building the screen and -1 once it is complete. Until then BrgUpdate draws
// but copies nothing.
int32_t gBrgScreenReady = 0;
const ShapeBank* gBrgSprites = nullptr;

BrgStationState gBrg;

namespace {

constexpr HotArea Button(int32_t x0, int32_t x1, int32_t action) {
  return HotArea{x0, kBrgButtonTop, x1, kBrgButtonBottom, HOT_ENABLED, nullptr, action, 0, 0, nullptr};
}
// The first and last entries share one rectangle. The button set starts at entry 1, so that place
// answers as VIEW alone.
const HotArea kButtons[kBrgButtonCount] = {Button(12, 54, 0),   Button(177, 219, 1), Button(222, 264, 2),
                                           Button(402, 444, 3), Button(447, 489, 4), Button(492, 534, 5),
                                           Button(537, 579, 6), Button(582, 624, 7), Button(12, 54, 8)};
// Some literals are split because a hex escape takes in all the hex digits that follow it.
// Unsplit, the C and A of CARGO would be read as part of the escape.
const char* const kLabels[kBrgButtonCount] = {"\x0bMAP", "\x0b" "CARGO", "\x0b" "FUEL", "\x0b" "AIR", "\x0b" "DAM",
                                              "\x0bGUN", "\x0bNAV", "\x0bTORP", "\x0bVIEW"};
int32_t gDrawnButtons[kBrgButtonCount];
// MAP has a place but no use: only buttons 1..8 are drawn and registered.
const StnButtonSet kButtonSet{kButtons + 1, kLabels + 1, kBrgButtonCount - 1, gBrgButtonState + 1, gDrawnButtons + 1};

// The outside strip's work bitmap. The renderer draws the strip straight
// into the back buffer; the bridge still takes the block while it is shown,
// so that the arena's figures on the MEMORY screen are the station's own.
constexpr int32_t kStripWidth = 380, kStripHeight = 81;
// Owned by the station: allocated in BrgEnter, freed and set to null in BrgLeave.
uint8_t* gStripPixels = nullptr;

// The one table from panel number to dialog. BrgPanelNumber searches it in reverse, so a new panel
// needs a case here and a number within that function's range.
Dialog* PanelDialog(int32_t n) {
  switch (n) {
    case BRGPANEL_AIR_OPS: return &gBrgAirOpsPanel;
    case BRGPANEL_DAMAGE: return &gBrgDamagePanel;
    case BRGPANEL_GUNNERY: return &gBrgGunneryPanel;
    case BRGPANEL_NAVIGATION: return &gBrgNavPanel;
    case BRGPANEL_TORPEDO: return &gBrgTorpedoPanel;
    case BRGPANEL_SELECT_SHIP: return &gMapSelectShipPane;
    case BRGPANEL_SET_POSITION: return &gMapSetPositionPane;
    case BRGPANEL_SET_PLOT: return &gMapSetPlotPane;
    case BRGPANEL_SET_LINE: return &gMapSetLinePane;
    case BRGPANEL_SET_BOX: return &gMapSetBoxPane;
    case BRGPANEL_SELECT_BASE: return &gMapSelectBasePane;
    default: return nullptr;
  }
}

// Adapts the list's row callback to the order pick. ApplyPlot does the same for the plot pane's OK
// button, with -1 because plotted points need no row.
int32_t ApplyFromList(Control*, int32_t row) { return BrgApplyOrderPick(nullptr, row); }
int32_t ApplyPlot(Control*) { return BrgApplyOrderPick(nullptr, -1); }

void WirePick(Dialog* pane, CtlButton* cancel) {
  // The cast relies on the title bar being the first control of each pick pane.
  static_cast<CtlTitleBar*>(pane->controls)->close = BrgCancelPick;
  cancel->callback = BrgCancelPick;
}

// The shared pick dialogs lead to the bridge's own actions while it shows
// them; the flag bridge writes its own when it opens one.
void WirePicks() {
  WirePick(&gMapSelectShipPane, &gMapPaneListCancel);
  WirePick(&gMapSelectBasePane, &gMapPaneListCancel);
  WirePick(&gMapSetPositionPane, &gMapPositionCancel);
  WirePick(&gMapSetPlotPane, &gMapPlotCancel);
  WirePick(&gMapSetLinePane, &gMapLineCancel);
  WirePick(&gMapSetBoxPane, &gMapBoxCancel);
  // One list serves both the ship and the base pane, so gBrgPendingOrder decides how the row is
  // read.
  gMapPaneList.select = ApplyFromList;
  gMapPlotOk.callback = ApplyPlot;
}

void PostPointerMove() {
  InputEvent move = BrgPointerMove();
  InpPostEvent(&move);
}

// What the panel asks of the ship's equipment: 0 and 3 nothing, 1 gun
// mounts, 2 torpedo mounts, 4 aircraft in the first slot.
constexpr int32_t kPanelRequirement[5] = {4, 3, 1, 0, 2};

// A map pick that has arrived, handed to the pending order.
void ApplyMapPick(int32_t n) {
  // -1 means that no pick has arrived since Activate reset the index.
  if (gMapPickIndex == -1) return;
  int32_t result = 0;
  switch (n) {
    case BRGPANEL_SELECT_SHIP:
      // The index is a ship number here, while BrgApplyOrderPick expects a row. If ship 17 has
      // entry 2, row 2 is passed on and ShipOfRow turns it back into 17. A negative entry means
      // the ship is not in the list, and the click is ignored.
      if (gMapPickIndex >= 0 && gMapPickIndex < gShipCount && gMapPickIndex < kPickListRows &&
          gPickListIndex[gMapPickIndex] >= 0)
        result = BrgApplyOrderPick(nullptr, gPickListIndex[gMapPickIndex]);
      break;
    case BRGPANEL_SELECT_BASE:
      if (gMapPickIndex >= 0) result = BrgApplyOrderPick(nullptr, gMapPickIndex);
      break;
    case BRGPANEL_SET_POSITION:
      result = BrgApplyOrderPick(nullptr, -1);
      break;
    case BRGPANEL_SET_LINE:
      // A line is complete at index 2 and a box at index 4. Lower values leave the pane open for
      // more points.
      if (gMapPickIndex == 2) result = BrgApplyOrderPick(nullptr, -1);
      break;
    case BRGPANEL_SET_BOX:
      if (gMapPickIndex == 4) result = BrgApplyOrderPick(nullptr, -1);
      break;
    default:
      break;
  }
  // Set on the dialog itself, because BrgRefreshPanel calls DlgUpdate right afterwards and opens
  // the panel that its result names.
  if (result != 0) gBrgPanel->result = result;
}

// Only the status panels have figures to compare. Pick panes fall through to the default.
void DetectChanges(int32_t n) {
  switch (n) {
    case BRGPANEL_AIR_OPS: BrgDrawAirOps(); break;
    case BRGPANEL_DAMAGE: BrgDrawDamage(); break;
    case BRGPANEL_GUNNERY: BrgDrawGunnery(); break;
    case BRGPANEL_NAVIGATION: BrgDrawNavigation(); break;
    case BRGPANEL_TORPEDO: BrgDrawTorpedo(); break;
    default: break;
  }
}

// The panel in the right area made ready to show (activation); with open
// also opened, pushed and drawn.
void Activate(bool open) {
  const int32_t n = BrgPanelNumber(gBrgPanel);
  switch (n) {
    case BRGPANEL_TORPEDO: BrgTorpedoActivate(); break;
    case BRGPANEL_GUNNERY: BrgGunneryActivate(); break;
    case BRGPANEL_NAVIGATION: BrgNavActivate(); break;
    case BRGPANEL_DAMAGE: BrgDamageActivate(); break;
    case BRGPANEL_AIR_OPS: BrgAirOpsActivate(); break;
    default:
      // Any pick pane starts with no pick, the pending flag up and hold bit 4 set. ClearPick
      // undoes this when the pane closes.
      gMapPickIndex = -1;
      gMapPickPending = 1;
      gHoldFlags = static_cast<int8_t>(gHoldFlags | 4);
      break;
  }
  // BrgClosePanel sets gStationCurrent to -1. It is restored here only when one status panel
  // follows another on a finished screen.
  if (n <= BRGPANEL_TORPEDO && gBrgScreenReady != 0 && gStationCurrent == -1 && gBrg.lastCloseKind == -1)
    gStationCurrent = gStationRequested;
  // BrgEnter passes false because it opens and pushes the panel itself, along with the map.
  if (!open) return;
  // Marking the area dirty before the update below makes that same update copy the whole new
  // panel.
  gBrg.rightDirty = -1;
  DlgOpen(gBrgPanel);
  gBrg.rightOpen = true;
  BrgPushWindow(BRGWIN_RIGHT);
  if (gBrgScreenReady != 0) BrgUpdatePhaseZero();
}

// The pick's click mode, pending flag and hold bit cleared together.
void ClearPick() {
  gMapClickMode = MAPMODE_SELECT;
  gMapPickPending = 0;
  // Only bit 4 is cleared, so holds set for other reasons stay in force.
  gHoldFlags = static_cast<int8_t>(gHoldFlags & ~4);
  gMapPickIdle = -1;
}

}  // namespace

int32_t BrgPanelNumber(const Dialog* panel) {
  // A null panel or one that PanelDialog does not know gives BRGPANEL_NONE. Callers use this to
  // tell status panels, pick panes and an empty area apart.
  for (int32_t n = BRGPANEL_AIR_OPS; n <= BRGPANEL_SELECT_BASE; ++n)
    if (panel != nullptr && PanelDialog(n) == panel) return n;
  return BRGPANEL_NONE;
}

bool BrgPanelSupported(int32_t panel) {
  if (panel < BRGPANEL_AIR_OPS || panel > BRGPANEL_TORPEDO || gCurrentShip < 0 || gCurrentShip >= kMaxShips)
    return false;
  // The range check above also protects this index. Panels whose requirement is 0 or 3 are offered
  // on any ship.
  switch (kPanelRequirement[panel - 1]) {
    case 1: return gShipGunMountCount[gCurrentShip] > 0;
    case 2: return gShipTorpMountCount[gCurrentShip] > 0;
    // Only the first slot is examined, so a ship counts as carrying aircraft when that slot is in
    // use.
    case 4: return gShips[gCurrentShip].aircraft[0].type != kAircraftSlotFree;
    default: return true;
  }
}

void BrgUpdatePhaseZero() {
  // The phase is put back afterwards, so a forced redraw does not shift the pass cycle.
  const int32_t phase = gPassPhase;
  gPassPhase = 0;
  BrgUpdate();
  gPassPhase = phase;
}

// Gives the window stack the dialog behind an id. A closed right or bottom area gives null, while
// the map pane is returned whether open or not.
Dialog* BrgWindowDialog(int32_t id) {
  switch (id) {
    case BRGWIN_MAP: return &gMapPane;
    case BRGWIN_RIGHT: return gBrg.rightOpen ? gBrgPanel : nullptr;
    case BRGWIN_BOTTOM: return gBrg.subOpen ? gBrgSubPanel : nullptr;
    default: return nullptr;
  }
}

void BrgFocusWindow(int32_t id) { StnStackFocus(&gBrgWindows, id, BrgWindowDialog); }
void BrgPushWindow(int32_t id) { StnStackPush(&gBrgWindows, id, BrgWindowDialog); }

InputEvent BrgPointerMove() { return PointerEvent(INP_EV_MOVE); }

// The corners are inclusive and match the panels' own rectangle: x 429 with width 211 ends at 639,
// and y 19 with height 420 ends at 438.
void BrgCopyRightArea() { UiUpdateRect(&gScreenView, 429, 19, 639, 438); }
void BrgCopyBottomArea() { UiUpdateRect(&gScreenView, 0, 349, 428, 438); }
void BrgCopyMapWindow() { UiUpdateRect(&gScreenView, 0, 19, 428, 348); }
void BrgRemoveWindow(int32_t id) { StnStackRemove(&gBrgWindows, id, BrgWindowDialog); }

void BrgEnter() {
  // Without a ship there is nothing to build; the station switch sends a
  // station without its ship to the flag bridge.
  if (gCurrentShip < 0 || gCurrentShip >= gShipCount) return;
  // Set only after the ship check, so BrgLeave does nothing when no screen was built.
  gBrg.entered = true;
  const Ship& ship = gShips[gCurrentShip];
  // A ship outside a task force, or with a number out of range, leaves no current unit.
  gCurrentUnit = ship.taskForce >= 0 && ship.taskForce < kTaskForcesPerSide ? ship.taskForce : -1;
  gViewBearing = ship.heading;

  gCurView = &gScreenView;
  ResLoadPicture(".\\ART\\FBRDG0.PCX");
  if (gDisplayMapRuns == nullptr) ScenLoadDisplayMap();
  gStripPixels = UiAllocPixels(kStripWidth, kStripHeight);

  PostPointerMove();
  DlgAreaClear();
  gBrg.bottomDirty = 0;
  StnStackReset(&gBrgWindows);
  StnForgetDrawnButtons(kButtonSet);
  gMapPickIdle = -1;
  gBrg.lastHold = gHoldFlags;
  gBrgScreenReady = 0;

  if (gBrgSprites == nullptr) gBrgSprites = ResLoadShapeBank(".\\DATA\\BRDGSPR.SHP");
  LookLoadSkyPicture();
  LookAllocWaves();
  WirePicks();

  gBrg.lastCloseKind = -1;
  // The sub-panel from the last visit is kept if its number is still in range. Otherwise VIEW is
  // shown.
  if (gBrgSubPanelNo < BRGSUB_CARGO || gBrgSubPanelNo > BRGSUB_VIEW) gBrgSubPanelNo = BRGSUB_VIEW;
  gBrgButtonState[BRGBUTTON_MAP] = kStnButtonDisabled;
  for (int32_t b : {BRGBUTTON_CARGO, BRGBUTTON_FUEL, BRGBUTTON_VIEW}) gBrgButtonState[b] = kStnButtonUp;
  for (int32_t panel = BRGPANEL_AIR_OPS; panel <= BRGPANEL_TORPEDO; ++panel) {
    // Status panels sit two places further on in the button row: AIR OPS, panel 1, is button 3 and
    // TORPEDO, panel 5, is button 7.
    const int32_t button = panel + 2;
    gBrgButtonState[button] = kStnButtonDisabled;
    gBrgPanelAvail[panel - 1] = 0;
    // An unsupported panel keeps the disabled button and zero availability set just above.
    if (!BrgPanelSupported(panel)) continue;
    gBrgPanelAvail[panel - 1] = -1;
    gBrgButtonState[button] = panel == gBrgPanelNo ? kStnButtonPressed : kStnButtonUp;
  }
  StnRegisterButtons(kButtonSet);
  const bool remembered = gBrgPanelNo >= BRGPANEL_AIR_OPS && gBrgPanelNo <= BRGPANEL_TORPEDO &&
                          gBrgPanelAvail[gBrgPanelNo - 1] != 0;
  if (!remembered) {
    // NAVIGATION is the fallback because it asks nothing of the ship's equipment.
    gBrgPanelNo = BRGPANEL_NAVIGATION;
    gBrgPanel = &gBrgNavPanel;
    gBrgButtonState[BRGBUTTON_NAV] = kStnButtonPressed;
  } else if (BrgPanelNumber(gBrgPanel) == BRGPANEL_NONE) {
    // Reached only when gBrgPanel is no known dialog. A pick pane still waiting after a rebuild
    // therefore stays in place.
    gBrgPanel = PanelDialog(gBrgPanelNo);
  }
  // The mount groups depend on the ship, so they are linked again before the panel is opened.
  BrgLinkTorpedoMounts();
  BrgNavSetTaskForceLock(ship.taskForce >= 0);
  Activate(false);

  gBrg.rightDirty = -1;
  DlgOpen(gBrgPanel);
  gBrg.rightOpen = true;
  BrgPushWindow(BRGWIN_RIGHT);
  DlgOpen(&gMapPane);
  BrgPushWindow(BRGWIN_MAP);
  MapDraw(nullptr);
  BrgOpenSubPanel();

  MsgStatusInvalidate();
  MsgBarRedraw();
  // The first drawing is done while gBrgScreenReady is still 0. BrgUpdate then stops before its
  // copies, and StnShowBuiltScreen shows the result after the flag is set.
  BrgUpdatePhaseZero();
  gBrgScreenReady = -1;
  StnShowBuiltScreen(50);
}

void BrgLeave() {
  if (!gBrg.entered) return;  // an entry without a ship built nothing
  gBrg.entered = false;
  // The dialog has to be closed before the code below can point gBrgPanel at another one.
  if (gBrg.rightOpen) DlgClose(gBrgPanel);
  gBrg.rightOpen = false;
  // A waiting pick survives the bridge's own rebuild, not a switch to
  // another station: the order stays unapplied and the status panel comes
  // back at the next visit.
  if (BrgPanelNumber(gBrgPanel) >= BRGPANEL_SELECT_SHIP && gStationRequested != STATION_SHIP_BRIDGE) {
    ClearPick();
    gBrgPanel = PanelDialog(gBrgPanelNo);
  }
  DlgClose(&gMapPane);
  if (gBrg.subOpen) DlgClose(gBrgSubPanel);
  gBrg.subOpen = false;
  if (gBrgSprites != nullptr) KitFree(const_cast<ShapeBank*>(gBrgSprites));
  gBrgSprites = nullptr;
  InpSetCursor(0, 15);
  if (gDisplayMapRuns != nullptr) MemFree(gDisplayMapRuns);
  // Null makes the next BrgEnter load the map runs again.
  gDisplayMapRuns = nullptr;
  LookFreeWaves();
  LookFreeSkyPicture();
  MemFree(gStripPixels);
  gStripPixels = nullptr;
  StnStackReset(&gBrgWindows);
}

// Everything is drawn first and copied afterwards, so changes made by the panels in this pass
// reach the screen in the same pass.
void BrgUpdate() {
  if (!gBrg.entered) return;
  const bool ready = gBrgScreenReady != 0;
  if (gBrg.subOpen && gBrgSubPanelNo == BRGSUB_VIEW && gCurrentShip >= 0) LookRefreshStationView(ready ? -1 : 0);
  MsgStatusBarDraw();
  StnDrawButtons(kButtonSet, ready);
  BrgRefreshPanel(-1);
  BrgDrawMiniMap(-1);
  BrgSubPanelWork(-1);
  if (!ready) return;
  if (gBrg.rightDirty != 0) {
    BrgCopyRightArea();
    gBrg.rightDirty = 0;
  }
  // The map goes out only at phase 0, or on each pass while something holds the game.
  if (gPassPhase == 0 || gHoldFlags != 0) BrgCopyMapWindow();
  if (gBrg.bottomDirty != 0) {
    BrgCopyBottomArea();
    gBrg.bottomDirty = 0;
  }
}

void BrgOpenPanel(int32_t n) {
  // This has to come first, since BrgClosePanel works on the old gBrgPanel and releases that
  // panel's button.
  BrgClosePanel();
  if (n >= BRGPANEL_AIR_OPS && n <= BRGPANEL_SELECT_BASE) {
    gBrgPanel = PanelDialog(n);
  } else {
    gBrgPanelNo = n;
    gBrgPanel = nullptr;
  }
  // Only status panels are remembered. A pick pane leaves gBrgPanelNo alone, which gives the pick
  // a panel to return to.
  if (n >= BRGPANEL_AIR_OPS && n <= BRGPANEL_TORPEDO) {
    gBrgPanelNo = n;
    gBrgButtonState[n + 2] = kStnButtonPressed;
  }
  SndPlayEffect(5, 64, 64);
  if (gBrgPanel != nullptr) Activate(true);
}

void BrgClosePanel() {
  if (!gBrg.rightOpen || gBrgPanel == nullptr) return;
  DlgClose(gBrgPanel);
  gBrg.rightOpen = false;
  SndPlayEffect(12, 64, 64);
  gBrg.rightDirty = -1;
  gStationCurrent = -1;
  // Assumes a status panel. The lines for pick panes further down change it to 0, which stops
  // Activate from restoring gStationCurrent.
  gBrg.lastCloseKind = -1;
  BrgRemoveWindow(BRGWIN_RIGHT);
  const int32_t n = BrgPanelNumber(gBrgPanel);
  if (n <= BRGPANEL_TORPEDO) {
    if (n >= BRGPANEL_AIR_OPS) gBrgButtonState[n + 2] = kStnButtonUp;
    return;
  }
  gBrg.lastCloseKind = 0;
  ClearPick();
}

// Only names the panel to go back to. The cleanup happens when BrgOpenPanel closes the pick pane
// and BrgClosePanel calls ClearPick.
int32_t BrgCancelPick(Control*) { return gBrgPanelNo; }

void BrgRefreshPanel(int32_t full) {
  if (!gBrg.rightOpen || gBrgPanel == nullptr) return;
  const int32_t n = BrgPanelNumber(gBrgPanel);
  if (full != 0) DetectChanges(n);
  // Runs before DlgUpdate, so a completed map pick closes the pane in the same pass.
  if (n >= BRGPANEL_SELECT_SHIP) ApplyMapPick(n);
  int32_t drew = 0;
  const int32_t result = DlgUpdate(gBrgPanel, &drew);
  if (result > 0) {
    BrgOpenPanel(result);
    drew = -1;
  }
  // If the area is already marked dirty, BrgUpdate copies it after this call, and a second copy
  // here would be wasted.
  if (drew != 0 && gBrgScreenReady != 0 && gBrg.rightDirty == 0) BrgCopyRightArea();
}
