// The sample heap: blocks back to back, its limits, and purging from the top.
#include "tests/sound/qim_fixture.h"

namespace {

using qimtest::QimTest;

// Each test works on the heap functions directly and never starts the library, so the allocator
// pair has to be set here, after the base set-up.
class QimHeap : public QimTest {
 protected:
  void SetUp() override {
    QimTest::SetUp();
    QimSetMemoryCallbacks(qimtest::HeapAlloc, qimtest::HeapFree);
  }
  // Gives a block's distance from the heap's first byte. It needs a live heap and a block that was
  // really handed out, because a null block would give a meaningless number.
  static int32_t Offset(const void* block) {
    return static_cast<int32_t>(static_cast<const uint8_t*>(block) - gSampleHeap.base);
  }
};

TEST_F(QimHeap, BlocksLieBackToBackUntilTheHeapIsFull) {
  ASSERT_TRUE(QimHeapCreate(1000));
  EXPECT_EQ(Offset(QimHeapAlloc(600, QIM_BLOCK_BANK)), 0);
  EXPECT_EQ(Offset(QimHeapAlloc(300, QIM_BLOCK_BANK)), 600);
  // 600 + 300 bytes leave 100, so 200 cannot fit. The refusal must leave the used count at 900.
  EXPECT_EQ(QimHeapAlloc(200, QIM_BLOCK_ON_DEMAND), nullptr);
  ExpectError(QIM_ERR_HEAP_FULL, "api/src/heap");
  EXPECT_EQ(gSampleHeap.used, 900);
  EXPECT_EQ(QimHeapAvailable(), 100);
  ASSERT_TRUE(QimHeapReset());
  EXPECT_EQ(gSampleHeap.used, 0);
  // After a reset, one block may take the whole heap: a request equal to the free space is
  // granted.
  EXPECT_EQ(Offset(QimHeapAlloc(1000, QIM_BLOCK_BANK)), 0);
}

// The slot table has 100 entries, so the 101st block fails although only 1000 of 10000 bytes are
// taken.
TEST_F(QimHeap, EverySlotTakenRefusesABlockWithBytesFree) {
  ASSERT_TRUE(QimHeapCreate(10000));
  for (int32_t i = 0; i < 100; ++i) ASSERT_NE(QimHeapAlloc(10, QIM_BLOCK_BANK), nullptr) << i;
  EXPECT_EQ(QimHeapAlloc(10, QIM_BLOCK_BANK), nullptr);
  ExpectError(QIM_ERR_NO_FREE_SLOT, "api/src/heap");
  EXPECT_EQ(gSampleHeap.used, 1000);
}

TEST_F(QimHeap, FailuresOfTheHeapItself) {
  struct Case {
    const char* what;
    int32_t (*run)();
    uint8_t error;
  };
  const Case cases[] = {
      {"alloc without heap", [] { return QimHeapAlloc(4, QIM_BLOCK_BANK) != nullptr ? 1 : 0; }, QIM_ERR_NO_HEAP},
      {"reset without heap", [] { return QimHeapReset() ? 1 : 0; }, QIM_ERR_NO_HEAP},
      {"purge without heap", [] { return QimHeapPurge(1, 0); }, QIM_ERR_NO_HEAP},
      {"purge of a bad mode",
       [] {
         QimHeapCreate(100);
         return QimHeapPurge(2, 0);
       },
       QIM_ERR_BAD_PURGE_MODE},
      {"permanent after purgeable",
       [] {
         QimHeapCreate(100);
         QimHeapAlloc(10, QIM_BLOCK_BANK);
         QimHeapAlloc(10, QIM_BLOCK_ON_DEMAND);
         QimHeapAlloc(10, QIM_BLOCK_BANK);
         // The operands of + may run in either order, so the heap order error must be the one left
         // whichever purge comes last.
         return QimHeapPurge(1, 0) + QimHeapPurge(0, 5);
       },
       QIM_ERR_HEAP_ORDER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Three cases need no heap at all, and the others make their own, so whatever an earlier case
    // created has to go first.
    QimHeapRelease();
    EXPECT_EQ(c.run(), 0);
    ExpectError(c.error, "api/src/heap");
  }
}

TEST_F(QimHeap, AllocatorThatGivesNothing) {
  QimSetMemoryCallbacks([](int32_t) -> void* { return nullptr; }, qimtest::HeapFree);
  // The slot table is requested before the heap block, so an allocator that gives nothing fails on
  // the table. The second allocator below refuses 1000 bytes or more, which lets the table through
  // and stops the block. A table grown to 1000 bytes would change that second error.
  EXPECT_FALSE(QimHeapCreate(1000));
  ExpectError(QIM_ERR_SLOT_TABLE_ALLOC, "api/src/heap");
  // The table can be had but not the heap block.
  QimSetMemoryCallbacks([](int32_t bytes) { return bytes < 1000 ? qimtest::HeapAlloc(bytes) : nullptr; },
                        qimtest::HeapFree);
  EXPECT_FALSE(QimHeapCreate(1000));
  ExpectError(QIM_ERR_HEAP_ALLOC, "api/src/heap");
  EXPECT_EQ(gSampleHeap.base, nullptr);
}

TEST_F(QimHeap, MemoryCallbacksAndTheirErrors) {
  // The fields are cleared by hand because the setter refuses null callbacks.
  gSoundSettings.alloc = nullptr;
  gSoundSettings.release = nullptr;
  EXPECT_EQ(QimAlloc(10), nullptr);
  ExpectError(QIM_ERR_NO_MEMORY_CALLBACK, "api/src/memory");
  EXPECT_EQ(QimGetErrorRecord()->severity, QIM_SEVERITY_SETUP);
  QimFree(nullptr);
  ExpectError(QIM_ERR_NO_MEMORY_CALLBACK, "api/src/memory");
  ASSERT_TRUE(QimSetMemoryCallbacks(qimtest::HeapAlloc, qimtest::HeapFree));
  // A refused pair keeps the old one.
  EXPECT_FALSE(QimSetMemoryCallbacks(nullptr, qimtest::HeapFree));
  ExpectError(QIM_ERR_NULL_CALLBACK, "api/src/memory");
  EXPECT_EQ(gSoundSettings.alloc, qimtest::HeapAlloc);
  QimSetMemoryCallbacks([](int32_t) -> void* { return nullptr; }, qimtest::HeapFree);
  EXPECT_EQ(QimAlloc(10), nullptr);
  ExpectError(QIM_ERR_ALLOC, "api/src/memory");
  // The kit's hooks go to the same callbacks, under the binding's name.
  EXPECT_EQ(QimAilAllocHook(10), nullptr);
  ExpectError(QIM_ERR_ALLOC, "ail/src/AILSTUB");
  // Only the allocator is cleared here. The release callback stays set, and the hook still reports
  // a missing callback rather than a failed allocation.
  gSoundSettings.alloc = nullptr;
  EXPECT_EQ(QimAilAllocHook(10), nullptr);
  ExpectError(QIM_ERR_NO_MEMORY_CALLBACK, "ail/src/AILSTUB");
}

}  // namespace
