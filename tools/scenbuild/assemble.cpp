// A scenario source laid into the blocks of the file: the theatre's
// built-in tables first (bases all inactive, areas, patrol points, routes),
// then what the source names: the bases in play, the weather, the dates and
// texts, and each side's task forces and docked ships.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/world/db.h"
#include "core/world/scen_defaults.h"
#include "core/world/scenfile_write.h"
#include "data/theatres/theatre_tables.h"
#include "tools/scenbuild/fields.h"
#include "tools/scenbuild/scenbuild.h"

namespace scenbuild {
namespace {

// The editor's start values for an unused or new record.
void ResetTail(ScenarioTail& t) {
  for (auto& side : t.taskForces) {
    for (TaskForce& tf : side) tf = ScenNewTaskForce();
  }
  for (auto& side : t.subPatrols) {
    for (SubPatrol& p : side) {
      p = SubPatrol{};
      p.state = -1;
    }
  }
  // Filled aside and copied in whole: the tail is packed, so no reference
  // may bind to its int32 rows.
  int32_t customizer[CUST_COUNT][CUST_SIDES];
  for (auto& pair : customizer) pair[0] = pair[1] = CUST_DEFAULT_VALUE;
  std::memcpy(t.customizer, customizer, sizeof customizer);
  std::memset(t.radar, kRadarNone, sizeof t.radar);
}

int32_t FindBase(const ScenarioTail& t, const std::string& name) {
  for (int32_t b = 0; b < t.baseCount; ++b) {
    if (SameName(t.bases[b].name, name)) return b;
  }
  throw SourceError("no base \"" + name + "\" in this theatre");
}

const char* const kNations[] = {"GERMAN", "ITALIAN", "BRITISH", "FRENCH", "RUSSIAN"};

// The aircraft type of the nation whose record name matches (case ignored).
uint8_t FindAircraft(int32_t nation, const std::string& name) {
  for (int32_t k = 0; k < gAircraftTypeCount[nation]; ++k) {
    const AircraftType* type = DbAircraftType(nation, k);
    if (type != nullptr && SameName(std::string(type->name, strnlen(type->name, sizeof type->name)), name)) {
      return uint8_t(k);
    }
  }
  throw SourceError("no aircraft type \"" + name + "\" of the base's nation");
}

// The air units stationed at a base: [type name, count] pairs in the first
// stocks (the air operations screens look at stock 0 to tell whether a
// base has aircraft at all), all in the hangar, readied for nothing.
void TakeBaseAircraft(const YAML::Node& list, Base& b) {
  if (!list.IsSequence() || list.size() == 0 || list.size() > size_t(kAircraftSlotsPerUnit)) {
    throw SourceError("a base's aircraft are 1 to 8 [type, count] stocks");
  }
  for (size_t k = 0; k < list.size(); ++k) {
    const YAML::Node stock = list[k];
    if (!stock.IsSequence() || stock.size() != 2) throw SourceError("an aircraft stock is [type, count]");
    const int32_t count = stock[1].as<int32_t>();
    if (count <= 0 || count > 999) throw SourceError("an aircraft stock holds 1 to 999 aircraft");
    AircraftSlot slot{};
    slot.type = FindAircraft(b.nation, stock[0].as<std::string>());
    slot.assigned = slot.inHangar = int16_t(count);
    slot.mission = 255;
    b.aircraft[k] = slot;
  }
}

// The hangar (aircraft the airfield holds) and runway capacity (aircraft
// readied at a time) of a base, as the source gives them or by its runway:
// a longer runway serves more aircraft, and the hangar holds at least the
// aircraft stationed there, so that the air operations can ready them.
void SetAirfieldCapacity(const YAML::Node& n, Base& b) {
  static const int16_t kHangarByRunway[] = {24, 48, 96};
  static const int16_t kReadyByRunway[] = {6, 12, 18};
  const bool airfield = b.runway >= 0 && b.runway <= 2;
  int32_t stationed = 0;
  for (const AircraftSlot& slot : b.aircraft) {
    if (slot.type != kAircraftSlotFree) stationed += slot.assigned;
  }
  const int32_t hangar = airfield ? std::max<int32_t>(kHangarByRunway[b.runway], stationed) : 0;
  b.airOpsValues[0] = n["hangar"].as<int16_t>(int16_t(hangar));
  b.airOpsValues[1] = n["runway_capacity"].as<int16_t>(airfield ? kReadyByRunway[b.runway] : 0);
  if (b.airOpsValues[0] < 0 || b.airOpsValues[1] < 0) throw SourceError("a negative hangar or runway capacity");
}

void TakeBases(const YAML::Node& list, ScenarioTail& t) {
  static const char* const kFacilities[] = {"PRIMITIVE", "AVERAGE", "ADVANCED"};
  for (const YAML::Node& n : list) {
    Base& b = t.bases[FindBase(t, Need(n, "name").as<std::string>())];
    b.state = 0;
    if (n["nation"]) b.nation = int8_t(ReadChoice(n["nation"], kNations, kNationCount, "nation"));
    b.troops = n["troops"].as<int32_t>(1000);
    b.supplies = n["supplies"].as<int32_t>(5000);
    b.fuel = n["fuel"].as<int32_t>(20000);
    b.dailyTroops = n["daily_troops"].as<int32_t>(0);
    b.dailySupplies = n["daily_supplies"].as<int32_t>(100);
    b.dailyFuel = n["daily_fuel"].as<int32_t>(500);
    if (n["repair"]) b.airfieldFacilities = int8_t(ReadChoice(n["repair"], kFacilities, 3, "repair facilities"));
    b.victoryPoints = n["points"].as<int32_t>(100);
    if (n["aa"]) {
      for (int32_t k = 0; k < 4; ++k) b.aaGuns[k] = n["aa"][k].as<int16_t>();
    }
    if (n["aircraft"]) TakeBaseAircraft(n["aircraft"], b);
    SetAirfieldCapacity(n, b);
    if (n["radar"]) {
      b.surfaceRadar = ReadRadar(n["radar"][0]);
      b.airRadar = ReadRadar(n["radar"][1]);
    }
  }
}

Ship ClassTemplate(int16_t cls) {
  ShipClassLayout layout;
  Ship tmpl{};
  if (DbClassLayout(cls, layout)) std::memcpy(&tmpl, DbClassRecord(cls) + layout.templateAt, sizeof tmpl);
  return tmpl;
}

// A ship entry with the editor's new-ship values, its class checked to
// belong to a navy of the side.
ScenarioShip NewShip(const YAML::Node& n, int32_t side) {
  ScenarioShip e{};
  e.shipClass = FindClass(Need(n, "class").as<std::string>());
  const Ship tmpl = ClassTemplate(e.shipClass);
  const int32_t nation = tmpl.nation;
  if (nation < 0 || nation >= kNationCount || gNationSide[nation] != side) {
    throw SourceError("class " + n["class"].as<std::string>() + " does not belong to this side");
  }
  CopyText(e.name, sizeof e.name, Need(n, "name").as<std::string>(), "ship name");
  e.taskForce = -1;
  e.guide = -1;
  e.spare43 = 100000;
  e.stationX = e.stationY = -1;
  e.base = -1;
  e.arrivalDelay = -1;
  e.fuel = -1;
  e.troops = e.supplies = -1;
  e.rosterEntry = -1;
  // The ship carries the aircraft its class embarks.
  e.aircraftFlag = kScenarioNoAircraft;
  for (int32_t k = 0; k < kAircraftSlotsPerUnit; ++k) {
    e.aircraft[k] = ScenarioAircraft{tmpl.aircraft[k].type, tmpl.aircraft[k].assigned, {}};
    if (tmpl.aircraft[k].type != kAircraftSlotFree) e.aircraftFlag = 0;
  }
  return e;
}

void SetRadar(ScenarioTail& t, int32_t side, int32_t index, const YAML::Node& grades) {
  if (!grades) return;
  if (!grades.IsSequence() || grades.size() != kRadarKinds) throw SourceError("radar is [surface, air, fire control]");
  for (int32_t k = 0; k < kRadarKinds; ++k) t.radar[k][side * kRadarBytesPerSide + index] = ReadRadar(grades[k]);
}

constexpr double kUnitsPerNm = 200000.0;

// The computer sails a SURFACE ATTACK force along its route and a force
// that works at a base to that base; one given neither has no destination
// but the map's corner, where the computer would send it.
void CheckDestination(const TaskForce& tf, bool routed) {
  const std::string who = "task force " + std::string(tf.name, strnlen(tf.name, sizeof tf.name));
  if (tf.mission == TFMISSION_SURFACE_ATTACK && !routed) {
    throw SourceError(who + ": a SURFACE ATTACK force needs a route to sail");
  }
  const bool worksAtBase = tf.mission == TFMISSION_BOMBARD || tf.mission == TFMISSION_TRANSPORT ||
                           tf.mission == TFMISSION_DEFEND_BASE;
  if (worksAtBase && tf.missionBase == -1) throw SourceError(who + ": its mission needs a target_base");
}

struct SideBuilder {
  ScenarioImage& image;
  int32_t side;
  int32_t first;  // file index of the side's first ship
  const TheatreProjection& projection;
  std::vector<ScenarioShip> ships;

