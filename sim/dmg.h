// The compartment damage model: what a shell, bomb, torpedo or collision
// does to a ship's grid of compartments and the systems they hold; the
// fires, floods and damage-control teams that change them over time; and
// the sinking of a ship.
//
// A ship's grid has D decks (0 the top), A rows across the ship (0
// starboard) and B columns along it (0 the bow). A cell of a deck is
// c = row x B + column; its index in the whole grid is deck x A x B + c.
// The operations below take the deck and the cell of that deck.
#pragma once

#include <cstdint>

#include "core/world/shiparrays.h"
#include "core/world/world.h"

struct Shell;

// Cell contents, by the names the damage model gives them. A system cell
// names entry (code - first code) of its list.
enum CellContents : int16_t {
  CELL_SUPERSTRUCTURE = CODE_SUPERSTRUCTURE,
  CELL_VOID = CODE_VOID,    // outside the ship: nothing ever happens in it
  CELL_EMPTY = CODE_EMPTY,  // on a carrier's top deck, the flight deck
  CELL_BRIDGE = CODE_BRIDGE,
  CELL_TURRET = CODE_TURRET,
  CELL_TORP_MOUNT = CODE_TORP_MOUNT,
  CELL_MAGAZINE = CODE_MAGAZINE,
  CELL_DIRECTOR = CODE_DIRECTOR,
  CELL_BOILER = CODE_BOILER,
  CELL_ENGINE = CODE_ENGINE,
  CELL_FUNNEL = CODE_FUNNEL,
  CELL_SHAFT = CODE_SHAFT,
  CELL_SCREW = CODE_SCREW,
  CELL_RUDDER = CODE_RUDDER,
  CELL_STEERING = CODE_STEERING,
  CELL_CATAPULT = CODE_CATAPULT,
  CELL_HANGAR = CODE_HANGAR,
  CELL_LAST = CODE_HANGAR + kMaxHangars - 1,
};

// State of a cell and of every system entry.
enum CellState : uint8_t {
  CELLSTATE_NORMAL = 0,
  CELLSTATE_DAMAGED = 1,
  CELLSTATE_DESTROYED = 2,
};

enum FireLevel : uint8_t {
  FIRE_NONE = 0,
  FIRE_MINOR = 1,
  FIRE_SERIOUS = 2,
  FIRE_MAJOR = 3,
};

// Per ship: non-zero while a cell burns; burning cells at the last fire step.
extern uint8_t gShipBurning[kMaxShips];
extern uint8_t gShipFireCount[kMaxShips];

// Hits. Each returns the struck cell (of its deck), or -1 for no effect.
int32_t DmgShellHit(int16_t target, const Shell& shell, int32_t nation, int32_t gunType);
int32_t DmgBombHit(int16_t ship, int32_t kind);
int32_t DmgTorpedoHit(int16_t ship, float angle, int16_t torpedo);
// Collision damage: the ship, and the angle the blow comes from.
int32_t DmgCollision(int16_t ship, float angle);
void DmgShellsOnBase(const Shell& shell);
// One bombardment volley of `shots` rounds on a base.
void DmgBombardBase(int16_t base, int32_t shots);

// The bursts: a blast in a cell that spreads to its eight neighbours of the
// deck, by the rules of each weapon.
void DmgShellBurst(int16_t ship, int32_t layer, int32_t cell, int32_t shellClass, bool he, float angle);
void DmgBlastSpread(int16_t ship, int32_t layer, int32_t cell, int32_t kind);
void DmgApplyTorpedoHit(int16_t ship, int32_t layer, int32_t cell, float angle, int16_t torpedo);
void DmgCollisionBurst(int16_t ship, int32_t layer, int32_t cell, float angle);

// Cell operations shared by hits, fire and flooding.
void DmgSetCellState(int16_t ship, int32_t layer, int32_t cell);
void DmgStartFire(int16_t ship, int32_t layer, int32_t cell);
// The state the cell takes when its contents are hit toward newState.
uint8_t DmgSystemHit(int16_t ship, int32_t contents, uint8_t newState, CompartmentCell* cell, int32_t layer);
int32_t DmgPickCellByAngle(float angle, int32_t rows, int32_t columns);
// The neighbour in the direction of the angle, or -1 outside the deck.
int32_t DmgNeighbourCell(int32_t cell, float angle, int32_t rows, int32_t columns);
// Holes the wall of the cell that faces the angle, and the neighbour's.
void DmgMakeHole(int16_t ship, int32_t layer, int32_t cell, float angle);
// Damage points x, by the structural setting of the ship's side.
void DmgAddDamage(int16_t ship, int32_t x);
// A hit without effect: perhaps an anti-aircraft gun lost.
void DmgNoEffectHit(int16_t ship);
void DmgNearMiss(int16_t ship);

// Per processed ship, in this order, by the movement pass.
void DmgFloodingStep(int16_t ship);
void DmgFireStep(int16_t ship);
void DmgStepFireFlooding(int16_t ship);
// Team and pump at a cell of the whole grid, -1 for none.
int32_t DmgFindRepairTeam(int16_t ship, int32_t cell);
int32_t DmgFindPump(int16_t ship, int32_t cell);
// The team at the neighbour across hole flag `side` of a cell of a deck.
int32_t DmgHoleNeighbourTeam(int16_t ship, int32_t layer, int32_t cell, int32_t side);
void DmgPatchHoles(int16_t ship, int32_t layer, int32_t cell);
// Puts the system that the contents name back in action.
void DmgSystemRecord(int16_t ship, int32_t contents);

// Share of the ship's compartment cells that are destroyed, a whole percent.
float DmgPercentDestroyed(int16_t ship);
// The ship begins to sink (nothing for a ship already sinking or sunk).
void ShipStartSinking(int16_t ship);

// The grid of a ship: dimensions and the three arrays, or false when the
// ship has no grid to work on.
struct DmgGrid {
  int32_t decks;
  int32_t rows;
  int32_t columns;
  int32_t perDeck;  // rows x columns
  int16_t* contents;
  int16_t* armour;  // decks + 1 layers
  CompartmentCell* cells;
};
bool DmgGetGrid(int16_t ship, DmgGrid& grid);
