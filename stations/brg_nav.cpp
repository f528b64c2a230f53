// The ship bridge's NAVIGATION panel: AUTO or MANUAL, the current, ordered
// and maximum speed, the heading and ordered heading, the rudder gauge, the
// ship's order and its target, SMOKE and the ship's task force.
#include <cstring>

#include "core/snd.h"
#include "core/startup.h"
#include "core/txt.h"
#include "core/world/words.h"
#include "core/world/world.h"
#include "platform/ctl.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/gui_style.h"
#include "platform/ui_gui.h"
#include "stations/brg.h"
#include "stations/brg_parts.h"

// One flag per ship, 1 for smoke on, set and read by BrgSmokeRadio.
uint8_t gShipSmoke[kMaxShips];

namespace {

// Returns null unless the ship has a valid task force number and that force has a valid flagship,
// so a leftover entry without one shows as no task force. Callers test only for null.
const TaskForce* ShipTaskForce() {
  const Ship* s = BrgShip();
  if (s == nullptr || s->taskForce < 0 || s->taskForce >= kTaskForcesPerSide) return nullptr;
  const TaskForce* tf = &gTaskForces[gPlayerSide & 1][s->taskForce];
  return tf->flagship >= 0 && tf->flagship < gShipCount ? tf : nullptr;
}

// The orders for which orderTarget is shown as a ship. TargetLabel and Target both ask here, so
// caption and name stay in step.
bool NamesShip(int32_t order) {
  return order == ORDER_FOLLOW || order == ORDER_TORP_ATTACK || order == ORDER_SHADOW || order == ORDER_RUNAWAY ||
         order == ORDER_INTERCEPT;
}
// ORDER_NONE gets its own text and is kept out of the word table lookup.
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
// The caption follows the same cases as Target: a ship, a base, or blank for orders that have
// neither.
const char* TargetLabel(Control*) {
  const Ship* s = BrgShip();
  if (s == nullptr) return "";
  return NamesShip(s->order) ? "TARGET:" : s->order == ORDER_RETURN_TO_BASE ? "BASE:" : "";
}
const char* Target(Control*) {
  const Ship* s = BrgShip();
  if (s == nullptr) return "";
  if (NamesShip(s->order)) return ShipLabel(s->orderTarget);
  // The base number is checked before the table is read, so a ship with no valid home base shows
  // an empty name beside the BASE: caption.
  if (s->order == ORDER_RETURN_TO_BASE && s->homeBase >= 0 && s->homeBase < gBaseCount)
    return BrgUpper(gBases[s->homeBase].name);
  return "";
}
const char* TfName(Control*) {
  const TaskForce* tf = ShipTaskForce();
  if (tf == nullptr) return "";
  // The name field has a fixed width and may fill it without a terminator. The copy is one byte
  // longer and zeroed, so it is always terminated.
  char name[sizeof tf->name + 1] = {};
  std::memcpy(name, tf->name, sizeof tf->name);
  // Removes padding blanks from the right, so "ABC  " becomes "ABC". A name of blanks alone
  // becomes empty.
  for (size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; --n) name[n - 1] = 0;
  return BrgUpper(name);
}
const char* TfMission(Control*) {
  const TaskForce* tf = ShipTaskForce();
  // The range test keeps an unexpected mission number from picking a word outside the mission
  // names.
  return tf == nullptr || tf->mission < 0 || tf->mission >= kTfMissionCount ? "" : WordText(kWordTfMission + tf->mission);
}
const char* TfFlagship(Control*) { return ShipTaskForce() == nullptr ? "" : ShipLabel(ShipTaskForce()->flagship); }
const char* TfOrders(Control*) { return ShipTaskForce() == nullptr ? "" : BrgUpper(OrderName(ShipTaskForce()->order)); }

// The panel.
RadioItem gModeItems[2] = {{44, 44, "AUTO", 0, 0}, {115, 44, "MANUAL", 0, 0}};
// The links of these controls start out null and are filled in by the constructor of Controls.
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

// Holds the panel's controls and chains them in display order from the title bar, where the dialog
// starts. The links point into this object's own arrays, so it must not be copied or moved.
struct Controls {
  CtlTitleBar title{{nullptr, CTL_TITLE_BAR}, "NAVIGATION", nullptr};
  CtlFrame frames[6] = {{{nullptr, CTL_FRAME}, 7, 66, 202, 120, "Speed"},   {{nullptr, CTL_FRAME}, 7, 127, 202, 181, "COURSE:"},
                        {{nullptr, CTL_FRAME}, 7, 188, 202, 226, "RUDDER"}, {{nullptr, CTL_FRAME}, 7, 233, 202, 292, "ORDERS"},
                        {{nullptr, CTL_FRAME}, 7, 299, 202, 332, "SMOKE"},  {{nullptr, CTL_FRAME}, 7, 340, 202, 407, "TASKFORCE"}};
  CtlLabel labels[kLabelCount] = {};
  CtlDynamicText texts[kTextCount] = {};

