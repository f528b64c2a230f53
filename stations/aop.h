// Air operations (station 6): the aircraft of the current carrier, ship
// with aircraft or base, their deck cycle, and the readying, stowing and
// launching of them.
#pragma once

#include <cstdint>

struct Control;
struct InputEvent;

void AopEnter();
void AopUpdate();
void AopLeave();
void AopKey(uint16_t key, const InputEvent* event);
void AopMouse(const InputEvent* event);

// The station's window stack (1 map pane, 2 lower-left panel, 3 right panel).
void AopFocusWindow(int32_t id);
void AopPushWindow(int32_t id);
void AopRemoveWindow(int32_t id);

// Lower-left panel mode (0 none, 1 CAPACITY, 2 VIEW) and the SUMMARY list's
// mode (0 AIRCRAFT, 1 FORMATIONS); both kept across visits.
extern int32_t gAopPanelMode;
extern int32_t gAopListMode;
// The right panel to return to after a pick (0 none yet).
extern int32_t gAopPanelNo;
// [slot][mission]: -1 when the slot's type may fly the mission.
extern int32_t gAopMissionAllowed[8][9];

// The SUMMARY panel's list for gAopListMode; the row count.
int32_t AopBuildAircraftList();
// Follows the deck and sets the READY, UNREADY and LAUNCH buttons' disabled
// flags.
void AopTrackDeckState();
// 0 enabled, else disabled: READY, UNREADY, LAUNCH.
int32_t AopButtonDisabled(int32_t button);
void AopSwitchPanel(int32_t panel);
void AopRunPanel(int32_t flag);
void AopClosePanel();
// A pick made on the map (gMapPickIndex) while a pick panel waits: a base
// row, a contact of the list or a point of the sea; launches the plan and
// gives the panel to return to, 0 when nothing was picked.
int32_t AopTakeMapPick();

// The SUMMARY panel's buttons: each returns the right panel to show next,
// 0 none. Each is its opening, the modal run and its ending; the opening and
// ending are callable alone.
int32_t AopReadyDialog(Control* control);
int32_t AopUnreadyDialog(Control* control);
int32_t AopLaunchDialog(Control* control);
void AopReadyBegin();
void AopReadyEnd(bool ok);
// 0 when the unreadying was cancelled at once and no dialog is needed.
bool AopUnreadyBegin();
void AopUnreadyEnd(bool ok);
// False for the night refusal.
bool AopLaunchBegin();
int32_t AopLaunchEnd(bool ok);
// The count fields (typed value + d) and mission arrows of the dialogs, on
// the selected row.
void AopReadySelect(int32_t row);
void AopReadyStep(int32_t d);
void AopReadyMission(int32_t step);
void AopUnreadySelect(int32_t row);
void AopUnreadyStep(int32_t d);
void AopLaunchSelect(int32_t row);
void AopLaunchStep(int32_t d);
// The working copy's slot as the READY and UNREADY dialogs edit it.
struct AircraftSlot;
AircraftSlot AopWorkingSlot(int32_t slot);
// The launch's locks by mission: -1 locks a slot of that mission.
extern int32_t gAirLaunchLocks[9];

int32_t AopDispatchMission();
int32_t AopLaunchGroups(int32_t index);
int32_t AopCancelPick(Control* control);
// The search width field's step: value + d, wrapping 0..45.
int32_t AopSearchWidthStep(int32_t value, int32_t d);
// Pick lists into the map's shared list; the row count.
int32_t AirListContacts(int32_t side);
int32_t AirListLandingBases(int32_t side, int32_t excluded);
int32_t AirListBases(int32_t side);
// The record (contact slot or base index) of a pick-list row, -1 none.
int32_t AopPickRecord(int32_t row);
