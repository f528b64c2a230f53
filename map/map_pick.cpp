// What lies under the pointer on the map: the hit box, the pick order of
// the select mode, and the picks of ships, listed bases and contacts that
// the target panes use.
#include <cstdio>
#include <initializer_list>

#include "core/world/sight.h"
#include "core/txt.h"
#include "core/world/geo.h"
#include "core/world/world.h"
#include "map/map.h"
#include "map/map_parts.h"
#include "platform/ctl.h"
#include "platform/inp.h"

// Tests the pointer against the map's objects by turning each world position into pane pixels and
// asking MapHitBox. The first hit wins, so the order of the loops decides what is picked where
// markers overlap. A pick returns an index and leaves its kind and label in gMapHoverKind and
// gMapHoverText through SetHover; the index can be read only together with that kind. A miss
// returns -1 and leaves the kind and text as they were.
int32_t gMapHoverIndex = -1;
int32_t gMapHoverKind = 0;
char gMapHoverText[32] = "";
char gPickListText[kPickListRows][kPickListTextBytes];
// Base index shown in each list row; MapPickListedBase needs these in rising order.
int16_t gPickListIndex[kPickListRows];

namespace {

// Copies the text, cut to 31 characters, so a caller may pass a local buffer as SetContactHover
// does.
void SetHover(int32_t kind, const char* text) {
  gMapHoverKind = kind;
  std::snprintf(gMapHoverText, sizeof gMapHoverText, "%s", text);
}

void SetContactHover(int32_t kind, int32_t slot) {
  char text[16];
  std::snprintf(text, sizeof text, "CONTACT %d", static_cast<int>(slot));
  SetHover(kind, text);
}

bool Hit(int32_t x, int32_t y, const InputEvent* event) {
  return MapHitBox(MapWorldToScreenX(x), MapWorldToScreenY(y), event->x, event->y);
}

bool ShipHit(int16_t ship, const InputEvent* event) { return Hit(gShips[ship].x, gShips[ship].y, event); }

// Capped at kMaxShips, so loops up to it stay inside gShips.
int32_t ShipCount() { return gShipCount < kMaxShips ? gShipCount : kMaxShips; }

// Returns a task force or contact slot, or a ship number raised by kContactsPerSide, so that a
// sighted ship can't be taken for a contact slot.
int32_t PickStrategic(const InputEvent* event) {
  const int32_t own = gPlayerSide & 1, other = 1 - own;
  for (int32_t side : {own, other}) {
    // The other side's task forces can be picked directly only at difficulty 0; otherwise just its
    // contacts and sighted ships are tried.
    if (side == other && gDifficulty != 0) break;
    for (int32_t t = 0; t < kTaskForcesPerSide; ++t) {
      const int16_t flagship = gTaskForces[side][t].flagship;
      // A task force is hit at its flagship's position, so one without a valid flagship can't be
      // picked.
      if (flagship < 0 || flagship >= ShipCount() || !ShipHit(flagship, event)) continue;
      if (side == other && gContacts[other][t].state != kContactFree) SetContactHover(MAPPICK_CONTACT_SIDE0 + side, t);
      else SetHover(MAPPICK_TF_SIDE0 + side, gTaskForces[side][t].name);
      return t;
    }
  }
  for (int32_t c = 0; c < kContactsPerSide; ++c) {
    const Contact& contact = gContacts[other][c];
    if (contact.state == kContactFree || !Hit(contact.x, contact.y, event)) continue;
    SetContactHover(MAPPICK_CONTACT_SIDE0 + other, c);
    return c;
  }
  for (int16_t ship = 0; ship < ShipCount(); ++ship) {
    if (ShipSide(ship) != other || gShips[ship].taskForce != -1 || !MapShipInPlay(ship)) continue;
    if (MapIsShipVisible(ship) == 0 || !ShipHit(ship, event)) continue;
    SetHover(MAPPICK_SIGHTED_SHIP, TxtShipLabel(gPlayerSide, ship));
    // Ship 3 comes back as kContactsPerSide + 3; PickedShip in the report code takes the offset
    // off again.
    return ship + kContactsPerSide;
  }
  return -1;
}

}  // namespace

// A box of 15 by 15 pixels, edges included, that reaches further right and down than left and up:
// for px = 100 it covers columns 98 to 112 of the pane. The event is in screen pixels, hence the
// pane's origin is added.
bool MapHitBox(int32_t px, int32_t py, int32_t ex, int32_t ey) {
  return ex >= kMapPaneX + px - 2 && ex <= kMapPaneX + px + 12 && ey >= kMapPaneY + py - 3 &&
         ey <= kMapPaneY + py + 11;
}

