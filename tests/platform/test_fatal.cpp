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
  std::setvbuf(stdout, nullptr, _IONBF, 0);
}

TEST(GameFatalExit, PrintsTheReasonAndExitsWithStatus0) {
  struct Case {
    int32_t code;
    const char* output;
  } cases[] = {
      {FATAL_GAME_OVER, "^GAME OVER\r\n$"},
      {FATAL_FILE, "^FILE Fail \r\n$"},
      {FATAL_FONT, "^FONT Fail\r\n$"},
      {FATAL_SHAPE, "^SHAPE Fail\r\n$"},
      {FATAL_MOUSE, "^Mouse driver not found\r\n$"},
      {FATAL_PALETTE, "^PALETTE Fail\r\n$"},
      {FATAL_WINDOW, "^WINDOW Fail\r\n$"},
      {FATAL_MEMORY, "^MEMORY Fail\r\n$"},
      {FATAL_GUI, "^\r\n$"},
      {9, "^\r\n$"},
      {-1, "^\r\n$"},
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
      ::testing::ExitedWithCode(0), "^MEMORY Fail\r\n$");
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
