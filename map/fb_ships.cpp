// The SHIPS panels of the flag bridge: the task force's ships with its
// mission, order, formation and WEAPONS switch; the base's ships in port
// with their filters and the chosen ship's port work, fuel, damage and
// cargo.
#include <cctype>
#include <cmath>
#include <cstdio>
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
#include "platform/gfx.h"
#include "sim/dmg.h"
#include "sim/gun.h"

// Builds and refreshes two SHIPS panels, one for a task force and one for a base, which share the
// row text and the row-to-ship table. FbBuildShipList fills these for the current unit; the
// selected row then leads back to a ship for the read-outs, the detach button and the jump to the
// ship's bridge. FbShipsReset must run as a panel opens, and from then on FbShipsRefresh compares
// a snapshot of the watched values with the last one and redraws only on a difference.
int32_t gFbShipFilters[5] = {1, 1, 1, 1, 1};  // DOCKED, REFUELING, LOADING, UNLOADING, REPAIRING

namespace {

// The order in which types are listed; the values also index kTypeAbbrev, so CV comes first and TR
// last.
constexpr int8_t kTypeOrder[kShipTypeCount] = {5, 0, 1, 2, 3, 4, 7, 6};
constexpr const char* kTypeAbbrev[kShipTypeCount] = {"BB ", "CA ", "CL ", "CL ", "DD ", "CV ", "TR ", "CS "};

// Shared by both lists, so it describes only the one FbBuildShipList filled last.
int16_t gRowShip[kPickListRows];  // the ship of each list row
// Scratch space for the read-outs: a pointer to it holds only until the next read-out writes its
// own text.
char gText[48];
// 0 is Fire and 1 is Hold; -2 is neither, and stands until a refresh has looked at the ships.
int32_t gWeapons = -2;

int32_t Side() { return gPlayerSide & 1; }
int32_t OwnFirst() { return gSideShipRange[2 * Side()]; }
int32_t OwnLast() { return gSideShipRange[2 * Side() + 1]; }
bool Afloat(const Ship& s) { return s.status == SHIPSTATUS_ACTIVE || s.status == SHIPSTATUS_OPERATIONAL; }
bool Carrying(const Ship& s) { return s.troops > 0 || s.supplies > 0; }
const TaskForce* CurrentTf() {
  // Task forces are numbered per side. Any other unit, a base included, gives null, which the
  // read-outs must handle.
  return gCurrentUnit >= 0 && gCurrentUnit < kTaskForcesPerSide ? &gTaskForces[Side()][gCurrentUnit] : nullptr;
}

// The row prefix of a ship in port, or null when its status is not listed
// or its filter is off.
const char* PortPrefix(const Ship& s, char* out) {
  // Only the LOADING case writes to out, which needs four bytes; the other cases return fixed
  // strings.
  switch (s.status) {
    case SHIPSTATUS_DOCKED:
      return gFbShipFilters[0] == 0 ? nullptr : Carrying(s) ? "L\x01 " : "\x01   ";
    case SHIPSTATUS_FUELING:
      return gFbShipFilters[1] == 0 ? nullptr : "F\x01 ";
    case SHIPSTATUS_LOADING:
      if (gFbShipFilters[2] == 0) return nullptr;
      std::strcpy(out, "L\x01 ");
      // With 1 to 9 left on the countdown the digit takes the place of the L: 7 gives a prefix
      // starting with 7. From 10 up one character is too few, so the L stays.
      if (s.statusCountdown > 0 && s.statusCountdown < 10) out[0] = static_cast<char>('0' + s.statusCountdown);
      return out;
    case SHIPSTATUS_UNLOADING:
      return gFbShipFilters[3] == 0 ? nullptr : "U ";
    case SHIPSTATUS_REPAIRING:
      return gFbShipFilters[4] == 0 ? nullptr : "R ";
    default:
      return nullptr;
  }
}

CtlListBox gTfList{{nullptr, CTL_LIST_BOX}, 14, 57, 167, gPickListText[0], kPickListTextBytes, 0, FbBaseShipSelect};
// Uses the same row text as the task force list. Its clicks do nothing in FbBaseShipSelect; the
// base read-outs follow the selected row instead.
CtlListBox gBaseList{{nullptr, CTL_LIST_BOX}, 14, 110, 167, gPickListText[0], kPickListTextBytes, 0, FbBaseShipSelect};

// Task-force read-outs.
const char* Upper(const char* text) {
  // Null becomes an empty text, and anything longer than 47 characters is cut.
  std::snprintf(gText, sizeof gText, "%s", text != nullptr ? text : "");
  for (char* c = gText; *c != 0; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  return gText;
}
const char* MissionName(Control*) {
  const TaskForce* tf = CurrentTf();
  // Mission names start at word 3, so mission 2 reads word 5; orders start at word 9 and
  // formations at word 28 in the same way.
  return tf == nullptr ? "" : WordText(3 + tf->mission);
}
const char* MissionBase(Control*) {
  const TaskForce* tf = CurrentTf();
  // Only these three missions use missionBase; for any other it is not read and NONE is shown.
  const bool based = tf != nullptr && (tf->mission == TFMISSION_BOMBARD || tf->mission == TFMISSION_TRANSPORT ||
                                       tf->mission == TFMISSION_DEFEND_BASE);
  if (!based || tf->missionBase < 0 || tf->missionBase >= gBaseCount) return "NONE";
  return Upper(gBases[tf->missionBase].name);
}
const char* OrderName(Control*) {
  const TaskForce* tf = CurrentTf();
  return tf == nullptr ? "" : WordText(9 + tf->order);
}
const Ship* Flagship() {
  const TaskForce* tf = CurrentTf();
  return tf != nullptr && tf->flagship >= 0 && tf->flagship < gShipCount ? &gShips[tf->flagship] : nullptr;
}
// The orders for which the flagship's orderTarget is a ship index. OrderLabel and OrderTarget both
// ask here, so label and name agree.
bool OrderNamesShip(int32_t order) {
  return order == ORDER_FOLLOW || order == ORDER_TORP_ATTACK || order == ORDER_SHADOW || order == ORDER_RUNAWAY ||
         order == ORDER_INTERCEPT;
}
const char* OrderLabel(Control*) {
  const TaskForce* tf = CurrentTf();
  if (tf == nullptr) return "";
  return OrderNamesShip(tf->order) ? "TARGET:" : tf->order == ORDER_RETURN_TO_BASE ? "BASE:" : "";
}
const char* OrderTarget(Control*) {
  const TaskForce* tf = CurrentTf();
  // The target comes from the flagship's own record, not the task force's, so without a valid
  // flagship nothing is shown.
  const Ship* flag = Flagship();
  if (tf == nullptr || flag == nullptr) return "";
  if (OrderNamesShip(tf->order)) {
    if (flag->orderTarget < 0 || flag->orderTarget >= gShipCount) return "";
    return Upper(TxtShipLabel(static_cast<int16_t>(Side()), flag->orderTarget));
  }
  if (tf->order == ORDER_RETURN_TO_BASE && flag->homeBase >= 0 && flag->homeBase < gBaseCount)
    return Upper(gBases[flag->homeBase].name);
  return "";
}
const char* FormationName(Control*) {
  const TaskForce* tf = CurrentTf();
  return tf == nullptr ? "" : WordText(28 + tf->formation);
}

int32_t WeaponsRadio(int32_t set, Control*, int32_t value) {
  // A call with set at 0 only reads the switch; otherwise the value is written to the hold flag of
  // each ship afloat in the task force.
  if (set != 0) {
    gWeapons = value;
    const TaskForce* tf = CurrentTf();
    for (int32_t i = 0; tf != nullptr && i < gShipCount; ++i) {
      // Both sides use the same task force numbers, so the range test is what keeps the other
      // side's ships out.
      if (gShips[i].taskForce != gCurrentUnit || !Afloat(gShips[i]) || i < OwnFirst() || i > OwnLast())
        continue;
      gShipFireHold[i] = static_cast<uint8_t>(value);
      SndPlayEffect(8, 64, 64);
    }
  }
  return gWeapons;
}
RadioItem gWeaponItems[2] = {{30, 364, "Fire", 0, 0}, {110, 364, "Hold", 0, 0}};

struct TfControls {
  CtlTitleBar title{{nullptr, CTL_TITLE_BAR}, "SHIPS", nullptr};
  CtlFrame frames[5] = {{{nullptr, CTL_FRAME}, 8, 36, 202, 192, "TASKFORCE"},
                        {{nullptr, CTL_FRAME}, 8, 199, 202, 240, "MISSION"},
                        {{nullptr, CTL_FRAME}, 8, 247, 202, 286, "ORDERS"},
                        {{nullptr, CTL_FRAME}, 8, 293, 202, 343, "FORMATION"},
                        {{nullptr, CTL_FRAME}, 8, 351, 202, 383, "WEAPONS"}};
  CtlLabel flagNote{{nullptr, CTL_LABEL}, 14, 45, "*  INDICATES FLAGSHIP", 0, 0};
  CtlLabel typeLabel{{nullptr, CTL_LABEL}, 14, 259, "TYPE", 0, 0};
  CtlDynamicText texts[7] = {{{nullptr, CTL_DYNAMIC_TEXT}, 14, 211, 196, 219, MissionName, 0, 0, CTL_ALIGN_LEFT},
                             {{nullptr, CTL_DYNAMIC_TEXT}, 14, 225, 196, 233, MissionBase, 0, 0, CTL_ALIGN_LEFT},
                             {{nullptr, CTL_DYNAMIC_TEXT}, 60, 259, 196, 267, OrderName, 0, 0, CTL_ALIGN_LEFT},
                             {{nullptr, CTL_DYNAMIC_TEXT}, 14, 272, 58, 280, OrderLabel, 0, 0, CTL_ALIGN_LEFT},
                             {{nullptr, CTL_DYNAMIC_TEXT}, 60, 272, 196, 280, OrderTarget, 0, 0, CTL_ALIGN_LEFT},
                             {{nullptr, CTL_DYNAMIC_TEXT}, 14, 305, 196, 313, FormationName, 0, 0, CTL_ALIGN_LEFT},
                             {{nullptr, CTL_DYNAMIC_TEXT}, 0, 0, 0, 0, nullptr, 0, 0, CTL_ALIGN_LEFT}};
  CtlRadioGroup weapons{{nullptr, CTL_RADIO_GROUP}, 2, gWeaponItems, WeaponsRadio};
  CtlButton formation{{nullptr, CTL_BUTTON}, 45, 320, 121, "SET FORMATION....", FbSetFormationDialog, 0, 0, 0};
  CtlButton detach{{nullptr, CTL_BUTTON}, 45, 392, 121, "DETACH SHIP....", FbDetachShipDialog, 0, 0, 0};

  // Links the controls into one chain behind the title. gTfList lives outside the struct, since
  // other functions read its selection and count, and is threaded in here.
  TfControls() {
    Control* last = &title;
    auto add = [&last](Control* c) {
      last->next = c;
      last = c;
    };
    for (CtlFrame& f : frames) add(&f);
    add(&flagNote);
    add(&gTfList);
    add(&typeLabel);
    for (int i = 0; i < 6; ++i) add(&texts[i]);
    add(&weapons);
    add(&formation);
    add(&detach);
    last->next = nullptr;
  }
};
TfControls gTf;

// Base read-outs of the chosen ship.
const Ship* ChosenShip() {
  // The selection can be -1 or lie beyond a list that has since shrunk, so it is checked against
  // the count before the table is read.
  const int32_t row = gBaseList.selected;
  if (row < 0 || row >= gBaseList.count) return nullptr;
  const int16_t ship = gRowShip[row];
  return ship >= 0 && ship < gShipCount ? &gShips[ship] : nullptr;
}
const char* WorkLabel(Control*) {
  const Ship* s = ChosenShip();
  if (s == nullptr) return "";
  if (s->status == SHIPSTATUS_FUELING) return "FUEL:";
  if (s->status == SHIPSTATUS_REPAIRING || s->status == SHIPSTATUS_UNLOADING || s->status == SHIPSTATUS_LOADING)
    return "TIME REMAINING:";
  return "";
}
const char* WorkValue(Control*) {
  const Ship* s = ChosenShip();
  // Asks WorkLabel whether there is work to show, so the value appears exactly when its label
  // does.
  if (s == nullptr || WorkLabel(nullptr)[0] == 0) return "";
  std::snprintf(gText, sizeof gText, "%d%s", static_cast<int>(s->statusCountdown),
                s->statusCountdown == 1 ? " HOUR" : " HOURS");
  return gText;
}
const char* FuelPercent(Control*) {
  const Ship* s = ChosenShip();
  if (s == nullptr) return "0";
  // A ship with no fuel capacity shows 0% instead of dividing by zero; 50 of 200 shows 25%.
  const double percent = s->fuelCapacity <= 0.0f ? 0.0 : std::fabs(s->fuel / s->fuelCapacity * 100.0);
  std::snprintf(gText, sizeof gText, "%d%%", static_cast<int>(percent));
  return gText;
}
const char* DamagePercent(Control*) {
  const Ship* s = ChosenShip();
  if (s == nullptr) return "0";
  // The ship's index is recovered from its position in gShips, because DmgPercentDestroyed takes
  // an index.
  const int32_t p = static_cast<int32_t>(DmgPercentDestroyed(static_cast<int16_t>(s - gShips)));
  const double quarter = s->displacement * 0.25;
  // The second figure is damage against a quarter of the displacement: 125 points on 2000 show
  // 25%.
  const int32_t q = quarter > 0.0 ? static_cast<int32_t>(s->damage / quarter * 100.0) : 0;
  std::snprintf(gText, sizeof gText, "%d%% - %d%%", static_cast<int>(p), static_cast<int>(q));
  return gText;
}
const char* Troops(Control*) {
  const Ship* s = ChosenShip();
  std::snprintf(gText, sizeof gText, "%d", static_cast<int>(s == nullptr ? 0 : s->troops));
  return gText;
}
const char* Supplies(Control*) {
  const Ship* s = ChosenShip();
  std::snprintf(gText, sizeof gText, "%d", static_cast<int>(s == nullptr ? 0 : s->supplies));
  return gText;
}

template <int kFilter>
int32_t Filter(int32_t set, Control*) {
  // Each check box needs a plain function, so the filter number is a template argument. Set flips
  // the filter and rebuilds the list at once; either way the state is returned.
  if (set != 0) {
    gFbShipFilters[kFilter] = gFbShipFilters[kFilter] != 0 ? 0 : 1;
    gFbShipsBasePanel.redraw = -1;
    FbBuildShipList();
    SndPlayEffect(8, 64, 64);
  }
  return gFbShipFilters[kFilter];
}

struct BaseControls {
  CtlTitleBar title{{nullptr, CTL_TITLE_BAR}, "SHIPS", nullptr};
  CtlFrame frame{{nullptr, CTL_FRAME}, 8, 43, 202, 390, "BASE"};
  // The boxes are in screen order, not filter order: LOADING stands second but is filter 2, and
  // REFUELING third but filter 1.
  CtlCheckBox filters[5] = {{{nullptr, CTL_CHECK_BOX}, 24, 55, "DOCKED", Filter<0>, 0, 0},
                            {{nullptr, CTL_CHECK_BOX}, 107, 55, "LOADING", Filter<2>, 0, 0},
                            {{nullptr, CTL_CHECK_BOX}, 24, 72, "REFUELING", Filter<1>, 0, 0},
                            {{nullptr, CTL_CHECK_BOX}, 107, 72, "UNLOADING", Filter<3>, 0, 0},
                            {{nullptr, CTL_CHECK_BOX}, 24, 89, "REPAIRING", Filter<4>, 0, 0}};
  CtlDynamicText work[2] = {{{nullptr, CTL_DYNAMIC_TEXT}, 11, 248, 110, 256, WorkLabel, 0, 0, CTL_ALIGN_LEFT},
                            {{nullptr, CTL_DYNAMIC_TEXT}, 112, 248, 196, 256, WorkValue, 0, 0, CTL_ALIGN_LEFT}};
  CtlFrame detail{{nullptr, CTL_FRAME}, 10, 318, 199, 384, nullptr};
  CtlLabel labels[4] = {{{nullptr, CTL_LABEL}, 16, 323, "Fuel", 0, 0},
                        {{nullptr, CTL_LABEL}, 16, 339, "Damage", 0, 0},
                        {{nullptr, CTL_LABEL}, 16, 355, "Troops", 0, 0},
                        {{nullptr, CTL_LABEL}, 16, 371, "Supplies", 0, 0}};
  CtlDynamicText values[4] = {{{nullptr, CTL_DYNAMIC_TEXT}, 80, 323, 196, 331, FuelPercent, 0, 0, CTL_ALIGN_LEFT},
                              {{nullptr, CTL_DYNAMIC_TEXT}, 80, 339, 196, 347, DamagePercent, 0, 0, CTL_ALIGN_LEFT},
                              {{nullptr, CTL_DYNAMIC_TEXT}, 80, 355, 196, 363, Troops, 0, 0, CTL_ALIGN_LEFT},
                              {{nullptr, CTL_DYNAMIC_TEXT}, 80, 371, 196, 379, Supplies, 0, 0, CTL_ALIGN_LEFT}};

  // Links the chain as TfControls does. The work frame, port buttons and form button are declared
  // further down, but all members are initialised before this body runs, so their addresses and
  // contents are ready.
  BaseControls() {
    Control* last = &title;
    auto add = [&last](Control* c) {
      last->next = c;
      last = c;
    };
    add(&frame);
    for (CtlCheckBox& f : filters) add(&f);
    add(&gBaseList);
    for (CtlDynamicText& w : work) add(&w);
    add(&detail);
    for (CtlLabel& l : labels) add(&l);
    for (CtlDynamicText& v : values) add(&v);
    add(&workFrame);
    for (CtlButton& b : portButtons) add(&b);
    add(&form);
    last->next = nullptr;
  }
  CtlFrame workFrame{{nullptr, CTL_FRAME}, 10, 264, 199, 314, nullptr};
  CtlButton portButtons[4] = {{{nullptr, CTL_BUTTON}, 16, 272, 58, "LOAD", FbLoadShipsDialog, 0, 0, 0},
                        {{nullptr, CTL_BUTTON}, 76, 272, 58, "REPAIR", FbRepairShipsDialog, 0, 0, 0},
                        {{nullptr, CTL_BUTTON}, 16, 291, 58, "UNLOAD", FbUnloadShipsDialog, 0, 0, 0},
                        {{nullptr, CTL_BUTTON}, 76, 291, 58, "FUEL", FbRefuelShipsDialog, 0, 0, 0}};
  CtlButton form{{nullptr, CTL_BUTTON}, 45, 396, 121, "FORM TASK FORCE", FbFormTaskForceDialog, 0, 0, 0};
};
BaseControls gBaseControls;

// What the refresh last saw.
struct Watched {
  // FbShipsRefresh compares these as raw bytes, so a new member must be set in every snapshot and
  // must not bring padding with it.
  int32_t row, mission, formation, order, target, weapons, timer;
  float fuel;
};
Watched gWatched;

Watched Look() {
  Watched w{-2, -1, -1, -1, -1, -1, -1, -1.0f};
  const int32_t base = FbCurrentBase();
  if (base >= 0) {
    // FORM TASK FORCE needs a ship in the list.
    w.mission = gBaseList.count == 0 ? 1 : 0;
    w.row = gBaseList.selected;
    // With no ship chosen, timer and fuel keep their -1.
    if (const Ship* s = ChosenShip()) {
      w.timer = s->statusCountdown;
      w.fuel = s->fuel;
    }
    return w;
  }
  const TaskForce* tf = CurrentTf();
  w.row = gTfList.selected;
  if (tf == nullptr) return w;
  w.mission = tf->mission;
  w.formation = tf->formation;
  w.order = tf->order;
  if (const Ship* flag = Flagship()) w.target = flag->orderTarget;
  // Hold is shown only if no ship afloat is free to fire: flags of 1, 1 and 0 give 0, Fire.
  w.weapons = 1;
  for (int32_t i = OwnFirst(); i >= 0 && i <= OwnLast() && i < gShipCount; ++i)
    if (gShips[i].taskForce == gCurrentUnit && Afloat(gShips[i]) && gShipFireHold[i] == 0) w.weapons = 0;
  return w;
}

}  // namespace

Dialog gFbShipsTfPanel{429, 19, 211, 420, &gTf.title, &gScreenView, nullptr};
Dialog gFbShipsBasePanel{429, 19, 211, 420, &gBaseControls.title, &gScreenView, nullptr};

int32_t FbBuildShipList() {
  const int32_t base = FbCurrentBase();
  const TaskForce* tf = CurrentTf();
  // gPickListIndex leads from ship to row, gRowShip from row to ship. Clearing the first leaves -1
  // for each ship that gets no row.
  for (int16_t& r : gPickListIndex) r = -1;
  int32_t rows = 0;
  char prefixBuffer[8];
  for (int8_t type : kTypeOrder) {
    for (int32_t i = OwnFirst(); i >= 0 && i <= OwnLast() && i < gShipCount; ++i) {
      const Ship& s = gShips[i];
      // Once the list is full the remaining ships are passed over, which keeps the writes below
      // inside the row arrays.
      if (s.type != type || rows >= kPickListRows) continue;
      const char* prefix = nullptr;
      if (base >= 0) {
        if (s.homeBase != base || s.arrivalDelay > 0) continue;
        prefix = PortPrefix(s, prefixBuffer);
      } else if (tf != nullptr && s.taskForce == gCurrentUnit && Afloat(s)) {
        // The flagship's star wins over the cargo mark, so a loaded flagship shows only the star.
        prefix = i == tf->flagship ? "* " : Carrying(s) ? "L\x01 " : "\x01   ";
      }
      if (prefix == nullptr) continue;
      std::snprintf(gPickListText[rows], kPickListTextBytes, "%s%s%s", prefix, kTypeAbbrev[type & 7], s.name);
      for (char* c = gPickListText[rows]; *c != 0; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
      gPickListIndex[i] = static_cast<int16_t>(rows);
      gRowShip[rows++] = static_cast<int16_t>(i);
    }
  }
  // Only the list of the current kind of unit gets the new count; the other keeps its old one.
  CtlListBox& list = base >= 0 ? gBaseList : gTfList;
  list.count = rows;
  return rows;
}

int32_t FbSelectedTfShip() {
  const int32_t row = gTfList.selected;
  if (row < 0 || row >= gTfList.count) return -1;
  const int16_t ship = gRowShip[row];
  return ship >= 0 && ship < gShipCount ? ship : -1;
}

void FbShipsReset() {
  // Under AUTO COMBAT the computer keeps the formations and the weapons.
  const int32_t automatic = gGameOptions.autoCombat != 0 ? 1 : 0;
  gTf.formation.disabled = automatic;
  gWeaponItems[0].disabled = gWeaponItems[1].disabled = automatic;
  // Detaching needs a chosen row, so the button stays off until a refresh finds one.
  gTf.detach.disabled = 1;
  gTfList.selected = gBaseList.selected = -1;
  gTfList.top = gBaseList.top = 0;
  gWeapons = -2;
  // Look never gives row -3 after a reset, so the next refresh always finds a difference and fills
  // in the panel.
  gWatched = Watched{-3, -1, -1, -1, -1, -1, -1, -1.0f};
}

void FbShipsRefresh() {
  const Watched now = Look();
  if (std::memcmp(&now, &gWatched, sizeof now) == 0) return;
  // A loading ship's row can carry its countdown digit, so the text is rebuilt when the chosen
  // ship's timer or fuel moves, for example from 3 hours to 2. This reads the old snapshot and so
  // must come before it is replaced below.
  if (FbCurrentBase() >= 0 && (now.timer != gWatched.timer || now.fuel != gWatched.fuel)) FbBuildShipList();
  if (FbCurrentBase() < 0) {
    // Takes the switch from the ships themselves, so it follows hold flags changed elsewhere.
    gWeapons = now.weapons;
    gTf.detach.disabled = now.row >= 0 && gGameOptions.autoCombat == 0 ? 0 : 1;
  }
  if (FbCurrentBase() >= 0) gBaseControls.form.disabled = now.mission;
  gWatched = now;
  (FbCurrentBase() >= 0 ? gFbShipsBasePanel : gFbShipsTfPanel).redraw = -1;
}

int32_t FbBaseShipSelect(Control* list, int32_t row) {
  // Only a row of the task force list leads to a ship's bridge; a click in the base list returns
  // here.
  if (list != &gTfList || row < 0 || row >= gTfList.count) return 0;
  const int16_t ship = gRowShip[row];
  if (ship < 0 || ship >= gShipCount || gShips[ship].taskForce < 0) return 0;
  // Ship and unit are set before the station is requested, so they name the chosen ship by the
  // time the request is acted on.
  gCurrentShip = ship;
  gCurrentUnit = gShips[ship].taskForce;
  gStationRequested = STATION_SHIP_BRIDGE;
  SndPlayEffect(19, 64, 64);
  return 0;
}
