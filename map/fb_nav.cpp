// The flag bridge's NAVIGATION panel: the guide's speed, course and rudder,
// the task force's order and names, AUTO or MANUAL, and the SET SPEED,
// SET COURSE and SET ORDERS commands, and the flagship's SMOKE.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/game.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/txt.h"
#include "core/world/words.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/gfx.h"
#include "platform/gui_style.h"
#include "platform/ui_gui.h"
#include "stations/brg.h"

namespace {

// Shows the current task force's movement and orders in the right panel and lets the player change
// them. The panel's controls pull their text through callbacks that look up the force, and usually
// its guide ship, afresh on each call. FbNavOpen sets which controls are enabled and clears the
// remembered values; FbNavRefresh then compares a new snapshot with the last one and asks for a
// redraw only on a difference. Speed and course are edited in modal dialogs that write back only
// after OK. Digits and Upper share one text buffer, so a returned string lasts only until the next
// call of either.
char gText[48];
// Two digits and the terminator; the field's size and WriteNumber's cut both come from this
// array's length.
char gSpeedText[3];
char gCourseText[4];

// Null when gCurrentUnit is not a task-force slot, so each caller must test it. The mask keeps the
// side index at 0 or 1.
TaskForce* CurrentTf() {
  return gCurrentUnit >= 0 && gCurrentUnit < kTaskForcesPerSide ? &gTaskForces[gPlayerSide & 1][gCurrentUnit] : nullptr;
}
const Ship* Guide() {
  const TaskForce* tf = CurrentTf();
  if (tf == nullptr) return nullptr;
  // A force without a valid guide is represented by its flagship; if that is invalid too, the
  // result is null.
  const int16_t g = tf->guide >= 0 && tf->guide < gShipCount ? tf->guide : tf->flagship;
  return g >= 0 && g < gShipCount ? &gShips[g] : nullptr;
}
const char* Digits(int32_t value, int32_t digits) {
  MapFormatDigits(gText, sizeof gText, value, digits);
  return gText;
}
const char* Upper(const char* text) {
  std::snprintf(gText, sizeof gText, "%s", text != nullptr ? text : "");
  for (char* c = gText; *c != 0; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  return gText;
}

// A field's number; the field is as long as its digits.
template <size_t kSize>
void WriteNumber(char (&out)[kSize], int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  // Keeps the leading kSize - 1 characters, so 123 written to a three-byte field would become
  // "12". Callers therefore reduce the value with % 100 or % 1000 first.
  std::snprintf(out, kSize, "%.*s", static_cast<int>(kSize - 1), text);
}

const char* GuideSpeed(Control*) { return Guide() == nullptr ? "" : Digits(Guide()->speed, 2); }
const char* OrderedSpeed(Control*) { return CurrentTf() == nullptr ? "" : Digits(CurrentTf()->orderedSpeed, 2); }
const char* MaxSpeed(Control*) { return CurrentTf() == nullptr ? "" : Digits(CurrentTf()->maxSpeed, 2); }
const char* Heading(Control*) { return Guide() == nullptr ? "" : Digits(static_cast<int32_t>(Guide()->heading), 3); }
const char* OrderedHeading(Control*) {
  return Guide() == nullptr ? "" : Digits(static_cast<int32_t>(Guide()->orderedHeading), 3);
}
const char* OrderName(Control*) {
  const TaskForce* tf = CurrentTf();
  if (tf == nullptr) return "";
  // WordText is indexed from 9 for orders and, in Mission, from 3 for missions.
  return tf->order == ORDER_NONE ? "NONE" : WordText(9 + tf->order);
}
// The orders whose orderTarget is an index into gShips; TargetLabel and Target must agree on this
// set.
bool NamesShip(int32_t order) {
  return order == ORDER_FOLLOW || order == ORDER_TORP_ATTACK || order == ORDER_SHADOW || order == ORDER_RUNAWAY ||
         order == ORDER_INTERCEPT;
}
const char* TargetLabel(Control*) {
  const TaskForce* tf = CurrentTf();
  if (tf == nullptr) return "";
  return NamesShip(tf->order) ? "TARGET:" : tf->order == ORDER_RETURN_TO_BASE ? "BASE:" : "";
}
const char* Target(Control*) {
  const TaskForce* tf = CurrentTf();
  if (tf == nullptr) return "";
  if (NamesShip(tf->order) && tf->orderTarget >= 0 && tf->orderTarget < gShipCount)
    return Upper(TxtShipLabel(static_cast<int16_t>(gPlayerSide & 1), tf->orderTarget));
  // A return to base has no ship target. The base shown is the flagship's homeBase, which
  // TfApplyOrder sets along with the order.
  if (tf->order == ORDER_RETURN_TO_BASE && tf->flagship >= 0 && tf->flagship < gShipCount) {
    const int16_t home = gShips[tf->flagship].homeBase;
    if (home >= 0 && home < gBaseCount) return Upper(gBases[home].name);
  }
  return "";
}
const char* TfName(Control*) {
  const TaskForce* tf = CurrentTf();
  if (tf == nullptr) return "";
  // The stored name has a fixed width and may fill it without a terminator. The extra zeroed byte
  // ends the copy, and the loop then strips the padding spaces from the end.
  char name[sizeof tf->name + 1] = {};
  std::memcpy(name, tf->name, sizeof tf->name);
  for (size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; --n) name[n - 1] = 0;
  return Upper(name);
}
const char* Mission(Control*) { return CurrentTf() == nullptr ? "" : WordText(3 + CurrentTf()->mission); }
const char* Flagship(Control*) {
  const TaskForce* tf = CurrentTf();
  if (tf == nullptr || tf->flagship < 0 || tf->flagship >= gShipCount) return "";
  return Upper(TxtShipLabel(static_cast<int16_t>(gPlayerSide & 1), tf->flagship));
}
const char* Orders(Control*) { return CurrentTf() == nullptr ? "" : Upper(WordText(9 + CurrentTf()->order)); }

// SET SPEED.
void SpeedField(Control*, int32_t step) {
  const TaskForce* tf = CurrentTf();
  const int32_t max = tf == nullptr ? 0 : tf->maxSpeed;
  int32_t v = std::atoi(gSpeedText) + step;
  v = v < 0 ? 0 : v > max ? max : v;
  WriteNumber(gSpeedText, v % 100);
  SndPlayEffect(20, 64, 64);
}
// The dialog's controls form a list linked by their first member. Each needs the address of the
// next, so they are defined from the tail, this button, back to the title bar that heads the list.
CtlButton gSpeedOk{{nullptr, CTL_BUTTON}, 130, 88, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gSpeedCancel{{&gSpeedOk, CTL_BUTTON}, 28, 88, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlDynamicText gSpeedMax{{&gSpeedCancel, CTL_DYNAMIC_TEXT}, 160, 58, 188, 66, MaxSpeed, 0, 0, CTL_ALIGN_CENTRE};
CtlDynamicText gSpeedNow{{&gSpeedMax, CTL_DYNAMIC_TEXT}, 28, 58, 56, 66, GuideSpeed, 0, 0, CTL_ALIGN_CENTRE};
CtlLabel gSpeedLabels[3] = {{{&gSpeedNow, CTL_LABEL}, 20, 42, "CURRENT", 0, 0},
                            {{&gSpeedLabels[0], CTL_LABEL}, 90, 42, "Target", 0, 0},
                            {{&gSpeedLabels[1], CTL_LABEL}, 150, 42, "MAXIMUM", 0, 0}};
CtlField gSpeedField{{&gSpeedLabels[2], CTL_NUMBER_FIELD}, 92, 54, 25, sizeof gSpeedText, gSpeedText, SpeedField,
                     0, 0, 0, 0, 0, nullptr};
CtlTitleBar gSpeedTitle{{&gSpeedField, CTL_TITLE_BAR}, "SET SPEED", CmdCancel};
Dialog gSpeedDialog{400, 85, 216, 120, &gSpeedTitle, nullptr, nullptr};

int32_t SetSpeed(Control*) {
  TaskForce* tf = CurrentTf();
  if (tf == nullptr) return 0;
  SndPlayEffect(8, 64, 64);
  WriteNumber(gSpeedText, tf->orderedSpeed % 100);
  if (DlgRunModal(&gSpeedDialog) != DLG_RESULT_OK) return 0;
  const int32_t v = std::atoi(gSpeedText);
  // A number above the maximum is dropped rather than reduced, so the previous ordered speed
  // stands.
  if (v >= 0 && v <= tf->maxSpeed) tf->orderedSpeed = static_cast<int16_t>(v);
  if (MapFilterOn(MAPFILTER_TF_PLOT_TIMES) != 0) gStationCurrent = -1;
  gFbNavPanel.redraw = -1;
  return 0;
}

// SET COURSE.
CtlButton gCourseOk{{nullptr, CTL_BUTTON}, 134, 110, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gCourseCancel{{&gCourseOk, CTL_BUTTON}, 28, 110, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlDynamicText gCourseNow{{&gCourseCancel, CTL_DYNAMIC_TEXT}, 150, 60, 178, 68, Heading, 0, 0, CTL_ALIGN_CENTRE};
CtlLabel gCourseNowLabel{{&gCourseNow, CTL_LABEL}, 145, 44, "CURRENT", 0, 0};
CtlField gCourseField{{&gCourseNowLabel, CTL_NUMBER_FIELD}, 150, 80, 30, sizeof gCourseText, gCourseText, nullptr,
                      0, 0, 0, 0, 0, nullptr};
// The dial holds the address of gCourseField, the field whose text SetCourse reads after OK.
CtlHeadingDial gCourseDial{{&gCourseField, CTL_HEADING_DIAL}, 70, 68, &gCourseField, -1, 0};
CtlTitleBar gCourseTitle{{&gCourseDial, CTL_TITLE_BAR}, "SET HEADING", CmdCancel};
Dialog gCourseDialog{400, 145, 220, 143, &gCourseTitle, nullptr, nullptr};

int32_t SetCourse(Control*) {
  const TaskForce* tf = CurrentTf();
  if (tf == nullptr || Guide() == nullptr) return 0;
  // Guide returns a const ship, so its index is recovered by pointer subtraction to reach the
  // writable entry. The course is ordered on this one ship, whereas SetSpeed writes to the task
  // force.
  Ship& guide = gShips[Guide() - gShips];
  SndPlayEffect(8, 64, 64);
  WriteNumber(gCourseText, static_cast<int32_t>(guide.orderedHeading) % 1000);
  // The dial's reference is the heading steered now, while the field starts from the ordered one.
  gCourseDial.reference = static_cast<int32_t>(guide.heading);
  if (DlgRunModal(&gCourseDialog) != DLG_RESULT_OK) return 0;
  // Three digits allow numbers up to 999, so whole turns are taken off: 360 becomes 0 and 725
  // becomes 5.
  int32_t v = std::atoi(gCourseText);
  while (v < 0) v += 360;
  while (v >= 360) v -= 360;
  guide.orderedHeading = static_cast<float>(v);
  gFbNavPanel.redraw = -1;
  return 0;
}

// Declared ahead because gMode needs its address, while its body calls ApplyEnabling, which needs
// the controls defined below.
int32_t NavMode(int32_t set, Control*, int32_t value);
RadioItem gModeItems[2] = {{44, 44, "AUTO", 0, 0}, {115, 44, "MANUAL", 0, 0}};
CtlRadioGroup gMode{{nullptr, CTL_RADIO_GROUP}, 2, gModeItems, NavMode};
// The panel's own controls start with a null link; the Controls constructor joins them into the
// list.
CtlButton gSetSpeed{{nullptr, CTL_BUTTON}, 62, 101, 87, "SET SPEED...", SetSpeed, 0, 0, 0};
CtlButton gSetCourse{{nullptr, CTL_BUTTON}, 62, 162, 87, "SET COURSE...", SetCourse, 0, 0, 0};
CtlButton gSetOrders{{nullptr, CTL_BUTTON}, 62, 273, 87, "SET ORDERS...", FbSetOrdersDialog, 0, 0, 0};

// SMOKE: the flagship makes smoke for the force.
int32_t Smoke(int32_t set, Control*, int32_t value) {
  const TaskForce* tf = CurrentTf();
  if (tf == nullptr || tf->flagship < 0 || tf->flagship >= gShipCount) return 0;
  if (set != 0) {
    SndPlayEffect(8, 64, 64);
    gShipSmoke[tf->flagship] = value == 1 ? 1 : 0;
  }
  return gShipSmoke[tf->flagship];
}
RadioItem gSmokeItems[2] = {{64, 311, "OFF", 0, 0}, {111, 311, "ON", 0, 0}};
CtlRadioGroup gSmoke{{nullptr, CTL_RADIO_GROUP}, 2, gSmokeItems, Smoke};

void ApplyEnabling() {
  const TaskForce* tf = CurrentTf();
  // No force counts as automatic, which greys the command buttons and also keeps the last line of
  // this function from reading tf->order through a null pointer.
  const bool automatic = tf == nullptr || tf->computer == 1;
  gModeItems[0].disabled = gModeItems[1].disabled = gGameOptions.autoCombat != 0 ? 1 : 0;
  gSetOrders.disabled = gSetSpeed.disabled = automatic ? 1 : 0;
  gSmokeItems[0].disabled = gSmokeItems[1].disabled = automatic ? 1 : 0;
  // A course can be set by hand only under MANUAL with no order in force; any other order keeps
  // the button disabled.
  gSetCourse.disabled = automatic || tf->order != ORDER_NONE ? 1 : 0;
}

int32_t NavMode(int32_t set, Control*, int32_t value) {
  TaskForce* tf = CurrentTf();
  if (tf == nullptr) return 0;
  if (set != 0) {
    SndPlayEffect(9, 64, 64);
    // The item numbers run opposite to the flag: item 0, AUTO, stores computer 1, and item 1,
    // MANUAL, stores 0. The return value converts back the same way.
    tf->computer = value == 0 ? 1 : 0;
    ApplyEnabling();
    gFbNavPanel.redraw = -1;
    gStationCurrent = -1;
  }
  return tf->computer == 1 ? 0 : 1;
}

// Place and text source of one readout; the Controls constructor makes the lower edge y0 + 8.
struct Text {
  int32_t x0, y0, x1;
  CtlTextFn fn;
};
constexpr Text kTexts[] = {{20, 90, 50, GuideSpeed},   {90, 90, 120, OrderedSpeed}, {150, 90, 180, MaxSpeed},
                           {40, 151, 80, Heading},     {120, 151, 160, OrderedHeading}, {60, 245, 196, OrderName},
                           {14, 259, 58, TargetLabel}, {60, 259, 196, Target},      {80, 352, 196, TfName},
                           {80, 364, 196, Mission},    {80, 376, 196, Flagship},    {80, 388, 196, Orders}};
constexpr int32_t kTextCount = sizeof kTexts / sizeof kTexts[0];

// Owns the panel's frames, labels and readouts and links them with the separate radio groups and
// buttons. The links point into the object itself, so it has to stay where it was built; a copy
// would still lead to the old members.
struct Controls {
  CtlTitleBar title{{nullptr, CTL_TITLE_BAR}, "NAVIGATION", nullptr};
  CtlFrame frames[6] = {{{nullptr, CTL_FRAME}, 7, 66, 202, 120, "Speed"},
                        {{nullptr, CTL_FRAME}, 7, 127, 202, 181, "COURSE"},
                        {{nullptr, CTL_FRAME}, 7, 188, 202, 226, "RUDDER"},
                        {{nullptr, CTL_FRAME}, 7, 233, 202, 292, "ORDERS"},
                        {{nullptr, CTL_FRAME}, 7, 299, 202, 332, "SMOKE"},
                        {{nullptr, CTL_FRAME}, 7, 340, 202, 407, "TASKFORCE"}};
  CtlLabel labels[13] = {{{nullptr, CTL_LABEL}, 14, 78, "CURRENT", 0, 0},  {{nullptr, CTL_LABEL}, 88, 78, "Target", 0, 0},
                         {{nullptr, CTL_LABEL}, 146, 78, "MAXIMUM", 0, 0}, {{nullptr, CTL_LABEL}, 34, 139, "CURRENT", 0, 0},
                         {{nullptr, CTL_LABEL}, 116, 139, "TARGET", 0, 0}, {{nullptr, CTL_LABEL}, 16, 205, "PORT", 0, 0},
                         {{nullptr, CTL_LABEL}, 160, 205, "STBD", 0, 0},   {{nullptr, CTL_LABEL}, 14, 245, "TYPE", 0, 0},
                         {{nullptr, CTL_LABEL}, 14, 352, "NAME", 0, 0},    {{nullptr, CTL_LABEL}, 14, 364, "MISSION", 0, 0},
                         {{nullptr, CTL_LABEL}, 14, 376, "FLAGSHIP:", 0, 0}, {{nullptr, CTL_LABEL}, 14, 388, "ORDERS", 0, 0},
                         {{nullptr, CTL_LABEL}, 0, 0, "", 0, 0}};
  CtlDynamicText texts[kTextCount] = {};

  Controls() {
    Control* last = &title;
    auto add = [&last](Control* c) {
      last->next = c;
      last = c;
    };
    add(&gMode);
    for (CtlFrame& f : frames) add(&f);
    for (int i = 0; i < 12; ++i) add(&labels[i]);
    for (int i = 0; i < kTextCount; ++i) {
      const Text& t = kTexts[i];
      // The assignment resets the readout's link to null, so it must come before add, which links
      // the readout into the list.
      texts[i] = CtlDynamicText{{nullptr, CTL_DYNAMIC_TEXT}, t.x0, t.y0, t.x1, t.y0 + 8, t.fn, 0, 0, CTL_ALIGN_LEFT};
      add(&texts[i]);
    }
    add(&gSetSpeed);
    add(&gSetCourse);
    add(&gSetOrders);
    add(&gSmoke);
    // The list walk needs a null end, whatever the last control held before.
    last->next = nullptr;
  }
};
Controls gControls;

// FbNavRefresh compares these as raw bytes. That works because the fields are all int32_t and
// leave no padding; a field of another width could bring in padding bytes that differ at random. A
// new field also needs a value in the positional lists in Look and FbNavOpen.
struct Watched {
  int32_t speed, ordered, max, heading, orderedHeading, rudder, order, target, unit, mission, flagship;
};
Watched gWatched;

Watched Look() {
  // Blank values for a missing force or guide. The rudder uses -99 because -1 is a real rudder
  // step.
  Watched w{-1, -1, -1, -1, -1, -99, -1, -1, gCurrentUnit, -1, -1};
  const TaskForce* tf = CurrentTf();
  if (tf == nullptr) return w;
  w.ordered = tf->orderedSpeed, w.max = tf->maxSpeed, w.order = tf->order, w.target = tf->orderTarget;
  w.mission = tf->mission, w.flagship = tf->flagship;
  if (const Ship* g = Guide()) {
    w.speed = g->speed, w.rudder = g->rudder;
    // Headings are cut to whole degrees, as in the readouts, so a turn from 123.2 to 123.9 causes
    // no redraw.
    w.heading = static_cast<int32_t>(g->heading), w.orderedHeading = static_cast<int32_t>(g->orderedHeading);
  }
  return w;
}

// The rudder gauge: a bar with a mark for each rudder step, PORT 3 at the
// left to STBD 3 at the right, and a pointer on the guide's rudder.
constexpr int32_t kGaugeX0 = 68, kGaugeY0 = 202, kGaugeX1 = 142, kGaugeY1 = 216;
constexpr int32_t kMarkStep = 12;
// Rudder -3 falls on x 69, 0 on 105 and 3 on 141, which keeps the marks one pixel inside the bar's
// ends at 68 and 142.
int32_t MarkX(int32_t rudder) { return kGaugeX0 + 1 + (rudder + 3) * kMarkStep; }

void DrawRudderGauge(View* view, Control*, int32_t, InputEvent*) {
  const int32_t* c = gGuiColours.normal;
  UiGuiFill(view, kGaugeX0, kGaugeY0, kGaugeX1, kGaugeY1, c[0]);
  UiGuiLine(view, kGaugeX0, kGaugeY0, kGaugeX1, kGaugeY0, c[2]);
  UiGuiLine(view, kGaugeX0, kGaugeY0, kGaugeX0, kGaugeY1, c[2]);
  UiGuiLine(view, kGaugeX0, kGaugeY1, kGaugeX1, kGaugeY1, c[3]);
  UiGuiLine(view, kGaugeX1, kGaugeY0, kGaugeX1, kGaugeY1, c[3]);
  const int32_t mid = (kGaugeY0 + kGaugeY1) / 2;
  UiGuiLine(view, kGaugeX0 + 1, mid, kGaugeX1 - 1, mid, c[4]);
  for (int32_t r = -3; r <= 3; ++r) {
    const int32_t x = MarkX(r);
    UiGuiLine(view, x, kGaugeY0 - 2, x, kGaugeY0 - 1, c[4]);
    // The sign is dropped, so the scale reads 3 2 1 0 1 2 3 and the side is told by position
    // alone.
    const char digit[2] = {static_cast<char>('0' + (r < 0 ? -r : r)), 0};
    UiDrawMarkedText(view, x - UiTextWidth(gFontS, digit) / 2, kGaugeY0 - 11, gFontS, digit, gGuiRemap);
  }
  const Ship* g = Guide();
  if (g == nullptr) return;
  // A rudder beyond three steps is shown at the end mark, so the pointer does not leave the gauge.
  const int32_t rudder = g->rudder < -3 ? -3 : g->rudder > 3 ? 3 : g->rudder;
  const int32_t x = MarkX(rudder);
  // The pointer is a pair of lines, one on each side of the mark's column.
  UiGuiLine(view, x - 1, kGaugeY0 - 1, x - 1, kGaugeY1 + 2, c[5]);
  UiGuiLine(view, x + 1, kGaugeY0 - 1, x + 1, kGaugeY1 + 2, c[5]);
}

}  // namespace

Dialog gFbNavPanel{429, 19, 211, 420, &gControls.title, &gScreenView, DrawRudderGauge};

void FbNavDirty() { gFbNavPanel.redraw = -1; }

void FbNavOpen() {
  ApplyEnabling();
  // Look leaves -1 where it has no force or guide, so a record of -2 throughout makes the first
  // FbNavRefresh after opening see a difference and redraw.
  gWatched = Watched{-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2};
}

void FbNavRefresh() {
  const Watched now = Look();
  if (std::memcmp(&now, &gWatched, sizeof now) == 0) return;
  gWatched = now;
  gFbNavPanel.redraw = -1;
}
