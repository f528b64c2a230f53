// The flag bridge (station 0): the strategic map window with a bottom panel
// below it, a right panel beside it and a row of nine buttons that switch
// the panels, for the current unit (a task force of the player's side or a
// base). Panes are dialogs drawn into the screen view; each keeps the values
// it last drew and is copied to the screen only when one changed.
#pragma once

#include <cstdint>

struct Dialog;
struct InputEvent;
struct ShapeBank;

// Pane kinds.
enum FbPane : int32_t { FBPANE_NONE = 0, FBPANE_MAP = 1, FBPANE_BOTTOM = 2, FBPANE_RIGHT = 3 };
enum FbBottom : int32_t { FBBOTTOM_NONE = 0, FBBOTTOM_CARGO = 1, FBBOTTOM_FUEL = 2, FBBOTTOM_VIEW = 3 };
enum FbRight : int32_t {
  FBRIGHT_SHIPS = 1,
  FBRIGHT_CONTACTS = 2,
  FBRIGHT_AIR_OPS = 3,
  FBRIGHT_GROUND_COMBAT = 4,
  FBRIGHT_SELECT_BASE = 5,
  FBRIGHT_NAVIGATION = 7,
  FBRIGHT_BASE_SUMMARY = 8,
  FBRIGHT_NEW_TF_POSITION = 9,
  FBRIGHT_ORDER_SHIP_LIST = 18,
  FBRIGHT_ORDER_PLOT = 20,
  FBRIGHT_ORDER_LINE = 21,
  FBRIGHT_ORDER_BOX = 22,
  FBRIGHT_ORDER_BASE = 23,
};
// The nine buttons by index.
enum FbButton : int32_t {
  FBBUTTON_VIEW = 0,
  FBBUTTON_CARGO = 1,
  FBBUTTON_FUEL = 2,
  FBBUTTON_SHIPS = 3,
  FBBUTTON_CONTACTS = 4,
  FBBUTTON_AIR_OPS = 5,
  FBBUTTON_COMBAT = 6,
  FBBUTTON_NAV = 7,
  FBBUTTON_BASE = 8,
};
inline constexpr int32_t kFbButtonCount = 9;
inline constexpr int32_t kFbPaneSlots = 5;
inline constexpr int32_t kFbButtonTop = 441;
inline constexpr int32_t kFbButtonBottom = 457;
// Button states.
inline constexpr int32_t kFbButtonUp = 0;
inline constexpr int32_t kFbButtonDown = 1;
inline constexpr int32_t kFbButtonOff = 2;  // not offered for this unit

struct FbButtonPlace {
  const char* label;  // with the hot-key mark before the station key's letter
  char key;           // the station key, upper case
  int32_t x0, x1;
};
extern const FbButtonPlace kFbButtons[kFbButtonCount];

// Station state; the two modes survive leaving.
extern int32_t gFbBottomMode;
extern int32_t gFbRightMode;
extern int32_t FbPaneStack[kFbPaneSlots];
extern int32_t gFbFocusSlot;  // -1 none
extern int32_t gFbButtonState[kFbButtonCount];
extern int32_t gFbPanelLive;  // 0 while FbEnter builds the screen, -1 after
extern Dialog* gFbBottomPanel;
extern Dialog* gFbRightPanel;

// The station switch's five routines (the key code: character, or 0x100 +
// scan code); the handlers' results are not used.
void FbEnter();
void FbUpdate();
void FbLeave();
void FbHandleKey(uint16_t key, const InputEvent* event);
void FbHandleMouse(const InputEvent* event);

// Everything refreshed and copied, as at a pass of phase 0.
void FbRedrawAll();
// Focus and the pane stack; the focused pane gets a frame of GUI colour 2,
// the others colour 1.
void FbFocusPane(int32_t kind);
void FbPushPane(int32_t kind);
void FbRemovePane(int32_t kind);
void FbOpenMapPane();
void FbMapPaneUpdate(int32_t full);
void FbSetBottomPanel(int32_t mode);
void FbOpenBottomPanel();
void FbCloseBottomPanel(int32_t forced);
void FbBottomPanelUpdate(int32_t full);
void FbSetRightPanel(int32_t mode);
void FbOpenRightPanel();
void FbCloseRightPanel(int32_t forced);
void FbRightPanelUpdate(int32_t full);

// The unit: a base index, or -1 when the current unit is a task force.
int32_t FbCurrentBase();
// Whether the button is offered for the current unit (the buttons' rule).
bool FbButtonOffered(int32_t button);

// ---------------------------------------------------------------------------
// Bottom panels: CARGO of a task force or a base, FUEL.

