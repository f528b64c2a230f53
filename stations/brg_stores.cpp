// The ship bridge's TORPEDO and AIR OPS panels and its CARGO and FUEL
// sub-panels.
#include <cstdio>
#include <cstring>

#include "core/game.h"
#include "core/snd.h"
#include "core/txt.h"
#include "core/world/db.h"
#include "core/world/shiparrays.h"
#include "core/world/words.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/gfx.h"
#include "sim/air.h"
#include "stations/aop.h"
#include "stations/brg.h"
#include "stations/brg_parts.h"

namespace {

// Shows the current ship's torpedo mounts, aircraft and stores. The draw functions take a snapshot
// of the figures, compare it with the one last shown and ask for a redraw only if something
// differs. Text callbacks then read that snapshot for torpedoes and stores, and mostly the live
// records for aircraft. Activation and reset fill the snapshots with -1, so real figures count as
// new. The aircraft list holds slots or air groups according to gAopListMode, with gPickListIndex
// leading from a row back to its record.
char gText[40];

// ---------------------------------------------------------------------------
// TORPEDO: a group of figures for each of the first four mounts.

constexpr int32_t kTorpGroups = 4;
// Four integers of the same size leave no padding, so BrgDrawTorpedo can compare two of these byte
// by byte.
struct MountShown {
  int32_t state, tubes, loaded, reloads;
};
MountShown gMounts[kTorpGroups];

const TorpMount* Mount(int32_t k) {
  // The mount number is checked only against the upper end, so callers must pass 0 or more. A ship
  // without a mount array gives null.
  if (gCurrentShip < 0 || k >= gShipTorpMountCount[gCurrentShip] || gShipTorpMounts[gCurrentShip] == nullptr)
    return nullptr;
  return &gShipTorpMounts[gCurrentShip][k];
}
MountShown Look(int32_t k) {
  const TorpMount* m = Mount(k);
  // A missing mount gives the same values as a freshly reset snapshot, so it never asks for a
  // redraw.
  return m == nullptr ? MountShown{-1, -1, -1, -1} : MountShown{m->damage, m->tubes, m->loaded, m->reloads};
}
// A text callback receives only its control, so the mount number is built in as a template
// argument, one function for each mount.
template <int kMount>
const char* Tubes(Control*) {
  return BrgDecimal(gMounts[kMount].tubes);
}
template <int kMount>
const char* MountStatus(Control*) {
  static const char kStates[3][10] = {"NORMAL", "DAMAGED", "DESTROYED"};
  const int32_t s = gMounts[kMount].state;
  // The -1 of a missing mount falls outside the names and gives an empty text.
  return s >= 0 && s <= 2 ? kStates[s] : "";
}
template <int kMount>
const char* Loaded(Control*) {
  return BrgDecimal(gMounts[kMount].loaded);
}
template <int kMount>
const char* Reloads(Control*) {
  return BrgDecimal(gMounts[kMount].reloads);
}

// One mount's block of controls, laid out at compile time. Each block sits 76 pixels below the one
// before, so the frames start at y 82, 158, 234 and 310.
template <int kMount>
struct MountGroup {
  static constexpr int32_t y0 = 82 + 76 * kMount;
  // Built character by character because the digit depends on the template argument: mount 0
  // becomes "MOUNT 1".
  static constexpr char kTitle[8] = {'M', 'O', 'U', 'N', 'T', ' ', static_cast<char>('1' + kMount), 0};
  static constexpr BrgFrameRow kFrame[1] = {{7, y0, 202, 146 + 76 * kMount, kTitle}};
  static constexpr BrgLabelRow kLabel[4] = {
      {14, y0 + 11, "TUBES:"}, {14, y0 + 25, "Status"}, {14, y0 + 45, "LOADED:"}, {106, y0 + 45, "RELOADS:"}};
  static constexpr BrgTextRow kText[4] = {{70, y0 + 11, 100, Tubes<kMount>},
                                          {70, y0 + 25, 198, MountStatus<kMount>},
                                          {70, y0 + 45, 100, Loaded<kMount>},
                                          {166, y0 + 45, 198, Reloads<kMount>}};
  BrgStaticControls<1, 4, 4> controls{kFrame, kLabel, kText};
};
MountGroup<0> gGroup0;
MountGroup<1> gGroup1;
MountGroup<2> gGroup2;
MountGroup<3> gGroup3;

// The end of the fixed chain. BrgLinkTorpedoMounts hangs the mount groups behind it.
CtlRadioGroup gTorpAuto{{nullptr, CTL_RADIO_GROUP}, 2, gBrgAutoItems, BrgToggleAutoTorpedo};
CtlTitleBar gTorpTitle{{&gTorpAuto, CTL_TITLE_BAR}, "TORPEDO", nullptr};

// ---------------------------------------------------------------------------
// AIR OPS: the deck cycle, the list of aircraft or formations and the
// selected row's details.

const char* const kDeckStates[5] = {"NONE", "FUELING", "UNLOADING", "LAUNCHING", "RECOVERING"};
const char* const kDeckCounts[5] = {"", "FUELING:", "UNLOADING:", "LAUNCH:", "RECOVER"};

// What AIR OPS last showed. The selected row is included, so choosing another row counts as a
// change and redraws the details.
struct AirShown {
  int32_t deck, timer, row, hangar, launch, inHangar;
};
AirShown gAir;
// Each air group's state at the last pass, used to notice when the formation list has to be
// rebuilt.
int32_t gGroupSeen[kAirGroupsPerSide];

int32_t DeckState() {
  const Ship* s = BrgShip();
  // A ready mode outside 0 to 4 is treated as 0, since the result indexes the two five-entry name
  // tables.
  return s != nullptr && s->readyMode >= 0 && s->readyMode <= 4 ? s->readyMode : 0;
}
int32_t PlanesInHangar() {
  const Ship* s = BrgShip();
  int32_t sum = 0;
  if (s == nullptr) return 0;
  for (const AircraftSlot& slot : s->aircraft)
    if (slot.type != kAircraftSlotFree) sum += slot.inHangar;
  return sum;
}

// Selecting a row leads to no other panel. The new selection is picked up by the comparison in
// BrgDrawAirOps.
int32_t ListSelect(Control*, int32_t) { return 0; }
// The list reads its rows straight from gPickListText, so anything else that fills that buffer
// also changes what this list shows.
CtlListBox gAirList{{nullptr, CTL_LIST_BOX}, 13, 126, 167, gPickListText[0], kPickListTextBytes, 0, ListSelect,
                    nullptr, 0, 0, 0, -1};

bool Formations() { return gAopListMode == 1; }
// The selected row's slot or air group, -1 none.
int32_t Selected() {
  const int32_t row = gAirList.selected;
  // The list index is a row, not a slot: if slots 0 and 3 are in use, row 1 gives slot 3.
  return row >= 0 && row < gAirList.count ? gPickListIndex[row] : -1;
}
const AircraftSlot* SelectedSlot() {
  const int32_t k = Selected();
  // Gives null in formation mode, as SelectedGroup does in aircraft mode, so at most one of the
  // two finds a record.
  return !Formations() && k >= 0 && k < kAircraftSlotsPerUnit && BrgShip() != nullptr ? &BrgShip()->aircraft[k] : nullptr;
}
const AirGroup* SelectedGroup() {
  const int32_t g = Selected();
  return Formations() && g >= 0 && g < kAirGroupsPerSide ? &gAirGroups[gPlayerSide & 1][g] : nullptr;
}

const char* DeckName(Control*) { return kDeckStates[DeckState()]; }
const char* ReadyTime(Control*) {
  const Ship* s = BrgShip();
  // A missing ship or a negative countdown shows as zero.
  const int32_t t = s == nullptr || s->readyCountdown < 0 ? 0 : s->readyCountdown;
  // Splits the countdown by 60, so 125 shows as "02:05". The first part wraps at 100 to stay two
  // digits wide.
  std::snprintf(gText, sizeof gText, "%02d:%02d", static_cast<int>(t / 60 % 100), static_cast<int>(t % 60));
  return gText;
}
const char* DetailLabel(int32_t line) {
  if (Formations()) {
    static const char* const kGroup[5] = {"MISSION:", "PLANES:", "HEADING:", "RADIUS:", "TARGET:"};
    return kGroup[line];
  }
  static const char* const kSlot[5] = {"MISSION:", "ON DECK:", "IN HANGAR:", "", ""};
  // The fourth line is named after what the deck is doing. In state 0 the name is empty, and
  // DetailValue leaves the figure blank to match.
  return line == 3 ? kDeckCounts[DeckState()] : kSlot[line];
}
const char* MissionName(int32_t mission) {
  // Only missions 0 to 9 have a word. Any other number shows as "NONE".
  return mission >= 0 && mission < 10 ? WordText(kWordAirMission + mission) : "NONE";
}
const char* DetailValue(int32_t line) {
  // The order of the cases must match the label tables in DetailLabel, because label and value are
  // paired only by line number.
  if (const AirGroup* g = SelectedGroup()) {
    switch (line) {
      case 0: return MissionName(g->mission);
      case 1: return BrgDecimal(g->count);
      case 2: return BrgDigits(static_cast<int32_t>(g->heading), 3);
      case 3: return BrgDecimal(g->endurance);
      default: return TxtAirGroupTarget(static_cast<int16_t>(Selected()));
    }
  }
  if (const AircraftSlot* slot = SelectedSlot()) {
    switch (line) {
      // A slot's mission can hold the free marker too, so that is tested before the number is
      // looked up.
      case 0: return slot->mission == kAircraftSlotFree ? "NONE" : MissionName(slot->mission);
      case 1: return BrgDecimal(slot->onDeck);
      case 2: return BrgDecimal(slot->inHangar);
      case 3: return DeckState() == 0 ? "" : BrgDecimal(slot->readying);
      default: return "";
    }
  }
  return "";
}
template <int kLine>
const char* Label(Control*) {
  // Without a selected row the labels disappear along with their values.
  return gAirList.selected >= 0 ? DetailLabel(kLine) : "";
}
template <int kLine>
const char* Value(Control*) {
  return DetailValue(kLine);
}
const char* HangarCapacity(Control*) { return BrgShip() == nullptr ? "" : BrgDecimal(BrgShip()->hangarCapacity); }
const char* LaunchCapacity(Control*) { return BrgShip() == nullptr ? "" : BrgDecimal(BrgShip()->launchCapacity); }
const char* InHangar(Control*) { return BrgDecimal(PlanesInHangar()); }

RadioItem gModeItems[2] = {{27, 110, "AIRCRAFT", 0, 0}, {107, 110, "FORMATIONS", 0, 0}};
CtlRadioGroup gMode{{&gAirList, CTL_RADIO_GROUP}, 2, gModeItems, BrgAirListModeRadio};
constexpr BrgFrameRow kAirFrames[] = {{7, 50, 202, 84, "OPERATIONS"}};
constexpr BrgLabelRow kAirLabels[] = {{14, 59, "TYPE"},
                                      {14, 72, "READY TIME:"},
                                      {14, 351, "Hangar Capacity"},
                                      {14, 366, "Launch Capacity"},
                                      {14, 381, "PLANES IN HANGAR:"}};
constexpr BrgTextRow kAirTexts[] = {{90, 59, 198, DeckName},       {90, 72, 130, ReadyTime},
                                    {14, 259, 90, Label<0>},       {92, 259, 198, Value<0>},
                                    {14, 272, 90, Label<1>},       {92, 272, 198, Value<1>},
                                    {14, 285, 90, Label<2>},       {92, 285, 198, Value<2>},
                                    {14, 298, 90, Label<3>},       {92, 298, 198, Value<3>},
                                    {14, 311, 90, Label<4>},       {92, 311, 198, Value<4>},
                                    {150, 351, 198, HangarCapacity, CTL_ALIGN_RIGHT},
                                    {150, 366, 198, LaunchCapacity, CTL_ALIGN_RIGHT},
                                    {150, 381, 198, InHangar, CTL_ALIGN_RIGHT}};
// The chain runs from the title to the mode switch and the list, and the constructor hangs the
// fixed controls after the list. The list must therefore be defined before this object.
struct AirControls {
  CtlTitleBar title{{&gMode, CTL_TITLE_BAR}, "AIR OPS", nullptr};
  BrgStaticControls<1, 5, 15> fixed{kAirFrames, kAirLabels, kAirTexts};
  AirControls() { fixed.Link(&gAirList); }
};
AirControls gAirControls;

// The panel's draw hook: a list with rows always shows one selected.
void SelectFirstRow(View*, Control*, int32_t, InputEvent*) {
  // Rebuilding the list can drop the selection. Taking row 0 and asking for a redraw fills in the
  // details that were drawn without one.
  if (gAirList.selected < 0 && gAirList.count > 0) {
    gAirList.selected = 0;
    gBrgAirOpsPanel.redraw = -1;
  }
}

// ---------------------------------------------------------------------------
// CARGO and FUEL

struct StoresShown {
  // Seven four-byte members without padding, so BrgDrawCargoFuel can compare whole snapshots with
  // memcmp.
  int32_t capacity, supplies, troops;
  int32_t fuelCapacity, fuel, duration;
  float usage;
};
StoresShown gStores;

const char* Cargo(int32_t value) { return BrgDecimal(value); }
const char* CargoCapacity(Control*) { return Cargo(gStores.capacity); }
const char* CargoSupplies(Control*) { return Cargo(gStores.supplies); }
const char* CargoTroops(Control*) { return Cargo(gStores.troops); }
const char* FuelCapacity(Control*) { return Cargo(gStores.fuelCapacity); }
const char* FuelLeft(Control*) { return Cargo(gStores.fuel); }
const char* FuelDuration(Control*) { return Cargo(gStores.duration); }
const char* FuelUsage(Control*) {
  // Shares gText with ReadyTime, so the text is good only until either of them runs again.
  FbFormatUsage(gText, sizeof gText, gStores.usage);
  return gText;
}

constexpr BrgFrameRow kCargoFrames[] = {{94, 40, 145, 52, nullptr}, {226, 40, 277, 52, nullptr}, {343, 40, 394, 52, nullptr}};
constexpr BrgLabelRow kCargoLabels[] = {{33, 43, "CAPACITY:"}, {168, 43, "SUPPLIES:"}, {292, 43, "TROOPS:"}};
constexpr BrgTextRow kCargoTexts[] = {{95, 43, 144, CargoCapacity, CTL_ALIGN_RIGHT},
                                      {227, 43, 276, CargoSupplies, CTL_ALIGN_RIGHT},
                                      {344, 43, 393, CargoTroops, CTL_ALIGN_RIGHT}};
struct CargoControls {
  CtlTitleBar title{{nullptr, CTL_TITLE_BAR}, "CARGO", nullptr};
  BrgStaticControls<3, 3, 3> fixed{kCargoFrames, kCargoLabels, kCargoTexts};
  // The tables become controls first, and Link then chains them behind the title that the dialog
  // starts from.
  CargoControls() { fixed.Link(&title); }
};
CargoControls gCargoControls;

constexpr BrgFrameRow kFuelFrames[] = {
    {10, 44, 44, 56, nullptr}, {105, 44, 139, 56, nullptr}, {194, 44, 238, 56, nullptr}, {331, 44, 365, 56, nullptr}};
constexpr BrgLabelRow kFuelLabels[] = {{21, 32, "CAPACITY:"}, {115, 32, "REMAINING"}, {233, 32, "USAGE"},
                                       {342, 32, "DURATION"}, {49, 47, "TONS"},      {144, 47, "TONS"},
                                       {242, 47, "TONS/HOUR"}, {370, 47, "HOURS"}};
constexpr BrgTextRow kFuelTexts[] = {{11, 47, 43, FuelCapacity, CTL_ALIGN_RIGHT},
                                     {106, 47, 138, FuelLeft, CTL_ALIGN_RIGHT},
                                     {195, 47, 237, FuelUsage, CTL_ALIGN_RIGHT},
                                     {332, 47, 364, FuelDuration, CTL_ALIGN_RIGHT}};
struct FuelControls {
  CtlTitleBar title{{nullptr, CTL_TITLE_BAR}, "FUEL", nullptr};
  BrgStaticControls<4, 8, 4> fixed{kFuelFrames, kFuelLabels, kFuelTexts};
  FuelControls() { fixed.Link(&title); }
};
FuelControls gFuelControls;

StoresShown LookStores() {
  const Ship* s = BrgShip();
  if (s == nullptr) return StoresShown{};
  // Duration is the fuel left divided by this hourly figure, cut to whole hours: 500 tons at 2.5
  // an hour last 200. A usage of 0 gives a duration of 0 and avoids the division.
  const float usage = BrgFuelUsage(gCurrentShip);
  return StoresShown{s->cargoCapacity,
                     s->supplies,
                     s->troops,
                     static_cast<int32_t>(s->fuelCapacity),
                     static_cast<int32_t>(s->fuel),
                     usage > 0.0f ? static_cast<int32_t>(s->fuel / usage) : 0,
                     usage};
}

}  // namespace

