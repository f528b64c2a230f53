// The map filters: the flags that switch the optional layers and labels,
// and the MAP FILTERS dialog that edits a scratch copy of them.
#include <cstring>
#include <initializer_list>

#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"

// Holds the live map filters and runs the dialog that changes them. MapRunFiltersDialog copies a
// set into the scratch bytes, lets the check boxes flip those, and writes them back only after OK,
// so the map never sees a half-made choice. The dialog treats all filters alike as numbered slots,
// while the set keeps two of them as int32 fields; MapFilterGet and MapFilterPut hide that
// difference. The live set starts from the defaults.
MapFilterSet gMapFilters = [] {
  MapFilterSet set{};
  MapFiltersSetDefaults(&set);
  return set;
}();

namespace {

constexpr int32_t kFilterSound = 22;

// The dialog's scratch copy: one byte per slot 30..50.
uint8_t gScratch[kMapFilterCount];

// The common part of all the check box callbacks: a nonzero set flips the scratch flag, and the
// result is its state afterwards. The slot is not checked, so it must be one of the dialog's
// filters.
int32_t Toggle(int32_t slot, int32_t set) {
  DlgPlaySound(kFilterSound);
  // Slots are numbered from 30, so slot 34 is byte 4.
  uint8_t& flag = gScratch[slot - kMapFilterFirst];
  if (set != 0) flag ^= 1;
  return flag;
}

}  // namespace

// A callback gets no slot number, so each check box needs a small function that supplies its own.
// These change the scratch copy only; the map itself does not change until OK.
int32_t MapToggleAirFormations(int32_t set, Control*) { return Toggle(MAPFILTER_AIR_FORMATIONS, set); }
int32_t MapToggleAirFormationNames(int32_t set, Control*) { return Toggle(MAPFILTER_AIR_NAMES, set); }
int32_t MapToggleAirFormationOrders(int32_t set, Control*) { return Toggle(MAPFILTER_AIR_ORDERS, set); }
int32_t MapToggleAirSearch(int32_t set, Control*) { return Toggle(MAPFILTER_AIR_SEARCH, set); }
int32_t MapToggleAircraft(int32_t set, Control*) { return Toggle(MAPFILTER_AIRCRAFT, set); }
int32_t MapToggleAircraftNames(int32_t set, Control*) { return Toggle(MAPFILTER_AIRCRAFT_NAMES, set); }
int32_t MapToggleShipFlags(int32_t set, Control*) { return Toggle(MAPFILTER_SHIP_FLAGS, set); }
int32_t MapToggleMainGuns(int32_t set, Control*) { return Toggle(MAPFILTER_MAIN_GUNS, set); }
int32_t MapToggleShipNames(int32_t set, Control*) { return Toggle(MAPFILTER_SHIP_NAMES, set); }
int32_t MapToggleShipOrders(int32_t set, Control*) { return Toggle(MAPFILTER_SHIP_ORDERS, set); }
int32_t MapToggleSunk(int32_t set, Control*) { return Toggle(MAPFILTER_SUNK, set); }
int32_t MapToggleTorps(int32_t set, Control*) { return Toggle(MAPFILTER_TORPS, set); }
int32_t MapToggleVisibility(int32_t set, Control*) { return Toggle(MAPFILTER_VISIBILITY, set); }
int32_t MapToggleAutocenter(int32_t set, Control*) { return Toggle(MAPFILTER_AUTOCENTER, set); }
int32_t MapToggleBaseNames(int32_t set, Control*) { return Toggle(MAPFILTER_BASE_NAMES, set); }
int32_t MapToggleContacts(int32_t set, Control*) { return Toggle(MAPFILTER_CONTACTS, set); }
int32_t MapToggleGrid(int32_t set, Control*) { return Toggle(MAPFILTER_GRID, set); }
int32_t MapToggleTfNames(int32_t set, Control*) { return Toggle(MAPFILTER_TF_NAMES, set); }
int32_t MapToggleRangeCircles(int32_t set, Control*) { return Toggle(MAPFILTER_RANGE_CIRCLES, set); }
int32_t MapToggleTfPlotTimes(int32_t set, Control*) { return Toggle(MAPFILTER_TF_PLOT_TIMES, set); }

