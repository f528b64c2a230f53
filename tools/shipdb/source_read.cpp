// Reads a navy's YAML source into the values of source.h. Every name that the
// file spells (ship types, roles, weapons, missions, sides) is checked here,
// so a typing error stops the build with the entry that holds it.

#include <yaml-cpp/yaml.h>

#include <stdexcept>

#include "core/world/world.h"
#include "tools/shipdb/source.h"

namespace shipdb {
namespace {

// Being noreturn, it lets Get and Lookup end on a failing path without a return value. ReadNation
// catches what it throws and puts the file's path in front.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

// Looks the key up, then converts it. A conversion error from yaml-cpp is turned into a message
// naming both the entry and the key, which the library's own text would not give.
template <typename T>
T Get(const YAML::Node& node, const char* key, const std::string& where) {
  const YAML::Node v = node[key];
  if (!v) Fail(where, std::string("missing '") + key + "'");
  try {
    return v.as<T>();
  } catch (const YAML::Exception&) {
    Fail(where, std::string("bad value of '") + key + "'");
  }
}

// The fallback stands in for an absent key alone: a key that is present but malformed still fails
// through Get, so a typing error cannot pass as the default.
template <typename T>
T Opt(const YAML::Node& node, const char* key, T fallback, const std::string& where) {
  return node[key] ? Get<T>(node, key, where) : fallback;
}

// The position of the word in its list is the stored code, so reordering a list below changes what
// is written to the records. The match is exact, case included.
int32_t Lookup(const std::vector<std::string>& names, const std::string& word, const std::string& where) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == word) return static_cast<int32_t>(i);
  }
  Fail(where, "unknown word '" + word + "'");
}

const std::vector<std::string> kShipTypes = {"BB", "CA", "CL", "CL2", "DD", "CV", "TR", "CS"};
// The order here must stay in step with the rows of kRoleFlight in ReadAircraft, which the same
// index selects.
const std::vector<std::string> kRoles = {"FIGHTER",      "TORPEDO BOMBER",    "DIVE BOMBER",       "LEVEL BOMBER",
                                         "RECCE",        "FLOAT FIGHTER",     "FLOAT TORP BOMBER", "FLOAT DIVE BOMBER",
                                         "FLOAT LEVEL BOMBER", "FLOAT RECCE"};
// Code 0 has to remain NONE, because ReadAircraft tests for 0 when it picks the default weapon
// count.
const std::vector<std::string> kWeapons = {"NONE", "TORPEDO", "250 LB BOMB", "500 LB BOMB", "1000 LB BOMB",
                                           "2000 LB BOMB"};
// These nine positions index AircraftSource::missions directly, so a tenth name would need a
// larger array there.
const std::vector<std::string> kMissions = {"transfer",        "fighter",        "search",         "asw",
                                            "level_bomb_land", "level_bomb_ship", "dive_bomb_land", "dive_bomb_ship",
                                            "torpedo_bomb"};
// Same order as enum Side, since Mounts casts the index straight to it: "port" is index 2, which
// is Side::Port.
const std::vector<std::string> kSides = {"centre", "stbd", "port", "both"};

// An absent key gives an empty list, and the caller decides whether that is allowed: ReadClass
// accepts it for hangars but not for bridges. Both ends, 0 and 1, are valid positions.
std::vector<double> Fractions(const YAML::Node& node, const char* key, const std::string& where) {
  std::vector<double> out;
  if (!node[key]) return out;
  for (const YAML::Node& v : node[key]) {
    const double f = v.as<double>();
    if (f < 0.0 || f > 1.0) Fail(where, std::string("position outside the hull in '") + key + "'");
    out.push_back(f);
  }
  return out;
}

// A mount is written [count, position] with an optional side and arc kind.
std::vector<MountSource> Mounts(const YAML::Node& list, const std::string& where) {
  // The fields go by place, so an arc can be given only after a side: [3, 0.2, centre, 1] has
  // both, while [3, 0.2] keeps Side::Centre and arc -1. A "both" entry stays one MountSource here.
  std::vector<MountSource> out;
  if (!list) return out;
  for (const YAML::Node& m : list) {
    if (!m.IsSequence() || m.size() < 2 || m.size() > 4) Fail(where, "a mount is [count, position, side, arc]");
    MountSource s;
    s.count = m[0].as<int32_t>();
    s.at = m[1].as<double>();
    if (m.size() > 2) s.side = static_cast<Side>(Lookup(kSides, m[2].as<std::string>(), where));
    if (m.size() > 3) s.arc = m[3].as<int32_t>();
    if (s.count <= 0 || s.at < 0.0 || s.at > 1.0) Fail(where, "mount count or position out of range");
    out.push_back(s);
  }
  return out;
}

