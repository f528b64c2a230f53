// Port logistics from the base SHIPS panel: LOAD, UNLOAD, FUEL and REPAIR,
// each a two-list dialog in which the player moves docked ships into the
// work list; OK starts the work. LOAD shows what the base would keep of its
// troops and supplies, FUEL what it would keep of its fuel.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/snd.h"
#include "core/txt.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "sim/dmg.h"
#include "sim/port.h"

namespace {

// Runs one shared dialog for four kinds of port work. FbRunWorkDialog has FbWorkCandidates collect
// the docked ships that qualify, lets the player move them between two lists, and on OK passes the
// work list to FbWorkStart, which alone changes ships and bases. The lists, percentages and
// previews are file-wide state, so FbWorkCandidates must run before a move, a query or a start.
// Each move updates the previews and then rebuilds the text of both lists.
constexpr int32_t kRowBytes = 32;
constexpr const char* kTypeAbbrev[kShipTypeCount] = {"BB ", "CA ", "CL ", "CL ", "DD ", "CV ", "TR ", "CS "};

// The values index kKinds, so the two must keep the same order.
enum Work { WORK_LOAD, WORK_UNLOAD, WORK_FUEL, WORK_REPAIR };
struct WorkKind {
  const char* title;
  const char* listLabel;
  // The ship's index is passed beside the record because DmgPercentDestroyed, which CanRepair
  // calls, takes an index.
  bool (*eligible)(const Ship& s, int16_t ship);
};
bool CanLoad(const Ship& s, int16_t) { return s.cargoCapacity != 0; }
bool CanUnload(const Ship& s, int16_t) { return s.troops != 0 || s.supplies != 0; }
bool CanFuel(const Ship& s, int16_t) { return s.fuel != s.fuelCapacity; }
// Damage points against a quarter of the hull, in percent.
int32_t DamageQuarter(const Ship& s) {
  // With a displacement of 2000 the quarter is 500, so 50 points of damage give 10. The result is
  // cut to a whole number, and a hull of zero displacement gives 0 instead of a division by zero.
  const double quarter = s.displacement * 0.25;
  return quarter > 0.0 ? static_cast<int32_t>(s.damage / quarter * 100.0) : 0;
}
// Either measure is enough: one whole percent destroyed, or damage that reaches one percent of the
// quarter hull.
bool CanRepair(const Ship& s, int16_t ship) { return DmgPercentDestroyed(ship) >= 1.0f || DamageQuarter(s) != 0; }
constexpr WorkKind kKinds[4] = {{"LOAD SHIPS", "LOADING", CanLoad},
                                {"UNLOAD SHIPS", "UNLOADING", CanUnload},
                                {"RE-FUEL SHIPS", "FUELING", CanFuel},
                                {"REPAIR SHIPS", "REPAIRING", CanRepair}};

int32_t gKind = WORK_LOAD;
// Runs parallel to gList: slot i holds a ship's index and gList[i] the list it is in. Moving a
// ship changes only gList, so the slots keep their order while the dialog is open.
int32_t gShip[kMaxShips];
uint8_t gList[kMaxShips];  // 1 AVAILABLE, 2 the work list
int32_t gCount = 0;
// Rows lie kRowBytes apart, the stride given to the list boxes, which point at the first row.
char gLeftText[kMaxShips][kRowBytes];
char gRightText[kMaxShips][kRowBytes];
// Four bytes hold "100" and its terminator, the largest value PercentStep writes.
char gTroopsPercent[4] = "50";
char gSuppliesPercent[4] = "50";
char gShownTroops[8];
char gShownSupplies[8];
char gShownFuel[8];

// Turns a row on screen into a slot by counting the slots of that list, in the same order as
// Rebuild writes them. With gList {1, 2, 1}, row 1 of list 1 is slot 2. A row that is not there
// gives -1.
int32_t Entry(uint8_t list, int32_t row) {
  for (int32_t i = 0; i < gCount; ++i)
    if (gList[i] == list && row-- == 0) return i;
  return -1;
}

int32_t MoveRight(Control*, int32_t row);
int32_t MoveLeft(Control*, int32_t row);
void PercentStep(Control* control, int32_t step);

// The controls are chained from last to first, since each initialiser needs the address of the one
// that follows it.
CtlButton gOk{{nullptr, CTL_BUTTON}, 300, 230, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gCancel{{&gOk, CTL_BUTTON}, 220, 230, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlField gSupplies{{&gCancel, CTL_NUMBER_FIELD}, 326, 201, 30, sizeof gSuppliesPercent, gSuppliesPercent, PercentStep,
                   0, 0, 0, 0, 0, nullptr};
CtlLabel gSuppliesLabel{{&gSupplies, CTL_LABEL}, 326, 189, "SUPPLIES(%)", 0, 0};
CtlField gTroops{{&gSuppliesLabel, CTL_NUMBER_FIELD}, 226, 201, 30, sizeof gTroopsPercent, gTroopsPercent,
                 PercentStep, 0, 0, 0, 0, 0, nullptr};
CtlLabel gTroopsLabel{{&gTroops, CTL_LABEL}, 226, 189, "TROOPS(%)", 0, 0};
CtlField gShownSuppliesField{{&gTroopsLabel, CTL_TEXT_FIELD}, 106, 201, 50, sizeof gShownSupplies, gShownSupplies,
                             nullptr, 0, 0, 0, 0, 0, nullptr};
CtlLabel gShownSuppliesLabel{{&gShownSuppliesField, CTL_LABEL}, 106, 189, "BASE SUPPLIES", 0, 0};
CtlField gShownTroopsField{{&gShownSuppliesLabel, CTL_TEXT_FIELD}, 16, 201, 50, sizeof gShownTroops, gShownTroops,
                           nullptr, 0, 0, 0, 0, 0, nullptr};
CtlLabel gShownTroopsLabel{{&gShownTroopsField, CTL_LABEL}, 16, 189, "BASE TROOPS", 0, 0};
// Links straight to CANCEL, so the fuel chain leaves out the troop and supply controls.
CtlField gShownFuelField{{&gCancel, CTL_TEXT_FIELD}, 16, 201, 50, sizeof gShownFuel, gShownFuel, nullptr, 0, 0, 0,
                         0, 0, nullptr};
CtlLabel gShownFuelLabel{{&gShownFuelField, CTL_LABEL}, 16, 189, "BASE FUEL", 0, 0};
CtlListBox gRight{{&gShownTroopsLabel, CTL_LIST_BOX}, 206, 54, 167, gRightText[0], kRowBytes, 0, MoveLeft};
CtlListBox gLeft{{&gRight, CTL_LIST_BOX}, 15, 54, 167, gLeftText[0], kRowBytes, 0, MoveRight};
CtlLabel gRightLabel{{&gLeft, CTL_LABEL}, 206, 42, "", 0, 0};
CtlLabel gLeftLabel{{&gRightLabel, CTL_LABEL}, 15, 42, "AVAILABLE SHIPS", 0, 0};
CtlTitleBar gTitle{{&gLeftLabel, CTL_TITLE_BAR}, "", CmdCancel};
Dialog gDialog{120, 115, 406, 261, &gTitle, nullptr, nullptr};

// A row: type and name (upper-cased but for FUEL); FUEL adds the fuel
// aboard in percent and REPAIR the damage, both after a pad to 100 pixels.
void RowText(int32_t ship, char* out) {
  const Ship& s = gShips[ship];
  // The limit of 22 leaves 21 characters: three of type and up to 18 of the name. The name is
  // measured with strnlen because it may fill its array without a terminator.
  std::snprintf(out, 22, "%s%.*s", kTypeAbbrev[s.type & 7], static_cast<int>(strnlen(s.name, sizeof s.name)), s.name);
  if (gKind != WORK_FUEL)
    for (char* p = out; *p != 0; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  if (gKind != WORK_FUEL && gKind != WORK_REPAIR) return;
  char* end = TxtPadToWidth(out, 100, kRowBytes);
  // What the padded text has left of the row, so the number appended below cannot run into the
  // next row.
  const int32_t room = kRowBytes - static_cast<int32_t>(end - out);
  if (gKind == WORK_FUEL) {
    const int32_t percent = s.fuelCapacity > 0.0f ? static_cast<int32_t>(s.fuel * 100.0f / s.fuelCapacity) : 0;
    std::snprintf(end, static_cast<size_t>(room), "%d", static_cast<int>(percent));
  } else {
    const int32_t p = static_cast<int32_t>(DmgPercentDestroyed(static_cast<int16_t>(ship)));
    const int32_t q = DamageQuarter(s);
    std::snprintf(end, static_cast<size_t>(room), "%d - %d%%", static_cast<int>(p), static_cast<int>(q < 0 ? 0 : q));
  }
}

void Rebuild() {
  int32_t l = 0, r = 0;
  // Both lists are packed afresh from the slots, so a ship moved back returns to its old place
  // among the others.
  for (int32_t i = 0; i < gCount; ++i) RowText(gShip[i], gList[i] == 1 ? gLeftText[l++] : gRightText[r++]);
  gLeft.count = l;
  gRight.count = r;
}

// The previews: what the base would have left, in the two text fields.
int32_t Shown(const char* text) { return std::atoi(text); }
template <size_t kSize>
void Show(char (&out)[kSize], int32_t value) {
  // The number is written in full to a wider buffer first, then copied with a precision that
  // leaves room for the terminator in out.
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  std::snprintf(out, kSize, "%.*s", static_cast<int>(kSize - 1), text);
}
// A ship's load at the percentages: troops from a tenth of its capacity.
void LoadOf(const Ship& s, int32_t* troops, int32_t* supplies) {
  *troops = s.cargoCapacity / 10 * std::atoi(gTroopsPercent) / 100;
  *supplies = s.cargoCapacity * std::atoi(gSuppliesPercent) / 100;
}
// The previews exist only as the text in the fields: each move parses them, adjusts them and
// writes them back. The base itself is untouched until FbWorkStart. Unloading and repair have no
// preview.
void PreviewMove(int32_t ship, bool toWork) {
  const Ship& s = gShips[ship];
  if (gKind == WORK_FUEL) {
    // The fuel that would fill the ship: a capacity of 500 with 200 aboard takes 300 off the
    // preview, and moving the ship back adds 300.
    const int32_t need = static_cast<int32_t>(s.fuelCapacity - s.fuel);
    Show(gShownFuel, Shown(gShownFuel) + (toWork ? -need : need));
    return;
  }
  if (gKind != WORK_LOAD) return;
  int32_t t = 0, sup = 0;
  // A cargo capacity of 2000 at 50 and 50 percent gives 100 troops and 1000 supplies.
  LoadOf(s, &t, &sup);
  int32_t troops = Shown(gShownTroops), supplies = Shown(gShownSupplies);
  if (!toWork) {
    troops += t;
    supplies += sup;
  } else {
    // Nothing left to show of a stock the ship would take from: the
    // previews stay as they are.
    if ((sup > 0 && supplies == 0) || (t > 0 && troops == 0)) return;
    // Takes no more than is shown: 100 troops wanted from 60 leaves 0, not a negative number.
    troops -= t < troops ? t : troops;
    supplies -= sup < supplies ? sup : supplies;
  }
  Show(gShownTroops, troops);
  Show(gShownSupplies, supplies);
}

int32_t Move(uint8_t from, int32_t row, uint8_t to) {
  const int32_t e = Entry(from, row);
  if (e < 0) return 0;
  // The slot is found before the list changes, because the row numbers shift once Rebuild has run.
  // An empty row has already returned above, with no redraw and no sound.
  gList[e] = to;
  PreviewMove(gShip[e], to == 2);
  Rebuild();
  gDialog.redraw = -1;
  SndPlayEffect(8, 64, 64);
  return 0;
}
int32_t MoveRight(Control*, int32_t row) { return Move(1, row, 2); }
int32_t MoveLeft(Control*, int32_t row) { return Move(2, row, 1); }

// The percentages change only while nothing is in the LOADING list, and the
// two never add up to more than 100.
void PercentStep(Control* control, int32_t step) {
  // PreviewMove works out a ship's share anew in each direction, so a percentage changed between
  // the two moves would give back a different amount from the one taken.
  if (gRight.count != 0) return;
  char* own = control == &gTroops ? gTroopsPercent : gSuppliesPercent;
  const char* other = control == &gTroops ? gSuppliesPercent : gTroopsPercent;
  int32_t v = std::atoi(own) + step;
  // With the other field at 40 the limit is 60, so a step of 20 from 50 stops at 60.
  const int32_t max = 100 - std::atoi(other);
  v = v < 0 ? 0 : v > max ? max : v;
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(v));
  std::snprintf(own, 4, "%.3s", text);
  gDialog.redraw = -1;
  SndPlayEffect(20, 64, 64);
}

}  // namespace

void FbWorkCandidates(int32_t kind) {
  // Set before Rebuild, because RowText picks its columns by the kind of work.
  gKind = kind;
  gCount = 0;
  const int32_t base = FbCurrentBase();
  const int32_t side = gPlayerSide & 1;
  // One pass over the ships per type puts the rows in this order: CV first, then BB, CA, both CL
  // types and DD, with CS and TR last.
  constexpr int8_t kTypeOrder[kShipTypeCount] = {5, 0, 1, 2, 3, 4, 7, 6};
  for (int8_t type : kTypeOrder) {
    // The range holds the first and last ship of a side, both inclusive; a negative first index
    // means the loop does not run.
    for (int32_t i = gSideShipRange[2 * side]; i >= 0 && i <= gSideShipRange[2 * side + 1] && i < gShipCount; ++i) {
      const Ship& s = gShips[i];
      if (s.type != type || s.homeBase != base || s.arrivalDelay > 0 || s.status != SHIPSTATUS_DOCKED ||
          !kKinds[kind].eligible(s, static_cast<int16_t>(i)))
        continue;
      gShip[gCount] = i;
      gList[gCount++] = 1;
    }
  }
  Rebuild();
  // The dialog opens on half of each stock the base has, and on the base's
  // stocks as they stand.
  const bool hasBase = base >= 0;
  std::snprintf(gTroopsPercent, sizeof gTroopsPercent, "%s", hasBase && gBases[base].troops > 0 ? "50" : "0");
  std::snprintf(gSuppliesPercent, sizeof gSuppliesPercent, "%s", hasBase && gBases[base].supplies > 0 ? "50" : "0");
  Show(gShownTroops, hasBase ? gBases[base].troops : 0);
  Show(gShownSupplies, hasBase ? gBases[base].supplies : 0);
  Show(gShownFuel, hasBase ? gBases[base].fuel : 0);
}

const char* FbWorkRowText(int32_t list, int32_t row) {
  const int32_t count = list == 1 ? gLeft.count : gRight.count;
  // The text returned lies in the row buffers and is overwritten by the next Rebuild.
  if (row < 0 || row >= count) return nullptr;
  return list == 1 ? gLeftText[row] : gRightText[row];
}

int32_t FbWorkPreview(int32_t stock) {
  return Shown(stock == 0 ? gShownTroops : stock == 1 ? gShownSupplies : gShownFuel);
}

int32_t FbWorkListCount(int32_t list) { return list == 1 ? gLeft.count : gRight.count; }
int32_t FbWorkMove(int32_t fromList, int32_t row) {
  // 3 minus the list number gives the other list: 1 becomes 2 and 2 becomes 1.
  return Move(static_cast<uint8_t>(fromList), row, static_cast<uint8_t>(3 - fromList));
}

void FbWorkStart(int32_t troopsPercent, int32_t suppliesPercent) {
  const int32_t base = FbCurrentBase();
  if (base < 0) return;
  Base& b = gBases[base];
  // Ships are served in slot order from the same stocks, so an earlier ship can leave less for a
  // later one.
  for (int32_t i = 0; i < gCount; ++i) {
    if (gList[i] != 2) continue;
    const int16_t ship = static_cast<int16_t>(gShip[i]);
    Ship& s = gShips[ship];
    // A ship that left port while the dialog was open gets no work.
    if (s.status != SHIPSTATUS_DOCKED || s.homeBase != base) continue;
    switch (gKind) {
      case WORK_LOAD: {
        s.status = SHIPSTATUS_LOADING;
        int32_t t = s.cargoCapacity / 10 * troopsPercent / 100, sup = s.cargoCapacity * suppliesPercent / 100;
        // The same share as in the preview, now cut to what the base really holds: 1000 supplies
        // wanted from 600 loads 600.
        sup = sup < b.supplies ? sup : b.supplies;
        t = t < b.troops ? t : b.troops;
        if (t > 0 || sup > 0) {
          b.troops -= t;
          b.supplies -= sup;
          s.troops = t;
          s.supplies = sup;
          PortStartLoading(ship);
        }
        break;
      }
      case WORK_UNLOAD:
        PortStartUnloading(ship);
        break;
      case WORK_FUEL:
        PortStartFueling(ship);
        break;
      default:
        PortStartRepair(ship);
        break;
    }
  }
}

int32_t FbRunWorkDialog(int32_t kind) {
  // Must come first: it sets the kind, the lists and the opening percentages that the dialog
  // shows.
  FbWorkCandidates(kind);
  const bool load = kind == WORK_LOAD;
  gTitle.title = kKinds[kind].title;
  gRightLabel.text = kKinds[kind].listLabel;
  // LOAD SHIPS shows the percentages and the troops and supplies left, FUEL
  // the fuel left.
  gLeftLabel.next = &gRightLabel;
  // The dialog is reused for each kind of work, so this link is set on every opening. Each of the
  // three branches leads on to CANCEL and OK.
  gRight.next = load                  ? static_cast<Control*>(&gShownTroopsLabel)
                : kind == WORK_FUEL ? static_cast<Control*>(&gShownFuelLabel)
                                    : static_cast<Control*>(&gCancel);
  // Any result but OK leaves ships and bases as they were, since the moves touched only this
  // dialog's own lists and texts.
  if (DlgRunModal(&gDialog) == DLG_RESULT_OK) FbWorkStart(std::atoi(gTroopsPercent), std::atoi(gSuppliesPercent));
  // Work just started changes ship statuses, and with them the prefixes and filtering of the rows
  // in the panel behind.
  FbBuildShipList();
  gFbShipsBasePanel.redraw = -1;
  SndPlayEffect(8, 64, 64);
  return 0;
}

int32_t FbLoadShipsDialog(Control*) { return FbRunWorkDialog(WORK_LOAD); }
int32_t FbUnloadShipsDialog(Control*) { return FbRunWorkDialog(WORK_UNLOAD); }
int32_t FbRefuelShipsDialog(Control*) { return FbRunWorkDialog(WORK_FUEL); }
int32_t FbRepairShipsDialog(Control*) { return FbRunWorkDialog(WORK_REPAIR); }
