// The strategic map: one view of the theatre (320,000,000 by 240,000,000
// world units) through a window of 400 by 300 pixels, shared by every map
// window of the game; its land picture with a one-image cache, the layers
// drawn over it, the filters that switch them, the mouse on the map (picks,
// click modes, plotted points) and the report pop-ups it opens.
//
// Coordinates: the view's centre and origin are world coordinates less
// kMapWorldOffset (600,000,000), never negative; the plot arrays hold world
// coordinates with the offset. Pixels are those of the 400 x 300 clip view.
//
// Reuse by another program (the scenario editor keeps a view of its own with
// the same tables and rules): the routines that take a MapViewState, a
// MapLandCacheKeys or a MapFilterSet work on the one given, and the game's
// own routines below are those same routines on gMapView, gMapLandKeys and
// gMapFilters. The editor keeps its view with MapSetZoom, MapScrollBy and
// MapClampViewX/Y, tests land with MapIsLandAtPixelFor, draws its layers
// after MapDrawBackgroundFor into its own clip view (the current view) with
// MapDrawText, MapDrawLegend, MapDrawCrossFor and MapDrawPlotLine, runs
// MapRunFiltersDialog on its own flags and takes the plot panes' prompts
// for its own count (MapPlot*TextFor).
#pragma once

#include <cstdint>

#include "platform/gfx.h"

struct Control;
struct Dialog;
struct InputEvent;
struct View;

// ---------------------------------------------------------------------------
// View state

inline constexpr int32_t kMapWorldOffset = 600000000;
inline constexpr int32_t kMapTheatreWidth = 320000000;
inline constexpr int32_t kMapTheatreHeight = 240000000;
inline constexpr int32_t kMapViewWidth = 400;
inline constexpr int32_t kMapViewHeight = 300;
inline constexpr int32_t kMapZoomLevels = 16;
inline constexpr int16_t kMapZoomMin = 3;  // the game never zooms closer
inline constexpr int16_t kMapZoomMax = 15;
inline constexpr int16_t kMapZoomAtLoad = 10;

// Units per pixel and ship icon scale (percent) by zoom level; an icon size
// of 0 makes the view strategic (task forces and contacts, no single ships).
extern const int32_t gMapScaleTable[kMapZoomLevels];
extern const int32_t gMapIconSizeTable[kMapZoomLevels];

// The saved game stores the fields in this order: scale (4 bytes), zoom
// level (2), origin x, y, centre x, y (4 each).
struct MapViewState {
  int32_t scale;      // always gMapScaleTable[zoomLevel]
  int16_t zoomLevel;  // 0..15
  int32_t originX;    // left column and top row, never negative
  int32_t originY;
  int32_t centreX;    // snapped down to a multiple of the scale by the clamps
  int32_t centreY;
};

// The game's one view, under the names the rest of the game uses.
extern MapViewState gMapView;
inline int32_t& gMapScale = gMapView.scale;
inline int16_t& gMapZoomLevel = gMapView.zoomLevel;
inline int32_t& gMapOriginX = gMapView.originX;
inline int32_t& gMapOriginY = gMapView.originY;
inline int32_t& gMapCentreX = gMapView.centreX;
inline int32_t& gMapCentreY = gMapView.centreY;

// Pixel of a world coordinate: (x - origin - offset) / scale, truncated
// toward 0. Results outside the view are normal; drawing clips them.
int32_t MapWorldToScreenX(int32_t x);
int32_t MapWorldToScreenY(int32_t y);
int32_t MapViewToScreenX(const MapViewState& view, int32_t x);
int32_t MapViewToScreenY(const MapViewState& view, int32_t y);

// Normalise the centre (not negative, snapped to the scale) and set the
// origin so that the view stays inside the theatre.
void MapClampOriginX();
void MapClampOriginY();
void MapClampViewX(MapViewState* view);
void MapClampViewY(MapViewState* view);
// Sets the zoom level (clamped to 0..15) and its scale.
void MapSetZoom(MapViewState* view, int32_t level);
// A loaded scenario's map: zoom level 10, centre and origin 0, no land
// picture cached and no map pick pending. A loaded saved game keeps its view
// but forgets the land picture (MapInvalidateLandCache) and the pick.
void MapResetView();

