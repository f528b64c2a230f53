// A task force's formation and the detaching of a ship: SET FORMATION....
// with its SPACING dialog and CUSTOM's ships handed to the custom editor, DETACH SHIP...., the question the task-force pass
// asks about a damaged member, and the taking of a ship out of its force.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/game.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/startup.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/vid.h"
#include "sim/tf.h"
#include "sim/ui.h"

namespace {

// Changes the make-up and shape of a task force through small modal dialogs. Each dialog shows or
// edits a static buffer, which the calling function fills before DlgRunModal and, for the choices,
// reads back afterwards. The formation dialog stores shape and spacing in the force and has
// TfSetupFormation apply them, while a custom shape writes each ship's station directly. Detaching
// ends in TfRemoveShip, which settles the flagship first, then releases the ship and sets up the
// rest again.
constexpr const char* kTypeAbbrev[kShipTypeCount] = {"BB ", "CA ", "CL ", "CL ", "DD ", "CV ", "TR ", "CS "};

int32_t gChoice = 0;
char gYards[8];

int32_t FormationRadio(int32_t set, Control*, int32_t value) {
  // A zero set only reads the choice. The value is used as a FORMATION_ constant, so the items of
  // gKinds must keep the order of those constants.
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

// Moves the number by 100 yards a step and holds it between 100 and 100000. From 1000 a step of 1
// gives 1100; from 100 a step of -1 gives 0, which is raised to 100.
void SpacingField(Control*, int32_t step) {
  int32_t v = std::atoi(gYards) + step * 100;
  v = v < 100 ? 100 : v > 100000 ? 100000 : v;
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(v));
  // The largest value, 100000, has six digits, so the cut to six characters loses nothing and fits
  // gYards with its terminator.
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

// The task-force pass asks about a damaged member: its name and what befell
// it, then whether to let it go.
char gTfControlLine[64];
const char* TfControlLine(Control*) { return gTfControlLine; }
CtlButton gTfControlNo{{nullptr, CTL_BUTTON}, 190, 76, 58, "\x0bNO", CmdCancel, 0xFF00 | 'N', 0, 0};
CtlButton gTfControlYes{{&gTfControlNo, CTL_BUTTON}, 78, 76, 58, "\x0bYES", CmdOk, 0xFF00 | 'Y', 0, 0};
CtlLabel gTfControlAsk{{&gTfControlYes, CTL_LABEL}, 115, 52, "Detach from TF ?", 0, 0};
CtlDynamicText gTfControlText{{&gTfControlAsk, CTL_DYNAMIC_TEXT}, 5, 30, 316, 14, TfControlLine, 0, 0,
                              CTL_ALIGN_CENTRE};
CtlTitleBar gTfControlTitle{{&gTfControlText, CTL_TITLE_BAR}, "TF CONTROL", nullptr};
Dialog gTfControlDialog{157, 190, 326, 108, &gTfControlTitle, nullptr, nullptr};

// Gives the player's selected force, or null when gCurrentUnit is no slot number, such as -1.
// Callers must test for null.
TaskForce* CurrentTf() {
  return gCurrentUnit >= 0 && gCurrentUnit < kTaskForcesPerSide ? &gTaskForces[gPlayerSide & 1][gCurrentUnit] : nullptr;
}

}  // namespace

int32_t FbAskSpacing(int32_t yards) {
  // The remainder keeps at most six digits, so even a negative number fits the eight bytes of
  // gYards.
  std::snprintf(gYards, sizeof gYards, "%d", static_cast<int>(yards % 1000000));
  if (DlgRunModal(&gSpaceDialog) != DLG_RESULT_OK) return 0;
  // The typed text is converted as it stands, and text that is no number gives 0, the same result
  // as a cancel.
  return std::atoi(gYards);
}

int32_t FbSetFormationDialog(Control*) {
  TaskForce* tf = CurrentTf();
  if (tf == nullptr) return 0;
  SndPlayEffect(8, 64, 64);
  // The present formation is loaded first so that the dialog opens with it selected.
  gChoice = tf->formation;
  if (DlgRunModal(&gKindDialog) != DLG_RESULT_OK) return 0;
  const int16_t side = static_cast<int16_t>(gPlayerSide & 1), slot = static_cast<int16_t>(gCurrentUnit);
  if (gChoice == FORMATION_LINE_AHEAD || gChoice == FORMATION_LINE_ABREAST) {
    // The question starts from 1000 yards, not from the force's present spacing. It comes before
    // any change, so a cancel here leaves the old formation whole.
    const int32_t yards = FbAskSpacing(1000);
    if (yards <= 0) return 0;
    // Yards are stored times 100: 1000 yards become 100000, the spacing that the AA formation
    // below sets without asking.
    tf->spacing = yards * 100;
    tf->formation = static_cast<int8_t>(gChoice);
    TfSetupFormation(side, slot);
  } else if (gChoice == FORMATION_AA_DEFENSE) {
    tf->formation = FORMATION_AA_DEFENSE;
    tf->spacing = 100000;
    TfSetupFormation(side, slot);
  } else if (gChoice == FORMATION_CUSTOM) {
    // TfSetupFormation is not called on this path; FbCustomFormation stores the stations that the
    // player laid out.
    FbCustomFormation();
  }
  gFbShipsTfPanel.redraw = -1;
  return 0;
}

int32_t FbDetachShipDialog(Control*) {
  const TaskForce* tf = CurrentTf();
  const int32_t ship = FbSelectedTfShip();
  // Under autoCombat the player may not detach ships by hand.
  if (tf == nullptr || ship < 0 || gGameOptions.autoCombat != 0) return 0;
  SndPlayEffect(8, 64, 64);
  // The force's name may fill its field without a terminator, so it is copied into a zeroed buffer
  // one byte longer before strlen is used on it.
  char name[sizeof tf->name + 1] = {};
  std::memcpy(name, tf->name, sizeof tf->name);
  for (size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; --n) name[n - 1] = 0;
  std::snprintf(gQuestion, sizeof gQuestion, "DETACH %s%s FROM - %s", kTypeAbbrev[gShips[ship].type & 7],
                gShips[ship].name, name);
  for (char* p = gQuestion; *p != 0; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  // A blank force name would leave the text ending in a space after the dash, so trailing blanks
  // go before the question mark is added.
  for (size_t n = std::strlen(gQuestion); n > 0 && gQuestion[n - 1] == ' '; --n) gQuestion[n - 1] = 0;
  // strncat adds a terminator beyond the given count, hence the extra 1 taken from the space left.
  std::strncat(gQuestion, " ?", sizeof gQuestion - std::strlen(gQuestion) - 1);
  if (DlgRunModal(&gDetachDialog) != DLG_RESULT_OK) return 0;
  TfRemoveShip(static_cast<int16_t>(gPlayerSide & 1), static_cast<int16_t>(gCurrentUnit), static_cast<int16_t>(ship));
  if (gCurrentUnit != -1) FbBuildShipList();
  return 0;
}

// Answers cancel without asking when the ship number is invalid or there is no display, so the
// ship stays in its force. The reason is joined directly to the name and must bring its own
// leading blank.
int32_t UiTfDetachQuestion(int16_t ship, const char* reason) {
  if (ship < 0 || ship >= gShipCount || !VidDisplayUp()) return DLG_RESULT_CANCEL;
  const Ship& s = gShips[ship];
  std::snprintf(gTfControlLine, sizeof gTfControlLine, "%.*s%s", static_cast<int>(strnlen(s.name, sizeof s.name)),
                s.name, reason != nullptr ? reason : "");
  return DlgRunModal(&gTfControlDialog) == DLG_RESULT_OK ? DLG_RESULT_OK : DLG_RESULT_CANCEL;
}

// Takes a ship out of a force of either side; numbers out of range are ignored. The flagship is
// replaced before the ship is released, so the force is set up under its new leader.
void TfRemoveShip(int16_t side, int16_t tf, int16_t ship) {
  if (side < 0 || side >= kSideCount || tf < 0 || tf >= kTaskForcesPerSide || ship < 0 || ship >= gShipCount) return;
  TaskForce& t = gTaskForces[side][tf];
  // The player names the new flagship of a force of their own, unless the
  // computer fights for them.
  if (side == (gPlayerSide & 1) && gGameOptions.autoCombat == 0 && t.flagship == ship) {
    int16_t others[kMaxShips];
    int32_t count = 0;
    for (int32_t i = gSideShipRange[2 * side]; i >= 0 && i <= gSideShipRange[2 * side + 1] && i < gShipCount; ++i) {
      const Ship& s = gShips[i];
      // The departing ship still carries this force's number at this point and has to be left out
      // by name. Only active or operational members can take over.
      if (i != ship && s.taskForce == tf && (s.status == SHIPSTATUS_ACTIVE || s.status == SHIPSTATUS_OPERATIONAL))
        others[count++] = static_cast<int16_t>(i);
    }
    // With nobody left the flagship becomes -1, which is also what marks the slot as free for
    // FbFreeTfSlot. The test also protects FbAskFlagship, which needs at least one ship.
    t.flagship = count == 0 ? -1 : static_cast<int16_t>(FbAskFlagship(others, count));
  }
  // The ship must lose its force number before TfSetupFormation runs, or it would still count as a
  // member.
  gShips[ship].taskForce = -1;
  gShips[ship].order = ORDER_NONE;
  if (t.flagship != -1) TfSetupFormation(side, tf);
  if (ship == gCurrentShip) {
    // The selection passes from the departed ship to the flagship, or to -1 when the force is
    // gone.
    gCurrentShip = t.flagship;
    gStationCurrent = -1;
  }
}

// Hands the members' stations to the editor and writes them back only if it accepts. The flagship
// is not among the rows; the editor gets just its type, and the other ships take it as their
// orderTarget.
void FbCustomFormation() {
  if (gCurrentUnit < 0 || gCurrentUnit >= kTaskForcesPerSide) return;
  const int32_t side = gPlayerSide & 1;
  TaskForce& tf = gTaskForces[side][gCurrentUnit];
  const int16_t flagship = tf.flagship;
  if (flagship < 0 || flagship >= gShipCount) return;
  static FbCustomRow rows[kMaxShips];
  static int16_t ships[kMaxShips];
  int32_t count = 0;
  // Here gPickListIndex is indexed by ship number and holds the ship's row, the reverse of its use
  // for base lists. -1 means the ship has no row.
  for (int32_t i = 0; i < gShipCount && i < kPickListRows; ++i) gPickListIndex[i] = -1;
  for (int32_t i = gSideShipRange[2 * side]; i >= 0 && i <= gSideShipRange[2 * side + 1] && i < gShipCount; ++i) {
    const Ship& s = gShips[i];
    if (i == flagship || s.taskForce != gCurrentUnit ||
        (s.status != SHIPSTATUS_ACTIVE && s.status != SHIPSTATUS_OPERATIONAL))
      continue;
    std::snprintf(rows[count].text, sizeof rows[count].text, "%s%.*s", kTypeAbbrev[s.type & 7],
                  static_cast<int>(strnlen(s.name, sizeof s.name)), s.name);
    rows[count].type = s.type;
    rows[count].x = s.stationX;
    rows[count].y = s.stationY;
    // rows and ships are filled in step, so the editor's row r can be written back to ships[r].
    ships[count] = static_cast<int16_t>(i);
    if (i < kPickListRows) gPickListIndex[i] = static_cast<int16_t>(count);
    ++count;
  }
  const int8_t flagshipType = gShips[flagship].type;
  if (FbEditCustomFormation(rows, count, flagshipType, gMapIcons)) {
    tf.formation = FORMATION_CUSTOM;
    for (int32_t r = 0; r < count; ++r) {
      Ship& s = gShips[ships[r]];
      s.stationX = rows[r].x;
      s.stationY = rows[r].y;
      s.orderTarget = flagship;
    }
  }
  // Runs after a refused edit too, since gPickListIndex has been overwritten either way.
  FbBuildShipList();
  gFbShipsTfPanel.redraw = -1;
}
