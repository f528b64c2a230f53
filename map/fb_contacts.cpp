// The flag bridge's CONTACTS panel: the other side's contacts and the
// sighted ships outside task forces, with the current report of the row
// chosen.
#include <cstdio>
#include <cstring>

#include "core/txt.h"
#include "core/world/calendar.h"
#include "core/world/geo.h"
#include "core/world/sight.h"
#include "core/world/world.h"
#include "core/snd.h"
#include "map/fb.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/gfx.h"

namespace {

// Lists the other side's contacts and lone sighted ships and shows a report on the selected row.
// gRowObject ties each row to its source, with contact numbers below kContactsPerSide and ship
// indices offset by it. FbContactsReset records which sources exist, FbContactsBuildList writes
// the rows, and FbContactsRefresh rebuilds them when that set changes. The refresh then fills a
// new Report for the selected row and, if it differs from gShown, stores it and asks for a redraw.
char gRows[kPickListRows][kPickListTextBytes];
int16_t gRowObject[kPickListRows];
// Flags as of the last reset or refresh; a difference from the world now means the rows are out of
// date.
uint8_t gInUse[kContactsPerSide];
uint8_t gReported[kMaxShips];

// What the current report shows, -1 for nothing chosen.
struct Report {
  int32_t row = -1;
  int32_t heading, speed, hour, minute, second, day, range, bearing;
  char lines[5][kPickListTextBytes];
};
Report gShown;
// Shared by the functions below that format a figure, so a result lasts until the next of those
// calls.
char gText[40];

int32_t OtherSide() { return 1 - (gPlayerSide & 1); }
bool Afloat(const Ship& s) { return s.status == SHIPSTATUS_ACTIVE || s.status == SHIPSTATUS_OPERATIONAL; }
bool Listable(int32_t ship) {
  const Ship& s = gShips[ship];
  // Members of a task force are left out, and a ship drops off the list once its contact flag
  // falls to 0 or it is no longer afloat.
  return Afloat(s) && s.taskForce == -1 && gShipContactFlag[ship] > 0;
}

// The unit's place: the task force's flagship or the base.
void UnitPosition(int32_t* x, int32_t* y) {
  *x = *y = 0;
  const int32_t base = FbCurrentBase();
  if (base >= 0) {
    *x = gBases[base].x;
    *y = gBases[base].y;
  } else if (gCurrentUnit >= 0 && gCurrentUnit < kTaskForcesPerSide) {
    const int16_t flagship = gTaskForces[gPlayerSide & 1][gCurrentUnit].flagship;
    if (flagship >= 0 && flagship < gShipCount) {
      *x = gShips[flagship].x;
      *y = gShips[flagship].y;
    }
  }
}

// r->row must be a valid row, as it indexes gRowObject unchecked; FbContactsRefresh tests it
// before the call.
void Fill(Report* r) {
  static constexpr const char* kKinds[5] = {"CV - ", "BB - ", "CA - ", "DD - ", "TR - "};
  std::memset(r->lines, 0, sizeof r->lines);
  int32_t ux = 0, uy = 0;
  UnitPosition(&ux, &uy);
  const int32_t object = gRowObject[r->row];
  if (object >= 0 && object < kContactsPerSide) {
    const Contact& c = gContacts[OtherSide()][object];
    r->heading = static_cast<int32_t>(c.heading);
    r->speed = c.speed;
    r->hour = c.reportHour;
    r->minute = c.reportMinute;
    r->second = c.reportSecond;
    r->day = c.reportDay;
    // Differences are taken as target minus unit, and dividing by 200000 turns the distance into
    // the nautical miles that Range shows: 5000000 gives 25.
    r->range = GeoDistExact(c.x - ux, c.y - uy) / 200000;
    r->bearing = static_cast<int32_t>(GeoBearing(c.x - ux, c.y - uy));
    int32_t line = 0;
    // Kinds with no ships are skipped and the rest close up: counts of 0, 2, 0, 4, 0 fill the
    // first two lines with BB - 2 and DD - 4.
    for (int32_t k = 0; k < 5; ++k) {
      if (c.reported[k] == 0) continue;
      std::snprintf(r->lines[line++], kPickListTextBytes, "%s%d", kKinds[k], c.reported[k]);
    }
  } else if (object >= kContactsPerSide && object - kContactsPerSide < gShipCount) {
    const Ship& s = gShips[object - kContactsPerSide];
    r->heading = static_cast<int32_t>(s.heading);
    r->speed = s.speed;
    // A sighted ship is reported live, so its report takes the present time. The clock's advance
    // alone therefore makes the report differ from gShown and redraws the panel. The five ship
    // lines stay empty.
    r->hour = gClock.hour;
    r->minute = gClock.minute;
    r->second = gClock.second;
    r->day = gClock.day;
    r->range = GeoDistApprox(s.x - ux, s.y - uy) / 200000;
    r->bearing = static_cast<int32_t>(GeoBearing(s.x - ux, s.y - uy));
  }
}

CtlListBox gList{{nullptr, CTL_LIST_BOX}, 14, 39, 167, gRows[0], kPickListTextBytes, 0, nullptr};

// gList.count is tested as well, since a rebuild can shorten the list below the row that gShown
// describes.
bool Chosen() { return gShown.row >= 0 && gShown.row < gList.count; }
const char* Digits(int32_t value, int32_t digits) {
  if (!Chosen()) return "";
  MapFormatDigits(gText, sizeof gText, value, digits);
  return gText;
}
const char* Time(Control*) {
  if (!Chosen()) return "";
  std::snprintf(gText, sizeof gText, "%02d:%02d:%02d", gShown.hour % 100, gShown.minute % 100, gShown.second % 100);
  return gText;
}
const char* Day(Control*) { return !Chosen() ? "" : gShown.day == gClock.day ? "TODAY" : "YESTERDAY"; }
const char* Bearing(Control*) { return Digits(gShown.bearing, 3); }
const char* Heading(Control*) { return Digits(gShown.heading, 3); }
const char* Speed(Control*) { return Digits(gShown.speed, 2); }
const char* Range(Control*) {
  if (!Chosen()) return "";
  std::snprintf(gText, sizeof gText, "%d NM", static_cast<int>(gShown.range));
  return gText;
}
template <int kLine>
const char* Line(Control*) {
  return Chosen() ? gShown.lines[kLine] : "";
}
// Plays the sound alone; FbContactsRefresh notices the new gList.selected and fills the report.
int32_t Select(Control*, int32_t) {
  SndPlayEffect(8, 64, 64);
  return 0;
}

struct Controls {
  CtlTitleBar title{{nullptr, CTL_TITLE_BAR}, "CONTACTS", nullptr};
  CtlFrame report{{nullptr, CTL_FRAME}, 7, 179, 202, 325, "CURRENT REPORT"};
  CtlLabel labels[8] = {{{nullptr, CTL_LABEL}, 67, 191, "TIME", 0, 0},     {{nullptr, CTL_LABEL}, 34, 202, "OF REPORT:", 0, 0},
                        {{nullptr, CTL_LABEL}, 47, 215, "BEARING:", 0, 0}, {{nullptr, CTL_LABEL}, 47, 228, "Heading", 0, 0},
                        {{nullptr, CTL_LABEL}, 58, 241, "Speed", 0, 0},    {{nullptr, CTL_LABEL}, 57, 254, "Range", 0, 0},
                        {{nullptr, CTL_LABEL}, 13, 267, "SHIPS SIGHTED:", 0, 0}, {{nullptr, CTL_LABEL}, 0, 0, "", 0, 0}};
  CtlFrame frames[6] = {{{nullptr, CTL_FRAME}, 96, 190, 197, 212, nullptr}, {{nullptr, CTL_FRAME}, 96, 213, 197, 225, nullptr},
                        {{nullptr, CTL_FRAME}, 96, 226, 197, 238, nullptr}, {{nullptr, CTL_FRAME}, 96, 239, 197, 251, nullptr},
                        {{nullptr, CTL_FRAME}, 96, 252, 197, 264, nullptr}, {{nullptr, CTL_FRAME}, 96, 265, 197, 318, nullptr}};
  CtlDynamicText values[11] = {
      {{nullptr, CTL_DYNAMIC_TEXT}, 97, 193, 196, 201, Time, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 97, 203, 196, 211, Day, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 97, 216, 196, 224, Bearing, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 97, 229, 196, 237, Heading, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 97, 242, 196, 250, Speed, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 97, 255, 196, 263, Range, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 127, 268, 196, 276, Line<0>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 127, 278, 196, 286, Line<1>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 127, 288, 196, 296, Line<2>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 127, 298, 196, 306, Line<3>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 127, 308, 196, 316, Line<4>, 0, 0, CTL_ALIGN_LEFT}};

