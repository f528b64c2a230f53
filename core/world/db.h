// The ship, aircraft and weapon databases and the model files: read once at
// start-up and kept for the whole run; nothing writes them.
//
// SHIP.DAT is kept as one whole-file image from which each ship is built
// (core/world/shipinit.h); AIRCRAFT.DAT and WEAPONS.DAT are split into per-nation
// tables of fixed-size records taken from the arena. Every count, length and
// index read from these files is checked against the file's size and the
// tables it fills; a file that fails the checks ends the program through
// FatalExit(FATAL_FILE), as a missing one does.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/world/world.h"

static_assert(std::endian::native == std::endian::little, "the database files are little-endian images");

// gShipClassId holds a class number in one byte.
inline constexpr int32_t kMaxShipClasses = 256;

// Bridges, engines, boilers, funnels, shafts, screws, steering gear, rudders.
inline constexpr int32_t kShipSystemListCount = 8;

#pragma pack(push, 1)

// One entry of SHIP.DAT's class index.
struct ShipClassIndexEntry {
  int32_t length;          // bytes of this class's record
  uint8_t modelNo;         // outside-view model: shapes modelNo x 7 + view of 3dships.shp
  int32_t modelScale;      // outside-view model scale
  int8_t profileLayout;    // row of the profile (mount-order) table; negative reads as 0
  uint8_t profilePicture;  // side profile of the instrument displays and gun stations
};
static_assert(sizeof(ShipClassIndexEntry) == 11);
static_assert(offsetof(ShipClassIndexEntry, modelNo) == 4);
static_assert(offsetof(ShipClassIndexEntry, modelScale) == 5);
static_assert(offsetof(ShipClassIndexEntry, profileLayout) == 9);
static_assert(offsetof(ShipClassIndexEntry, profilePicture) == 10);

// What an aircraft type carries on one air mission.
struct AircraftMission {
  int32_t range;      // world units
  int32_t endurance;
  uint8_t weapon;     // 0 NONE, 1 TORPEDO, 2..5 the bombs of 250 to 2000 lb
  uint8_t weaponCount;
};
static_assert(sizeof(AircraftMission) == 10);

inline constexpr int32_t kAirMissionCount = 9;

struct AircraftType {
  char name[22];
  int8_t role;               // 0 FIGHTER .. 9 FLOAT RECCE
  uint8_t carrierUse;        // 2 carrier aircraft, 1 other ships' aircraft
  uint8_t values24[4];       // carried unchanged
  int32_t ceiling;           // highest altitude a flight of the type climbs to
  AircraftMission missions[kAirMissionCount];
  int32_t airCombat;         // fighter interception strength
  uint8_t values126[4];      // carried unchanged
  int32_t runwayCategory;    // above 2: cannot use a short runway
  int32_t maxSpeedClean;     // attack speed of the flight model
  int32_t maxSpeedLoaded;    // attack speed while the weapon is aboard
  int32_t cruiseSpeed;       // knots
  int32_t cruiseSpeedSecond; // shown after a slash beside the cruise speed
  int32_t flightModel[6];    // climb and turn data, read in pairs
};
static_assert(sizeof(AircraftType) == 174);
static_assert(offsetof(AircraftType, role) == 22);
static_assert(offsetof(AircraftType, ceiling) == 28);
static_assert(offsetof(AircraftType, missions) == 32);
static_assert(offsetof(AircraftType, airCombat) == 122);
static_assert(offsetof(AircraftType, runwayCategory) == 130);
static_assert(offsetof(AircraftType, maxSpeedClean) == 134);
static_assert(offsetof(AircraftType, cruiseSpeed) == 142);
static_assert(offsetof(AircraftType, flightModel) == 150);

struct GunType {
  char name[22];
  int32_t maxRange;     // world units
  int16_t reload;       // seconds
  uint8_t shellSize;    // size class of the hit and damage rules
  uint8_t values29[2];  // carried unchanged
  int32_t shellValue;   // read by the shell-hit rule
  int32_t penetration;
};
static_assert(sizeof(GunType) == 39);
static_assert(offsetof(GunType, maxRange) == 22);
static_assert(offsetof(GunType, reload) == 26);
static_assert(offsetof(GunType, shellSize) == 28);
static_assert(offsetof(GunType, shellValue) == 31);
static_assert(offsetof(GunType, penetration) == 35);

struct TorpedoType {
  char name[22];
  int32_t range[3];    // by speed setting, world units; range[0] -1: type not used
  int16_t speed[3];    // knots
  int16_t runTime[3];  // torpedo steps, three to a game second
};
static_assert(sizeof(TorpedoType) == 46);
static_assert(offsetof(TorpedoType, range) == 22);
static_assert(offsetof(TorpedoType, speed) == 34);
static_assert(offsetof(TorpedoType, runTime) == 40);

