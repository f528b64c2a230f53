// The briefings' data pages: the figures of a ship class, of an aircraft
// type, and the gun and torpedo tables of a side's nations.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/world/db.h"
#include "core/world/shiparrays.h"
#include "core/world/words.h"
#include "core/world/world.h"
#include "platform/gui_style.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "platform/ui_gui.h"
#include "stations/brief_page.h"

namespace {

// Rows of text are 13 pixels apart. The fixed y values in the column tables follow the same step
// (174, 187, 200), so changing this constant alone would push the computed rows out of line with
// the fixed ones.
constexpr int32_t kRowStep = 13;
constexpr int32_t kTitleX = 246, kTitleWidth = 152, kTitleY = 127;

// A record's name as a terminated text.
struct Name {
  char text[24];
  // The parameter is a reference to the array, so sizeof gives 22 and not the size of a pointer. A
  // name that fills all 22 bytes has no terminator of its own; the one written at text[22]
  // supplies it. A temporary Name lives to the end of the full expression, so its text may be
  // passed straight into a drawing call.
  explicit Name(const char (&name)[22]) {
    std::memcpy(text, name, sizeof name);
    text[sizeof name] = '\0';
  }
};

void Text(int32_t x, int32_t y, const char* text) { UiDrawText(text, x, y); }

// A name cut at the end so that it stays clear of the value column that
// follows it: the data set's names run longer than the columns are wide.
void FittedText(int32_t x, int32_t y, const char* text, int32_t nextColumn) {
  // The cutting is done on a local copy of at most 31 characters, so the caller's text stays
  // whole.
  char fitted[32];
  std::snprintf(fitted, sizeof fitted, "%s", text);
  const int32_t room = nextColumn - x - 4;
  // Drops one character at a time and measures again, since letters may differ in width. From x
  // 203 to a value column at 353 the room is 353 - 203 - 4 = 146 pixels. Without a font nothing
  // can be measured, so the name is drawn uncut; with no room at all the loop ends on an empty
  // text.
  for (size_t n = std::strlen(fitted); n > 0 && gFont1 != nullptr && UiTextWidth(gFont1, fitted) > room; --n)
    fitted[n - 1] = '\0';
  Text(x, y, fitted);
}

void Number(int32_t x, int32_t y, int64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
  Text(x, y, text);
}

void General2(int32_t x, int32_t y, double value) {
  char text[32];
  BriefFormatGeneral2(value, text, sizeof text);
  Text(x, y, text);
}

// A text 52 pixels wide in the 152 from x 246 starts at 246 + 50 = 296. One wider than its field
// starts at x and runs over on the right. Without a font the width counts as 0, which puts the
// start at the middle of the field.
void Centred(const char* text, int32_t x, int32_t width, int32_t y) {
  const int32_t w = gFont1 != nullptr ? UiTextWidth(gFont1, text) : 0;
  const int32_t left = x + (width - w) / 2;
  Text(left < x ? x : left, y, text);
}

// Column 1: the hull, machinery and armour.
void HullColumn(const Ship& s) {
  constexpr int32_t kLabel = 31, kValue = 131;
  const int32_t type = s.type;
  // The range test comes before the word table is indexed; a type outside it shows an empty class.
  const char* abbrev = type >= 0 && type < kShipTypeCount ? gWordTable[kWordShipType + type] : "";
  int32_t teams = 0, pumps = 0;
  // Both figures count records whose state or mode is 0, not the length of the arrays, so a team
  // or pump in another state is left out.
  for (const DamageControlTeam& t : s.dcTeams) teams += t.state == 0 ? 1 : 0;
  for (const PumpAssignment& p : s.pumps) pumps += p.mode == 0 ? 1 : 0;
  // The cast drops any fraction of the fuel capacity. Row 239 is missing from this table because
  // Fuel Per Hour keeps its fraction and goes through General2 below.
  const struct {
    int32_t y;
    const char* label;
    int64_t value;
  } rows[] = {{122, "Length", s.length},           {135, "Beam", s.beam},
              {148, "Draught", s.draught},         {161, "Displacement", s.displacement},
              {174, "Complement", s.complement},   {187, "Max Speed", s.maxSpeed},
              {200, "DC Party", teams},            {213, "Pumps", pumps},
              {226, "Fuel Capacity", static_cast<int64_t>(s.fuelCapacity)},
              {252, "Cruise Speed", s.cruiseSpeed}, {265, "Cargo Capacity", s.cargoCapacity}};
  Text(kLabel, 109, "Class");
  Text(kValue, 109, abbrev);
  for (const auto& r : rows) {
    Text(kLabel, r.y, r.label);
    Number(kValue, r.y, r.value);
  }
  Text(kLabel, 239, "Fuel Per Hour");
  General2(kValue, 239, s.fuelPerHour);
  // Armour is stored in hundredths: 350 is drawn as 3.5, while 1270 becomes 12.7 and is rounded to
  // "13" by the two-digit format.
  const struct {
    int32_t y;
    const char* label;
    int32_t hundredths;
  } armour[] = {{291, "Belt Armor", s.beltArmour}, {304, "Deck Armor", s.deckArmour}, {317, "Turret Armor", s.turretArmour}};
  for (const auto& a : armour) {
    Text(kLabel, a.y, a.label);
    General2(kValue, a.y, a.hundredths / 100.0);
  }
}

// Column 2: the guns by type, the anti-aircraft guns and the torpedoes.
void WeaponColumn(const Ship& s, const GunMount* guns, int32_t gunCount, const TorpMount* torps, int32_t torpCount) {
  constexpr int32_t kLabel = 203, kValue = 353;
  Text(kLabel, 161, "GUNS");
  int32_t y = 174;
  // The row moves down only after a gun has been drawn, so a ship without a main gun type has its
  // secondary at 174 with no gap. Two rows at most, 174 and 187, keep the list above the AA
  // heading at 213.
  for (const int32_t type : {int32_t{s.mainGunType}, int32_t{s.secondaryGunType}}) {
    if (type == -1) continue;
    const GunType* gun = DbGunType(s.nation, type);
    if (gun == nullptr) continue;
    int32_t count = 0;
    // Adds up the guns of the mounts that carry this type: three mounts of two give 6. With a null
    // mount list the loop is skipped and the type is listed with 0.
    for (int32_t m = 0; guns != nullptr && m < gunCount; ++m)
      if (guns[m].gunType == type) count += guns[m].guns;
    FittedText(kLabel, y, Name(gun->name).text, kValue);
    Number(kValue, y, count);
    y += kRowStep;
  }
  Text(kLabel, 213, "AA GUNS");
  const char* const kAaLabels[4] = {"V. Large", "Large", "Medium", "Small"};
  for (int32_t k = 0; k < 4; ++k) {
    Text(kLabel, 226 + kRowStep * k, kAaLabels[k]);
    Number(kValue, 226 + kRowStep * k, s.aaGuns[k]);
  }
  Text(kLabel, 291, "TORPS");
  // The heading is already drawn, so a ship without torpedoes shows an empty section. Past this
  // test torps[0] is known to exist, which the name lookup needs.
  if (s.torpedoType == -1 || torps == nullptr || torpCount < 1) return;
  const TorpedoType* torpedo = DbTorpedoType(s.nation, torps[0].torpedoType);
  if (torpedo == nullptr) return;
  int32_t tubes = 0;
  // The first mount's type names the row, but the tubes of all mounts are added whatever their own
  // type.
  for (int32_t m = 0; m < torpCount; ++m) tubes += torps[m].tubes;
  FittedText(kLabel, 304, Name(torpedo->name).text, kValue);
  Number(kValue, 304, tubes);
}

// Column 3: the aircraft facilities and the aircraft aboard.
void AircraftColumn(const Ship& s) {
  constexpr int32_t kLabel = 424, kValue = 574;
  Text(kLabel, 161, "AIRCRAFT");
  const struct {
    int32_t y;
    const char* label;
    int32_t value;
  } rows[] = {{174, "Hangar Capacity", s.hangarCapacity},
              {187, "Launch Capacity", s.launchCapacity},
              {200, "Landing Capacity", s.landingCapacity}};
  for (const auto& r : rows) {
    Text(kLabel, r.y, r.label);
    Number(kValue, r.y, r.value);
  }
  int32_t y = 226;
  // Type 255 marks an unused slot. Skipped slots do not move y, so the aircraft listed close up
  // without blank rows.
  for (const AircraftSlot& slot : s.aircraft) {
    const AircraftType* type = DbAircraftType(s.nation, slot.type);
    if (slot.type == 255 || type == nullptr) continue;
    FittedText(kLabel, y, Name(type->name).text, kValue);
    Number(kValue, y, slot.assigned);
    y += kRowStep;
  }
}

}  // namespace

