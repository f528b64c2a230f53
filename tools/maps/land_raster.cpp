/*
 * Turns a land mask in longitude and latitude into a row-by-row raster of sea, land and lake
 * cells, edits it, and converts it to and from the map files' forms. Sampling yields the raster
 * and the editing steps change it in place; restoring islands also needs the raster as it was
 * before specks were dropped. World coordinates start at 600000000 with 100000 to a cell, so each
 * step that takes a geographic position converts it that way. The one state kept between calls is
 * the run buffer behind the installed land map.
 */
#include "tools/maps/land_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/world/theatre.h"

namespace {

constexpr int32_t kW = kLandMapColumns;
constexpr int32_t kH = kLandMapRows;

// Does no range check, so callers test column and row first. Cell (2, 1) is index 3202.
size_t At(int32_t c, int32_t r) { return size_t(r) * kW + c; }

// Labels the 4-connected components of cells for which same(a, b) holds and
// calls decide(cells of the component, touches edge) for each.
template <typename Same, typename Decide>
void ForEachComponent(const std::vector<uint8_t>& cells, Same same, Decide decide) {
  // Members are marked as seen before decide is called, so decide may rewrite their cells without
  // the scan visiting them again.
  std::vector<uint8_t> seen(cells.size(), 0);
  std::vector<int32_t> stack, members;
  for (int32_t start = 0; start < kW * kH; ++start) {
    if (seen[start]) continue;
    seen[start] = 1;
    stack.assign(1, start);
    members.clear();
    bool edge = false;
    while (!stack.empty()) {
      const int32_t i = stack.back();
      stack.pop_back();
      members.push_back(i);
      const int32_t c = i % kW, r = i / kW;
      if (c == 0 || r == 0 || c == kW - 1 || r == kH - 1) edge = true;
      const int32_t next[4][2] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
      for (const auto& n : next) {
        if (n[0] < 0 || n[1] < 0 || n[0] >= kW || n[1] >= kH) continue;
        const int32_t j = int32_t(At(n[0], n[1]));
        // Neighbours are compared with the component's first cell, not with the cell they were
        // reached from, so same must be a true equivalence.
        if (!seen[j] && same(cells[start], cells[j])) seen[j] = 1, stack.push_back(j);
      }
    }
    decide(members, edge);
  }
}

bool IsWater(uint8_t v) { return v == LAND_SEA; }

}  // namespace

std::vector<uint8_t> LandRasterSample(const TheatreProjection& projection, const LandMask& mask) {
  std::vector<uint8_t> cells(size_t(kW) * kH, LAND_SEA);
  // An empty mask stands for open sea.
  if (mask.values.empty()) return cells;
  for (int32_t r = 0; r < kH; ++r) {
    for (int32_t c = 0; c < kW; ++c) {
      double lon, lat;
      TheatreUnproject(projection, 600000000.0 + (c + 0.5) * 100000.0, 600000000.0 + (r + 0.5) * 100000.0,
                       &lon, &lat);
      // Rounding down, not towards zero, gives a point just west or north of the mask -1, which is
      // skipped and stays sea. With west -10 and step 0.25, longitude -9.6 gives 1.6 and so column
      // 1.
      const int64_t i = int64_t(std::floor((lon - mask.west) / mask.step));
      const int64_t j = int64_t(std::floor((mask.north - lat) / mask.step));
      if (i < 0 || j < 0 || i >= mask.nx || j >= mask.ny) continue;
      cells[At(c, r)] = mask.values[size_t(j) * mask.nx + size_t(i)];
    }
  }
  return cells;
}

void LandRasterDropSmall(std::vector<uint8_t>& cells, int32_t minCells) {
  // Land specks first (lakes belong to the land around them), then sea pockets.
  auto landLike = [](uint8_t a, uint8_t b) { return IsWater(a) == IsWater(b); };
  // Lakes count with the land around them, so a small lake in a large island stays, and one in a
  // dropped speck becomes sea with it.
  ForEachComponent(cells, landLike, [&](const std::vector<int32_t>& members, bool edge) {
    // A component at the raster's edge may go on beyond it, so its size here proves nothing and it
    // is kept. With minCells 6, five cells go and six stay.
    if (int32_t(members.size()) >= minCells || edge) return;
    // Read before the loop below rewrites the first member. A filled sea pocket becomes land, not
    // lake.
    const uint8_t to = IsWater(cells[members[0]]) ? LAND_LAND : LAND_SEA;
    for (int32_t i : members) cells[i] = to;
  });
}

