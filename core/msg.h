// Event messages: numbered codes that the simulation posts into a ring of
// 100 entries for the message bar, or shows at once in the notice box.
#pragma once

#include <cstddef>
#include <cstdint>

enum MsgCode : int16_t {
  MSG_SHIP_ORDERS_DONE = 0,
  MSG_TF_ORDERS_DONE = 1,
  MSG_RAN_AGROUND = 2,
  MSG_SINKING = 3,
  MSG_SUNK = 4,
  MSG_COLLIDED = 5,
  MSG_BOMB_NEAR_HIT = 6,
  MSG_BOMB_PENETRATING_HIT = 7,
  MSG_BOMB_EXPLODING_HIT = 8,
  MSG_TORP_NEAR_HIT = 9,
  MSG_TORP_EXPLODING_HIT = 10,
  MSG_TORP_DUD = 11,
  MSG_TORP_SPOTTED = 12,
  MSG_TUBE_LOADED = 13,
  MSG_ENEMY_SPOTTED = 14,
  MSG_AIRCRAFT_SPOTTED = 15,
  MSG_SEARCH_AIRCRAFT_SPOTTED = 16,
  MSG_MAGAZINE_EXPLOSION = 17,
  MSG_TIME_EXPIRED = 18,
  MSG_ONE_SIDE_LEFT = 19,
  MSG_AIRSTRIKE_STARTING = 20,
  MSG_SHOT_DOWN_BY_FLAK = 22,
  MSG_CONTACT_LOST = 23,
  MSG_PLANE_SHOT_DOWN = 24,
  MSG_GROUP_OUT_OF_FUEL = 25,
  MSG_CAP_ATTACK_REPORT = 26,
  MSG_ESCORT_ATTACK_REPORT = 27,
  MSG_CAP_DEFENSE_REPORT = 28,
  MSG_BOMBER_DEFENSE_REPORT = 29,
  MSG_SHIPS_ARRIVING = 30,
  MSG_DROPPED_FROM_TF = 31,
  MSG_RETURNING_TO_BASE = 32,
  MSG_AIRCRAFT_READY = 33,
  MSG_AIRCRAFT_IN_HANGAR = 34,
  MSG_AIRSTRIKE_ATTACKING = 35,
  MSG_UNLOADING_COMPLETED = 36,
  MSG_BOMBARDMENT_COMPLETED = 37,
  MSG_OUT_OF_SUPPLIES = 38,
  MSG_GROUND_FIGHTING = 41,
  MSG_TF_FUEL_LOW = 42,
  MSG_TF_FUEL_RETURNING = 43,
  MSG_SUB_ATTACK = 44,
  MSG_STRIKE_REPORT = 45,
  MSG_MODE_CHANGE_REFUSED = 46,
  MSG_EVADING_TORPEDOES = 47,
  MSG_COMBAT_REPORTS = 48,
  MSG_FINISHED_LOADING = 49,
  MSG_FINISHED_UNLOADING = 50,
  MSG_FINISHED_FUELING = 51,
  MSG_FINISHED_REPAIRING = 52,
  MSG_SHIP_OUT_OF_FUEL = 53,
  MSG_SHIP_LOW_ON_FUEL = 54,
  MSG_SHIP_AGROUND_DANGER = 55,
  MSG_TF_AGROUND_DANGER = 56,
  MSG_SHIP_LEAVING_AREA = 57,
  MSG_TF_LEAVING_AREA = 58,
  MSG_TF_UNLOADING_AT = 59,
  MSG_ENEMY_UNLOADING_AT = 60,
  MSG_TF_BOMBARDING = 61,
  MSG_BASE_BOMBARDED = 62,
  MSG_PORT_EVENT = 63,
  MSG_TURN_INTO_WIND = 64,
  MSG_SPEED_UP_TO_LAUNCH = 65,
};

#pragma pack(push, 1)
struct MsgEntry {
  uint8_t hour;    // game time of the post
  uint8_t minute;
  uint8_t second;
  uint8_t read;    // written 0; nothing reads it
  int16_t code;    // MSG_
  int32_t args[3]; // signed 16-bit values widened; -1 where unused
};
#pragma pack(pop)
static_assert(sizeof(MsgEntry) == 18);
static_assert(offsetof(MsgEntry, code) == 4);
static_assert(offsetof(MsgEntry, args) == 6);

inline constexpr int16_t kMsgRingSize = 100;
extern MsgEntry gMsgRing[kMsgRingSize];
static_assert(sizeof(gMsgRing) == 1800, "the saved games hold the ring as one block");
extern int16_t gMsgWritePos;  // slot the next post fills
extern int16_t gMsgOldest;    // oldest slot still readable
extern int16_t gMsgHighest;   // largest slot written since the reset
extern int16_t gMsgShown;     // slot on (or last on) the bar; -1 none yet
extern int16_t gMsgUnread;    // posted and not yet shown by the automatic advance

// The MESSAGES dialog's values: PAUSE and SOUND (non-zero on), DELAY seconds.
struct MsgOptions {
  int16_t pause;
  int16_t sound;
  int16_t delay;
};
extern MsgOptions gMsgOptions;
extern int32_t gMsgShownAt;     // centisecond clock when the shown message went up
extern uint8_t gMsgBarFlags[2];
inline constexpr uint8_t kMsgBarShowNext = 0x20;  // show `shown` on the next bar update
inline constexpr uint8_t kMsgBarUp = 0x40;        // a message is up and its time runs
inline constexpr uint8_t kMsgBarRecalled = 0x80;  // recalled with the arrows
// 1 while a bombardment's hits fall on ships docked in the bombarded port.
extern int32_t gBombardQuiet;

// The bar line is composed in a buffer of this size.
inline constexpr int32_t kMsgLineBytes = 120;

void MsgPost(int16_t code, int16_t a1, int16_t a2, int16_t a3);
bool MsgAccept(int16_t slot);
// Composes the bar line of the entry at `shown`, plays the message sound for
// the newest one and prints it on the bar.
void MsgCompose();
// The bar text of an entry into out (kMsgLineBytes); false when the code
// prints nothing at all (the bar keeps what it showed). `sound` is cleared
// for codes that never sound.
bool MsgComposeText(const MsgEntry& entry, char* out, bool& sound);
void MsgShowPopup(int16_t code, int16_t a1, int16_t a2, int16_t a3);
bool MsgNext();
bool MsgPrevious();
void MsgQueueReset();
