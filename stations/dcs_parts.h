// What the damage-control station's files share: the screen state kept
// while the station is shown, the grid's geometry on the screen and the
// drawing of the grid.
#pragma once

#include <cstdint>

#include "core/world/world.h"
#include "platform/shape.h"
#include "sim/dmg.h"
#include "stations/stn_frame.h"

inline constexpr int32_t kDcsCellWidth = 31;
inline constexpr int32_t kDcsCellHeight = 17;
inline constexpr int32_t kDcsDeckGap = 13;
inline constexpr int32_t kDcsGridTop = 20;
inline constexpr int32_t kDcsGridBottom = 310;
inline constexpr int32_t kDcsMaxTurrets = 30;

// Shapes of the station's bank.
enum DcsShape : int32_t {
  DCSSHAPE_PUMP_READY = 96,
  DCSSHAPE_PUMP_WORKING = 97,
  DCSSHAPE_TEAM_READY = 98,
  DCSSHAPE_TEAM_WORKING = 99,
  DCSSHAPE_DIAL = 100,
  DCSSHAPE_LEVEL_GAUGE = 101,
  DCSSHAPE_FIRE = 102,       // + animation frame
  DCSSHAPE_FLOOD = 106,      // + animation frame
  DCSSHAPE_DESTROYED = 110,
  DCSSHAPE_PUMP_OUT = 111,   // + animation frame
  DCSSHAPE_PUMP_IN = 115,    // + animation frame
  DCSSHAPE_TEAM_FIRE = 119,  // + animation frame
  DCSSHAPE_TEAM = 123,
  DCSSHAPE_REPORT_TURRET = 125,
  DCSSHAPE_ICON_FIRE = 126,
  DCSSHAPE_ICON_FLOOD = 127,
  DCSSHAPE_ICON_HOLE = 128,
  DCSSHAPE_ICON_DESTROYED = 129,
  DCSSHAPE_COUNT = 134,
};

// A turret sprite on the top deck.
struct DcsTurret {
  int32_t column, rowOffset;  // row offset from the deck's centre row
  int32_t x, y;               // the cell's corner on the screen
  int32_t shape, facing, cell;
};

inline constexpr int32_t kDcsButtonCount = 4;

struct DcsState {
  int16_t ship = -1;  // the ship shown, -1 none
  DmgGrid grid{};
  bool hasGrid = false;
  const ShapeBank* bank = nullptr;
  int32_t x0 = 0, y0 = kDcsGridTop;
  int32_t buttonState[kDcsButtonCount] = {};
  int32_t buttonDrawn[kDcsButtonCount] = {};
  bool drawn = false;      // the hull outlines are on the screen
  bool screenReady = false;  // the screen shows the station: copy what is drawn
  int32_t frame = 0;       // animation frame 0..3
  uint32_t frameClock = 0;  // centisecond clock of its last step
  bool animationTick = false;
  // An order given from a window's button asks for the whole update once
  // the window's own pass is over.
  bool refreshPending = false;
  int32_t lastSelected = -1;
  int32_t teamState[kDcTeamsPerShip] = {}, teamCell[kDcTeamsPerShip] = {};
  int32_t pumpMode[kPumpsPerShip] = {}, pumpCell[kPumpsPerShip] = {};
  DcsTurret turrets[kDcsMaxTurrets] = {};
  int32_t turretCount = 0;
  StnWindowStack windows{};
};
extern DcsState gDcs;

// The grid of the current ship, true when it has one.
bool DcsLoadGrid();
// The top of deck d and the corner of a cell of the grid on the screen.
int32_t DcsDeckTop(int32_t deck);
void DcsCellCorner(int32_t cell, int32_t* x, int32_t* y);
// The selected cell of the current ship, -1 none.
int32_t DcsSelected();
// The cell's record, read as signed where the flooding is concerned.
int32_t DcsFlooding(const CompartmentCell& c);
bool DcsHoled(const CompartmentCell& c);

// The top deck's turrets in drawing order.
void DcsBuildTurretList();
// The grid, the turret sprites and the team and pump indicators into the
// back buffer (the hull outlines only while `gDcs.drawn` is clear).
void DcsDrawGrid();
void DcsDrawIndicators();
