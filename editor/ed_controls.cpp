// The rules of the step buttons, the names they show, and the DESCRIPTION,
// SOUND CONTROL and NEW SCENARIO dialogs.
#include "editor/ed_controls.h"

#include <algorithm>
#include <cstring>

#include "core/world/weather.h"
#include "editor/ed_main.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "sound/qim.h"

// Working values shared by several dialogs: a radio callback writes its choice here, and the
// dialog function copies it out after closing. What one dialog leaves behind is still there when
// the next opens, so each must set or check its values first.
int32_t gEdDlgScratch[kEdDlgScratchValues];

namespace {

constexpr const char* kMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr const char* kForces[kWindForceCount] = {
    "CALM",       "LIGHT AIR",     "LIGHT BREEZE",  "GENTLE BREEZE", "MOD BREEZE", "FRESH BREEZE",
    "STRONG BREEZE", "MODERATE GALE", "FRESH GALE", "STRONG GALE",   "WHOLE GALE"};
constexpr const char* kClouds[4] = {"CLEAR", "PARTLY CLOUDY", "CLOUDY", "OVERCAST"};
constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Overshooting goes to the opposite end and is not carried over: minute 58 stepped by 5 is 63,
// which becomes 0 and not 3.
int32_t Wrap(int32_t v, int32_t low, int32_t high) {
  if (v < low) return high;
  if (v > high) return low;
  return v;
}

// DESCRIPTION: the four lines edited in working copies.
char gLines[kScenarioDescriptionLines][kScenarioLineChars + 1];
CtlButton gDescOk{{nullptr, CTL_BUTTON}, 244, 118, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gDescCancel{{&gDescOk, CTL_BUTTON}, 146, 118, 58, "CANCEL", CmdCancel, 0, 0, 0};
// The field size includes the terminator, so a line can be typed to its full stored length.
CtlField gDescLine4{{&gDescCancel, CTL_TEXT_FIELD}, 20, 96, 400, kScenarioLineChars + 1, gLines[3]};
CtlField gDescLine3{{&gDescLine4, CTL_TEXT_FIELD}, 20, 76, 400, kScenarioLineChars + 1, gLines[2]};
CtlField gDescLine2{{&gDescLine3, CTL_TEXT_FIELD}, 20, 56, 400, kScenarioLineChars + 1, gLines[1]};
CtlField gDescLine1{{&gDescLine2, CTL_TEXT_FIELD}, 20, 36, 400, kScenarioLineChars + 1, gLines[0]};
CtlTitleBar gDescTitle{{&gDescLine1, CTL_TITLE_BAR}, "DESCRIPTION", nullptr};

// SOUND CONTROL: item 1 ON, item 0 OFF.
int32_t SoundValue(int32_t set, Control*, int32_t value) {
  if (set != 0) gEdDlgScratch[0] = value;
  return gEdDlgScratch[0];
}
int32_t MusicValue(int32_t set, Control*, int32_t value) {
  if (set != 0) gEdDlgScratch[1] = value;
  return gEdDlgScratch[1];
}
// The item's position is its value, so OFF must stay item 0 even though it is drawn below ON.
RadioItem gSoundItems[2] = {{33, 75, "OFF", 0, 0}, {33, 60, "ON", 0, 0}};
RadioItem gMusicItems[2] = {{133, 75, "OFF", 0, 0}, {133, 60, "ON", 0, 0}};
// This dialog has no CANCEL button, and EdSoundDialog applies the choices without looking at the
// result.
CtlButton gSoundOk{{nullptr, CTL_BUTTON}, 71, 100, 58, "OK", CmdOk, 0, 0, 0};
CtlRadioGroup gMusicRadio{{&gSoundOk, CTL_RADIO_GROUP}, 2, gMusicItems, MusicValue};
CtlFrame gMusicFrame{{&gMusicRadio, CTL_FRAME}, 115, 45, 190, 95, "MUSIC"};
CtlRadioGroup gSoundRadio{{&gMusicFrame, CTL_RADIO_GROUP}, 2, gSoundItems, SoundValue};
CtlFrame gSoundFrame{{&gSoundRadio, CTL_FRAME}, 15, 45, 90, 95, "SOUND"};
CtlLabel gSoundLabel{{&gSoundFrame, CTL_LABEL}, 20, 11, "SOUND CONTROL", 1, 0};

// NEW SCENARIO: the map radio on the first working value.
int32_t MapValue(int32_t set, Control*, int32_t value) {
  if (set != 0) gEdDlgScratch[0] = value;
  return gEdDlgScratch[0];
}
// The position in this list is the map number that EdNewCmd stores, so the order may not be
// changed freely.
RadioItem gMapItems[5] = {{57, 44, "BRITAIN/FRANCE", 0, 0},
                          {57, 59, "MEDITERRANEAN", 0, 0},
                          {57, 74, "NORTH CAPE", 0, 0},
                          {57, 89, "NORTH ATLANTIC", 0, 0},
                          {57, 104, "BALTIC", 0, 0}};
CtlButton gNewOk{{nullptr, CTL_BUTTON}, 144, 128, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gNewCancel{{&gNewOk, CTL_BUTTON}, 46, 128, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlRadioGroup gMapRadio{{&gNewCancel, CTL_RADIO_GROUP}, 5, gMapItems, MapValue};
CtlFrame gMapFrame{{&gMapRadio, CTL_FRAME}, 40, 35, 200, 120, "Choose Map"};
CtlTitleBar gNewTitle{{&gMapFrame, CTL_TITLE_BAR}, "NEW SCENARIO", nullptr};

}  // namespace

Dialog gEdDescriptionDialog{100, 60, 440, 142, &gDescTitle, nullptr, nullptr};
Dialog gEdSoundDialog{200, 100, 200, 130, &gSoundLabel, nullptr, nullptr};
Dialog gEdNewDialog{165, 94, 240, 155, &gNewTitle, nullptr, nullptr};

// The month counts from 0 here, while EdStepMonth and EdDaysInMonth use 1 to 12, so a caller
// holding such a month must subtract 1. A month outside the table gives an empty string.
const char* EdMonthName(int32_t month) { return month >= 0 && month < 12 ? kMonths[month] : ""; }
const char* EdWindForceName(int32_t force) { return force >= 0 && force < kWindForceCount ? kForces[force] : ""; }
const char* EdVisibilityName(int32_t cloud) { return cloud >= 0 && cloud < 4 ? kClouds[cloud] : ""; }

// A month outside 1 to 12 gives 31, which also keeps the table index valid.
int32_t EdDaysInMonth(int32_t month, int32_t year) {
  if (month < 1 || month > 12) return 31;
  if (month == 2 && (year == 40 || year == 44 || year == 46)) return 29;
  return kDays[month - 1];
}

// The force is clamped before the lookup, so a value out of range uses the nearest band. The
// highest speed is found the same way.
int32_t EdWindSpeedLowest(int32_t force) { return gBeaufortBands[std::clamp(force, 0, kWindForceCount - 1)][0]; }
int32_t EdWindSpeedHighest(int32_t force) { return gBeaufortBands[std::clamp(force, 0, kWindForceCount - 1)][1]; }

int32_t EdStepHour(int32_t hour, int32_t step) { return Wrap(hour + step, 0, 23); }
int32_t EdStepMinute(int32_t minute, int32_t step) { return Wrap(minute + step, 0, 59); }
// The year stops at 39 and 45 instead of wrapping round as the hour, minute and month do.
int32_t EdStepYear(int32_t year, int32_t step) { return std::clamp(year + step, 39, 45); }
int32_t EdStepMonth(int32_t month, int32_t step) { return Wrap(month + step, 1, 12); }
// Pulls a day back after the month or year has changed: day 31 with April becomes 30. Only the
// upper end is limited.
int32_t EdDayInMonth(int32_t day, int32_t month, int32_t year) {
  return std::min(day, EdDaysInMonth(month, year));
}
// Wraps within the given month: stepping up from 30 April gives 1 and stepping down from 1 April
// gives 30. Month and year stay as they are.
int32_t EdStepDay(int32_t day, int32_t month, int32_t year, int32_t step) {
  const int32_t last = EdDaysInMonth(month, year);
  const int32_t v = day + step;
  if (v <= 0) return last;
  if (v > last) return 1;
  return v;
}
int32_t EdStepForce(int32_t force, int32_t step) { return Wrap(force + step, 0, kWindForceCount - 1); }
// For use after the force has changed: a speed outside the new band moves to its nearest end, and
// one inside is kept.
int32_t EdSpeedIntoBand(int32_t speed, int32_t force) {
  return std::clamp(speed, EdWindSpeedLowest(force), EdWindSpeedHighest(force));
}
int32_t EdStepVisibility(int32_t cloud, int32_t step) { return Wrap(cloud + step, 0, 3); }
// Degrees run from 0 to 359, so 359 plus 1 gives 0, while 0 minus 5 gives 359 and not 355.
int32_t EdStepDirection(int32_t direction, int32_t step) { return Wrap(direction + step, 0, 359); }
// Speed stays inside the band of its force, so stepping past the edge does not move on to the next
// force.
int32_t EdStepSpeed(int32_t speed, int32_t force, int32_t step) { return EdSpeedIntoBand(speed + step, force); }

void EdDescriptionDialog() {
  for (int32_t i = 0; i < kScenarioDescriptionLines; ++i) {
    // A stored line may have no terminator, so a fixed length is copied and the terminator added
    // separately.
    std::memcpy(gLines[i], gEdDescription[i], kScenarioLineChars);
    gLines[i][kScenarioLineChars] = '\0';
  }
  // Any other result leaves the stored description alone. The edited copies need no clean-up, as
  // they are filled again on the next opening.
  if (DlgRunModal(&gEdDescriptionDialog) != DLG_RESULT_OK) return;
  for (int32_t i = 0; i < kScenarioDescriptionLines; ++i) {
    // A line of 64 characters fills the record without a terminator.
    std::memset(gEdDescription[i], 0, kScenarioLineChars);
    // The record was zeroed first, so a line shorter than before leaves none of the old text
    // behind it.
    std::memcpy(gEdDescription[i], gLines[i], strnlen(gLines[i], kScenarioLineChars));
  }
}

void EdSoundDialog() {
  gEdDlgScratch[0] = gEdSoundOn != 0 ? 1 : 0;
  gEdDlgScratch[1] = gEdMusicOn != 0 ? 1 : 0;
  DlgRunModal(&gEdSoundDialog);
  // The old setting must be kept before it is overwritten: music starts only on a change from off
  // to on, so confirming the dialog with music already on does not start another piece.
  const uint8_t musicWas = gEdMusicOn;
  gEdSoundOn = gEdDlgScratch[0] != 0 ? 1 : 0;
  gEdMusicOn = gEdDlgScratch[1] != 0 ? 1 : 0;
  if (gEdMusicOn == 0) {
    QimStopMusic(QIM_MUSIC_CD);
  } else if (musicWas == 0) {
    EdStartRandomMusic();
  }
}

void EdNewCmd() {
  // The working value is shared with the reports, whose picks leave row
  // numbers in it: a value that is no map starts on the first.
  if (gEdDlgScratch[0] < 0 || gEdDlgScratch[0] > 4) gEdDlgScratch[0] = 0;
  // Nothing has been changed up to this point apart from the working value, so CANCEL keeps the
  // current scenario and map.
  if (DlgRunModal(&gEdNewDialog) != DLG_RESULT_OK) return;
  gEdMapId = gEdDlgScratch[0];
  EdScenarioReset();
  gEdScreen = -1;
}
