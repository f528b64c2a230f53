#include "platform/mem.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/resource.h>

#include <cstdio>
#include <unistd.h>
#include <cstdlib>

#include "platform/fatal.h"

namespace {

class MemArena : public ::testing::Test {
 protected:
  void SetUp() override { MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT); }
};

uint8_t* Alloc(int32_t size) { return static_cast<uint8_t*>(MemAlloc(size)); }

void ReportCodeAndExit(int32_t code) {
  std::fprintf(stderr, "exit routine %d\n", static_cast<int>(code));
  std::exit(0);
}

// Console text goes to stdout; death tests match what the child wrote to stderr.
void ConsoleToStderr() {
  std::fflush(stdout);
  dup2(2, 1);
  std::setvbuf(stdout, nullptr, _IONBF, 0);
}

// Leaves the process too little address space for another arena.
void LimitAddressSpace() {
  long pages = 0;
  FILE* f = std::fopen("/proc/self/statm", "r");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fscanf(f, "%ld", &pages), 1);
  std::fclose(f);
  const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (512u << 10);
  const rlimit lim{limit, limit};
  ASSERT_EQ(setrlimit(RLIMIT_AS, &lim), 0);
}

TEST_F(MemArena, OddSizesRoundUpToEvenAndBlocksAreContiguous) {
  uint8_t* a = Alloc(7);
  uint8_t* b = Alloc(7);
  uint8_t* c = Alloc(0);
  uint8_t* d = Alloc(2);
  EXPECT_EQ(b - a, 8);
  EXPECT_EQ(c - b, 8);
  EXPECT_EQ(d, c);  // an empty block takes no bytes
  const MemStats s = MemGetStats();
  EXPECT_EQ(s.bytesInUse, 18u);
  EXPECT_EQ(s.blockCount, 4);
  EXPECT_EQ(s.freeAtStart, MEM_DEFAULT_FREE_BYTES);
}

TEST_F(MemArena, FreeingLowerKeepsTopUntilUpperIsFreed) {
  uint8_t* keep = Alloc(100);
  uint8_t* lower = Alloc(10);
  uint8_t* upper = Alloc(20);
  MemFree(lower);
  EXPECT_EQ(MemGetStats().bytesInUse, 130u);
  EXPECT_EQ(MemGetStats().blockCount, 3);
  MemFree(upper);
  EXPECT_EQ(MemGetStats().bytesInUse, 100u);
  EXPECT_EQ(MemGetStats().blockCount, 1);
  EXPECT_EQ(Alloc(4), lower);  // the next block starts where the lower one did
  (void)keep;
}

TEST_F(MemArena, DoubleFreeUnknownPointersAndNullChangeNothing) {
  uint8_t* a = Alloc(10);
  uint8_t* b = Alloc(10);
  Alloc(10);
  MemFree(b);
  MemFree(b);
  int outside = 0;
  MemFree(&outside);
  MemFree(a + 2);  // inside a block, but not its start
  MemFree(nullptr);
  const MemStats s = MemGetStats();
  EXPECT_EQ(s.blockCount, 3);
  EXPECT_EQ(s.bytesInUse, 30u);
  MemFree(a);  // a is still marked in use after all of that
  EXPECT_EQ(MemGetStats().blockCount, 3);
}

TEST_F(MemArena, FreeingEveryBlockInAnyOrderResetsTheArena) {
  uint8_t* p[5];
  for (int i = 0; i < 5; ++i) p[i] = Alloc(1000 + i);
  for (int i : {2, 0, 4, 1, 3}) MemFree(p[i]);
  const MemStats s = MemGetStats();
  EXPECT_EQ(s.blockCount, 0);
  EXPECT_EQ(s.bytesInUse, 0u);
  EXPECT_EQ(s.peakBlocks, 5);
  EXPECT_EQ(s.peakBytes, 1000u + 1002u + 1002u + 1004u + 1004u);
  EXPECT_EQ(Alloc(2), p[0]);
  MemFree(p[0]);
  MemFree(p[0]);  // freeing into an empty table does nothing
  EXPECT_EQ(MemGetStats().blockCount, 0);
}

TEST_F(MemArena, LimitIsStrictBelowTheArenaSize) {
  Alloc(MEM_ARENA_BYTES - 10);
  Alloc(8);  // 2,999,998 bytes in use: still allowed
  EXPECT_EQ(MemGetStats().bytesInUse, static_cast<uint32_t>(MEM_ARENA_BYTES - 2));
  FatalSetExitRoutine(ReportCodeAndExit);
  EXPECT_EXIT(Alloc(2), ::testing::ExitedWithCode(0), "^exit routine 7\n$");
  FatalSetExitRoutine(nullptr);
}

TEST_F(MemArena, ExhaustionGoesThroughTheExitRoutineWithReason7) {
  FatalSetExitRoutine(ReportCodeAndExit);
  EXPECT_EXIT(Alloc(MEM_ARENA_BYTES), ::testing::ExitedWithCode(0), "^exit routine 7\n$");
  // An odd size that rounds up to exactly the arena size fails too.
  EXPECT_EXIT(Alloc(MEM_ARENA_BYTES - 1), ::testing::ExitedWithCode(0), "^exit routine 7\n$");
  EXPECT_EXIT(Alloc(-2), ::testing::ExitedWithCode(0), "^exit routine 7\n$");
  FatalSetExitRoutine(nullptr);
}

TEST(MemArenaStart, ShortageMessageNamesTheProgramsAmountAndExitsWithStatus0) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator aborts instead of failing";
#endif
  // A fresh process: the heap that earlier tests freed could otherwise hold
  // the arena's bytes below the address-space limit.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ConsoleToStderr();
        LimitAddressSpace();
        MemArenaInit(MEM_EDITOR_BLOCKS, MEM_EDITOR_REQUIRED_TEXT);
        std::fprintf(stderr, "arena taken\n");
      },
      ::testing::ExitedWithCode(0),
      "^Not enough memory to run\r\nMemory Required1400000\r\nMemory Available = 16777216\r\n$");
  GTEST_FLAG_SET(death_test_style, style);
}

TEST(MemArenaStart, FreeMemoryComesFromTheInstalledQuery) {
  MemSetFreeQuery([]() -> uint32_t { return 4000000000u; });
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  EXPECT_EQ(MemGetStats().freeAtStart, 4000000000u);
  MemSetFreeQuery(nullptr);
  EXPECT_EQ(MemQueryFreeBytes(), MEM_DEFAULT_FREE_BYTES);
}

TEST(MemArenaStart, ATableOfNoEntriesRefusesEveryAllocation) {
  EXPECT_EXIT(
      {
        FatalSetExitRoutine(ReportCodeAndExit);
        MemArenaInit(0, "");
        MemAlloc(2);
      },
      ::testing::ExitedWithCode(0), "^exit routine 7\n$");
}

TEST(MemArenaLimits, BlockTableLimitIsThePrograms) {
  for (int32_t blocks : {MEM_GAME_BLOCKS, MEM_EDITOR_BLOCKS}) {
    MemArenaInit(blocks, "x");
    for (int32_t i = 0; i < blocks; ++i) MemAlloc(2);
    EXPECT_EQ(MemGetStats().blockCount, blocks);
    FatalSetExitRoutine(ReportCodeAndExit);
    EXPECT_EXIT(MemAlloc(2), ::testing::ExitedWithCode(0), "^exit routine 7\n$");
    FatalSetExitRoutine(nullptr);
  }
}

}  // namespace
