// The menu commands: what the menu bar's items and the global hot keys call.
// Station commands only write the station request (the next session pass
// makes the change); the others run small modal dialogs, so the game stands
// still while they are open. No handler takes an argument or returns a value.
#pragma once

#include <cstdint>

#include "platform/ctl.h"
#include "platform/dlg.h"

// STATIONS: each refused command shows its notice and changes nothing.
void CmdFlagBridge();  // F1: needs a current unit
void CmdShipBridge();  // F2
void CmdMainGuns();    // F3: needs a current ship with a main battery
void CmdSecGuns();     // F4: ... with a secondary battery
void CmdTorpedo();     // F5: ... with torpedoes
void CmdAirOps();      // F6: the current base's or ship's first aircraft stock in use
void CmdDamage();      // F7
void CmdLookout();     // F8

// FILES.
void CmdCredits();
void CmdQuit();       // ends the game (the review opens), or leaves a running review
void CmdExitToDos();  // ends the program through the fatal exit, reason 0

// CONTROLS.
void CmdSound();
void CmdMessages();
void CmdTime();
void CmdPause();
void CmdMemoryUse();
void CmdOptions();
void CmdViewControl();

// REPORTS.
void CmdVictory();
void CmdVisibility();

// The game's menu bar, which Esc and a right-button release open.
struct MenuBar;
extern MenuBar gMenuBar;

// The player's side's text in a full-screen dialog (no caller in the game).
void UiSideTextDialog();

// The station the review returns to when VICTORY opened it during play.
extern int8_t gStationPrevious;
// Set when the sighting pass paused the game at the first enemy contact;
// the next PAUSE GAME plays the alarm's end and clears it.
extern uint8_t gContactPause;

// The MESSAGES dialog's callbacks: PAUSE and SOUND store -1 for ON and 0 for
// OFF and show 1 or 0; DELAY steps the field's number, kept within 1..9.
int32_t CmdMsgPause(int32_t set, Control* control, int32_t value);
int32_t CmdMsgSound(int32_t set, Control* control, int32_t value);
void CmdMsgDelay(Control* field, int32_t step);
// The DELAY field's text: one digit and its terminator.
extern char gCmdMsgDelayText[2];

// The dialogs' records, for the layout tests.
extern Dialog gCreditsDialog;
extern Dialog gExitDialog;
extern Dialog gQuitDialog;
extern Dialog gSoundDialog;
extern Dialog gMessagesDialog;
extern Dialog gGameSpeedDialog;
extern Dialog gMemoryDialog;
extern Dialog gOptionsDialog;
extern Dialog gViewControlDialog;
extern Dialog gSideTextDialog;
