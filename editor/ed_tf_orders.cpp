// ORDERS on the TASK FORCE screen: the SET ORDERS choice, the map prompts
// that take its points or its port, and the order stored from them.
#include <cstdio>

#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/world.h"
#include "editor/ed_frame.h"
#include "editor/ed_main.h"
#include "editor/ed_map.h"
#include "editor/ed_route.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "editor/ed_tf.h"
#include "map/map.h"
#include "platform/ctl.h"

namespace {

constexpr int32_t kSfxCommand = 6, kSfxPick = 8, kSfxOrders = 20, kCentre = 64;
constexpr int32_t kCompleted = 5;
// Entry i is the order behind row i of gItems, so the two lists must be kept in the same order.
// EdTfOrdersDialog uses it both ways: to preselect the row of the present order and to turn the
// chosen row into an order.
constexpr int32_t kItemOrder[4] = {ORDER_PATROL_BOX, ORDER_PATROL_LINE, ORDER_FOLLOW_PLOT, ORDER_RETURN_TO_BASE};

int32_t gChoice = 0;
int32_t ChoiceValue(int32_t set, Control*, int32_t value) {
  if (set != 0) {
    gChoice = value;
    EdPlaySound(kSfxPick, kCentre, 0);
  }
  return gChoice;
}
RadioItem gItems[4] = {{39, 42, "PATROL \x0b" "BOX", 'B', 0},
                       {39, 59, "PATROL \x0b" "LINE", 'L', 0},
                       {39, 76, "\x0b" "PLOT COURSE", 'P', 0},
                       {39, 93, "RETURN T\x0b" "O BASE", 'O', 0}};
CtlTitleBar gTitle{{nullptr, CTL_TITLE_BAR}, "SET ORDERS", nullptr};
CtlFrame gFrame{{nullptr, CTL_FRAME}, 30, 37, 160, 120, nullptr};
CtlRadioGroup gRadio{{nullptr, CTL_RADIO_GROUP}, 4, gItems, ChoiceValue};
CtlButton gCancel{{nullptr, CTL_BUTTON}, 22, 126, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlButton gOk{{nullptr, CTL_BUTTON}, 111, 126, 58, "OK", CmdOk, 0, 0, 0};

// The plot prompts, on the editor's plot count.
bool gPlotDone = false;
void Redraw() {
  gEdMapPane.redraw = -1;
  gEdTfPlotPrompt.redraw = gEdTfLinePrompt.redraw = gEdTfBoxPrompt.redraw = -1;
}
// Back to 1, not 0: slot 0 holds the guide's position, from which the plot starts, and isn't a
// point the user entered. ReplotLast stops at 1 for the same reason.
int32_t ClearAll(Control*) {
  gEdPlotCount = 1;
  Redraw();
  return 0;
}
int32_t ReplotLast(Control*) {
  if (gEdPlotCount > 1) --gEdPlotCount;
  Redraw();
  return 0;
}
// Only raises the flag; the callback in EdTfOrdersDialog sees it, applies the order and ends the
// prompt.
int32_t PlotOk(Control*) {
  gPlotDone = true;
  return 0;
}
const char* PointNumber(Control*) { return MapPlotPointNumberTextFor(gEdPlotCount); }
const char* EnterPoint(Control*) { return MapPlotEnterPointTextFor(gEdPlotCount); }
const char* Endpoint(Control*) { return MapPlotEndpointTextFor(gEdPlotCount); }
const char* Corner(Control*) { return MapPlotCornerTextFor(gEdPlotCount); }

CtlTitleBar gPlotTitle{{nullptr, CTL_TITLE_BAR}, "SET PLOT", nullptr};
CtlDynamicText gPlotNumber{{nullptr, CTL_DYNAMIC_TEXT}, 19, 45, 190, 53, PointNumber, 0, 0, CTL_ALIGN_CENTRE};
CtlDynamicText gPlotEnter{{nullptr, CTL_DYNAMIC_TEXT}, 19, 58, 190, 66, EnterPoint, 0, 0, CTL_ALIGN_CENTRE};
CtlButton gClearAll{{nullptr, CTL_BUTTON}, 66, 78, 78, "CLEAR ALL", ClearAll, 0, 0, 0};
CtlButton gReplot{{nullptr, CTL_BUTTON}, 66, 98, 78, "REPLOT LAST", ReplotLast, 0, 0, 0};
CtlButton gPlotCancel{{nullptr, CTL_BUTTON}, 36, 128, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlButton gPlotOk{{nullptr, CTL_BUTTON}, 120, 128, 58, "OK", PlotOk, 0, 0, 0};
CtlTitleBar gLineTitle{{nullptr, CTL_TITLE_BAR}, "SET LINE", nullptr};
CtlDynamicText gLineText{{nullptr, CTL_DYNAMIC_TEXT}, 19, 73, 190, 81, Endpoint, 0, 0, CTL_ALIGN_CENTRE};
CtlButton gLineCancel{{nullptr, CTL_BUTTON}, 81, 128, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlTitleBar gBoxTitle{{nullptr, CTL_TITLE_BAR}, "SET BOX", nullptr};
CtlDynamicText gBoxText{{nullptr, CTL_DYNAMIC_TEXT}, 19, 73, 190, 81, Corner, 0, 0, CTL_ALIGN_CENTRE};
CtlButton gBoxCancel{{nullptr, CTL_BUTTON}, 81, 128, 58, "CANCEL", CmdCancel, 0, 0, 0};

bool Build() {
  Control* orders[] = {&gTitle, &gFrame, &gRadio, &gCancel, &gOk};
  EdLinkControls(orders, 5, nullptr);
  gEdTfOrdersDialog.controls = orders[0];
  Control* plot[] = {&gPlotTitle, &gPlotNumber, &gPlotEnter, &gClearAll, &gReplot, &gPlotCancel, &gPlotOk};
  EdLinkControls(plot, 7, nullptr);
  gEdTfPlotPrompt.controls = plot[0];
  Control* line[] = {&gLineTitle, &gLineText, &gLineCancel};
  EdLinkControls(line, 3, nullptr);
  gEdTfLinePrompt.controls = line[0];
  Control* box[] = {&gBoxTitle, &gBoxText, &gBoxCancel};
  EdLinkControls(box, 3, nullptr);
  gEdTfBoxPrompt.controls = box[0];
  return true;
}

ScenarioShip* SideShip(int32_t slot) {
  return slot >= 0 && slot <= gEdSideRange[gEdSide][1] ? &gEdShips[gEdSide][slot] : nullptr;
}

// Falls back on the flagship while the guide is -1, as EdTfAddCmd first leaves it. The result is
// null when neither is a ship of the side.
const ScenarioShip* Guide(const TaskForce& tf) {
  const ScenarioShip* g = SideShip(tf.guide);
  return g != nullptr ? g : SideShip(tf.flagship);
}

int32_t gBaseRowChosen = -1;

}  // namespace

Dialog gEdTfOrdersDialog{400, 110, 191, 150, nullptr, nullptr, nullptr};
Dialog gEdTfPlotPrompt{429, 94, 211, 159, nullptr, &gScreenView, nullptr};
Dialog gEdTfLinePrompt{429, 94, 211, 159, nullptr, &gScreenView, nullptr};
Dialog gEdTfBoxPrompt{429, 94, 211, 159, nullptr, &gScreenView, nullptr};

// Stores an order for the current task force. ORDER_RETURN_TO_BASE takes a row of the base list;
// the other orders take the map plot and ignore row. Heading and formation come last, as the
// members' places depend on the flagship's heading.
int32_t EdTfApplyOrder(int32_t order, int32_t row) {
  EdPlaySound(kSfxPick, kCentre, 0);
  if (gEdTf < 0 || gEdTf >= kTaskForcesPerSide) return -1;
  TaskForce tf = gEdTail.taskForces[gEdSide][gEdTf];
  if (order == ORDER_RETURN_TO_BASE) {
    const int32_t b = EdTfBaseRowBase(row);
    // Leaves before anything is written when the row has no base behind it.
    if (b < 0 || b >= EdBaseCount()) return -1;
    const Base& base = gEdTail.bases[b];
    // Going home ends the mission; the value is the same number as COMPLETED in the ADD command's
    // Mission.
    tf.mission = kCompleted;
    tf.order = ORDER_RETURN_TO_BASE;
    tf.orderTarget = static_cast<int16_t>(b);
    tf.destX = base.approachX;
    tf.destY = base.approachY;
    for (TfRoutePoint& p : tf.route) p = TfRoutePoint{-1, -1};
    tf.route[0] = TfRoutePoint{base.approachX, base.approachY};
    // Stored before EdRoutePlot is called, so that the local copy can't overwrite a route it
    // writes. The heading below is taken from a fresh read for the same reason.
    gEdTail.taskForces[gEdSide][gEdTf] = tf;
    const ScenarioShip* g = Guide(tf);
    if (g != nullptr && GeoSeaLineClear(g->x, g->y, base.approachX, base.approachY) == 0)
      EdRoutePlot(gEdTf, gEdSide, tf.guide, base.approachX, base.approachY);
  } else if (gEdPlotCount > 1) {
    for (TfRoutePoint& p : tf.route) p = TfRoutePoint{-1, -1};
    // Slot 0 is the starting point and isn't part of the route. With a count of 3, plot slots 1
    // and 2 become route points 0 and 1, and the rest stay -1. Points beyond kTfRoutePoints are
    // dropped.
    for (int32_t k = 0; k + 1 < gEdPlotCount && k < kTfRoutePoints; ++k)
      tf.route[k] = TfRoutePoint{gEdPlotX[k + 1], gEdPlotY[k + 1]};
    tf.order = static_cast<int8_t>(order);
    gEdTail.taskForces[gEdSide][gEdTf] = tf;
  }
  tf = gEdTail.taskForces[gEdSide][gEdTf];
  if (ScenarioShip* f = SideShip(tf.flagship))
    f->heading = GeoBearing(tf.route[0].x - f->x, tf.route[0].y - f->y);
  EdTfLayoutFormation();
  return -1;
}

int32_t EdTfOrdersDialog(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  if (gEdTf < 0 || gEdTf >= kTaskForcesPerSide) return 0;
  const TaskForce tf = gEdTail.taskForces[gEdSide][gEdTf];
  const ScenarioShip* g = Guide(tf);
  if (g == nullptr) return 0;
  // PATROL BOX stays the choice when the present order is none of the four.
  gChoice = 0;
  for (int32_t i = 0; i < 4; ++i)
    if (kItemOrder[i] == tf.order) gChoice = i;
  if (DlgRunModal(&gEdTfOrdersDialog) != DLG_RESULT_OK) return 0;
  EdPlaySound(kSfxOrders, kCentre, 0);
  gEdPlotX[0] = g->x;
  gEdPlotY[0] = g->y;
  gEdPlotCount = 1;
  gPlotDone = false;
  switch (kItemOrder[gChoice]) {
    case ORDER_RETURN_TO_BASE:
      // Mode -1 limits the list to the side's own bases with portKind 1 or 3.
      EdTfBaseList(gEdSide, -1, -1);
      gEdMapClickMode = EDMAPMODE_PICK_OWN_BASE;
      gBaseRowChosen = -1;
      EdTfRunBasePrompt(&gBaseRowChosen);
      if (gBaseRowChosen != -1) EdTfApplyOrder(ORDER_RETURN_TO_BASE, gBaseRowChosen);
      break;
    case ORDER_FOLLOW_PLOT:
      gEdMapClickMode = EDMAPMODE_PLOT;
      EdTfRunPrompt(&gEdTfPlotPrompt, [] {
        // The prompt also ends by itself once the plot slots are full, without waiting for OK.
        if (!gPlotDone && gEdPlotCount < kEdPlotSlots) return false;
        EdTfApplyOrder(ORDER_FOLLOW_PLOT, -1);
        return true;
      });
      break;
    case ORDER_PATROL_LINE:
      gEdMapClickMode = EDMAPMODE_LINE;
      EdTfRunPrompt(&gEdTfLinePrompt, [] {
        // The count includes the starting point in slot 0, so 3 means that both ends of the line
        // are set.
        if (gEdPlotCount < 3) return false;
        EdTfApplyOrder(ORDER_PATROL_LINE, -1);
        return true;
      });
      break;
    default:
      gEdMapClickMode = EDMAPMODE_BOX;
      EdTfRunPrompt(&gEdTfBoxPrompt, [] {
        // Four corners and the starting point make 5; the order is applied at the last corner
        // without an OK.
        if (gEdPlotCount < 5) return false;
        EdTfApplyOrder(ORDER_PATROL_BOX, -1);
        return true;
      });
      break;
  }
  // Reached after a cancelled prompt too, so the map doesn't stay in a picking mode.
  gEdMapClickMode = EDMAPMODE_SELECT;
  gEdScreen = -1;
  return DLG_RESULT_OK;
}

namespace {
// Runs Build at program start, after the four dialogs defined above it.
const bool gLinked = Build();
}  // namespace
