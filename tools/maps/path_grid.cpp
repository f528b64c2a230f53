#include "tools/maps/path_grid.h"

#include <cmath>

#include "core/world/theatre.h"
#include "tools/maps/land_raster.h"

namespace {

constexpr int32_t kCellsPerPathCell = kLandMapColumns / kPathGridColumns;

void Open(std::vector<int16_t>& grid, double x, double y) {
  const int32_t c = int32_t(std::floor(x / kCellsPerPathCell));
  const int32_t r = int32_t(std::floor(y / kCellsPerPathCell));
  if (c >= 0 && r >= 0 && c < kPathGridColumns && r < kPathGridRows) grid[size_t(r) * kPathGridColumns + c] = 0;
}

}  // namespace

std::vector<int16_t> PathGridBuild(const std::vector<uint8_t>& land, const TheatreProjection& projection,
                                   const std::vector<TheatreChannel>& channels,
                                   const std::vector<GeoPoint>& approaches) {
  std::vector<int16_t> grid(size_t(kPathGridColumns) * kPathGridRows, 0);
  for (int32_t pr = 0; pr < kPathGridRows; ++pr) {
    for (int32_t pc = 0; pc < kPathGridColumns; ++pc) {
      int32_t landCells = 0;
      for (int32_t r = pr * kCellsPerPathCell; r < (pr + 1) * kCellsPerPathCell; ++r) {
        for (int32_t c = pc * kCellsPerPathCell; c < (pc + 1) * kCellsPerPathCell; ++c) {
          landCells += land[size_t(r) * kLandMapColumns + c] != 0;
        }
      }
      if (2 * landCells > kCellsPerPathCell * kCellsPerPathCell) grid[size_t(pr) * kPathGridColumns + pc] = kPathBlocked;
    }
  }
  for (const TheatreChannel& channel : channels) {
    ChannelWalk(projection, channel, [&](double x, double y) { Open(grid, x, y); });
  }
  for (const GeoPoint& a : approaches) {
    double x, y;
    TheatreProject(projection, a.lon, a.lat, &x, &y);
    Open(grid, (x - kLandMapOrigin) / kLandCellSize, (y - kLandMapOrigin) / kLandCellSize);
  }
  return grid;
}
