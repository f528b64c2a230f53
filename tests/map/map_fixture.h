// The map tests' world: an arena, a 640 x 480 back buffer on a video table
// that records what went to the screen and to the palette, the game's own
// map markers and flags from the built game folder, and a small theatre in
// every row: sea in columns 0..1598, coast in column 1599 (land in the land
// map) and land from column 1600 on; and an island of cells 800..809 in
// rows 1000..1009.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/startup.h"
#include "core/world/db.h"
#include "core/world/sight.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "map/map.h"
#include "platform/gfx.h"
#include "platform/inp.h"
#include "platform/mem.h"
#include "platform/ui_draw.h"
#include "platform/vid.h"

namespace mapfix {

inline constexpr int32_t kCoastColumn = 1599;
inline constexpr uint8_t kSea = 247, kLand = 249, kCoast = 248;
inline constexpr int32_t kIslandRow = 1000, kIslandColumn = 800;
// A world point at the middle of a land-map cell.
inline constexpr int32_t CellX(int32_t column) { return kMapWorldOffset + column * kLandCellSize + kLandCellSize / 2; }

inline int32_t gScreenUpdates = 0;
inline int32_t gColoursSet = 0;

inline std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class MapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    screen_.assign(GFX_SCREEN_WIDTH * GFX_SCREEN_HEIGHT, 0);
    gBackBuffer = {screen_.data(), GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1, 0, 0};
    gScreenView = {&gBackBuffer, 0, 0, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1};
    gCurView = &gScreenView;
    gVidTable = VideoDriverTable{};
    gVidTable.putViewRect = [](const View*, int32_t, int32_t, int32_t, int32_t) -> int32_t {
      ++gScreenUpdates;
      return 0;
    };
    gVidTable.setColour = [](int32_t, const uint8_t*) -> int32_t {
      ++gColoursSet;
      return 0;
    };
    gScreenUpdates = gColoursSet = 0;
    // The mouse and cursor on this screen, not on one an earlier test made.
    InpMouseInit();
    icons_ = ReadFile(std::string(CORVANE_GAME_DIR) + "/DATA/MAPICON.SHP");
    flags_ = ReadFile(std::string(CORVANE_GAME_DIR) + "/DATA/FLAGS.SHP");
    ASSERT_FALSE(icons_.empty());
    ASSERT_FALSE(flags_.empty());
    gMapIcons = reinterpret_cast<const ShapeBank*>(icons_.data());
    gFlagShapes = reinterpret_cast<const ShapeBank*>(flags_.data());
    GameBuildColourTables(255);
    cache_.assign(kMapLandCacheBytes, 0);
    gMapLandCache = cache_.data();
    BuildTheatre();

    WorldClear();
    gPlayerSide = 0;
    gDifficulty = 1;
    gQuietPasses[0] = gQuietPasses[1] = 0;
    std::memset(gShipContactFlag, 0, sizeof gShipContactFlag);
    MapFiltersSetDefaults(&gMapFilters);
    MapResetView();
    gMapClickMode = MAPMODE_SELECT;
    gMapSavedClickMode = -1;
    gMapHoverIndex = -1;
    gPlotCount = 1;
    for (int16_t& row : gPickListIndex) row = -1;
    InpFlushEvents();
  }
  void TearDown() override {
    gMapIcons = gFlagShapes = nullptr;
    gMapLandCache = nullptr;
    gDisplayMapRuns = nullptr;
    gLandMapRuns = nullptr;
    gVidTable = VideoDriverTable{};
  }

  void BuildTheatre() {
    constexpr uint16_t kCoastRun = 2 * kDisplayRunClassStep + 1, kLandRun = kDisplayRunClassStep + 1600;
    displayRuns_ = {kCoastColumn, kCoastRun, kLandRun,
                    800, static_cast<uint16_t>(kDisplayRunClassStep + 10), 789, kCoastRun, kLandRun};
    landRuns_ = {kCoastColumn, -1601, 800, -10, 789, -1601};
    for (int32_t r = 0; r < kLandMapRows; ++r) {
      const bool island = r >= kIslandRow && r < kIslandRow + 10;
      gDisplayMapRows[r] = island ? 3 : 0;
      gLandMapRows[r] = static_cast<int16_t>(island ? 2 : 0);
    }
    gDisplayMapRuns = displayRuns_.data();
    gLandMapRuns = landRuns_.data();
    MapInvalidateLandCache();
  }

  // A ship of a side at a world point; side 0's ships come first.
  int16_t AddShip(int32_t side, int8_t type, int32_t x, int32_t y, int16_t taskForce = -1) {
    const int16_t i = gShipCount++;
    Ship& s = gShips[i];
    s = Ship{};
    std::snprintf(s.name, sizeof s.name, "SHIP %d", static_cast<int>(i));
    s.nation = side == 0 ? NATION_GERMAN : NATION_BRITISH;
    s.type = type;
    s.taskForce = taskForce;
    s.status = SHIPSTATUS_ACTIVE;
    s.x = x;
    s.y = y;
    s.mainTarget = s.secondaryTarget = -1;
    s.orderTarget = -1;
    s.surfaceRadar = s.airRadar = -1;
    s.mainGunType = s.secondaryGunType = s.torpedoType = -1;
    if (side == 0) {
      gSideShipRange[0] = 0;
      gSideShipRange[1] = i;
    } else {
      if (gSideShipRange[2] == -1) gSideShipRange[2] = i;
      gSideShipRange[3] = i;
    }
    return i;
  }

  int16_t AddBase(int8_t nation, int32_t x, int32_t y) {
    const int16_t b = static_cast<int16_t>(gBaseCount++);
    Base& base = gBases[b];
    base = Base{};
    std::snprintf(base.name, sizeof base.name, "BASE %d", static_cast<int>(b));
    base.state = 0;
    base.nation = nation;
    base.x = base.approachX = x;
    base.y = base.approachY = y;
    base.runway = base.airfieldDamage = base.airfieldFacilities = -1;
    base.surfaceRadar = base.airRadar = -1;
    return b;
  }

  // The map's clip view at the pane's place.
  static int32_t ScreenX(int32_t px) { return kMapPaneX + 5 + px; }
  static int32_t ScreenY(int32_t py) { return kMapPaneY + 4 + py; }
  uint8_t Pixel(int32_t px, int32_t py) const {
    return screen_[static_cast<size_t>(ScreenY(py)) * GFX_SCREEN_WIDTH + ScreenX(px)];
  }
  // Pixels of a colour in the square of half-size r about a view pixel.
  int32_t CountNear(int32_t px, int32_t py, int32_t r, uint8_t colour) const {
    int32_t n = 0;
    for (int32_t y = py - r; y <= py + r; ++y)
      for (int32_t x = px - r; x <= px + r; ++x)
        if (x >= 0 && x < kMapViewWidth && y >= 0 && y < kMapViewHeight && Pixel(x, y) == colour) ++n;
    return n;
  }

  static InputEvent Event(int32_t kind, int32_t x, int32_t y, uint8_t shift = 0) {
    InputEvent e{};
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.shift = shift;
    return e;
  }
  // An event at the screen point of a world point.
  static InputEvent EventAt(int32_t kind, int32_t x, int32_t y, uint8_t shift = 0) {
    return Event(kind, ScreenX(MapWorldToScreenX(x)), ScreenY(MapWorldToScreenY(y)), shift);
  }

  std::vector<uint8_t> screen_;
  std::vector<uint8_t> icons_, flags_, cache_;
  std::vector<uint16_t> displayRuns_;
  std::vector<int16_t> landRuns_;
};

}  // namespace mapfix
