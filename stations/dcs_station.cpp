// The damage-control station's screen: entering and leaving, the update on
// the pass of phase 0, the station buttons and keys, and the picking of a
// compartment with the pointer.
#include <cstring>
#include <initializer_list>

#include "core/msgbar.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/ui_helpers.h"
#include "core/world/world.h"
#include "platform/cursor.h"
#include "platform/dlg.h"
#include "platform/gfx.h"
#include "platform/gui_style.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "platform/kit.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "platform/ui_gui.h"
#include "platform/vid.h"
#include "stations/dcs.h"
#include "stations/dcs_parts.h"

// Drives the screen as one repeated pass. DcsEnter loads the grid, reopens the windows that were
// left open and draws everything before showing it. DcsUpdate then draws in phase 0, while the
// input handlers change the selection, the windows or the automatic flag and call DcsRefresh for a
// pass at once. DcsLeave tears the screen down but keeps the selection and the open flags. The
// selection array holds cell + 1, so zeroed memory means no selection; DcsSelected turns it back.
int32_t gDcsSelectedCell[kMaxShips];
// The two open flags say which window is wanted and outlive a visit; whether the dialog is really
// open is kept with the windows. Act closes one before opening the other, because both occupy the
// same place.
int32_t gDcsFloodingOpen = 0;
int32_t gDcsStructuralOpen = 0;
DcsState gDcs;

namespace {

constexpr int32_t kSoundButton = 5;
constexpr int32_t kCursorCell = 9;
constexpr int32_t kPointerColour = 15;
constexpr int32_t kAnimationStepCs = 6;
constexpr int32_t kFadeInSpeed = 10;

// Station actions, by the sub-index of their hot areas.
enum Action : int32_t { ACTION_FLOODING = 0, ACTION_MANUAL = 1, ACTION_AUTO = 2, ACTION_STRUCTURE = 3 };

// In button order: FLOODING, STRUCTURE, MANUAL, AUTO.
const HotArea kButtons[kDcsButtonCount] = {
    {12, 441, 84, 457, HOT_ENABLED, nullptr, ACTION_FLOODING, 0, HOT_LINK_NEVER, nullptr},
    {100, 441, 172, 457, HOT_ENABLED, nullptr, ACTION_STRUCTURE, 0, HOT_LINK_NEVER, nullptr},
    {197, 441, 269, 457, HOT_ENABLED, nullptr, ACTION_MANUAL, 0, HOT_LINK_NEVER, nullptr},
    {272, 441, 344, 457, HOT_ENABLED, nullptr, ACTION_AUTO, 0, HOT_LINK_NEVER, nullptr},
};
const char* const kButtonLabels[kDcsButtonCount] = {"FLOODING", "STRUCTURE", "MANUAL", "AUTO"};

StnButtonSet Buttons() { return {kButtons, kButtonLabels, kDcsButtonCount, gDcs.buttonState, gDcs.buttonDrawn}; }

bool Automatic() { return gDcs.ship >= 0 && gShipAutoFlags[gDcs.ship][kShipAutoDamageControl] != 0; }

// The states are derived from the flags again on each pass, so a window that closed itself or a
// flag changed elsewhere shows on the buttons.
void SettleButtons() {
  gDcs.buttonState[0] = gDcsFloodingOpen != 0 ? kStnButtonPressed : kStnButtonUp;
  gDcs.buttonState[1] = gDcsStructuralOpen != 0 ? kStnButtonPressed : kStnButtonUp;
  gDcs.buttonState[2] = Automatic() ? kStnButtonUp : kStnButtonPressed;
  gDcs.buttonState[3] = Automatic() ? kStnButtonPressed : kStnButtonUp;
}

void SetAutomatic(bool on) {
  gShipAutoFlags[gDcs.ship][kShipAutoDamageControl] = on ? 1 : 0;
  // The automatic flag makes DcsOrderAllowed refuse every order, so the report's buttons must be
  // set again.
  DcsUpdateReportButtons();
}

// A station action; true when it changed something.
bool Act(int32_t action) {
  switch (action) {
    case ACTION_FLOODING:
      if (gDcsFloodingOpen != 0) return false;
      // The other window is closed first, and the flag is raised before the opening call because
      // DcsOpenFloodingWindow returns at once while it is zero.
      DcsCloseStructuralWindow();
      gDcsFloodingOpen = 1;
      DcsOpenFloodingWindow();
      break;
    case ACTION_STRUCTURE:
      if (gDcsStructuralOpen != 0) return false;
      DcsCloseFloodingWindow();
      gDcsStructuralOpen = 1;
      DcsOpenStructuralWindow();
      break;
    case ACTION_MANUAL:
      // False tells DcsKey that the letter changed nothing here, so the key goes on to the focused
      // window.
      if (gDcs.ship < 0 || !Automatic()) return false;
      SetAutomatic(false);
      break;
    case ACTION_AUTO:
      if (gDcs.ship < 0 || Automatic()) return false;
      SetAutomatic(true);
      break;
    default:
      return false;
  }
  SettleButtons();
  SndPlayEffect(kSoundButton, 64, 64);
  DcsRefresh();
  return true;
}

Dialog* WindowOf(int32_t id) { return DcsWindowDialog(id); }

// Each window's update after an event; true when one asked for a redraw.
bool UpdateWindow(int32_t id) {
  switch (id) {
    case DCSWIN_FLOODING: return DcsFloodingUpdate(false);
    case DCSWIN_STRUCTURAL: return DcsStructuralUpdate(false);
    case DCSWIN_REPORT: return DcsReportUpdate(false);
    default: return false;
  }
}

void SetPointer(int32_t shape) {
  int32_t current = 0, colour = 0;
  InpGetCursor(&current, &colour);
  if (current != shape) InpSetCursor(shape, kPointerColour);
}

void StepAnimation() {
  if (gHoldFlags != 0) return;
  const uint32_t now = InpClockCs();
  // Unsigned subtraction stays right when the clock wraps. The step restarts from now, so a late
  // pass moves one frame and does not catch up.
  if (now - gDcs.frameClock < static_cast<uint32_t>(kAnimationStepCs)) return;
  gDcs.frame = (gDcs.frame + 1) & 3;
  gDcs.frameClock = now;
  gDcs.animationTick = true;
}

}  // namespace

