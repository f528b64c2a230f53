// What a navy's YAML file says, read into plain values before any record is
// encoded: the guns, torpedoes and aircraft of the nation and its ship classes
// with their hull and arrangement. Positions along the hull are fractions of
// the length from the bow (0) to the stern (1), as a ship's plans give them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace shipdb {

struct GunSource {
  std::string key;       // the name the classes refer to
  std::string name;      // the record's name (at most 21 characters)
  int32_t calibreMm = 0;
  int32_t rangeYards = 0;
  int32_t reloadSeconds = 0;
  int32_t shellClass = -1;  // -1: from the calibre
  int32_t beltPen = -1;     // -1: from the calibre and penFactor
  int32_t deckPen = -1;     // -1: from the calibre
  double penFactor = 1.0;
  double trainRate = 0.0;   // degrees a second of the mounts
  int32_t roundsPerGun = 0;
  int32_t starPerGun = 0;
};

struct TorpedoSetting {
  int32_t speed = 0;    // knots
  int32_t rangeM = 0;   // metres
};

struct TorpedoSource {
  std::string key, name;
  std::vector<TorpedoSetting> settings;  // fastest first, at most three
};

struct MissionSource {
  int32_t rangeNm = 0;
  int32_t endurance = -1;  // minutes; -1: the longest range of the type flown at cruise speed
  int32_t weapon = 0;      // 0 NONE, 1 TORPEDO, 2..5 bombs of 250..2000 lb
  int32_t count = 0;
};

struct AircraftSource {
  std::string key, name;
  int32_t role = 0;
  int32_t carrierUse = 0;  // 2 carrier aircraft, 1 other ships', 0 land-based
  int32_t ceiling = 0;     // feet
  int32_t combat = 0;
  int32_t runway = 0;
  int32_t maxSpeed = 0, maxSpeedLoaded = 0, cruise = 0, cruiseLoaded = 0;  // knots
  std::array<int32_t, 6> flight{};  // turn, climb, descent: clean and loaded
  std::array<MissionSource, 9> missions{};
};

// One mount or one pair of mounts (a beam position, both sides).
enum class Side { Centre, Starboard, Port, Both };

struct MountSource {
  int32_t count = 1;   // guns, or tubes
  double at = 0.5;
  Side side = Side::Centre;
  int32_t arc = -1;    // -1: from the position and side
};

struct BatterySource {
  std::string gun;     // key of a GunSource; empty: no battery
  std::vector<MountSource> mounts;
  int32_t directors = 1;
};

struct ClassSource {
  std::string name;
  int32_t type = 0;
  int32_t model = -1, scale = -1, profile = -1, layout = 0;  // art numbers; -1: assigned
  // A variant or near-sister drawn with the profile picture of an earlier
  // class (the pictures are fewer than the classes); empty: its own.
  std::string profileOf;
  int32_t displacement = 0, length = 0, beam = 0, draught = 0;
  int32_t speed = 0, cruise = 0, enduranceNm = 0, fuel = 0;
  int32_t complement = 0, cargo = 0;
  int32_t turn = -1, accel = -1;  // -1: from the hull
  int32_t fireControl = -1, directorQuality = -1;  // -1: the navy's
  // Armour in inches; -1 where the figure is left to the generator.
  double belt = 0, deck = 0, turret = 0, upper = -1, conning = -1, tds = -1;
  std::array<int32_t, 4> aa{};
  BatterySource main, secondary;
  std::string torpedo;
  std::vector<MountSource> tubes;
  int32_t reloads = 0;  // spare torpedoes per mount
  // Machinery and arrangement.
  double machineryFrom = 0.4, machineryTo = 0.65;
  int32_t boilerRooms = 1, engineRooms = 1, shafts = 1, rudders = 1, funnels = 1;
  std::vector<double> funnelsAt;  // empty: spread over the boiler rooms
  std::vector<double> bridges;    // main bridge first
  std::vector<double> catapults, hangars;
  std::vector<std::pair<std::string, int32_t>> aircraft;  // type key, count
  int32_t launch = -1, landing = -1;
};

struct NationSource {
  int32_t nation = 0;
  int32_t fireControl = 5;
  int32_t directorQuality = 7;
  std::vector<GunSource> guns;
  std::vector<TorpedoSource> torpedoes;
  std::vector<AircraftSource> aircraft;
  std::vector<ClassSource> classes;
};

// Reads one navy's file; throws std::runtime_error naming the file and the
// entry on any missing or malformed value.
NationSource ReadNation(const std::string& path);

int32_t GunIndex(const NationSource& n, const std::string& key);       // -1 unknown
int32_t TorpedoIndex(const NationSource& n, const std::string& key);
int32_t AircraftIndex(const NationSource& n, const std::string& key);

}  // namespace shipdb
