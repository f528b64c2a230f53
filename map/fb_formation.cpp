// A task force's formation and the detaching of a ship: SET FORMATION....
// with its SPACING dialog, and DETACH SHIP.....
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/game.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "sim/tf.h"

namespace {

constexpr const char* kTypeAbbrev[kShipTypeCount] = {"BB ", "CA ", "CL ", "CL ", "DD ", "CV ", "TR ", "CS "};

int32_t gChoice = 0;
char gYards[8];

int32_t FormationRadio(int32_t set, Control*, int32_t value) {
  if (set != 0) gChoice = value;
  return gChoice;
}
RadioItem gKinds[4] = {{40, 45, "\x0b" "CUSTOM", 0, 0}, {40, 65, "\x0bLINE AHEAD", 0, 0},
                       {40, 85, "LINE \x0b" "ABREAST", 0, 0}, {40, 105, "AA \x0b" "DEFENSE", 0, 0}};
CtlButton gKindOk{{nullptr, CTL_BUTTON}, 110, 190, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gKindCancel{{&gKindOk, CTL_BUTTON}, 26, 190, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlRadioGroup gKindRadio{{&gKindCancel, CTL_RADIO_GROUP}, 4, gKinds, FormationRadio};
CtlFrame gKindFrame{{&gKindRadio, CTL_FRAME}, 26, 36, 168, 130, nullptr};
CtlTitleBar gKindTitle{{&gKindFrame, CTL_TITLE_BAR}, "FORMATION", CmdCancel};
Dialog gKindDialog{243, 115, 194, 226, &gKindTitle, nullptr, nullptr};

void SpacingField(Control*, int32_t step) {
  int32_t v = std::atoi(gYards) + step * 100;
  v = v < 100 ? 100 : v > 100000 ? 100000 : v;
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(v));
  std::snprintf(gYards, sizeof gYards, "%.6s", text);
}
CtlButton gSpaceOk{{nullptr, CTL_BUTTON}, 140, 60, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gSpaceCancel{{&gSpaceOk, CTL_BUTTON}, 34, 60, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlLabel gYardsLabel{{&gSpaceCancel, CTL_LABEL}, 140, 36, "YARDS", 0, 0};
CtlField gYardsField{{&gYardsLabel, CTL_NUMBER_FIELD}, 80, 32, 50, sizeof gYards, gYards, SpacingField, 0, 0, 0, 0,
                     0, nullptr};
CtlTitleBar gSpaceTitle{{&gYardsField, CTL_TITLE_BAR}, "SPACING", CmdCancel};
Dialog gSpaceDialog{206, 189, 232, 92, &gSpaceTitle, nullptr, nullptr};

char gQuestion[80];
const char* Question(Control*) { return gQuestion; }
CtlButton gNo{{nullptr, CTL_BUTTON}, 190, 45, 58, "\x0bNO", CmdCancel, 0xFF00 | 'N', 0, 0};
CtlButton gYes{{&gNo, CTL_BUTTON}, 78, 45, 58, "\x0bYES", CmdOk, 0xFF00 | 'Y', 0, 0};
CtlDynamicText gQuestionText{{&gYes, CTL_DYNAMIC_TEXT}, 5, 24, 320, 34, Question, 0, 0, CTL_ALIGN_CENTRE};
Dialog gDetachDialog{165, 207, 326, 77, &gQuestionText, nullptr, nullptr};

TaskForce* CurrentTf() {
  return gCurrentUnit >= 0 && gCurrentUnit < kTaskForcesPerSide ? &gTaskForces[gPlayerSide & 1][gCurrentUnit] : nullptr;
}

}  // namespace

int32_t FbAskSpacing(int32_t yards) {
  std::snprintf(gYards, sizeof gYards, "%d", static_cast<int>(yards % 1000000));
  if (DlgRunModal(&gSpaceDialog) != DLG_RESULT_OK) return 0;
  return std::atoi(gYards);
}

int32_t FbSetFormationDialog(Control*) {
  TaskForce* tf = CurrentTf();
  if (tf == nullptr) return 0;
  SndPlayEffect(8, 64, 64);
  gChoice = tf->formation;
  if (DlgRunModal(&gKindDialog) != DLG_RESULT_OK) return 0;
  const int16_t side = static_cast<int16_t>(gPlayerSide & 1), slot = static_cast<int16_t>(gCurrentUnit);
  if (gChoice == FORMATION_LINE_AHEAD || gChoice == FORMATION_LINE_ABREAST) {
    const int32_t yards = FbAskSpacing(1000);
    if (yards <= 0) return 0;
    tf->spacing = yards * 100;
    tf->formation = static_cast<int8_t>(gChoice);
    TfSetupFormation(side, slot);
  } else if (gChoice == FORMATION_AA_DEFENSE) {
    tf->formation = FORMATION_AA_DEFENSE;
    tf->spacing = 100000;
    TfSetupFormation(side, slot);
  }
  gFbShipsTfPanel.redraw = -1;
  return 0;
}

int32_t FbDetachShipDialog(Control*) {
  const TaskForce* tf = CurrentTf();
  const int32_t ship = FbSelectedTfShip();
  if (tf == nullptr || ship < 0 || gGameOptions.autoCombat != 0) return 0;
  SndPlayEffect(8, 64, 64);
  char name[sizeof tf->name + 1] = {};
  std::memcpy(name, tf->name, sizeof tf->name);
  for (size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; --n) name[n - 1] = 0;
  std::snprintf(gQuestion, sizeof gQuestion, "DETACH %s%s FROM - %s", kTypeAbbrev[gShips[ship].type & 7],
                gShips[ship].name, name);
  for (char* p = gQuestion; *p != 0; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  for (size_t n = std::strlen(gQuestion); n > 0 && gQuestion[n - 1] == ' '; --n) gQuestion[n - 1] = 0;
  std::strncat(gQuestion, " ?", sizeof gQuestion - std::strlen(gQuestion) - 1);
  if (DlgRunModal(&gDetachDialog) != DLG_RESULT_OK) return 0;
  TfRemoveShip(static_cast<int16_t>(gPlayerSide & 1), static_cast<int16_t>(gCurrentUnit), static_cast<int16_t>(ship));
  if (gCurrentUnit != -1) FbBuildShipList();
  return 0;
}
