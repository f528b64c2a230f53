// The BASE screen: the right panel of the current base's data, the lower
// panel of commands, the browse through the side's bases and the rules by
// which the number fields of its dialogs step.
#include "editor/ed_base.h"

#include <algorithm>
#include <cstdio>

#include "core/world/db.h"
#include "core/world/world.h"
#include "editor/ed_controls.h"
#include "editor/ed_daylight.h"
#include "editor/ed_frame.h"
#include "editor/ed_main.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "platform/ctl.h"

namespace {

// Shows and edits one base of the scenario, the one gEdBase selects in gEdTail.bases. Build places
// the static controls and links them into the two panels at start-up; EdBaseEnter then sets the
// title, the radio value and the disabled buttons for the current base. The value texts are made
// by a callback that reads the base afresh. Commands change the base or the selection, set
// gEdScreen to -1 and finish, so that the screen is entered again. The step functions keep no
// state and only compute a field's next value.
constexpr int32_t kSfxCommand = 6, kCentre = 64;
constexpr int32_t kKindPort = 1, kKindPortAirfield = 3, kKindNone = 4;
constexpr int32_t kValueChars = 24;

const char* Indexed(const char* const* texts, int32_t count, int32_t value) {
  return value >= 0 && value < count ? texts[value] : "NONE";
}
constexpr const char* kKinds[] = {"SEAPLANE BASE", "PORT", "AIRFIELD", "PORT/AIRFIELD", "NONE"};
constexpr const char* kRunways[] = {"SHORT", "MEDIUM", "LONG"};
constexpr const char* kConditions[] = {"UNDAMAGED", "DAMAGED", "OUT OF ACTION"};
constexpr const char* kRepairs[] = {"PRIMITIVE", "AVERAGE", "ADVANCED"};

// The clamp keeps any gEdBase inside the table. When the side has no base the browse functions may
// yield 0, and the panel then shows base 0 whoever owns it.
Base& Current() { return gEdTail.bases[std::clamp(gEdBase, 0, kMaxBases - 1)]; }

// The nation is range-checked before it indexes gNationSide; b itself is not, so callers must pass
// a valid base index.
bool OfSide(int32_t b) {
  const int32_t nation = gEdTail.bases[b].nation;
  return nation >= 0 && nation < kNationCount && gNationSide[nation] == gEdSide;
}

// The right panel's values, one text each, in the order of kValueRows.
enum Value : int32_t {
  // The order matters: Build and ValueText reach the rows by adding an offset to V_INVASION,
  // V_AIR0, V_COUNT0, V_AA0, V_TROOPS and V_DAILY_TROOPS. A new value must not split one of these
  // runs.
  V_INVASION, V_TYPE, V_RUNWAY, V_STATUS, V_REPAIR, V_HANGAR, V_RUNWAY_CAP,
  V_AIR0, V_AIR7 = V_AIR0 + 7, V_COUNT0, V_COUNT7 = V_COUNT0 + 7,
  V_AA0, V_AA3 = V_AA0 + 3, V_TROOPS, V_SUPPLIES, V_FUEL, V_DAILY_TROOPS, V_DAILY_SUPPLIES,
  V_DAILY_FUEL, V_VALUE_COUNT
};
// One buffer for each value, since ValueText returns a pointer into it; a shared buffer would let
// one row overwrite another.
char gValueText[V_VALUE_COUNT][kValueChars];
CtlDynamicText gValues[V_VALUE_COUNT];

const char* ValueText(Control* control) {
  // The control's place in gValues is its Value number, so this callback works only for elements
  // of that array. Element 16 is V_COUNT0 + 1, the count of the second aircraft slot.
  const auto v = static_cast<int32_t>(static_cast<CtlDynamicText*>(control) - gValues);
  const Base& b = Current();
  char* out = gValueText[v];
  auto number = [&](int32_t n) { std::snprintf(out, kValueChars, "%d", n); };
  if (v >= V_AIR0 && v <= V_AIR7) {
    const AircraftSlot slot = b.aircraft[v - V_AIR0];
    const char* name = EdAircraftName(b.nation, slot.type);
    EdCopyUpper(out, kValueChars, name, 22);
    return out;
  }
  if (v >= V_COUNT0 && v <= V_COUNT7) {
    number(b.aircraft[v - V_COUNT0].assigned);
    return out;
  }
  if (v >= V_AA0 && v <= V_AA3) {
    number(b.aaGuns[v - V_AA0]);
    return out;
  }
  switch (v) {
    case V_INVASION: return b.groundCombat == 1 ? "YES" : "NO";
    // Runway code 4 overrides the port kind: such a base reads PRIMITIVE here and NONE in the
    // runway row, whose table ends at 2.
    case V_TYPE: return b.runway == 4 ? "PRIMITIVE" : Indexed(kKinds, 5, b.portKind);
    case V_RUNWAY: return Indexed(kRunways, 3, b.runway);
    case V_STATUS: return Indexed(kConditions, 3, b.airfieldDamage);
    case V_REPAIR: return Indexed(kRepairs, 3, b.airfieldFacilities);
    case V_HANGAR: number(EdBaseHangar(b)); break;
    case V_RUNWAY_CAP: number(b.airOpsValues[1]); break;
    case V_TROOPS: number(b.troops); break;
    case V_SUPPLIES: number(b.supplies); break;
    case V_FUEL: number(b.fuel); break;
    case V_DAILY_TROOPS: number(b.dailyTroops); break;
    case V_DAILY_SUPPLIES: number(b.dailySupplies); break;
    case V_DAILY_FUEL: number(b.dailyFuel); break;
    default: out[0] = 0;
  }
  return out;
}

// Frames and labels of the right panel.
CtlFrame gStatusFrame{{nullptr, CTL_FRAME}, 10, 10, 200, 40, "STATUS:"};
RadioItem gStatusItems[2] = {{118, 20, "INACTIVE", 0, 0}, {48, 20, "ACTIVE", 0, 0}};
CtlRadioGroup gStatusRadio{{nullptr, CTL_RADIO_GROUP}, 2, gStatusItems, EdBaseStatusRadio};
CtlFrame gBaseFrame{{nullptr, CTL_FRAME}, 10, 47, 200, 152, "BASE"};
CtlFrame gAirFrame{{nullptr, CTL_FRAME}, 10, 158, 200, 274, "AIRCRAFT"};
CtlFrame gAaFrame{{nullptr, CTL_FRAME}, 10, 280, 200, 340, "AA GUNS"};
CtlFrame gOnBaseFrame{{nullptr, CTL_FRAME}, 10, 347, 200, 396, "ON BASE"};
CtlFrame gDailyFrame{{nullptr, CTL_FRAME}, 10, 403, 200, 452, "REPLACEMENTS PER DAY"};
constexpr const char* kBaseLabels[7] = {"Invasion", "Type", "Runway", "Status", "Repair", "Hanger", "Runway"};
constexpr const char* kAaLabels[4] = {"V.Large", "Large", "Medium", "SMALL"};
constexpr const char* kStoreLabels[3] = {"Troops", "Supplies", "Fuel"};
// Seven base rows, four gun rows and the three stores twice, 17 in all. Label does not check its
// index, so the calls in Build must add up to this.
constexpr int32_t kLabelCount = 7 + 4 + 3 + 3;
CtlLabel gLabels[kLabelCount];

// The lower panel.
CtlButton gChangeSide{{nullptr, CTL_BUTTON}, 140, 40, 72, "CHANGE SIDE", EdBaseChangeSide, 0, 0, 0};
CtlButton gRadar{{nullptr, CTL_BUTTON}, 140, 60, 72, "RADAR", EdBaseRadarDialog, 0, 0, 0};
CtlButton gBaseBtn{{nullptr, CTL_BUTTON}, 240, 40, 72, "BASE", EdBaseDialog, 0, 0, 0};
CtlButton gAircraft{{nullptr, CTL_BUTTON}, 240, 60, 72, "AIRCRAFT", EdBaseAircraftDialog, 0, 0, 0};
CtlButton gLogistics{{nullptr, CTL_BUTTON}, 240, 80, 72, "LOGISTICS", EdBaseLogisticsDialog, 0, 0, 0};
CtlButton gNext{{nullptr, CTL_BUTTON}, 340, 40, 72, "NEXT BASE", EdBaseNext, 0, 0, 0};
CtlButton gPrev{{nullptr, CTL_BUTTON}, 340, 60, 72, "PREV BASE", EdBasePrev, 0, 0, 0};
CtlTitleBar gLowerTitle{{nullptr, CTL_TITLE_BAR}, "OPTIONS", nullptr};

void Label(int32_t& n, int32_t x, int32_t y, const char* text) { gLabels[n++] = {{nullptr, CTL_LABEL}, x, y, text, 0, 0}; }
// Right-aligned to a fixed edge at 190; x0 only sets how far left the text may reach.
void Value(int32_t v, int32_t x0, int32_t y) {
  gValues[v] = {{nullptr, CTL_DYNAMIC_TEXT}, x0, y, 190, y + 8, ValueText, 0, 0, CTL_ALIGN_RIGHT};
}

// Builds the panels' control lists once.
// Links the control lists once, at start.
bool Build() {
  int32_t n = 0;
  for (int32_t r = 0; r < 7; ++r) {
    Label(n, 20, 58 + 13 * r, kBaseLabels[r]);
    Value(V_INVASION + r, 100, 58 + 13 * r);
  }
  for (int32_t k = 0; k < 8; ++k) {
    // Set directly and not through Value, because the names are left-aligned and must stop at 150
    // to leave room for the count on the same row.
    gValues[V_AIR0 + k] = {{nullptr, CTL_DYNAMIC_TEXT}, 20, 169 + 13 * k, 150, 177 + 13 * k, ValueText, 0, 0,
                           CTL_ALIGN_LEFT};
    Value(V_COUNT0 + k, 160, 169 + 13 * k);
  }
  for (int32_t r = 0; r < 4; ++r) {
    Label(n, 20, 291 + 12 * r, kAaLabels[r]);
    Value(V_AA0 + r, 120, 291 + 12 * r);
  }
  // Stocks and daily replacements have the same labels and spacing, the second block lying 56
  // lower.
  for (int32_t r = 0; r < 3; ++r) {
    Label(n, 20, 358 + 12 * r, kStoreLabels[r]);
    Value(V_TROOPS + r, 110, 358 + 12 * r);
    Label(n, 20, 414 + 12 * r, kStoreLabels[r]);
    Value(V_DAILY_TROOPS + r, 110, 414 + 12 * r);
  }
  Control* right[2 + 6 + kLabelCount + V_VALUE_COUNT];
  int32_t c = 0;
  for (Control* p : {static_cast<Control*>(&gStatusFrame), static_cast<Control*>(&gStatusRadio),
                     static_cast<Control*>(&gBaseFrame), static_cast<Control*>(&gAirFrame),
                     static_cast<Control*>(&gAaFrame), static_cast<Control*>(&gOnBaseFrame),
                     static_cast<Control*>(&gDailyFrame)})
    right[c++] = p;
  for (CtlLabel& l : gLabels) right[c++] = &l;
  for (CtlDynamicText& v : gValues) right[c++] = &v;
  // c is the number of entries really filled, 57 of the 58 the array holds, so the array's size
  // must not be passed in its place.
  EdLinkControls(right, c, nullptr);
  gEdBaseRight.controls = right[0];
  Control* lower[] = {&gLowerTitle, &gChangeSide, &gRadar, &gBaseBtn, &gAircraft, &gLogistics, &gNext, &gPrev};
  EdLinkControls(lower, 8, gEdSideSelector);
  gEdBaseLower.controls = lower[0];
  return true;
}

// Declared ahead because gScreen needs the function's address and the function needs gScreen.
void Update();
EdPaneScreen gScreen{&gEdBaseLower, &gEdBaseRight, Update};
void Update() { EdFrameUpdate(&gScreen); }

int32_t Finish() {
  gEdScreen = -1;
  return DLG_RESULT_OK;
}

// The sum is made in 64 bits so that it cannot overflow. The cap may lie below the upper limit to
// keep fields that step by ten on a multiple of ten: troops of 29990 plus 10 exceed 29999 and
// return 29990. Below zero the result is 0.
int32_t StepCapped(int32_t value, int32_t step, int32_t upper, int32_t cap) {
  const int64_t v = static_cast<int64_t>(value) + step;
  if (v < 0) return 0;
  if (v > upper) return cap;
  return static_cast<int32_t>(v);
}

}  // namespace

