// Numbered files and the bank: paths, the table, on-demand loading, giving
// samples back under a short heap, and the errors of each failing step.
#include "tests/sound/qim_fixture.h"

namespace {

using qimtest::BankFile;
using qimtest::QimTest;
using qimtest::Sample;

class QimBank : public QimTest {};

TEST_F(QimBank, NumberedPaths) {
  QimSetSoundDir("Audio\\");
  QimSetMusicDir(" ");
  QimSetStreamDir("talk/");
  EXPECT_STREQ(QimFileMakePath(QIM_FILE_MUSIC, 12), " 12.xmi");
  EXPECT_STREQ(QimFileMakePath(QIM_FILE_SAMPLE, -5), "Audio\\-5.qim");
  EXPECT_STREQ(QimFileMakePath(QIM_FILE_BANK, 100), "Audio\\100.bnk");
  EXPECT_STREQ(QimFileMakePath(QIM_FILE_TALK, 32767), "talk/32767.tlk");
  EXPECT_EQ(QimFileMakePath(7, 1), nullptr);
  ExpectError(QIM_ERR_BAD_FILE_TYPE, "api/src/file");
  // Outside 16 bits a number would name another number's file.
  QimClearError();
  EXPECT_EQ(QimFileMakePath(QIM_FILE_SAMPLE, 65536 + 8), nullptr);
  ExpectError(QIM_ERR_BAD_FILE_TYPE, "api/src/file");
  // The longest prefix still fits the path buffer.
  const std::string longDir(200, 'd');
  QimSetSoundDir(longDir.c_str());
  EXPECT_EQ(std::string(QimFileMakePath(QIM_FILE_SAMPLE, -32768)), std::string(79, 'd') + "-32768.qim");
}

TEST_F(QimBank, TableOfAHundredBytesHasTwoRecordsAndThirtySpares) {
  std::vector<uint8_t> file = BankFile({8, -1});
  file.resize(100, 0x77);
  Write("Audio/100.bnk", file);
  WriteSample(8, Sample(11025, {128, 200, 56}));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QimLoadBank(100));
  ASSERT_EQ(QimBankEntryCount(), 32);
  const BankEntry* e = QimBankEntries();
  EXPECT_EQ(e[0].id, 8);
  EXPECT_EQ(e[0].size, 27);
  const SampleHeader h = e[0].header;
  EXPECT_EQ(h.rate, 11025);
  EXPECT_EQ(QimBankSampleData(&e[0])[24 + 1], 200);
  // The file's tail lies under the first spare, which is empty.
  for (int32_t i = 1; i < 32; ++i) {
    EXPECT_EQ(e[i].id, -1) << i;
    EXPECT_EQ(e[i].dataOffset, -1) << i;
  }
  EXPECT_TRUE(QimBankHasSound(8));
  EXPECT_FALSE(QimBankHasSound(9));
  EXPECT_FALSE(QimBankHasSound(-1));
}

TEST_F(QimBank, OnlyTheIdsBeforeTheFirstEndAreLoaded) {
  Write("Audio/100.bnk", BankFile({8, -1, 9}));
  WriteSample(8, Sample(11025, {1, 2}));
  WriteSample(9, Sample(11025, {3, 4}));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QimLoadBank(100));
  EXPECT_TRUE(QimBankHasSound(8));
  EXPECT_FALSE(QimBankHasSound(9));  // never played from the file's own fields
  EXPECT_EQ(gSampleHeap.used, 3 * 36 + 30 * 36 + 26);
}

TEST_F(QimBank, ASampleOutsideTheBankIsLoadedOnceIntoTheFirstEmptyEntry) {
  Write("Audio/100.bnk", BankFile({8, -1}));
  WriteSample(8, Sample(11025, {1, 2}));
  WriteSample(3051, Sample(11025, {5, 6, 7}));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QimLoadBank(100));
  qimtest::gSizeCalls = qimtest::gReadCalls = 0;
  const BankEntry* e = QimBankFind(3051);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e, &QimBankEntries()[1]);  // the bank's own end record is the first empty one
  EXPECT_EQ(qimtest::gReadCalls, 1);
  EXPECT_EQ(gSampleHeap.slots[2].kind, QIM_BLOCK_ON_DEMAND);
  EXPECT_EQ(QimBankFind(3051), e);
  EXPECT_EQ(qimtest::gReadCalls, 1);
  EXPECT_EQ(qimtest::gSizeCalls, 1);
  // A missing sample is tried again at every play.
  EXPECT_EQ(QimBankFind(4051), nullptr);
  EXPECT_EQ(QimBankFind(4051), nullptr);
  EXPECT_EQ(qimtest::gSizeCalls, 3);
}