// Centring: on the current base or ship; between the current ship and its
// gunnery target or its order target. Nothing changes when there is neither
// a current ship nor a current base.
void MapCentreOnSelection();
void MapCentreOnShipTarget();
void MapCentreOnOrderTarget();
// Zoom by one level within 3..15; scroll by ten pixels' worth on one axis.
void MapZoomIn();
void MapZoomOut();
void MapScrollBy(MapViewState* view, int32_t dx, int32_t dy);

// Not 0 when the land-map cell under view pixel (px, py) is land. The cell
// comes from the origin's cell and the pixel, ignoring the origin's offset
// inside its cell.
int32_t MapIsLandAtPixel(int32_t px, int32_t py);
int32_t MapIsLandAtPixelFor(const MapViewState& view, int32_t px, int32_t py);

// ---------------------------------------------------------------------------
// Land picture and background

// What the cache block (gMapLandCache, 50,000 bytes from the arena) holds:
// a one-image shape bank of the land picture of this centre and zoom level.
struct MapLandCacheKeys {
  int32_t valid;  // -1 valid, 0 not
  int32_t centreX;
  int32_t centreY;
  int32_t zoomLevel;
};
extern MapLandCacheKeys gMapLandKeys;
// Cleared at the start of every session; a change of view is caught by the
// keys.
void MapInvalidateLandCache();

// The land picture into the current view (the map's 400 x 300 clip view),
// through the cache; a miss needs the display map loaded.
void MapDrawLand();
void MapDrawLandFor(const MapViewState& view, MapLandCacheKeys* keys, uint8_t* block);
// Autocentre (AUTOCENTER filter), clamp, land picture and grid into the
// current view.
void MapDrawBackground();
// Clamp, land picture and grid of the given view, without autocentre.
void MapDrawBackgroundFor(MapViewState* view, MapLandCacheKeys* keys, uint8_t* block, int32_t grid);

// ---------------------------------------------------------------------------
// Filters

// Slots 30..48 are bytes of the game's option block (saved with it), slot
// 45 has no check box and no reader; RANGE CIRCLES and TF PLOT TIMES are
// int32 flags that are not saved. Each flag is 0 or 1.
enum MapFilter : int32_t {
  MAPFILTER_AIR_FORMATIONS = 30,
  MAPFILTER_AIR_NAMES = 31,
  MAPFILTER_AIR_ORDERS = 32,
  MAPFILTER_AIR_SEARCH = 33,
  MAPFILTER_AIRCRAFT = 34,  // stored and saved; no layer reads it
  MAPFILTER_AIRCRAFT_NAMES = 35,
  MAPFILTER_SHIP_FLAGS = 36,
  MAPFILTER_MAIN_GUNS = 37,
  MAPFILTER_SHIP_NAMES = 38,
  MAPFILTER_SHIP_ORDERS = 39,
  MAPFILTER_SUNK = 40,
  MAPFILTER_TORPS = 41,
  MAPFILTER_VISIBILITY = 42,
  MAPFILTER_AUTOCENTER = 43,
  MAPFILTER_BASE_NAMES = 44,
  MAPFILTER_UNUSED_45 = 45,
  MAPFILTER_CONTACTS = 46,
  MAPFILTER_GRID = 47,
  MAPFILTER_TF_NAMES = 48,
  MAPFILTER_RANGE_CIRCLES = 49,
  MAPFILTER_TF_PLOT_TIMES = 50,
};
inline constexpr int32_t kMapFilterFirst = 30;
inline constexpr int32_t kMapFilterCount = 21;
inline constexpr int32_t kMapFilterByteCount = 19;  // slots 30..48

