// Air groups and carriers: what the ship and task-force passes, the clock,
// the event messages and the review call.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/world/world.h"

// Mission of an air group or flight (group byte 57).
enum AirMission : uint8_t {
  AIRMISSION_TRANSFER = 0,
  AIRMISSION_FIGHTER = 1,
  AIRMISSION_SEARCH = 2,
  AIRMISSION_ASW = 3,
  AIRMISSION_LEVEL_BOMB_LAND = 4,
  AIRMISSION_LEVEL_BOMB_SHIP = 5,
  AIRMISSION_DIVE_BOMB_LAND = 6,
  AIRMISSION_DIVE_BOMB_SHIP = 7,
  AIRMISSION_TORPEDO_BOMB = 8,
  AIRMISSION_SHADOW = 9,
};

// Flight state of an air group (group byte 52).
enum AirState : uint8_t {
  AIRSTATE_NONE = 0,
  AIRSTATE_RTB = 1,
  AIRSTATE_ATTACK = 2,
  AIRSTATE_ATTACKRUN = 3,
  AIRSTATE_SEARCHLEG1 = 4,
  AIRSTATE_SEARCHLEG2 = 5,
  AIRSTATE_SHADOW = 6,
  AIRSTATE_ESCORT = 7,
  AIRSTATE_CAP = 8,
  AIRSTATE_TACTICAL = 9,
  AIRSTATE_POINTSTRIKE = 10,
  AIRSTATE_SWEEP = 12,
};

// What a flight is doing (flight byte 53).
enum FlightMode : uint8_t {
  FLIGHTMODE_PICK_TARGET = 0,
  FLIGHTMODE_RETURN = 1,
  FLIGHTMODE_APPROACH = 2,
  FLIGHTMODE_ATTACK_RUN = 3,
  FLIGHTMODE_BASE_ATTACK = 11,
};

inline constexpr uint8_t kAirSlotFree = 255;
inline constexpr int32_t kAirGroupsPerSide = 200;
inline constexpr int32_t kFlightSlots = 100;

#pragma pack(push, 1)
// Aircraft flying together as one point of the map. Saved games store the
// table raw.
struct AirGroup {
  uint8_t state;        // kAirSlotFree, 0 in use
  int32_t count;        // aircraft in the group now
  int8_t type;          // the nation's aircraft type
  int8_t nation;
  uint8_t sighted;      // 0 unseen, 1 seen this sighting pass, 2 seen before it
  int32_t endurance;    // game minutes left
  int32_t x;
  int32_t y;
  int32_t altitude;
  int32_t speed;
  float heading;
  uint8_t weaponKind;
  uint8_t weaponCount;
  float orderedHeading;
  int32_t orderedAltitude;
  int32_t destX;
  int32_t destY;
  int16_t target;       // contact, base, ship or escorted group by mission; -1 none
  uint8_t flightState;  // AIRSTATE_
  uint8_t spare53[4];
  uint8_t mission;      // AIRMISSION_
  int32_t searchLeg;
  int16_t homeUnit;     // ship index, or 200 + base index
  int32_t launched;     // aircraft at launch
  int32_t hits;
};
static_assert(sizeof(AirGroup) == 72);
static_assert(offsetof(AirGroup, sighted) == 7);
static_assert(offsetof(AirGroup, x) == 12);
static_assert(offsetof(AirGroup, target) == 50);
static_assert(offsetof(AirGroup, flightState) == 52);
static_assert(offsetof(AirGroup, mission) == 57);
static_assert(offsetof(AirGroup, homeUnit) == 62);
static_assert(offsetof(AirGroup, hits) == 68);

// One aircraft out of its group on an attack.
struct Flight {
  uint8_t state;     // 0 flying, 1 falling, kAirSlotFree
  int8_t type;
  int8_t side;
  int8_t nation;
  uint8_t spotted;   // seen by the enemy
  int32_t endurance;
  int32_t x;
  int32_t y;
  int32_t altitude;
  int32_t speed;
  float heading;
  int16_t turnOrder;
  int16_t climbOrder;
  uint8_t weaponKind;
  int8_t weaponsLeft;
  float orderedHeading;
  uint8_t spare39[4];
  int32_t targetX;
  int32_t targetY;
  int16_t target;
  uint8_t mode;      // FLIGHTMODE_
  uint8_t mission;   // AIRMISSION_
  int16_t group;
  int8_t groupByte;  // the copy of the group index that the tests read
};
static_assert(sizeof(Flight) == 58);
static_assert(offsetof(Flight, spotted) == 4);
static_assert(offsetof(Flight, x) == 9);
static_assert(offsetof(Flight, target) == 51);
static_assert(offsetof(Flight, groupByte) == 57);
#pragma pack(pop)

// [side][group]: side 0's 200 first.
extern AirGroup gAirGroups[2][kAirGroupsPerSide];
extern Flight gFlights[kFlightSlots];
// Every group and flight slot free, as a new battle starts.
void AirClearTables();

// The group's aircraft leave it as flights against a base or a ship.
int32_t AirLaunchAttackOnBase(int16_t side, int16_t group, int16_t base);
int32_t AirLaunchAttackOnShip(int16_t side, int16_t group, int16_t ship);

