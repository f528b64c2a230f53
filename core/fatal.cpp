#include "core/fatal.h"

#include "platform/fatal.h"
#include "platform/host/host.h"
#include "platform/mem.h"

static_assert(FATAL_MEMORY == MEM_FATAL_CODE, "the arena's exhaustion code is the game's MEMORY reason");

namespace {

constexpr const char* kFatalTexts[] = {
    "GAME OVER",    "FILE Fail ",   "FONT Fail",   "SHAPE Fail", "Mouse driver not found",
    "PALETTE Fail", "WINDOW Fail",  "MEMORY Fail",
};
constexpr int32_t kFatalTextCount = static_cast<int32_t>(sizeof(kFatalTexts) / sizeof(kFatalTexts[0]));

void FatalRoutine(int32_t code) { GameFatalExit(code); }

}  // namespace

const char* GameFatalText(int32_t code) {
  if (code < 0 || code >= kFatalTextCount) return nullptr;
  return kFatalTexts[code];
}

void GameFatalExit(int32_t code) {
  const char* text = GameFatalText(code);
  if (text != nullptr) HostConsoleWrite(text);
  HostConsoleWrite("\r\n");
  HostExitProcess(0);
}

void GameInstallFatalExit() { FatalSetExitRoutine(FatalRoutine); }
