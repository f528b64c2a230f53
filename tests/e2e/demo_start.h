// The demo programs' start-up, as the game's own: the arena, the host module
// from the game folder's DRV/, the video mode, the mouse and the input hooks,
// the GUI resources and the databases, then a shipped scenario loaded.
#pragma once

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "core/scen_load.h"
#include "core/startup.h"
#include "core/world/db.h"
#include "core/world/scen.h"
#include "core/world/world.h"
#include "platform/fatal.h"
#include "platform/gui.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/mem.h"

// A missing host module ends the run as the game does (status 1). Otherwise
// the working folder is the game folder and `startDir` the folder the run
// began in; the result is nullptr, or what could not be done.
inline const char* DemoStartWithScenario(const char* gameDir, const char* scenario, const char* driverFile,
                                         void (*quitHandler)(void*), FatalExitRoutine fatal,
                                         char (&startDir)[PATH_MAX]) {
  constexpr int32_t kInputFlags = 0x801F;
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  const std::string driver = std::string(gameDir) + "/DRV/" + driverFile;
  const HostInterface* host = HostLoadModule(driver.c_str());
  if (host == nullptr) {
    HostConsoleWrite("Missing\tor invalid Plexa driver\n");
    HostExitProcess(1);
  }
  HostBind(host);
  host->setQuitHandler(quitHandler, nullptr);
  MemSetFreeQuery(host->freeMemory);
  FatalSetExitRoutine(fatal);

  if (getcwd(startDir, sizeof startDir) == nullptr || chdir(gameDir) != 0) return "no game folder";
  GameInitVideo();
  if (InpMouseInit() != -1) return "no mouse driver";
  InpSetFlags(0);
  InpFlushEvents();
  InpSetFlags(kInputFlags);
  if (UiLoadGuiResources() == 0) return "the GUI resources cannot be read";
  DbLoadAll();
  std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\%s", scenario);
  gPlayerSide = 0;
  gDifficulty = 0;
  if (ScenLoad() != 0) return "the scenario cannot be loaded";
  return nullptr;
}
