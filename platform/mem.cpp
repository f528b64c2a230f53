/*
 * Serves memory from one malloc'd block used as a stack, with a side table recording where each
 * piece starts. MemAlloc advances the top and appends a table entry; MemFree marks an entry, then
 * pulls the top back over free entries at the table's end. Both rely on the table being in
 * allocation order, its last entry bordering the unused part. MemArenaInit must come first, since
 * MemAlloc ends the program without an arena.
 */
#include "platform/mem.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/fatal.h"
#include "platform/host/host.h"

namespace {

constexpr uint8_t kStateInUse = 1;
constexpr uint8_t kStateFree = 255;

// No size is kept: a block reaches to the next entry's offset, or to the arena's top if it is the
// last.
struct MemBlock {
  uint32_t offset;  // start, from the arena base
  uint8_t state;
};

struct Arena {
  uint8_t* base = nullptr;
  uint32_t top = 0;  // offset of the first unused byte
  int32_t maxBlocks = 0;
  int32_t count = 0;
  int32_t peakBlocks = 0;
  uint32_t peakBytes = 0;
  uint32_t freeAtStart = 0;
  std::vector<MemBlock> table;
};

Arena gArena;
MemFreeQuery gFreeQuery = nullptr;

void ConsolePrint(const char* text) { HostConsoleWrite(text); }

}  // namespace

void MemSetFreeQuery(MemFreeQuery query) { gFreeQuery = query; }

uint32_t MemQueryFreeBytes() { return gFreeQuery != nullptr ? gFreeQuery() : MEM_DEFAULT_FREE_BYTES; }

void MemArenaInit(int32_t maxBlocks, const char* requiredText) {
  // Asked before the malloc, so the figure does not count the arena itself as used.
  gArena.freeAtStart = MemQueryFreeBytes();
  uint8_t* base = static_cast<uint8_t*>(std::malloc(MEM_ARENA_BYTES));
  if (base == nullptr) {
    char amount[16];
    std::snprintf(amount, sizeof amount, "%" PRIu32, gArena.freeAtStart);
    ConsolePrint("Not enough memory to run");
    ConsolePrint("\r\n");
    ConsolePrint("Memory Required");
    ConsolePrint(requiredText != nullptr ? requiredText : "");
    ConsolePrint("\r\n");
    ConsolePrint("Memory Available = ");
    ConsolePrint(amount);
    ConsolePrint("\r\n");
    HostExitProcess(0);
  }
  // The old arena goes only once its replacement is in hand; pointers into it are dead from here
  // on.
  std::free(gArena.base);
  gArena.base = base;
  gArena.top = 0;
  gArena.maxBlocks = maxBlocks > 0 ? maxBlocks : 0;
  gArena.count = 0;
  gArena.peakBlocks = 0;
  gArena.peakBytes = 0;
  gArena.table.assign(static_cast<size_t>(gArena.maxBlocks), MemBlock{0, kStateFree});
}

void* MemAlloc(int32_t size) {
  if (gArena.base == nullptr || size < 0 || gArena.count >= gArena.maxBlocks) FatalExit(MEM_FATAL_CODE);
  // Widened to 64 bits so that adding 1 to the largest int32 cannot overflow. Size 5 becomes 6,
  // and 6 stays 6.
  const int64_t even = (static_cast<int64_t>(size) + 1) & ~int64_t{1};
  // Reaching the limit exactly also fails: with top at 2999990, a request for 8 succeeds and one
  // for 10 ends the program.
  if (gArena.top + even >= MEM_ARENA_BYTES) FatalExit(MEM_FATAL_CODE);

  const uint32_t start = gArena.top;
  gArena.top = static_cast<uint32_t>(start + even);
  gArena.table[static_cast<size_t>(gArena.count)] = MemBlock{start, kStateInUse};
  ++gArena.count;
  if (gArena.count > gArena.peakBlocks) gArena.peakBlocks = gArena.count;
  if (gArena.top > gArena.peakBytes) gArena.peakBytes = gArena.top;
  return gArena.base + start;
}

void* MemAllocWrap(int32_t size) { return MemAlloc(size); }

void MemFree(void* block) {
  if (block == nullptr || gArena.count == 0) return;
  const uint8_t* p = static_cast<const uint8_t*>(block);
  // Compare addresses as integers: a pointer from elsewhere is simply not found.
  const uintptr_t addr = reinterpret_cast<uintptr_t>(p);
  const uintptr_t base = reinterpret_cast<uintptr_t>(gArena.base);
  if (addr < base || addr - base >= static_cast<uintptr_t>(MEM_ARENA_BYTES)) return;
  const uint32_t offset = static_cast<uint32_t>(addr - base);

  for (int32_t i = gArena.count - 1; i >= 0; --i) {
    MemBlock& entry = gArena.table[static_cast<size_t>(i)];
    if (entry.offset == offset) {
      entry.state = kStateFree;
      break;
    }
  }
  // With blocks at 0, 100 and 200, freeing the middle one changes only its state; freeing the last
  // then drops both and brings top back to 100.
  while (gArena.count > 0) {
    MemBlock& entry = gArena.table[static_cast<size_t>(gArena.count - 1)];
    if (entry.state == kStateInUse) break;
    gArena.top = entry.offset;
    entry = MemBlock{0, kStateFree};
    --gArena.count;
  }
}

MemStats MemGetStats() {
  return MemStats{gArena.freeAtStart, gArena.top, gArena.peakBytes, gArena.count, gArena.peakBlocks};
}
