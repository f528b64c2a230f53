// Theatre map files (land map, path grid, display map), their writer, and the
// land, sea-line and line-of-sight tests on the land map.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/fatal.h"
#include "core/world/geo_land.h"
#include "core/world/smoke.h"
#include "core/world/theatre.h"
#include "core/world/theatre_write.h"
#include "core/world/world.h"
#include "platform/mem.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kCells = size_t(kLandMapColumns) * kLandMapRows;

// World position of the top-left corner of a cell: the line test rounds it
// to that cell.
int32_t World(int32_t cell) { return kLandMapOrigin + cell * kLandCellSize; }

void PutLe(std::vector<uint8_t>& out, size_t at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = uint8_t(v >> (8 * i));
}

// A land-map file laid out by hand: the given row index entries (the others
// all sea), the runs, and the length field (by default the runs' size).
std::vector<uint8_t> LandFile(const std::vector<std::pair<int, int16_t>>& index,
                              const std::vector<int16_t>& runs, int64_t length = -1) {
  std::vector<uint8_t> out(kLandMapHeaderBytes + runs.size() * 2, 0);
  PutLe(out, 0, uint32_t(length < 0 ? int64_t(runs.size() * 2) : length), 4);
  for (int r = 0; r < kLandMapRows; ++r) PutLe(out, 4 + r * 2, uint16_t(kLandRowAllSea), 2);
  for (auto [row, first] : index) PutLe(out, 4 + row * 2, uint16_t(first), 2);
  for (size_t i = 0; i < runs.size(); ++i) PutLe(out, kLandMapHeaderBytes + i * 2, uint16_t(runs[i]), 2);
  return out;
}

// A display-map file whose every row uses the same run words.
std::vector<uint8_t> DisplayFile(const std::vector<uint16_t>& words, int32_t firstOfRow5 = 0) {
  std::vector<uint8_t> out(kDisplayMapHeaderBytes + words.size() * 2, 0);
  PutLe(out, 0, uint32_t(words.size() * 2), 4);
  PutLe(out, 4 + 5 * 4, uint32_t(firstOfRow5), 4);
  for (size_t i = 0; i < words.size(); ++i) PutLe(out, kDisplayMapHeaderBytes + i * 2, words[i], 2);
  return out;
}

std::vector<uint8_t> SeaPathGrid() {
  return TheatreEncodePathGrid(std::vector<int16_t>(size_t(kPathGridColumns) * kPathGridRows, 0));
}

class TheatreMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/theatre-maps-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    previous_ = fs::current_path();
    fs::create_directory(dir_ / "DATA");
    fs::current_path(dir_);
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    gLandMapRuns = nullptr;
    gDisplayMapRuns = nullptr;
    // Start-up takes the path-grid block before any map is loaded.
    gPathGridBlock = static_cast<int16_t*>(MemAlloc(kPathGridBytes));
    gTheatre = THEATRE_MEDITERRANEAN;
    gSmokeActive = 0;
    for (SmokeCloud& c : gSmokeClouds) c.countdown = -1;
  }

  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }

  void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream f(dir_ / "DATA" / name, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  // Writes the Mediterranean land map from cells (non-zero land) with an
  // open path grid, and loads them.
  void LoadLand(const std::vector<uint8_t>& land) {
    const std::vector<uint8_t> file = TheatreEncodeLandMap(land);
    ASSERT_FALSE(file.empty());
    Write("MPNEWMED.MPP", file);
    Write("PLNEWMED.MPL", SeaPathGrid());
    ScenLoadTheatreMaps();
  }

  // Loads a map with the given land cells (column, row).
  void LoadLandCells(const std::vector<std::pair<int32_t, int32_t>>& cells) {
    std::vector<uint8_t> land(kCells, 0);
    for (auto [c, r] : cells) land[size_t(r) * kLandMapColumns + c] = 1;
    LoadLand(land);
  }

  // The loader must end the program with the file failure.
  void ExpectFileFail(const std::function<void()>& load) {
    // The exit routine prints on stdout; the death test reads stderr.
    EXPECT_EXIT(
        {
          GameInstallFatalExit();
          dup2(2, 1);
          load();
        },
        ::testing::ExitedWithCode(0), "FILE Fail");
  }

  fs::path dir_;
  fs::path previous_;
};

// ---------------------------------------------------------------------------
// The land map and its runs

