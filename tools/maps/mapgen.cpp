// Builds a theatre's three map files from a land mask dumped by gmt.
//   mapgen region THEATRES SET          the gmt region (W/E/S/N) to dump
//   mapgen build THEATRES SET MASK W N STEP NX NY OUTDIR
//   mapgen rebuild THEATRES SET GAMEDIR OUTDIR
// MASK is the raw grid of signed bytes (row 0 north) or "-" for open sea;
// rebuild makes the files again from those in GAMEDIR/DATA, without gmt.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "core/world/geo_land.h"
#include "core/world/theatre.h"
#include "core/world/theatre_write.h"
#include "platform/mem.h"
#include "tools/maps/land_raster.h"
#include "tools/maps/path_grid.h"
#include "tools/maps/theatre_def.h"

namespace {

const TheatreDef* Owner(const std::vector<TheatreDef>& theatres, const std::string& set) {
  for (const TheatreDef& t : theatres) {
    if (t.ownsProjection && t.maps == set) return &t;
  }
  return nullptr;
}

// The geographic box that the world's rectangle covers, widened to a
// quarter degree so that the mask's cells line up with whole degrees.
void PrintRegion(const TheatreProjection& p) {
  double west = 1e9, east = -1e9, south = 1e9, north = -1e9;
  for (int32_t i = 0; i <= 400; ++i) {
    const double f = i / 400.0;
    const double border[4][2] = {{f, 0}, {f, 1}, {0, f}, {1, f}};
    for (const auto& b : border) {
      double lon, lat;
      TheatreUnproject(p, 600000000.0 + b[0] * 320000000.0, 600000000.0 + b[1] * 240000000.0, &lon, &lat);
      west = std::fmin(west, lon), east = std::fmax(east, lon);
      south = std::fmin(south, lat), north = std::fmax(north, lat);
    }
  }
  auto down = [](double v) { return std::floor(v * 4 - 1) / 4; };
  auto up = [](double v) { return std::ceil(v * 4 + 1) / 4; };
  std::printf("%g/%g/%g/%g\n", down(west), up(east), down(south), up(north));
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(f);
}

// The kept islands and the waters of the war years of every theatre drawn on
// the map set (the Black Sea's theatre shares the Mediterranean's).
std::vector<TheatreIsland> MapSetIslands(const std::vector<TheatreDef>& theatres, const std::string& maps) {
  std::vector<TheatreIsland> islands;
  for (const TheatreDef& t : theatres) {
    if (t.maps == maps) islands.insert(islands.end(), t.islands.begin(), t.islands.end());
  }
  return islands;
}

std::vector<TheatreWater> MapSetWaters(const std::vector<TheatreDef>& theatres, const std::string& maps) {
  std::vector<TheatreWater> waters;
  for (const TheatreDef& t : theatres) {
    if (t.maps == maps) waters.insert(waters.end(), t.waters.begin(), t.waters.end());
  }
  return waters;
}

// The three files of a map set from its cells (sea, land, lake): the
// channels opened, the land map and the path grid built on it. 1 when the
// land map's runs do not fit its row index, 2 when a file cannot be written.
int WriteMapSet(std::vector<uint8_t> cells, const TheatreDef& owner, const std::string& out) {
  const TheatreProjection& p = owner.projection;
  for (const TheatreChannel& ch : owner.channels) {
    if (ch.carve) LandRasterCarve(cells, p, ch);
  }
  const std::vector<int32_t> channelCells = PathGridChannelCells(p, owner.channels);
  std::vector<uint8_t> landFile = TheatreEncodeLandMap(LandRasterLandMap(cells));
  if (landFile.empty()) return 1;
  LandMapInstall(landFile);
  PathGridOpenChannels(cells, p, owner.channels);
  landFile = TheatreEncodeLandMap(LandRasterLandMap(cells));
  if (landFile.empty()) return 1;
  LandMapInstall(landFile);
  const std::vector<uint8_t> pathFile = TheatreEncodePathGrid(PathGridBuild(channelCells));
  const std::vector<uint8_t> displayFile = TheatreEncodeDisplayMap(LandRasterDisplayClasses(cells));
  std::fprintf(stderr, "%s: land map %zu bytes\n", owner.maps.c_str(), landFile.size());
  const bool ok = WriteFile(out + "/MP" + owner.maps + ".MPP", landFile) &&
                  WriteFile(out + "/PL" + owner.maps + ".MPL", pathFile) &&
                  WriteFile(out + "/DM" + owner.maps + ".MPD", displayFile);
  return ok ? 0 : 2;
}

int Build(const std::vector<TheatreDef>& theatres, const TheatreDef& owner, char** argv) {
  LandMask mask;
  const std::string maskPath = argv[0];
  if (maskPath != "-") {
    mask.west = std::atof(argv[1]), mask.north = std::atof(argv[2]), mask.step = std::atof(argv[3]);
    mask.nx = std::atoi(argv[4]), mask.ny = std::atoi(argv[5]);
    std::ifstream f(maskPath, std::ios::binary);
    mask.values.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    if (mask.values.size() != size_t(mask.nx) * size_t(mask.ny)) {
      std::fprintf(stderr, "%s: %zu bytes, not %d x %d\n", maskPath.c_str(), mask.values.size(), mask.nx, mask.ny);
      return 1;
    }
  }
  std::vector<uint8_t> sampled = LandRasterSample(owner.projection, mask);
  LandRasterFlood(sampled, owner.projection, MapSetWaters(theatres, owner.maps));
  const std::vector<TheatreIsland> islands = MapSetIslands(theatres, owner.maps);
  // Drop ever larger specks, and then smooth the coast, until the land map's
  // runs fit its row index; islands of 200 cells (Bear Island) and the kept
  // islands always stay.
  for (int32_t attempt = 0;; ++attempt) {
    const int32_t passes = attempt / 6, minCells = 6 << (attempt % 6);
    std::vector<uint8_t> cells = sampled;
    for (int32_t i = 0; i < passes; ++i) LandRasterSmooth(cells);
    LandRasterDropSmall(cells, minCells);
    LandRasterKeepIslands(cells, sampled, owner.projection, islands);
    const int result = WriteMapSet(std::move(cells), owner, argv[6]);
    if (result != 1) {
      std::fprintf(stderr, "%s: %d smoothing passes, specks below %d cells dropped\n", owner.maps.c_str(), passes, minCells);
      return result;
    }
    if (passes == 8) {
      std::fprintf(stderr, "%s: too many runs for the land map\n", owner.maps.c_str());
      return 1;
    }
  }
}

// The map set again from its committed files in GAMEDIR/DATA: the cells
// come back from the display map, which keeps the lakes apart.
int Rebuild(const std::vector<TheatreDef>& theatres, const TheatreDef& owner, const std::string& gameDir,
            const std::string& out) {
  if (chdir(gameDir.c_str()) != 0) {
    std::perror(gameDir.c_str());
    return 1;
  }
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  gTheatre = owner.theatre;
  ScenLoadTheatreMaps();
  ScenLoadDisplayMap();
  std::vector<uint8_t> classes(size_t(kLandMapColumns) * kLandMapRows);
  for (int32_t r = 0; r < kLandMapRows; ++r) {
    const uint16_t* run = gDisplayMapRuns + gDisplayMapRows[r];
    for (int32_t c = 0; c < kLandMapColumns; ++run) {
      for (int32_t n = DisplayRunLength(*run); n > 0; --n) classes[size_t(r) * kLandMapColumns + size_t(c++)] = uint8_t(DisplayRunClass(*run));
    }
  }
  std::vector<uint8_t> cells = LandRasterFromDisplayClasses(classes);
  for (int32_t r = 0; r < kLandMapRows; ++r) {
    for (int32_t c = 0; c < kLandMapColumns; ++c) {
      if ((cells[size_t(r) * kLandMapColumns + c] != LAND_SEA) != (GeoIsLand(c, r) != 0)) {
        std::fprintf(stderr, "%s: the land map and the display map differ at %d %d\n", owner.maps.c_str(), c, r);
        return 1;
      }
    }
  }
  // The channels opened may need more runs than the row index addresses:
  // then ever larger specks go, as when the set is built.
  for (int32_t minCells = 0; minCells <= 192; minCells = minCells == 0 ? 6 : 2 * minCells) {
    std::vector<uint8_t> fitted = cells;
    if (minCells > 0) LandRasterDropSmall(fitted, minCells);
    LandRasterKeepIslands(fitted, cells, owner.projection, MapSetIslands(theatres, owner.maps));
    const int result = WriteMapSet(std::move(fitted), owner, out);
    if (result != 1) {
      if (minCells > 0) std::fprintf(stderr, "%s: specks below %d cells dropped\n", owner.maps.c_str(), minCells);
      return result;
    }
  }
  std::fprintf(stderr, "%s: too many runs for the land map\n", owner.maps.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: mapgen region THEATRES SET | build THEATRES SET MASK W N STEP NX NY OUTDIR |"
                 " rebuild THEATRES SET GAMEDIR OUTDIR\n");
    return 2;
  }
  const std::string command = argv[1];
  const std::vector<TheatreDef> theatres = TheatreDefsLoad(argv[2]);
  if (theatres.empty()) return 1;
  const TheatreDef* owner = Owner(theatres, argv[3]);
  if (owner == nullptr) {
    std::fprintf(stderr, "no theatre defines map set %s\n", argv[3]);
    return 1;
  }
  if (command == "region") {
    PrintRegion(owner->projection);
    return 0;
  }
  if (command == "build" && argc == 11) return Build(theatres, *owner, argv + 4);
  if (command == "rebuild" && argc == 6) return Rebuild(theatres, *owner, argv[4], argv[5]);
  std::fprintf(stderr, "mapgen: bad arguments\n");
  return 2;
}
