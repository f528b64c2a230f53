// The theatre map files through the scenario's map loaders. The first byte
// picks the file the rest replaces: the land map, the path grid or the
// display map. A land map the loader accepts must answer every land query
// from inside its run data.
#include "core/world/geo_land.h"
#include "core/world/theatre.h"
#include "platform/mem.h"
#include "tests/fuzz/fuzz_fixtures.h"
#include "tests/fuzz/fuzz_harness.h"

namespace {

constexpr const char* kFiles[] = {fuzzfix::kLandMapFile, fuzzfix::kPathGridFile, fuzzfix::kDisplayMapFile};

dbfix::Files gFixture;

void LoadMaps() {
  ScenLoadTheatreMaps();
  ScenLoadDisplayMap();
}

// Cells across the whole map (every row, columns spread over each run
// length that a row may hold), and lines across it.
void QueryLand() {
  for (int32_t row = -1; row <= kLandMapRows; ++row) {
    for (int32_t column = -1; column <= kLandMapColumns; column += 97) GeoIsLand(column, row);
    GeoIsLand(kLandMapColumns - 1, row);
  }
  const int32_t east = kLandMapOrigin + (kLandMapColumns - 1) * kLandCellSize;
  const int32_t south = kLandMapOrigin + (kLandMapRows - 1) * kLandCellSize;
  GeoSeaLineClear(kLandMapOrigin, kLandMapOrigin, east, south);
  GeoSeaLineClear(east, kLandMapOrigin, kLandMapOrigin, south);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  gFixture = fuzzfix::GameFiles();
  for (const char* name : kFiles) FuzzWriteFile(name, gFixture.at(name));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* file = kFiles[data[0] % 3];
  FuzzWriteFile(file, data + 1, size - 1);

  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  gLandMapRuns = nullptr;
  gDisplayMapRuns = nullptr;
  gPathGridBlock = static_cast<int16_t*>(MemAlloc(kPathGridBytes));
  gTheatre = THEATRE_BRITAIN_FRANCE;
  const int16_t mark = FuzzHandleMark();
  if (FuzzRun(LoadMaps)) {
    FuzzCheckNoHandlesOpen();
    QueryLand();
  } else {
    FuzzCloseHandlesSince(mark);
  }
  FuzzWriteFile(file, gFixture.at(file));
  return 0;
}
