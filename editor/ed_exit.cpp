// The exit routine, the option words and the effect player.
#include <cstdio>
#include <cstring>

#include "core/fatal.h"
#include "editor/ed_main.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/vid.h"
#include "sound/qim.h"

uint8_t gEdMusicOn = 1;
uint8_t gEdSoundOn = 1;
int32_t gEdOverlay = 0;
int32_t gEdVolume = 127;
int16_t gEdStartupCount = 0;
int16_t gEdGlobalError = 0;
uint32_t gEdFrameStart = 0;

namespace {

void ConsoleLine(const char* text) {
  char line[80];
  std::snprintf(line, sizeof line, "%s\r\n", text);
  HostConsoleWrite(line);
}

// Changes the word in place, so it must be writable; only a to z are touched.
void UpperCase(char* word) {
  for (; *word != '\0'; ++word) {
    if (*word >= 'a' && *word <= 'z') *word = static_cast<char>(*word - 'a' + 'A');
  }
}

}  // namespace

void EdParseOptions(int32_t count, char** words) {
  for (int32_t i = 0; i < count; ++i) {
    if (words[i] == nullptr) continue;
    UpperCase(words[i]);
    // The words are already upper-cased, so any letter case matches. A word that fits no option is
    // ignored.
    if (std::strcmp(words[i], "NOMUSIC") == 0) gEdMusicOn = 0;
    if (std::strcmp(words[i], "NOSOUND") == 0) gEdSoundOn = 0;
    if (std::strcmp(words[i], "XOV") == 0) gEdOverlay = -1;
  }
}

void EdPlaySound(int32_t id, int32_t pan, int32_t) {
  if (gEdSoundOn != 0) QimPlaySound(id, gEdVolume, pan);
}

// Input, the display mode and the sound are shut down before the closing lines go to the console.
// A code of 0 skips the two counters.
void EdFatalExit(int32_t code) {
  InpSetFlags(0);
  InpMouseReset();
  // The entry is null when no display driver is set, and then there is no mode to leave.
  if (gVidTable.leaveMode != nullptr) gVidTable.leaveMode();
  QimStopMusic(QIM_MUSIC_CD);
  QimShutdown();
  ConsoleLine(GameCreditLine(0));
  ConsoleLine(GameCreditLine(1));
  ConsoleLine(kEdTitle);
  ConsoleLine(GAME_VERSION);
  if (code != 0) {
    char line[48];
    std::snprintf(line, sizeof line, "initCOUNT =\t%d\r\n", gEdStartupCount);
    HostConsoleWrite(line);
    std::snprintf(line, sizeof line, "GlobalError\t= %d\r\n", gEdGlobalError);
    HostConsoleWrite(line);
  }
  gEdStartupCount = -1;
  const char* text = GameFatalText(code);
  // A code without a text prints an empty line, as a null must not reach the %s in ConsoleLine.
  ConsoleLine(text != nullptr ? text : "");
  // The process result is 0 for every code; a failure shows only in the text.
  HostExitProcess(0);
}
