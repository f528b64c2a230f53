// The map's layers over the background: bases, task forces and independent
// ships at strategic zoom, contacts, single ships at tactical zoom, smoke.
// The enemy is shown only as far as the player's side knows it, except at
// difficulty 0.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/sight.h"
#include "core/startup.h"
#include "core/txt.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "map/map.h"
#include "map/map_parts.h"
#include "platform/ui_draw.h"
#include "sim/ship.h"

namespace {

// Draws the movable and marked things over the land: bases, task forces, contacts, ships and their
// orders. Each layer walks a world table, drops the entries the player may not see, turns world
// positions into pixels and hands them to the shared mark routines. The current ship and current
// unit decide which entry also gets a selection box and range circles, and the map filters switch
// most extras on or off. The layers keep no state of their own, so each call draws afresh from the
// world tables.
constexpr int32_t kRangeCircles[4] = {50000000, 100000000, 150000000, 200000000};
constexpr int32_t kRangeCircleColours[4] = {15, 7, 8, 0};
// By size class. Distances run at 200000 units to the nautical mile, as in MapArrivalText, so
// these are 30, 25 and 20 miles.
constexpr int32_t kSurfaceRadarRange[3] = {6000000, 5000000, 4000000};
constexpr int32_t kBaseSurfaceRadarRange = 6000000;
constexpr int32_t kAirRadarRange = 12000000;
// The grade that means no set is fitted. Any other grade draws the same circle; the grade does not
// change the radius.
constexpr int32_t kRadarNoneGrade = -1;

int32_t PixelX(int32_t x) { return MapWorldToScreenX(x); }
int32_t PixelY(int32_t y) { return MapWorldToScreenY(y); }
// A nation outside the table counts as side 0, which keeps the lookup within bounds.
int32_t NationSide(int32_t nation) { return nation >= 0 && nation < kNationCount ? gNationSide[nation] : 0; }
// Turns a percentage into 16.16 fixed point: 100 gives 65536, 50 gives 32768.
int32_t IconScale() { return gMapIconSizeTable[gMapZoomLevel] * 65536 / 100; }

void RangeCircles(int32_t px, int32_t py) {
  if (MapFilterOn(MAPFILTER_RANGE_CIRCLES) == 0) return;
  // The radii come to 250, 500, 750 and 1000 nautical miles.
  for (int32_t i = 0; i < 4; ++i) MapDrawWorldCircle(px, py, kRangeCircles[i], kRangeCircleColours[i]);
}

void RadarCircles(int32_t px, int32_t py, int16_t ship) {
  // The mask keeps the type index within 0 to 7. The class found must be 0 to 2, since it indexes
  // the radar range table.
  const int32_t sizeClass = gTypeSizeClass[gShips[ship].type & 7];
  if (gShips[ship].surfaceRadar != kRadarNoneGrade) MapDrawWorldCircle(px, py, kSurfaceRadarRange[sizeClass], 0);
  if (gShips[ship].airRadar != kRadarNoneGrade) MapDrawWorldCircle(px, py, kAirRadarRange, 15);
}

// Both limits count: gShipCount bounds the ships in use, kMaxShips the array. The value -1 for no
// ship fails the first test.
bool ValidShip(int32_t ship) { return ship >= 0 && ship < gShipCount && ship < kMaxShips; }

void DrawShipLabel(int16_t ship, int32_t px, int32_t py) {
  if (MapFilterOn(MAPFILTER_SHIP_NAMES) != 0) MapDrawText(TxtShipLabel(gPlayerSide, ship), px + 10, py);
}

// Independent ships at strategic zoom.
void DrawIndependentShips() {
  for (int16_t ship = 0; ship < gShipCount && ship < kMaxShips; ++ship) {
    const Ship& s = gShips[ship];
    // Ships in a task force are left out because the force's own marker stands for them at this
    // zoom.
    if (s.taskForce != -1 || !MapShipInPlay(ship)) continue;
    const bool own = ShipSide(ship) == gPlayerSide;
    if (!own && gDifficulty != 0 && gShipContactFlag[ship] == 0) continue;
    const int32_t px = PixelX(s.x), py = PixelY(s.y);
    // An enemy without a contact gets this far only at difficulty 0, and grey ink sets it apart
    // from those really sighted.
    MapDrawFlagCentred(s.nation, px, py, !own && gShipContactFlag[ship] == 0 ? gMapGreyInk : nullptr);
    if (ship == gCurrentShip) MapDrawBox(px, py, 8, 8, 15);
    DrawShipLabel(ship, px, py);
  }
}

// A route's points with a cross on each and a line from the one before.
void DrawRoutePoints(const TaskForce& tf) {
  // -1 means no point has been met yet, so the first used point gets a cross but no line.
  int32_t lastX = -1, lastY = -1;
  for (const TfRoutePoint& p : tf.route) {
    // Unused slots are skipped, not taken as the end, so the line joins the points on either side
    // of a gap.
    if (p.x == -1) continue;
    MapDrawCross(p.x, p.y, 0);
    if (lastX != -1) UiDrawLine(PixelX(lastX), PixelY(lastY), PixelX(p.x), PixelY(p.y), 0);
    lastX = p.x;
    lastY = p.y;
  }
}

// A polyline from (x, y) through the points that are used.
template <typename Points>
void DrawPolylineFrom(int32_t x, int32_t y, const Points& points) {
  // A template, so that a task force's route and a single ship's plot can both be passed. Unlike
  // DrawRoutePoints it also draws a leg from the starting position.
  for (const auto& p : points) {
    if (p.x == -1) continue;
    UiDrawLine(PixelX(x), PixelY(y), PixelX(p.x), PixelY(p.y), 0);
    x = p.x;
    y = p.y;
  }
}

// Arrival times along the route from the current ship, as days:hours:minutes.
void DrawArrivalLabels(const TaskForce& tf) {
  // Needs a valid current ship, which MapDrawOrders has checked before control gets here.
  const Ship& ship = gShips[gCurrentShip];
  int32_t x = ship.x, y = ship.y;
  // The sum is 64 bits wide because 32 bits would overflow at about 10700 nautical miles.
  int64_t distance = 0;
  char text[16];
  for (const TfRoutePoint& p : tf.route) {
    if (p.x == -1) continue;
    // The distance is never reset between legs, so each label gives the time for the whole way
    // from the ship, not for one leg.
    distance += GeoDistApprox(p.x - x, p.y - y);
    x = p.x;
    y = p.y;
    MapArrivalText(distance, gShips[tf.flagship].speed, text, sizeof text);
    MapDrawText(text, PixelX(p.x) - 10, PixelY(p.y) - 5);
  }
}

// Adds d along bearing b to the running sums, each truncated.
void StepAlong(float b, int32_t d, int32_t* x, int32_t* y) {
  *x += static_cast<int32_t>(static_cast<float>(d) * GeoSinDeg(b));
  *y += static_cast<int32_t>(static_cast<float>(d) * GeoCosDeg(b));
}

}  // namespace

