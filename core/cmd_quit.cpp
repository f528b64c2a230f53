// QUIT: the question that ends the scenario, apart from the FILES dialogs
// that the editor shares, since it is the one that reaches the session.
#include "core/cmd.h"
#include "core/session.h"
#include "platform/dlg.h"

void CmdQuit() {
  constexpr int32_t kAnswerYes = 2;
  if (DlgRunModal(&gQuitDialog) != kAnswerYes) return;
  gSessionState = gSessionState == SESSION_GAME_OVER ? SESSION_LEAVE_REVIEW : SESSION_GAME_OVER;
}
