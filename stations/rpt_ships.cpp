// The SHIP ARRIVAL report (the player's ships still to come, with the days
// until each arrives) and the STATISTICS report (the current ship's rounds
// fired and hits by weapon group).
#include <cstdio>
#include <cstring>

#include "core/files.h"
#include "core/world/words.h"
#include "core/world/world.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/ui_common.h"
#include "sim/gun.h"
#include "stations/rpt.h"

namespace {

constexpr int32_t kGroups = 3;
constexpr int32_t kDelayColumns = 6;

CtlButton gArrivalCancel{{nullptr, CTL_BUTTON}, 77, 197, 58, "CANCEL", CmdCancel, 0, 0, 0};
// The rows live in the shared gFileNames table, so they hold only until something else fills that
// table.
CtlListBox gArrivalList{{&gArrivalCancel, CTL_LIST_BOX}, 20, 43, 155, gFileNames[0], kFileNameBytes, 0,
                        UiListPick};
CtlTitleBar gArrivalTitle{{&gArrivalList, CTL_TITLE_BAR}, "SHIP ARRIVAL", nullptr};

// The statistics fields: row 0 fired, 1 hits, 2 percentage; a column per
// weapon group.
enum StatRow { kFired, kHits, kPercent, kStatRows };
const char* StatText(Control* control);

// Field k sits in column k % 3 and row k / 3. Field 4 is column 1, row 1 (hits of the second
// group), at x 112, y 96.
constexpr int32_t StatX(int32_t k) { return 62 + 50 * (k % kGroups); }
constexpr int32_t StatY(int32_t k) { return 76 + 20 * (k / kGroups); }

CtlButton gStatCancel{{nullptr, CTL_BUTTON}, 77, 137, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlDynamicText StatField(int32_t k, Control* next) {
  return {{next, CTL_DYNAMIC_TEXT}, StatX(k), StatY(k), StatX(k) + 26, StatY(k) + 8, StatText, 0, 0,
          CTL_ALIGN_LEFT};
}
// The 30 x 12 frame around a field.
CtlFrame StatFrame(int32_t k, Control* next) {
  return {{next, CTL_FRAME}, StatX(k) - 2, StatY(k) - 2, StatX(k) + 27, StatY(k) + 9, nullptr};
}
constexpr int32_t kStatFields = kGroups * kStatRows;
// The fields have to stay in one array in this order, since StatText finds its row and group from
// a control's position in it. The last field links on to CANCEL.
CtlDynamicText gStatFields[kStatFields] = {
    StatField(0, &gStatFields[1]), StatField(1, &gStatFields[2]), StatField(2, &gStatFields[3]),
    StatField(3, &gStatFields[4]), StatField(4, &gStatFields[5]), StatField(5, &gStatFields[6]),
    StatField(6, &gStatFields[7]), StatField(7, &gStatFields[8]), StatField(8, &gStatCancel)};
// The frames chain among themselves and the last one leads to the first field, so one list runs
// from the title through labels, frames and fields to the button.
CtlFrame gStatFrames[kStatFields] = {
    StatFrame(0, &gStatFrames[1]), StatFrame(1, &gStatFrames[2]), StatFrame(2, &gStatFrames[3]),
    StatFrame(3, &gStatFrames[4]), StatFrame(4, &gStatFrames[5]), StatFrame(5, &gStatFrames[6]),
    StatFrame(6, &gStatFrames[7]), StatFrame(7, &gStatFrames[8]), StatFrame(8, &gStatFields[0])};
CtlLabel gPcntHead{{&gStatFrames[0], CTL_LABEL}, 10, 116, "Pcnt", 0, 0};
CtlLabel gHitsHead{{&gPcntHead, CTL_LABEL}, 10, 96, "Hits", 0, 0};
CtlLabel gFiredHead{{&gHitsHead, CTL_LABEL}, 10, 76, "Fired", 0, 0};
CtlLabel gTorpsHead{{&gFiredHead, CTL_LABEL}, 152, 56, "Torps", 0, 0};
CtlLabel gSecHead{{&gTorpsHead, CTL_LABEL}, 110, 56, "Sec.", 0, 0};
CtlLabel gMainHead{{&gSecHead, CTL_LABEL}, 60, 56, "Main", 0, 0};
CtlTitleBar gStatTitle{{&gMainHead, CTL_TITLE_BAR}, "STATISTICS", nullptr};

// A current ship of -1 means none. This check must come before gCurrentShip is used as an index.
bool HaveCurrentShip() { return gCurrentShip >= 0 && gCurrentShip < kMaxShips; }

const char* StatText(Control* control) {
  // One buffer serves all nine fields, so a returned text is good only until the next call.
  static char text[12];
  // Subtracting the start of the array turns the control's address into its field number.
  const auto k = static_cast<int32_t>(static_cast<CtlDynamicText*>(control) - gStatFields);
  if (k < 0 || k >= kStatFields || !HaveCurrentShip()) return "";
  const int32_t group = k % kGroups;
  const WeaponGroupStats stats = gShipWeaponStats[gCurrentShip][group];
  // The percentage is the default; the fired and hits rows replace it below.
  int32_t value = RptStatPercent(group);
  if (k / kGroups == kFired) value = stats.fired;
  if (k / kGroups == kHits) value = stats.hits;
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  return text;
}

// One row: the delay in six columns, the type's abbreviation, a blank and
// the name, cut to the row (with its end mark).
void ArrivalRow(char* row, const Ship& s) {
  // The extra byte holds an end mark, because a name may fill its whole field without one.
  char name[sizeof s.name + 1];
  std::memcpy(name, s.name, sizeof s.name);
  name[sizeof s.name] = '\0';
  // A type outside the word table gives an empty abbreviation instead of a read past the table.
  const char* type = s.type >= 0 && s.type < kShipTypeCount ? gWordTable[kWordShipType + s.type] : "";
  char delay[kDelayColumns + 1];
  std::snprintf(delay, sizeof delay, "%d", static_cast<int>(s.arrivalDelay));
  // The delay is padded on the right to six columns, so the types line up: a delay of 12 becomes
  // "12" and four blanks. snprintf cuts a long row at kFileNameBytes, end mark included.
  std::snprintf(row, kFileNameBytes, "%-*s%s %s", kDelayColumns, delay, type, name);
}

}  // namespace

Dialog gRptArrivalDialog{200, 130, 210, 230, &gArrivalTitle, nullptr, nullptr};
Dialog gRptStatisticsDialog{200, 130, 210, 170, &gStatTitle, nullptr, nullptr};

int32_t RptStatPercent(int32_t group) {
  if (!HaveCurrentShip() || group < 0 || group >= kGroups) return 0;
  const WeaponGroupStats stats = gShipWeaponStats[gCurrentShip][group];
  const int32_t fired = stats.fired == 0 ? 1 : stats.fired;
  // Integer division drops the fraction: 1 hit from 3 rounds is 100 / 3, shown as 33. With nothing
  // fired the divisor is 1, which avoids dividing by zero.
  return stats.hits * 100 / fired;
}

int32_t RptBuildArrivalRows() {
  const int16_t side = gPlayerSide == 1 ? 1 : 0;
  // gSideShipRange holds a first and an inclusive last ship per side: entries 0 and 1 for side 0,
  // 2 and 3 for side 1.
  const int32_t first = gSideShipRange[2 * side];
  int32_t last = gSideShipRange[2 * side + 1];
  if (last >= gShipCount) last = gShipCount - 1;
  int32_t rows = 0;
  // A negative first means the side has no ships, and the loop then never starts. The row limit
  // keeps the writes inside the file-name table.
  for (int32_t k = first < 0 ? 0 : first; first >= 0 && k <= last && rows < kFileNameSlots; ++k) {
    // Only ships with days still to wait are listed, and `rows` advances only for those, so the
    // table has no gaps.
    if (gShips[k].arrivalDelay > 0) ArrivalRow(gFileNames[rows++], gShips[k]);
  }
  return rows;
}

void RptShowReinforcements() {
  // The rows are rebuilt on each opening, since the table is shared and the delays change. The
  // count and the reset scroll position must be in place before the modal dialog runs.
  gArrivalList.count = RptBuildArrivalRows();
  gArrivalList.top = 0;
  gArrivalList.selected = -1;
  DlgRunModal(&gRptArrivalDialog);
}

void RptShowStatistics() {
  if (HaveCurrentShip()) DlgRunModal(&gRptStatisticsDialog);
}
