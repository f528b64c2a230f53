// The world: fixed-size global tables of packed records addressed by index
// (ships, task forces, bases, contacts, submarine patrols), the side blocks of
// the ship table and the selection globals.
//
// Every record here is also a file image (ship database templates, scenario
// files, saved games), so each is packed, little-endian and exactly sized.
// Conventions: -1 in an index field (255 in an unsigned byte) means "none" or
// "free". Positions are int32 world units, x eastward and y southward, 200,000
// to the nautical mile; bearings and headings are float degrees, 0 north,
// clockwise; speeds are whole knots unless said otherwise.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "world records are little-endian file images");

// ---------------------------------------------------------------------------
// Table sizes

inline constexpr int32_t kSideCount = 2;
inline constexpr int32_t kNationCount = 5;
inline constexpr int32_t kMaxShips = 200;          // scenario ships, slots 0..199
inline constexpr int32_t kScratchShipSlot = 200;   // built and freed by the ship briefing
inline constexpr int32_t kShipSlots = kMaxShips + 1;
inline constexpr int32_t kTaskForcesPerSide = 10;
inline constexpr int32_t kMaxBases = 18;
inline constexpr int32_t kContactsPerSide = 20;
inline constexpr int32_t kSubPatrolsPerSide = 20;
inline constexpr int32_t kDcTeamsPerShip = 6;
inline constexpr int32_t kPumpsPerShip = 6;
inline constexpr int32_t kAircraftSlotsPerUnit = 8;
inline constexpr int32_t kTfRoutePoints = 10;
inline constexpr int32_t kShipBlock96Size = 96;
// The turret plan in it: per battery (main, then secondary) a 3 x 8 grid of
// place codes, the empty code or the cell code of one of the class's gun
// mounts, then the facing 0..3 of each place.
inline constexpr int32_t kTurretPlanColumns = 8;
inline constexpr int32_t kTurretPlanPlaces = 24;
inline constexpr int32_t kTurretPlanBatteryBytes = 48;
inline constexpr uint8_t kTurretPlanEmpty = 2;
inline constexpr uint8_t kTurretPlanFacings = 4;

// gCurrentUnit encoding: task forces 0..9, then bases, then ships.
inline constexpr int32_t kUnitBaseFirst = 10;
inline constexpr int32_t kUnitShipFirst = 28;

// A task-force slot taken while a new task force is being formed.
inline constexpr int16_t kTfFlagshipForming = 200;

// ---------------------------------------------------------------------------
// Enumerations

enum Station : int32_t {
  STATION_FLAG_BRIDGE = 0,
  STATION_SHIP_BRIDGE = 1,
  STATION_MAIN_GUNS = 2,
  STATION_SEC_GUNS = 3,
  STATION_TURRET = 4,
  STATION_TORPEDO = 5,
  STATION_AIR_OPS = 6,
  STATION_DAMAGE = 7,
  STATION_NONE = 8,
  STATION_LOOKOUT = 9,
  STATION_BRIEF_SHIPS = 10,
  STATION_BRIEF_AIRCRAFT = 11,
  STATION_BRIEF_GUNS = 12,
  STATION_BRIEF_TORPS = 13,
  STATION_REVIEW = 14,
  STATION_CUSTOMIZER = 15,  // runs as a modal dialog
  STATION_SUB_OPS = 16,     // runs as a modal dialog
};
inline constexpr int32_t kStationCount = 17;

enum ShipType : int32_t {
  SHIPTYPE_BB = 0,
  SHIPTYPE_CA = 1,
  SHIPTYPE_CL = 2,
  SHIPTYPE_CL2 = 3,  // a second light-cruiser type with the same abbreviation
  SHIPTYPE_DD = 4,
  SHIPTYPE_CV = 5,
  SHIPTYPE_TR = 6,
  SHIPTYPE_CS = 7,
};
inline constexpr int32_t kShipTypeCount = 8;

