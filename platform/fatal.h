// The program's one way out, as seen from the platform layer.
//
// The platform layer cannot link the game core, yet some of its failures
// (an exhausted arena) must end the program through the program's own exit
// routine, which restores the display and prints the reason. The program
// installs that routine at start-up; until it does, the default simply ends
// the process with status 0.
#pragma once

#include <cstdint>

// An exit routine takes a reason code and must not return.
using FatalExitRoutine = void (*)(int32_t code);

// Installs the program's exit routine; nullptr restores the default.
void FatalSetExitRoutine(FatalExitRoutine routine);

// Ends the program through the installed exit routine. Should the routine
// return after all, the process still ends with status 0.
[[noreturn]] void FatalExit(int32_t code);