TEST_F(TheatreMapTest, RunsGiveSeaAndLandColumns) {
  // Row 7: 5 sea, 3 land, 10 sea, the rest sea. Row 9 starts and ends with
  // land at the edges of the map.
  Write("MPNEWMED.MPP", LandFile({{7, 0}, {9, 4}}, {5, -3, 10, 3182, -1, 3198, -1}));
  Write("PLNEWMED.MPL", SeaPathGrid());
  ScenLoadTheatreMaps();
  for (int32_t c = 0; c < 20; ++c) {
    EXPECT_EQ(GeoIsLand(c, 7), (c >= 5 && c <= 7) ? 255 : 0) << "column " << c;
  }
  EXPECT_EQ(GeoIsLand(3199, 7), 0);
  EXPECT_EQ(GeoIsLand(0, 9), 255);
  EXPECT_EQ(GeoIsLand(1, 9), 0);
  EXPECT_EQ(GeoIsLand(3198, 9), 0);
  EXPECT_EQ(GeoIsLand(3199, 9), 255);
  // Rows marked all sea.
  for (int32_t c : {0, 5, 1600, 3199}) {
    EXPECT_EQ(GeoIsLand(c, 8), 0);
    EXPECT_EQ(GeoIsLand(c, 2399), 0);
  }
}

TEST_F(TheatreMapTest, OutsideTheMapIsSea) {
  LoadLand(std::vector<uint8_t>(kCells, 1));
  EXPECT_EQ(GeoIsLand(0, 0), 255);
  EXPECT_EQ(GeoIsLand(3199, 2399), 255);
  const std::pair<int32_t, int32_t> outside[] = {
      {-1, 0}, {3200, 0}, {0, -1}, {0, 2400}, {-1, -1}, {INT32_MIN, 5}, {5, INT32_MAX},
  };
  for (auto [c, r] : outside) EXPECT_EQ(GeoIsLand(c, r), 0) << c << "," << r;
}

TEST_F(TheatreMapTest, NoLandMapLoadedIsSea) { EXPECT_EQ(GeoIsLand(10, 10), 0); }

