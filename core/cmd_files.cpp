// The FILES commands: the CREDITS box and the two YES / NO questions that
// end the scenario or the program.
#include "core/cmd.h"
#include "platform/fatal.h"
#include "platform/ui_common.h"

namespace {

// Or'd with a capital letter to form a button's hot key code: 'N' is 0x4E, which gives 0xFF4E.
constexpr int32_t kHotKey = 0xFF00;
constexpr int32_t kTitleFont = 1;  // GUI_L
constexpr int32_t kAnswerYes = 2;

// Each control names the next by address, so a chain is written from its last control to its
// first, and the dialog record points at the one defined last.
CtlButton gCreditsOk{{nullptr, CTL_BUTTON}, 81, 75, 58, "OK", CmdOk, 0, 0, 0};
CtlLabel gCreditsMode{{&gCreditsOk, CTL_LABEL}, 8, 57, "32-BIT PROTECTED MODE", 0, 0};
CtlLabel gCreditsPublisher{{&gCreditsMode, CTL_LABEL}, 8, 40, "Halverin", 0, 0};
CtlLabel gCreditsDeveloper{{&gCreditsPublisher, CTL_LABEL}, 8, 23, "Brellwick", 0, 0};
CtlLabel gCreditsVersion{{&gCreditsDeveloper, CTL_LABEL}, 88, 8, "Version 1.0", 0, 0};
CtlLabel gCreditsVersionLabel{{&gCreditsVersion, CTL_LABEL}, 8, 8, "VERSION:", 0, 0};

// One pair of answers serves both questions.
CtlButton gAnswerNo{{nullptr, CTL_BUTTON}, 170, 40, 80, "\x0bNO", UiReturnNo, kHotKey | 'N', 0, 0};
// Both question titles link here, so moving a button or changing its key alters both dialogs.
CtlButton gAnswerYes{{&gAnswerNo, CTL_BUTTON}, 60, 40, 80, "\x0bYES", UiReturnYes, kHotKey | 'Y', 0, 0};
CtlLabel gExitTitle{{&gAnswerYes, CTL_LABEL}, 90, 11, "EXIT TO DOS", kTitleFont, 0};
CtlLabel gQuitTitle{{&gAnswerYes, CTL_LABEL}, 90, 11, "QUIT SCENARIO ?", kTitleFont, 0};

}  // namespace

Dialog gCreditsDialog{210, 100, 210, 100, &gCreditsVersionLabel, nullptr, nullptr};
Dialog gExitDialog{200, 100, 319, 70, &gExitTitle, nullptr, nullptr};
Dialog gQuitDialog{200, 100, 319, 70, &gQuitTitle, nullptr, nullptr};

void CmdCredits() { DlgRunModal(&gCreditsDialog); }

void CmdExitToDos() {
  // Any answer but YES falls through and the program carries on.
  if (DlgRunModal(&gExitDialog) == kAnswerYes) FatalExit(FATAL_GAME_OVER);
}
