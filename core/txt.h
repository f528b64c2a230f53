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
