// The review's figures: the victory points of both sides, the rows of the
// ship list and the victory level.
#include "stations/rev.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/session.h"
#include "core/snd.h"
#include "core/txt.h"
#include "core/world/shiparrays.h"
#include "core/world/words.h"
#include "core/world/world.h"
#include "platform/gui_style.h"
#include "platform/ui_gui.h"
#include "sim/air.h"
#include "sim/dmg.h"
#include "sound/qim.h"

// Works out the review's scores and its text. RevComputePoints credits each side with the enemy's
// ship and aircraft losses and its own bases, then sets gRevTotalsComputed; until then the total
// and victory texts are empty. RevBuildShipList does not depend on those totals and writes one
// side's ships and two closing lines into gRevRows, whose memory must be provided beforehand.
int32_t gRevTotals[2] = {-1, -1};
int32_t gRevTotalsComputed = 0;
int32_t gRevShownSide = 0;
// At -1 the enemy's list shows only ships sunk or sinking.
int32_t gRevHideOthers = -1;
int32_t gRevRedraw = 0;
// Rows of kRevRowBytes each, laid end to end; while null the list stays empty.
char* gRevRows = nullptr;
int32_t gRevRowCount = 0;

namespace {

constexpr int32_t kAircraftPoints = 10;
constexpr int32_t kNameColumn = 215;   // pixels: the condition starts here
constexpr int32_t kPointsColumn = 323; // pixels: the points start here
constexpr int32_t kTrackDraw = 1;
constexpr int32_t kTrackPlayerWins = 6;
constexpr int32_t kTrackPlayerLoses = 7;

// Listing order of the ship types: CV, BB, CA, CL, CL, DD, CS, TR.
constexpr int8_t kListOrder[] = {SHIPTYPE_CV, SHIPTYPE_BB, SHIPTYPE_CA, SHIPTYPE_CL,
                                 SHIPTYPE_CL2, SHIPTYPE_DD, SHIPTYPE_CS, SHIPTYPE_TR};

// Indexed by a ship's status, so the order must match the SHIPSTATUS values.
constexpr const char* kStatusNames[] = {"ACTIVE",    "DOCKED",  "REPAIRING", "FUELING",    "UNLOADING",
                                        "LOADING",   "SINKING", "SUNK",      "OPERATIONAL"};
constexpr int32_t kStatusCount = static_cast<int32_t>(sizeof kStatusNames / sizeof kStatusNames[0]);

// A ship still going down already counts as lost, both for points and for the list.
bool Sunk(const Ship& s) { return s.status == SHIPSTATUS_SUNK || s.status == SHIPSTATUS_SINKING; }

// The side's block of the ship table, clamped to the ships in use; false for
// a side without ships.
bool SideBlock(int32_t side, int32_t* first, int32_t* last) {
  *first = gSideShipRange[side * 2];
  *last = gSideShipRange[side * 2 + 1];
  if (*first < 0 || *last < *first) return false;
  // The block may reach past the ships in use, or even start beyond them, which the last test
  // turns into false.
  if (*last >= gShipCount) *last = gShipCount - 1;
  return *first <= *last;
}

int32_t SideBasePoints(int32_t side) {
  int32_t sum = 0;
  const int32_t count = gBaseCount < kMaxBases ? gBaseCount : kMaxBases;
  for (int32_t i = 0; i < count; ++i) {
    const Base& b = gBases[i];
    // Only bases in state 0 count, and the nation is checked before it indexes gNationSide.
    if (b.state != 0 || b.nation < 0 || b.nation >= kNationCount) continue;
    if (gNationSide[b.nation] == side) sum += b.victoryPoints;
  }
  return sum;
}

int32_t AircraftPoints(int32_t side) { return kAircraftPoints * gAircraftLost[side]; }

bool OnFire(int16_t ship) {
  const int16_t* cells = gShipCells[ship];
  const CompartmentCell* states = gShipCellStates[ship];
  if (cells == nullptr || states == nullptr) return false;
  const int32_t n = gShipGridDims[ship][0] * gShipGridDims[ship][1] * gShipGridDims[ship][2];
  // Cells outside the hull never count, whatever they hold.
  for (int32_t i = 0; i < n; ++i)
    if (cells[i] != CODE_VOID && states[i].fire > 0) return true;
  return false;
}

// The condition column: fire and flooding of a ship at sea, else its status.
void Condition(int16_t ship, char* out, size_t size) {
  const Ship& s = gShips[ship];
  // Only these two states show damage; a docked ship that is on fire still reads DOCKED.
  if (s.status == SHIPSTATUS_ACTIVE || s.status == SHIPSTATUS_OPERATIONAL) {
    const bool fire = OnFire(ship), flooding = s.totalFlooding > 0;
    if (fire || flooding) {
      std::snprintf(out, size, "%s%s%s", fire ? "ON FIRE" : "", fire && flooding ? "/" : "",
                    flooding ? "FLOODING" : "");
      return;
    }
  }
  // A status outside the table is shown as OPERATIONAL.
  const int32_t k = s.status >= 0 && s.status < kStatusCount ? int32_t{s.status} : int32_t{SHIPSTATUS_OPERATIONAL};
  std::snprintf(out, size, "%s", kStatusNames[k]);
}

// Appends to a row without passing its end.
void Append(char* row, const char* text) {
  // The row must already hold a terminated string; text that does not fit is cut off.
  const size_t used = std::strlen(row);
  std::snprintf(row + used, static_cast<size_t>(kRevRowBytes) - used, "%s", text);
}

void Upper(char* text) {
  // The cast keeps characters above 127 from reaching toupper as negative values, which is
  // undefined.
  for (; *text != '\0'; ++text) *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

// Does not check for room: the buffer has to hold a row for each ship listed plus the two totals.
char* NextRow() { return gRevRows + static_cast<size_t>(gRevRowCount++) * kRevRowBytes; }

void ShipRow(int16_t ship) {
  const Ship& s = gShips[ship];
  char* row = NextRow();
  // The extra byte ends the string even when a name fills its whole field.
  char name[sizeof s.name + 1];
  std::memcpy(name, s.name, sizeof s.name);
  name[sizeof s.name] = '\0';
  std::snprintf(row, kRevRowBytes, "%s%s", gWordTable[kWordShipType + s.type], name);
  Upper(row);
  // Columns are set in pixels and not characters, so each part is padded before the next is
  // appended.
  RevPadText(row, kNameColumn, kRevRowBytes);
  char condition[24];
  Condition(ship, condition, sizeof condition);
  Append(row, condition);
  RevPadText(row, kPointsColumn, kRevRowBytes);
  char points[16];
  std::snprintf(points, sizeof points, "%d", static_cast<int>(RevShipDamagePoints(ship)));
  Append(row, points);
}

void TotalRow(const char* label, int32_t value) {
  char* row = NextRow();
  std::snprintf(row, kRevRowBytes, "%s", label);
  RevPadText(row, kPointsColumn, kRevRowBytes);
  char points[16];
  std::snprintf(points, sizeof points, "%d", static_cast<int>(value));
  Append(row, points);
}

const char* TotalText(int32_t side) {
  // One buffer per side, so that both totals can be in use at the same time.
  static char text[2][16];
  text[side][0] = '\0';
  if (gRevTotalsComputed != 0) std::snprintf(text[side], sizeof text[side], "%d", static_cast<int>(gRevTotals[side]));
  return text[side];
}

}  // namespace

// A lost ship is worth its full displacement. Other damage counts only once play is over: 2000 at
// 25 percent destroyed gives 500, or 1000 for a destroyer or carrier, which count double. The
// product is taken in 64 bits to avoid overflow.
int32_t RevShipDamagePoints(int16_t ship) {
  const Ship& s = gShips[ship];
  int32_t p = 0;
  if (Sunk(s)) {
    p = s.displacement;
  } else if (gSessionState != SESSION_PLAYING) {
    p = static_cast<int32_t>(static_cast<int64_t>(s.displacement) *
                             static_cast<int32_t>(DmgPercentDestroyed(ship)) / 100);
  }
  if (s.type == SHIPTYPE_DD || s.type == SHIPTYPE_CV) p *= 2;
  return p;
}

void RevComputePoints() {
  for (int32_t side = 0; side < 2; ++side) {
    const int32_t enemy = 1 - side;
    // Ten points for each enemy aircraft lost, so 7 losses give 70.
    int32_t total = AircraftPoints(enemy);
    int32_t first = 0, last = 0;
    if (SideBlock(enemy, &first, &last))
      for (int32_t k = first; k <= last; ++k) total += RevShipDamagePoints(static_cast<int16_t>(k));
    gRevTotals[side] = total;
  }
  for (int32_t side = 0; side < 2; ++side) gRevTotals[side] += SideBasePoints(side);
  gRevTotalsComputed = 1;
}

void RevBuildShipList() {
  gRevRowCount = 0;
  if (gRevRows == nullptr) return;
  const int32_t side = gRevShownSide == 1 ? 1 : 0;
  // The player's own side is always listed in full.
  const bool sunkOnly = gRevHideOthers == -1 && side != gPlayerSide;
  int32_t first = 0, last = 0;
  if (SideBlock(side, &first, &last)) {
    // One pass over the block per type gives the order by type, while ships of one type keep their
    // table order.
    for (int8_t type : kListOrder) {
      for (int32_t k = first; k <= last; ++k) {
        const Ship& s = gShips[k];
        if (s.type != type || (sunkOnly && !Sunk(s))) continue;
        ShipRow(static_cast<int16_t>(k));
      }
    }
  }
  // This figure is the shown side's losses and so scores for its enemy, whereas the bases below
  // score for the side itself.
  TotalRow("AIRCRAFT", AircraftPoints(side));
  TotalRow("BASES", SideBasePoints(side));
}

// Returns the width in pixels that the padded text really takes up in the small font.
int32_t RevPadText(char* text, int32_t width, int32_t capacity) {
  TxtPadToWidth(text, width, capacity);
  return UiTextWidth(gFontS, text);
}

const char* RevVictoryText(Control*) {
  if (gRevTotalsComputed == 0) return "";
  // A score of 0 counts as 1 so that the ratio can be taken.
  const int32_t a = gRevTotals[0] == 0 ? 1 : gRevTotals[0];
  const int32_t b = gRevTotals[1] == 0 ? 1 : gRevTotals[1];
  static constexpr const char* kAxis[] = {"DRAW", "AXIS MINOR VICTORY", "AXIS VICTORY",
                                          "AXIS MAJOR VICTORY"};
  static constexpr const char* kAllies[] = {"DRAW", "ALLIED MINOR VICTORY", "ALLIED VICTORY",
                                            "ALLIED MAJOR VICTORY"};
  const bool axisAhead = a > b;
  const int32_t r = axisAhead ? a / b : b / a;
  // The level follows the whole-number ratio: 1200 to 500 gives 2, a minor victory; 5 makes it a
  // victory and 10 a major one. Equal scores give 1, a draw.
  const int32_t level = r < 2 ? 0 : r < 5 ? 1 : r < 10 ? 2 : 3;
  // Fetching the text also starts the music, so each call with music on requests the track again.
  if (gMusicOn != 0) {
    const int32_t winner = axisAhead ? 0 : 1;
    const int32_t track = level == 0 ? kTrackDraw : winner == gPlayerSide ? kTrackPlayerWins : kTrackPlayerLoses;
    QimPlayMusic(track, QIM_MUSIC_CD);
  }
  return axisAhead ? kAxis[level] : kAllies[level];
}

const char* RevAlliesPoints(Control*) { return TotalText(1); }
const char* RevAxisPoints(Control*) { return TotalText(0); }