enum Nation : int32_t {
  NATION_GERMAN = 0,
  NATION_ITALIAN = 1,
  NATION_BRITISH = 2,
  NATION_FRENCH = 3,
  NATION_RUSSIAN = 4,
};

enum Side : int32_t {
  SIDE_AXIS = 0,    // nations 0 and 1; its ships come first in gShips
  SIDE_ALLIES = 1,  // nations 2, 3 and 4
};

enum ShipStatus : int32_t {
  SHIPSTATUS_NONE = -1,  // slot not in play (free or not yet arrived)
  SHIPSTATUS_ACTIVE = 0,  // at sea, tactical movement every pass
  SHIPSTATUS_DOCKED = 1,
  SHIPSTATUS_REPAIRING = 2,
  SHIPSTATUS_FUELING = 3,
  SHIPSTATUS_UNLOADING = 4,
  SHIPSTATUS_LOADING = 5,
  SHIPSTATUS_SINKING = 6,  // becomes SUNK when its countdown ends
  SHIPSTATUS_SUNK = 7,     // out of play for good; keeps its slot
  SHIPSTATUS_OPERATIONAL = 8,  // at sea, strategic movement
};

// The order byte of ships and task forces. Defined here because both records
// carry it; the steering code gives it its meaning.
enum Order : int32_t {
  ORDER_NONE = 0,
  ORDER_FORMATION = 1,
  ORDER_FOLLOW = 2,
  ORDER_TORP_ATTACK = 3,
  ORDER_TORP_EVADE = 4,
  ORDER_SHADOW = 5,
  ORDER_RUNAWAY = 6,
  ORDER_FOLLOW_PLOT = 7,
  ORDER_GO_TO_POSITION = 8,
  ORDER_RETURN_TO_BASE = 9,
  ORDER_PATROL_LINE = 10,
  ORDER_PATROL_BOX = 11,
  ORDER_INTERCEPT = 12,
  ORDER_TACTICAL = 13,
  ORDER_AVOID_OBSTACLE = 14,
  ORDER_REFUELING = 15,
  ORDER_UNLOADING = 16,
  ORDER_BOMBARDING = 17,
  ORDER_FORMATION2 = 18,  // behaves exactly as ORDER_FORMATION
};
inline constexpr int32_t kOrderCount = 19;

// Task-force mission byte.
enum TfMission : int32_t {
  TFMISSION_BOMBARD = 0,
  TFMISSION_TRANSPORT = 1,
  TFMISSION_SURFACE_ATTACK = 2,
  TFMISSION_DEFEND_BASE = 3,
  TFMISSION_CARRIER_OPS = 4,
  TFMISSION_COMPLETED = 5,
};
inline constexpr int32_t kTfMissionCount = 6;

// Task-force formation byte.
enum Formation : int32_t {
  FORMATION_CUSTOM = 0,
  FORMATION_LINE_AHEAD = 1,
  FORMATION_LINE_ABREAST = 2,
  FORMATION_AA_DEFENSE = 3,
};
inline constexpr int32_t kFormationCount = 4;

// Mode of a PumpAssignment (-1: the ship has no such pump).
enum Pump : int32_t {
  PUMP_READY = 0,
  PUMP_OUT = 1,
  PUMP_IN = 2,
};

// State of a DamageControlTeam (-1: the ship has no such team).
inline constexpr int8_t kDcTeamNone = -1;
inline constexpr int8_t kDcTeamReady = 0;
inline constexpr int8_t kDcTeamWorking = 1;

// Free markers of the unsigned-byte fields.
inline constexpr uint8_t kAircraftSlotFree = 255;
inline constexpr uint8_t kContactFree = 255;

// The side each nation fights on: {0, 0, 1, 1, 1}.
extern const int8_t gNationSide[kNationCount];

// ---------------------------------------------------------------------------
// Records

#pragma pack(push, 1)

