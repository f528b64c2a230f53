// Fast mode: task forces and lone ships out of contact go over to strategic
// movement, and the game runs fast while no one on either side is in
// contact; and the end of a battle when a side has no ship left afloat.
#include "core/game.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/world/activity.h"
#include "core/world/geo.h"
#include "core/world/sight.h"
#include "core/notice.h"
#include "sim/ship.h"

namespace {

struct Block {
  int16_t first = 0;
  int16_t last = -1;  // empty unless the side has ships
};

Block SideBlock(int32_t side) {
  Block b;
  const int16_t first = gSideShipRange[2 * side];
  const int16_t last = gSideShipRange[2 * side + 1];
  if (first < 0 || last < 0) return b;
  b.first = first;
  b.last = last < kMaxShips ? last : int16_t(kMaxShips - 1);
  return b;
}

bool SeesEnemy(int16_t ship, const Block& enemy) {
  const uint8_t* row = &gSightMatrix[ship * kMaxShips];
  for (int16_t k = enemy.first; k <= enemy.last; ++k) {
    const int8_t st = gShips[k].status;
    if (row[k] != 0 && (st == SHIPSTATUS_ACTIVE || st == SHIPSTATUS_OPERATIONAL)) return true;
  }
  return false;
}

bool AnySinking(const Block& side) {
  for (int16_t k = side.first; k <= side.last; ++k) {
    if (gShips[k].status == SHIPSTATUS_SINKING) return true;
  }
  return false;
}

// Orders of a computer task force under way that contact turns tactical.
bool RouteOrder(int8_t order) {
  return (order >= ORDER_FOLLOW_PLOT && order <= ORDER_INTERCEPT) || order == ORDER_AVOID_OBSTACLE;
}

// false when fast mode has to stay off.
bool TestTaskForce(int32_t s, int16_t t, const Block& own, const Block& enemy) {
  TaskForce& tf = gTaskForces[s][t];
  bool contact = false;
  for (int16_t k = own.first; k <= own.last && !contact; ++k) {
    const Ship& ship = gShips[k];
    if (ship.taskForce != t || ship.status != SHIPSTATUS_OPERATIONAL) continue;
    contact = gShipContactFlag[k] == 1 || SeesEnemy(k, enemy);
  }
  if (contact) {
    for (int16_t k = own.first; k <= own.last; ++k) {
      Ship& ship = gShips[k];
      if (ship.taskForce == t && ship.status == SHIPSTATUS_OPERATIONAL) ship.status = SHIPSTATUS_ACTIVE;
    }
    const int16_t flag = tf.flagship;
    if (s != gPlayerSide && gShipAutoFlags[flag][kShipAutoNavigation] != 0 && RouteOrder(tf.order)) {
      tf.order = ORDER_TACTICAL;
    }
    return false;
  }
  if (AnySinking(own)) return false;
  for (int16_t k = own.first; k <= own.last; ++k) {
    const Ship& ship = gShips[k];
    if (ship.taskForce == t && ship.status == SHIPSTATUS_ACTIVE && gShipIdentAge[k] > 0) return false;
  }
  for (int16_t k = own.first; k <= own.last; ++k) {
    Ship& ship = gShips[k];
    if (ship.taskForce != t || ship.status != SHIPSTATUS_ACTIVE) continue;
    ship.status = SHIPSTATUS_OPERATIONAL;
    gTrackHistory[k][0].state = kTrackPointFree;
  }
  return true;
}

// A side with ships, every one of them sunk.
bool WipedOut(int32_t side) {
  const Block b = SideBlock(side);
  if (b.last < b.first) return false;
  for (int16_t k = b.first; k <= b.last; ++k) {
    if (gShips[k].status != SHIPSTATUS_SUNK) return false;
  }
  return true;
}

}  // namespace

void GameFastModeTest() {
  const bool wasOn = gFastMode != 0;
  bool on = true;
  for (int32_t s = 0; s < kSideCount; ++s) {
    const Block own = SideBlock(s);
    const Block enemy = SideBlock(1 - s);
    for (int16_t t = 0; t < kTaskForcesPerSide; ++t) {
      const int16_t flag = gTaskForces[s][t].flagship;
      if (flag < 0 || flag >= kMaxShips) continue;
      if (!TestTaskForce(s, t, own, enemy)) on = false;
    }
  }
  const int32_t n = gShipCount < kMaxShips ? gShipCount : kMaxShips;
  for (int16_t k = 0; k < n; ++k) {
    Ship& ship = gShips[k];
    if (ship.taskForce != -1 || ship.status == SHIPSTATUS_SINKING) continue;
    if (gShipContactFlag[k] == 1) {
      // A ship not at sea is never in contact: only its own status counts.
      if (ship.status == SHIPSTATUS_OPERATIONAL) ship.status = SHIPSTATUS_ACTIVE;
      if (ship.status == SHIPSTATUS_ACTIVE) on = false;
    } else if (ship.status == SHIPSTATUS_ACTIVE && gShipContactFlag[k] == 0 && gShipIdentAge[k] == 0) {
      ship.status = SHIPSTATUS_OPERATIONAL;
    }
  }
  if (gActivityFlags[ACTIVITY_TORPEDOES] != 0 || gActivityFlags[ACTIVITY_AIRCRAFT] != 0) on = false;
  gFastMode = on ? 1 : 0;
  if (on && !wasOn) {
    gContactCounter[0] = gContactCounter[1] = 0;
    UiNoticeBox("", "No enemy ships or aircaft in sight.", "Starting fast mode.");
    gSurpriseCount = static_cast<int16_t>((3 - gDifficulty) * 30);
  }
}

void GameEndTestSunk() {
  for (int32_t side = 1; side >= 0; --side) {
    if (!WipedOut(side)) continue;
    MsgShowPopup(MSG_ONE_SIDE_LEFT, -1, -1, -1);
    gSessionState = SESSION_GAME_OVER;
  }
}