Dialog gBrgTorpedoPanel{429, 19, 211, 420, &gTorpTitle, &gScreenView, nullptr};
Dialog gBrgAirOpsPanel{429, 19, 211, 420, &gAirControls.title, &gScreenView, SelectFirstRow};
Dialog gBrgCargoPanel{0, 349, 429, 90, &gCargoControls.title, &gScreenView, nullptr};
Dialog gBrgFuelPanel{0, 349, 429, 90, &gFuelControls.title, &gScreenView, nullptr};

void BrgLinkTorpedoMounts() {
  const int32_t mounts = gCurrentShip >= 0 ? gShipTorpMountCount[gCurrentShip] : 0;
  Control* last = &gTorpAuto;
  // Cutting the chain here first drops the groups linked for the previous ship. Each Link then
  // returns the new end for the next group, so a ship with two mounts shows two groups and one
  // with six shows the first four.
  last->next = nullptr;
  if (mounts > 0) last = gGroup0.controls.Link(last);
  if (mounts > 1) last = gGroup1.controls.Link(last);
  if (mounts > 2) last = gGroup2.controls.Link(last);
  if (mounts > 3) gGroup3.controls.Link(last);
}

void BrgTorpedoActivate() {
  // With automatic combat on in the game options, the switch is locked. The items are shared, so
  // the lock applies to the other panels that use them too.
  gBrgAutoItems[0].disabled = gBrgAutoItems[1].disabled = gGameOptions.autoCombat != 0 ? 1 : 0;
  // Forgets what was shown, so the next BrgDrawTorpedo takes up the mounts of the ship now
  // current.
  for (MountShown& m : gMounts) m = MountShown{-1, -1, -1, -1};
}