// One of the six damage-control teams of a ship.
struct DamageControlTeam {
  int8_t state;           // kDcTeamNone, kDcTeamReady, kDcTeamWorking
  int16_t cell;           // cell of the whole compartment grid; 0 when released
  int16_t workCountdown;  // game seconds of work left
};
static_assert(sizeof(DamageControlTeam) == 5);
static_assert(offsetof(DamageControlTeam, cell) == 1);
static_assert(offsetof(DamageControlTeam, workCountdown) == 3);

// One of the six pumps of a ship.
struct PumpAssignment {
  int8_t mode;   // PUMP_, -1 the ship has no such pump
  int16_t cell;  // cell pumped; -1 when released
};
static_assert(sizeof(PumpAssignment) == 3);
static_assert(offsetof(PumpAssignment, cell) == 1);

// One of the eight aircraft stocks of a carrier or a base.
struct AircraftSlot {
  uint8_t type;      // aircraft type of the unit's nation; 255 free
  int16_t assigned;  // aircraft assigned to the stock
  int16_t onDeck;    // ready on deck
  int16_t readying;  // being readied (or stowed)
  int16_t inHangar;
  uint8_t mission;   // AIRMISSION_ the aircraft are readied for; 255 none
};
static_assert(sizeof(AircraftSlot) == 10);
static_assert(offsetof(AircraftSlot, assigned) == 1);
static_assert(offsetof(AircraftSlot, onDeck) == 3);
static_assert(offsetof(AircraftSlot, readying) == 5);
static_assert(offsetof(AircraftSlot, inHangar) == 7);
static_assert(offsetof(AircraftSlot, mission) == 9);