TEST_F(TheatreMapTest, LandMapRoundTrip) {
  std::vector<uint8_t> land(kCells, 0);
  auto at = [&](int32_t c, int32_t r) -> uint8_t& { return land[size_t(r) * kLandMapColumns + c]; };
  at(0, 1) = 1;                                           // land at the left edge
  at(3199, 2) = 1;                                        // land at the right edge
  for (int32_t c = 0; c < kLandMapColumns; ++c) at(c, 3) = 1;      // all land
  for (int32_t c = 0; c < kLandMapColumns; c += 2) at(c, 4) = 1;   // a run per cell
  at(0, 5) = 1;                                           // the same as row 1
  for (int32_t r = 100; r < 2400; r += 37) {
    for (int32_t c = r % 300; c < kLandMapColumns; c += 311) at(c, r) = 1;
  }
  LoadLand(land);
  EXPECT_EQ(gLandMapRows[0], kLandRowAllSea);
  EXPECT_EQ(gLandMapRows[5], gLandMapRows[1]);  // identical rows share their runs
  size_t wrong = 0;
  for (int32_t r = 0; r < kLandMapRows; ++r) {
    for (int32_t c = 0; c < kLandMapColumns; ++c) {
      if ((GeoIsLand(c, r) != 0) != (at(c, r) != 0)) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0u);
}

TEST_F(TheatreMapTest, WriterRefusesRunsTheRowIndexCannotReach) {
  // Every row different and busy: far more than 32767 run elements.
  std::vector<uint8_t> land(kCells, 0);
  for (int32_t r = 0; r < kLandMapRows; ++r) {
    for (int32_t c = 0; c < kLandMapColumns; ++c) {
      if (c == r % kLandMapColumns || c % 50 == 0) land[size_t(r) * kLandMapColumns + c] = 1;
    }
  }
  EXPECT_TRUE(TheatreEncodeLandMap(land).empty());
  EXPECT_TRUE(TheatreEncodeLandMap(std::vector<uint8_t>(10, 0)).empty());
}

TEST_F(TheatreMapTest, PathGridRoundTrip) {
  std::vector<int16_t> cells(size_t(kPathGridColumns) * kPathGridRows);
  for (size_t i = 0; i < cells.size(); ++i) cells[i] = int16_t(int32_t(i * 7919) % 65536 - 32768);
  Write("MPNEWMED.MPP", LandFile({}, {}));
  Write("PLNEWMED.MPL", TheatreEncodePathGrid(cells));
  gPathGridBlock = nullptr;  // not taken yet: the load takes it
  ScenLoadTheatreMaps();
  ASSERT_NE(gPathGridBlock, nullptr);
  EXPECT_EQ(std::memcmp(gPathGridBlock, cells.data(), kPathGridBytes), 0);
  // A second load overwrites the same block.
  int16_t* block = gPathGridBlock;
  cells.assign(cells.size(), 0);
  Write("PLNEWMED.MPL", TheatreEncodePathGrid(cells));
  ScenLoadTheatreMaps();
  EXPECT_EQ(gPathGridBlock, block);
  EXPECT_EQ(gPathGridBlock[123], 0);
}

TEST_F(TheatreMapTest, ReloadingKeepsTheArenaTop) {
  LoadLandCells({{3, 3}});
  const uint32_t used = MemGetStats().bytesInUse;
  ScenLoadTheatreMaps();
  EXPECT_EQ(MemGetStats().bytesInUse, used);
  Write("DMNEWMED.MPD", DisplayFile({3200}));
  ScenLoadDisplayMap();
  const uint32_t withDisplay = MemGetStats().bytesInUse;
  ScenLoadDisplayMap();
  EXPECT_EQ(MemGetStats().bytesInUse, withDisplay);
}

// ---------------------------------------------------------------------------
// The display map

TEST_F(TheatreMapTest, DisplayMapRoundTrip) {
  std::vector<uint8_t> classes(kCells, 0);
  for (int32_t r = 0; r < kLandMapRows; ++r) {
    for (int32_t c = 0; c < kLandMapColumns; ++c) {
      classes[size_t(r) * kLandMapColumns + c] = uint8_t((c / (1 + r % 97) + r / 600) % 4);
    }
  }
  const std::vector<uint8_t> file = TheatreEncodeDisplayMap(classes);
  ASSERT_FALSE(file.empty());
  Write("DMNEWMED.MPD", file);
  ScenLoadDisplayMap();
  ASSERT_NE(gDisplayMapRuns, nullptr);
  size_t wrong = 0;
  for (int32_t r = 0; r < kLandMapRows; ++r) {
    const uint16_t* word = gDisplayMapRuns + gDisplayMapRows[r];
    for (int32_t c = 0; c < kLandMapColumns;) {
      const int32_t k = DisplayRunClass(*word);
      const int32_t n = DisplayRunLength(*word++);
      for (int32_t i = 0; i < n; ++i, ++c) {
        if (classes[size_t(r) * kLandMapColumns + c] != k) ++wrong;
      }
    }
  }
  EXPECT_EQ(wrong, 0u);
  std::vector<uint8_t> bad(kCells, 0);
  bad[17] = 4;
  EXPECT_TRUE(TheatreEncodeDisplayMap(bad).empty());
}

TEST(DisplayRunWord, ClassAndLength) {
  const struct {
    uint16_t word;
    int32_t cls, length;
  } cases[] = {
      {7, 0, 7}, {4096 + 3200, 1, 3200}, {8192 + 1, 2, 1}, {12288, 3, 0}, {12288 + 3200, 3, 3200}, {65535, 3, 53247},
  };
  for (const auto& t : cases) {
    EXPECT_EQ(DisplayRunClass(t.word), t.cls) << t.word;
    EXPECT_EQ(DisplayRunLength(t.word), t.length) << t.word;
  }
  EXPECT_EQ(kDisplayClassColour[0], 247);
  EXPECT_EQ(kDisplayClassColour[1], 249);
  EXPECT_EQ(kDisplayClassColour[2], 248);
  EXPECT_EQ(kDisplayClassColour[3], 246);
}

// ---------------------------------------------------------------------------
// Which files a theatre opens

TEST_F(TheatreMapTest, BalticUsesTheMediterraneanFiles) {
  EXPECT_STREQ(gTheatreMapFiles[THEATRE_BALTIC].landMap, gTheatreMapFiles[THEATRE_MEDITERRANEAN].landMap);
  EXPECT_STREQ(gTheatreMapFiles[THEATRE_BALTIC].pathGrid, gTheatreMapFiles[THEATRE_MEDITERRANEAN].pathGrid);
  EXPECT_STREQ(gTheatreMapFiles[THEATRE_BALTIC].displayMap,
               gTheatreMapFiles[THEATRE_MEDITERRANEAN].displayMap);
  // Only the Mediterranean files exist: a Baltic scenario loads them.
  std::vector<uint8_t> land(kCells, 0);
  land[size_t(40) * kLandMapColumns + 30] = 1;
  Write("MPNEWMED.MPP", TheatreEncodeLandMap(land));
  Write("PLNEWMED.MPL", SeaPathGrid());
  Write("DMNEWMED.MPD", DisplayFile({4096 + 3200}));
  gTheatre = THEATRE_BALTIC;
  ScenLoadTheatreMaps();
  ScenLoadDisplayMap();
  EXPECT_EQ(GeoIsLand(30, 40), 255);
  EXPECT_EQ(DisplayRunClass(gDisplayMapRuns[gDisplayMapRows[0]]), 1);
}

TEST_F(TheatreMapTest, LongDisplayMapNameOpensAsEightThree) {
  EXPECT_STREQ(gTheatreMapFiles[THEATRE_BRITAIN_FRANCE].displayMap, ".\\DATA\\DMBRITFRAC.MPD");
  Write("DMBRITFR.MPD", DisplayFile({12288 + 3200}));
  gTheatre = THEATRE_BRITAIN_FRANCE;
  ScenLoadDisplayMap();
  EXPECT_EQ(DisplayRunClass(gDisplayMapRuns[gDisplayMapRows[2399]]), 3);
}

// ---------------------------------------------------------------------------
// Damaged files end the program with the file failure

TEST_F(TheatreMapTest, DamagedLandMapOrPathGridIsFatal) {
  const std::vector<uint8_t> good = LandFile({{0, 0}}, {5, -3, 3192});
  auto truncated = good;
  truncated.pop_back();
  auto trailing = good;  // more data than the length says: rows the map has no room for
  trailing.push_back(0);
  trailing.push_back(0);
  std::vector<uint8_t> lengthOnly(good.begin(), good.begin() + 4);
  std::vector<uint8_t> shortIndex(good.begin(), good.begin() + 100);
  std::vector<uint8_t> grid = SeaPathGrid();
  std::vector<uint8_t> shortGrid(grid.begin(), grid.end() - 1);
  std::vector<uint8_t> extraRowGrid = grid;
  extraRowGrid.resize(grid.size() + kPathGridColumns * 2, 0);
  const struct {
    const char* what;
    std::vector<uint8_t> land;
    std::vector<uint8_t> grid;
  } cases[] = {
      {"empty land map", {}, grid},
      {"length only", lengthOnly, grid},
      {"short row index", shortIndex, grid},
      {"truncated runs", truncated, grid},
      {"data beyond the length", trailing, grid},
      {"odd length", LandFile({{0, 0}}, {5, -3, 3192}, 5), grid},
      {"negative length", LandFile({{0, 0}}, {5, -3, 3192}, -2LL & 0xFFFFFFFF), grid},
      {"huge length", LandFile({{0, 0}}, {5, -3, 3192}, 0x7FFFFFFE), grid},
      {"runs overrun the row", LandFile({{0, 0}}, {3000, -300}), grid},
      {"runs end before the row", LandFile({{0, 0}}, {3000, -100}), grid},
      {"row starts past the runs", LandFile({{0, 3}}, {5, -3, 3192}), grid},
      {"row index below -1", LandFile({{0, -2}}, {5, -3, 3192}), grid},
      {"empty path grid", good, {}},
      {"short path grid", good, shortGrid},
      {"path grid with an extra row", good, extraRowGrid},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    Write("MPNEWMED.MPP", t.land);
    Write("PLNEWMED.MPL", t.grid);
    ExpectFileFail([] { ScenLoadTheatreMaps(); });
  }
  // The same good files load.
  Write("MPNEWMED.MPP", good);
  Write("PLNEWMED.MPL", grid);
  ScenLoadTheatreMaps();
  EXPECT_EQ(GeoIsLand(6, 0), 255);
}

TEST_F(TheatreMapTest, DamagedDisplayMapIsFatal) {
  const std::vector<uint8_t> good = DisplayFile({100, 4096 + 3100});
  auto truncated = good;
  truncated.pop_back();
  auto trailing = good;
  trailing.push_back(0);
  trailing.push_back(0);
  const struct {
    const char* what;
    std::vector<uint8_t> file;
  } cases[] = {
      {"empty", {}},
      {"short row index", std::vector<uint8_t>(good.begin(), good.begin() + 9000)},
      {"truncated runs", truncated},
      {"data beyond the length", trailing},
      {"class 3 run overruns the row", DisplayFile({100, 12288 + 3200})},
      {"runs end before the row", DisplayFile({100, 200})},
      {"row starts past the runs", DisplayFile({100, 4096 + 3100}, 2)},
      {"negative row start", DisplayFile({100, 4096 + 3100}, -1)},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    Write("DMNEWMED.MPD", t.file);
    ExpectFileFail([] { ScenLoadDisplayMap(); });
  }
  Write("DMNEWMED.MPD", good);
  ScenLoadDisplayMap();
  EXPECT_EQ(DisplayRunLength(gDisplayMapRuns[gDisplayMapRows[5]]), 100);
}

TEST_F(TheatreMapTest, MissingFilesAndUnknownTheatreAreFatal) {
  ExpectFileFail([] { ScenLoadTheatreMaps(); });
  ExpectFileFail([] { ScenLoadDisplayMap(); });
  Write("MPNEWMED.MPP", LandFile({}, {}));
  ExpectFileFail([] { ScenLoadTheatreMaps(); });  // the path grid is missing
  Write("PLNEWMED.MPL", SeaPathGrid());
  Write("DMNEWMED.MPD", DisplayFile({3200}));
  for (int32_t theatre : {-1, 5, 1000}) {
    SCOPED_TRACE(theatre);
    gTheatre = theatre;
    ExpectFileFail([] { ScenLoadTheatreMaps(); });
    ExpectFileFail([] { ScenLoadDisplayMap(); });
  }
}

// ---------------------------------------------------------------------------
// The sea line

TEST_F(TheatreMapTest, SeaLineVisitsTheLineOfCells) {
  // Lines between cell corners and the land cell that blocks them or not;
  // each line is tested in both directions.
  const struct {
    int32_t x0, y0, x1, y1;
    int32_t landC, landR;
    bool clear;
  } cases[] = {
      // Shallow (0,0)-(4,2) visits (0,0) (1,1) (2,1) (3,2) (4,2).
      {0, 0, 4, 2, 1, 1, false}, {0, 0, 4, 2, 2, 1, false}, {0, 0, 4, 2, 4, 2, false},
      {0, 0, 4, 2, 1, 0, true},  {0, 0, 4, 2, 3, 1, true},  {0, 0, 4, 2, 5, 2, true},
      // Steep (0,0)-(2,4) visits (0,0) (1,1) (1,2) (2,3) (2,4).
      {0, 0, 2, 4, 1, 2, false}, {0, 0, 2, 4, 2, 3, false}, {0, 0, 2, 4, 0, 1, true},
      {0, 0, 2, 4, 2, 2, true},
      // Rising to the right (0,2)-(4,0) visits (0,2) (1,1) (2,1) (3,0) (4,0).
      {0, 2, 4, 0, 3, 0, false}, {0, 2, 4, 0, 1, 1, false}, {0, 2, 4, 0, 3, 1, true},
      // A straight line across a strip of land, and one beside it.
      {10, 50, 90, 50, 40, 50, false}, {10, 51, 90, 51, 40, 50, true},
      // Two points in one cell report that cell.
      {7, 7, 7, 7, 7, 7, false}, {7, 7, 7, 7, 7, 8, true},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "(" << t.x0 << "," << t.y0 << ")-(" << t.x1 << "," << t.y1
                                    << ") land (" << t.landC << "," << t.landR << ")");
    LoadLandCells({{t.landC, t.landR}});
    const uint8_t want = t.clear ? 255 : 0;
    EXPECT_EQ(GeoSeaLineClear(World(t.x0), World(t.y0), World(t.x1), World(t.y1)), want);
    EXPECT_EQ(GeoSeaLineClear(World(t.x1), World(t.y1), World(t.x0), World(t.y0)), want);
  }
}

