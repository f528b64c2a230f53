// The scenario file, the one definition both programs share: the game reads
// it to start a battle, the editor writes and reads it, the data-set builder
// writes the shipped ones. ".SCN" (shipped), ".SCU" (user) and the random-
// battle halves ".RCA", ".RSS", ".RSL" all have this format.
//
// Little-endian, packed, no magic, checksum, padding or length prefix: a
// header, the ships of side 0 then of side 1, then a fixed tail of blocks.
// Ship indices in the task forces are file-wide (side 0 from 0, side 1 after
// it); the guide of a ship and the radar tables count within each side.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/world/calendar.h"
#include "core/world/cust.h"
#include "core/world/weather.h"
#include "core/world/world.h"

static_assert(std::endian::native == std::endian::little, "scenario files are little-endian images");

inline constexpr int32_t kScenarioVersion = 100;
inline constexpr int32_t kScenarioDescriptionLines = 4;
inline constexpr int32_t kScenarioLineChars = 64;
inline constexpr int32_t kScenarioSideTextLines = 20;
inline constexpr int32_t kOpAreasPerSide = 10;
inline constexpr int32_t kPatrolPointsPerBase = 8;
inline constexpr int32_t kWatchPointsPerSide = 16;
inline constexpr int32_t kRoutePoints = 8;
inline constexpr int32_t kBaseRouteCount = kMaxBases * kMaxBases;  // from i to j at i x 18 + j
inline constexpr int32_t kRadarKinds = 3;                            // surface, air, fire control
inline constexpr int32_t kRadarBytesPerSide = kMaxShips;

#pragma pack(push, 1)

struct ScenarioHeader {
  int32_t version;  // written 100, never tested
  int32_t theatre;  // THEATRE_ 0..4
  char description[kScenarioDescriptionLines][kScenarioLineChars];  // a full line has no 0 byte
  int16_t shipCount;     // A + B
  int16_t sideRange[4];  // side 0 first, last, side 1 first, last; -1 -1 for a side without ships
  CalendarDate start;
  CalendarDate end;
};
static_assert(sizeof(ScenarioHeader) == 298);
static_assert(offsetof(ScenarioHeader, theatre) == 4);
static_assert(offsetof(ScenarioHeader, description) == 8);
static_assert(offsetof(ScenarioHeader, shipCount) == 264);
static_assert(offsetof(ScenarioHeader, sideRange) == 266);
static_assert(offsetof(ScenarioHeader, start) == 274);
static_assert(offsetof(ScenarioHeader, end) == 286);

// An aircraft stock as a ship entry gives it: only type and count are read.
struct ScenarioAircraft {
  uint8_t type;   // 255 empty
  int16_t count;  // assigned and in the hangar at the start
  uint8_t unused[7];
};
static_assert(sizeof(ScenarioAircraft) == 10);

inline constexpr uint8_t kScenarioNoAircraft = 255;  // aircraft flag: the slots are not given

struct ScenarioShip {
  int16_t shipClass;  // SHIP.DAT class
  char name[22];      // 0-terminated
  int32_t x;
  int32_t y;
  float heading;
  int16_t speed;      // knots
  int16_t taskForce;  // slot 0..9 of the ship's side, -1 none
  uint8_t order;      // ORDER_
  int16_t guide;      // index within the ship's side of the ship its station is measured from, -1
  int32_t spare43;    // 100,000 for a new ship; read by nobody
  int32_t stationX;   // formation station offset from the guide, also the order point
  int32_t stationY;
  uint8_t aircraftFlag;  // kScenarioNoAircraft: the ship starts with none
  int8_t base;           // home base 0..17 where it lies docked; -1 at sea
  int16_t arrivalDelay;  // days; below 1 present from the start
  uint8_t spare59[9];
  ScenarioAircraft aircraft[kAircraftSlotsPerUnit];
  int32_t fuel;          // -1: 0.8 x the class's capacity
  int32_t troops;        // troops and supplies -1 -1: the default cargo
  int32_t supplies;
  int32_t rosterEntry;   // the name roster entry; read by nobody when loading
};
static_assert(sizeof(ScenarioShip) == 164);
static_assert(offsetof(ScenarioShip, name) == 2);
static_assert(offsetof(ScenarioShip, x) == 24);
static_assert(offsetof(ScenarioShip, heading) == 32);
static_assert(offsetof(ScenarioShip, speed) == 36);
static_assert(offsetof(ScenarioShip, taskForce) == 38);
static_assert(offsetof(ScenarioShip, order) == 40);
static_assert(offsetof(ScenarioShip, guide) == 41);
static_assert(offsetof(ScenarioShip, stationX) == 47);
static_assert(offsetof(ScenarioShip, stationY) == 51);
static_assert(offsetof(ScenarioShip, aircraftFlag) == 55);
static_assert(offsetof(ScenarioShip, base) == 56);
static_assert(offsetof(ScenarioShip, arrivalDelay) == 57);
static_assert(offsetof(ScenarioShip, aircraft) == 68);
static_assert(offsetof(ScenarioShip, fuel) == 148);
static_assert(offsetof(ScenarioShip, troops) == 152);
static_assert(offsetof(ScenarioShip, supplies) == 156);
static_assert(offsetof(ScenarioShip, rosterEntry) == 160);

