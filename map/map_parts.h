// Pieces the map's drawing and picking files share; not for other modules.
#pragma once

#include <cstdint>

#include "platform/shape.h"

// MAPICON.SHP entries.
inline constexpr int32_t kMapIconShipFirst = 11;  // + the type's entry
inline constexpr int32_t kMapIconTaskForce[2] = {21, 20};
inline constexpr int32_t kMapIconContact = 22;
inline constexpr int32_t kMapIconSunk = 24;
// Entry of each SHIPTYPE_ after kMapIconShipFirst.
inline constexpr int32_t kMapIconTypeEntry[8] = {0, 2, 2, 2, 3, 1, 4, 4};

// A MAPICON or flag shape turned (tenths of a degree) and scaled (16.16)
// about its drawing point at view pixel (px, py), through the colour table
// when one is given, with a work block from the arena freed at once.
void MapMarkerXform(const ShapeBank* bank, int32_t shape, int32_t px, int32_t py, int32_t angle, int32_t scale,
                    const uint8_t* remap);
// The nation's flag centred on the pixel, through the colour table when one
// is given (a silhouette).
void MapDrawFlagCentred(int32_t nation, int32_t px, int32_t py, const uint8_t* remap);
// The arrival label of a route point `distance` units along at a speed:
// days, hours and minutes, two digits each; 99:23:59 at most and at speed 0.
void MapArrivalText(int64_t distance, int32_t knots, char* out, int32_t size);
// A station offset (lateral, positive to starboard; longitudinal, positive
// astern) turned by a heading.
void MapTurnOffset(float heading, int32_t lateral, int32_t longitudinal, int32_t* dx, int32_t* dy);
// A box of four lines at px +- dx, py +- dy.
void MapDrawBox(int32_t px, int32_t py, int32_t dx, int32_t dy, int32_t colour);
// A circle of a world radius about a pixel.
void MapDrawWorldCircle(int32_t px, int32_t py, int32_t radius, int32_t colour);
// MapPickShip passing over one ship (-1 none): PICK_OTHER_SHIP's pick,
// which finds a ship under the current one.
struct InputEvent;
int32_t MapPickShipExcept(const InputEvent* event, int32_t side, int32_t except);
// The shell-hit and torpedo-hit marks of a tactical ship marker.
void MapDrawHitMarks(int16_t ship, int32_t px, int32_t py);
// ACTIVE or OPERATIONAL.
bool MapShipInPlay(int16_t ship);
// The airborne aircraft in flight under the pointer, and the air group shown
// there (its side in `side`); the type's name in `name`; -1 none.
int32_t MapPickFlight(const InputEvent* event, const char** name);
int32_t MapPickAirGroup(const InputEvent* event, int32_t* side, const char** name);
