// The flag bridge's AIR OPS panel: the aircraft of the current task force's
// carriers or of the current base, by stock position, or the unit's air
// groups aloft, with the CAP share of its fighters and the SET CAP dialog.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/snd.h"
#include "core/txt.h"
#include "core/world/db.h"
#include "core/world/words.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/gfx.h"
#include "sim/air.h"
#include "stations/aop.h"

// Runs one list with two modes: stock counts by aircraft position, or air groups by number.
// FbAirOpsBuildList writes each row's text to gPickListText and the object behind it to
// gPickListIndex, and the value functions go from the selected row through that index back to live
// data. Which unit is meant is worked out from FbCurrentBase, gCurrentUnit and the player's side
// at the moment of the call. FbAirOpsReset builds the list and takes a snapshot; FbAirOpsRefresh
// compares later snapshots with it to choose between nothing, a redraw and a rebuild.
FbAirRow gFbAirRows[kAircraftSlotsPerUnit];

namespace {

// Shared by Decimal and the formatted values, so a returned text lasts until the next such call.
char gText[40];
char gCapText[5];  // the SET CAP field: up to four characters

int32_t OwnSide() { return gPlayerSide & 1; }
bool Afloat(const Ship& s) { return s.status == SHIPSTATUS_ACTIVE || s.status == SHIPSTATUS_OPERATIONAL; }
bool TfMember(int32_t ship) { return Afloat(gShips[ship]) && gShips[ship].taskForce == gCurrentUnit; }
// A base takes precedence: while FbCurrentBase gives 0 or more, gCurrentUnit is not read as a task
// force number.
bool UnitIsTf() { return FbCurrentBase() < 0 && gCurrentUnit >= 0 && gCurrentUnit < kTaskForcesPerSide; }

// The CAP share of the current unit, null when the unit is neither.
int32_t* CapOfUnit() {
  // The pointer leads into the live world tables, and FbSetCapDialog changes the unit by writing
  // through it. It is looked up afresh for each use, since the current unit can change.
  const int32_t base = FbCurrentBase();
  if (base >= 0) return &gBases[base].capPercent;
  return UnitIsTf() ? &gTaskForces[OwnSide()][gCurrentUnit].capPercent : nullptr;
}

// The nation whose aircraft types the AIRCRAFT rows name.
int32_t UnitNation() {
  const int32_t base = FbCurrentBase();
  if (base >= 0) return gBases[base].nation;
  if (gCurrentShip >= 0 && gCurrentShip < gShipCount) return gShips[gCurrentShip].nation;
  if (!UnitIsTf()) return -1;
  const int16_t flagship = gTaskForces[OwnSide()][gCurrentUnit].flagship;
  return flagship >= 0 && flagship < gShipCount ? gShips[flagship].nation : -1;
}

void Upper(char* text) {
  for (char* c = text; *c != 0; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
}
void TypeName(char* out, int32_t size, int32_t nation, int32_t type) {
  // The read is bounded by the array's size, so a name that fills it with no terminating zero is
  // still copied correctly. An unknown type gives an empty text.
  const AircraftType* t = DbAircraftType(nation, type);
  std::snprintf(out, static_cast<size_t>(size), "%.*s", static_cast<int>(t == nullptr ? 0 : strnlen(t->name, sizeof t->name)),
                t == nullptr ? "" : t->name);
}

// The unit's air groups in use, in the list's order: a base's own groups,
// or those of each afloat member of the task force in ship order.
int32_t CollectGroups(int16_t* out) {
  // Successive add calls share n, so a task force's groups run on from ship to ship and stop at
  // kPickListRows, the size of the callers' arrays.
  int32_t n = 0;
  const AirGroup* groups = gAirGroups[OwnSide()];
  auto add = [&](int32_t home) {
    for (int32_t g = 0; g < kAirGroupsPerSide && n < kPickListRows; ++g)
      if (groups[g].state != kAirSlotFree && groups[g].homeUnit == home) out[n++] = static_cast<int16_t>(g);
  };
  const int32_t base = FbCurrentBase();
  if (base >= 0) {
    // homeUnit holds a ship's index as it is, but a base's number plus 200: base 3 matches groups
    // whose homeUnit is 203.
    add(200 + base);
  } else if (UnitIsTf()) {
    const int32_t side = OwnSide();
    // gSideShipRange keeps a first and a last ship per side, the last included: side 1 reads
    // entries 2 and 3. A negative first index ends the loop at once.
    for (int32_t i = gSideShipRange[2 * side]; i >= 0 && i <= gSideShipRange[2 * side + 1] && i < gShipCount; ++i)
      if (TfMember(i)) add(i);
  }
  return n;
}

int32_t Selected();
const AirGroup* SelectedGroup() {
  const int32_t r = Selected();
  if (gAopListMode != 1 || r < 0) return nullptr;
  const int16_t g = gPickListIndex[r];
  // The group may have been freed since the list was built, so its slot is tested again before a
  // pointer to it is handed out.
  return g >= 0 && g < kAirGroupsPerSide && gAirGroups[OwnSide()][g].state != kAirSlotFree ? &gAirGroups[OwnSide()][g]
                                                                                          : nullptr;
}
const FbAirRow* SelectedStock() {
  const int32_t r = Selected();
  if (gAopListMode != 0 || r < 0) return nullptr;
  const int16_t k = gPickListIndex[r];
  return k >= 0 && k < kAircraftSlotsPerUnit && gFbAirRows[k].type != -1 ? &gFbAirRows[k] : nullptr;
}

const char* Decimal(int32_t value) {
  std::snprintf(gText, sizeof gText, "%d", static_cast<int>(value));
  return gText;
}

// The five rows under the list: labels by mode, values of the selected row.
template <int kRow>
const char* RowLabel(Control*) {
  static constexpr const char* kFormations[5] = {"MISSION:", "PLANES:", "HEADING:", "RADIUS:", "TARGET:"};
  static constexpr const char* kAircraft[5] = {"", "ON DECK:", "IN HANGAR:", "READYING:", ""};
  return gAopListMode == 1 ? kFormations[kRow] : gAopListMode == 0 ? kAircraft[kRow] : "";
}
template <int kRow>
const char* RowValue(Control*) {
  if (const AirGroup* g = SelectedGroup()) {
    switch (kRow) {
      case 0:
        return WordText(310 + g->mission);
      case 1:
        return Decimal(g->count);
      case 2:
        MapFormatDigits(gText, sizeof gText, static_cast<int32_t>(g->heading), 3);
        return gText;
      case 3:
        // Endurance is split by 60, so 135 shows as 02:15. The remainder by 100 keeps the first
        // part to two digits.
        std::snprintf(gText, sizeof gText, "%02d:%02d", static_cast<int>(g->endurance / 60 % 100),
                      static_cast<int>(g->endurance % 60));
        return gText;
      default:
        // The group's number is its distance from the start of the side's table; this works
        // because SelectedGroup returns a pointer into that same table.
        return TxtAirGroupTarget(static_cast<int16_t>(g - gAirGroups[OwnSide()]));
    }
  }
  if (const FbAirRow* s = SelectedStock()) {
    if (kRow == 1) return Decimal(s->onDeck);
    if (kRow == 2) return Decimal(s->inHangar);
    if (kRow == 3) return Decimal(s->readying);
  }
  return "";
}
const char* Cap(Control*) {
  const int32_t* cap = CapOfUnit();
  return cap == nullptr ? "" : Decimal(*cap);
}

// Selecting a row needs no work here: Look records gList.selected, so the next FbAirOpsRefresh
// sees the change and redraws.
int32_t NoAction(Control*, int32_t) { return 0; }
CtlListBox gList{{nullptr, CTL_LIST_BOX}, 13, 52, 167, gPickListText[0], kPickListTextBytes, 0, NoAction};
int32_t Selected() { return gList.selected >= 0 && gList.selected < gList.count ? gList.selected : -1; }

// SET CAP...: the arrows keep 0..100.
void CapStep(Control*, int32_t delta) {
  // The field's text is the value's one store while the dialog is open. An empty text counts as 0,
  // and 95 plus a step of 10 is held to 100.
  int32_t v = std::atoi(gCapText) + delta;
  v = v < 0 ? 0 : v > 100 ? 100 : v;
  std::snprintf(gCapText, sizeof gCapText, "%d", static_cast<int>(v));
  SndPlayEffect(20, 64, 64);
}
// Each control names the one defined before it as its successor, so the chain runs backwards
// through these definitions: title, label, field, percent sign, CANCEL, OK. A new control must be
// linked into it to belong to the dialog.
CtlButton gCapOk{{nullptr, CTL_BUTTON}, 126, 67, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gCapCancel{{&gCapOk, CTL_BUTTON}, 45, 67, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlLabel gCapPercent{{&gCapCancel, CTL_LABEL}, 200, 45, "%", 0, 0};
CtlField gCapField{{&gCapPercent, CTL_NUMBER_FIELD}, 148, 40, 38, sizeof gCapText, gCapText, CapStep, 0, 0, 0, 0, 0,
                   nullptr};
CtlLabel gCapLabel{{&gCapField, CTL_LABEL}, 33, 45, "AIRCRAFT ASSIGNED:", 0, 0};
CtlTitleBar gCapTitle{{&gCapLabel, CTL_TITLE_BAR}, "SET CAP...", CmdCancel};
Dialog gCapDialog{330, 280, 229, 94, &gCapTitle, nullptr, nullptr};

RadioItem gModes[2] = {{27, 36, "AIRCRAFT", 0, 0}, {107, 36, "FORMATIONS", 0, 0}};

// The members start with null links and the constructor chains them from the title on. The links
// point into this object and gList is threaded in from outside, so there can be one instance and
// it must not be copied. gList has to be defined earlier, or its own initialiser could clear the
// link.
struct Controls {
  CtlTitleBar title{{nullptr, CTL_TITLE_BAR}, "AIR OPS", nullptr};
  CtlFrame frame{{nullptr, CTL_FRAME}, 7, 33, 202, 251, nullptr};
  CtlRadioGroup modes{{nullptr, CTL_RADIO_GROUP}, 2, gModes, FbAirOpsModeRadio};
  CtlDynamicText labels[5] = {
      {{nullptr, CTL_DYNAMIC_TEXT}, 11, 185, 71, 193, RowLabel<0>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 11, 198, 71, 206, RowLabel<1>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 11, 211, 71, 219, RowLabel<2>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 11, 224, 71, 232, RowLabel<3>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 11, 237, 71, 245, RowLabel<4>, 0, 0, CTL_ALIGN_LEFT}};
  CtlFrame boxes[5] = {{{nullptr, CTL_FRAME}, 72, 183, 197, 195, nullptr},
                       {{nullptr, CTL_FRAME}, 72, 196, 197, 208, nullptr},
                       {{nullptr, CTL_FRAME}, 72, 209, 197, 221, nullptr},
                       {{nullptr, CTL_FRAME}, 72, 222, 197, 234, nullptr},
                       {{nullptr, CTL_FRAME}, 72, 235, 197, 247, nullptr}};
  CtlDynamicText values[5] = {
      {{nullptr, CTL_DYNAMIC_TEXT}, 73, 186, 196, 194, RowValue<0>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 73, 199, 196, 207, RowValue<1>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 73, 212, 196, 220, RowValue<2>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 73, 225, 196, 233, RowValue<3>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 73, 238, 196, 246, RowValue<4>, 0, 0, CTL_ALIGN_LEFT}};
  CtlFrame capFrame{{nullptr, CTL_FRAME}, 7, 260, 202, 314, "CAP"};
  CtlLabel capLabel{{nullptr, CTL_LABEL}, 28, 275, "AIRCRAFT ASSIGNED:", 0, 0};
  CtlFrame capBox{{nullptr, CTL_FRAME}, 144, 273, 174, 285, nullptr};
  CtlDynamicText capValue{{nullptr, CTL_DYNAMIC_TEXT}, 145, 276, 173, 284, Cap, 0, 0, CTL_ALIGN_RIGHT};
  CtlLabel percent{{nullptr, CTL_LABEL}, 177, 275, "%", 0, 0};
  CtlButton setCap{{nullptr, CTL_BUTTON}, 61, 292, 88, "SET CAP", FbSetCapDialog, 0, 0, 0};

  Controls() {
    Control* last = &title;
    auto add = [&last](Control* c) {
      last->next = c;
      last = c;
    };
    add(&frame);
    add(&modes);
    add(&gList);
    for (int i = 0; i < 5; ++i) {
      add(&labels[i]);
      add(&boxes[i]);
      add(&values[i]);
    }
    for (Control* c : {static_cast<Control*>(&capFrame), static_cast<Control*>(&capLabel),
                       static_cast<Control*>(&capBox), static_cast<Control*>(&capValue),
                       static_cast<Control*>(&percent), static_cast<Control*>(&setCap)})
      add(c);
    last->next = nullptr;
  }
};
Controls gControls;

// A list shown without a selection takes its first row.
void SelectFirstRow(View*, Control*, int32_t, InputEvent*);

// What the panel shows, compared once a game second.
struct Shown {
  int32_t mode, unit, cap, selected, rows;
  int16_t objects[kPickListRows];
  FbAirRow stocks[kAircraftSlotsPerUnit];
  AirGroup group;
};
Shown gShown;

void Look(Shown* s) {
  // Snapshots are compared byte by byte, so unused rows and the part belonging to the other mode
  // must be zero, not leftover stack contents.
  std::memset(s, 0, sizeof *s);
  s->mode = gAopListMode;
  s->unit = gCurrentUnit;
  const int32_t* cap = CapOfUnit();
  s->cap = cap == nullptr ? -1 : *cap;
  s->selected = gList.selected;
  if (gAopListMode == 1) {
    s->rows = CollectGroups(s->objects);
    if (const AirGroup* g = SelectedGroup()) s->group = *g;
  } else if (gAopListMode == 0) {
    // This also brings gFbAirRows up to date, from which RowValue takes its stock counts.
    FbAirOpsFillGroups();
    std::memcpy(s->stocks, gFbAirRows, sizeof s->stocks);
  }
}

}  // namespace

Dialog gFbAirOpsPanel{429, 19, 211, 420, &gControls.title, &gScreenView, SelectFirstRow};

namespace {
void SelectFirstRow(View*, Control*, int32_t, InputEvent*) {
  if (gList.selected != -1 || gList.count <= 0) return;
  gList.selected = 0;
  gFbAirOpsPanel.redraw = -1;
}
}  // namespace

void FbAirOpsFillGroups() {
  for (FbAirRow& r : gFbAirRows) r = FbAirRow{0, 0, 0, -1};
  auto take = [](const AircraftSlot* slots, bool sum) {
    for (int32_t k = 0; k < kAircraftSlotsPerUnit; ++k) {
      const AircraftSlot a = slots[k];
      // A free slot is passed over, so it neither adds to nor renames what an earlier carrier left
      // at that position.
      if (a.type == kAircraftSlotFree) continue;
      FbAirRow& r = gFbAirRows[k];
      r.type = a.type;
      // With sum set, two carriers with 12 and 18 planes in the hangar at position 0 give 30;
      // without it the slot's counts replace the row's.
      r.inHangar = (sum ? r.inHangar : 0) + a.inHangar;
      r.readying = (sum ? r.readying : 0) + a.readying;
      r.onDeck = (sum ? r.onDeck : 0) + a.onDeck;
    }
  };
  const int32_t base = FbCurrentBase();
  if (base >= 0) {
    take(gBases[base].aircraft, false);
    return;
  }
  if (!UnitIsTf()) return;
  // Carriers add up by stock position, whatever the types; the last carrier
  // using a position names it.
  const int32_t side = OwnSide();
  for (int32_t i = gSideShipRange[2 * side]; i >= 0 && i <= gSideShipRange[2 * side + 1] && i < gShipCount; ++i)
    if (TfMember(i) && gShips[i].type == SHIPTYPE_CV) take(gShips[i].aircraft, true);
}

int32_t FbAirOpsBuildList() {
  int32_t rows = 0;
  if (gAopListMode == 1) {
    int16_t groups[kPickListRows];
    const int32_t n = CollectGroups(groups);
    for (int32_t r = 0; r < n; ++r) {
      const AirGroup& g = gAirGroups[OwnSide()][groups[r]];
      char name[24];
      TypeName(name, sizeof name, g.nation, g.type);
      std::snprintf(gPickListText[rows], kPickListTextBytes, "%d %s", static_cast<int>(groups[r]), name);
      Upper(gPickListText[rows]);
      gPickListIndex[rows++] = groups[r];
    }
  } else if (gAopListMode == 0) {
    FbAirOpsFillGroups();
    const int32_t nation = UnitNation();
    for (int32_t k = 0; k < kAircraftSlotsPerUnit; ++k) {
      // Unused positions get no row, so row and position can differ: with positions 0 and 2 in
      // use, row 1 stands for position 2. That is why gPickListIndex stores k.
      if (gFbAirRows[k].type == -1) continue;
      TypeName(gPickListText[rows], kPickListTextBytes, nation, gFbAirRows[k].type);
      Upper(gPickListText[rows]);
      gPickListIndex[rows++] = static_cast<int16_t>(k);
    }
  }
  gList.count = rows;
  gFbAirOpsPanel.redraw = -1;
  return rows;
}

int32_t FbAirOpsModeRadio(int32_t set, Control*, int32_t item) {
  // With set at 0 the call just reports the mode. Otherwise the mode must change before the list
  // is built, since FbAirOpsBuildList reads it.
  if (set != 0) {
    SndPlayEffect(9, 64, 64);
    gAopListMode = item;
    FbAirOpsBuildList();
  }
  return gAopListMode;
}

int32_t FbSetCapDialog(Control*) {
  int32_t* cap = CapOfUnit();
  if (cap == nullptr) return 0;
  // The limit applies to the text alone, so cancelling leaves the stored share as it was.
  const int32_t shown = *cap < 0 ? 0 : *cap > 100 ? 100 : *cap;
  std::snprintf(gCapText, sizeof gCapText, "%d", static_cast<int>(shown));
  SndPlayEffect(8, 64, 64);
  if (DlgRunModal(&gCapDialog) != DLG_RESULT_OK) return 0;
  // The dialog is modal, but the unit may have gone while it was open.
  cap = CapOfUnit();
  if (cap == nullptr) return 0;
  // A share of the fighters: a typed value outside 0..100 is held to it.
  const int32_t v = std::atoi(gCapText);
  *cap = v < 0 ? 0 : v > 100 ? 100 : v;
  gFbAirOpsPanel.redraw = -1;
  return 0;
}

void FbAirOpsReset() {
  gList.selected = -1;
  gList.top = 0;
  // The list comes before the snapshot: building it brings the count and index up to date for
  // Look, and the snapshot then spares the next FbAirOpsRefresh from rebuilding unchanged rows.
  FbAirOpsBuildList();
  Look(&gShown);
}

void FbAirOpsRefresh() {
  Shown now;
  Look(&now);
  if (std::memcmp(&now, &gShown, sizeof now) == 0) return;
  // A changed mode, unit, set of groups or stock leads to a rebuild; a changed CAP share,
  // selection or field of the selected group ends in a redraw alone.
  const bool rebuild = now.mode != gShown.mode || now.unit != gShown.unit || now.rows != gShown.rows ||
                       std::memcmp(now.objects, gShown.objects, sizeof now.objects) != 0 ||
                       std::memcmp(now.stocks, gShown.stocks, sizeof now.stocks) != 0;
  std::memcpy(&gShown, &now, sizeof now);
  if (rebuild) FbAirOpsBuildList();
  gFbAirOpsPanel.redraw = -1;
}

const char* FbAirOpsValueText(int32_t row) {
  // These are the functions that feed the controls; they ignore their Control argument, so null
  // will do. The text may lie in the shared gText.
  static constexpr CtlTextFn kValues[5] = {RowValue<0>, RowValue<1>, RowValue<2>, RowValue<3>, RowValue<4>};
  return row >= 0 && row < 5 ? kValues[row](nullptr) : "";
}
