// The base report pop-ups and the BASE SUMMARY panel of the current base,
// which share the airfield words.
#include <cstdio>

#include "core/world/world.h"
#include "map/map.h"
#include "map/map_report_layout.h"

namespace {

// Supplies the texts of the base report pop-ups and of the summary panel. The report reads the
// base in gMapPickIndex and the panel the one in gCurrentUnit, each time a value function is
// called, so both follow the current data without being rebuilt. The type, runway, status and
// repair words come from functions that both share and that take a base index. The wide report
// also carries the landed troops and supplies and a radio group, which is the one place here that
// changes a base.
char gText[16];

// A value outside the list gives an empty text, so callers can pass raw record fields without
// checking them.
const char* Word(const char* const* words, int32_t count, int32_t value) {
  return value >= 0 && value < count ? words[value] : "";
}
// All numbers share gText, so each result must be used before the next call. The longest int32,
// -2147483648, takes 12 bytes with its end mark and fits.
const char* Decimal(int32_t value) {
  std::snprintf(gText, sizeof gText, "%d", static_cast<int>(value));
  return gText;
}

// An index out of range reads base 0, so the value functions always have a record, even when the
// current unit is not a base.
const Base& Safe(int32_t base) { return gBases[base >= 0 && base < kMaxBases ? base : 0]; }
const Base& Reported() { return Safe(gMapPickIndex); }
const Base& Current() { return Safe(gCurrentUnit - kUnitBaseFirst); }
int16_t ReportedIndex() { return static_cast<int16_t>(gMapPickIndex); }
int16_t CurrentIndex() { return static_cast<int16_t>(gCurrentUnit - kUnitBaseFirst); }

int32_t AircraftAtBase(const Base& base) {
  int32_t sum = 0;
  // Adds the three places of each slot: 4 on deck, 2 readying and 6 in the hangar count as 12.
  for (const AircraftSlot& slot : base.aircraft) sum += slot.onDeck + slot.readying + slot.inHangar;
  return sum;
}

// The report's values.
const char* ReportType(Control*) { return MapBaseTypeWord(ReportedIndex()); }
const char* ReportRunway(Control*) { return MapBaseRunwayWord(ReportedIndex()); }
const char* ReportStatus(Control*) { return MapBaseStatusWord(ReportedIndex()); }
const char* ReportRepair(Control*) { return MapBaseRepairWord(ReportedIndex()); }
const char* ReportAircraft(Control*) {
  // A runway of -1 means there is none, and the word replaces the count even if the slots hold
  // aircraft.
  return Reported().runway == -1 ? "NONE" : Decimal(AircraftAtBase(Reported()));
}
const char* ReportTroops(Control*) { return Decimal(Reported().troops); }
const char* ReportSupplies(Control*) { return Decimal(Reported().supplies); }
const char* ReportFuel(Control*) { return Decimal(Reported().fuel); }
const char* LandedSupplies(Control*) { return Decimal(Reported().landedSupplies); }
const char* LandedTroops(Control*) { return Decimal(Reported().landedTroops); }

const MapReportRow kBaseRows[] = {{"TYPE:", ReportType},         {"RUNWAY:", ReportRunway},
                                  {"STATUS:", ReportStatus},     {"REPAIR:", ReportRepair},
                                  {"Aircraft", ReportAircraft},  {"Troops", ReportTroops},
                                  {"Supplies", ReportSupplies},  {"Fuel", ReportFuel}};

// Serves the radio group both ways: with set 0 it only reports the order, otherwise it stores the
// item first. The result is the order now in force.
int32_t LandedOrder(int32_t set, Control*, int32_t item) {
  const int32_t base = gMapPickIndex;
  // Does not go through Safe, because falling back to base 0 would write the order into the wrong
  // base.
  if (base < 0 || base >= kMaxBases) return 0;
  if (set != 0 && item >= 0 && item < 4) gBases[base].landedOrder = static_cast<int8_t>(item);
  return gBases[base].landedOrder;
}

// The position in this list is the value stored in landedOrder, from 0 for DEFEND to 3 for
// OFFENSIVE. Some strings are split after \x0b because a hex escape takes in every hex digit that
// follows, so the D and E of DEFEND would become part of it. P and O are not hex digits and need
// no split.
RadioItem gOrderItems[4] = {{246, 130, "\x0b" "DEFEND", 0xFF44, 0},
                            {246, 144, "\x0bPROBE", 0xFF50, 0},
                            {246, 158, "\x0b" "ATTACK", 0xFF41, 0},
                            {246, 172, "\x0bOFFENSIVE", 0xFF4F, 0}};
// The tail of the wide report's extra controls; each later one links to the one before it, up to
// gFriendlyFrame, which is handed to the report.
CtlRadioGroup gOrders{{nullptr, CTL_RADIO_GROUP}, 4, gOrderItems, LandedOrder};
CtlFrame gOrdersFrame{{&gOrders, CTL_FRAME}, 234, 116, 440, 186, "ORDERS"};
CtlDynamicText gLandedTroopsValue{{&gOrdersFrame, CTL_DYNAMIC_TEXT}, 330, 52, 430, 62, LandedTroops, 0, 0,
                                  CTL_ALIGN_LEFT};
CtlLabel gLandedTroopsLabel{{&gLandedTroopsValue, CTL_LABEL}, 246, 52, "TROOPS:", 0, 0};
CtlDynamicText gLandedSuppliesValue{{&gLandedTroopsLabel, CTL_DYNAMIC_TEXT}, 330, 38, 430, 48, LandedSupplies, 0,
                                    0, CTL_ALIGN_LEFT};
CtlLabel gLandedSuppliesLabel{{&gLandedSuppliesValue, CTL_LABEL}, 246, 38, "SUPPLIES:", 0, 0};
CtlFrame gFriendlyFrame{{&gLandedSuppliesLabel, CTL_FRAME}, 234, 26, 440, 110, "FRIENDLY FORCES"};

// BASE SUMMARY: label and value frame rows under four group headings.
struct SummaryRow {
  const char* label;  // null: the value alone, framed at y + 10
  int32_t y;
  CtlTextFn value;
};
const char* SummaryPoints(Control*) { return Decimal(Current().victoryPoints); }
// The gun class is a template argument because a value function receives nothing but the control,
// so each class needs a function of its own.
template <int kClass>
const char* SummaryGuns(Control*) {
  return Decimal(Current().aaGuns[kClass]);
}
const char* SummaryType(Control*) { return MapBaseTypeWord(CurrentIndex()); }
const char* SummaryRunway(Control*) { return MapBaseRunwayWord(CurrentIndex()); }
const char* SummaryStatus(Control*) { return MapBaseStatusWord(CurrentIndex()); }
const char* SummaryRepair(Control*) { return MapBaseRepairWord(CurrentIndex()); }
const char* SummaryTroops(Control*) { return Decimal(Current().dailyTroops); }
const char* SummarySupplies(Control*) { return Decimal(Current().dailySupplies); }
const char* SummaryFuel(Control*) { return Decimal(Current().dailyFuel); }

// Twelve rows and a closing one with a null value function, at which the constructor stops.
constexpr int32_t kSummaryRows = 13;
const SummaryRow kSummary[kSummaryRows] = {
    {nullptr, 48, SummaryPoints},      {"V.Large", 80, SummaryGuns<0>},  {"Large", 93, SummaryGuns<1>},
    {"Medium", 106, SummaryGuns<2>},   {"Small", 119, SummaryGuns<3>},   {"TYPE:", 185, SummaryType},
    {"RUNWAY:", 198, SummaryRunway},   {"STATUS:", 211, SummaryStatus},  {"REPAIR:", 224, SummaryRepair},
    {"Troops", 290, SummaryTroops},    {"Supplies", 303, SummarySupplies}, {"Fuel", 316, SummaryFuel},
    {nullptr, 0, nullptr}};

// The controls are linked by addresses inside this object, so it must stay where it was built: a
// copy's links would still lead into the original.
struct SummaryControls {
  CtlTitleBar title{{nullptr, CTL_TITLE_BAR}, "BASE SUMMARY", nullptr};
  CtlFrame frame{{nullptr, CTL_FRAME}, 7, 33, 202, 400, nullptr};
  CtlLabel headings[4] = {{{nullptr, CTL_LABEL}, 11, 36, "Victory Points", 0, 0},
                          {{nullptr, CTL_LABEL}, 11, 64, "AA Guns", 0, 0},
                          {{nullptr, CTL_LABEL}, 11, 170, "Airfield", 0, 0},
                          {{nullptr, CTL_LABEL}, 11, 276, "Replacements", 0, 0}};
  CtlLabel labels[kSummaryRows] = {};
  CtlFrame frames[kSummaryRows] = {};
  CtlDynamicText values[kSummaryRows] = {};

