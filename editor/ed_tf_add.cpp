// ADD on the TASK FORCE screen: the mission, the ships chosen from those
// of the side in no task force, the flagship, the start position on the
// map and the destination, each step's CANCEL ending the command.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/world.h"
#include "editor/ed_class.h"
#include "editor/ed_frame.h"
#include "editor/ed_main.h"
#include "editor/ed_map.h"
#include "editor/ed_route.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "editor/ed_tf.h"
#include "platform/ctl.h"
#include "platform/ui_common.h"

namespace {

constexpr int32_t kSfxCommand = 6, kSfxPick = 8, kCentre = 64;
constexpr int32_t kMaxMembers = 14;
constexpr int32_t kRowBytes = 32;
// The values go into TaskForce::mission and equal the row numbers of gMissionItems. COMPLETED, 5,
// has no row there; EdTfApplyOrder stores that number when a task force is ordered back to base.
enum Mission : int32_t { BOMBARD, TRANSPORT, SURFACE_ATTACK, DEFEND_BASE, CARRIER_OPS, COMPLETED };
// EdTfAddCmd walks the types in this order, so the available list is grouped by type and, inside a
// type, by ship slot.
constexpr int32_t kTypeOrder[8] = {SHIPTYPE_CV, SHIPTYPE_BB, SHIPTYPE_CA, SHIPTYPE_CL,
                                   SHIPTYPE_CL2, SHIPTYPE_DD, SHIPTYPE_CS, SHIPTYPE_TR};

// TF MISSION.
int32_t gMission = 0;
int32_t MissionValue(int32_t set, Control*, int32_t value) {
  if (set != 0) {
    gMission = value;
    EdPlaySound(kSfxPick, kCentre, 0);
  }
  return gMission;
}
// The order must stay that of Mission, since the chosen row becomes gMission. The literals are
// split after \x0b because a hex escape takes in the hex digits that follow it: the B of
// BOMBARDMENT would become part of the number.
RadioItem gMissionItems[5] = {{39, 77, "\x0b" "BOMBARDMENT", 'B', 0},
                              {39, 92, "\x0b" "TRANSPORT", 'T', 0},
                              {39, 107, "SURFACE \x0b" "ACTION", 'A', 0},
                              {39, 122, "\x0b" "DEFEND BASE", 'D', 0},
                              {39, 137, "\x0b" "CARRIER OPS", 'C', 0}};
CtlTitleBar gMissionTitle{{nullptr, CTL_TITLE_BAR}, "TF MISSION", nullptr};
CtlFrame gMissionFrame{{nullptr, CTL_FRAME}, 24, 54, 169, 177, nullptr};
CtlRadioGroup gMissionRadio{{nullptr, CTL_RADIO_GROUP}, 5, gMissionItems, MissionValue};
CtlButton gMissionCancel{{nullptr, CTL_BUTTON}, 27, 192, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlButton gMissionOk{{nullptr, CTL_BUTTON}, 109, 192, 58, "OK", CmdOk, 0, 0, 0};

// NEW TASK FORCE: a click moves a ship from one list to the other.
char gAvailRows[kMaxShips][kRowBytes], gChosenRows[kMaxShips][kRowBytes];
// Entry i is the ship slot behind row i of the list, so slots, counts and row texts have to change
// together; Move and FillRows see to that.
int16_t gAvail[kMaxShips], gChosen[kMaxShips];
int32_t gAvailCount = 0, gChosenCount = 0;
char gName[22];
int32_t Move(int16_t* from, int32_t* fromCount, int16_t* to, int32_t* toCount, int32_t row);
void FillRows();
int32_t PickAvail(Control*, int32_t row) {
  if (gChosenCount < kMaxMembers) Move(gAvail, &gAvailCount, gChosen, &gChosenCount, row);
  return 0;
}
int32_t PickChosen(Control*, int32_t row) {
  Move(gChosen, &gChosenCount, gAvail, &gAvailCount, row);
  return 0;
}
// Returning 0 leaves the dialog open, and the redraw flag repaints it after the message box. With
// at least one ship chosen, CmdOk decides the result.
int32_t NewOk(Control*) {
  if (gChosenCount == 0) {
    UiMessageBox("ERROR!", "INVALID TASKFORCE:", "NO SHIPS CHOSEN");
    gEdTfNewDialog.redraw = -1;
    return 0;
  }
  return CmdOk(nullptr);
}
CtlTitleBar gNewTitle{{nullptr, CTL_TITLE_BAR}, "NEW TASK FORCE", nullptr};
CtlLabel gAvailLabel{{nullptr, CTL_LABEL}, 15, 38, "AVAILABLE SHIPS", 0, 0};
CtlListBox gAvailList{{nullptr, CTL_LIST_BOX}, 15, 54, 167, gAvailRows[0], kRowBytes, 0, PickAvail};
CtlLabel gChosenLabel{{nullptr, CTL_LABEL}, 206, 38, "TASK FORCE", 0, 0};
CtlListBox gChosenList{{nullptr, CTL_LIST_BOX}, 206, 54, 167, gChosenRows[0], kRowBytes, 0, PickChosen};
CtlLabel gNameLabel{{nullptr, CTL_LABEL}, 206, 187, "TASK FORCE NAME", 0, 0};
CtlField gNameField{{nullptr, CTL_TEXT_FIELD}, 206, 201, 167, 22, gName};
CtlButton gNewCancel{{nullptr, CTL_BUTTON}, 31, 201, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlButton gNewOk{{nullptr, CTL_BUTTON}, 113, 201, 58, "OK", NewOk, 0, 0, 0};

// SELECT FLAGSHIP.
int32_t gFlagshipRow = -1;
// Returning DLG_RESULT_OK makes the click itself the answer, which is why the dialog has no OK
// button. EdTfAddCmd then takes the ship from gFlagshipRow.
int32_t PickFlagship(Control*, int32_t row) {
  gFlagshipRow = row;
  return DLG_RESULT_OK;
}
CtlTitleBar gFlagshipTitle{{nullptr, CTL_TITLE_BAR}, "FLAGSHIP:", nullptr};
CtlListBox gFlagshipList{{nullptr, CTL_LIST_BOX}, 15, 54, 167, gChosenRows[0], kRowBytes, 0, PickFlagship};
CtlButton gFlagshipCancel{{nullptr, CTL_BUTTON}, 78, 201, 58, "CANCEL", CmdCancel, 0, 0, 0};

// DESTINATION and SELECT BASE prompts.
char gBaseRows[kMaxBases][kRowBytes];
int32_t gBaseRowBase[kMaxBases];
int32_t gBaseRow = -1;
int32_t PickBaseRow(Control*, int32_t row) {
  gBaseRow = row;
  return 0;
}
CtlTitleBar gDestTitle{{nullptr, CTL_TITLE_BAR}, "DESTINATION", nullptr};
CtlLabel gDestLabel{{nullptr, CTL_LABEL}, 30, 73, "SELECT A POINT ON THE MAP", 0, 0};
CtlButton gDestCancel{{nullptr, CTL_BUTTON}, 81, 128, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlTitleBar gBaseTitle{{nullptr, CTL_TITLE_BAR}, "SELECT BASE", nullptr};
CtlListBox gBaseList{{nullptr, CTL_LIST_BOX}, 20, 43, 155, gBaseRows[0], kRowBytes, 0, PickBaseRow};
CtlButton gBaseCancel{{nullptr, CTL_BUTTON}, 81, 183, 58, "CANCEL", CmdCancel, 0, 0, 0};

// True for the types that are kept off the available list of a mission. For SURFACE_ATTACK, for
// example, CV, CS and TR drop out of kTypeOrder, leaving BB, CA, CL, CL2 and DD.
bool Excluded(int32_t mission, int32_t type) {
  switch (mission) {
    case BOMBARD:
    case SURFACE_ATTACK:
    case DEFEND_BASE: return type == SHIPTYPE_CV || type == SHIPTYPE_CS || type == SHIPTYPE_TR;
    case TRANSPORT: return type == SHIPTYPE_CV;
    case CARRIER_OPS: return type == SHIPTYPE_TR;
    default: return false;
  }
}

void Row(int16_t slot, char* out) {
  const ScenarioShip& s = gEdShips[gEdSide][slot];
  char text[kRowBytes];
  // The precision of 22 bounds the read of the name, and snprintf cuts the whole row to 31
  // characters and a terminator. A ship with troops or supplies aboard is marked L; the others get
  // two spaces instead.
  std::snprintf(text, sizeof text, "%s%s%.22s", s.troops > 0 || s.supplies > 0 ? "L " : "  ",
                EdTypeAbbrev(EdClassType(s.shipClass)), s.name);
  EdCopyUpper(out, kRowBytes, text, kRowBytes);
}

// Rebuilds both lists from the slot arrays and must run after each change to them. The selection
// is cleared, as the selected row number may now stand for a different ship.
void FillRows() {
  for (int32_t i = 0; i < gAvailCount; ++i) Row(gAvail[i], gAvailRows[i]);
  for (int32_t i = 0; i < gChosenCount; ++i) Row(gChosen[i], gChosenRows[i]);
  gAvailList.count = gAvailCount;
  gChosenList.count = gFlagshipList.count = gChosenCount;
  gAvailList.selected = gChosenList.selected = -1;
}

// Moving row 1 of {3, 7, 9} appends 7 to the other array and leaves {3, 9} with a count of 2. A
// row outside the list changes nothing. The target isn't checked for room: PickAvail applies the
// member limit, and both arrays have kMaxShips entries.
int32_t Move(int16_t* from, int32_t* fromCount, int16_t* to, int32_t* toCount, int32_t row) {
  if (row < 0 || row >= *fromCount) return 0;
  to[(*toCount)++] = from[row];
  for (int32_t i = row; i + 1 < *fromCount; ++i) from[i] = from[i + 1];
  --*fromCount;
  FillRows();
  gEdTfNewDialog.redraw = -1;
  return 0;
}

ScenarioShip* SideShip(int32_t slot) {
  return slot >= 0 && slot <= gEdSideRange[gEdSide][1] ? &gEdShips[gEdSide][slot] : nullptr;
}

bool Build() {
  Control* mission[] = {&gMissionTitle, &gMissionFrame, &gMissionRadio, &gMissionCancel, &gMissionOk};
  EdLinkControls(mission, 5, nullptr);
  gEdTfMissionDialog.controls = mission[0];
  Control* add[] = {&gNewTitle, &gAvailLabel, &gAvailList, &gChosenLabel, &gChosenList, &gNameLabel,
                    &gNameField, &gNewCancel, &gNewOk};
  EdLinkControls(add, 9, nullptr);
  gEdTfNewDialog.controls = add[0];
  Control* flagship[] = {&gFlagshipTitle, &gFlagshipList, &gFlagshipCancel};
  EdLinkControls(flagship, 3, nullptr);
  gEdTfFlagshipDialog.controls = flagship[0];
  Control* dest[] = {&gDestTitle, &gDestLabel, &gDestCancel};
  EdLinkControls(dest, 3, nullptr);
  gEdTfDestinationPrompt.controls = dest[0];
  Control* base[] = {&gBaseTitle, &gBaseList, &gBaseCancel};
  EdLinkControls(base, 3, nullptr);
  gEdTfSelectBasePrompt.controls = base[0];
  return true;
}

}  // namespace

Dialog gEdTfMissionDialog{243, 115, 194, 226, nullptr, nullptr, nullptr};
Dialog gEdTfNewDialog{120, 115, 406, 231, nullptr, nullptr, nullptr};
Dialog gEdTfFlagshipDialog{208, 115, 215, 231, nullptr, nullptr, nullptr};
Dialog gEdTfDestinationPrompt{429, 94, 211, 159, nullptr, &gScreenView, nullptr};
Dialog gEdTfSelectBasePrompt{429, 94, 211, 215, nullptr, &gScreenView, nullptr};

// Side 0 counts in letters and the other side in numbers from 101: slot 2 gives TF C or TF 103.
void EdTfSlotName(int32_t side, int32_t slot, char (&out)[22]) {
  if (side == 0) std::snprintf(out, sizeof out, "TF %c", static_cast<char>('A' + slot));
  else std::snprintf(out, sizeof out, "TF %d", static_cast<int>(101 + slot));
}

// Fills the SELECT BASE list and returns its number of rows. Mode 0 keeps the side's bases with a
// bombardTarget, mode 1 those of either side with a keyBase, mode -1 the side's bases with
// portKind 1 or 3. Another value, such as the 3 passed for DEFEND_BASE, adds no condition beyond
// the side.
int32_t EdTfBaseList(int32_t side, int32_t excluded, int32_t mode) {
  int32_t rows = 0;
  for (int32_t b = 0; b < EdBaseCount() && rows < kMaxBases; ++b) {
    const Base& base = gEdTail.bases[b];
    if (b == excluded || base.state != 0) continue;
    const bool own = base.nation >= 0 && base.nation < kNationCount && gNationSide[base.nation] == side;
    if (mode != 1 && !own) continue;
    if (mode == 0 && base.bombardTarget == -1) continue;
    if (mode == 1 && base.keyBase == -1) continue;
    if (mode == -1 && base.portKind != 1 && base.portKind != 3) continue;
    char text[kRowBytes];
    std::snprintf(text, sizeof text, "%.22s", base.name);
    EdCopyUpper(gBaseRows[rows], kRowBytes, text, kRowBytes);
    // Bases are skipped along the way, so a row number isn't a base index; callers translate it
    // with EdTfBaseRowBase.
    gBaseRowBase[rows++] = b;
  }
  gBaseList.count = rows;
  gBaseList.selected = -1;
  return rows;
}

int32_t EdTfBaseRowBase(int32_t row) { return row >= 0 && row < gBaseList.count ? gBaseRowBase[row] : -1; }

int32_t EdTfBaseRowCount() { return gBaseList.count; }

void EdTfBaseListShow(int32_t row) {
  if (row < 0 || row >= gBaseList.count || row == gBaseList.selected) return;
  gBaseList.selected = gBaseList.top = row;
  gEdTfSelectBasePrompt.redraw = -1;
}

// The reset keeps an earlier answer from ending the new prompt at once. If the prompt ends with
// nothing chosen, *row is -1.
void EdTfRunBasePrompt(int32_t* row) {
  gBaseRow = -1;
  // A row chosen in the list or a base picked on the map.
  EdTfRunPrompt(&gEdTfSelectBasePrompt, [] {
    if (gBaseRow == -1 && gEdMapPickIndex != -1) gBaseRow = gEdMapPickIndex;
    return gBaseRow != -1;
  });
  *row = gBaseRow;
}

// Gives the current task force its destination, route and heading. The record is changed in a
// local copy and stored only once the base index has passed its test, so a bad row leaves it as it
// was.
int32_t EdTfPickDestination(int32_t row) {
  EdPlaySound(kSfxPick, kCentre, 0);
  TaskForce tf = gEdTail.taskForces[gEdSide][gEdTf];
  int32_t x = 0, y = 0;
  if (tf.mission == BOMBARD || tf.mission == TRANSPORT || tf.mission == DEFEND_BASE) {
    const int32_t b = EdTfBaseRowBase(row);
    if (b < 0 || b >= EdBaseCount()) return -1;
    x = gEdTail.bases[b].approachX;
    y = gEdTail.bases[b].approachY;
    tf.missionBase = static_cast<int16_t>(b);
  } else if (tf.mission == SURFACE_ATTACK || tf.mission == CARRIER_OPS) {
    x = gEdPlotX[0];
    y = gEdPlotY[0];
    tf.missionBase = -1;
  } else {
    tf.missionBase = -1;
  }
  for (TfRoutePoint& p : tf.route) p = TfRoutePoint{-1, -1};
  tf.order = ORDER_GO_TO_POSITION;
  tf.orderTarget = -1;
  tf.destX = x;
  tf.destY = y;
  tf.route[0] = TfRoutePoint{x, y};
  gEdTail.taskForces[gEdSide][gEdTf] = tf;
  const ScenarioShip* guide = SideShip(tf.guide);
  // The single route point set above stands unless GeoSeaLineClear returns 0 for the straight
  // line. The record is stored before the call, so the local copy can't overwrite a route that
  // EdRoutePlot writes.
  if (guide != nullptr && GeoSeaLineClear(guide->x, guide->y, x, y) == 0)
    EdRoutePlot(gEdTf, gEdSide, tf.guide, x, y);
  if (ScenarioShip* f = SideShip(tf.flagship)) {
    const TfRoutePoint first = gEdTail.taskForces[gEdSide][gEdTf].route[0];
    f->heading = GeoBearing(first.x - f->x, first.y - f->y);
  }
  // Comes last, because the members' positions and headings are worked out from the flagship's
  // heading.
  EdTfLayoutFormation();
  return -1;
}

int32_t EdTfAddCmd(Control*) {
  EdPlaySound(kSfxPick, kCentre, 0);
  gMission = 0;
  if (DlgRunModal(&gEdTfMissionDialog) != DLG_RESULT_OK) return 0;
  int32_t slot = -1;
  // A flagship of -1 marks a free slot, and the lowest one is taken. With none free the command
  // ends without a message.
  for (int32_t t = 0; t < kTaskForcesPerSide && slot == -1; ++t)
    if (gEdTail.taskForces[gEdSide][t].flagship == -1) slot = t;
  if (slot == -1) return 0;
  gEdTf = slot;
  gAvailCount = gChosenCount = 0;
  for (int32_t type : kTypeOrder) {
    if (Excluded(gMission, type)) continue;
    for (int32_t k = 0; k <= gEdSideRange[gEdSide][1]; ++k) {
      const ScenarioShip& s = gEdShips[gEdSide][k];
      if (s.taskForce == -1 && EdClassType(s.shipClass) == type) gAvail[gAvailCount++] = static_cast<int16_t>(k);
    }
  }
  FillRows();
  char name[22];
  EdTfSlotName(gEdSide, slot, name);
  std::memcpy(gName, name, sizeof gName);
  if (DlgRunModal(&gEdTfNewDialog) != DLG_RESULT_OK) return 0;
  TaskForce tf = gEdTail.taskForces[gEdSide][slot];
  // strlen leaves the terminator out of the copy, so the zeros written first end the name and
  // clear the rest of a longer old one.
  std::memset(tf.name, 0, sizeof tf.name);
  std::memcpy(tf.name, gName, std::strlen(gName));
  tf.mission = static_cast<int8_t>(gMission);
  tf.orderedSpeed = 10;
  // The flagship field is still -1 here, so a CANCEL in the flagship dialog leaves the slot free
  // for the next ADD, and no ship has been changed yet.
  gEdTail.taskForces[gEdSide][slot] = tf;
  gFlagshipRow = -1;
  if (DlgRunModal(&gEdTfFlagshipDialog) != DLG_RESULT_OK || gFlagshipRow < 0 || gFlagshipRow >= gChosenCount)
    return 0;
  const int16_t flagship = gChosen[gFlagshipRow];
  for (int32_t i = 0; i < gChosenCount; ++i) {
    ScenarioShip& s = gEdShips[gEdSide][gChosen[i]];
    s.taskForce = static_cast<int16_t>(slot);
    s.base = -1;
    s.order = ORDER_FORMATION;
    s.guide = flagship;
  }
  tf.flagship = flagship;
  tf.guide = -1;
  gEdTail.taskForces[gEdSide][slot] = tf;
  // The start position, then the destination.
  const ScenarioShip& f = gEdShips[gEdSide][flagship];
  gEdPlotX[0] = f.x;
  gEdPlotY[0] = f.y;
  gEdPlotCount = 1;
  gEdMapClickMode = EDMAPMODE_POINT;
  EdTfRunPrompt(&gEdTfPositionPrompt, [] {
    if (gEdMapPickIndex == -1) return false;
    EdTfSetPosition();
    return true;
  });
  // Loaded afresh, so that storing it below doesn't undo what EdTfSetPosition may have written to
  // the record.
  tf = gEdTail.taskForces[gEdSide][slot];
  tf.destX = tf.destY = -1;
  for (TfRoutePoint& p : tf.route) p = TfRoutePoint{-1, -1};
  gEdTail.taskForces[gEdSide][slot] = tf;
  if (gMission == SURFACE_ATTACK || gMission == CARRIER_OPS) {
    // For these two missions EdTfPickDestination reads plot slot 0, which was given the flagship's
    // position for the step before, so the count goes back to 0 ahead of the click.
    gEdPlotCount = 0;
    EdTfRunPrompt(&gEdTfDestinationPrompt, [] {
      if (gEdMapPickIndex == -1) return false;
      EdTfPickDestination(-1);
      return true;
    });
  } else {
    const int32_t other = gEdSide == 0 ? 1 : 0;
    if (gMission == BOMBARD) EdTfBaseList(other, -1, 0);
    else EdTfBaseList(gEdSide, -1, gMission == TRANSPORT ? 1 : 3);
    gEdMapClickMode = gMission == BOMBARD ? EDMAPMODE_PICK_ENEMY_BASE : EDMAPMODE_PICK_OWN_BASE;
    int32_t row = -1;
    EdTfRunBasePrompt(&row);
    if (row != -1) EdTfPickDestination(row);
  }
  gEdMapClickMode = EDMAPMODE_SELECT;
  gEdShip = flagship;
  gEdScreen = -1;
  return DLG_RESULT_OK;
}

namespace {
// Has to stand after the dialogs: objects in one source file are initialised in the order of their
// definitions, so Build finds them ready and no later initialiser sets their controls back to
// null.
const bool gLinked = Build();
}  // namespace