Dialog gEdBaseRight{kEdRightX, kEdRightY, kEdRightW, kEdRightH, nullptr, &gScreenView, nullptr};
Dialog gEdBaseLower{kEdLowerX, kEdLowerY, kEdLowerW, kEdLowerH, nullptr, &gScreenView, nullptr};

// Both indices are tested before use, and the nation's table may be null. EdBaseChangeSide empties
// a slot by writing type 255, which gives NONE here unless a nation has that many types.
const char* EdAircraftName(int32_t nation, int32_t type) {
  if (nation < 0 || nation >= kNationCount || gAircraftTypes[nation] == nullptr) return "NONE";
  if (type < 0 || type >= gAircraftTypeCount[nation]) return "NONE";
  return gAircraftTypes[nation][type].name;
}

int32_t EdBaseHangar(const Base& base) { return base.airOpsValues[0]; }

// Looks only above the current base and then starts over from the side's first. With bases 2 and 5
// on the side, 2 leads to 5 and 5 back to 2.
int32_t EdBaseNextOfSide() {
  for (int32_t b = gEdBase + 1; b < EdBaseCount(); ++b)
    if (OfSide(b)) return b;
  return EdBaseFirstOfSide(gEdSide);
}

int32_t EdBasePrevOfSide() {
  // The minimum keeps the search inside the used part of the table when gEdBase lies beyond the
  // count.
  for (int32_t b = std::min(gEdBase, EdBaseCount()) - 1; b >= 0; --b)
    if (OfSide(b)) return b;
  // The second pass starts at the top and covers the whole table, so a side with a single base
  // gets that same base again.
  for (int32_t b = EdBaseCount() - 1; b >= 0; --b)
    if (OfSide(b)) return b;
  return 0;
}