BatterySource Battery(const YAML::Node& node, const std::string& where) {
  BatterySource b;
  // A class without this battery gets the default value, whose empty gun key marks it as absent.
  if (!node) return b;
  b.gun = Get<std::string>(node, "gun", where);
  b.mounts = Mounts(node["mounts"], where);
  b.directors = Opt<int32_t>(node, "directors", 1, where);
  // Once the block exists it must hold a mount, so a non-empty gun key implies at least one mount
  // for the code that follows.
  if (b.mounts.empty()) Fail(where, "a battery without mounts");
  return b;
}

GunSource ReadGun(const YAML::Node& g) {
  GunSource s;
  // The key is read before anything else so that later messages can name this gun; a failure on
  // the key itself can say just "gun".
  s.key = Get<std::string>(g, "key", "gun");
  const std::string where = "gun " + s.key;
  s.name = Get<std::string>(g, "name", where);
  s.calibreMm = Get<int32_t>(g, "calibre", where);
  s.rangeYards = Get<int32_t>(g, "range", where);
  s.reloadSeconds = Get<int32_t>(g, "reload", where);
  // The three -1 defaults are resolved in types.cpp from the calibre. A 127 mm gun with pen 1.0
  // gets shell class 5 (127 / 25 rounded), belt 953 (952.5 rounded) and deck 1 (127 / 120 cut
  // off).
  s.shellClass = Opt<int32_t>(g, "shell", -1, where);
  s.beltPen = Opt<int32_t>(g, "belt", -1, where);
  s.deckPen = Opt<int32_t>(g, "deck", -1, where);
  s.penFactor = Opt<double>(g, "pen", 1.0, where);
  s.trainRate = Get<double>(g, "train", where);
  s.roundsPerGun = Get<int32_t>(g, "rounds", where);
  s.starPerGun = Opt<int32_t>(g, "star", 0, where);
  return s;
}

TorpedoSource ReadTorpedo(const YAML::Node& t) {
  TorpedoSource s;
  s.key = Get<std::string>(t, "key", "torpedo");
  const std::string where = "torpedo " + s.key;
  s.name = Get<std::string>(t, "name", where);
  for (const YAML::Node& v : t["settings"]) {
    if (!v.IsSequence() || v.size() != 2) Fail(where, "a setting is [knots, metres]");
    s.settings.push_back({v[0].as<int32_t>(), v[1].as<int32_t>()});
  }
  // Three is the number of setting slots in the torpedo record; EncodeTorpedo marks the unused
  // ones with range -1. A missing 'settings' list also ends here, as the loop then adds nothing.
  if (s.settings.empty() || s.settings.size() > 3) Fail(where, "one to three settings");
  return s;
}

