#include "core/world/theatre.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "platform/fatal.h"
#include "platform/file.h"
#include "platform/mem.h"

// The run data is used in place as host int16 and uint16 values.
static_assert(std::endian::native == std::endian::little);

const TheatreMapFiles gTheatreMapFiles[kTheatreCount] = {
    {".\\DATA\\MPBRITFR.MPP", ".\\DATA\\PLBRITFR.MPL", ".\\DATA\\DMBRITFRAC.MPD"},
    {".\\DATA\\MPNEWMED.MPP", ".\\DATA\\PLNEWMED.MPL", ".\\DATA\\DMNEWMED.MPD"},
    {".\\DATA\\MPSCAND.MPP", ".\\DATA\\PLSCAND.MPL", ".\\DATA\\DMSCAND.MPD"},
    {".\\DATA\\MPBLANK.MPP", ".\\DATA\\PLBLANK.MPL", ".\\DATA\\DMBLANK.MPD"},
    // The Baltic has no maps of its own: it uses the Mediterranean's.
    {".\\DATA\\MPNEWMED.MPP", ".\\DATA\\PLNEWMED.MPL", ".\\DATA\\DMNEWMED.MPD"},
};

int32_t gTheatre = THEATRE_BRITAIN_FRANCE;
int16_t gLandMapRows[kLandMapRows];
int16_t* gLandMapRuns = nullptr;
int16_t* gPathGridBlock = nullptr;
int32_t gDisplayMapRows[kLandMapRows];
uint16_t* gDisplayMapRuns = nullptr;

namespace {

// A row index entry of the land map addresses at most INT16_MAX elements, and
// the row there holds at most one run per column: nothing longer is a map.
constexpr int32_t kLandRunBytesMax = (INT16_MAX + kLandMapColumns) * 2;
// A display map holds at most one run word per cell.
constexpr int32_t kDisplayRunBytesMax = kLandMapColumns * kLandMapRows * 2;

// A map file that is missing, short, too long or inconsistent ends the
// program as a missing one does, before anything of it is used.
[[noreturn]] void MapFileFail(int16_t handle) {
  if (handle != 0) FileClose(handle);
  FatalExit(FATAL_FILE);
}

const TheatreMapFiles& CurrentTheatreFiles() {
  if (gTheatre < 0 || gTheatre >= kTheatreCount) MapFileFail(0);
  return gTheatreMapFiles[gTheatre];
}

int16_t OpenMapFile(const char* name) {
  const int16_t handle = FileOpen(name, FILE_NAME_83);
  if (handle == 0) MapFileFail(0);
  return handle;
}

void ReadExactly(int16_t handle, void* buffer, int32_t count) {
  if (FileRead(handle, buffer, count) != count) MapFileFail(handle);
}

// Reads the rest of the file, which must be exactly `length` bytes, into a
// new arena block, and closes the file.
void* ReadRunData(int16_t handle, int32_t length, int32_t maxLength) {
  if (length < 0 || length % 2 != 0 || length > maxLength) MapFileFail(handle);
  // Read into scratch first so that a length the file does not hold never
  // reaches the arena, where it could only end as a memory failure.
  std::vector<uint8_t> data;
  uint8_t chunk[4096];
  int32_t got;
  while ((got = FileRead(handle, chunk, sizeof chunk)) > 0) {
    data.insert(data.end(), chunk, chunk + got);
    if (data.size() > size_t(length)) MapFileFail(handle);
  }
  if (data.size() != size_t(length)) MapFileFail(handle);
  FileClose(handle);
  // An empty block would begin where the next one does, and the arena finds
  // the block to free by where it begins: freeing the one could free the
  // other (an all-sea land map, then its display map).
  void* block = MemAlloc(std::max(length, int32_t{2}));
  if (length > 0) std::memcpy(block, data.data(), size_t(length));
  return block;
}

// A land row's runs start inside the run data and cover exactly its columns.
bool LandRowValid(const int16_t* runs, int32_t count, int16_t first) {
  if (first == kLandRowAllSea) return true;
  if (first < 0 || first >= count) return false;
  int32_t sum = 0;
  for (int32_t i = first; i < count; ++i) {
    const int32_t n = runs[i];
    sum += n < 0 ? -n : n;
    if (sum >= kLandMapColumns) return sum == kLandMapColumns;
  }
  return false;
}

bool DisplayRowValid(const uint16_t* runs, int32_t count, int32_t first) {
  if (first < 0 || first >= count) return false;
  int32_t sum = 0;
  for (int32_t i = first; i < count; ++i) {
    sum += DisplayRunLength(runs[i]);
    if (sum >= kLandMapColumns) return sum == kLandMapColumns;
  }
  return false;
}

void LoadLandMap(const char* name) {
  const int16_t handle = OpenMapFile(name);
  int32_t length = 0;
  int16_t rows[kLandMapRows];
  ReadExactly(handle, &length, 4);
  ReadExactly(handle, rows, kLandMapIndexBytes);
  auto* runs = static_cast<int16_t*>(ReadRunData(handle, length, kLandRunBytesMax));
  for (int32_t r = 0; r < kLandMapRows; ++r) {
    if (!LandRowValid(runs, length / 2, rows[r])) MapFileFail(0);
  }
  std::memcpy(gLandMapRows, rows, sizeof rows);
  gLandMapRuns = runs;
}

void LoadPathGrid(const char* name) {
  const int16_t handle = OpenMapFile(name);
  if (gPathGridBlock == nullptr) gPathGridBlock = static_cast<int16_t*>(MemAlloc(kPathGridBytes));
  ReadExactly(handle, gPathGridBlock, kPathGridBytes);
  uint8_t extra;
  if (FileRead(handle, &extra, 1) != 0) MapFileFail(handle);  // more rows than the grid
  FileClose(handle);
}

}  // namespace

void ScenLoadTheatreMaps() {
  const TheatreMapFiles& files = CurrentTheatreFiles();
  // A land map still held (a load that failed after the maps were read, so
  // no session end released it) goes first, or its block would be lost.
  if (gLandMapRuns != nullptr) {
    MemFree(gLandMapRuns);
    gLandMapRuns = nullptr;
  }
  LoadLandMap(files.landMap);
  LoadPathGrid(files.pathGrid);
}

void ScenLoadDisplayMap() {
  const TheatreMapFiles& files = CurrentTheatreFiles();
  if (gDisplayMapRuns != nullptr) {
    MemFree(gDisplayMapRuns);
    gDisplayMapRuns = nullptr;
  }
  const int16_t handle = OpenMapFile(files.displayMap);
  int32_t length = 0;
  int32_t rows[kLandMapRows];
  ReadExactly(handle, &length, 4);
  ReadExactly(handle, rows, kDisplayMapIndexBytes);
  auto* runs = static_cast<uint16_t*>(ReadRunData(handle, length, kDisplayRunBytesMax));
  for (int32_t r = 0; r < kLandMapRows; ++r) {
    if (!DisplayRowValid(runs, length / 2, rows[r])) MapFileFail(0);
  }
  std::memcpy(gDisplayMapRows, rows, sizeof rows);
  gDisplayMapRuns = runs;
}
