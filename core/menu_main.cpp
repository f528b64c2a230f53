// The GAME OPTIONS menu, the LOAD GAME picker, and the main menu's round
// from a choice to a loaded battle.
#include "core/menu_main.h"

#include <cstdio>

#include "core/fatal.h"
#include "core/files.h"
#include "core/newgame.h"
#include "core/save.h"
#include "core/session.h"
#include "core/world/scen.h"
#include "platform/ctl.h"
#include "sound/qim.h"

namespace {

// Marks a letter as a menu hot key: kHotKey | 'S' is 0xFF53.
constexpr int32_t kHotKey = 0xFF00;
constexpr int32_t kEntries = 5;

int32_t GroupOk(Control* control, int32_t) { return CmdOk(control); }

// One column of buttons, each reached from its neighbours by Up and Down.
GroupItem gMenuItems[kEntries] = {
    {26, 50, 130, "\x0bSCENARIO", -1, 1, -1, -1, kHotKey | 'S', 0},
    {26, 68, 130, "\x0bUSER SCENARIO", 0, 2, -1, -1, kHotKey | 'U', 0},
    {26, 86, 130, "\x0bRANDOM SCENARIO", 1, 3, -1, -1, kHotKey | 'R', 0},
    {26, 104, 130, "SAVED \x0bGAME", 2, 4, -1, -1, kHotKey | 'G', 0},
    {26, 122, 130, "E\x0bXIT TO DOS", 3, -1, -1, -1, kHotKey | 'X', 0},
};
// Controls are chained through their first field. The dialog points at the title bar, which leads
// to the frame and then to this group, so a new control must be linked into the chain.
CtlButtonGroup gMenuGroup{{nullptr, CTL_BUTTON_GROUP}, kEntries, gMenuItems, GroupOk, 0};
CtlFrame gMenuFrame{{&gMenuGroup, CTL_FRAME}, 14, 40, 167, 148, nullptr};
CtlTitleBar gMenuTitle{{&gMenuFrame, CTL_TITLE_BAR}, "GAME OPTIONS", nullptr};

// A row picked with a double click acts as LOAD.
int32_t ListOk(Control* control, int32_t) { return CmdOk(control); }

CtlButton gLoadOk{{nullptr, CTL_BUTTON}, 120, 185, 58, "LOAD", CmdOk, 0, 0, 0};
CtlButton gLoadCancel{{&gLoadOk, CTL_BUTTON}, 30, 185, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlListBox gLoadList{{&gLoadCancel, CTL_LIST_BOX}, 30, 42, 130, gFileNames[0], kFileNameBytes, 0,
                     ListOk, nullptr, 0, 0, 0, -1};
CtlTitleBar gLoadTitle{{&gLoadList, CTL_TITLE_BAR}, "LOAD GAME", nullptr};

// The files behind the entries that need them.
struct EntryFiles {
  // Index into gMenuItems, which counts from 0 while the MENU_ values count from 1; hence the "-
  // 1" in the table.
  int32_t item;
  const char* pattern;
};
constexpr EntryFiles kEntryFiles[] = {
    {MENU_SCENARIO - 1, "SCENARIO\\*.SCN"},
    {MENU_USER_SCENARIO - 1, "SCENARIO\\*.SCU"},
    {MENU_SAVED_GAME - 1, "SAVE\\*.SAV"},
};

// Passed to GameScreenDialog, which calls it after opening the dialog and before the first update,
// so the list starts on row 0 instead of the -1 it is built with.
void SelectFirstSave(Dialog*) {
  gLoadList.selected = 0;
  gLoadGameDialog.redraw = -1;
}

}  // namespace

Dialog gMainMenuDialog{415, 28, 182, 164, &gMenuTitle, nullptr, nullptr};
Dialog gLoadGameDialog{19, 16, 207, 220, &gLoadTitle, nullptr, nullptr};

int32_t GameMainMenu() {
  // The files are looked up again on each visit, so a game saved during the last session enables
  // SAVED GAME. RANDOM SCENARIO and EXIT TO DOS have no row in the table and stay enabled.
  for (const EntryFiles& e : kEntryFiles)
    gMenuItems[e.item].disabled = GameListFiles(e.pattern) == -3 ? 1 : 0;
  GameScreenDialog(&gMainMenuDialog, ".\\ART\\WRAPPER1.PCX", SCREEN_FADE, 0, nullptr);
  return gMenuGroup.current + 1;
}

int32_t GameLoadDialog() {
  const int32_t count = GameListFiles("SAVE\\*.SAV");
  // Covers both the -3 of a failed listing and an empty one, before the names are cut, sorted or
  // shown.
  if (count <= 0) return -3;
  GameCutFileNames(count, ".SAV");
  GameSortFileNames(count);
  gLoadList.count = count;
  const int32_t result =
      GameScreenDialog(&gLoadGameDialog, ".\\ART\\WRAPPER2.PCX", SCREEN_FADE, 1, SelectFirstSave);
  const int32_t row = gLoadList.selected;
  // The row is checked as well as the result, because it indexes gFileNames below.
  if (result == DLG_RESULT_CANCEL || row < 0 || row >= count) return -3;
  // Puts back the extension that was cut off for display: a row showing "GAME1" gives
  // "SAVE\GAME1.SAV".
  std::snprintf(gScratchText, sizeof gScratchText, "SAVE\\%s.SAV", gFileNames[row]);
  return SaveLoadGame();
}

void GameChooseBattle() {
  for (;;) {
    const int32_t choice = GameMainMenu();
    int32_t loaded = -3;
    switch (choice) {
      // There is no break here because the exit routine ends the program.
      case MENU_EXIT:
        GameFatalExit(FATAL_GAME_OVER);
      case MENU_SAVED_GAME:
        // The continue belongs to the for loop, so a cancelled or empty picker brings the main
        // menu up again. Any result other than -3 counts as loaded.
        if (GameLoadDialog() == -3) continue;
        // A saved game keeps its own time level, phase and fast mode.
        QimStopMusic(QIM_MUSIC_CD);
        SessionEnterFirstStation();
        return;
      case MENU_RANDOM_SCENARIO:
        loaded = ScenRandomBattle();
        break;
      // Reached by MENU_SCENARIO and MENU_USER_SCENARIO; the choice is passed on so that the
      // dialog knows which of the two was picked.
      default:
        loaded = GameNewDialog(choice);
        break;
    }
    if (loaded == -3) continue;
    SessionBeginNew();
    return;
  }
}
