// The SDL2 host module, loaded from the game folder as the program loads
// it, on SDL's dummy video and audio drivers.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/host/host.h"

namespace {

// Both SDL driver variables must be set before the module opens its devices, so that the test
// needs no display or sound card. It then goes through the host table in the order a program
// would: open, enter the mode, draw, poll, close the audio and leave the mode.
TEST(HostSdl, EntersTheModePresentsPollsAndLeaves) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string path = std::string(CORVANE_GAME_DIR) + "/DRV/VESA480.DLL";
  // RTLD_NOW resolves all function symbols at once, so a missing one fails here with a dlerror()
  // text and not at a later call.
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << "build the sdl_driver target first: " << ::dlerror();
  const auto open = reinterpret_cast<HostOpenFn>(::dlsym(module, HOST_ENTRY_SYMBOL));
  ASSERT_NE(open, nullptr);
  // A version the module does not offer must be refused with null, before the caller reads a table
  // of another layout.
  EXPECT_EQ(open(HOST_INTERFACE_VERSION + 1), nullptr);
  const HostInterface* host = open(HOST_INTERFACE_VERSION);
  ASSERT_NE(host, nullptr);
  ASSERT_EQ(host->size, sizeof(HostInterface));

  const VideoDriverTable* video = host->video;
  EXPECT_EQ(video->info()->width, 640);
  EXPECT_EQ(video->info()->height, 480);
  video->enterMode();

  const uint8_t red[3] = {63, 0, 0};
  video->setColour(1, red);
  uint8_t back[3] = {};
  video->getColour(1, back);
  EXPECT_EQ(std::vector<uint8_t>(back, back + 3), std::vector<uint8_t>(red, red + 3));

  std::vector<uint8_t> pixels(32 * 8, 1);
  Bitmap strip{pixels.data(), 31, 7, 0, 0};
  // The corners are inclusive: 100 to 131 is 32 columns and 100 to 107 is 8 rows, matching the
  // bitmap.
  video->putBitmap(&strip, 100, 100, 131, 107);
  std::vector<uint8_t> read(32 * 8, 0);
  Bitmap copy{read.data(), 31, 7, 0, 0};
  video->getScreen(&copy, 100, 100, 131, 107);
  EXPECT_EQ(read, pixels);

  EXPECT_EQ(host->mouseReset(), -1);
  host->mouseSetHandler(31, [](void*, int32_t, int32_t, int32_t, int32_t) {}, nullptr);
  host->mouseSetPosition(600, 360);
  static int pulls = 0;
  pulls = 0;
  EXPECT_EQ(host->audioOpen(22050, [](void*, uint8_t* s, int32_t n) { std::fill(s, s + n, uint8_t{128}); ++pulls; },
                            nullptr),
            22050);
  const uint32_t cs = host->timeOfDayCs();
  EXPECT_LT(cs, HOST_CS_PER_DAY);
  ASSERT_NE(host->idle, nullptr);
  for (int i = 0; i < 5; ++i) {
    host->poll();
    host->idle();
    video->waitFrame();
  }
  EXPECT_GT(pulls, 0);
  EXPECT_EQ(host->keyRead(), -1);
  // This host uses the real clock, so only a lower bound can be tested; the value is in seconds
  // since 1970.
  EXPECT_GT(host->calendarSeconds(), 1600000000);
  EXPECT_GT(host->freeMemory(), 0u);
  int32_t drives = 0, first = -1;
  host->cdInstallCheck(&drives, &first);
  EXPECT_EQ(drives, 1);
  host->audioClose();
  video->leaveMode();
}

}  // namespace
