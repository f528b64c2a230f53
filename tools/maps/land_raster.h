// The land of a theatre on the world's 3200 x 2400 cells, made from a land
// mask in longitude and latitude (dumped from the coastline data by gmt), and
// what the three map files are made of: the land cells, the path grid and the
// display map's four classes.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/maps/theatre_def.h"

// Cell values of a land raster.
enum LandCell : uint8_t { LAND_SEA = 0, LAND_LAND = 1, LAND_LAKE = 2 };

// A pixel-registered geographic grid, row 0 the northernmost; values are
// LandCell (the coastline data's ocean, land and lake levels).
struct LandMask {
  double west = 0, north = 0, step = 0;
  int32_t nx = 0, ny = 0;
  std::vector<uint8_t> values;
};

// Samples the mask at the centre of every world cell (outside it: sea).
std::vector<uint8_t> LandRasterSample(const TheatreProjection& projection, const LandMask& mask);

// Turns land islands and enclosed sea pockets of fewer than minCells cells
// (4-connected) into their surroundings: the land map's format addresses
// only so many runs, and such specks are below what the game can use.
void LandRasterDropSmall(std::vector<uint8_t>& cells, int32_t minCells);

// Puts back on `cells` each kept island as `sampled` has it: the land
// component under its position (or, for an island smaller than a cell, the
// one cell there), so that neither the speck limit nor smoothing loses it.
void LandRasterKeepIslands(std::vector<uint8_t>& cells, const std::vector<uint8_t>& sampled,
                           const TheatreProjection& projection, const std::vector<TheatreIsland>& islands);

// Opens the cells whose centres lie inside each outline as sea.
void LandRasterFlood(std::vector<uint8_t>& cells, const TheatreProjection& projection,
                     const std::vector<TheatreWater>& waters);

// One pass of a 3 x 3 majority filter between water and land: it evens out
// the ragged coast of skerries and inlets that the format cannot afford.
void LandRasterSmooth(std::vector<uint8_t>& cells);

// Calls visit(x, y) in world-cell units (fractional) every quarter cell
// along the channel's polyline.
template <typename Visit>
void ChannelWalk(const TheatreProjection& projection, const TheatreChannel& channel, Visit visit);

// Opens a channel on the land map two cells wide along its polyline.
void LandRasterCarve(std::vector<uint8_t>& cells, const TheatreProjection& projection,
                     const TheatreChannel& channel);

// Land-map cells (non-zero = land): lakes count as land for the game.
std::vector<uint8_t> LandRasterLandMap(const std::vector<uint8_t>& cells);

// Makes an encoded land map (TheatreEncodeLandMap) the loaded one, so that
// the game's own land tests run on it; its runs stay here until the next call.
void LandMapInstall(const std::vector<uint8_t>& file);

// The cells back from the display map's classes (its coast class is land).
std::vector<uint8_t> LandRasterFromDisplayClasses(const std::vector<uint8_t>& classes);

// The display map's classes: 0 sea, 1 land, 2 coast (land touching the
// sea), 3 inland water.
std::vector<uint8_t> LandRasterDisplayClasses(const std::vector<uint8_t>& cells);

template <typename Visit>
void ChannelWalk(const TheatreProjection& projection, const TheatreChannel& channel, Visit visit) {
  for (size_t i = 0; i + 1 < channel.points.size(); ++i) {
    double x0, y0, x1, y1;
    TheatreProject(projection, channel.points[i].lon, channel.points[i].lat, &x0, &y0);
    TheatreProject(projection, channel.points[i + 1].lon, channel.points[i + 1].lat, &x1, &y1);
    x0 = (x0 - 600000000.0) / 100000.0, y0 = (y0 - 600000000.0) / 100000.0;
    x1 = (x1 - 600000000.0) / 100000.0, y1 = (y1 - 600000000.0) / 100000.0;
    const double length = std::hypot(x1 - x0, y1 - y0);
    const int32_t steps = int32_t(length * 4) + 1;
    for (int32_t s = 0; s <= steps; ++s) {
      const double t = double(s) / steps;
      visit(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
    }
  }
}
