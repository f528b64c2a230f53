// How long the shown message stays up, and holds the game with the PAUSE
// option.
#include "core/msg.h"
#include "core/msgbar.h"
#include "core/session.h"

namespace {

constexpr int8_t kHoldPause = 1;
constexpr int8_t kHoldMessage = 2;
constexpr int32_t kCsPerDay = 24 * 60 * 60 * 100;

}  // namespace

int32_t MsgPauseSecondsLeft() {
  if ((gHoldFlags & kHoldPause) != 0 || (gMsgBarFlags[0] & kMsgBarRecalled) != 0) return 1;
  if ((gHoldFlags & kHoldMessage) != 0 && gMsgOptions.delay == 0) return 1;
  // The clock starts again at midnight; an interval across it still counts
  // its real length, so a message never stays up (and holds the game) for a
  // day.
  int32_t elapsed = static_cast<int32_t>(ClockNowCs()) - gMsgShownAt;
  if (elapsed < 0 && gMsgShownAt > 0) elapsed += kCsPerDay;
  if (elapsed < 0) elapsed = 0;
  return gMsgOptions.delay - elapsed / 100;
}
