// The air-ops station's right panel (SUMMARY, or a pick panel while a launch
// waits for its destination) and its lower-left panel (CAPACITY or VIEW).
#include <cstdio>

#include "core/session.h"
#include "core/snd.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/ui_draw.h"
#include "stations/aop.h"
#include "stations/aop_parts.h"
#include "stations/look.h"

// Keeps two panels of the station running, one on the right and one at the lower left. On the
// right, gAop.panelShown names the panel and a non-zero result from its update names the next,
// which AopSwitchPanel closes and opens in turn. While a pick panel is up, the map leaves its pick
// in gMapPickIndex, and AopTakeMapPick turns that into a launch. The lower panel follows
// gAopPanelMode, where a value other than 1 or 2 means none.
int32_t gAopPanelMode = 2;
// Stands in for a negative result of the set-position pane in AopRunPanel; AopSwitchPanel sets it
// to the summary whenever a pick panel opens.
int32_t gAopPanelNo = 0;
// Starts zeroed; AopOpenRightPanel reads a panelShown of 0 as the summary.
AopStation gAop{};

namespace {

char gCapacityText[3][8];

// The caller's buffer must hold 8 bytes; longer numbers are cut to 7 characters.
void Decimal(char* out, int32_t value) { std::snprintf(out, 8, "%d", static_cast<int>(value)); }

int32_t HangarTotal(const AopBlock& b) {
  int32_t total = 0;
  for (const AircraftSlot& a : b.slots)
    if (a.type != kAircraftSlotFree) total += a.inHangar;
  return total;
}

template <int kWhich>
const char* CapacityValue(Control*) {
  const AopBlock b = AopReadBlock(AopUnit());
  const int32_t v = kWhich == 0 ? b.hangarCapacity : kWhich == 1 ? b.launchCapacity : HangarTotal(b);
  Decimal(gCapacityText[kWhich], v);
  return gCapacityText[kWhich];
}

struct CapacityControls {
  CtlTitleBar title{{&hangarLabel, CTL_TITLE_BAR}, "CAPACITY:", nullptr};
  CtlLabel hangarLabel{{&launchLabel, CTL_LABEL}, 27, 33, "Hangar Capacity", 0, 0};
  CtlLabel launchLabel{{&planesLabel, CTL_LABEL}, 157, 33, "Launch Capacity", 0, 0};
  CtlLabel planesLabel{{&boxes[0], CTL_LABEL}, 292, 33, "PLANES IN HANGAR:", 0, 0};
  CtlFrame boxes[3] = {{{&boxes[1], CTL_FRAME}, 56, 45, 90, 57, nullptr},
                       {{&boxes[2], CTL_FRAME}, 190, 45, 224, 57, nullptr},
                       {{&values[0], CTL_FRAME}, 328, 45, 362, 57, nullptr}};
  CtlDynamicText values[3] = {
      {{&values[1], CTL_DYNAMIC_TEXT}, 57, 48, 89, 56, CapacityValue<0>, 0, 0, CTL_ALIGN_CENTRE},
      {{&values[2], CTL_DYNAMIC_TEXT}, 191, 48, 223, 56, CapacityValue<1>, 0, 0, CTL_ALIGN_CENTRE},
      {{nullptr, CTL_DYNAMIC_TEXT}, 329, 48, 361, 56, CapacityValue<2>, 0, 0, CTL_ALIGN_CENTRE}};
};
CapacityControls gCapacity;
Dialog gCapacityPanel{0, 349, 429, 90, &gCapacity.title, &gScreenView, nullptr};

bool IsPickPanel(int32_t n) {
  return n == kAopPanelSelectBase || n == kAopPanelSetPosition || n == kAopPanelSelectTarget;
}

// Numbers other than the three pick panels fall back to the summary, so the result is never null.
Dialog* PanelRecord(int32_t n) {
  switch (n) {
    case kAopPanelSelectBase:
      return &gMapSelectBasePane;
    case kAopPanelSetPosition:
      return &gMapSetPositionPane;
    case kAopPanelSelectTarget:
      return &gMapSelectTargetPane;
    default:
      return &gAopSummary;
  }
}

// The row of the pick list that a contact picked on the map stands for.
int32_t ContactPickRow(int32_t number) {
  // The map gives a contact number, but AopLaunchGroups is passed a list row: with 12, 7, 30 in
  // the list, contact 7 becomes row 1. The second bound keeps the search within kPickListRows.
  for (int32_t row = 0; row < gMapPaneList.count && row < kPickListRows; ++row)
    if (gPickListIndex[row] == number) return row;
  return -1;
}

}  // namespace

Dialog* AopLowerPanel() {
  if (gAopPanelMode == 1) return &gCapacityPanel;
  if (gAopPanelMode == 2) return &gViewPanel;
  return nullptr;
}

// The far corner is inclusive, hence the -1: the capacity panel at 0, 349, sized 429 by 90, ends
// at 428, 438.
void AopCopyToScreen(const Dialog* d) { UiUpdateRect(&gScreenView, d->x, d->y, d->x + d->width - 1, d->y + d->height - 1); }

void AopRequestReentry() { gStationCurrent = -1; }

// Undoes the click mode set by AopDispatchMission and the pending state set by AopOpenRightPanel;
// bit 4 of gHoldFlags is cleared and the other bits are kept.
void AopClearPick() {
  gMapClickMode = MAPMODE_SELECT;
  gMapPickPending = 0;
  gHoldFlags = static_cast<int8_t>(gHoldFlags & ~4);
  gMapPickIdle = -1;
}

