/*
 * Hands the code to the installed routine, if any, and exits with status 0 should it return.
 */
#include "platform/fatal.h"

#include <cstdio>
#include <cstdlib>

namespace {

FatalExitRoutine gExitRoutine = nullptr;

}  // namespace

void FatalSetExitRoutine(FatalExitRoutine routine) { gExitRoutine = routine; }

void FatalExit(int32_t code) {
  if (gExitRoutine != nullptr) gExitRoutine(code);
  std::fflush(stdout);
  std::exit(0);
}
