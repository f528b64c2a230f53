// The TASK FORCE screen: the current task force's members, mission, order
// and formation in the right panel, the browse through the side's task
// forces and its commands ADD, REMOVE, FORMATION, POSITION and ORDERS.
#include <cctype>
#include <cstdio>

#include "core/world/world.h"
#include "editor/ed_class.h"
#include "editor/ed_frame.h"
#include "editor/ed_main.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "editor/ed_tf.h"
#include "platform/ctl.h"

// Fills the task force screen from gEdSide and gEdTf and carries out its commands. The text
// callbacks and EdTfBuildMemberList look the task force up through Current at each call, while the
// map title, button states and list position are set in EdTfEnter. NEXT, PREV and REMOVE change
// gEdTf or the scenario data and end in Finish, which sets gEdScreen to -1, instead of redrawing
// the panels themselves. Build has to link the controls into the three dialogs before one of them
// opens.
char gEdTfRows[kMaxShips][kEdTfRowBytes];

namespace {

constexpr int32_t kSfxCommand = 6, kSfxSelect = 19, kCentre = 64;
constexpr int32_t kTextBytes = 32;
// Member rows are grouped by type in this order; a ship whose type is missing here gets no row.
constexpr int32_t kTypeOrder[8] = {SHIPTYPE_CV, SHIPTYPE_BB, SHIPTYPE_CA, SHIPTYPE_CL,
                                   SHIPTYPE_CL2, SHIPTYPE_DD, SHIPTYPE_CS, SHIPTYPE_TR};
constexpr const char* kMissions[6] = {"BOMBARD", "TRANSPORT", "SURFACE ATTACK", "DEFEND BASE", "CARRIER OPS",
                                      "COMPLETED"};
// Indexed by the order code, so entries must keep their places; codes 1 and 18 both read
// FORMATION.
constexpr const char* kOrders[19] = {"NONE", "FORMATION", "FOLLOW", "TORP ATTACK", "TORP EVADE", "SHADOW",
                                     "RUNAWAY", "FOLLOW PLOT", "GO TO POSITION", "RETURN TO BASE", "PATROL LINE",
                                     "PATROL BOX", "INTERCEPT", "TACTICAL", "AVOID OBSTACLE", "REFUELING",
                                     "UNLOADING", "BOMBARDING", "FORMATION"};
constexpr const char* kFormations[4] = {"CUSTOM", "LINE AHEAD", "LINE ABREAST", "AA DEFENSE"};

int16_t gRowShip[kMaxShips];  // the ship slot of each member row

// Null when gEdTf is out of range or its slot is free, which a flagship of -1 marks. The pointer
// leads into gEdTail itself, so later changes there show through it.
const TaskForce* Current() {
  if (gEdTf < 0 || gEdTf >= kTaskForcesPerSide) return nullptr;
  const TaskForce& tf = gEdTail.taskForces[gEdSide][gEdTf];
  return tf.flagship == -1 ? nullptr : &tf;
}

// A value outside the table gives an empty text instead of a read past its end.
const char* Indexed(const char* const* texts, int32_t count, int32_t value) {
  return value >= 0 && value < count ? texts[value] : "";
}

// The caller supplies kTextBytes of room; the name is cut to 22 characters, so it fits with its
// terminator. A bad index returns an empty literal and leaves the buffer untouched.
const char* BaseName(int32_t b, char* out) {
  if (b < 0 || b >= EdBaseCount()) return "";
  std::snprintf(out, kTextBytes, "%.22s", gEdTail.bases[b].name);
  // The cast keeps negative char values out of toupper, where they are undefined behaviour.
  for (char* c = out; *c != 0; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  return out;
}

const char* MissionText(Control*) {
  const TaskForce* tf = Current();
  return tf == nullptr ? "" : Indexed(kMissions, 6, tf->mission);
}
const char* MissionBaseText(Control*) {
  static char out[kTextBytes];
  const TaskForce* tf = Current();
  // Missions 0, 1 and 3 (BOMBARD, TRANSPORT and DEFEND BASE) are the ones that show a base.
  if (tf == nullptr || (tf->mission != 0 && tf->mission != 1 && tf->mission != 3)) return "";
  return BaseName(tf->missionBase, out);
}
const char* OrderText(Control*) {
  const TaskForce* tf = Current();
  return tf == nullptr ? "" : Indexed(kOrders, 19, tf->order);
}
bool ReturnsToBase() {
  const TaskForce* tf = Current();
  return tf != nullptr && tf->order == ORDER_RETURN_TO_BASE;
}
const char* OrderBaseLabel(Control*) { return ReturnsToBase() ? "BASE:" : ""; }
const char* OrderBaseText(Control*) {
  static char out[kTextBytes];
  // A true ReturnsToBase implies that Current is not null, so the pointer needs no test here.
  return ReturnsToBase() ? BaseName(Current()->orderTarget, out) : "";
}
const char* FormationText(Control*) {
  const TaskForce* tf = Current();
  return tf == nullptr ? "" : Indexed(kFormations, 4, tf->formation);
}

CtlTitleBar gRightTitle{{nullptr, CTL_TITLE_BAR}, "TF DATA", nullptr};
CtlFrame gMemberFrame{{nullptr, CTL_FRAME}, 8, 43, 202, 202, nullptr};
CtlLabel gFlagshipLabel{{nullptr, CTL_LABEL}, 44, 53, "*  INDICATES FLAGSHIP", 0, 0};
CtlListBox gMembers{{nullptr, CTL_LIST_BOX}, 14, 69, 167, gEdTfRows[0], kEdTfRowBytes, 0, EdTfMemberSelect};
CtlFrame gMissionFrame{{nullptr, CTL_FRAME}, 8, 210, 202, 254, "MISSION:"};
CtlDynamicText gMission{{nullptr, CTL_DYNAMIC_TEXT}, 40, 222, 170, 230, MissionText, 0, 0, CTL_ALIGN_CENTRE};
CtlDynamicText gMissionBase{{nullptr, CTL_DYNAMIC_TEXT}, 40, 235, 170, 243, MissionBaseText, 0, 0, CTL_ALIGN_CENTRE};
CtlFrame gOrdersFrame{{nullptr, CTL_FRAME}, 8, 267, 202, 306, "ORDERS"};
CtlLabel gTypeLabel{{nullptr, CTL_LABEL}, 32, 278, "TYPE:", 0, 0};
CtlDynamicText gOrder{{nullptr, CTL_DYNAMIC_TEXT}, 67, 277, 197, 285, OrderText, 0, 0, CTL_ALIGN_CENTRE};
CtlDynamicText gOrderBaseLabel{{nullptr, CTL_DYNAMIC_TEXT}, 20, 291, 60, 299, OrderBaseLabel, 0, 0, CTL_ALIGN_LEFT};
CtlDynamicText gOrderBase{{nullptr, CTL_DYNAMIC_TEXT}, 67, 290, 197, 298, OrderBaseText, 0, 0, CTL_ALIGN_CENTRE};
CtlFrame gFormationFrame{{nullptr, CTL_FRAME}, 8, 313, 202, 340, "FORMATION"};
CtlDynamicText gFormation{{nullptr, CTL_DYNAMIC_TEXT}, 41, 325, 171, 333, FormationText, 0, 0, CTL_ALIGN_CENTRE};

CtlTitleBar gLowerTitle{{nullptr, CTL_TITLE_BAR}, "OPTIONS", nullptr};
CtlButton gAdd{{nullptr, CTL_BUTTON}, 95, 40, 68, "ADD", EdTfAddCmd, 0, 0, 0};
CtlButton gRemove{{nullptr, CTL_BUTTON}, 95, 60, 68, "REMOVE", EdTfRemove, 0, 0, 0};
CtlButton gFormationBtn{{nullptr, CTL_BUTTON}, 180, 60, 68, "FORMATION", EdTfFormationDialog, 0, 0, 0};
CtlButton gPosition{{nullptr, CTL_BUTTON}, 265, 40, 68, "POSITION", EdTfPositionCmd, 0, 0, 0};
CtlButton gOrders{{nullptr, CTL_BUTTON}, 265, 60, 68, "ORDERS", EdTfOrdersDialog, 0, 0, 0};
CtlButton gNext{{nullptr, CTL_BUTTON}, 350, 40, 68, "NEXT TF", EdTfNext, 0, 0, 0};
CtlButton gPrev{{nullptr, CTL_BUTTON}, 350, 60, 68, "PREV TF", EdTfPrev, 0, 0, 0};

char gQuestion[80];
const char* QuestionText(Control*) { return gQuestion; }
int32_t CmdYes(Control*) { return DLG_RESULT_OK; }
int32_t CmdNo(Control*) { return DLG_RESULT_CANCEL; }
CtlLabel gRemoveLabel{{nullptr, CTL_LABEL}, 118, 24, "REMOVE TF", 0, 0};
CtlDynamicText gRemoveQuestion{{nullptr, CTL_DYNAMIC_TEXT}, 12, 45, 315, 54, QuestionText, 0, 0, CTL_ALIGN_CENTRE};
CtlButton gNo{{nullptr, CTL_BUTTON}, 79, 73, 58, "NO", CmdNo, 'N', 0, 0};
CtlButton gYes{{nullptr, CTL_BUTTON}, 187, 73, 58, "YES", CmdYes, 'Y', 0, 0};

// Declared ahead because gScreen stores Update and Update in turn uses gScreen.
void Update();
EdPaneScreen gScreen{&gEdTfLower, &gEdTfRight, Update};
void Update() { EdFrameUpdate(&gScreen); }

int32_t Finish() {
  gEdScreen = -1;
  return DLG_RESULT_OK;
}

// Each count must match its array: one too small leaves a control unlinked, one too large reads
// past the end.
bool Build() {
  Control* right[] = {&gRightTitle, &gMemberFrame, &gFlagshipLabel, &gMembers, &gMissionFrame, &gMission,
                      &gMissionBase, &gOrdersFrame, &gTypeLabel, &gOrder, &gOrderBaseLabel, &gOrderBase,
                      &gFormationFrame, &gFormation};
  EdLinkControls(right, 14, nullptr);
  gEdTfRight.controls = right[0];
  Control* lower[] = {&gLowerTitle, &gAdd, &gRemove, &gFormationBtn, &gPosition, &gOrders, &gNext, &gPrev};
  EdLinkControls(lower, 8, gEdSideSelector);
  gEdTfLower.controls = lower[0];
  Control* remove[] = {&gRemoveLabel, &gRemoveQuestion, &gNo, &gYes};
  EdLinkControls(remove, 4, nullptr);
  gEdTfRemoveDialog.controls = remove[0];
  return true;
}

}  // namespace

Dialog gEdTfRight{kEdRightX, kEdRightY, kEdRightW, kEdRightH, nullptr, &gScreenView, nullptr};
Dialog gEdTfLower{kEdLowerX, kEdLowerY, kEdLowerW, kEdLowerH, nullptr, &gScreenView, nullptr};
Dialog gEdTfRemoveDialog{165, 194, 326, 102, nullptr, nullptr, nullptr};

// Makes one pass over the side's ships per type, so rows come out by type and, within a type, by
// slot. With a DD in slot 0 and CVs in slots 1 and 2, the rows are slots 1, 2, 0. Without a
// current task force the list is empty and 0 is returned.
int32_t EdTfBuildMemberList() {
  int32_t rows = 0;
  const TaskForce* tf = Current();
  for (auto& row : gEdTfRows) row[0] = 0;
  if (tf != nullptr) {
    for (int32_t type : kTypeOrder) {
      // The side's range holds its last slot, not a count, hence the <=.
      for (int32_t k = 0; k <= gEdSideRange[gEdSide][1] && rows < kMaxShips; ++k) {
        const ScenarioShip& s = gEdShips[gEdSide][k];
        if (s.taskForce != gEdTf || EdClassType(s.shipClass) != type) continue;
        char row[kEdTfRowBytes];
        std::snprintf(row, sizeof row, "%s%s%.22s", k == tf->flagship ? "* " : "\x01   ", EdTypeAbbrev(type), s.name);
        EdCopyUpper(gEdTfRows[rows], kEdTfRowBytes, row, kEdTfRowBytes);
        // Text and slot are stored under the same row number before it advances; EdTfMemberSelect
        // relies on the two arrays staying parallel.
        gRowShip[rows++] = static_cast<int16_t>(k);
      }
    }
  }
  gMembers.count = rows;
  return rows;
}

// Turns the row back into a ship slot through gRowShip: if that holds 1, 2, 0, a click on row 2
// makes ship 0 current. The ship screen is only requested here, not entered.
int32_t EdTfMemberSelect(Control*, int32_t row) {
  if (row < 0 || row >= gMembers.count) return 0;
  gEdShip = gRowShip[row];
  gEdTf = gEdShips[gEdSide][gEdShip].taskForce;
  gEdScreenRequest = EDSCREEN_SHIP;
  EdPlaySound(kSfxSelect, kCentre, 0);
  return 0;
}

int32_t EdTfNext(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  gEdTf = EdTfNextInUse(gEdTf);
  return Finish();
}

int32_t EdTfPrev(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  gEdTf = EdTfPrevInUse(gEdTf);
  return Finish();
}

// Detaches the members first, then frees the slot by setting its flagship to -1. The ships
// themselves stay in the scenario.
void EdTfRemoveCurrent() {
  if (Current() == nullptr) return;
  for (int32_t k = 0; k <= gEdSideRange[gEdSide][1]; ++k)
    if (gEdShips[gEdSide][k].taskForce == gEdTf) gEdShips[gEdSide][k].taskForce = -1;
  gEdTail.taskForces[gEdSide][gEdTf].flagship = -1;
  // Chosen after the slot is freed, so that the search sees it as no longer in use.
  gEdTf = EdTfFirstInUse();
}

// Without a current task force nothing is asked and the screen stays as it is. After the question
// it ends in Finish whatever the answer, but only YES, which returns DLG_RESULT_OK, removes
// anything.
int32_t EdTfRemove(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  const TaskForce* tf = Current();
  if (tf == nullptr) return 0;
  std::snprintf(gQuestion, sizeof gQuestion, "DO YOU WANT TO REMOVE %.22s ?", tf->name);
  if (DlgRunModal(&gEdTfRemoveDialog) == DLG_RESULT_OK) EdTfRemoveCurrent();
  return Finish();
}

// Settles the current task force first, since the title, the buttons and the member list all
// depend on it. The flagship also becomes the current ship.
void EdTfEnter() {
  if (gEdTf == -1) gEdTf = EdTfFirstInUse();
  const TaskForce* tf = Current();
  if (tf == nullptr) std::snprintf(gEdMapTitle, sizeof gEdMapTitle, "NONE");
  else {
    std::snprintf(gEdMapTitle, sizeof gEdMapTitle, "%.22s", tf->name);
    gEdShip = tf->flagship;
  }
  EdFrameBegin(&gScreen, EDSCREEN_TF);
  // These commands need a current task force; -1 disables a button and 0 enables it.
  gRemove.disabled = gNext.disabled = gPrev.disabled = gFormationBtn.disabled = gPosition.disabled =
      gOrders.disabled = tf == nullptr ? -1 : 0;
  bool free = false;
  // ADD depends only on a free slot on this side, so it stays enabled when there is no task force
  // yet.
  for (int32_t t = 0; t < kTaskForcesPerSide; ++t) free = free || gEdTail.taskForces[gEdSide][t].flagship == -1;
  gAdd.disabled = free ? 0 : -1;
  EdTfBuildMemberList();
  // The list may now belong to another task force, so an old selection or scroll position would
  // not fit it.
  gMembers.selected = -1;
  gMembers.top = 0;
  EdFrameOpen(&gScreen, true);
}

void EdTfUpdate() { Update(); }
void EdTfLeave(int32_t) { EdFrameLeave(&gScreen); }
void EdTfKey(int32_t key, const InputEvent* event) { EdFrameKey(&gScreen, key, event); }
void EdTfMouse(const InputEvent* event) { EdFrameMouse(&gScreen, event); }

namespace {
// Runs Build during static initialization. It stands last because initializers within a file run
// in order, so the controls and dialogs it links are set up before it.
const bool gLinked = Build();
}  // namespace
