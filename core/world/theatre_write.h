// Encoders of the three theatre map files: the land map (.MPP), the path grid
// (.MPL) and the display map (.MPD). The data-set builders write the theatres
// with these, and the tests write fixtures with them, so a map can only be
// written the way ScenLoadTheatreMaps and ScenLoadDisplayMap read it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// land: kLandMapColumns x kLandMapRows cells, row by row, non-zero = land.
// Identical rows share their runs. Returns an empty vector when the cell count
// is wrong or the run data outgrows what the 16-bit row index can address.
std::vector<uint8_t> TheatreEncodeLandMap(std::span<const uint8_t> land);

// cells: kPathGridColumns x kPathGridRows values, row by row, 0 = open sea.
// Returns an empty vector when the cell count is wrong.
std::vector<uint8_t> TheatreEncodePathGrid(std::span<const int16_t> cells);

// classes: kLandMapColumns x kLandMapRows colour classes 0..3, row by row.
// Returns an empty vector when the cell count is wrong or a class is above 3.
std::vector<uint8_t> TheatreEncodeDisplayMap(std::span<const uint8_t> classes);