struct MapFilterSet {
  uint8_t bytes[kMapFilterByteCount];  // slot - 30
  int32_t rangeCircles;
  int32_t tfPlotTimes;
};
// The game's flags, set to their defaults once when the program starts.
extern MapFilterSet gMapFilters;
void MapFiltersSetDefaults(MapFilterSet* set);
int32_t MapFilterGet(const MapFilterSet& set, int32_t slot);
void MapFilterPut(MapFilterSet* set, int32_t slot, int32_t on);
inline int32_t MapFilterOn(int32_t slot) { return MapFilterGet(gMapFilters, slot); }

// The MAP FILTERS dialog on the given flags: edits a scratch copy and
// writes it back on OK. The pane's button runs it on gMapFilters and
// returns 0 (the pane stays open).
void MapRunFiltersDialog(MapFilterSet* set);
int32_t MapFiltersDialog(Control* control);
// The check boxes' value callbacks: the scratch byte of their slot (0 or 1),
// flipped first when set is not 0; every call plays sound effect 22.
int32_t MapToggleAirFormations(int32_t set, Control* control);
int32_t MapToggleAirFormationNames(int32_t set, Control* control);
int32_t MapToggleAirFormationOrders(int32_t set, Control* control);
int32_t MapToggleAirSearch(int32_t set, Control* control);
int32_t MapToggleAircraft(int32_t set, Control* control);
int32_t MapToggleAircraftNames(int32_t set, Control* control);
int32_t MapToggleShipFlags(int32_t set, Control* control);
int32_t MapToggleMainGuns(int32_t set, Control* control);
int32_t MapToggleShipNames(int32_t set, Control* control);
int32_t MapToggleShipOrders(int32_t set, Control* control);
int32_t MapToggleSunk(int32_t set, Control* control);
int32_t MapToggleTorps(int32_t set, Control* control);
int32_t MapToggleVisibility(int32_t set, Control* control);
int32_t MapToggleAutocenter(int32_t set, Control* control);
int32_t MapToggleBaseNames(int32_t set, Control* control);
int32_t MapToggleContacts(int32_t set, Control* control);
int32_t MapToggleGrid(int32_t set, Control* control);
int32_t MapToggleTfNames(int32_t set, Control* control);
int32_t MapToggleRangeCircles(int32_t set, Control* control);
int32_t MapToggleTfPlotTimes(int32_t set, Control* control);
extern Dialog gMapFiltersDialog;

// ---------------------------------------------------------------------------
// Drawing

// Another bitmap and the top-left corner of the map window in it; null
// draws at the map pane's place in the current bitmap and copies the map's
// rectangle to the screen.
struct MapTarget {
  Bitmap* bitmap;
  int32_t x;
  int32_t y;
};
// Not 0 while the map shows the submarine patrol-area grid instead of
// orders, units and the legend (around one draw).
extern int32_t gMapSubAreaMode;

// The whole map.
void MapDraw(const MapTarget* target);
// 1 when the ship is shown to the player, 0 when not.
int16_t MapIsShipVisible(int16_t ship);
// An X of two 5-pixel lines centred on the world point.
void MapDrawCross(int32_t x, int32_t y, int32_t colour);
void MapDrawCrossFor(const MapViewState& view, int32_t x, int32_t y, int32_t colour);
// The sunk-ship marker and, with SHIP NAMES, the ship's full label.
void MapDrawShipIcon(int16_t ship);
// A label in the GUI_1 font at (x, y) of the current view, in the ink
// colour (UiSetInkColour).
void MapDrawText(const char* text, int32_t x, int32_t y);
// "H:" and "V:" with the view's width and height in nautical miles.
void MapDrawLegend(int32_t scale);
// The polyline of plotted points 0 .. count - 1 in colour 0.
void MapDrawPlotLine(const MapViewState& view, const int32_t* xs, const int32_t* ys, int32_t count);

// The layers, into the current view.
void MapDrawBases();
void MapDrawOrders();
void MapDrawTaskForces();
void MapDrawContacts();
void MapDrawShipsTactical();
void MapDrawFlights();
void MapDrawAirGroups();
void MapDrawTorpedoes();
void MapDrawEffectsAndSmoke();

