// The data tools' exit routine for the game's readers.
//
// The readers the tools share with the programs end through FatalExit on a
// missing or bad data file. The programs print their credit lines and exit
// with status 0 there, as the player expects; a build step must instead fail
// loudly, or a broken data set would pass as built.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "platform/fatal.h"

namespace tools {

inline const char* gToolName = "tool";

[[noreturn]] inline void ToolFatalExit(int32_t code) {
  std::fprintf(stderr, "%s: a data file is missing or fails its check (reason %d)\n", gToolName,
               static_cast<int>(code));
  std::exit(1);
}

// Makes every fatal exit of the shared readers end this tool with status 1.
inline void ToolInstallFatalExit(const char* name) {
  gToolName = name;
  FatalSetExitRoutine(ToolFatalExit);
}

}  // namespace tools