  void Add(ScenarioShip e, const YAML::Node& radar) {
    if (first + ships.size() >= size_t(kMaxShips)) throw SourceError("more than 200 ships");
    SetRadar(image.tail, side, int32_t(ships.size()), radar);
    ships.push_back(e);
  }

  void TaskForceFrom(const YAML::Node& n, int32_t slot) {
    static const char* const kMissions[] = {"BOMBARD", "TRANSPORT", "SURFACE ATTACK", "DEFEND BASE", "CARRIER OPS"};
    static const char* const kFormations[] = {"CUSTOM", "LINE AHEAD", "LINE ABREAST", "AA DEFENSE"};
    if (slot >= kTaskForcesPerSide) throw SourceError("more than 10 task forces on a side");
    TaskForce& tf = image.tail.taskForces[side][slot];
    CopyText(tf.name, sizeof tf.name, Need(n, "name").as<std::string>(), "task force name");
    tf.computer = n["computer"].as<bool>(true) ? 1 : 0;
    if (n["mission"]) tf.mission = int8_t(ReadChoice(n["mission"], kMissions, 5, "mission"));
    if (n["formation"]) tf.formation = int8_t(ReadChoice(n["formation"], kFormations, 4, "formation"));
    if (n["target_base"]) tf.missionBase = int16_t(FindBase(image.tail, n["target_base"].as<std::string>()));
    const double spacingNm = n["spacing"].as<double>(0.5);
    tf.spacing = int32_t(std::lround(spacingNm * kUnitsPerNm));
    const int16_t speed = n["speed"].as<int16_t>();
    tf.orderedSpeed = speed;
    const float heading = n["heading"].as<float>();
    if (!(heading >= 0.0f && heading < 360.0f)) throw SourceError("heading outside 0..360");
    const TheatrePoint at = ReadPosition(Need(n, "at"), projection);
    if (n["route"]) {
      const YAML::Node route = n["route"];
      if (route.size() == 0 || route.size() > size_t(kTfRoutePoints)) throw SourceError("a route has 1 to 10 points");
      for (size_t p = 0; p < route.size(); ++p) {
        const TheatrePoint q = ReadPosition(route[p], projection);
        tf.route[p] = TfRoutePoint{q.x, q.y};
      }
      tf.order = ORDER_FOLLOW_PLOT;
      tf.destX = tf.route[route.size() - 1].x;
      tf.destY = tf.route[route.size() - 1].y;
    }
    CheckDestination(tf, n["route"].IsDefined());

    const YAML::Node members = Need(n, "ships");
    if (members.size() == 0) throw SourceError("task force without ships");
    const int16_t flagship = int16_t(ships.size());
    tf.flagship = tf.guide = int16_t(first + flagship);
    const double rad = heading * 3.14159265358979323846 / 180.0;
    for (size_t k = 0; k < members.size(); ++k) {
      const YAML::Node m = members[k];
      ScenarioShip e = NewShip(m, side);
      // Station: astern of the flagship in line ahead, to starboard abreast,
      // or as given in nautical miles (starboard, astern).
      double sx = 0.0, sy = 0.0;
      if (m["station"]) {
        sx = m["station"][0].as<double>() * kUnitsPerNm;
        sy = m["station"][1].as<double>() * kUnitsPerNm;
      } else if (tf.formation == FORMATION_LINE_ABREAST) {
        sx = double(k) * tf.spacing;
      } else {
        sy = double(k) * tf.spacing;
      }
      e.stationX = int32_t(std::lround(sx));
      e.stationY = int32_t(std::lround(sy));
      // World x grows east, y south; starboard of heading h is (cos h, sin h)
      // and astern is (-sin h, cos h).
      e.x = int32_t(std::lround(at.x + sx * std::cos(rad) - sy * std::sin(rad)));
      e.y = int32_t(std::lround(at.y + sx * std::sin(rad) + sy * std::cos(rad)));
      e.heading = heading;
      e.speed = speed;
      e.taskForce = int16_t(slot);
      e.order = ORDER_FORMATION;
      e.guide = flagship;
      Add(e, m["radar"] ? m["radar"] : n["radar"]);
    }
  }

