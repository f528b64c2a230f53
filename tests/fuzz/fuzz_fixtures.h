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

#include "core/clock.h"
#include "core/scenfile.h"
#include "core/scenfile_write.h"
#include "core/theatre.h"
#include "core/theatre_write.h"
#include "tests/core/db_fixture.h"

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

inline ScenarioShip Entry(int16_t cls, const char* name, int16_t tf, int16_t guide) {
  ScenarioShip e{};
  e.shipClass = cls;
  std::snprintf(e.name, sizeof e.name, "%s", name);
  e.x = 700000000;
  e.y = 710000000;
  e.heading = 45.0f;
  e.speed = 12;
  e.taskForce = tf;
  e.order = tf == -1 ? ORDER_NONE : ORDER_FORMATION;
  e.guide = guide;
  e.stationX = 1000;
  e.stationY = -2000;
  for (ScenarioAircraft& a : e.aircraft) a.type = kScenarioNoAircraft;
  e.base = -1;
  e.arrivalDelay = -1;
  e.fuel = 300;
  e.troops = -1;
  e.supplies = -1;
  return e;
}

inline Base MakeBase(const char* name, int8_t nation) {
  Base b{};
  std::snprintf(b.name, sizeof b.name, "%s", name);
  b.state = 0;
  b.nation = nation;
  b.portKind = 1;
  b.runway = b.airfieldDamage = b.airfieldFacilities = -1;
  for (AircraftSlot& a : b.aircraft) a.type = kAircraftSlotFree;
  return b;
}

// Three German ships (a task force of two and one docked) and two British
// transports in a task force, against the classes of GameFiles().
inline ScenarioImage Scenario() {
  ScenarioImage img;
  img.header.version = kScenarioVersion;
  img.header.theatre = THEATRE_BRITAIN_FRANCE;
  std::snprintf(img.header.description[0], kScenarioLineChars, "OPERATION TEST");
  img.header.start = CalendarDate{2, 4, 24, 5, 0, 0};
  img.header.end = CalendarDate{2, 4, 27, 12, 0, 0};
  img.ships = {Entry(1, "ALPHA ONE", 0, -1), Entry(0, "ALPHA TWO", 0, 0), Entry(0, "ALPHA THREE", -1, -1),
               Entry(2, "TRANSPORT A", 0, -1), Entry(2, "TRANSPORT B", 0, 0)};
  img.ships[0].fuel = -1;
  img.ships[0].aircraftFlag = 0;
  img.ships[0].aircraft[0] = ScenarioAircraft{0, 3, {}};
  img.ships[2].base = 0;
  img.ships[2].troops = 80;
  ScenFileSetSides(img.header, 3, 2);

  ScenarioTail& t = img.tail;
  for (auto& side : t.taskForces) {
    for (TaskForce& tf : side) {
      tf = TaskForce{};
      tf.flagship = tf.guide = -1;
    }
  }
  for (Base& b : t.bases) {
    b = Base{};
    b.state = -1;
  }
  for (auto& side : t.subPatrols) {
    for (SubPatrol& p : side) p.state = -1;
  }
  std::memset(t.radar, -1, sizeof t.radar);
  for (auto& route : t.routes) {
    for (MapPoint& p : route) p = MapPoint{-1, -1};
  }
  t.weather = Weather{4, 1, 270.0f, 12};
  std::snprintf(t.taskForces[0][0].name, 22, "KAMPFGRUPPE");
  t.taskForces[0][0].flagship = 0;
  t.taskForces[0][0].guide = 0;
  t.taskForces[0][0].formation = FORMATION_LINE_AHEAD;
  std::snprintf(t.taskForces[1][0].name, 22, "CONVOY");
  t.taskForces[1][0].flagship = 3;
  t.taskForces[1][0].guide = 3;
  t.baseCount = 2;
  t.bases[0] = MakeBase("BREST", NATION_GERMAN);
  t.bases[1] = MakeBase("PLYMOUTH", NATION_BRITISH);
  t.subPatrols[1][0].state = 0;
  t.subPatrols[1][0].area = 11;
  // Written through the record: the packed int32 pairs may not be bound
  // to references.
  for (int32_t k = 0; k < CUST_COUNT; ++k) t.customizer[k][0] = t.customizer[k][1] = 3;
  std::snprintf(t.sideTexts[1][0], kScenarioLineChars, "ESCORT THE CONVOY");
  t.radar[0][1] = 1;
  t.radar[2][kRadarBytesPerSide + 1] = 1;
  return img;
}

}  // namespace fuzzfix
