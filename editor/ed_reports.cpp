// The four list reports of the REPORTS menu.
#include <cstdio>
#include <cstring>

#include "core/files.h"
#include "core/txt.h"
#include "editor/ed_class.h"
#include "editor/ed_controls.h"
#include "editor/ed_report.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "platform/ctl.h"
#include "platform/dlg.h"

// Shared by the base, task force and ship reports: a build overwrites it from row 0 and leaves
// older text beyond its count, so rows are valid only up to the count returned.
char gEdReportRows[kEdReportRows][kEdReportRowBytes];
// Belongs to the report built last, so EdReportPick has to be called with that same report.
int32_t gEdReportIndex[kEdReportRows];

namespace {

// The list's pick into the first working value; -1 closes the report.
int32_t Pick(Control*, int32_t row) {
  // The row outlives the dialog here, and Run reads it once DlgRunModal returns.
  gEdDlgScratch[0] = row;
  return -1;
}

// The controls form a chain from title bar to list to button, linked by address, so they are
// defined last to first.
CtlButton gArrivalCancel{{nullptr, CTL_BUTTON}, 77, 197, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlListBox gArrivalList{{&gArrivalCancel, CTL_LIST_BOX}, 20, 43, 155, gFileNames[0], kFileNameBytes, 0, Pick};
CtlTitleBar gArrivalTitle{{&gArrivalList, CTL_TITLE_BAR}, "SHIP ARRIVAL", nullptr};
Dialog gArrivalDialog{200, 130, 210, 230, &gArrivalTitle, nullptr, nullptr};

CtlButton gListCancel{{nullptr, CTL_BUTTON}, 128, 197, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlListBox gList{{&gListCancel, CTL_LIST_BOX}, 20, 43, 255, gEdReportRows[0], kEdReportRowBytes, 0, Pick};
CtlTitleBar gListTitle{{&gList, CTL_TITLE_BAR}, "", nullptr};
Dialog gListDialog{200, 130, 310, 230, &gListTitle, nullptr, nullptr};

const char* BaseName(int32_t base) {
  return base >= 0 && base < kMaxBases ? gEdTail.bases[base].name : "";
}

// The text padded with filler glyphs to `width` pixels, in place.
void Pad(char* row, int32_t width) { TxtPadToWidth(row, width, kEdReportRowBytes); }

// Cuts text that would overrun the row and keeps the terminator; the row must already hold a
// terminated string, since its length gives the place to write.
void Append(char* row, const char* text) {
  const size_t used = std::strlen(row);
  std::snprintf(row + used, kEdReportRowBytes - used, "%s", text);
}

// A nation outside the table counts as side 0, which Bases shows as AXIS. The caller must pass a
// valid base index.
int32_t SideOfBase(int32_t base) {
  const int32_t nation = gEdTail.bases[base].nation;
  return nation >= 0 && nation < kNationCount ? gNationSide[nation] : 0;
}

int32_t Arrivals() {
  int32_t n = 0;
  for (int32_t k = 0; k < EdSideShipCount(gEdSide) && n < kFileNameSlots; ++k) {
    const ScenarioShip& s = gEdShips[gEdSide][k];
    if (s.arrivalDelay <= 0) continue;
    std::snprintf(gFileNames[n], kFileNameBytes, "%-6d%s %.21s", static_cast<int>(s.arrivalDelay),
                  EdTypeAbbrev(EdClassType(s.shipClass)), s.name);
    // Ships without a delay are skipped, so row and ship number differ: with delays 0, 5 and 3,
    // rows 0 and 1 stand for ships 1 and 2.
    gEdReportIndex[n++] = k;
  }
  return n;
}

int32_t Bases() {
  const int32_t count = EdBaseCount();
  for (int32_t b = 0; b < count; ++b) {
    char* row = gEdReportRows[b];
    std::snprintf(row, kEdReportRowBytes, "%.21s", BaseName(b));
    Pad(row, 120);
    Append(row, gEdTail.bases[b].state != 0 ? "INACTIVE" : "ACTIVE:");
    Pad(row, 200);
    Append(row, SideOfBase(b) == 1 ? "ALLIED" : "AXIS");
    gEdReportIndex[b] = b;
  }
  return count;
}

int32_t TaskForces() {
  int32_t n = 0;
  for (int32_t t = 0; t < kTaskForcesPerSide; ++t) {
    const TaskForce& tf = gEdTail.taskForces[gEdSide][t];
    const int16_t flagship = tf.flagship;
    // Slots without a valid flagship are left out, so the ship read below exists and a later pick
    // has a flagship to select.
    if (flagship < 0 || flagship >= kEdShipSlots) continue;
    const ScenarioShip& f = gEdShips[gEdSide][flagship];
    char* row = gEdReportRows[n];
    std::snprintf(row, kEdReportRowBytes, "%.21s", tf.name);
    Pad(row, 120);
    Append(row, EdTypeAbbrev(EdClassType(f.shipClass)));
    Append(row, " ");
    std::snprintf(row + std::strlen(row), kEdReportRowBytes - std::strlen(row), "%.21s", f.name);
    gEdReportIndex[n++] = t;
  }
  return n;
}

int32_t Ships() {
  const int32_t count = EdSideShipCount(gEdSide);
  for (int32_t k = 0; k < count; ++k) {
    const ScenarioShip& s = gEdShips[gEdSide][k];
    char* row = gEdReportRows[k];
    std::snprintf(row, kEdReportRowBytes, "%s %.21s", EdTypeAbbrev(EdClassType(s.shipClass)), s.name);
    Pad(row, 100);
    const int16_t tf = s.taskForce;
    char where[64];
    // The order matters: a ship in a task force is shown there even with a delay left. Otherwise a
    // delay of 0 or less means in port, and a delay of 5 gives the base name and "in 5 days".
    if (tf >= 0 && tf < kTaskForcesPerSide) {
      std::snprintf(where, sizeof where, "in TF %.21s", gEdTail.taskForces[gEdSide][tf].name);
    } else if (s.arrivalDelay <= 0) {
      std::snprintf(where, sizeof where, "in port %.21s", BaseName(s.base));
    } else {
      std::snprintf(where, sizeof where, "%.21s in %d days", BaseName(s.base), static_cast<int>(s.arrivalDelay));
    }
    Append(row, where);
    Pad(row, 200);
    gEdReportIndex[k] = k;
  }
  return count;
}

// Asks for the screen, or builds it again when it is the one shown.
void Show(int32_t screen) {
  // Requesting the screen already requested would change nothing, so it is rebuilt instead to pick
  // up the new selection.
  if (gEdScreenRequest == screen) {
    gEdScreen = -1;
  } else {
    gEdScreenRequest = screen;
  }
}

void Run(EdReport report, const char* title) {
  const int32_t count = EdReportBuild(report);
  // Set before the dialog so that closing it without a pick, which never calls Pick, leaves -1 and
  // fails the range test below.
  gEdDlgScratch[0] = -1;
  CtlListBox& list = report == EDREPORT_ARRIVALS ? gArrivalList : gList;
  list.count = count;
  list.top = 0;
  list.selected = -1;
  gListTitle.title = title;
  DlgRunModal(report == EDREPORT_ARRIVALS ? &gArrivalDialog : &gListDialog);
  if (gEdDlgScratch[0] >= 0 && gEdDlgScratch[0] < count) EdReportPick(report, gEdDlgScratch[0]);
}

}  // namespace

int32_t EdReportBuild(EdReport report) {
  switch (report) {
    case EDREPORT_ARRIVALS: return Arrivals();
    case EDREPORT_BASES: return Bases();
    case EDREPORT_TASK_FORCES: return TaskForces();
    case EDREPORT_SHIPS: return Ships();
  }
  return 0;
}

void EdReportPick(EdReport report, int32_t row) {
  if (row < 0 || row >= kEdReportRows) return;
  const int32_t index = gEdReportIndex[row];
  switch (report) {
    case EDREPORT_ARRIVALS: return;
    case EDREPORT_BASES: {
      gEdBase = index;
      // The report lists both sides' bases, so a pick may change the edited side. That has to
      // happen before the next two lines, which take the ship and its task force from the new
      // side.
      gEdSide = static_cast<uint8_t>(SideOfBase(index));
      gEdShip = gEdSideRange[gEdSide][0];
      gEdTf = gEdShip == -1 ? -1 : gEdShips[gEdSide][gEdShip].taskForce;
      Show(EDSCREEN_BASE);
      return;
    }
    case EDREPORT_TASK_FORCES:
      gEdTf = index;
      gEdShip = gEdTail.taskForces[gEdSide][index].flagship;
      Show(EDSCREEN_TF);
      return;
    case EDREPORT_SHIPS:
      gEdShip = static_cast<int16_t>(index);
      gEdTf = gEdShips[gEdSide][index].taskForce;
      Show(EDSCREEN_SHIP);
      return;
  }
}

void EdReportReinforcements() { Run(EDREPORT_ARRIVALS, "SHIP ARRIVAL"); }
void EdReportBases() { Run(EDREPORT_BASES, "BASE REPORT"); }
void EdReportTaskForces() { Run(EDREPORT_TASK_FORCES, "TF REPORT"); }
void EdReportShips() { Run(EDREPORT_SHIPS, "SHIP REPORT"); }