// Turns an offset in a ship's own frame into a world offset. Positive lateral is to the right of
// the heading, positive longitudinal is astern. With heading 0, lateral 100 and longitudinal 200
// the steps go 100 along bearing 90 and 200 along bearing 180, giving about (100, -200). A zero
// component adds nothing.
void MapTurnOffset(float heading, int32_t lateral, int32_t longitudinal, int32_t* dx, int32_t* dy) {
  *dx = *dy = 0;
  if (lateral > 0) StepAlong(GeoAngleAdd(heading, 90.0f), std::abs(lateral), dx, dy);
  else if (lateral < 0) StepAlong(GeoAngleSub(heading, 90.0f), std::abs(lateral), dx, dy);
  if (longitudinal < 0) StepAlong(heading, std::abs(longitudinal), dx, dy);
  else if (longitudinal > 0) StepAlong(GeoAngleSub(heading, 180.0f), std::abs(longitudinal), dx, dy);
}

namespace {

// Marks the ship's recorded track shifted by a fixed world offset; track slots that are not set
// are passed over.
void CrossesAtTrack(int16_t ship, int32_t dx, int32_t dy) {
  for (const TrackPoint& t : gTrackHistory[ship]) {
    if (t.state == kTrackPointSet) MapDrawCross(t.x + dx, t.y + dy, 0);
  }
}

// By a task force's own order: its order point, its patrol route or its
// course from the guide.
void DrawTaskForceOrder(const TaskForce& tf) {
  switch (tf.order) {
    case ORDER_TORP_ATTACK:
    case ORDER_INTERCEPT:
      // For these orders the two offset fields are used as a world position, not as a distance
      // from anything.
      MapDrawCross(tf.orderOffsetX, tf.orderOffsetY, 0);
      break;
    case ORDER_PATROL_LINE:
    case ORDER_PATROL_BOX:
      DrawRoutePoints(tf);
      break;
    case ORDER_FOLLOW_PLOT:
    case ORDER_GO_TO_POSITION:
    case ORDER_RETURN_TO_BASE:
      // The route starts at the guide's position here, while MapDrawOrders starts it at the
      // flagship when the flagship is the current ship.
      if (ValidShip(tf.guide)) DrawPolylineFrom(gShips[tf.guide].x, gShips[tf.guide].y, tf.route);
      // The flagship must be valid because its speed turns distance into time.
      if (MapFilterOn(MAPFILTER_TF_PLOT_TIMES) != 0 && ValidShip(tf.flagship)) DrawArrivalLabels(tf);
      break;
    default:
      break;
  }
}

void DrawStationOrders(int16_t ship, const Ship& s) {
  if (s.taskForce >= 0 && s.taskForce < kTaskForcesPerSide) {
    const TaskForce& tf = gTaskForces[ShipSide(ship)][s.taskForce];
    // Drawn before the returns below, so the force's order also shows for the guide itself and
    // when the guide is not valid.
    DrawTaskForceOrder(tf);
    if (ship == tf.guide || !ValidShip(tf.guide)) return;
    // In line ahead the ship's own track is marked without any offset.
    if (tf.formation == FORMATION_LINE_AHEAD) {
      CrossesAtTrack(ship, 0, 0);
      return;
    }
    // The station is rebased from the flagship to the guide by adding the flagship's station and
    // taking off the guide's: 300 with flagship 100 and guide 250 gives 150. Without a valid
    // flagship the ship's own figures are used as they are.
    int32_t lateral = s.stationX, longitudinal = s.stationY;
    if (ValidShip(tf.flagship)) {
      lateral += gShips[tf.flagship].stationX - gShips[tf.guide].stationX;
      longitudinal += gShips[tf.flagship].stationY - gShips[tf.guide].stationY;
    }
    int32_t dx, dy;
    MapTurnOffset(gShips[tf.guide].heading, lateral, longitudinal, &dx, &dy);
    CrossesAtTrack(ship, dx, dy);
  } else if (ValidShip(s.orderTarget)) {
    int32_t dx, dy;
    // Here orderX and orderY are an offset in the target's frame, whereas for an intercept the
    // same fields hold a world position.
    MapTurnOffset(gShips[s.orderTarget].heading, s.orderX, s.orderY, &dx, &dy);
    CrossesAtTrack(ship, dx, dy);
  }
}

}  // namespace

