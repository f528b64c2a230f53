// The theatre tables' routes where the programs' route plot finds none: its
// walk over the coarse path grid loses sight of its turning points along a
// rugged coast or in a winding channel. Here the shortest way runs over the
// land map's own sea cells, kept within open path-grid cells so that the
// route stays where the programs' path finder may go, and is pulled tight
// into turning points each of which sees the one before along a clear sea
// line.
#pragma once

#include <cstdint>
#include <vector>

#include "data/theatres/theatre_types.h"

class RouteSearch {
 public:
  // Reads the loaded land map and path grid.
  RouteSearch();

  // Spreads from `start` (world coordinates) over the sea.
  void From(const TheatrePoint& start);

  // Turning points from the start of the last spread to `target`, the target
  // itself not among them; empty when the target was not reached or needs
  // more than `maxPoints` turns.
  std::vector<TheatrePoint> To(const TheatrePoint& target, size_t maxPoints) const;

 private:
  std::vector<uint8_t> open_;  // per land-map cell: sea within an open path cell
  std::vector<uint8_t> clearance_;  // per cell: cells to the nearest closed one, capped
  std::vector<uint8_t> back_;  // per cell: direction toward the start, kUnreached
  TheatrePoint start_{-1, -1};
};
