// The formation of a task force as a scenario starts it: the stations of
// the members around the flagship, their positions from the stations, and
// the FORMATION and SPACING dialogs that choose them.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/world/geo.h"
#include "core/world/world.h"
#include "editor/ed_class.h"
#include "editor/ed_frame.h"
#include "editor/ed_main.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "editor/ed_tf.h"
#include "map/fb.h"
#include "platform/ctl.h"

namespace {

constexpr int32_t kSfxPick = 8, kCentre = 64;
constexpr int32_t kDefaultSpacing = 100000;  // 1,000 yards
constexpr int32_t kUnitsPerYard = 100;

bool Member(const ScenarioShip& s) { return s.taskForce == gEdTf; }
int32_t Last() { return gEdSideRange[gEdSide][1]; }

// One term of a position: `length` along bearing b, truncated.
void Add(float bearing, int32_t length, int32_t* a, int32_t* b) {
  // The sign is dropped here, so callers have to choose the bearing that matches it. A length of
  // -500 on bearing 90 adds about 500 to *a and next to nothing to *b.
  const float d = static_cast<float>(std::abs(length));
  *a = static_cast<int32_t>(static_cast<float>(*a) + GeoSinDeg(bearing) * d);
  *b = static_cast<int32_t>(static_cast<float>(*b) + GeoCosDeg(bearing) * d);
}

// FORMATION and SPACING.
RadioItem gItems[4] = {{39, 77, "\x0b" "CUSTOM", 'C', 0},
                       {39, 92, "\x0b" "LINE AHEAD", 'L', 0},
                       {39, 107, "LINE \x0b" "ABREAST", 'A', 0},
                       {39, 122, "AA \x0b" "DEFENSE", 'D', 0}};
int32_t gChoice = 0;
// The value is a row number, and EdTfFormationDialog compares it with the FORMATION_ values, so
// gItems has to keep their order.
int32_t ChoiceValue(int32_t set, Control*, int32_t value) {
  if (set != 0) gChoice = value;
  return gChoice;
}
CtlTitleBar gTitle{{nullptr, CTL_TITLE_BAR}, "FORMATION", nullptr};
CtlFrame gFrame{{nullptr, CTL_FRAME}, 24, 54, 169, 177, nullptr};
CtlRadioGroup gRadio{{nullptr, CTL_RADIO_GROUP}, 4, gItems, ChoiceValue};
CtlButton gCancel{{nullptr, CTL_BUTTON}, 27, 192, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlButton gOk{{nullptr, CTL_BUTTON}, 109, 192, 58, "OK", CmdOk, 0, 0, 0};

char gYards[8];
// A step down from 100 gives 0 and is put back to 100. The upper limit has six digits, which fits
// gYards with its terminator.
void StepYards(Control*, int32_t step) {
  int32_t y = std::atoi(gYards) + 100 * step;
  if (y < 100) y = 100;
  if (y > 100000) y = 100000;
  std::snprintf(gYards, sizeof gYards, "%d", static_cast<int>(y));
  gEdTfSpacingDialog.redraw = -1;
}
CtlTitleBar gSpacingTitle{{nullptr, CTL_TITLE_BAR}, "SPACING", nullptr};
CtlField gYardsField{{nullptr, CTL_NUMBER_FIELD}, 29, 51, 58, 8, gYards, StepYards};
CtlLabel gYardsLabel{{nullptr, CTL_LABEL}, 102, 54, "YARDS", 0, 0};
CtlButton gSpacingCancel{{nullptr, CTL_BUTTON}, 150, 39, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlButton gSpacingOk{{nullptr, CTL_BUTTON}, 150, 61, 58, "OK", CmdOk, 0, 0, 0};

bool Build() {
  Control* formation[] = {&gTitle, &gFrame, &gRadio, &gCancel, &gOk};
  EdLinkControls(formation, 5, nullptr);
  gEdTfFormationDialog.controls = formation[0];
  Control* spacing[] = {&gSpacingTitle, &gYardsField, &gYardsLabel, &gSpacingCancel, &gSpacingOk};
  EdLinkControls(spacing, 5, nullptr);
  gEdTfSpacingDialog.controls = spacing[0];
  return true;
}

}  // namespace

Dialog gEdTfFormationDialog{243, 115, 194, 226, nullptr, nullptr, nullptr};
Dialog gEdTfSpacingDialog{206, 189, 232, 92, nullptr, nullptr, nullptr};

// Puts the members on three circles around the flagship by ship type. The types are counted first,
// as the angle between ships depends on how many share the ring. Only stations are written;
// EdTfLayoutFormation turns them into positions.
void EdTfArrangeRings() {
  TaskForce& tf = gEdTail.taskForces[gEdSide][gEdTf];
  ScenarioShip* ships = gEdShips[gEdSide];
  int32_t count[kShipTypeCount] = {};
  for (int32_t k = 0; k <= Last(); ++k) {
    const int32_t type = EdClassType(ships[k].shipClass);
    if (Member(ships[k]) && type >= 0 && type < kShipTypeCount) ++count[type];
  }
  if (tf.flagship >= 0 && tf.flagship <= Last()) ships[tf.flagship].stationX = ships[tf.flagship].stationY = 0;
  // With a CV in the task force, the inner ring holds CV and BB moves out to the second; without
  // one, BB stands inside with TR and CS.
  const bool carriers = count[SHIPTYPE_CV] > 0;
  // The placed types of each ring and its count; type 2 cruisers are
  // counted and placed with the destroyers' ring.
  struct Ring {
    int32_t types[4];
    int32_t count;
  };
  const Ring rings[3] = {
      {{carriers ? SHIPTYPE_CV : SHIPTYPE_BB, SHIPTYPE_TR, SHIPTYPE_CS, -1},
       (carriers ? count[SHIPTYPE_CV] : count[SHIPTYPE_BB]) + count[SHIPTYPE_TR] + count[SHIPTYPE_CS]},
      {{carriers ? SHIPTYPE_BB : SHIPTYPE_CA, carriers ? SHIPTYPE_CA : SHIPTYPE_CL2, carriers ? SHIPTYPE_CL2 : -1, -1},
       carriers ? count[SHIPTYPE_BB] + count[SHIPTYPE_CA] + count[SHIPTYPE_CL2]
                : count[SHIPTYPE_CA] + count[SHIPTYPE_CL2]},
      {{SHIPTYPE_DD, SHIPTYPE_CL, -1, -1}, count[SHIPTYPE_DD] + count[SHIPTYPE_CL]}};
  int32_t radius = tf.spacing;
  for (int32_t r = 0; r < 3; ++r) {
    // The radius doubles before the test for an empty ring, so a ring with no ships still keeps
    // its gap. A spacing of 100000 gives rings at 100000, 200000 and 400000.
    if (r > 0) radius *= 2;
    const int32_t c = rings[r].count;
    if (c <= 0) continue;
    int32_t left = c;
    for (int32_t k = 0; k <= Last() && left > 0; ++k) {
      const int32_t type = EdClassType(ships[k].shipClass);
      bool placed = false;
      for (int32_t t : rings[r].types) placed = placed || (t != -1 && t == type);
      if (!Member(ships[k]) || !placed) continue;
      if (k != tf.flagship) {
        // Ships are spread from angle 0: four of them stand at 0, 90, 180 and 270. The division
        // drops the remainder, so seven ships step by 51 and the last stands at 306.
        int32_t angle = (c - left) * (360 / c);
        if (angle == 360) angle = 0;
        ships[k].stationX = static_cast<int32_t>(GeoSinDeg(static_cast<float>(angle)) * static_cast<float>(radius));
        ships[k].stationY = static_cast<int32_t>(GeoCosDeg(static_cast<float>(angle)) * static_cast<float>(radius));
      }
      // The flagship uses up a place too, although it stays at the centre, so its angle in the
      // ring remains empty.
      --left;
    }
  }
}

// Works out guides, stations, positions, headings and speeds of the members from the flagship,
// whose own heading callers set beforehand. AA defense gets its stations from EdTfArrangeRings,
// the two lines get theirs below, and a custom formation keeps those it has.
void EdTfLayoutFormation() {
  if (gEdTf < 0 || gEdTf >= kTaskForcesPerSide) return;
  TaskForce tf = gEdTail.taskForces[gEdSide][gEdTf];
  const int32_t f = tf.flagship;
  if (f < 0 || f > Last()) return;
  ScenarioShip* ships = gEdShips[gEdSide];
  int32_t n = 0;
  for (int32_t k = 0; k <= Last(); ++k) {
    if (!Member(ships[k])) continue;
    ++n;
    // Each member follows the flagship directly, so the last loop measures from a ship that it
    // doesn't move.
    if (k != f) ships[k].guide = static_cast<int16_t>(f);
  }
  if (tf.formation == FORMATION_AA_DEFENSE) EdTfArrangeRings();
  ships[f].stationX = ships[f].stationY = 0;
  const int32_t half = n / 2;
  tf.guide = static_cast<int16_t>(f);
  gEdTail.taskForces[gEdSide][gEdTf] = tf;
  int32_t m = 1;
  for (int32_t k = 0; k <= Last(); ++k) {
    if (!Member(ships[k])) continue;
    if (k == f) {
      ships[k].stationX = ships[k].stationY = 0;
      ++m;
      continue;
    }
    if (tf.formation != FORMATION_LINE_AHEAD && tf.formation != FORMATION_LINE_ABREAST) continue;
    // Members are numbered from 1 in slot order, and the flagship uses a number as well. v skips
    // 0, the flagship's own place: with four members and the flagship last, half is 2 and the
    // others get 1, -1 and -2 times the spacing.
    int32_t v = half - m;
    if (v < 1) v -= 1;
    const int32_t offset = tf.spacing * v;
    ships[k].stationX = tf.formation == FORMATION_LINE_ABREAST ? offset : 0;
    ships[k].stationY = tf.formation == FORMATION_LINE_AHEAD ? offset : 0;
    ++m;
  }
  for (int32_t k = 0; k <= Last(); ++k) {
    if (!Member(ships[k]) || k == f) continue;
    ScenarioShip s = ships[k];
    const int32_t g = s.guide >= 0 && s.guide <= Last() ? s.guide : f;
    const ScenarioShip guide = ships[g];
    const float h = guide.heading;
    int32_t a = 0, b = 0;
    // Stations are relative to the guide's heading: positive X lies to starboard, negative X to
    // port, negative Y ahead and positive Y astern. Add ignores the sign of the length, hence a
    // branch for each direction.
    if (s.stationX > 0) Add(GeoAngleAdd(h, 90.0f), s.stationX, &a, &b);
    if (s.stationX < 0) Add(GeoAngleSub(h, 90.0f), s.stationX, &a, &b);
    if (s.stationY < 0) Add(h, s.stationY, &a, &b);
    if (s.stationY > 0) Add(GeoAngleSub(h, 180.0f), s.stationY, &a, &b);
    s.x = guide.x + a;
    s.y = guide.y + b;
    s.heading = h;
    s.speed = guide.speed;
    ships[k] = s;
  }
}

namespace {

// CUSTOM: every member but the flagship placed by hand in the game's
// custom formation editor; OK keeps the stations and the positions follow.
void EdTfCustomFormation() {
  TaskForce& tf = gEdTail.taskForces[gEdSide][gEdTf];
  const int32_t f = tf.flagship;
  if (f < 0 || f > Last()) return;
  ScenarioShip* ships = gEdShips[gEdSide];
  static FbCustomRow rows[kMaxShips];
  static int16_t slots[kMaxShips];
  int32_t count = 0;
  for (int32_t k = 0; k <= Last() && count < kMaxShips; ++k) {
    if (!Member(ships[k]) || k == f) continue;
    const int32_t type = EdClassType(ships[k].shipClass);
    std::snprintf(rows[count].text, sizeof rows[count].text, "%s%.*s", EdTypeAbbrev(type),
                  static_cast<int>(strnlen(ships[k].name, sizeof ships[k].name)), ships[k].name);
    rows[count].type = static_cast<int8_t>(type < 0 ? 0 : type);
    rows[count].x = ships[k].stationX;
    rows[count].y = ships[k].stationY;
    // Row r belongs to the ship in slots[r], which is how the edited stations find their way back;
    // the flagship has no row.
    slots[count++] = static_cast<int16_t>(k);
  }
  const int32_t flagshipType = EdClassType(ships[f].shipClass);
  if (FbEditCustomFormation(rows, count, flagshipType < 0 ? 0 : flagshipType, gEdMapIcons)) {
    tf.formation = FORMATION_CUSTOM;
    for (int32_t r = 0; r < count; ++r) {
      ships[slots[r]].stationX = rows[r].x;
      ships[slots[r]].stationY = rows[r].y;
    }
  }
  // Runs after a cancel as well, when the layout follows the formation the task force already had.
  EdTfLayoutFormation();
}

}  // namespace

int32_t EdTfFormationDialog(Control*) {
  EdPlaySound(kSfxPick, kCentre, 0);
  if (gEdTf < 0 || gEdTf >= kTaskForcesPerSide || gEdTail.taskForces[gEdSide][gEdTf].flagship == -1)
    return DLG_RESULT_OK;
  TaskForce& tf = gEdTail.taskForces[gEdSide][gEdTf];
  gChoice = tf.formation >= 0 && tf.formation <= 3 ? tf.formation : 0;
  if (DlgRunModal(&gEdTfFormationDialog) == DLG_RESULT_OK) {
    switch (gChoice) {
      case FORMATION_LINE_AHEAD:
      case FORMATION_LINE_ABREAST:
        std::snprintf(gYards, sizeof gYards, "1000");
        if (DlgRunModal(&gEdTfSpacingDialog) == DLG_RESULT_OK) {
          // Checked again because typed digits don't pass through StepYards. Text that isn't a
          // number counts as 0 and becomes 100. 1000 yards are stored as 100000 units, the same as
          // the default spacing.
          int32_t yards = std::atoi(gYards);
          if (yards < 100) yards = 100;
          if (yards > 100000) yards = 100000;
          tf.spacing = yards * kUnitsPerYard;
          // The record changes only after OK in both dialogs, so a CANCEL in SPACING keeps the old
          // formation.
          tf.formation = static_cast<int8_t>(gChoice);
          EdTfLayoutFormation();
        }
        break;
      case FORMATION_AA_DEFENSE:
        tf.formation = FORMATION_AA_DEFENSE;
        tf.spacing = kDefaultSpacing;
        EdTfLayoutFormation();
        break;
      default:
        EdTfCustomFormation();
        break;
    }
  }
  gEdScreen = -1;
  return DLG_RESULT_OK;
}

namespace {
// Stands below both dialogs so that they are initialised before Build links their controls.
const bool gLinked = Build();
}  // namespace