// A ship. Fields marked "class value" come from the database template and are
// never written after the ship is built.
struct Ship {
  char name[22];           // zero-terminated
  int8_t nation;           // NATION_; the side is the ship's block, never stored
  int8_t type;             // SHIPTYPE_
  int16_t taskForce;       // task force of the ship's side 0..9; -1 none
  int8_t status;           // SHIPSTATUS_; -1 slot not in play
  int8_t order;            // ORDER_
  int16_t orderTarget;     // a ship index, or the index the order names
  int32_t orderX;          // order point
  int32_t orderY;
  int32_t stationX;        // formation station offset from the guide
  int32_t stationY;
  int32_t x;               // position
  int32_t y;
  int32_t rudder;          // negative port, positive starboard
  int32_t designTurnRate;  // class value
  int32_t turnRate;        // reduced by damage
  int32_t acceleration;    // class value
  int32_t deceleration;    // class value
  int32_t speedAccum;      // thousandths of a knot
  int32_t orderedSpeed;
  int32_t speed;           // speedAccum / 1000
  int32_t maxSpeed;        // design maximum less damage and sea state
  int32_t designMaxSpeed;  // class value
  float heading;
  float orderedHeading;
  int32_t length;          // class value; also the hit length of shells and torpedoes
  int32_t statusCountdown; // hours left in port statuses, passes left while SINKING
  int32_t aimErrorValue;   // class value read by the aim-error rule only
  int32_t beltArmour;      // hundredths
  int32_t deckArmour;      // hundredths
  int32_t turretArmour;    // hundredths
  DamageControlTeam dcTeams[kDcTeamsPerShip];
  PumpAssignment pumps[kPumpsPerShip];
  int32_t floodMomentRows;     // moment over the rows of the grid (across the ship)
  int32_t floodMomentColumns;  // moment over the columns (along the ship)
  int32_t totalFlooding;
  int16_t mainTarget;          // main-battery target ship, -1 none
  int16_t secondaryTarget;     // secondary-battery target ship, -1 none
  int8_t mainGunType;          // index into the nation's GunType table; -1 none
  int8_t secondaryGunType;
  int8_t torpedoType;          // -1 when the ship has no torpedo mount
  int32_t aaGuns[4];           // very large, large, medium, small
  int8_t surfaceRadar;         // radar grades, from the scenario
  int8_t airRadar;
  int8_t fireControlRadar;
  int8_t readyMode;            // aircraft readying: 0 idle, 1 readying, 2 stowing
  int16_t readyCountdown;      // game seconds
  int16_t hangarCapacity;      // class value
  int16_t launchCapacity;      // class value
  int16_t landingCapacity;     // class value
  AircraftSlot aircraft[kAircraftSlotsPerUnit];
  int32_t cruiseSpeed;
  float fuelPerHour;
  float fuelCapacity;
  float fuel;
  int32_t cargoCapacity;
  int32_t troops;
  int32_t supplies;
  int32_t complement;
  int32_t displacement;  // damage points are measured against a quarter of it
  int32_t beam;
  int32_t draught;
  int8_t sinkDay;        // game time when the ship began to sink
  int8_t sinkMonth;
  int8_t sinkYear;       // year index
  int8_t sinkHour;
  int8_t sinkMinute;
  int8_t sinkSecond;
  int32_t sinkX;         // where it began to sink
  int32_t sinkY;
  int16_t homeBase;      // 0..17
  int16_t arrivalDelay;  // days; 0 = present
  int32_t damage;        // damage points taken
};
static_assert(sizeof(Ship) == 367);
static_assert(offsetof(Ship, nation) == 22);
static_assert(offsetof(Ship, type) == 23);
static_assert(offsetof(Ship, taskForce) == 24);
static_assert(offsetof(Ship, status) == 26);
static_assert(offsetof(Ship, order) == 27);
static_assert(offsetof(Ship, orderTarget) == 28);
static_assert(offsetof(Ship, orderX) == 30);
static_assert(offsetof(Ship, stationX) == 38);
static_assert(offsetof(Ship, x) == 46);
static_assert(offsetof(Ship, y) == 50);
static_assert(offsetof(Ship, rudder) == 54);
static_assert(offsetof(Ship, designTurnRate) == 58);
static_assert(offsetof(Ship, speedAccum) == 74);
static_assert(offsetof(Ship, speed) == 82);
static_assert(offsetof(Ship, designMaxSpeed) == 90);
static_assert(offsetof(Ship, heading) == 94);
static_assert(offsetof(Ship, orderedHeading) == 98);
static_assert(offsetof(Ship, length) == 102);
static_assert(offsetof(Ship, statusCountdown) == 106);
static_assert(offsetof(Ship, aimErrorValue) == 110);
static_assert(offsetof(Ship, beltArmour) == 114);
static_assert(offsetof(Ship, turretArmour) == 122);
static_assert(offsetof(Ship, dcTeams) == 126);
static_assert(offsetof(Ship, pumps) == 156);
static_assert(offsetof(Ship, floodMomentRows) == 174);
static_assert(offsetof(Ship, floodMomentColumns) == 178);
static_assert(offsetof(Ship, totalFlooding) == 182);
static_assert(offsetof(Ship, mainTarget) == 186);
static_assert(offsetof(Ship, secondaryTarget) == 188);
static_assert(offsetof(Ship, mainGunType) == 190);
static_assert(offsetof(Ship, torpedoType) == 192);
static_assert(offsetof(Ship, aaGuns) == 193);
static_assert(offsetof(Ship, surfaceRadar) == 209);
static_assert(offsetof(Ship, fireControlRadar) == 211);
static_assert(offsetof(Ship, readyMode) == 212);
static_assert(offsetof(Ship, readyCountdown) == 213);
static_assert(offsetof(Ship, hangarCapacity) == 215);
static_assert(offsetof(Ship, launchCapacity) == 217);
static_assert(offsetof(Ship, landingCapacity) == 219);
static_assert(offsetof(Ship, aircraft) == 221);
static_assert(offsetof(Ship, cruiseSpeed) == 301);
static_assert(offsetof(Ship, fuelPerHour) == 305);
static_assert(offsetof(Ship, fuelCapacity) == 309);
static_assert(offsetof(Ship, fuel) == 313);
static_assert(offsetof(Ship, cargoCapacity) == 317);
static_assert(offsetof(Ship, troops) == 321);
static_assert(offsetof(Ship, supplies) == 325);
static_assert(offsetof(Ship, complement) == 329);
static_assert(offsetof(Ship, displacement) == 333);
static_assert(offsetof(Ship, beam) == 337);
static_assert(offsetof(Ship, draught) == 341);
static_assert(offsetof(Ship, sinkDay) == 345);
static_assert(offsetof(Ship, sinkSecond) == 350);
static_assert(offsetof(Ship, sinkX) == 351);
static_assert(offsetof(Ship, sinkY) == 355);
static_assert(offsetof(Ship, homeBase) == 359);
static_assert(offsetof(Ship, arrivalDelay) == 361);
static_assert(offsetof(Ship, damage) == 363);

