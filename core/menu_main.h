// The main menu between start-up and play, the LOAD GAME picker it opens, and
// the full-screen way of running a dialog over a picture that the main menu
// and the new-game dialogs share.
#pragma once

#include <cstdint>

#include "platform/dlg.h"

// Main menu entries, as GameMainMenu returns them.
inline constexpr int32_t MENU_SCENARIO = 1;
inline constexpr int32_t MENU_USER_SCENARIO = 2;
inline constexpr int32_t MENU_RANDOM_SCENARIO = 3;
inline constexpr int32_t MENU_SAVED_GAME = 4;
inline constexpr int32_t MENU_EXIT = 5;

// The GAME OPTIONS menu over ".\ART\WRAPPER1.PCX"; the entries whose files
// are missing are disabled. Returns the chosen entry 1..5 (Esc does nothing).
int32_t GameMainMenu();
// The LOAD GAME picker over the saved games of "SAVE\": -3 when there is
// none or the player cancelled, else the saved-game reader's result.
int32_t GameLoadDialog();
// Runs the main menu until a battle is loaded and its first station entered
// (a new battle also gets its fresh session state). EXIT TO DOS ends the
// program through the exit routine with reason 0.
void GameChooseBattle();

// Fades to black, loads the picture into the back buffer, puts the whole
// back buffer on the screen and fades in.
void GameShowPicture(const char* path);

// How a full-screen dialog comes up: the palette faded out and in around it,
// or after the next display frame with the palette as it is.
inline constexpr int32_t SCREEN_FADE = 0;
inline constexpr int32_t SCREEN_NEXT_FRAME = 1;
// Called once the dialog is open, before its first pass.
using ScreenPrepareFn = void (*)(Dialog* dialog);
// Runs an own-pixel dialog over a full-screen picture with a black shadow 4
// pixels right and down of it, under the GUI cursor, until a non-zero
// result; a CANCEL result ends it only when cancelEnds is not 0. The cursor
// is restored afterwards. Returns the result.
int32_t GameScreenDialog(Dialog* dialog, const char* picture, int32_t show, int32_t cancelEnds,
                         ScreenPrepareFn prepare);

// The records, for the layout checks.
extern Dialog gMainMenuDialog;
extern Dialog gLoadGameDialog;