void BrgDrawTorpedo() {
  for (int32_t k = 0; k < kTorpGroups; ++k) {
    const MountShown now = Look(k);
    // Each mount is compared on its own, but a single difference redraws the whole panel.
    if (std::memcmp(&now, &gMounts[k], sizeof now) == 0) continue;
    gMounts[k] = now;
    gBrgTorpedoPanel.redraw = -1;
  }
}

// Works as getter and setter for the AUTO and MANUAL switch. Choosing item 0 stores 1 in the
// ship's flag, and BrgAutoItem turns that back into item 0 for the radio.
int32_t BrgToggleAutoTorpedo(int32_t set, Control*, int32_t item) {
  if (BrgShip() == nullptr) return 0;
  uint8_t& automatic = gShipAutoFlags[gCurrentShip][kShipAutoTorpedoes];
  if (set != 0) {
    SndPlayEffect(9, 64, 64);
    automatic = item == 0 ? 1 : 0;
    // Switching to AUTO sets the control value of each mount to 1. Switching to MANUAL leaves the
    // mounts as they are.
    if (automatic == 1)
      for (int32_t k = 0; k < gShipTorpMountCount[gCurrentShip] && gShipTorpMounts[gCurrentShip] != nullptr; ++k)
        gShipTorpMounts[gCurrentShip][k].control = 1;
    gBrgTorpedoPanel.redraw = -1;
  }
  return BrgAutoItem(automatic);
}