void LandRasterKeepIslands(std::vector<uint8_t>& cells, const std::vector<uint8_t>& sampled,
                           const TheatreProjection& projection, const std::vector<TheatreIsland>& islands) {
  // An island larger than this is not a speck any limit drops.
  constexpr size_t kLargest = 2000;
  for (const TheatreIsland& island : islands) {
    double x, y;
    TheatreProject(projection, island.at.lon, island.at.lat, &x, &y);
    const int32_t c = int32_t(std::floor((x - 600000000.0) / 100000.0));
    const int32_t r = int32_t(std::floor((y - 600000000.0) / 100000.0));
    // Islands outside the raster or on its outermost cells are passed over.
    if (c < 1 || r < 1 || c >= kW - 1 || r >= kH - 1) continue;
    std::vector<int32_t> stack{int32_t(At(c, r))}, members;
    std::vector<uint8_t> seen(sampled.size(), 0);
    seen[stack[0]] = 1;
    while (!stack.empty() && members.size() < kLargest) {
      const int32_t i = stack.back();
      stack.pop_back();
      // Water is tested when a cell is taken off the stack, which covers the start cell too: if
      // that is sea, members stays empty and the single cell is used below.
      if (IsWater(sampled[i])) continue;
      members.push_back(i);
      const int32_t mc = i % kW, mr = i / kW;
      const int32_t next[4][2] = {{mc - 1, mr}, {mc + 1, mr}, {mc, mr - 1}, {mc, mr + 1}};
      for (const auto& n : next) {
        if (n[0] < 0 || n[1] < 0 || n[0] >= kW || n[1] >= kH) continue;
        const int32_t j = int32_t(At(n[0], n[1]));
        if (!seen[j]) seen[j] = 1, stack.push_back(j);
      }
    }
    if (members.empty()) members.push_back(int32_t(At(c, r)));
    for (int32_t i : members) cells[i] = LAND_LAND;
  }
}

void LandRasterFlood(std::vector<uint8_t>& cells, const TheatreProjection& projection,
                     const std::vector<TheatreWater>& waters) {
  // An outline without points leaves the box inverted, so the loops over it do not run and
  // o.size() - 1 is never formed.
  for (const TheatreWater& water : waters) {
    // The outline's cell box, then an even-odd test of each centre in it.
    int32_t c0 = kW, r0 = kH, c1 = -1, r1 = -1;
    for (const GeoPoint& p : water.outline) {
      double x, y;
      TheatreProject(projection, p.lon, p.lat, &x, &y);
      const int32_t c = int32_t(std::floor((x - 600000000.0) / 100000.0));
      const int32_t r = int32_t(std::floor((y - 600000000.0) / 100000.0));
      c0 = std::min(c0, c), r0 = std::min(r0, r), c1 = std::max(c1, c), r1 = std::max(r1, r);
    }
    for (int32_t r = std::max(r0, 0); r <= std::min(r1, kH - 1); ++r) {
      for (int32_t c = std::max(c0, 0); c <= std::min(c1, kW - 1); ++c) {
        double lon, lat;
        TheatreUnproject(projection, 600000000.0 + (c + 0.5) * 100000.0, 600000000.0 + (r + 0.5) * 100000.0,
                         &lon, &lat);
        bool inside = false;
        const std::vector<GeoPoint>& o = water.outline;
        for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
          // Counts the edges crossed going east from the centre; an odd count is inside. In a
          // square from 0 to 10 both ways, longitude 4 crosses one edge and longitude -3 crosses
          // two. The first test also ensures that the two latitudes differ, so the division is
          // never by zero.
          if ((o[i].lat > lat) != (o[j].lat > lat) &&
              lon < (o[j].lon - o[i].lon) * (lat - o[i].lat) / (o[j].lat - o[i].lat) + o[i].lon) {
            inside = !inside;
          }
        }
        if (inside) cells[At(c, r)] = LAND_SEA;
      }
    }
  }
}