// With "%.2g" 0.5 gives "0.5" and 12.7 gives "13", but 127 gives "1.3e+02", because the format
// turns to an exponent from 100 upward. Output is cut to fit size, terminator included.
void BriefFormatGeneral2(double value, char* out, int32_t size) {
  std::snprintf(out, static_cast<size_t>(size), "%.2g", value);
}

void BriefDrawTitle(const char* text) { Centred(text, kTitleX, kTitleWidth, kTitleY); }

void BriefDrawShipColumns(const Ship& ship, const GunMount* guns, int32_t gunCount, const TorpMount* torps,
                          int32_t torpCount) {
  gCurView = &gScreenView;
  HullColumn(ship);
  WeaponColumn(ship, guns, gunCount, torps, torpCount);
  AircraftColumn(ship);
}

void BriefDrawAircraftPage(int32_t row, const char* rangeHeading) {
  gCurView = &gScreenView;
  int32_t nation = 0, index = 0;
  // A row with no aircraft ends the page before anything is drawn, though the current view has
  // been changed by then.
  if (!BriefAircraftOfRow(row, &nation, &index)) return;
  const AircraftType* r = DbAircraftType(nation, index);
  if (r == nullptr) return;
  char name[24];
  // The Name is a temporary that ends with this statement, so its text is copied before the
  // letters are changed. Only a to z are raised; other bytes stay as they are.
  std::snprintf(name, sizeof name, "%s", Name(r->name).text);
  for (char* c = name; *c != '\0'; ++c) *c = static_cast<char>(*c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c);
  BriefDrawTitle(name);
  Text(222, 163, "TYPE");
  Text(324, 163, r->role >= 0 && r->role < 10 ? gWordTable[kWordAircraftRole + r->role] : "");
  char pair[32];
  Text(222, 176, "MAXIMUM SPEED");
  std::snprintf(pair, sizeof pair, "%d/%d", static_cast<int>(r->maxSpeedClean), static_cast<int>(r->maxSpeedLoaded));
  Text(324, 176, pair);
  Text(222, 189, "CRUISE SPEED");
  std::snprintf(pair, sizeof pair, "%d/%d", static_cast<int>(r->cruiseSpeed), static_cast<int>(r->cruiseSpeedSecond));
  Text(324, 189, pair);
  Text(145, 213, "MISSION");
  Text(274, 213, rangeHeading);
  Text(325, 213, "WEAPON");
  Text(443, 213, "COUNT");
  // One row per mission, at 226, 239 and so on. The range is scaled down by whole division, so
  // 1,100,000 is shown as 5, and a weapon code of 6 or more leaves its text blank while the count
  // is still drawn.
  for (int32_t m = 0; m < kAirMissionCount; ++m) {
    const AircraftMission mission = r->missions[m];
    const int32_t y = 226 + kRowStep * m;
    Text(145, y, gWordTable[kWordAirMission + m]);
    Number(275, y, mission.range / 200000);
    Text(325, y, mission.weapon < 6 ? gWordTable[kWordWeaponLoad + mission.weapon] : "");
    Number(445, y, mission.weaponCount);
  }
}