  void DockedFrom(const YAML::Node& n) {
    ScenarioShip e = NewShip(n, side);
    const int32_t base = FindBase(image.tail, Need(n, "base").as<std::string>());
    e.base = int8_t(base);
    e.arrivalDelay = n["arrival"].as<int16_t>(0);
    e.speed = 0;
    // Alongside: the base's approach point, which lies at sea.
    e.x = image.tail.bases[base].approachX;
    e.y = image.tail.bases[base].approachY;
    Add(e, n["radar"]);
  }

  // Submarines on patrol off the map: [NAME, AREA] with the area 1..12 of
  // the theatre's 4 x 3 patrol grid, as SUB OPS numbers it.
  void SubmarinesFrom(const YAML::Node& list) {
    int32_t slot = 0;
    for (const YAML::Node& n : list) {
      if (slot >= kSubPatrolsPerSide) throw SourceError("more than 20 submarines on a side");
      if (!n.IsSequence() || n.size() != 2) throw SourceError("a submarine is [NAME, AREA]");
      const int32_t area = n[1].as<int32_t>();
      if (area < 1 || area > 12) throw SourceError("a submarine's patrol area is 1..12");
      SubPatrol& p = image.tail.subPatrols[side][slot++];
      p = SubPatrol{};
      CopyText(p.name, sizeof p.name, n[0].as<std::string>(), "submarine name");
      p.state = 0;
      p.area = area - 1;
    }
  }

