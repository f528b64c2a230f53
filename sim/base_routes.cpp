// Where the computer sends a new task force: the base pickers, the free
// task-force slot, and the route between two bases.
#include <cstdio>
#include <cstring>

#include "core/world/geo_land.h"
#include "core/world/rand.h"
#include "core/world/scen.h"
#include "core/world/world.h"
#include "sim/ai.h"
#include "sim/nav.h"
#include "sim/tf.h"

namespace {

// Chooses target bases for the computer's task forces, claims a free slot and fills in its route,
// working on the shared gBases and gTaskForces tables. The pickers filter bases by side, by their
// flags or stocks and, for transport and defence, by whether a task force already has that mission
// there. They return -1 when nothing fits. A slot's destination, guide and first route point must
// be set before TfPlotRoute, which reads them. InPlay has to pass before gNationSide is read,
// since it bounds the nation index.
bool InPlay(const Base& b) { return b.state == 0 && b.nation >= 0 && b.nation < kNationCount; }
bool OfSide(const Base& b, int32_t side) { return InPlay(b) && gNationSide[b.nation] == side; }

// A task force of the side already has this mission at the base.
bool Served(int32_t side, int32_t mission, int16_t base) {
  for (const TaskForce& tf : gTaskForces[side]) {
    if (tf.flagship != -1 && tf.mission == mission && tf.missionBase == base) return true;
  }
  return false;
}

// Three passes over the bases that `fits`: a base is taken with the chance
// of its pass (in 100), and the third pass takes the first one.
template <typename Fits>
int16_t PickByChance(int32_t firstChance, int32_t secondChance, Fits fits) {
  // A single fitting base with chances 20 and 50 is taken in the first pass 20% of the time, in
  // the second 40% (0.8 x 0.5) and in the third the remaining 40%. Low indexes are favoured, and
  // -1 means that no base fits.
  for (int32_t pass = 0; pass < 3; ++pass) {
    for (int16_t b = 0; b < kMaxBases; ++b) {
      if (!fits(b)) continue;
      if (pass == 2) return b;
      if (RandBelow(100) < (pass == 0 ? firstChance : secondChance)) return b;
    }
  }
  return -1;
}

}  // namespace

int16_t AiPickTransportTarget(int16_t side, int16_t from) {
  const Base& port = gBases[from];
  for (int16_t b = 0; b < kMaxBases; ++b) {
    const Base& base = gBases[b];
    if (!OfSide(base, side) || base.keyBase != 1 || Served(side, TFMISSION_TRANSPORT, b)) continue;
    // Friendly bases come first and without a roll. From a port with 100 troops and 60 supplies, a
    // base with 40 troops and 20 supplies qualifies; with 21 supplies it fails the last test.
    if (base.troops <= port.troops / 2 && base.supplies <= port.supplies / 2 && base.supplies * 2 <= base.troops) {
      return b;
    }
  }
  const int32_t enemy = 1 - side;
  // With no friendly base in need, an enemy key base is drawn, provided the troops landed there do
  // not outnumber the garrison and landed supplies are at most half the landed troops.
  return PickByChance(11, 41, [&](int16_t b) {
    const Base& base = gBases[b];
    return OfSide(base, enemy) && base.keyBase == 1 && !Served(side, TFMISSION_TRANSPORT, b) &&
           base.landedTroops <= base.troops && base.landedSupplies * 2 <= base.landedTroops;
  });
}

int16_t AiPickBaseByTest(int16_t side) {
  return PickByChance(21, 51, [&](int16_t b) { return OfSide(gBases[b], 1 - side) && gBases[b].bombardTarget == 1; });
}

int16_t AiPickEnemyBase(int16_t side) {
  return PickByChance(20, 50, [&](int16_t b) { return OfSide(gBases[b], 1 - side) && gBases[b].keyBase == 1; });
}

int16_t AiPickUndefendedBase(int16_t side) {
  for (int16_t b = 0; b < kMaxBases; ++b) {
    if (OfSide(gBases[b], side) && gBases[b].keyBase == 1 && !Served(side, TFMISSION_DEFEND_BASE, b)) return b;
  }
  return -1;
}

int16_t TfAllocate(int16_t side) {
  for (int16_t slot = 0; slot < kTaskForcesPerSide; ++slot) {
    TaskForce& tf = gTaskForces[side][slot];
    if (tf.flagship != -1) continue;
    // The reset must come before the fields below, or it would wipe them.
    tf = TaskForce{};
    for (TfRoutePoint& p : tf.route) p = {-1, -1};
    tf.computer = 1;
    tf.flagship = kTfFlagshipForming;
    tf.guide = kTfFlagshipForming;
    std::snprintf(tf.name, sizeof tf.name, "TF %d", 101 + slot);
    return slot;
  }
  return -1;
}

void TfPlotRoute(int16_t side, int16_t tf, int16_t from, int16_t to) {
  TaskForce& t = gTaskForces[side][tf];
  const MapPoint* preset = gBaseRoutes[from * kMaxBases + to];
  // An x of -1 ends a preset route, so one in the first point means this pair of bases has none.
  if (preset[0].x != -1) {
    for (TfRoutePoint& p : t.route) p = {-1, -1};
    int32_t n = 0;
    while (n < kRoutePoints && preset[n].x != -1) {
      t.route[n] = {preset[n].x, preset[n].y};
      ++n;
    }
    // The destination follows the last preset point: three points fill entries 0 to 2 and the
    // destination goes in entry 3.
    t.route[n] = {t.destX, t.destY};
    return;
  }
  const int16_t guide = t.guide;
  if (guide < 0 || guide >= gShipCount) return;
  const TfRoutePoint next = t.route[0];
  // Without a preset, the existing first route point is kept, and a path is searched only when the
  // line to it from the guide ship tests as 0.
  if (GeoSeaLineClear(gShips[guide].x, gShips[guide].y, next.x, next.y) == 0) {
    NavFindPath(tf, side, guide, next.x, next.y);
  }
}