// Tries bases, then ships outside any task force, then what the zoom level shows, and air groups
// last.
int32_t MapPickObject(const InputEvent* event) {
  for (int32_t b = 0; b < gBaseCount && b < kMaxBases; ++b) {
    if (gBases[b].state != 0 || !Hit(gBases[b].x, gBases[b].y, event)) continue;
    SetHover(MAPPICK_BASE, gBases[b].name);
    return b;
  }
  for (int16_t ship = 0; ship < ShipCount(); ++ship) {
    if (gShips[ship].taskForce != -1 || !MapShipInPlay(ship)) continue;
    // Enemy ships pass here only at difficulty 0, with no sighting test; at other settings they
    // are left to the visibility checks below.
    if (ShipSide(ship) != gPlayerSide && gDifficulty != 0) continue;
    if (!ShipHit(ship, event)) continue;
    SetHover(MAPPICK_SHIP, TxtShipLabel(gPlayerSide, ship));
    return ship;
  }
  const char* name = "";
  // A zoom level with icon size 0 picks task forces and contacts; the others pick single ships and
  // flights.
  if (gMapIconSizeTable[gMapZoomLevel] == 0) {
    const int32_t hit = PickStrategic(event);
    if (hit >= 0) return hit;
  } else {
    for (int16_t ship = 0; ship < ShipCount(); ++ship) {
      if (!MapShipInPlay(ship) || MapIsShipVisible(ship) == 0 || !ShipHit(ship, event)) continue;
      SetHover(MAPPICK_SHIP, TxtShipLabel(gPlayerSide, ship));
      return ship;
    }
    const int32_t flight = MapPickFlight(event, &name);
    if (flight >= 0) {
      SetHover(MAPPICK_FLIGHT, name);
      return flight;
    }
  }
  int32_t side = 0;
  const int32_t group = MapPickAirGroup(event, &side, &name);
  if (group >= 0) SetHover(MAPPICK_AIRGROUP_SIDE0 + side, name);
  // Also the result of a complete miss, as the group is then -1.
  return group;
}

int32_t MapPickShip(const InputEvent* event, int32_t side) { return MapPickShipExcept(event, side, -1); }

// The side only sets whose view the label is written from; ships of both sides can be hit.
// Sighting counts only above difficulty 0.
int32_t MapPickShipExcept(const InputEvent* event, int32_t side, int32_t except) {
  for (int16_t ship = 0; ship < ShipCount(); ++ship) {
    if (ship == except || !MapShipInPlay(ship) || (gDifficulty > 0 && MapIsShipVisible(ship) == 0)) continue;
    if (!ShipHit(ship, event)) continue;
    SetHover(MAPPICK_SHIP, TxtShipLabel(static_cast<int16_t>(side), ship));
    return ship;
  }
  return -1;
}

// Returns the list row, not the base. Bases and rows are walked together, a row advancing only
// when its base comes up: with rows {2, 5}, base 2 is tested as row 0 and base 5 as row 1. With
// {5, 2}, row 1 would never be reached, since base 2 has already gone by.
int32_t MapPickListedBase(const InputEvent* event, int32_t) {
  int32_t row = 0;
  const int32_t rows = gMapPaneList.count < kPickListRows ? gMapPaneList.count : kPickListRows;
  for (int32_t b = 0; b < gBaseCount && b < kMaxBases && row < rows; ++b) {
    if (gPickListIndex[row] != b) continue;
    if (Hit(gBases[b].x, gBases[b].y, event)) {
      SetHover(MAPPICK_BASE, gBases[b].name);
      return row;
    }
    ++row;
  }
  return -1;
}

// Returns the position among the contacts in use, counted over both sides, while the label shows
// the slot. With slots 0 and 3 used on side 0 and slot 1 on side 1, a hit on the last returns 2
// and reads CONTACT 1.
int32_t MapPickContact(const InputEvent* event) {
  int32_t number = 0;
  for (int32_t side = 0; side < kSideCount; ++side) {
    for (int32_t c = 0; c < kContactsPerSide; ++c) {
      const Contact& contact = gContacts[side][c];
      if (contact.state == kContactFree) continue;
      if (Hit(contact.x, contact.y, event)) {
        SetContactHover(MAPPICK_CONTACT_SIDE0 + side, c);
        return number;
      }
      ++number;
    }
  }
  return -1;
}
