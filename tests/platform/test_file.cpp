/*
 * Checks the file layer against real files: handles and their reuse, the write error flag, name
 * resolution, and saves that replace a file only on commit. Each FileTest case works in its own
 * temporary folder and mostly sets up and inspects files with plain streams, so the layer's reads
 * and writes are not checked only against each other. gFileWriteError is shared by the whole
 * process and stays set until a caller clears it, so the fixture resets it around each test. The
 * last test covers the driver path, which needs no files.
 */
#include "platform/file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

// Each test runs in a fresh temporary folder that is its working folder.
class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array.
    char tmpl[] = "/tmp/corvane-file-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    old_ = fs::current_path();
    fs::current_path(dir_);
    gFileWriteError = 0;
  }
  void TearDown() override {
    // Leave the folder before removing it, so that the process does not keep a deleted working
    // folder.
    fs::current_path(old_);
    fs::remove_all(dir_);
    gFileWriteError = 0;
  }

  static void Put(const std::string& path, const std::string& text) {
    // A bare name such as A.DAT has an empty parent path, which create_directories cannot make;
    // "." stands in for it.
    fs::create_directories(fs::path(path).parent_path().empty() ? "." : fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // directory_iterator gives names in no fixed order, so comparing the whole result is only sound
  // for a folder with at most one entry.
  static std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
  }

  fs::path dir_, old_;
};

TEST_F(FileTest, OpenOfMissingFileOrFolderGivesZero) {
  EXPECT_EQ(FileOpen("NOFILE.DAT"), 0);
  EXPECT_EQ(FileOpen(".\\NODIR\\NOFILE.DAT"), 0);
  fs::create_directory("SAVE");
  EXPECT_EQ(FileOpen("SAVE"), 0);  // a folder is not a file
  EXPECT_EQ(FileOpen(""), 0);
  EXPECT_EQ(FileCreate("NODIR\\NEW.DAT"), 0);
}

TEST_F(FileTest, CreateWriteReadBackWithNonZeroHandles) {
  const int16_t out = FileCreate("A.DAT");
  ASSERT_GT(out, 0);
  FileWrite(out, "hello world", 11);
  FileClose(out);
  EXPECT_EQ(gFileWriteError, 0);

  const int16_t in = FileOpen("a.dat");
  ASSERT_GT(in, 0);
  char buf[16] = "????????????";
  EXPECT_EQ(FileRead(in, buf, 5), 5);
  // Five of the 11 bytes are already read, so 6 arrive and buf[11] keeps its question mark.
  EXPECT_EQ(FileRead(in, buf + 5, 10), 6);  // short read: the rest stays
  EXPECT_EQ(std::string(buf, 12), "hello world?");
  FileClose(in);

  const int16_t again = FileCreate("A.DAT");  // cuts the file to length 0
  FileClose(again);
  EXPECT_EQ(Get("A.DAT"), "");
}

// A caller may close a handle twice. If b had been given a's number, the second close would end b
// and the read below would fail.
TEST_F(FileTest, ClosedHandleIsNotHandedOutAgainAtOnce) {
  Put("A.DAT", "aaaa");
  Put("B.DAT", "bbbb");
  const int16_t a = FileOpen("A.DAT");
  FileClose(a);
  const int16_t b = FileOpen("B.DAT");
  EXPECT_NE(a, b);
  FileClose(a);  // stale: must not close B
  char c = 0;
  EXPECT_EQ(FileRead(b, &c, 1), 1);
  EXPECT_EQ(c, 'b');
  FileClose(b);
  EXPECT_EQ(FileRead(b, &c, 1), 0);
}

TEST_F(FileTest, OpenFailsCleanlyWhenTheHandleTableIsFull) {
  Put("A.DAT", "a");
  std::vector<int16_t> handles;
  // The bound of 1000 ends the loop even if the table never fills; the checks below accept a
  // capacity from 20 to 999.
  for (int16_t h; (h = FileOpen("A.DAT")) != 0 && handles.size() < 1000;) handles.push_back(h);
  EXPECT_GE(handles.size(), 20u);
  EXPECT_LT(handles.size(), 1000u);
  for (int16_t h : handles) FileClose(h);
  const int16_t h = FileOpen("A.DAT");
  EXPECT_NE(h, 0);
  FileClose(h);
}

