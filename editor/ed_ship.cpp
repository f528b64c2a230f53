// The SHIP screen: the current ship's data in the right panel, the
// commands and the side's ship count below, the browse through the side's
// slots, and ADD and REMOVE, which keep the side's slots contiguous from 0.
#include "editor/ed_ship.h"

#include <cstdio>
#include <cstring>

#include "core/txt.h"
#include "core/world/db.h"
#include "core/world/world.h"
#include "editor/ed_base.h"
#include "editor/ed_class.h"
#include "editor/ed_controls.h"
#include "editor/ed_frame.h"
#include "editor/ed_main.h"
#include "editor/ed_roster.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "editor/ed_tf.h"
#include "platform/ctl.h"
#include "platform/ui_common.h"

namespace {

constexpr int32_t kSfxCommand = 6, kCentre = 64;
constexpr int32_t kKindPort = 1, kKindPortAirfield = 3;
constexpr int32_t kValueChars = 24;
constexpr const char* kRadarNames[3] = {"NONE", "PRIMITIVE", "ADVANCED"};

// Null when no ship is selected. A side without ships has last slot -1, so there even gEdShip 0 is
// greater than the last slot and gives null.
ScenarioShip* Current() {
  if (gEdShip < 0 || gEdShip > gEdSideRange[gEdSide][1]) return nullptr;
  return &gEdShips[gEdSide][gEdShip];
}

// The radar bytes of both sides share one row per kind: side 1, slot 3 is byte 1 * 200 + 3 = 203.
// The caller must know that gEdShip is a used slot, since nothing is checked here.
int32_t RadarGrade(int32_t kind) { return gEdTail.radar[kind][gEdSide * kRadarBytesPerSide + gEdShip]; }

// The right panel's values.
enum Value : int32_t {
  // The order matters: kNames and kY in Build are indexed by it, and the three radar values must
  // follow each other in the order of the radar kinds, because v - V_SURFACE is used as the kind.
  // The eight aircraft names take 3 to 10 and their counts 11 to 18.
  V_PORT, V_ARRIVAL, V_TF, V_AIR0, V_COUNT0 = V_AIR0 + 8, V_HANGAR = V_COUNT0 + 8, V_DECK,
  V_SURFACE, V_AIR, V_FIRE, V_TROOPS, V_SUPPLIES, V_FUEL, V_SPEED, V_COURSE, V_VALUE_COUNT
};
char gText[V_VALUE_COUNT][kValueChars];
CtlDynamicText gValues[V_VALUE_COUNT];
CtlLabel gLabels[V_VALUE_COUNT];

// Finds out which value is wanted from the control's position in gValues, so the controls passed
// in must be elements of that array. Each value has its own buffer in gText, so a text stays valid
// while the others are made.
const char* ValueText(Control* control) {
  const auto v = static_cast<int32_t>(static_cast<CtlDynamicText*>(control) - gValues);
  char* out = gText[v];
  out[0] = 0;
  const ScenarioShip* s = Current();
  // Handled before the null test so that the radar lines read NONE without a ship, where the other
  // values stay blank. Grades run from -1 to 1, hence the + 1: -1 gives NONE and 1 gives ADVANCED.
  if (v >= V_SURFACE && v <= V_FIRE) {
    const int32_t grade = s == nullptr ? -1 : RadarGrade(v - V_SURFACE);
    return grade >= -1 && grade <= 1 ? kRadarNames[grade + 1] : "NONE";
  }
  if (s == nullptr) return out;
  auto number = [&](int32_t n) { std::snprintf(out, kValueChars, "%d", n); };
  // Zero and negative amounts both read NONE, which covers the -1 a ship can carry in its cargo
  // fields.
  auto amount = [&](int32_t n) {
    if (n <= 0) return "NONE";
    number(n);
    return static_cast<const char*>(out);
  };
  // The class of the current ship, loaded by EdShipEnter. Nation, hangar and deck figures come
  // from it and not from the ship's own record.
  const Ship& cls = gEdClass.tmpl;
  // Value 5 is the name in aircraft slot 5 - 3 = 2, and value 13 is the count in the same slot, 13
  // - 11 = 2.
  if (v >= V_AIR0 && v < V_COUNT0) {
    const ScenarioAircraft a = s->aircraft[v - V_AIR0];
    EdCopyUpper(out, kValueChars, EdAircraftName(cls.nation, a.type), 22);
    return out;
  }
  if (v >= V_COUNT0 && v < V_HANGAR) {
    number(s->aircraft[v - V_COUNT0].count);
    return out;
  }
  switch (v) {
    case V_PORT:
      if (s->base == -1) return "_AT_SEA_";
      // A base number outside the table falls back to record 0 so that the index stays in range.
      std::snprintf(out, kValueChars, "%.22s", gEdTail.bases[s->base >= 0 && s->base < kMaxBases ? s->base : 0].name);
      break;
    case V_ARRIVAL:
      // A delay of -1 means no arrival day and leaves the text empty.
      if (s->arrivalDelay != -1) number(s->arrivalDelay);
      break;
    case V_TF:
      if (s->taskForce < 0 || s->taskForce >= kTaskForcesPerSide) return "NONE";
      std::snprintf(out, kValueChars, "%.22s", gEdTail.taskForces[gEdSide][s->taskForce].name);
      break;
    case V_HANGAR: number(cls.hangarCapacity); break;
    case V_DECK: number(cls.launchCapacity); break;
    case V_TROOPS: return amount(s->troops);
    case V_SUPPLIES: return amount(s->supplies);
    case V_FUEL: return amount(s->fuel);
    case V_SPEED: number(s->speed); break;
    case V_COURSE: number(static_cast<int32_t>(s->heading)); break;
    default: break;
  }
  return out;
}

CtlTitleBar gRightTitle{{nullptr, CTL_TITLE_BAR}, "SHIP DATA", nullptr};
CtlFrame gFrames[5] = {{{nullptr, CTL_FRAME}, 10, 39, 200, 119, "GENERAL"},
                       {{nullptr, CTL_FRAME}, 10, 131, 200, 277, "AIRCRAFT"},
                       {{nullptr, CTL_FRAME}, 10, 285, 200, 335, "RADAR"},
                       {{nullptr, CTL_FRAME}, 10, 340, 200, 389, "CARGO"},
                       {{nullptr, CTL_FRAME}, 10, 400, 200, 449, "NAVIGATION"}};

// The lower panel.
char gCountText[8];
// The slots are used from 0 without gaps, so last + 1 is the count; an empty side has last -1 and
// shows 0.
const char* CountText(Control*) {
  std::snprintf(gCountText, sizeof gCountText, "%d", static_cast<int>(gEdSideRange[gEdSide][1] + 1));
  return gCountText;
}
// Declared ahead because the buttons below store their addresses, while the bodies need the
// dialogs and lists that come later.
int32_t AddCmd(Control*);
int32_t NextCmd(Control*);
int32_t PrevCmd(Control*);
CtlTitleBar gLowerTitle{{nullptr, CTL_TITLE_BAR}, "OPTIONS", nullptr};
CtlButton gAdd{{nullptr, CTL_BUTTON}, 95, 40, 68, "ADD", AddCmd, 0, 0, 0};
CtlButton gRemove{{nullptr, CTL_BUTTON}, 95, 60, 68, "REMOVE", EdShipRemove, 0, 0, 0};
CtlButton gSetup{{nullptr, CTL_BUTTON}, 180, 40, 68, "SETUP", EdShipSetup, 0, 0, 0};
CtlFrame gCountFrame{{nullptr, CTL_FRAME}, 180, 64, 248, 90, "Ships"};
CtlDynamicText gCount{{nullptr, CTL_DYNAMIC_TEXT}, 190, 76, 238, 84, CountText, 0, 0, CTL_ALIGN_CENTRE};
CtlButton gAircraft{{nullptr, CTL_BUTTON}, 265, 40, 68, "AIRCRAFT", EdShipAircraftDialog, 0, 0, 0};
CtlButton gCargo{{nullptr, CTL_BUTTON}, 265, 60, 68, "CARGO", EdShipCargoDialog, 0, 0, 0};
CtlButton gRadar{{nullptr, CTL_BUTTON}, 265, 80, 68, "RADAR", EdShipRadarDialog, 0, 0, 0};
CtlButton gNext{{nullptr, CTL_BUTTON}, 350, 40, 68, "NEXT SHIP", NextCmd, 0, 0, 0};
CtlButton gPrev{{nullptr, CTL_BUTTON}, 350, 60, 68, "PREV SHIP", PrevCmd, 0, 0, 0};

// ADD SHIP: the free roster rows, the arrival day and the port.
constexpr int32_t kAddRowBytes = 100;
// Rows of equal size in one block: the list box gets the first row and kAddRowBytes as the
// distance to the next.
char gAddRows[kEdRosterEntries][kAddRowBytes];
int32_t gAddEntry[kEdRosterEntries];  // the roster entry of each row
int32_t gAddPort = 0, gAddArrival = 0;
char gAddArrivalText[8], gAddPortText[kValueChars];
int32_t AddPick(Control*, int32_t row);
void StepAddArrival(Control*, int32_t step) {
  if (step == 0) return;
  // The number and its text are separate, so every step must rewrite the text the field shows.
  gAddArrival = EdStepArrival(gAddArrival, step);
  std::snprintf(gAddArrivalText, sizeof gAddArrivalText, "%d", static_cast<int>(gAddArrival));
  gEdShipAddDialog.redraw = -1;
}
void ShowAddPort() {
  // Any negative port reads NONE. Other values index the bases directly, so gAddPort must be -1 or
  // a valid base number.
  if (gAddPort < 0) std::snprintf(gAddPortText, sizeof gAddPortText, "NONE");
  else std::snprintf(gAddPortText, sizeof gAddPortText, "%.22s", gEdTail.bases[gAddPort].name);
}
void StepAddPort(Control*, int32_t step) {
  if (step == 0) return;
  gAddPort = EdStepPort(gAddPort, step);
  ShowAddPort();
  gEdShipAddDialog.redraw = -1;
}
int32_t CmdDone(Control*) { return DLG_RESULT_OK; }
CtlTitleBar gAddTitle{{nullptr, CTL_TITLE_BAR}, "ADD SHIP", nullptr};
CtlListBox gAddList{{nullptr, CTL_LIST_BOX}, 15, 40, 255, gAddRows[0], kAddRowBytes, 0, AddPick};
CtlFrame gArrivalFrame{{nullptr, CTL_FRAME}, 305, 40, 430, 85, "Arrival Day"};
CtlField gArrivalField{{nullptr, CTL_NUMBER_FIELD}, 330, 60, 26, 4, gAddArrivalText, StepAddArrival};
CtlFrame gPortFrame{{nullptr, CTL_FRAME}, 305, 93, 430, 133, "Port"};
CtlField gPortField{{nullptr, CTL_NUMBER_FIELD}, 315, 108, 95, kValueChars, gAddPortText, StepAddPort};
CtlButton gDone{{nullptr, CTL_BUTTON}, 122, 190, 58, "DONE", CmdDone, 'D', 0, 0};

// Lists the side's roster entries that are still free. The roster ends at the first entry with
// class -1, and entries whose freeMark is not -1 are skipped, so row numbers count free entries
// only. That is the numbering EdShipAddFromRoster expects.
int32_t BuildAddRows() {
  int32_t rows = 0;
  for (int32_t e = 0; e < kEdRosterEntries && gEdShipNames[gEdSide][e].shipClass != -1; ++e) {
    const ShipNameEntry& n = gEdShipNames[gEdSide][e];
    if (n.freeMark != -1) continue;
    char* row = gAddRows[rows];
    std::snprintf(row, kAddRowBytes, "  %s%.22s", EdTypeAbbrev(EdClassType(n.shipClass)),
                  EdClassName(n.shipClass));
    TxtPadToWidth(row, 110, kAddRowBytes);
    // The length is measured again after each padding, because the padding has lengthened the row;
    // what is left of the 100 bytes then limits the next part.
    const size_t used = std::strlen(row);
    std::snprintf(row + used, kAddRowBytes - used, "%.22s", n.name);
    TxtPadToWidth(row, 200, kAddRowBytes);
    const size_t more = std::strlen(row);
    // The roster counts months from 1 and EdMonthName from 0, so month 5 is asked for as 4.
    std::snprintf(row + more, kAddRowBytes - more, "%s %02d", EdMonthName(n.month - 1), static_cast<int>(n.year));
    gAddEntry[rows++] = e;
  }
  gAddList.count = rows;
  return rows;
}

void LimitReached() { UiMessageBox("SHIP LIMIT REACHED.", "", ""); }

// Adds the picked ship and leaves the list ready for another pick. Room is tested before the
// addition, and again after it so that the user hears of the limit with the ship that reaches it.
// The result is -1 when no further ship fits and 0 otherwise.
int32_t AddPick(Control*, int32_t row) {
  if (!EdShipRoomForOne()) {
    LimitReached();
    return -1;
  }
  EdShipAddFromRoster(row, gAddPort, gAddArrival);
  // The ship just added is no longer free, so the rows after it move up. The old selection would
  // now point at another ship and is cleared.
  BuildAddRows();
  gAddList.selected = -1;
  gEdShipAddDialog.redraw = -1;
  if (!EdShipRoomForOne()) {
    LimitReached();
    return -1;
  }
  return 0;
}

// REMOVE SHIP.
char gQuestion[80];
const char* QuestionText(Control*) { return gQuestion; }
int32_t CmdYes(Control*) { return DLG_RESULT_OK; }
int32_t CmdNo(Control*) { return DLG_RESULT_CANCEL; }
CtlLabel gRemoveLabel{{nullptr, CTL_LABEL}, 118, 24, "REMOVE SHIP", 0, 0};
CtlDynamicText gRemoveQuestion{{nullptr, CTL_DYNAMIC_TEXT}, 12, 45, 315, 54, QuestionText, 0, 0, CTL_ALIGN_CENTRE};
CtlButton gNo{{nullptr, CTL_BUTTON}, 79, 73, 58, "NO", CmdNo, 'N', 0, 0};
CtlButton gYes{{nullptr, CTL_BUTTON}, 187, 73, 58, "YES", CmdYes, 'Y', 0, 0};

// Declared first because gScreen stores its address while its body passes gScreen on.
void Update();
EdPaneScreen gScreen{&gEdShipLower, &gEdShipRight, Update};
void Update() { EdFrameUpdate(&gScreen); }

// Ends every command of this screen. The -1 makes the next EdScreenSwitch leave and enter the
// screen, which rebuilds the title, the loaded class and the disabled buttons for whatever ship is
// then current.
int32_t Finish() {
  gEdScreen = -1;
  return DLG_RESULT_OK;
}

int32_t AddCmd(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  // The loaded class belongs to the ship shown so far. Each addition makes the new ship current,
  // so a class is loaded again after the dialog for the ship that is current then.
  EdClassRelease();
  BuildAddRows();
  gAddList.selected = -1;
  gAddList.top = 0;
  // The port starts at the current base. EdShipEnter disables ADD unless that base is an active
  // port, so the first text shown names a usable one.
  gAddPort = gEdBase;
  gAddArrival = 0;
  std::snprintf(gAddArrivalText, sizeof gAddArrivalText, "0");
  ShowAddPort();
  // Set only while the dialog runs; the earlier value is put back afterwards, whichever way it
  // closed.
  const int32_t spinOnly = gEdSpinOnly;
  gEdSpinOnly = 1;
  DlgRunModal(&gEdShipAddDialog);
  gEdSpinOnly = spinOnly;
  if (ScenarioShip* s = Current()) {
    EdClassLoad(s->shipClass);
    s->fuel = static_cast<int32_t>(gEdClass.tmpl.fuelCapacity);
  }
  return Finish();
}

int32_t NextCmd(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  // The slot is -1 when the side has no ships, and Current then gives null.
  gEdShip = static_cast<int16_t>(EdShipNextSlot());
  return Finish();
}

int32_t PrevCmd(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  gEdShip = static_cast<int16_t>(EdShipPrevSlot());
  return Finish();
}

// Fills in the value and label controls and chains the controls of both panels and of the two
// dialogs defined in this file. The numbers passed to EdLinkControls must match the arrays, so a
// new control means changing both.
bool Build() {
  // Sized for a label on every value, 1 + 5 + 2 * 29 = 64 entries. The 16 aircraft values have no
  // label, so 48 are used, and n counts the real number.
  Control* right[1 + 5 + 2 * V_VALUE_COUNT];
  int32_t n = 0;
  right[n++] = &gRightTitle;
  for (CtlFrame& f : gFrames) right[n++] = &f;
  static const char* const kNames[V_VALUE_COUNT] = {
      "Port", "Arrival", "TF", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "Hanger", "Deck",
      "Surface", "Air", "Fire", "Troops", "Supplies", "Fuel", "Speed", "COURSE"};
  static constexpr int32_t kY[V_VALUE_COUNT] = {
      52, 72, 92, 143, 156, 169, 182, 195, 208, 221, 234, 143, 156, 169, 182, 195, 208, 221, 234, 249, 262,
      296, 308, 320, 351, 363, 375, 411, 423};
  for (int32_t v = 0; v < V_VALUE_COUNT; ++v) {
    const bool airName = v >= V_AIR0 && v < V_COUNT0;
    const bool airCount = v >= V_COUNT0 && v < V_HANGAR;
    // Aircraft names run left-aligned from 20 to 150 with their counts right-aligned from 160 to
    // 196 on the same line, which is why both groups have the same heights in kY. The other values
    // run from 73 to 196, beside their labels.
    gValues[v] = {{nullptr, CTL_DYNAMIC_TEXT}, airName ? 20 : airCount ? 160 : 73, kY[v], airName ? 150 : 196,
                  kY[v] + 8, ValueText, 0, 0, airName ? CTL_ALIGN_LEFT : CTL_ALIGN_RIGHT};
    if (kNames[v][0] != 0) {
      gLabels[v] = {{nullptr, CTL_LABEL}, 11 + 5, kY[v], kNames[v], 0, 0};
      right[n++] = &gLabels[v];
    }
    right[n++] = &gValues[v];
  }
  EdLinkControls(right, n, nullptr);
  gEdShipRight.controls = right[0];
  Control* lower[] = {&gLowerTitle, &gAdd, &gRemove, &gSetup, &gCountFrame, &gCount,
                      &gAircraft, &gCargo, &gRadar, &gNext, &gPrev};
  EdLinkControls(lower, 11, gEdSideSelector);
  gEdShipLower.controls = lower[0];
  Control* add[] = {&gAddTitle, &gAddList, &gArrivalFrame, &gArrivalField, &gPortFrame, &gPortField, &gDone};
  EdLinkControls(add, 7, nullptr);
  gEdShipAddDialog.controls = add[0];
  Control* remove[] = {&gRemoveLabel, &gRemoveQuestion, &gNo, &gYes};
  EdLinkControls(remove, 4, nullptr);
  gEdShipRemoveDialog.controls = remove[0];
  return true;
}


}  // namespace

