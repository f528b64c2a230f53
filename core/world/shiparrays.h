// The per-ship arrays: the compartment grid, mounts, directors, magazines and
// system lists of every ship slot. The records are stored byte for byte in
// SHIP.DAT's class records and in saved games; the tables that find them live
// beside the Ship records, one entry per slot, and point into the arena.
#pragma once

#include <cstddef>
#include <cstdint>

// Slots 0..199 are the scenario's ships; 200 is the ship briefing's scratch slot.
inline constexpr int32_t kShipArraySlots = 201;

#pragma pack(push, 1)

// The live state of one compartment.
struct CompartmentCell {
  uint8_t state;     // CELLSTATE_: 0 NORMAL, 1 DAMAGED, 2 DESTROYED
  uint8_t fire;      // FIRE_: 0 NONE, 1 MINOR, 2 SERIOUS, 3 MAJOR
  uint8_t flooding;
  uint8_t holes[4];  // non-zero where the cell is holed
};
static_assert(sizeof(CompartmentCell) == 7);

// One turret or gun mount.
struct GunMount {
  int8_t control;           // 1 under its director, 0 local
  int8_t fireControl;       // GUNFC_
  int8_t damage;            // CELLSTATE_; non-zero: out of action
  int8_t readiness;         // GUNREADY_: 0 READY, 1 LOADING, 2 TRAINING
  int8_t awaitingFall;      // awaiting fall of shot
  uint8_t director;         // director index; 255 none (local control)
  int8_t gunType;           // index into the nation's GunType table
  int8_t guns;              // number of guns: the rounds of one salvo
  int8_t magazine;          // index into the ship's Magazine list
  int8_t arcKind;           // training-arc kind
  int16_t target;           // ship, -1 none
  int16_t hits;
  int16_t salvosLanded;
  int16_t secondsOnTarget;
  int16_t reloadCountdown;  // seconds
  int8_t ammo;              // AMMO_
  int8_t salvoRing;         // 0..2, where the next salvo's flight time goes
  int16_t splashTimers[3];  // seconds to the splash of the last three salvos
  uint8_t values28[6];      // class values the simulation does not use
  int8_t firingFlash;       // passes left of the muzzle flash
  uint8_t value35;          // class value the simulation does not use
  float trainRate;          // degrees per second
  float train;              // bearing relative to the bow
};
static_assert(sizeof(GunMount) == 44);
static_assert(offsetof(GunMount, director) == 5);
static_assert(offsetof(GunMount, gunType) == 6);
static_assert(offsetof(GunMount, guns) == 7);
static_assert(offsetof(GunMount, magazine) == 8);
static_assert(offsetof(GunMount, target) == 10);
static_assert(offsetof(GunMount, reloadCountdown) == 18);
static_assert(offsetof(GunMount, splashTimers) == 22);
static_assert(offsetof(GunMount, firingFlash) == 34);
static_assert(offsetof(GunMount, trainRate) == 36);
static_assert(offsetof(GunMount, train) == 40);

struct TorpMount {
  int8_t control;           // set by the torpedo station and the OPTIONS command
  uint8_t value1;           // class value
  int8_t damage;            // CELLSTATE_; non-zero: out of action
  uint8_t value3;           // class value
  int8_t torpedoType;       // index into the nation's TorpedoType table
  int8_t tubes;
  int8_t loaded;            // refilled to the number of tubes in port
  int8_t reloads;           // spare torpedoes
  int8_t arcKind;
  int16_t target;           // ship of the automatic fire, -1 none
  int16_t aimCounter;       // seconds on the target
  int16_t reloadCountdown;  // seconds; -1 idle
  int8_t launchFlash;       // 20 after a launch, counted down to -1
};
static_assert(sizeof(TorpMount) == 16);
static_assert(offsetof(TorpMount, torpedoType) == 4);
static_assert(offsetof(TorpMount, target) == 9);
static_assert(offsetof(TorpMount, reloadCountdown) == 13);
static_assert(offsetof(TorpMount, launchFlash) == 15);

