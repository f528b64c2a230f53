// The game's SELECT SCENARIO: the picker over the shipped or the player's
// scenarios, on the picture behind it, and the load of the chosen file.
#include <cstdio>

#include "core/files.h"
#include "core/menu_main.h"
#include "core/newgame.h"
#include "core/save.h"
#include "core/scen_load.h"
#include "core/world/scen.h"
#include "platform/dlg.h"

namespace {

int32_t Pick(const char* pattern) {
  if (!ScenPickList(pattern)) return -3;

  gPickDialog = &gScenPickDialog;
  const int32_t result =
      GameScreenDialog(&gScenPickDialog, ".\\ART\\WRAPPER3.PCX", SCREEN_NEXT_FRAME, 1, nullptr);
  if (result != DLG_RESULT_OK) return -3;
  std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\%s", gFileNames[gPickIndex]);
  if (ScenLoad() == -3) return -3;
  std::snprintf(gSaveFileName, sizeof gSaveFileName, "%s", "SAVE\\UNTITLED.SAV");
  return 0;
}

}  // namespace

int32_t ScenPickDialog() { return Pick("SCENARIO\\*.SCN"); }
int32_t ScenPickUserDialog() { return Pick("SCENARIO\\*.SCU"); }
