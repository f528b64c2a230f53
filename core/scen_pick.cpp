// The SELECT SCENARIO picker's dialog and its browsing: the listed scenario
// files with a preview of each header. The game and the editor both run it;
// each loads the chosen file in its own way.
#include <cstdio>
#include <cstring>

#include "core/files.h"
#include "core/newgame.h"
#include "core/snd.h"
#include "core/world/calendar.h"
#include "core/world/scen.h"
#include "platform/file.h"

// The index refers to the sorted gFileNames and means something only while the count is above
// zero.
int32_t gPickCount = 0;
int32_t gPickIndex = 0;
Dialog* gPickDialog = nullptr;

namespace {

constexpr int32_t kHotKey = 0xFF00;
constexpr int32_t kSfxStep = 6;
constexpr int32_t kCentrePan = 64;
// Years are stored as offsets from this one: 3 is shown as 1942.
constexpr int32_t kBaseYear = 1939;

constexpr const char* kMonths[12] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",
                                     "MAY",     "JUNE",     "JULY",      "AUGUST",
                                     "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// A month index read from a file unchecked may lie outside the table.
const char* MonthName(int32_t month) { return month >= 0 && month < 12 ? kMonths[month] : ""; }

// The text callbacks return pointers to these buffers. The four description lines share one, so
// each text must be used before the next line is asked for.
char gDateLine[96];
char gDescriptionLine[kScenarioLineChars + 1];

RadioItem gSettingsItems[2] = {
    {170, 123, "CURRENT", 0, 0},
    {170, 138, "SCENARIO", 0, 0},
};
CtlRadioGroup gSettingsRadio{{nullptr, CTL_RADIO_GROUP}, 2, gSettingsItems, GameCustomizerSwitch};
CtlFrame gSettingsFrame{{&gSettingsRadio, CTL_FRAME}, 160, 114, 289, 155, "Customizer Settings"};
// The lines are declared from the bottom up because each control points at the one before it in
// the chain.
CtlDynamicText gLine4{{&gSettingsFrame, CTL_DYNAMIC_TEXT}, 18, 91, 465, 100, ScenPickTexts, 0, 0,
                      CTL_ALIGN_LEFT};
CtlDynamicText gLine3{{&gLine4, CTL_DYNAMIC_TEXT}, 18, 80, 465, 89, ScenPickTexts, 0, 0,
                      CTL_ALIGN_LEFT};
CtlDynamicText gLine2{{&gLine3, CTL_DYNAMIC_TEXT}, 18, 69, 465, 78, ScenPickTexts, 0, 0,
                      CTL_ALIGN_LEFT};
CtlDynamicText gLine1{{&gLine2, CTL_DYNAMIC_TEXT}, 18, 58, 465, 67, ScenPickTexts, 0, 0,
                      CTL_ALIGN_LEFT};
CtlDynamicText gDates{{&gLine1, CTL_DYNAMIC_TEXT}, 18, 40, 465, 49, ScenPickDrawDates, 0, 0,
                      CTL_ALIGN_CENTRE};
CtlFrame gPreviewFrame{{&gDates, CTL_FRAME}, 13, 35, 470, 104, nullptr};
CtlButton gPickPrevious{{&gPreviewFrame, CTL_BUTTON}, 401, 141, 70, "\x0bPREVIOUS",
                        ScenPickPrevious, kHotKey | 'P', 0, 0};
CtlButton gPickNext{{&gPickPrevious, CTL_BUTTON}, 325, 141, 70, "\x0bNEXT", ScenPickNext,
                    kHotKey | 'N', 0, 0};
CtlButton gPickCancel{{&gPickNext, CTL_BUTTON}, 76, 141, 58, "\x0b" "CANCEL", CmdCancel,
                      kHotKey | 'C', 0, 0};
CtlButton gPickLoad{{&gPickCancel, CTL_BUTTON}, 13, 141, 58, "\x0bLOAD", CmdOk, kHotKey | 'L', 0,
                    0};
CtlTitleBar gPickTitle{{&gPickLoad, CTL_TITLE_BAR}, "SELECT SCENARIO", nullptr};

// A control's position here is the index of its line in gScenarioDescription.
const CtlDynamicText* const kDescriptionLines[kScenarioDescriptionLines] = {&gLine1, &gLine2,
                                                                            &gLine3, &gLine4};

// Besides serving the preview, this leaves the path of the current entry in gScratchText, where
// ScenLoad expects it.
void NameOfIndex() {
  std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\%s", gFileNames[gPickIndex]);
}

// Moves on to the next file that opens, in the given direction. When no listed file can be opened
// any more, the result is DLG_RESULT_CANCEL instead of 0.
int32_t Step(int32_t step) {
  const bool found = ScenPreviewSearch(step, false);
  SndPlayEffect(kSfxStep, kCentrePan, kCentrePan);
  if (gPickDialog != nullptr) gPickDialog->redraw = -1;
  return found ? 0 : DLG_RESULT_CANCEL;
}

}  // namespace

