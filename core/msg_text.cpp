// The bar texts of the message codes.
#include "core/msg.h"
#include "core/msg_parts.h"
#include "core/world/geo.h"
#include "core/world/world.h"
#include "sim/air.h"

namespace {

// NONE has to stay first: its value 0 is what an empty {} row in kSimple gets, and that sends the
// code on to the switch in MsgComposeText.
enum Subject : uint8_t { NONE, SHIP, TF, UNIT, TEXT };

// Codes whose text is a subject followed by a fixed text.
struct SimpleText {
  Subject subject;
  const char* text;
};

// One more than the highest code, MSG_SPEED_UP_TO_LAUNCH at 65. A simple text for a code 66 needs
// this raised as well as a new row.
constexpr int32_t kCodeCount = 66;

// The position of a row is its code, so numbers without a MsgCode, such as 21, 39 and 40, still
// need their {}. Leaving one out would shift every later text to the wrong code.
constexpr SimpleText kSimple[kCodeCount] = {
    /* 0 */ {SHIP, " COMPLETED ORDERS."},
    /* 1 */ {TF, " COMPLETED ORDERS."},
    /* 2 */ {SHIP, " HAS RUN AGROUND."},
    /* 3 */ {SHIP, " IS SINKING."},
    /* 4 */ {SHIP, " HAS SUNK."},
    /* 5 */ {},
    /* 6 */ {SHIP, " BOMB NEAR HIT."},
    /* 7 */ {SHIP, " PENETRATING BOMB HIT."},
    /* 8 */ {SHIP, " EXPLODING BOMB HIT."},
    /* 9 */ {SHIP, "TORP NEAR HIT."},
    /* 10 */ {SHIP, " EXPLODING TORP HIT."},
    /* 11 */ {SHIP, " TORP HIT - DUD."},
    /* 12 */ {SHIP, " TORP SPOTTED."},
    /* 13 */ {SHIP, " TORPEDO TUBE LOADED."},
    /* 14..16 */ {}, {}, {},
    /* 17 */ {SHIP, " MAGAZINE EXPLOSION."},
    /* 18..22 */ {}, {}, {}, {}, {},
    /* 23 */ {TEXT, "CONTACT LOST."},
    /* 24..29 */ {}, {}, {}, {}, {}, {},
    /* 30 */ {TEXT, "SHIPS ARRIVING FROM OUT OF AREA."},
    /* 31 */ {},
    /* 32 */ {SHIP, " RETURNING TO BASE."},
    /* 33 */ {UNIT, " AIRCRAFT READY."},
    /* 34 */ {UNIT, " AIRCRAFT IN HANGAR."},
    /* 35 */ {},
    /* 36 */ {TF, " COMPLETED UNLOADING."},
    /* 37 */ {TF, " COMPLETED BOMBARDMENT."},
    /* 38..41 */ {}, {}, {}, {},
    /* 42 */ {TF, " FUEL LOW."},
    /* 43 */ {TF, " FUEL LOW - RETURNING TO BASE."},
    /* 44..46 */ {}, {}, {},
    /* 47 */ {SHIP, " EVADING TORPEDOES."},
    /* 48 */ {},
    /* 49 */ {SHIP, " FINISHED LOADING."},
    /* 50 */ {SHIP, " FINISHED UNLOADING."},
    /* 51 */ {SHIP, " FINISHED FUELING."},
    /* 52 */ {SHIP, " FINISHED REPAIRING."},
    /* 53 */ {SHIP, " OUT OF FUEL."},
    /* 54 */ {SHIP, " LOW ON FUEL."},
    /* 55..63 */ {}, {}, {}, {}, {}, {}, {}, {}, {},
    /* 64 */ {SHIP, " MUST TURN INTO WIND TO LAUNCH AIRCRAFT."},
    /* 65 */ {SHIP, " MUST SPEED UP TO LAUNCH AIRCRAFT."},
};

// Codes 15 and 16 name who spotted the aircraft.
void Spotter(MsgLine& line, int32_t side, int32_t kind, int32_t spotter) {
  // Kind 1 has no name to look up and ignores the spotter; for 2 it is a task force of the given
  // side, for 3 a base. Any other kind adds nothing, and the line then ends after "SPOTTED BY ".
  if (kind == 1) {
    line.Add("COASTWATCHER.");
  } else if (kind == 2) {
    line.TaskForce(side, spotter).Add(".");
  } else if (kind == 3) {
    line.Base(spotter).Add(".");
  }
}

}  // namespace

