// The limits that damage and the sea put on a ship's speed and turning, and
// the rates by which a ship in a task force keeps pace with the slowest.
#include <algorithm>
#include <cmath>

#include "core/world/geo.h"
#include "core/world/shiparrays.h"
#include "core/world/weather.h"
#include "sim/ship.h"

namespace {

// Damage points against a quarter of the displacement, as a whole percent.
// A displacement below 4 has no quarter to measure against: no loss.
int32_t DamageRatio(const Ship& s) {
  const int32_t quarter = s.displacement / 4;
  if (quarter <= 0) return 0;
  return static_cast<int32_t>(static_cast<double>(s.damage) / quarter * 100.0);
}

// The task force a ship's common rates come from, or null.
const TaskForce* RatesTaskForce(int16_t ship) {
  const int16_t tf = gShips[ship].taskForce;
  if (tf < 0 || tf >= kTaskForcesPerSide) return nullptr;
  return &gTaskForces[ShipSide(ship)][tf];
}

}  // namespace

int32_t ShipEngineSpeedLimit(int16_t ship) {
  const int32_t e = ShipSystemIntact(ship, SYSLIST_ENGINES);
  const int32_t b = ShipSystemIntact(ship, SYSLIST_BOILERS);
  const int32_t s = ShipSystemIntact(ship, SYSLIST_SCREWS);
  const int32_t h = ShipSystemIntact(ship, SYSLIST_SHAFTS);
  int32_t f = ShipSystemIntact(ship, SYSLIST_FUNNELS);
  if (e == 0 || b == 0 || s == 0 || h == 0) return 0;
  if (f <= 75) f = 75;
  const int32_t m = std::min(std::min(e, b), std::min(s, h));
  return m * f / 100 * gShips[ship].designMaxSpeed / 100;
}

int32_t ShipSeaStateSpeedLoss(int16_t ship) {
  Ship& s = gShips[ship];
  // Folded: heading 350 against a wind from 10 is 20 degrees apart.
  const int32_t d = static_cast<int32_t>(std::fabs(GeoAngleDiff(s.heading, gWeather.windDirection)));
  if (d > 30) {
    const int32_t loss = std::min(std::min(gWeather.windSpeed / 5, int32_t{10}), s.maxSpeed / 3);
    s.maxSpeed -= loss;
  }
  return s.maxSpeed < 0 ? 0 : s.maxSpeed;
}

int32_t ShipSpeedLimit(int16_t ship) { return gShips[ship].maxSpeed; }

int32_t ShipAcceleration(int16_t ship) {
  const TaskForce* tf = RatesTaskForce(ship);
  return tf != nullptr ? tf->acceleration : gShips[ship].acceleration;
}

int32_t ShipDeceleration(int16_t ship) {
  const TaskForce* tf = RatesTaskForce(ship);
  return tf != nullptr ? tf->deceleration : gShips[ship].deceleration;
}

int32_t ShipTurnRate(int16_t ship) {
  const TaskForce* tf = RatesTaskForce(ship);
  return tf != nullptr ? tf->turnRate : gShips[ship].turnRate;
}

int32_t ShipMaxSpeed(int16_t ship) {
  const TaskForce* tf = RatesTaskForce(ship);
  return tf != nullptr ? tf->maxSpeed : gShips[ship].maxSpeed;
}

int32_t ShipSpeedLossPct(int16_t ship) { return DamageRatio(gShips[ship]) / 2; }

int32_t ShipTurnLossPct(int16_t ship) { return std::min(DamageRatio(gShips[ship]), int32_t{90}); }

int32_t ShipReloadLossPct(int16_t ship) { return 2 * DamageRatio(gShips[ship]); }