// Airfields' own air operations. The readying countdown of a base (every
// fast pass, and once every 10 game seconds in normal play); every five
// game minutes in daylight its CAP, searches and, for the computer, strikes.
void AirBaseReadiness(int16_t base);
void AirBaseOperations(int16_t base);
// The computer's strike plans: bombers readied at a contact of the enemy's
// block, or at an enemy base the computer picks.
void AirBaseStrikeContact(int16_t base, int16_t block, int16_t contact);
void AirBaseStrikeBase(int16_t base, int16_t block);
// -1 when the base's airfield is undamaged, else 0.
int32_t AirBaseCanOperate(int16_t base);
// The launch sound, when the player watches this base's air operations.
void AirBaseSoundIfShown(int16_t base);
// The contact or base each base's readied strike goes for. Saved games hold
// it.
extern int16_t gBaseStrikeTarget[kMaxBases];

// The carrier's aircraft readying countdown, for every ship not sinking.
void AirCarrierReadiness(int16_t ship);
// A ship docks for good: every air group of the side whose home is the ship
// and that is in use returns its aircraft to the ship's hangar stock of the
// same type, and the group is freed.
void AirReturnShipGroups(int16_t side, int16_t ship);
// Endurance of air groups and of flights, every game minute.
void AirTickFlightEndurance();
void AirTickEndurance();
// Air groups and flights as the messages name them: a group's home unit (a
// ship index, or 200 + a base index; -1 none) and aircraft type name, and a
// flight's aircraft type name ("" when there is none).
int32_t AirGroupHomeUnit(int16_t side, int16_t group);
const char* AirGroupTypeName(int16_t side, int16_t group);
const char* AirFlightTypeName(int16_t flight);
// -1 when the ship can fly aircraft (a carrier's flight deck whole and not
// burning; another ship's catapult in action), else 0.
int32_t AirShipCanOperate(int16_t ship);
// Aircraft lost by each side during the scenario.
extern int32_t gAircraftLost[2];

// Groups launched by a ship (index) or a base (200 + index); returns the last
// slot filled, -1 when nothing was launched.
int32_t AirLaunchGroup(int16_t unit, int16_t count, uint8_t mission,
                       int16_t type, int16_t mode, int32_t x, int32_t y,
                       int16_t target);
// True when a flight home along (dx, dy) ends before sunset.
bool AirCanReachInDaylight(int32_t dx, int32_t dy);
// The group's fighting strength for one air fight (one random draw).
int32_t AirGroupStrength(int16_t side, int16_t group);
// Where each group was when its aircraft went out on their attack.
extern int32_t gGroupAttackPoints[2][kAirGroupsPerSide][2];

struct AircraftType;
// The decisions of one flight, once a game second.
void AirFlyOne(int16_t flight, const AircraftType* type);
// The flight heads back to its group's attack point.
void AirFlightReturn(int16_t flight);
// The flight chooses a reported enemy ship within reach, or heads back.
void AirFlightPickTarget(int16_t flight);
// One bomb load into the shell ring; `target` a ship, or 200 + a base.
void AirDropBombs(int16_t side, int16_t group, int16_t target, uint8_t kind, int32_t count,
                  int32_t altitude);
// A bomb or air torpedo of the group struck a ship.
void AirCreditHit(int16_t side, int16_t group);

// ---------------------------------------------------------------------------
// The launch plan of the air-operations station

// What a launch does, from the missions of the stocks chosen; -1 nothing.
enum AirPlanKind : int32_t {
  AIRPLAN_NONE = -1,
  AIRPLAN_TRANSFER_TO_BASE = 0,
  AIRPLAN_FIGHTERS_NOW = 1,
  AIRPLAN_STRIKE_CONTACT = 2,
  AIRPLAN_STRIKE_BASE = 3,
  AIRPLAN_SEARCH = 4,
};
inline constexpr int32_t kAirPlanRows = 20;
inline constexpr int32_t kAirPlanLines = 10;      // 0..4 the groups, 5..9 their escorts
inline constexpr int32_t kAirPlanLineBytes = 200;
inline constexpr int32_t kAirPlanEscortLine = 5;

// One group to launch.
struct AirPlanGroup {
  int32_t mission;   // AIRMISSION_
  int32_t type;      // the unit's nation's aircraft type
  int32_t count;
  int32_t escorted;  // the row this fighter group escorts, -1 none
  int32_t slot;      // the unit's stock 0..7
  int32_t launched;  // the air group made at launch, -1 none or failed
  int32_t radius;    // world units
};

// Aircraft of each stock chosen for the launch (written by the station).
extern int32_t gAirLaunchCount[kAircraftSlotsPerUnit];
extern int32_t gAirPlanKind;
extern int32_t gAirPlanCount;
extern AirPlanGroup gAirPlan[kAirPlanRows];
extern char gAirPlanLines[kAirPlanLines][kAirPlanLineBytes];

// The unit the air-operations station works on: the current base (200 +
// index) when the current unit is a base, else the current ship; -1 none.
int32_t AirCurrentUnit();
// Builds the plan for the current unit from gAirLaunchCount.
void AirPlanGroups();
// -1 when every aircraft of the current unit is in the hangar, else 0 with
// the pop-up that refuses the change of mode.
int32_t AirHasAircraft();