  Controls() {
    // Select is defined after gList, so the callback is attached here rather than in the list's
    // initialiser.
    gList.select = Select;
    Control* last = &title;
    auto add = [&last](Control* c) {
      last->next = c;
      last = c;
    };
    add(&gList);
    add(&report);
    for (int i = 0; i < 7; ++i) add(&labels[i]);
    for (CtlFrame& f : frames) add(&f);
    for (CtlDynamicText& v : values) add(&v);
    last->next = nullptr;
  }
};
Controls gControls;

}  // namespace

Dialog gFbContactsPanel{429, 19, 211, 420, &gControls.title, &gScreenView, nullptr};

int32_t FbContactsBuildList() {
  for (int32_t i = 0; i < gShipCount && i < kPickListRows; ++i) gRowObject[i] = -1;
  int32_t rows = 0;
  const int32_t other = OtherSide();
  for (int32_t j = 0; j < kContactsPerSide && rows < kPickListRows; ++j) {
    if (gContacts[other][j].state == kContactFree) continue;
    std::snprintf(gRows[rows], kPickListTextBytes, "CONTACT %d", static_cast<int>(j));
    gRowObject[rows++] = static_cast<int16_t>(j);
  }
  for (int32_t i = gSideShipRange[2 * other]; i >= 0 && i <= gSideShipRange[2 * other + 1] && i < gShipCount; ++i) {
    // Contacts come first, so when the list is full it is the ships that are left out.
    if (!Listable(i) || rows >= kPickListRows) continue;
    std::snprintf(gRows[rows], kPickListTextBytes, "SHIP %s", TxtShipLabel(static_cast<int16_t>(other), static_cast<int16_t>(i)));
    // Offset past the contact numbers: ship 12 is stored as kContactsPerSide + 12, and Fill
    // subtracts the offset again.
    gRowObject[rows++] = static_cast<int16_t>(i + kContactsPerSide);
  }
  gList.count = rows;
  return rows;
}

