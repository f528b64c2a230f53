#include "tools/maps/path_grid.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/world/geo_land.h"
#include "core/world/theatre.h"
#include "tools/maps/land_raster.h"

namespace {

constexpr int32_t kCellsPerPathCell = kLandMapColumns / kPathGridColumns;
constexpr int32_t kCentre = kCellsPerPathCell / 2;
constexpr int32_t kDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int32_t kDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

bool Inside(int32_t c, int32_t r) { return c >= 0 && r >= 0 && c < kPathGridColumns && r < kPathGridRows; }

// The world point of a path cell's centre, which the land tests take to land
// cell (16 c + 8, 16 r + 8).
int32_t CentreWorld(int32_t cell) { return kLandMapOrigin + cell * kCellsPerPathCell * kLandCellSize + kCentre * kLandCellSize; }

bool CentresClear(int32_t c0, int32_t r0, int32_t c1, int32_t r1) {
  return GeoSeaLineClear(CentreWorld(c0), CentreWorld(r0), CentreWorld(c1), CentreWorld(r1)) != 0;
}

bool CentreSea(int32_t c, int32_t r) {
  return GeoIsLand(c * kCellsPerPathCell + kCentre, r * kCellsPerPathCell + kCentre) == 0;
}

}  // namespace

std::vector<int32_t> PathGridChannelCells(const TheatreProjection& projection,
                                          const std::vector<TheatreChannel>& channels) {
  std::set<int32_t> cells;
  for (const TheatreChannel& channel : channels) {
    ChannelWalk(projection, channel, [&](double x, double y) {
      const int32_t c = int32_t(std::floor(x / kCellsPerPathCell));
      const int32_t r = int32_t(std::floor(y / kCellsPerPathCell));
      if (Inside(c, r)) cells.insert(r * kPathGridColumns + c);
    });
  }
  return {cells.begin(), cells.end()};
}

void PathGridOpenChannels(std::vector<uint8_t>& cells, const TheatreProjection& projection,
                          const std::vector<TheatreChannel>& channels) {
  const std::vector<int32_t> channelCells = PathGridChannelCells(projection, channels);
  const std::set<int32_t> channel(channelCells.begin(), channelCells.end());
  // The two cells either way of the line between the centres in land-cell
  // numbers, which hold the cell that the sea-line walk rounds it to.
  auto openAround = [&](double x, double y) {
    const int32_t c0 = int32_t(std::floor(x - 0.5)), r0 = int32_t(std::floor(y - 0.5));
    for (int32_t r = r0; r <= r0 + 1; ++r) {
      for (int32_t c = c0; c <= c0 + 1; ++c) {
        if (c >= 0 && r >= 0 && c < kLandMapColumns && r < kLandMapRows) cells[size_t(r) * kLandMapColumns + c] = LAND_SEA;
      }
    }
  };
  auto openLine = [&](double x0, double y0, double x1, double y1) {
    const int32_t steps = int32_t(4 * std::hypot(x1 - x0, y1 - y0)) + 1;
    for (int32_t s = 0; s <= steps; ++s) openAround(x0 + (x1 - x0) * s / steps, y0 + (y1 - y0) * s / steps);
  };
  // The centres of the cells that hold a channel's bends see each other, so
  // that a route along the channel turns only where the channel does.
  for (const TheatreChannel& ch : channels) {
    double px = 0, py = 0;
    for (size_t k = 0; k < ch.points.size(); ++k) {
      double x, y;
      TheatreProject(projection, ch.points[k].lon, ch.points[k].lat, &x, &y);
      const int32_t c = int32_t(std::floor((x - kLandMapOrigin) / kLandCellSize / kCellsPerPathCell));
      const int32_t r = int32_t(std::floor((y - kLandMapOrigin) / kLandCellSize / kCellsPerPathCell));
      const double cx = c * kCellsPerPathCell + kCentre, cy = r * kCellsPerPathCell + kCentre;
      if (k > 0 && !CentresClear(int32_t(px) / kCellsPerPathCell, int32_t(py) / kCellsPerPathCell, c, r)) openLine(px, py, cx, cy);
      px = cx, py = cy;
    }
  }
  for (int32_t i : channelCells) {
    const int32_t c = i % kPathGridColumns, r = i / kPathGridColumns;
    const double x0 = c * kCellsPerPathCell + kCentre, y0 = r * kCellsPerPathCell + kCentre;
    if (!CentreSea(c, r)) openAround(x0, y0);
    for (int32_t d = 1; d <= 4; ++d) {
      const int32_t nc = c + kDx[d], nr = r + kDy[d];
      if (!Inside(nc, nr) || channel.count(nr * kPathGridColumns + nc) == 0 || CentresClear(c, r, nc, nr)) continue;
      openLine(x0, y0, x0 + kDx[d] * kCellsPerPathCell, y0 + kDy[d] * kCellsPerPathCell);
    }
  }
}

std::vector<int16_t> PathGridBuild(const std::vector<int32_t>& channelCells) {
  std::vector<int16_t> grid(size_t(kPathGridColumns) * kPathGridRows, kPathBlocked);
  std::vector<uint8_t> forced(grid.size(), 0);
  for (int32_t i : channelCells) forced[size_t(i)] = 1;
  for (int32_t r = 0; r < kPathGridRows; ++r) {
    for (int32_t c = 0; c < kPathGridColumns; ++c) {
      const size_t i = size_t(r) * kPathGridColumns + c;
      if (forced[i] || CentreSea(c, r)) grid[i] = 0;
    }
  }
  // Sea lines to the open neighbours, and the cells to close where they
  // cross land: those with the most such lines first, so that as few cells
  // as possible close; a channel cell never does.
  std::vector<int32_t> blockedLines(grid.size(), 0);
  auto open = [&](int32_t c, int32_t r) { return Inside(c, r) && grid[size_t(r) * kPathGridColumns + c] == 0; };
  auto blockedLine = [&](int32_t c, int32_t r, int32_t d) {
    const int32_t nc = c + kDx[d], nr = r + kDy[d];
    return open(nc, nr) && !CentresClear(c, r, nc, nr);
  };
  std::vector<int32_t> order;
  for (int32_t r = 0; r < kPathGridRows; ++r) {
    for (int32_t c = 0; c < kPathGridColumns; ++c) {
      const size_t i = size_t(r) * kPathGridColumns + c;
      if (!open(c, r) || forced[i]) continue;
      for (int32_t d = 0; d < 8; ++d) blockedLines[i] += blockedLine(c, r, d);
      if (blockedLines[i] > 0) order.push_back(int32_t(i));
    }
  }
  std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return blockedLines[size_t(a)] > blockedLines[size_t(b)]; });
  for (int32_t i : order) {
    const int32_t c = i % kPathGridColumns, r = i / kPathGridColumns;
    bool close = false;
    for (int32_t d = 0; d < 8 && !close; ++d) close = blockedLine(c, r, d);
    if (close) grid[size_t(i)] = kPathBlocked;
  }
  return grid;
}
