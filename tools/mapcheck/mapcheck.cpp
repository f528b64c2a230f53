// Checks the theatre maps of a game folder and the theatre tables built into
// the programs against each other: what the loaders would refuse (row index
// and runs, the 3200 cells of every row, path-grid values) with a message in
// place of the game's fatal exit, and what the programs never check (bases
// on or beside the sea and reachable over the path grid, routes and patrol
// boxes clear of land, operation areas on the map).
//   mapcheck GAMEDIR
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/geo_land.h"
#include "core/theatre.h"
#include "data/theatres/theatre_tables.h"
#include "platform/mem.h"

namespace {

// Counts the messages. main reads it twice: after the map files, to stop before the loaders run,
// and at the end for the exit status.
int gFailures = 0;

// Prints one line and returns, so that one run reports as many faults as it can reach. The void
// result lets the void checks below write "return Fail(...)" to report and leave in one step.
void Fail(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
  ++gFailures;
}

// A file that cannot be opened gives an empty vector, which the callers' size tests then report.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Reads a little-endian number of 2 or 4 bytes. Two bytes are sign-extended, so FF FF gives -1,
// the mark of an empty row. The caller must have checked that the bytes lie inside b.
int32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= uint32_t(b[at + i]) << (8 * i);
  return bytes == 2 ? int32_t(int16_t(v)) : int32_t(v);
}

// Both run-length files: a length, a row index of indexBytes entries, runs.
// length(word) gives the run's cells; allSea is the index entry of an empty
// row (the land map's -1) or none.
template <typename Length>
void CheckRuns(const std::string& path, int indexBytes, bool allSeaAllowed, Length length) {
  const std::vector<uint8_t> b = ReadFile(path);
  const size_t header = 4 + size_t(indexBytes) * kLandMapRows;
  if (b.size() < header) return Fail("%s: shorter than its header", path.c_str());
  // The size test above keeps b.size() - header from wrapping, and a negative length is refused
  // before it is cast to size_t.
  const int32_t runBytes = Le(b, 0, 4);
  if (runBytes < 0 || runBytes % 2 != 0 || size_t(runBytes) != b.size() - header) {
    return Fail("%s: run length %d does not match the file", path.c_str(), runBytes);
  }
  const int32_t words = runBytes / 2;
  for (int32_t r = 0; r < kLandMapRows; ++r) {
    // The entry counts 2-byte words from the start of the runs, not bytes from the start of the
    // file.
    const int32_t first = Le(b, 4 + size_t(r) * indexBytes, indexBytes);
    // Where no empty rows are allowed, -1 falls through to the next test and is reported as
    // outside the runs.
    if (allSeaAllowed && first == -1) continue;
    if (first < 0 || first >= words) {
      Fail("%s: row %d starts outside the runs", path.c_str(), r);
      continue;
    }
    int32_t cells = 0;
    // Adds up runs until the row is full or the words end. A last run that overshoots also ends
    // the loop, so runs of 3000 and 300 cells give 3300 and fail the exact comparison below.
    for (int32_t i = first; i < words && cells < kLandMapColumns; ++i) {
      const int32_t n = length(uint16_t(Le(b, header + size_t(i) * 2, 2)));
      if (n <= 0) {
        Fail("%s: row %d holds an empty run", path.c_str(), r);
        break;
      }
      cells += n;
    }
    if (cells != kLandMapColumns) Fail("%s: row %d covers %d cells, not %d", path.c_str(), r, cells, kLandMapColumns);
  }
}

// The exact size is tested first, so the loop can read whole 2-byte cells without a further bound.
void CheckPathGrid(const std::string& path) {
  const std::vector<uint8_t> b = ReadFile(path);
  if (b.size() != size_t(kPathGridBytes)) return Fail("%s: %zu bytes, not %d", path.c_str(), b.size(), kPathGridBytes);
  for (size_t i = 0; i < b.size(); i += 2) {
    const int32_t v = Le(b, i, 2);
    if (v >= 1 && v <= 3200) Fail("%s: cell %zu holds %d, a mark of the route search", path.c_str(), i / 2, v);
  }
}

