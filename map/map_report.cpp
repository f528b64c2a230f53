// The report pop-ups the map opens on what the player does not command (a
// contact or sighted ship, an enemy ship, an enemy base), their values, and
// the status lines of the enemy ship report.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/world/calendar.h"
#include "core/world/geo.h"
#include "core/world/shiparrays.h"
#include "core/txt.h"
#include "core/world/world.h"
#include "map/map.h"
#include "map/map_report_layout.h"

// Supplies the values for two report pop-ups, each built from a table that pairs a label with a
// function returning its text. The functions look up the object through gMapPickIndex when they
// are called, so the index must be set before a report runs. The two reports read it differently:
// the contact report takes a contact slot or an offset ship number, the enemy report a plain ship
// number. MapShipStatusText has to fill gMapShipStatus before the enemy report shows its status
// rows.
char gMapShipStatus[2][40];

namespace {

// Shared by the value functions that format text, so a returned pointer holds its text only until
// the next of them runs.
char gText[40];

const char* Digits(int32_t value, int32_t digits) {
  MapFormatDigits(gText, sizeof gText, value, digits);
  return gText;
}

// The contact report's object: a contact slot of the other side, or a ship.
bool PickIsShip() { return gMapPickIndex >= kContactsPerSide; }
// An index outside the contact slots falls back to slot 0, so the reference is valid even when a
// ship is picked.
const Contact& PickedContact() {
  const int32_t c = gMapPickIndex >= 0 && gMapPickIndex < kContactsPerSide ? gMapPickIndex : 0;
  return gContacts[1 - (gPlayerSide & 1)][c];
}
// Takes off the offset that PickStrategic added: kContactsPerSide + 3 gives ship 3. Anything out
// of range becomes ship 0.
const Ship& PickedShip() {
  int32_t ship = PickIsShip() ? gMapPickIndex - kContactsPerSide : gMapPickIndex;
  if (ship < 0 || ship >= kMaxShips) ship = 0;
  return gShips[ship];
}
int32_t PickedX() { return PickIsShip() ? PickedShip().x : PickedContact().x; }
int32_t PickedY() { return PickIsShip() ? PickedShip().y : PickedContact().y; }

// A ship in sight is seen now and gets the clock's time; a contact gets the time stored with its
// report.
const char* ContactTime(Control*) {
  int32_t h = gClock.hour, m = gClock.minute, s = gClock.second;
  if (!PickIsShip()) {
    h = PickedContact().reportHour;
    m = PickedContact().reportMinute;
    s = PickedContact().reportSecond;
  }
  std::snprintf(gText, sizeof gText, "%02d:%02d:%02d", static_cast<int>(h % 100), static_cast<int>(m % 100),
                static_cast<int>(s % 100));
  return gText;
}
const char* ContactDay(Control*) {
  return PickIsShip() || PickedContact().reportDay == gClock.day ? "TODAY" : "YESTERDAY";
}
const char* ContactHeading(Control*) {
  return Digits(static_cast<int32_t>(PickIsShip() ? PickedShip().heading : PickedContact().heading), 3);
}
const char* ContactSpeed(Control*) { return Digits(PickIsShip() ? PickedShip().speed : PickedContact().speed, 2); }
// One nautical mile is 200000 world units and the fraction is dropped: 5500000 units read 27 NM.
const char* ContactRange(Control*) {
  std::snprintf(gText, sizeof gText, "%d NM",
                static_cast<int>(GeoDistApprox(gMapRefX - PickedX(), gMapRefY - PickedY()) / 200000));
  return gText;
}
// The differences run from the reference point to the object; the other way round they would give
// the opposite bearing.
const char* ContactBearing(Control*) {
  return Digits(static_cast<int32_t>(GeoBearing(PickedX() - gMapRefX, PickedY() - gMapRefY)), 3);
}
// A callback receives only its control, so the line number is built into the function, one
// instance for each row.
template <int kLine>
const char* ContactLine(Control*) {
  return gMapContactLines[kLine];
}

// A row without a function is a label alone, and an empty label puts its value beneath the one
// above.
const MapReportRow kContactRows[] = {
    {"TIME", ContactTime},       {"OF REPORT:", ContactDay},  {"Heading", ContactHeading},
    {"Speed", ContactSpeed},     {"Range", ContactRange},     {"BEARING:", ContactBearing},
    {"SHIPS SIGHTED:", nullptr}, {"", ContactLine<0>},        {"", ContactLine<1>},
    {"", ContactLine<2>},        {"", ContactLine<3>},        {"", ContactLine<4>}};

// Enemy ship report.
int16_t PickedEnemy() {
  // Here the index is the ship itself, without the contact offset that PickedShip removes.
  return static_cast<int16_t>(gMapPickIndex >= 0 && gMapPickIndex < kMaxShips ? gMapPickIndex : 0);
}
const char* EnemyName(Control*) {
  std::snprintf(gText, sizeof gText, "%s", TxtShipLabel(gPlayerSide, PickedEnemy()));
  // toupper needs a value in the unsigned char range, so a character above 127 must not reach it
  // as a negative number.
  for (char* c = gText; *c != '\0'; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  return gText;
}
const char* EnemyHeading(Control*) { return Digits(static_cast<int32_t>(gShips[PickedEnemy()].heading), 3); }
const char* EnemySpeed(Control*) { return Digits(gShips[PickedEnemy()].speed, 2); }
// Measured from the current unit when that is a base, otherwise from the current ship.
const char* EnemyRange(Control*) {
  int32_t x = 0, y = 0;
  if (gCurrentUnit >= kUnitBaseFirst && gCurrentUnit < kUnitBaseFirst + kMaxBases) {
    x = gBases[gCurrentUnit - kUnitBaseFirst].x;
    y = gBases[gCurrentUnit - kUnitBaseFirst].y;
  } else if (gCurrentShip >= 0 && gCurrentShip < kMaxShips) {
    x = gShips[gCurrentShip].x;
    y = gShips[gCurrentShip].y;
  }
  const Ship& s = gShips[PickedEnemy()];
  const int32_t yards = GeoDistApprox(x - s.x, y - s.y) / 100;
  // A yard is 100 world units. 40000 yards still reads 40000 YDS; 50000 reads 25 NM.
  if (yards <= 40000) std::snprintf(gText, sizeof gText, "%d YDS", static_cast<int>(yards));
  else std::snprintf(gText, sizeof gText, "%d NM", static_cast<int>(yards / 2000));
  return gText;
}
const char* EnemyStatus1(Control*) { return gMapShipStatus[0]; }
const char* EnemyStatus2(Control*) { return gMapShipStatus[1]; }

const MapReportRow kEnemyRows[] = {{"NAME:", EnemyName},    {"Heading", EnemyHeading},
                                   {"Speed", EnemySpeed},   {"Range", EnemyRange},
                                   {"Status", EnemyStatus1}, {"", EnemyStatus2}};

// A ship without cell data counts as not burning. The cells lie in one flat array, so the three
// grid dimensions multiply to its length.
bool OnFire(int16_t ship) {
  const CompartmentCell* cells = gShipCellStates[ship];
  if (cells == nullptr) return false;
  const int32_t count = gShipGridDims[ship][0] * gShipGridDims[ship][1] * gShipGridDims[ship][2];
  for (int32_t i = 0; i < count; ++i)
    if (cells[i].fire > 0) return true;
  return false;
}

}  // namespace

// Pads with zeros by adding a power of ten and skipping the first character: 7 in 3 digits is
// 1007, shown as 007. The value must lie from 0 to one below that power, as a carry into the
// leading digit is lost.
void MapFormatDigits(char* out, int32_t size, int32_t value, int32_t digits) {
  int64_t power = 1;
  for (int32_t i = 0; i < digits; ++i) power *= 10;
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value + power));
  std::snprintf(out, static_cast<size_t>(size), "%s", buffer + 1);
}

