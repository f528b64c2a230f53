// The SAVE CUSTOM and LOAD CUSTOM dialogs of the customizer.
#include "core/settings.h"

#include <cstring>

#include "core/files.h"
#include "core/ui_helpers.h"
#include "core/world/scen.h"
#include "platform/ctl.h"
#include "platform/file.h"
#include "platform/ui_common.h"

namespace {

// A row picked with a double click or Enter acts as the dialog's OK.
int32_t ListOk(Control* control, int32_t) { return CmdOk(control); }

CtlButton gSaveCancel{{nullptr, CTL_BUTTON}, 30, 203, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlButton gSaveOk{{&gSaveCancel, CTL_BUTTON}, 120, 203, 58, "SAVE", CmdOk, 0, 0, 0};
CtlField gSaveName{{&gSaveOk, CTL_TEXT_FIELD}, 30, 176, 130, kCustFileNameChars + 1, gScratchText,
                   nullptr, 0, 0, 0, 0, 0, nullptr};
CtlListBox gSaveList{{&gSaveName, CTL_LIST_BOX}, 30, 42, 130, gFileNames[0], kFileNameBytes, 0,
                     ListOk, &gSaveName, 0, 0, 0, -1};
CtlTitleBar gSaveTitle{{&gSaveList, CTL_TITLE_BAR}, "SAVE CUSTOM", nullptr};
Dialog gSaveDialog{228, 130, 207, 234, &gSaveTitle, nullptr, nullptr};

CtlButton gLoadCancel{{nullptr, CTL_BUTTON}, 30, 203, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlListBox gLoadList{{&gLoadCancel, CTL_LIST_BOX}, 30, 42, 130, gFileNames[0], kFileNameBytes, 0,
                     ListOk, nullptr, 0, 0, 0, -1};
CtlTitleBar gLoadTitle{{&gLoadList, CTL_TITLE_BAR}, "LOAD CUSTOM", nullptr};
Dialog gLoadDialog{200, 200, 207, 234, &gLoadTitle, nullptr, nullptr};

// At most the 8 characters of a settings-file name, terminated.
void CopyName(char* out, const char* name) {
  const size_t n = strnlen(name, kCustFileNameChars);
  std::memcpy(out, name, n);
  out[n] = '\0';
}

// The settings files in the folder, as the lists show them; 0 when none.
int32_t ListSettingsFiles() {
  int32_t count = GameListFiles("SAVE\\*.CST");
  if (count < 0) count = 0;
  GameCutFileNames(count, ".CST");
  GameSortFileNames(count);
  return count;
}

}  // namespace

int32_t CustSaveFile() {
  gFileWriteError = 0;
  gSaveList.count = ListSettingsFiles();
  CopyName(gScratchText, gCustFileName);

  char name[kCustFileNameChars + 1];
  for (;;) {
    if (DlgRunModal(&gSaveDialog) == DLG_RESULT_CANCEL) return 0;
    CopyName(name, gScratchText);
    if (CustFileExists(name) == 0 || UiConfirmOverwrite(name) == DLG_RESULT_OK) break;
  }

  GameCursorBusy();
  const int32_t written = CustWriteFile(name);
  // The name becomes current once the file was made, even when a write then
  // failed; a file that could not be made at all ends the save silently.
  if (written != 0) std::memcpy(gCustFileName, name, sizeof name);
  if (written == -1) UiMessageBox("ERROR WRITING SAVE GAME", "", "");
  GameCursorNormal();
  return 0;
}

int32_t CustLoadFile() {
  const int32_t count = ListSettingsFiles();
  if (count == 0) return -3;
  gLoadList.count = count;
  if (DlgRunModal(&gLoadDialog) == DLG_RESULT_CANCEL) return 0;
  const int32_t row = gLoadList.selected;
  if (row < 0 || row >= count) return 0;

  GameCursorBusy();
  const int32_t result = CustReadFile(gFileNames[row]);
  GameCursorNormal();
  return result;
}