bool MsgComposeText(const MsgEntry& entry, char* out, bool& sound) {
  // Building the line empties out at once, so it holds an empty string even when the result is
  // false.
  MsgLine line(out, kMsgLineBytes);
  const int16_t code = entry.code;
  const int32_t a1 = entry.args[0];
  const int32_t a2 = entry.args[1];
  const int32_t a3 = entry.args[2];
  if (code == MSG_ENEMY_SPOTTED) return false;

  // The range is tested before the table is indexed, since the code comes from a ring entry and
  // may be any 16-bit value.
  if (code >= 0 && code < kCodeCount && kSimple[code].subject != NONE) {
    const SimpleText& t = kSimple[code];
    if (t.subject == SHIP) line.Ship(a1);
    // A task force takes two arguments, side and index; a ship or unit takes a1 alone, and TEXT
    // takes none. MSG_TF_FUEL_LOW with 0 and 3 gives the name in gTaskForces[0][3] followed by "
    // FUEL LOW."
    if (t.subject == TF) line.TaskForce(a1, a2);
    if (t.subject == UNIT) line.Unit(a1);
    line.Add(t.text);
    return true;
  }

  switch (code) {
    case MSG_COLLIDED:
      line.Ship(a1).Add("AND ").Ship(a2).Add(" HAVE COLLIDED.");
      break;
    case MSG_AIRCRAFT_SPOTTED:
      line.Add("ENEMY AIRCRAFT SPOTTED BY ");
      // The arguments are the side, the kind of spotter and its number, in that order.
      Spotter(line, a1, a2, a3);
      // The other codes leave sound as the caller set it, so MsgCompose starts from true and just
      // the two aircraft sightings clear it.
      sound = false;
      break;
    case MSG_SEARCH_AIRCRAFT_SPOTTED:
      line.Add("ENEMY SEARCH AIRCRAFT SPOTTED BY ");
      Spotter(line, a1, a2, a3);
      sound = false;
      break;
    case MSG_SHOT_DOWN_BY_FLAK:
      line.Add(AirFlightTypeName(static_cast<int16_t>(a1))).Add(" SHOT DOWN BY FLAK.");
      break;
    case MSG_PLANE_SHOT_DOWN:
      // A plane of the player's side is named by its group and home; one of the other side is
      // reported without either.
      if (a1 == gPlayerSide) {
        line.Group(a1, a2).Add(".").Add(" SHOT DOWN.");
      } else {
        line.Add("SEARCH PLANE SHOT DOWN.");
      }
      break;
    case MSG_GROUP_OUT_OF_FUEL:
      line.Group(a1, a2).Add(".").Add(" OUT OF FUEL.");
      break;
    case MSG_DROPPED_FROM_TF:
      // The ship comes last because a1 must be the side, which MsgPost tests to drop the message
      // for the other player.
      line.Ship(a3).Add(" DROPPED FROM ").TaskForce(a1, a2).Add(".");
      break;
    case MSG_SUB_ATTACK:
      // The range test guards the ShipSide lookup. A ship outside it takes the other branch, where
      // Ship adds no name.
      if (a1 >= 0 && a1 < kMaxShips && ShipSide(static_cast<int16_t>(a1)) == gPlayerSide) {
        line.Ship(a1).Add("TORPEDOED BY SUBMARINE.");
      } else {
        line.Add("SUBMARINE REPORTS ATTACKING ").Ship(a1);
      }
      break;
    case MSG_TF_UNLOADING_AT:
      line.TaskForce(a1, a2).Add(" UNLOADING AT ").Base(a3).Add(".");
      break;
    case MSG_ENEMY_UNLOADING_AT:
      // Here a1 is the base itself; the line names neither the side nor the task force.
      line.Add(" ENEMY UNLOADING AT ").Base(a1).Add(".");
      break;
    case MSG_TF_BOMBARDING:
      line.TaskForce(a1, a2).Add(" BOMBARDING ").Base(a3);
      break;
    case MSG_BASE_BOMBARDED:
      line.Base(a1).Add(" UNDER BOMBARDMENT.");
      break;
    default:
      break;  // no text: the bar shows the time and the dash
  }
  // Also true for a code without text, such as MSG_TIME_EXPIRED, which leaves out empty. False is
  // kept for the one code that must not touch the bar.
  return true;
}