TEST_F(FileTest, FailedWriteSetsStickyFlagClosesHandleAndSkipsLaterWrites) {
  Put("GOOD.DAT", "");
  const int16_t good = FileOpen("GOOD.DAT");
  int16_t bad = 0;
  {
    // Writing 10000 bytes against a 4096-byte limit makes the write fail. The limit object lives
    // only for this block, so the later writes run without it.
    support::FileSizeLimit limit(4096);
    bad = FileCreate("BAD.DAT");
    ASSERT_GT(bad, 0);
    std::vector<char> block(10000, 'x');
    FileWrite(bad, block.data(), static_cast<int32_t>(block.size()));
  }
  EXPECT_EQ(gFileWriteError, 1);
  char c;
  EXPECT_EQ(FileRead(bad, &c, 1), 0);  // the failed write closed it

  FileWrite(good, "skipped", 7);  // any handle: nothing is written
  EXPECT_EQ(Get("GOOD.DAT"), "");

  gFileWriteError = 0;  // as a saver does before it starts
  FileWrite(good, "written", 7);
  FileClose(good);
  // Only the second text is there, so the skipped write neither stored bytes nor moved the
  // position.
  EXPECT_EQ(Get("GOOD.DAT"), "written");

  FileWrite(good, "x", 1);  // a closed handle is a failed write too
  EXPECT_EQ(gFileWriteError, 1);
}

// Names are matched one part at a time: in data\NEW.SAV the folder takes its casing from the disk,
// while the last part, which matches nothing, keeps the caller's.
TEST_F(FileTest, NamesResolveCaseInsensitivelyAndNewFilesKeepTheirName) {
  Put("DATA/Ship.dat", "ships");
  Put("Art/brdg0.PCX", "art");
  std::string path;
  struct Case {
    const char* name;
    const char* expect;
  } cases[] = {
      {".\\data\\SHIP.DAT", "DATA/Ship.dat"},
      {"DATA\\ship.DAT", "DATA/Ship.dat"},
      {"./art/BRDG0.pcx", "Art/brdg0.PCX"},
      {"data\\NEW.SAV", "DATA/NEW.SAV"},      // new file in an existing folder
      {"NODIR\\New.Sav", "NODIR/New.Sav"},    // nothing on disk: as written
      {"data\\\\Ship.dat", "DATA/Ship.dat"},  // doubled separators
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(FileResolveName(c.name, 0, path)) << c.name;
    EXPECT_EQ(path, c.expect) << c.name;
  }
  const int16_t h = FileOpen(".\\DATA\\SHIP.DAT");
  ASSERT_GT(h, 0);
  char buf[5];
  EXPECT_EQ(FileRead(h, buf, 5), 5);
  FileClose(h);

  FileClose(FileCreate("data\\Fresh.Sav"));
  EXPECT_TRUE(fs::exists("DATA/Fresh.Sav"));
}

TEST_F(FileTest, AnExactMatchWinsOverOtherCasings) {
  Put("SAVE/a.sav", "lower");
  Put("SAVE/A.SAV", "upper");
  std::string path;
  ASSERT_TRUE(FileResolveName("SAVE\\a.sav", 0, path));
  EXPECT_EQ(path, "SAVE/a.sav");
  // A.Sav matches neither file exactly. A.SAV is chosen because 'A' (65) sorts before 'a' (97).
  ASSERT_TRUE(FileResolveName("SAVE\\A.Sav", 0, path));
  EXPECT_EQ(path, "SAVE/A.SAV");  // the smallest name of the matches
}

TEST_F(FileTest, ConfinedNamesMayNotClimbOutOfTheirFolder) {
  std::string path = "unchanged";
  for (const char* refused : {"..\\SAVE\\X.SAV", "SAVE\\..\\..\\X.SAV", "\\etc\\passwd", "/etc/passwd",
                              "C:\\X.SAV", "SAVE/../../X.SAV", "", ".\\"}) {
    EXPECT_FALSE(FileResolveName(refused, FILE_NAME_CONFINED, path)) << refused;
  }
  // A refused name leaves the output string as it was.
  EXPECT_EQ(path, "unchanged");
  EXPECT_EQ(FileOpen("..\\X.SAV", FILE_NAME_CONFINED), 0);
  EXPECT_EQ(FileCreate("..\\X.SAV", FILE_NAME_CONFINED), 0);
  EXPECT_FALSE(fs::exists(dir_.parent_path() / "X.SAV"));

  // Two dots inside a name, as in A..B.SAV, are not a step to the parent, and a single dot stays
  // in the same folder.
  for (const char* allowed : {"SAVE\\A.SAV", ".\\SAVE\\A..B.SAV", "SCENARIO\\.\\X.SCN"}) {
    EXPECT_TRUE(FileResolveName(allowed, FILE_NAME_CONFINED, path)) << allowed;
  }
  // Without the flag, the programs' own names may say what they need.
  EXPECT_TRUE(FileResolveName("\\DRV\\VESA480.DLL", 0, path));
  EXPECT_EQ(path, "/DRV/VESA480.DLL");
}

