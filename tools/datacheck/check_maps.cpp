// The theatre maps of the game folder and the theatre tables built into the
// programs, checked against each other. First what the loaders would refuse
// with the game's fatal exit (row index and runs, the 3200 cells of every
// row, the path grid's size and values), reported here by file and row; then,
// on the maps as the loaders take them, what the programs never check: a path
// grid whose open cells are sea and see each other, bases on or beside the
// sea and reachable over the path grid, routes and patrol boxes clear of
// land, operation areas on the map, and the islands each theatre keeps
// (Heligoland, Pantelleria, Snake Island ...) still land.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/world/db_read.h"
#include "core/world/geo_land.h"
#include "core/world/theatre.h"
#include "data/theatres/theatre_tables.h"
#include "platform/mem.h"
#include "tools/datacheck/check.h"

namespace datacheck {
namespace {

constexpr const char* kMapSets[] = {"BRITFR", "NEWMED", "SCAND", "BLANK"};
constexpr int32_t kPathCellCells = kLandMapColumns / kPathGridColumns;

int32_t Le(const Bytes& b, size_t at, int bytes) {
  return bytes == 2 ? DbReadAt<int16_t>(b.data() + at) : DbReadAt<int32_t>(b.data() + at);
}

// Both run-length files: a length, a row index of indexBytes entries, the
// runs. length(word) gives a run's cells; an index entry of -1 is an all-sea
// row where allSeaAllowed.
template <typename Length>
void CheckRuns(const std::string& name, const Bytes& b, int indexBytes, bool allSeaAllowed, Length length,
               Report& report) {
  const size_t header = 4 + size_t(indexBytes) * kLandMapRows;
  if (b.size() < header) return report.Error(name, "shorter than its header");
  const int32_t runBytes = Le(b, 0, 4);
  if (runBytes < 0 || runBytes % 2 != 0 || size_t(runBytes) != b.size() - header) {
    return report.Error(name, "run length " + std::to_string(runBytes) + " does not match the file");
  }
  const int32_t words = runBytes / 2;
  for (int32_t r = 0; r < kLandMapRows; ++r) {
    const int32_t first = Le(b, 4 + size_t(r) * indexBytes, indexBytes);
    if (allSeaAllowed && first == -1) continue;
    const std::string row = "row " + std::to_string(r);
    if (first < 0 || first >= words) {
      report.Error(name, row + " starts outside the runs");
      continue;
    }
    int32_t cells = 0;
    for (int32_t i = first; i < words && cells < kLandMapColumns; ++i) {
      const int32_t n = length(uint16_t(Le(b, header + size_t(i) * 2, 2)));
      if (n <= 0) {
        report.Error(name, row + " holds an empty run");
        break;
      }
      cells += n;
    }
    if (cells != kLandMapColumns) report.Error(name, row + " covers " + std::to_string(cells) + " cells, not 3200");
  }
}

bool ReadFile(const std::filesystem::path& path, Bytes& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

int32_t Cell(int32_t v) { return (v - kLandMapOrigin) / kLandCellSize; }
int32_t PathCell(int32_t v) { return Cell(v) / kPathCellCells; }
bool Clear(TheatrePoint a, TheatrePoint b) { return GeoSeaLineClear(a.x, a.y, b.x, b.y) != 0; }

bool PathOpen(int32_t c, int32_t r) {
  return c >= 0 && r >= 0 && c < kPathGridColumns && r < kPathGridRows && gPathGridBlock[r * kPathGridColumns + c] == 0;
}

TheatrePoint PathCentre(int32_t c, int32_t r) {
  const int32_t half = kPathCellCells * kLandCellSize / 2;
  return {kLandMapOrigin + c * 2 * half + half, kLandMapOrigin + r * 2 * half + half};
}

// The open path cells, in p's own and the neighbouring ones, whose centres p
// sees: where a route search that starts or ends at p goes on.
std::vector<int32_t> SeenOpenCells(TheatrePoint p) {
  std::vector<int32_t> cells;
  for (int32_t r = PathCell(p.y) - 1; r <= PathCell(p.y) + 1; ++r) {
    for (int32_t c = PathCell(p.x) - 1; c <= PathCell(p.x) + 1; ++c) {
      if (PathOpen(c, r) && Clear(p, PathCentre(c, r))) cells.push_back(r * kPathGridColumns + c);
    }
  }
  return cells;
}

// A route through open cells is a chain of sea lines: every open cell's
// centre is sea and sees the centres of its open neighbours.
void CheckPathGridAgainstLand(const std::string& where, Report& report) {
  int32_t land = 0, lines = 0;
  for (int32_t r = 0; r < kPathGridRows; ++r) {
    for (int32_t c = 0; c < kPathGridColumns; ++c) {
      if (!PathOpen(c, r)) continue;
      const TheatrePoint centre = PathCentre(c, r);
      land += GeoIsLand(Cell(centre.x), Cell(centre.y)) != 0;
      const int32_t next[4][2] = {{c + 1, r - 1}, {c + 1, r}, {c + 1, r + 1}, {c, r + 1}};
      for (const auto& n : next) lines += PathOpen(n[0], n[1]) && !Clear(centre, PathCentre(n[0], n[1]));
    }
  }
  if (land > 0) report.Error(where, std::to_string(land) + " open path cells have their centre on land");
  if (lines > 0) report.Error(where, std::to_string(lines) + " lines between open path cells cross land");
}

// The open path-grid cells 8-connected to those given, as the route
// search's wave spreads.
std::vector<uint8_t> Reachable(const std::vector<int32_t>& from) {
  std::vector<uint8_t> seen(size_t(kPathGridColumns) * kPathGridRows, 0);
  std::vector<int32_t> stack = from;
  for (int32_t i : from) seen[size_t(i)] = 1;
  while (!stack.empty()) {
    const int32_t i = stack.back();
    stack.pop_back();
    for (int32_t dr = -1; dr <= 1; ++dr) {
      for (int32_t dc = -1; dc <= 1; ++dc) {
        const int32_t nc = i % kPathGridColumns + dc, nr = i / kPathGridColumns + dr;
        if (nc < 0 || nr < 0 || nc >= kPathGridColumns || nr >= kPathGridRows) continue;
        const int32_t j = nr * kPathGridColumns + nc;
        if (!seen[size_t(j)] && gPathGridBlock[j] == 0) seen[size_t(j)] = 1, stack.push_back(j);
      }
    }
  }
  return seen;
}

// Bases, patrol boxes, routes and operation areas of theatre t, on its maps
// as loaded.
void CheckTheatreTables(int32_t t, Report& report) {
  const TheatreDefault& d = kTheatreDefaults[t];
  const std::string where = "theatre " + std::to_string(t);
  CheckPathGridAgainstLand(where, report);
  for (const TheatreKeptIsland& island : kTheatreKeptIslands) {
    if (island.theatre == t && GeoIsLand(Cell(island.at.x), Cell(island.at.y)) == 0) {
      report.Error(where, std::string("the island ") + island.name + " is missing from the land map");
    }
  }
  std::vector<TheatrePoint> approach;
  for (int32_t b = 0; b < d.baseCount; ++b) {
    const TheatreBaseDefault& base = d.bases[b];
    const TheatrePoint at = {base.position.x + kLandMapOrigin, base.position.y + kLandMapOrigin};
    const TheatrePoint in = {base.approach.x + kLandMapOrigin, base.approach.y + kLandMapOrigin};
    const std::string name = base.name;
    approach.push_back(in);
    bool coastal = false;
    for (int32_t dr = -1; dr <= 1; ++dr) {
      for (int32_t dc = -1; dc <= 1; ++dc) coastal |= GeoIsLand(Cell(at.x) + dc, Cell(at.y) + dr) == 0;
    }
    if (!coastal) report.Error(where, "base " + name + " lies inland");
    if (GeoIsLand(Cell(in.x), Cell(in.y)) != 0) report.Error(where, "the approach of " + name + " lies on land");
    // The route search never spreads from row or column 0 of the path grid.
    if (PathCell(in.x) < 1 || PathCell(in.y) < 1 || Cell(in.x) >= kLandMapColumns || Cell(in.y) >= kLandMapRows) {
      report.Error(where, "the approach of " + name + " lies off the searched grid");
      continue;
    }
    const std::vector<int32_t> seen = SeenOpenCells(in);
    if (seen.empty()) report.Error(where, "the approach of " + name + " sees no open path cell");
    const std::vector<uint8_t> reach = Reachable(seen);
    for (int32_t o = 0; o < b; ++o) {
      bool reached = false;
      for (int32_t i : SeenOpenCells(approach[size_t(o)])) reached |= reach[size_t(i)] != 0;
      if (!reached) report.Error(where, name + " cannot be reached from " + d.bases[o].name + " over the path grid");
    }
    const TheatrePoint* p = d.patrolPoints[b];
    if (p[0].x == -1) report.Error(where, name + " has no patrol point");
    for (int32_t k = 0; k < 4 && p[3].x != -1; ++k) {
      if (!Clear(p[k], p[(k + 1) % 4])) report.Error(where, "the patrol box of " + name + " crosses land");
    }
  }
  for (int32_t i = 0; i < d.routeCount; ++i) {
    const TheatreRouteDefault& r = d.routes[i];
    if (r.from < 0 || r.to < 0 || r.from >= d.baseCount || r.to >= d.baseCount || r.points[0].x == -1) {
      report.Error(where, "route " + std::to_string(i) + " names no bases or holds no point");
      continue;
    }
    const std::string route = std::string("the route ") + d.bases[r.from].name + " to " + d.bases[r.to].name;
    TheatrePoint at = approach[size_t(r.from)];
    for (int32_t k = 0; k < kTheatreRoutePoints && r.points[k].x != -1; ++k) {
      if (!Clear(at, r.points[k])) report.Error(where, route + " crosses land before point " + std::to_string(k));
      at = r.points[k];
    }
    if (!Clear(at, approach[size_t(r.to)])) report.Error(where, route + " crosses land on its last leg");
  }
  for (int32_t s = 0; s < 2; ++s) {
    for (const TheatreRect& a : d.opAreas[s]) {
      const std::string area = "an operation area of side " + std::to_string(s);
      if (a.x0 < kLandMapOrigin || a.y0 < kLandMapOrigin || a.x1 <= a.x0 || a.y1 <= a.y0 ||
          Cell(a.x1) > kLandMapColumns || Cell(a.y1) > kLandMapRows) {
        report.Error(where, area + " lies off the map");
      } else if (GeoIsLand(Cell((a.x0 + a.x1) / 2), Cell((a.y0 + a.y1) / 2)) != 0) {
        report.Error(where, area + " is centred on land");
      }
    }
  }
}

}  // namespace

void CheckLandMap(const std::string& name, const Bytes& file, Report& report) {
  CheckRuns(name, file, 2, true, [](uint16_t w) { return std::abs(int32_t(int16_t(w))); }, report);
}

void CheckDisplayMap(const std::string& name, const Bytes& file, Report& report) {
  CheckRuns(name, file, 4, false, [](uint16_t w) { return DisplayRunLength(w); }, report);
}

void CheckPathGrid(const std::string& name, const Bytes& file, Report& report) {
  if (file.size() != size_t(kPathGridBytes)) {
    return report.Error(name, std::to_string(file.size()) + " bytes, not " + std::to_string(kPathGridBytes));
  }
  for (size_t i = 0; i < file.size(); i += 2) {
    const int32_t v = Le(file, i, 2);
    if (v >= 1 && v <= 3200) {
      report.Error(name, "cell " + std::to_string(i / 2) + " holds " + std::to_string(v) + ", a mark of the route search");
    }
  }
}

void CheckMaps(const std::string& gameDir, Report& report) {
  const size_t before = report.errors.size();
  const std::filesystem::path data = std::filesystem::path(gameDir) / "DATA";
  for (const char* set : kMapSets) {
    const std::string land = std::string("MP") + set + ".MPP", grid = std::string("PL") + set + ".MPL",
                      shown = std::string("DM") + set + ".MPD";
    Bytes file;
    if (!ReadFile(data / land, file)) report.Error(land, "missing");
    else CheckLandMap(land, file, report);
    if (!ReadFile(data / grid, file)) report.Error(grid, "missing");
    else CheckPathGrid(grid, file, report);
    if (!ReadFile(data / shown, file)) report.Error(shown, "missing");
    else CheckDisplayMap(shown, file, report);
  }
  if (report.errors.size() != before) return;  // the loaders would end the program on these

  // The loaders open the maps by their names in the game folder.
  std::error_code error;
  const std::filesystem::path home = std::filesystem::current_path(error);
  std::filesystem::current_path(gameDir, error);
  if (error) return report.Error(gameDir, "cannot enter the game folder");
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  gLandMapRuns = nullptr;
  gPathGridBlock = nullptr;
  for (int32_t t = 0; t < kTheatreCount; ++t) {
    gTheatre = t;
    ScenLoadTheatreMaps();
    CheckTheatreTables(t, report);
  }
  std::filesystem::current_path(home, error);
}

}  // namespace datacheck