struct FbCargoValues {
  int32_t first;  // cargo capacity (task force) or fuel stock (base)
  int32_t supplies;
  int32_t troops;
  int32_t enemySupplies;
  int32_t enemyTroops;
};
struct FbFuelValues {
  int32_t capacity;
  int32_t remaining;
  int32_t duration;  // hours
  float usage;       // tons an hour
};
extern FbCargoValues gFbCargo;
extern FbFuelValues gFbFuel;
extern Dialog gFbCargoTfPanel;
extern Dialog gFbCargoBasePanel;
extern Dialog gFbFuelPanel;
// The sums over the task force's afloat ships, or the base's stocks.
void FbComputeCargo(int32_t tf, int32_t base, FbCargoValues* out);
// The afloat ship that runs dry first (the later one on equal hours); all
// values 0 when the task force has no afloat ship.
void FbComputeFuel(int32_t tf, FbFuelValues* out);
// Four significant digits in the general form (1.0 as "1", 0.25 as "0.25").
void FbFormatUsage(char* out, int32_t size, float usage);

// ---------------------------------------------------------------------------
// Right panels: CONTACTS and the two SHIPS records.

extern Dialog gFbContactsPanel;
extern Dialog gFbShipsTfPanel;
extern Dialog gFbShipsBasePanel;
// Rows: the other side's contact slots in use ("CONTACT j", object j), then
// its afloat ships outside task forces that have been reported ("SHIP " and
// the label, object 20 + ship). Returns the row count.
int32_t FbContactsBuildList();
void FbContactsReset();
// Once a game second: compares what the panel shows with the world, stores
// the new values and marks the panel for redraw on a change.
void FbContactsRefresh();
// The text of a CONTACTS row, null past the last row.
const char* FbContactsRowText(int32_t row);
// The ship lists of the SHIPS panels in type order; returns the row count.
int32_t FbBuildShipList();
void FbShipsReset();
void FbShipsRefresh();
// List action of both SHIPS lists: a row of the task-force list makes that
// ship current and asks for the ship bridge.
int32_t FbBaseShipSelect(struct Control* list, int32_t row);

// ---------------------------------------------------------------------------
// NAVIGATION and the orders.

inline constexpr int32_t kFbOrderMenuRows = 10;
// The order codes of the order menu in display order; the flag bridge shows
// the first nine.
extern const int32_t gFbOrderMenu[kFbOrderMenuRows];
extern int32_t gFbOrderChoice;   // row chosen in SET ORDERS
extern int32_t gFbPendingOrder;  // the order waiting for its target
extern Dialog gFbNavPanel;
void FbNavOpen();
void FbNavRefresh();
void FbNavDirty();
// The row of an order in the menu, 0 (MANUAL) for one not in it.
int32_t FbOrderMenuRow(int32_t order);
// SET ORDERS, and what the chosen row leads to: the task force's order, or
// the target pane to open (its right mode) with the pick list and click
// mode set.
int32_t FbSetOrdersDialog(struct Control* control);
// FOLLOW and SHADOW take the distance in yards that SPACING gave.
int32_t FbChooseOrder(int32_t choice, int32_t yards);
// The target chosen in a pane or on the map (a list row, or -1 for the
// plotted points) applied by the pending order; returns the right mode to
// go back to. A row that names nothing changes nothing.
int32_t TfApplyOrder(struct Control* control, int32_t value);
int32_t FbOrderPickCancel(struct Control* control);
// The pick lists shared with the ship bridge: a side's afloat ships the
// player sees (not the current ship), with a last "NO TARGET" row when
// asked; a side's bases with a port, without the excluded one.
int32_t BrgListShipsOfSide(int32_t side, int32_t withNoTarget);
int32_t BrgListBasesOfSide(int32_t side, int32_t excluded);
// The flag bridge's callbacks written into the target pane of a mode, and a
// map pick handed to them.
void FbWireOrderPane(int32_t mode);
void FbOrderPick(int32_t mode, Dialog* pane);

// ---------------------------------------------------------------------------
// Forming a task force at the current base.