void CheckMapSet(const std::string& dir, const std::string& set) {
  const std::string data = dir + "/DATA/";
  // A land run's length is the magnitude of its signed word. Widening to 32 bits before std::abs
  // lets even -32768 give 32768.
  CheckRuns(data + "MP" + set + ".MPP", 2, true, [](uint16_t w) { return std::abs(int32_t(int16_t(w))); });
  CheckRuns(data + "DM" + set + ".MPD", 4, false, [](uint16_t w) { return DisplayRunLength(w); });
  CheckPathGrid(data + "PL" + set + ".MPL");
}

// The division truncates towards zero, so a point half a cell below the origin gives 0 and not -1.
// A test for the lower edge must therefore compare the coordinate itself, as the one for operation
// areas does.
int32_t Cell(int32_t v) { return (v - kLandMapOrigin) / kLandCellSize; }
// One ratio, taken from the columns, serves x and y alike, so the path grid must be coarser by the
// same factor in both directions.
int32_t PathCell(int32_t v) { return Cell(v) / (kLandMapColumns / kPathGridColumns); }
bool Clear(TheatrePoint a, TheatrePoint b) { return GeoSeaLineClear(a.x, a.y, b.x, b.y) != 0; }

// The open path-grid cells 8-connected to (c, r), as the route search's wave
// spreads.
std::vector<uint8_t> Reachable(int32_t c, int32_t r) {
  // A flood fill over gPathGridBlock, where 0 is open. Cells are marked when pushed, so none is
  // stacked twice. The start is marked without a look at its own value; CheckTheatre tests that
  // separately.
  std::vector<uint8_t> seen(size_t(kPathGridColumns) * kPathGridRows, 0);
  std::vector<int32_t> stack{r * kPathGridColumns + c};
  seen[stack[0]] = 1;
  while (!stack.empty()) {
    const int32_t i = stack.back();
    stack.pop_back();
    for (int32_t dr = -1; dr <= 1; ++dr) {
      for (int32_t dc = -1; dc <= 1; ++dc) {
        const int32_t nc = i % kPathGridColumns + dc, nr = i / kPathGridColumns + dr;
        // Column and row are tested before they are joined into an index, since column -1 would
        // otherwise become the last cell of the row above.
        if (nc < 0 || nr < 0 || nc >= kPathGridColumns || nr >= kPathGridRows) continue;
        const int32_t j = nr * kPathGridColumns + nc;
        if (!seen[j] && gPathGridBlock[j] == 0) seen[j] = 1, stack.push_back(j);
      }
    }
  }
  return seen;
}

