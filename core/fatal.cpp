/*
 * Ends the program along one fixed path: input is reset first, then the video mode is left, then
 * sound stops, and only then are the console lines written and the process ended. Reason codes
 * index a table of texts, and a small adapter lets failures inside the platform layer take the
 * same path.
 */
#include "core/fatal.h"

#include <cstdio>

#include "platform/fatal.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/mem.h"
#include "platform/vid.h"
#include "sound/qim.h"

static_assert(FATAL_MEMORY == MEM_FATAL_CODE, "the arena's exhaustion code is the game's MEMORY reason");

namespace {

// Indexed by reason code, so the order matters: 0 gives GAME OVER and 7 gives MEMORY Fail.
constexpr const char* kFatalTexts[] = {
    "GAME OVER",    "FILE Fail ",   "FONT Fail",   "SHAPE Fail", "Mouse driver not found",
    "PALETTE Fail", "WINDOW Fail",  "MEMORY Fail",
};
constexpr int32_t kFatalTextCount = static_cast<int32_t>(sizeof(kFatalTexts) / sizeof(kFatalTexts[0]));

constexpr const char* kCreditLines[GAME_CREDIT_LINES] = {"Halverin 2026", GAME_DEVELOPER, GAME_TITLE,
                                                         GAME_VERSION};

void FatalRoutine(int32_t code) { GameFatalExit(code); }

// One line and its line end in one write.
void ConsoleLine(const char* text) {
  // Room for 61 characters of text, the two of the line end and the terminator; snprintf cuts
  // anything longer.
  char line[64];
  std::snprintf(line, sizeof line, "%s\r\n", text);
  HostConsoleWrite(line);
}

}  // namespace

const char* GameCreditLine(int32_t line) {
  if (line < 0 || line >= GAME_CREDIT_LINES) return nullptr;
  return kCreditLines[line];
}

const char* GameFatalText(int32_t code) {
  if (code < 0 || code >= kFatalTextCount) return nullptr;
  return kFatalTexts[code];
}

void GameFatalExit(int32_t code) {
  InpSetFlags(0);
  InpMouseReset();
  // An end before the driver was bound has no mode to leave.
  if (gVidTable.leaveMode != nullptr) gVidTable.leaveMode();
  QimStopMusic(QIM_MUSIC_CD);
  QimShutdown();
  for (const char* line : kCreditLines) ConsoleLine(line);
  // Null for a code outside the table, and a null pointer must not reach the %s in ConsoleLine.
  const char* text = GameFatalText(code);
  ConsoleLine(text != nullptr ? text : "");
  HostExitProcess(0);
}

void GameExitCommand() { GameFatalExit(FATAL_GAME_OVER); }
int32_t GameAnswerOne() { return 1; }
int32_t GameAnswerTwo() { return 2; }

void GameInstallFatalExit() { FatalSetExitRoutine(FatalRoutine); }