// A point of a task force's route; x = -1 marks an unused point.
struct TfRoutePoint {
  int32_t x;
  int32_t y;
};
static_assert(sizeof(TfRoutePoint) == 8);

// A task force. Ship indices in it are global gShips slots.
struct TaskForce {
  char name[22];           // "TF " and 101 + slot index when the game creates it
  int8_t computer;         // 0 the player commands it, non-zero computer control
  int16_t flagship;        // -1 slot free; kTfFlagshipForming while being formed
  int16_t guide;           // the ship the formation is kept on
  int8_t order;            // ORDER_
  int16_t orderTarget;
  int32_t orderOffsetX;
  int32_t orderOffsetY;
  int8_t mission;          // TFMISSION_
  int16_t missionBase;     // target or home base index
  int8_t formation;        // FORMATION_
  int16_t acceleration;    // of the slowest member
  int16_t deceleration;
  int16_t turnRate;
  int16_t maxSpeed;
  int16_t orderedSpeed;
  int32_t spacing;         // formation spacing
  int32_t destX;
  int32_t destY;
  TfRoutePoint route[kTfRoutePoints];  // point 0 is the next one
  int32_t searchSetting;   // air operations search setting; 0 when formed
  float searchBearing;     // bearing of the player's searches
  int32_t capPercent;      // 0..100 of the carriers' fighters on CAP; 0 when formed
};
static_assert(sizeof(TaskForce) == 156);
static_assert(offsetof(TaskForce, computer) == 22);
static_assert(offsetof(TaskForce, flagship) == 23);
static_assert(offsetof(TaskForce, guide) == 25);
static_assert(offsetof(TaskForce, order) == 27);
static_assert(offsetof(TaskForce, orderTarget) == 28);
static_assert(offsetof(TaskForce, orderOffsetX) == 30);
static_assert(offsetof(TaskForce, orderOffsetY) == 34);
static_assert(offsetof(TaskForce, mission) == 38);
static_assert(offsetof(TaskForce, missionBase) == 39);
static_assert(offsetof(TaskForce, formation) == 41);
static_assert(offsetof(TaskForce, acceleration) == 42);
static_assert(offsetof(TaskForce, maxSpeed) == 48);
static_assert(offsetof(TaskForce, orderedSpeed) == 50);
static_assert(offsetof(TaskForce, spacing) == 52);
static_assert(offsetof(TaskForce, destX) == 56);
static_assert(offsetof(TaskForce, destY) == 60);
static_assert(offsetof(TaskForce, route) == 64);
static_assert(offsetof(TaskForce, searchSetting) == 144);
static_assert(offsetof(TaskForce, searchBearing) == 148);
static_assert(offsetof(TaskForce, capPercent) == 152);

