// SAVE GAME: the name dialog and the writer of the layout.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/files.h"
#include "core/save.h"
#include "core/save_parts.h"
#include "core/ui_helpers.h"
#include "core/world/scen.h"
#include "core/world/world.h"
#include "platform/ctl.h"
#include "platform/file.h"
#include "platform/ui_common.h"

namespace {

constexpr uint32_t kPlayerName = FILE_NAME_CONFINED | FILE_NAME_83;
constexpr int32_t kNameChars = 8;

int32_t ListOk(Control* control, int32_t) { return CmdOk(control); }

// Each control's first member points at the control declared before it, so the chain runs from the
// title bar in gSaveDialog back to CANCEL, whose nullptr ends it.
CtlButton gSaveCancel{{nullptr, CTL_BUTTON}, 30, 203, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlButton gSaveOk{{&gSaveCancel, CTL_BUTTON}, 120, 203, 58, "SAVE", CmdOk, 0, 0, 0};
// The field works on gScratchText itself, so the text SaveGameDialog puts there beforehand is the
// name first offered.
CtlField gSaveName{{&gSaveOk, CTL_TEXT_FIELD}, 30, 176, 130, kNameChars + 1, gScratchText,
                   nullptr, 0, 0, 0, 0, 0, nullptr};
CtlListBox gSaveList{{&gSaveName, CTL_LIST_BOX}, 30, 42, 130, gFileNames[0], kFileNameBytes, 0,
                     ListOk, &gSaveName, 0, 0, 0, -1};
CtlTitleBar gSaveTitle{{&gSaveList, CTL_TITLE_BAR}, "SAVE GAME", nullptr};
Dialog gSaveDialog{228, 130, 207, 234, &gSaveTitle, nullptr, nullptr};

// The name part of the current save: after the last backslash, ".SAV" cut,
// at most eight characters.
void CurrentNamePart(char* out) {
  const char* start = std::strrchr(gSaveFileName, '\\');
  start = start != nullptr ? start + 1 : gSaveFileName;
  size_t n = strnlen(start, kNameChars);
  const char* dot = std::strchr(start, '.');
  // For "SAVE\BATTLE.SAV" the name starts at "BATTLE.SAV": the cap gives 8, the dot lies at 6, so
  // 6 characters are kept. The caller's buffer needs nine bytes.
  if (dot != nullptr && static_cast<size_t>(dot - start) < n) n = static_cast<size_t>(dot - start);
  std::memcpy(out, start, n);
  out[n] = '\0';
}

// "SAVE\" + name + ".SAV"; false for an empty name or one that would leave
// the folder.
bool SavePath(const char* name, char* out, size_t size) {
  if (name[0] == '\0' || std::strpbrk(name, "\\/:.") != nullptr) return false;
  // At most 5 + 8 + 4 characters and the terminator, which fits the caller's 32 bytes.
  std::snprintf(out, size, "SAVE\\%.*s.SAV", kNameChars, name);
  return true;
}

// The name is resolved first because stat needs the real path; a name that does not resolve counts
// as not existing.
bool SaveExists(const char* dos) {
  std::string path;
  struct stat st;
  return FileResolveName(dos, kPlayerName, path) && ::stat(path.c_str(), &st) == 0;
}

void WriteBlocks(int16_t handle, const SaveBlocks& blocks) {
  for (const SaveBlock& b : blocks) FileWrite(handle, b.data, b.bytes);
}

}  // namespace

// Returns 0 when the file could not be created, 1 when it was committed and -1 when the commit
// failed. The order of version, part A, ship groups and part B must match LoadImage, since the
// file carries no markers.
int32_t SaveWriteFile(const char* dosName) {
  gFileWriteError = 0;
  const int16_t handle = FileCreateSafe(dosName, kPlayerName);
  if (handle == 0) return 0;
  int32_t version = kSaveVersion;
  FileWrite(handle, &version, sizeof version);
  SaveBlocks blocks;
  SavePartABlocks(blocks);
  // The blocks only point at live memory, so the world must not change until WriteBlocks is
  // through.
  for (int32_t slot = 0; slot < gShipCount; ++slot) SaveShipBlocks(slot, blocks);
  SavePartBBlocks(kSaveVersion, blocks);
  WriteBlocks(handle, blocks);
  return FileCommit(handle) != 0 ? 1 : -1;
}

void SaveGameDialog() {
  gFileWriteError = 0;
  gScratchText[0] = '\0';
  int32_t count = GameListFiles("SAVE\\*.SAV");
  if (count < 0) count = 0;
  GameCutFileNames(count, ".SAV");
  GameSortFileNames(count);
  gSaveList.count = count;
  CurrentNamePart(gScratchText);

  char name[kNameChars + 1];
  char dos[32];
  for (;;) {
    if (DlgRunModal(&gSaveDialog) == DLG_RESULT_CANCEL) return;
    std::snprintf(name, sizeof name, "%s", gScratchText);
    // An empty or refused name ends the dialog without saving.
    if (!SavePath(name, dos, sizeof dos)) return;
    // Declining the overwrite runs the dialog again.
    if (!SaveExists(dos) || UiConfirmOverwrite(name) == DLG_RESULT_OK) break;
  }

  GameCursorBusy();
  const int32_t written = SaveWriteFile(dos);
  // The path becomes current once the file could be made.
  if (written != 0) std::snprintf(gSaveFileName, sizeof gSaveFileName, "%s", dos);
  if (written == -1) UiMessageBox("ERROR WRITING SAVE GAME", "", "");
  GameCursorNormal();
}