  SummaryControls() {
    // The chain begins at the title, where the dialog also begins. Each add hangs a control on the
    // tail.
    Control* last = &title;
    auto add = [&last](Control* c) {
      last->next = c;
      last = c;
    };
    add(&frame);
    for (CtlLabel& h : headings) add(&h);
    for (int32_t i = 0; i < kSummaryRows && kSummary[i].value != nullptr; ++i) {
      const SummaryRow& row = kSummary[i];
      const int32_t y = row.y;
      if (row.label != nullptr) {
        // Filled before it is linked: the assignment also sets next to null, so linking first
        // would let it cut the chain.
        labels[i] = CtlLabel{{nullptr, CTL_LABEL}, 11, y, row.label, 0, 0};
        add(&labels[i]);
      }
      // The frame reaches from 2 above the row to 9 below: the row at 80 is framed from 78 to 89,
      // with its text between 81 and 88.
      frames[i] = CtlFrame{{nullptr, CTL_FRAME}, 72, y - 2, 197, y + 9, nullptr};
      add(&frames[i]);
      values[i] = CtlDynamicText{{nullptr, CTL_DYNAMIC_TEXT}, 73, y + 1, 196, y + 8, row.value, 0, 0, CTL_ALIGN_LEFT};
      add(&values[i]);
    }
    last->next = nullptr;
  }
};
SummaryControls gSummary;

}  // namespace