// A base (port, airfield or both).
struct Base {
  int32_t capPercent;        // 0..100 of the base's fighters on CAP
  int32_t dailyTroops;       // daily production, cleared when the base is taken
  int32_t dailySupplies;
  int32_t dailyFuel;
  int8_t bombardTarget;      // 1 objective of computer bombardments, -1 never
  int8_t keyBase;            // 1 the computer supplies, defends, invades, strikes it
  int8_t groundCombat;       // 1 ground combat is fought here; never changed
  int8_t defenderStance;     // GROUNDORDER_ of the defenders
  int8_t landedOrder;        // GROUNDORDER_ of a landed force
  int8_t contest;            // non-zero lets the computer set its defenders' stance
  int8_t state;              // -1 not active in this scenario
  int8_t nation;             // owning NATION_; its side owns the base
  char name[22];
  int32_t x;
  int32_t y;
  int32_t approachX;         // where ships enter and leave port
  int32_t approachY;
  int32_t troops;
  int32_t landedTroops;      // of a landed enemy force
  int32_t supplies;
  int32_t landedSupplies;
  int32_t fuel;
  uint8_t reserved82[2];
  int8_t portKind;           // word 373 + kind
  int16_t aaGuns[4];         // by class, as the ship's
  int8_t runway;             // -1 NONE, 0 SHORT, 1 MEDIUM, 2 LONG
  int8_t airfieldDamage;     // -1 no airfield, 0 UNDAMAGED, 1 DAMAGED, 2 OUT OF ACTION
  int8_t airfieldFacilities; // -1 NONE, 0 PRIMITIVE, 1 AVERAGE, 2 ADVANCED
  int8_t readyMode;          // as Ship::readyMode
  int16_t readyCountdown;
  int16_t airOpsValues[3];   // values of the air operations station
  int32_t searchSetting;
  float searchBearing;
  uint8_t reserved113[4];
  int16_t searchArcStart;    // degrees
  int16_t searchArcEnd;
  AircraftSlot aircraft[kAircraftSlotsPerUnit];
  int32_t victoryPoints;
  int32_t surfaceRadar;      // above 0: the base has surface radar
  int32_t airRadar;          // 0 or more: the base has air radar; -1 none
};
static_assert(sizeof(Base) == 213);
static_assert(offsetof(Base, dailyTroops) == 4);
static_assert(offsetof(Base, dailyFuel) == 12);
static_assert(offsetof(Base, bombardTarget) == 16);
static_assert(offsetof(Base, keyBase) == 17);
static_assert(offsetof(Base, groundCombat) == 18);
static_assert(offsetof(Base, defenderStance) == 19);
static_assert(offsetof(Base, landedOrder) == 20);
static_assert(offsetof(Base, contest) == 21);
static_assert(offsetof(Base, state) == 22);
static_assert(offsetof(Base, nation) == 23);
static_assert(offsetof(Base, name) == 24);
static_assert(offsetof(Base, x) == 46);
static_assert(offsetof(Base, approachX) == 54);
static_assert(offsetof(Base, troops) == 62);
static_assert(offsetof(Base, landedTroops) == 66);
static_assert(offsetof(Base, supplies) == 70);
static_assert(offsetof(Base, landedSupplies) == 74);
static_assert(offsetof(Base, fuel) == 78);
static_assert(offsetof(Base, portKind) == 84);
static_assert(offsetof(Base, aaGuns) == 85);
static_assert(offsetof(Base, runway) == 93);
static_assert(offsetof(Base, airfieldDamage) == 94);
static_assert(offsetof(Base, airfieldFacilities) == 95);
static_assert(offsetof(Base, readyMode) == 96);
static_assert(offsetof(Base, readyCountdown) == 97);
static_assert(offsetof(Base, airOpsValues) == 99);
static_assert(offsetof(Base, searchSetting) == 105);
static_assert(offsetof(Base, searchBearing) == 109);
static_assert(offsetof(Base, searchArcStart) == 117);
static_assert(offsetof(Base, searchArcEnd) == 119);
static_assert(offsetof(Base, aircraft) == 121);
static_assert(offsetof(Base, victoryPoints) == 201);
static_assert(offsetof(Base, surfaceRadar) == 205);
static_assert(offsetof(Base, airRadar) == 209);

