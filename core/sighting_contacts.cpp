// The contact reports each side keeps on the other side's task forces:
// refreshed while a task force is in sight, aged and in the end freed when
// it is not.
#include "core/msg.h"
#include "core/session.h"
#include "core/sighting_parts.h"
#include "core/world/calendar.h"
#include "core/world/rand.h"
#include "core/world/scen.h"
#include "core/world/sight.h"
#include "core/world/weather.h"

namespace {

constexpr int32_t kSfxEnemySpotted = 51;
constexpr int16_t kContactAgeLimit = 600;
constexpr int32_t kBaseRadarRange = 6000000;

bool ValidShip(int16_t k) { return k >= 0 && k < kMaxShips; }

// Chance out of 50 that a watch point reports the task force.
int32_t WatchChance(int32_t s) {
  // Here s owns the task force being looked for, so the player's own watchers get 45 at difficulty
  // 0 and 15 at 3, and the computer's the reverse.
  const int32_t d = s != gPlayerSide ? gDifficulty : 3 - gDifficulty;
  return d == 0 ? 45 : d == 1 ? 35 : d == 2 ? 25 : 15;
}

bool SeenFromShore(int32_t s, int32_t o, const Ship& flag) {
  const int32_t range = gVisualRange[0][0];
  const int32_t chance = WatchChance(s);
  for (const WatchPoint& w : gWatchPoints[o]) {
    if (w.used == -1) continue;
    if (RandBelow(50) < chance && SightDist(w.x, w.y, flag.x, flag.y) < range) return true;
  }
  const int32_t bases = gBaseCount < kMaxBases ? (gBaseCount > 0 ? gBaseCount : 0) : kMaxBases;
  for (int32_t b = 0; b < bases; ++b) {
    const Base& base = gBases[b];
    if (base.state == -1 || base.nation < 0 || base.nation >= kNationCount || gNationSide[base.nation] != o) continue;
    // Bases need no roll and see twice as far as a watch point, and surface radar raises that to
    // at least 6000000. A visual range of 2000000 gives 4000000, or 6000000 with radar; one of
    // 4000000 gives 8000000 either way.
    int64_t reach = 2 * static_cast<int64_t>(range);
    if (base.surfaceRadar > 0 && reach < kBaseRadarRange) reach = kBaseRadarRange;
    if (SightDist(base.x, base.y, flag.x, flag.y) < reach) return true;
  }
  return false;
}

// Stops at 255, so a count never wraps back to 0.
uint8_t Bump(uint8_t count) { return count < 255 ? static_cast<uint8_t>(count + 1) : count; }

}  // namespace

// The flagship is used as an index without a check, so it must be a valid ship; SightContacts
// tests this before it calls.
void SightTakeContactReport(int32_t s, int32_t tf, Contact& c, bool sighted) {
  const Ship& flag = gShips[gTaskForces[s][tf].flagship];
  if (sighted) {
    c.age = 0;
    c.reportSecond = static_cast<uint8_t>(gClock.second);
    c.reportMinute = static_cast<uint8_t>(gClock.minute);
    c.reportHour = static_cast<uint8_t>(gClock.hour);
    c.reportDay = static_cast<uint8_t>(gClock.day);
    c.x = flag.x;
    c.y = flag.y;
  }
  c.heading = flag.heading;
  c.speed = static_cast<int16_t>(flag.speed);
  uint8_t counts[5] = {0, 0, 0, 0, 0};
  const int16_t first = gSideShipRange[2 * s];
  const int16_t last = gSideShipRange[2 * s + 1] < kMaxShips ? gSideShipRange[2 * s + 1] : int16_t(kMaxShips - 1);
  // The range includes its last ship. A negative start means no ships, and the counts stay 0.
  for (int16_t k = first; first >= 0 && k <= last; ++k) {
    const Ship& ship = gShips[k];
    if (ship.taskForce != tf) continue;
    switch (ship.type) {
      case SHIPTYPE_CV: counts[0] = Bump(counts[0]); break;
      case SHIPTYPE_BB: counts[1] = Bump(counts[1]); break;
      case SHIPTYPE_CA:
      case SHIPTYPE_CL:
      case SHIPTYPE_CL2: counts[2] = Bump(counts[2]); break;
      case SHIPTYPE_DD: counts[3] = Bump(counts[3]); break;
      case SHIPTYPE_TR:
      case SHIPTYPE_CS: counts[4] = Bump(counts[4]); break;
      default: break;
    }
  }
  for (int32_t i = 0; i < 5; ++i) c.reported[i] = counts[i];
}

void SightContacts(SightPassState& pass) {
  for (int32_t s = 0; s < 2; ++s) {
    const int32_t o = 1 - s;
    for (int32_t t = 0; t < kTaskForcesPerSide; ++t) {
      const TaskForce& tf = gTaskForces[s][t];
      Contact& c = gContacts[s][t];
      if (!ValidShip(tf.flagship)) {
        c.state = kContactFree;
        gTfSighted[s][t] = 0;
        continue;
      }
      const Ship& flag = gShips[tf.flagship];
      if (tf.order == ORDER_UNLOADING || tf.order == ORDER_BOMBARDING) gTfSighted[s][t] = 1;
      // The flag may already be set, for instance by ScanShips; then the shore is not asked and no
      // random numbers are drawn.
      if (gTfSighted[s][t] == 0 && SeenFromShore(s, o, flag)) gTfSighted[s][t] = 1;
      if (c.state != kContactFree) {
        // Ageing comes before the refresh, which sets the age back to 0 while the task force is in
        // sight. Unseen, a report is freed on reaching 601 in steps of 1, or 606 in steps of 6. A
        // task force sighted in that same pass counts as a new contact.
        c.age = static_cast<int16_t>(c.age + (gFastMode != 0 ? 6 : 1));
        if (c.age > kContactAgeLimit) {
          c.state = kContactFree;
          c.age = 0;
        }
      }
      const bool sighted = gTfSighted[s][t] != 0;
      // At difficulty 0 heading, speed and composition are kept current even out of sight, while
      // position and time stay at the last sighting. At other levels the unsighted report is left
      // as it was.
      if (!sighted && gDifficulty != 0) continue;
      if (sighted && c.state == kContactFree) {
        c.state = 0;
        if (s != gPlayerSide) {
          // The sound plays once per pass however many contacts are new, but the box is posted for
          // each.
          if (!pass.contactSound) SightVoice(kSfxEnemySpotted);
          pass.contactSound = true;
          MsgShowPopup(MSG_ENEMY_SPOTTED, -1, -1, -1);
          pass.enemyBoxShown = true;
          gHoldFlags = 1;
        }
      }
      SightTakeContactReport(s, t, c, sighted);
    }
  }
}