TEST_F(TheatreMapTest, SeaLineRoundsPositionsToCells) {
  LoadLandCells({{1, 0}, {0, 2}});
  const int32_t y0 = kLandMapOrigin;
  EXPECT_EQ(GeoSeaLineClear(600049999, y0, 600049999, y0), 255);  // column 0
  EXPECT_EQ(GeoSeaLineClear(600050000, y0, 600050000, y0), 0);    // column 1
  // Left of the origin positions truncate toward zero: -99,999 units is still
  // column 0, -100,000 is column -1, off the map and so sea.
  const int32_t y2 = World(2);
  EXPECT_EQ(GeoSeaLineClear(599900001, y2, 599900001, y2), 0);
  EXPECT_EQ(GeoSeaLineClear(599900000, y2, 599900000, y2), 255);
  // A line from far outside the map to far outside crosses it without harm.
  LoadLandCells({{100, 100}});
  EXPECT_EQ(GeoSeaLineClear(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), 0);
  EXPECT_EQ(GeoSeaLineClear(INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN), 255);
}

TEST(GeoSwapInt, Exchanges) {
  int32_t a = 3, b = -7;
  GeoSwapInt(&a, &b);
  EXPECT_EQ(a, -7);
  EXPECT_EQ(b, 3);
}

// ---------------------------------------------------------------------------
// Ship line of sight

