// What the hot keys and the message bar call in modules that are not built
// yet: the menu commands, the customizer pages, the save dialog, the station
// menu items and reports, the game's menu bar, the spoken-report switch and
// the game's sprite bank. Each keeps the name its module will give it; until
// that module lands, keys_cmds_pending.cpp holds bodies that do nothing, and
// each name goes from both files as its module brings it.
#pragma once

#include <cstdint>

struct MenuBar;
struct ShapeBank;

// Menu commands.
void CmdQuit();
void CmdTime();
void CmdViewControl();
void CmdOptions();
void CmdPause();
void CmdMemoryUse();
void CmdExitToDos();
void CmdCredits();
void CmdSound();
void CmdMessages();
void CmdFlagBridge();
void CmdShipBridge();
void CmdMainGuns();
void CmdSecGuns();
void CmdTorpedo();
void CmdAirOps();
void CmdDamage();
void CmdLookout();
void CmdVictory();
void CmdVisibility();
// The customizer, opened from the menu and Alt+U.
void CustMenuItem();
// SAVE GAME.
void SaveGameDialog();
// Station requests of the menu: submarine operations (16) and the four
// briefings (10 to 13); the STATISTICS and SHIP ARRIVAL reports.
void SubOpsMenuItem();
void BriefShipsMenuItem();
void BriefAircraftMenuItem();
void BriefGunsMenuItem();
void BriefTorpsMenuItem();
void RptShowStatistics();
void RptShowReinforcements();

// The game's menu bar, which Esc and a right-button release open.
extern MenuBar gMenuBar;
// Spoken reports: 1 on, 0 off; 1 when the program starts.
extern int32_t gVoiceOn;
// The game's sprites (".\DATA\SPRITES.SHP"): shapes 0 and 1 are the message
// bar's pause lamp, paused and running. Null until loaded.
extern const ShapeBank* gSprites;
