// The game's exit routine: every end of the program, normal or not, passes
// here with a reason code and leaves with status 0.
#pragma once

#include <cstdint>

enum FatalCode : int32_t {
  FATAL_GAME_OVER = 0,
  FATAL_FILE = 1,
  FATAL_FONT = 2,
  FATAL_SHAPE = 3,
  FATAL_MOUSE = 4,
  FATAL_PALETTE = 5,
  FATAL_WINDOW = 6,
  FATAL_MEMORY = 7,
  FATAL_GUI = 8,
};

// The text printed for a reason code; nullptr for FATAL_GUI and any code
// outside the table, which print an empty line.
const char* GameFatalText(int32_t code);

// Prints the reason's text and a line end on the console and ends the
// process with status 0, whatever the code.
[[noreturn]] void GameFatalExit(int32_t code);

// Makes GameFatalExit the platform's exit routine, so that failures inside
// the platform layer (an exhausted arena) end the game the same way.
void GameInstallFatalExit();