int32_t EdStepGuns(int32_t value, int32_t step) { return StepCapped(value, step, 99, 99); }
int32_t EdStepVictory(int32_t value, int32_t step) { return StepCapped(value, step, 99999, 99999); }
int32_t EdStepTroops(int32_t value, int32_t step) { return StepCapped(value, 10 * step, 29999, 29990); }
int32_t EdStepStores(int32_t value, int32_t step) { return StepCapped(value, 10 * step, 99999, 99990); }

int32_t EdStepAircraftCount(const int32_t (&counts)[8], int32_t slot, int32_t step, int32_t hangar) {
  int32_t sum = 0;
  for (int32_t c : counts) sum += c;
  // The test uses the sum of all eight counts with the step added: at 49 of 50 one more is
  // accepted, at 50 of 50 the old count comes back. The limit of 99 for a single slot is applied
  // afterwards.
  if (sum + step > hangar) return counts[slot];
  return std::clamp(counts[slot] + step, 0, 99);
}

// Takes a zero-based type. A seaplane base, port kind 0, accepts only roles from 5 up. Elsewhere
// the one refusal is a role below 5 with a runway category above 2 on a short runway: role 2 with
// category 3 is refused at runway 0 and accepted at runway 1.
bool EdAircraftSuits(const Base& base, int32_t type) {
  const int32_t nation = base.nation;
  if (nation < 0 || nation >= kNationCount || gAircraftTypes[nation] == nullptr) return false;
  if (type < 0 || type >= gAircraftTypeCount[nation]) return false;
  const AircraftType& t = gAircraftTypes[nation][type];
  if (base.portKind == 0) return t.role >= 5;
  return !(t.role < 5 && t.runwayCategory > 2 && base.runway == 0);
}