struct FbCandidate {
  int32_t ship;
  uint8_t list;   // 1 AVAILABLE SHIPS, 2 TASK FORCE
  char text[32];  // the row text, cut to 21 characters in the dialogs' lists
};
extern FbCandidate gFbCandidates[200];
extern int32_t gFbCandidateCount;
extern int32_t gFbPendingMission;  // TFMISSION_ chosen in TF MISSION
extern int32_t gFbChosenFlagship;
extern char gFbNewName[18];
// FORM TASK FORCE: the three dialogs; returns the target pane to open, 0
// for none.
int32_t FbFormTaskForceDialog(struct Control* control);
// The docked ships homed here that may sail on the pending mission, all
// AVAILABLE, in type order.
void FbFormCandidates();
void FbTfRebuildLists();
// -1 valid, 0 invalid after its notice box.
int32_t TfValidateMission();
// The side's first free task-force slot, -1 none.
int32_t FbFreeTfSlot();
// The SELECT BASE list: bases in play of the side (mode 1: of both sides),
// not the skipped one; mode 0 needs the bombardment flag, mode 1 the key
// flag. Returns the row count.
int32_t FbBuildBaseList(int32_t side, int32_t skip, int32_t mode);
int32_t FbTargetSelect(struct Control* control, int32_t row);
int32_t FbTargetCancel(struct Control* control);
// Creates the task force in the first free slot from the TASK FORCE
// entries still docked, bound for (x, y) and the target base (-1 none).
void TfCreate(int32_t x, int32_t y, int32_t target);
void FbWireFormPane(int32_t mode);
// The FLAGSHIP dialog over the given ships (at least one); the ship clicked,
// or the first when the dialog ends otherwise.
int32_t FbAskFlagship(const int16_t* ships, int32_t count);
// SET FORMATION.... (the kinds with a spacing; AA DEFENSE) and DETACH
// SHIP.... of the task-force SHIPS panel, and the SPACING dialog in yards
// (0 when cancelled).
int32_t FbSetFormationDialog(struct Control* control);
int32_t FbDetachShipDialog(struct Control* control);
int32_t FbAskSpacing(int32_t yards);
// The custom formation editor over rows of ships placed around a flagship of
// the given type (offsets east and south in world units), drawn with the
// program's map icons; true on OK, with the rows' offsets as placed. The map
// view's zoom is borrowed and restored.
struct FbCustomRow {
  char text[22];  // type abbreviation and name
  int8_t type;    // SHIPTYPE_
  int32_t x, y;
};
bool FbEditCustomFormation(FbCustomRow* rows, int32_t count, int32_t flagshipType, const ShapeBank* icons);
// The pointer in the editor: over the plot a left press moves the selected
// row's ship there.
void FbFormationEditMouse(const InputEvent* event);
// CUSTOM of SET FORMATION: the current task force's afloat members but the
// flagship; OK makes the formation CUSTOM with the stations placed.
void FbCustomFormation();
// The selected ship of the task-force SHIPS list, -1 none.
int32_t FbSelectedTfShip();
void FbFormPick(int32_t mode, Dialog* pane);

// ---------------------------------------------------------------------------
// AIR OPS of a task force or a base with an airfield: the list (0 AIRCRAFT:
// one row per stock position in use; 1 FORMATIONS: the unit's air groups,
// gAopListMode) and the CAP share.

struct FbAirRow {
  int32_t inHangar;
  int32_t readying;
  int32_t onDeck;
  int32_t type;  // of the last stock summed at the position; -1 none
};
extern FbAirRow gFbAirRows[8];  // by stock position
extern Dialog gFbAirOpsPanel;
// The stocks by position: a base's own, or the sums over the afloat
// carriers of the task force.
void FbAirOpsFillGroups();
// Rows into gPickListText and gPickListIndex (the group, or the stock
// position); the selection is left as it was. Returns the row count.
int32_t FbAirOpsBuildList();
int32_t FbAirOpsModeRadio(int32_t set, struct Control* control, int32_t item);
// SET CAP...: the unit's share of its fighters on CAP, 0..100.
int32_t FbSetCapDialog(struct Control* control);
void FbAirOpsReset();
void FbAirOpsRefresh();
// The value of one of the five rows under the list for the selected row.
const char* FbAirOpsValueText(int32_t row);

// ---------------------------------------------------------------------------
// GROUND COMBAT of a contested base: the defenders' order (GROUNDORDER_ 0..3,
// with the combat-report notice) and the two forces.

extern Dialog gFbGroundPanel;
int32_t FbGroundCombatRadio(int32_t set, struct Control* control, int32_t item);
void FbGroundReset();
void FbGroundRefresh();

// ---------------------------------------------------------------------------
// Port logistics: work kinds 0 LOAD, 1 UNLOAD, 2 FUEL, 3 REPAIR.

// The docked ships homed at the current base that the work can take, all in
// the AVAILABLE list; the percentages and the previews as the dialog opens.
void FbWorkCandidates(int32_t kind);
// A row's text of a list (1 AVAILABLE, 2 the work list), null past the end.
const char* FbWorkRowText(int32_t list, int32_t row);
// What the dialog shows the base keeping: 0 troops, 1 supplies, 2 fuel.
int32_t FbWorkPreview(int32_t stock);
int32_t FbWorkListCount(int32_t list);  // 1 AVAILABLE, 2 the work list
// Moves the row-th entry of a list to the other.
int32_t FbWorkMove(int32_t fromList, int32_t row);
// Starts the work of every ship of the work list that is still docked here;
// loading takes the percentages of the ships' cargo capacity from the base.
void FbWorkStart(int32_t troopsPercent, int32_t suppliesPercent);
int32_t FbRunWorkDialog(int32_t kind);
int32_t FbLoadShipsDialog(struct Control* control);
int32_t FbUnloadShipsDialog(struct Control* control);
int32_t FbRefuelShipsDialog(struct Control* control);
int32_t FbRepairShipsDialog(struct Control* control);

// Takes a ship out of its task force; the player picks a new flagship when
// the flagship leaves.
void TfRemoveShip(int16_t side, int16_t tf, int16_t ship);
