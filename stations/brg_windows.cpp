// The ship bridge's bottom area, which shows CARGO, FUEL or the outside
// strip (VIEW), and its map window, redrawn once a game second.
#include "core/session.h"
#include "core/snd.h"
#include "map/map.h"
#include "platform/dlg.h"
#include "stations/brg.h"
#include "stations/brg_parts.h"
#include "stations/look.h"

namespace {

Dialog* SubDialog(int32_t n) {
  switch (n) {
    case BRGSUB_CARGO: return &gBrgCargoPanel;
    case BRGSUB_FUEL: return &gBrgFuelPanel;
    default: return &gViewPanel;
  }
}
int32_t SubButton(int32_t n) {
  return n == BRGSUB_CARGO ? BRGBUTTON_CARGO : n == BRGSUB_FUEL ? BRGBUTTON_FUEL : BRGBUTTON_VIEW;
}

}  // namespace

// The old panel is closed before the number changes, because the close uses gBrgSubPanelNo to find
// the button it must release.
void BrgSelectSubPanel(int32_t n) {
  SndPlayEffect(5, 64, 64);
  BrgCloseSubPanel();
  gBrgSubPanelNo = n;
  BrgOpenSubPanel();
}

void BrgOpenSubPanel() {
  if (gBrgSubPanelNo < BRGSUB_CARGO || gBrgSubPanelNo > BRGSUB_VIEW) gBrgSubPanelNo = BRGSUB_VIEW;
  gBrgButtonState[SubButton(gBrgSubPanelNo)] = kStnButtonPressed;
  if (gBrgSubPanelNo != BRGSUB_VIEW) BrgCargoFuelReset();
  gBrgSubPanel = SubDialog(gBrgSubPanelNo);
  DlgOpen(gBrgSubPanel);
  gBrg.subOpen = true;
  if (gBrgScreenReady != 0 && gStationCurrent == -1) gStationCurrent = gStationRequested;
  gBrg.bottomDirty = -1;
  BrgPushWindow(BRGWIN_BOTTOM);
  if (gBrgScreenReady != 0) BrgUpdatePhaseZero();
}

void BrgCloseSubPanel() {
  // With nothing open this returns before the sound and the window removal, so callers may close
  // without checking first.
  if (!gBrg.subOpen) return;
  BrgRemoveWindow(BRGWIN_BOTTOM);
  SndPlayEffect(12, 64, 64);
  gBrgButtonState[SubButton(gBrgSubPanelNo)] = kStnButtonUp;
  DlgClose(gBrgSubPanel);
  gBrg.subOpen = false;
  gBrg.bottomDirty = -1;
}

void BrgSubPanelWork(int32_t full) {
  if (!gBrg.subOpen || gBrgSubPanel == nullptr) return;
  if (full != 0 && gBrgSubPanelNo != BRGSUB_VIEW) BrgDrawCargoFuel();
  int32_t drew = 0;
  if (DlgUpdate(gBrgSubPanel, &drew) != 0) {
    BrgCloseSubPanel();
    return;
  }
  // Opening and closing set bottomDirty to -1, and while it is nonzero this partial copy is
  // skipped.
  if (drew != 0 && gBrgScreenReady != 0 && gBrg.bottomDirty == 0) BrgCopyBottomArea();
}

void BrgDrawMiniMap(int32_t full) {
  // The hover text follows the pointer.
  InputEvent hover = BrgPointerMove();
  MapHandleMouse(&hover);
  int32_t drew = 0;
  // DlgUpdate fills drew, so it must run before drew is tested; a nonzero result or fresh drawing
  // each calls for a copy.
  const bool copy = DlgUpdate(&gMapPane, &drew) != 0 || drew != 0;
  if (gBrgScreenReady == 0) return;
  if (copy) {
    BrgCopyMapWindow();
  } else if (full != 0 && ((gHoldFlags != 0 && gBrg.lastHold == 0) || (gHoldFlags == 0 && gPassPhase == 0))) {
    // Without a hold the map is redrawn on a full pass at phase 0. When a hold begins, lastHold is
    // still 0, so one redraw happens at whatever phase it is; storing the flags then stops further
    // redraws until the hold ends.
    MapDraw(nullptr);
    gBrg.lastHold = gHoldFlags;
  }
}