// What a side knows of an enemy task force or group.
struct Contact {
  uint8_t state;        // 255 free
  int32_t x;
  int32_t y;
  float heading;
  int16_t speed;
  int16_t age;          // freed when it passes the age limit
  uint8_t reportSecond; // time of the report
  uint8_t reportMinute;
  uint8_t reportHour;
  uint8_t reportDay;
  uint8_t reported[5];  // carriers, battleships, cruisers, destroyers, transports and supply ships
};
static_assert(sizeof(Contact) == 26);
static_assert(offsetof(Contact, x) == 1);
static_assert(offsetof(Contact, y) == 5);
static_assert(offsetof(Contact, heading) == 9);
static_assert(offsetof(Contact, speed) == 13);
static_assert(offsetof(Contact, age) == 15);
static_assert(offsetof(Contact, reportSecond) == 17);
static_assert(offsetof(Contact, reportDay) == 20);
static_assert(offsetof(Contact, reported) == 21);

// An off-map submarine patrol.
struct SubPatrol {
  int32_t state;  // -1 inactive, 0 on patrol, 1 in transit; others at base or sunk
  char name[22];
  int32_t area;   // 0..11 of the 4 x 3 patrol grid
};
static_assert(sizeof(SubPatrol) == 30);
static_assert(offsetof(SubPatrol, name) == 4);
static_assert(offsetof(SubPatrol, area) == 26);

#pragma pack(pop)

// ---------------------------------------------------------------------------
// Tables

extern Ship gShips[kShipSlots];
extern int16_t gShipCount;           // slots 0 .. count-1 are used
// First and last index of side 0's ships, then of side 1's; -1 for a side
// without ships. Side 1's block follows side 0's without a gap.
extern int16_t gSideShipRange[4];
extern int16_t gOwnShipRange[2];     // (first, last) of the player's side
extern int16_t gEnemyShipRange[2];   // (first, last) of the other side
extern uint8_t gShipClassId[kShipSlots];  // ship-database class of each slot
// Turret plan of each ship, copied from its class: main battery then
// secondary, 48 bytes each (a 3 x 8 grid of mount codes, then a 3 x 8 grid of
// one byte per place).
extern uint8_t gShipBlock96[kMaxShips][kShipBlock96Size];
// Per ship, five switches, 1 automatic: navigation, gunnery, torpedoes,
// damage control, air operations.
inline constexpr int32_t kShipAutoNavigation = 0;
inline constexpr int32_t kShipAutoGunnery = 1;
inline constexpr int32_t kShipAutoTorpedoes = 2;
inline constexpr int32_t kShipAutoDamageControl = 3;
extern uint8_t gShipAutoFlags[kMaxShips][5];

extern TaskForce gTaskForces[kSideCount][kTaskForcesPerSide];
extern Base gBases[kMaxBases];
extern int32_t gBaseCount;
extern Contact gContacts[kSideCount][kContactsPerSide];
extern SubPatrol gSubPatrols[kSideCount][kSubPatrolsPerSide];

// Selection and game scalars.
extern int8_t gPlayerSide;    // 0 or 1
extern int32_t gDifficulty;   // 0..3
extern int16_t gCurrentShip;  // the ship the ship-bound stations show; -1 none
// 0..9 a task force of the player's side, 10 + k base k, 28 + k ship k; -1 none.
extern int32_t gCurrentUnit;

// ---------------------------------------------------------------------------
// Functions

// Puts every table in its clean state: no ship in play, every task force,
// contact and patrol free, no base defined, no side block, nothing selected,
// nothing sighted.
// Readers call it before filling the tables and after a bad file, so that no
// half-loaded world is ever played.
void WorldClear();