Dialog gScenPickDialog{147, 28, 485, 171, &gPickTitle, nullptr, nullptr};

bool ScenPickList(const char* pattern) {
  gPickCount = GameListFiles(pattern);
  if (gPickCount <= 0) {
    gPickCount = 0;
    return false;
  }
  GameSortFileNames(gPickCount);
  gPickIndex = 0;
  // Passing true tries entry 0 itself before any step is taken.
  return ScenPreviewSearch(1, true);
}

bool ScenPreviewNext() {
  if (gPickIndex < 0 || gPickIndex >= gPickCount) return false;
  NameOfIndex();
  const int16_t handle = FileOpen(gScratchText);
  if (handle == 0) return false;
  // The header goes straight into the live globals, from which ScenPickDrawDates and ScenPickTexts
  // take what they show. Browsing therefore overwrites the clock and ship count of the world in
  // memory.
  ScenReadHeader(handle);
  FileClose(handle);
  return true;
}

bool ScenPreviewSearch(int32_t step, bool first) {
  if (gPickCount <= 0) return false;
  // One round at most, so a list in which nothing opens still ends. From index 2 of 5 with step 1
  // the order is 3, 4, 0, 1, 2, which comes back to the starting entry last.
  for (int32_t tries = 0; tries < gPickCount; ++tries) {
    // The remainder of a negative number is negative in C++, hence the added count: from index 0
    // of 5, a step of -1 gives -1, then 4.
    if (tries > 0 || !first) gPickIndex = ((gPickIndex + step) % gPickCount + gPickCount) % gPickCount;
    if (ScenPreviewNext()) return true;
  }
  return false;
}

int32_t ScenPickNext(Control*) { return Step(1); }
int32_t ScenPickPrevious(Control*) { return Step(-1); }

const char* ScenPickDrawDates(Control*) {
  std::snprintf(gDateLine, sizeof gDateLine, "%s %d, %d %02d:%02d - %s %d, %d %02d:%02d",
                MonthName(gClock.month), gClock.day, kBaseYear + gClock.year, gClock.hour,
                gClock.minute, MonthName(gEndDate.month), gEndDate.day, kBaseYear + gEndDate.year,
                gEndDate.hour, gEndDate.minute);
  return gDateLine;
}

// One callback serves all four lines and tells them apart by the control's address; an unknown
// control gets an empty text.
const char* ScenPickTexts(Control* control) {
  for (int32_t line = 0; line < kScenarioDescriptionLines; ++line) {
    if (control != kDescriptionLines[line]) continue;
    // A full line of the file has no terminator.
    std::memcpy(gDescriptionLine, gScenarioDescription[line], kScenarioLineChars);
    gDescriptionLine[kScenarioLineChars] = '\0';
    return gDescriptionLine;
  }
  return "";
}

// Reads and writes the setting: a nonzero set stores the value first, and the value now in force
// is returned either way. The choice takes effect when a file is loaded or merged, where nonzero
// lets its customizer block replace the current one.
int32_t GameCustomizerSwitch(int32_t set, Control*, int32_t value) {
  if (set != 0) gUseScenarioSettings = value;
  return gUseScenarioSettings;
}

