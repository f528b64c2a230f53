// The ship bridge's orders: the SET SPEED, SET HEADING and SET ORDERS
// dialogs of the NAVIGATION panel, what each order row leads to, and the
// pick that completes an order or sets a gunnery target.
#include <cstdio>
#include <cstdlib>

#include "core/snd.h"
#include "core/world/geo_land.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/ui_common.h"
#include "sim/nav.h"
#include "sim/ship.h"
#include "stations/brg.h"
#include "stations/brg_parts.h"

// Turns the player's choices on the bridge into fields of the current ship's record. The speed and
// heading dialogs load the ordered value into a text field, run modally and pass the edited number
// to BrgApplySpeed or BrgApplyCourse, which check it again. An order goes from BrgSetOrders to
// BrgChooseOrder, which either writes it at once or notes it in gBrgPendingOrder, sets the map's
// click mode and returns the number of a pick panel. BrgApplyOrderPick completes it later from the
// chosen row or the plotted points, so the pending order has to be set before the pick arrives.
int32_t gBrgOrderChoice = 0;
// Besides ORDER_ codes this holds -2 for a main target pick and -3 for a secondary one.
// BrgApplyOrderPick reads it without resetting it.
int32_t gBrgPendingOrder = -1;

namespace {

// What SPACING offers for a follow or shadow distance, in yards.
constexpr int32_t kFollowYards = 10000;

// BrgDigits pads with zeros, so a speed of 8 shows as "08". Its buffer is shared, so the text
// lasts only until the next BrgDigits call.
const char* CurrentSpeed(Control*) { return BrgShip() == nullptr ? "" : BrgDigits(BrgShip()->speed, 2); }
const char* MaximumSpeed(Control*) { return BrgShip() == nullptr ? "" : BrgDigits(BrgShip()->maxSpeed, 2); }
const char* Heading(Control*) {
  return BrgShip() == nullptr ? "" : BrgDigits(static_cast<int32_t>(BrgShip()->heading), 3);
}

// A field's number, cut to the field's length.
template <size_t kSize>
void WriteNumber(char (&out)[kSize], int32_t value) {
  // The number is written in full first and then cut from the right to kSize - 1 characters. 1234
  // in the four-byte speed field would become "123", which is why callers reduce values that may
  // be too long with % 1000.
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  std::snprintf(out, kSize, "%.*s", static_cast<int>(kSize - 1), text);
}

// SET SPEED: a three-digit field between the current and maximum speeds.
char gSpeedText[4];
// Takes the number now in the field, adds the step and writes the result back. A step of 0 only
// brings the text into range and makes no sound.
void SpeedStep(Control*, int32_t step) {
  const int32_t max = BrgShip() == nullptr ? 0 : BrgShip()->maxSpeed;
  int32_t v = std::atoi(gSpeedText) + step;
  // Holds the value between 0 and the ship's maximum: with a maximum of 30, "28" and a step of 5
  // give 30. Without a ship the maximum is 0, so the field can only become 0.
  v = v < 0 ? 0 : v > max ? max : v;
  WriteNumber(gSpeedText, v % 1000);
  if (step != 0) SndPlayEffect(20, 64, 64);
}
// Controls are declared last to first, because each one's link must name a control that already
// exists. The dialog starts at the title bar and the chain ends here, at the null link.
CtlButton gSpeedOk{{nullptr, CTL_BUTTON}, 130, 88, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gSpeedCancel{{&gSpeedOk, CTL_BUTTON}, 28, 88, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlDynamicText gSpeedMax{{&gSpeedCancel, CTL_DYNAMIC_TEXT}, 151, 58, 179, 66, MaximumSpeed, 0, 0, CTL_ALIGN_CENTRE};
CtlDynamicText gSpeedNow{{&gSpeedMax, CTL_DYNAMIC_TEXT}, 34, 58, 62, 66, CurrentSpeed, 0, 0, CTL_ALIGN_CENTRE};
// The second label links to the first within the same array and the field links to the second, so
// both are in the chain.
CtlLabel gSpeedLabels[2] = {{{&gSpeedNow, CTL_LABEL}, 26, 42, "CURRENT", 0, 0},
                            {{&gSpeedLabels[0], CTL_LABEL}, 143, 42, "MAXIMUM", 0, 0}};
CtlField gSpeedField{{&gSpeedLabels[1], CTL_NUMBER_FIELD}, 90, 54, 30, sizeof gSpeedText, gSpeedText, SpeedStep,
                     0, 0, 0, 0, 0, nullptr};
CtlTitleBar gSpeedTitle{{&gSpeedField, CTL_TITLE_BAR}, "SET SPEED", CmdCancel};
Dialog gSpeedDialog{400, 85, 216, 120, &gSpeedTitle, nullptr, nullptr};

// SET HEADING: a four-character field with the heading dial linked to it.
char gCourseText[5];
void CourseStep(Control*, int32_t step) {
  // The remainder keeps the sign of its left side, so stepping down from 0 gives -1. Adding 360
  // turns that into 359, and stepping up from 359 wraps to 0.
  int32_t v = (std::atoi(gCourseText) + step) % 360;
  if (v < 0) v += 360;
  WriteNumber(gCourseText, v);
  if (step != 0) SndPlayEffect(20, 64, 64);
}
CtlButton gCourseOk{{nullptr, CTL_BUTTON}, 134, 110, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gCourseCancel{{&gCourseOk, CTL_BUTTON}, 28, 110, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlDynamicText gCourseNow{{&gCourseCancel, CTL_DYNAMIC_TEXT}, 144, 60, 172, 68, Heading, 0, 0, CTL_ALIGN_CENTRE};
CtlLabel gCourseNowLabel{{&gCourseNow, CTL_LABEL}, 137, 44, "CURRENT", 0, 0};
CtlField gCourseField{{&gCourseNowLabel, CTL_NUMBER_FIELD}, 142, 80, 36, sizeof gCourseText, gCourseText, CourseStep,
                      0, 0, 0, 0, 0, nullptr};
// BrgSetCourse sets this dial's reference to the ship's present heading each time before it runs
// the dialog.
CtlHeadingDial gCourseDial{{&gCourseField, CTL_HEADING_DIAL}, 70, 68, &gCourseField, -1, 0};
CtlTitleBar gCourseTitle{{&gCourseDial, CTL_TITLE_BAR}, "SET HEADING", CmdCancel};
Dialog gCourseDialog{400, 145, 220, 143, &gCourseTitle, nullptr, nullptr};

// SET ORDERS: the ten rows of the order menu.
RadioItem gOrderItems[kFbOrderMenuRows] = {
    {39, 42, "\x0bMANUAL", 0, 0},          {39, 59, "\x0bTACTICAL", 0, 0},     {39, 76, "\x0b" "FOLLOW", 0, 0},
    {39, 93, "\x0bINTERCEPT", 0, 0},       {39, 110, "PATROL \x0b" "BOX", 0, 0}, {39, 127, "PATROL \x0bLINE", 0, 0},
    {39, 144, "\x0bPLOT COURSE", 0, 0},    {39, 161, "RETURN T\x0bO BASE", 0, 0}, {39, 178, "\x0bSHADOW", 0, 0},
    {39, 196, "TORP \x0b" "ATTACK", 0, 0}};
// Serves as both setter and getter: a nonzero set stores the row, and the chosen row is returned
// either way. A choice left by CANCEL does not linger, as BrgSetOrders reloads the row from the
// ship's order at each opening.
int32_t OrderRadio(int32_t set, Control*, int32_t item) {
  if (set != 0) gBrgOrderChoice = item;
  return gBrgOrderChoice;
}
CtlButton gOrdersOk{{nullptr, CTL_BUTTON}, 111, 224, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gOrdersCancel{{&gOrdersOk, CTL_BUTTON}, 22, 224, 58, "CANCEL", CmdCancel, 0, 0, 0};
// The rows must stay in step with gFbOrderMenu, because BrgChooseOrder turns the row number into
// an order code through that table.
CtlRadioGroup gOrdersRadio{{&gOrdersCancel, CTL_RADIO_GROUP}, kFbOrderMenuRows, gOrderItems, OrderRadio};
CtlFrame gOrdersFrame{{&gOrdersRadio, CTL_FRAME}, 30, 37, 160, 212, nullptr};
CtlTitleBar gOrdersTitle{{&gOrdersFrame, CTL_TITLE_BAR}, "SET ORDERS....", CmdCancel};
Dialog gOrdersDialog{400, 110, 191, 254, &gOrdersTitle, nullptr, nullptr};

// The range is tested before the status, since the number is used as an index into gShips.
bool Afloat(int16_t ship) {
  return ship >= 0 && ship < gShipCount &&
         (gShips[ship].status == SHIPSTATUS_ACTIVE || gShips[ship].status == SHIPSTATUS_OPERATIONAL);
}

// The ship of a list row (the ship lists index rows by ship), -1 none.
int16_t ShipOfRow(int32_t row) {
  // A negative row has to be refused before the search, because a ship that is not listed can have
  // a negative entry and would match it.
  if (row < 0) return -1;
  // Searches backwards from row to ship: if gPickListIndex[17] is 2, row 2 gives ship 17.
  for (int16_t i = 0; i < gShipCount && i < kMaxShips; ++i)
    if (gPickListIndex[i] == row) return i;
  return -1;
}

// Wipes the whole route, so no old waypoint remains behind the approach point that a return to
// base puts in slot 0.
void ClearPlot(int16_t ship) {
  for (PlotPoint& p : gShipPlots[ship]) p.x = p.y = -1;
}

// The plotted points of a pick become the ship's waypoints; a GO TO
// POSITION point behind land gets a found path or, without one, no order.
int32_t ApplyPoints(int16_t i, int32_t order) {
  // Picked points start at slot 1, so a count of 1 means that nothing was picked. The -1 tells
  // BrgApplyOrderPick to leave the ship's order alone.
  if (gPlotCount <= 1) return -1;
  Ship& s = gShips[i];
  // The old route is dropped before new points are stored or a path is searched for, so a shorter
  // plot does not keep the tail of a longer one.
  for (PlotPoint& p : gShipPlots[i]) p.x = -1;
  // Plot slot k becomes waypoint k - 1, within the limits of both arrays. A count of 4 copies
  // slots 1 to 3 into waypoints 0 to 2.
  for (int32_t k = 1; k < gPlotCount && k < kMapPlotSlots && k <= kShipPlotPoints; ++k) {
    if (order == ORDER_GO_TO_POSITION && GeoSeaLineClear(s.x, s.y, gPlotX[k], gPlotY[k]) == 0) {
      if (NavFindPath(-1, static_cast<int16_t>(gPlayerSide & 1), i, gPlotX[k], gPlotY[k]) == -1) {
        UiMessageBox("USE MANUAL     PLOT METHOD", "PATH TOO DIFFICULT", "TO AUTO CALCULATE");
        order = ORDER_NONE;
      } else {
        // The found path replaces the single destination, so the order handed back is to follow a
        // plot and no longer to go to a position.
        order = ORDER_FOLLOW_PLOT;
      }
      // Stopping here keeps the blocked point from being written over what the path search left in
      // the ship's plot.
      break;
    }
    gShipPlots[i][k - 1].x = gPlotX[k];
    gShipPlots[i][k - 1].y = gPlotY[k];
  }
  return order;
}
}  // namespace

// The common gate for the apply functions: the current ship must exist and be active or
// operational.
bool BrgShipTakesOrders() { return gCurrentShip >= 0 && gCurrentShip < kMaxShips && Afloat(gCurrentShip); }

// Refuses a value out of range instead of clamping it. With a maximum of 32, 32 is stored, while
// 33 returns false and leaves the ordered speed as it was.
bool BrgApplySpeed(int32_t knots) {
  if (!BrgShipTakesOrders()) return false;
  Ship& s = gShips[gCurrentShip];
  if (knots < 0 || knots > s.maxSpeed) return false;
  s.orderedSpeed = knots;
  return true;
}

bool BrgApplyCourse(int32_t degrees) {
  // Both the rudders and the steering must be intact. With either one out, the ordered heading
  // stays unchanged.
  if (!BrgShipTakesOrders() || ShipSystemIntact(gCurrentShip, SYSLIST_RUDDERS) == 0 ||
      ShipSystemIntact(gCurrentShip, SYSLIST_STEERING) == 0)
    return false;
  while (degrees < 0) degrees += 360;
  while (degrees > 359) degrees -= 360;
  // The loops above have brought the value into 0 to 359 by now: 360 becomes 0, -10 becomes 350
  // and 725 becomes 5.
  gShips[gCurrentShip].orderedHeading = static_cast<float>(degrees);
  return true;
}

int32_t BrgSetSpeed(Control*) {
  const Ship* s = BrgShip();
  if (s == nullptr) return 0;
  // The field opens with the ordered speed, while the speed being made is shown beside it as
  // CURRENT.
  WriteNumber(gSpeedText, s->orderedSpeed % 1000);
  SndPlayEffect(8, 64, 64);
  if (DlgRunModal(&gSpeedDialog) == DLG_RESULT_OK) BrgApplySpeed(std::atoi(gSpeedText));
  gBrgNavPanel.redraw = -1;
  return 0;
}

int32_t BrgSetCourse(Control*) {
  const Ship* s = BrgShip();
  if (s == nullptr) return 0;
  // The cast drops the fraction, so an ordered heading of 87.6 opens as 87.
  WriteNumber(gCourseText, static_cast<int32_t>(s->orderedHeading) % 1000);
  gCourseDial.reference = static_cast<int32_t>(s->heading);
  SndPlayEffect(8, 64, 64);
  if (DlgRunModal(&gCourseDialog) == DLG_RESULT_OK) BrgApplyCourse(std::atoi(gCourseText));
  gBrgNavPanel.redraw = -1;
  return 0;
}

int32_t BrgSetOrders(Control*) {
  const Ship* s = BrgShip();
  if (s == nullptr) return 0;
  // The menu opens on the row of the order now in force.
  gBrgOrderChoice = FbOrderMenuRow(s->order);
  SndPlayEffect(20, 64, 64);
  if (DlgRunModal(&gOrdersDialog) != DLG_RESULT_OK) return 0;
  gBrgNavPanel.redraw = -1;
  SndPlayEffect(20, 64, 64);
  // The row indexes gFbOrderMenu below, so a choice outside the menu falls back to row 0.
  const int32_t row = gBrgOrderChoice >= 0 && gBrgOrderChoice < kFbOrderMenuRows ? gBrgOrderChoice : 0;
  int32_t yards = 0;
  if (gFbOrderMenu[row] == ORDER_FOLLOW || gFbOrderMenu[row] == ORDER_SHADOW) {
    // The distance is asked for before BrgChooseOrder touches the ship, so an answer of 0 or less
    // leaves the order as it was.
    yards = FbAskSpacing(kFollowYards);
    if (yards <= 0) return 0;
  }
  return BrgChooseOrder(row, yards);
}

// Returns the pick panel that the order still needs, or 0 when nothing more has to be chosen. For
// orders that need a pick, s.order changes only in BrgApplyOrderPick.
int32_t BrgChooseOrder(int32_t row, int32_t yards) {
  if (!BrgShipTakesOrders() || row < 0 || row >= kFbOrderMenuRows) return 0;
  Ship& s = gShips[gCurrentShip];
  const int32_t code = gFbOrderMenu[row];
  const int32_t side = gPlayerSide & 1;
  switch (code) {
    case ORDER_NONE:
      s.order = ORDER_NONE;
      BrgNavButtonStates();  // SET COURSE.... is offered again
      return 0;
    case ORDER_TACTICAL:
    case ORDER_FORMATION:
    case ORDER_TORP_EVADE:
      s.order = static_cast<int8_t>(code);
      BrgNavButtonStates();
      return 0;
    case ORDER_FOLLOW:
      // The spacing is stored at 100 units to the yard, the same in both fields: 2500 yards
      // becomes 250000.
      s.orderX = s.orderY = yards * 100;
      BrgListShipsOfSide(side, 0);
      gBrgPendingOrder = ORDER_FOLLOW;
      gMapClickMode = MAPMODE_PICK_OTHER_SHIP;
      return BRGPANEL_SELECT_SHIP;
    case ORDER_TORP_ATTACK:
      // The mounts are checked before any pick is set up, so a ship without torpedo mounts keeps
      // its order and its panel.
      if (gShipTorpMountCount[gCurrentShip] <= 0) {
        UiMessageBox("", "Current ship has no Torpedoes", "");
        return 0;
      }
      [[fallthrough]];
    case ORDER_SHADOW:
    case ORDER_INTERCEPT:
    case ORDER_RUNAWAY:
      if (code == ORDER_SHADOW) s.orderX = s.orderY = yards * 100;
      // Side is 0 or 1, so 1 - side lists the other side's ships, where a follow order lists the
      // player's own.
      BrgListShipsOfSide(1 - side, 0);
      gBrgPendingOrder = code;
      gMapClickMode = MAPMODE_PICK_SHIP;
      return BRGPANEL_SELECT_SHIP;
    case ORDER_FOLLOW_PLOT:
    case ORDER_GO_TO_POSITION:
      gMapClickMode = code == ORDER_FOLLOW_PLOT ? MAPMODE_PLOT : MAPMODE_POSITION_SEA;
      // Slot 0 holds the ship's own position as the start of the route, and a count of 1 means no
      // point has been added yet.
      gPlotX[0] = s.x;
      gPlotY[0] = s.y;
      gPlotCount = 1;
      gBrgPendingOrder = code;
      return code == ORDER_FOLLOW_PLOT ? BRGPANEL_SET_PLOT : BRGPANEL_SET_POSITION;
    case ORDER_RETURN_TO_BASE:
      BrgListBasesOfSide(side, -1);
      gBrgPendingOrder = ORDER_RETURN_TO_BASE;
      gMapClickMode = MAPMODE_PICK_OWN_BASE;
      return BRGPANEL_SELECT_BASE;
    case ORDER_PATROL_LINE:
    case ORDER_PATROL_BOX:
      gMapClickMode = code == ORDER_PATROL_LINE ? MAPMODE_LINE : MAPMODE_BOX;
      gPlotCount = 1;
      gBrgPendingOrder = code;
      return code == ORDER_PATROL_LINE ? BRGPANEL_SET_LINE : BRGPANEL_SET_BOX;
    default:
      return 0;
  }
}

// What row means depends on the pending order: a list row for ships and bases, and unused for
// plotted points. The number of the remembered status panel is returned in each case, also when
// nothing could be applied.
int32_t BrgApplyOrderPick(Control*, int32_t row) {
  SndPlayEffect(8, 64, 64);
  if (!BrgShipTakesOrders()) return gBrgPanelNo;
  const int16_t i = gCurrentShip;
  Ship& s = gShips[i];
  switch (gBrgPendingOrder) {
    case -2:
    case -3: {
      const int16_t target = ShipOfRow(row);
      if (gBrgPendingOrder == -2) {
        // A row that matches no ship stores -1 here, unlike the order picks below, which then
        // change nothing.
        s.mainTarget = target;
      } else {
        s.secondaryTarget = target;
      }
      break;
    }
    case ORDER_FOLLOW_PLOT:
    case ORDER_GO_TO_POSITION:
    case ORDER_PATROL_LINE:
    case ORDER_PATROL_BOX: {
      const int32_t order = ApplyPoints(i, gBrgPendingOrder);
      // -1 from ApplyPoints means no point was picked, and the present order stands.
      if (order >= 0) s.order = static_cast<int8_t>(order);
      break;
    }
    case ORDER_RETURN_TO_BASE: {
      // Base lists run from row to base, the opposite way to the ship lists, so the entry is read
      // directly without a search.
      const int32_t base = row >= 0 && row < kPickListRows ? gPickListIndex[row] : -1;
      if (base < 0 || base >= gBaseCount) break;
      s.order = ORDER_RETURN_TO_BASE;
      s.homeBase = static_cast<int16_t>(base);
      ClearPlot(i);
      // The approach point is the whole route when open water lies between. Only if land blocks
      // the line is a path searched for, after the old plot has been wiped.
      gShipPlots[i][0] = PlotPoint{gBases[base].approachX, gBases[base].approachY};
      if (GeoSeaLineClear(s.x, s.y, gBases[base].approachX, gBases[base].approachY) == 0)
        NavFindPath(-1, static_cast<int16_t>(gPlayerSide & 1), i, gBases[base].approachX, gBases[base].approachY);
      break;
    }
    case ORDER_FOLLOW:
    case ORDER_TORP_ATTACK:
    case ORDER_SHADOW:
    case ORDER_RUNAWAY:
    case ORDER_INTERCEPT: {
      const int16_t target = ShipOfRow(row);
      if (target < 0) break;
      s.order = static_cast<int8_t>(gBrgPendingOrder);
      s.orderTarget = target;
      break;
    }
    default:
      break;
  }
  return gBrgPanelNo;
}

