// The air war on the map: airborne aircraft and air groups with their names
// and the search legs of the player's searchers, and what the pointer finds
// of them.
#include <cstdint>

#include "core/startup.h"
#include "core/txt.h"
#include "core/world/activity.h"
#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/world.h"
#include "map/map.h"
#include "map/map_parts.h"
#include "platform/inp.h"
#include "platform/ui_draw.h"
#include "sim/air.h"

namespace {

// Draws the airborne aircraft and the air groups on the map and finds the one under the pointer. A
// shown-test decides for each item both whether it is drawn and whether it counts as seen; an item
// that is drawn but not seen gets the grey ink. World positions are turned into screen pixels
// before drawing and before hit tests, so both work in the same coordinates. The search legs are
// added last, for the player's own searchers only.
constexpr int32_t kFlightIcon[2] = {17, 8};
constexpr int32_t kGroupIcon[2] = {19, 10};
constexpr int32_t kFallingSmokeColour = 4;
constexpr int32_t kSearchLegColour = 0;

// Tenths of a degree, with whole turns removed: 92.5 becomes 925 and 360.0 becomes 0. The
// remainder keeps its sign, so a negative heading stays negative.
int32_t Angle(float heading) { return static_cast<int32_t>(heading * 10.0f) % 3600; }

// The smoke of a falling aircraft flickers with the drawing only: a
// generator of its own, so that what the screen shows never moves the
// battle's random draws.
int32_t Flicker() {
  static uint32_t state = 12345;
  state = state * 1103515245u + 12345u;
  // The bits from 16 up are used because the low bits of such a generator repeat after short
  // cycles. The result lies between -2 and 1.
  return static_cast<int32_t>((state >> 16) % 4) - 2;
}

const char* TypeName(int8_t nation, int8_t type) {
  const AircraftType* t = DbAircraftType(nation, type);
  return t != nullptr ? t->name : "";
}

// Writes seen only once the state test has passed, so callers set it beforehand.
bool FlightShown(const Flight& f, bool* seen) {
  if (f.state != 0 && f.state != 1) return false;
  *seen = f.side == gPlayerSide || f.spotted != 0;
  // At difficulty 0 an unspotted enemy is still shown; seen stays false, and the caller draws it
  // grey.
  return *seen || gDifficulty == 0;
}

bool GroupShown(int32_t side, const AirGroup& g, bool* seen) {
  if (g.state == kAirSlotFree || g.flightState == AIRSTATE_TACTICAL) return false;
  const bool own = side == gPlayerSide;
  // An enemy escort stays hidden even at difficulty 0, because this test comes before the
  // difficulty is looked at.
  if (!own && g.flightState == AIRSTATE_ESCORT) return false;
  *seen = own || g.sighted != 0;
  return *seen || gDifficulty == 0;
}

void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  UiDrawLine(MapWorldToScreenX(x0), MapWorldToScreenY(y0), MapWorldToScreenX(x1), MapWorldToScreenY(y1),
             kSearchLegColour);
}

// The legs of an own searcher: out to its search point S, across and home.
void DrawSearchLegs(const AirGroup& g) {
  int32_t hx = 0, hy = 0;
  // Home numbers from 200 up are bases and lower ones are ships: 203 is base 3, while 12 is ship
  // 12. A number in neither range leaves the home at 0, 0.
  if (g.homeUnit >= 200 && g.homeUnit < 200 + kMaxBases) {
    hx = gBases[g.homeUnit - 200].x;
    hy = gBases[g.homeUnit - 200].y;
  } else if (g.homeUnit >= 0 && g.homeUnit < kMaxShips) {
    hx = gShips[g.homeUnit].x;
    hy = gShips[g.homeUnit].y;
  }
  const int32_t sx = g.destX, sy = g.destY;
  Line(sx, sy, g.x, g.y);
  // A returning group gets only the line between S and itself; on the second leg the way from S to
  // home is added.
  if (g.flightState == AIRSTATE_RTB) return;
  if (g.flightState == AIRSTATE_SEARCHLEG2) {
    Line(sx, sy, hx, hy);
    return;
  }
  const AircraftType* t = DbAircraftType(g.nation, g.type);
  // Without a type record the distance is 0, so the corner falls on S and the crossing shrinks to
  // a point.
  const int32_t d = t != nullptr ? t->missions[AIRMISSION_SEARCH].range / 12 : 0;
  const float across = GeoAngleAdd(g.orderedHeading, 90.0f);
  // Sine gives x and cosine gives y, so heading 0 points along +y. With an ordered heading of 0
  // and a range of 1200, the corner lies 100 units from S along +x.
  const int32_t cx = sx + static_cast<int32_t>(static_cast<float>(d) * GeoSinDeg(across));
  const int32_t cy = sy + static_cast<int32_t>(static_cast<float>(d) * GeoCosDeg(across));
  Line(hx, hy, cx, cy);
  Line(cx, cy, sx, sy);
}