int32_t EdStepAircraftType(const Base& base, int32_t number, int32_t step, int32_t types) {
  // The numbers form a ring of types + 1 values, 0 being none: with 12 types, a step up from 12
  // gives 0 and a step down from 0 gives 12.
  auto wrap = [&](int32_t t) { return t < 0 ? types : (t > types ? 0 : t); };
  int32_t t = wrap(number + step);
  // Every type is tried at most once; "none" always suits.
  for (int32_t tries = 0; t != 0 && !EdAircraftSuits(base, t - 1) && tries <= types; ++tries) t = wrap(t + step);
  return t;
}

// Serves as both setter and getter: a nonzero set stores the choice, and either way the current
// one is returned from the scratch value that EdBaseEnter prepared.
int32_t EdBaseStatusRadio(int32_t set, Control*, int32_t value) {
  if (set != 0) {
    gEdDlgScratch[0] = value;
    // The base's state is one less than the radio value: INACTIVE, 0, is stored as -1 and ACTIVE,
    // 1, as 0. EdBaseEnter adds the 1 back.
    Current().state = static_cast<int8_t>(value - 1);
    gEdScreen = -1;
  }
  return gEdDlgScratch[0];
}

int32_t EdBaseChangeSide(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  Base& b = Current();
  b.nation = b.nation == NATION_GERMAN ? NATION_BRITISH : NATION_GERMAN;
  // Type numbers index the nation's own aircraft table, so the old ones would name other aircraft
  // under the new nation.
  for (AircraftSlot& slot : b.aircraft) {
    slot.type = 255;
    slot.assigned = 0;
  }
  // Ships of the edited side stationed here lose their base. This has to happen while gEdBase
  // still names the base being handed over.
  for (ScenarioShip& ship : gEdShips[gEdSide])
    if (ship.base == gEdBase) ship.base = -1;
  // The nation is already changed, so the search judges this base by its new owner.
  gEdBase = EdBaseNextOfSide();
  return Finish();
}