namespace {

// Closing the window counts as CANCEL, so the changes are dropped.
int32_t CloseBox(Control* control) { return CmdCancel(control); }

// The dialog's chain is written from its tail: OK comes last and the title first. To add a
// control, link it to the one above it and let the one below point to it.
CtlButton gOk{{nullptr, CTL_BUTTON}, 208, 189, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gCancel{{&gOk, CTL_BUTTON}, 119, 189, 58, "CANCEL", CmdCancel, 0, 0, 0};
// MISCELLANEOUS.
CtlCheckBox gPlotTimes{{&gCancel, CTL_CHECK_BOX}, 246, 158, "TF PLOT TIMES", MapToggleTfPlotTimes};
CtlCheckBox gRangeCircles{{&gPlotTimes, CTL_CHECK_BOX}, 246, 140, "RANGE CIRCLES", MapToggleRangeCircles};
CtlCheckBox gGrid{{&gRangeCircles, CTL_CHECK_BOX}, 246, 122, "GRID", MapToggleGrid};
CtlCheckBox gContacts{{&gGrid, CTL_CHECK_BOX}, 246, 104, "CONTACTS", MapToggleContacts};
CtlCheckBox gTfNames{{&gContacts, CTL_CHECK_BOX}, 246, 86, "TF NAMES", MapToggleTfNames};
CtlCheckBox gBaseNames{{&gTfNames, CTL_CHECK_BOX}, 246, 68, "BASE NAMES", MapToggleBaseNames};
CtlCheckBox gAutocenter{{&gBaseNames, CTL_CHECK_BOX}, 246, 50, "AUTOCENTER", MapToggleAutocenter};
// SHIP.
CtlCheckBox gVisibility{{&gAutocenter, CTL_CHECK_BOX}, 134, 158, "VISIBILITY", MapToggleVisibility};
CtlCheckBox gTorps{{&gVisibility, CTL_CHECK_BOX}, 134, 140, "TORPS", MapToggleTorps};
CtlCheckBox gSunk{{&gTorps, CTL_CHECK_BOX}, 134, 122, "SUNK", MapToggleSunk};
CtlCheckBox gShipOrders{{&gSunk, CTL_CHECK_BOX}, 134, 104, "ORDERS", MapToggleShipOrders};
CtlCheckBox gShipNames{{&gShipOrders, CTL_CHECK_BOX}, 134, 86, "NAMES", MapToggleShipNames};
CtlCheckBox gMainGuns{{&gShipNames, CTL_CHECK_BOX}, 134, 68, "MAIN GUNS", MapToggleMainGuns};
CtlCheckBox gShipFlags{{&gMainGuns, CTL_CHECK_BOX}, 134, 50, "FLAGS", MapToggleShipFlags};
// AIR.
CtlCheckBox gAircraftNames{{&gShipFlags, CTL_CHECK_BOX}, 35, 140, "NAMES", MapToggleAircraftNames};
CtlCheckBox gAircraft{{&gAircraftNames, CTL_CHECK_BOX}, 22, 122, "AIRCRAFT", MapToggleAircraft};
CtlCheckBox gAirSearch{{&gAircraft, CTL_CHECK_BOX}, 35, 104, "SEARCH", MapToggleAirSearch};
CtlCheckBox gAirOrders{{&gAirSearch, CTL_CHECK_BOX}, 35, 86, "ORDERS", MapToggleAirFormationOrders};
CtlCheckBox gAirNames{{&gAirOrders, CTL_CHECK_BOX}, 35, 68, "NAMES", MapToggleAirFormationNames};
// The boxes indented beneath this one depend on it: MapDrawAirGroups draws nothing while the
// formations filter is off, whatever they say.
CtlCheckBox gAirFormations{{&gAirNames, CTL_CHECK_BOX}, 22, 50, "FORMATIONS", MapToggleAirFormations};
CtlFrame gMiscFrame{{&gAirFormations, CTL_FRAME}, 234, 37, 378, 180, "MISCELLANEOUS."};
CtlFrame gShipFrame{{&gMiscFrame, CTL_FRAME}, 122, 37, 231, 180, "SHIP"};
CtlFrame gAirFrame{{&gShipFrame, CTL_FRAME}, 10, 37, 119, 180, "AIR"};
CtlTitleBar gTitle{{&gAirFrame, CTL_TITLE_BAR}, "MAP FILTERS", CloseBox};

}  // namespace

// Starts at the title, the head of the chain, from which all the other controls are reached.
Dialog gMapFiltersDialog{120, 125, 388, 217, &gTitle, nullptr, nullptr};

void MapFiltersSetDefaults(MapFilterSet* set) {
  // Clears everything first, the two int32 flags included, so a filter not listed below starts
  // switched off, as the name labels do.
  std::memset(set, 0, sizeof *set);
  for (int32_t slot : {MAPFILTER_AIR_FORMATIONS, MAPFILTER_AIR_ORDERS, MAPFILTER_AIR_SEARCH, MAPFILTER_AIRCRAFT,
                       MAPFILTER_SHIP_ORDERS, MAPFILTER_SUNK, MAPFILTER_CONTACTS, MAPFILTER_GRID})
    MapFilterPut(set, slot, 1);
}

// The two int32 flags are tested before the byte range, so they are read from their own fields. A
// slot that is not known reads as 0, that is, off.
int32_t MapFilterGet(const MapFilterSet& set, int32_t slot) {
  if (slot == MAPFILTER_RANGE_CIRCLES) return set.rangeCircles;
  if (slot == MAPFILTER_TF_PLOT_TIMES) return set.tfPlotTimes;
  // Also protects the array: only slots that have a byte get past this line.
  if (slot < kMapFilterFirst || slot >= kMapFilterFirst + kMapFilterByteCount) return 0;
  return set.bytes[slot - kMapFilterFirst];
}

// The counterpart of MapFilterGet, with the same split; an unknown slot is ignored. Byte flags
// keep only the low 8 bits, so a value of 256 would be stored as 0.
void MapFilterPut(MapFilterSet* set, int32_t slot, int32_t on) {
  if (slot == MAPFILTER_RANGE_CIRCLES) set->rangeCircles = on;
  else if (slot == MAPFILTER_TF_PLOT_TIMES) set->tfPlotTimes = on;
  else if (slot >= kMapFilterFirst && slot < kMapFilterFirst + kMapFilterByteCount)
    set->bytes[slot - kMapFilterFirst] = static_cast<uint8_t>(on);
}

void MapRunFiltersDialog(MapFilterSet* set) {
  // Refills the scratch bytes on every run, so choices left over from a cancelled dialog do not
  // come back.
  for (int32_t i = 0; i < kMapFilterCount; ++i)
    gScratch[i] = static_cast<uint8_t>(MapFilterGet(*set, kMapFilterFirst + i));
  // Any result but OK leaves the set exactly as it was.
  if (DlgRunModal(&gMapFiltersDialog) != DLG_RESULT_OK) return;
  // Slots from MAPFILTER_RANGE_CIRCLES up are taken as signed, so that a negative flag survives
  // the trip through a byte: -1 goes into the scratch copy as 255 and comes back as -1. The other
  // slots are bytes already and need no such step.
  for (int32_t i = 0; i < kMapFilterCount; ++i) {
    // The int32 flags take the scratch byte back as a signed value.
    const int32_t value = i + kMapFilterFirst >= MAPFILTER_RANGE_CIRCLES ? static_cast<int8_t>(gScratch[i])
                                                                          : gScratch[i];
    MapFilterPut(set, kMapFilterFirst + i, value);
  }
}

// Has the form of a control's command and edits the live set. It returns 0 after CANCEL as well as
// after OK, so its caller cannot tell whether anything changed.
int32_t MapFiltersDialog(Control*) {
  MapRunFiltersDialog(&gMapFilters);
  return 0;
}