  Controls() {
    Control* last = &title;
    // Appends a control by linking it from the last one, so the order of the calls below is the
    // order of the chain.
    auto add = [&last](Control* c) {
      last->next = c;
      last = c;
    };
    add(&gMode);
    for (CtlFrame& f : frames) add(&f);
    for (int32_t i = 0; i < kLabelCount; ++i) {
      // The assignment replaces the whole control, its next pointer included, so it must come
      // before add; done later it would cut the chain.
      labels[i] = CtlLabel{{nullptr, CTL_LABEL}, kLabels[i].x, kLabels[i].y, kLabels[i].text, 0, 0};
      add(&labels[i]);
    }
    for (int32_t i = 0; i < kTextCount; ++i) {
      const Text& t = kTexts[i];
      // Each text box is 8 pixels high, taken from its top edge, so kTexts needs no bottom value.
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
// Must stay below the radios and buttons it links: objects in one source file are initialised in
// order of definition, and a later one could reset its link.
Controls gControls;

// What the panel watches for changes. All fields are int32_t, which leaves no padding, so memcmp
// compares exactly the values.
struct Watched {
  int32_t speed, ordered, max, heading, orderedHeading, rudder, order, target, tf, mission, flagship;
};
Watched gWatched;

Watched Look() {
  const Ship* s = BrgShip();
  // With no ship every field is -1 except the rudder, where -1 is a real position; 99 marks it as
  // unknown.
  if (s == nullptr) return Watched{-1, -1, -1, -1, -1, 99, -1, -1, -1, -1, -1};
  Watched w{s->speed, s->orderedSpeed, s->maxSpeed, static_cast<int32_t>(s->heading),
            static_cast<int32_t>(s->orderedHeading), s->rudder, s->order, s->orderTarget, s->taskForce, -1, -1};
  // Mission and flagship remain -1 when the ship has no usable task force.
  if (const TaskForce* tf = ShipTaskForce()) {
    w.mission = tf->mission;
    w.flagship = tf->flagship;
  }
  return w;
}

}  // namespace

// The gauge has no control of its own, so it is drawn by the function given here.
Dialog gBrgNavPanel{429, 19, 211, 420, &gControls.title, &gScreenView, BrgDrawRudderGauge};

void BrgNavSetTaskForceLock(bool locked) { gModeItems[0].disabled = gModeItems[1].disabled = locked ? 1 : 0; }

void BrgNavButtonStates() {
  const Ship* s = BrgShip();
  // No ship counts as automatic, which disables the order controls and also keeps s from being
  // dereferenced for SET COURSE below.
  const bool automatic = s == nullptr || gShipAutoFlags[gCurrentShip][kShipAutoNavigation] == 1;
  gSetOrders.disabled = gSetSpeed.disabled = automatic ? 1 : 0;
  gSmokeItems[0].disabled = gSmokeItems[1].disabled = automatic ? 1 : 0;
  // A course can be set by hand only in manual mode and with no order in force.
  gSetCourse.disabled = automatic || s->order != ORDER_NONE ? 1 : 0;
}

void BrgNavActivate() {
  // The same as Look gives without a ship, except for -2 as the task force. That one difference
  // makes the next BrgDrawNavigation see a change and redraw, ship or no ship.
  gWatched = Watched{-1, -1, -1, -1, -1, 99, -1, -1, -2, -1, -1};
  BrgNavButtonStates();
}

// Only compares and marks the panel. The new values are stored for the next comparison and for the
// rudder gauge, which reads gWatched and not the ship.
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
    // Runs after the flag is stored, because the button states are worked out from it.
    BrgNavButtonStates();
    gBrgNavPanel.redraw = -1;
  }
  // The flag and the item number are opposites: AUTO is item 0 with flag 1, MANUAL item 1 with
  // flag 0.
  return automatic == 0 ? 1 : 0;
}

int32_t BrgSmokeRadio(int32_t set, Control*, int32_t item) {
  if (gCurrentShip < 0 || gCurrentShip >= kMaxShips) return 0;
  if (set != 0) {
    SndPlayEffect(8, 64, 64);
    gShipSmoke[gCurrentShip] = item == 1 ? 1 : 0;
  }
  // OFF is item 0 and ON item 1, so here the flag is the item number as it stands, unlike in
  // BrgToggleAutoNavigation.
  return gShipSmoke[gCurrentShip];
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
    // Seven marks stand 12 pixels apart: -3 gives 68, 0 gives 104 and 3 gives 140. The tick is
    // drawn one pixel to the right, which centres the scale in the 68 to 142 box.
    const int32_t x = 68 + 12 * (v + 3);
    // Digits show the distance from amidships without a sign, 3 2 1 0 1 2 3. If the font is not
    // loaded they are skipped and the ticks still appear.
    if (gFontTiny != nullptr) GfxDrawGlyph(view, x - 1, 194, gFontTiny, '0' + (v < 0 ? -v : v), gGuiRemap);
    UiGuiLine(view, x + 1, 208, x + 1, 210, n[4]);
  }
  if (gWatched.rudder == 99) return;  // nothing compared yet
  // Clamping keeps the needle inside the box: a rudder of 5 is drawn as 3, at x = 140 and 141,
  // just short of the right edge at 142.
  const int32_t rudder = gWatched.rudder < -3 ? -3 : gWatched.rudder > 3 ? 3 : gWatched.rudder;
  const int32_t x = 68 + 12 * (rudder + 3);
  // The needle is two pixels wide, with the active colour on the tick's own column and a normal
  // colour to its left.
  UiGuiLine(view, x + 1, 203, x + 1, 215, gGuiColours.active[5]);
  UiGuiLine(view, x, 203, x, 215, n[5]);
}
