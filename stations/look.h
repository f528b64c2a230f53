// The outside view: the renderer that every window showing the sea draws
// through (the outside strip of the bridges and air ops, the turret and
// torpedo views, the lookout), the sky and the sea around it, the VIEW panel,
// the lookout station (9) and the event camera.
//
// Projection: a camera at (x, y) looks along a bearing; an object's lateral
// offset and depth ahead come from the whole-degree sine and cosine tables,
// its column is lateral x 426 / depth + the window's centre column and its
// base line min(500,000 / depth, 50) rows below the horizon (row 65 of every
// window). Objects are drawn as scaled sprites from the farthest to the
// nearest.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/dlg.h"
#include "platform/gfx.h"
#include "platform/shape.h"

struct InputEvent;
struct Control;

// The lookout station (9): the outside view large across the top of the
// screen, turned and zoomed by its arrows, its zoom buttons and keys.
void LookEnter();
void LookUpdate();
void LookLeave();
void LookKey(uint16_t key, const InputEvent* event);
void LookMouse(const InputEvent* event);

// The lookout's state: the arrow's auto-repeat (-1 while an arrow is held)
// with its step in degrees (1..10) and the clock of its last step, 0 while
// opening draws unseen (else -1), and the zoom and bearing last shown (-1
// forces a redraw).
extern int32_t gLookRepeat;
extern int32_t gLookRepeatStep;
extern uint32_t gLookRepeatTime;
extern int32_t gLookScreenUpdate;
extern int32_t gLookShownZoom;
extern float gLookShownBearing;
// The lookout's bank, null while the station is closed.
extern ShapeBank* gOutsprShapes;
// The zoom labels of the zoom levels: 1, 2, 4, 8.
extern const int32_t gZoomLabel[4];

// ---------------------------------------------------------------------------
// The renderer

enum ViewObjectKind : uint8_t {
  VIEWOBJ_SHIP = 0,
  VIEWOBJ_SPLASH = 1,
  VIEWOBJ_SMOKE = 3,
  VIEWOBJ_AIRCRAFT = 5,
  VIEWOBJ_LAND = 7,
  VIEWOBJ_SHELL_NIGHT = 8,
  VIEWOBJ_SHELL_DAY = 9,
};

#pragma pack(push, 1)
// One object of a frame's draw list. For shells id is the signed drawing
// height; depth is -1 once the object is drawn.
struct OutsideViewEntry {
  uint8_t kind;  // VIEWOBJ_
  int16_t id;
  int32_t lateral;  // world units across the line of sight, right positive
  int32_t depth;    // world units ahead, divided by 2 x zoom when zoomed
};
// Per model and aspect frame, points in pixels of the unscaled picture; x -1
// marks an empty slot.
struct ShipFramePoint {
  int16_t x, y;
};
struct ShipFrameEntry {
  ShipFramePoint main[6];       // main-battery mounts
  ShipFramePoint secondary[6];  // secondary-battery mounts
  ShipFramePoint a;  // x: the bow end, over which hits spread; y: the waterline row
  ShipFramePoint b;  // the fire stands midway between x(B) and x(A)
};
#pragma pack(pop)
static_assert(sizeof(OutsideViewEntry) == 11);
static_assert(offsetof(OutsideViewEntry, lateral) == 3);
static_assert(sizeof(ShipFrameEntry) == 56);
static_assert(offsetof(ShipFrameEntry, a) == 48);

inline constexpr int32_t kOutsideDrawListMax = 200;
inline constexpr int32_t kShipFramesPerModel = 7;
inline constexpr int32_t kShipModelBytes = kShipFramesPerModel * static_cast<int32_t>(sizeof(ShipFrameEntry));
inline constexpr int32_t kOutsideHorizonRow = 65;
inline constexpr int32_t kOutsideFocal = 426;

// The frame's draw list (null between frames) and its length.
extern OutsideViewEntry* gOutsideDrawList;
extern int32_t gOutsideDrawCount;
// The view the frame draws into; gCurView points at it during the frame.
extern View gOutsideView;
// The view's bearing (float degrees) and zoom (0..3: 1x, 2x, 4x, 6x).
extern float gViewBearing;
extern int16_t gViewZoom;

// The aspect frame (0 bow-on .. 6 stern-on) of a whole-degree aspect.
extern const int8_t gAspectFrame[360];

// Sets up the window of the requested station (its extent; left and top 0)
// on the back buffer, or on the lookout's bitmap for station 9.
void LookSetOutsideWindow(int32_t station);
// Draws one frame of the outside view along the bearing for the requested
// station, and keeps the bearing as gViewBearing.
void LookDrawOutsideView(float bearing);
// Projects one object and appends it to the draw list, or drops it when it
// is behind, nearer than 2, beyond the longest visual range or outside the
// 45-degree half-angle (narrowed by the zoom).
void LookAddToDrawList(uint8_t kind, int32_t cameraX, int32_t cameraY, int32_t x, int32_t y, float bearing,
                       int16_t id);