class LineOfSightTest : public TheatreMapTest {
 protected:
  void SetUp() override {
    TheatreMapTest::SetUp();
    LoadLandCells({{500, 300}});
    for (auto& row : gVisualRange) {
      for (int32_t& v : row) v = 4000000;
    }
    Place(0, World(100), World(100));
  }

  static void Place(int16_t ship, int32_t x, int32_t y) {
    gShips[ship].x = x;
    gShips[ship].y = y;
  }
  // Puts the target on bearing 020 from ship 0 at 1,000,000 units.
  static void TargetOn020() {
    Place(1, World(100) + 342020, World(100) - 939693);
  }
  static void Cloud(int slot, int32_t dx, int32_t dy, int32_t countdown = 100) {
    gSmokeClouds[slot].x = gShips[0].x + dx;
    gSmokeClouds[slot].y = gShips[0].y + dy;
    gSmokeClouds[slot].countdown = countdown;
    gSmokeActive = 1;
  }
};

TEST_F(LineOfSightTest, LandBlocksAndSeaIsClear) {
  Place(1, World(105), World(100));
  EXPECT_EQ(GeoShipLineOfSight(0, 1), 255);
  Place(2, World(490), World(310));
  Place(3, World(510), World(290));
  EXPECT_EQ(GeoShipLineOfSight(2, 3), 0);
  EXPECT_EQ(GeoShipLineOfSight(3, 2), 0);
}

