// The start of a new battle from a scenario file: difficulty, side, picker;
// and the difficulty and side dialogs that the random battle shares.
#include "core/newgame.h"

#include "core/menu_main.h"
#include "core/snd.h"
#include "core/startup.h"
#include "core/world/world.h"
#include "platform/gfx.h"
#include "platform/ui_gui.h"

namespace {

constexpr int32_t kHotKey = 0xFF00;
constexpr const char* kPicture = ".\\ART\\WRAPPER3.PCX";
constexpr int32_t kSfxClose = 6;
constexpr int32_t kCentrePan = 64;
constexpr int32_t kAlliesItem = 0;
constexpr int32_t kAxisItem = 1;

int32_t GroupOk(Control* control, int32_t) { return CmdOk(control); }

// The item index is the difficulty stored in gDifficulty. \x0b stands before the hot-key letter,
// and the literal is split where that letter is also a hex digit: "\x0bB" would be read as one
// longer escape, while "\x0bI" ends by itself.
GroupItem gDiffItems[4] = {
    {26, 50, 130, "\x0b" "BEGINNER", -1, 1, -1, -1, kHotKey | 'B', 0},
    {26, 68, 130, "\x0bINTERMEDIATE", 0, 2, -1, -1, kHotKey | 'I', 0},
    {26, 86, 130, "\x0b" "ADVANCED", 1, 3, -1, -1, kHotKey | 'A', 0},
    {26, 104, 130, "\x0b" "EXPERT", 2, -1, -1, -1, kHotKey | 'E', 0},
};
// Each control points to the one defined before it, so the chain is built from its tail and the
// dialog is given the title bar as its head.
CtlButton gDiffCancel{{nullptr, CTL_BUTTON}, 63, 137, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlButtonGroup gDiffGroup{{&gDiffCancel, CTL_BUTTON_GROUP}, 4, gDiffItems, GroupOk, 0};
CtlFrame gDiffFrame{{&gDiffGroup, CTL_FRAME}, 14, 40, 167, 126, nullptr};
CtlTitleBar gDiffTitle{{&gDiffFrame, CTL_TITLE_BAR}, "DIFFICULTY", nullptr};

// The choice the difficulty dialog offers when it opens again.
int32_t gDiffOffered = 0;

void OfferPreviousDifficulty(Dialog* dialog) {
  // Set from the last confirmed choice, so a selection changed and then cancelled is not offered
  // again.
  gDiffGroup.current = gDiffOffered;
  dialog->redraw = -1;
}

GroupItem gSideItems[2] = {
    {29, 146, 130, "\x0b" "ALLIES", -1, -1, -1, 1, kHotKey | 'A', 0},
    {205, 146, 130, "A\x0bXIS", -1, -1, 0, -1, kHotKey | 'X', 0},
};

// Declared ahead because the flag areas need the function's address, while its body needs those
// areas and the button group.
int32_t FlagPressed(View* view, Dialog* dialog, Control* control, int32_t message, int32_t,
                    int32_t focus, InputEvent*);
int32_t FlagActivated(View*, Dialog*, Control* control, int32_t, InputEvent*) {
  return CmdOk(control);
}
// Flags 5 and 6 of the nation flags are the ALLIES and AXIS flags.
void DrawFlags(View* view, Control*) {
  if (gFlagShapes == nullptr) return;
  GfxDrawShape(view, gFlagShapes, 5, 24, 45);
  GfxDrawShape(view, gFlagShapes, 6, 200, 45);
}

// The flag areas have the same corners as gAxisFrame and gAlliesFrame below; move them together.
CtlArea gAxisFlag{{nullptr, CTL_AREA}, 184, 35, 356, 137, FlagPressed, FlagActivated, 0, 0};
CtlArea gAlliesFlag{{&gAxisFlag, CTL_AREA}, 8, 35, 180, 137, FlagPressed, FlagActivated, 0, 0};
CtlButton gSideCancel{{&gAlliesFlag, CTL_BUTTON}, 155, 171, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlButtonGroup gSideGroup{{&gSideCancel, CTL_BUTTON_GROUP}, 2, gSideItems, GroupOk, 0};
CtlFrame gSideButtonFrame{{&gSideGroup, CTL_FRAME}, 8, 141, 356, 165, nullptr};
CtlCustomDraw gSideFlags{{&gSideButtonFrame, CTL_CUSTOM_DRAW}, DrawFlags};
CtlFrame gAxisFrame{{&gSideFlags, CTL_FRAME}, 184, 35, 356, 137, nullptr};
CtlFrame gAlliesFrame{{&gAxisFrame, CTL_FRAME}, 8, 35, 180, 137, nullptr};
CtlTitleBar gSideTitle{{&gAlliesFrame, CTL_TITLE_BAR}, "SELECT SIDE", nullptr};

// Pressing a flag chooses its side in the button group.
int32_t FlagPressed(View* view, Dialog* dialog, Control* control, int32_t message, int32_t,
                    int32_t focus, InputEvent*) {
  if (message != DLG_MSG_PRESSED) return 0;
  const int32_t chosen = control == &gAlliesFlag ? kAlliesItem : kAxisItem;
  if (chosen == gSideGroup.current) return 0;
  gSideGroup.current = chosen;
  const bool focused = DlgIsFocused(dialog, &gSideGroup, focus, -1);
  // Both items are drawn again, so that the old choice loses its mark as the new one gains it.
  for (int32_t i = 0; i < gSideGroup.count; ++i)
    CtlDrawGroupItem(view, &gSideGroup, i, focused && i == chosen ? -1 : 0);
  return -1;
}

}  // namespace

Dialog gDifficultyDialog{415, 28, 182, 170, &gDiffTitle, nullptr, nullptr};
Dialog gSideDialog{263, 12, 365, 197, &gSideTitle, nullptr, nullptr};

int32_t GameDifficultyDialog() {
  // Set before the dialog opens, so a cancel leaves difficulty 0 and not the earlier value.
  gDifficulty = 0;
  const int32_t result =
      GameScreenDialog(&gDifficultyDialog, kPicture, SCREEN_FADE, 1, OfferPreviousDifficulty);
  if (result == DLG_RESULT_CANCEL) return -3;
  gDifficulty = gDiffGroup.current;
  gDiffOffered = gDiffGroup.current;
  return 0;
}

int32_t GameSideDialog() {
  const int32_t result = GameScreenDialog(&gSideDialog, kPicture, SCREEN_NEXT_FRAME, 1, nullptr);
  SndPlayEffect(kSfxClose, kCentrePan, kCentrePan);
  if (result == DLG_RESULT_CANCEL) return -3;
  // Item order and side numbers run opposite ways: ALLIES is item 0 but side 1, AXIS is item 1 but
  // side 0. The closing sound above is played for a cancel too.
  gPlayerSide = gSideGroup.current == kAxisItem ? 0 : 1;
  return 0;
}

int32_t GameNewDialog(int32_t which) {
  // The || stops at the first cancel, so the side dialog does not open after a cancelled
  // difficulty. gDifficulty keeps its new value when only the side is cancelled.
  if (GameDifficultyDialog() == -3 || GameSideDialog() == -3) return -3;
  return which == 1 ? ScenPickDialog() : ScenPickUserDialog();
}