void MapDrawBases() {
  for (int32_t b = 0; b < gBaseCount && b < kMaxBases; ++b) {
    const Base& base = gBases[b];
    if (base.state == -1) continue;
    const int32_t px = PixelX(base.x), py = PixelY(base.y);
    MapDrawFlagCentred(base.nation, px, py, nullptr);
    // The colour tells the sides apart: 9 for side 0, 12 for the other. A nation out of range
    // takes 9.
    MapDrawCross(base.approachX, base.approachY, NationSide(base.nation) == 0 ? 9 : 12);
    // Right of pixel 300 the name moves to the left of the base: at 320 it starts at 220, at 300
    // it starts at 310.
    if (MapFilterOn(MAPFILTER_BASE_NAMES) != 0) MapDrawText(base.name, px > 300 ? px - 100 : px + 10, py);
    // Two crossed lines strike through the flag of a base where troops have landed.
    if (base.landedTroops > 0) {
      UiDrawLine(px - 9, py - 6, px + 9, py + 6, 12);
      UiDrawLine(px + 9, py - 6, px - 9, py + 6, 12);
    }
    // Unit numbers share one range: task forces count from 0 and bases from kUnitBaseFirst. What
    // follows is for the selected base only.
    if (gCurrentUnit != kUnitBaseFirst + b) continue;
    MapDrawBox(px, py, 9, 6, 15);
    if (base.surfaceRadar != kRadarNoneGrade) MapDrawWorldCircle(px, py, kBaseSurfaceRadarRange, 0);
    if (base.airRadar != kRadarNoneGrade) MapDrawWorldCircle(px, py, kAirRadarRange, 15);
    RangeCircles(px, py);
  }
}