void BriefDrawWeaponsPage(int32_t side, bool torpedoes) {
  gCurView = &gScreenView;
  // The background goes in before any text, which would otherwise be covered by it.
  ResLoadPicture(".\\ART\\WBRIEF.PCX");
  Centred(torpedoes ? "TORPEDO BRIEFING" : "GUNNERY BRIEFING", 256, 130, 110);
  struct Column {
    int32_t nation;
    const char* name;
    int32_t guns, torps;
  };
  static constexpr Column kAxis[] = {{NATION_GERMAN, "GERMAN", 11, 1}, {NATION_ITALIAN, "ITALIAN", 9, 2}};
  static constexpr Column kAllies[] = {
      {NATION_BRITISH, "BRITISH", 14, 7}, {NATION_FRENCH, "FRENCH", 11, 1}, {NATION_RUSSIAN, "RUSSIAN", 6, 2}};
  // The x tables have places for three nations; the Axis page uses the first two.
  static constexpr int32_t kNameX[3] = {57, 272, 486};
  static constexpr int32_t kHeadX[3][3] = {{10, 107, 160}, {225, 322, 375}, {439, 536, 589}};
  static constexpr int32_t kRowX[3][3] = {{11, 107, 160}, {226, 322, 375}, {440, 536, 589}};
  // Any side other than 0 is taken as the Allies. The column count on the next line must follow
  // the same test, or the loop would run past the shorter table.
  const Column* columns = side == 0 ? kAxis : kAllies;
  const int32_t columnCount = side == 0 ? 2 : 3;
  for (int32_t p = 0; p < columnCount; ++p) {
    const Column& c = columns[p];
    Centred(c.name, kNameX[p], 96, 130);
    Text(kHeadX[p][0], 145, "TYPE");
    Text(kHeadX[p][1], 145, "RANGE");
    Text(kHeadX[p][2], 145, torpedoes ? "SPEED" : "RELOAD");
    // The fixed counts never reach past what the data set holds.
    const int32_t have = torpedoes ? gTorpedoTypeCount[c.nation] : gGunTypeCount[c.nation];
    const int32_t wanted = torpedoes ? c.torps : c.guns;
    // If 11 guns are wanted and the data set holds 9, 9 are listed.
    const int32_t count = wanted < have ? wanted : have;
    int32_t y = 158;
    for (int32_t t = 0; t < count; ++t) {
      if (!torpedoes) {
        // A missing record ends this nation's list; the next nation's column is still drawn.
        const GunType* g = DbGunType(c.nation, t);
        if (g == nullptr) break;
        FittedText(kRowX[p][0], y, Name(g->name).text, kRowX[p][1]);
        Number(kRowX[p][1], y, g->maxRange / 100);
        Number(kRowX[p][2], y, g->reload);
        y += kRowStep;
        continue;
      }
      const TorpedoType* tt = DbTorpedoType(c.nation, t);
      if (tt == nullptr) break;
      FittedText(kRowX[p][0], y, Name(tt->name).text, kRowX[p][1]);
      // A torpedo has up to three range and speed settings, each on a row of its own with the name
      // beside the first. A range of -1 is an unused setting and takes no row: ranges 5000, -1 and
      // 12000 give 50 and 120 on adjoining rows.
      for (int32_t k = 0; k < 3; ++k) {
        if (tt->range[k] == -1) continue;
        Number(kRowX[p][1], y, tt->range[k] / 100);
        Number(kRowX[p][2], y, tt->speed[k]);
        y += kRowStep;
      }
    }
  }
}