  void Build(const YAML::Node& n) {
    if (!n) return;
    int32_t slot = 0;
    for (const YAML::Node& tf : n["task_forces"]) TaskForceFrom(tf, slot++);
    for (const YAML::Node& d : n["docked"]) DockedFrom(d);
    SubmarinesFrom(n["submarines"]);
    int32_t line = 0;
    for (const YAML::Node& text : n["texts"]) {
      if (line >= kScenarioSideTextLines) throw SourceError("more than 20 lines of side text");
      CopyText(image.tail.sideTexts[side][line++], kScenarioLineChars, text.as<std::string>(), "side text", true);
    }
  }
};

}  // namespace

int16_t FindClass(const std::string& name) {
  for (int16_t k = 0; k < gShipClassCount; ++k) {
    const Ship tmpl = ClassTemplate(k);
    if (SameName(std::string(tmpl.name, strnlen(tmpl.name, sizeof tmpl.name)), name)) return k;
  }
  throw SourceError("no class \"" + name + "\" in the ship database");
}

ScenarioImage Assemble(const YAML::Node& source) {
  ScenarioImage image;
  ScenarioHeader& h = image.header;
  h.version = kScenarioVersion;
  h.theatre = ReadTheatre(Need(source, "theatre"));
  int32_t line = 0;
  for (const YAML::Node& text : Need(source, "description")) {
    if (line >= kScenarioDescriptionLines) throw SourceError("more than 4 description lines");
    CopyText(h.description[line++], kScenarioLineChars, text.as<std::string>(), "description line", true);
  }
  h.start = ReadDate(Need(source, "start"));
  h.end = ReadDate(Need(source, "end"));

  ScenarioTail& t = image.tail;
  ResetTail(t);
  ScenTheatreTables(h.theatre, t, true);
  TakeBases(Need(source, "bases"), t);

  static const char* const kClouds[] = {"CLEAR", "PARTLY CLOUDY", "CLOUDY", "OVERCAST"};
  const YAML::Node w = Need(source, "weather");
  t.weather.windForce = uint8_t(Need(w, "force").as<int>());
  t.weather.cloudCover = int16_t(ReadChoice(Need(w, "cloud"), kClouds, 4, "cloud cover"));
  t.weather.windDirection = Need(w, "direction").as<float>();
  t.weather.windSpeed = Need(w, "speed").as<int32_t>();
  if (t.weather.windForce >= kWindForceCount || t.weather.windSpeed < gBeaufortBands[t.weather.windForce][0] ||
      t.weather.windSpeed > gBeaufortBands[t.weather.windForce][1]) {
    throw SourceError("wind speed outside the band of its force");
  }

  const TheatreProjection& projection = kTheatreDefaults[h.theatre].projection;
  SideBuilder axis{image, 0, 0, projection, {}};
  axis.Build(source["axis"]);
  SideBuilder allies{image, 1, int32_t(axis.ships.size()), projection, {}};
  allies.Build(source["allies"]);
  image.ships = axis.ships;
  image.ships.insert(image.ships.end(), allies.ships.begin(), allies.ships.end());
  ScenFileSetSides(h, int32_t(axis.ships.size()), int32_t(allies.ships.size()));
  return image;
}

}  // namespace scenbuild
