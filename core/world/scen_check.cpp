// What a scenario must hold before the game builds a world from it: every
// value that indexes a table or names a ship lies inside it.
#include <cmath>
#include <cstring>

#include "core/world/calendar.h"
#include "core/world/db.h"
#include "core/world/scen.h"
#include "core/world/theatre.h"

namespace {

// The world's extent: the land map's area.
constexpr int64_t kWorldMinX = kLandMapOrigin;
constexpr int64_t kWorldMaxX = kLandMapOrigin + int64_t{kLandMapColumns} * kLandCellSize;
constexpr int64_t kWorldMinY = kLandMapOrigin;
constexpr int64_t kWorldMaxY = kLandMapOrigin + int64_t{kLandMapRows} * kLandCellSize;

// Takes the array by reference so that N is the field's full size; the search stops there and a
// name filling all its bytes without a 0 is refused. A 22-byte ship name can hold 21 characters.
template <size_t N>
bool Terminated(const char (&text)[N]) {
  return std::memchr(text, '\0', N) != nullptr;
}

bool Between(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// Months count from 0 but days from 1. The tests run in this order because the day's upper limit
// is looked up by year and month, which must be in range before ClockDaysInMonth is called.
bool DateValid(const CalendarDate& d) {
  return Between(d.year, 0, kCalendarYears - 1) && Between(d.month, 0, 11) &&
         Between(d.day, 1, ClockDaysInMonth(d.year, d.month)) && Between(d.hour, 0, 23) &&
         Between(d.minute, 0, 59) && Between(d.second, 0, 59);
}

// 0 is accepted and 360 is not, so each direction has one value.
bool BearingValid(float b) { return std::isfinite(b) && b >= 0.0f && b < 360.0f; }

// The free marker passes whatever the nation is. Otherwise the nation is tested before it indexes
// the type counts.
bool AircraftTypeValid(int32_t nation, uint8_t type) {
  return type == kAircraftSlotFree ||
         (Between(nation, 0, kNationCount - 1) && type < gAircraftTypeCount[nation]);
}

// `sideShips` is the number of ships on this ship's own side, since a guide counts within the
// side: with 4 ships it may be -1 to 3.
ScenFault CheckShip(const ScenarioShip& e, int32_t sideShips) {
  const int16_t cls = e.shipClass;
  if (cls < 0 || cls >= gShipClassCount) return SCENFAULT_SHIP_CLASS;
  const int32_t x = e.x;
  const int32_t y = e.y;
  const int32_t fuel = e.fuel;
  const int32_t troops = e.troops;
  const int32_t supplies = e.supplies;
  // -1 stays legal where it stands for none or for a default: task force, guide, base, fuel,
  // troops and supplies.
  const bool valid = Terminated(e.name) && x >= kWorldMinX && x <= kWorldMaxX && y >= kWorldMinY &&
                     y <= kWorldMaxY && BearingValid(e.heading) && e.speed >= 0 &&
                     Between(e.taskForce, -1, kTaskForcesPerSide - 1) && e.order < kOrderCount &&
                     Between(e.guide, -1, sideShips - 1) && Between(e.base, -1, kMaxBases - 1) && fuel >= -1 &&
                     troops >= -1 && supplies >= -1;
  if (!valid) return SCENFAULT_SHIP;
  // With the no-aircraft flag the slots are skipped, so whatever they hold cannot refuse the ship.
  if (e.aircraftFlag != kScenarioNoAircraft) {
    // The class's nation owns the types; the template holds it.
    ShipClassLayout layout;
    if (!DbClassLayout(cls, layout)) return SCENFAULT_SHIP_CLASS;
    Ship tmpl;
    // The template sits at a byte offset inside the class record, so it is copied out instead of
    // being read through a cast pointer.
    std::memcpy(&tmpl, DbClassRecord(cls) + layout.templateAt, sizeof tmpl);
    for (const ScenarioAircraft& slot : e.aircraft) {
      if (!AircraftTypeValid(tmpl.nation, slot.type) || slot.count < 0) return SCENFAULT_SHIP;
    }
  }
  return SCENFAULT_NONE;
}

// `first` and `last` are the side's file-wide ship indices. With 5 and 8 a flagship must be 5 to
// 8; a side without ships has -1 and -1, so no ship index passes. The guide may be -1 even when
// the flagship is set.
bool TaskForceValid(const TaskForce& tf, int32_t first, int32_t last) {
  const auto member = [&](int16_t ship) { return ship == -1 || (first >= 0 && Between(ship, first, last)); };
  const int16_t flagship = tf.flagship;
  if (flagship == -1) return true;  // a free slot: nothing of it is used
  return member(flagship) && member(tf.guide) && Terminated(tf.name) && Between(tf.order, 0, kOrderCount - 1) &&
         Between(tf.mission, 0, kTfMissionCount - 1) && Between(tf.formation, 0, kFormationCount - 1) &&
         Between(tf.missionBase, -1, kMaxBases - 1);
}

bool BaseValid(const Base& b) {
  if (b.state == -1) return true;  // not in play
  if (!Terminated(b.name) || !Between(b.nation, 0, kNationCount - 1) || !Between(b.portKind, 0, 4) ||
      !Between(b.runway, -1, 2) || !Between(b.airfieldDamage, -1, 2) || !Between(b.airfieldFacilities, -1, 2)) {
    return false;
  }
  for (const AircraftSlot& slot : b.aircraft) {
    if (!AircraftTypeValid(b.nation, slot.type)) return false;
  }
  return true;
}

}  // namespace

// Run this only after ScenFileDecode has accepted the layout: the ship loop and the side counts
// rely on shipCount and sideRange agreeing with the ship list. The first fault found is returned.
ScenFault ScenCheckImage(const ScenarioImage& image) {
  const ScenarioHeader& h = image.header;
  const ScenarioTail& t = image.tail;
  if (!Between(h.theatre, 0, kTheatreCount - 1)) return SCENFAULT_THEATRE;
  if (!DateValid(h.start) || !DateValid(h.end)) return SCENFAULT_DATE;

  // Side 0 starts at index 0, so its last index plus 1 is its count. Ranges 0, 4, 5, 8 with 9
  // ships give 5 and 4.
  const int32_t side0 = h.sideRange[0] == -1 ? 0 : h.sideRange[1] + 1;
  const int32_t counts[kSideCount] = {side0, h.shipCount - side0};
  for (int32_t i = 0; i < h.shipCount; ++i) {
    const ScenFault fault = CheckShip(image.ships[static_cast<size_t>(i)], counts[i < side0 ? 0 : 1]);
    if (fault != SCENFAULT_NONE) return fault;
  }

  const Weather w = t.weather;
  if (w.windForce >= kWindForceCount || !Between(w.cloudCover, 0, kCloudCoverMax) ||
      !BearingValid(w.windDirection) || !Between(w.windSpeed, 0, gBeaufortBands[kWindForceCount - 1][1])) {
    return SCENFAULT_WEATHER;
  }
  for (int32_t s = 0; s < kSideCount; ++s) {
    for (const TaskForce& tf : t.taskForces[s]) {
      if (!TaskForceValid(tf, h.sideRange[2 * s], h.sideRange[2 * s + 1])) return SCENFAULT_TASK_FORCE;
    }
  }
  if (!Between(t.baseCount, 0, kMaxBases)) return SCENFAULT_BASE;
  // Walks all the records, not just the first baseCount, so a record past the count that is in
  // play must hold valid values too.
  for (const Base& b : t.bases) {
    if (!BaseValid(b)) return SCENFAULT_BASE;
  }
  for (const auto& side : t.subPatrols) {
    for (const SubPatrol& p : side) {
      if (p.state != -1 && (!Terminated(p.name) || !Between(p.area, 0, 11))) return SCENFAULT_SUBMARINE;
    }
  }
  for (const auto& kind : t.radar) {
    for (int32_t s = 0; s < kSideCount; ++s) {
      // Only the entries of ships that exist are tested; the rest of each side's block is ignored.
      // Ship 3 of side 1 is at 200 + 3 = 203.
      for (int32_t k = 0; k < counts[s]; ++k) {
        if (!Between(kind[s * kRadarBytesPerSide + k], kRadarNone, kRadarAdvanced)) return SCENFAULT_RADAR;
      }
    }
  }
  return SCENFAULT_NONE;
}