struct GunDirector {
  int8_t acquisition;       // 1 automatic, 0 manual
  int8_t fireControl;       // GUNFC_
  int8_t damage;            // CELLSTATE_; 1 or 2: out of action
  int8_t ranging;           // set by the director station's ranging position; the gunnery does not read it
  uint8_t value4;           // class value
  int8_t quality;           // multiplies the fire-control term of the aim error
  int8_t arcKind;
  int8_t gunType;           // the gun group it directs
  int16_t target;           // ship, -1 none
  int8_t salvoPattern;      // 0 normal, 1 tight, 2 and 3 wide
  int16_t hits;
  int16_t salvosLanded;
  int16_t secondsOnTarget;
  int8_t ammo;              // AMMO_
  uint8_t value18;          // class value
  int16_t counters[3];      // counted down each second while 0 or more
  uint8_t values25[6];      // class values
};
static_assert(sizeof(GunDirector) == 31);
static_assert(offsetof(GunDirector, gunType) == 7);
static_assert(offsetof(GunDirector, target) == 8);
static_assert(offsetof(GunDirector, salvoPattern) == 10);
static_assert(offsetof(GunDirector, ammo) == 17);
static_assert(offsetof(GunDirector, counters) == 19);

struct Magazine {
  int8_t state;         // 0 in action; a hit writes its damage value here
  int8_t gunType;       // the gun type it serves
  int16_t rounds[3];    // by AMMO_: 0 HE, 1 AP, 2 STAR
  int16_t capacity[3];  // refilled to it in port
};
static_assert(sizeof(Magazine) == 14);
static_assert(offsetof(Magazine, rounds) == 2);
static_assert(offsetof(Magazine, capacity) == 8);

#pragma pack(pop)

// The eight system lists, in the order they are stored: one state byte per
// entry, 0 intact, anything else out of action.
enum ShipSystemList : int32_t {
  SYSLIST_BRIDGES = 0,
  SYSLIST_ENGINES,
  SYSLIST_BOILERS,
  SYSLIST_FUNNELS,
  SYSLIST_SHAFTS,
  SYSLIST_SCREWS,
  SYSLIST_STEERING,
  SYSLIST_RUDDERS,
  SYSLIST_COUNT,
};

// The damage model's cell content codes: a base code plus the index of the
// entry in the class's list that the cell holds.
enum CellCode : int16_t {
  CODE_SUPERSTRUCTURE = 0,
  CODE_VOID = 1,
  CODE_EMPTY = 2,
  CODE_BRIDGE = 3,      // 2 bridges
  CODE_TURRET = 5,      // 30 gun mounts
  CODE_TORP_MOUNT = 35, // 10 torpedo mounts
  CODE_MAGAZINE = 45,   // 10 magazines
  CODE_DIRECTOR = 55,   // 10 directors
  CODE_BOILER = 65,     // 20 boiler rooms
  CODE_ENGINE = 85,     // 20 engine rooms
  CODE_FUNNEL = 105,    // 4 funnels
  CODE_SHAFT = 109,     // 5 shafts
  CODE_SCREW = 114,     // 5 screws
  CODE_RUDDER = 119,    // 2 rudders
  CODE_STEERING = 121,  // 2 steering gears
  CODE_CATAPULT = 123,  // 4 catapults
  CODE_HANGAR = 127,    // 4 hangars
};

