// The notice boxes of the message codes.
#include "core/msg.h"
#include "core/msg_parts.h"
#include "core/notice.h"
#include "core/snd.h"
#include "core/world/world.h"

namespace {

// The three MsgLine members point into the lines array of the same object, so a copied Box would
// still write into the original; pass it by reference. Their constructors empty each line, which
// is why a case may leave l3 unfilled.
struct Box {
  char lines[3][kMsgLineBytes];
  MsgLine l1{lines[0], kMsgLineBytes};
  MsgLine l2{lines[1], kMsgLineBytes};
  MsgLine l3{lines[2], kMsgLineBytes};
};

// A box of three fixed lines.
void FixedLines(Box& box, const char* a, const char* b, const char* c) {
  box.l1.Add(a);
  box.l2.Add(b);
  box.l3.Add(c);
}

// The task force of the player's side the ship sails in, or the ship.
void ShipOrTaskForce(MsgLine& line, int32_t ship) {
  // The range tests must come before gShips is read. A ship outside the range falls to Ship, which
  // adds nothing.
  if (ship >= 0 && ship < gShipCount && ship < kMaxShips && gShips[ship].taskForce >= 0) {
    line.TaskForce(gPlayerSide, gShips[ship].taskForce);
  } else {
    line.Ship(ship);
  }
}

// Fills the box of the code; false for a code without one. `sound` tells
// whether the box opens with sound 1.
bool Compose(Box& box, int16_t code, int32_t a1, int32_t a2, int32_t a3, bool& sound) {
  // Boxes are silent unless their case asks for the sound.
  sound = false;
  // Has a meaning just for the two airstrike codes, where a1 is a side. In the group reports a1 is
  // a group number and this is not read.
  const bool own = a1 == gPlayerSide;
  switch (code) {
    case MSG_ENEMY_SPOTTED:
      FixedLines(box, "ENEMY SPOTTED.", "", "");
      return true;
    case MSG_TIME_EXPIRED:
      sound = true;
      FixedLines(box, "GAME OVER", "TIME EXPIRED.", "");
      return true;
    case MSG_ONE_SIDE_LEFT:
      sound = true;
      FixedLines(box, "GAME OVER", "ONLY ONE SIDE HAS ACTIVE SHIPS.", "");
      return true;
    case MSG_AIRSTRIKE_STARTING:
      // The attacker reads where the group comes from, a2 being the group; the other side reads
      // what is under attack, the ship in a3.
      if (own) {
        box.l1.GroupHome(a1, a2);
        box.l2.Add(" AIRSTRIKE STARTING ATTACK.");
      } else {
        ShipOrTaskForce(box.l1, a3);
        box.l2.Add(" UNDER AIR ATTACK.");
      }
      return true;
    case MSG_CAP_ATTACK_REPORT:
      box.l1.Group(gPlayerSide, a1).Add("ATTACK");
      // The order of the counts differs between the reports. Here a2 holds the player's losses and
      // a3 the enemy's, so 2 and 5 read "5 ENEMY SHOT DOWN" and "2 CAP LOST."; the escort report
      // below has them the other way round.
      box.l2.Number(a3).Add(" ENEMY SHOT DOWN");
      box.l3.Number(a2).Add(" CAP LOST.");
      return true;
    case MSG_ESCORT_ATTACK_REPORT:
      box.l1.Group(gPlayerSide, a1).Add("ATTACK");
      box.l2.Number(a2).Add(" CAP SHOT DOWN.");
      box.l3.Number(a3).Add(" ESCORTS LOST.");
      return true;
    case MSG_CAP_DEFENSE_REPORT:
      box.l1.Group(gPlayerSide, a1).Add(" DEFENSE:");
      box.l2.Number(a2).Add(" BOMBERS SHOT DOWN. ");
      box.l3.Number(a3).Add(" CAP LOST.");
      return true;
    case MSG_BOMBER_DEFENSE_REPORT:
      box.l1.Group(gPlayerSide, a1).Add(" DEFENSE:");
      // As in the CAP attack report, a3 is what was shot down and a2 what was lost.
      box.l2.Number(a3).Add(" CAP SHOT DOWN.");
      box.l3.Number(a2).Add(" BOMBERS LOST.");
      return true;
    case MSG_AIRCRAFT_READY:
      sound = true;
      box.l1.Unit(a1);
      box.l2.Add(" AIRCRAFT READY.");
      return true;
    case MSG_AIRSTRIKE_ATTACKING:
      // Unlike in MSG_AIRSTRIKE_STARTING, the target in a3 is a base, not a ship.
      if (own) {
        box.l1.GroupHome(a1, a2);
        box.l2.Add(" AIRSTRIKE ATTACKING ");
        box.l3.Base(a3);
      } else {
        box.l1.Base(a3);
        box.l2.Add(" UNDER AIR ATTACK.");
      }
      return true;
    case MSG_OUT_OF_SUPPLIES:
      sound = true;
      box.l1.Base(a1);
      box.l2.Add("OUT OF SUPPLIES");
      box.l3.Number(a2).Add(" TROOPS LOST.");
      return true;
    case MSG_GROUND_FIGHTING:
      // The base comes last in the arguments, after the Allied and Axis losses in a1 and a2.
      box.l1.Add(" FIGHTING REPORTED ON ").Base(a3);
      box.l2.Number(a1).Add(" ALLIED TROOPS LOST.");
      box.l3.Number(a2).Add(" AXIS TROOPS LOST.");
      return true;
    case MSG_STRIKE_REPORT:
      box.l1.Group(gPlayerSide, a1).Add(" STRIKE REPORT:");
      box.l2.Number(a2).Add(" HITS.");
      box.l3.Number(a3).Add(" PLANES LOST.");
      return true;
    case MSG_MODE_CHANGE_REFUSED:
      sound = true;
      FixedLines(box, "YOU CAN ONLY CHANGE MODE", "WHEN ALL AIRCRAFT", "ARE IN THE HANGAR.");
      return true;
    case MSG_COMBAT_REPORTS:
      FixedLines(box, "YOU WILL GET COMBAT REPORTS", "AT 6:00 12:00 18:00 and 00:00.", "");
      return true;
    case MSG_SHIP_AGROUND_DANGER:
    case MSG_SHIP_LEAVING_AREA:
      // These cases fill just the first line and break to the shared ending below, while the cases
      // above return by themselves.
      sound = true;
      box.l1.Ship(a1);
      break;
    case MSG_TF_AGROUND_DANGER:
    case MSG_TF_LEAVING_AREA:
      sound = true;
      box.l1.TaskForce(a1, a2);
      break;
    default:
      return false;
  }
  // Only the two aground and the two leaving codes get this far, so whatever is not aground is
  // leaving. A new case that ends in break would also get these two lines.
  const bool aground = code == MSG_SHIP_AGROUND_DANGER || code == MSG_TF_AGROUND_DANGER;
  box.l2.Add(aground ? " IN DANGER OF RUNNING AGROUND" : " IS TRYING TO LEAVE AREA");
  box.l3.Add(" AWAITING ORDERS.");
  return true;
}

}  // namespace

void MsgShowPopup(int16_t code, int16_t a1, int16_t a2, int16_t a3) {
  // A magazine explosion and a ship's fuel running out or low have bar texts
  // but no box; rather than let the player miss them, they go on the bar.
  if (code == MSG_MAGAZINE_EXPLOSION || code == MSG_SHIP_OUT_OF_FUEL || code == MSG_SHIP_LOW_ON_FUEL) {
    MsgPost(code, a1, a2, a3);
    return;
  }
  Box box;
  bool sound = false;
  // A code without a box ends here, with neither sound nor box.
  if (!Compose(box, code, a1, a2, a3, sound)) return;
  if (sound) SndPlayEffect(1, 64, 64);
  UiNoticeBox(box.lines[0], box.lines[1], box.lines[2]);
}
