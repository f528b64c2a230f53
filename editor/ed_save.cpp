// SAVE SCENARIO: the checks, the name dialog, the overwrite question and
// the write of the file.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/files.h"
#include "core/notice.h"
#include "core/ui_helpers.h"
#include "core/world/cust.h"
#include "core/world/scen.h"
#include "core/world/scenfile_write.h"
#include "editor/ed_file.h"
#include "editor/ed_scen.h"
#include "platform/ctl.h"
#include "platform/file.h"
#include "platform/host/host.h"
#include "platform/ui_common.h"

// Offered as the name in the save dialog and replaced once a name is accepted, even if the write
// then fails.
char gEdScenarioName[kEdScenarioNameChars + 1] = "UNNAMED";

namespace {

// The name field's text: the 8 characters of a DOS base name.
char gNameText[kEdScenarioNameChars + 1];

// A row picked with a double click acts as SAVE.
int32_t ListSave(Control* control, int32_t) { return CmdOk(control); }

CtlButton gSaveOk{{nullptr, CTL_BUTTON}, 120, 203, 58, "SAVE", CmdOk, 0, 0, 0};
CtlButton gSaveCancel{{&gSaveOk, CTL_BUTTON}, 30, 203, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlField gSaveName{{&gSaveCancel, CTL_TEXT_FIELD}, 30, 176, 130, kEdScenarioNameChars + 1, gNameText,
                   nullptr, 0, 0, 0, 0, 0, nullptr};
CtlListBox gSaveList{{&gSaveName, CTL_LIST_BOX}, 30, 42, 130, gFileNames[0], kFileNameBytes, 0,
                     ListSave, &gSaveName, 0, 0, 0, -1};
CtlTitleBar gSaveTitle{{&gSaveList, CTL_TITLE_BAR}, "SAVE SCENARIO", nullptr};

// The typed name upper-cased into `out`; false for an empty name or one
// that is no plain DOS base name (so it cannot name another folder).
bool TakeName(const char* typed, char (&out)[kEdScenarioNameChars + 1]) {
  size_t n = 0;
  for (; n < kEdScenarioNameChars && typed[n] != '\0'; ++n) {
    // The cast comes first because isalnum and toupper are undefined for negative values, which a
    // plain char above 0x7F may be.
    const unsigned char c = static_cast<unsigned char>(typed[n]);
    if (!std::isalnum(c) && c != '_' && c != '-') return false;
    out[n] = static_cast<char>(std::toupper(c));
  }
  out[n] = '\0';
  return n > 0;
}

// Tests by opening: handle 0 means the open failed, and any other handle is closed at once.
bool FileExists(const char* path) {
  const int16_t handle = FileOpen(path, FILE_NAME_CONFINED);
  if (handle == 0) return false;
  FileClose(handle);
  return true;
}

bool Refused(const ScenValidation& v) {
  if (v.ok) return false;
  UiNoticeBox(v.lines[0], v.lines[1], v.lines[2]);
  return true;
}

}  // namespace

Dialog gEdSaveDialog{228, 130, 207, 234, &gSaveTitle, nullptr, nullptr};

ScenValidation EdScenarioCheck() {
  ScenSideShips sides[kSideCount];
  for (int32_t s = 0; s < kSideCount; ++s) sides[s] = ScenSideShips{gEdShips[s], EdSideShipCount(s)};
  return ScenValidate(sides, gEdTail.baseCount, gEdTail.bases);
}

// Places side 1's ships right after side 0's in one numbering. With ranges 0..9 and 0..4, last0 is
// 9, side 1 becomes 10..14 and the ship count 15.
void EdScenarioSetHeader() {
  const int16_t last0 = gEdSideRange[0][1];
  gEdFileRange[0] = gEdSideRange[0][0];
  gEdFileRange[1] = last0;
  gEdFileRange[2] = static_cast<int16_t>(gEdSideRange[1][0] + last0 + 1);
  gEdFileRange[3] = static_cast<int16_t>(gEdSideRange[1][1] + last0 + 1);
  gEdShipCount = static_cast<int16_t>(gEdFileRange[3] + 1);
  gEdVersion = kScenarioVersion;
}

// Copies the version, count and ranges that EdScenarioSetHeader has worked out, so that has to run
// first, with no ship added or removed in between.
void EdScenarioImage(ScenarioImage& image) {
  ScenarioHeader& h = image.header;
  h.version = gEdVersion;
  h.theatre = gEdMapId;
  std::memcpy(h.description, gEdDescription, sizeof h.description);
  h.shipCount = gEdShipCount;
  for (int32_t i = 0; i < 4; ++i) h.sideRange[i] = gEdFileRange[i];
  h.start = gEdStart;
  h.end = gEdEnd;
  image.ships.clear();
  // Side 0 goes first, the order the ranges in the header assume.
  for (int32_t s = 0; s < kSideCount; ++s) {
    for (int32_t k = 0; k < EdSideShipCount(s); ++k) image.ships.push_back(gEdShips[s][k]);
  }
  // The indices are converted in the live tail itself, so the copy has to sit between the two
  // calls; leaving before the second would keep the editor working on file numbering.
  EdTfIndicesToFile();
  image.tail = gEdTail;
  EdTfIndicesFromFile();
  // Has to follow the tail copy, which would otherwise overwrite it.
  std::memcpy(image.tail.customizer, gCustomizer, sizeof gCustomizer);
}

bool EdScenarioWrite(const char* path) {
  auto image = std::make_unique<ScenarioImage>();
  EdScenarioImage(*image);
  // What the game's reader would refuse is never written.
  const ScenFault fault = ScenCheckImage(*image);
  if (fault != SCENFAULT_NONE) {
    // gFileWriteError is not set here, so EdScenarioSave does not add a second notice to this one.
    UiNoticeBox("SCENARIO CANNOT BE SAVED", ScenFaultText(fault), "");
    return false;
  }
  return ScenFileWrite(path, *image, FILE_NAME_CONFINED);
}

int32_t EdScenarioSave() {
  if (Refused(EdScenarioCheck())) return 0;
  EdScenarioSetHeader();

  gFileWriteError = 0;
  int32_t count = GameListFiles("SCENARIO\\*.SCU");
  // A negative result is treated as an empty list, since the count drives the calls below.
  if (count < 0) count = 0;
  GameCutFileNames(count, ".SCU");
  GameSortFileNames(count);
  gSaveList.count = count;
  gSaveList.selected = -1;
  std::snprintf(gNameText, sizeof gNameText, "%s", gEdScenarioName);

  char name[kEdScenarioNameChars + 1];
  char path[32];
  for (;;) {
    // Enter in the name field closes the dialog as SAVE does.
    if (DlgRunModal(&gEdSaveDialog) == DLG_RESULT_CANCEL) return 0;
    // A refused name opens the dialog again with gNameText not reset, and so does declining the
    // overwrite. Only a cancel or an accepted name ends the loop.
    if (!TakeName(gNameText, name)) continue;
    // The longest path, 9 + 8 + 4 characters and the terminator, takes 22 of the 32 bytes.
    std::snprintf(path, sizeof path, "SCENARIO\\%s.SCU", name);
    if (!FileExists(path) || UiConfirmOverwrite(name) == DLG_RESULT_OK) break;
  }
  std::memcpy(gEdScenarioName, name, sizeof name);
  GameCursorBusy();
  const bool written = EdScenarioWrite(path);
  GameCursorNormal();
  if (written) {
    HostLogEvent("file", path);
  } else if (gFileWriteError != 0) {
    UiNoticeBox("ERROR WRITING SCENARIO", path, "");
  }
  return 0;
}
