// The pop-ups of the air war on the map: the AIR FORMATION REPORT of an air
// group (with RECALL for an own group still on its mission, and its
// confirmation) and the AIRCRAFT REPORT of an aircraft in flight.
#include <cctype>
#include <cstdio>

#include "core/txt.h"
#include "core/world/db.h"
#include "core/world/world.h"
#include "map/map.h"
#include "map/map_report_layout.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "sim/air.h"

namespace {

// Runs the report pop-ups for a picked air group or aircraft and carries out a recall. Each report
// is a table of labels and value functions, and these functions look up the picked item through
// gMapPopupSide and gMapPickIndex each time they are called. Both variables must therefore be set
// before a report runs. All values are formatted into one shared buffer. A recall passes through
// two dialogs, the report and then the confirmation, before the group's state changes.
constexpr int32_t kRecallResult = -3;
constexpr int32_t kConfirmYes = 2;
constexpr int16_t kBaseUnitFirst = 200;

// Shared by all the value functions, so a returned text lasts only until the next one is asked
// for. Longer texts are cut to 39 characters.
char gText[40];

// Null becomes an empty text. The argument must not be gText itself, since snprintf does not allow
// its source and destination to overlap.
const char* Copy(const char* text) {
  std::snprintf(gText, sizeof gText, "%s", text != nullptr ? text : "");
  return gText;
}
const char* Digits(int32_t value, int32_t digits) {
  MapFormatDigits(gText, sizeof gText, value, digits);
  return gText;
}

// Any value but 1 counts as side 0, which keeps the index into gAirGroups valid.
int32_t PopupSide() { return gMapPopupSide == 1 ? 1 : 0; }
const AirGroup& PickedGroup() {
  // A pick out of range, such as -1 for nothing picked, falls back to slot 0, so that there is
  // always a group to refer to.
  const int32_t g = gMapPickIndex >= 0 && gMapPickIndex < kAirGroupsPerSide ? gMapPickIndex : 0;
  return gAirGroups[PopupSide()][g];
}
const Flight& PickedFlight() {
  return gFlights[gMapPickIndex >= 0 && gMapPickIndex < kFlightSlots ? gMapPickIndex : 0];
}
const char* TypeName(int8_t nation, int8_t type) {
  const AircraftType* t = DbAircraftType(nation, type);
  return t != nullptr ? t->name : "";
}
bool ValidBase(int32_t b) { return b >= 0 && b < kMaxBases; }
bool ValidShip(int32_t s) { return s >= 0 && s < kMaxShips; }

// The name of a group's home: its base, or its ship as the viewer knows it.
const char* HomeName(int16_t home, int16_t viewer, bool shipsOwnName) {
  // Base homes are stored from 200 up: 205 gives base 5. A ship number such as 12 gives -188 here,
  // fails the test and goes on to the ship lookup.
  if (ValidBase(home - kBaseUnitFirst)) return gBases[home - kBaseUnitFirst].name;
  if (!ValidShip(home)) return "";
  return shipsOwnName ? gShips[home].name : TxtShipLabel(viewer, home);
}

const char* GroupType(Control*) { return Copy(TypeName(PickedGroup().nation, PickedGroup().type)); }
const char* GroupPlanes(Control*) {
  std::snprintf(gText, sizeof gText, "%d", static_cast<int>(PickedGroup().count));
  return gText;
}
const char* GroupMission(Control*) {
  // Indexed by the mission number, so the order of the words must follow the AIRMISSION values.
  static constexpr const char* kMissions[] = {"TRANSFER",        "FIGHTER",        "SEARCH",         "ASW",
                                              "LEVEL BOMB LAND", "LEVEL BOMB SHIP", "DIVE BOMB LAND", "DIVE BOMB SHIP",
                                              "TORPEDO BOMB",    "SHADOW"};
  const uint8_t m = PickedGroup().mission;
  return Copy(m < sizeof kMissions / sizeof kMissions[0] ? kMissions[m] : "");
}
const char* GroupRadius(Control*) {
  // Endurance is split as minutes: 135 shows as 02:15. The remainder by 100 holds the hours to two
  // digits, so 6000 minutes shows as 00:00.
  const int32_t left = PickedGroup().endurance;
  std::snprintf(gText, sizeof gText, "%02d:%02d", static_cast<int>(left / 60 % 100), static_cast<int>(left % 60));
  return gText;
}
const char* GroupHeading(Control*) { return Digits(static_cast<int32_t>(PickedGroup().heading), 3); }
const char* GroupTarget(Control*) {
  const AirGroup& g = PickedGroup();
  const int16_t viewer = static_cast<int16_t>(gPlayerSide);
  // Tested before the mission, because a returning group shows its home whatever it was sent to
  // do.
  if (g.flightState == AIRSTATE_RTB) {
    std::snprintf(gText, sizeof gText, "RTB %s", HomeName(g.homeUnit, viewer, false));
    return gText;
  }
  switch (g.mission) {
    case AIRMISSION_TRANSFER: {
      const int16_t home = g.homeUnit;
      // A transfer whose home is a ship shows that ship's own home base; with no valid base the
      // text is empty.
      if (ValidBase(home - kBaseUnitFirst)) return Copy(gBases[home - kBaseUnitFirst].name);
      return Copy(ValidShip(home) && ValidBase(gShips[home].homeBase) ? gBases[gShips[home].homeBase].name : "");
    }
    case AIRMISSION_FIGHTER:
      return Copy(g.flightState == AIRSTATE_ESCORT ? "ESCORT" : HomeName(g.homeUnit, viewer, true));
    case AIRMISSION_LEVEL_BOMB_LAND:
    case AIRMISSION_DIVE_BOMB_LAND:
      return Copy(ValidBase(g.target) ? gBases[g.target].name : "");
    case AIRMISSION_LEVEL_BOMB_SHIP:
    case AIRMISSION_DIVE_BOMB_SHIP:
    case AIRMISSION_TORPEDO_BOMB:
      // The two flight states go first, as they replace the contact number. For these missions the
      // target is printed as a contact number, while the land missions use the same field as a
      // base index and SHADOW uses it as a ship index.
      if (g.flightState == AIRSTATE_SWEEP) return Copy("SEARCHING");
      if (g.flightState == AIRSTATE_POINTSTRIKE) return Copy("PATROL/SWEEP");
      std::snprintf(gText, sizeof gText, "CONTACT %d", static_cast<int>(g.target));
      return gText;
    case AIRMISSION_SHADOW:
      return Copy(ValidShip(g.target) ? TxtShipLabel(static_cast<int16_t>(PopupSide()), g.target) : "");
    default:
      return Copy("");
  }
}

const MapReportRow kGroupRows[] = {{"TYPE", GroupType},       {"PLANES:", GroupPlanes}, {"MISSION", GroupMission},
                                   {"RADIUS", GroupRadius},   {"Heading", GroupHeading}, {"Target", GroupTarget}};

const char* FlightType(Control*) {
  Copy(TypeName(PickedFlight().nation, PickedFlight().type));
  // Works on the copy in gText, since the type name itself is const. The cast to unsigned char is
  // needed because toupper is undefined for negative char values other than EOF.
  for (char* c = gText; *c != '\0'; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  return gText;
}
const char* FlightHeading(Control*) { return Digits(static_cast<int32_t>(PickedFlight().heading), 3); }
const char* FlightSpeed(Control*) { return Digits(PickedFlight().speed, 3); }
const char* FlightHeight(Control*) {
  std::snprintf(gText, sizeof gText, "%d", static_cast<int>(PickedFlight().altitude));
  return gText;
}
const char* FlightTarget(Control*) {
  const Flight& f = PickedFlight();
  // The mode tells what the target number means: a ship in the approach and attack run, a base in
  // a base attack. In other modes it is not read at all.
  switch (f.mode) {
    case FLIGHTMODE_APPROACH:
    case FLIGHTMODE_ATTACK_RUN:
      return Copy(ValidShip(f.target) ? TxtShipLabel(static_cast<int16_t>(gPlayerSide), f.target) : "NONE");
    case FLIGHTMODE_BASE_ATTACK:
      return Copy(ValidBase(f.target) ? gBases[f.target].name : "NONE");
    default:
      return Copy("NONE");
  }
}

const MapReportRow kFlightRows[] = {{"TYPE", FlightType},
                                    {"Heading", FlightHeading},
                                    {"Speed", FlightSpeed},
                                    {"Target", FlightTarget},
                                    {"HEIGHT", FlightHeight}};

// The command's return value is what MapAirFormationReport compares with the result of Run.
CtlButton gRecall{{nullptr, CTL_BUTTON}, 74, 163, 58, "RECALL", [](Control*) { return kRecallResult; }, 0, 0, 0};
MapReport gGroupReport("AIR FORMATION REPORT", kGroupRows, 6, 226, 208);
MapReport gRecallReport("AIR FORMATION REPORT", kGroupRows, 6, 226, 208, &gRecall);
MapReport gFlightReport("AIRCRAFT REPORT", kFlightRows, 5, 226, 208);

// The chain is written from its tail, because each control holds the address of the next, which
// must already be declared. The dialog starts at the label.
CtlButton gConfirmNo{{nullptr, CTL_BUTTON}, 190, 40, 58, "\x0bNO", CmdCancel, 0xFF00 | 'N', 0, 0};
CtlButton gConfirmYes{{&gConfirmNo, CTL_BUTTON}, 70, 40, 58, "\x0bYES", [](Control*) { return kConfirmYes; },
                      0xFF00 | 'Y', 0, 0};
CtlLabel gConfirmText{{&gConfirmYes, CTL_LABEL}, 115, 16, "CONFIRM RECALL", 0, 0};
Dialog gConfirmRecall{200, 100, 319, 70, &gConfirmText, nullptr, nullptr};

}  // namespace

Dialog& MapAirFormationReportDialog(bool recall) { return recall ? gRecallReport.dialog() : gGroupReport.dialog(); }
Dialog& MapAircraftReportDialog() { return gFlightReport.dialog(); }
Dialog& MapConfirmRecallDialog() { return gConfirmRecall; }

void MapAirFormationReport() {
  // Repeats the limits of PickedGroup, so the group that is recalled is the one the report shows,
  // but as a reference that can be changed.
  AirGroup& g = gAirGroups[PopupSide()][gMapPickIndex >= 0 && gMapPickIndex < kAirGroupsPerSide ? gMapPickIndex : 0];
  // An enemy group, or one already on its way home, gets the report without RECALL.
  if (PopupSide() != gPlayerSide || g.flightState == AIRSTATE_RTB) {
    gGroupReport.Run();
    return;
  }
  if (gRecallReport.Run() != kRecallResult) return;
  // The reference was taken before either dialog ran, so the order reaches the same group even if
  // the pick has changed meanwhile. Any answer but YES leaves it on its mission.
  if (DlgRunModal(&gConfirmRecall) == kConfirmYes) g.flightState = AIRSTATE_RTB;
}

void MapAircraftReport() { gFlightReport.Run(); }
