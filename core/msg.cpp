/*
 * Keeps the event messages in a ring and decides which one the message bar shows. MsgPost drops
 * what the player's side should not learn, stamps the rest with game time and advances the write
 * position. MsgNext and MsgPrevious move gMsgShown through the filled slots and raise flags for
 * the bar, and MsgCompose turns the slot at gMsgShown into text. The positions, the unread count
 * and the flags are shared by all of these, so MsgQueueReset sets them together.
 */
#include "core/msg.h"

#include "core/msgbar.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/world/calendar.h"
#include "core/world/geo.h"
#include "core/world/world.h"
#include "platform/host/host.h"

MsgEntry gMsgRing[kMsgRingSize];
int16_t gMsgWritePos;
int16_t gMsgOldest;
int16_t gMsgHighest;
int16_t gMsgShown = -1;
int16_t gMsgUnread;
MsgOptions gMsgOptions = {-1, -1, 2};
int32_t gMsgShownAt;
uint8_t gMsgBarFlags[2];
int32_t gBombardQuiet;

namespace {

// Wraps at the highest slot written, not at the end of the ring: with gMsgHighest 4, slot 4 is
// followed by 0 and slots 5 to 99 are not visited.
int16_t NextSlot(int16_t slot) { return slot >= gMsgHighest ? 0 : static_cast<int16_t>(slot + 1); }
int16_t PreviousSlot(int16_t slot) { return slot <= 0 ? gMsgHighest : static_cast<int16_t>(slot - 1); }
int16_t NewestSlot() { return gMsgWritePos == 0 ? gMsgHighest : static_cast<int16_t>(gMsgWritePos - 1); }

// Codes that reach only the side named by their first argument.
bool ForPlayerSideOnly(int16_t code) {
  switch (code) {
    case MSG_TF_ORDERS_DONE:
    case MSG_AIRCRAFT_SPOTTED:
    case MSG_AIRSTRIKE_STARTING:
    case MSG_GROUP_OUT_OF_FUEL:
    case MSG_DROPPED_FROM_TF:
    case MSG_AIRSTRIKE_ATTACKING:
    case MSG_UNLOADING_COMPLETED:
    case MSG_BOMBARDMENT_COMPLETED:
    case MSG_TF_FUEL_LOW:
    case MSG_TF_FUEL_RETURNING:
      return true;
    default:
      return false;
  }
}

bool Dropped(int16_t code, int16_t a1) {
  // Here a1 is a ship, so its range is tested before ShipSide looks it up; for the codes of the
  // next line a1 is a side.
  if (code == MSG_SHIP_ORDERS_DONE) return a1 < 0 || a1 >= kMaxShips || ShipSide(a1) != gPlayerSide;
  if (ForPlayerSideOnly(code)) return a1 != gPlayerSide;
  // Relies on the three bomb codes being consecutive, 6 to 8.
  if (code >= MSG_BOMB_NEAR_HIT && code <= MSG_BOMB_EXPLODING_HIT) return gBombardQuiet != 0;
  return false;
}

void Choose(int16_t slot, int32_t arrowButton) {
  gMsgShown = slot;
  MsgBarDrawArrow(arrowButton, -1);
  gMsgBarFlags[0] |= kMsgBarRecalled | kMsgBarShowNext;
}

}  // namespace

bool MsgAccept(int16_t) { return true; }

void MsgPost(int16_t code, int16_t a1, int16_t a2, int16_t a3) {
  if (Dropped(code, a1)) return;
  const int16_t slot = gMsgWritePos;
  MsgEntry& entry = gMsgRing[slot];
  entry.hour = static_cast<uint8_t>(gClock.hour);
  entry.minute = static_cast<uint8_t>(gClock.minute);
  entry.second = static_cast<uint8_t>(gClock.second);
  entry.read = 0;
  entry.code = code;
  entry.args[0] = a1;
  entry.args[1] = a2;
  entry.args[2] = a3;
  // Headless runs show what happened through the host log.
  char text[kMsgLineBytes];
  bool sound = false;
  // A code without a bar text, such as MSG_ENEMY_SPOTTED, is not logged but still takes its slot
  // in the ring.
  if (MsgComposeText(entry, text, sound)) HostLogEvent("message", text);

  if (MsgAccept(slot)) {
    if (gMsgBarFlags[0] & kMsgBarRecalled) {
      // A recalled message gives way at once: the new one is next to show.
      gMsgUnread = 1;
      // Must run before gMsgWritePos moves on: with a write position of 5 this gives slot 4, so
      // the message now in slot 5 comes next.
      gMsgShown = NewestSlot();
      gMsgBarFlags[0] &= static_cast<uint8_t>(~kMsgBarRecalled);
    } else {
      ++gMsgUnread;
    }
  }
  if (slot > gMsgHighest) gMsgHighest = slot;
  gMsgWritePos = static_cast<int16_t>((slot + 1) % kMsgRingSize);
  // The oldest slot gives way when the write position catches up with it. After 100 posts from a
  // reset the write position is 0 again and gMsgOldest becomes 1, so at most 99 messages stay
  // readable.
  if (gMsgWritePos == gMsgOldest) gMsgOldest = static_cast<int16_t>((gMsgOldest + 1) % kMsgRingSize);
}

bool MsgNext() {
  if (gMsgShown == -1) return false;
  const int16_t newest = NewestSlot();
  // When the newest message is already shown the loop does not run and the result is false.
  for (int16_t slot = gMsgShown; slot != newest;) {
    slot = NextSlot(slot);
    if (MsgAccept(slot)) {
      Choose(slot, 1);
      return true;
    }
  }
  return false;
}

bool MsgPrevious() {
  if (gMsgShown == -1) return false;
  int16_t slot = gMsgShown;
  // Every slot is visited at most once before the oldest is reached.
  for (int32_t steps = 0; steps <= kMsgRingSize; ++steps) {
    if (slot == gMsgOldest) return false;
    // While a message is up the step goes to the one before it; once its time is over, the last
    // one shown is brought back first. From slot 7 that means slot 6 or slot 7.
    if (gMsgBarFlags[0] & kMsgBarUp) slot = PreviousSlot(slot);
    if (MsgAccept(slot)) {
      Choose(slot, 0);
      return true;
    }
  }
  return false;
}

void MsgQueueReset() {
  gMsgWritePos = 0;
  gMsgOldest = 0;
  gMsgHighest = 0;
  gMsgShown = -1;
  gMsgUnread = 0;
  // Dated back by the whole delay, 200 centiseconds for a delay of 2, so that the delay counts as
  // already over.
  gMsgShownAt = static_cast<int32_t>(ClockNowCs()) - gMsgOptions.delay * 100;
  gMsgBarFlags[0] = 0;
  gMsgBarFlags[1] = 0;
}

void MsgCompose() {
  if (gMsgShown < 0 || gMsgShown >= kMsgRingSize) return;
  const MsgEntry entry = gMsgRing[gMsgShown];
  char line[kMsgLineBytes];
  bool sound = true;
  if (!MsgComposeText(entry, line, sound)) return;
  // Recalling an older message stays silent, because just the newest slot sounds.
  if (sound && gMsgOptions.sound != 0 && gMsgShown == NewestSlot()) SndPlayEffect(30, 64, 64);
  MsgBarPrint(line);
}