// Fills the shared pick list for the current mode and records the slot or group behind each row.
// Without a ship the list ends up empty.
void BrgBuildAircraftPickList() {
  const Ship* s = BrgShip();
  int32_t rows = 0;
  if (s != nullptr && !Formations()) {
    for (int32_t k = 0; k < kAircraftSlotsPerUnit; ++k) {
      const uint8_t type = s->aircraft[k].type;
      if (type == kAircraftSlotFree) continue;
      // The type is checked against the nation's table before the name is read. An unknown type
      // still gets a row, with no name.
      const bool known = s->nation >= 0 && s->nation < kNationCount && type < gAircraftTypeCount[s->nation];
      std::snprintf(gPickListText[rows], kPickListTextBytes, "%s", known ? BrgUpper(gAircraftTypes[s->nation][type].name) : "");
      gPickListIndex[rows++] = static_cast<int16_t>(k);
    }
  } else if (s != nullptr) {
    const int32_t side = gPlayerSide & 1;
    for (int32_t g = 0; g < kAirGroupsPerSide && rows < kPickListRows; ++g) {
      const AirGroup& group = gAirGroups[side][g];
      // Only groups whose home is the current ship are listed, not those of the whole side.
      if (group.state == kAirSlotFree || group.homeUnit != gCurrentShip) continue;
      const bool known = group.nation >= 0 && group.nation < kNationCount && group.type >= 0 &&
                         group.type < gAircraftTypeCount[group.nation];
      std::snprintf(gPickListText[rows], kPickListTextBytes, "%d %s", static_cast<int>(g),
                    known ? BrgUpper(gAircraftTypes[group.nation][group.type].name) : "");
      gPickListIndex[rows++] = static_cast<int16_t>(g);
    }
  }
  gAirList.count = rows;
  // A selection past the new end is dropped, and SelectFirstRow then chooses row 0 if there are
  // rows. One still in range is kept by number, even if another record now stands there.
  if (gAirList.selected >= rows) gAirList.selected = -1;
  gBrgAirOpsPanel.redraw = -1;
}

