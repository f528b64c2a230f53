// The game program's entry.

#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/fatal.h"
#include "core/menu_main.h"
#include "core/msgbar.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/startup.h"
#include "core/title.h"
#include "core/ui_helpers.h"
#include "core/world/cust.h"
#include "core/world/scen.h"
#include "core/world/shipinit.h"
#include "core/world/world.h"
#include "platform/cursor.h"
#include "platform/file.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/mem.h"
#include "platform/vid.h"
#include "sound/qim.h"

namespace {

constexpr int32_t kTitleTrack = 2;

// The module file in DRV/: the window host unless PLEXA_DRIVER names
// another. A name that is no bare 8.3 file name is refused, so the run ends
// as with a missing driver.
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

// The program's own path, as DOS gave it in the first word: the file the
// process runs from, else the word as typed.
void ProgramPath(const char* word, char* out, size_t outSize) {
  const ssize_t n = ::readlink("/proc/self/exe", out, outSize - 1);
  if (n > 0) {
    out[n] = '\0';
    return;
  }
  std::snprintf(out, outSize, "%s", word != nullptr ? word : "");
}

void UpperCase(char* word) {
  for (; *word != '\0'; ++word) {
    if (*word >= 'a' && *word <= 'z') *word = static_cast<char>(*word - 'a' + 'A');
  }
}

void QuitToDos(void* /*user*/) { GameFatalExit(FATAL_GAME_OVER); }

[[noreturn]] void GameMain(int wordCount, char** words) {
  for (int i = 1; i < wordCount; ++i) {
    UpperCase(words[i]);
    if (std::strcmp(words[i], "NOMUSIC") == 0) gMusicOn = 0;
    if (std::strcmp(words[i], "NOSOUND") == 0) gSoundOn = 0;
  }

  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);

  char program[PATH_MAX];
  char driverPath[PATH_MAX + VID_DRIVER_FILE_BYTES + 8];
  ProgramPath(wordCount > 0 ? words[0] : nullptr, program, sizeof program);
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
  host->setQuitHandler(QuitToDos, nullptr);
  MemSetFreeQuery(host->freeMemory);
  GameInstallFatalExit();
  VidBindDriver(host->video);
  GameStartup();

  if (gMusicOn != 0) QimPlayMusic(kTitleTrack, QIM_MUSIC_CD);
  MsgBarInit();
  GameTitle();

  InpSetMousePos(600, 360);
  InpEnableCursor(-1);
  InpShowCursor(-1);
  GameCursorNormal();

  gVolume = 100;
  for (int32_t slot = 0; slot < kMaxShips; ++slot) ShipClearArrays(slot);
  CustSetDefaults();
  gUseScenarioSettings = 1;

  // Every session ends back here, at the main menu; EXIT TO DOS leaves
  // through the exit routine.
  for (;;) {
    MsgBarClear();
    gSessionState = 0;
    GameChooseBattle();
    SessionRun();
  }
}

}  // namespace

int main(int argc, char** argv) { GameMain(argc, argv); }
