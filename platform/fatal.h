// The program's one way out, as seen from the platform layer.
//
// The platform layer cannot link the game core, yet some of its failures
// (an exhausted arena) must end the program through the program's own exit
// routine, which restores the display and prints the reason. The program
// installs that routine at start-up; until it does, the default simply ends
// the process with status 0.
#pragma once

#include <cstdint>

// The reasons an exit gives, whose texts the program prints on the way out.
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

// An exit routine takes a reason code and must not return.
using FatalExitRoutine = void (*)(int32_t code);

// Installs the program's exit routine; nullptr restores the default.
void FatalSetExitRoutine(FatalExitRoutine routine);

// Ends the program through the installed exit routine. Should the routine
// return after all, the process still ends with status 0.
[[noreturn]] void FatalExit(int32_t code);
