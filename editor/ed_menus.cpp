// The editor's hot keys and menu bar, and the commands behind them. Every
// menu item calls the same command as its hot key.
#include "core/cmd.h"
#include "core/cust_pages.h"
#include "editor/ed_controls.h"
#include "editor/ed_file.h"
#include "editor/ed_input.h"
#include "editor/ed_main.h"
#include "editor/ed_report.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "platform/dlg.h"
#include "platform/gui.h"
#include "stations/rpt.h"

namespace {

// Combined by OR with a letter's character code to make a menu title's key: 'F' is 0x46, so FILE
// carries 0xFF46.
constexpr int32_t kHotKey = 0xFF00;

void OpenMenuBar() { MenuBarOpen(&gEdMenuBar); }
// Stands as the command of Space, since EdHotKeys calls the pointer without testing it for null.
void Nothing() {}
void Request(int32_t screen) { gEdScreenRequest = screen; }
void BriefShips() { Request(EDSCREEN_BRIEF_SHIPS); }
void BriefAircraft() { Request(EDSCREEN_BRIEF_AIRCRAFT); }
void BriefGuns() { Request(EDSCREEN_BRIEF_GUNS); }
void BriefTorpedoes() { Request(EDSCREEN_BRIEF_TORPEDOES); }

// After a load, whatever came of it: the side's first base, its first ship
// and that ship's task force, and the screen built again.
void SelectAfterLoad() {
  gEdBase = EdBaseFirstOfSide(gEdSide);
  const int16_t first = gEdSideRange[gEdSide][0];
  gEdShip = first;
  // The first index is -1 for a side without ships, so it is tested before it can index gEdShips;
  // ship and task force then both become -1.
  gEdTf = first == -1 ? -1 : gEdShips[gEdSide][first].taskForce;
  gEdScreen = -1;
}

// passOn decides what EdHotKeys returns after the command has run: the code itself, so that the
// caller still sees the key, or 0, so that it does not.
struct HotKeyEntry {
  int32_t code;
  void (*command)();
  bool passOn;
};
constexpr bool kPass = true;
constexpr bool kConsume = false;
// Codes above 0xFF are 0x100 plus the key's scan code: Alt-W has scan code 0x11 and is listed as
// 0x111. The search in EdHotKeys takes the first match, so a second entry with the same code would
// never run.
constexpr HotKeyEntry kHotKeys[] = {
    {27, OpenMenuBar, kPass},                 // Esc
    {32, Nothing, kPass},                     // Space
    {0x111, EdWeatherDialog, kPass},          // Alt-W
    {0x114, EdDatesDialog, kPass},            // Alt-T
    {0x116, EdCustomizerCmd, kConsume},       // Alt-U
    {0x118, EdLoadOriginalCmd, kConsume},     // Alt-O
    {0x11F, EdSaveCmd, kConsume},             // Alt-S
    {0x120, EdDescriptionDialog, kPass},      // Alt-D
    {0x126, EdLoadUserCmd, kConsume},         // Alt-L
    {0x12C, CmdMemoryUse, kConsume},          // Alt-Z
    {0x12D, CmdExitToDos, kConsume},             // Alt-X
    {0x12E, CmdCredits, kPass},               // Alt-C
    {0x12F, EdSoundDialog, kConsume},         // Alt-V
    {0x131, EdNewCmd, kConsume},              // Alt-N
    {0x13B, EdScreenBaseCmd, kConsume},       // F1
    {0x13C, EdScreenTfCmd, kConsume},         // F2
    {0x13D, EdScreenShipCmd, kConsume},       // F3
    {0x13E, EdScreenSubCmd, kConsume},        // F4
    {0x15E, BriefShips, kPass},               // Ctrl-F1
    {0x15F, BriefAircraft, kPass},            // Ctrl-F2
    {0x160, BriefGuns, kPass},                // Ctrl-F3
    {0x161, BriefTorpedoes, kPass},           // Ctrl-F4
    {0x167, EdToggleOverlay, kPass},          // Ctrl-F10
    {0x168, RptVisibilityDialog, kConsume},         // Alt-F1
    {0x169, EdReportReinforcements, kConsume},  // Alt-F2
    {0x16A, EdReportBases, kConsume},         // Alt-F3
    {0x16B, EdReportTaskForces, kConsume},    // Alt-F4
    {0x16C, EdReportShips, kConsume},         // Alt-F5
};

// The shortcut text, the key and the kHotKeys entry are three separate values that nothing here
// compares, so a changed hot key has to be changed in all three.
constexpr MenuItem Cmd(const char* label, const char* shortcut, uint16_t key, MenuCommandFn fn) {
  return MenuItem{label, shortcut, MENUITEM_COMMAND, fn, nullptr, nullptr, key, 0};
}

MenuItem gFileItems[] = {
    Cmd("CREDITS", "Alt-C", 0x2E00, CmdCredits),
    Cmd("NEW", "Alt-N", 0x3100, EdNewCmd),
    Cmd("LOAD ORIGINAL", "Alt-O", 0x1800, EdLoadOriginalCmd),
    Cmd("LOAD USER", "Alt-L", 0x2600, EdLoadUserCmd),
    Cmd("SAVE", "Alt-S", 0x1F00, EdSaveCmd),
    Cmd("MEMORY USE", "Alt-Z", 0x2C00, CmdMemoryUse),
    Cmd("CUSTOMIZER", "Alt-U", 0x1600, EdCustomizerCmd),
    Cmd("EXIT TO DOS", "Alt-X", 0x2D00, CmdExitToDos),
};
MenuItem gControlsItems[] = {
    Cmd("DESCRIPTION", "Alt-D", 0x2000, EdDescriptionDialog),
    Cmd("DATE/TIME", "Alt-T", 0x1400, EdDatesDialog),
    Cmd("WEATHER", "Alt-W", 0x1100, EdWeatherDialog),
    Cmd("SOUND", "Alt-V", 0x2F00, EdSoundDialog),
};
MenuItem gScreensItems[] = {
    Cmd("BASE", "F1", 0x13B, EdScreenBaseCmd),
    Cmd("TF", "F2", 0x13C, EdScreenTfCmd),
    Cmd("SHIP", "F3", 0x13D, EdScreenShipCmd),
    Cmd("SUB OPS", "F4", 0x13E, EdScreenSubCmd),
};
MenuItem gReportsItems[] = {
    Cmd("VISIBILITY", "Alt-F1", 0x6800, RptVisibilityDialog),
    Cmd("REINFORCEMENTS", "Alt-F2", 0x6900, EdReportReinforcements),
    Cmd("BASES", "Alt-F3", 0x6A00, EdReportBases),
    Cmd("TASK FORCES", "Alt-F4", 0x6B00, EdReportTaskForces),
    Cmd("SHIPS", "Alt-F5", 0x6C00, EdReportShips),
};
MenuItem gBriefingsItems[] = {
    Cmd("SHIPS", "Ctrl-F1", 0x5E00, BriefShips),
    Cmd("AIRCRAFT", "Ctrl-F2", 0x5F00, BriefAircraft),
    Cmd("GUNS", "Ctrl-F3", 0x6000, BriefGuns),
    Cmd("TORPEDOES", "Ctrl-F4", 0x6100, BriefTorpedoes),
};

// N is deduced from the array, so an item added to a table is counted without further change. The
// menu refers to the array, which therefore has to outlive it.
template <size_t N>
constexpr Menu MenuOf(MenuItem (&items)[N]) {
  return Menu{static_cast<int32_t>(N), items};
}
Menu gMenus[] = {MenuOf(gFileItems), MenuOf(gControlsItems), MenuOf(gScreensItems), MenuOf(gReportsItems),
                 MenuOf(gBriefingsItems)};
// The labels are split after \x0b because a hex escape takes in all hex digits that follow: in one
// literal the F of FILE would join it and give 0xBF.
MenuTitle gTitles[] = {
    {0, "\x0b" "FILE", &gMenus[0], kHotKey | 'F'},
    {98, "\x0b" "CONTROLS", &gMenus[1], kHotKey | 'C'},
    {226, "\x0b" "SCREENS", &gMenus[2], kHotKey | 'A'},
    {354, "\x0b" "REPORTS", &gMenus[3], kHotKey | 'R'},
    {482, "\x0b" "BRIEFINGS", &gMenus[4], kHotKey | 'B'},
};

}  // namespace