// The limits of the codes above, which are also what the stations can show.
inline constexpr int32_t kMaxGunMounts = 30;
inline constexpr int32_t kMaxBatteryMounts = 16;  // turret panels of a gun station
inline constexpr int32_t kMaxTorpMounts = 10;
inline constexpr int32_t kMaxMagazines = 10;
inline constexpr int32_t kMaxDirectors = 10;
// A gun station shows two director panels and two magazine panels of its
// battery; the main battery's directors come first (its panels assign
// mounts to directors 0 and 1).
inline constexpr int32_t kMaxBatteryDirectors = 2;
inline constexpr int32_t kMaxBatteryMagazines = 2;
inline constexpr int32_t kMaxTubes = 8;           // tube lamps of the torpedo station
inline constexpr int32_t kMaxListLength[SYSLIST_COUNT] = {2, 20, 20, 4, 5, 5, 2, 2};  // by ShipSystemList
inline constexpr int32_t kMaxCatapults = 4;
inline constexpr int32_t kMaxHangars = 4;

// Grid dimensions per slot: [0] decks D, [1] rows R, [2] columns C. A cell
// is numbered deck x R x C + row x C + column.
extern int16_t gShipGridDims[kShipArraySlots][3];

extern int16_t* gShipCells[kShipArraySlots];        // D x R x C CELL_ codes
extern int16_t* gShipCellBounds[kShipArraySlots];   // (D + 1) x R x C
extern CompartmentCell* gShipCellStates[kShipArraySlots];

// Counts are 0 when the block is absent (its pointer is then null).
extern GunMount* gShipGunMounts[kShipArraySlots];
extern int16_t gShipGunMountCount[kShipArraySlots];
extern TorpMount* gShipTorpMounts[kShipArraySlots];
extern int16_t gShipTorpMountCount[kShipArraySlots];
extern GunDirector* gShipDirectors[kShipArraySlots];
extern int16_t gShipDirectorCount[kShipArraySlots];
extern Magazine* gShipMagazines[kShipArraySlots];
extern int16_t gShipMagazineCount[kShipArraySlots];

// The system lists always have a block while the slot is built, even for a
// length of 0.
extern uint8_t* gShipBridges[kShipArraySlots];
extern uint8_t* gShipEngines[kShipArraySlots];
extern uint8_t* gShipBoilers[kShipArraySlots];
extern uint8_t* gShipFunnels[kShipArraySlots];
extern uint8_t* gShipShafts[kShipArraySlots];
extern uint8_t* gShipScrews[kShipArraySlots];
extern uint8_t* gShipSteering[kShipArraySlots];
extern uint8_t* gShipRudders[kShipArraySlots];
// Lengths of the eight lists, by ShipSystemList.
extern int16_t gShipSystemListLength[kShipArraySlots][SYSLIST_COUNT];
// The eight tables above, by ShipSystemList.
extern uint8_t** const gShipSystemLists[SYSLIST_COUNT];

// Percent of a system list's entries that are 0; an empty list is whole.
int32_t ShipPercentIntact(const uint8_t* list, int32_t length);
// ShipPercentIntact of one of the ship's system lists. The movement pass
// asks for every ship's figures each step, and a list changes only when the
// ship is built, hit or repaired, so the figures are counted once and kept
// until ShipSystemsChanged.
int32_t ShipSystemIntact(int16_t ship, ShipSystemList list);
// Every code that writes an entry or a length of a ship's system lists, or
// gives its slot other lists, calls this once it is done: the ship's kept
// figures are counted afresh at the next ShipSystemIntact.
void ShipSystemsChanged(int16_t ship);

// Catapults and hangars: no block when the length is 0.
extern uint8_t* gShipCatapults[kShipArraySlots];
extern int16_t gShipCatapultCount[kShipArraySlots];
extern uint8_t* gShipHangars[kShipArraySlots];
extern int16_t gShipHangarCount[kShipArraySlots];

// The class's index-entry values, copied when the slot is built.
extern uint8_t gShip3dModel[kShipArraySlots];
extern int32_t gShip3dScale[kShipArraySlots];
extern int8_t gShipMountOrder[kShipArraySlots];  // profile layout index
extern uint8_t gShipProfileNo[kShipArraySlots];  // profile picture index
