// The SELECT SHIP dialog over a target mask.
#include <cstdio>

#include "core/shipmask.h"
#include "core/snd.h"
#include "core/txt.h"
#include "core/world/world.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/ui_common.h"

// One row more than there can be ships, so that NO TARGET still fits when every ship is a
// candidate.
char gPickerRows[kMaxShips + 1][kPickerRowBytes];

namespace {

CtlButton gPickCancel = {{nullptr, CTL_BUTTON}, 77, 197, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlListBox gPickList = {{&gPickCancel, CTL_LIST_BOX}, 20, 43, 155, gPickerRows[0], kPickerRowBytes,
                        0, UiListPick};
CtlLabel gPickTitle = {{&gPickList, CTL_LABEL}, 42, 16, "SELECT SHIP", 1, 0};

Dialog PickDialog() {
  Dialog d{};
  d.x = 200;
  d.y = 200;
  d.width = 210;
  d.height = 230;
  d.controls = &gPickTitle;
  return d;
}
Dialog gPickDialog = PickDialog();

bool IsCandidate(const int16_t* mask, int16_t ship) { return mask[ship] == 0; }

}  // namespace

int16_t ShipPickTargetDialog(int16_t* mask) {
  int32_t rows = 0;
  for (int16_t i = 0; i < gShipCount && i < kMaxShips; ++i) {
    if (!IsCandidate(mask, i)) continue;
    std::snprintf(gPickerRows[rows++], kPickerRowBytes, "%s", TxtShipLabel(gPlayerSide, i));
  }
  std::snprintf(gPickerRows[rows++], kPickerRowBytes, "NO TARGET");
  gPickList.count = rows;
  // The list box is static and keeps its scroll position and selection between uses, so both start
  // afresh here.
  gPickList.top = 0;
  gPickList.selected = -1;

  if (DlgRunModal(&gPickDialog) == DLG_RESULT_CANCEL) return -1;

  // The picked row counts down the candidates in the order they were listed.
  int32_t left = gDlgScratch[2];
  // Stays -1 for NO TARGET: with 3 candidates that row is 3, and the three steps bring left only
  // down to 0. Row 1 skips the first candidate and takes the second. The mask must be the one the
  // rows were built from.
  int16_t picked = -1;
  for (int16_t i = 0; i < gShipCount && i < kMaxShips && left >= 0; ++i) {
    if (!IsCandidate(mask, i)) continue;
    if (left-- == 0) picked = i;
  }
  SndPlayEffect(8, 64, 64);
  return picked;
}

// The one dialog object serves both entry points, so its usual corner is put back after the pick,
// cancelled or not.
int16_t ShipPickTargetDialogAt(int16_t* mask, int32_t x, int32_t y) {
  const int32_t usualX = gPickDialog.x, usualY = gPickDialog.y;
  gPickDialog.x = x;
  gPickDialog.y = y;
  const int16_t picked = ShipPickTargetDialog(mask);
  gPickDialog.x = usualX;
  gPickDialog.y = usualY;
  return picked;
}