// Draws the entries far to near and marks each drawn.
void LookDrawList(int32_t cameraX, int32_t cameraY);
void LookDrawObject(int32_t entry, int32_t cameraX, int32_t cameraY);
// A sprite on the current view through a scratch block of its unscaled size,
// taken from the arena and released at once; turned by `angle` tenths of a
// degree and scaled by the 16.16 factors (a negative x scale mirrors it). A
// shape outside the bank, an empty shape or a scale of 0 draws nothing.
void LookDrawSprite(const ShapeBank* bank, int32_t shape, int32_t x, int32_t y, int32_t angle, int32_t xScale,
                    int32_t yScale, int32_t flags);
// Aircraft: the flights in the air are offered after the ships; each is
// drawn as its type's model (gAirModelIndex) in the frame and mirror of its
// octant, heading against the line of sight, banked while it climbs or
// dives, lifted by its altitude; a single colour-8 pixel when under 2 pixels.
extern const int8_t gAirFrameByOctant[8];
extern const int8_t gAirMirrorByOctant[8];
void LookOfferFlights(int32_t cameraX, int32_t cameraY, float bearing);
void LookDrawAircraft(const OutsideViewEntry& entry, int32_t cameraX, int32_t cameraY);
// The model of a nation's aircraft type; -1 outside the table.
int32_t LookAirModel(int32_t nation, int32_t type);
// The screen column and base line of a draw-list entry in the current view.
int32_t LookEntryColumn(const OutsideViewEntry& e);
int32_t LookEntryBaseLine(const OutsideViewEntry& e);

// ---------------------------------------------------------------------------
// Sky, sea, outside strip and VIEW panel

// The current sky picture (a whole PCX file) and its size; null when none.
extern uint8_t* gSkyPicture;
extern int32_t gSkyPictureSize;
// Wind speed in knots x 4 + 20: the wave marks' drift.
extern int16_t gWaveDrift;
extern const int16_t gWaveRowY[7];
extern const int16_t gWaveRowLen[7];
// The digit of SKY-n.PCX for a wind force.
int32_t LookSkyDigit(int32_t windForce);
// Reads the sky picture of the weather's wind force into gSkyPicture and its
// palette into gSkyPalette.
void LookLoadSkyPicture();
void LookFreeSkyPicture();
void LookAllocWaves();
void LookFreeWaves();
// Moves the wave marks by the wind and draws them on the current view.
void LookDrawSea(float bearing);
void LookDrawWave(int32_t row, int32_t mark);
// Redraws the outside strip of the flag bridge, ship bridge and air ops;
// with update not 0 copies the panel's rectangle to the screen.
void LookRefreshStationView(int32_t update);
// Turns gViewBearing by n degrees, keeping it in [0, 360).
void LookRotateBearing(int16_t n);

// The VIEW panel: the outside strip and its bearing and zoom controls.
extern Dialog gViewPanel;
int32_t LookBarLeft10(Control* control);
int32_t LookBarRight10(Control* control);
int32_t LookBarZoomIn(Control* control);
int32_t LookBarZoomOut(Control* control);
const char* LookBarBearingText(Control* control);
const char* LookBarZoomText(Control* control);

// ---------------------------------------------------------------------------
// The event camera and target tracking

// Once per unheld pass before the simulation work: moves the event camera.
void LookUpdateEventCamera();

// Value callbacks of the VIEW CONTROL dialog's "Events" and "Target" radio
// groups: the event camera and target tracking switches.
int32_t UiViewEventsValue(int32_t set, Control* control, int32_t value);
int32_t UiViewTargetValue(int32_t set, Control* control, int32_t value);

// The event camera: its switch (VIEW CONTROL "Events", 0 off) and what it
// watches. The simulation points it at a ship that is hit or sinks.
enum EventCamState : int32_t {
  EVCAM_FOLLOW = 0,       // follows the current ship
  EVCAM_SINKING = 1,      // watches the ship while it is SINKING
  EVCAM_SHELL_HIT = 2,    // watches the struck ship for its ticks
  EVCAM_TORPEDO_HIT = 3,
};
extern int32_t gEventCameraOn;
extern int32_t gEventCamState;
extern int32_t gEventCamShip;
extern int32_t gEventCamTicks;
// Target tracking (VIEW CONTROL "Target", 0 off).
extern int32_t gTrackTargetOn;
// Where the camera stands and looks: at the current ship along the view
// bearing, or west of a watched ship looking east; with tracking on, the
// bearing of the current ship's gunnery target.
extern int32_t gCameraX;
extern int32_t gCameraY;
extern float gCameraBearing;
// The lookout's own 320 x 100 picture, and the ship it opened with.
extern Bitmap gLookoutBitmap;
extern int16_t gLookoutShip;