MenuBar gEdMenuBar = {static_cast<int32_t>(sizeof gTitles / sizeof gTitles[0]), gTitles};

int32_t EdHotKeys(int32_t code) {
  // While gEdPlotPrompt is 1 the key goes back untouched and no command runs, not even the menu
  // bar's.
  if (gEdPlotPrompt == 1) return code;
  for (const HotKeyEntry& hot : kHotKeys) {
    if (hot.code != code) continue;
    hot.command();
    // Alt-S (0x11F) saves and gives 0; Alt-W (0x111) opens the weather dialog and gives 0x111
    // back. A code absent from the table reaches the last return unchanged.
    return hot.passOn ? code : 0;
  }
  return code;
}

void EdLoadOriginalCmd() {
  EdPickOriginalScenario();
  SelectAfterLoad();
}

void EdLoadUserCmd() {
  EdPickUserScenario();
  SelectAfterLoad();
}

void EdSaveCmd() { EdScenarioSave(); }

void EdCustomizerCmd() {
  // The customizer opens on the side being edited.
  gPlayerSide = static_cast<int8_t>(gEdSide);
  CustRunDialog();
  gEdScreen = -1;
}

void EdToggleOverlay() {
  // Switches between 0 and -1, and any other nonzero value also goes to 0. The screen is then
  // marked for rebuilding so that the change shows.
  gEdOverlay = gEdOverlay != 0 ? 0 : -1;
  gEdScreen = -1;
}

void EdScreenBaseCmd() { Request(EDSCREEN_BASE); }
void EdScreenTfCmd() { Request(EDSCREEN_TF); }
void EdScreenShipCmd() { Request(EDSCREEN_SHIP); }
void EdScreenSubCmd() { Request(EDSCREEN_SUB); }
