// The drawing benchmarks' common ground: MATAPAN loaded from the built game
// folder onto a 640x480 back buffer that nothing presents, with the map's
// fonts, icons, flags, colour tables and GUI resources.
#pragma once

#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/scen_load.h"
#include "core/startup.h"
#include "core/world/db.h"
#include "core/world/scen.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "map/map.h"
#include "platform/gfx.h"
#include "platform/gui.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "platform/vid.h"

// Draws into `screen` from now on; false when the game folder, the GUI
// resources or the scenario could not be read.
inline bool BenchLoadMatapan(std::vector<uint8_t>& screen) {
  char start[PATH_MAX];
  if (getcwd(start, sizeof start) == nullptr || chdir(CORVANE_GAME_DIR) != 0) return false;
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  gBackBuffer = {screen.data(), 639, 479, 0, 0};
  gScreenView = {&gBackBuffer, 0, 0, 639, 479};
  gCurView = &gScreenView;
  gVidTable.putViewRect = [](const View*, int32_t, int32_t, int32_t, int32_t) -> int32_t { return 0; };
  gFontTiny = ResLoadFont(".\\DATA\\TINY.FNT");
  gMapIcons = ResLoadShapeBank(".\\DATA\\MAPICON.SHP");
  gFlagShapes = ResLoadShapeBank(".\\DATA\\FLAGS.SHP");
  GameBuildColourTables(255);
  const bool gui = UiLoadGuiResources() != 0;
  DbLoadAll();
  std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\MATAPAN.SCN");
  gPlayerSide = 0;
  const bool loaded = ScenLoad() == 0;
  if (loaded) ScenLoadDisplayMap();
  return gui && loaded && chdir(start) == 0;
}
