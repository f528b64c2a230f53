// The game program's entry.

#include <cstdint>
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
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/mem.h"
#include "platform/vid.h"
#include "sound/qim.h"

namespace {

constexpr int32_t kTitleTrack = 2;

// Upper-cases in place, changing only a to z, so digits and punctuation in a command word stay as
// they are.
void UpperCase(char* word) {
  for (; *word != '\0'; ++word) {
    if (*word >= 'a' && *word <= 'z') *word = static_cast<char>(*word - 'a' + 'A');
  }
}

void QuitToDos(void* /*user*/) { GameFatalExit(FATAL_GAME_OVER); }

[[noreturn]] void GameMain(int wordCount, char** words) {
  // words[0] is left alone because the driver loader below gets it. The switches are matched after
  // upper-casing, so "nomusic" works like "NOMUSIC", and other words are ignored.
  for (int i = 1; i < wordCount; ++i) {
    UpperCase(words[i]);
    if (std::strcmp(words[i], "NOMUSIC") == 0) gMusicOn = 0;
    if (std::strcmp(words[i], "NOSOUND") == 0) gSoundOn = 0;
  }

  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);

  // The driver record comes first because the quit handler, the free-memory query and the video
  // binding below are all taken from it.
  const HostInterface* host = HostLoadProgramDriver(wordCount > 0 ? words[0] : nullptr);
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
  // Clears all kMaxShips slots, since no battle is loaded yet to say how many are in use.
  for (int32_t slot = 0; slot < kMaxShips; ++slot) ShipClearArrays(slot);
  CustSetDefaults();
  gUseScenarioSettings = 1;

  // Every session ends back here, at the main menu; EXIT TO DOS leaves
  // through the exit routine.
  for (;;) {
    MsgBarClear();
    gSessionState = 0;
    // Returns only once a battle is loaded, so SessionRun has one to run.
    GameChooseBattle();
    SessionRun();
  }
}

}  // namespace

int main(int argc, char** argv) { GameMain(argc, argv); }