AircraftSource ReadAircraft(const YAML::Node& a) {
  AircraftSource s;
  s.key = Get<std::string>(a, "key", "aircraft");
  const std::string where = "aircraft " + s.key;
  s.name = Get<std::string>(a, "name", where);
  s.role = Lookup(kRoles, Get<std::string>(a, "role", where), where);
  s.carrierUse = Opt<int32_t>(a, "carrier", 0, where);
  s.ceiling = Get<int32_t>(a, "ceiling", where);
  s.combat = Get<int32_t>(a, "combat", where);
  s.runway = Opt<int32_t>(a, "runway", 1, where);
  s.maxSpeed = Get<int32_t>(a, "speed", where);
  // Nine tenths of the clean speed, in whole knots rounded down: 331 gives 2979 / 10 = 297.
  // Multiplying before dividing keeps the loss below one knot.
  s.maxSpeedLoaded = Opt<int32_t>(a, "speed_loaded", s.maxSpeed * 9 / 10, where);
  s.cruise = Get<int32_t>(a, "cruise", where);
  s.cruiseLoaded = Opt<int32_t>(a, "cruise_loaded", s.cruise * 9 / 10, where);
  // Turn in hundredths of a degree an update (a group turns the whole
  // degrees of it, an attacking aircraft 1.5 times it a turn step), climb
  // and descent in feet of the flight model's update, clean then loaded.
  // Without figures of its own a type flies as the usual one of its role.
  static const std::array<int32_t, 6> kRoleFlight[10] = {
      {400, 300, 240, 180, 400, 400}, {300, 200, 120, 80, 300, 250}, {300, 200, 160, 120, 600, 500},
      {200, 100, 120, 80, 250, 200},  {200, 200, 120, 100, 250, 250}, {300, 200, 180, 140, 350, 350},
      {200, 200, 100, 70, 250, 200},  {300, 200, 120, 90, 500, 400},  {200, 100, 100, 70, 250, 200},
      {200, 200, 100, 80, 250, 250}};
  // The role came from Lookup, so it is within the ten rows. DIVE BOMBER, index 2, starts from
  // 300, 200, 160, 120, 600, 500.
  s.flight = kRoleFlight[s.role];
  // Figures in the source replace the whole row; a partial list is refused, so a type cannot mix
  // its own values with its role's by accident.
  if (const YAML::Node f = a["flight"]) {
    if (!f.IsSequence() || f.size() != 6) Fail(where, "flight is [turn, turn loaded, climb, climb loaded, descent, descent loaded]");
    for (size_t i = 0; i < 6; ++i) s.flight[i] = f[i].as<int32_t>();
  }
  const YAML::Node missions = a["missions"];
  if (!missions || !missions.IsMap()) Fail(where, "missing 'missions'");
  // Missions the file leaves out keep range 0 and endurance -1, which EncodeAircraft writes as
  // range 0 and endurance 0.
  for (const auto& kv : missions) {
    const int32_t m = Lookup(kMissions, kv.first.as<std::string>(), where);
    const YAML::Node& v = kv.second;
    MissionSource& ms = s.missions[m];
    ms.rangeNm = Get<int32_t>(v, "range", where);
    // With -1, EncodeAircraft works the minutes out from the type's longest mission range and
    // clean cruise speed: 600 miles at 150 knots gives 600 x 60 / 150 = 240 for each mission with
    // a range.
    ms.endurance = Opt<int32_t>(v, "endurance", -1, where);
    ms.weapon = Lookup(kWeapons, Opt<std::string>(v, "weapon", "NONE", where), where);
    // A named weapon without a count means one of it, and no weapon means none. This line relies
    // on ms.weapon having been set just above.
    ms.count = Opt<int32_t>(v, "count", ms.weapon == 0 ? 0 : 1, where);
  }
  return s;
}

