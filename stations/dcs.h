// Damage control (station 7): the current ship's compartment grid deck by
// deck with its fires, floods, holes, working parties and pumps; the switch
// between automatic and manual damage control; and the FLOODING, Structural
// Damage and DAMAGE REPORT windows, through which the player sends parties
// and sets pumps. The orders only fill the ship's team and pump records; the
// simulation does the work.
#pragma once

#include <cstdint>

#include "core/world/world.h"

struct Control;
struct Dialog;
struct InputEvent;

void DcsEnter();
void DcsUpdate();
void DcsLeave();
void DcsKey(uint16_t key, const InputEvent* event);
void DcsMouse(const InputEvent* event);
// The update as on a pass of phase 0: everything redrawn now.
void DcsRefresh();
// A new session: no ship has a selected compartment and neither lower-left
// window is open.
void DcsSessionStart();

// Per ship, the selected compartment as its grid index + 1 (0 none).
extern int32_t gDcsSelectedCell[kMaxShips];
// Which of the two lower-left windows the station shows (at most one).
extern int32_t gDcsFloodingOpen;
extern int32_t gDcsStructuralOpen;

// The station's windows by their ids in its focus stack.
enum DcsWindowId : int32_t {
  DCSWIN_FLOODING = 1,
  DCSWIN_STRUCTURAL = 2,
  DCSWIN_REPORT = 3,
};
void DcsFocusWindow(int32_t id);
void DcsPushWindow(int32_t id);
void DcsRemoveWindow(int32_t id);

// The windows. Each update returns true when the window asked for a redraw;
// `fromStation` is set when the station's own update calls it.
void DcsOpenFloodingWindow();
void DcsCloseFloodingWindow();
void DcsOpenStructuralWindow();
void DcsCloseStructuralWindow();
void DcsOpenDamageReport();
void DcsCloseDamageReport();
bool DcsFloodingUpdate(bool fromStation);
bool DcsStructuralUpdate(bool fromStation);
bool DcsReportUpdate(bool fromStation);
// The window's dialog while it is open, else null.
Dialog* DcsWindowDialog(int32_t id);

// The four orders of DAMAGE REPORT on the selected compartment, in button
// order, and which of them the world allows now (a party only where there is
// work for it, pumps only on the lowest deck, nothing with damage control
// automatic or on a ship that is sinking or sunk).
enum DcsOrder : int32_t {
  DCSORDER_ASSIGN = 0,
  DCSORDER_RELEASE = 1,
  DCSORDER_PUMP_OUT = 2,
  DCSORDER_PUMP_IN = 3,
  DCSORDER_COUNT = 4,
};
bool DcsOrderAllowed(int32_t order);
// Recomputes the four buttons' disabled flags from DcsOrderAllowed.
void DcsUpdateReportButtons();
// Each does nothing when its order is not allowed; an order given asks for
// the station to be redrawn whole.
void DcsAssignTeam();
void DcsRelease();
void DcsPumpOut();
void DcsPumpIn();
// The working party at a grid cell of the current ship: team 0..5, 6 + pump
// for a pump pumping there, -1 none.
int32_t DcsWorkingParty(int32_t cell);

// The picture shape of a compartment's contents: a shape number of the
// station's bank, kDcsPlainFill or kDcsTurretFill.
inline constexpr int32_t kDcsPlainFill = -1;
inline constexpr int32_t kDcsTurretFill = -2;
int32_t DcsContentShape(int32_t content);
// The grid cell of the current ship under a screen point, -1 none (outside
// the grid, between decks, or a hull cell).
int32_t DcsCellAt(int32_t x, int32_t y);

// The texts of DAMAGE REPORT for a grid cell of the current ship (-1 none).
const char* DcsLocationText(int32_t cell);
const char* DcsFireFloodText(int32_t cell);
const char* DcsHolesText(int32_t cell);
const char* DcsPartyText(int32_t cell);