#pragma pack(pop)

// Where each part of one class record lies, as offsets from the record's
// start. Counts of 0 or less mean the part is absent (no bytes for it).
struct ShipClassLayout {
  int16_t decks, rows, columns;
  int32_t cellCount;  // decks x rows x columns
  int32_t templateAt;
  int32_t cellsAt;    // cellCount int16 contents
  int32_t boundsAt;   // (decks + 1) x rows x columns int16
  int32_t statesAt;   // cellCount CompartmentCell records
  int32_t block96At;
  int16_t gunMounts;
  int32_t gunMountsAt;
  int16_t torpMounts;
  int32_t torpMountsAt;
  int16_t directors;
  int32_t directorsAt;
  int16_t magazines;
  int32_t magazinesAt;
  int16_t listLength[kShipSystemListCount];  // bridges .. rudders
  int32_t listAt[kShipSystemListCount];
  int16_t catapults;
  int32_t catapultsAt;
  int16_t hangars;
  int32_t hangarsAt;
  int32_t bytes;  // the record's whole length
};

// The ship database.
extern uint8_t* gShipDatabase;       // the whole SHIP.DAT image
extern int32_t gShipDatabaseBytes;   // its size
extern int16_t gShipClassCount;
extern ShipClassIndexEntry gShipClassIndex[kMaxShipClasses];

// The aircraft and weapon tables, per nation; null and 0 when the nation has
// no records.
extern AircraftType* gAircraftTypes[kNationCount];
extern int16_t gAircraftTypeCount[kNationCount];
extern GunType* gGunTypes[kNationCount];
extern int16_t gGunTypeCount[kNationCount];
extern TorpedoType* gTorpedoTypes[kNationCount];
extern int16_t gTorpedoTypeCount[kNationCount];

// The model files, each kept whole: shape banks (.shp) and frame data (.dat).
extern uint8_t* g3dShipShapes;    // 3dships.shp, shape model x 7 + view of each class
extern uint8_t* g3dShipFrames;    // 3dships.dat, 7 frames of 56 bytes per model
extern uint8_t* g3dSpriteShapes;  // 3dsprite.shp
extern uint8_t* g2dSpriteShapes;  // 2dsprite.shp
extern uint8_t* g3dAirShapes;     // 3dair_4.shp
extern uint8_t* gShipProfiles;    // 2dships.dat, mount positions and gun kinds per profile
extern uint8_t* g2dGunShapes;     // 2dguns.shp
// The size of 3dships.dat: the models it holds bound what the outside view draws.
extern int32_t g3dShipFrameBytes;

// The map's land-image cache, taken from the arena with the databases.
inline constexpr int32_t kMapLandCacheBytes = 50000;
extern uint8_t* gMapLandCache;

// Sizes the model files are checked against: 3dships.dat holds 7 frame
// entries of 56 bytes per model; 2dships.dat holds the mount positions of 99
// profiles and then their gun kinds.
inline constexpr int32_t kShipFrameModelBytes = 7 * 56;
inline constexpr int32_t kProfileCount = 99;
inline constexpr int32_t kProfileFileBytes = kProfileCount * 96 + kProfileCount * 24;
inline constexpr int32_t kMountOrderRows = 4;
// The gun kind 0..15 of a profile slot draws shape group G of 2dguns.shp
// (shapes 5G .. 5G + 4); the art tool and the ship band share the table.
inline constexpr int32_t kGunKindGroups = 14;
inline constexpr int32_t kGunKindGroup[16] = {0, 11, 4, 1, 6, 3, 9, 8, 0, 12, 7, 13, 2, 10, 0, 5};

// Start-up: the three databases, the path-grid block, the model files, the
// land-image cache, and the theatre map run-data pointers cleared.
void DbLoadAll();
void DbLoadShips();
void DbLoadAircraft();
void DbLoadWeapons();
void DbLoadShapes();

// Finds where each part of a class record lies. False when the record does
// not fill exactly `length` bytes, a grid dimension is not positive, or a
// count or length runs past the end.
bool DbParseClass(const uint8_t* record, int32_t length, ShipClassLayout& layout);

// The record of class `cls` in the image (it follows the records of every
// class before it, whatever their lengths), or null for a class outside the
// index.
const uint8_t* DbClassRecord(int32_t cls);

// The layout of a loaded class; false for a class outside the index.
bool DbClassLayout(int32_t cls, ShipClassLayout& layout);

// Records by (nation, index); null when either is outside the tables.
const AircraftType* DbAircraftType(int32_t nation, int32_t index);
const GunType* DbGunType(int32_t nation, int32_t index);
const TorpedoType* DbTorpedoType(int32_t nation, int32_t index);