void BrgAirOpsActivate() {
  gAir = AirShown{-1, -1, -1, -1, -1, -1};
  // -2 serves as "not seen yet", so the first pass in formation mode rebuilds the list.
  for (int32_t& g : gGroupSeen) g = -2;
  gAirList.selected = -1;
  gAirList.top = 0;
  BrgBuildAircraftPickList();
}

void BrgDrawAirOps() {
  const Ship* s = BrgShip();
  if (s == nullptr) return;
  if (Formations()) {
    // All groups are gone through before rebuilding, so several changes in one pass cost a single
    // rebuild.
    bool rebuild = false;
    for (int32_t g = 0; g < kAirGroupsPerSide; ++g) {
      const int32_t state = gAirGroups[gPlayerSide & 1][g].state;
      if (state != gGroupSeen[g]) rebuild = true;
      gGroupSeen[g] = state;
    }
    if (rebuild) BrgBuildAircraftPickList();
  }
  // Taken after a possible rebuild, so it holds the selection as the rebuild left it.
  const AirShown now{DeckState(), s->readyCountdown, gAirList.selected, s->hangarCapacity, s->launchCapacity,
                     PlanesInHangar()};
  if (std::memcmp(&now, &gAir, sizeof now) == 0) return;
  gAir = now;
  gBrgAirOpsPanel.redraw = -1;
}

