// Forming a task force at one of the player's ports: the mission, the ships
// and the flagship in three dialogs, then a target (a base or a point at
// sea) in a target pane; the new task force sails from the base's approach.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/snd.h"
#include "core/world/geo_land.h"
#include "core/world/rand.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "map/fb_parts.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/vid.h"
#include "platform/gfx.h"
#include "platform/ui_common.h"
#include "sim/dmg.h"
#include "sim/nav.h"
#include "sim/tf.h"

// Forms a task force in two stages that share the globals below. FbFormTaskForceDialog runs the
// modal dialogs, leaves mission, candidates, name and flagship in those globals and returns the
// target pane to open, or 0 for none. A row chosen in that pane, or a pick on the map, then
// reaches FbTargetSelect, which hands a point and a base to TfCreate. A candidate's list field, 1
// for available and 2 for the new force, decides which ships sail, and the list box texts are
// rebuilt from it. TfCreate reads the same globals, so they must survive while the pane is open.
FbCandidate gFbCandidates[kMaxShips];
int32_t gFbCandidateCount = 0;
int32_t gFbPendingMission = 0;
int32_t gFbChosenFlagship = -1;
char gFbNewName[18];

namespace {

constexpr int32_t kRowBytes = 22;
constexpr int32_t kMaxTfShips = 14;
// The order in which FbFormCandidates lists the types, CV first and TR last going by kTypeAbbrev.
// Each type has to stand here once: a repeated one would enter its ships twice, a missing one
// would never be offered.
constexpr int8_t kTypeOrder[kShipTypeCount] = {5, 0, 1, 2, 3, 4, 7, 6};
constexpr const char* kTypeAbbrev[kShipTypeCount] = {"BB ", "CA ", "CL ", "CL ", "DD ", "CV ", "TR ", "CS "};

char gAvailableText[kMaxShips][kRowBytes];
char gTfText[kMaxShips][kRowBytes];
int32_t gAvailableEntry[kMaxShips];
int32_t gTfEntry[kMaxShips];
int32_t gFlagShip[kMaxShips];  // the ship of each FLAGSHIP row

int32_t PlayerSide() { return gPlayerSide & 1; }

// Keeps unsuitable types out of the AVAILABLE SHIPS list before the player sees it.
// TfValidateMission later tests the chosen ships as a group.
bool Barred(int32_t mission, int32_t type) {
  const bool cv = type == SHIPTYPE_CV, cs = type == SHIPTYPE_CS, tr = type == SHIPTYPE_TR;
  switch (mission) {
    case TFMISSION_BOMBARD:
    case TFMISSION_SURFACE_ATTACK:
    case TFMISSION_DEFEND_BASE:
      return cv || cs || tr;
    case TFMISSION_TRANSPORT:
      return cv;
    case TFMISSION_CARRIER_OPS:
      return tr;
    default:
      return false;
  }
}

// TF MISSION.
int32_t MissionRadio(int32_t set, Control*, int32_t value) {
  // A zero set only asks for the current choice. Otherwise the value is stored unchanged and later
  // compared with the TFMISSION_ constants, so the radio items must keep the order of those
  // constants.
  if (set != 0) {
    gFbPendingMission = value;
    SndPlayEffect(8, 64, 64);
  }
  return gFbPendingMission;
}
// The literal is split after \x0b where the next letter is a hex digit: in one piece, the B of
// BOMBARDMENT would be read as part of the escape. T is no hex digit, so TRANSPORT needs no split.
RadioItem gMissionItems[5] = {{30, 40, "\x0b" "BOMBARDMENT", 0, 0}, {30, 57, "\x0bTRANSPORT", 0, 0},
                              {30, 74, "SURFACE \x0b" "ACTION", 0, 0}, {30, 91, "\x0b" "DEFEND BASE", 0, 0},
                              {30, 108, "\x0b" "CARRIER OPS", 0, 0}};
// Controls are declared from the tail of the chain to its head, because each one stores the
// address of the next. The dialog itself points at the title bar, the head.
CtlButton gMissionOk{{nullptr, CTL_BUTTON}, 110, 135, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gMissionCancel{{&gMissionOk, CTL_BUTTON}, 22, 135, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlRadioGroup gMissionRadio{{&gMissionCancel, CTL_RADIO_GROUP}, 5, gMissionItems, MissionRadio};
CtlFrame gMissionFrame{{&gMissionRadio, CTL_FRAME}, 18, 34, 172, 126, nullptr};
CtlTitleBar gMissionTitle{{&gMissionFrame, CTL_TITLE_BAR}, "TF MISSION", CmdCancel};
Dialog gMissionDialog{225, 140, 191, 165, &gMissionTitle, nullptr, nullptr};

// NEW TASK FORCE.
int32_t AddShip(Control*, int32_t row);
int32_t DropShip(Control*, int32_t row);
CtlButton gNewOk{{nullptr, CTL_BUTTON}, 300, 200, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gNewCancel{{&gNewOk, CTL_BUTTON}, 220, 200, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlField gNewName{{&gNewCancel, CTL_TEXT_FIELD}, 20, 200, 150, sizeof gFbNewName, gFbNewName, nullptr, 0, 0, 0, 0, 0,
                  nullptr};
CtlLabel gNewNameLabel{{&gNewName, CTL_LABEL}, 20, 188, "TASK FORCE NAME", 0, 0};
CtlListBox gTfList{{&gNewNameLabel, CTL_LIST_BOX}, 210, 46, 167, gTfText[0], kRowBytes, 0, DropShip};
CtlListBox gAvailableList{{&gTfList, CTL_LIST_BOX}, 15, 46, 167, gAvailableText[0], kRowBytes, 0, AddShip};
CtlLabel gTfLabel{{&gAvailableList, CTL_LABEL}, 210, 34, "TASK FORCE", 0, 0};
CtlLabel gAvailableLabel{{&gTfLabel, CTL_LABEL}, 15, 34, "AVAILABLE SHIPS", 0, 0};
CtlTitleBar gNewTitle{{&gAvailableLabel, CTL_TITLE_BAR}, "NEW TASK FORCE", CmdCancel};
Dialog gNewDialog{120, 115, 406, 231, &gNewTitle, nullptr, nullptr};

// FLAGSHIP.
int32_t PickFlagship(Control*, int32_t row);
// Shows the same text rows as the TASK FORCE list, so whatever fills gTfText must also fill
// gFlagShip row by row.
CtlListBox gFlagList{{nullptr, CTL_LIST_BOX}, 20, 46, 167, gTfText[0], kRowBytes, 0, PickFlagship};
CtlLabel gFlagText{{&gFlagList, CTL_LABEL}, 50, 32, "SELECT FLAGSHIP", 0, 0};
CtlTitleBar gFlagTitle{{&gFlagText, CTL_TITLE_BAR}, "FLAGSHIP:", nullptr};
Dialog gFlagDialog{208, 115, 215, 231, &gFlagTitle, nullptr, nullptr};

int32_t PickFlagship(Control*, int32_t row) {
  // gFlagShip can hold stale ships from an earlier, longer list, so a row past the current count
  // is refused.
  if (row < 0 || row >= gFlagList.count) return 0;
  gFbChosenFlagship = gFlagShip[row];
  return -1;
}


int32_t CountIn(uint8_t list) {
  int32_t n = 0;
  for (int32_t i = 0; i < gFbCandidateCount; ++i) n += gFbCandidates[i].list == list ? 1 : 0;
  return n;
}
// The entry of the row-th candidate of a list, -1 past its end.
int32_t EntryOf(uint8_t list, int32_t row) {
  // The row is counted down only on entries of the wanted list, since && skips the decrement on
  // the others. With lists 1, 2, 1 and row 1, entry 0 lowers row to 0, entry 1 is passed over and
  // entry 2 is returned.
  for (int32_t i = 0; i < gFbCandidateCount; ++i)
    if (gFbCandidates[i].list == list && row-- == 0) return i;
  return -1;
}
int32_t Move(uint8_t from, int32_t row, uint8_t to) {
  const int32_t entry = EntryOf(from, row);
  if (entry < 0) return 0;
  // The count is taken before the move, so with 13 ships the 14th still goes in and a 15th is
  // refused. Moves back to the available list are not limited.
  if (to == 2 && CountIn(2) >= kMaxTfShips) {
    gDlgKeepScreen = 255;
    UiMessageBox("MAXIMUM OF 14 SHIPS", "PER TASK FORCE.", "");
    gDlgKeepScreen = 0;
    return 0;
  }
  gFbCandidates[entry].list = to;
  FbTfRebuildLists();
  gNewDialog.redraw = -1;
  SndPlayEffect(8, 64, 64);
  return 0;
}
int32_t AddShip(Control*, int32_t row) { return Move(1, row, 2); }
int32_t DropShip(Control*, int32_t row) { return Move(2, row, 1); }

int32_t ToTarget(Control*, int32_t row) { return FbTargetSelect(nullptr, row); }

}  // namespace

// Packs both lists in candidate order, the order in which EntryOf counts, so a clicked row finds
// the ship whose text it shows. It has to run after each change to a list field or to the
// candidates.
void FbTfRebuildLists() {
  int32_t a = 0, t = 0;
  for (int32_t i = 0; i < gFbCandidateCount; ++i) {
    const FbCandidate& c = gFbCandidates[i];
    if (c.list == 1) {
      std::snprintf(gAvailableText[a], kRowBytes, "%s", c.text);
      gAvailableEntry[a++] = i;
    } else if (c.list == 2) {
      std::snprintf(gTfText[t], kRowBytes, "%s", c.text);
      gFlagShip[t] = c.ship;
      gTfEntry[t++] = i;
    }
  }
  gAvailableList.count = a;
  gTfList.count = gFlagList.count = t;
}

// Offers the ships docked at the current base that have arrived, hold at least half their fuel,
// are at most 40 percent destroyed and suit the mission. With a capacity of 1000, 500 is enough
// and 499 is not. The mission must be chosen first, as Barred reads it here.
void FbFormCandidates() {
  gFbCandidateCount = 0;
  const int32_t base = FbCurrentBase();
  const int32_t side = PlayerSide();
  for (int8_t type : kTypeOrder) {
    // gSideShipRange holds the first and last ship of each side, both included. A negative first
    // index means no ships and ends the loop at once.
    for (int32_t i = gSideShipRange[2 * side]; i >= 0 && i <= gSideShipRange[2 * side + 1] && i < gShipCount; ++i) {
      const Ship& s = gShips[i];
      if (s.type != type || s.status != SHIPSTATUS_DOCKED || s.homeBase != base || s.arrivalDelay != 0 ||
          s.fuel < s.fuelCapacity / 2.0f || Barred(gFbPendingMission, type) ||
          DmgPercentDestroyed(static_cast<int16_t>(i)) > 40.0f)
        continue;
      FbCandidate& c = gFbCandidates[gFbCandidateCount++];
      c.ship = i;
      c.list = 1;
      // The L marks a ship with troops or supplies aboard, the same test by which
      // TfValidateMission accepts a transport mission.
      std::snprintf(c.text, sizeof c.text, "%s%s%s", s.troops > 0 || s.supplies > 0 ? "L" : "  ", kTypeAbbrev[type & 7],
                    s.name);
      for (char* p = c.text; *p != 0; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    }
  }
  FbTfRebuildLists();
}

// Borrows the FLAGSHIP dialog for a force already at sea. The candidates are dropped and the other
// two lists emptied because gTfText and gFlagShip are overwritten with the caller's ships.
int32_t FbAskFlagship(const int16_t* ships, int32_t count) {
  gFbCandidateCount = 0;
  gTfList.count = gAvailableList.count = 0;
  for (int32_t r = 0; r < count && r < kMaxShips; ++r) {
    const Ship& s = gShips[ships[r]];
    std::snprintf(gTfText[r], kRowBytes, "%s%s", kTypeAbbrev[s.type & 7], s.name);
    for (char* p = gTfText[r]; *p != 0; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    gFlagShip[r] = ships[r];
  }
  gFlagList.count = count;
  gFbChosenFlagship = -1;
  if (VidDisplayUp()) DlgRunModal(&gFlagDialog);
  // Without a display, or when the dialog ends with no choice, the first ship is taken, so the
  // caller must pass at least one.
  return gFbChosenFlagship >= 0 ? gFbChosenFlagship : ships[0];
}

// Returns -1 for a valid force and 0 after showing the fault. Some rules forbid a type, and a
// single such ship is enough to fail; others ask for at least one ship of a kind, which is known
// only after the whole loop.
int32_t TfValidateMission() {
  const char* fault = nullptr;
  bool satisfied = false;
  const int32_t m = gFbPendingMission;
  if (CountIn(2) == 0) fault = "NO SHIPS IN TASKFORCE";
  // The loop stops at the first fault, so the player is shown one message at a time.
  for (int32_t i = 0; fault == nullptr && i < gFbCandidateCount; ++i) {
    if (gFbCandidates[i].list != 2) continue;
    const Ship& s = gShips[gFbCandidates[i].ship];
    const bool cv = s.type == SHIPTYPE_CV, cs = s.type == SHIPTYPE_CS, tr = s.type == SHIPTYPE_TR;
    if (m == TFMISSION_BOMBARD) {
      if (cv) fault = "CV NOT ALLOWED IN BOMBARDMENT MISSION.";
      satisfied = satisfied || s.type == SHIPTYPE_BB || s.type == SHIPTYPE_CA;
    } else if (m == TFMISSION_TRANSPORT) {
      if (cv) fault = "CV NOT ALLOWED IN TRANSPORT MISSION.";
      satisfied = satisfied || s.troops > 0 || s.supplies > 0;
    } else if (m == TFMISSION_SURFACE_ATTACK || m == TFMISSION_DEFEND_BASE) {
      if (cv || cs || tr)
        fault = m == TFMISSION_SURFACE_ATTACK ? "CV/CS/TR NOT ALLOWED IN SURFACE ATTACK MISSION."
                                              : "CV/CS/TR NOT ALLOWED IN DEFEND BASE MISSION.";
      // These two missions need no special type, so one permitted ship satisfies them.
      satisfied = true;
    } else if (m == TFMISSION_CARRIER_OPS) {
      satisfied = satisfied || cv || cs;
    }
  }
  if (fault == nullptr && !satisfied) {
    fault = m == TFMISSION_BOMBARD     ? "BOMBARDMENT MISSION MUST INCLUDE A BB OR CA."
            : m == TFMISSION_TRANSPORT ? "MISSION MUST INCLUDE A SHIP WITH SUPPLIES/TROOPS"
                                       : "CARRIER OPS MISSION MUST INCLUDE A CV OR CS.";
  }
  if (fault == nullptr) return -1;
  UiMessageBox("ERROR!", "INVALID TASKFORCE:", fault);
  return 0;
}

// A flagship of -1 marks a free slot. The slot is not reserved while the dialogs are open;
// TfCreate searches again and claims it by setting the flagship.
int32_t FbFreeTfSlot() {
  for (int32_t t = 0; t < kTaskForcesPerSide; ++t)
    if (gTaskForces[PlayerSide()][t].flagship == -1) return t;
  return -1;
}

int32_t FbFormTaskForceDialog(Control*) {
  SndPlayEffect(8, 64, 64);
  if (FbCurrentBase() < 0 || DlgRunModal(&gMissionDialog) != DLG_RESULT_OK) return 0;
  FbFormCandidates();
  const int32_t slot = FbFreeTfSlot();
  if (slot < 0) return 0;
  // Suggests a name from the slot, which the player may edit. Slot 0 gives TF01 for side 1, from
  // 101 % 100, and TFA for the other side; slot 2 gives TF03 and TFC.
  if (PlayerSide() == 1) {
    std::snprintf(gFbNewName, sizeof gFbNewName, "TF%02d", (101 + slot) % 100);
  } else {
    std::snprintf(gFbNewName, sizeof gFbNewName, "TF%c", static_cast<char>('A' + slot));
  }
  // After a fault the dialog opens again with the ships still chosen, because the candidates are
  // not rebuilt inside the loop.
  do {
    if (DlgRunModal(&gNewDialog) != DLG_RESULT_OK) return 0;
  } while (TfValidateMission() == 0);
  // The FLAGSHIP dialog has no cancel control and is repeated until a row is picked.
  // TfValidateMission has already refused an empty force, so there is a row to pick.
  gFbChosenFlagship = -1;
  while (gFbChosenFlagship < 0) DlgRunModal(&gFlagDialog);
  const int32_t side = PlayerSide();
  switch (gFbPendingMission) {
    case TFMISSION_BOMBARD:
      FbBuildBaseList(1 - side, -1, 0);
      gMapClickMode = MAPMODE_PICK_ENEMY_BASE;
      return FBRIGHT_SELECT_BASE;
    case TFMISSION_TRANSPORT:
      FbBuildBaseList(side, FbCurrentBase(), 1);
      gMapClickMode = MAPMODE_PICK_OWN_BASE;
      return FBRIGHT_SELECT_BASE;
    case TFMISSION_DEFEND_BASE:
      FbBuildBaseList(side, -1, 3);
      gMapClickMode = MAPMODE_PICK_OWN_BASE;
      return FBRIGHT_SELECT_BASE;
    default:
      // Surface attack and carrier operations aim at a point at sea, so old plot points are
      // cleared before the player sets a new one.
      gPlotCount = 0;
      gMapClickMode = MAPMODE_POSITION_SEA;
      return FBRIGHT_NEW_TF_POSITION;
  }
}

// Fills the pane's list and maps each row to its base in gPickListIndex. Mode 0 takes the side's
// bases with a bombardTarget, mode 1 bases of either side with a keyBase, and mode 3 all bases of
// the side; in each case the state must be 0.
int32_t FbBuildBaseList(int32_t side, int32_t skip, int32_t mode) {
  int32_t rows = 0;
  for (int32_t i = 0; i < gBaseCount && i < kMaxBases; ++i) {
    const Base& b = gBases[i];
    // The nation is checked against its range before it is used as an index into gNationSide.
    const bool sideOk = mode == 1 || (b.nation >= 0 && b.nation < kNationCount && gNationSide[b.nation] == side);
    const bool flagOk = mode == 0 ? b.bombardTarget != -1 : mode == 1 ? b.keyBase != -1 : true;
    if (b.state != 0 || !sideOk || i == skip || !flagOk) continue;
    std::snprintf(gPickListText[rows], kPickListTextBytes, "%s", b.name);
    for (char* p = gPickListText[rows]; *p != 0; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    gPickListIndex[rows++] = static_cast<int16_t>(i);
  }
  // Clears the rows left from a longer list. With 10 bases and 3 rows, entries 3 to 9 become -1,
  // as far as the array reaches, and FbTargetSelect refuses them.
  for (int32_t i = rows; i < gBaseCount && i < kPickListRows; ++i) gPickListIndex[i] = -1;
  gMapPaneList.count = rows;
  return rows;
}

// Returns the pane to go back to on every path, so a row without a base closes the target pane and
// creates nothing. For missions to sea the row is ignored and the first plotted point is used.
int32_t FbTargetSelect(Control*, int32_t row) {
  SndPlayEffect(8, 64, 64);
  const int32_t back = gFb.lastOrdinaryRight;
  const int32_t m = gFbPendingMission;
  if (m == TFMISSION_BOMBARD || m == TFMISSION_TRANSPORT || m == TFMISSION_DEFEND_BASE) {
    if (row < 0 || row >= kPickListRows || row >= gBaseCount) return back;
    const int32_t base = gPickListIndex[row];
    if (base < 0 || base >= gBaseCount) return back;
    TfCreate(gBases[base].approachX, gBases[base].approachY, base);
  } else {
    TfCreate(gPlotX[0], gPlotY[0], -1);
  }
  return back;
}

int32_t FbTargetCancel(Control*) {
  SndPlayEffect(7, 64, 64);
  return gFb.lastOrdinaryRight;
}

// Turns the dialogs' choices into a task force in the first free slot. It does nothing without a
// current base, a free slot or a valid flagship.
void TfCreate(int32_t x, int32_t y, int32_t target) {
  const int32_t base = FbCurrentBase();
  const int32_t slot = FbFreeTfSlot();
  const int32_t side = PlayerSide();
  if (base < 0 || slot < 0 || gFbChosenFlagship < 0 || gFbChosenFlagship >= gShipCount) return;
  TaskForce& tf = gTaskForces[side][slot];
  tf.searchSetting = 0;
  tf.capPercent = 0;
  // -1 marks an unused route point, so leftovers of the slot's former force are wiped before the
  // destination becomes point 0.
  for (TfRoutePoint& p : tf.route) p.x = p.y = -1;
  tf.computer = 1;
  tf.destX = tf.route[0].x = x;
  tf.destY = tf.route[0].y = y;
  std::memset(tf.name, 0, sizeof tf.name);
  // At most one byte less than the field is copied after clearing it, so the name stays
  // terminated.
  std::memcpy(tf.name, gFbNewName, std::min(sizeof tf.name - 1, std::strlen(gFbNewName)));
  const Base& home = gBases[base];
  for (int32_t i = 0; i < gFbCandidateCount; ++i) {
    if (gFbCandidates[i].list != 2) continue;
    Ship& s = gShips[gFbCandidates[i].ship];
    // A ship that sailed or sank while the dialogs were open stays out.
    if (s.status != SHIPSTATUS_DOCKED) continue;
    s.taskForce = static_cast<int16_t>(slot);
    s.status = SHIPSTATUS_OPERATIONAL;
    s.heading = side == 0 ? 180.0f : 300.0f;
    s.order = ORDER_FORMATION;
    // Scatters the ships around the approach point in steps of 100. A draw of 0 gives -100000,
    // 1500 gives +50000 and 1999 gives +99900.
    s.x = home.approachX + RandBelow(2000) * 100 - 100000;
    s.y = home.approachY + RandBelow(2000) * 100 - 100000;
    s.orderedSpeed = 0;
    if (gFbCandidates[i].ship == gFbChosenFlagship) {
      // The flagship is also the guide and the only ship that starts with speed; the others begin
      // with an ordered speed of 0.
      tf.flagship = tf.guide = static_cast<int16_t>(gFbChosenFlagship);
      s.orderedSpeed = s.speed = s.cruiseSpeed;
    }
  }
  if (tf.flagship < 0) return;
  tf.mission = static_cast<int8_t>(gFbPendingMission);
  tf.order = ORDER_FOLLOW_PLOT;
  const bool escort = gFbPendingMission == TFMISSION_TRANSPORT || gFbPendingMission == TFMISSION_CARRIER_OPS;
  // Spacing is stored in hundredths of a yard, as FbSetFormationDialog shows: 70000 is 700 yards
  // and 100000 is 1000.
  tf.spacing = escort ? 70000 : 100000;
  tf.formation = escort ? FORMATION_AA_DEFENSE : FORMATION_LINE_AHEAD;
  tf.missionBase = static_cast<int16_t>(gFbPendingMission == TFMISSION_SURFACE_ATTACK ||
                                                gFbPendingMission == TFMISSION_CARRIER_OPS
                                            ? -1
                                            : target);
  TfSetupFormation(static_cast<int16_t>(side), static_cast<int16_t>(slot));
  TfCheckShipHealth(static_cast<int16_t>(side), static_cast<int16_t>(slot));
  // The route: a mission bound for a base takes the preset route between the
  // two bases; the others a sea path to the point when the straight line
  // meets land.
  if (tf.missionBase >= 0) {
    TfPlotRoute(static_cast<int16_t>(side), static_cast<int16_t>(slot), static_cast<int16_t>(base),
                static_cast<int16_t>(target));
  } else if (tf.guide >= 0 && tf.guide < gShipCount &&
             GeoSeaLineClear(gShips[tf.guide].x, gShips[tf.guide].y, tf.route[0].x, tf.route[0].y) == 0) {
    NavFindPath(static_cast<int16_t>(slot), static_cast<int16_t>(side), tf.guide, tf.destX, tf.destY);
  }
  // The guide is range-checked again before it serves as an index, since TfSetupFormation and
  // TfCheckShipHealth have run since it was set.
  if (tf.guide >= 0 && tf.guide < gShipCount) tf.orderedSpeed = static_cast<int16_t>(gShips[tf.guide].cruiseSpeed);
}

// Points the map's shared target panes at this code, so a cancel returns to the last ordinary pane
// and a list row creates the force. The cast requires the title bar to be the first control of
// each pane.
void FbWireFormPane(int32_t mode) {
  if (mode == FBRIGHT_SELECT_BASE) {
    static_cast<CtlTitleBar*>(gMapSelectBasePane.controls)->close = FbTargetCancel;
    gMapPaneListCancel.callback = FbTargetCancel;
    gMapPaneList.select = ToTarget;
  } else if (mode == FBRIGHT_NEW_TF_POSITION) {
    static_cast<CtlTitleBar*>(gMapSetPositionPane.controls)->close = FbTargetCancel;
    gMapPositionCancel.callback = FbTargetCancel;
  }
}

// Completes the target from a click on the map. A pick of -1 means none; a sea position carries no
// row and passes -1, while a base pick is passed on as a list row. The pane's result is set only
// when there is a pane to return to.
void FbFormPick(int32_t mode, Dialog* pane) {
  if (gMapPickIndex == -1) return;
  int32_t result = 0;
  if (mode == FBRIGHT_NEW_TF_POSITION) result = FbTargetSelect(nullptr, -1);
  if (mode == FBRIGHT_SELECT_BASE && gMapPickIndex >= 0) result = FbTargetSelect(nullptr, gMapPickIndex);
  if (result != 0) pane->result = result;
}
