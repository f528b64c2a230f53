// The ship bridge (station 1) of the current ship: the map window on the
// upper left, a right area with one of five status panels (AIR OPS, DAMAGE,
// GUNNERY, NAVIGATION, TORPEDO) or a pick dialog that waits for a target on
// the map, a bottom area with CARGO, FUEL or the outside strip (VIEW), and a
// row of buttons that switch them. The three windows share one focus stack
// (ids 1 map, 2 right area, 3 bottom area).
//
// Everything the panels change is a field of the current ship's record or a
// per-ship table; the movement and order passes carry the orders out. An
// order for a ship that cannot take it (sunk, sinking, in port) changes
// nothing; a course for a ship whose rudders or steering gear are gone
// changes nothing either.
#pragma once

#include <cstdint>

#include "core/world/world.h"
#include "stations/stn_frame.h"

struct Control;
struct Dialog;
struct InputEvent;
struct View;

void BrgEnter();
void BrgUpdate();
void BrgLeave();
void BrgKey(uint16_t key, const InputEvent* event);
void BrgMouse(const InputEvent* event);

// ---------------------------------------------------------------------------
// The station

// Panel numbers of BrgOpenPanel: 1..5 the status panels, 6..11 the picks.
enum BrgPanel : int32_t {
  BRGPANEL_NONE = 0,
  BRGPANEL_AIR_OPS = 1,
  BRGPANEL_DAMAGE = 2,
  BRGPANEL_GUNNERY = 3,
  BRGPANEL_NAVIGATION = 4,
  BRGPANEL_TORPEDO = 5,
  BRGPANEL_SELECT_SHIP = 6,
  BRGPANEL_SET_POSITION = 7,
  BRGPANEL_SET_PLOT = 8,
  BRGPANEL_SET_LINE = 9,
  BRGPANEL_SET_BOX = 10,
  BRGPANEL_SELECT_BASE = 11,
};
enum BrgSubPanel : int32_t { BRGSUB_CARGO = 1, BRGSUB_FUEL = 2, BRGSUB_VIEW = 3 };
// Window ids of the focus stack.
enum BrgWindow : int32_t { BRGWIN_MAP = 1, BRGWIN_RIGHT = 2, BRGWIN_BOTTOM = 3 };
// The nine buttons by action number.
enum BrgButton : int32_t {
  BRGBUTTON_MAP = 0,
  BRGBUTTON_CARGO = 1,
  BRGBUTTON_FUEL = 2,
  BRGBUTTON_AIR = 3,
  BRGBUTTON_DAM = 4,
  BRGBUTTON_GUN = 5,
  BRGBUTTON_NAV = 6,
  BRGBUTTON_TORP = 7,
  BRGBUTTON_VIEW = 8,
};
inline constexpr int32_t kBrgButtonCount = 9;
inline constexpr int32_t kBrgButtonTop = 441;
inline constexpr int32_t kBrgButtonBottom = 457;

// Remembered across visits: the status panel to show (and to return to
// after a pick), the dialog in the right area and the bottom sub-panel.
extern int32_t gBrgPanelNo;
extern Dialog* gBrgPanel;
extern int32_t gBrgSubPanelNo;
extern Dialog* gBrgSubPanel;
extern StnWindowStack gBrgWindows;
extern int32_t gBrgButtonState[kBrgButtonCount];
// -1 where the current ship supports status panel 1..5, else 0.
extern int32_t gBrgPanelAvail[5];
// 0 while BrgEnter builds the screen, -1 after.
extern int32_t gBrgScreenReady;
// The ship bridge's gauges (BRDGSPR.SHP), loaded while the station is shown.
extern const struct ShapeBank* gBrgSprites;

// Close the right-area dialog, then show panel n; 1..5 also become the
// remembered panel with their button pressed. A number outside 1..11 shows
// nothing and is stored, to become NAVIGATION at the next entry.
void BrgOpenPanel(int32_t n);
void BrgClosePanel();
// The right area's work of a pass; full not 0 also compares the panel's
// figures with the ship.
void BrgRefreshPanel(int32_t full);
// Select sub-panel 1..3 (effect 5, the old one closed).
void BrgSelectSubPanel(int32_t n);
void BrgOpenSubPanel();
void BrgCloseSubPanel();
void BrgSubPanelWork(int32_t full);
// The map window's work of a pass: redrawn once a game second while the
// game runs and once when it becomes held.
void BrgDrawMiniMap(int32_t full);
void BrgFocusWindow(int32_t id);
void BrgPushWindow(int32_t id);
void BrgRemoveWindow(int32_t id);
// The dialog under a window id, null while that window is closed.
Dialog* BrgWindowDialog(int32_t id);
// The CANCEL and close-box action of the pick dialogs while the bridge
// shows them.
int32_t BrgCancelPick(Control* control);
// Whether the current ship meets the requirement of a status panel.
bool BrgPanelSupported(int32_t panel);