// ---------------------------------------------------------------------------
// The map pane of the flag bridge: (0, 19), 429 x 330, MapDraw as its hook.
// Its arrow buttons are labelled with the GUI fonts' arrowheads 30 (up) and
// 31 (down) and with '<' and '>' for left and right.

inline constexpr int32_t kMapPaneX = 0;
inline constexpr int32_t kMapPaneY = 19;
extern Dialog gMapPane;
// A redraw of the map on the pane's next update.
void MapPaneDirty();
// Button callbacks (sound effect 20, then 0).
int32_t MapZoomInButton(Control* control);
int32_t MapZoomOutButton(Control* control);
int32_t MapScrollRight(Control* control);
int32_t MapScrollLeft(Control* control);
int32_t MapScrollUp(Control* control);
int32_t MapScrollDown(Control* control);
int32_t MapCentreButton(Control* control);
// The pane's empty hover box, which the mouse handler fills.
void MapDrawHoverBox(View* view, Control* control);
// The wind of the weather block in decimal, in the shared number buffer.
const char* MapWindDirText(Control* control);
const char* MapWindSpeedText(Control* control);

// ---------------------------------------------------------------------------
// Picking and click modes

enum MapMode : int32_t {
  MAPMODE_SELECT = 0,
  MAPMODE_RECENTRE = 1,  // while Ctrl is held
  MAPMODE_NONE = 2,      // clicks do nothing
  MAPMODE_PICK_SHIP = 3,
  MAPMODE_PICK_OTHER_SHIP = 4,  // not the current ship
  MAPMODE_POSITION_SEA = 5,
  MAPMODE_POSITION = 6,
  MAPMODE_PLOT = 7,  // a course of sea legs
  MAPMODE_LINE = 8,  // two endpoints
  MAPMODE_BOX = 9,   // four corners
  MAPMODE_PICK_OWN_BASE = 10,
  MAPMODE_PICK_ENEMY_BASE = 11,
  MAPMODE_PICK_CONTACT_OR_POINT = 12,
};
enum MapPick : int32_t {
  MAPPICK_BASE = 0,
  MAPPICK_TF_SIDE0 = 1,
  MAPPICK_TF_SIDE1 = 2,
  MAPPICK_CONTACT_SIDE0 = 3,
  MAPPICK_CONTACT_SIDE1 = 4,
  MAPPICK_SHIP = 5,
  MAPPICK_AIRGROUP_SIDE0 = 6,
  MAPPICK_AIRGROUP_SIDE1 = 7,
  MAPPICK_FLIGHT = 8,
  MAPPICK_SIGHTED_SHIP = 9,
};
inline constexpr int32_t kMapPlotSlots = 11;  // slot 0 the start, 10 entered points
inline constexpr int32_t kMapPickFreePoint = 248;

extern int32_t gMapClickMode;       // MAPMODE_
extern int32_t gMapSavedClickMode;  // under RECENTRE; -1 none
extern int32_t gPlotX[kMapPlotSlots];
extern int32_t gPlotY[kMapPlotSlots];
extern int32_t gPlotCount;  // slots used; 1 = only the start
// The result of the last MapHandleMouse call, -1 none: a ship, base,
// contact, list row or plot slot by mode, kMapPickFreePoint for a free point.
extern int32_t gMapPickIndex;
extern int32_t gMapHoverIndex;
extern int32_t gMapHoverKind;  // MAPPICK_
extern char gMapHoverText[32];
// What the report pop-ups read besides the pick.
extern int32_t gMapRefX;
extern int32_t gMapRefY;
extern char gMapContactLines[5][30];
extern int32_t gMapPopupSide;
// Set by the stations that hold the game while a target pane waits.
extern int8_t gMapPickIdle;
extern int32_t gMapPickPending;

// The flag bridge's shared pick list: a 32-byte text per row (per ship for
// the ship lists) and per row the object it stands for.
inline constexpr int32_t kPickListRows = 200;
inline constexpr int32_t kPickListTextBytes = 32;
extern char gPickListText[kPickListRows][kPickListTextBytes];
extern int16_t gPickListIndex[kPickListRows];