int32_t DcsSelected() {
  if (gDcs.ship < 0 || !gDcs.hasGrid) return -1;
  const int32_t cell = gDcsSelectedCell[gDcs.ship] - 1;
  // A kept selection is checked against the grid in use, so callers may index cells and contents
  // with any result that is not -1.
  return cell >= 0 && cell < gDcs.grid.decks * gDcs.grid.perDeck ? cell : -1;
}

bool DcsLoadGrid() {
  gDcs.ship = gCurrentShip >= 0 && gCurrentShip < gShipCount && gCurrentShip < kMaxShips ? gCurrentShip : -1;
  gDcs.hasGrid = gDcs.ship >= 0 && DmgGetGrid(gDcs.ship, gDcs.grid);
  // A failed load leaves an empty grid rather than the previous ship's cells.
  if (!gDcs.hasGrid) gDcs.grid = DmgGrid{};
  return gDcs.hasGrid;
}

void DcsSessionStart() {
  std::memset(gDcsSelectedCell, 0, sizeof gDcsSelectedCell);
  gDcsFloodingOpen = gDcsStructuralOpen = 0;
}

// WindowOf yields a dialog only while the window counts as open. The windows therefore mark
// themselves open before a push and still count as open during a remove.
void DcsFocusWindow(int32_t id) { StnStackFocus(&gDcs.windows, id, WindowOf); }
void DcsPushWindow(int32_t id) { StnStackPush(&gDcs.windows, id, WindowOf); }
void DcsRemoveWindow(int32_t id) { StnStackRemove(&gDcs.windows, id, WindowOf); }

