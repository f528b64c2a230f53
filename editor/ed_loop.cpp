// The entry after the host is bound, and the frame loop: music, input,
// the screen switch, the current screen's update, and the pace of about six
// frames a second.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/fatal.h"
#include "core/world/rand.h"
#include "core/ui_helpers.h"
#include "editor/ed_file.h"
#include "editor/ed_input.h"
#include "editor/ed_main.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "platform/fatal.h"
#include "platform/file.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/mem.h"
#include "platform/vid.h"
#include "sound/qim.h"

namespace {

constexpr uint32_t kFrameCs = 16;

// The module file in DRV/: the window host unless PLEXA_DRIVER names
// another; a name that is no bare 8.3 file name counts as a missing driver.
bool ChooseDriverFile(char* file) {
  const char* chosen = std::getenv("PLEXA_DRIVER");
  if (chosen == nullptr || chosen[0] == '\0') chosen = "VESA480.DLL";
  if (std::strlen(chosen) >= VID_DRIVER_FILE_BYTES || std::strpbrk(chosen, "/\\:") != nullptr ||
      std::strcmp(chosen, "..") == 0 || std::strcmp(chosen, ".") == 0) {
    return false;
  }
  std::strcpy(file, chosen);
  return true;
}

// The host module beside the program; the run ends here without one.
void BindHost() {
  char program[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", program, sizeof program - 1);
  program[n > 0 ? n : 0] = '\0';
  char driverPath[PATH_MAX + VID_DRIVER_FILE_BYTES + 8];
  const HostInterface* host = nullptr;
  if (ChooseDriverFile(gVidDriverFile)) {
    VidDriverPath(program, gVidDriverFile, driverPath, sizeof driverPath);
    host = HostLoadModule(driverPath);
  }
  if (host == nullptr) {
    HostConsoleWrite("Missing\tor invalid Plexa driver\n");
    HostExitProcess(1);
  }
  HostBind(host);
  host->setQuitHandler([](void*) { EdFatalExit(FATAL_GAME_OVER); }, nullptr);
  MemSetFreeQuery(host->freeMemory);
  FatalSetExitRoutine([](int32_t code) { EdFatalExit(code); });
  VidBindDriver(host->video);
}

}  // namespace

void EdStartRandomMusic() {
  const int32_t track = RandBelow(4) == 1 ? 9 + RandBelow(3) : 3 + RandBelow(4);
  QimPlayMusic(track, QIM_MUSIC_CD);
}

void EdMain(int32_t count, char** words) {
  gEdMusicOn = 1;
  gEdSoundOn = 1;
  gEdOverlay = 0;
  EdParseOptions(count, words);
  MemArenaInit(MEM_EDITOR_BLOCKS, MEM_EDITOR_REQUIRED_TEXT);
  BindHost();
  gEdFrameStart = InpClockCs();
  EdStartup();
  std::snprintf(gEdScenarioName, sizeof gEdScenarioName, "%s", "UNNAMED");
  EdTitle();
  gEdMapId = 0;
  EdScenarioReset();
  gEdScreenRequest = EDSCREEN_BASE;
  EdScreenEnter();
  gEdScreen = EDSCREEN_BASE;
  if (gEdMusicOn != 0) EdStartRandomMusic();
  for (;;) EdFrame();
}

void EdFrame() {
  if (gEdMusicOn != 0 && !QimIsMusicPlaying(QIM_MUSIC_CD)) EdStartRandomMusic();
  gEdFrameStart = InpClockCs();
  EdPumpEvents();
  EdScreenSwitch();
  while (ClockElapsed(gEdFrameStart) < kFrameCs) {
  }
}