bool HitAt(int32_t x, int32_t y, const InputEvent* event) {
  return MapHitBox(MapWorldToScreenX(x), MapWorldToScreenY(y), event->x, event->y);
}

}  // namespace

void MapDrawFlights() {
  if (gActivityFlags[ACTIVITY_AIRCRAFT] == 0) return;
  for (const Flight& f : gFlights) {
    bool seen = false;
    if (!FlightShown(f, &seen)) continue;
    const int32_t px = MapWorldToScreenX(f.x), py = MapWorldToScreenY(f.y);
    // The mask keeps the side inside the two-entry icon table. The scale is in 65536ths, so icons
    // here are drawn at full size whatever the zoom.
    MapMarkerXform(gMapIcons, kFlightIcon[f.side & 1], px, py, Angle(f.heading), 65536, seen ? nullptr : gMapGreyInk);
    if (f.state == 1) {
      for (int32_t i = 0; i < 5; ++i) UiDrawLine(px, py, px + Flicker(), py + Flicker(), kFallingSmokeColour);
    }
    if (MapFilterOn(MAPFILTER_AIRCRAFT_NAMES) != 0) MapDrawText(TypeName(f.nation, f.type), px + 5, py);
  }
}

void MapDrawAirGroups() {
  if (MapFilterOn(MAPFILTER_AIR_FORMATIONS) == 0) return;
  for (int32_t side = 0; side < kSideCount; ++side) {
    for (const AirGroup& g : gAirGroups[side]) {
      bool seen = false;
      if (!GroupShown(side, g, &seen)) continue;
      // A search group needs this filter as well as the formations filter above.
      if (g.mission == AIRMISSION_SEARCH && MapFilterOn(MAPFILTER_AIR_SEARCH) == 0) continue;
      const int32_t px = MapWorldToScreenX(g.x), py = MapWorldToScreenY(g.y);
      MapMarkerXform(gMapIcons, kGroupIcon[side], px, py, Angle(g.heading), 65536, seen ? nullptr : gMapGreyInk);
      if (MapFilterOn(MAPFILTER_AIR_NAMES) != 0) MapDrawText(TypeName(g.nation, g.type), px + 5, py);
      if (side == gPlayerSide && g.mission == AIRMISSION_SEARCH && MapFilterOn(MAPFILTER_AIR_ORDERS) != 0)
        DrawSearchLegs(g);
    }
  }
}

int32_t MapPickFlight(const InputEvent* event, const char** name) {
  for (int32_t i = 0; i < kFlightSlots; ++i) {
    const Flight& f = gFlights[i];
    // Only state 0 can be picked, so a falling aircraft is passed over. Where several overlap, the
    // lowest slot wins.
    if (f.state != 0 || !HitAt(f.x, f.y, event)) continue;
    *name = TypeName(f.nation, f.type);
    return i;
  }
  return -1;
}

// The returned index counts within one side, so it means nothing without the side written beside
// it. Side and name are written only on a hit; -1 leaves both untouched.
int32_t MapPickAirGroup(const InputEvent* event, int32_t* side, const char** name) {
  for (int32_t s = 0; s < kSideCount; ++s) {
    for (int32_t i = 0; i < kAirGroupsPerSide; ++i) {
      const AirGroup& g = gAirGroups[s][i];
      if (g.state == kAirSlotFree || g.flightState == AIRSTATE_TACTICAL) continue;
      if (s != gPlayerSide && g.sighted == 0 && gDifficulty != 0) continue;
      if (!HitAt(g.x, g.y, event)) continue;
      *side = s;
      *name = TypeName(g.nation, g.type);
      return i;
    }
  }
  return -1;
}