TEST_F(QimBank, AShortHeapGivesBackTheNewestSamplesFirstAndOnlyAsManyAsNeeded) {
  Write("Audio/100.bnk", BankFile({1}));
  WriteSample(1, Sample(11025, std::vector<uint8_t>(76, 128)));  // 100 bytes
  for (int32_t id : {10, 11, 12, 13}) WriteSample(id, Sample(11025, std::vector<uint8_t>(176, 128)));  // 200
  // Table 36 + 30 x 36 = 1116 bytes, the bank sample 100: 1216 permanent.
  ASSERT_TRUE(Start(1216 + 3 * 200 + 50));
  ASSERT_TRUE(QimLoadBank(100));
  for (int32_t id : {10, 11, 12}) ASSERT_NE(QimBankFind(id), nullptr) << id;
  ASSERT_NE(QimBankFind(13), nullptr);
  EXPECT_TRUE(QimBankHasSound(10));
  EXPECT_TRUE(QimBankHasSound(11));
  EXPECT_FALSE(QimBankHasSound(12));  // the topmost purgeable block went
  EXPECT_TRUE(QimBankHasSound(13));
  EXPECT_TRUE(QimBankHasSound(1));
  // What was given back is simply loaded again.
  EXPECT_NE(QimBankFind(12), nullptr);
  EXPECT_FALSE(QimBankHasSound(13));
  EXPECT_EQ(gSampleHeap.used, 1216 + 3 * 200);
}

TEST_F(QimBank, ASampleLargerThanEverythingPurgeableIsRefused) {
  Write("Audio/100.bnk", BankFile({-1}));
  WriteSample(10, Sample(11025, std::vector<uint8_t>(176, 128)));
  WriteSample(11, Sample(11025, std::vector<uint8_t>(476, 128)));
  ASSERT_TRUE(Start(31 * 36 + 300));
  ASSERT_TRUE(QimLoadBank(100));
  ASSERT_NE(QimBankFind(10), nullptr);
  EXPECT_EQ(QimBankFind(11), nullptr);
  ExpectError(QIM_ERR_NOT_ENOUGH_PURGEABLE, "api/src/bank");
  EXPECT_TRUE(QimBankHasSound(10));  // nothing given back for nothing
}

TEST_F(QimBank, EveryFailingStepLeavesItsError) {
  struct Case {
    const char* what;
    void (*arrange)();
    uint8_t error;
    const char* module;
  };
  // The library's default callbacks record why a file failed, so each
  // step's own number replaces theirs.
  const Case cases[] = {
      {"missing bank", [] {}, QIM_ERR_FILE_SIZE, "api/src/bank"},
      // A size of 0 fails without a cause the callback could give.
      {"empty bank", [] { Write("Audio/100.bnk", {}); }, 0, nullptr},
      {"bank larger than the heap", [] { Write("Audio/100.bnk", std::vector<uint8_t>(5000, 0xFF)); },
       QIM_ERR_HEAP_FULL, "api/src/bank"},
      {"sample missing", [] { Write("Audio/100.bnk", BankFile({8})); }, QIM_ERR_FILE_SIZE, "api/src/bank"},
      {"sample without its header",
       [] {
         Write("Audio/100.bnk", BankFile({8}));
         WriteSample(8, std::vector<uint8_t>(23, 0));
       },
       QIM_ERR_FILE_READ, "api/src/bank"},
      {"id outside 16 bits",
       [] { Write("Audio/100.bnk", BankFile({65536 + 8})); },
       QIM_ERR_FILE_SIZE, "api/src/bank"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.arrange();
    QimSetSoundDir("Audio\\");
    QimSetHeapSize(4000);
    ASSERT_TRUE(QimInit());  // default callbacks and allocator
    EXPECT_FALSE(QimLoadBank(100));
    if (c.module != nullptr) ExpectError(c.error, c.module);
    else EXPECT_FALSE(QimHasError());
    EXPECT_FALSE(QimIsAvailable(QIM_SERVICE_EFFECTS));
    EXPECT_FALSE(QimPlaySound(8, 100, 64));
  }
}

TEST_F(QimBank, TheProgramsCallbacksRecordNothingSoOnlyTheResultTells) {
  ASSERT_TRUE(Start());
  EXPECT_FALSE(QimLoadBank(100));
  EXPECT_FALSE(QimHasError());
}

TEST_F(QimBank, DetachingABlockNoEntryHolds) {
  Write("Audio/100.bnk", BankFile({-1}));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QimLoadBank(100));
  EXPECT_FALSE(QimBankDetach(gSampleHeap.base + 500));
  ExpectError(QIM_ERR_BLOCK_NOT_IN_BANK, "api/src/bank");
  EXPECT_FALSE(QimBankDetach(nullptr));
}

TEST_F(QimBank, NoFreeEntryForASampleLoadedOnDemand) {
  Write("Audio/100.bnk", BankFile({-1}));
  for (int32_t id = 10; id < 12; ++id) WriteSample(id, Sample(11025, {1}));
  QimSetSpareBankEntries(0);
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QimLoadBank(100));
  ASSERT_NE(QimBankFind(10), nullptr);  // into the end record
  EXPECT_EQ(QimBankFind(11), nullptr);
  ExpectError(QIM_ERR_NO_FREE_ENTRY, "api/src/bank");
}

}  // namespace
