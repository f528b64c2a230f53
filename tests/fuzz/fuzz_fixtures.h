// The small sound files the fuzz targets start from: the fixture data set
// of the database tests, theatre maps of sea with one island, and a
// scenario that loads against them. The targets write them into their game
// folder as the files they do not fuzz; the seed writer writes them as the
// first entries of each corpus.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/world/calendar.h"
#include "core/world/scenfile.h"
#include "core/world/scenfile_write.h"
#include "core/world/theatre.h"
#include "core/world/theatre_write.h"
#include "tests/support/db_fixture.h"
#include "tests/support/scen_fixture.h"

namespace fuzzfix {

using Bytes = std::vector<uint8_t>;

// The files of one theatre (Britain and France) in DATA, under the 8.3
// names the map loader opens.
inline constexpr const char* kLandMapFile = "DATA/MPBRITFR.MPP";
inline constexpr const char* kPathGridFile = "DATA/PLBRITFR.MPL";
inline constexpr const char* kDisplayMapFile = "DATA/DMBRITFR.MPD";

// Land (and display class 1) in a block in the middle of the map, so that
// rows of both kinds and runs of both signs occur.
inline bool IslandCell(int32_t column, int32_t row) {
  return column >= 1500 && column < 1620 && row >= 1100 && row < 1180;
}

inline Bytes LandMap() {
  Bytes cells(size_t(kLandMapColumns) * kLandMapRows, 0);
  for (int32_t r = 0; r < kLandMapRows; ++r)
    for (int32_t c = 0; c < kLandMapColumns; ++c) cells[size_t(r) * kLandMapColumns + c] = IslandCell(c, r);
  return TheatreEncodeLandMap(cells);
}

inline Bytes PathGrid() {
  std::vector<int16_t> cells(size_t(kPathGridColumns) * kPathGridRows, 0);
  cells[size_t(70) * kPathGridColumns + 95] = 1;
  return TheatreEncodePathGrid(cells);
}

inline Bytes DisplayMap() {
  Bytes classes(size_t(kLandMapColumns) * kLandMapRows, 0);
  for (int32_t r = 0; r < kLandMapRows; ++r)
    for (int32_t c = 0; c < kLandMapColumns; ++c) classes[size_t(r) * kLandMapColumns + c] = IslandCell(c, r);
  return TheatreEncodeDisplayMap(classes);
}

// Every file the readers need, by its path in the game folder.
inline dbfix::Files GameFiles() {
  dbfix::Files files;
  dbfix::DataSet data = dbfix::SampleDataSet();
  for (dbfix::ClassSpec& c : data.classes) c.ship.fuelCapacity = 500.0f;
  data.classes[2].ship.type = SHIPTYPE_TR;
  data.classes[2].ship.cargoCapacity = 1000;
  for (auto& [name, bytes] : dbfix::EncodeDataSet(data)) files["DATA/" + name] = bytes;
  files[kLandMapFile] = LandMap();
  files[kPathGridFile] = PathGrid();
  files[kDisplayMapFile] = DisplayMap();
  return files;
}

// The scenario of the scenario tests, against the classes of GameFiles().
inline ScenarioImage Scenario() { return scenfix::FixtureImage(); }

}  // namespace fuzzfix