void MapDrawOrders() {
  if (MapFilterOn(MAPFILTER_SHIP_ORDERS) == 0 || !ValidShip(gCurrentShip)) return;
  // While points are being entered the standing orders are left out, so they do not mix with the
  // new plot.
  if (gMapClickMode == MAPMODE_PLOT || gMapClickMode == MAPMODE_LINE || gMapClickMode == MAPMODE_BOX) return;
  const int16_t ship = gCurrentShip;
  const Ship& s = gShips[ship];
  if (!MapShipInPlay(ship)) return;
  const bool inTf = s.taskForce >= 0 && s.taskForce < kTaskForcesPerSide;
  // Null stands for an independent ship, and the order cases below choose their source by it.
  const TaskForce* tf = inTf ? &gTaskForces[ShipSide(ship)][s.taskForce] : nullptr;
  switch (s.order) {
    case ORDER_TORP_ATTACK:
    case ORDER_INTERCEPT:
      MapDrawCross(s.orderX, s.orderY, 0);
      break;
    case ORDER_PATROL_LINE:
    case ORDER_PATROL_BOX:
      // Only the flagship shows the force's patrol. Another member or an independent ship with
      // this order draws nothing.
      if (tf != nullptr && tf->flagship == ship) DrawRoutePoints(*tf);
      break;
    case ORDER_FOLLOW_PLOT:
    case ORDER_GO_TO_POSITION:
    case ORDER_RETURN_TO_BASE:
      // An independent ship has its own plot, a flagship uses the force's route, and other members
      // draw no line.
      if (tf == nullptr) DrawPolylineFrom(s.x, s.y, gShipPlots[ship]);
      else if (tf->flagship == ship) DrawPolylineFrom(s.x, s.y, tf->route);
      break;
    case ORDER_FORMATION:
    case ORDER_FOLLOW:
    case ORDER_SHADOW:
      DrawStationOrders(ship, s);
      break;
    default:
      break;
  }
}

void MapDrawTaskForces() {
  for (int32_t side = 0; side < kSideCount; ++side) {
    const bool own = side == gPlayerSide;
    // Enemy forces appear only at difficulty 0, and then in grey.
    if (!own && gDifficulty != 0) continue;
    for (int32_t t = 0; t < kTaskForcesPerSide; ++t) {
      const TaskForce& tf = gTaskForces[side][t];
      // A slot without a valid flagship has no position to draw at, so it is skipped.
      if (!ValidShip(tf.flagship)) continue;
      const int32_t px = PixelX(gShips[tf.flagship].x), py = PixelY(gShips[tf.flagship].y);
      MapMarkerXform(gMapIcons, kMapIconTaskForce[side], px, py, 0, 65536, own ? nullptr : gMapGreyInk);
      if (MapFilterOn(MAPFILTER_TF_NAMES) != 0) MapDrawText(tf.name, px + 10, py);
      // Both sides number their forces from 0, so the side has to be tested along with the unit
      // number.
      if (!own || gCurrentUnit != t) continue;
      MapDrawBox(px, py, 8, 8, 15);
      RangeCircles(px, py);
      RadarCircles(px, py, tf.flagship);
    }
  }
  DrawIndependentShips();
}

void MapDrawContacts() {
  if (MapFilterOn(MAPFILTER_CONTACTS) == 0) return;
  // The mask keeps the result at 0 or 1, fit to index the contact table by side.
  const int32_t other = 1 - (gPlayerSide & 1);
  char text[8];
  for (int32_t c = 0; c < kContactsPerSide; ++c) {
    const Contact& contact = gContacts[other][c];
    if (contact.state == kContactFree) continue;
    const int32_t px = PixelX(contact.x), py = PixelY(contact.y);
    MapMarkerXform(gMapIcons, kMapIconContact, px, py, 0, 65536, nullptr);
    // The label is the contact's slot number, so it can skip values when slots between are free.
    std::snprintf(text, sizeof text, "%d", static_cast<int>(c));
    MapDrawText(text, px - 3, py - 3);
  }
  for (int16_t ship = 0; ship < gShipCount && ship < kMaxShips; ++ship) {
    const Ship& s = gShips[ship];
    // The second pass adds enemy ships outside any task force that carry a contact flag; members
    // of a force are not drawn here.
    if (ShipSide(ship) != other || !MapShipInPlay(ship) || s.taskForce != -1 || gShipContactFlag[ship] == 0)
      continue;
    const int32_t px = PixelX(s.x), py = PixelY(s.y);
    // The flag goes by side, not by the ship's own nation, so each ship of a side shows the same
    // one.
    MapDrawFlagCentred(other == 0 ? NATION_GERMAN : NATION_BRITISH, px, py, nullptr);
    DrawShipLabel(ship, px, py);
    MapMarkerXform(gMapIcons, kMapIconContact, px, py, 0, 65536, nullptr);
  }
}