// A rectangle of world coordinates; x0 = -1 undefined.
struct OpArea {
  int32_t x0, y0, x1, y1;
};
static_assert(sizeof(OpArea) == 16);

// A point of a patrol or route; x = -1 not used (in a route: the end).
struct MapPoint {
  int32_t x, y;
};
static_assert(sizeof(MapPoint) == 8);

struct WatchPoint {
  int8_t used;  // -1 not used
  int32_t x;
  int32_t y;
};
static_assert(sizeof(WatchPoint) == 9);

// Everything after the ship records, block by block in file order.
struct ScenarioTail {
  Weather weather;
  TaskForce taskForces[kSideCount][kTaskForcesPerSide];
  int32_t baseCount;  // at most 18; all 18 records are stored
  Base bases[kMaxBases];
  OpArea opAreas[kSideCount][kOpAreasPerSide];
  MapPoint patrolPoints[kMaxBases][kPatrolPointsPerBase];
  int32_t spare[kSideCount];  // written 0, used by neither program
  SubPatrol subPatrols[kSideCount][kSubPatrolsPerSide];
  WatchPoint watchPoints[kSideCount][kWatchPointsPerSide];
  MapPoint routes[kBaseRouteCount][kRoutePoints];
  int32_t customizer[CUST_COUNT][CUST_SIDES];
  char sideTexts[kSideCount][kScenarioSideTextLines][kScenarioLineChars];
  // [kind][side x 200 + index within the side]: RADAR_ -1 NONE, 0, 1.
  int8_t radar[kRadarKinds][kSideCount * kRadarBytesPerSide];
};
static_assert(sizeof(ScenarioTail) == 34641);
static_assert(offsetof(ScenarioTail, taskForces) == 11);
static_assert(offsetof(ScenarioTail, baseCount) == 3131);
static_assert(offsetof(ScenarioTail, bases) == 3135);
static_assert(offsetof(ScenarioTail, opAreas) == 6969);
static_assert(offsetof(ScenarioTail, patrolPoints) == 7289);
static_assert(offsetof(ScenarioTail, spare) == 8441);
static_assert(offsetof(ScenarioTail, subPatrols) == 8449);
static_assert(offsetof(ScenarioTail, watchPoints) == 9649);
static_assert(offsetof(ScenarioTail, routes) == 9937);
static_assert(offsetof(ScenarioTail, customizer) == 30673);
static_assert(offsetof(ScenarioTail, sideTexts) == 30881);
static_assert(offsetof(ScenarioTail, radar) == 33441);

#pragma pack(pop)

inline constexpr int32_t kScenarioHeaderBytes = sizeof(ScenarioHeader);
inline constexpr int32_t kScenarioShipBytes = sizeof(ScenarioShip);
inline constexpr int32_t kScenarioTailBytes = sizeof(ScenarioTail);

// The size of a file with `ships` ship records.
constexpr int32_t ScenarioFileBytes(int32_t ships) {
  return kScenarioHeaderBytes + kScenarioShipBytes * ships + kScenarioTailBytes;
}
static_assert(ScenarioFileBytes(5) == 35759);

inline constexpr int32_t kRadarNone = -1;
inline constexpr int32_t kRadarAdvanced = 1;

// A whole file in memory: the writer encodes one, the readers decode one
// and check it before anything of it is used.
struct ScenarioImage {
  ScenarioHeader header{};
  std::vector<ScenarioShip> ships;  // side 0's, then side 1's
  ScenarioTail tail{};
};

// Why a reader refuses a file; the refusal notice shows the text.
enum ScenFault : int32_t {
  SCENFAULT_NONE = 0,
  SCENFAULT_SIZE,         // short, too long, or not the size its header gives
  SCENFAULT_SHIP_COUNT,   // more ships than the game's table holds
  SCENFAULT_SIDE_RANGES,  // the side blocks do not describe the ship list
  SCENFAULT_THEATRE,
  SCENFAULT_DATE,
  SCENFAULT_SHIP_CLASS,   // a class past the ship database
  SCENFAULT_SHIP,         // another value of a ship entry out of range
  SCENFAULT_TASK_FORCE,   // a task force naming a ship that does not exist, or out of range
  SCENFAULT_BASE,
  SCENFAULT_WEATHER,
  SCENFAULT_SUBMARINE,
  SCENFAULT_RADAR,
  SCENFAULT_OTHER_THEATRE,  // a random battle's second half of another theatre
  SCENFAULT_COUNT,
};
const char* ScenFaultText(ScenFault fault);

// Splits a file image into its blocks. Checks the layout only: the ship
// count and side blocks (side 0 from 0, side 1 right after it, at most 200
// ships in all) and a size of exactly what they give.
ScenFault ScenFileDecode(const uint8_t* data, size_t size, ScenarioImage& image);
