// The MESSAGES command: the message bar's PAUSE and SOUND switches and its
// DELAY in seconds, edited in place and put back on CANCEL.
#include <cstdio>
#include <cstdlib>

#include "core/cmd.h"
#include "core/msg.h"

namespace {

constexpr int32_t kTitleFont = 1;
constexpr int32_t kDelayMin = 1;
constexpr int32_t kDelayMax = 9;

int32_t ClampDelay(int32_t seconds) {
  return seconds < kDelayMin ? kDelayMin : seconds > kDelayMax ? kDelayMax : seconds;
}

void WriteDelay(int32_t seconds) {
  std::snprintf(gCmdMsgDelayText, sizeof gCmdMsgDelayText, "%d", static_cast<int>(ClampDelay(seconds)));
}

// The switches are stored as -1 (ON) or 0 and shown as items 1 or 0.
int32_t Switch(int16_t& stored, int32_t set, int32_t value) {
  if (set != 0) stored = value != 0 ? -1 : 0;
  return stored != 0 ? 1 : 0;
}

RadioItem gPauseItems[2] = {{26, 61, "OFF", 0, 0}, {26, 76, "ON", 0, 0}};
RadioItem gSoundItems[2] = {{111, 61, "OFF", 0, 0}, {111, 76, "ON", 0, 0}};
CtlButton gMsgCancel{{nullptr, CTL_BUTTON}, 24, 137, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlButton gMsgOk{{&gMsgCancel, CTL_BUTTON}, 105, 137, 58, "OK", CmdOk, 0, 0, 0};
CtlLabel gSecondsLabel{{&gMsgOk, CTL_LABEL}, 120, 120, "SECONDS", 0, 0};
CtlField gDelayField{{&gSecondsLabel, CTL_NUMBER_FIELD}, 77, 116, 25, sizeof gCmdMsgDelayText,
                     gCmdMsgDelayText, CmdMsgDelay, 0, 0, 0, 0, 0, nullptr};
CtlLabel gDelayLabel{{&gDelayField, CTL_LABEL}, 31, 120, "DELAY:", 0, 0};
CtlRadioGroup gSoundGroup{{&gDelayLabel, CTL_RADIO_GROUP}, 2, gSoundItems, CmdMsgSound};
CtlFrame gSoundFrame{{&gSoundGroup, CTL_FRAME}, 100, 47, 160, 94, "SOUND"};
CtlRadioGroup gPauseGroup{{&gSoundFrame, CTL_RADIO_GROUP}, 2, gPauseItems, CmdMsgPause};
CtlFrame gPauseFrame{{&gPauseGroup, CTL_FRAME}, 15, 47, 75, 94, "PAUSE"};
CtlLabel gMsgTitle{{&gPauseFrame, CTL_LABEL}, 39, 13, "MESSAGES", kTitleFont, 0};

}  // namespace

char gCmdMsgDelayText[2] = "1";
Dialog gMessagesDialog{130, 110, 190, 170, &gMsgTitle, nullptr, nullptr};

int32_t CmdMsgPause(int32_t set, Control*, int32_t value) { return Switch(gMsgOptions.pause, set, value); }
int32_t CmdMsgSound(int32_t set, Control*, int32_t value) { return Switch(gMsgOptions.sound, set, value); }

void CmdMsgDelay(Control*, int32_t step) { WriteDelay(std::atoi(gCmdMsgDelayText) + step); }

void CmdMessages() {
  const MsgOptions saved = gMsgOptions;
  // The field holds one digit: a delay beyond it shows clamped.
  WriteDelay(gMsgOptions.delay);
  if (DlgRunModal(&gMessagesDialog) == DLG_RESULT_CANCEL) {
    gMsgOptions = saved;
    return;
  }
  gMsgOptions.delay = static_cast<int16_t>(std::atoi(gCmdMsgDelayText));
}