namespace {

void ShipRangeCircles(int16_t ship, int32_t px, int32_t py) {
  const Ship& s = gShips[ship];
  const int32_t nation = s.nation;
  if (MapFilterOn(MAPFILTER_VISIBILITY) != 0) {
    const int32_t sizeClass = gTypeSizeClass[s.type & 7];
    constexpr int32_t kColours[3] = {5, 6, 15};
    for (int32_t i = 0; i < 3; ++i) MapDrawWorldCircle(px, py, gVisualRange[sizeClass][i], kColours[i]);
    if (s.surfaceRadar != kRadarNoneGrade) MapDrawWorldCircle(px, py, kSurfaceRadarRange[sizeClass], 0);
  }
  // The gun and torpedo tables are indexed by nation, so this test must stand before them. The
  // visibility and radar circles above do not need it.
  if (nation < 0 || nation >= kNationCount) return;
  if (MapFilterOn(MAPFILTER_MAIN_GUNS) != 0) {
    for (int32_t type : {static_cast<int32_t>(s.mainGunType), static_cast<int32_t>(s.secondaryGunType)}) {
      // A type outside the nation's table, such as a negative one, draws no circle.
      if (type >= 0 && type < gGunTypeCount[nation]) MapDrawWorldCircle(px, py, gGunTypes[nation][type].maxRange, 2);
    }
  }
  const int32_t torpedo = s.torpedoType;
  if (MapFilterOn(MAPFILTER_TORPS) != 0 && torpedo >= 0 && torpedo < gTorpedoTypeCount[nation]) {
    constexpr int32_t kColours[3] = {14, 6, 13};
    for (int32_t i = 0; i < 3; ++i) {
      const int32_t range = gTorpedoTypes[nation][torpedo].range[i];
      // Up to three range settings, each in its own colour; a setting with range 0 is left out.
      if (range > 0) MapDrawWorldCircle(px, py, range, kColours[i]);
    }
  }
}

void DrawShipMarker(int16_t ship, bool seen) {
  const Ship& s = gShips[ship];
  const int32_t px = PixelX(s.x), py = PixelY(s.y);
  const int32_t side = ShipSide(ship);
  if (ship == gCurrentShip) ShipRangeCircles(ship, px, py);
  const uint8_t* ink = !seen ? gMapGreyInk : side == 0 ? gMapSide1Ink : gMapSilhouette4;
  // At close zoom a seen ship keeps the icon's own colours. An unseen one stays grey at each
  // scale.
  if (seen && gMapScale <= 1000) ink = nullptr;
  // Tenths of a degree, turned by 90 degrees and wrapped: heading 0 gives 900, heading 315 gives
  // 4050 - 3600 = 450.
  const int32_t angle = static_cast<int32_t>((s.heading + 90.0f) * 10.0f) % 3600;
  MapMarkerXform(gMapIcons, kMapIconShipFirst + kMapIconTypeEntry[s.type & 7], px, py, angle, IconScale(), ink);
  MapDrawHitMarks(ship, px, py);
  if (MapFilterOn(MAPFILTER_SHIP_FLAGS) != 0) MapDrawFlagCentred(s.nation, px, py, nullptr);
  if (ship == gCurrentShip) MapDrawBox(px, py, 8, 8, 15);
  // A diamond marks the current ship's main target. The current ship is checked first because it
  // indexes the ship table.
  if (ValidShip(gCurrentShip) && ship == gShips[gCurrentShip].mainTarget) {
    UiDrawLine(px, py - 4, px - 4, py, 15);
    UiDrawLine(px - 4, py, px, py + 4, 15);
    UiDrawLine(px, py + 4, px + 4, py, 15);
    UiDrawLine(px + 4, py, px, py - 4, 15);
  }
  // Flagship and guide marks are shown for the player's side only. They are separate tests, so one
  // ship may carry both.
  if (side == gPlayerSide && s.taskForce >= 0 && s.taskForce < kTaskForcesPerSide) {
    const TaskForce& tf = gTaskForces[side][s.taskForce];
    if (tf.flagship == ship) MapDrawBox(px, py, 3, 3, 15);
    if (tf.guide == ship) {
      UiDrawLine(px - 3, py, px + 3, py, 15);
      UiDrawLine(px, py - 3, px, py + 3, 15);
    }
  }
  DrawShipLabel(ship, px, py);
}

}  // namespace

void MapDrawShipsTactical() {
  for (int16_t ship = 0; ship < gShipCount && ship < kMaxShips; ++ship) {
    const int8_t status = gShips[ship].status;
    // Tested before the in-play check, so that check cannot hide the wrecks.
    if (MapFilterOn(MAPFILTER_SUNK) != 0 && (status == SHIPSTATUS_SINKING || status == SHIPSTATUS_SUNK))
      MapDrawShipIcon(ship);
    if (!MapShipInPlay(ship)) continue;
    if (MapIsShipVisible(ship) != 0) DrawShipMarker(ship, true);
    else if (gDifficulty == 0) DrawShipMarker(ship, false);
  }
}
