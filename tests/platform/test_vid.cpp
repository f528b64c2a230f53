// The video driver binding, the module loader, and the game's start-up as
// far as the driver.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/host/host.h"
#include "platform/host/host_screen.h"
#include "platform/kit_module.h"
#include "platform/vid.h"

namespace {

ScreenInfo gFakeInfo{640, 480};
int gFrames = 0;
const ScreenInfo* FakeInfo() { return &gFakeInfo; }
int32_t FakeFrame() { return ++gFrames; }
int32_t Nothing() { return 0; }

TEST(Vid, BindCopiesTheTableOnce) {
  VideoDriverTable table{};
  table.info = FakeInfo;
  table.waitFrame = FakeFrame;
  VidBindDriver(&table);
  table.waitFrame = Nothing;  // the copy does not follow the module's table
  gFrames = 0;
  gVidTable.waitFrame();
  EXPECT_EQ(gFrames, 1);
  EXPECT_EQ(gVidTable.info()->height, 480);
  // The name is slot 0's record read as text, never past the record.
  EXPECT_STREQ(VidDriverName(&table), "\x80\x02");
  gFakeInfo = {0x41414141, 0x42424242};
  EXPECT_STREQ(VidDriverName(&table), "AAAABBBB");
  gFakeInfo = {640, 480};
}

TEST(Vid, NarrowStripStepsThroughTheBitmapByItsWidth) {
  HostScreen screen;
  HostScreenInit(screen, 640, 480);
  std::vector<uint8_t> pixels(100 * 3);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i % 251);
  Bitmap bitmap{pixels.data(), 99, 2, 0, 0};
  HostScreenPutBitmap(screen, &bitmap, 10, 20, 49, 22);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 40; ++x) {
      ASSERT_EQ(screen.pixels[(20 + y) * 640 + 10 + x], pixels[y * 100 + x]) << x << "," << y;
    }
    EXPECT_EQ(screen.pixels[(20 + y) * 640 + 50], 0);
  }
  // A rectangle past the screen's edge moves only what lies on the screen.
  HostScreenPutBitmap(screen, &bitmap, 600, 478, 699, 480);
  EXPECT_EQ(screen.pixels[479 * 640 + 639], pixels[100 + 39]);
  // A view's rectangle goes to the same place on the screen.
  std::vector<uint8_t> back(640 * 480, 7);
  Bitmap backBuffer{back.data(), 639, 479, 0, 0};
  View view{&backBuffer, 300, 200, 309, 209};
  HostScreenPutViewRect(screen, &view, 300, 200, 309, 209);
  EXPECT_EQ(screen.pixels[200 * 640 + 300], 7);
  EXPECT_EQ(screen.pixels[209 * 640 + 309], 7);
  EXPECT_EQ(screen.pixels[210 * 640 + 309], 0);
}

TEST(KitModule, LoadsSharedObjectsOnly) {
  const std::string dir = std::string(CORVANE_GAME_DIR) + "/DRV/";
  const std::string junk = ::testing::TempDir() + "junk.dll";
  std::ofstream(junk) << "MZ not a module";
  EXPECT_EQ(KitLoadLxModule(junk.c_str(), "MZ not a module", 15, 5), nullptr);
  EXPECT_EQ(HostLoadModule(junk.c_str()), nullptr);
  EXPECT_EQ(HostLoadModule((dir + "NOSUCH.DLL").c_str()), nullptr);
  // Names resolve as DOS names do: any case, backslashes.
  std::string dos = std::string(CORVANE_GAME_DIR) + "\\drv\\headless.dll";
  ::setenv("PLEXA_SCRIPT", "", 1);
  ::unsetenv("PLEXA_LOG");
  const HostInterface* host = HostLoadModule(dos.c_str());
  ASSERT_NE(host, nullptr) << "build the headless_driver target first";
  EXPECT_EQ(host->video->info()->width, 640);
}

// Runs a command under sh; its exit status, and its standard output in out.
// Runs the command with its output captured in a file of its own, since
// the tests of this file may run side by side.
int RunCommand(const std::string& command, std::string& out) {
  char file[] = "/tmp/corvane_out_XXXXXX";
  const int fd = ::mkstemp(file);
  if (fd < 0) return -1;
  ::close(fd);
  const int raw = std::system((command + " > " + file).c_str());
  std::ifstream in(file, std::ios::binary);
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  ::unlink(file);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(CorvaneStart, MissingDriverPrintsItsLineAndExitsWithOne) {
  char tmpl[] = "/tmp/corvane_nodrv_XXXXXX";
  const std::string dir = ::mkdtemp(tmpl);
  ASSERT_EQ(std::system(("cp " + std::string(CORVANE_GAME_DIR) + "/corvane " + dir + "/").c_str()), 0);
  std::string out;
  EXPECT_EQ(RunCommand("cd " + dir + " && env -u PLEXA_DRIVER ./corvane NOSOUND", out), 1);
  EXPECT_EQ(out, "Missing\tor invalid Plexa driver\n");
  // A driver name that climbs out of DRV/ is no driver.
  EXPECT_EQ(RunCommand("PLEXA_DRIVER=../corvane " + std::string(CORVANE_GAME_DIR) + "/corvane", out), 1);
  EXPECT_EQ(out, "Missing\tor invalid Plexa driver\n");
  std::system(("rm -rf " + dir).c_str());
}

TEST(CorvaneStart, BindsTheHeadlessDriverAndEndsThroughTheFatalExit) {
  const std::string script = ::testing::TempDir() + "corvane_bind_script.txt";
  std::ofstream(script) << "wait 10\n";
  std::string out;
  const std::string dir = CORVANE_GAME_DIR;
  EXPECT_EQ(RunCommand("cd " + dir + " && PLEXA_DRIVER=headless.dll PLEXA_SCRIPT=" + script + " ./corvane", out), 0);
  EXPECT_EQ(out,
            "\n  Driver name: headless.dll\nScreen width: 640\nScreen height: 480\n"
            "Halverin 2026\r\nBrellwick\r\nCorvane\r\nVersion 1.0\r\nGAME OVER\r\n");
}

}  // namespace