void DcsEnter() {
  KeyPostMouseMove();
  if (gDcs.bank == nullptr) gDcs.bank = ResLoadShapeBank(".\\DATA\\DAMSPR.SHP");
  gCurView = &gScreenView;
  ResLoadPicture(".\\ART\\DMG2.PCX");
  UiDrawMarkedText(&gScreenView, 386, 445, gFontS, "DC:", gGuiRemap);
  UiDrawMarkedText(&gScreenView, 505, 445, gFontS, "PUMP:", gGuiRemap);

  StnForgetDrawnButtons(Buttons());
  for (int32_t i = 0; i < kDcTeamsPerShip; ++i) gDcs.teamState[i] = -2, gDcs.teamCell[i] = 0;
  for (int32_t i = 0; i < kPumpsPerShip; ++i) gDcs.pumpMode[i] = -2, gDcs.pumpCell[i] = -1;
  StnStackReset(&gDcs.windows);
  gDcs.frame = 0;
  gDcs.frameClock = InpClockCs();
  gDcs.animationTick = false;
  gDcs.lastSelected = -1;
  gDcs.refreshPending = false;
  gDcs.drawn = false;
  gDcs.screenReady = false;
  DcsLoadGrid();
  SettleButtons();
  StnRegisterButtons(Buttons());

  // Centres the grid: 15 columns of 31 pixels are 465 wide, so it starts at (639 - 465) / 2 = 87.
  gDcs.x0 = gDcs.hasGrid ? (639 - kDcsCellWidth * gDcs.grid.columns) / 2 : 0;
  gDcs.y0 = kDcsGridTop;
  DcsBuildTurretList();

  DcsOpenFloodingWindow();
  DcsOpenStructuralWindow();
  if (DcsSelected() >= 0) DcsOpenDamageReport();
  // This first pass runs with drawn clear, so that the hull outlines are included, and with
  // screenReady clear, so that the picture stays in the back buffer until the palette is dealt
  // with.
  DcsRefresh();
  gDcs.drawn = true;

  MsgBarRedraw();
  // This station keeps its own palette day and night: it is shown as loaded.
  const bool fromOther = gStationCurrent != -1;
  if (fromOther) {
    GfxFadeOut(0, 256);
  } else if (gVidTable.setColour != nullptr) {
    for (int32_t i = 0; i < 256; ++i) gVidTable.setColour(i, gPalette + 3 * i);
  }
  UiShowBitmap(&gBackBuffer, 0, 0);
  if (fromOther) GfxFadeIn(0, kFadeInSpeed);
  gDcs.screenReady = true;
}

void DcsLeave() {
  // Closing a window forgets it, but which windows were open and the
  // selection outlive the visit.
  const int32_t keep = gDcs.ship >= 0 ? gDcsSelectedCell[gDcs.ship] : 0;
  const int32_t flooding = gDcsFloodingOpen, structural = gDcsStructuralOpen;
  DcsCloseFloodingWindow();
  DcsCloseStructuralWindow();
  DcsCloseDamageReport();
  if (gDcs.ship >= 0) gDcsSelectedCell[gDcs.ship] = keep;
  gDcsFloodingOpen = flooding;
  gDcsStructuralOpen = structural;
  if (gDcs.bank != nullptr) {
    KitFree(const_cast<ShapeBank*>(gDcs.bank));
    // Null makes the next DcsEnter load the bank again and keeps the windows' drawing from using
    // freed shapes.
    gDcs.bank = nullptr;
  }
  gDcs.screenReady = false;
  InpSetCursor(CURSOR_ARROW, kPointerColour);
}