void MapShipStatusText(int16_t ship) {
  // Clears both lines first, so an invalid ship shows blanks and no line from an earlier ship
  // remains.
  std::memset(gMapShipStatus, 0, sizeof gMapShipStatus);
  if (ship < 0 || ship >= kMaxShips) return;
  int32_t line = 0;
  const Ship& s = gShips[ship];
  if (s.status == SHIPSTATUS_SUNK) {
    std::snprintf(gMapShipStatus[0], sizeof gMapShipStatus[0], "SUNK");
    return;
  }
  // Sinking hides fire, so at most one line is used here and LISTING still fits. A burning,
  // listing ship shows ON FIRE and LISTING; one that only lists shows LISTING on the first line.
  if (s.status == SHIPSTATUS_SINKING) std::snprintf(gMapShipStatus[line++], sizeof gMapShipStatus[0], "SINKING");
  else if (OnFire(ship)) std::snprintf(gMapShipStatus[line++], sizeof gMapShipStatus[0], "ON FIRE");
  if (s.floodMomentRows != 0 || s.floodMomentColumns != 0)
    std::snprintf(gMapShipStatus[line], sizeof gMapShipStatus[0], "LISTING");
}

namespace {

// The counts 12 and 6 must match the lengths of the row tables, because the constructor reads that
// many rows.
MapReport gContactReport("CONTACT REPORT", kContactRows, 12, 226, 208);
MapReport gEnemyReport("ENEMY SHIP REPORT", kEnemyRows, 6, 226, 208);

}  // namespace

Dialog& MapContactReportDialog() { return gContactReport.dialog(); }
Dialog& MapEnemyShipReportDialog() { return gEnemyReport.dialog(); }
void MapContactReport() { gContactReport.Run(); }
void MapEnemyShipReport() { gEnemyReport.Run(); }