Dialog gEdShipRight{kEdRightX, kEdRightY, kEdRightW, kEdRightH, nullptr, &gScreenView, nullptr};
Dialog gEdShipLower{kEdLowerX, kEdLowerY, kEdLowerW, kEdLowerH, nullptr, &gScreenView, nullptr};
Dialog gEdShipAddDialog{100, 60, 440, 220, nullptr, nullptr, nullptr};
Dialog gEdShipRemoveDialog{165, 194, 326, 102, nullptr, nullptr, nullptr};

int32_t EdShipRemove(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  const ScenarioShip* s = Current();
  if (s != nullptr) {
    // The question is written before the dialog opens, because QuestionText only hands out the
    // buffer.
    std::snprintf(gQuestion, sizeof gQuestion, "DO YOU WANT TO REMOVE %s%.22s ?", EdTypeAbbrev(EdClassType(s->shipClass)),
                  s->name);
    if (DlgRunModal(&gEdShipRemoveDialog) == DLG_RESULT_OK) EdShipRemoveCurrent();
  }
  return Finish();
}

// Prepares the screen for the current ship: title, class, then the buttons that make sense. The
// class must be loaded before the hangar test further down reads it.
void EdShipEnter() {
  const ScenarioShip* s = Current();
  if (s == nullptr) {
    std::snprintf(gEdMapTitle, sizeof gEdMapTitle, "NONE");
  } else {
    char caption[kEdMapTitleChars];
    std::snprintf(caption, sizeof caption, "%s%.22s", EdTypeAbbrev(EdClassType(s->shipClass)), s->name);
    EdCopyUpper(gEdMapTitle, kEdMapTitleChars, caption, kEdMapTitleChars);
    EdClassLoad(s->shipClass);
  }
  EdFrameBegin(&gScreen, EDSCREEN_SHIP);
  // Disabled marks stay on the buttons from the last entry, so all are enabled first and only the
  // unsuitable ones are switched off below.
  EdEnableAll(gEdShipLower.controls);
  // ADD needs an active base of one of the two kinds with a port, and room for one more ship. A
  // base number out of range is replaced by 0 for this test.
  const Base& b = gEdTail.bases[gEdBase >= 0 && gEdBase < kMaxBases ? gEdBase : 0];
  if (b.state == -1 || (b.portKind != kKindPort && b.portKind != kKindPortAirfield) || !EdShipRoomForOne())
    gAdd.disabled = -1;
  // Without a ship only ADD can remain enabled among the ship commands. The hangar is looked at
  // only when there is a ship, since only then was its class loaded.
  if (s == nullptr)
    gNext.disabled = gPrev.disabled = gAircraft.disabled = gCargo.disabled = gSetup.disabled = gRemove.disabled =
        gRadar.disabled = -1;
  else if (gEdClass.tmpl.hangarCapacity < 1)
    gAircraft.disabled = -1;
  EdFrameOpen(&gScreen, true);
}

void EdShipUpdate() { Update(); }
void EdShipLeave(int32_t) {
  // Gives back the class that EdShipEnter loaded; the next entry loads it again.
  EdClassRelease();
  EdFrameLeave(&gScreen);
}
void EdShipKey(int32_t key, const InputEvent* event) { EdFrameKey(&gScreen, key, event); }
void EdShipMouse(const InputEvent* event) { EdFrameMouse(&gScreen, event); }

namespace {
// Must stay after the controls and dialogs of this file. Objects in one file are initialized in
// the order they are written, so Build finds them constructed and the chains it stores are not
// overwritten.
const bool gLinked = Build();
}  // namespace
