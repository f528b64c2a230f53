// The program's entry and the frame loop: music, input, the screen switch,
// the current screen's update, and the pace of about six frames a second.
#include <cstdio>

#include "core/fatal.h"
#include "core/ui_helpers.h"
#include "core/world/rand.h"
#include "editor/ed_file.h"
#include "editor/ed_input.h"
#include "editor/ed_main.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "platform/fatal.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/mem.h"
#include "platform/vid.h"
#include "sound/qim.h"

namespace {

constexpr uint32_t kFrameCs = 16;

// The host module beside the program; the run ends there without one.
void BindHost(const char* programWord) {
  const HostInterface* host = HostLoadProgramDriver(programWord);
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
  BindHost(count > 0 ? words[0] : nullptr);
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