Dialog gMapBaseSummary{429, 19, 211, 420, &gSummary.title, &gScreenView, nullptr};

const char* MapBaseTypeWord(int16_t base) {
  static constexpr const char* kKinds[5] = {"SEAPLANE BASE", "PORT", "AIRFIELD", "PORT/AIRFIELD", "NONE"};
  // Runway 4 overrides the port kind. It lies beyond the runway words, so the runway text of such
  // a base is empty.
  if (Safe(base).runway == 4) return "PRIMITIVE";
  return Word(kKinds, 5, Safe(base).portKind);
}
const char* MapBaseRunwayWord(int16_t base) {
  static constexpr const char* kWords[4] = {"NONE", "SHORT", "MEDIUM", "LONG"};
  // The fields start at -1 for none, so adding 1 makes them list positions: -1 gives NONE, 0 gives
  // SHORT and 2 gives LONG. Status and repair below are shifted in the same way.
  return Word(kWords, 4, Safe(base).runway + 1);
}
const char* MapBaseStatusWord(int16_t base) {
  static constexpr const char* kWords[4] = {"NONE", "UNDAMAGED", "DAMAGED", "OUT OF ACTION"};
  return Word(kWords, 4, Safe(base).airfieldDamage + 1);
}
const char* MapBaseRepairWord(int16_t base) {
  static constexpr const char* kWords[4] = {"NONE", "PRIMITIVE", "AVERAGE", "ADVANCED"};
  return Word(kWords, 4, Safe(base).airfieldFacilities + 1);
}

namespace {

// Defined down here so that the rows and the extra controls above are set up first; objects within
// one source file are initialised in the order they appear.
MapReport gBaseReport("BASE REPORT", kBaseRows, 8, 226, 208);
// The wide report adds the landed force and its orders.
MapReport gWideBaseReport("BASE REPORT", kBaseRows, 8, 90, 460, &gFriendlyFrame);

}  // namespace

Dialog& MapBaseReportDialog(int32_t wide) { return wide == 0 ? gBaseReport.dialog() : gWideBaseReport.dialog(); }

void MapBaseReport(int32_t wide) { DlgRunModal(&MapBaseReportDialog(wide)); }