// Only the base of the last part is cut to 8 characters: LONGNAME12.SAV becomes LONGNAME.SAV,
// while the 14-character folder name stays whole.
TEST_F(FileTest, EightThreeCutShortensTheBaseName) {
  std::string path;
  struct Case {
    const char* name;
    const char* expect;
  } cases[] = {
      {"SAVE\\LONGNAME12.SAV", "SAVE/LONGNAME.SAV"},
      {"SAVE\\EIGHTCHR.SAV", "SAVE/EIGHTCHR.SAV"},
      {"SAVE\\NINECHARS", "SAVE/NINECHAR"},
      {"LONGFOLDERNAME\\A.SAV", "LONGFOLDERNAME/A.SAV"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(FileResolveName(c.name, FILE_NAME_83, path)) << c.name;
    EXPECT_EQ(path, c.expect) << c.name;
  }
}

TEST_F(FileTest, SafeSaveReplacesTheOldFileOnlyWhenEveryWriteSucceeded) {
  Put("SAVE/GAME1.SAV", "old contents");

  // A failed write: the old file stays, the temporary file goes.
  int16_t h = FileCreateSafe("save\\game1.sav");
  ASSERT_GT(h, 0);
  {
    support::FileSizeLimit limit(4096);
    std::vector<char> block(10000, 'n');
    FileWrite(h, block.data(), static_cast<int32_t>(block.size()));
  }
  EXPECT_EQ(gFileWriteError, 1);
  EXPECT_EQ(FileCommit(h), 0);
  EXPECT_EQ(Get("SAVE/GAME1.SAV"), "old contents");
  EXPECT_EQ(Listing("SAVE"), std::vector<std::string>{"GAME1.SAV"});

  // A save begun while the flag is still set is refused as well.
  h = FileCreateSafe("SAVE\\GAME1.SAV");
  // The flag is still 1 from the save above, so this write is skipped, and the commit must fail or
  // it would replace the old file with an empty one.
  FileWrite(h, "skipped", 7);
  EXPECT_EQ(FileCommit(h), 0);
  EXPECT_EQ(Get("SAVE/GAME1.SAV"), "old contents");

  // Closing instead of committing abandons the save.
  gFileWriteError = 0;
  h = FileCreateSafe("SAVE\\GAME1.SAV");
  FileWrite(h, "abandoned", 9);
  FileClose(h);
  EXPECT_EQ(gFileWriteError, 0);
  EXPECT_EQ(Get("SAVE/GAME1.SAV"), "old contents");

  // A complete save replaces it.
  h = FileCreateSafe("SAVE\\GAME1.SAV");
  FileWrite(h, "new ", 4);
  FileWrite(h, "contents", 8);
  EXPECT_EQ(FileCommit(h), 1);
  EXPECT_EQ(gFileWriteError, 0);
  EXPECT_EQ(Get("SAVE/GAME1.SAV"), "new contents");
  EXPECT_EQ(Listing("SAVE"), std::vector<std::string>{"GAME1.SAV"});
  EXPECT_EQ(FileCommit(h), 0);  // the handle is gone

  // A new file is created with the name as written.
  gFileWriteError = 0;
  h = FileCreateSafe("SAVE\\Second.Sav");
  FileWrite(h, "2", 1);
  EXPECT_EQ(FileCommit(h), 1);
  EXPECT_EQ(Get("SAVE/Second.Sav"), "2");
  // A missing folder is not created on the way; the result is handle 0, as with FileCreate.
  EXPECT_EQ(FileCreateSafe("NODIR\\X.SAV"), 0);
}

// The path is cut at its last backslash only. Without one nothing is cut, so game.exe and the path
// with forward slashes keep the program name as if it were a folder.
TEST(VidDriverPath, CutsTheUpperCasedProgramPathAndAppendsTheDriver) {
  struct Case {
    const char* program;
    const char* expect;
  } cases[] = {
      {"c:\\games\\prog\\game.exe", "C:\\GAMES\\PROG\\DRV\\VESA480.DLL"},
      {"game.exe", "GAME.EXE\\DRV\\VESA480.DLL"},
      {"/opt/Corvane/corvane", "/OPT/CORVANE\\DRV\\VESA480.DLL"},
      {"\\game.exe", "\\DRV\\VESA480.DLL"},
  };
  for (const Case& c : cases) {
    char out[128];
    EXPECT_EQ(VidDriverPath(c.program, "VESA480.DLL", out, sizeof out), out);
    EXPECT_STREQ(out, c.expect) << c.program;
  }
  char small[10];
  // Ten bytes hold 9 characters and the terminator, so C:\GAMES\DRV\VESA480.DLL stops after its
  // second backslash.
  VidDriverPath("c:\\games\\game.exe", "VESA480.DLL", small, sizeof small);
  EXPECT_STREQ(small, "C:\\GAMES\\");
}

}  // namespace
