// The flag bridge's panel records by mode, and what each mode does as it
// opens and at every refresh.
#include "map/fb.h"
#include "map/fb_parts.h"
#include "map/map.h"
#include "platform/dlg.h"
#include "stations/look.h"

// Ties the flag bridge's buttons, panel modes and dialog records together, then runs what a mode
// needs when its panel opens, refreshes or receives a map pick. The record lookups ask
// FbCurrentBase on each call, so one mode can give different records for a base and a task force,
// or null where the current unit has no such panel. Target panes take their own path: they are
// wired through the order and form routines, and a pick goes to one of those two.
bool FbIsTargetPane(int32_t mode) {
  switch (mode) {
    case FBRIGHT_SELECT_BASE:
    case FBRIGHT_NEW_TF_POSITION:
    case FBRIGHT_ORDER_SHIP_LIST:
    case FBRIGHT_ORDER_PLOT:
    case FBRIGHT_ORDER_LINE:
    case FBRIGHT_ORDER_BOX:
    case FBRIGHT_ORDER_BASE:
      return true;
    default:
      return false;
  }
}

int32_t FbButtonMode(int32_t button) {
  // Indexed by button number, so the order must follow the FBBUTTON_ values; a number outside the
  // table gives 0.
  static constexpr int32_t kModes[kFbButtonCount] = {
      FBBOTTOM_VIEW,         FBBOTTOM_CARGO,        FBBOTTOM_FUEL,      FBRIGHT_SHIPS,       FBRIGHT_CONTACTS,
      FBRIGHT_AIR_OPS,       FBRIGHT_GROUND_COMBAT, FBRIGHT_NAVIGATION, FBRIGHT_BASE_SUMMARY};
  return button >= 0 && button < kFbButtonCount ? kModes[button] : 0;
}

bool FbButtonIsBottom(int32_t button) { return button >= FBBUTTON_VIEW && button <= FBBUTTON_FUEL; }

int32_t FbRightButton(int32_t mode) {
  for (int32_t b = FBBUTTON_SHIPS; b < kFbButtonCount; ++b)
    if (FbButtonMode(b) == mode) return b;
  return -1;
}

Dialog* FbPanelRecord(int32_t mode) {
  const bool base = FbCurrentBase() >= 0;
  switch (mode) {
    case FBRIGHT_SHIPS:
      return base ? &gFbShipsBasePanel : &gFbShipsTfPanel;
    case FBRIGHT_CONTACTS:
      return &gFbContactsPanel;
    case FBRIGHT_AIR_OPS:
      return &gFbAirOpsPanel;
    case FBRIGHT_BASE_SUMMARY:
      return base ? &gMapBaseSummary : nullptr;
    case FBRIGHT_NAVIGATION:
      return base ? nullptr : &gFbNavPanel;
    case FBRIGHT_GROUND_COMBAT:
      return base ? &gFbGroundPanel : nullptr;
    case FBRIGHT_SELECT_BASE:
      return base ? &gMapSelectBasePane : nullptr;
    case FBRIGHT_NEW_TF_POSITION:
      return base ? &gMapSetPositionPane : nullptr;
    case FBRIGHT_ORDER_SHIP_LIST:
      return &gMapSelectShipPane;
    case FBRIGHT_ORDER_PLOT:
      return &gMapSetPlotPane;
    case FBRIGHT_ORDER_LINE:
      return &gMapSetLinePane;
    case FBRIGHT_ORDER_BOX:
      return &gMapSetBoxPane;
    // The same record as FBRIGHT_SELECT_BASE, but without the base test, so a task force can open
    // it too.
    case FBRIGHT_ORDER_BASE:
      return &gMapSelectBasePane;
    default:
      return nullptr;
  }
}

Dialog* FbBottomRecord(int32_t mode) {
  const bool base = FbCurrentBase() >= 0;
  switch (mode) {
    case FBBOTTOM_CARGO:
      return base ? &gFbCargoBasePanel : &gFbCargoTfPanel;
    case FBBOTTOM_FUEL:
      return base ? nullptr : &gFbFuelPanel;
    case FBBOTTOM_VIEW:
      return &gViewPanel;
    default:
      return nullptr;
  }
}

void FbWireRightPanel(int32_t mode) {
  switch (mode) {
    case FBRIGHT_SHIPS:
      // The reset drops the old selection and the refresh snapshot, so the first FbShipsRefresh
      // after opening sees a change and redraws.
      FbShipsReset();
      FbBuildShipList();
      break;
    case FBRIGHT_CONTACTS:
      FbContactsReset();
      FbContactsBuildList();
      break;
    case FBRIGHT_AIR_OPS:
      FbAirOpsReset();
      break;
    case FBRIGHT_NAVIGATION:
      FbNavOpen();
      break;
    case FBRIGHT_GROUND_COMBAT:
      FbGroundReset();
      break;
    default:
      // Both calls receive every mode not named above, FBRIGHT_BASE_SUMMARY as well as the target
      // panes.
      FbWireOrderPane(mode);
      FbWireFormPane(mode);
      break;
  }
}

void FbRightRefresh(int32_t mode) {
  if (mode == FBRIGHT_SHIPS) FbShipsRefresh();
  if (mode == FBRIGHT_CONTACTS) FbContactsRefresh();
  if (mode == FBRIGHT_AIR_OPS) FbAirOpsRefresh();
  if (mode == FBRIGHT_NAVIGATION) FbNavRefresh();
  if (mode == FBRIGHT_GROUND_COMBAT) FbGroundRefresh();
}

void FbRightPick(int32_t mode) {
  // A pick is dropped when the mode is no target pane or no right panel is open to receive it.
  if (!FbIsTargetPane(mode) || gFbRightPanel == nullptr) return;
  if (mode == FBRIGHT_SELECT_BASE || mode == FBRIGHT_NEW_TF_POSITION) {
    FbFormPick(mode, gFbRightPanel);
  } else {
    FbOrderPick(mode, gFbRightPanel);
  }
}
