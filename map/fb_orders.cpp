// Task-force orders from the flag bridge: the order menu, the target pick
// lists it fills, the SET ORDERS dialog and the applying of the target the
// player picks in a target pane or on the map.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/snd.h"
#include "core/txt.h"
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "map/fb_parts.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/gfx.h"
#include "sim/nav.h"

// Takes a task-force order from the menu to the moment it is stored. FbSetOrdersDialog gets a menu
// row, and FbChooseOrder either stores the order at once or notes it in gFbPendingOrder, prepares
// the list or map mode for a target and returns the right panel to show. The target then arrives
// from a list, an OK button or the map, and TfApplyOrder writes it to the force together with the
// pending order. The pick list's index table runs from ship to row for ships, but from row to base
// for bases.
const int32_t gFbOrderMenu[kFbOrderMenuRows] = {ORDER_NONE,        ORDER_TACTICAL,     ORDER_FOLLOW,
                                                ORDER_INTERCEPT,   ORDER_PATROL_BOX,   ORDER_PATROL_LINE,
                                                ORDER_FOLLOW_PLOT, ORDER_RETURN_TO_BASE, ORDER_SHADOW,
                                                ORDER_TORP_ATTACK};
// A row of gFbOrderMenu, not an ORDER_ value; the radio group writes it and FbSetOrdersDialog
// reads it after OK.
int32_t gFbOrderChoice = 0;
// An ORDER_ value, set by FbChooseOrder before the target is known and read by TfApplyOrder to
// decide what the picked value means.
int32_t gFbPendingOrder = -1;