void CheckTheatre(int32_t t) {
  const TheatreDefault& d = kTheatreDefaults[t];
  // ScenLoadTheatreMaps takes no argument, so the theatre must be chosen before the call.
  gTheatre = t;
  ScenLoadTheatreMaps();
  std::vector<TheatrePoint> approach;
  for (int32_t b = 0; b < d.baseCount; ++b) {
    const TheatreBaseDefault& base = d.bases[b];
    // Base positions and approaches are stored relative to the map's origin. Patrol and route
    // points are used below as they stand.
    const TheatrePoint at = {base.position.x + kLandMapOrigin, base.position.y + kLandMapOrigin};
    const TheatrePoint in = {base.approach.x + kLandMapOrigin, base.approach.y + kLandMapOrigin};
    // Stored before any test can skip the rest of the base, so that approach[i] belongs to
    // d.bases[i] when the routes look it up.
    approach.push_back(in);
    bool coastal = false;
    // One sea cell among the base's own and its eight neighbours is enough.
    for (int32_t dr = -1; dr <= 1; ++dr) {
      for (int32_t dc = -1; dc <= 1; ++dc) coastal |= GeoIsLand(Cell(at.x) + dc, Cell(at.y) + dr) == 0;
    }
    if (!coastal) Fail("theatre %d: base %s lies inland", t, base.name);
    if (GeoIsLand(Cell(in.x), Cell(in.y)) != 0) Fail("theatre %d: approach of %s on land", t, base.name);
    if (Cell(in.x) < 16 || Cell(in.y) < 16 || Cell(in.x) >= kLandMapColumns || Cell(in.y) >= kLandMapRows) {
      Fail("theatre %d: approach of %s off the searched grid", t, base.name);
      continue;
    }
    // Steps between open cells work both ways, so each base is compared with the earlier ones
    // alone: base 2 with 0 and 1, base 1 with 0.
    const std::vector<uint8_t> reach = Reachable(PathCell(in.x), PathCell(in.y));
    if (gPathGridBlock[PathCell(in.y) * kPathGridColumns + PathCell(in.x)] != 0) {
      Fail("theatre %d: approach of %s on a blocked path cell", t, base.name);
    }
    for (int32_t o = 0; o < b; ++o) {
      if (!reach[PathCell(approach[o].y) * kPathGridColumns + PathCell(approach[o].x)]) {
        Fail("theatre %d: %s cannot be reached from %s over the path grid", t, base.name, d.bases[o].name);
      }
    }
    // An x of -1 marks an unused point. The box is tested when the fourth point is set, and the
    // remainder closes it with the side from point 3 back to point 0.
    const TheatrePoint* p = d.patrolPoints[b];
    if (p[0].x == -1) Fail("theatre %d: %s has no patrol point", t, base.name);
    for (int32_t k = 0; k < 4 && p[3].x != -1; ++k) {
      if (!Clear(p[k], p[(k + 1) % 4])) Fail("theatre %d: patrol box of %s crosses land", t, base.name);
    }
  }
  for (int32_t i = 0; i < d.routeCount; ++i) {
    const TheatreRouteDefault& r = d.routes[i];
    if (r.from < 0 || r.to < 0 || r.from >= d.baseCount || r.to >= d.baseCount || r.points[0].x == -1) {
      Fail("theatre %d: route %d names no bases or holds no point", t, i);
      continue;
    }
    // The route runs from one base's approach through its points to the other's approach; at holds
    // the end of the last leg tested. A full list has no -1 to end it, hence the bound on k.
    TheatrePoint at = approach[r.from];
    for (int32_t k = 0; k < kTheatreRoutePoints && r.points[k].x != -1; ++k) {
      if (!Clear(at, r.points[k])) Fail("theatre %d: route %s to %s crosses land", t, d.bases[r.from].name, d.bases[r.to].name);
      at = r.points[k];
    }
    if (!Clear(at, approach[r.to])) Fail("theatre %d: route %s to %s crosses land", t, d.bases[r.from].name, d.bases[r.to].name);
  }
  for (int32_t s = 0; s < 2; ++s) {
    for (const TheatreRect& a : d.opAreas[s]) {
      // The far edges are exclusive: an x1 exactly on the map's right edge gives the cell
      // kLandMapColumns and passes. Sea is asked for at the centre alone, and not for an area that
      // has already failed.
      if (a.x0 < kLandMapOrigin || a.y0 < kLandMapOrigin || a.x1 <= a.x0 || a.y1 <= a.y0 ||
          Cell(a.x1) > kLandMapColumns || Cell(a.y1) > kLandMapRows) {
        Fail("theatre %d: an operation area of side %d lies off the map", t, s);
      } else if (GeoIsLand(Cell((a.x0 + a.x1) / 2), Cell((a.y0 + a.y1) / 2)) != 0) {
        Fail("theatre %d: an operation area of side %d is centred on land", t, s);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mapcheck GAMEDIR\n");
    return 2;
  }
  // This must come before chdir, because a relative GAMEDIR is resolved from the folder the
  // program was started in.
  for (const char* set : {"BRITFR", "NEWMED", "SCAND", "BLANK"}) CheckMapSet(argv[1], set);
  if (gFailures > 0) return 1;  // the loaders would end the program on these
  if (chdir(argv[1]) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  // The arena must exist before MemAlloc draws on it, and the path grid needs its memory before
  // CheckTheatre loads the first theatre.
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  gPathGridBlock = static_cast<int16_t*>(MemAlloc(kPathGridBytes));
  for (int32_t t = 0; t < kTheatreCount; ++t) CheckTheatre(t);
  if (gFailures == 0) std::printf("mapcheck: the theatre maps and tables are sound\n");
  return gFailures == 0 ? 0 : 1;
}
