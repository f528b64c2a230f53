// A theatre's definition as authored in data/theatres/*.yaml: its map set
// and projection, the straits its maps keep open, its bases and operation
// areas, in longitude and latitude.
#pragma once

#include <string>
#include <vector>

#include "data/theatres/theatre_projection.h"

struct GeoPoint {
  double lon;
  double lat;
};

struct TheatreChannel {
  std::string name;
  bool carve = false;  // also open on the land map
  std::vector<GeoPoint> points;
};

// An island the land map keeps whatever its size: a base, a battle or a
// landmark of the war needs it.
struct TheatreIsland {
  std::string name;
  GeoPoint at;
};

// Land of today's coastline that was open water in 1939-45 (polders drained
// after the war), a polygon in longitude and latitude.
struct TheatreWater {
  std::string name;
  std::vector<GeoPoint> outline;
};

struct TheatreBaseDef {
  std::string name;
  int nation;
  GeoPoint at;
  GeoPoint approach;
};

struct TheatreAreaDef {
  GeoPoint centre;
  double widthNm;
  double heightNm;
};

struct TheatreDef {
  int theatre = -1;
  std::string maps;
  bool ownsProjection = false;  // the theatre that defines its map set
  TheatreProjection projection{};
  std::vector<TheatreChannel> channels;
  std::vector<TheatreIsland> islands;
  std::vector<TheatreWater> waters;
  std::vector<TheatreBaseDef> bases;
  std::vector<TheatreAreaDef> opAreas[2];
};

// Reads every *.yaml of dir; a theatre without a projection takes the one of
// the theatre whose map set it uses. Returns the five theatres in order, or
// an empty vector after printing what is wrong.
std::vector<TheatreDef> TheatreDefsLoad(const std::string& dir);
