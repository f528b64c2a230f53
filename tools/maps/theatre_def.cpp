/*
 * Turns a directory of YAML theatre definitions into one vector indexed by theatre number,
 * complete or empty. The readers throw YAML::Exception at the first bad value, carrying the node's
 * position, and the loader prints it with the path and gives up. Projections are shared out in a
 * second pass, because a theatre may be read before the one that owns its map set.
 */
#include "tools/maps/theatre_def.h"

#include <yaml-cpp/yaml.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "core/world/theatre.h"
#include "core/world/world.h"

namespace {

GeoPoint ReadPoint(const YAML::Node& node) {
  if (!node.IsSequence() || node.size() != 2) throw YAML::Exception(node.Mark(), "a point is [lon, lat]");
  return {node[0].as<double>(), node[1].as<double>()};
}

int ReadNation(const YAML::Node& node) {
  // Matched with exact capitals: "German" is refused.
  static const std::map<std::string, int> kNations = {
      {"GERMAN", NATION_GERMAN}, {"ITALIAN", NATION_ITALIAN}, {"BRITISH", NATION_BRITISH},
      {"FRENCH", NATION_FRENCH}, {"RUSSIAN", NATION_RUSSIAN}};
  auto found = kNations.find(node.as<std::string>());
  if (found == kNations.end()) throw YAML::Exception(node.Mark(), "unknown nation");
  return found->second;
}

std::vector<TheatreAreaDef> ReadAreas(const YAML::Node& node) {
  std::vector<TheatreAreaDef> areas;
  for (const YAML::Node& a : node) {
    if (!a.IsSequence() || a.size() != 4) throw YAML::Exception(a.Mark(), "an area is [lon, lat, width, height]");
    areas.push_back({{a[0].as<double>(), a[1].as<double>()}, a[2].as<double>(), a[3].as<double>()});
  }
  if (areas.size() != size_t(10)) throw YAML::Exception(node.Mark(), "each side has 10 operation areas");
  return areas;
}

TheatreDef ReadTheatre(const YAML::Node& root) {
  TheatreDef t;
  t.theatre = root["theatre"].as<int>();
  t.maps = root["maps"].as<std::string>();
  if (const YAML::Node p = root["projection"]) {
    t.ownsProjection = true;
    const GeoPoint c = ReadPoint(p["centre"]);
    t.projection = {c.lon, c.lat, p["rotation"].as<double>(), p["scale"].as<double>()};
    if (t.projection.scale <= 0 || t.projection.scale > 1) throw YAML::Exception(p.Mark(), "scale is in (0, 1]");
  }
  // channels, islands and waters may be left out, since iterating an absent key runs no loop.
  // Absent bases also get through their loop but fail the count check after it.
  for (const YAML::Node& c : root["channels"]) {
    TheatreChannel ch;
    ch.name = c["name"].as<std::string>();
    // An absent key tests false, so as<bool>() is reached only when carve is given.
    ch.carve = c["carve"] && c["carve"].as<bool>();
    for (const YAML::Node& p : c["points"]) ch.points.push_back(ReadPoint(p));
    if (ch.points.size() < 2) throw YAML::Exception(c.Mark(), "a channel needs two points");
    t.channels.push_back(ch);
  }
  for (const YAML::Node& i : root["islands"]) t.islands.push_back({i["name"].as<std::string>(), ReadPoint(i["at"])});
  for (const YAML::Node& w : root["waters"]) {
    TheatreWater water{w["name"].as<std::string>(), {}};
    for (const YAML::Node& p : w["outline"]) water.outline.push_back(ReadPoint(p));
    if (water.outline.size() < 3) throw YAML::Exception(w.Mark(), "a water outline needs three points");
    t.waters.push_back(water);
  }
  for (const YAML::Node& b : root["bases"]) {
    t.bases.push_back({b["name"].as<std::string>(), ReadNation(b["nation"]), ReadPoint(b["at"]),
                       ReadPoint(b["approach"])});
    // size() counts bytes, so a letter outside ASCII uses up more than one of the 21.
    if (t.bases.back().name.size() > 21) throw YAML::Exception(b.Mark(), "a base name has at most 21 characters");
  }
  if (t.bases.empty() || t.bases.size() > size_t(kMaxBases)) throw YAML::Exception(root.Mark(), "1 to 18 bases");
  t.opAreas[0] = ReadAreas(root["op_areas"]["axis"]);
  t.opAreas[1] = ReadAreas(root["op_areas"]["allies"]);
  return t;
}

}  // namespace

std::vector<TheatreDef> TheatreDefsLoad(const std::string& dir) {
  // Each slot starts with theatre -1, which marks it unfilled. A second file numbered 2 finds slot
  // 2 already holding 2 and stops the load.
  std::vector<TheatreDef> theatres(kTheatreCount);
  std::error_code error;
  // With the error code passed, a directory that cannot be opened gives an empty range instead of
  // throwing; the check for unfilled slots then reports it.
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    if (entry.path().extension() != ".yaml") continue;
    try {
      TheatreDef t = ReadTheatre(YAML::LoadFile(entry.path().string()));
      if (t.theatre < 0 || t.theatre >= kTheatreCount || theatres[t.theatre].theatre != -1) {
        std::fprintf(stderr, "%s: theatre number missing or repeated\n", entry.path().c_str());
        return {};
      }
      theatres[t.theatre] = std::move(t);
    } catch (const YAML::Exception& e) {
      std::fprintf(stderr, "%s: %s\n", entry.path().c_str(), e.what());
      return {};
    }
  }
  for (TheatreDef& t : theatres) {
    if (t.theatre == -1) {
      std::fprintf(stderr, "%s: a theatre definition is missing\n", dir.c_str());
      return {};
    }
    if (t.ownsProjection) continue;
    bool found = false;
    // Only owners are copied from, so the order in which theatres are filled does not matter. The
    // loop runs to the end: if two owners name the same map set, the higher number wins.
    for (const TheatreDef& owner : theatres) {
      if (owner.ownsProjection && owner.maps == t.maps) t.projection = owner.projection, found = true;
    }
    if (!found) {
      std::fprintf(stderr, "theatre %d: no theatre defines map set %s\n", t.theatre, t.maps.c_str());
      return {};
    }
  }
  return theatres;
}
