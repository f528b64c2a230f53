// The TASK FORCE screen: the task forces of the side being edited, their
// ships, orders, routes and formations.
#pragma once

#include <cstdint>

#include "core/world/world.h"

struct InputEvent;

// The screen's operations as the screen switch calls them; leave's
// argument is not used.
void EdTfEnter();
void EdTfUpdate();
void EdTfLeave(int32_t unused);
void EdTfKey(int32_t key, const InputEvent* event);
void EdTfMouse(const InputEvent* event);

// The task forces in use (flagship not -1) of gEdSide: the lowest; the
// lowest above `from` (else the first); the highest below `from` (else the
// highest); -1 when none is in use.
int32_t EdTfFirstInUse();
int32_t EdTfNextInUse(int32_t from);
int32_t EdTfPrevInUse(int32_t from);

struct Control;
struct Dialog;

// The member list of the current task force, one row per member (carriers
// first, then by type), and the click that makes a member the current ship
// on the SHIP screen.
int32_t EdTfBuildMemberList();
int32_t EdTfMemberSelect(Control* control, int32_t row);
inline constexpr int32_t kEdTfRowBytes = 32;
extern char gEdTfRows[kMaxShips][kEdTfRowBytes];
// The browse and REMOVE; ADD, FORMATION, POSITION and ORDERS below.
int32_t EdTfNext(Control* control);
int32_t EdTfPrev(Control* control);
int32_t EdTfRemove(Control* control);
// Dissolves the current task force: its ships leave it, the slot is free.
void EdTfRemoveCurrent();

extern Dialog gEdTfRight;
extern Dialog gEdTfLower;
extern Dialog gEdTfRemoveDialog;

// Lays out the current task force: every member's guide, station offset
// (LINE AHEAD, LINE ABREAST, the AA DEFENSE rings), position, heading and
// speed from the flagship.
void EdTfLayoutFormation();
void EdTfArrangeRings();
// FORMATION: the choice of formation and, for the lines, their spacing.
int32_t EdTfFormationDialog(Control* control);
extern Dialog gEdTfFormationDialog;
extern Dialog gEdTfSpacingDialog;

// POSITION: a point picked on the map under the "TF POSITION" prompt
// becomes the flagship's position, and the formation follows it.
int32_t EdTfPositionCmd(Control* control);
int32_t EdTfSetPosition();
extern Dialog gEdTfPositionPrompt;

// Runs a prompt panel over the right panel, with the map pane, until
// `done` says the pick is complete or the prompt's CANCEL.
void EdTfRunPrompt(Dialog* prompt, bool (*done)());

// ADD: the mission, the ships, the flagship, the position and the
// destination of a new task force in the lowest free slot.
int32_t EdTfAddCmd(Control* control);
// The bases a destination may be (active, of `side` or any side in mode
// 1, with the mode's test), upper-cased into the rows; the row count.
int32_t EdTfBaseList(int32_t side, int32_t excluded, int32_t mode);
// The base of a row of that list, -1 outside it; the list's rows; the
// row the map points at shown as the list's selected and top row.
int32_t EdTfBaseRowBase(int32_t row);
int32_t EdTfBaseRowCount();
void EdTfBaseListShow(int32_t row);
// The SELECT BASE prompt over the list: the chosen row, or -1 after CANCEL.
void EdTfRunBasePrompt(int32_t* row);
// The destination of the current task force from a base row, or from
// plotted point 0 for row -1.
int32_t EdTfPickDestination(int32_t row);
// The name a new task force of the side gets in slot k.
void EdTfSlotName(int32_t side, int32_t slot, char (&out)[22]);
extern Dialog gEdTfMissionDialog;
extern Dialog gEdTfNewDialog;
extern Dialog gEdTfFlagshipDialog;
extern Dialog gEdTfDestinationPrompt;
extern Dialog gEdTfSelectBasePrompt;

// ORDERS: a patrol box or line, a plotted course or a return to a port,
// taken on the map under its prompt; EdTfApplyOrder stores it.
int32_t EdTfOrdersDialog(Control* control);
int32_t EdTfApplyOrder(int32_t order, int32_t row);
extern Dialog gEdTfOrdersDialog;
extern Dialog gEdTfPlotPrompt;
extern Dialog gEdTfLinePrompt;
extern Dialog gEdTfBoxPrompt;