// ---------------------------------------------------------------------------
// NAVIGATION and the orders

// Per ship, the SMOKE switch: 0 OFF, 1 ON.
extern uint8_t gShipSmoke[kMaxShips];
// The SET ORDERS row and the order (ORDER_, or -2 / -3 for gunnery target
// 1 / 2) that waits for its pick.
extern int32_t gBrgOrderChoice;
extern int32_t gBrgPendingOrder;
extern Dialog gBrgNavPanel;

int32_t BrgToggleAutoNavigation(int32_t set, Control* control, int32_t item);
int32_t BrgSmokeRadio(int32_t set, Control* control, int32_t item);
int32_t BrgSetSpeed(Control* control);
int32_t BrgSetCourse(Control* control);
int32_t BrgSetOrders(Control* control);
void BrgDrawRudderGauge(View* view, Control* control, int32_t subIndex, InputEvent* last);
void BrgDrawNavigation();
// NAVIGATION's activation: every cache forgotten and the buttons' states.
void BrgNavActivate();
void BrgNavButtonStates();
// What the dialogs' OK writes: the ordered speed when 0 <= v <= maximum
// speed; the ordered heading folded into 0..359. False when nothing changed.
bool BrgApplySpeed(int32_t knots);
bool BrgApplyCourse(int32_t degrees);
// What a SET ORDERS row leads to (yards: the SPACING answer of FOLLOW and
// SHADOW): the ship's order, or the pick dialog to open; 0 for none.
int32_t BrgChooseOrder(int32_t row, int32_t yards);
// The pick applied to the pending order; returns gBrgPanelNo.
int32_t BrgApplyOrderPick(Control* control, int32_t row);
// Whether the current ship takes orders at all (afloat and at sea).
bool BrgShipTakesOrders();

// ---------------------------------------------------------------------------
// The status panels and sub-panels

extern Dialog gBrgAirOpsPanel;
extern Dialog gBrgDamagePanel;
extern Dialog gBrgGunneryPanel;
extern Dialog gBrgTorpedoPanel;
extern Dialog gBrgCargoPanel;
extern Dialog gBrgFuelPanel;

int32_t BrgToggleAutoGunnery(int32_t set, Control* control, int32_t item);
int32_t BrgToggleAutoTorpedo(int32_t set, Control* control, int32_t item);
int32_t BrgToggleAutoDamage(int32_t set, Control* control, int32_t item);
int32_t BrgFireHoldRadio(int32_t set, Control* control, int32_t item);
int32_t BrgAirListModeRadio(int32_t set, Control* control, int32_t item);
int32_t BrgSetTarget1(Control* control);
int32_t BrgSetTarget2(Control* control);
int32_t BrgScuttle(Control* control);

// Activations (caches forgotten, items enabled or not) and change detection.
void BrgDamageActivate();
void BrgGunneryActivate();
void BrgTorpedoActivate();
void BrgAirOpsActivate();
void BrgDrawDamage();
void BrgDrawGunnery();
void BrgDrawTorpedo();
void BrgDrawAirOps();
void BrgCargoFuelReset();
void BrgDrawCargoFuel();
// The TORPEDO panel shows a group for each of the ship's first four mounts.
void BrgLinkTorpedoMounts();
void BrgBuildAircraftPickList();

// The figures the panels show, as the change detection computes them.
struct BrgDamageFigures {
  int32_t cells, damaged, destroyed, flooded, onFire;
  int32_t list, trim;  // degrees x 20 / 30 (the dials' units)
  int32_t flood;       // bar height 0..50
  int32_t pumps[6], parties[6];
  int32_t structural;  // percent
};
void BrgComputeDamage(int16_t ship, BrgDamageFigures* out);
struct BrgGunneryFigures {
  int32_t fireHold;
  int32_t directors[3], mounts[3];  // active, damaged, destroyed
  int32_t roundsPercent;            // -1 when the magazines hold nothing at all
};
void BrgComputeGunnery(int16_t ship, BrgGunneryFigures* out);
// A target's two condition codes (-1 none), speed and course; speed and
// course -1 for none or a sunk target.
struct BrgTargetFigures {
  int32_t codes[2];
  int32_t speed, course;
};
void BrgComputeTarget(int16_t target, BrgTargetFigures* out);
// The text of a condition code: "SUNK", "SINKING", "ON FIRE" or the
// listing line; empty for -1.
const char* BrgConditionText(int32_t code);
// Fuel usage in tons an hour at the ordered speed (1 while stopped).
float BrgFuelUsage(int16_t ship);