// -1 when the pointer is inside the map (the event was the map's), 0 when
// outside. Every pointer event and one synthetic move a pass.
int32_t MapHandleMouse(InputEvent* event);
// What lies under the pointer, first hit in a fixed order; sets the hover
// kind and text.
int32_t MapPickObject(const InputEvent* event);
int32_t MapPickShip(const InputEvent* event, int32_t side);
int32_t MapPickListedBase(const InputEvent* event, int32_t side);
int32_t MapPickContact(const InputEvent* event);
// True when the object at view pixel (px, py) lies under the pointer at
// screen point (ex, ey): a 15 x 15 box about the object.
bool MapHitBox(int32_t px, int32_t py, int32_t ex, int32_t ey);

// ---------------------------------------------------------------------------
// Target panes and plot tools

// 211 wide at (429, 94); the opener writes its OK, CANCEL and close-box
// callbacks into the buttons named here.
extern Dialog gMapSelectShipPane;
extern Dialog gMapSelectTargetPane;
extern Dialog gMapSelectBasePane;
extern Dialog gMapSetPositionPane;
extern Dialog gMapSetPositionPane2;
extern Dialog gMapSetPlotPane;
extern Dialog gMapSetLinePane;
extern Dialog gMapSetBoxPane;
struct CtlButton;
struct CtlListBox;
extern CtlListBox gMapPaneList;  // the three SELECT panes' list
extern CtlButton gMapPaneListCancel;
extern CtlButton gMapPositionCancel;
extern CtlButton gMapPlotCancel;
extern CtlButton gMapPlotOk;
extern CtlButton gMapLineCancel;
extern CtlButton gMapBoxCancel;

int32_t MapPlotClearAll(Control* control);
int32_t MapPlotReplotLast(Control* control);
const char* MapPlotPointNumberText(Control* control);
const char* MapPlotEnterPointText(Control* control);
const char* MapPlotEndpointText(Control* control);
const char* MapPlotCornerText(Control* control);
// The texts for a given plot count (the editor's).
const char* MapPlotPointNumberTextFor(int32_t count);
const char* MapPlotEnterPointTextFor(int32_t count);
const char* MapPlotEndpointTextFor(int32_t count);
const char* MapPlotCornerTextFor(int32_t count);

// ---------------------------------------------------------------------------
// Report pop-ups (modal) and the base texts

// Contact (gMapPickIndex below 20: the other side's contact slot; 20 and up:
// ship - 20), enemy ship, base (wide with the friendly forces when own
// troops have landed) reports.
void MapContactReport();
void MapEnemyShipReport();
// The air group gMapPickIndex of side gMapPopupSide; an own group still on
// its mission can be recalled (after CONFIRM RECALL it returns).
void MapAirFormationReport();
// The aircraft in flight gMapPickIndex.
void MapAircraftReport();
void MapBaseReport(int32_t wide);
// Their dialog records, whose value texts read the pick.
Dialog& MapContactReportDialog();
Dialog& MapEnemyShipReportDialog();
Dialog& MapAirFormationReportDialog(bool recall);
Dialog& MapAircraftReportDialog();
Dialog& MapConfirmRecallDialog();
Dialog& MapBaseReportDialog(int32_t wide);
// The two status lines of the enemy ship report.
void MapShipStatusText(int16_t ship);
extern char gMapShipStatus[2][40];
// The airfield words shared by the base report and the BASE SUMMARY panel.
const char* MapBaseTypeWord(int16_t base);
const char* MapBaseRunwayWord(int16_t base);
const char* MapBaseStatusWord(int16_t base);
const char* MapBaseRepairWord(int16_t base);
// The BASE SUMMARY panel of the current base (right pane of the flag bridge).
extern Dialog gMapBaseSummary;
// n digits: value + 10^n in decimal without its first digit.
void MapFormatDigits(char* out, int32_t size, int32_t value, int32_t digits);