void LandRasterSmooth(std::vector<uint8_t>& cells) {
  // Counting in a copy keeps cells already changed in this pass from influencing their neighbours.
  const std::vector<uint8_t> before = cells;
  for (int32_t r = 1; r < kH - 1; ++r) {
    for (int32_t c = 1; c < kW - 1; ++c) {
      int32_t water = 0;
      for (int32_t dr = -1; dr <= 1; ++dr) {
        for (int32_t dc = -1; dc <= 1; ++dc) water += IsWater(before[At(c + dc, r + dr)]);
      }
      uint8_t& v = cells[At(c, r)];
      // The count includes the cell itself, so five of nine is a majority. A sea cell with three
      // sea neighbours counts 4 and becomes land; a lake cell without a water majority stays lake.
      // The outermost cells are left alone, having no full 3 x 3 block.
      if (water >= 5) v = LAND_SEA;
      else if (IsWater(v)) v = LAND_LAND;
    }
  }
}

void LandRasterCarve(std::vector<uint8_t>& cells, const TheatreProjection& projection,
                     const TheatreChannel& channel) {
  ChannelWalk(projection, channel, [&](double x, double y) {
    // Taking off half a cell picks the two columns and rows whose centres lie around the point: x
    // = 10.3 opens columns 9 and 10, x = 10.7 opens 10 and 11.
    const int32_t c0 = int32_t(std::floor(x - 0.5)), r0 = int32_t(std::floor(y - 0.5));
    for (int32_t r = r0; r <= r0 + 1; ++r) {
      for (int32_t c = c0; c <= c0 + 1; ++c) {
        if (c >= 0 && r >= 0 && c < kW && r < kH) cells[At(c, r)] = LAND_SEA;
      }
    }
  });
}

std::vector<uint8_t> LandRasterLandMap(const std::vector<uint8_t>& cells) {
  std::vector<uint8_t> land(cells.size());
  for (size_t i = 0; i < cells.size(); ++i) land[i] = cells[i] != LAND_SEA;
  return land;
}

std::vector<uint8_t> LandRasterDisplayClasses(const std::vector<uint8_t>& cells) {
  std::vector<uint8_t> classes(cells.size());
  for (int32_t r = 0; r < kH; ++r) {
    for (int32_t c = 0; c < kW; ++c) {
      const uint8_t v = cells[At(c, r)];
      uint8_t k = v == LAND_SEA ? 0 : v == LAND_LAKE ? 3 : 1;
      // Only plain land can become coast, so a lake beside the sea keeps class 3. Neighbours are
      // the four sides; sea at a corner or the raster's edge does not count.
      if (k == 1) {
        const int32_t next[4][2] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
        for (const auto& n : next) {
          if (n[0] >= 0 && n[1] >= 0 && n[0] < kW && n[1] < kH && cells[At(n[0], n[1])] == LAND_SEA) k = 2;
        }
      }
      classes[At(c, r)] = k;
    }
  }
  return classes;
}

// The file must hold at least its header, or the subtraction below wraps; callers must not pass
// the empty result of a failed encoding.
void LandMapInstall(const std::vector<uint8_t>& file) {
  static std::vector<int16_t> runs;
  runs.assign((file.size() - kLandMapHeaderBytes) / 2, 0);
  std::memcpy(gLandMapRows, file.data() + 4, kLandMapIndexBytes);
  std::memcpy(runs.data(), file.data() + kLandMapHeaderBytes, runs.size() * 2);
  // Set anew on each call because assign may move the buffer. A pointer to the runs taken before
  // the call must not be used after it.
  gLandMapRuns = runs.data();
}

// Undoes LandRasterDisplayClasses: land and coast both become land again, so sea, land and lake
// come back as they were.
std::vector<uint8_t> LandRasterFromDisplayClasses(const std::vector<uint8_t>& classes) {
  std::vector<uint8_t> cells(classes.size());
  for (size_t i = 0; i < classes.size(); ++i) cells[i] = classes[i] == 0 ? LAND_SEA : classes[i] == 3 ? LAND_LAKE : LAND_LAND;
  return cells;
}