// Gun, torpedo and aircraft types stay as text keys here; they can be turned into indices with
// GunIndex and its companions once the nation's lists are read.
ClassSource ReadClass(const YAML::Node& c) {
  ClassSource s;
  s.name = Get<std::string>(c, "name", "class");
  const std::string where = "class " + s.name;
  s.type = Lookup(kShipTypes, Get<std::string>(c, "type", where), where);
  if (const YAML::Node art = c["art"]) {
    s.model = Opt<int32_t>(art, "model", -1, where);
    s.scale = Opt<int32_t>(art, "scale", -1, where);
    s.profile = Opt<int32_t>(art, "profile", -1, where);
    s.profileOf = Opt<std::string>(art, "profile_of", "", where);
    s.layout = Opt<int32_t>(art, "layout", 0, where);
  }
  s.displacement = Get<int32_t>(c, "displacement", where);
  s.length = Get<int32_t>(c, "length", where);
  s.beam = Get<int32_t>(c, "beam", where);
  s.draught = Get<int32_t>(c, "draught", where);
  s.speed = Get<int32_t>(c, "speed", where);
  s.cruise = Get<int32_t>(c, "cruise", where);
  s.enduranceNm = Get<int32_t>(c, "endurance", where);
  s.fuel = Get<int32_t>(c, "fuel", where);
  s.complement = Get<int32_t>(c, "complement", where);
  s.cargo = Opt<int32_t>(c, "cargo", 0, where);
  s.turn = Opt<int32_t>(c, "turn", -1, where);
  s.accel = Opt<int32_t>(c, "accel", -1, where);
  s.fireControl = Opt<int32_t>(c, "fire_control", -1, where);
  s.directorQuality = Opt<int32_t>(c, "director", -1, where);
  // Belt, deck and turret default to 0, meaning no armour, but the other three default to -1.
  // Writing 0 for those is therefore different from leaving them out.
  if (const YAML::Node a = c["armour"]) {
    s.belt = Opt<double>(a, "belt", 0.0, where);
    s.deck = Opt<double>(a, "deck", 0.0, where);
    s.turret = Opt<double>(a, "turret", 0.0, where);
    s.upper = Opt<double>(a, "upper", -1.0, where);
    s.conning = Opt<double>(a, "conning", -1.0, where);
    s.tds = Opt<double>(a, "tds", -1.0, where);
  }
  // All four sizes or none: without the key the counts stay at zero.
  if (const YAML::Node aa = c["aa"]) {
    if (!aa.IsSequence() || aa.size() != 4) Fail(where, "aa is [very large, large, medium, small]");
    for (size_t i = 0; i < 4; ++i) s.aa[i] = aa[i].as<int32_t>();
  }
  s.main = Battery(c["main"], where);
  s.secondary = Battery(c["secondary"], where);
  if (const YAML::Node t = c["torpedoes"]) {
    s.torpedo = Get<std::string>(t, "type", where);
    s.tubes = Mounts(t["mounts"], where);
    s.reloads = Opt<int32_t>(t, "reloads", 0, where);
  }
  const YAML::Node m = c["machinery"];
  if (!m) Fail(where, "missing 'machinery'");
  // The span must be written out for each class, so the 0.4 and 0.65 set in ClassSource do not
  // serve as defaults for a file.
  const YAML::Node span = m["span"];
  if (!span || !span.IsSequence() || span.size() != 2) Fail(where, "machinery span is [from, to]");
  s.machineryFrom = span[0].as<double>();
  s.machineryTo = span[1].as<double>();
  s.boilerRooms = Get<int32_t>(m, "boilers", where);
  s.engineRooms = Get<int32_t>(m, "engines", where);
  s.shafts = Get<int32_t>(m, "shafts", where);
  s.rudders = Opt<int32_t>(m, "rudders", 1, where);
  s.funnels = Get<int32_t>(m, "funnels", where);
  s.funnelsAt = Fractions(m, "funnels_at", where);
  s.bridges = Fractions(c, "bridges", where);
  // The first entry is the main bridge, so the list keeps the file's order and may not be empty.
  if (s.bridges.empty()) Fail(where, "at least one bridge");
  s.catapults = Fractions(c, "catapults", where);
  s.hangars = Fractions(c, "hangars", where);
  if (const YAML::Node air = c["aircraft"]) {
    for (const YAML::Node& a : air) {
      if (!a.IsSequence() || a.size() != 2) Fail(where, "an aircraft stock is [type, count]");
      s.aircraft.emplace_back(a[0].as<std::string>(), a[1].as<int32_t>());
    }
  }
  s.launch = Opt<int32_t>(c, "launch", -1, where);
  s.landing = Opt<int32_t>(c, "landing", -1, where);
  return s;
}

// Positions follow the file's order, which is also the order in which Build encodes the records,
// so the result is the record's place in its nation's table. If a key occurs twice, the first
// entry wins.
template <typename T>
int32_t IndexOf(const std::vector<T>& list, const std::string& key) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].key == key) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace

NationSource ReadNation(const std::string& path) {
  YAML::Node root;
  try {
    root = YAML::LoadFile(path);
  } catch (const YAML::Exception& e) {
    Fail(path, e.what());
  }
  NationSource n;
  try {
    n.nation = Get<int32_t>(root, "nation", path);
    // Build writes the type tables by looping over 0 to kNationCount - 1, so a number outside that
    // range would leave the nation's guns and aircraft out of the output.
    if (n.nation < 0 || n.nation >= kNationCount) Fail(path, "nation outside 0..4");
    n.fireControl = Get<int32_t>(root, "fire_control", path);
    n.directorQuality = Get<int32_t>(root, "director", path);
    // A list the file omits is read as empty, here and in the three loops below.
    for (const YAML::Node& g : root["guns"]) n.guns.push_back(ReadGun(g));
    for (const YAML::Node& t : root["torpedoes"]) n.torpedoes.push_back(ReadTorpedo(t));
    for (const YAML::Node& a : root["aircraft"]) n.aircraft.push_back(ReadAircraft(a));
    for (const YAML::Node& c : root["classes"]) n.classes.push_back(ReadClass(c));
  } catch (const YAML::Exception& e) {
    Fail(path, e.what());
  } catch (const std::runtime_error& e) {
    // Puts the path before the entry's own message, giving for example "navy.yaml: gun A: missing
    // 'range'", so that the right file is found when several are built together.
    Fail(path, e.what());
  }
  return n;
}

int32_t GunIndex(const NationSource& n, const std::string& key) { return IndexOf(n.guns, key); }
int32_t TorpedoIndex(const NationSource& n, const std::string& key) { return IndexOf(n.torpedoes, key); }
int32_t AircraftIndex(const NationSource& n, const std::string& key) { return IndexOf(n.aircraft, key); }

}  // namespace shipdb