TEST_F(LineOfSightTest, SmokeBlocksWithinItsHalfWidth) {
  TargetOn020();
  const struct {
    const char* what;
    int32_t dx, dy, countdown;
    uint8_t want;
  } cases[] = {
      {"150,000 north, half-width 25", 0, -150000, 100, 0},
      {"250,000 north, half-width 10", 0, -250000, 100, 255},
      {"free slot", 0, -150000, -1, 255},
      {"a cloud at countdown 0 still exists", 0, -150000, 0, 0},
      {"80,000 at bearing 340, half-width 50", -27362, -75175, 100, 0},
      {"150,000 at bearing 340, half-width 25", -51303, -140954, 100, 255},
      {"south, behind the observer", 0, 150000, 100, 255},
      // Beyond the size table the cloud keeps its last half-width, 2 degrees.
      {"2,000,000 at bearing 021", 716736, -1867200, 100, 0},
      {"2,000,000 at bearing 023", 781462, -1841010, 100, 255},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    for (SmokeCloud& c : gSmokeClouds) c.countdown = -1;
    Cloud(0, t.dx, t.dy, t.countdown);
    EXPECT_EQ(GeoShipLineOfSight(0, 1), t.want);
  }
  // Without the smoke flag no cloud is looked at.
  for (SmokeCloud& c : gSmokeClouds) c.countdown = -1;
  Cloud(0, 0, -150000);
  gSmokeActive = 0;
  EXPECT_EQ(GeoShipLineOfSight(0, 1), 255);
}

TEST_F(LineOfSightTest, FirstCloudOutOfRangeEndsTheScan) {
  TargetOn020();
  gVisualRange[0][0] = 3000000;
  Cloud(3, 0, -3000001);  // farther than the longest visual range
  Cloud(4, 0, -150000);   // would block, but is never looked at
  EXPECT_EQ(GeoShipLineOfSight(0, 1), 255);
  Cloud(3, 0, -3000000);  // at the range: examined, does not block
  EXPECT_EQ(GeoShipLineOfSight(0, 1), 0);
  // A cloud far off the map does not upset the scan.
  Cloud(3, INT32_MIN / 2, INT32_MAX / 2);
  gSmokeClouds[3].x = INT32_MIN;
  EXPECT_EQ(GeoShipLineOfSight(0, 1), 255);
}

}  // namespace
