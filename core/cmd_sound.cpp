// The CONTROLS commands of sound and time: SOUND CONTROL, GAME SPEED and
// PAUSE GAME.
#include "core/cmd.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/world/activity.h"
#include "core/world/rand.h"
#include "core/world/world.h"
#include "platform/ui_common.h"
#include "sound/qim.h"

namespace {

constexpr int32_t kTitleFont = 1;
constexpr int32_t kPan = 64;
constexpr int32_t kSfxGameSpeed = 24;
constexpr int32_t kSfxShellsHurried = 48;
constexpr int32_t kSfxContactPauseEnd = 95;
constexpr int32_t kSfxVoicePauseFirst = 60;  // 60..63
constexpr int32_t kVoicePauseCount = 4;
// The bit of gHoldFlags that PAUSE GAME tests and sets.
constexpr int8_t kHoldPause = 1;

// SOUND CONTROL: three OFF / ON groups, the item index the switch's value.
RadioItem gSoundItems[2] = {{28, 75, "OFF", 0, 0}, {28, 60, "ON", 0, 0}};
RadioItem gMusicItems[2] = {{108, 75, "OFF", 0, 0}, {108, 60, "ON", 0, 0}};
RadioItem gVoiceItems[2] = {{188, 75, "OFF", 0, 0}, {188, 60, "ON", 0, 0}};
CtlButton gSoundOk{{nullptr, CTL_BUTTON}, 101, 100, 58, "OK", CmdOk, 0, 0, 0};
CtlRadioGroup gVoiceGroup{{&gSoundOk, CTL_RADIO_GROUP}, 2, gVoiceItems, UiVoiceValue};
CtlFrame gVoiceFrame{{&gVoiceGroup, CTL_FRAME}, 175, 45, 240, 95, "VOICE"};
CtlRadioGroup gMusicGroup{{&gVoiceFrame, CTL_RADIO_GROUP}, 2, gMusicItems, UiMusicValue};
CtlFrame gMusicFrame{{&gMusicGroup, CTL_FRAME}, 95, 45, 160, 95, "MUSIC"};
CtlRadioGroup gSoundGroup{{&gMusicFrame, CTL_RADIO_GROUP}, 2, gSoundItems, UiSoundValue};
CtlFrame gSoundFrame{{&gSoundGroup, CTL_FRAME}, 15, 45, 80, 95, "SOUND"};
CtlLabel gSoundTitle{{&gSoundFrame, CTL_LABEL}, 50, 11, "SOUND CONTROL", kTitleFont, 0};

// GAME SPEED: the levels 0..3.
RadioItem gSpeedItems[4] = {
    {38, 25, "1", 0, 0}, {38, 40, "2", 0, 0}, {38, 55, "3", 0, 0}, {38, 70, "A", 0, 0}};
CtlButton gSpeedOk{{nullptr, CTL_BUTTON}, 26, 102, 58, "OK", CmdOk, 0, 0, 0};
// The item index is the level itself: "1" is 0, "2" is 1, "3" is 2 and "A" is 3.
CtlRadioGroup gSpeedGroup{{&gSpeedOk, CTL_RADIO_GROUP}, 4, gSpeedItems, UiGameSpeedValue};
CtlFrame gSpeedFrame{{&gSpeedGroup, CTL_FRAME}, 15, 15, 90, 90, "GAME SPEED"};

}  // namespace

Dialog gSoundDialog{170, 100, 260, 130, &gSoundTitle, nullptr, nullptr};
Dialog gGameSpeedDialog{200, 100, 110, 130, &gSpeedFrame, nullptr, nullptr};

uint8_t gContactPause = 0;

void CmdSound() {
  // Read before the dialog, since the old value is needed below to tell music just turned on from
  // music already playing.
  const bool musicWasOn = gMusicOn != 0;
  gDlgScratch[2] = gSoundOn;
  gDlgScratch[3] = gMusicOn;
  gDlgScratch[4] = gVoiceOn;
  // The result is not looked at: whatever the scratch slots hold when the dialog closes becomes
  // the new setting.
  DlgRunModal(&gSoundDialog);
  gSoundOn = gDlgScratch[2] != 0 ? 1 : 0;
  gMusicOn = gDlgScratch[3] != 0 ? 1 : 0;
  gVoiceOn = gDlgScratch[4] != 0 ? 1 : 0;
  // Spoken reports are sound effects: without effects there are none. Alt+A
  // may still turn them on again.
  if (gSoundOn == 0) gVoiceOn = 0;
  // Off stops the music even if it was off before. Battle music starts only on a change from off
  // to on, so closing the dialog with music left on does not restart it.
  if (gMusicOn == 0) QimStopMusic(QIM_MUSIC_CD);
  else if (!musicWasOn) SessionBattleMusic();
}

void CmdTime() {
  SndPlayEffect(kSfxGameSpeed, kPan, kPan);
  // Slot 2 also serves the SOUND switch, so each command must load it before opening its own
  // dialog.
  gDlgScratch[2] = gTimeLevel;
  DlgRunModal(&gGameSpeedDialog);
  gTimeLevel = static_cast<int16_t>(gDlgScratch[2]);
  // Only the levels shown as "3" and "A" pass this test, and the effect plays even if the level
  // was not changed.
  if (gActivityFlags[ACTIVITY_SHELLS] != 0 && gTimeLevel > 1) SndPlayEffect(kSfxShellsHurried, kPan, kPan);
}

void CmdPause() {
  // The range test relies on the briefing stations having consecutive numbers; while one is
  // requested, the command does nothing.
  if (gStationRequested >= STATION_BRIEF_SHIPS && gStationRequested <= STATION_BRIEF_TORPS) return;
  // The message-pause and map-entry bits go either way.
  gHoldFlags = (gHoldFlags & kHoldPause) == 0 ? kHoldPause : 0;
  // Cleared after one use, so later pauses skip this effect until a new contact sets the flag.
  if (gContactPause != 0) {
    SndPlayEffect(kSfxContactPauseEnd, kPan, kPan);
    gContactPause = 0;
  }
  // Plays on resuming as well as on pausing, as the new hold state is not tested.
  if (gVoiceOn != 0) SndPlayEffect(kSfxVoicePauseFirst + RandBelow(kVoicePauseCount), kPan, kPan);
}