namespace {

// What the SPACING dialog offers for a follow or shadow distance.
constexpr int32_t kFollowYards = 10000;

void Upper(char* text) {
  for (char* c = text; *c != 0; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
}

TaskForce* CurrentTf() {
  return gCurrentUnit >= 0 && gCurrentUnit < kTaskForcesPerSide ? &gTaskForces[gPlayerSide & 1][gCurrentUnit] : nullptr;
}
bool Afloat(const Ship& s) { return s.status == SHIPSTATUS_ACTIVE || s.status == SHIPSTATUS_OPERATIONAL; }

// The items must keep the order of the first nine rows of gFbOrderMenu, since the item number is
// used as the row. The literals are split before FOLLOW and BOX because F and B are hex digits and
// would be read as part of the \x0b escape.
RadioItem gOrderItems[9] = {
    {39, 42, "\x0bMANUAL", 0, 0},     {39, 59, "\x0bTACTICAL", 0, 0},     {39, 76, "\x0b" "FOLLOW", 0, 0},
    {39, 93, "\x0bINTERCEPT", 0, 0},  {39, 110, "PATROL \x0b" "BOX", 0, 0}, {39, 127, "PATROL \x0bLINE", 0, 0},
    {39, 144, "\x0bPLOT COURSE", 0, 0}, {39, 161, "RETURN T\x0bO BASE", 0, 0}, {39, 178, "\x0bSHADOW", 0, 0}};
int32_t OrderRadio(int32_t set, Control*, int32_t value) {
  if (set != 0) {
    SndPlayEffect(8, 64, 64);
    gFbOrderChoice = value;
  }
  return gFbOrderChoice;
}
CtlButton gOrdersOk{{nullptr, CTL_BUTTON}, 111, 222, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gOrdersCancel{{&gOrdersOk, CTL_BUTTON}, 22, 222, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlRadioGroup gOrdersRadio{{&gOrdersCancel, CTL_RADIO_GROUP}, 9, gOrderItems, OrderRadio};
CtlFrame gOrdersFrame{{&gOrdersRadio, CTL_FRAME}, 30, 37, 160, 211, nullptr};
CtlTitleBar gOrdersTitle{{&gOrdersFrame, CTL_TITLE_BAR}, "SET ORDERS", CmdCancel};
Dialog gOrdersDialog{400, 110, 191, 254, &gOrdersTitle, nullptr, nullptr};

int32_t ApplyFromList(Control*, int32_t row) { return TfApplyOrder(nullptr, row); }

// The target panes' buttons and close boxes lead here while the flag bridge
// shows them.
void WireListPane(Dialog* pane) {
  // The cast holds only while the title bar is the first control in the pane's list.
  static_cast<CtlTitleBar*>(pane->controls)->close = FbOrderPickCancel;
  gMapPaneListCancel.callback = FbOrderPickCancel;
  gMapPaneList.select = ApplyFromList;
}

}  // namespace

// Fills the pick list with the visible, afloat ships of one side, leaving out the current ship.
// gPickListIndex is indexed by ship here and holds its row, or -1 if it is not listed: with only
// ships 4 and 7 listed, entry 4 is 0 and entry 7 is 1.
int32_t BrgListShipsOfSide(int32_t side, int32_t withNoTarget) {
  int32_t rows = 0;
  for (int32_t i = 0; i < gShipCount && i < kMaxShips; ++i) {
    gPickListIndex[i] = -1;
    if (i == gCurrentShip || !Afloat(gShips[i]) || ShipSide(static_cast<int16_t>(i)) != side ||
        MapIsShipVisible(static_cast<int16_t>(i)) == 0 || rows >= kPickListRows)
      continue;
    std::snprintf(gPickListText[rows], kPickListTextBytes, "%s",
                  TxtShipLabel(static_cast<int16_t>(gPlayerSide & 1), static_cast<int16_t>(i)));
    Upper(gPickListText[rows]);
    gPickListIndex[i] = static_cast<int16_t>(rows++);
  }
  // This row has no ship pointing to it in gPickListIndex, so a search for its number finds none.
  if (withNoTarget != 0 && rows < kPickListRows) std::snprintf(gPickListText[rows++], kPickListTextBytes, "NO TARGET");
  gMapPaneList.count = rows;
  return rows;
}

// Here gPickListIndex is indexed by row and holds the base number, the reverse of the ship list.
// Rows past the last base stay at -1, and an excluded value of -1 leaves no base out.
int32_t BrgListBasesOfSide(int32_t side, int32_t excluded) {
  for (int32_t j = 0; j < gBaseCount && j < kMaxBases; ++j) gPickListIndex[j] = -1;
  int32_t rows = 0;
  for (int32_t j = 0; j < gBaseCount && j < kMaxBases; ++j) {
    const Base& b = gBases[j];
    const bool port = b.portKind == 1 || b.portKind == 3;
    // The nation is range-checked first because it then indexes gNationSide.
    if (b.state != 0 || !port || b.nation < 0 || b.nation >= kNationCount || gNationSide[b.nation] != side ||
        j == excluded)
      continue;
    std::snprintf(gPickListText[rows], kPickListTextBytes, "%s", b.name);
    Upper(gPickListText[rows]);
    gPickListIndex[rows++] = static_cast<int16_t>(j);
  }
  gMapPaneList.count = rows;
  return rows;
}

int32_t FbOrderMenuRow(int32_t order) {
  for (int32_t r = 0; r < kFbOrderMenuRows; ++r)
    if (gFbOrderMenu[r] == order) return r;
  // An order that is not in the menu, such as ORDER_RUNAWAY, shows as row 0, MANUAL.
  return 0;
}

// Returns the right panel to show next, or 0 for no change. Only the two orders without a target
// are stored here; for the rest the force keeps its old order until TfApplyOrder runs.
int32_t FbChooseOrder(int32_t choice, int32_t yards) {
  TaskForce* tf = CurrentTf();
  if (tf == nullptr || choice < 0 || choice >= kFbOrderMenuRows) return 0;
  const int32_t order = gFbOrderMenu[choice];
  const int32_t side = gPlayerSide & 1;
  gFbPendingOrder = order;
  switch (order) {
    case ORDER_NONE:
    case ORDER_TACTICAL:
      tf->order = static_cast<int8_t>(order);
      return FBRIGHT_NAVIGATION;
    case ORDER_FOLLOW:
    case ORDER_SHADOW:
      // The distance is stored times 100 on both axes, so 10000 yards becomes 1000000.
      tf->orderOffsetX = tf->orderOffsetY = yards * 100;
      // FOLLOW lists the player's own side and SHADOW the other one, 1 - side.
      BrgListShipsOfSide(order == ORDER_FOLLOW ? side : 1 - side, 0);
      gMapClickMode = order == ORDER_FOLLOW ? MAPMODE_PICK_OTHER_SHIP : MAPMODE_PICK_SHIP;
      return FBRIGHT_ORDER_SHIP_LIST;
    case ORDER_INTERCEPT:
    case ORDER_TORP_ATTACK:
      BrgListShipsOfSide(1 - side, 0);
      gMapClickMode = MAPMODE_PICK_SHIP;
      return FBRIGHT_ORDER_SHIP_LIST;
    case ORDER_FOLLOW_PLOT: {
      gMapClickMode = MAPMODE_PLOT;
      gPlotCount = 0;
      const int16_t guide = tf->guide >= 0 && tf->guide < gShipCount ? tf->guide : tf->flagship;
      // Plot slot 0 is the guide's position, the start of the course. It is not a route point:
      // TfApplyOrder copies from slot 1 on.
      gPlotX[0] = guide >= 0 && guide < gShipCount ? gShips[guide].x : 0;
      gPlotY[0] = guide >= 0 && guide < gShipCount ? gShips[guide].y : 0;
      gPlotCount = 1;
      return FBRIGHT_ORDER_PLOT;
    }
    case ORDER_PATROL_LINE:
      gMapClickMode = MAPMODE_LINE;
      // Counting starts at 1 so that the picked points land from slot 1, as TfApplyOrder expects.
      gPlotCount = 1;
      return FBRIGHT_ORDER_LINE;
    case ORDER_PATROL_BOX:
      gMapClickMode = MAPMODE_BOX;
      gPlotCount = 1;
      return FBRIGHT_ORDER_BOX;
    case ORDER_RETURN_TO_BASE:
      BrgListBasesOfSide(side, -1);
      gMapClickMode = MAPMODE_PICK_OWN_BASE;
      return FBRIGHT_ORDER_BASE;
    default:
      return 0;
  }
}

int32_t FbSetOrdersDialog(Control*) {
  const TaskForce* tf = CurrentTf();
  if (tf == nullptr) return 0;
  gFbOrderChoice = FbOrderMenuRow(tf->order);
  if (DlgRunModal(&gOrdersDialog) != DLG_RESULT_OK) return 0;
  FbNavDirty();
  SndPlayEffect(20, 64, 64);
  const int32_t order = gFbOrderMenu[gFbOrderChoice < 0 || gFbOrderChoice >= kFbOrderMenuRows ? 0 : gFbOrderChoice];
  int32_t yards = 0;
  if (order == ORDER_FOLLOW || order == ORDER_SHADOW) {
    yards = FbAskSpacing(kFollowYards);
    // Without a spacing the command ends before FbChooseOrder, so neither the force nor the
    // pending order changes.
    if (yards <= 0) return 0;
  }
  return FbChooseOrder(gFbOrderChoice, yards);
}

// Stores the pending order with its target. For ship and base orders value is a list row; route
// orders ignore it. Each path returns the last ordinary right panel, so the result does not tell
// whether an order was stored.
int32_t TfApplyOrder(Control*, int32_t value) {
  SndPlayEffect(8, 64, 64);
  TaskForce* tf = CurrentTf();
  const int32_t back = gFb.lastOrdinaryRight;
  if (tf == nullptr || tf->flagship < 0 || tf->flagship >= gShipCount) return back;
  const int32_t side = gPlayerSide & 1;
  switch (gFbPendingOrder) {
    case ORDER_FOLLOW_PLOT:
    case ORDER_PATROL_LINE:
    case ORDER_PATROL_BOX: {
      // A count of 1 is the start slot alone, which makes no route, so the old order and route are
      // kept.
      if (gPlotCount <= 1) return back;
      // The whole route is cleared first, so points beyond the new ones read -1. With a plot count
      // of 3, slots 1 and 2 become route points 0 and 1.
      for (TfRoutePoint& p : tf->route) p.x = p.y = -1;
      for (int32_t i = 1; i < gPlotCount && i <= kTfRoutePoints && i < kMapPlotSlots; ++i) {
        tf->route[i - 1].x = gPlotX[i];
        tf->route[i - 1].y = gPlotY[i];
      }
      tf->order = static_cast<int8_t>(gFbPendingOrder);
      return back;
    }
    case ORDER_RETURN_TO_BASE: {
      if (value < 0 || value >= kPickListRows || value >= gBaseCount) return back;
      const int32_t base = gPickListIndex[value];
      if (base < 0 || base >= gBaseCount) return back;
      tf->mission = TFMISSION_COMPLETED;
      tf->order = ORDER_RETURN_TO_BASE;
      // gSideShipRange holds the first and last ship of each side, the last included; side 1 uses
      // entries 2 and 3. Each ship of the force still afloat gets the new home base.
      for (int32_t i = gSideShipRange[2 * side]; i >= 0 && i <= gSideShipRange[2 * side + 1] && i < gShipCount; ++i)
        if (gShips[i].taskForce == gCurrentUnit && Afloat(gShips[i])) gShips[i].homeBase = static_cast<int16_t>(base);
      const Base& home = gBases[base];
      tf->destX = tf->route[0].x = home.approachX;
      tf->destY = tf->route[0].y = home.approachY;
      for (int32_t i = 1; i < kTfRoutePoints; ++i) tf->route[i].x = tf->route[i].y = -1;
      const int16_t guide = tf->guide >= 0 && tf->guide < gShipCount ? tf->guide : tf->flagship;
      const Ship& g = gShips[guide];
      // The direct leg to the base's approach point stands if the line is clear; otherwise a path
      // is searched from the guide's position.
      if (GeoSeaLineClear(g.x, g.y, tf->route[0].x, tf->route[0].y) == 0)
        NavFindPath(static_cast<int16_t>(gCurrentUnit), static_cast<int16_t>(side), guide, tf->destX, tf->destY);
      return back;
    }
    case ORDER_FOLLOW:
    case ORDER_SHADOW:
    case ORDER_INTERCEPT:
    case ORDER_TORP_ATTACK:
      // The list holds ship rows only: a row is looked up among the ships,
      // never read as any other kind of object.
      for (int32_t i = 0; i < gShipCount && i < kMaxShips; ++i) {
        // Unlisted ships hold -1, so without the test for a negative value a row of -1 would match
        // the first of them.
        if (value < 0 || gPickListIndex[i] != value) continue;
        tf->orderTarget = static_cast<int16_t>(i);
        tf->order = static_cast<int8_t>(gFbPendingOrder);
        break;
      }
      return back;
    default:
      return back;
  }
}

// Leaves the force's order as it is and only names the panel to go back to.
int32_t FbOrderPickCancel(Control*) {
  SndPlayEffect(7, 64, 64);
  return gFb.lastOrdinaryRight;
}

void FbWireOrderPane(int32_t mode) {
  switch (mode) {
    case FBRIGHT_ORDER_SHIP_LIST:
      WireListPane(&gMapSelectShipPane);
      break;
    case FBRIGHT_ORDER_BASE:
      WireListPane(&gMapSelectBasePane);
      break;
    case FBRIGHT_ORDER_PLOT:
      static_cast<CtlTitleBar*>(gMapSetPlotPane.controls)->close = FbOrderPickCancel;
      gMapPlotCancel.callback = FbOrderPickCancel;
      // A plotted course has no fixed number of points, so its OK button ends it. Lines and boxes
      // are ended by FbOrderPick once enough points are set.
      gMapPlotOk.callback = [](Control*) { return TfApplyOrder(nullptr, -1); };
      break;
    case FBRIGHT_ORDER_LINE:
      static_cast<CtlTitleBar*>(gMapSetLinePane.controls)->close = FbOrderPickCancel;
      gMapLineCancel.callback = FbOrderPickCancel;
      break;
    case FBRIGHT_ORDER_BOX:
      static_cast<CtlTitleBar*>(gMapSetBoxPane.controls)->close = FbOrderPickCancel;
      gMapBoxCancel.callback = FbOrderPickCancel;
      break;
    default:
      break;
  }
}

// Completes an order from a pick made on the map. An index of -1 means nothing has been picked
// yet; a line is complete at 2 and a box at 4.
void FbOrderPick(int32_t mode, Dialog* pane) {
  if (gMapPickIndex == -1) return;
  int32_t result = 0;
  if (mode == FBRIGHT_ORDER_SHIP_LIST && gMapPickIndex >= 0 && gMapPickIndex < gShipCount) {
    // The map gives a ship number but TfApplyOrder expects a row, so the number is converted
    // through gPickListIndex. A ship that is not listed gives -1 and no order is stored.
    result = TfApplyOrder(nullptr, gPickListIndex[gMapPickIndex]);
  } else if ((mode == FBRIGHT_ORDER_LINE && gMapPickIndex == 2) || (mode == FBRIGHT_ORDER_BOX && gMapPickIndex == 4)) {
    result = TfApplyOrder(nullptr, -1);
  } else if (mode == FBRIGHT_ORDER_BASE && gMapPickIndex >= 0) {
    result = TfApplyOrder(nullptr, gMapPickIndex);
  }
  if (result != 0) pane->result = result;
}