int32_t BrgAirListModeRadio(int32_t set, Control*, int32_t item) {
  if (set != 0) {
    SndPlayEffect(9, 64, 64);
    gAopListMode = item == 1 ? 1 : 0;
    // Rows mean something different in the other mode, so the old selection cannot carry over. The
    // mode must already be set when the list is rebuilt, because the builder reads it.
    gAirList.selected = -1;
    BrgBuildAircraftPickList();
    if (Formations())
      for (int32_t& g : gGroupSeen) g = -2;
  }
  return gAopListMode;
}

// Estimates hourly use from the ordered speed, not the speed being made, so the figures change as
// soon as an order is given.
float BrgFuelUsage(int16_t ship) {
  const Ship& s = gShips[ship];
  // A ship ordered to stop still counts as using 1 ton an hour, which also keeps the duration
  // finite.
  if (s.orderedSpeed <= 0) return 1.0f;
  // A class without a cruise speed burns at its consumption alone.
  if (s.cruiseSpeed <= 0) return s.fuelPerHour;
  // Use grows in proportion to speed: ordered 30 with a cruise speed of 15 and 4 tons an hour
  // gives 8.
  return static_cast<float>(s.orderedSpeed) / static_cast<float>(s.cruiseSpeed) * s.fuelPerHour;
}

// Marks the stores as never shown, so the next BrgDrawCargoFuel finds a difference and asks for a
// redraw.
void BrgCargoFuelReset() { gStores = StoresShown{-1, -1, -1, -1, -1, -1, -1.0f}; }

void BrgDrawCargoFuel() {
  const StoresShown now = LookStores();
  if (std::memcmp(&now, &gStores, sizeof now) == 0) return;
  gStores = now;
  // One snapshot serves both CARGO and FUEL, so the redraw goes to whichever sub-panel is current,
  // if there is one.
  if (gBrgSubPanel != nullptr) gBrgSubPanel->redraw = -1;
}