int32_t EdBaseNext(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  gEdBase = EdBaseNextOfSide();
  return Finish();
}

int32_t EdBasePrev(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  gEdBase = EdBasePrevOfSide();
  return Finish();
}

void EdBaseEnter() {
  const Base& b = Current();
  // The precision limits the read to the size of the name array, so a name that fills it needs no
  // terminator.
  std::snprintf(gEdMapTitle, sizeof gEdMapTitle, "%.*s", static_cast<int>(sizeof b.name), b.name);
  EdFrameBegin(&gScreen, EDSCREEN_BASE);
  gEdDlgScratch[0] = b.state + 1;
  // The controls are static and keep their disabled flags from the base shown before, so
  // everything is enabled first and the exceptions are made after.
  EdEnableAll(gEdBaseLower.controls);
  EdEnableAll(gEdBaseRight.controls);
  EdBaseDialogsEnable(b);
  // An inactive base keeps its status radio, side change, radar and browse buttons; only the three
  // data dialogs are closed to it.
  if (b.state == -1) gBaseBtn.disabled = gAircraft.disabled = gLogistics.disabled = -1;
  // Kinds 1 and 4, a plain port and none, have no aircraft to edit; a port with an airfield, kind
  // 3, keeps the button.
  if (b.portKind == kKindPort || b.portKind == kKindNone) gAircraft.disabled = -1;
  EdPaletteShade();
  EdFrameOpen(&gScreen, false);
}

void EdBaseUpdate() { Update(); }
void EdBaseLeave(int32_t) { EdFrameLeave(&gScreen); }
void EdBaseKey(int32_t key, const InputEvent* event) { EdFrameKey(&gScreen, key, event); }
void EdBaseMouse(const InputEvent* event) { EdFrameMouse(&gScreen, event); }

namespace {
// Must stay below the controls and both dialogs. Objects in one source file are initialised in
// order of definition, so Build runs here when everything it fills in has its starting value;
// placed higher, its links could be overwritten.
const bool gLinked = Build();
}  // namespace