void AopOpenRightPanel() {
  if (gAop.panelShown == 0) gAop.panelShown = kAopPanelSummary;
  gAop.panel = PanelRecord(gAop.panelShown);
  if (gAop.panelShown == kAopPanelSummary) {
    AopResetDeckTracking();
    AopBuildAircraftList();
  } else {
    if (gAop.panelShown == kAopPanelSetPosition) {
      // The cast relies on the title bar being the pane's first control. Both ways of cancelling
      // are pointed at CmdCancel on each opening.
      static_cast<CtlTitleBar*>(gMapSetPositionPane.controls)->close = CmdCancel;
      gMapPositionCancel.callback = CmdCancel;
    }
    // Drops an earlier pick, which AopTakeMapPick would otherwise use as the destination of this
    // launch.
    gMapPickIndex = -1;
    gMapPickPending = 1;
    gHoldFlags = static_cast<int8_t>(gHoldFlags | 4);
    gMapPickIdle = 0;
  }
  gAop.redrawRight = -1;
  DlgOpen(gAop.panel);
  AopPushWindow(kAopWindowRight);
}

void AopClosePanel() {
  SndPlayEffect(kAopSoundClose, 64, 64);
  if (gAop.panel != nullptr) DlgClose(gAop.panel);
  gAop.redrawRight = -1;
  AopRequestReentry();
  AopRemoveWindow(kAopWindowRight);
  // Leaving a pick panel always falls back to the summary, whether the pick was made or cancelled.
  if (IsPickPanel(gAop.panelShown)) {
    gAop.panelShown = kAopPanelSummary;
    gAop.panel = &gAopSummary;
    AopClearPick();
  }
}

void AopSwitchPanel(int32_t n) {
  AopClosePanel();
  SndPlayEffect(kAopSoundOpen, 64, 64);
  // Must come after AopClosePanel, which may set panelShown back to the summary. A result that
  // names no panel, such as a cancel, therefore reopens the summary when a pick panel was showing.
  if (n == kAopPanelSummary || IsPickPanel(n)) gAop.panelShown = n;
  if (IsPickPanel(n)) gAopPanelNo = kAopPanelSummary;
  AopOpenRightPanel();
}

int32_t AopTakeMapPick() {
  if (gMapPickIndex == -1) return 0;
  const int32_t pick = gMapPickIndex;
  // Cleared before use, so one map pick is handled once even when it turns out to be unusable.
  gMapPickIndex = -1;
  switch (gAop.panelShown) {
    case kAopPanelSelectBase:
      return AopLaunchGroups(pick);
    case kAopPanelSelectTarget: {
      // A free point goes through unchanged. A contact missing from the list gives -1, and the
      // function returns 0 so that the panel keeps waiting.
      const int32_t row = pick == kMapPickFreePoint ? pick : ContactPickRow(pick);
      return row != -1 ? AopLaunchGroups(row) : 0;
    }
    case kAopPanelSetPosition:
      // The pick counts plotted points: a pick of 2 copies slot 1 into slot 0, and 1 leaves slot 0
      // as it is.
      if (pick < 1 || pick >= kMapPlotSlots) return 0;
      // The point entered is the last plotted; the launch reads slot 0.
      gPlotX[0] = gPlotX[pick - 1];
      gPlotY[0] = gPlotY[pick - 1];
      return AopLaunchGroups(0);
    default:
      return 0;
  }
}

void AopRunPanel(int32_t flag) {
  if (gAop.panel == nullptr) return;
  const int32_t shown = gAop.panelShown;
  if (shown == kAopPanelSummary && flag != 0) AopTrackDeckState();
  // Taken before DlgUpdate, so that the launch's result is already in the panel when it is
  // updated.
  const int32_t picked = AopTakeMapPick();
  if (picked != 0) gAop.panel->result = picked;
  int32_t drew = 0;
  int32_t result = DlgUpdate(gAop.panel, &drew);
  if (shown == kAopPanelSetPosition && result < 0) result = gAopPanelNo;
  if (result != 0) {
    AopSwitchPanel(result);
    return;
  }
  // Skipped until the station has been drawn, and while a redraw of the right side is still
  // pending.
  if (drew != 0 && gAop.drawn != 0 && gAop.redrawRight == 0) AopCopyToScreen(gAop.panel);
}

void AopOpenLowerPanel() {
  // Makes the first comparison in AopLowerPanelWork differ from real capacities, so the panel is
  // redrawn with current figures.
  for (int32_t& v : gAop.capacitySeen) v = -1;
  if (Dialog* d = AopLowerPanel()) DlgOpen(d);
  gAop.redrawLower = -1;
  AopPushWindow(kAopWindowLower);
}

// Finds the panel through gAopPanelMode, so it must run before the mode is changed.
void AopCloseLowerPanel() {
  AopRemoveWindow(kAopWindowLower);
  if (Dialog* d = AopLowerPanel()) DlgClose(d);
}

void AopLowerPanelWork(bool fromUpdate) {
  Dialog* d = AopLowerPanel();
  if (d == nullptr) return;
  if (gAopPanelMode == 1 && fromUpdate) {
    const AopBlock b = AopReadBlock(AopUnit());
    // Stocks can change while the panel is open, so the three figures are compared with those last
    // seen and a redraw is asked for when one differs.
    const int32_t now[3] = {b.hangarCapacity, b.launchCapacity, HangarTotal(b)};
    for (int32_t i = 0; i < 3; ++i) {
      if (now[i] == gAop.capacitySeen[i]) continue;
      gAop.capacitySeen[i] = now[i];
      d->redraw = -1;
    }
  }
  int32_t drew = 0;
  if (DlgUpdate(d, &drew) != 0) {
    AopCloseLowerPanel();
    gAopPanelMode = 0;
    AopSetStationButtons();
    gAop.redrawLower = -1;
    AopRequestReentry();
    return;
  }
  if (drew != 0 && gAop.drawn != 0 && gAop.redrawLower == 0) AopCopyToScreen(d);
}
