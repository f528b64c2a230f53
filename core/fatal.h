// The game's exit routine: every end of the program, normal or not, passes
// here with a reason code and leaves with status 0.
#pragma once

#include <cstdint>

#include "platform/fatal.h"

// The names the credit lines and the CREDITS dialog show.
inline constexpr const char* GAME_PUBLISHER = "Halverin";
inline constexpr const char* GAME_DEVELOPER = "Brellwick";
inline constexpr const char* GAME_TITLE = "Corvane";
inline constexpr const char* GAME_VERSION = "Version 1.0";

// The four credit lines printed on the way out, in order: the publisher with
// the year of release, the developer, the title and the version.
inline constexpr int32_t GAME_CREDIT_LINES = 4;
const char* GameCreditLine(int32_t line);

// The text printed for a reason code; nullptr for FATAL_GUI and any code
// outside the table, which print an empty line.
const char* GameFatalText(int32_t code);

// Takes the machine back to text mode, shuts sound down, prints the credit
// lines and the reason's text and ends the process with status 0, whatever
// the code.
[[noreturn]] void GameFatalExit(int32_t code);

// Command handlers that nothing in the program refers to: one that ends the
// game as EXIT TO DOS does, and the answers 1 and 2 (the four answering
// handlers come in two pairs that return the same).
[[noreturn]] void GameExitCommand();
int32_t GameAnswerOne();
int32_t GameAnswerTwo();

// Makes GameFatalExit the platform's exit routine, so that failures inside
// the platform layer (an exhausted arena) end the game the same way.
void GameInstallFatalExit();
