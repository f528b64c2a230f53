// The theatre tables computed on a theatre's loaded maps: bases placed on
// their cells, operation areas, patrol boxes and base-to-base routes.
#pragma once

#include <string>
#include <vector>

#include "data/theatres/theatre_types.h"
#include "tools/maps/theatre_def.h"

struct TheatreBuilt {
  std::vector<TheatreBaseDefault> bases;  // positions with the world offset here
  std::vector<std::string> names;
  TheatreRect opAreas[2][kTheatreOpAreas];
  std::vector<std::vector<TheatrePoint>> patrolPoints;  // kTheatrePatrolPoints each
  std::vector<TheatreRouteDefault> routes;
};

// Needs the theatre's land map and path grid loaded. Prints to stderr where
// a position had to move to the nearest usable cell, and each pair of bases
// that needs a route and has none.
TheatreBuilt TheatreBuild(const TheatreDef& def);
