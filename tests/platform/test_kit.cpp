/*
 * Checks file sizes and whole-file reads against real files in a temporary folder made for each
 * test. The fixture makes that folder the current directory, so the backslash paths in the tests
 * resolve inside it. The alloc and free hooks are shared by the whole process, so the fixture
 * clears their counters before a test and restores the default hooks after it.
 */
#include "platform/kit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Counts what went through the installed hooks.
int gHookAllocs = 0;
int gHookFrees = 0;
// The extra byte keeps a request for 0 bytes from reaching malloc as 0, which may answer null and
// look like a failure.
void* CountingAlloc(uint32_t bytes) {
  ++gHookAllocs;
  return std::malloc(bytes + 1);
}
void CountingFree(void* block) {
  ++gHookFrees;
  std::free(block);
}
void* RefusingAlloc(uint32_t) { return nullptr; }

class KitFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/corvane-kit-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    old_ = fs::current_path();
    fs::current_path(dir_);
    fs::create_directory("DATA");
    // The mixed case is deliberate: the tests ask for font1.dat and FONT1.DAT, which only a lookup
    // that ignores case finds on a case-sensitive file system.
    std::ofstream("DATA/Font1.dat", std::ios::binary) << "0123456789";
    std::ofstream("DATA/EMPTY.DAT", std::ios::binary);
    gHookAllocs = gHookFrees = 0;
  }
  void TearDown() override {
    KitSetAllocHook(nullptr);
    KitSetFreeHook(nullptr);
    // The process leaves the folder before it is deleted, so its current directory stays valid.
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  fs::path dir_, old_;
};

TEST_F(KitFile, SizeOfFilesFoundThroughTheResolver) {
  EXPECT_EQ(KitFileSize(".\\DATA\\font1.dat"), 10);
  EXPECT_EQ(KitFileSize("DATA\\EMPTY.DAT"), 0);
  EXPECT_EQ(KitFileSize("DATA\\MISSING.DAT"), -1);
  EXPECT_EQ(KitFileSize("DATA"), -1);  // a folder
  EXPECT_EQ(KitFileSize(""), -1);
}

TEST_F(KitFile, ReadWholeFileIntoANewBlockFromTheHeap) {
  char* block = static_cast<char*>(KitReadFile(".\\DATA\\FONT1.DAT"));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(std::memcmp(block, "0123456789", 10), 0);
  KitFree(block);
  void* empty = KitReadFile("DATA\\EMPTY.DAT");
  EXPECT_NE(empty, nullptr);  // an empty file is still a file
  KitFree(empty);
  EXPECT_EQ(KitReadFile("DATA\\MISSING.DAT"), nullptr);
  EXPECT_EQ(KitReadFile("DATA"), nullptr);
}

TEST_F(KitFile, ReadIntoTheCallersBufferOnlyWhenTheFileFits) {
  char buf[12];
  std::memset(buf, '-', sizeof buf);
  EXPECT_EQ(KitReadFile("DATA\\FONT1.DAT", buf, 10), buf);
  EXPECT_EQ(std::string(buf, 12), "0123456789--");
  // Filled again so that a single byte written by the refused read would show.
  std::memset(buf, '-', sizeof buf);
  EXPECT_EQ(KitReadFile("DATA\\FONT1.DAT", buf, 9), nullptr);
  EXPECT_EQ(std::string(buf, 12), "------------");  // nothing written past the room
  EXPECT_EQ(KitReadFile("DATA\\FONT1.DAT", buf), nullptr);  // no room given
  EXPECT_EQ(KitReadFile("DATA\\MISSING.DAT", buf, 12), nullptr);
}

TEST_F(KitFile, BlocksComeFromTheInstalledHooksUntilTheDefaultIsRestored) {
  KitSetAllocHook(CountingAlloc);
  KitSetFreeHook(CountingFree);
  void* block = KitReadFile("DATA\\FONT1.DAT");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(gHookAllocs, 1);
  // The block came from CountingAlloc, so it goes back through its partner. This is the one free
  // counted in the checks below.
  CountingFree(block);

  char buf[10];
  KitReadFile("DATA\\FONT1.DAT", buf, 10);  // a given buffer takes no block
  EXPECT_EQ(gHookAllocs, 1);

  KitSetAllocHook(RefusingAlloc);
  EXPECT_EQ(KitReadFile("DATA\\FONT1.DAT"), nullptr);
  EXPECT_EQ(gHookFrees, 1);  // nothing to give back

  KitSetAllocHook(nullptr);
  block = KitReadFile("DATA\\FONT1.DAT");
  EXPECT_EQ(gHookAllocs, 1);
  KitSetAllocHook(CountingAlloc);
  KitFree(block);  // a heap block goes back to the heap, hooks or not
  KitFree(nullptr);
  EXPECT_EQ(gHookFrees, 1);
}

TEST_F(KitFile, FilesOf2GBOrMoreAreRefused) {
  // A sparse file takes no disk space.
  {
    std::ofstream big("DATA/BIG.DAT", std::ios::binary);
  }
  // 0x80000000 is one more than an int32_t can hold, and 0x7FFFFFFF is the largest size accepted.
  // Only the size of the latter is asked, since reading it would need a block that big.
  fs::resize_file("DATA/BIG.DAT", 0x80000000ull);
  EXPECT_EQ(KitFileSize("DATA\\BIG.DAT"), -1);
  EXPECT_EQ(KitReadFile("DATA\\BIG.DAT"), nullptr);
  fs::resize_file("DATA/BIG.DAT", 0x7FFFFFFFull);
  EXPECT_EQ(KitFileSize("DATA\\BIG.DAT"), 0x7FFFFFFF);
}

}  // namespace
