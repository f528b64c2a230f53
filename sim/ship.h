// Ships at sea: the movement pass that changes speed, heading and position,
// the order step that sets what the next pass steers for, and the small
// limits that damage puts on speed and turning.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/world/shiparrays.h"
#include "core/world/world.h"

#pragma pack(push, 1)

// A turning point of a task force's guide, stored for the ships that follow
// it in formation.
struct TrackPoint {
  int32_t x;
  int32_t y;
  int8_t state;  // kTrackPointSet, or kTrackPointFree
};
static_assert(sizeof(TrackPoint) == 9);
static_assert(offsetof(TrackPoint, state) == 8);

// A plotted point of a ship's course; x or y = -1 marks an unused point.
struct PlotPoint {
  int32_t x;
  int32_t y;
};
static_assert(sizeof(PlotPoint) == 8);

#pragma pack(pop)

inline constexpr int8_t kTrackPointSet = 1;
inline constexpr int8_t kTrackPointFree = -1;
inline constexpr int32_t kTrackPointsPerShip = 3;
inline constexpr int32_t kShipPlotPoints = 10;

// Per ship, oldest first. The guide's own first point is its turn latch.
extern TrackPoint gTrackHistory[kMaxShips][kTrackPointsPerShip];
static_assert(sizeof(gTrackHistory) == 5400);
// Per ship: point 0 is the one the ship heads for.
extern PlotPoint gShipPlots[kMaxShips][kShipPlotPoints];
static_assert(sizeof(gShipPlots) == 16000);

// Per ship, 1 while a grounded ship steers off the land it struck: it is not
// grounded again before it is off that land.
extern uint8_t gShipLeavingLand[kMaxShips];

// The playing area: ships are held or turned home beyond these bounds.
inline constexpr int32_t kAreaMinX = 602000000;
inline constexpr int32_t kAreaMaxX = 918000000;
inline constexpr int32_t kAreaMinY = 602000000;
inline constexpr int32_t kAreaMaxY = 838000000;

// World units a ship covers in one movement pass at `knots` (three passes a
// game second).
constexpr int32_t ShipStepUnits(int32_t knots) { return knots * 200000 / 10800; }
// The fastest speed the step holds.
inline constexpr int32_t kShipSpeedMax = INT32_MAX / 200000;

// Land under the world point, as the grounding test finds it.
bool ShipOnLand(int32_t x, int32_t y);
// No land on the line from (x0, y0) to (x1, y1), both in the line test's
// cells and in the cells the grounding test looks at: the line test rounds
// a position to the nearest cell where the grounding test truncates, so a
// line clear to the one can still cross land cells of the other; and it
// steps one cell a step along the longer axis, passing by a land cell whose
// corner the line clips, which a ship sailing the line runs onto.
bool ShipSeaWay(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// ShipSeaWay from (x, y) to the point `length` away on `bearing`.
bool ShipSeaAlong(int32_t x, int32_t y, float bearing, int32_t length);
// Sea a ship keeps ahead of it, or astern of it after turning away from
// land, before it turns back to its orders: more than a turning circle.
inline constexpr int32_t kShipTurnRoom = 250000;

// One movement pass over ships 0 .. gShipCount - 1.
void ShipMoveAll();
// A ship placed anew (a scenario's, a test's) carries nothing over from
// the moves of whatever held its slot before.
void ShipPlaced(int16_t ship);
// Records the guide's turning point for the other ships of its task force.
void ShipPushTrackHistory(int16_t guide);

// Collision test of the moving ACTIVE ship against the ACTIVE ships of the
// other side; at most one collision a ship a pass, and a pair of ships
// collides at most once in a movement pass.
void ShipCollide(int16_t ship, int16_t side);
// Starts a movement pass for the collision test: no pair has collided yet.
void ShipCollideBeginPass();
// Clears the ship's plotted points and makes the first the approach point of
// its home base; false (nothing changed) when the home base is no base.
bool ShipSendHome(int16_t ship);

// One order step: sets the ordered heading, ordered speed and rudder order.
void ShipExecuteOrders(int16_t ship);
// Speed (and sometimes course) toward a station `distance` units away.
void ShipKeepStation(int16_t ship, int32_t distance);
// The route step of FOLLOW PLOT, GO TO POSITION and RETURN TO BASE.
void ShipFollowPlot(int16_t ship);
// Ordered heading at the point, then ShipKeepStation by its distance.
void ShipSteerAt(int16_t ship, int32_t x, int32_t y);
// Steers at the first plotted point, moving on to the next one once it is
// reached; true when the last point is reached.
bool ShipSteerAlongPlot(int16_t ship);
// The FORMATION step of a ship in the task force: the guide takes the task
// force's speed, a member steers for its station on the guide and keeps off
// the land on the way.
void ShipKeepFormation(int16_t ship, const TaskForce& tf);
// The side a ship of a task force, or one turning away from land, puts its
// rudder to for its ordered heading: -1 port, 1 starboard, 0 on it. The
// shorter way round, unless even a tight circle that way sweeps over land
// and the longer way's keeps to the sea.
int32_t ShipTurnSide(int16_t ship);
// Whether the turn a ship's rudder takes onto the heading keeps to the sea
// and leaves it sea ahead on that course for half a turning circle.
bool ShipCourseOpen(int16_t ship, float heading);
// Slows a ship whose turn onto its ordered heading would sweep over land to
// the speed of a tight circle, where that keeps it to the sea.
void ShipSlowForTurn(int16_t ship);
// Offset placement: the displacement (*dx, *dy) of a station (ox lateral,
// positive to starboard; oy longitudinal, negative ahead) on heading h.
void ShipPlaceOffset(float h, int32_t ox, int32_t oy, int32_t* dx, int32_t* dy);
// Arrival radius of the order step: 20 movement steps at design speed, 180
// for a ship in strategic movement.
int32_t ShipArrivalRadius(int16_t ship);

// Limits that damage and the sea put on a ship.
// The share of a system list that is intact (ShipSystemIntact), and
// ShipSystemsChanged, which every code that writes a system list calls, are
// declared beside the lists in core/world/shiparrays.h.
int32_t ShipEngineSpeedLimit(int16_t ship);
// Stores the current maximum speed after the sea-state loss and returns it.
int32_t ShipSeaStateSpeedLoss(int16_t ship);
int32_t ShipSpeedLimit(int16_t ship);
// The ship's own rate, or its task force's common one.
int32_t ShipAcceleration(int16_t ship);
int32_t ShipDeceleration(int16_t ship);
int32_t ShipTurnRate(int16_t ship);
int32_t ShipMaxSpeed(int16_t ship);
int32_t ShipSpeedLossPct(int16_t ship);
int32_t ShipTurnLossPct(int16_t ship);
int32_t ShipReloadLossPct(int16_t ship);
// Sound effect 47 when the ship is the player's current ship.
void ShipSoundIfCurrent(int16_t ship);
