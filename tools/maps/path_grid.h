// The coarse path grid of a theatre: a cell of 16 x 16 land cells is blocked
// when most of it is land, except along the theatre's channels and at its
// bases' approach points, which stay open so that every strait the ships use
// and every port can be reached.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/maps/theatre_def.h"

// The value a blocked cell holds: outside the route search's marks 1..3200.
inline constexpr int16_t kPathBlocked = -1;

// land: the land map's cells (non-zero land). Bases of every theatre that
// uses the map set keep their approach cells open.
std::vector<int16_t> PathGridBuild(const std::vector<uint8_t>& land, const TheatreProjection& projection,
                                   const std::vector<TheatreChannel>& channels,
                                   const std::vector<GeoPoint>& approaches);
