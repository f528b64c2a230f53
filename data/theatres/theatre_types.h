// The built-in tables of the five theatres, as the editor compiles them in:
// the bases in record order with their nations and positions, the operation
// areas of each side, the patrol points of each base and the base-to-base
// routes. theatre_tables.h holds the data; tools/maps/theatregen writes it.
#pragma once

#include <cstdint>

#include "data/theatres/theatre_projection.h"

struct TheatrePoint {
  int32_t x;
  int32_t y;
};

struct TheatreRect {
  int32_t x0, y0, x1, y1;
};

inline constexpr int32_t kTheatreBasesMax = 18;
inline constexpr int32_t kTheatreOpAreas = 10;      // per side
inline constexpr int32_t kTheatrePatrolPoints = 8;  // per base
inline constexpr int32_t kTheatreRoutePoints = 8;   // per route

// Base position and approach point are kept without the world offset, as
// the built-in base records hold them (start-up adds 600,000,000 once).
// Everything else is in world coordinates.
struct TheatreBaseDefault {
  const char* name;
  int8_t nation;  // NATION_
  TheatrePoint position;
  TheatrePoint approach;  // where ships enter and leave port, at sea
};

// A preset route from base `from` to base `to`: its turning points (the
// destination itself is not among them); x = -1 ends the list.
struct TheatreRouteDefault {
  int8_t from;
  int8_t to;
  TheatrePoint points[kTheatreRoutePoints];
};

// An island the theatre's land map keeps whatever its size (a base, a battle
// or a landmark needs it), at its world position.
struct TheatreKeptIsland {
  int8_t theatre;  // THEATRE_
  const char* name;
  TheatrePoint at;
};

struct TheatreDefault {
  const char* mapSet;  // BRITFR, NEWMED, SCAND or BLANK
  TheatreProjection projection;
  int32_t baseCount;
  const TheatreBaseDefault* bases;
  TheatreRect opAreas[2][kTheatreOpAreas];  // by side; x0 = -1 undefined
  const TheatrePoint (*patrolPoints)[kTheatrePatrolPoints];  // baseCount rows; x = -1 unused
  int32_t routeCount;
  const TheatreRouteDefault* routes;
};
