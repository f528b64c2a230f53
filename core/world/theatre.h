// Theatre map files: the land map and path grid loaded with a scenario or a
// saved game, and the display map loaded by the stations that show a map.
#pragma once

#include <cstdint>

// The land map: 3200 x 2400 cells of 100,000 world units from the world
// origin; cell (c, r) spans x from origin + c x 100,000, y likewise.
constexpr int32_t kLandMapColumns = 3200;
constexpr int32_t kLandMapRows = 2400;
constexpr int32_t kLandCellSize = 100000;
constexpr int32_t kLandMapOrigin = 600000000;

// The path grid covers the same area with 200 x 150 cells of 1,600,000 units.
constexpr int32_t kPathGridColumns = 200;
constexpr int32_t kPathGridRows = 150;
constexpr int32_t kPathGridBytes = kPathGridColumns * kPathGridRows * 2;

// File layouts: an int32 run-data length L, the row index, then L bytes of runs.
constexpr int32_t kLandMapIndexBytes = kLandMapRows * 2;
constexpr int32_t kLandMapHeaderBytes = 4 + kLandMapIndexBytes;
constexpr int32_t kDisplayMapIndexBytes = kLandMapRows * 4;
constexpr int32_t kDisplayMapHeaderBytes = 4 + kDisplayMapIndexBytes;

// A land-map row index entry for a row that is sea from end to end.
constexpr int16_t kLandRowAllSea = -1;

enum Theatre : int32_t {
  THEATRE_BRITAIN_FRANCE = 0,
  THEATRE_MEDITERRANEAN = 1,
  THEATRE_NORTH_CAPE = 2,
  THEATRE_NORTH_ATLANTIC = 3,
  THEATRE_BALTIC = 4,
};
constexpr int32_t kTheatreCount = 5;

// The theatre of the loaded scenario or saved game (THEATRE_), set from
// its header; it picks the map files.
extern int32_t gTheatre;

struct TheatreMapFiles {
  const char* landMap;
  const char* pathGrid;
  const char* displayMap;
};
// By THEATRE_; the names are opened as DOS 8.3 names.
extern const TheatreMapFiles gTheatreMapFiles[kTheatreCount];

// Land map: the row index (position of each row's first run, in int16
// elements, or kLandRowAllSea) and the arena block of runs (n > 0: n sea
// cells, -n: n land cells), null while no land map is loaded.
extern int16_t gLandMapRows[kLandMapRows];
extern int16_t* gLandMapRuns;

// Path grid: kPathGridRows rows of kPathGridColumns int16 cells, 0 = open sea.
// Taken from the arena once at start-up; every load overwrites it.
extern int16_t* gPathGridBlock;

// Display map: the row index (position of each row's first run word, in
// 16-bit words) and the arena block of run words, null while none is loaded.
extern int32_t gDisplayMapRows[kLandMapRows];
extern uint16_t* gDisplayMapRuns;

// Loads the land map and the path grid of gTheatre.
void ScenLoadTheatreMaps();
// Loads the display map of gTheatre, releasing the one held before.
void ScenLoadDisplayMap();

// A display-map run word holds a colour class (0..3) and a length in cells.
constexpr int32_t kDisplayRunClassStep = 4096;
constexpr int32_t DisplayRunClass(uint16_t word) {
  return word >= 3 * kDisplayRunClassStep ? 3 : word / kDisplayRunClassStep;
}
constexpr int32_t DisplayRunLength(uint16_t word) {
  return word - kDisplayRunClassStep * DisplayRunClass(word);
}
// Palette entries in which the map windows draw the four classes.
constexpr uint8_t kDisplayClassColour[4] = {247, 249, 248, 246};
