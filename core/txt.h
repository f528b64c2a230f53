// The texts under which the player sees ships.
#pragma once

#include <cstdint>

// The shared label buffer: each label call overwrites it.
constexpr int TXT_LABEL_SIZE = 22;
extern char gLabelText[TXT_LABEL_SIZE];

// The label of a ship as the viewer side knows it: type and name for its own
// ships, at difficulty 0, and for enemies identified for 120 seconds or more;
// "SHIP " and the contact number before that, with the type from 60 seconds.
// At most 21 characters, in gLabelText.
char* TxtShipLabel(int16_t viewer, int16_t ship);

// Pads the text with filler glyphs (27, else the narrow 1) until it is at
// least `width` pixels wide in the small GUI font, never writing past
// `capacity` bytes of the buffer; returns the address of the terminator.
char* TxtPadToWidth(char* text, int32_t width, int32_t capacity);

// The target or destination of one of the player's air groups: a unit's
// name (in gLabelText), "ESCORT", "CONTACT" and its number, a ship's label,
// or "NONE".
const char* TxtAirGroupTarget(int16_t group);