void DcsUpdate() {
  if (gPassPhase != 0) return;
  SettleButtons();
  StnDrawButtons(Buttons(), gDcs.screenReady);
  StepAnimation();
  DcsDrawGrid();
  DcsDrawIndicators();
  // Stored after the grid and the indicators, so while they are drawn it still holds the previous
  // pass's selection.
  gDcs.lastSelected = DcsSelected();
  DcsFloodingUpdate(true);
  DcsStructuralUpdate(true);
  DcsReportUpdate(true);
  if (gDcs.screenReady) UiUpdateRect(&gScreenView, 0, 0, 639, kDcsGridBottom);
  gDcs.animationTick = false;
  if (gDcs.refreshPending) DcsRefresh();
}

void DcsRefresh() {
  // Cleared before the pass, since DcsUpdate calls back here while it is set and the two would
  // otherwise not end.
  gDcs.refreshPending = false;
  const int32_t phase = gPassPhase;
  // DcsUpdate does nothing outside phase 0, so the phase is forced for this call and put back
  // afterwards.
  gPassPhase = 0;
  DcsUpdate();
  gPassPhase = phase;
}

void DcsMouse(const InputEvent* event) {
  const int32_t cell = DcsCellAt(event->x, event->y);
  if (cell >= 0) {
    SetPointer(kCursorCell);
    if ((event->kind & INP_EV_LEFT_DOWN) != 0) {
      // Closing the report clears the selection, so the report needs opening just when nothing was
      // selected; a later pick changes what it shows.
      const bool none = gDcsSelectedCell[gDcs.ship] == 0;
      gDcsSelectedCell[gDcs.ship] = cell + 1;
      if (none) DcsOpenDamageReport();
      DcsRefresh();
    }
    return;
  }
  for (int32_t id : {DCSWIN_FLOODING, DCSWIN_STRUCTURAL, DCSWIN_REPORT}) {
    Dialog* window = DcsWindowDialog(id);
    if (window == nullptr) continue;
    const bool inside = event->x >= window->x && event->x < window->x + window->width && event->y >= window->y &&
                        event->y < window->y + window->height;
    if ((event->kind & INP_EV_LEFT_DOWN) != 0 && inside && StnStackFocusedId(&gDcs.windows) != id)
      DcsFocusWindow(id);
    // Each open window gets a fresh copy, so a change one handler makes to its event does not
    // reach the next.
    InputEvent copy = *event;
    DlgHandleInput(window, &copy);
    // An order button sets refreshPending inside the handler; the full pass waits until the
    // handler has returned.
    if (UpdateWindow(id) || gDcs.refreshPending) DcsRefresh();
  }
  if ((event->kind & INP_EV_RIGHT_UP) != 0) return;
  SetPointer(CURSOR_ARROW);
  const int32_t action = StnButtonHit(event);
  if (action >= 0) Act(action);
}

void DcsKey(uint16_t key, const InputEvent* event) {
  switch (key) {
    case 'A':
    case 'a':
      if (Act(ACTION_AUTO)) return;
      break;
    case 'M':
    case 'm':
      if (Act(ACTION_MANUAL)) return;
      break;
    case 'F':
    case 'f':
      if (Act(ACTION_FLOODING)) return;
      break;
    case 'S':
    case 's':
      if (Act(ACTION_STRUCTURE)) return;
      break;
    case kStnKeyAltTab:
      StnStackCycle(&gDcs.windows, WindowOf);
      DcsRefresh();
      break;
    default:
      if (key == 0x0D || key == 0x1B) return;  // Enter and Esc belong to the game
      break;
  }
  // Read after the switch, so Alt+Tab has already moved the focus when the key is passed on.
  const int32_t id = StnStackFocusedId(&gDcs.windows);
  Dialog* window = id != 0 ? DcsWindowDialog(id) : nullptr;
  if (window == nullptr || event == nullptr) return;
  InputEvent copy = *event;
  DlgHandleInput(window, &copy);
  if (UpdateWindow(id) || gDcs.refreshPending) DcsRefresh();
}