void FbContactsReset() {
  gShown = Report{};
  gList.selected = -1;
  gList.top = 0;
  const int32_t other = OtherSide();
  // The rows are not built here. Once the flags match the world, FbContactsRefresh sees no change
  // to act on, so FbContactsBuildList has to be called separately along with a reset.
  for (int32_t j = 0; j < kContactsPerSide; ++j) gInUse[j] = gContacts[other][j].state != kContactFree;
  for (int32_t i = 0; i < gShipCount && i < kMaxShips; ++i) gReported[i] = Listable(i);
}

void FbContactsRefresh() {
  bool changed = false, rebuild = false;
  const int32_t other = OtherSide();
  // This loop and the next run to their end even after a difference, so that the flags they check
  // are current and the next refresh does not rebuild again for the same change.
  for (int32_t j = 0; j < kContactsPerSide; ++j) {
    const uint8_t used = gContacts[other][j].state != kContactFree;
    if (used != gInUse[j]) rebuild = true;
    gInUse[j] = used;
  }
  for (int32_t i = gSideShipRange[2 * other]; i >= 0 && i <= gSideShipRange[2 * other + 1] && i < gShipCount; ++i) {
    const uint8_t listed = Listable(i);
    if (listed != gReported[i]) rebuild = true;
    gReported[i] = listed;
  }
  if (rebuild) {
    FbContactsBuildList();
    changed = true;
  }
  // The empty braces zero the fields that have no initialiser, lines included; the byte comparison
  // below relies on that when no row is chosen.
  Report now{};
  now.row = gList.selected;
  if (now.row >= 0 && now.row < gList.count) Fill(&now);
  if (std::memcmp(&now, &gShown, sizeof now) != 0) {
    gShown = now;
    changed = true;
  }
  if (changed) gFbContactsPanel.redraw = -1;
}

// Null, rather than an empty text, tells the caller that there is no such row.
const char* FbContactsRowText(int32_t row) { return row >= 0 && row < gList.count ? gRows[row] : nullptr; }
