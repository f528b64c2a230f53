// The memory arena: one block of 3,000,000 bytes taken at start-up and handed
// out stack-fashion. Blocks are cut from the top of the used part; a block
// released below the top stays taken until every block above it is released
// too. Exhaustion is never reported to the caller: it ends the program through
// the program's exit routine (platform/fatal.h) with reason MEM_FATAL_CODE.
#pragma once

#include <cstdint>

inline constexpr int32_t MEM_ARENA_BYTES = 3000000;
inline constexpr int32_t MEM_FATAL_CODE = 7;

// What each program passes to MemArenaInit: the size of its block table and
// the amount its shortage message names as required.
inline constexpr int32_t MEM_GAME_BLOCKS = 4000;
inline constexpr int32_t MEM_EDITOR_BLOCKS = 2000;
inline constexpr const char* MEM_GAME_REQUIRED_TEXT = "70000000";
inline constexpr const char* MEM_EDITOR_REQUIRED_TEXT = "1400000";

// Takes the arena and clears the block table (maxBlocks entries). Without the
// memory it prints the shortage message, naming requiredText and the free
// memory reported by MemQueryFreeBytes, and ends the process with status 0.
// Called once at start-up; a second call (tests) replaces the arena.
void MemArenaInit(int32_t maxBlocks, const char* requiredText);

// Returns `size` bytes from the top of the arena, an odd size rounded up by
// one; the memory is not cleared. Never returns null: a request that would
// bring the bytes in use to MEM_ARENA_BYTES or more, a full block table, a
// negative size or an arena never set up end the program with reason 7.
void* MemAlloc(int32_t size);

// The same as MemAlloc.
void* MemAllocWrap(int32_t size);

// Marks the block that starts at `block` free, then drops every free block
// at the top. Null, an empty table or a pointer not found change nothing.
void MemFree(void* block);

// What the MEMORY USE screen shows of the arena.
struct MemStats {
  uint32_t freeAtStart;  // free memory reported when the arena was set up
  uint32_t bytesInUse;   // top minus base
  uint32_t peakBytes;
  int32_t blockCount;
  int32_t peakBlocks;
};
MemStats MemGetStats();

// The free-memory query of the machine (the largest free block, in bytes).
// Until the host is bound it answers a fixed figure; the host installs its
// own answer with MemSetFreeQuery (nullptr restores the fixed figure).
inline constexpr uint32_t MEM_DEFAULT_FREE_BYTES = 16u * 1024u * 1024u;
using MemFreeQuery = uint32_t (*)();
void MemSetFreeQuery(MemFreeQuery query);
uint32_t MemQueryFreeBytes();
