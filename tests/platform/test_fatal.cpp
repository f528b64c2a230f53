/*
 * Runs each way of ending the process in a death-test child, since the calls under test do not
 * return, and checks exit status and text. The game's exit routine is called directly, then
 * reached through an exhausted arena after it has been installed; the last tests call FatalExit
 * with no routine and with one that returns.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "core/fatal.h"
#include "platform/fatal.h"
#include "platform/mem.h"

namespace {

// The exit routine prints on stdout; death tests match what the child wrote
// to stderr.
void ConsoleToStderr() {
  std::fflush(stdout);
  dup2(2, 1);
  // Without a buffer the text reaches the descriptor at once, even if the process ends without
  // flushing stdio.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
}

// Every end of the game shows the credit lines before its reason.
#define CREDITS "^Halverin 2026\r\nBrellwick\r\nCorvane\r\nVersion 1.0\r\n"

// Codes 9 and -1 have no reason text: credits, then an empty line, as for FATAL_GUI.
TEST(GameFatalExit, PrintsTheCreditsAndTheReasonAndExitsWithStatus0) {
  struct Case {
    int32_t code;
    const char* output;
  } cases[] = {
      {FATAL_GAME_OVER, CREDITS "GAME OVER\r\n$"},
      {FATAL_FILE, CREDITS "FILE Fail \r\n$"},
      {FATAL_FONT, CREDITS "FONT Fail\r\n$"},
      {FATAL_SHAPE, CREDITS "SHAPE Fail\r\n$"},
      {FATAL_MOUSE, CREDITS "Mouse driver not found\r\n$"},
      {FATAL_PALETTE, CREDITS "PALETTE Fail\r\n$"},
      {FATAL_WINDOW, CREDITS "WINDOW Fail\r\n$"},
      {FATAL_MEMORY, CREDITS "MEMORY Fail\r\n$"},
      {FATAL_GUI, CREDITS "\r\n$"},
      {9, CREDITS "\r\n$"},
      {-1, CREDITS "\r\n$"},
  };
  for (const Case& c : cases) {
    EXPECT_EXIT(
        {
          ConsoleToStderr();
          GameFatalExit(c.code);
        },
        ::testing::ExitedWithCode(0), c.output)
        << c.code;
  }
}

TEST(GameFatalExit, ArenaExhaustionEndsTheGameWithMemoryFail) {
  EXPECT_EXIT(
      {
        ConsoleToStderr();
        GameInstallFatalExit();
        MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
        MemAlloc(MEM_ARENA_BYTES);
      },
      ::testing::ExitedWithCode(0), CREDITS "MEMORY Fail\r\n$");
}

TEST(FatalExit, WithoutAnInstalledRoutineEndsWithStatus0AndNoText) {
  EXPECT_EXIT(
      {
        ConsoleToStderr();
        FatalSetExitRoutine(nullptr);
        FatalExit(7);
      },
      ::testing::ExitedWithCode(0), "^$");
}

// The status stays 0 rather than 3: the code reaches the routine, not the exit status.
TEST(FatalExit, ARoutineThatReturnsStillEndsTheProcess) {
  EXPECT_EXIT(
      {
        ConsoleToStderr();
        FatalSetExitRoutine([](int32_t code) { std::printf("routine %d\n", static_cast<int>(code)); });
        FatalExit(3);
      },
      ::testing::ExitedWithCode(0), "^routine 3\n$");
}

}  // namespace
