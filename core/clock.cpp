/*
 * Carries game time upward from each tick: seconds roll into minutes, minutes into hours and hours
 * into days, with jobs run at each step. ClockTick drives the chain, and each helper calls the
 * next when its own unit is full. They share gClock, so a job's place in the sequence decides
 * which time it sees. The daily and minute jobs walk gShips to bring in reinforcements, refill
 * carriers and burn fuel.
 */
#include "core/clock.h"

#include "core/game.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/sighting.h"
#include "core/world/calendar.h"
#include "core/world/cust.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "core/world/weather.h"
#include "sim/air.h"
#include "sim/nav.h"
#include "sim/port.h"
#include "stations/ins.h"

int32_t gShipLowFuelWarned[kShipSlots];

namespace {

bool EndDateReached() {
  // Date and hour must match exactly while the minute may be later: an end at 14:30 holds from
  // 14:30 through 14:59.
  return gClock.year == gEndDate.year && gClock.month == gEndDate.month && gClock.day == gEndDate.day &&
         gClock.hour == gEndDate.hour && gClock.minute >= gEndDate.minute;
}

void NewDay() {
  gClock.hour = 0;
  ++gClock.day;
  // Both daily jobs run before the month rolls, so on the night that ends a 31-day month they see
  // day 32.
  ClockDailyUpkeep();
  PortDailyLogistics();
  if (gClock.day > ClockDaysInMonth(gClock.year, gClock.month)) {
    gClock.day = 1;
    // Months count from 0 to 11, so reaching 12 starts a new year.
    if (++gClock.month >= 12) {
      gClock.month = 0;
      ++gClock.year;
    }
  }
}

void NewHour() {
  EnvWeatherHourly();
  gClock.minute = 0;
  ++gClock.hour;
  // At midnight this still sees hour 24; NewDay then sets 0, so the ground combat below runs with
  // the new date.
  PortHourlyUpdate();
  if (gClock.hour >= 24) NewDay();
  if (gClock.hour % 6 == 0) PortGroundCombat();
}

void NewMinute() {
  ++gClock.minute;
  LookSetDaylightPalette(1);
  GameEndTestSunk();
  AirTickFlightEndurance();
  AirTickEndurance();
  EnvUpdateVisibility();
  ClockBurnFuel();
  if (gClock.minute == 48) GameSubPatrolAttacks();
  if (gClock.minute >= 60) NewHour();
}

// How many of the delay's days pass tonight under the side's REINFORCEMENTS
// setting; a roll is drawn whether or not it can still matter.
int32_t ReinforcementDays(int32_t setting) {
  switch (setting) {
    case 0: return RandBelow(100) < 33 ? 1 : 0;
    case 1: return RandBelow(100) < 66 ? 1 : 0;
    case 2: return 1;
    case 3: return 1 + (RandBelow(100) < 33 ? 1 : 0);
    default: return 1 + (RandBelow(100) < 66 ? 1 : 0);
  }
}

}  // namespace

void ClockTick() {
  if (EndDateReached()) {
    gSessionState = -1;
    MsgShowPopup(MSG_TIME_EXPIRED, -1, -1, -1);
  }

  if (gFastMode != 0) {
    // Steps to the next multiple of ten: 37 becomes 40, and 50 becomes 60 and wraps to 0. Fast
    // mode entered at an odd second therefore still meets the minute boundary.
    gClock.second = static_cast<int16_t>(gClock.second - gClock.second % 10 + 10);
  } else {
    ++gClock.second;
  }
  if (gClock.second >= 60) gClock.second = 0;

  if (gFastMode != 0 || gClock.second % 5 == 0) {
    EnvSightingPass();
    GameFastModeTest();
  }
  if (gClock.second == 0) NewMinute();
}

void ClockDailyUpkeep() {
  bool playerArrival = false;
  for (int16_t i = 0; i < gShipCount && i < kMaxShips; ++i) {
    Ship& ship = gShips[i];
    const int16_t delay = ship.arrivalDelay;
    if (delay <= 0) continue;
    const int16_t side = ShipSide(i);
    const int32_t left = delay - ReinforcementDays(CustGet(CUST_REINFORCEMENTS, side));
    // A delay of 1 less 2 days gives -1, stored as 0, and the loop skips the ship from then on.
    ship.arrivalDelay = static_cast<int16_t>(left > 0 ? left : 0);
    if (left <= 0) {
      ship.status = SHIPSTATUS_DOCKED;
      if (side == gPlayerSide) playerArrival = true;
    }
  }
  if (playerArrival) MsgPost(MSG_SHIPS_ARRIVING, -1, -1, -1);

  for (int16_t i = 0; i < gShipCount && i < kMaxShips; ++i) {
    Ship& ship = gShips[i];
    if (ship.type != SHIPTYPE_CV) continue;
    for (int32_t k = 0; k < 6; ++k) {
      AircraftSlot slot = ship.aircraft[k];
      if (slot.type == kAircraftSlotFree) continue;
      // Adds at most one aircraft per slot a day: 18 assigned against 10 + 4 + 3 = 17 puts an
      // eleventh in the hangar.
      if (slot.assigned > slot.inHangar + slot.onDeck + slot.readying) {
        ++slot.inHangar;
        ship.aircraft[k] = slot;
      }
    }
  }
}

void ClockBurnFuel() {
  for (int16_t i = 0; i < gShipCount && i < kMaxShips; ++i) {
    Ship& ship = gShips[i];
    if (ship.status != SHIPSTATUS_ACTIVE && ship.status != SHIPSTATUS_OPERATIONAL) continue;
    // A class without a cruise speed would divide by zero: it burns nothing.
    const int32_t cruise = ship.cruiseSpeed;
    const float ratio = cruise > 0 ? static_cast<float>(ship.speed) / static_cast<float>(cruise) : 0.0f;
    // One minute's share, scaled by speed: 120 an hour at twice cruise speed burns 120 / 60 * 2 =
    // 4.
    float fuel = ship.fuel - ship.fuelPerHour / 60.0f * ratio;
    const int16_t side = ShipSide(i);
    if (fuel < 0.0f) {
      fuel = 0.0f;
      if (side == gPlayerSide) MsgShowPopup(MSG_SHIP_OUT_OF_FUEL, i, -1, -1);
    }
    ship.fuel = fuel;
    if (fuel >= ship.fuelCapacity / 5.0f || ship.taskForce != -1) continue;
    if (side == gPlayerSide) {
      // The flag keeps the popup from returning every minute while fuel stays low.
      if (gShipLowFuelWarned[i] == 0) {
        MsgShowPopup(MSG_SHIP_LOW_ON_FUEL, i, -1, -1);
        gShipLowFuelWarned[i] = 1;
      }
    } else {
      // Without a home base there is nowhere to return to.
      const int16_t base = ship.homeBase;
      if (base < 0 || base >= kMaxBases) continue;
      ship.order = ORDER_RETURN_TO_BASE;
      NavFindPath(-1, side, i, gBases[base].approachX, gBases[base].approachY);
    }
  }
}
