// The ship bridge's NAVIGATION panel: AUTO or MANUAL, the current, ordered
// and maximum speed, the heading and ordered heading, the rudder gauge, the
// ship's order and its target, SMOKE and the ship's task force; and the
// SET SPEED, SET HEADING and SET ORDERS dialogs.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/snd.h"
#include "core/startup.h"
#include "core/txt.h"
#include "core/world/geo_land.h"
#include "core/world/shiparrays.h"
#include "core/world/words.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/gui_style.h"
#include "platform/ui_common.h"
#include "platform/ui_gui.h"
#include "sim/nav.h"
#include "sim/ship.h"
#include "stations/brg.h"
#include "stations/brg_parts.h"

uint8_t gShipSmoke[kMaxShips];
int32_t gBrgOrderChoice = 0;
int32_t gBrgPendingOrder = -1;

namespace {

// What SPACING offers for a follow or shadow distance, in yards.
constexpr int32_t kFollowYards = 10000;

const TaskForce* ShipTaskForce() {
  const Ship* s = BrgShip();
  if (s == nullptr || s->taskForce < 0 || s->taskForce >= kTaskForcesPerSide) return nullptr;
  const TaskForce* tf = &gTaskForces[gPlayerSide & 1][s->taskForce];
  return tf->flagship >= 0 && tf->flagship < gShipCount ? tf : nullptr;
}

bool NamesShip(int32_t order) {
  return order == ORDER_FOLLOW || order == ORDER_TORP_ATTACK || order == ORDER_SHADOW || order == ORDER_RUNAWAY ||
         order == ORDER_INTERCEPT;
}
const char* OrderName(int32_t order) { return order == ORDER_NONE ? "NONE" : WordText(kWordOrder + order); }
const char* ShipLabel(int16_t ship) {
  if (ship < 0 || ship >= gShipCount) return "";
  return BrgUpper(TxtShipLabel(static_cast<int16_t>(gPlayerSide & 1), ship));
}

const char* CurrentSpeed(Control*) { return BrgShip() == nullptr ? "" : BrgDigits(BrgShip()->speed, 2); }
const char* OrderedSpeed(Control*) { return BrgShip() == nullptr ? "" : BrgDigits(BrgShip()->orderedSpeed, 2); }
const char* MaximumSpeed(Control*) { return BrgShip() == nullptr ? "" : BrgDigits(BrgShip()->maxSpeed, 2); }
const char* Heading(Control*) {
  return BrgShip() == nullptr ? "" : BrgDigits(static_cast<int32_t>(BrgShip()->heading), 3);
}
const char* OrderedHeading(Control*) {
  return BrgShip() == nullptr ? "" : BrgDigits(static_cast<int32_t>(BrgShip()->orderedHeading), 3);
}
const char* OrderType(Control*) { return BrgShip() == nullptr ? "" : OrderName(BrgShip()->order); }
const char* TargetLabel(Control*) {
  const Ship* s = BrgShip();
  if (s == nullptr) return "";
  return NamesShip(s->order) ? "TARGET:" : s->order == ORDER_RETURN_TO_BASE ? "BASE:" : "";
}
const char* Target(Control*) {
  const Ship* s = BrgShip();
  if (s == nullptr) return "";
  if (NamesShip(s->order)) return ShipLabel(s->orderTarget);
  if (s->order == ORDER_RETURN_TO_BASE && s->homeBase >= 0 && s->homeBase < gBaseCount)
    return BrgUpper(gBases[s->homeBase].name);
  return "";
}
const char* TfName(Control*) {
  const TaskForce* tf = ShipTaskForce();
  if (tf == nullptr) return "";
  char name[sizeof tf->name + 1] = {};
  std::memcpy(name, tf->name, sizeof tf->name);
  for (size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; --n) name[n - 1] = 0;
  return BrgUpper(name);
}
const char* TfMission(Control*) {
  const TaskForce* tf = ShipTaskForce();
  return tf == nullptr || tf->mission < 0 || tf->mission >= kTfMissionCount ? "" : WordText(kWordTfMission + tf->mission);
}
const char* TfFlagship(Control*) { return ShipTaskForce() == nullptr ? "" : ShipLabel(ShipTaskForce()->flagship); }
const char* TfOrders(Control*) { return ShipTaskForce() == nullptr ? "" : BrgUpper(OrderName(ShipTaskForce()->order)); }

// A field's number, cut to the field's length.
template <size_t kSize>
void WriteNumber(char (&out)[kSize], int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  std::snprintf(out, kSize, "%.*s", static_cast<int>(kSize - 1), text);
}

// SET SPEED: a three-digit field between the current and maximum speeds.
char gSpeedText[4];
void SpeedStep(Control*, int32_t step) {
  const int32_t max = BrgShip() == nullptr ? 0 : BrgShip()->maxSpeed;
  int32_t v = std::atoi(gSpeedText) + step;
  v = v < 0 ? 0 : v > max ? max : v;
  WriteNumber(gSpeedText, v % 1000);
  if (step != 0) SndPlayEffect(20, 64, 64);
}
CtlButton gSpeedOk{{nullptr, CTL_BUTTON}, 130, 88, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gSpeedCancel{{&gSpeedOk, CTL_BUTTON}, 28, 88, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlDynamicText gSpeedMax{{&gSpeedCancel, CTL_DYNAMIC_TEXT}, 151, 58, 179, 66, MaximumSpeed, 0, 0, CTL_ALIGN_CENTRE};
CtlDynamicText gSpeedNow{{&gSpeedMax, CTL_DYNAMIC_TEXT}, 34, 58, 62, 66, CurrentSpeed, 0, 0, CTL_ALIGN_CENTRE};
CtlLabel gSpeedLabels[2] = {{{&gSpeedNow, CTL_LABEL}, 26, 42, "CURRENT", 0, 0},
                            {{&gSpeedLabels[0], CTL_LABEL}, 143, 42, "MAXIMUM", 0, 0}};
CtlField gSpeedField{{&gSpeedLabels[1], CTL_NUMBER_FIELD}, 90, 54, 30, sizeof gSpeedText, gSpeedText, SpeedStep,
                     0, 0, 0, 0, 0, nullptr};
CtlTitleBar gSpeedTitle{{&gSpeedField, CTL_TITLE_BAR}, "SET SPEED", CmdCancel};
Dialog gSpeedDialog{400, 85, 216, 120, &gSpeedTitle, nullptr, nullptr};

// SET HEADING: a four-character field with the heading dial linked to it.
char gCourseText[5];
void CourseStep(Control*, int32_t step) {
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
CtlHeadingDial gCourseDial{{&gCourseField, CTL_HEADING_DIAL}, 70, 68, &gCourseField, -1, 0};
CtlTitleBar gCourseTitle{{&gCourseDial, CTL_TITLE_BAR}, "SET HEADING", CmdCancel};
Dialog gCourseDialog{400, 145, 220, 143, &gCourseTitle, nullptr, nullptr};

// SET ORDERS: the ten rows of the order menu.
RadioItem gOrderItems[kFbOrderMenuRows] = {
    {39, 42, "\x0bMANUAL", 0, 0},          {39, 59, "\x0bTACTICAL", 0, 0},     {39, 76, "\x0b" "FOLLOW", 0, 0},
    {39, 93, "\x0bINTERCEPT", 0, 0},       {39, 110, "PATROL \x0b" "BOX", 0, 0}, {39, 127, "PATROL \x0bLINE", 0, 0},
    {39, 144, "\x0bPLOT COURSE", 0, 0},    {39, 161, "RETURN T\x0bO BASE", 0, 0}, {39, 178, "\x0bSHADOW", 0, 0},
    {39, 196, "TORP \x0b" "ATTACK", 0, 0}};
int32_t OrderRadio(int32_t set, Control*, int32_t item) {
  if (set != 0) gBrgOrderChoice = item;
  return gBrgOrderChoice;
}
CtlButton gOrdersOk{{nullptr, CTL_BUTTON}, 111, 224, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gOrdersCancel{{&gOrdersOk, CTL_BUTTON}, 22, 224, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlRadioGroup gOrdersRadio{{&gOrdersCancel, CTL_RADIO_GROUP}, kFbOrderMenuRows, gOrderItems, OrderRadio};
CtlFrame gOrdersFrame{{&gOrdersRadio, CTL_FRAME}, 30, 37, 160, 212, nullptr};
CtlTitleBar gOrdersTitle{{&gOrdersFrame, CTL_TITLE_BAR}, "SET ORDERS....", CmdCancel};
Dialog gOrdersDialog{400, 110, 191, 254, &gOrdersTitle, nullptr, nullptr};

// The panel.
RadioItem gModeItems[2] = {{44, 44, "AUTO", 0, 0}, {115, 44, "MANUAL", 0, 0}};
CtlRadioGroup gMode{{nullptr, CTL_RADIO_GROUP}, 2, gModeItems, BrgToggleAutoNavigation};
RadioItem gSmokeItems[2] = {{64, 311, "OFF", 0, 0}, {111, 311, "ON", 0, 0}};
CtlRadioGroup gSmoke{{nullptr, CTL_RADIO_GROUP}, 2, gSmokeItems, BrgSmokeRadio};
CtlButton gSetSpeed{{nullptr, CTL_BUTTON}, 62, 101, 87, "SET SPEED", BrgSetSpeed, 0, 0, 0};
CtlButton gSetCourse{{nullptr, CTL_BUTTON}, 62, 162, 87, "SET COURSE....", BrgSetCourse, 0, 0, 0};
CtlButton gSetOrders{{nullptr, CTL_BUTTON}, 62, 273, 87, "SET ORDERS....", BrgSetOrders, 0, 0, 0};

struct Text {
  int32_t x0, y0, x1;
  CtlTextFn fn;
};
constexpr Text kTexts[] = {{20, 90, 50, CurrentSpeed},  {90, 90, 120, OrderedSpeed}, {150, 90, 180, MaximumSpeed},
                           {40, 151, 80, Heading},      {120, 151, 160, OrderedHeading}, {60, 245, 196, OrderType},
                           {14, 259, 58, TargetLabel},  {60, 259, 196, Target},      {80, 352, 196, TfName},
                           {80, 364, 196, TfMission},   {80, 376, 196, TfFlagship},  {80, 388, 196, TfOrders}};
constexpr int32_t kTextCount = sizeof kTexts / sizeof kTexts[0];
struct Label {
  int32_t x, y;
  const char* text;
};
constexpr Label kLabels[] = {{14, 78, "CURRENT"}, {88, 78, "Target"},   {146, 78, "MAXIMUM"}, {34, 139, "CURRENT"},
                             {116, 139, "Target"}, {16, 205, "PORT"},    {160, 205, "STBD"},   {14, 245, "TYPE"},
                             {14, 352, "NAME:"},   {14, 364, "MISSION"}, {14, 376, "FLAGSHIP:"}, {14, 388, "ORDERS"}};
constexpr int32_t kLabelCount = sizeof kLabels / sizeof kLabels[0];

struct Controls {
  CtlTitleBar title{{nullptr, CTL_TITLE_BAR}, "NAVIGATION", nullptr};
  CtlFrame frames[6] = {{{nullptr, CTL_FRAME}, 7, 66, 202, 120, "Speed"},   {{nullptr, CTL_FRAME}, 7, 127, 202, 181, "COURSE:"},
                        {{nullptr, CTL_FRAME}, 7, 188, 202, 226, "RUDDER"}, {{nullptr, CTL_FRAME}, 7, 233, 202, 292, "ORDERS"},
                        {{nullptr, CTL_FRAME}, 7, 299, 202, 332, "SMOKE"},  {{nullptr, CTL_FRAME}, 7, 340, 202, 407, "TASKFORCE"}};
  CtlLabel labels[kLabelCount] = {};
  CtlDynamicText texts[kTextCount] = {};

  Controls() {
    Control* last = &title;
    auto add = [&last](Control* c) {
      last->next = c;
      last = c;
    };
    add(&gMode);
    for (CtlFrame& f : frames) add(&f);
    for (int32_t i = 0; i < kLabelCount; ++i) {
      labels[i] = CtlLabel{{nullptr, CTL_LABEL}, kLabels[i].x, kLabels[i].y, kLabels[i].text, 0, 0};
      add(&labels[i]);
    }
    for (int32_t i = 0; i < kTextCount; ++i) {
      const Text& t = kTexts[i];
      texts[i] = CtlDynamicText{{nullptr, CTL_DYNAMIC_TEXT}, t.x0, t.y0, t.x1, t.y0 + 8, t.fn, 0, 0, CTL_ALIGN_LEFT};
      add(&texts[i]);
    }
    add(&gSetSpeed);
    add(&gSetCourse);
    add(&gSetOrders);
    add(&gSmoke);
    last->next = nullptr;
  }
};
Controls gControls;

struct Watched {
  int32_t speed, ordered, max, heading, orderedHeading, rudder, order, target, tf, mission, flagship;
};
Watched gWatched;

Watched Look() {
  const Ship* s = BrgShip();
  if (s == nullptr) return Watched{-1, -1, -1, -1, -1, 99, -1, -1, -1, -1, -1};
  Watched w{s->speed, s->orderedSpeed, s->maxSpeed, static_cast<int32_t>(s->heading),
            static_cast<int32_t>(s->orderedHeading), s->rudder, s->order, s->orderTarget, s->taskForce, -1, -1};
  if (const TaskForce* tf = ShipTaskForce()) {
    w.mission = tf->mission;
    w.flagship = tf->flagship;
  }
  return w;
}

bool Afloat(int16_t ship) {
  return ship >= 0 && ship < gShipCount &&
         (gShips[ship].status == SHIPSTATUS_ACTIVE || gShips[ship].status == SHIPSTATUS_OPERATIONAL);
}

// The ship of a list row (the ship lists index rows by ship), -1 none.
int16_t ShipOfRow(int32_t row) {
  if (row < 0) return -1;
  for (int16_t i = 0; i < gShipCount && i < kMaxShips; ++i)
    if (gPickListIndex[i] == row) return i;
  return -1;
}

void ClearPlot(int16_t ship) {
  for (PlotPoint& p : gShipPlots[ship]) p.x = p.y = -1;
}

// The plotted points of a pick become the ship's waypoints; a GO TO
// POSITION point behind land gets a found path or, without one, no order.
int32_t ApplyPoints(int16_t i, int32_t order) {
  if (gPlotCount <= 1) return -1;
  Ship& s = gShips[i];
  for (PlotPoint& p : gShipPlots[i]) p.x = -1;
  for (int32_t k = 1; k < gPlotCount && k < kMapPlotSlots && k <= kShipPlotPoints; ++k) {
    if (order == ORDER_GO_TO_POSITION && GeoSeaLineClear(s.x, s.y, gPlotX[k], gPlotY[k]) == 0) {
      if (NavFindPath(-1, static_cast<int16_t>(gPlayerSide & 1), i, gPlotX[k], gPlotY[k]) == -1) {
        UiMessageBox("USE MANUAL     PLOT METHOD", "PATH TOO DIFFICULT", "TO AUTO CALCULATE");
        order = ORDER_NONE;
      } else {
        order = ORDER_FOLLOW_PLOT;
      }
      break;
    }
    gShipPlots[i][k - 1].x = gPlotX[k];
    gShipPlots[i][k - 1].y = gPlotY[k];
  }
  return order;
}

}  // namespace

Dialog gBrgNavPanel{429, 19, 211, 420, &gControls.title, &gScreenView, BrgDrawRudderGauge};

bool BrgShipTakesOrders() { return gCurrentShip >= 0 && gCurrentShip < kMaxShips && Afloat(gCurrentShip); }

void BrgNavSetTaskForceLock(bool locked) { gModeItems[0].disabled = gModeItems[1].disabled = locked ? 1 : 0; }

void BrgNavButtonStates() {
  const Ship* s = BrgShip();
  const bool automatic = s == nullptr || gShipAutoFlags[gCurrentShip][kShipAutoNavigation] == 1;
  gSetOrders.disabled = gSetSpeed.disabled = automatic ? 1 : 0;
  gSmokeItems[0].disabled = gSmokeItems[1].disabled = automatic ? 1 : 0;
  gSetCourse.disabled = automatic || s->order != ORDER_NONE ? 1 : 0;
}

void BrgNavActivate() {
  gWatched = Watched{-1, -1, -1, -1, -1, 99, -1, -1, -2, -1, -1};
  BrgNavButtonStates();
}

void BrgDrawNavigation() {
  const Watched now = Look();
  if (std::memcmp(&now, &gWatched, sizeof now) == 0) return;
  gWatched = now;
  gBrgNavPanel.redraw = -1;
}

int32_t BrgToggleAutoNavigation(int32_t set, Control*, int32_t item) {
  if (gCurrentShip < 0 || gCurrentShip >= kMaxShips) return 0;
  uint8_t& automatic = gShipAutoFlags[gCurrentShip][kShipAutoNavigation];
  if (set != 0) {
    SndPlayEffect(9, 64, 64);
    automatic = item == 0 ? 1 : 0;
    BrgNavButtonStates();
    gBrgNavPanel.redraw = -1;
  }
  return automatic == 0 ? 1 : 0;
}

int32_t BrgSmokeRadio(int32_t set, Control*, int32_t item) {
  if (gCurrentShip < 0 || gCurrentShip >= kMaxShips) return 0;
  if (set != 0) {
    SndPlayEffect(8, 64, 64);
    gShipSmoke[gCurrentShip] = item == 1 ? 1 : 0;
  }
  return gShipSmoke[gCurrentShip];
}

bool BrgApplySpeed(int32_t knots) {
  if (!BrgShipTakesOrders()) return false;
  Ship& s = gShips[gCurrentShip];
  if (knots < 0 || knots > s.maxSpeed) return false;
  s.orderedSpeed = knots;
  return true;
}

bool BrgApplyCourse(int32_t degrees) {
  if (!BrgShipTakesOrders() || ShipSystemIntact(gCurrentShip, SYSLIST_RUDDERS) == 0 ||
      ShipSystemIntact(gCurrentShip, SYSLIST_STEERING) == 0)
    return false;
  while (degrees < 0) degrees += 360;
  while (degrees > 359) degrees -= 360;
  gShips[gCurrentShip].orderedHeading = static_cast<float>(degrees);
  return true;
}

int32_t BrgSetSpeed(Control*) {
  const Ship* s = BrgShip();
  if (s == nullptr) return 0;
  WriteNumber(gSpeedText, s->orderedSpeed % 1000);
  SndPlayEffect(8, 64, 64);
  if (DlgRunModal(&gSpeedDialog) == DLG_RESULT_OK) BrgApplySpeed(std::atoi(gSpeedText));
  gBrgNavPanel.redraw = -1;
  return 0;
}

int32_t BrgSetCourse(Control*) {
  const Ship* s = BrgShip();
  if (s == nullptr) return 0;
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
  gBrgOrderChoice = FbOrderMenuRow(s->order);
  SndPlayEffect(20, 64, 64);
  if (DlgRunModal(&gOrdersDialog) != DLG_RESULT_OK) return 0;
  gBrgNavPanel.redraw = -1;
  SndPlayEffect(20, 64, 64);
  const int32_t row = gBrgOrderChoice >= 0 && gBrgOrderChoice < kFbOrderMenuRows ? gBrgOrderChoice : 0;
  int32_t yards = 0;
  if (gFbOrderMenu[row] == ORDER_FOLLOW || gFbOrderMenu[row] == ORDER_SHADOW) {
    yards = FbAskSpacing(kFollowYards);
    if (yards <= 0) return 0;
  }
  return BrgChooseOrder(row, yards);
}

int32_t BrgChooseOrder(int32_t row, int32_t yards) {
  if (!BrgShipTakesOrders() || row < 0 || row >= kFbOrderMenuRows) return 0;
  Ship& s = gShips[gCurrentShip];
  const int32_t code = gFbOrderMenu[row];
  const int32_t side = gPlayerSide & 1;
  switch (code) {
    case ORDER_NONE:
      gSetCourse.disabled = 0;
      s.order = ORDER_NONE;
      return 0;
    case ORDER_TACTICAL:
    case ORDER_FORMATION:
    case ORDER_TORP_EVADE:
      s.order = static_cast<int8_t>(code);
      BrgNavButtonStates();
      return 0;
    case ORDER_FOLLOW:
      s.orderX = s.orderY = yards * 100;
      BrgListShipsOfSide(side, 0);
      gBrgPendingOrder = ORDER_FOLLOW;
      gMapClickMode = MAPMODE_PICK_OTHER_SHIP;
      return BRGPANEL_SELECT_SHIP;
    case ORDER_TORP_ATTACK:
      if (gShipTorpMountCount[gCurrentShip] <= 0) {
        UiMessageBox("", "Current ship has no Torpedoes", "");
        return 0;
      }
      [[fallthrough]];
    case ORDER_SHADOW:
    case ORDER_INTERCEPT:
    case ORDER_RUNAWAY:
      if (code == ORDER_SHADOW) s.orderX = s.orderY = yards * 100;
      BrgListShipsOfSide(1 - side, 0);
      gBrgPendingOrder = code;
      gMapClickMode = MAPMODE_PICK_SHIP;
      return BRGPANEL_SELECT_SHIP;
    case ORDER_FOLLOW_PLOT:
    case ORDER_GO_TO_POSITION:
      gMapClickMode = code == ORDER_FOLLOW_PLOT ? MAPMODE_PLOT : MAPMODE_POSITION_SEA;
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
      if (order >= 0) s.order = static_cast<int8_t>(order);
      break;
    }
    case ORDER_RETURN_TO_BASE: {
      const int32_t base = row >= 0 && row < kPickListRows ? gPickListIndex[row] : -1;
      if (base < 0 || base >= gBaseCount) break;
      s.order = ORDER_RETURN_TO_BASE;
      s.homeBase = static_cast<int16_t>(base);
      ClearPlot(i);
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

void BrgDrawRudderGauge(View* view, Control*, int32_t, InputEvent*) {
  if (view == nullptr) return;
  const int32_t* n = gGuiColours.normal;
  UiGuiFill(view, 68, 202, 142, 216, n[2]);
  UiGuiLine(view, 68, 202, 142, 202, n[0]);
  UiGuiLine(view, 68, 202, 68, 216, n[0]);
  UiGuiLine(view, 68, 216, 142, 216, n[3]);
  UiGuiLine(view, 142, 202, 142, 216, n[3]);
  UiGuiLine(view, 69, 209, 141, 209, n[1]);
  for (int32_t v = -3; v <= 3; ++v) {
    const int32_t x = 68 + 12 * (v + 3);
    if (gFontTiny != nullptr) GfxDrawGlyph(view, x - 1, 194, gFontTiny, '0' + (v < 0 ? -v : v), gGuiRemap);
    UiGuiLine(view, x + 1, 208, x + 1, 210, n[4]);
  }
  if (gWatched.rudder == 99) return;  // nothing compared yet
  const int32_t rudder = gWatched.rudder < -3 ? -3 : gWatched.rudder > 3 ? 3 : gWatched.rudder;
  const int32_t x = 68 + 12 * (rudder + 3);
  UiGuiLine(view, x + 1, 203, x + 1, 215, gGuiColours.active[5]);
  UiGuiLine(view, x, 203, x, 215, n[5]);
}
