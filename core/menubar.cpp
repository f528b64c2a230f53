// The game's menu bar: five titles, each item calling the same handler as
// its hot key, so that a command behaves the same from the keyboard and from
// the menu. The STATIONS items carry the hot keys' codes (0x100 plus the
// scan code), which no key matches inside the open menu.
#include "core/cmd.h"
#include "core/cust_pages.h"
#include "core/save.h"
#include "platform/gui.h"
#include "stations/brief.h"
#include "stations/rpt.h"
#include "stations/sub.h"

namespace {

constexpr int32_t kHotKey = 0xFF00;

constexpr MenuItem Cmd(const char* label, const char* shortcut, uint16_t key, MenuCommandFn fn) {
  return MenuItem{label, shortcut, MENUITEM_COMMAND, fn, nullptr, nullptr, key, 0};
}

MenuItem gFilesItems[] = {
    Cmd("CREDITS", "Alt-C", 0x2E00, CmdCredits),
    Cmd("SAVE GAME", "Alt-S", 0x1F00, SaveGameDialog),
    Cmd("QUIT", "Alt-Q", 0x1000, CmdQuit),
    Cmd("EXIT TO DOS", "Alt-X", 0x2D00, CmdExitToDos),
};
MenuItem gControlsItems[] = {
    Cmd("SOUND", "Alt-V", 0x2F00, CmdSound),
    Cmd("MESSAGES", "Alt-M", 0x3200, CmdMessages),
    Cmd("TIME", "Alt-T", 0x1400, CmdTime),
    Cmd("PAUSE GAME", "Alt-P", 0x1900, CmdPause),
    Cmd("MEMORY USE", "Alt-Z", 0x2C00, CmdMemoryUse),
    Cmd("OPTIONS", "Alt-O", 0x1800, CmdOptions),
    Cmd("CUSTOMIZER", "Alt-U", 0x1600, CustMenuItem),
    Cmd("VIEW CNTRL", "Alt-I", 0x1700, CmdViewControl),
};
MenuItem gStationsItems[] = {
    Cmd("FLAG BRIDGE", "F1", 0x13B, CmdFlagBridge),
    Cmd("SHIP BRIDGE", "F2", 0x13C, CmdShipBridge),
    Cmd("MAIN GUN CTRL", "F3", 0x13D, CmdMainGuns),
    Cmd("SEC. GUN CTRL", "F4", 0x13E, CmdSecGuns),
    Cmd("TORPEDO", "F5", 0x13F, CmdTorpedo),
    Cmd("AIR OPS", "F6", 0x140, CmdAirOps),
    Cmd("DAMAGE", "F7", 0x141, CmdDamage),
    Cmd("LOOKOUT", "F8", 0x142, CmdLookout),
    Cmd("SUB OPS", "F9", 0x143, SubOpsMenuItem),
};
MenuItem gReportsItems[] = {
    Cmd("STATISTICS", "Alt-F1", 0x6800, RptShowStatistics),
    Cmd("VICTORY", "Alt-F2", 0x6900, CmdVictory),
    Cmd("VISIBILITY", "Alt-F3", 0x6A00, CmdVisibility),
    Cmd("REINFORCEMENTS", "Alt-F4", 0x6B00, RptShowReinforcements),
};
MenuItem gBriefingsItems[] = {
    Cmd("SHIPS", "Ctrl-F1", 0x5E00, BriefShipsMenuItem),
    Cmd("AIRCRAFT", "Ctrl-F2", 0x5F00, BriefAircraftMenuItem),
    Cmd("GUNS", "Ctrl-F3", 0x6000, BriefGunsMenuItem),
    Cmd("TORPS", "Ctrl-F4", 0x6100, BriefTorpsMenuItem),
};

template <size_t N>
constexpr Menu MenuOf(MenuItem (&items)[N]) {
  return Menu{static_cast<int32_t>(N), items};
}
Menu gMenus[] = {MenuOf(gFilesItems), MenuOf(gControlsItems), MenuOf(gStationsItems),
                 MenuOf(gReportsItems), MenuOf(gBriefingsItems)};

// Byte 11 marks the title's letter.
MenuTitle gTitles[] = {
    {0, "\x0b" "FILES", &gMenus[0], kHotKey | 'F'},
    {98, "\x0b" "CONTROLS", &gMenus[1], kHotKey | 'C'},
    {226, "ST\x0b" "ATIONS", &gMenus[2], kHotKey | 'A'},
    {354, "\x0b" "REPORTS", &gMenus[3], kHotKey | 'R'},
    {482, "\x0b" "BRIEFINGS", &gMenus[4], kHotKey | 'B'},
};

}  // namespace

MenuBar gMenuBar = {static_cast<int32_t>(sizeof gTitles / sizeof gTitles[0]), gTitles};
