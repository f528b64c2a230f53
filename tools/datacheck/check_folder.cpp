// The whole check of a game folder, the manifest's art numbers, and the arena
// budget: the three databases' tables, the path grid, the land cache and a
// full ship table built from the largest class must fit the arena with room
// to spare for what the session takes besides.

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/world/db.h"
#include "core/world/db_check.h"
#include "core/world/theatre.h"
#include "platform/mem.h"
#include "tools/datacheck/check.h"

namespace datacheck {
namespace {

// What the ship table may use of the arena; the rest is for the session's
// other blocks (map images, station bitmaps, sound).
constexpr int32_t kShipShareOfArena = MEM_ARENA_BYTES / 2;
// Multiplied before dividing, so that the integer division loses less than one block.
constexpr int32_t kShipShareOfBlocks = MEM_GAME_BLOCKS * 9 / 10;

// Returns false when the file cannot be opened, which lets the caller tell an absent file from an
// empty one.
bool ReadFile(const std::filesystem::path& path, Bytes& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace

void CheckManifestFiles(const std::string& manifest, const std::string& gameDir, Report& report) {
  std::istringstream lines(manifest);
  std::string line;
  while (std::getline(lines, line)) {
    // Indented lines are passed over here, while CheckManifest accepts class lines with leading
    // blanks.
    if (line.empty() || line[0] == '#' || line[0] == ' ') continue;
    // Paths stand before the bar, several to a line if need be; a line without a bar is taken
    // whole, since find then gives npos.
    std::istringstream paths(line.substr(0, line.find('|')));
    for (std::string path; paths >> path;) {
      const bool named = path.rfind("ART/", 0) == 0 || path.rfind("DATA/", 0) == 0;
      // Words that do not start with one of the two folders are ignored, as are patterns with a
      // star.
      if (!named || path.find_first_of("*") != std::string::npos) continue;
      if (!std::filesystem::exists(std::filesystem::path(gameDir) / path)) report.Error(path, "listed but missing");
    }
  }
}

void CheckManifest(const std::string& manifest, const std::vector<ArtEntry>& art, Report& report) {
  std::vector<bool> listed(art.size(), false);
  std::istringstream lines(manifest);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line.compare(start, 6, "class ") != 0) continue;
    // The last quote ends the name, so blanks, digits or quotes within the name cannot upset the
    // reading of the art numbers after it.
    const size_t quote = line.rfind('"');
    int32_t k = -1, nation = -1;
    ArtEntry e{};
    if (quote == std::string::npos || std::sscanf(line.c_str() + start, "class %d nation %d", &k, &nation) != 2 ||
        std::sscanf(line.c_str() + quote + 1, " model %d scale %d profile %d layout %d", &e.model, &e.scale, &e.profile,
                    &e.layout) != 4) {
      // Nothing is marked as listed here, so the class is also reported as not listed at the end.
      report.Error("MANIFEST", "unreadable class line: " + line);
      continue;
    }
    // Must come before the number is used as an index into art and listed.
    if (k < 0 || k >= static_cast<int32_t>(art.size())) {
      report.Error("MANIFEST", "class " + std::to_string(k) + " is not in SHIP.DAT");
      continue;
    }
    const ArtEntry& a = art[k];
    if (a.model != e.model || a.scale != e.scale || a.profile != e.profile || a.layout != e.layout) {
      report.Error("MANIFEST", "class " + std::to_string(k) + ": art numbers differ from SHIP.DAT (run shipdb --art)");
    }
    // Marked even when the numbers differ, so that such a class gets one error and not two.
    listed[k] = true;
  }
  for (size_t k = 0; k < art.size(); ++k) {
    if (!listed[k]) report.Error("MANIFEST", "class " + std::to_string(k) + " of SHIP.DAT is not listed");
  }
}

Report CheckGameFolder(const std::string& gameDir, const std::string& manifestPath) {
  Report report;
  const std::filesystem::path data = std::filesystem::path(gameDir) / "DATA";
  Bytes ship, aircraft, weapons;
  if (!ReadFile(data / "SHIP.DAT", ship)) report.Error("SHIP.DAT", "missing");
  if (!ReadFile(data / "AIRCRAFT.DAT", aircraft)) report.Error("AIRCRAFT.DAT", "missing");
  if (!ReadFile(data / "WEAPONS.DAT", weapons)) report.Error("WEAPONS.DAT", "missing");
  // The checks below need all three files, so any missing one ends the run here, with each absence
  // already reported.
  if (!report.Ok()) return report;

  TypeCounts counts;
  // The order matters: the aircraft and weapon checks fill the counts that CheckShips reads, and
  // CheckShips fills the art numbers and the slot budget used further down.
  CheckAircraft(aircraft, counts, report);
  CheckWeapons(weapons, counts, report);
  std::vector<ArtEntry> art;
  ShipBudget budget;
  CheckShips(ship, counts, art, budget, report);

  // Reckoned in 64 bits, because the slot size times the number of slots could overflow 32.
  const int64_t fixed = int64_t{counts.tableBytes} + kPathGridBytes + kMapLandCacheBytes;
  // Bytes and blocks are limited separately, as many small blocks could use up the block table
  // while bytes remain. The 2 stands for the path grid and the land cache, one block each.
  if (fixed + int64_t{budget.slotBytes} * kShipSlots > kShipShareOfArena ||
      counts.tableBlocks + 2 + int64_t{budget.slotBlocks} * kShipSlots > kShipShareOfBlocks) {
    report.Error("SHIP.DAT", "a full ship table of the largest class overruns its share of the arena");
  }

  // The model files belong to the art; while they are absent the numbers
  // are only recorded in the manifest.
  Bytes shapes, frames;
  if (ReadFile(data / "3dships.shp", shapes)) {
    const bool intact = shapes.size() <= INT32_MAX && DbShapeBankIntact(shapes.data(), static_cast<int32_t>(shapes.size()));
    // A damaged bank is not asked for its count, and the loop below is skipped, so it yields a
    // single error.
    const int32_t count = intact ? DbShapeBankCount(shapes.data()) : 0;
    if (!intact) report.Error("3dships.shp", "damaged shape bank");
    for (size_t k = 0; intact && k < art.size(); ++k) {
      // A model has seven shapes in a row: model 4 uses 28 to 34, so the bank must hold at least
      // 35.
      if (int64_t{art[k].model} * 7 + 6 >= count) report.Error("3dships.shp", "no shapes for the model of class " + std::to_string(k));
    }
  }
  if (ReadFile(data / "3dships.dat", frames)) {
    for (size_t k = 0; k < art.size(); ++k) {
      // Frame data lies in equal blocks by model number, so model 4 needs the file to hold five
      // blocks.
      if (int64_t{art[k].model + 1} * kShipFrameModelBytes > static_cast<int64_t>(frames.size())) {
        report.Error("3dships.dat", "no frame data for the model of class " + std::to_string(k));
      }
    }
  }

  // The band's art is optional in the same way: without 2dships.dat none of it is checked.
  if (std::filesystem::exists(data / "2dships.dat")) CheckBandArt(gameDir, art, report);

  // An empty path turns the manifest checks off, while a path that cannot be opened is an error.
  if (!manifestPath.empty()) {
    std::ifstream in(manifestPath);
    if (!in) {
      report.Error("MANIFEST", "missing");
    } else {
      // The extra brackets around the first iterator are needed; without them the line would
      // declare a function.
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      CheckManifest(text, art, report);
      CheckManifestFiles(text, gameDir, report);
    }
  }
  return report;
}

}  // namespace datacheck
